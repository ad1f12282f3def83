#include "SensorWindow.h"

#include "TamsaCommands.h"
#include "TamsaStatus.h"

#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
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

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SecondBuildSerialWindow(sensor, nullptr)
{
    m_oTreePolicy.bDecimalsAsWritten = true;
    vSetupSecondBuildWindow();
    vCreateHeader();
    vSetExpertMode(false);
    if (Utils::ThresholdWindowWidget* marks = thresholdWindow())
        connect(marks, &Utils::ThresholdWindowWidget::emitValueChanged, this, &SensorWindow::chartThresholdChanged);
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
    const auto show = [this, output](double celsius) {
        vShowSwitchingPoint(output, celsius);
        Utils::ThresholdWindowWidget* marks = thresholdWindow();
        if (!marks)
            return;
        const double shown = WindowSessionView::oTreeValue(this, pointId(output)).toDouble();
        if (output == 1)
            marks->setLowerMark(shown);
        else
            marks->setUpperMark(shown);
    };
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
    if (QtProperty* menu = poFindSubProperty(data()->poRootProperty, "ExpertMenu"))
        data()->poEnumManager->setValue(menu, 1);
}

void SensorWindow::vLoadMeasuredTempSetting()
{
    m_bReadTemp = QSettings(oStateFilePath(), QSettings::IniFormat).value(objectName() + kMeasuredTempKey).toBool();
    if (QtProperty* option = poFindSubProperty(data()->poRootProperty, "readTemp"))
        data()->poEnumManager->setValue(option, m_bReadTemp ? 1 : 0);
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    const QString id = property ? property->propertyId() : QString();
    if (id == QLatin1String("ExpertMenu"))
        vSetExpertMode(value.toInt() != 0);
    else if (id == QLatin1String("readTemp"))
        m_bReadTemp = value.toInt() != 0;
    else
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
}

std::vector<int> SensorWindow::oIdentificationRates() const
{
    return std::vector<int>(kIdentificationAttempts, kRate);
}

void SensorWindow::vIdentified(const AsciiAnswer&)
{
    updateWindowTitle();
}

SessionExchange::Reply SensorWindow::oPollOnce()
{
    SessionExchange::Reply reply;
    const bool outputs = ++m_nStatusQueryCount == TamsaStatus::nOutputStateEvery;
    if (outputs)
        m_nStatusQueryCount = 0;
    const AsciiAnswer answer =
        exchange()->oExchange(outputs ? TamsaStatus::oOutputStateRequest() : TamsaStatus::oStatusRequest());
    if (!answer.bMatched())
        return reply;
    reply.eResult = SessionExchange::Result::Done;
    if (outputs)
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
    AsciiAnswer answer;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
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
    m_bReadTemp = true;
    vSetExpertMode(false);
    if (QtProperty* menu = poFindSubProperty(data()->poRootProperty, "ExpertMenu")) {
        enableTreeDataHandling(false);
        data()->poEnumManager->setValue(menu, 0);
        enableTreeDataHandling(true);
    }
}

bool SensorWindow::bDeferredEdit(const QString& id) const
{
    return id == pointId(1) || id == pointId(2);
}

bool SensorWindow::bReadAll()
{
    const QStringList steps = {QStringLiteral("unit"),  QStringLiteral("to celsius"), pointId(1), pointId(2),
                               QStringLiteral("1type"), QStringLiteral("2type"),      QStringLiteral("back")};
    const SessionBulkRun::Outcome outcome =
        session()->oRunSteps(SessionBulkRun::Kind::Read, steps, [this](const QString& step) { return eReadStep(step); });
    return session()->bReport(SessionBulkRun::Kind::Read, outcome);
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
    if (step == QLatin1String("unit")) {
        answer = oAsk(TamsaCommands::oReadUnit());
        if (const std::optional<int> unit = TamsaCommands::oUnit(answer)) {
            vSetTreeValue(QStringLiteral("unit"), *unit);
            m_nUnit = *unit == 1 ? 1 : 0;
            vUpdateTemperatureLabel();
        }
    } else if (step.endsWith(QLatin1String("switchingOn"))) {
        answer = oAsk(TamsaCommands::oReadSwitchingPoint(output));
        if (const std::optional<double> celsius = TamsaCommands::oSwitchingPoint(answer))
            vShowSwitchingPoint(output, *celsius);
    } else {
        answer = oAsk(TamsaCommands::oReadOutputType(output));
        if (const std::optional<int> type = TamsaCommands::oOutputType(answer))
            vSetTreeValue(step, *type);
    }
    return answer.bArrived() ? SessionBulkRun::Step::Done : SessionBulkRun::Step::Unanswered;
}

