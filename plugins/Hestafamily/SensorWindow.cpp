#include "SensorWindow.h"

#include "CommandDescription.h"
#include "morlix/Globals.h"
#include "HestaChartPages.h"
#include "HestaOutputLeds.h"
#include "HestaOutputVisibility.h"
#include "HestaRequests.h"
#include "plugins/framework/widgets/ScrollingCentre.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "plugins/framework/core/SensorWindowData.h"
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
#include <boost/property_tree/exceptions.hpp>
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
{
    // The catalogue's nodes borrow texts and items by id, items carry device values, and
    // buttons start device actions.
    m_oTreePolicy.bLinkedNodes = true;
    m_oTreePolicy.bRealInts = true;
    m_oTreePolicy.bButtonNodes = true;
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
        vWaitWithEvents();
        if (m_nVersion >= 18)
            vResetWindowSizes(2, QString());
        if (!self || !m_bConnected)
            return;
        readAllProperties();
        if (!self)
            return;
        if (m_bConnected)
            bReadChartThresholds(1);
        if (!self)
            return;
        vShowInitProgress(false);
        if (m_nVersion >= 18)
            vShowColourPageAfterReset();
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
    auto* tabs = new QTabWidget(centralWidget());
    if (auto* grid = centralWidget()->findChild<QGridLayout*>(QStringLiteral("gridLayout")))
        grid->addWidget(tabs, 0, 0, 1, 1);
    m_poCharts = new HestaChartPages(tabs, subtree(&Sensor::chartData), this->sensor().outputs(), this);
    // Beside the docks in a narrow area the charts scroll rather than lie under the docks.
    setCentralWidget(ScrollingCentre::poWrap(this, takeCentralWidget()));
    connect(m_poClearHistory, &QAction::triggered, this, &SensorWindow::vClearHistory);
    connect(m_poCharts, &HestaChartPages::thresholdMoved, this, &SensorWindow::chartThresholdChanged);
    connect(m_poCharts, &HestaChartPages::saturationMoved, this,
            [this](unsigned int mark, double position) { vCoupledWindowChanged(6, 7, mark, position); });
    connect(m_poCharts, &HestaChartPages::lightnessMoved, this,
            [this](unsigned int mark, double position) { vCoupledWindowChanged(7, 6, mark, position); });
    // An output shows what the output states report in either switching mode; only an item of its
    // enumerator marked <off> switches the output off.
    m_poLeds = new HestaOutputLeds(subtree(&Sensor::outputStatus), m_poOperationsBar, [this](int index) {
        QtProperty* output = poFindSubProperty(data()->poRootProperty, QStringLiteral("A%1").arg(index + 1).toStdString());
        const Tree* item = output ? poChosenItem(output) : nullptr;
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
    vApplyAllEnumeratorLists();
    data()->poSendDelayTimer->setInterval(Utils::Platform::Pause::scaled(300));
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

void SensorWindow::vCreateForm()
{
    vCreateSerialForm(QSize(510, 361), false, "Export.svg", true);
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
    // Once made, the chart pages and the output box follow (the box made anew, its choice kept).
    if (m_poCharts)
        m_poCharts->vRetranslate();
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
    if (m_nVersion < 18 || m_nSensorMode != 0 || expert) {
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
        QtProperty* impulse = poFindSubProperty(data()->poRootProperty, ("IMPULSEA" + number).toStdString());
        QtProperty* offDelay = poFindSubProperty(data()->poRootProperty, ("OFFDELAYA" + number).toStdString());
        if (!impulse || !offDelay)
            continue;
        offDelay->setEnabled(data()->poIntManager->value(impulse) < 1);
        impulse->setEnabled(data()->poIntManager->value(offDelay) < 1);
    }
}

void SensorWindow::vUpdateOutputVisibility()
{
    QtProperty* expert = poFindSubProperty(data()->poRootProperty, "ExpertMenu");
    if (!expert)
        return;
    m_bExpertMenu = data()->poEnumManager->value(expert) != 0;
    HestaOutputVisibility::Context context;
    context.bExpert = m_bExpertMenu;
    context.bNewer = m_nVersion >= 18;
    context.nMode = WindowSessionView::oTreeValue(this, oOperationModeId()).toInt();
    for (int n = 1; n <= sensor().outputs(); ++n) {
        const QString number = QString::number(n);
        context.bWindowSize = poFindSubProperty(data()->poRootProperty, ("WindowsSizeA" + number).toStdString());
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
            vApplyStoredThresholds();
        } else {
            bReadChartThresholds(m_poOutputBox->currentIndex() + 1);
            updateChartThresholds(1);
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
    m_bConnected = false;
    m_bInSync = false;
    if (m_poKeepAlive)
        m_poKeepAlive->stop();
    m_nVersionDigit = 0;
    if (m_poLiveData)
        m_poLiveData->setChecked(false);
    if (m_poConnectionStatus)
        m_poConnectionStatus->setConnected(false);
    if (m_poOperationsBar)
        m_poOperationsBar->setEnabled(false);
    if (m_poTemperatureBar)
        m_poTemperatureBar->setEnabled(false);
    if (m_poColourDock)
        m_poColourDock->setEnabled(false);
    vShowInitProgress(false);
    vShowConnectedTitle(false);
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
        notice->setModal(true);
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
    QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
    if (!property || property->propertyManager() != data()->poEnumManager)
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
    QtProperty* custom = poFindSubProperty(data()->poRootProperty, QStringLiteral("%1Custom").arg(id).toStdString());
    return custom ? data()->poIntManager->value(custom) : -1.0;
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
        m_nSensorMode = mode;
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
// Reading and writing

QString SensorWindow::oOperationModeId() const
{
    return m_nVersion < 18 ? QStringLiteral("OPERATIONMODE") : QStringLiteral("OPERATIONMODE1");
}

bool SensorWindow::bNewerSensorsOnly(const QString& id) const
{
    if (m_nVersion >= 18)
        return false;
    for (const char* size : {"SizeHR", "SizeHO", "SizeHY", "SizeHG", "SizeHB", "SizeHV"}) {
        if (id.contains(QLatin1String(size)))
            return true;
    }
    return false;
}

QStringList SensorWindow::oReadIds() const
{
    // Enumerators first, then integers, then fractional values; only what a description reads.
    const QList<QtProperty*> all = oCollectSubProperties(data()->poRootProperty);
    QStringList ids;
    for (QtAbstractPropertyManager* manager : {static_cast<QtAbstractPropertyManager*>(data()->poEnumManager),
                                               static_cast<QtAbstractPropertyManager*>(data()->poIntManager),
                                               static_cast<QtAbstractPropertyManager*>(data()->poDoubleManager)}) {
        for (QtProperty* property : all) {
            const QString id = property->propertyId();
            AsciiSessionExchange::Read read;
            if (property->propertyManager() == manager && !bNewerSensorsOnly(id) && !ids.contains(id)
                && bDescribedRead(id, &read))
                ids << id;
        }
    }
    return ids;
}

QStringList SensorWindow::oWriteIds() const
{
    // Parents before their children, as the tree shows them; only what a description writes.
    QStringList ids;
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        const QtAbstractPropertyManager* manager = property->propertyManager();
        const QString id = property->propertyId();
        const bool value = manager == data()->poEnumManager || manager == data()->poIntManager
                           || manager == data()->poDoubleManager || manager == data()->poBoolManager;
        if (value && !bNewerSensorsOnly(id) && !ids.contains(id)
            && !CommandDescription::oTreeValue(poDescription(id), QStringLiteral("write.command")).isEmpty())
            ids << id;
    }
    return ids;
}

void SensorWindow::vSetDeviceValue(const QString& id, const QVariant& value)
{
    QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
    if (!property)
        return;
    const qint64 device = value.toLongLong();
    if (property->propertyManager() == data()->poEnumManager) {
        int index = -1;
        if (realInts().bHasDeviceValues(id)) {
            index = realInts().nIndexOfRealValue(id, int(device));
            if (index < 0) {
                index = realInts().nCustomIndex(id);
                QtProperty* custom =
                    poFindSubProperty(data()->poRootProperty, QStringLiteral("%1Custom").arg(id).toStdString());
                if (index >= 0 && custom)
                    vSetPropertyValueQuietly(custom, int(device));
            }
        } else if (id == QLatin1String("OPERATIONMODE1")) {
            index = device == 2 ? 0 : device == 1 ? 2 : device == 0 ? 1 : -1;
        } else {
            index = int(device);
        }
        if (index >= 0)
            vSetPropertyValueQuietly(property, index);
        return;
    }
    if (property->propertyManager() == data()->poDoubleManager)
        vSetPropertyValueQuietly(property, value.toDouble());
    else
        vSetPropertyValueQuietly(property, int(device));
}

void SensorWindow::readAllProperties()
{
    bReadSensorMode();
    const SessionBulkRun::Outcome outcome =
        m_poSession->oRunSteps(SessionBulkRun::Kind::Read, oReadIds(), [this](const QString& id) {
            const SessionExchange::Reply reply = m_poExchange->oRead(id);
            if (reply.bDone()) {
                vSetDeviceValue(id, reply.oValue);
                return SessionBulkRun::Step::Done;
            }
            // A value not read stays as the tree has it.
            return reply.eResult == SessionExchange::Result::Unanswered ? SessionBulkRun::Step::Unanswered
                                                                         : SessionBulkRun::Step::Failed;
        });
    if (!m_poSession->bReport(SessionBulkRun::Kind::Read, outcome)) {
        m_bConnected = isOnline();
        return;
    }
    vApplyVersionVisibility();
    vApplyAllEnumeratorLists();
    vUpdateOutputVisibility();
    m_bInSync = true;
}

void SensorWindow::vApplyAllEnumeratorLists()
{
    // What the items shown set off, as if the user had chosen them.
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        if (property->propertyManager() == data()->poEnumManager)
            vApplyEnumeratorLists(property);
    }
}

void SensorWindow::writeAllProperties()
{
    QStringList problems;
    m_bWritingAll = true;
    QStringList ids;
    for (const QString& id : oWriteIds()) {
        if (bIsPropertyShown(poFindSubProperty(data()->poRootProperty, id.toStdString())))
            ids << id;
    }
    m_bWritingAll = false;
    const SessionBulkRun::Outcome outcome =
        m_poSession->oRunSteps(SessionBulkRun::Kind::Write, ids, [this, &problems](const QString& id) {
            const SessionExchange::Reply reply = m_poExchange->oWrite(id, WindowSessionView::oTreeValue(this, id));
            if (reply.bDone())
                return SessionBulkRun::Step::Done;
            if (!reply.oProblem.isEmpty())
                problems << reply.oProblem;
            return reply.eResult == SessionExchange::Result::Unanswered ? SessionBulkRun::Step::Unanswered
                                                                         : SessionBulkRun::Step::Failed;
        });
    if (!m_poSession->bReport(SessionBulkRun::Kind::Write, outcome)) {
        m_bConnected = isOnline();
        return;
    }
    m_bInSync = true;
    if (!problems.isEmpty())
        Utils::Prompt::warning(this, windowTitle(), problems.join(QLatin1Char('\n')));
}

void SensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    if (!m_bConnected)
        return;
    for (const auto& change : changes) {
        QPointer<SensorWindow> self(this);
        const QString id = change.first->propertyId();
        // A mark moved while this write waits for its answer sets the flag again.
        if (change.first->propertyManager() != data()->poEnumManager)
            m_bThresholdsBusy = false;
        const DeviceSession::Written written = m_poSession->eWrite(id, change.second);
        if (written == DeviceSession::Written::Gone || !self)
            return;
        const Tree* node = poFindTreeNode(id);
        if (written != DeviceSession::Written::Done) {
            // The enumerator keeps the user's item; the titles follow it.
            if (change.first->propertyManager() == data()->poEnumManager)
                vUpdateChartTitles();
            continue;
        }
        vFollowWrite(change.first);
        if (!self)
            return;
        if (change.first->propertyManager() != data()->poEnumManager)
            continue;
        vRunPostActions(poDescription(id));
        if (!self)
            return;
        if (node)
            vRefreshAffectedIds(*node, -1);
        if (!self)
            return;
        vUpdateOutputVisibility();
        vAfterEnumeratorWrite(id);
        if (!self)
            return;
    }
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (!property || data()->bLoading) {
        SerialSensorWindow::prepareForDelayChange(property, value);
        return;
    }
    const QtAbstractPropertyManager* manager = property->propertyManager();
    // Integers and fractional values wait for the send delay, so that a burst of edits writes
    // only the last value; everything else goes out at once.
    if (manager == data()->poIntManager || manager == data()->poDoubleManager) {
        vChooseOutputOf(property->propertyId());
        SerialSensorWindow::prepareForDelayChange(property, value);
        const QString id = property->propertyId();
        if (manager == data()->poIntManager
            && (id.contains(QLatin1String("IMPULSEA")) || id.contains(QLatin1String("OFFDELAYA"))))
            vUpdateImpulseOffDelay();
        return;
    }
    if (!m_bConnected) {
        vApplyImmediateChange(property, value);
        return;
    }
    // The editor that made the change is still inside its own signal: the write and what follows
    // it wait for the sensor's answers, and meanwhile the editor may close. They run once that
    // signal has returned, in the order the changes came.
    const QString id = property->propertyId();
    QTimer::singleShot(0, this, [this, id, value]() {
        QtProperty* changed = poFindSubProperty(data()->poRootProperty, id.toStdString());
        if (!changed)
            return;
        // As under the editor's signal: the tree's own changes meanwhile are no user's edits.
        QPointer<SensorWindow> self(this);
        enableTreeDataHandling(false);
        vApplyImmediateChange(changed, value);
        if (self)
            enableTreeDataHandling(true);
    });
}

void SensorWindow::vApplyImmediateChange(QtProperty* property, const QVariant& value)
{
    vChooseOutputOf(property->propertyId());
    if (property->propertyManager() == data()->poEnumManager) {
        // Before a sensor was found the tree offers the newer sensors' operation mode.
        if (!m_bConnected) {
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), true);
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE"), false);
        }
        if (!bConfirmExpertMenu(property, value.toInt()))
            return;
        // The expert menu switched on a newer sensor: the window sizes of the menu left go back
        // to their defaults (the flag still tells the menu as it was).
        QtProperty* operationMode = poFindSubProperty(data()->poRootProperty, "OPERATIONMODE1");
        const bool warned = operationMode && data()->poEnumManager->value(operationMode) < 2;
        if (m_nVersion >= 18 && m_bConnected && m_bInSync && warned && property->propertyId() == QLatin1String("ExpertMenu")) {
            QPointer<SensorWindow> self(this);
            if (m_bExpertMenu && m_nSensorMode == 2)
                vResetWindowSizes(2, QString());
            else if (m_bExpertMenu && m_nSensorMode == 0)
                vResetPlainWindowSizes();
            else if (!m_bExpertMenu && m_nSensorMode == 0)
                vResetHslWindowSizes();
            else if (!m_bExpertMenu && m_nSensorMode == 2)
                vResetWindowSizes(0, QString());
            if (!self)
                return;
        }
        // A newer sensor's operation mode (but the colour values) starts with fresh window sizes.
        if (m_nVersion >= 18 && m_bConnected && property->propertyId() == QLatin1String("OPERATIONMODE1")
            && value.toInt() != 2) {
            QPointer<SensorWindow> self(this);
            vResetWindowSizes(value.toInt(), QString());
            if (!self)
                return;
        }
        vApplyEnumeratorLists(property);
        if (property->propertyId().startsWith(QLatin1Char('A')) || !m_bConnected)
            vUpdateOutputVisibility();
        // Offline, the chart page follows the two enumerators it depends on.
        if (!m_bConnected
            && (property->propertyId() == QLatin1String("ExpertMenu") || property->propertyId() == QLatin1String("OPERATIONMODE1")))
            vUpdateColorToolTabs();
    }
    SerialSensorWindow::prepareForDelayChange(property, value);
    data()->poSendDelayTimer->stop();
    sendDelayValue();
}

