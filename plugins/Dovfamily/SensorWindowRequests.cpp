// Dov's window: the requests of single values and of the whole tree, and their answers.
#include "SensorWindow.h"

#include "DovBusyOverlay.h"
#include "DovChart.h"
#include "DovCommand.h"
#include "DovDispatcher.h"
#include "DovTreeWriter.h"
#include "DovLaserEntries.h"
#include "DovMeasurementSettings.h"
#include "DovMeasurement.h"
#include "DovUserIo.h"
#include "DovLiveData.h"
#include "DovLog.h"
#include "DovOutputLamps.h"
#include "DovNetworkSettings.h"
#include "DovSettingsFile.h"
#include "DovPacket.h"
#include "DovRateTable.h"
#include "DovSessionExchange.h"
#include "DovStreamWatch.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "morlix/Globals.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Requests

double SensorWindow::dTimeoutFor(std::size_t requestLength, double allowanceMs) const
{
    return DovCommand::dTimeout(sensor().characterDelay(), sensor().lineDelay(), requestLength, allowanceMs);
}

bool SensorWindow::bSendCommand(const std::string& request, const std::string& expectedAnswer, std::string* answer)
{
    // A reader takes only its own answer: the stream pauses while it waits.
    const bool reader = !expectedAnswer.empty();
    if (reader)
        m_poStream->vPause(true);
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& step = frame.front();
    step.oRequest = request;
    step.oExpectedAnswer = expectedAnswer;
    step.dTimeout = dTimeoutFor(request.size(), DovCommand::kAnswerAllowanceMs);
    step.nCharDelay = sensor().characterDelay();
    step.nPostSendPause = 0;
    QPointer<SensorWindow> self(this);
    sendDataFrame(&frame, m_poOverlay->bShowsRequestWaiter());
    if (reader)
        m_bCommandUnanswered = step.nResult != 1;
    if (answer)
        *answer = step.oAnswer;
    if (reader && self)
        m_poStream->vPause(false);
    return step.nResult == 1;
}

bool SensorWindow::bRead(const DovReader& reader)
{
    using C = DovReader::Conversion;
    // Readers of their own: the user I/Os (their tree rules and limits) and the maximum
    // exposure time (three numbers).
    if (reader.eConversion == C::UserIo) {
        int output = 0;
        DovUserIo::Setting setting = DovUserIo::Setting::OutputMode;
        return DovUserIo::bParseItem(reader.oItem, &output, &setting) &&
               m_poTreeWriter->bReadUserIo(setting, output);
    }
    if (reader.eConversion == C::MaxExposureTime)
        return bReadMaxExposureTime();
    if (reader.oRequest.empty())
        return false;
    PropertyAccess tree(this);
    QtProperty* item = reader.oItem.isEmpty() ? nullptr : tree.poProperty(reader.oItem);
    std::string answer;
    // The tree's value handlers are back as they were on every way out.
    TreeHandlingGuard quiet(this);
    const bool answered = bSendCommand(reader.oRequest, reader.oPattern.toStdString(), &answer);
    std::string text;
    if (!answered || !DovCommand::bAnswerValue(answer, reader.oPattern, reader.nChars, &text))
        return false;
    if (text.empty())
        return true;
    const int integer = DovCommand::nInteger(text);
    switch (reader.eConversion) {
    case C::Integer:
        if (item)
            tree.vSetValue(item, integer);
        break;
    case C::Number:
        if (item)
            tree.vSetValue(item, DovCommand::dNumber(text));
        break;
    case C::Text:
        if (item)
            tree.vSetValue(item, DovCommand::oText(text));
        else
            m_oReadTexts.insert(reader.oName, DovCommand::oText(text));
        break;
    case C::CalcMode:
        if (item && integer >= 2 && integer <= 5)
            tree.vSetValue(item, integer - 2);
        break;
    case C::OlderCalcMode:
        if (item && integer >= 2 && integer <= 6)
            tree.vSetValue(item, integer <= 3 ? 0 : 1);
        break;
    case C::DigitalOffset:
    case C::AnalogOffset:
        if (item) {
            poDoubleManager()->setMaximum(item, m_oIdentity.rangeSpan() * 0.45);
            poDoubleManager()->setDecimals(item, 3);
            tree.vSetValue(item, DovCommand::dNumber(text) * m_oIdentity.rangeSpan() / 65535.0);
            if (reader.eConversion == C::AnalogOffset)
                poDoubleManager()->setSingleStep(item, 0.5);
        }
        break;
    case C::AnalogMode:
        if (integer == 1)
            tree.vSetItem(reader.oItem, 0);
        else if (integer == 8 || integer == 11)
            tree.vSetItem(reader.oItem, 1);
        break;
    case C::Regulator:
        if (integer == 0 || integer == 1)
            tree.vSetItem(QStringLiteral("MeasuringRateRuno"), 0);
        if (integer == 0 || integer == 2)
            tree.vSetItem(QStringLiteral("Laser"), 0);
        break;
    case C::LaserPower: {
        const QString power = DovLaserEntries::oPowerText(DovCommand::dNumber(text) * 0.1);
        if (m_oLaserEntries.contains(power))
            tree.vSetItem(reader.oItem, m_oLaserEntries.value(power));
        break;
    }
    case C::AverageFilter:
        if (item)
            tree.vSetValue(item, integer);
        tree.vShow(reader.oItem, integer > 1);
        tree.vSetItem(reader.oItem2, integer > 1 ? 0 : 1);
        break;
    case C::RegulatorModes:
        if (integer >= 0 && integer <= 3) {
            tree.vSetItem(reader.oItem, (integer & 2) ? 0 : 1);
            tree.vSetItem(reader.oItem2, (integer & 1) ? 0 : 1);
            tree.vShow(QStringLiteral("FixedLaserPowerNEW"), tree.nValue(reader.oItem2) == 0);
        }
        break;
    case C::RateEntry: {
        const int entry = m_oIdentity.bVariantOne()
                              ? DovRateTable::nVariantOneEntry(integer)
                              : DovRateTable::nOtherEntry(QString::fromLatin1(text.c_str()).trimmed());
        if (item && entry >= 0)
            tree.vSetValue(item, entry);
        break;
    }
    case C::LaserEntries:
        vBuildLaserPowerEntries(integer);
        break;
    case C::UserIo:
    case C::MaxExposureTime:
    case C::Ignored:
        break;
    }
    return true;
}

