#include "plugins/IoLinkAdrel1family/protocol/Adrel1ProductPage.h"

namespace CorvelSensorPlugin {
namespace Core {

const char* const Adrel1ProductPage::Base = "https://products.adrel-sensors.example/product/";

QUrl Adrel1ProductPage::oUrl(const QString& sensorNumber)
{
    QByteArray printable;
    for (const QChar ch : sensorNumber.trimmed()) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
            printable.append(char(ch.unicode()));
    }
    // Every character outside the unreserved set is encoded, "/", "?", "#" and "%" among them.
    const QByteArray segment = printable.toPercentEncoding();
    return QUrl(QString::fromLatin1(QByteArray(Base) + segment), QUrl::StrictMode);
}

} // namespace Core
} // namespace CorvelSensorPlugin