bool SensorWindow::bConfirmExpertMenu(QtProperty* property, int index)
{
    if (property->propertyId() != QLatin1String("ExpertMenu") || m_nVersion < 18 || !m_bInSync)
        return true;
    QtProperty* mode = poFindSubProperty(data()->poRootProperty, "OPERATIONMODE1");
    if (!mode || data()->poEnumManager->value(mode) >= 2)
        return true;
    QPointer<SensorWindow> self(this);
    const QMessageBox::StandardButton answer = Utils::Prompt::warning(
        this, tr("Expert menu warning"),
        tr("If you switch from expert menu on to off, you have to Teach-in the outputs again and set new windows sizes."),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (!self)
        return false;
    if (answer == QMessageBox::Ok)
        return true;
    // Refused: the menu as it was, nothing sent.
    vSetPropertyValueQuietly(property, index == 0 ? 1 : 0);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Dependent properties

void SensorWindow::vShowDependent(const QString& id, bool visible)
{
    QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
    if (!property || !data()->poPropertyBrowser)
        return;
    for (QtBrowserItem* item : data()->poPropertyBrowser->topLevelItems())
        vSetBrowserItemVisible(item, property, visible);
}

const SensorWindow::Tree* SensorWindow::poChosenItem(QtProperty* enumerator) const
{
    const Tree* node = poFindTreeNode(enumerator->propertyId());
    const Tree* owner = node ? poItemsNode(*node) : nullptr;
    const Tree* items = CommandDescription::poOptionalChild(owner, QStringLiteral("items"));
    if (!items)
        return nullptr;
    const int index = data()->poEnumManager->value(enumerator);
    int position = 0;
    for (const auto& item : *items) {
        if (position++ == index)
            return &item.second;
    }
    return nullptr;
}

void SensorWindow::vApplyEnumeratorLists(QtProperty* enumerator)
{
    if (const Tree* item = poChosenItem(enumerator)) {
        vApplyDisableList(*item, enumerator->propertyId());
        vApplyEnableList(*item, enumerator->propertyId());
    }
}

void SensorWindow::vApplyDisableList(const Tree& item, const QString& enumId)
{
    const Tree* disable = CommandDescription::poOptionalChild(&item, QStringLiteral("disable"));
    if (!disable)
        return;
    const QString prefix = CommandDescription::oSwitchEnumPrefix(
        disable, [this](const QString& enumerator) { return nRealValue(enumerator); });
    const Tree* list = prefix.isEmpty() ? disable : CommandDescription::poOptionalChild(disable, prefix);
    if (!list)
        return;
    for (const auto& entry : *list) {
        for (const QString& id : CommandDescription::oExpandDependencyIds(CommandDescription::oNodeValue(entry.second), enumId))
            vShowDependent(id, false);
    }
}

void SensorWindow::vApplyEnableList(const Tree& item, const QString& enumId)
{
    const Tree* enable = CommandDescription::poOptionalChild(&item, QStringLiteral("enable"));
    if (!enable)
        return;
    QString prefix = CommandDescription::oSwitchEnumPrefix(
        enable, [this](const QString& enumerator) { return nRealValue(enumerator); });
    if (!prefix.isEmpty() && m_nSensorMode == 2 && enumId != QLatin1String("OPERATIONMODE1"))
        prefix = QStringLiteral("switchenum.equalto.value_2");
    const Tree* list = prefix.isEmpty() ? enable : CommandDescription::poOptionalChild(enable, prefix);
    if (!list)
        return;
    for (const auto& entry : *list) {
        QString text = CommandDescription::oNodeValue(entry.second);
        text.replace(QStringLiteral("{ENUMID}"), enumId);
        if (text == QLatin1String("OPERATIONMODE") || text == QLatin1String("OPERATIONMODE1")) {
            vApplyVersionVisibility();
            text = oOperationModeId();
        }
        for (const QString& id : CommandDescription::oExpandDependencyIds(text, enumId))
            vShowDependent(id, true);
    }
}

bool SensorWindow::bShownBelow(QtBrowserItem* item, QtProperty* property) const
{
    // Only rows whose parents are all shown count.
    for (QtBrowserItem* child : item->children()) {
        if (!data()->poPropertyBrowser->isItemVisible(child))
            continue;
        if (child->property() == property || bShownBelow(child, property))
            return true;
    }
    return false;
}

bool SensorWindow::bIsPropertyShown(QtProperty* property) const
{
    if (!m_bWritingAll)
        return true;
    if (!property || !data()->poPropertyBrowser)
        return false;
    for (QtBrowserItem* item : data()->poPropertyBrowser->topLevelItems()) {
        if (!data()->poPropertyBrowser->isItemVisible(item) || !bShownBelow(item, property))
            return false;
    }
    return true;
}

void SensorWindow::vRefreshAffectedIds(const Tree& node, int output)
{
    // Without an expert menu there is no list to choose.
    if (!poFindSubProperty(data()->poRootProperty, "ExpertMenu"))
        return;
    const auto realValue = [this](const QString& enumerator) { return nRealValue(enumerator); };
    QString name;
    if (m_nSensorMode == 2) {
        name = QStringLiteral("idsaffected2");
    } else {
        name = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0
                   ? QStringLiteral("idsaffected")
                   : QStringLiteral("idsaffected1");
        const QString prefix = CommandDescription::oSwitchEnumPrefix(CommandDescription::poOptionalChild(&node, name),
                                                                     realValue);
        if (!prefix.isEmpty())
            name += QLatin1Char('.') + prefix;
    }
    const Tree* list = CommandDescription::poOptionalChild(&node, name);
    if (!list)
        return;
    // The values set here are the sensor's: they start no write.
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    QPointer<SensorWindow> self(this);
    for (const auto& entry : *list) {
        const QString id = CommandDescription::oExpandIndexDecimal(CommandDescription::oNodeValue(entry.second), output);
        QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
        if (!property)
            continue;
        qint64 value = -1;
        if (!bReadPropertyValue(id, &value))
            value = -1;
        if (!self)
            return;
        if (property->propertyManager() != data()->poEnumManager) {
            vSetDeviceValue(id, value);
            continue;
        }
        const int index = realInts().nIndexOfRealValue(id, int(value));
        if (index >= 0) {
            vSetPropertyValueQuietly(property, index);
        } else if (value == 0) {
            vSetPropertyValueQuietly(property, 0);
            break;
        } else {
            if (QtProperty* custom =
                    poFindSubProperty(data()->poRootProperty, QStringLiteral("%1Custom").arg(id).toStdString()))
                vSetPropertyValueQuietly(custom, int(value));
            vSetPropertyValueQuietly(property, realInts().nLastEnumIndex(id));
        }
    }
    enableTreeDataHandling(handling);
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
    context.nSensorMode = m_nSensorMode;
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

void SensorWindow::vWaitWithEvents()
{
    QEventLoop wait;
    QTimer::singleShot(Utils::Platform::Pause::scaled(22000), &wait, &QEventLoop::quit);
    wait.exec();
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
        vApplyStoredThresholds();
    if (self)
        m_poOutputBox->setCurrentIndex(0);
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    SettingsSteps steps;
    // A custom value the file holds shows its row.
    steps.fTaken = [this] {
        for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
            const QString id = property->propertyId();
            if (id.contains(QLatin1String("Custom")) && property->propertyManager() == data()->poIntManager
                && data()->poIntManager->value(property) > 0)
                vSetPropertyVisible(id, true);
        }
        vUpdateColorToolTabs();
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
            vApplyStoredThresholds();
        if (!self)
            return false;
        vShowInitProgress(false);
        vSetLiveData(m_poLiveData->isChecked());
        return m_bConnected;
    };
    return bOpenSettingsFile(fileName, steps);
}


// ---------------------------------------------------------------------------------------------
// Chart thresholds, chart pages in settings files, window sizes

void SensorWindow::vCreateOutputCombo(int index)
{
    if (!m_poOutputBox) {
        m_poOutputBox = new QComboBox(this);
        m_poOutputBox->setObjectName(QStringLiteral("outputBox"));
        // Rebuilt in another language, the box takes the width of the new items.
        m_poOutputBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_poOperationsBar->addWidget(m_poOutputBox);
    }
    for (int i = 1; i <= sensor().outputs(); ++i)
        m_poOutputBox->insertItem(i - 1, tr("Output") + QString::number(i));
    // The choice made here reads no thresholds.
    m_poOutputBox->setCurrentIndex(index);
    connect(m_poOutputBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SensorWindow::slotCurrentOutputChanged);
}

void SensorWindow::vChooseOutputOf(const QString& id)
{
    QRegExp output(QStringLiteral("A([0-9]+)[Custom]*"));
    if (output.indexIn(id) < 0)
        return;
    const int n = output.cap(1).toInt();
    if (n - 1 >= 0 && n - 1 <= 98 && n - 1 < m_poOutputBox->count())
        m_poOutputBox->setCurrentIndex(n - 1);
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    if (!m_bConnected || m_bWritingAll || index < 0)
        return;
    QPointer<SensorWindow> self(this);
    m_poKeepAlive->stop();
    {
        SessionWork::Scope scope(work(), tr("Reading the thresholds"));
        bReadChartThresholds(index + 1);
        if (!self)
            return;
        updateChartThresholds(index + 1);
    }
    if (m_bConnected)
        vSetLiveData(m_poLiveData->isChecked());
}

QString SensorWindow::oThresholdPrefix(const Tree* thresholds) const
{
    QString prefix = CommandDescription::oSwitchEnumPrefix(
        thresholds, [this](const QString& enumerator) { return nRealValue(enumerator); });
    if (!prefix.isEmpty())
        prefix += QLatin1Char('.');
    if (m_nVersion >= 18)
        prefix = m_nSensorMode == 1 ? QStringLiteral("switchenum.equalto.value_1.")
                                    : QStringLiteral("switchenum.equalto.value_0.");
    return prefix;
}

bool SensorWindow::bReadChartThreshold(const Tree& chart, int output)
{
    const Tree* thresholds = CommandDescription::poOptionalChild(&chart, QStringLiteral("thresholds"));
    if (!thresholds)
        return true;
    const HestaChartPages::ThresholdEntry* entry =
        m_poCharts->poEntry(CommandDescription::oTreeValue(&chart, QStringLiteral("id")));
    Utils::ThresholdWindowWidget* marks = entry ? m_poCharts->poMarks(entry->component) : nullptr;
    if (!marks)
        return true;
    // The values set here are the sensor's: they start no write.
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    struct Restore
    {
        SensorWindow* window;
        bool handling;
        ~Restore() { window->enableTreeDataHandling(handling); }
    } restore{this, handling};
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    const int component = entry->component;
    const QString p = oThresholdPrefix(thresholds);
    const auto key = [&](const char* path) { return CommandDescription::oTreeValue(thresholds, p + QLatin1String(path)); };
    marks->setReadOnly(key("readOnly") == QLatin1String("true"));
    if (key("visible") == QLatin1String("false")) {
        marks->enableLowerMark(false);
        marks->enableUpperMark(false);
        manager->setHasWindows(output, component, false);
        return true;
    }
    marks->enableLowerMark(true);
    marks->enableUpperMark(true);
    QString command = key("read.command");
    if (command.isEmpty())
        return true;
    const QString expect = key("read.expect");
    const bool hex = key("read.matchType") == QLatin1String("hex");
    bool timed = false;
    const int timeout = key("read.customTimeout").toInt(&timed);
    command = CommandDescription::oExpandIndexFromId(command, QString::number(output));
    QPointer<SensorWindow> self(this);
    const QString answer = oSendCommand(command, expect, timed ? timeout : -1);
    if (!self || answer.isEmpty())
        return false;
    QRegExp expression(expect);
    if (expression.indexIn(answer) < 0)
        return false;
    const Tree* read = CommandDescription::poOptionalChild(thresholds, p + QStringLiteral("read"));
    if (!read)
        return false;
    QList<unsigned int> values;
    for (const auto& child : *read) {
        if (values.size() >= 4)
            break;
        if (child.first != "matchGroup")
            continue;
        const int group = CommandDescription::oNodeValue(child.second).trimmed().toInt();
        values << expression.cap(group).toUInt(nullptr, hex ? 16 : 10);
    }
    if (values.isEmpty())
        return false;
    if (values.size() == 4) {
        manager->setHasWindows(output, component, true);
        manager->setThresholdConstant(output, component, 32768);
        manager->setFromValues(unsigned(output), component, values.at(0), values.at(1), values.at(2), values.at(3));
    } else {
        manager->setThresholdConstant(output, component, 0);
        manager->setHasWindows(output, component, false);
        manager->setFromValues(unsigned(output), component, values.at(0), values.at(0), values.at(0), values.at(0));
    }
    const int noise = values.size() == 4 ? int(values.at(0)) - int(values.at(1)) : 0;
    // The simple colour view follows the hue, saturation and lightness windows.
    if (WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() == 0 && m_nSensorMode == 0) {
        const double high = manager->high(unsigned(output), component);
        const double low = manager->low(unsigned(output), component);
        if (component == 5) {
            m_poCharts->hueMarks()->setUpperMark(10000000);
            m_poCharts->hueMarks()->setLowerMark(-10000000);
        } else if (component == 6 || component == 7) {
            Utils::ThresholdWindowWidget* simple =
                component == 6 ? m_poCharts->saturationMarks() : m_poCharts->lightnessMarks();
            simple->setUpperMark(std::min(high / 16, 512.0));
            simple->setLowerMark(std::max(low / 16, 0.0));
            simple->setNoise(noise / 16, -1);
        }
    }
    marks->setNoise(noise, -1);
    return true;
}

bool SensorWindow::bReadChartThresholds(int output)
{
    QPointer<SensorWindow> self(this);
    const Tree* chartData = nullptr;
    try {
        chartData = &sensor().chartData();
    } catch (const boost::property_tree::ptree_bad_path&) {
        return true;
    }
    for (const auto& page : *chartData) {
        if (page.first != "tab")
            continue;
        for (const auto& chart : page.second) {
            if (chart.first != "chart")
                continue;
            // The first that fails ends the read; the charts after it keep what they held.
            if (!bReadChartThreshold(chart.second, output) || !self)
                return false;
        }
    }
    updateChartThresholds(1);
    return true;
}

bool SensorWindow::bWriteChartThreshold(int output, int component)
{
    const HestaChartPages::ThresholdEntry* entry = m_poCharts->poEntryOf(component);
    if (!entry)
        return false;
    const QString p = oThresholdPrefix(entry->thresholds);
    const auto key = [&](const char* path) {
        return CommandDescription::oTreeValue(entry->thresholds, p + QLatin1String(path));
    };
    QString command = CommandDescription::oExpandIndexHex(key("write.command"), output);
    if (command.isEmpty())
        return false;
    const QString text = QString::fromStdString(m_poCharts->thresholds()->toHexString(unsigned(output), component));
    const QString parameter = key("write.param1.size").trimmed() == QLatin1String("16") ? text : text.left(4);
    command.replace(QRegExp(QStringLiteral("\\{param[0-9]\\}")), parameter);
    bool timed = false;
    const int timeout = key("write.customTimeout").toInt(&timed);
    return !oSendCommand(command, key("write.expect"), timed ? timeout : -1).isEmpty();
}

void SensorWindow::updateChartThresholds(int output)
{
    m_poCharts->vShowThresholds(output);
    // The marks just drawn take the operation mode's rule (hidden zones, out-of-view marks).
    vApplyOperationMode();
}

void SensorWindow::vApplyStoredThresholds()
{
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    QPointer<SensorWindow> self(this);
    for (auto it = m_oThresholdTexts.constBegin(); it != m_oThresholdTexts.constEnd(); ++it) {
        const QStringList pieces = it.value().split(QLatin1Char(';'), Qt::KeepEmptyParts);
        for (int k = 0; k < pieces.size(); ++k) {
            if (pieces.at(k).isEmpty())
                continue;
            const double value = pieces.at(k).toDouble();
            if (k % 2 == 0) {
                manager->setLow(unsigned(it.key()), k / 2, value);
                continue;
            }
            manager->setHigh(unsigned(it.key()), (k - 1) / 2, value);
            if (m_bConnected && isOnline()) {
                bWriteChartThreshold(it.key(), (k - 1) / 2);
                if (!self)
                    return;
            }
        }
    }
    updateChartThresholds(1);
}

QVector<QPair<QString, QString>> SensorWindow::oChartAttributes(const QString& element)
{
    QVector<QPair<QString, QString>> attributes;
    if (element == QLatin1String("chartdata")) {
        QList<HestaChartPages::Page> pages = m_poCharts->pages();
        // Sensor mode 1 keeps no colour-tool charts.
        if (m_nSensorMode == 1)
            pages = pages.mid(0, std::max(0, pages.size() - 2));
        for (const HestaChartPages::Page& page : pages)
            attributes.append(qMakePair(page.id, QString::fromStdString(page.chart->dataToString())));
        if (m_nVersion >= 18)
            attributes.append(qMakePair(QStringLiteral("HSLSIMPLE"),
                                        QString::fromStdString(m_poCharts->hslChart()->dataToString())));
        return attributes;
    }
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    const auto number = [](double value) { return QString::number(qint64(value)); };
    QPointer<SensorWindow> self(this);
    for (int output = 1; output <= sensor().outputs(); ++output) {
        // The sensor's thresholds are the ones saved.
        if (m_bConnected && isOnline()) {
            SessionWork::Scope scope(work(), tr("Reading the thresholds"));
            bReadChartThresholds(output);
            if (!self)
                return attributes;
        }
        QString text;
        for (int pair = 0; pair < manager->getComponentCount(); ++pair)
            text += number(manager->low(unsigned(output), pair)) + QLatin1Char(';')
                    + number(manager->high(unsigned(output), pair)) + QLatin1Char(';');
        attributes.append(qMakePair(QStringLiteral("threshold%1").arg(output), text));
    }
    const auto simple = [&](int pair, bool high) {
        const double value = high ? manager->high(1, pair) : manager->low(1, pair);
        return QString::number(qint64(value) / 16);
    };
    attributes.append(qMakePair(QStringLiteral("SATSIMPLELOW"), simple(6, false)));
    attributes.append(qMakePair(QStringLiteral("SATSIMPLEHIGH"), simple(6, true)));
    attributes.append(qMakePair(QStringLiteral("LIGHTSIMPLELOW"), simple(7, false)));
    attributes.append(qMakePair(QStringLiteral("LIGHTSIMPLEHIGH"), simple(7, true)));
    attributes.append(qMakePair(QStringLiteral("HUESIMPLELOW"), number(m_poCharts->hueMarks()->getLowerMark())));
    attributes.append(qMakePair(QStringLiteral("HUESIMPLEHIGH"), number(m_poCharts->hueMarks()->getUpperMark())));
    return attributes;
}

void SensorWindow::vTakeChartAttributes(const QString& element, const QHash<QString, QString>& attributes)
{
    if (element == QLatin1String("chartdata")) {
        for (const HestaChartPages::Page& page : m_poCharts->pages()) {
            page.chart->clear();
            if (attributes.contains(page.id))
                page.chart->setDataFromString(attributes.value(page.id).toStdString(), ';');
        }
        m_poCharts->hslChart()->clear();
        if (attributes.contains(QStringLiteral("HSLSIMPLE")))
            m_poCharts->hslChart()->setDataFromString(attributes.value(QStringLiteral("HSLSIMPLE")).toStdString(), ';');
        m_poChartBar->setEnabled(true);
        return;
    }
    m_oThresholdTexts.clear();
    for (int output = 1; output <= sensor().outputs(); ++output)
        m_oThresholdTexts.insert(output, attributes.value(QStringLiteral("threshold%1").arg(output)));
    const auto mark = [&attributes](const char* name, Utils::ThresholdWindowWidget* widget, bool upper) {
        const QString key = QLatin1String(name);
        if (!attributes.contains(key))
            return;
        const double value = attributes.value(key).toDouble();
        if (upper)
            widget->setUpperMark(value);
        else
            widget->setLowerMark(value);
    };
    mark("SATSIMPLEHIGH", m_poCharts->saturationMarks(), true);
    mark("SATSIMPLELOW", m_poCharts->saturationMarks(), false);
    mark("LIGHTSIMPLELOW", m_poCharts->lightnessMarks(), false);
    mark("LIGHTSIMPLEHIGH", m_poCharts->lightnessMarks(), true);
    mark("HUESIMPLELOW", m_poCharts->hueMarks(), false);
    mark("HUESIMPLEHIGH", m_poCharts->hueMarks(), true);
}

void SensorWindow::vClearHistory()
{
    QPointer<SensorWindow> self(this);
    const QMessageBox::StandardButton answer =
        Utils::Prompt::warning(this, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No);
    if (!self || answer != QMessageBox::Yes)
        return;
    for (const HestaChartPages::Page& page : m_poCharts->pages())
        page.chart->clear();
    m_poChartBar->setEnabled(false);
    if (m_nVersion >= 18)
        m_poCharts->hslChart()->clear();
}

void SensorWindow::vResetWindowSizes(int mode, const QString& value)
{
    vResetWindowSizesOf(mode, value, false);
}

void SensorWindow::vResetHslWindowSizes()
{
    vResetWindowSizesOf(1, QString(), false);
}

void SensorWindow::vResetPlainWindowSizes()
{
    vResetWindowSizesOf(1, QString(), true);
}

void SensorWindow::vResetWindowSizesOf(int mode, const QString& value, bool plain)
{
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    QPointer<SensorWindow> self(this);
    const QString colourExpect = QStringLiteral("0M0O0c[0-9A-F]{1}[A-Z]{1}[0-9A-F]{4}");
    const auto reset = [this](const QString& id) {
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString()))
            vSetPropertyValueQuietly(property, 2);
        vSetPropertyVisible(id + QStringLiteral("Custom"), false);
    };
    for (int output = 1; output <= sensor().outputs() && self && m_bConnected; ++output) {
        const QString n = QString::number(output, 16);
        const QString number = QString::number(output);
        if (mode == 0) {
            const QStringList letters{"R", "R", "O", "Y", "G", "B", "V"};
            for (const QString& letter : letters) {
                oSendCommand(QStringLiteral("0O0c") + n + letter + QStringLiteral("0082"), colourExpect);
                if (!self)
                    return;
            }
            for (const char* colour : {"HR", "HO", "HY", "HG", "HB", "HV"})
                reset(QStringLiteral("WindowsSize") + QLatin1String(colour) + QStringLiteral("A") + number);
        } else if (plain) {
            oSendCommand(QStringLiteral("0O0b") + n + QStringLiteral("0078"), QStringLiteral("0M0O0b[0-9A-F]{1,2}([0-9A-F]{4})"));
            if (!self)
                return;
            reset(QStringLiteral("WindowsSizeA") + number);
        } else {
            const QString size = mode == 2 ? (value.isEmpty() ? QStringLiteral("003C") : value) : QStringLiteral("0082");
            oSendCommand(QStringLiteral("0O0c") + n + size, QStringLiteral("0M0O0c[0-9A-F]{1}[0-9A-F]{4}"));
            if (!self)
                return;
            reset((mode == 2 ? QStringLiteral("WindowsSizeA") : QStringLiteral("WindowsSizeHA")) + number);
        }
        for (const char* kind : {"0O0e", "0O0d"}) {
            oSendCommand(QLatin1String(kind) + n + QStringLiteral("0082"),
                         QStringLiteral("0M0O0[de]{1,1}[0-9A-F]{1}[0-9A-F]{4}"));
            if (!self)
                return;
        }
        reset(QStringLiteral("WindowsSizeSA") + number);
        reset(QStringLiteral("WindowsSizeLA") + number);
    }
    if (self)
        enableTreeDataHandling(handling);
}

