#include "SensorWindow.h"

#include "CommandDescription.h"
#include "morlix/Globals.h"
#include "HestaChartPages.h"
#include "HestaEnumeratorLists.h"
#include "HestaModes.h"
#include "HestaOutputLeds.h"
#include "HestaOutputVisibility.h"
#include "HestaRequests.h"
#include "HestaThresholds.h"
#include "HestaWindowSizes.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QPointer>
#include <QRegExp>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SerialSensorWindow(sensor, nullptr)
    , m_poModes(new HestaModes(this))
    , m_poLists(new HestaEnumeratorLists(this))
    , m_poThresholds(new HestaThresholds(this))
    , m_poWindowSizes(new HestaWindowSizes(this))
{
    // The catalogue's nodes borrow texts and items by id, items carry device values, and
    // buttons start device actions.
    TreeBuildPolicy tree = treeBuildPolicy();
    tree.bLinkedNodes = true;
    tree.bRealInts = true;
    tree.bButtonNodes = true;
    vSetTreePolicy(tree);
    vCreateForm();

    // The next status cycle 10 ms after the last; three misses in a row are allowed, the fourth
    // checks the connection. After a confirmed factory reset the sensor restarts: the read-back
    // waits for it.
    SessionSetup setup = oSessionSetup(10, 3, 0);
    setup.oCommands.fRead = [this](const QString& id, AsciiSessionExchange::Read* read) { return bDescribedRead(id, read); };
    setup.oCommands.fWrite = [this](const QString& id, const QVariant& value, AsciiRequest* request, QString* problem) {
        return bDescribedWrite(id, value, request, problem);
    };
    setup.oCommands.fIdentity = [this](const AsciiAnswer& answer) { return eIdentity(answer); };
    setup.oCommands.fPoll = [this]() { return oStatusCycle(); };
    setup.oHooks.fReadIds = [this]() { return oReadIds(); };
    setup.oHooks.fWriteIds = [this]() { return oWriteIds(); };
    setup.oHooks.fSetValue = [this](const QString& id, const QVariant& value) { vSetDeviceValue(id, value); };
    setup.oPolicy.oBulk.nReadPauseMs = 0;
    setup.oPolicy.oBulk.nWritePauseMs = 0;
    setup.oPolicy.oWrite.nSendDelayMs = 300;
    vStartSession(
        oExchangePort([this](Morlix::CommunicationInterface::DataFrame* frame) { sendDataFrame(frame, m_bShowProgress); }),
        std::move(setup));
    vConnectThrough(m_poSession, [this]() {
        QPointer<SensorWindow> self(this);
        vShowInitProgress(true);
        // Escape on the notice ends the wait, as on a busy pop-up: the read that follows is
        // cancelled (and says so), nothing more is sent.
        const bool waited = bWaitForRestart();
        if (!self)
            return;
        if (waited && m_nVersion >= 18)
            m_poWindowSizes->vResetWindowSizes(2, QString());
        if (!self || !m_bConnected)
            return;
        readAllProperties();
        if (!self)
            return;
        if (waited && m_bConnected)
            m_poThresholds->bReadChartThresholds(1);
        if (!self)
            return;
        vShowInitProgress(false);
        if (waited && m_nVersion >= 18)
            m_poModes->vShowColourPageAfterReset();
    });

    // The status cycle's rows from the catalogue entry (a part it lacks adds none).
    const auto subtree = [this](const Tree& (Sensor::*part)() const) -> const Tree* {
        try {
            return &(this->sensor().*part)();
        } catch (const boost::property_tree::ptree_bad_path&) {
            return nullptr;
        }
    };
    m_oCommandTable.vLoad(subtree(&Sensor::chartData), subtree(&Sensor::tools), subtree(&Sensor::temp),
                          subtree(&Sensor::outputStatus));
    // The output box first: the charts' thresholds are kept per output.
    vCreateOutputCombo(0);
    QGridLayout* grid = poFormGrid();
    // The chart tabs from the parameter tree's edge to the window's: the room beside the tree is
    // the charts'.
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(0, margins.top(), 0, margins.bottom());
    auto* tabs = new QTabWidget(grid->parentWidget());
    grid->addWidget(tabs, 0, 0, 1, 1);
    m_poCharts = new HestaChartPages(tabs, subtree(&Sensor::chartData), this->sensor().outputs(), this);
    connect(m_poClearHistory, &QAction::triggered, this, &SensorWindow::vClearHistory);
    connect(m_poCharts, &HestaChartPages::thresholdMoved, m_poThresholds, &HestaThresholds::chartThresholdChanged);
    connect(m_poCharts, &HestaChartPages::saturationMoved, this,
            [this](unsigned int mark, double position) { m_poThresholds->vCoupledWindowChanged(6, 7, mark, position); });
    connect(m_poCharts, &HestaChartPages::lightnessMoved, this,
            [this](unsigned int mark, double position) { m_poThresholds->vCoupledWindowChanged(7, 6, mark, position); });
    // An output shows what the output states report in either switching mode; only an item of its
    // enumerator marked <off> switches the output off.
    m_poLeds = new HestaOutputLeds(subtree(&Sensor::outputStatus), m_poOperationsBar, [this](int index) {
        QtProperty* output = poFindSubProperty(poRootProperty(), QStringLiteral("A%1").arg(index + 1).toStdString());
        const Tree* item = output ? m_poLists->poChosenItem(output) : nullptr;
        return item && CommandDescription::oTreeValue(item, QStringLiteral("off")) == QLatin1String("true");
    }, this);
    connect(m_poLeds, &HestaOutputLeds::outputChosen, this, [this](int number) {
        if (number >= 1 && number <= this->sensor().outputs())
            m_poOutputBox->setCurrentIndex(number - 1);
    });
    m_poKeepAlive = new QTimer(this);
    m_poKeepAlive->setSingleShot(true);
    m_poKeepAlive->setInterval(Utils::Platform::Pause::scaled(200));
    connect(m_poKeepAlive, &QTimer::timeout, this, &SensorWindow::vKeepAlive);
    connect(m_poLiveData, &QAction::toggled, this, &SensorWindow::vSetLiveData);
    connect(m_poDefaultSettings, &QAction::triggered, this, &SensorWindow::vRestoreFactorySettings);
    connect(m_poSaveSettings, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(m_poOpenSettings, &QAction::triggered, this, &SensorWindow::vLoadSettings);

    vSetupFamilyWindow();
    m_poLists->vApplyAllEnumeratorLists();
    poSendDelayTimer()->setInterval(Utils::Platform::Pause::scaled(300));
    // Offline: no sensor operations, no chart, no temperature. The colour tool is there (still
    // disabled) when the catalogue describes its command, the temperature bar when it describes
    // the temperature's.
    const bool colourTool = m_oCommandTable.nCommandIndex(QStringLiteral("COLORTOOL")) >= 0;
    m_poColourDock->setVisible(colourTool && !Morlix::Globals::getPresentationMode());
    m_poColourDock->setEnabled(false);
    m_poColourDock->poRenderer()->setEnabled(colourTool);
    m_poTemperatureBar->setVisible(m_oCommandTable.nCommandIndex(QStringLiteral("TEMPERATURE")) >= 0);
    m_poOperationsBar->setEnabled(false);
    m_poTemperatureBar->setEnabled(false);
}

SensorWindow::~SensorWindow() = default;

int SensorWindow::nSensorMode() const
{
    return m_poModes->nSensorMode();
}

void SensorWindow::vCreateForm()
{
    SerialForm form;
    form.oSize = QSize(510, 361);
    form.bScrolling = true;
    vCreateSerialForm(form);
    m_poTemperature = poFormAction("actionTemperature", "temperature_ok.svg");
    m_poOperationsBar->addSeparator();
    addToolBarBreak(Qt::TopToolBarArea);
    m_poTemperatureBar = poFormToolBar("temperatureToolbar", Qt::AllToolBarAreas);
    m_poTemperatureBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_poTemperatureBar->addAction(m_poTemperature);

    m_poColourDock = new ColourToolDock(this, m_poFileBar, true);
    vCreateStatusBar(true);
    vRetranslateForm();
}

void SensorWindow::vRetranslateForm()
{
    vRetranslateSerialForm();
    m_poTemperature->setToolTip(oFormText("Led temperature"));
    m_poTemperatureBar->setWindowTitle(oFormText("toolBar"));
    m_poColourDock->vRetranslate();
    // Once made, the chart pages and the output box follow (the box made anew, its choice kept);
    // the operation mode's titles stand over the catalogue's captions.
    if (m_poCharts) {
        m_poCharts->vRetranslate();
        m_poModes->vApplyModeTitles();
    }
    if (m_poOutputBox) {
        disconnect(m_poOutputBox, nullptr, this, nullptr);
        const int index = m_poOutputBox->currentIndex();
        m_poOutputBox->clear();
        vCreateOutputCombo(std::max(0, index));
    }
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    SerialSensorWindow::vSensorUpdate(on);
    if (m_poColourDock)
        m_poColourDock->setVisible(!on.toBool());
}

void SensorWindow::updateChart()
{
    m_poChartBar->setEnabled(true);
}

void SensorWindow::vExportDocument()
{
    QList<QString> headers{tr("Time")};
    QList<const Utils::ValueOverTime*> series;
    const bool expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
    if (m_nVersion < 18 || nSensorMode() != 0 || expert) {
        for (int source = 0; source < m_poCharts->nSources(); ++source) {
            Utils::Charts::GenericChart* chart = m_poCharts->poChartOfSource(source);
            headers << chart->plotTitle(m_poCharts->nPlotOfSource(source));
            series << chart->getData(m_poCharts->nPlotOfSource(source));
        }
    } else {
        headers << tr("HUE") << tr("Saturation") << tr("Lightness");
        for (int plot = 0; plot < 3; ++plot)
            series << m_poCharts->hslChart()->getData(plot);
    }
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setModal(true);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Connection

bool SensorWindow::bAfterAutoConnect()
{
    QPointer<SensorWindow> self(this);
    bAfterConnect(false, false);
    return self && isOnline();
}

void SensorWindow::vShowSensorOperations()
{
    m_poOperationsBar->setEnabled(m_bConnected);
}

bool SensorWindow::bConnectSensor()
{
    m_bConnected = false;
    if (!bIdentifySensor(*m_poExchange)) {
        vShowInitProgress(false);
        return false;
    }
    vApplyVersionVisibility();
    return true;
}

void SensorWindow::vApplyVersionVisibility()
{
    // The newer sensors choose their operation mode in another enumerator; the older ones have
    // no window size per colour.
    vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), m_nVersion >= 18);
    vSetPropertyVisible(QStringLiteral("OPERATIONMODE"), m_nVersion < 18);
    if (m_nVersion >= 18)
        return;
    for (int n = 1; n <= sensor().outputs(); ++n) {
        for (const QString& size : HestaOutputVisibility::oColourSizes())
            vSetPropertyVisible(size + QString::number(n), false);
    }
}

