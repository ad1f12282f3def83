#include "protocol/RfidProcessData.h"

#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QMap>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const char* const CommandNames[] = {QT_TRANSLATE_NOOP("RfidProcessData", "None"),
                                    QT_TRANSLATE_NOOP("RfidProcessData", "Auto-Read"),
                                    QT_TRANSLATE_NOOP("RfidProcessData", "Auto-Write"),
                                    QT_TRANSLATE_NOOP("RfidProcessData", "Read"),
                                    QT_TRANSLATE_NOOP("RfidProcessData", "Write"),
                                    QT_TRANSLATE_NOOP("RfidProcessData", "UID")};
const QMap<int, const char*>& errorNames()
{
    static const QMap<int, const char*> names{{1, QT_TRANSLATE_NOOP("RfidProcessData", "CommandNotSupported")},
                                              {2, QT_TRANSLATE_NOOP("RfidProcessData", "FormatError")},
                                              {3, QT_TRANSLATE_NOOP("RfidProcessData", "OptionNotSupported")},
                                              {5, QT_TRANSLATE_NOOP("RfidProcessData", "CommandProblem")},
                                              {6, QT_TRANSLATE_NOOP("RfidProcessData", "CommTagError")},
                                              {15, QT_TRANSLATE_NOOP("RfidProcessData", "TagError")},
                                              {16, QT_TRANSLATE_NOOP("RfidProcessData", "NoMemoryBlock")},
                                              {18, QT_TRANSLATE_NOOP("RfidProcessData", "BlockProtected")},
                                              {27, QT_TRANSLATE_NOOP("RfidProcessData", "AppLOGError")},
                                              {30, QT_TRANSLATE_NOOP("RfidProcessData", "TAGCommError")}};
    return names;
}
constexpr int TagInformationCount = 0x12;
constexpr int UidOffset = 4;
constexpr int UidBytes = 8;
} // namespace

QList<QPair<QString, QString>> RfidProcessData::TagInformation::oProperties() const
{
    return {{QStringLiteral("UIDReadOnly"), oUid},
            {QStringLiteral("DSFIDReadOnly"), QString::number(nDsfid)},
            {QStringLiteral("AFIReadOnly"), QString::number(nAfi)},
            {QStringLiteral("BlockReadOnly"), QString::number(nBlock)},
            {QStringLiteral("MemoryReadOnly"), QString::number(nMemory)},
            {QStringLiteral("RSSIReadOnly"), QString::number(nRssi)},
            {QStringLiteral("ICManufacturerReadOnly"), QString::number(nIcMaker)},
            {QStringLiteral("ICReferenceReadOnly"), QString::number(nIcReference)}};
}

QStringList RfidProcessData::oCommandNames()
{
    QStringList names;
    for (const char* name : CommandNames)
        names << QString::fromLatin1(name);
    return names;
}

QString RfidProcessData::oCommandName(int code)
{
    return code >= 0 && code < int(sizeof(CommandNames) / sizeof(*CommandNames)) ? tr(CommandNames[code]) : QString();
}

QString RfidProcessData::oErrorName(int code)
{
    const char* name = errorNames().value(code, nullptr);
    return name ? tr(name) : QStringLiteral("0");
}

std::optional<RfidProcessData::Output> RfidProcessData::oDecodeAnswer(const QByteArray& answer)
{
    if (answer.size() != AnswerBytes)
        return std::nullopt;
    Output output;
    output.oBytes = answer.mid(AnswerHeader);
    const quint8 status = quint8(output.oBytes.at(0));
    const quint8 errors = quint8(output.oBytes.at(1));
    output.nCommandCopy = status & 0x07;
    output.nErrorCode = errors >> 3;
    output.nRssi = quint8(output.oBytes.at(2));
    output.nAddress = quint8(output.oBytes.at(3));
    output.oData = output.oBytes.mid(4);
    // Dock rows 4, 5, 0, 1 from status bits 7..4; rows 2 and 3 from the alarm bits 0 and 1.
    output.abLamps[4] = status & 0x80;
    output.abLamps[5] = status & 0x40;
    output.abLamps[0] = status & 0x20;
    output.abLamps[1] = status & 0x10;
    output.abLamps[2] = errors & 0x01;
    output.abLamps[3] = errors & 0x02;
    return output;
}

std::optional<RfidProcessData::TagInformation> RfidProcessData::oDecodeTagInformation(const QByteArray& answer)
{
    if (answer.size() != TagInformationBytes || quint8(answer.at(0)) != TagInformationCount)
        return std::nullopt;
    TagInformation information;
    information.oUid = oPairedHexText(QString::fromLatin1(answer.mid(UidOffset, UidBytes).toHex().toUpper()));
    int* const fields[] = {&information.nDsfid,  &information.nAfi,    &information.nBlock,       &information.nMemory,
                           &information.nRssi,   &information.nIcMaker, &information.nIcReference};
    for (int i = 0; i < 7; ++i)
        *fields[i] = quint8(answer.at(UidOffset + UidBytes + i));
    return information;
}

QString RfidProcessData::oLampIcon(int row, bool on)
{
    if (row == 2)
        return on ? QStringLiteral(":/newPrefix/icons/led_state_2_1.svg") : QStringLiteral(":/newPrefix/icons/led_state_1_1.svg");
    if (row == 3)
        return on ? QStringLiteral(":/newPrefix/icons/led_state_2_2.svg") : QStringLiteral(":/newPrefix/icons/led_state_1_2.svg");
    return on ? QStringLiteral(":/newPrefix/icons/Check_box_galben_Negru_mare.svg")
              : QStringLiteral(":/newPrefix/icons/circle_grey.svg");
}

QString RfidProcessData::oLampText(bool on)
{
    return on ? tr("On") : tr("Off");
}

quint8 RfidProcessData::nCommandByte(bool start, bool antennaOff, int command)
{
    return quint8((start ? 0x80 : 0) | (antennaOff ? 0x10 : 0) | (command & 0x07));
}

QByteArray RfidProcessData::oInput(quint8 command, quint8 block, quint8 address, const QByteArray& data)
{
    QByteArray input(Bytes, '\0');
    input[0] = char(command);
    input[1] = char(block);
    input[3] = char(address);
    input.replace(4, qMin(data.size(), int(DataBytes)), data.left(DataBytes));
    return input;
}

std::string RfidProcessData::oInputFrame(const QByteArray& input)
{
    return IoLinkFrame::oBuild(IoLinkFrame::FamilyRequest, input.toStdString());
}

QString RfidProcessData::oPairedHexText(const QString& text)
{
    QString paired;
    for (int i = 0; i + 1 < text.size(); i += 2)
        paired += text.mid(i, 2) + QLatin1Char(' ');
    if (text.size() % 2)
        paired += text.right(1);
    return paired;
}

} // namespace Core
} // namespace CorvelSensorPlugin
