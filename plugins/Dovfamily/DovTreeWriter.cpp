#include "DovTreeWriter.h"

#include "DovBusyOverlay.h"
#include "DovChart.h"
#include "DovCommand.h"
#include "DovLaserEntries.h"
#include "DovLaserPower.h"
#include "DovLiveData.h"
#include "DovDispatcher.h"
#include "DovMeasurementSettings.h"
#include "DovReaders.h"
#include "DovSettingsFile.h"
#include "DovTolkLimits.h"
#include "DovTreeReader.h"
#include "SensorWindow.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/platform/Pause.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using S = DovUserIo::Setting;

const S kOutputItems[] = {S::OutputMode,  S::OutputFunction, S::TeachMode,   S::TeachIn,      S::SwitchingPoint,
                          S::Hysteresis,  S::WindowWidth,    S::Reserve,     S::InputFunction, S::InputLoad};

// Whether the tree shows the item: its row and every row above it visible (the groups of other
// sensor models are hidden).
bool bIsShown(const SensorWindow* window, QtProperty* property)
{
    QtTreePropertyBrowser* browser = window->poPropertyBrowser();
    const QList<QtBrowserItem*> rows = browser->items(property);
    for (QtBrowserItem* row : rows) {
        bool shown = true;
        for (QtBrowserItem* item = row; item && shown; item = item->parent())
            shown = browser->isItemVisible(item);
        if (shown)
            return true;
    }
    return false;
}

bool isLength(S setting)
{
    return setting == S::SwitchingPoint || setting == S::Hysteresis || setting == S::WindowWidth ||
           setting == S::Reserve;
}

} // namespace

DovTreeWriter::DovTreeWriter(SensorWindow* window)
    : m_poWindow(window)
{
}

DovDispatcher* DovTreeWriter::poCreateDispatcher()
{
    DovDispatcher::Hooks hooks;
    hooks.fConnected = [this]() {
        return m_poWindow->isSensorConnected() && m_poWindow->poChannel() && !m_poWindow->work()->bStopRequested();
    };
    hooks.fWrite = [this](QtProperty* property, const QVariant& value) { return bWrite(property, value); };
    hooks.fValue = [this](QtProperty* property) { return PropertyAccess(m_poWindow).oValue(property); };
    hooks.fOffline = [this](QtProperty* property, const QVariant& value) { vOffline(property, value); };
    hooks.fTreeHandling = [this](bool on) { m_poWindow->enableTreeDataHandling(on); };
    // The status poll waits for the session's pauses.
    hooks.fStatusPolling = [this](bool on) {
        DeviceSession* session = m_poWindow->poSession();
        on ? session->vResumePolls() : session->vPausePolls();
    };
    // A change goes out as the session sends an edit, a batch as its write-all: the window's
    // write of each value, which tells the dispatcher whether it went out.
    const auto written = [](bool sent) { return sent ? DeviceSession::Written::Done : DeviceSession::Written::Refused; };
    hooks.fSendEdit = [this, written](QtProperty* property, const QVariant& value, const std::function<bool()>& write) {
        bool sent = false;
        m_poWindow->poSession()->bSendEditsThrough({qMakePair(property->propertyId(), value)},
                                                   [&](const QString&, const QVariant&) {
                                                       sent = write();
                                                       return written(sent);
                                                   });
        return sent;
    };
    hooks.fWriteAll = [this, written](const QList<QtProperty*>& items, const std::function<bool(QtProperty*)>& write) {
        QStringList ids;
        for (QtProperty* property : items)
            ids << property->propertyId();
        int next = 0;
        // Each item with its own value in the tree as it stands at its turn.
        m_poWindow->poSession()->bWriteAllThrough(
            ids, [&](const QString&, const QVariant&) { return written(write(items.at(next++))); });
    };
    // The session holds the parked change as its one edit, and its send delay runs for it.
    hooks.fSettingsDelay = [this](QtProperty* property, const QVariant& value) {
        DeviceSession* session = m_poWindow->poSession();
        session->vDropEdits();
        if (property)
            session->vEdit(property->propertyId(), value);
    };
    QPointer<DovDispatcher> dispatcher = new DovDispatcher(std::move(hooks), m_poWindow);
    // The delay's end applies the parked change the dispatcher's way (the item's value as it
    // stands then, sent as an edit above), whatever other work runs.
    DeviceSession::EditRules edits;
    edits.bWaitForWork = false;
    edits.fBefore = [dispatcher](const QList<QPair<QString, QVariant>>&) {
        if (dispatcher)
            dispatcher->vApplyPending();
        return false;
    };
    m_poWindow->poSession()->vSetEditRules(std::move(edits));
    return dispatcher;
}