void SensorWindow::vShowModePage(QWidget* page, const QString& title)
{
    if (!page)
        return;
    // Only the HSL Simple page comes and goes with the mode; every catalogue page stays a tab,
    // each under a title of its own.
    if (page == m_poCharts->hslPage()) {
        m_poCharts->vShowHslPage(true);
        return;
    }
    m_poCharts->vShowHslPage(false);
    QTabWidget* tabs = m_poCharts->tabs();
    if (tabs->indexOf(page) < 0)
        tabs->addTab(page, title);
    else
        tabs->setTabText(tabs->indexOf(page), title);
}

void SensorWindow::vSetModePageTitle(const QString& title)
{
    // The mode's title goes to the colour page (the last catalogue page).
    QTabWidget* tabs = m_poCharts->tabs();
    const int index = m_poCharts->pages().isEmpty() ? -1 : tabs->indexOf(m_poCharts->pages().last().widget);
    if (index >= 0)
        tabs->setTabText(index, title);
}

void SensorWindow::vShowColourPageAfterReset()
{
    vShowModePage(m_poCharts->pages().isEmpty() ? nullptr : m_poCharts->pages().last().widget,
                  QStringLiteral("ROYGBV"));
    vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
}

void SensorWindow::vApplyOperationMode()
{
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    const int expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt();
    const int mode = WindowSessionView::oTreeValue(this, oOperationModeId()).toInt();
    const int count = m_poCharts->nComponents();
    int limit = 4095;
    const auto channels = [this, count](bool shown) {
        for (int i = 0; i <= count - 3; ++i) {
            Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(i);
            marks->setBothWindowZoneVisible(shown);
            if (shown)
                continue;
            marks->setLowerMark(-100000.0);
            marks->enableLowerMark(false);
            marks->setNoise(0, -1);
        }
    };
    const auto lastTwo = [this, count](double lower, double upper) {
        for (int i = std::max(0, count - 2); i < count; ++i) {
            m_poCharts->poMarks(i)->setLowerMark(lower);
            m_poCharts->poMarks(i)->setUpperMark(upper);
        }
    };
    QWidget* colourPage = m_poCharts->pages().isEmpty() ? nullptr : m_poCharts->pages().last().widget;
    const int lastPageMode = m_nPageMode;
    m_nPageMode = -1;
    if (m_nVersion < 18) {
        m_nSensorMode = mode == 1 ? 1 : 0;
        if (m_nSensorMode == 1) {
            lastTwo(-1000001.0, -1000000.0);
            channels(false);
            for (int i = 0; i <= count - 3; ++i)
                m_poCharts->poMarks(i)->setLowerMark(-1000000.0);
        } else {
            channels(true);
        }
    } else if (mode == 0) {
        m_nSensorMode = 2;
        channels(true);
        if (expert == 0)
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        for (int n = 1; n <= sensor().outputs(); ++n)
            vSetPropertyVisible(QStringLiteral("TEACHASSIGNMENTA%1").arg(n), false);
    } else if (mode == 1) {
        m_nSensorMode = 0;
        channels(true);
        // The page is swapped when the mode changes; the marks' redraws apply the same mode again
        // and would each cost another page.
        m_nPageMode = expert == 0 ? 0 : 1;
        const bool swap = m_nPageMode != lastPageMode;
        if (expert == 0) {
            if (swap)
                vShowModePage(m_poCharts->hslPage(), tr("HSL"));
            limit = 255;
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        } else if (swap) {
            vShowModePage(colourPage, tr("HSL"));
        }
    } else {
        m_nSensorMode = 1;
        lastTwo(-100001.0, 1000000.0);
        channels(false);
        if (expert == 0)
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
    }
    if (m_nVersion >= 18) {
        for (int n = 1; n <= sensor().outputs(); ++n) {
            if (QtProperty* custom = poFindSubProperty(data()->poRootProperty, QStringLiteral("WindowsSizeA%1Custom").arg(n).toStdString()))
                data()->poIntManager->setMaximum(custom, limit);
        }
    }
    for (int i = 0; i < count; ++i)
        m_poCharts->poMarks(i)->setReadOnly(false);
    Utils::Charts::GenericChart* sixth = m_poCharts->poChartOfSource(6);
    if (sixth)
        sixth->setLayoutRowVisible(2, m_nSensorMode != 1);
    vSetModePageTitle(m_nSensorMode == 1 ? QStringLiteral("ROYGBV") : QStringLiteral("HSL"));
    for (int n = 1; n <= sensor().outputs(); ++n) {
        for (int i = std::max(0, count - 2); i < count; ++i)
            m_poCharts->thresholds()->setHasWindows(n, i, m_nSensorMode != 1);
    }
    vUpdateOutputVisibility();
    vUpdateChartTitles();
    enableTreeDataHandling(handling);
}