void SensorWindow::vReadSequence(const QList<DovReader>& readers)
{
    const DeviceSession::PollPause noPolls(poSession());
    QPointer<SensorWindow> self(this);
    m_poStream->vPause(true);
    // A bulk sequence of the session, the window's work while it runs: a close asks whether to
    // stop it at the next read; a reader and the probe after it both unanswered mean the sensor
    // is gone.
    QStringList steps;
    for (int i = 0; i < readers.size(); ++i)
        steps << QString::number(i);
    DeviceSession* session = poSession();
    const SessionBulkRun::Outcome outcome =
        session->oRunSteps(SessionBulkRun::Kind::Read, steps, [&](const QString& step) {
            if (!self || !poChannel())
                return SessionBulkRun::Step::Gone;
            m_bCommandUnanswered = false;
            if (bRead(readers.at(step.toInt())))
                return SessionBulkRun::Step::Done;
            return m_bCommandUnanswered ? SessionBulkRun::Step::Unanswered : SessionBulkRun::Step::Failed;
        });
    if (!self)
        return;
    // The one report of the sequence's end: a lost sensor goes offline with one message (a session
    // already offline, or still looking for its sensor, says nothing more); a read stopped by a
    // close is not told.
    session->bReport(SessionBulkRun::Kind::Read, outcome);
    if (!self)
        return;
    m_poStream->vPause(false);
}

int SensorWindow::nReadNumber(const std::string& request, const QString& pattern)
{
    if (!m_oIdentity.bVariantOne())
        return -1;
    std::string answer;
    std::string text;
    if (!bSendCommand(request, pattern.toStdString(), &answer) || !DovCommand::bAnswerValue(answer, pattern, 15, &text))
        return 0;
    return DovCommand::nInteger(text);
}

int SensorWindow::nGetRegulator()
{
    return nReadNumber("get_regulator", QStringLiteral("OK:regulator=(.*)"));
}

int SensorWindow::nGetMeasuringFrequency()
{
    return nReadNumber("get_meas_freq", QStringLiteral("OK:meas_freq=(.*)"));
}

int SensorWindow::nGetShutter()
{
    return nReadNumber("get_shutter", QStringLiteral("OK:get_shutter=(.*)"));
}

int SensorWindow::nGetMaxShutter()
{
    return nReadNumber("get_max_shutter", QStringLiteral("OK:get_max_shutter=(.*)"));
}

bool SensorWindow::bWriteRegulator(int value)
{
    return bSendCommand(DovCommand::oRequest("get /regulator=", value, true), std::string());
}

bool SensorWindow::bSetRegulator(int value)
{
    return bSendCommand(DovCommand::oRequest("set_regulator=", value), std::string());
}

bool SensorWindow::bSetMeasuringFrequency(int hertz)
{
    return bSendCommand(DovCommand::oRequest("set_meas_freq=", hertz, true), std::string());
}

bool SensorWindow::bWriteAndReadBack(const std::string& literal, double value, const DovReader& readBack)
{
    if (!bSendCommand(DovCommand::oRequest(literal, value), std::string()))
        return false;
    bRead(readBack);
    return true;
}

bool SensorWindow::bSetMaxShutter(double value)
{
    return bWriteAndReadBack("set_max_shutter=", value,
                             {QStringLiteral("maximum shutter"), "get_max_shutter",
                              QStringLiteral("OK:get_max_shutter=(.*)"), 15, DovReader::Conversion::Number,
                              QStringLiteral("MaxShutterNEW"), QString()});
}

bool SensorWindow::bSetShutter(double value)
{
    return bWriteAndReadBack("set_shutter=", value,
                             {QStringLiteral("shutter"), "get_shutter", QStringLiteral("OK:get_shutter=(.*)"), 15,
                              DovReader::Conversion::Number, QStringLiteral("FixedShutterNEW"), QString()});
}

bool SensorWindow::bSetLaserPower(double value)
{
    return bWriteAndReadBack("set_laser_power=", value,
                             {QStringLiteral("laser power"), "get_laser_power", QStringLiteral("OK:laser_power=(.*)"),
                              15, DovReader::Conversion::Number, QStringLiteral("FixedLaserPowerNEW"), QString()});
}

bool SensorWindow::bStopMeasurement()
{
    return bSendCommand(DovCommand::oRequest("get /measure_stop", true), std::string());
}

bool SensorWindow::bWriteEncoderShift(int shift)
{
    return bSendCommand(DovCommand::oRequest("get /enc_right_shift=", shift, true), std::string());
}

bool SensorWindow::bWriteTolkRate(int entry)
{
    const int rate = DovCommand::nTolkRateByte(entry);
    if (rate < 0)
        return true;
    return bSendCommand(DovCommand::oTolkRate(rate), std::string());
}

} // namespace Core
} // namespace CorvelSensorPlugin