void SensorWindow::vUpdateImpulseOffDelay()
{
    // An output switches either with an impulse or with an off delay: the one set locks the other.
    for (int n = 1; n <= sensor().outputs(); ++n) {
        const QString number = QString::number(n);
        QtProperty* impulse = poFindSubProperty(poRootProperty(), ("IMPULSEA" + number).toStdString());
        QtProperty* offDelay = poFindSubProperty(poRootProperty(), ("OFFDELAYA" + number).toStdString());
        if (!impulse || !offDelay)
            continue;
        offDelay->setEnabled(poIntManager()->value(impulse) < 1);
        impulse->setEnabled(poIntManager()->value(offDelay) < 1);
    }
}

void SensorWindow::vUpdateOutputVisibility()
{
    QtProperty* expert = poFindSubProperty(poRootProperty(), "ExpertMenu");
    if (!expert)
        return;
    m_bExpertMenu = poEnumManager()->value(expert) != 0;
    HestaOutputVisibility::Context context;
    context.bExpert = m_bExpertMenu;
    context.bNewer = m_nVersion >= 18;
    context.nMode = WindowSessionView::oTreeValue(this, oOperationModeId()).toInt();
    for (int n = 1; n <= sensor().outputs(); ++n) {
        const QString number = QString::number(n);
        context.bWindowSize = poFindSubProperty(poRootProperty(), ("WindowsSizeA" + number).toStdString());
        context.nFunction = WindowSessionView::oTreeValue(this, QLatin1Char('A') + number).toInt();
        const HestaOutputVisibility visibility = HestaOutputVisibility::oFor(context);
        for (const QString& prefix : visibility.oShown)
            vSetPropertyVisible(prefix + number, true);
        for (const QString& prefix : visibility.oHidden)
            vSetPropertyVisible(prefix + number, false);
    }
}