void SensorWindow::vUpdateChartTitles()
{
    const int mode = WindowSessionView::oTreeValue(this, oOperationModeId()).toInt();
    static const char* const kColours[] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Orange"), QT_TR_NOOP("Yellow"),
                                           QT_TR_NOOP("Green"), QT_TR_NOOP("Blue"), QT_TR_NOOP("Violett")};
    static const char* const kHues[] = {QT_TR_NOOP("Hue R"), QT_TR_NOOP("Hue O"), QT_TR_NOOP("Hue Y"),
                                        QT_TR_NOOP("Hue G"), QT_TR_NOOP("Hue B"), QT_TR_NOOP("Hue V")};
    QStringList titles;
    for (int k = 0; k < 6; ++k)
        titles << tr(mode == 1 ? kColours[k] : kHues[k]);
    if (mode == 1 && m_nVersion < 18)
        titles << QStringLiteral(" ") << QStringLiteral(" ");
    else
        titles << tr("Saturation") << tr("Lightness");
    if (m_nVersion >= 18 && mode == 0)
        vSetModePageTitle(QStringLiteral("ROYGBVSL"));
    for (int k = 0; k < titles.size(); ++k) {
        if (Utils::Charts::GenericChart* chart = m_poCharts->poChartOfSource(k))
            chart->setPlotTitle(m_poCharts->nPlotOfSource(k), titles.at(k).toStdString(), true, std::string(), true);
    }
}

