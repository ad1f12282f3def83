#include "SensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"

#include "morlix/Globals.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QPointer>
#include <QVBoxLayout>
#include <cctype>
#include <cstdlib>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// A change the sensor did not take is sent this many times more.
constexpr int kChangeRetries = 2;
constexpr int kSignal = 0;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SerialSensorWindow(sensor, nullptr)
    , m_oFamily(SwitchFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName())))
{
    m_oSet.oFields = m_oFamily.oInitialFields;
    // Teach and potentiometer buttons: "Button" unless the language names one, then the English
    // caption or "action".
    TreeBuildPolicy tree = treeBuildPolicy();
    tree.bButtonNodes = true;
    tree.oActionCaptionDefault = QStringLiteral("action");
    tree.oLanguageCaptionDefault = QStringLiteral("Button");
    vSetTreePolicy(tree);
    vCreateForm();
    m_poThresholdManager = std::make_unique<Utils::ThresholdDataManager>();
    m_poThresholdManager->setOutputs(1);
    connect(m_poLiveData, &QAction::toggled, this, &SensorWindow::slotLiveDataToggled);

    // The next status poll 20 ms after the last answer; two misses in a row are allowed, the
    // third checks the connection. A confirmed factory reset reads everything again after the
    // family's wait, or nothing.
    SessionSetup setup = oSessionSetup(20, 2, qMax(0, m_oFamily.nResetReadPauseMs));
    setup.oCommands.fIdentity = [this](const AsciiAnswer& answer) { return eIdentity(answer); };
    setup.oCommands.oVersionPattern = m_oFamily.oIdentityPattern;
    setup.oCommands.fPoll = [this]() { return oStatusPoll(); };
    setup.oHooks.fTakeLiveData = [this](const QVariant& status) { vShowStatus(status); };
    vStartSession(oExchangePort(), std::move(setup));
    vConnectThrough(m_poSession, [this]() {
        if (m_oFamily.nResetReadPauseMs >= 0)
            readAllProperties();
    });
    connect(m_poDefaultSettings, &QAction::triggered, m_poSession, [this]() { m_poSession->bFactoryReset(); });
    poSendDelayTimer()->setInterval(Utils::Platform::Pause::scaled(10));
    m_poThresholdTimer = new QTimer(this);
    m_poThresholdTimer->setSingleShot(true);
    m_poThresholdTimer->setInterval(Utils::Platform::Pause::scaled(600));
    connect(m_poThresholdTimer, &QTimer::timeout, this, [this]() {
        DeviceSession::PollPause paused(m_poSession);
        vWriteDeferredThreshold();
    });
    connect(m_poThresholdWidget, &Utils::ThresholdWindowWidget::emitValueChanged, this,
            &SensorWindow::slotMarkerChanged);
    connect(m_poSaveSettings, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(m_poOpenSettings, &QAction::triggered, this, &SensorWindow::vLoadSettings);
    connect(m_poClearHistory, &QAction::triggered, this, &SensorWindow::vClearHistory);

    vSetupFamilyWindow();
    for (const QString& id : m_oFamily.oHiddenIds)
        vSetPropertyVisible(id, false);
    vShowTreeThresholds();
    if (m_poColourDock)
        m_poColourDock->setVisible(!Morlix::Globals::getPresentationMode());
}

SensorWindow::~SensorWindow() = default;

// ---------------------------------------------------------------------------------------------
// Connection

bool SensorWindow::bAfterAutoConnect()
{
    return bFinishConnect([this]() { return bAfterConnect(); }, false);
}

void SensorWindow::vShowSensorOperations()
{
    m_poOperationsBar->setEnabled(m_bConnected);
}

bool SensorWindow::bConnectSensor()
{
    m_bConnected = false;
    if (!bIdentifySensor(*m_poExchange))
        return false;
    if (m_oFamily.nDelayFromVersion > 0)
        vSetPropertyVisible(QStringLiteral("Delay"), m_nVersionDigit >= m_oFamily.nDelayFromVersion);
    return true;
}

SessionExchange::Identity SensorWindow::eIdentity(const AsciiAnswer& answer)
{
    return eMatchIdentity(answer, &m_nVersionDigit);
}

bool SensorWindow::bReadAllFromSensor()
{
    return bFinishConnect([this]() { return bAfterConnect(); }, true);
}

bool SensorWindow::bWriteAllToSensor()
{
    return bFinishConnect([this]() { return bAfterConnect(true); }, true);
}

bool SensorWindow::bAfterConnect(bool writing)
{
    QPointer<SensorWindow> self(this);
    m_bConnected = true;
    vShowConnectedTitle(true, m_nVersionDigit);
    bool done = false;
    if (writing) {
        writeAllProperties();
        done = self && m_bConnected && isOnline();
        // A family whose parameter-set read leaves the outputs alone shows the sensor's teach
        // state and thresholds after the write.
        if (done && !m_oFamily.bReadsOutputs)
            bReadParameterSet();
    } else {
        done = readAllProperties();
    }
    if (!self || !done || !m_bConnected || !isOnline())
        return false;
    m_poConnectionStatus->setConnected(true);
    m_poOperationsBar->setEnabled(true);
    if (m_oFamily.bDraggableMarks)
        m_poThresholdWidget->setReadOnly(false);
    return true;
}

void SensorWindow::vShowOffline()
{
    m_nVersionDigit = 0;
    if (m_oFamily.nDelayFromVersion > 0)
        vSetPropertyVisible(QStringLiteral("Delay"), true);
    if (m_poThresholdWidget)
        m_poThresholdWidget->setReadOnly(true);
    vShowSerialOffline();
}

bool SensorWindow::readAllProperties()
{
    QPointer<SensorWindow> self(this);
    bool read = false;
    {
        DeviceSession::PollPause paused(m_poSession);
        for (int attempt = 0; attempt < 3 && !read; ++attempt) {
            if (m_oFamily.nReadAllPauseMs > 0)
                Utils::Platform::Pause::sleep(m_oFamily.nReadAllPauseMs);
            // Both reads run on every attempt.
            const bool onOff = bReadOnOff();
            if (!self)
                return false;
            read = bReadParameterSet() && onOff;
            if (!self)
                return false;
            if (!m_bConnected)
                break;
        }
    }
    if (read || !m_bConnected)
        return read;
    vGiveUpUnreadSensor();
    return false;
}

void SensorWindow::writeAllProperties()
{
    m_bDeferThresholds = false;
    if (bWriteEverySetting([this](const QString& id, const QVariant& value) { vWriteOne(id, value); }))
        m_bDeferThresholds = true;
}

bool SensorWindow::bReadOnOff()
{
    const AsciiAnswer answer = m_poExchange->oExchange(SwitchRequests::oOnOffRead());
    int off = 0;
    int on = 0;
    if (!answer.bMatched() || !SwitchRequests::bOnOffOf(answer.payload(), &off, &on))
        return false;
    vSetTreeValue("OFF", off);
    vSetTreeValue("ON", on);
    if (!m_oFamily.bReadsOutputs) {
        m_oSet.field(SwitchRequests::ParameterSet::Off) = "0" + std::to_string(off);
        m_oSet.field(SwitchRequests::ParameterSet::On) = "0" + std::to_string(on);
    }
    return true;
}

bool SensorWindow::bReadParameterSet(bool showInTree, bool showOutputs)
{
    const AsciiAnswer answer = m_poExchange->oExchange(SwitchRequests::oParameterSetRead(m_oFamily.nParameterSetDigits));
    if (!answer.bMatched() || !SwitchRequests::bParameterSetOf(answer.payload(), &m_oSet, !m_oFamily.bColourTool))
        return false;
    if (showInTree)
        vShowParameterSet(showOutputs);
    return true;
}

void SensorWindow::sendDelayValue()
{
    bWritePendingChanges([this](const QString& id, const QVariant& value) { vWriteOne(id, value); });
}

void SensorWindow::vWriteOne(const QString& id, const QVariant& value)
{
    const bool threshold = id == QLatin1String("ThresholdOn") || id == QLatin1String("ThresholdOff");
    if (threshold && m_bDeferThresholds) {
        m_oDeferredId = id;
        m_nDeferredValue = value.toInt();
        m_poThresholdTimer->start();
        return;
    }
    QPointer<SensorWindow> self(this);
    // A threshold still waiting goes out first: the other edit does not replace it.
    if (m_poThresholdTimer->isActive()) {
        m_poThresholdTimer->stop();
        vWriteDeferredThreshold();
        if (!self)
            return;
    }
    // A change the sensor did not take is tried twice more, each time after an answered
    // connection check; a check that finds no sensor takes the window offline.
    for (int attempt = 0;; ++attempt) {
        const bool written = threshold ? bWriteThresholds(id, value.toInt()) : bWriteChange(id, value);
        if (written || !self || !m_bConnected || bRefusedHere(id, value))
            return;
        if (!m_poExchange->bCheckConnection()) {
            m_poSession->vGoOffline(DeviceSession::oLostText());
            return;
        }
        if (attempt >= kChangeRetries)
            return;
    }
}

bool SensorWindow::bRefusedHere(const QString& id, const QVariant& value) const
{
    // A switching function the sensor cannot take was refused with a message: nothing to retry.
    const bool onOff = id == QLatin1String("ON") || id == QLatin1String("OFF");
    return onOff && !m_oFamily.bReadsOutputs && value.toInt() > 9;
}

void SensorWindow::vWriteDeferredThreshold()
{
    if (m_oDeferredId.isEmpty() || !m_bConnected)
        return;
    const QString id = m_oDeferredId;
    m_oDeferredId.clear();
    bWriteThresholds(id, m_nDeferredValue);
}

bool SensorWindow::bWriteChange(const QString& id, const QVariant& value)
{
    using Set = SwitchRequests::ParameterSet;
    const int index = value.toInt();
    if (id == QLatin1String("ON") || id == QLatin1String("OFF")) {
        const bool on = id == QLatin1String("ON");
        if (bRefusedHere(id, value)) {
            // Nothing went out: the tree shows the function the sensor holds.
            vSetTreeValue(on ? "ON" : "OFF", std::atoi(m_oSet.field(on ? Set::On : Set::Off).c_str()));
            Utils::Prompt::warning(this, oConnectingTitle(),
                                   tr("The switching function %1 cannot be sent to this sensor.").arg(index),
                                   QMessageBox::Ok);
            return false;
        }
        if (!m_poExchange->oExchange(SwitchRequests::oOnOffWrite(on ? 1 : 0, index)).bMatched())
            return false;
        m_oSet.field(on ? Set::On : Set::Off) = QString::asprintf("%.2d", index).toStdString();
        return true;
    }
    const int teach = SwitchRequests::nTeachIndex(id);
    if (teach >= 0) {
        // The sensor's thresholds after the step come into the tree.
        if (!bTeach(teach))
            return false;
        return bReadParameterSet();
    }
    if (id == QLatin1String("operateOutputs") && m_oFamily.bReadsOutputs) {
        if (!m_poExchange->oExchange(SwitchRequests::oOperateOutputs(index + 1)).bMatched())
            return false;
        m_oSet.field(Set::OutputMode) = "0" + std::to_string(index + 1);
        return true;
    }
    return false;
}

bool SensorWindow::bWriteThresholds(const QString& id, int value)
{
    using Set = SwitchRequests::ParameterSet;
    const bool on = id == QLatin1String("ThresholdOn");
    QtProperty* other = poFindSubProperty(poRootProperty(), on ? "ThresholdOff" : "ThresholdOn");
    if (!other)
        return false;
    bool written = false;
    {
        TreeHandlingGuard quiet(this);
        if (bReadParameterSet(false) && (m_oFamily.bReadsOutputs || bReadOnOff())) {
            m_oSet.field(on ? Set::ThresholdOn : Set::ThresholdOff) = SwitchRequests::oThresholdText(value);
            m_oSet.field(on ? Set::ThresholdOff : Set::ThresholdOn) =
                SwitchRequests::oThresholdText(poIntManager()->value(other));
            const AsciiRequest request =
                SwitchRequests::oThresholdWrite(m_oSet, m_oFamily.bReadsOutputs ? std::string() : std::string("01"));
            written = m_poExchange->oExchange(request).bMatched();
            const int mode = std::atoi(m_oSet.field(Set::OutputMode).c_str());
            if (!m_oFamily.bReadsOutputs) {
                bReadOnOff();
                bReadParameterSet();
            } else if (written) {
                // The read-back leaves the output operation as it is; it is sent again.
                bReadParameterSet(true, false);
                bWriteChange(QStringLiteral("operateOutputs"), mode - 1);
            } else {
                bWriteChange(QStringLiteral("operateOutputs"), mode - 1);
                bWriteChange(QStringLiteral("ON"), std::atoi(m_oSet.field(Set::On).c_str()));
                bWriteChange(QStringLiteral("OFF"), std::atoi(m_oSet.field(Set::Off).c_str()));
                bReadParameterSet();
            }
        }
    }
    return written;
}

bool SensorWindow::bTeach(int index)
{
    if (m_oFamily.bTeachChecks) {
        // The potentiometer steps up send nothing where the threshold cannot go further.
        const double high = m_poThresholdManager->high(1, Utils::ThresholdsData::Component(0));
        const int top = sensor().chartRangeMax();
        if ((index == 5 && high >= top - 1) || (index == 7 && high > top - 16))
            return true;
    }
    const AsciiAnswer answer = m_poExchange->oExchange(SwitchRequests::oTeach(index));
    if (!answer.bMatched())
        return false;
    // The second step of a teach: the two signals may have been too close.
    if (m_oFamily.bTeachChecks && (index == 1 || index == 3) && SwitchRequests::bTeachTooClose(answer.payload()))
        Utils::Prompt::critical(this, tr("Error in Teach"), tr("Signal diffrence is too small"), QMessageBox::Ok);
    return true;
}

void SensorWindow::slotMarkerChanged(unsigned int marker, double value)
{
    if (!m_bConnected)
        return;
    DeviceSession::PollPause paused(m_poSession);
    if (marker == 1)
        bWriteThresholds(QStringLiteral("ThresholdOn"), int(qMin(value, 1022.0)));
    else
        bWriteThresholds(QStringLiteral("ThresholdOff"), int(qMin(value, 1020.0)));
}

// ---------------------------------------------------------------------------------------------
// Status poll

SessionExchange::Reply SensorWindow::oStatusPoll()
{
    SessionExchange::Reply reply;
    // The poll runs beside the user's work: no busy waiter.
    const AsciiAnswer answer = oExchangeQuietly(*m_poExchange, SwitchRequests::oStatus());
    if (!answer.bMatched())
        return reply;
    reply.eResult = SessionExchange::Result::Done;
    int value = 0;
    int outputs = 0;
    // An answer whose frame check fails shows nothing.
    if (SwitchRequests::bStatusOf(answer.payload(), &value, &outputs))
        reply.oValue = QVariantList{value, outputs};
    return reply;
}

void SensorWindow::vShowStatus(const QVariant& status)
{
    const QVariantList fields = status.toList();
    if (fields.size() != 2)
        return;
    const int value = fields.at(0).toInt();
    m_poChartBar->setEnabled(true);
    if (m_poLiveData->isChecked()) {
        m_poChart->vAppendData(kSignal, value, true, -65000, false, -1, -1);
        if (!m_bChartPositioned) {
            m_poChart->jumpToPlottingArea();
            m_bChartPositioned = true;
        }
        if (m_poColourDock) {
            const int grey = qMin(255, value / 4);
            m_poColourDock->vShowColour(QColor(grey, grey, grey, 255));
        }
    }
    m_poOutput1->setEnabled((fields.at(1).toInt() & 1) != 0);
}

// ---------------------------------------------------------------------------------------------
// Settings files

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = SerialSensorWindow::oSettingsProfile();
    profile.oPluginId = m_oFamily.oPluginName;
    ChartSettingsFile::vWholeChart(profile, QStringLiteral("chartdata"), [this] { return m_poChart; });
    return profile;
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    SettingsSteps steps;
    // The threshold waiting for its deferral goes with the other edits.
    steps.fDropEdits = [this] {
        m_poThresholdTimer->stop();
        m_oDeferredId.clear();
    };
    steps.fApplied = [this](bool chartFilled) {
        if (!chartFilled)
            return;
        vLoadThresholds();
        m_poChartBar->setEnabled(true);
    };
    steps.fConnected = [this] { return m_bConnected; };
    steps.fWriteBack = [this] {
        QPointer<SensorWindow> self(this);
        writeAllProperties();
        return self && m_bConnected;
    };
    return bOpenSettingsFile(fileName, steps);
}