bool DovTreeWriter::bSend(const std::string& request)
{
    return m_poWindow->bSendCommand(request, std::string());
}

void DovTreeWriter::vPause(int ms) const
{
    if (!m_poWindow->pcToSensor())
        Utils::Platform::Pause::sleep(ms);
}

// ---------------------------------------------------------------------------------------------
// Rows

bool DovTreeWriter::bWrite(QtProperty* property, const QVariant& value)
{
    PropertyAccess tree(m_poWindow);
    const QString id = property->propertyId();
    const int entry = value.toInt();
    const double number = value.toDouble();
    const bool newer = m_poWindow->identity().bVariantOne();

    int output = 0;
    S setting = S::OutputMode;
    if (DovUserIo::bParseItem(id, &output, &setting)) {
        switch (setting) {
        case S::PinFunction:
            return bWriteUserIo(setting, output, entry);
        case S::TeachMode:
            if (entry == 0 || entry == 1)
                return bWriteUserIo(setting, output, entry + 1);
            return output == 1 || bWriteUserIo(setting, output, 3);
        case S::TeachIn:
            return bWriteUserIo(setting, output, 0);
        case S::OutputMode:
        case S::OutputFunction:
        case S::InputFunction:
        case S::InputLoad:
            return bWriteUserIo(setting, output, entry + 1);
        default:
            return bWriteUserIo(setting, output, number);
        }
    }

    // The newer sensors.
    if (id == QLatin1String("ExposureMode"))
        return bWriteExposurePreset(entry);
    if (id == QLatin1String("AutomaticShutterNEW")) {
        const bool sent = m_poWindow->bSetRegulator(nRegulatorFromTree());
        vShowShutterItem(entry);
        return sent;
    }
    if (id == QLatin1String("AutomaticLaserNEW")) {
        const bool sent = m_poWindow->bSetRegulator(nRegulatorFromTree());
        vShowFixedLaserPower(entry);
        return sent;
    }
    if (id == QLatin1String("FixedLaserPowerNEW"))
        return m_poWindow->bSetLaserPower(number);
    if (id == QLatin1String("FixedShutterNEW"))
        return m_poWindow->bSetShutter(number);
    if (id == QLatin1String("MaxShutterNEW"))
        return m_poWindow->bSetMaxShutter(number);
    if (id == QLatin1String("MeassurementRateNEW"))
        return m_poWindow->bSetMeasuringFrequency(int(number));
    if (id == QLatin1String("DownNEW")) {
        if (!bSend(DovCommand::oRequest("set_n_sampling=", entry)))
            return false;
        // The output rate follows the sampling count.
        m_poWindow->treeReader()->bRead(DovReaders::oOutputDownsampling());
        return true;
    }
    if (id == QLatin1String("FilterConditionNEW")) {
        if (bSend(DovCommand::oRequest("set_ethernet_filter_condition=", entry)))
            vShowEncoderItems(entry);
        return true;
    }
    if (id == QLatin1String("EvaluationMethodNEW"))
        return bSend(DovCommand::oRequest("set_calc_mode=", entry + 2));
    if (id == QLatin1String("EncoderCounterShiftNEW") || id == QLatin1String("EncoderShift"))
        return m_poWindow->bWriteEncoderShift(entry);
    if (id == QLatin1String("EncoderResetNEW") || id == QLatin1String("ClearEncoder"))
        return bClearEncoder();
    if (id == QLatin1String("EncoderReset")) {
        const bool cleared = bClearEncoder();
        if (m_poWindow->distanceTimelineMode() != 0)
            m_poWindow->vResetEncoderChart();
        return cleared;
    }
    if (id == QLatin1String("EncoderStep")) {
        m_poWindow->liveData()->encoder().vSetStep(number);
        if (m_poWindow->distanceTimelineMode() != 0)
            m_poWindow->vResetEncoderChart();
        return true;
    }
    if (id == QLatin1String("EncoderInverter")) {
        vInvertEncoder(entry);
        return true;
    }
    if (id == QLatin1String("AverageFilterNEW") || id == QLatin1String("AverageFilter")) {
        // Written from PC to sensor, the count goes out once, with its on/off switch.
        if (m_poWindow->pcToSensor())
            return true;
        return bSend(DovCommand::oRequest("set_avg_filter_cnt=", entry));
    }
    if (id == QLatin1String("AverageFilterOffNEW"))
        return bAverageFilterSwitch(QStringLiteral("AverageFilterNEW"), entry);
    if (id == QLatin1String("AverageFilterOFF"))
        return bAverageFilterSwitch(QStringLiteral("AverageFilter"), entry);
    if (id == QLatin1String("DigitalOffsetNEW") || id == QLatin1String("DigitalOffset") ||
        id == QLatin1String("AnalogOffset"))
        return bWriteDigitalOffset(number);

    // The older sensors.
    if (id == QLatin1String("DefaultValues"))
        return m_poWindow->settingsFile()->bRestoreFactorySettings();
    if (id == QLatin1String("AnalogMode"))
        return bSend(DovCommand::oRequest("get /anaout_mode=", entry == 0 ? 1 : 11));
    if (id == QLatin1String("ProtectiveDisc")) {
        if (!newer && m_poWindow->identity().firmwareMinor() < 50)
            return true;
        bSend(DovCommand::oRequest(entry == 0 ? "set_compensation_activate" : "set_compensation_deactivate", true));
        return true;
    }
    if (id == QLatin1String("MeasuringRateRuna") || id == QLatin1String("MeasuringRateRuno")) {
        if (newer != (id == QLatin1String("MeasuringRateRuna")))
            return true;
        return bWriteMeasuringFrequency(entry);
    }
    if (id == QLatin1String("EvaluationMethod") || id == QLatin1String("Algorithm"))
        return bSend(DovCommand::oRequest("get /calc_mode=", entry == 0 ? 2 : 5, true));
    if (id == QLatin1String("MaxExposureTime"))
        return bWriteMaxExposureTime(entry);
    if (id == QLatin1String("Regulator"))
        return m_poWindow->bWriteRegulator(entry);
    if (id == QLatin1String("Frequency"))
        return bSend(DovCommand::oRequest("get /freq=", DovMeasurementSettings::nOlderFrequencyHz(entry), true));
    if (id == QLatin1String("LaserState"))
        return bSend(DovCommand::oRequest(entry == 0 ? "get /activate_laser" : "get /deactivate_laser", true));
    if (id == QLatin1String("Laser")) {
        // Entry 0 is the automatic power, the last entry switches the laser off; the others are
        // the powers their entries were built for (whatever language the entry texts are in).
        const int last = m_poWindow->poEnumManager()->enumNames(property).size() - 1;
        if (entry == 0)
            return m_poWindow->laserPower()->bWrite(0);
        if (entry == last)
            return bSend(DovCommand::oRequest("get /deactivate_laser", true));
        const int power = DovLaserEntries::nTenthsMilliwatt(m_poWindow->laserPower()->oEntries().key(entry));
        if (power < 0)
            return true;
        return m_poWindow->laserPower()->bWrite(power);
    }

    // The "Tolk" sensors.
    struct TolkCode { const char* id; int code; };
    static const TolkCode tolk[] = {{"BeginRange", 0x2C}, {"EndRange", 0x2D}, {"MinIntensity", 0x29},
                                    {"MaxIntensity", 0x28}};
    for (const TolkCode& row : tolk) {
        if (id == QLatin1String(row.id))
            return bSend(DovCommand::oTolkValue(row.code, entry));
    }
    if (id == QLatin1String("MinValue") || id == QLatin1String("MaxValue"))
        return m_poWindow->tolkLimits()->bWrite(id, entry);
    if (id == QLatin1String("MeasuringRate"))
        return m_poWindow->bWriteTolkRate(entry);
    // Chart modes and the encoder step are the window's own; nothing goes to the sensor.
    return true;
}