QString SensorWindow::oSettingsProblem(const PropertyTreeText& text) const
{
    const PropertyTreeText::Entry* unitEntry = text.poFind(QStringLiteral("unit"));
    const int unit = unitEntry ? (unitEntry->nValue() == 1 ? 1 : 0) : m_nUnit;
    const TamsaCommands::Limits limits = TamsaCommands::oLimits(unit);
    for (int output = 1; output <= 2; ++output) {
        const PropertyTreeText::Entry* point = text.poFind(pointId(output));
        if (point && (point->dValue() < limits.dLow || point->dValue() > limits.dHigh))
            return tr("The settings file's \"%1\" of %2 lies outside %3 to %4: nothing was sent.")
                .arg(WindowSessionView::oTreeName(this, pointId(output)))
                .arg(point->dValue())
                .arg(limits.dLow)
                .arg(limits.dHigh);
    }
    return QString();
}

void SensorWindow::vApplyLeadingEntries(const PropertyTreeText&)
{
    for (int output = 1; output <= 2; ++output) {
        if (QtProperty* point = poFindSubProperty(data()->poRootProperty, pointId(output).toStdString()))
            data()->poDoubleManager->setRange(point, TamsaCommands::oLimits(0).dLow, TamsaCommands::oLimits(1).dHigh);
    }
}

void SensorWindow::vSettingsLoaded()
{
    m_nUnit = nTreeInt("unit") == 1 ? 1 : 0;
    vUpdateTemperatureLabel();
    const TamsaCommands::Limits limits = TamsaCommands::oLimits(m_nUnit);
    for (int output = 1; output <= 2; ++output) {
        if (QtProperty* point = poFindSubProperty(data()->poRootProperty, pointId(output).toStdString())) {
            const double shown = data()->poDoubleManager->value(point);
            enableTreeDataHandling(false);
            data()->poDoubleManager->setRange(point, limits.dLow, limits.dHigh);
            data()->poDoubleManager->setValue(point, shown);
            enableTreeDataHandling(true);
        }
    }
}

void SensorWindow::vShowSwitchingPoint(int output, double celsius)
{
    QtProperty* point = poFindSubProperty(data()->poRootProperty, pointId(output).toStdString());
    if (!point)
        return;
    const TamsaCommands::Limits limits = TamsaCommands::oLimits(m_nUnit);
    const double shown = qBound(limits.dLow, m_nUnit == 1 ? TamsaCommands::dToFahrenheit(celsius) : celsius, limits.dHigh);
    enableTreeDataHandling(false);
    data()->poDoubleManager->setRange(point, limits.dLow, limits.dHigh);
    data()->poDoubleManager->setValue(point, shown);
    enableTreeDataHandling(true);
}

void SensorWindow::vShowUnit(int unit)
{
    if (unit == m_nUnit)
        return;
    double celsius[2];
    for (int output = 1; output <= 2; ++output) {
        const double shown = WindowSessionView::oTreeValue(this, pointId(output)).toDouble();
        celsius[output - 1] = m_nUnit == 1 ? TamsaCommands::dToCelsius(shown) : shown;
    }
    m_nUnit = unit;
    vUpdateTemperatureLabel();
    for (int output = 1; output <= 2; ++output)
        vShowSwitchingPoint(output, celsius[output - 1]);
}

SessionExchange::Reply SensorWindow::oWriteChange(const QString& id, const QVariant& value)
{
    SessionExchange::Reply reply;
    const int output = id.left(1).toInt();
    AsciiAnswer answer;
    if (id == QLatin1String("unit")) {
        const int unit = value.toInt() == 1 ? 1 : 0;
        answer = oAsk(TamsaCommands::oWriteUnit(unit), id);
        if (answer.bMatched())
            vShowUnit(unit);
        else
            vSetTreeValue(id, m_nUnit);
    } else if (id == pointId(1) || id == pointId(2)) {
        const TamsaCommands::Limits limits = TamsaCommands::oLimits(m_nUnit);
        const double shown = qBound(limits.dLow, value.toDouble(), limits.dHigh);
        const bool fahrenheit = m_nUnit == 1;
        if (fahrenheit)
            bSwitchUnit(0);
        answer = oAsk(TamsaCommands::oWriteSwitchingPoint(output, fahrenheit ? TamsaCommands::dToCelsius(shown) : shown),
                      id);
        // Back to °F also when the point was not taken.
        if (fahrenheit)
            bSwitchUnit(1);
        if (answer.bMatched())
            updateLeds(TamsaStatus::nOutputState(exchange()->oExchange(TamsaStatus::oOutputStateRequest(500))));
    } else if (id == QLatin1String("1type") || id == QLatin1String("2type")) {
        answer = oAsk(TamsaCommands::oWriteOutputType(output, value.toInt()), QStringLiteral("type"));
    } else {
        // No command carries it.
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    }
    reply.eResult = answer.bMatched()   ? SessionExchange::Result::Done
                    : answer.bArrived() ? SessionExchange::Result::Refused
                                        : SessionExchange::Result::Unanswered;
    return reply;
}

int SensorWindow::nTreeInt(const char* id) const
{
    return WindowSessionView::oTreeValue(this, QLatin1String(id)).toInt();
}

} // namespace Core
} // namespace CorvelSensorPlugin