void SensorWindow::vUpdateColorToolTabs()
{
    if ((m_bConnected && !m_bInSync) || m_poCharts->tabs()->count() == 0)
        return;
    const int expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt();
    const int mode = WindowSessionView::oTreeValue(this, QStringLiteral("OPERATIONMODE1")).toInt();
    Utils::Charts::GenericChart* sixth = m_poCharts->poChartOfSource(6);
    QWidget* colourPage = m_poCharts->pages().isEmpty() ? nullptr : m_poCharts->pages().last().widget;
    const auto row = [sixth](bool shown) {
        if (sixth)
            sixth->setLayoutRowVisible(2, shown);
    };
    if (expert == 0) {
        if (mode == 1) {
            vShowModePage(m_poCharts->hslPage(), tr("HSL"));
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        } else if (mode == 2) {
            row(false);
            vSetModePageTitle(QStringLiteral("ROYGBV"));
        } else {
            vSetModePageTitle(QStringLiteral("ROYGBVSL"));
            row(true);
            vShowModePage(colourPage, tr("HSL"));
        }
        return;
    }
    row(mode != 2);
    vSetModePageTitle(mode == 2 ? QStringLiteral("ROYGBV") : QStringLiteral("HSL"));
    vShowModePage(colourPage, tr("HSL"));
}