void SensorWindow::vLoadThresholds()
{
    QtProperty* on = poFindSubProperty(poRootProperty(), "ThresholdOn");
    if (on)
        m_poThresholdManager->setHigh(1, Utils::ThresholdsData::Component(0), poIntManager()->value(on), true, false);
    QtProperty* off = poFindSubProperty(poRootProperty(), "ThresholdOff");
    if (off) {
        m_poThresholdManager->setLow(1, Utils::ThresholdsData::Component(0), poIntManager()->value(off), true, false);
        updateChartThresholds(1);
    }
}

void SensorWindow::vClearHistory()
{
    if (Utils::Prompt::warning(this, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_poChart->clear();
    m_poChartBar->setEnabled(false);
}

void SensorWindow::vShowParameterSet(bool showOutputs)
{
    using Set = SwitchRequests::ParameterSet;
    const int on = QString::fromStdString(m_oSet.field(Set::ThresholdOn)).toInt(nullptr, 16);
    const int off = QString::fromStdString(m_oSet.field(Set::ThresholdOff)).toInt(nullptr, 16);
    vSetTreeValue("ThresholdOn", on);
    vSetTreeValue("ThresholdOff", off);
    m_poThresholdManager->setHigh(1, Utils::ThresholdsData::Component(0), on, true, false);
    m_poThresholdManager->setLow(1, Utils::ThresholdsData::Component(0), off, true, false);
    updateChartThresholds(1);
    const std::string& mode = m_oSet.field(Set::OutputMode);
    if (showOutputs && m_oFamily.bReadsOutputs && mode.size() == 2 && std::isdigit(static_cast<unsigned char>(mode[1])))
        vSetTreeValue("operateOutputs", mode[1] - '0' - 1);
    // The teach that is done shows "Teached" on both its buttons.
    const int teach = std::atoi(m_oSet.field(Set::TeachState).c_str());
    const QString undone = m_oFamily.bTranslatesTeachCaption ? tr(m_oFamily.pcTeachCaption)
                                                             : QString::fromLatin1(m_oFamily.pcTeachCaption);
    const std::pair<const char*, int> buttons[] = {{"TeachTwoPointObject", 3},
                                                   {"TeachTwoPointBackground", 3},
                                                   {"TeachDynamicStart", 2},
                                                   {"TeachDynamicStop", 2}};
    for (const auto& button : buttons) {
        if (QtProperty* property = poFindSubProperty(poRootProperty(), button.first))
            poButtonManager()->setValue(property, teach == button.second ? tr("Teached") : undone);
    }
}

void SensorWindow::vSetTreeValue(const char* id, int value)
{
    if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
        vSetPropertyValueQuietly(property, value);
}

void SensorWindow::vShowTreeThresholds()
{
    const auto value = [this](const char* id) {
        QtProperty* property = poFindSubProperty(poRootProperty(), id);
        return property ? poIntManager()->value(property) : 0;
    };
    const int on = value("ThresholdOn");
    const int off = value("ThresholdOff");
    m_poThresholdWidget->setLowerMark(off);
    m_poThresholdWidget->setUpperMark(on);
    m_poThresholdWidget->setOfflineThresholds(sensor().chartRangeMin(), sensor().chartRangeMax(), off, on);
}

void SensorWindow::vCreateForm()
{
    vCreateSerialForm(QSize(531, 575), true, "Export.svg", false);
    centralWidget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_poSettings->setMenuRole(QAction::TextHeuristicRole);
    m_poSupportedSensors = poFormAction("actionSupported_sensors", "libary.svg");
    m_poOutput1 = poFormAction("actionOutput_1", "led_state_2_1.svg");
    m_poOutput1->setIconVisibleInMenu(true);
    m_poOperationsBar->addAction(m_poOutput1);
    // Offline: no sensor operations, no output lamp.
    m_poOperationsBar->setEnabled(false);
    m_poOutput1->setEnabled(false);
    m_poFileBar->addAction(poPropertyDock()->toggleViewAction());
    vCreateChart();
    if (m_oFamily.bColourTool) {
        m_poColourDock = new ColourToolDock(this, m_poFileBar, false, true, QStringLiteral(":/newPrefix/icons/Farbtool.svg"));
        m_poColourDock->vShowColour(QColor(0, 0, 0, 255));
        m_poColourDock->poRenderer()->setEnabled(false);
    }
    vCreateStatusBar(true);
    vRetranslateForm();
}

void SensorWindow::vCreateChart()
{
    auto* frame = findChild<QFrame*>(QStringLiteral("frame"));
    m_poChart = new Utils::Charts::GenericChart(1, frame, nullptr, false, false);
    m_poChart->setObjectName(QStringLiteral("chart"));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_poChart);
    m_poChart->setScale(kSignal, double(sensor().chartRangeMin()), double(sensor().chartRangeMax()));
    m_poChart->setPlotColor(kSignal, QColor(0, 97, 158, 255), false, QColor(0, 0, 0, 20), 2);
    m_poThresholdWidget = new Utils::ThresholdWindowWidget(m_poChart->poPlot(kSignal), -1);
    m_poThresholdWidget->setParent(m_poChart);
    m_poThresholdWidget->setReadOnly(true);
    m_poChart->setTimelineScale(0, double(sensor().chartRangeMax()));
    m_poChart->AddLayoutRow(1);
    m_poChart->UpdateLayout();
    m_poChart->setEnabled(false);
}

void SensorWindow::vRetranslateForm()
{
    vRetranslateSerialForm();
    m_poSupportedSensors->setText(oFormText("Supported sensors"));
    m_poOutput1->setText(oFormText("Output 1"));
    m_poOutput1->setToolTip(oFormText("Output 1 led"));
    QDockWidget* dock = poPropertyDock();
    dock->toggleViewAction()->setToolTip(dock->windowTitle());
    if (m_poColourDock)
        m_poColourDock->vRetranslate();
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    SerialSensorWindow::vSensorUpdate(on);
    if (m_poColourDock)
        m_poColourDock->setVisible(!on.toBool());
}

void SensorWindow::updateChart()
{
    if (m_bConnected)
        m_poChartBar->setEnabled(true);
}

void SensorWindow::setWindowActive(bool)
{
}

void SensorWindow::vExportDocument()
{
    QList<const Utils::ValueOverTime*> series{m_poChart->getData(kSignal)};
    const QList<QString> headers{tr("Time"), tr("Value")};
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.exec();
}

void SensorWindow::slotLiveDataToggled(bool on)
{
    if (m_poColourDock)
        m_poColourDock->poRenderer()->setEnabled(on);
    if (!m_bConnected)
        return;
    if (on && m_oFamily.nLiveDataReadFromVersion > 0 && m_nVersionDigit >= m_oFamily.nLiveDataReadFromVersion) {
        QPointer<SensorWindow> self(this);
        bReadParameterSet();
        if (!self)
            return;
    }
    // Paused, the session times no poll until its last pause ends.
    m_poSession->vSetLiveData(on && m_poLiveData->isChecked());
}

void SensorWindow::updateChartThresholds(int)
{
    if (!m_poThresholdWidget)
        return;
    m_poThresholdWidget->setLowerMark(m_poThresholdManager->low(1, Utils::ThresholdsData::Component(0)));
    m_poThresholdWidget->setUpperMark(m_poThresholdManager->high(1, Utils::ThresholdsData::Component(0)));
}

} // namespace Core
} // namespace CorvelSensorPlugin