void DovTreeWriter::vOffline(QtProperty* property, const QVariant& value)
{
    PropertyAccess tree(m_poWindow);
    const QString id = property->propertyId();
    const int entry = value.toInt();
    int output = 0;
    S setting = S::OutputMode;
    if (DovUserIo::bParseItem(id, &output, &setting)) {
        TreeHandlingGuard quiet(m_poWindow);
        if (setting == S::PinFunction) {
            vShowOutputItems(output);
            vApplyPinFunctionVisibility(output, entry);
            tree.vSetItem(DovUserIo::oItem(output, S::TeachMode), 0);
        } else if (setting == S::TeachMode && (entry == 0 || entry == 1)) {
            tree.vShow(DovUserIo::oItem(output, S::WindowWidth), entry == 1);
            tree.vShow(DovUserIo::oItem(output, S::Reserve), entry == 0);
        }
        return;
    }
    if (id == QLatin1String("ExposureMode"))
        vApplyExposurePreset(entry);
    else if (id == QLatin1String("AutomaticShutterNEW"))
        vShowShutterItem(entry);
    else if (id == QLatin1String("AutomaticLaserNEW"))
        vShowFixedLaserPower(entry);
    else if (id == QLatin1String("AverageFilterOffNEW"))
        tree.vShow(QStringLiteral("AverageFilterNEW"), entry == 0);
    else if (id == QLatin1String("AverageFilterOFF"))
        tree.vShow(QStringLiteral("AverageFilter"), entry == 0);
    else if (id == QLatin1String("EncoderInverter"))
        vInvertEncoder(entry);
    else if (id == QLatin1String("FilterConditionNEW") || id == QLatin1String("EvaluationMethodNEW"))
        vShowEncoderItems(entry);
}

