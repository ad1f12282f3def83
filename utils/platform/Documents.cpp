#include "utils/platform/Documents.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Utils {
namespace Platform {

bool Documents::open(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace Platform
} // namespace Utils
