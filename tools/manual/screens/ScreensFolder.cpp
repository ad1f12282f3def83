#include "ScreensFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
const char* const kInside = "KALVIO_SCREENS_FOLDER";
}

bool ScreensFolder::bInside()
{
    return qEnvironmentVariableIsSet(kInside);
}

int ScreensFolder::nRunInside(const QString& work, const QString& program, const QStringList& arguments, QString* error)
{
    const QDir source(program);
    const QString bin = QDir(work).filePath(QStringLiteral("bin"));
    if (!source.exists() || !QDir().mkpath(bin)) {
        *error = QStringLiteral("cannot prepare %1 from %2").arg(bin, program);
        return -1;
    }
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString link = QDir(bin).filePath(entry.fileName());
        if (!QFileInfo::exists(link) && !QFile::link(entry.absoluteFilePath(), link)) {
            *error = QStringLiteral("cannot link %1").arg(link);
            return -1;
        }
    }
    const QString translations = QDir::cleanPath(program + QStringLiteral("/../translations"));
    QFile::link(translations, QDir(work).filePath(QStringLiteral("translations")));
    const QString self = QDir(bin).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!QFile::copy(QCoreApplication::applicationFilePath(), self)) {
        *error = QStringLiteral("cannot copy the tool to %1").arg(self);
        return -1;
    }

    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInside), bin);
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(self, arguments);
    if (!tool.waitForStarted(10000) || !tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit) {
        *error = QStringLiteral("the tool did not run to its end in %1").arg(bin);
        return -1;
    }
    return tool.exitCode();
}
