#include "plugins/framework/iolink/IoLinkTextFrame.h"

namespace CorvelSensorPlugin {
namespace Core {

std::string IoLinkTextFrame::oBuild(const IoLinkFrame::Address& address, const QString& text, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return std::string();
    };
    if (address.bReadOnly)
        return fail(tr("the sensor's own text cannot be written"));
    const QByteArray bytes = text.toUtf8();
    const int field = address.nValueBytes();
    if (field <= 0 || bytes.size() > field)
        return fail(tr("the text takes %1 bytes, the sensor keeps %2").arg(bytes.size()).arg(qMax(0, field)));
    std::string data;
    data.push_back(char(address.nIndex & 0xFF));
    data.push_back(char((address.nIndex >> 8) & 0xFF));
    data.push_back(char(address.nSubIndex & 0xFF));
    data.append(bytes.constData(), size_t(bytes.size()));
    data.append(size_t(field - bytes.size()), '\0');
    return IoLinkFrame::oBuild(IoLinkFrame::WriteParameter, data);
}

} // namespace Core
} // namespace CorvelSensorPlugin
