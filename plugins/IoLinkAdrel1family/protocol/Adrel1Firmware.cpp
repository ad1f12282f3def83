#include "plugins/IoLinkAdrel1family/protocol/Adrel1Firmware.h"

#include <QRegularExpression>
#include <tuple>

namespace CorvelSensorPlugin {
namespace Core {

bool Adrel1Firmware::bVersion(const QString& text, int* a, int* b, int* c)
{
    static const QRegularExpression version(QStringLiteral("(?:^|[^0-9A-Za-z.])[A-Za-z]?(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = version.match(text);
    if (!match.hasMatch())
        return false;
    *a = match.captured(1).toInt();
    *b = match.captured(2).toInt();
    *c = match.captured(3).toInt();
    return true;
}

Adrel1Firmware::EmittingPower Adrel1Firmware::eEmittingPower(const QString& text)
{
    int a = 0;
    int b = 0;
    int c = 0;
    if (!bVersion(text, &a, &b, &c))
        return EmittingPower::Unknown;
    return std::make_tuple(a, b, c) >= std::make_tuple(1, 0, 9) ? EmittingPower::Newer : EmittingPower::Older;
}

} // namespace Core
} // namespace CorvelSensorPlugin
