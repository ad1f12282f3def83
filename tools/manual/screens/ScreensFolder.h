#pragma once

#include <QString>
#include <QStringList>

// The program folder the screens are taken in: a folder of its own that shows every file of the
// build's program folder (its plug-ins, catalogues and libraries, linked, not copied) and a
// copy of this tool, with the translations beside it. Plug-ins read their catalogues from the
// folder of the running program, and windows leave their state files there, so the tool runs
// again from that copy and the build's program folder stays as the build made it.
class ScreensFolder
{
public:
    // True when this process already runs from such a folder.
    static bool bInside();
    // Makes the folder below `work` for the program folder `program` and runs this tool there
    // with `arguments`; the tool's exit code, or -1 with `error` set.
    static int nRunInside(const QString& work, const QString& program, const QStringList& arguments, QString* error);
};