void SensorWindow::vRunPostActions(const Tree* node)
{
    const Tree* actions = CommandDescription::poOptionalChild(node, QStringLiteral("write.postactions"));
    if (!actions)
        return;
    QPointer<SensorWindow> self(this);
    for (const auto& action : *actions) {
        if (CommandDescription::oNodeValue(action.second) != QLatin1String("readThresholds"))
            continue;
        const int output = m_poOutputBox->currentIndex() + 1;
        bReadChartThresholds(output);
        if (!self)
            return;
        updateChartThresholds(output);
    }
}

void SensorWindow::vAfterEnumeratorWrite(const QString& id)
{
    QPointer<SensorWindow> self(this);
    vApplyOperationMode();
    if (id.contains(QLatin1String("OPERATIONMODE"))) {
        m_bThresholdsBusy = false;
        bReadChartThresholds(1);
        if (!self)
            return;
    }
    if (id == QLatin1String("ExpertMenu") && m_nVersion >= 18) {
        bReadChartThresholds(1);
        if (!self)
            return;
        m_poOutputBox->setCurrentIndex(0);
        if (Utils::Charts::GenericChart* chart = m_poCharts->poChartOfSource(0))
            chart->vResetTimelineZoom();
    }
}

const SensorWindow::Tree* SensorWindow::poAffectedList(const Tree* thresholds, const QString& name) const
{
    QString path = name;
    if (m_nSensorMode == 2 && poFindSubProperty(data()->poRootProperty, "ExpertMenu")) {
        path += WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() == 1
                    ? QStringLiteral(".switchenum.equalto.value_2")
                    : QStringLiteral(".switchenum.equalto.value_0");
    } else {
        const QString prefix =
            CommandDescription::oSwitchEnumPrefix(CommandDescription::poOptionalChild(thresholds, name),
                                                  [this](const QString& enumerator) { return nRealValue(enumerator); });
        if (!prefix.isEmpty())
            path += QLatin1Char('.') + prefix;
    }
    return CommandDescription::poOptionalChild(thresholds, path);
}