void DovTreeWriter::vShowEncoderItems(int mode)
{
    PropertyAccess tree(m_poWindow);
    tree.vShow({QStringLiteral("EncoderReset"), QStringLiteral("EncoderCounterShiftNEW")}, true);
    tree.vShow({QStringLiteral("DownNEW"), QStringLiteral("OutputDownsamplingNEW")}, mode == 1);
}

bool DovTreeWriter::bClearEncoder()
{
    if (!bSend(DovCommand::oRequest("get /clear_encoder")))
        return false;
    // The shift is read back as the sensor holds it after the reset.
    return m_poWindow->treeReader()->bRead({QStringLiteral("encoder shift"), "get /get_enc_rshift",
                              QStringLiteral("OK:enc_rshift=[0-9]{1,2}"), 2, DovReader::Conversion::Integer,
                              QStringLiteral("EncoderShift"), QString()});
}

void DovTreeWriter::vInvertEncoder(int entry)
{
    if (m_poWindow->distanceTimelineMode() != 0)
        m_poWindow->vResetEncoderChart();
    m_poWindow->liveData()->encoder().vSetInverted(entry != 0);
}

// ---------------------------------------------------------------------------------------------
// User I/Os

bool DovTreeWriter::bWriteUserIo(DovUserIo::Setting setting, int output, double value)
{
    PropertyAccess tree(m_poWindow);
    TreeHandlingGuard quiet(m_poWindow);
    const bool batch = m_poWindow->pcToSensor();
    switch (setting) {
    case S::PinFunction: {
        const int code = DovUserIo::nPinFunctionCode(output, int(value));
        if (code < 0)
            return true;
        QAction* live = m_poWindow->liveDataAction();
        const bool wasLive = live->isChecked();
        live->setChecked(false);
        vPause(300);
        if (!bSend(DovUserIo::oWriteRequest(setting, output, code)))
            return false;
        live->setChecked(wasLive);
        if (batch) {
            vShowOutputItems(output);
            vApplyPinFunctionVisibility(output, int(value));
        } else {
            bReadUserIo(S::PinFunction, output);
            // Entry 4 of outputs 1 and 2 is the encoder input, which the two share; any other
            // function ends a distance timeline over the encoder.
            if (output <= 2 && tree.nValue(DovUserIo::oItem(output, S::PinFunction)) == 4)
                bReadUserIo(S::PinFunction, 3 - output);
            else if (output <= 2 && m_poWindow->chartPanel()->distanceTimelineCombo() &&
                     m_poWindow->chartPanel()->distanceTimelineCombo()->currentIndex() != 0)
                m_poWindow->chartPanel()->distanceTimelineCombo()->setCurrentIndex(0);
        }
        return true;
    }
    case S::TeachMode:
        if (tree.nValue(DovUserIo::oItem(output, S::PinFunction)) == 0) {
            tree.vShow(DovUserIo::oItem(output, S::Reserve), int(value) == 1);
            tree.vShow(DovUserIo::oItem(output, S::WindowWidth), int(value) != 1);
        }
        if (bSend(DovUserIo::oWriteRequest(setting, output, value))) {
            vUpdateMarks(output);
            vSelectOutput(output);
        }
        return true;
    case S::TeachIn:
        if (!bSend(DovUserIo::oWriteRequest(setting, output)))
            return false;
        bReadUserIo(S::SwitchingPoint, output);
        if (m_poWindow->identity().bOlderFirmware()) {
            vPause(90);
            bReadUserIo(S::SwitchingPoint, output);
        }
        vUpdateMarks(output);
        vSelectOutput(output);
        return true;
    default:
        break;
    }
    if (!bSend(DovUserIo::oWriteRequest(setting, output, value)))
        return setting == S::Hysteresis;
    const bool readBack = setting == S::Hysteresis || setting == S::Reserve || !batch;
    if (isLength(setting) && readBack) {
        vPause(100);
        bReadUserIo(setting, output);
    }
    if (setting == S::SwitchingPoint || setting == S::WindowWidth || setting == S::Reserve)
        vUpdateMarks(output);
    vSelectOutput(output);
    return true;
}

