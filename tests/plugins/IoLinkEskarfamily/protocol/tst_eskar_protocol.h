// The Eskar protocol layer: request frames, answer decoding, the read rules, the query
// schedule and the model options, table-driven; then end to end against the simulated Eskar
// sensor on a real pseudo-terminal through the program's channel.

#pragma once

#include "SimIoLinkMaster.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkTransport.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarModelOptions.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarReadRule.h"
#include "utils/platform/Pause.h"

#include <QEventLoop>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;
using Kind = EskarReadRule::Kind;
using CorvelSensorPlugin::Core::IoLinkAnswer;

Q_DECLARE_METATYPE(EskarReadRule::Kind)
Q_DECLARE_METATYPE(EskarDecoder::Distance)

namespace TestEskarProtocolSupport {

inline QByteArray bytes(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

inline QString spaced(const std::string& frame)
{
    return QString::fromLatin1(QByteArray(frame.data(), int(frame.size())).toHex(' ').toUpper());
}

// Packs 12-bit values as the sensor does: (b1 & 0x0F) * 256 + b0, then b2 * 16 + (b1 >> 4).
inline QByteArray pack12(const QVector<int>& values)
{
    QByteArray out;
    for (int i = 0; i < values.size(); i += 2) {
        const int a = values[i] & 0xFFF;
        const int b = i + 1 < values.size() ? values[i + 1] & 0xFFF : 0;
        out.append(char(a & 0xFF));
        out.append(char((a >> 8) | ((b & 0x0F) << 4)));
        if (i + 1 < values.size())
            out.append(char(b >> 4));
    }
    return out;
}

// The calibration values of tools/sim/devices/eskar-laser.json.
const quint64 SimV1 = 214748364800000000ull;
const qint32 SimV2 = 1052101662;
const qint64 SimV3 = 8589934592ll;
const qint32 SimV4 = -1;

// The simulator with a channel open on its pseudo-terminal and the Eskar exchange on it.
struct SimulatedSensor : SimIoLinkMaster
{
    std::unique_ptr<IoLinkExchange> exchange;

    bool bStart(const QString& model = QString())
    {
        if (!SimIoLinkMaster::bStart(QStringLiteral("eskar-laser.json"),
                                     model.isEmpty() ? QStringList() : QStringList{"--model", model}))
            return false;
        exchange.reset(new IoLinkExchange(transport.get(), EskarQuerySchedule::oExchangeSchedule()));
        return true;
    }
    ~SimulatedSensor() { exchange.reset(); }
};

// The window's read of one parameter: the exchange, then the Eskar rules.
inline EskarReadRule::Reading readParameter(IoLinkExchange& exchange, Kind kind, const QString& id, const QString& address)
{
    IoLinkFrame::Address parsed;
    if (!ParameterAddress::bParse(address, &parsed))
        return EskarReadRule::Reading();
    return EskarReadRule::oDecode(kind, id, parsed, exchange.oRead(parsed, false), 660.0, true);
}

// The product name as the window identifies the sensor; empty when it was not read.
inline QString readProductName(IoLinkExchange& exchange)
{
    const IoLinkAnswer::Fetched fetched = exchange.oReadProductName(2005.0);
    QString name;
    return fetched.bOk() && EskarDecoder::bProductName(fetched.oValue, &name) ? name : QString();
}

// The calibration values V1 to V4 as the window reads them; false when one was not answered.
inline bool readCalibrationTable(IoLinkExchange& exchange, QVector<double>* table)
{
    qint64 values[4] = {0, 0, 0, 0};
    bool complete = true;
    for (int v = 0; v < 4; ++v) {
        const IoLinkAnswer::Fetched fetched = exchange.oRead({EskarFrames::CalibrationIndex + v, 0, 0}, false);
        complete = complete && fetched.bOk();
        if (fetched.bOk())
            values[v] = EskarDecoder::nCalibrationValue(fetched.oValue, v);
    }
    *table = EskarDecoder::oCalibrationTable(quint64(values[0]), qint32(values[1]), values[2], qint32(values[3]));
    return complete;
}

inline QVector<EskarModelOptions::RangeEntry> catalogueSensors()
{
    return {{"0", "80", "30"}, {"1", "240", "40"}, {"2", "350", "50"}, {"3", "660", "60"}, {"4", "1000", "150"}};
}

// The visibility a list of show/hide steps leaves for id: -1 untouched, 0 hidden, 1 shown.
inline int finalVisibility(const EskarModelOptions::Options& options, const QString& id)
{
    int visible = -1;
    for (const auto& step : options.oVisibility)
        if (step.first == id)
            visible = step.second ? 1 : 0;
    return visible;
}

} // namespace

using namespace TestEskarProtocolSupport;

class TestEskarProtocol : public QObject
{
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void writeFrameRefusesValuesThatDoNotFit();
    void addresses();
    void stripAnswer_data();
    void stripAnswer();
    void productName_data();
    void productName();
    void processData_data();
    void processData();
    void exposureTime();
    void wordListAndLinearity();
    void calibrationTable();
    void signalProfile();
    void readRule_data();
    void readRule();
    void scheduleRequests_data();
    void scheduleRequests();
    void scheduleAnswers();
    void modelOptions_data();
    void modelOptions();
    void modelOptionsKeepPreviousWhenUnrecognised();
    void editingLimits();

    void endToEndIdentification_data();
    void endToEndIdentification();
    void endToEndPollsAndReads();
    void endToEndQueryCycle();
};
