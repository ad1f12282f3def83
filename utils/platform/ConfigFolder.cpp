#include "utils/platform/ConfigFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Utils {
namespace Platform {

QString ConfigFolder::oPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return folder;
}

QString ConfigFolder::oFile(const QString& fileName, const QString& oldFolder)
{
    const QString path = QDir(oPath()).filePath(fileName);
    if (QFileInfo::exists(path))
        return path;
    const QString old = QDir(oldFolder.isEmpty() ? QCoreApplication::applicationDirPath() : oldFolder).filePath(fileName);
    // The copy is the user's own file from now on, writable whatever the old one was.
    if (QFileInfo(old).isFile() && QFile::copy(old, path))
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

} // namespace Platform
} // namespace Utils
