// The set-up every benchmark process with windows shares: only what says something went wrong
// reaches the output (not the offscreen platform's notes on every busy window nor the widgets'
// debug lines), the catalogue texts in English, and every prompt answered "OK" and named on the
// error output.
#pragma once

#include "morlix/Globals.h"
#include "utils/platform/Prompt.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QString>
#include <cstdio>

namespace BenchProcess {

inline void vQuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// name: the benchmark, in front of each prompt it reports.
inline void vPrepare(const char* name)
{
    qInstallMessageHandler(vQuietMessages);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
    Utils::Prompt::setHandler([name](const Utils::Prompt::Request& request) {
        std::fprintf(stderr, "%s: prompt \"%s\"\n", name, qPrintable(request.text));
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });
}

} // namespace BenchProcess
