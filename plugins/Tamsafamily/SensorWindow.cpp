#include "SensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"

#include "TamsaCommands.h"
#include "TamsaStatus.h"

#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QAction>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSpacerItem>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// The one rate the sensors listen at, and how often the version request is sent there.
constexpr int kRate = 38400;
constexpr int kIdentificationAttempts = 12;
// Every read and unit switch is tried up to this often.
constexpr int kAttempts = 5;
// The window's two options in its state file, behind the window's object name.
const QString kExpertMenuKey = QStringLiteral("/expertMenu");
const QString kMeasuredTempKey = QStringLiteral("/mesuredTemp");

QString pointId(int output)
{
    return QStringLiteral("%1switchingOn").arg(output);
}

// The ends of the analogue span: the 0 V (4 mA) end and the 10 V (20 mA) end.
const QString kSpanIds[2] = {QStringLiteral("0v"), QStringLiteral("10v")};

bool bSpanEnd(const QString& id)
{
    return id == kSpanIds[0] || id == kSpanIds[1];
}

// The chart's temperature scale and the marks' range of a unit with the switching pin.
struct Scale
{
    double dLow;
    double dHigh;
};
Scale oChartScale(bool fahrenheit)
{
    return fahrenheit ? Scale{-60.0, 700.0} : Scale{-50.0, 400.0};
}

// Every temperature of the tree: the switching points, then the span ends.
QStringList temperatureIds()
{
    return {pointId(1), pointId(2), kSpanIds[1], kSpanIds[0]};
}

// The emissivity a factory reset writes.
constexpr double kFactoryEmissivity = 0.95;

// The sensor needs a pause before it takes the span's upper end.
constexpr int kSpanHighPauseMs = 250;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SecondBuildSerialWindow(sensor, nullptr)
{
    TreeBuildPolicy tree = treeBuildPolicy();
    tree.bDecimalsAsWritten = true;
    vSetTreePolicy(tree);
    vSetupSecondBuildWindow();
    vCreateHeader();
    vSetExpertMode(false);
    vShowPinItems(nPinFunction() != 0);
    if (Utils::ThresholdWindowWidget* marks = thresholdWindow()) {
        connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, this, &SensorWindow::chartThresholdChanged);
        // The marks are switching points on and off: no window zone between them.
        marks->setWindowSizeVisible(false);
        marks->updateZoneGeometry();
    }
    updateLeds(0);
    session()->vSetWriteHook([this](const QString& id, const QVariant& value) { return oWriteChange(id, value); });
}

SensorWindow::~SensorWindow()
{
    vStoreWindowSettings();
}

void SensorWindow::chartThresholdChanged(unsigned int mark, double value)
{
    const int output = mark == 0 ? 1 : 2;
    const TamsaCommands::Limits limits = TamsaCommands::oLimits(m_nUnit);
    value = qBound(limits.dLow, value, limits.dHigh);
    // The tree and the mark show the point as it goes out: in tenths of a degree Celsius (a value
    // in Fahrenheit comes there through its conversion).
    if (m_nUnit != 1)
        value = TamsaCommands::dOneDecimal(value);
    const auto show = [this, output](double celsius) { vShowSwitchingPoint(output, celsius); };
    show(m_nUnit == 1 ? TamsaCommands::dToCelsius(value) : value);
    if (!bConnected())
        return;
    SessionExchange::Result result = SessionExchange::Result::Unanswered;
    {
        SessionWork::Scope working(work(), SessionWork::oWriting());
        result = oWriteChange(pointId(output), value).eResult;
        if (result != SessionExchange::Result::Done) {
            // What the sensor holds.
            bSwitchUnit(0);
            if (const std::optional<double> celsius =
                    TamsaCommands::oSwitchingPoint(oAsk(TamsaCommands::oReadSwitchingPoint(output))))
                show(*celsius);
            if (m_nUnit == 1)
                bSwitchUnit(1);
        }
    }
    if (result != SessionExchange::Result::Done)
        Utils::Prompt::warning(this, tr("Kalvio"),
                               tr("The sensor did not take the switching point of output %1; it was read again.").arg(output),
                               QMessageBox::Ok);
}