void DovTreeWriter::vSelectOutput(int output)
{
    // The chart shows the marks of the output last written.
    if (QComboBox* outputs = m_poWindow->chartPanel()->outputCombo())
        outputs->setCurrentIndex(output - 1);
}

bool DovTreeWriter::bReadUserIo(DovUserIo::Setting setting, int output)
{
    if (setting == S::TeachMode && m_poWindow->pcToSensor())
        return true;
    const DovReader reader = DovReaders::oUserIo(output, DovUserIo::oKey(setting));
    PropertyAccess tree(m_poWindow);
    TreeHandlingGuard quiet(m_poWindow);
    std::string answer;
    std::string text;
    if (!m_poWindow->bSendCommand(reader.oRequest, reader.oPattern.toStdString(), &answer) ||
        !DovCommand::bAnswerValue(answer, reader.oPattern, reader.nChars, &text))
        return setting == S::SwitchingPoint || setting == S::WindowWidth || setting == S::TeachMode ||
               setting == S::PinFunction;
    const QString item = DovUserIo::oItem(output, setting);
    const QString trimmed = QString::fromLatin1(text.c_str()).trimmed();
    if (trimmed.isEmpty())
        return true;
    switch (setting) {
    case S::PinFunction: {
        vShowOutputItems(output);
        const int entry = DovUserIo::nPinFunctionEntry(output, DovCommand::nInteger(text));
        QtProperty* property = tree.poProperty(item);
        if (property && entry >= 0 && entry < m_poWindow->poEnumManager()->enumNames(property).size())
            tree.vSetItem(item, entry);
        vApplyPinFunctionVisibility(output, tree.nValue(item));
        return true;
    }
    case S::TeachMode: {
        const int entry = DovCommand::nInteger(text) < 2 ? 0 : 1;
        tree.vSetItem(item, entry);
        if (tree.nValue(DovUserIo::oItem(output, S::PinFunction)) == 0) {
            tree.vShow(DovUserIo::oItem(output, S::Reserve), entry == 0);
            tree.vShow(DovUserIo::oItem(output, S::WindowWidth), entry == 1);
        }
        return true;
    }
    case S::SwitchingPoint:
    case S::WindowWidth:
    case S::Hysteresis:
    case S::Reserve: {
        const DovUserIo::Range limits = DovUserIo::oLimits(setting, m_poWindow->identity().rangeStart(), m_poWindow->identity().rangeSpan());
        if (QtProperty* property = tree.poProperty(item)) {
            QtDoublePropertyManager* doubles = m_poWindow->poDoubleManager();
            doubles->setDecimals(property, 3);
            doubles->setRange(property, limits.dMinimum, limits.dMaximum);
            doubles->setValue(property, DovCommand::dNumber(text));
        }
        return true;
    }
    default:
        tree.vSetItem(item, DovCommand::nInteger(text) - 1);
        return true;
    }
}

