#include "utils/platform/WebAddress.h"

#include <QDesktopServices>

namespace Utils {
namespace Platform {

namespace {
WebAddress::Recorder& recorder()
{
    static WebAddress::Recorder instance;
    return instance;
}
} // namespace

QUrl WebAddress::oPage(const QString& prefix, const QString& segment)
{
    const QUrl base(prefix.trimmed(), QUrl::StrictMode);
    if (!bOpenable(base))
        return QUrl();
    const QByteArray encoded = segment.trimmed().toUtf8().toPercentEncoding();
    QUrl page(QString::fromLatin1(base.toEncoded() + encoded), QUrl::StrictMode);
    return bOpenable(page) ? page : QUrl();
}

bool WebAddress::bOpenable(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool WebAddress::bOpen(const QUrl& url)
{
    if (!bOpenable(url))
        return false;
    if (recorder()) {
        recorder()(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void WebAddress::setRecorder(const Recorder& value)
{
    recorder() = value;
}

} // namespace Platform
} // namespace Utils