void SensorWindow::vStoreWindowSettings() const
{
    const QString path = oStateFilePath();
    if (!WindowStateFile::bSave(this, path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(objectName() + kExpertMenuKey, m_bExpertMode);
    settings.setValue(objectName() + kMeasuredTempKey, m_bReadTemp);
}

void SensorWindow::actionConnectSensor(int state)
{
    if (state <= 1)
        vStoreWindowSettings();
    SecondBuildSerialWindow::actionConnectSensor(state);
}

void SensorWindow::vAutoConnect(QString port)
{
    QPointer<SensorWindow> self(this);
    SecondBuildSerialWindow::vAutoConnect(port);
    if (self && bConnected())
        vLoadExpertMenuSetting();
}

void SensorWindow::vSetExpertMode(bool on)
{
    m_bExpertMode = on;
    for (const char* id : {"time", "emisivity", "unit", "laser", "readTemp"})
        vSetPropertyVisible(QLatin1String(id), on);
}

void SensorWindow::vLoadExpertMenuSetting()
{
    const bool on = QSettings(oStateFilePath(), QSettings::IniFormat).value(objectName() + kExpertMenuKey).toBool();
    vSetExpertMode(on);
    if (!on)
        return;
    // Through the tree's own manager, as if the user had chosen it.
    if (QtProperty* menu = poFindSubProperty(poRootProperty(), "ExpertMenu"))
        poEnumManager()->setValue(menu, 1);
}

void SensorWindow::vLoadMeasuredTempSetting()
{
    m_bReadTemp = QSettings(oStateFilePath(), QSettings::IniFormat).value(objectName() + kMeasuredTempKey).toBool();
    if (QtProperty* option = poFindSubProperty(poRootProperty(), "readTemp"))
        poEnumManager()->setValue(option, m_bReadTemp ? 1 : 0);
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    const QString id = property ? property->propertyId() : QString();
    if (id == QLatin1String("ExpertMenu"))
        vSetExpertMode(value.toInt() != 0);
    else if (id == QLatin1String("readTemp"))
        m_bReadTemp = value.toInt() != 0;
    else if (id == QLatin1String("unit") && !bConnected())
        vShowUnit(value.toInt() == 1 ? 1 : 0);
    else if (id == QLatin1String("2A"))
        vApplyPinFunction(value.toInt() != 0);
    else if (id == QLatin1String("2analogoutput"))
        vUpdateAnalogPointNames(value.toInt());
    if (id != QLatin1String("ExpertMenu") && id != QLatin1String("readTemp"))
        SecondBuildSerialWindow::prepareForDelayChange(property, value);
}

bool SensorWindow::bReadAllFromSensor()
{
    vLoadExpertMenuSetting();
    vLoadMeasuredTempSetting();
    const bool read = SecondBuildSerialWindow::bReadAllFromSensor();
    vLoadExpertMenuSetting();
    return read;
}

void SensorWindow::vCreateHeader()
{
    QWidget* central = centralWidget();
    auto* outer = central ? qobject_cast<QGridLayout*>(central->layout()) : nullptr;
    auto* frame = findChild<QFrame*>(QStringLiteral("frame"));
    if (!outer || !frame)
        return;
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    const auto caption = [central, &font](const char* name) {
        auto* label = new QLabel(central);
        label->setObjectName(QLatin1String(name));
        label->setFont(font);
        return label;
    };
    m_poTemperatureLabel = caption("label_2");
    m_poAnalogueLabel = caption("label");
    auto* header = new QGridLayout;
    header->setObjectName(QStringLiteral("headerLayout"));
    header->setSpacing(0);
    header->addItem(new QSpacerItem(40, 13, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    header->addWidget(m_poTemperatureLabel, 0, 1);
    header->addItem(new QSpacerItem(58, 13, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    header->addWidget(m_poAnalogueLabel, 0, 3);
    header->addItem(new QSpacerItem(20, 13, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 4);
    QSizePolicy framePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    framePolicy.setHeightForWidth(frame->sizePolicy().hasHeightForWidth());
    frame->setSizePolicy(framePolicy);
    outer->removeWidget(frame);
    outer->addLayout(header, 0, 0);
    outer->addWidget(frame, 1, 0);
    m_poAnalogueLabel->setText(tr("Voltage"));
    vUpdateTemperatureLabel();
}

void SensorWindow::vUpdateTemperatureLabel()
{
    if (m_poTemperatureLabel)
        m_poTemperatureLabel->setText(m_nUnit == 1 ? tr("Temperature in °F") : tr("Temperature in °C"));
}

void SensorWindow::changeEvent(QEvent* event)
{
    SecondBuildSerialWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_poAnalogueLabel)
        return;
    m_poAnalogueLabel->setText(tr("Voltage"));
    vUpdateTemperatureLabel();
    if (nPinFunction() == 1)
        vUpdateAnalogPointNames(m_nAnalogKind);
}

std::vector<int> SensorWindow::oIdentificationRates() const
{
    return std::vector<int>(kIdentificationAttempts, kRate);
}

void SensorWindow::vIdentified(const AsciiAnswer&)
{
    updateWindowTitle();
}

AsciiRequest SensorWindow::oPollRequest()
{
    m_bOutputsPoll = ++m_nStatusQueryCount == TamsaStatus::nOutputStateEvery;
    if (m_bOutputsPoll)
        m_nStatusQueryCount = 0;
    return m_bOutputsPoll ? TamsaStatus::oOutputStateRequest() : TamsaStatus::oStatusRequest();
}

SessionExchange::Reply SensorWindow::oTakePollAnswer(const AsciiAnswer& answer)
{
    SessionExchange::Reply reply;
    // A frame whose checksum fails is no answer: a sensor that sends only such frames is missed
    // until the connection check finds it gone.
    if (!answer.bValid())
        return reply;
    reply.eResult = SessionExchange::Result::Done;
    if (m_bOutputsPoll)
        updateLeds(TamsaStatus::nOutputState(answer));
    else if (const std::optional<double> temperature = TamsaStatus::oTemperature(answer, m_bReadTemp))
        reply.oValue = *temperature;
    return reply;
}

void SensorWindow::updateLeds(int bits)
{
    const TamsaStatus::Leds leds = TamsaStatus::oLeds(bConnected(), nTreeInt("1type"), nTreeInt("2type"), bits);
    if (auto* output1 = findChild<QAction*>(QStringLiteral("actionOutput_1")))
        output1->setEnabled(leds.bOutput1);
    if (auto* output2 = findChild<QAction*>(QStringLiteral("actionOutput_2")))
        output2->setEnabled(leds.bOutput2);
}

AsciiAnswer SensorWindow::oAsk(const AsciiRequest& request, const QString& failureName)
{
    return oAskTimes(request, kAttempts, failureName);
}

AsciiAnswer SensorWindow::oAskTimes(const AsciiRequest& request, int attempts, const QString& failureName)
{
    AsciiAnswer answer;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        answer = exchange()->oExchange(request);
        if (answer.bMatched())
            break;
        if (!failureName.isEmpty())
            qDebug().noquote() << "BUCLA" << failureName;
    }
    return answer;
}

bool SensorWindow::bSwitchUnit(int unit)
{
    return oAsk(TamsaCommands::oWriteUnit(unit)).bMatched();
}

void SensorWindow::vAdaptPolicy(SessionPolicy* policy)
{
    policy->oTiming.nResetAttempts = kAttempts;
}

bool SensorWindow::bCommandRequest(SessionExchange::Command command, AsciiRequest* request) const
{
    if (command != SessionExchange::Command::FactoryReset)
        return false;
    *request = AsciiRequest::oFramed("0R", "/(.*)\\.").withoutCharacterDelay();
    return true;
}

void SensorWindow::vAfterFactoryReset()
{
    bReadAll();
    // The span's end as the sensor leaves the factory, whatever was read.
    const PropertyAccess tree(this);
    if (tree.bHas(kSpanIds[1])) {
        TreeHandlingGuard quiet(this);
        tree.vSetDoubleRange(kSpanIds[1], TamsaCommands::oLimits(0).dLow, TamsaCommands::oLimits(0).dHigh);
        tree.vSetDouble(kSpanIds[1], TamsaCommands::oLimits(0).dHigh);
    }
    // The factory's emissivity.
    if (oAsk(TamsaCommands::oWriteEmissivity(kFactoryEmissivity)).bMatched())
        vSetTreeValue(QStringLiteral("emisivity"), kFactoryEmissivity);
    m_bReadTemp = true;
    vSetExpertMode(false);
    if (QtProperty* menu = poFindSubProperty(poRootProperty(), "ExpertMenu")) {
        TreeHandlingGuard quiet(this);
        poEnumManager()->setValue(menu, 0);
    }
}

bool SensorWindow::bDeferredEdit(const QString& id) const
{
    return id == pointId(1) || id == pointId(2) || bSpanEnd(id) || id == QLatin1String("emisivity")
           || id == QLatin1String("time");
}

bool SensorWindow::bWriteAll()
{
    m_bWholeSet = true;
    const bool written = bWriteEveryValue();
    m_bWholeSet = false;
    return written;
}

bool SensorWindow::bTransferToSensor()
{
    const bool written = bWriteAll();
    if (!isOnline())
        return false;
    return bReadAll() && written;
}

bool SensorWindow::bReadAll()
{
    const QStringList steps = oReadSteps();
    const SessionBulkRun::Outcome outcome =
        session()->oRunSteps(SessionBulkRun::Kind::Read, steps, [this](const QString& step) { return eReadStep(step); });
    vRefreshAnalogOutput();
    if (Utils::ThresholdWindowWidget* marks = thresholdWindow())
        marks->enableUpperMark(nPinFunction() == 0);
    return session()->bReport(SessionBulkRun::Kind::Read, outcome);
}

bool SensorWindow::bReadBackValue(const QString& id)
{
    if (id.isEmpty() || id == QLatin1String("to celsius") || id == QLatin1String("back") || !oReadSteps().contains(id))
        return false;
    // The temperatures are read in °C, shown in the unit chosen.
    const bool temperature = temperatureIds().contains(id);
    if (temperature)
        bSwitchUnit(0);
    const bool read = eReadStep(id) == SessionBulkRun::Step::Done;
    if (temperature && m_nUnit == 1)
        bSwitchUnit(1);
    return read;
}

QStringList SensorWindow::oReadSteps() const
{
    return {QStringLiteral("2A"),
            QStringLiteral("unit"),
            QStringLiteral("to celsius"),
            pointId(1),
            pointId(2),
            QStringLiteral("1type"),
            QStringLiteral("2type"),
            QStringLiteral("1operateOutputs"),
            QStringLiteral("2operateOutputs"),
            QStringLiteral("2analogoutput"),
            kSpanIds[0],
            kSpanIds[1],
            QStringLiteral("emisivity"),
            QStringLiteral("time"),
            QStringLiteral("laser"),
            QStringLiteral("back")};
}

SessionBulkRun::Step SensorWindow::eReadStep(const QString& step)
{
    if (step == QLatin1String("to celsius")) {
        bSwitchUnit(0);
        return SessionBulkRun::Step::Done;
    }
    if (step == QLatin1String("back")) {
        if (m_nUnit == 1)
            bSwitchUnit(1);
        return SessionBulkRun::Step::Done;
    }
    const int output = step.left(1).toInt();
    AsciiAnswer answer;
    // An item read into the tree as it stands.
    const auto readItem = [this, &answer, &step](const AsciiRequest& request, const QString& failure,
                                                  std::optional<int> (*decode)(const AsciiAnswer&)) {
        answer = oAsk(request, failure);
        const std::optional<int> item = decode(answer);
        if (item)
            vSetTreeValue(step, *item);
        return item;
    };
    if (step == QLatin1String("unit")) {
        answer = oAsk(TamsaCommands::oReadUnit(), QStringLiteral("ON THR"));
        if (const std::optional<int> unit = TamsaCommands::oUnit(answer)) {
            vSetTreeValue(QStringLiteral("unit"), *unit);
            const int shown = *unit == 1 ? 1 : 0;
            const bool changed = shown != m_nUnit;
            m_nUnit = shown;
            vUpdateTemperatureLabel();
            if (changed)
                vApplyUnitScales(m_nUnit == 1);
        }
    } else if (step == QLatin1String("2A")) {
        if (const std::optional<int> function = readItem(TamsaCommands::oReadPinFunction(), QStringLiteral("PIN"),
                                                         &TamsaCommands::oPinFunction))
            vApplyPinFunction(*function != 0);
    } else if (step.endsWith(QLatin1String("switchingOn"))) {
        answer = oAsk(TamsaCommands::oReadSwitchingPoint(output), QStringLiteral("ON THR"));
        if (const std::optional<double> celsius = TamsaCommands::oSwitchingPoint(answer))
            vShowSwitchingPoint(output, *celsius);
    } else if (step.endsWith(QLatin1String("type"))) {
        readItem(TamsaCommands::oReadOutputType(output), QStringLiteral("NO"), &TamsaCommands::oOutputType);
    } else if (step.endsWith(QLatin1String("operateOutputs"))) {
        readItem(TamsaCommands::oReadOperateOutputs(output), QStringLiteral("PNP"), &TamsaCommands::oOperateOutputs);
    } else if (step == QLatin1String("2analogoutput")) {
        if (const std::optional<int> kind = readItem(TamsaCommands::oReadAnalogOutput(), QStringLiteral("ANA MOD"),
                                                     &TamsaCommands::oAnalogOutput))
            vUpdateAnalogPointNames(*kind);
    } else if (bSpanEnd(step)) {
        const bool high = step == kSpanIds[1];
        answer = oAsk(TamsaCommands::oReadSpanEnd(high), high ? QStringLiteral("10V") : QStringLiteral("OV"));
        if (const std::optional<double> celsius = TamsaCommands::oSpanEnd(answer)) {
            if (!high)
                qDebug() << *celsius;
            m_dSpanRead[high ? 1 : 0] = m_nUnit == 1 ? TamsaCommands::dToFahrenheit(*celsius) : *celsius;
            vShowTemperature(step, *celsius);
        }
    } else if (step == QLatin1String("emisivity")) {
        answer = oAsk(TamsaCommands::oReadEmissivity(), QStringLiteral("EMISIVITY"));
        if (const std::optional<double> emissivity = TamsaCommands::oEmissivity(answer))
            vSetTreeValue(step, *emissivity);
    } else if (step == QLatin1String("time")) {
        answer = oAskTimes(TamsaCommands::oReadTime(), 2);
        if (const std::optional<int> time = TamsaCommands::oTime(answer))
            vSetTreeValue(step, *time);
    } else {
        answer = oAskTimes(TamsaCommands::oReadLaserMode(), 1);
        if (const std::optional<int> mode = TamsaCommands::oLaserMode(answer))
            vSetTreeValue(step, *mode);
    }
    return answer.bArrived() ? SessionBulkRun::Step::Done : SessionBulkRun::Step::Unanswered;
}

QString SensorWindow::oSettingsProblem(const PropertyTreeText& text) const
{
    const PropertyTreeText::Entry* unitEntry = text.poFind(QStringLiteral("unit"));
    const int unit = unitEntry ? (unitEntry->nValue() == 1 ? 1 : 0) : m_nUnit;
    const TamsaCommands::Limits limits = TamsaCommands::oLimits(unit);
    for (const QString& id : temperatureIds()) {
        const PropertyTreeText::Entry* entry = text.poFind(id);
        if (entry && PropertyAccess(this).bHas(id) && (entry->dValue() < limits.dLow || entry->dValue() > limits.dHigh))
            return tr("The settings file's \"%1\" of %2 lies outside %3 to %4: nothing was sent.")
                .arg(WindowSessionView::oTreeName(this, id))
                .arg(entry->dValue())
                .arg(limits.dLow)
                .arg(limits.dHigh);
    }
    return QString();
}

void SensorWindow::vApplyLeadingEntries(const PropertyTreeText&)
{
    for (const QString& id : temperatureIds())
        PropertyAccess(this).vSetDoubleRange(id, TamsaCommands::oLimits(0).dLow, TamsaCommands::oLimits(1).dHigh);
}

void SensorWindow::vSettingsLoaded()
{
    m_nUnit = nTreeInt("unit") == 1 ? 1 : 0;
    vUpdateTemperatureLabel();
    const TamsaCommands::Limits limits = TamsaCommands::oLimits(m_nUnit);
    const PropertyAccess tree(this);
    for (const QString& id : temperatureIds()) {
        if (!tree.bHas(id))
            continue;
        const double shown = tree.dValue(id);
        TreeHandlingGuard quiet(this);
        tree.vSetDoubleRange(id, limits.dLow, limits.dHigh);
        tree.vSetDouble(id, shown);
    }
    vApplyUnitScales(m_nUnit == 1);
    vApplyPinFunction(nPinFunction() != 0);
}

void SensorWindow::vShowSwitchingPoint(int output, double celsius)
{
    vShowTemperature(pointId(output), celsius);
    const PropertyAccess tree(this);
    if (tree.bHas(pointId(output)))
        vShowSwitchingPointMark(output, tree.dValue(pointId(output)));
}

void SensorWindow::vShowTemperature(const QString& id, double celsius)
{
    const PropertyAccess tree(this);
    if (!tree.bHas(id))
        return;
    const TamsaCommands::Limits limits = TamsaCommands::oLimits(m_nUnit);
    const double shown = qBound(limits.dLow, m_nUnit == 1 ? TamsaCommands::dToFahrenheit(celsius) : celsius, limits.dHigh);
    TreeHandlingGuard quiet(this);
    tree.vSetDoubleRange(id, limits.dLow, limits.dHigh);
    tree.vSetDouble(id, shown);
}

void SensorWindow::vShowSwitchingPointMark(int output, double value)
{
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    if (!marks)
        return;
    if (output == 1) {
        marks->setLowerMark(value);
        marks->setLowerMarkerValue(value, tr("A1: "));
        marks->enableLowerMark(true);
    } else if (nPinFunction() == 0) {
        marks->setUpperMark(value);
        marks->setUpperMarkerValue(value, tr("A2: "));
        marks->enableUpperMark(true);
    }
}

void SensorWindow::vShowUnit(int unit)
{
    if (unit == m_nUnit)
        return;
    const PropertyAccess tree(this);
    const QStringList ids = temperatureIds();
    QList<double> celsius;
    for (const QString& id : ids) {
        const double shown = tree.dValue(id);
        celsius << (m_nUnit == 1 ? TamsaCommands::dToCelsius(shown) : shown);
    }
    m_nUnit = unit;
    vUpdateTemperatureLabel();
    vApplyUnitScales(unit == 1);
    for (int i = 0; i < ids.size(); ++i) {
        if (i < 2)
            vShowSwitchingPoint(i + 1, celsius.at(i));
        else
            vShowTemperature(ids.at(i), celsius.at(i));
    }
    vRefreshAnalogOutput();
}

int SensorWindow::nPinFunction() const
{
    return PropertyAccess(this).nValue(QStringLiteral("2A"), 0) == 1 ? 1 : 0;
}

void SensorWindow::vShowPinItems(bool analog)
{
    vSetPropertyVisible(QStringLiteral("2teach"), analog);
    vSetPropertyVisible(QStringLiteral("2analogoutput"), analog);
    for (const char* id : {"2switchingOn", "2type", "2operateOutputs"})
        vSetPropertyVisible(QLatin1String(id), !analog);
    if (auto* output2 = findChild<QAction*>(QStringLiteral("actionOutput_2")))
        output2->setVisible(!analog && bDigital());
}

void SensorWindow::vApplyPinFunction(bool analog)
{
    vShowPinItems(analog);
    Utils::SimpleTimeChart* plot = chart();
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    plot->vEnableYRightAxis(analog);
    plot->setTimelineScale(-25.0, 660.0);
    if (m_poAnalogueLabel)
        m_poAnalogueLabel->setVisible(analog);
    plot->setCustomSignal(analog);
    if (analog) {
        if (marks)
            marks->enableUpperMark(false);
        vRefreshAnalogOutput();
    } else {
        const Scale scale = oChartScale(m_nUnit == 1);
        const TamsaCommands::Limits limits = TamsaCommands::oLimits(m_nUnit);
        plot->vSetYScale(scale.dLow, scale.dHigh);
        if (marks) {
            // The marks may range over the whole chart in °C, over the points' limits in °F.
            if (m_nUnit == 1)
                marks->setThresholdsRange(limits.dLow, limits.dHigh);
            else
                marks->setThresholdsRange(scale.dLow, scale.dHigh);
            marks->enableUpperMark(true);
        }
        if (PropertyAccess(this).bHas(pointId(2)))
            vShowSwitchingPointMark(2, PropertyAccess(this).dValue(pointId(2)));
    }
    plot->setBaselineTo(0);
}

void SensorWindow::vUpdateAnalogPointNames(int kind)
{
    IoLinkAnalogPoints::SignalTexts texts;
    const bool current =
        eNameAnalogSpan(kSpanIds[0], kSpanIds[1], kind, 0, &texts) == IoLinkAnalogPoints::Signal::Current;
    if (current)
        chart()->setYRightAxisScale(4.0, 20.0, 2.0);
    else
        chart()->setYRightAxisScale(0.0, 10.0, 2.0);
    if (m_poAnalogueLabel)
        m_poAnalogueLabel->setText(texts.oAxisLabel);
}

void SensorWindow::vRefreshAnalogOutput()
{
    const PropertyAccess tree(this);
    chart()->setTimelineScale(-25.0, 660.0);
    if (tree.bHas(kSpanIds[0]))
        m_nAnalogLow = int(tree.dValue(kSpanIds[0]));
    if (tree.bHas(kSpanIds[1]))
        m_nAnalogHigh = int(tree.dValue(kSpanIds[1]));
    m_nAnalogKind = tree.nValue(QStringLiteral("2analogoutput"), 0);
    if (tree.bHas(pointId(1)))
        vShowSwitchingPointMark(1, tree.dValue(pointId(1)));
    if (nPinFunction() == 1) {
        chart()->vSetYScale(m_nAnalogLow, m_nAnalogHigh);
        vUpdateAnalogPointNames(m_nAnalogKind);
    }
    chart()->setBaselineTo(0);
}

std::optional<double> SensorWindow::oAnalogOutputValue(double temperature) const
{
    if (m_nAnalogHigh == m_nAnalogLow)
        return std::nullopt;
    const double share = (temperature - m_nAnalogLow) / double(m_nAnalogHigh - m_nAnalogLow);
    return m_nAnalogKind == 0 ? share * 10.0 : share * 16.0 + 4.0;
}

double SensorWindow::dSampleSecondValue(double sample) const
{
    return oAnalogOutputValue(sample).value_or(-1.0);
}

void SensorWindow::vApplyUnitScales(bool toFahrenheit)
{
    Utils::SimpleTimeChart* plot = chart();
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    plot->setTimelineScale(-50.0, 700.0);
    const Scale scale = oChartScale(toFahrenheit);
    if (nPinFunction() == 0) {
        plot->vSetYScale(scale.dLow, scale.dHigh);
    } else {
        // The analogue span's scale in the other unit.
        const auto converted = [toFahrenheit](double value) {
            return toFahrenheit ? TamsaCommands::dToFahrenheit(value) : TamsaCommands::dToCelsius(value);
        };
        plot->vSetYScale(converted(plot->getYMin()), converted(plot->getYMax()));
        if (marks)
            marks->enableUpperMark(false);
    }
    if (marks)
        marks->setThresholdsRange(scale.dLow, scale.dHigh);
    plot->setBaselineTo(0);
}

AsciiAnswer SensorWindow::oWriteTemperature(const QString& id, double shown)
{
    const TamsaCommands::Limits limits = TamsaCommands::oLimits(m_nUnit);
    shown = qBound(limits.dLow, shown, limits.dHigh);
    const bool fahrenheit = m_nUnit == 1;
    const double celsius = fahrenheit ? TamsaCommands::dToCelsius(shown) : shown;
    if (fahrenheit)
        bSwitchUnit(0);
    AsciiAnswer answer;
    if (bSpanEnd(id)) {
        const bool high = id == kSpanIds[1];
        if (high)
            Utils::Platform::Pause::sleep(kSpanHighPauseMs);
        answer = oAsk(TamsaCommands::oWriteSpanEnd(high, celsius), high ? QStringLiteral("10v") : QStringLiteral("0v"));
    } else {
        answer = oAsk(TamsaCommands::oWriteSwitchingPoint(id.left(1).toInt(), celsius), id);
    }
    // Back to °F also when the value was not taken.
    if (fahrenheit)
        bSwitchUnit(1);
    return answer;
}

SessionExchange::Reply SensorWindow::oWriteChange(const QString& id, const QVariant& value)
{
    SessionExchange::Reply reply;
    const int output = id.left(1).toInt();
    const bool analogPin = nPinFunction() == 1;
    AsciiAnswer answer;
    if (id == QLatin1String("unit")) {
        const int unit = value.toInt() == 1 ? 1 : 0;
        answer = oAsk(TamsaCommands::oWriteUnit(unit), id);
        if (answer.bMatched())
            vShowUnit(unit);
        else
            vSetTreeValue(id, m_nUnit);
    } else if (analogPin
               && (id == pointId(2) || id == QLatin1String("2type") || id == QLatin1String("2operateOutputs"))) {
        // Output 2 works as the analogue output: nothing of its switching goes out.
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    } else if (id == pointId(1) || id == pointId(2)) {
        answer = oWriteTemperature(id, value.toDouble());
        if (answer.bMatched()) {
            vShowSwitchingPointMark(output, PropertyAccess(this).dValue(id));
            // The outputs' state for the new point, up to five times.
            for (int attempt = 0; attempt < kAttempts; ++attempt) {
                const AsciiAnswer state = exchange()->oExchange(TamsaStatus::oOutputStateRequest(500));
                qDebug() << "BUCLA ON LEDS";
                if (state.bMatched()) {
                    updateLeds(TamsaStatus::nOutputState(state));
                    break;
                }
            }
        }
    } else if (bSpanEnd(id)) {
        // The two ends are kept apart.
        const int other = id == kSpanIds[0] ? 1 : 0;
        double shown = value.toDouble();
        if (shown == m_dSpanRead[other]) {
            shown += 1.0;
            vSetTreeValue(id, shown);
        }
        answer = oWriteTemperature(id, shown);
        if (answer.bMatched())
            vRefreshAnalogOutput();
    } else if (id == QLatin1String("2A")) {
        const int function = value.toInt() == 1 ? 1 : 0;
        const bool fahrenheit = m_nUnit == 1 && !m_bWholeSet;
        answer = oAsk(TamsaCommands::oWritePinFunction(function), QStringLiteral("pin"));
        if (fahrenheit)
            bSwitchUnit(0);
        if (answer.bMatched() && !m_bWholeSet) {
            // The sensor's points for the new function.
            for (int point = 1; point <= 2; ++point) {
                if (const std::optional<double> celsius = TamsaCommands::oSwitchingPoint(
                        oAsk(TamsaCommands::oReadSwitchingPoint(point), QStringLiteral("ON THR"))))
                    vShowSwitchingPoint(point, *celsius);
            }
        }
        // Back to °F also when the function was not taken.
        if (fahrenheit)
            bSwitchUnit(1);
        if (answer.bMatched() && thresholdWindow())
            thresholdWindow()->enableUpperMark(function == 0);
    } else if (id == QLatin1String("1type") || id == QLatin1String("2type")) {
        answer = oAsk(TamsaCommands::oWriteOutputType(output, value.toInt()), QStringLiteral("type"));
    } else if (id == QLatin1String("1operateOutputs") || id == QLatin1String("2operateOutputs")) {
        answer = oAsk(TamsaCommands::oWriteOperateOutputs(output, value.toInt()), id);
    } else if (id == QLatin1String("2analogoutput") || id == QLatin1String("analogoutput")) {
        answer = oAsk(TamsaCommands::oWriteAnalogOutput(value.toInt()), id);
        if (answer.bMatched()) {
            vUpdateAnalogPointNames(value.toInt());
            if (output == 2)
                vRefreshAnalogOutput();
        }
    } else if (id == QLatin1String("laser")) {
        answer = oAsk(TamsaCommands::oWriteLaserMode(value.toInt()), id);
    } else if (id == QLatin1String("time")) {
        answer = oAsk(TamsaCommands::oWriteTime(value.toInt()));
    } else if (id == QLatin1String("emisivity")) {
        answer = oAsk(TamsaCommands::oWriteEmissivity(value.toDouble()), id);
    } else if (id == QLatin1String("baudrate")) {
        return oChangeBaudRate([this, &id, &value] { return oReplyOf(oAsk(TamsaCommands::oWriteBaudRate(value.toInt()), id)); });
    } else {
        // No command carries it.
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    }
    return oReplyOf(answer);
}

int SensorWindow::nTreeInt(const char* id) const
{
    return WindowSessionView::oTreeValue(this, QLatin1String(id)).toInt();
}

} // namespace Core
} // namespace CorvelSensorPlugin
