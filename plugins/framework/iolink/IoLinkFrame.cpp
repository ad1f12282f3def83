#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QCoreApplication>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// The count byte counts the check octet, the master command and the data.
constexpr size_t MaxDataBytes = 0xFF - 2;
} // namespace

int IoLinkFrame::nChecksum(int masterCommand, const char* data, int length)
{
    unsigned a = unsigned(masterCommand ^ 0x12) & 0xFFu;
    const int count = length & 0xFFFF;
    for (int i = 0; data && i < count; ++i)
        a ^= unsigned(static_cast<unsigned char>(data[i]));
    auto bit = [a](int n) { return (a >> n) & 1u; };
    const unsigned result = ((bit(7) ^ bit(5) ^ bit(3) ^ bit(1)) << 5)
                            | ((bit(6) ^ bit(4) ^ bit(2) ^ bit(0)) << 4)
                            | ((bit(7) ^ bit(6)) << 3)
                            | ((bit(5) ^ bit(4)) << 2)
                            | ((bit(3) ^ bit(2)) << 1)
                            | (bit(1) ^ bit(0));
    return int(result);
}

std::string IoLinkFrame::oBuild(int masterCommand, const std::string& data)
{
    if (data.size() > MaxDataBytes)
        return std::string();
    std::string frame;
    frame.reserve(data.size() + 3);
    frame.push_back(char(2 + data.size()));
    frame.push_back(char(0x40 | nChecksum(masterCommand, data.data(), int(data.size()))));
    frame.push_back(char(masterCommand));
    frame += data;
    return frame;
}

std::string IoLinkFrame::oWriteParameter(int index, int subIndex, int frameSize, qint64 value, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return std::string();
    };
    if (frameSize < 6 || frameSize > 9)
        return fail(QCoreApplication::translate("IoLinkFrame", "Unsupported parameter size %1").arg(frameSize));
    if (index < 0 || index > 0xFFFF || subIndex < 0 || subIndex > 0xFF)
        return fail(QCoreApplication::translate("IoLinkFrame", "Invalid parameter address %1/%2").arg(index).arg(subIndex));
    const int bytes = frameSize - 5;
    const int bits = bytes * 8;
    // Unsigned values up to 2^bits - 1 and signed values down to -2^(bits-1) fit.
    const qint64 maxUnsigned = (qint64(1) << bits) - 1;
    const qint64 minSigned = -(qint64(1) << (bits - 1));
    if (value > maxUnsigned || value < minSigned)
        return fail(QCoreApplication::translate("IoLinkFrame", "The value %1 does not fit into %2 byte(s)")
                        .arg(value)
                        .arg(bytes));
    std::string data;
    data.push_back(char(index & 0xFF));
    data.push_back(char((index >> 8) & 0xFF));
    data.push_back(char(subIndex));
    for (int i = bytes - 1; i >= 0; --i)
        data.push_back(char((quint64(value) >> (8 * i)) & 0xFF));
    return oBuild(WriteParameter, data);
}

std::string IoLinkFrame::oReadParameter(int index, int subIndex)
{
    std::string data;
    data.push_back(char(index & 0xFF));
    data.push_back(char((index >> 8) & 0xFF));
    data.push_back(char(subIndex & 0xFF));
    return oBuild(ReadParameter, data);
}

std::string IoLinkFrame::oWriteParameter(const Address& address, qint64 value, QString* error)
{
    return oWriteParameter(address.nIndex, address.nSubIndex, address.nSize, value, error);
}

std::string IoLinkFrame::oReadParameter(const Address& address)
{
    return oReadParameter(address.nIndex, address.nSubIndex);
}

std::string IoLinkFrame::oWriteRecord(const Address& address, const QByteArray& record)
{
    std::string data;
    data.push_back(char(address.nIndex & 0xFF));
    data.push_back(char((address.nIndex >> 8) & 0xFF));
    data.push_back(char(address.nSubIndex & 0xFF));
    data.append(record.constData(), size_t(record.size()));
    return oBuild(WriteParameter, data);
}

} // namespace Core
} // namespace CorvelSensorPlugin