AsciiRequest SensorWindow::oFactoryResetRequest() const
{
    return HestaRequests::oFactoryReset(m_nVersionDigit);
}

SessionExchange::Identity SensorWindow::eIdentity(const AsciiAnswer& answer)
{
    if (eMatchIdentity(answer, &m_nVersionDigit) == SessionExchange::Identity::Other)
        return SessionExchange::Identity::Other;
    const int version = answer.nFrameHex(5);
    if (version >= 0)
        m_nVersion = version;
    return SessionExchange::Identity::Matches;
}

bool SensorWindow::bReadAllFromSensor()
{
    return bAfterConnect(false, true);
}

bool SensorWindow::bWriteAllToSensor()
{
    return bAfterConnect(true, true);
}

bool SensorWindow::bAfterConnect(bool writing, bool told)
{
    QPointer<SensorWindow> self(this);
    m_bConnected = true;
    vShowConnectedTitle(true, m_nVersionDigit);
    m_poColourDock->setEnabled(true);
    vShowInitProgress(true);
    if (writing)
        writeAllProperties();
    else
        readAllProperties();
    if (!self)
        return false;
    if (m_bConnected && isOnline()) {
        if (writing) {
            m_poThresholds->vApplyStoredThresholds();
        } else {
            m_poThresholds->bReadChartThresholds(m_poOutputBox->currentIndex() + 1);
            m_poThresholds->updateChartThresholds(1);
            m_poOutputBox->setCurrentIndex(0);
        }
        if (!self)
            return false;
    }
    vShowInitProgress(false);
    if (!m_bConnected || !isOnline())
        return false;
    m_poConnectionStatus->setConnected(true);
    if (told) {
        Utils::Prompt::information(this, oConnectingTitle(), tr("Successfuly connected to sensor"), QMessageBox::Ok);
        if (!self)
            return false;
    }
    m_poOperationsBar->setEnabled(true);
    m_poTemperatureBar->setEnabled(true);
    m_poLiveData->setChecked(true);
    vSetLiveData(true);
    return true;
}