void SensorWindow::chartThresholdChanged(int component, unsigned int mark, double position)
{
    if (!m_bConnected || !isOnline())
        return;
    QPointer<SensorWindow> self(this);
    m_bThresholdsBusy = true;
    m_poKeepAlive->stop();
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    const int output = m_poOutputBox->currentIndex() + 1;
    const int value = std::min(8190, std::max(0, int(position)));
    // The sensor's windows again, the marks on them, polling as the user has it.
    const auto finish = [this, self, output](bool busy) {
        if (!self)
            return;
        bReadChartThresholds(output);
        if (!self)
            return;
        updateChartThresholds(output);
        m_bThresholdsBusy = busy;
        if (m_bConnected)
            vSetLiveData(m_poLiveData->isChecked());
    };
    {
        SessionWork::Scope scope(work(), tr("Writing the thresholds"));
        if (mark != 0) {
            manager->setHigh(unsigned(output), component, value);
        } else if (value < manager->high(unsigned(output), component)) {
            manager->setLow(unsigned(output), component, value);
        } else if (manager->high(unsigned(output), component) == 0) {
            // A lower mark on an empty window clears it; nothing is written.
            manager->setHigh(unsigned(output), component, 0);
            manager->setLow(unsigned(output), component, -1);
            if (Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(component)) {
                marks->setUpperMark(0);
                marks->setLowerMark(0);
                marks->enableUpperMark(true);
                marks->enableLowerMark(true);
            }
            m_bThresholdsBusy = false;
            if (m_bConnected)
                vSetLiveData(m_poLiveData->isChecked());
            return;
        }
        const double high = manager->high(unsigned(output), component);
        const double low = manager->low(unsigned(output), component);
        const double half = (high - low) / 2;
        const bool expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
        if (m_nSensorMode == 2 && m_nVersion >= 18 && !expert) {
            oSendCommand(QStringLiteral("0O0b") + QString::number(output, 16) + QString::asprintf("%.4X", int(half)),
                         QStringLiteral("0M0O0b[0-9A-Fa-f]{1,2}([0-9A-F]{4})"));
            if (!self)
                return;
        }
        if (!bWriteChartThreshold(output, component)) {
            // Not confirmed: the marks go back to what the sensor holds.
            finish(false);
            return;
        }
        if (!self)
            return;
        if (!manager->hasWindows(output, component)) {
            finish(true);
            return;
        }
        const HestaChartPages::ThresholdEntry* entry = m_poCharts->poEntryOf(component);
        if (const Tree* list = entry ? poAffectedList(entry->thresholds, QStringLiteral("graphaffected")) : nullptr) {
            const bool firstOnly = m_nSensorMode == 2 && expert
                                   && WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() == 1;
            for (const auto& item : *list) {
                const HestaChartPages::ThresholdEntry* affected =
                    m_poCharts->poEntry(CommandDescription::oNodeValue(item.second));
                if (!affected)
                    continue;
                const int c = affected->component;
                const double otherHigh = manager->high(unsigned(output), c);
                const double otherLow = manager->low(unsigned(output), c);
                const int centre = int(otherLow + (otherHigh - otherLow) / 2);
                manager->setHigh(unsigned(output), c, centre + int(half));
                manager->setLow(unsigned(output), c, centre - int(half));
                bWriteChartThreshold(output, c);
                if (!self)
                    return;
                if (firstOnly)
                    break;
            }
        }
        vApplyWindowsAffected(output, component, int(half));
        if (!self)
            return;
    }
    finish(false);
}

void SensorWindow::vApplyWindowsAffected(int output, int component, int halfWidth)
{
    const HestaChartPages::ThresholdEntry* entry = m_poCharts->poEntryOf(component);
    if (!entry)
        return;
    const bool handling = isTreeDataHandling();
    const bool expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
    if (m_nSensorMode == 2 && m_nVersion >= 18 && !expert)
        enableTreeDataHandling(false);
    const Tree* list = poAffectedList(entry->thresholds, QStringLiteral("windowsaffected"));
    if (!list) {
        enableTreeDataHandling(handling);
        return;
    }
    QPointer<SensorWindow> self(this);
    for (const auto& item : *list) {
        const QString id = CommandDescription::oExpandIndexDecimal(CommandDescription::oNodeValue(item.second), output);
        QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
        if (!property || property->propertyManager() != data()->poEnumManager)
            continue;
        const int index = realInts().nIndexOfRealValue(id, halfWidth);
        if (index >= 0) {
            data()->poEnumManager->setValue(property, index);
        } else {
            if (QtProperty* custom = poFindSubProperty(data()->poRootProperty, (id + QStringLiteral("Custom")).toStdString()))
                vSetPropertyValueQuietly(custom, halfWidth);
            vSetPropertyVisible(id + QStringLiteral("Custom"), true);
            data()->poEnumManager->setValue(property, realInts().nLastEnumIndex(id));
        }
        if (!self)
            return;
    }
    enableTreeDataHandling(handling);
}

// ---------------------------------------------------------------------------------------------
// Follow-ups of a write: window sizes, teach read-back, centring

void SensorWindow::vFollowWrite(QtProperty* property)
{
    const QString id = property->propertyId();
    const int n = m_poOutputBox->currentIndex() + 1;
    const bool expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
    QPointer<SensorWindow> self(this);
    if (property->propertyManager() == data()->poEnumManager) {
        if (m_nVersion >= 18 && id.left(12) == QLatin1String("WindowsSizeA") && !expert
            && (m_nSensorMode == 0 || m_nSensorMode == 2))
            bWriteWindowSize(m_nSensorMode == 0);
        return;
    }
    const bool size = id.contains(QLatin1String("TEACHWIN")) || id.contains(QLatin1String("WindowsSize"));
    const bool teach = id.contains(QLatin1String("TEACHOK")) || id.contains(QLatin1String("TEACHNOK"));
    bool thresholds = teach || id.contains(QLatin1String("TEACHASSIGNMENTA"));
    if (size && !m_bThresholdsBusy) {
        if (!expert && m_nVersion >= 18 && (m_nSensorMode == 0 || m_nSensorMode == 2))
            bWriteWindowSize(m_nSensorMode == 0);
        if (!self)
            return;
        thresholds = true;
    }
    if (thresholds) {
        bReadChartThresholds(n);
        if (!self)
            return;
        updateChartThresholds(n);
    }
    if (const Tree* node = poFindTreeNode(id))
        vRefreshAffectedIds(*node, n);
    if (!self)
        return;
    if (size && m_nSensorMode == 2 && m_nVersion >= 18 && !expert)
        vApplyWindowSizeToThresholds();
    if (self && teach)
        vReadBackWindowSizes(id);
}