void DovTreeWriter::vShowOutputItems(int output)
{
    PropertyAccess tree(m_poWindow);
    for (S setting : kOutputItems)
        tree.vShow(DovUserIo::oItem(output, setting), true);
}

void DovTreeWriter::vApplyPinFunctionVisibility(int output, int entry)
{
    if (entry < 0 || entry > 8)
        return;
    PropertyAccess tree(m_poWindow);
    QList<S> hidden;
    if (entry == 0) {
        hidden = {S::WindowWidth, S::InputFunction, S::InputLoad};
        tree.vShow(DovUserIo::oItem(output, S::Reserve), true);
    } else if ((entry == 7 && output <= 2) || (entry == 6 && output >= 3)) {
        hidden = {S::TeachMode, S::TeachIn, S::SwitchingPoint, S::Hysteresis,
                  S::WindowWidth, S::Reserve, S::InputFunction, S::InputLoad};
    } else {
        hidden = {S::OutputMode, S::OutputFunction, S::TeachMode, S::TeachIn,
                  S::SwitchingPoint, S::Hysteresis, S::WindowWidth, S::Reserve};
    }
    for (S setting : hidden)
        tree.vShow(DovUserIo::oItem(output, setting), false);
    // A switching output shows its marks, any other function none (parked out of reach).
    vPlaceMarks(output, entry == 0);
    // Outside a read-all (whose overlay replaces the per-request waiter) a pin function set on
    // its own brings its output to the chart: a switching output with its teach mode as the
    // sensor holds it and its marks.
    if (!m_poWindow->overlay()->bShowsRequestWaiter())
        return;
    if (entry == 0) {
        bReadUserIo(S::TeachMode, output);
        vUpdateMarks(output);
    }
    vSelectOutput(output);
}

void DovTreeWriter::vUpdateMarks(int output)
{
    vPlaceMarks(output, PropertyAccess(m_poWindow).nValue(DovUserIo::oItem(output, S::PinFunction), 0) == 0);
}

void DovTreeWriter::vPlaceMarks(int output, bool switching)
{
    PropertyAccess tree(m_poWindow);
    const double point = tree.dValue(DovUserIo::oItem(output, S::SwitchingPoint));
    enum { Hidden, Window, Point } shape = Point;
    if (!switching) {
        shape = Hidden;
        m_oMarks.insert(output, {10000.0, 10000.0});
    } else if (tree.nValue(DovUserIo::oItem(output, S::TeachMode), 0) != 0) {
        shape = Window;
        m_oMarks.insert(output, DovUserIo::oWindowMarks(point, tree.dValue(DovUserIo::oItem(output, S::WindowWidth)),
                                                        m_poWindow->identity().rangeStart(), m_poWindow->identity().rangeSpan()));
    } else {
        m_oMarks.insert(output, {-10000.0, point});
    }

    // The chart shows the marks of the selected output while it draws.
    DovChart* chart = m_poWindow->chartPanel();
    Utils::ThresholdWindowWidget* widget = chart->thresholdWidget();
    Utils::ThresholdMultiManager* manager = chart->thresholdManager();
    if (!widget || !manager || !chart->chart()->getChartUpdate())
        return;
    const DovUserIo::Range marks = oMarks(output);
    if (shape != Hidden) {
        manager->setHigh(unsigned(output), 0, marks.dMaximum);
        if (shape == Window)
            manager->setLow(unsigned(output), 0, marks.dMinimum);
    }
    if (output != chart->nSelectedOutput())
        return;
    // Placing a mark shows it: the marks are placed first, then shown or hidden.
    if (shape == Window)
        widget->setMinDifference(0.01);
    widget->setLowerMark(marks.dMinimum);
    widget->setUpperMark(marks.dMaximum);
    widget->showUpperMark(shape != Hidden);
    widget->showLowerMark(shape == Window);
    widget->setWindowSizeVisible(shape == Window);
}

