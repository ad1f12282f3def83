#include "utils/platform/WebAddress.h"

#include "utils/platform/Prompt.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace Utils {
namespace Platform {

namespace {
WebAddress::Recorder& recorder()
{
    static WebAddress::Recorder instance;
    return instance;
}

bool& noBrowser()
{
    static bool none = false;
    return none;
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
    if (!bOpenable(url) || noBrowser())
        return false;
    if (recorder()) {
        recorder()(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

bool WebAddress::bOpenOrTell(QWidget* parent, const QUrl& url)
{
    if (bOpen(url))
        return true;
    Prompt::warning(parent, QCoreApplication::translate("WebAddress", "Sensor information"),
                    QCoreApplication::translate("WebAddress",
                                                "No web browser could show the sensor's information. It is on the page:\n%1")
                        .arg(url.toString(QUrl::FullyEncoded)));
    return false;
}

void WebAddress::setRecorder(const Recorder& value)
{
    recorder() = value;
}

void WebAddress::setNoBrowser(bool none)
{
    noBrowser() = none;
}

} // namespace Platform
} // namespace Utils