int SensorWindow::nWindowSizeOf(int output) const
{
    const QString id = QStringLiteral("WindowsSizeA%1").arg(output);
    QtProperty* size = poFindSubProperty(data()->poRootProperty, id.toStdString());
    int value = -1;
    if (size && data()->poEnumManager->value(size) <= 6)
        value = nRealValue(id);
    if (value < 0) {
        QtProperty* custom = poFindSubProperty(data()->poRootProperty, (id + QStringLiteral("Custom")).toStdString());
        value = custom ? data()->poIntManager->value(custom) : -1;
    }
    return value;
}

bool SensorWindow::bWriteWindowSize(bool scaled)
{
    const int output = m_poOutputBox->currentIndex() + 1;
    const int value = nWindowSizeOf(output);
    if (value < 0) {
        // Four hexadecimal digits carry no negative size.
        Utils::Prompt::warning(this, windowTitle(),
                               tr("The window size %1 of output %2 cannot be sent: it must not be negative.")
                                   .arg(value)
                                   .arg(output));
        return false;
    }
    const QString n = QString::number(output, 16);
    const int wide = scaled ? 16 * value : value;
    const struct
    {
        const char* prefix;
        int value;
    } requests[] = {{"0O0b", value}, {"0O0d", wide}, {"0O0e", wide}};
    QPointer<SensorWindow> self(this);
    for (const auto& request : requests) {
        const QString prefix = QLatin1String(request.prefix);
        oSendCommand(prefix + n + QString::asprintf("%.4X", request.value),
                     QStringLiteral("0M") + prefix + QStringLiteral("[0-9A-Fa-f]{1,2}([0-9A-F]{4})"));
        if (!self)
            return false;
    }
    return true;
}

void SensorWindow::vReadBackWindowSize(const QString& id)
{
    QtProperty* size = poFindSubProperty(data()->poRootProperty, id.toStdString());
    if (!size)
        return;
    qint64 read = -1;
    if (!bReadPropertyValue(id, &read))
        read = -1;
    const int value = int(read);
    if (value != 0) {
        const int index = realInts().nIndexOfRealValue(id, value);
        if (index >= 0) {
            vSetPropertyValueQuietly(size, index);
            vSetPropertyVisible(id + QStringLiteral("Custom"), false);
            if (index != 7)
                return;
        }
    }
    vSetPropertyVisible(id + QStringLiteral("Custom"), true);
    vSetPropertyValueQuietly(size, 7);
    if (QtProperty* custom = poFindSubProperty(data()->poRootProperty, (id + QStringLiteral("Custom")).toStdString()))
        vSetPropertyValueQuietly(custom, value);
}

void SensorWindow::vReadBackWindowSizes(const QString& id)
{
    if (m_nVersion < 18)
        return;
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    QPointer<SensorWindow> self(this);
    const int output = m_poOutputBox->currentIndex() + 1;
    const QString number = QString::number(output);
    const bool ok = id.contains(QLatin1String("TEACHOK"));
    const auto select = [this](const QString& size, int index) {
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, size.toStdString()))
            vSetPropertyValueQuietly(property, index);
        vSetPropertyVisible(size + QStringLiteral("Custom"), false);
    };
    if (WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0) {
        if (m_nSensorMode == 2) {
            for (const char* colour : {"HRA", "HOA", "HYA", "HGA", "HBA", "HVA"}) {
                vReadBackWindowSize(QStringLiteral("WindowsSize") + QLatin1String(colour) + number);
                if (!self)
                    return;
            }
        } else if (m_nSensorMode == 0) {
            select(QStringLiteral("WindowsSizeHA") + number, ok ? 6 : 0);
            oSendCommand(QStringLiteral("0O0c") + QString::number(output, 16) + (ok ? QStringLiteral("0514") : QStringLiteral("003C")),
                         QStringLiteral("0M0O0c[0-9A-F]{1,2}([0-9A-F]{4})"));
            if (!self)
                return;
            bReadChartThresholds(output);
            if (!self)
                return;
            updateChartThresholds(output);
        }
        for (const char* kind : {"SA", "LA"}) {
            vReadBackWindowSize(QStringLiteral("WindowsSize") + QLatin1String(kind) + number);
            if (!self)
                return;
        }
    } else if (m_nSensorMode == 2) {
        vReadBackWindowSize(QStringLiteral("WindowsSizeA") + number);
    } else if (m_nSensorMode == 0) {
        select(QStringLiteral("WindowsSizeA") + number, ok ? 6 : 0);
        bWriteWindowSize(true);
        if (self)
            bReadChartThresholds(output);
    }
    if (self)
        enableTreeDataHandling(handling);
}

void SensorWindow::vApplyWindowSizeToThresholds()
{
    const int output = m_poOutputBox->currentIndex() + 1;
    const int size = nWindowSizeOf(output);
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    QPointer<SensorWindow> self(this);
    for (int i = 0; i <= m_poCharts->nComponents() - 3; ++i) {
        const double low = manager->low(unsigned(output), i);
        const double high = manager->high(unsigned(output), i);
        const int centre = int(low + (high - low) * 0.5);
        const int newLow = std::max(0, centre - size);
        const int newHigh = centre + size;
        if (Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(i)) {
            marks->setLowerMark(newLow);
            marks->setUpperMark(newHigh);
        }
        manager->setLow(unsigned(output), i, newLow);
        manager->setHigh(unsigned(output), i, newHigh);
        bWriteChartThreshold(output, i);
        if (!self)
            return;
    }
}

void SensorWindow::vCoupledWindowChanged(int own, int other, unsigned int mark, double position)
{
    if (!m_bConnected || !isOnline())
        return;
    QPointer<SensorWindow> self(this);
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    const unsigned int output = unsigned(m_poOutputBox->currentIndex() + 1);
    m_poKeepAlive->stop();
    {
        SessionWork::Scope scope(work(), tr("Writing the thresholds"));
        if (mark == 1)
            manager->setHigh(output, own, int(position) * 16);
        else
            manager->setLow(output, own, int(position) * 16);
        if (!bWriteChartThreshold(int(output), own) || !self)
            return;
        const int half = int((manager->high(output, own) - manager->low(output, own)) / 2);
        const QString id = QStringLiteral("WindowsSizeA%1").arg(output);
        const bool handling = isTreeDataHandling();
        enableTreeDataHandling(false);
        if (QtProperty* custom = poFindSubProperty(data()->poRootProperty, (id + QStringLiteral("Custom")).toStdString()))
            vSetPropertyValueQuietly(custom, half / 16);
        vSetPropertyVisible(id + QStringLiteral("Custom"), true);
        if (QtProperty* size = poFindSubProperty(data()->poRootProperty, id.toStdString()))
            vSetPropertyValueQuietly(size, 7);
        enableTreeDataHandling(handling);
        // The coupled window keeps its centre; its low end stops at 0.
        const double otherLow = manager->low(output, other);
        const int centre = int(otherLow + (manager->high(output, other) - otherLow) / 2);
        manager->setHigh(output, other, centre + half);
        manager->setLow(output, other, std::max(0, centre - half));
        Utils::ThresholdWindowWidget* coupled = own == 6 ? m_poCharts->lightnessMarks() : m_poCharts->saturationMarks();
        const int h = half / 16;
        coupled->setUpperMark(h + centre / 16);
        coupled->setLowerMark(std::max(0, centre / 16 - h));
        bWriteChartThreshold(int(output), other);
        if (!self)
            return;
    }
    if (m_bConnected)
        vSetLiveData(m_poLiveData->isChecked());
}

} // namespace Core
} // namespace CorvelSensorPlugin
