#include "plugins/IoLinkJostafamily/protocol/JostaCodec.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QDebug>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The triples of a colour channel, by their first component's id.
const char* const kTriples[][3] = {
    {"RGBColorRed", "RGBColorGreen", "RGBColorBlue"},
    {"RGBWindowSizeHighRed", "RGBWindowSizeHighGreen", "RGBWindowSizeHighBlue"},
    {"RGBWindowSizeLowRed", "RGBWindowSizeLowGreen", "RGBWindowSizeLowBlue"},
    {"HSLColorHue", "HSLColorSat", "HSLColorLight"},
    {"HSLWindowSizeHighHue", "HSLWindowSizeHighSat", "HSLWindowSizeHighLight"},
    {"HSLWindowSizeLowHue", "HSLWindowSizeLowSat", "HSLWindowSizeLowLight"},
};
const char* const kSimulation[] = {"SimulationMeasurementValueR", "SimulationMeasurementValueG",
                                   "SimulationMeasurementValueB"};
const char* const kSimulationSwitches[] = {"SimulationDistanceValueRED", "SimulationDistanceValueGREEN",
                                           "SimulationDistanceValueBLUE"};

// Device value, choice.
const IoLinkCodeMap& pinMaps()
{
    static const IoLinkCodeMap maps{{QStringLiteral("PinFunctionA2"), {{5, 3}, {6, 4}}},
                                    {QStringLiteral("PinFunctionA3"), {{4, 0}, {5, 1}, {7, 2}}}};
    return maps;
}

constexpr int WordBytes = 6;
constexpr int ZeroOnlySize = 8;
constexpr int TripleSize = 11;
constexpr int TestBytesSize = 13;

QByteArray bigEndian(quint64 number, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((number >> (8 * i)) & 0xFF));
    return out;
}

} // namespace

QStringList JostaCodec::oTriple(const QString& id)
{
    for (const auto& triple : kTriples) {
        for (const char* component : triple) {
            // The component followed by exactly the channel digit.
            if (id.size() != int(qstrlen(component)) + 1 || !id.startsWith(QLatin1String(component))
                || !id.back().isDigit())
                continue;
            const QChar channel = id.back();
            return {QLatin1String(triple[0]) + channel, QLatin1String(triple[1]) + channel,
                    QLatin1String(triple[2]) + channel};
        }
    }
    for (const char* component : kSimulation) {
        if (id == QLatin1String(component))
            return {QLatin1String(kSimulation[0]), QLatin1String(kSimulation[1]), QLatin1String(kSimulation[2])};
    }
    return {};
}

QStringList JostaCodec::oSimulationSwitches()
{
    return {QLatin1String(kSimulationSwitches[0]), QLatin1String(kSimulationSwitches[1]),
            QLatin1String(kSimulationSwitches[2])};
}

bool JostaCodec::bSimulation(const QString& id)
{
    return oSimulationSwitches().contains(id) || oTriple(id).value(0) == QLatin1String(kSimulation[0]);
}

QStringList JostaCodec::oTestOutputs()
{
    QStringList ids;
    for (int k = 1; k <= TestOutputs; ++k)
        ids << QStringLiteral("TestA%1").arg(k);
    return ids;
}

bool JostaCodec::bTestOutput(const QString& id)
{
    return oTestOutputs().contains(id);
}

QString JostaCodec::oLead(const QString& id)
{
    if (bTestOutput(id))
        return oTestOutputs().first();
    if (bSimulation(id))
        return QLatin1String(kSimulation[0]);
    const QStringList triple = oTriple(id);
    return triple.isEmpty() ? id : triple.first();
}

bool JostaCodec::bWords(const QByteArray& value, QVector<int>* words)
{
    if (value.size() < WordBytes)
        return false;
    const QByteArray last = value.right(WordBytes);
    words->clear();
    for (int i = 0; i < WordBytes; i += 2)
        words->append(int(quint8(last.at(i))) << 8 | int(quint8(last.at(i + 1))));
    return true;
}

bool JostaCodec::bTestItems(const QByteArray& value, QVector<int>* items)
{
    if (value.size() < TestOutputs)
        return false;
    items->clear();
    for (char byte : value.right(TestOutputs)) {
        const int number = quint8(byte);
        items->append(number == TestPulseByte ? int(TestPulseItem) : number);
    }
    return true;
}

qint64 JostaCodec::nTriple(const QVector<int>& words)
{
    quint64 number = 0;
    for (int word : words)
        number = number << 16 | (quint64(word) & 0xFFFF);
    return qint64(number);
}

qint64 JostaCodec::nTestBytes(const QVector<int>& items)
{
    quint64 number = 0;
    for (int item : items)
        number = number << 8 | (item == TestPulseItem ? quint64(TestPulseByte) : quint64(item) & 0xFF);
    return qint64(number);
}

int JostaCodec::nItemFromDevice(const QString& id, int value)
{
    return pinMaps().nItem(id, value);
}

int JostaCodec::nDeviceFromItem(const QString& id, int item)
{
    return pinMaps().nCode(id, item);
}

int JostaCodec::nParameterizationBit(int reg)
{
    return (reg >> ParameterizationBit) & 1;
}

std::string JostaCodec::oWriteFrame(const IoLinkFrame::Address& address, qint64 number, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return std::string();
    };
    switch (address.nSize) {
    case 6:
    case 7:
    case 9:
        return IoLinkFrame::oWriteParameter(address, number, error);
    case ZeroOnlySize:
        // Its three value bytes carry nothing but zeros.
        if (number != 0)
            return fail(tr("this parameter only takes the value 0"));
        return IoLinkFrame::oWriteParameter(address, 0, error);
    case TripleSize:
    case TestBytesSize: {
        const int bytes = address.nValueBytes();
        if (bytes < 8 && (number < 0 || quint64(number) >> (8 * bytes) != 0))
            return fail(tr("the value %1 does not fit into %2 bytes").arg(number).arg(bytes));
        std::string data;
        data.push_back(char(address.nIndex & 0xFF));
        data.push_back(char((address.nIndex >> 8) & 0xFF));
        data.push_back(char(address.nSubIndex & 0xFF));
        data += bigEndian(quint64(number), bytes).toStdString();
        return IoLinkFrame::oBuild(IoLinkFrame::WriteParameter, data);
    }
    default:
        qWarning().noquote() << QStringLiteral("Parameter %1/%2: frame size %3 has no value layout, not written")
                                    .arg(address.nIndex)
                                    .arg(address.nSubIndex)
                                    .arg(address.nSize);
        return fail(tr("its frame size %1 has no value layout").arg(address.nSize));
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