void SensorWindow::vShowOffline()
{
    m_bInSync = false;
    if (m_poKeepAlive)
        m_poKeepAlive->stop();
    m_nVersionDigit = 0;
    if (m_poTemperatureBar)
        m_poTemperatureBar->setEnabled(false);
    if (m_poColourDock)
        m_poColourDock->setEnabled(false);
    vShowInitProgress(false);
    vShowSerialOffline();
}

void SensorWindow::vShowInitProgress(bool show)
{
    if (!show) {
        if (m_poInitNotice)
            m_poInitNotice->hide();
        m_bShowProgress = true;
        return;
    }
    if (!m_poInitNotice) {
        auto* notice = new QDialog(this, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
        notice->setObjectName(QStringLiteral("DataFrameSenderUi"));
        // It stays on top of the window but holds no input: the user can still close the window
        // (its tab's close button, Window -> Close) and so stop the read it tells of.
        notice->setModal(false);
        notice->setFixedSize(250, 50);
        notice->setStyleSheet(QStringLiteral(
            "#DataFrameSenderUi { border: 1px solid gray; border-style: outset; border-radius: 3px;"
            " padding: 1px 18px 1px 3px; min-width: 6em; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
            " stop: 0 #E1E1E1, stop: 0.4 #DDDDDD, stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3); }"));
        auto* grid = new QGridLayout(notice);
        grid->setObjectName(QStringLiteral("gridLayout"));
        auto* label = new QLabel(notice);
        label->setObjectName(QStringLiteral("label"));
        grid->addWidget(label, 0, 0);
        m_poInitNotice = notice;
    }
    if (auto* label = m_poInitNotice->findChild<QLabel*>(QStringLiteral("label")))
        label->setText(tr("Initializing parameters. Please wait..."));
    // As wide as its text in the user's language, at least its own size.
    m_poInitNotice->setFixedSize(m_poInitNotice->sizeHint().expandedTo(QSize(250, 50)));
    m_poInitNotice->show();
    m_bShowProgress = false;
}

// ---------------------------------------------------------------------------------------------
// Described commands

const SensorWindow::Tree* SensorWindow::poDescription(const QString& id) const
{
    return CommandDescription::poResolveItemsLike(poFindTreeNode(id),
                                                  [this](const QString& like) { return poFindTreeNode(like); });
}

bool SensorWindow::bDescribedRead(const QString& id, AsciiSessionExchange::Read* read) const
{
    const Tree* node = poDescription(id);
    const QString command = CommandDescription::oTreeValue(node, QStringLiteral("read.command"));
    const QString expect = CommandDescription::oTreeValue(node, QStringLiteral("read.expect"));
    if (command.isEmpty() || expect.isEmpty())
        return false;
    const int group = CommandDescription::nTreeNumber(node, QStringLiteral("read.matchGroup"));
    const QString type = CommandDescription::oTreeValue(node, QStringLiteral("read.matchType"));
    const int timeout = CommandDescription::nTreeNumber(node, QStringLiteral("read.customTimeout"), -1);
    read->oRequest = HestaRequests::oCommand(CommandDescription::oExpandIndexFromId(command, id), expect, timeout);
    read->fValue = [expect, group, type](const AsciiAnswer& answer, QVariant* value) {
        qint64 number = 0;
        if (!HestaRequests::bValueOf(QString::fromLatin1(answer.payload().c_str()), expect, group, type, &number))
            return false;
        *value = number;
        return true;
    };
    return true;
}

double SensorWindow::dDeviceValue(const QString& id, const QVariant& value) const
{
    QtProperty* property = poFindSubProperty(poRootProperty(), id.toStdString());
    if (!property || property->propertyManager() != poEnumManager())
        return value.toDouble();
    // The newer operation modes' items stand in another order than their device values.
    if (id == QLatin1String("OPERATIONMODE1") && !realInts().bHasDeviceValues(id)) {
        static const int kModes[] = {2, 0, 1};
        const int index = value.toInt();
        return index >= 0 && index < 3 ? kModes[index] : -1.0;
    }
    const int device = realInts().nRealValue(id, value.toInt());
    if (device != EnumeratorRealInts::nCustom)
        return device;
    // The custom item sends the value of its "<id>Custom" property.
    QtProperty* custom = poFindSubProperty(poRootProperty(), QStringLiteral("%1Custom").arg(id).toStdString());
    return custom ? poIntManager()->value(custom) : -1.0;
}

bool SensorWindow::bDescribedWrite(const QString& id, const QVariant& value, AsciiRequest* request,
                                   QString* problem) const
{
    const Tree* node = poDescription(id);
    const QString payload = CommandDescription::oBuildWriteCommand(
        node, id, CommandDescription::oMasterIdOf(poFindTreeNode(id)), dDeviceValue(id, value),
        [this](const QString& enumerator) { return nRealValue(enumerator); }, problem);
    if (payload.isEmpty())
        return false;
    *request = HestaRequests::oCommand(payload, CommandDescription::oTreeValue(node, QStringLiteral("write.expect")),
                                       CommandDescription::nTreeNumber(node, QStringLiteral("write.customTimeout"), -1));
    return request->bValid();
}

QString SensorWindow::oSendCommand(const QString& command, const QString& expect, int customTimeoutMs)
{
    if (command.isEmpty())
        return QString();
    const AsciiAnswer answer = m_poExchange->oExchange(HestaRequests::oCommand(command, expect, customTimeoutMs));
    if (answer.bValid())
        return QString::fromLatin1(answer.payload().c_str());
    // A request given up because the user stopped the work (closing the window) tells of no lost
    // sensor.
    if (work()->bStopRequested())
        return QString();
    QPointer<SensorWindow> self(this);
    if (!m_poExchange->bCheckConnection() && self)
        m_poSession->vGoOffline(DeviceSession::oLostText());
    return QString();
}

bool SensorWindow::bReadSensorMode()
{
    const AsciiAnswer answer = m_poExchange->oExchange(HestaRequests::oModeQuery());
    if (!answer.bValid())
        return false;
    const int mode = HestaRequests::nModeOf(answer.payload());
    if (mode >= 0)
        m_poModes->vSetSensorMode(mode);
    return true;
}

bool SensorWindow::bReadPropertyValue(const QString& id, qint64* value)
{
    const SessionExchange::Reply reply = m_poExchange->oRead(id);
    if (!reply.bDone())
        return false;
    *value = reply.oValue.toLongLong();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Status cycle and factory reset

SessionExchange::Reply SensorWindow::oStatusCycle()
{
    QList<HestaCommandTable::PendingCommand>& rows = m_oCommandTable.rows();
    std::vector<AsciiRequest> requests;
    QList<int> sent;
    for (int p = 0; p < rows.size(); ++p) {
        const AsciiRequest request = HestaRequests::oStatusRow(rows.at(p).command, rows.at(p).expect);
        if (!request.bValid())
            continue;
        requests.push_back(request);
        sent << p;
        rows[p].state = 2;
    }
    SessionExchange::Reply reply;
    if (requests.empty()) {
        reply.eResult = SessionExchange::Result::Refused;
        reply.bTold = true;
        return reply;
    }
    // The cycle runs beside the user's work: no waiter, no wait cursor.
    const bool shown = m_bShowProgress;
    m_bShowProgress = false;
    QPointer<SensorWindow> self(this);
    const std::vector<AsciiAnswer> answers = m_poExchange->oExchange(requests);
    if (!self)
        return reply;
    m_bShowProgress = shown;
    QStringList payloads;
    for (int p = 0; p < rows.size(); ++p)
        payloads << QString();
    const int paced = m_oCommandTable.nCommandIndex(QStringLiteral("OUTPUTSTATUS"));
    bool answered = false;
    for (int i = 0; i < sent.size(); ++i) {
        const int p = sent.at(i);
        if (!answers.at(std::size_t(i)).bValid())
            continue;
        payloads[p] = QString::fromLatin1(answers.at(std::size_t(i)).payload().c_str());
        rows[p].answer = payloads.at(p);
        if (paced < 0 || p == paced)
            answered = true;
    }
    HestaStatusReading::Context context;
    context.nSensorMode = nSensorMode();
    context.bExpert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
    context.nVersion = m_nVersion;
    const HestaStatusReading reading = HestaStatusReading::oRead(m_oCommandTable, payloads, context);
    vShowReading(reading);
    reply.eResult = answered ? SessionExchange::Result::Done : SessionExchange::Result::Unanswered;
    return reply;
}

void SensorWindow::vShowReading(const HestaStatusReading& reading)
{
    m_oLastReading = reading;
    if (reading.bTemperature) {
        m_poTemperatureBar->setEnabled(m_bConnected);
        m_poTemperature->setIconText(HestaStatusReading::oTemperatureText(reading.nDegrees));
    }
    if (reading.bColour)
        m_poColourDock->vShowColour(reading.oColour);
    if (reading.bOutputs)
        m_poLeds->vUpdate(reading.oOutputs);
    if (m_poCharts) {
        m_poCharts->vAppend(m_oCommandTable, reading.oSamples);
        if (reading.bSimpleColour)
            m_poCharts->vAppendSimple(reading.nHue, reading.nSaturation, reading.nLightness);
    }
    if (!reading.oSamples.isEmpty() || reading.bSimpleColour)
        m_poChartBar->setEnabled(true);
}

bool SensorWindow::bWaitForRestart()
{
    QEventLoop wait;
    QTimer::singleShot(Utils::Platform::Pause::scaled(22000), &wait, &QEventLoop::quit);
    bool ended = false;
    if (auto* notice = qobject_cast<QDialog*>(m_poInitNotice))
        connect(notice, &QDialog::rejected, &wait, [&wait, &ended]() {
            ended = true;
            wait.quit();
        });
    wait.exec();
    if (!ended)
        return true;
    work()->vCancel();
    return false;
}

void SensorWindow::vRestoreFactorySettings()
{
    QPointer<SensorWindow> self(this);
    m_poSession->bFactoryReset();
    if (self && m_bConnected)
        vSetLiveData(m_poLiveData->isChecked());
}

void SensorWindow::vSetLiveData(bool on)
{
    if (!m_bConnected)
        return;
    m_poSession->vSetLiveData(on);
    // Exactly one of the two runs while connected: the status cycle or the keep-alive.
    if (on) {
        m_poKeepAlive->stop();
    } else {
        m_nKeepAliveMisses = 0;
        m_poKeepAlive->start();
    }
}

void SensorWindow::vKeepAlive()
{
    if (!m_bConnected || !isOnline() || m_poSession->bLiveData())
        return;
    if (work()->bRunning()) {
        m_poKeepAlive->start();
        return;
    }
    const int row = m_oCommandTable.nCommandIndex(QStringLiteral("OUTPUTSTATUS"));
    const HestaCommandTable::PendingCommand status =
        row >= 0 ? m_oCommandTable.rows().at(row) : HestaCommandTable::PendingCommand();
    const bool shown = m_bShowProgress;
    m_bShowProgress = false;
    QPointer<SensorWindow> self(this);
    const AsciiAnswer answer = m_poExchange->oExchange(HestaRequests::oKeepAlive(status.command, status.expect));
    if (!self)
        return;
    m_bShowProgress = shown;
    if (!m_bConnected || m_poSession->bLiveData())
        return;
    if (answer.bValid()) {
        m_nKeepAliveMisses = 0;
        if (!status.command.isEmpty() && !status.expect.isEmpty()) {
            m_oLastReading.bOutputs = true;
            m_oLastReading.oOutputs = QString::fromLatin1(answer.payload().c_str());
            m_poLeds->vUpdate(m_oLastReading.oOutputs);
        }
        m_poKeepAlive->start();
        return;
    }
    if (m_nKeepAliveMisses < 3) {
        ++m_nKeepAliveMisses;
        m_poKeepAlive->start();
        return;
    }
    // The sensor found again: the keep-alive rests until live data is next switched off, and the
    // misses stay counted. Not found: offline, told once.
    if (!m_poExchange->bCheckConnection() && self)
        m_poSession->vGoOffline(DeviceSession::oLostText());
}

// ---------------------------------------------------------------------------------------------
// Settings files

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile = SerialSensorWindow::oSettingsProfile();
    profile.oPluginId = QStringLiteral("Hestafamily");
    profile.oCharts = {{QStringLiteral("chartdata"), 0}, {QStringLiteral("thresholddata"), 1}};
    SensorWindow* self = this;
    profile.fChartAttributes = [self](const ChartSettingsFile::ChartElement& element) {
        return self->oChartAttributes(element.oName);
    };
    profile.fTakeChartAttributes = [self](const ChartSettingsFile::ChartElement& element,
                                          const QHash<QString, QString>& attributes) {
        self->vTakeChartAttributes(element.oName, attributes);
    };
    return profile;
}

void SensorWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void SensorWindow::vOpenSettingsFile(const QString& fileName)
{
    QPointer<SensorWindow> self(this);
    if (!bOpenSettings(fileName) || !self)
        return;
    // Connected, the file's thresholds went to the sensor with the file.
    if (!m_bConnected)
        m_poThresholds->vApplyStoredThresholds();
    if (self)
        m_poOutputBox->setCurrentIndex(0);
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    SettingsSteps steps;
    // A custom value the file holds shows its row.
    steps.fTaken = [this] {
        for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
            const QString id = property->propertyId();
            if (id.contains(QLatin1String("Custom")) && property->propertyManager() == poIntManager()
                && poIntManager()->value(property) > 0)
                vSetPropertyVisible(id, true);
        }
        m_poModes->vUpdateColorToolTabs();
    };
    steps.fConnected = [this] { return m_bConnected; };
    // The file's thresholds follow its values to the sensor.
    steps.fWriteBack = [this] {
        QPointer<SensorWindow> self(this);
        vShowInitProgress(true);
        writeAllProperties();
        if (!self)
            return false;
        if (m_bConnected)
            m_poThresholds->vApplyStoredThresholds();
        if (!self)
            return false;
        vShowInitProgress(false);
        vSetLiveData(m_poLiveData->isChecked());
        return m_bConnected;
    };
    return bOpenSettingsFile(fileName, steps);
}

} // namespace Core
} // namespace CorvelSensorPlugin