bool DovTreeWriter::bMarkDragged(int output, int mark, double value)
{
    PropertyAccess tree(m_poWindow);
    m_poWindow->dispatcher()->vDropPending();
    if (tree.nValue(DovUserIo::oItem(output, S::TeachMode), 0) == 0) {
        // A switching point goes out as dragged.
        if (!bWriteUserIo(S::SwitchingPoint, output, value))
            return false;
        return true;
    }
    value = DovUserIo::dDraggedMark(value, m_poWindow->identity().rangeStart(), m_poWindow->identity().rangeSpan());
    DovUserIo::Range marks = oMarks(output);
    (mark == 1 ? marks.dMaximum : marks.dMinimum) = value;
    m_oMarks.insert(output, marks);
    const double width = marks.dMaximum - marks.dMinimum;
    const double centre = (marks.dMinimum + marks.dMaximum) * 0.5;
    TreeHandlingGuard quiet(m_poWindow);
    const bool widthSent = bSend(DovUserIo::oWriteRequest(S::WindowWidth, output, width));
    if (widthSent)
        tree.vSetDouble(DovUserIo::oItem(output, S::WindowWidth), width);
    const bool centreSent = bSend(DovUserIo::oWriteRequest(S::SwitchingPoint, output, centre));
    if (centreSent) {
        tree.vSetDouble(DovUserIo::oItem(output, S::SwitchingPoint), centre);
        vPause(120);
        bReadUserIo(S::WindowWidth, output);
    }
    return widthSent && centreSent;
}

// ---------------------------------------------------------------------------------------------
// Measurement settings

bool DovTreeWriter::bWriteDigitalOffset(double millimetres)
{
    if (m_poWindow->identity().rangeSpan() <= 0.0)
        return false;
    return bSend(DovCommand::oRequest(
        "get /digout_offset=", DovMeasurementSettings::dDigitalOffsetRaw(millimetres, m_poWindow->identity().rangeSpan())));
}

bool DovTreeWriter::bWriteMeasuringFrequency(int entry)
{
    const bool newer = m_poWindow->identity().bVariantOne();
    PropertyAccess tree(m_poWindow);
    if (!newer && tree.bHas(QStringLiteral("Laser"))) {
        const int regulator =
            DovMeasurementSettings::nRegulatorBeforeFrequency(tree.nValue(QStringLiteral("Laser")), entry);
        const bool sent = m_poWindow->bWriteRegulator(regulator);
        if (entry == 0)
            return sent;
    }
    const int hertz = DovMeasurementSettings::nFrequencyHz(newer, entry);
    if (hertz < 0)
        return true;
    return bSend(DovCommand::oRequest("set_freq=", hertz, true));
}

bool DovTreeWriter::bWriteExposurePreset(int preset)
{
    if (!bSend(DovCommand::oRequest("set_exposure_preset=", preset)))
        return false;
    // While all values go to the sensor the tree already holds what is written next.
    if (!m_poWindow->pcToSensor())
        vApplyExposurePreset(preset);
    return true;
}

void DovTreeWriter::vApplyExposurePreset(int preset)
{
    PropertyAccess tree(m_poWindow);
    TreeHandlingGuard quiet(m_poWindow);
    const QString rate = QStringLiteral("MeassurementRateNEW");
    const QString shutterAuto = QStringLiteral("AutomaticShutterNEW");
    const QString maxShutter = QStringLiteral("MaxShutterNEW");
    const QString fixedShutter = QStringLiteral("FixedShutterNEW");
    const QString laserAuto = QStringLiteral("AutomaticLaserNEW");
    const QString laserPower = QStringLiteral("FixedLaserPowerNEW");
    const QStringList six{rate, shutterAuto, maxShutter, fixedShutter, laserAuto, laserPower};
    tree.vShow({maxShutter, fixedShutter, laserPower}, false);
    for (const QString& id : six)
        tree.vEnable(id, false);
    const DovMeasurementSettings::ExposurePreset row = DovMeasurementSettings::oExposurePreset(preset);
    if (!row.bKnown)
        return;
    const double u = DovMeasurementSettings::kUnchanged;
    if (row.dRate != u) {
        if (QtProperty* item = tree.poProperty(rate))
            tree.vSetValue(item, tree.eKind(item) == PropertyAccess::Kind::Int ? QVariant(int(row.dRate)) : QVariant(row.dRate));
    }
    if (row.nAutomaticShutter >= 0)
        tree.vSetItem(shutterAuto, row.nAutomaticShutter);
    if (row.dMaxShutter != u)
        tree.vSetDouble(maxShutter, row.dMaxShutter);
    if (row.dFixedShutter != u)
        tree.vSetDouble(fixedShutter, row.dFixedShutter);
    if (row.nAutomaticLaser >= 0)
        tree.vSetItem(laserAuto, row.nAutomaticLaser);
    if (row.dFixedLaserPower != u)
        tree.vSetDouble(laserPower, row.dFixedLaserPower);
    if (preset == 0) {
        for (const QString& id : six)
            tree.vEnable(id, true);
    }
    const bool automaticShutter = tree.nValue(shutterAuto) == 1;
    tree.vShow(automaticShutter ? maxShutter : fixedShutter, true);
    tree.vShow(laserPower, tree.nValue(laserAuto) == 0);
}

void DovTreeWriter::vShowShutterItem(int automatic)
{
    PropertyAccess tree(m_poWindow);
    tree.vShow(QStringLiteral("MaxShutterNEW"), automatic == 1);
    tree.vShow(QStringLiteral("FixedShutterNEW"), automatic != 1);
}

void DovTreeWriter::vShowFixedLaserPower(int automatic)
{
    PropertyAccess(m_poWindow).vShow(QStringLiteral("FixedLaserPowerNEW"), automatic == 0);
}

int DovTreeWriter::nRegulatorFromTree() const
{
    PropertyAccess tree(m_poWindow);
    return DovMeasurementSettings::nRegulator(tree.nValue(QStringLiteral("AutomaticShutterNEW")),
                                              tree.nValue(QStringLiteral("AutomaticLaserNEW")));
}

bool DovTreeWriter::bAverageFilterSwitch(const QString& countItem, int value)
{
    PropertyAccess tree(m_poWindow);
    TreeHandlingGuard quiet(m_poWindow);
    if (value != 0) {
        tree.vShow(countItem, false);
        return bSend(DovCommand::oRequest("set_avg_filter_cnt=", 0));
    }
    int count = 2;
    if (m_poWindow->pcToSensor())
        count = tree.nValue(countItem, 2);
    else if (QtProperty* item = tree.poProperty(countItem))
        tree.vSetValue(item, 2);
    tree.vShow(countItem, true);
    return bSend(DovCommand::oRequest("set_avg_filter_cnt=", count));
}

bool DovTreeWriter::bWriteMaxExposureTime(int entry)
{
    int regulator = 0;
    int hertz = 0;
    const bool laserOn = PropertyAccess(m_poWindow).nValue(QStringLiteral("Laser"), 0) != 0;
    if (!DovMeasurementSettings::bMaxExposure(entry, laserOn, &regulator, &hertz))
        return true;
    const bool regulated = m_poWindow->bWriteRegulator(regulator);
    return m_poWindow->bSetMeasuringFrequency(hertz) && regulated;
}

// ---------------------------------------------------------------------------------------------
// Batch

QStringList DovTreeWriter::oWriteAll()
{
    QList<QtProperty*> items;
    const QList<QtProperty*> all = m_poWindow->oCollectSubProperties(m_poWindow->poRootProperty());
    PropertyAccess tree(m_poWindow);
    for (QtProperty* property : all) {
        const PropertyAccess::Kind kind = tree.eKind(property);
        if (property->isEnabled() && bIsShown(m_poWindow, property) &&
            (kind == PropertyAccess::Kind::Enum || kind == PropertyAccess::Kind::Int ||
             kind == PropertyAccess::Kind::Double || kind == PropertyAccess::Kind::Bool))
            items << property;
    }
    const bool wasBatch = m_poWindow->pcToSensor();
    m_poWindow->vSetPcToSensor(true);
    // The session's write-all: a close meanwhile asks whether to stop it, and a stop leaves the
    // settings not yet written among those not written.
    const QList<QtProperty*> failed = m_poWindow->dispatcher()->oWriteAll(items);
    m_poWindow->vSetPcToSensor(wasBatch);
    vSelectOutput(1);
    QStringList names;
    for (QtProperty* property : failed)
        names << property->propertyName();
    return names;
}

} // namespace Core
} // namespace CorvelSensorPlugin
