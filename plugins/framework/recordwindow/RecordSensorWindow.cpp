#include "plugins/framework/recordwindow/RecordSensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/ChartGiveWay.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkPictureCentre.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/iolink/IoLinkWindowTransport.h"
#include "plugins/framework/recordwindow/RecordChart.h"
#include "plugins/framework/recordwindow/RecordDocks.h"
#include "plugins/framework/recordwindow/RecordImageDecoder.h"
#include "plugins/framework/recordwindow/RecordModelVisibility.h"
#include "plugins/framework/recordwindow/RecordParameterReread.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "plugins/framework/recordwindow/RecordProcessRows.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

TreeBuildPolicy recordTreePolicy(const RecordWindowFamily& family)
{
    TreeBuildPolicy policy;
    policy.bSkipIncompleteNodes = true;
    policy.bChoiceStrings = true;
    policy.bItemEditor = true;
    policy.bAddressRange = true;
    policy.bMarkReadOnlyEnumerators = true;
    policy.bHideRows = true;
    policy.oFixedItems = family.oFixedItems;
    // The write counter and serial number are read with the record, never addressed on their own;
    // the sensor number names the device variant.
    policy.oUnaddressedIds = QStringList{"WriteCounter", "SensorNumber", "SerialNumber"};
    return policy;
}

// What follows a row's caption in the process-data view.
const QLatin1String kCaptionGap("     ");

constexpr int kConnectTries = 5;
constexpr int kIdentifyTries = 5;
// Between two polls of the process data (the session's poll timer).
constexpr int kQueryIntervalMs = 85;
// The identity watchdog's period, and the checks of index 0 in one round before the sensor counts
// as lost (a check that passes on its second run keeps the connection).
constexpr int kWatchdogPeriodMs = 19000;
constexpr int kWatchdogChecks = 2;
// Consecutive polls left unanswered before the sensor counts as gone (the session counts them).
constexpr int kQueryMisses = 2;
constexpr int kBaudRate115200 = 2;
constexpr int kFetchTimeoutMs = 2000;
constexpr int kRecordReadAgain = 5;
constexpr int kRecordReadAgainPauseMs = 100;
constexpr int kRecordWritePauseMs = 90;
constexpr int kSendDelayMs = 400;  // from the last edit to the record's write
// Steps of 10 ms of the "updating..." popup.
constexpr int kReadAllSteps = 90;
constexpr int kWriteAllSteps = 170;
constexpr int kPermanentSteps = 180;
constexpr int kClosingSteps = 55;
constexpr int kTeachSendDelaySteps = 110;
constexpr int kOpenSettingsSteps = 60;
constexpr int kPropsUpdateSteps = 30;
constexpr int kResetBitPauseMs = 150;  // after the reset bit's write, before the record is read back

// A row the catalogue calls read-only (its "readOnly" tip) is never opened for editing.
bool bReadOnlyRow(const QtProperty* property)
{
    return property->statusTip() == QLatin1String("readOnly");
}

} // namespace

RecordSensorWindow::RecordSensorWindow(const Morlix::SensorBasic& sensor, const RecordWindowFamily& family,
                                       const QString& pluginName)
    : SensorWindowBase(sensor, nullptr, pluginName)
    , m_oFamily(family)
    , m_poUi(new Ui_SensorWindow(family.bChart ? Ui_SensorWindow::Layout::Record : Ui_SensorWindow::Layout::RecordPlain))
    , m_oSessionTransport(this, [this]() { return !m_poProgress || !m_poProgress->bShown(); })
{
    m_oSessionSchedule.nWritePauseMs = kRecordWritePauseMs;
    m_oSessionSchedule.dAnswerTimeoutMs = kFetchTimeoutMs;
    IoLinkSessionExchange::Hooks exchange;
    exchange.fCheckConnection = [this]() { return bCheckConnection(); };
    exchange.fConnectCheck = [this]() { return bCheckOnConnect(); };
    exchange.fFactoryReset = [this]() { return oWriteFactoryReset(); };
    // A connect identifies the device by its sub-entry (every refusal counts as another device);
    // the identity watchdog's check is the check of index 0, and inside the window's own exchange
    // (a read or write of the record waiting for its answer) it waits for a later period.
    exchange.fIdentify = [this]() {
        return m_bFindingDevice ? bLoadSensorConfiguration() : bReadDirectParameterPage();
    };
    exchange.fIdentifyAnswered = [this]() { return m_bFindingDevice || m_bIdentityPageAnswered; };
    exchange.fBusy = [this]() { return m_poSession->bPollsPaused(); };
    m_poSessionExchange.reset(new IoLinkSessionExchange(&m_oSessionTransport, &m_oSessionSchedule, std::move(exchange)));
    WindowSessionView::Hooks view;
    view.fCloseProgress = [this]() { m_poProgress->vHide(); };
    view.fShowOnline = [this](bool online) {
        if (!online)
            vShowSessionOffline();
    };
    view.fConnectionTitle = [this]() {
        return m_bFindingDevice ? tr("Connecting to sensor...") : tr("Connecting to sensor");
    };
    m_poSessionView.reset(new WindowSessionView(this, std::move(view)));
    SessionPolicy policy;
    policy.oConnect.nAttempts = kConnectTries;
    policy.oConnect.nIdentifyAttempts = kIdentifyTries;
    policy.oConnect.bRetriesOtherDevice = true;
    // The reset bit's sensor takes a moment for its factory values; the reset values are there at once.
    policy.oTiming.nResetReadPauseMs = family.nFactoryResetCharacter >= 0 ? kResetBitPauseMs : 0;
    policy.oTiming.nPollIntervalMs = kQueryIntervalMs;
    policy.oTiming.nPollMisses = kQueryMisses;
    policy.oWrite.nSendDelayMs = kSendDelayMs;
    policy.oWatchdog.nPeriodMs = family.bIdentityWatchdog ? kWatchdogPeriodMs : 0;
    policy.oWatchdog.nIdentifications = kWatchdogChecks;
    m_poSession = new DeviceSession(m_poSessionExchange.get(), m_poSessionView.get(), work(), policy, this);
    m_poSession->poWatchdogTimer()->setObjectName(QStringLiteral("continuousDataTimer"));
    m_poSession->poPollTimer()->setObjectName(QStringLiteral("statusPollTimer"));
    // Another device at index 0, or none, is told as a sensor that stopped answering.
    m_poSession->vSetWatchLostText([]() { return oLostText(); });
    // A connect that found no sensor of the window's tells that another one answers, whatever
    // answered; a channel gone meanwhile tells nothing.
    m_poSession->vSetNotFoundText([this]() {
        return poChannel() ? tr("The connected sensor does not match currently selected sensor, please try again with "
                                "the proper sensor")
                           : QString();
    });
    // The send delay is the session's: every edit of the tree starts its timer, and its end is the
    // window's (the edits into the record, in the mode of the checked action), whose write of the
    // whole record is the session's.
    delete data()->poSendDelayTimer;
    data()->poSendDelayTimer = m_poSession->poSendDelayTimer();
    m_poSession->vSetSendDelayStep([this]() { sendDelayValue(); });
    vConnectThrough(m_poSession, [this]() {
        if (isOnline())
            vReloadParameterRecord();
    });

    m_oTreePolicy = recordTreePolicy(family);
    m_poUi->setupUi(this);
    auto* spacer = new QLabel;
    spacer->setFixedWidth(10);
    m_poUi->sensorOperationsToolbar->addWidget(spacer);

    vInitialiseWindow();
    if (QtTreePropertyBrowser* browser = data()->poPropertyBrowser) {
        browser->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
        browser->setStyleSheet(QStringLiteral(" QTreeView {selection-background-color:  #00619E;}"));
    }

    poTimer("queryTimer", 85);
    poTimer("thresholdTimer", family.nThresholdIntervalMs);
    if (family.nPropsUpdateIntervalMs > 0)
        poTimer("propsUpdateTimer", family.nPropsUpdateIntervalMs);
    QTimer* writeModeIcon = poTimer("writeModeIconTimer", 700);
    connect(writeModeIcon, &QTimer::timeout, this, &RecordSensorWindow::signalWriteModeIcon);
    vConnectTimers();

    // The tree's toggle on the file tool bar: presentation mode hides the tree, this shows it.
    QAction* treeToggle = data()->poPropertyDock->toggleViewAction();
    treeToggle->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));
    m_poUi->fileToolBar->addAction(treeToggle);
    vSetupProcessData();
    // Wide enough for the values beside the captions; a saved layout (of both docks) wins.
    QList<QDockWidget*> docks{data()->poPropertyDock};
    QList<int> widths{qMax(family.nDockMinimumWidth, 420)};
    if (auto* processData = findChild<QDockWidget*>(QStringLiteral("processdata"))) {
        docks.append(processData);
        widths.append(qMax(family.nProcessDockMinimumWidth, 320));
    }
    resizeDocks(docks, widths, Qt::Horizontal);
    WindowStateFile::vRestore(this, oStatePath());
    if (family.bChart)
        vSetupChart();
    // The session paces the polls (its poll timer at the window's interval, running while the
    // sensor is connected, paused by the window's transactions), counts the missed ones and takes
    // the window offline once, with its message.
    m_poCycle = new IoLinkQueryCycle(this, this, m_poSession, [this]() { return oLostText(); });
    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus, 0);
    statusBar()->addPermanentWidget(new QLabel, 0);
    if (!family.bChart)
        m_poUi->chartToolbar->hide();
    vApplyFamilyVisibility();

    m_poProgress = new RecordProgressPopup(this);
    connect(m_poProgress, &RecordProgressPopup::completed, this, &RecordSensorWindow::vFinishConnect);
    // Temporary writing is the mode a window starts in; the permanent write is one run.
    m_poUi->actionWritePermanent->setChecked(false);
    connect(m_poUi->actionRead, &QAction::triggered, this, &RecordSensorWindow::vReadAllSettings);
    connect(m_poUi->actionWriting, &QAction::triggered, this, &RecordSensorWindow::vWriteAllSettings);
    connect(m_poUi->actionWritePermanent, &QAction::triggered, this, &RecordSensorWindow::vWriteAllSettingsPermanent);
    connect(m_poUi->actionSave_Settings, &QAction::triggered, this, &RecordSensorWindow::vSaveSettings);
    connect(m_poUi->actionOpen_Settings, &QAction::triggered, this, &RecordSensorWindow::vLoadSettings);
    connect(m_poUi->actionDefaultSettings, &QAction::triggered, this, &RecordSensorWindow::vRestoreFactorySettings);
    vApplyModelVisibility();
    m_poDocks = new RecordDocks(this, m_poUi->actionRead, m_poUi->actionWriting, writeModeIcon);
    connect(m_poDocks, &RecordDocks::writeModeMarkWanted, this, &RecordSensorWindow::vMarkWriteMode);
    if (family.bSwitchingPointPerRow)
        connect(m_poDocks, &RecordDocks::rowChosenForWriting, this, &RecordSensorWindow::vRefreshSwitchingPoint);
    if (family.bChart)
        m_poDocks->vAttachLiveData(m_poUi->actionEnable_live_data, poNamedTimer("queryTimer"), [this]() { vInitIoLinkMaster(); });
    if (!family.bChart)
        IoLinkPictureCentre::vFitPicture(poCreateDevicePicture(family.oPicture));
}

RecordSensorWindow::~RecordSensorWindow()
{
    m_poSession->vEndPolls();
    vStopTimers();
    // Nothing is reported when the folder cannot be written.
    WindowStateFile::bSave(this, oStatePath());
}

QString RecordSensorWindow::oStatePath() const
{
    return WindowStateFile::oFamilyPath(m_oFamily.oPluginName);
}

QString RecordSensorWindow::oTreeDocumentPath() const
{
    if (m_oFamily.oTreeDocument.isEmpty())
        return oCataloguePath(oPluginName());
    return oProgramFolder() + QLatin1Char('/') + m_oFamily.oTreeDocument;
}

QTimer* RecordSensorWindow::poTimer(const char* name, int intervalMs)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setInterval(Utils::Platform::Pause::scaled(intervalMs));
    m_oTimers.append(timer);
    return timer;
}

void RecordSensorWindow::vConnectTimers()
{
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    vSetOnline(false);
    connect(findChild<QTimer*>(QStringLiteral("queryTimer")), &QTimer::timeout, this,
            &RecordSensorWindow::queryChartData);
    connect(findChild<QTimer*>(QStringLiteral("thresholdTimer")), &QTimer::timeout, this,
            &RecordSensorWindow::slotThresholdTimer);
    if (QTimer* props = findChild<QTimer*>(QStringLiteral("propsUpdateTimer")))
        connect(props, &QTimer::timeout, this, &RecordSensorWindow::vSlotUpdatePropsOnTimer);
}

void RecordSensorWindow::vStopTimers()
{
    for (QTimer* timer : m_oTimers)
        timer->stop();
    // The identity watchdog's timer is the session's.
    m_poSession->vSetWatching(false);
}

void RecordSensorWindow::vApplyFamilyVisibility()
{
    SensorWindowData* d = data();
    for (const QString& id : d->oHiddenIds + m_oFamily.oHiddenIds)
        vSetPropertyVisible(id, false);
    d->poPropertyDock->setVisible(!Morlix::Globals::getPresentationMode());
    for (const QString& id : m_oFamily.oFirstItemIds) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, id.toStdString());
        if (!property || !propertyItems().contains(id))
            continue;
        const QStringList items = propertyItems().value(id);
        vSetPropertyValueQuietly(property, items.isEmpty() ? QString() : items.first());
    }
    // The teach result before any read, in the window's language.
    if (const RecordLayout::Field* result = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachResult)) {
        if (QtProperty* teach = poFindSubProperty(d->poRootProperty, result->oId.toStdString()))
            vSetPropertyValueQuietly(teach, m_bLastTeachFailed ? tr("Failed") : tr("Successful"));
    }
}

int RecordSensorWindow::nPinFunctionA2Index()
{
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    int index = -1;
    QtProperty* property = poFindSubProperty(data()->poRootProperty, "PinFunctionA2");
    if (auto* manager = property ? qobject_cast<QtStringPropertyManager*>(property->propertyManager()) : nullptr)
        index = propertyItems().value(property->propertyId()).indexOf(manager->value(property));
    enableTreeDataHandling(handling);
    return index;
}

QString RecordSensorWindow::oIndentText(const QString& text)
{
    return QStringLiteral("  ") + text;
}

void RecordSensorWindow::vWindowActivated(bool active)
{
    if (active && m_oFamily.bChart && m_poUi->actionEnable_live_data->isChecked())
        vShowNewestData();
}

void RecordSensorWindow::vSetCompleteName(QString str)
{
    data()->oCompleteName = str;
}

void RecordSensorWindow::changeEvent(QEvent* event)
{
    const bool language = event->type() == QEvent::LanguageChange && m_poUi && m_poUi->actionSave_Settings;
    if (language)
        m_poUi->retranslateUi(this);
    SensorWindowBase::changeEvent(event);
    if (language && m_nDeviceId >= 0)
        vApplySubEntryItems();
    if (event->type() == QEvent::LanguageChange && m_poDocks)
        vRetranslateDocks();
    if (!language || !m_poProcessDataTree)
        return;
    // Values set here are the window's own: nothing of it reaches the sensor.
    SensorWindowData* d = data();
    const bool loading = d->bLoading;
    d->bLoading = true;
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    // The captions of the rows come from the window's own document (once each, in its order).
    if (!m_oFamily.oTreeDocument.isEmpty()) {
        d->oCategoryList.clear();
        if (const auto categories = documentTree().get_child_optional("document.guiCategory.default")) {
            for (const auto& category : *categories)
                vAddGuiCategory(category.second, -1);
        }
    }
    // Captions as the dock was built: five blanks after each; the status tips stay.
    for (int row = 0; row < m_oProcessDataItems.size(); ++row)
        m_oProcessDataItems.at(row)->setText(0, d->oCategoryList.value(row) + kCaptionGap);
    m_poProcessDataTree->resizeColumnToContents(0);
    m_poProcessDataTree->resizeColumnToContents(1);
    if (const RecordLayout::Field* result = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachResult)) {
        if (QtProperty* teach = poFindSubProperty(d->poRootProperty, result->oId.toStdString()))
            PropertyAccess(this).vSetValue(teach, m_bLastTeachFailed ? tr("Failed") : tr("Successful"));
    }
    // The rows' states of the last poll (before any: the starting states) in the new language at
    // once.
    if (!m_oLastStatusAnswer.isEmpty()) {
        m_bRedecoding = true;
        vDecodeStatusData(m_oLastStatusAnswer);
        m_bRedecoding = false;
    } else {
        vShowInitialRows();
    }
    // The master is initialised anew (a connected window's only traffic of the change), once the
    // change has reached every widget: the sequence waits for the master's answers, and waiting
    // inside the change's delivery would let widgets go that the delivery still has to reach.
    if (isOnline()) {
        QTimer::singleShot(0, this, [this]() {
            if (isOnline())
                vInitIoLinkMaster();
        });
    }
    if (!m_bHasProcessValue && m_oFamily.bNoValueRule) {
        if (m_poChart)
            m_poChart->vSetValueMarkerCustomText(tr("No Value"));
        vSetRow(0, oIndentText(tr("No Value")), QString());
    }
    enableTreeDataHandling(handling);
    d->bLoading = loading;
}

void RecordSensorWindow::closeEvent(QCloseEvent* event)
{
    if (!m_poUi->actionWritePermanent->isChecked() && isOnline()) {
        // Nothing is polled while the question waits for its answer, nor during the write.
        DeviceSession::PollPause paused(m_poSession);
        m_poUi->actionEnable_live_data->setChecked(false);
        vStopTimers();
        const QMessageBox::StandardButton answer = Utils::Prompt::warning(
            this, tr("Kalvio 2"),
            tr("The settings have not been stored to the sensor. Would you like to permanently write the settings "
               "to the sensor before exiting ? "),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            m_poUi->actionWriting->setChecked(false);
            m_poUi->actionRead->setChecked(false);
            m_poUi->actionWritePermanent->setChecked(true);
            m_poProgress->vShow(kClosingSteps);
            enableTreeDataHandling(false);
            m_bGroupsWritten = true;
            vWriteParameterGroups();
            enableTreeDataHandling(true);
            Utils::Platform::Pause::sleep(300);
            m_poProgress->vHide();
            // A write the sensor did not confirm has been reported: the user decides whether the
            // window closes without it. A sensor lost meanwhile leaves nothing to decide.
            if (!m_bGroupsWritten && isOnline()
                && Utils::Prompt::question(this, tr("Kalvio 2"),
                                           tr("The settings could not be stored in the sensor. Close anyway?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                       != QMessageBox::Yes) {
                m_poUi->actionWritePermanent->setChecked(false);
                m_poUi->actionWriting->setChecked(true);
                vStartConnected();
                event->ignore();
                return;
            }
        }
    }
    vStopTimers();
    poSession()->vSetLiveData(false);
    vDisconnect();
    m_poUi->actionEnable_live_data->setChecked(false);
    SensorWindowBase::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Process-data view and chart

void RecordSensorWindow::vSetupProcessData()
{
    auto* dock = new QDockWidget(tr(" Process data"));
    dock->setObjectName(QStringLiteral("processdata"));
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->setStyleSheet(QStringLiteral("QWidget {border: 1px solid lightgray;}"));
    dock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Sensorenliste.svg")));
    m_poUi->fileToolBar->addAction(dock->toggleViewAction());
    auto* holder = new QWidget(dock);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 1, 0);
    m_poProcessDataTree = new QTreeWidget(holder);
    m_poProcessDataTree->setObjectName(QStringLiteral("processDataTree"));
    m_poProcessDataTree->setAlternatingRowColors(true);
    m_poProcessDataTree->setColumnCount(2);
    m_poProcessDataTree->setHeaderHidden(true);
    m_poProcessDataTree->setIconSize(QSize(32, 32));
    m_poProcessDataTree->setFrameShadow(QFrame::Plain);
    m_poProcessDataTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_poProcessDataTree->setItemsExpandable(true);
    m_poProcessDataTree->setRootIsDecorated(false);
    // The view follows the mouse, so that a row's status tip reaches the status bar.
    m_poProcessDataTree->setMouseTracking(true);
    dock->setWidget(holder);
    grid->addWidget(m_poProcessDataTree, 0, 0, 1, 4);
    dock->installEventFilter(this);
    dock->setMinimumWidth(m_oFamily.nProcessDockMinimumWidth);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // One row per category of the document's default list, in its order.
    const auto categories = documentTree().get_child_optional("document.guiCategory.default");
    if (!categories)
        return;
    int index = 0;
    const int initialRows = m_oFamily.oInitialRows.size();
    for (const auto& category : *categories) {
        vAddGuiCategory(category.second, index++);
        auto* item = new QTreeWidgetItem(m_poProcessDataTree);
        item->setText(0, data()->oCategoryList.last());
        m_oProcessDataItems.append(item);
        if (index <= initialRows)
            item->setSizeHint(1, QSize(32, 32));
        item->setHidden(!RecordProcessRows::bShown(category.second.get_optional<std::string>("visible")));
    }
    vShowInitialRows();
    // The category ids in text order give the rows' status tips.
    const QStringList ids = categoryMap().keys();
    for (int row = 0; row < ids.size() && row < m_oProcessDataItems.size(); ++row) {
        m_oProcessDataItems.at(row)->setText(0, data()->oCategoryList.value(row) + kCaptionGap);
        m_oProcessDataItems.at(row)->setStatusTip(0, ids.at(row));
    }
    m_poProcessDataTree->resizeColumnToContents(0);
    m_poProcessDataTree->resizeColumnToContents(1);
}

void RecordSensorWindow::vShowInitialRows()
{
    // The rows' states before the first poll; rows past the family's table stay as they are.
    m_oLastStatusAnswer.clear();
    for (const RecordStatusWord::Row& row : m_oFamily.oInitialRows)
        vSetRow(row.nRow, row.oText == QLatin1String(" 0") ? row.oText : tr(row.oText.toLatin1().constData()), row.oIcon);
    if (!m_bHasProcessValue && m_oFamily.bNoValueRule)
        vSetRow(0, oIndentText(tr("No Value")), QString());
}

void RecordSensorWindow::vSetupChart()
{
    auto* host = new QMainWindow;
    m_poRecordChart = new RecordChart(this, host, m_oFamily.dTimelineTop);
    m_poChart = m_poRecordChart->poChart();
    ChartGiveWay::vApply(m_poChart, host);
    auto* layout = new QVBoxLayout(m_poUi->frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
    connect(m_poUi->actionClear_History, &QAction::triggered, this, [this]() {
        // Enabled again by the next answered poll.
        if (m_poRecordChart->bClearHistory())
            m_poUi->chartToolbar->setEnabled(false);
    });
    connect(m_poUi->actionExport_chart_view, &QAction::triggered, m_poRecordChart, &RecordChart::vExportChartData);
    connect(m_poUi->actionPrint_chart_view, &QAction::triggered, m_poRecordChart, &RecordChart::vPrintDocument);
    // The dialogs leave the master to be set up again, connected or not.
    connect(m_poRecordChart, &RecordChart::finished, this, &RecordSensorWindow::vInitIoLinkMaster);
    // A dragged switching point goes the way of an edit of its entry.
    connect(m_poRecordChart, &RecordChart::switchingPointDragged, this, &RecordSensorWindow::chartThresholdChanged);
}

void RecordSensorWindow::vApplyModelVisibility()
{
    const RecordModelVisibility::Effects effects = RecordModelVisibility::oApply(
        QString::fromStdString(sensor().id()), m_oFamily.oModelRules);
    for (const auto& shown : effects.oVisibility)
        vSetPropertyVisible(shown.first, shown.second);
    m_bYelmoKeys = m_bYelmoKeys || effects.bYelmoKeys;
    for (int row : effects.oShownRows) {
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setHidden(false);
    }
    if (effects.bNoSwitchingPoint) {
        m_bIsSwitchingPoint = false;
        if (m_poRecordChart)
            m_poRecordChart->vShowSwitchingPoint(false);
        m_poUi->actionDefaultSettings->setVisible(false);
    }
    QtProperty* point = poFindSubProperty(data()->poRootProperty, "SwitchingPoint");
    if (effects.nSwitchingPoint >= 0 && m_bHasProcessValue && point)
        vSetPropertyValueQuietly(point, effects.nSwitchingPoint);
}

void RecordSensorWindow::vRetranslateDocks()
{
    if (m_poRecordChart)
        m_poRecordChart->vRetranslate();
    if (auto* dock = findChild<QDockWidget*>(QStringLiteral("processdata")))
        dock->setWindowTitle(tr(" Process data"));
    RecordDocks::vRetranslatePortSelector(data()->poPortCombo, tr("Offline"));
    updateWindowTitle();
}

QTreeWidgetItem* RecordSensorWindow::poProcessDataItem(int row) const
{
    return m_oProcessDataItems.value(row, nullptr);
}

void RecordSensorWindow::vSetRow(int row, const QString& text, const QString& icon)
{
    // A document with fewer categories has fewer rows: what it lacks is not shown.
    QTreeWidgetItem* item = poProcessDataItem(row);
    if (!item)
        return;
    item->setText(1, text);
    item->setIcon(1, icon.isEmpty() ? QIcon() : QIcon(QStringLiteral(":/newPrefix/icons/") + icon));
}

void RecordSensorWindow::vDecodeStatusData(const QByteArray& answer)
{
    const int word = RecordStatusWord::nWord(answer, m_oFamily.nPollAnswerMinimum);
    if (word < 0)
        return;
    m_oLastStatusAnswer = answer;
    if (m_oFamily.bValueByte) {
        if (++m_nStatusUpdateCount >= 8) {
            m_poProcessDataTree->resizeColumnToContents(0);
            m_poProcessDataTree->resizeColumnToContents(1);
            m_nStatusUpdateCount = 0;
        }
        if (m_bHasProcessValue) {
            const int value = word >> 8;
            if (m_poChart && isOnline() && m_poUi->actionEnable_live_data->isChecked() && !m_bRedecoding)
                m_poChart->vAppendData(0, double(value), true, -65000.0, false, -1.0, -1.0);
            vSetRow(0, oIndentText(QString::number(value)), QString());
        }
    }
    bool warning = false;
    for (const RecordStatusWord::Row& row : RecordStatusWord::oRows(word, m_oFamily.oStatusBits, &warning)) {
        const bool plain = row.oText == QLatin1String("OK") || row.oText == QLatin1String("Error");
        vSetRow(row.nRow, plain ? row.oText : tr(row.oText.toLatin1().constData()), row.oIcon);
    }
    if (m_oFamily.bPinA2Row && m_bPinA2RowActive) {
        const RecordStatusWord::Row row = RecordStatusWord::oPinA2Row(m_nPinFunctionA2Index, warning);
        vSetRow(row.nRow, tr(row.oText.toLatin1().constData()), row.oIcon);
    }
}

void RecordSensorWindow::vUpdatePinA2Row()
{
    if (bIsPropertyVisible(QStringLiteral("PinFunctionA2")) && (m_nPinFunctionA2Index == 1 || m_nPinFunctionA2Index == 2)) {
        m_bPinA2RowActive = true;
        return;
    }
    vSetRow(3, QStringLiteral(" "), QString());
    m_bPinA2RowActive = false;
}

// ---------------------------------------------------------------------------------------------
// Master sequences and the parameter record

bool RecordSensorWindow::bRunSequence(const IoLinkMasterSequences::Sequence& sequence, bool stopWhenSilent)
{
    // A bulk sequence of the session: a frame and the connection check after it both unanswered
    // end it (the sensor is gone), and so does the user's choice to close the window.
    QStringList steps;
    for (int i = 0; i < sequence.size(); ++i)
        steps << QString::number(i);
    DeviceSession* session = poSession();
    SessionBulkRun::Outcome outcome =
        session->oRunSteps(SessionBulkRun::Kind::Read, steps, [&](const QString& step) {
            const IoLinkMasterSequences::Step& frame = sequence.at(step.toInt());
            const bool answered = frame.oFrame.isEmpty() || bSendFrame(frame.oFrame.toStdString(), false);
            if (frame.nPauseAfterMs > 0)
                Utils::Platform::Pause::sleep(frame.nPauseAfterMs);
            if (answered)
                return SessionBulkRun::Step::Done;
            return stopWhenSilent ? SessionBulkRun::Step::Gone : SessionBulkRun::Step::Unanswered;
        });
    // Silent at the first frame, the run ends without a word: the polls find the sensor lost.
    if (stopWhenSilent && outcome.eEnd == SessionBulkRun::End::Lost)
        outcome.eEnd = SessionBulkRun::End::Aborted;
    return session->bReport(SessionBulkRun::Kind::Read, outcome, oRecordLostText());
}

QString RecordSensorWindow::oRecordLostText()
{
    return tr("The sensor stopped answering before its parameter record was transferred; nothing more was read or "
              "written. Please make sure it is properly connected.");
}

QByteArray RecordSensorWindow::oFetch()
{
    return oSendFrameAndRead(IoLinkMasterSequences::oFetchFrame().toStdString(), std::string(), kFetchTimeoutMs, false);
}

void RecordSensorWindow::vInitIoLinkMaster()
{
    if (!m_oFamily.bInitialisation)
        return;
    DeviceSession::PollPause paused(m_poSession);
    bRunSequence(IoLinkMasterSequences::oInitialisation());
}

QByteArray RecordSensorWindow::oReadDirectParameterPages()
{
    // The fetch belongs to the read: a close while it waits asks too.
    SessionWork::Scope working(work(), SessionWork::oReading());
    DeviceSession::PollPause paused(m_poSession);
    if (!bRunSequence(IoLinkMasterSequences::oRecordRead(m_oFamily.nRecordFetchPauseMs)))
        return QByteArray();
    return oFetch();
}

QMap<QString, QStringList> RecordSensorWindow::oRecordItems() const
{
    const SensorWindowData* d = data();
    QMap<QString, QStringList> items = propertyItems();
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, it.key().toStdString());
        if (!property)
            continue;
        QtAbstractPropertyManager* manager = property->propertyManager();
        if (manager == static_cast<QtAbstractPropertyManager*>(d->poEnumManager))
            items.insert(it.key(), d->poEnumManager->enumNames(property));
        else if (manager == static_cast<QtAbstractPropertyManager*>(d->poBoolManager))
            items.insert(it.key(), QStringList{QStringLiteral("0"), QStringLiteral("1")});
    }
    return items;
}

void RecordSensorWindow::vApplyParameterRecord(const QByteArray& image, bool counterOnly)
{
    const QMap<QString, QStringList> items = oRecordItems();
    const RecordImageDecoder decoder(m_oFamily.oLayout, addressMap(), items);
    const RecordImageDecoder::Result result =
        decoder.oDecode(image, counterOnly, m_bYelmoKeys, tr("Failed"), tr("Successful"));
    enableTreeDataHandling(false);
    const SensorWindowData* d = data();
    const PropertyAccess access(this);
    for (auto it = result.oValues.constBegin(); it != result.oValues.constEnd(); ++it) {
        // An id the tree lacks changes nothing.
        QtProperty* property = poFindSubProperty(d->poRootProperty, it.key().toStdString());
        if (!property)
            continue;
        // An enumerator's or a switch's item is its position in the list.
        QtAbstractPropertyManager* manager = property->propertyManager();
        const bool isEnum = manager == static_cast<QtAbstractPropertyManager*>(d->poEnumManager);
        const bool isBool = manager == static_cast<QtAbstractPropertyManager*>(d->poBoolManager);
        if ((isEnum || isBool) && it.value().type() == QVariant::String) {
            const int item = items.value(it.key()).indexOf(it.value().toString());
            if (item >= 0 && isEnum)
                access.vSetValue(property, item);
            else if (item >= 0)
                access.vSetValue(property, item == 1);
            continue;
        }
        access.vSetValue(property, it.value());
    }
    if (result.nLastTeachFailed >= 0)
        m_bLastTeachFailed = result.nLastTeachFailed == 1;
    const QVariant point = result.oValues.value(QStringLiteral("SwitchingPoint"));
    if (m_poRecordChart && m_bHasProcessValue && point.isValid())
        m_poRecordChart->vSetSwitchingPoint(point.toDouble());
    if (result.nTeachModeBit >= 0) {
        vShowLaterModesButton(result.nTeachModeBit);
        vUpdateTeachButtons(result.nTeachModeBit);
    }
    if (result.oValues.contains(QStringLiteral("SwitchingPoint")))
        vShowSwitchingPointMark();
    enableTreeDataHandling(true);
}

void RecordSensorWindow::vRereadIndex1(bool refresh)
{
    if (!isOnline()) {
        poSession()->vSetWatching(false);
        return;
    }
    using Reread = RecordParameterReread;
    const Reread::Kind kind = refresh ? Reread::Kind::Threshold : Reread::Kind::PropsUpdate;
    if (!refresh)
        m_poProgress->vShow(kPropsUpdateSteps);
    QByteArray answer;
    {
        // A sensor that stopped answering is not waited for frame by frame: the polls find it lost.
        DeviceSession::PollPause paused(m_poSession);
        if (bRunSequence(Reread::oSequence(kind), true)) {
            answer = oFetch();
            for (int again = 0; again < Reread::nFurtherFetches() && !answer.isEmpty() && !Reread::bComplete(answer); ++again) {
                Utils::Platform::Pause::sleep(Reread::nFetchPauseMs(kind));
                answer = oFetch();
            }
        }
    }
    // What the answer lacks keeps the tree's value.
    const Reread::Values values = Reread::oDecode(answer, m_oFamily.oLayout, kind);
    enableTreeDataHandling(false);
    const PropertyAccess access(this);
    if (QtProperty* point = poFindSubProperty(data()->poRootProperty, "SwitchingPoint"); point && values.nSwitchingPoint >= 0) {
        access.vSetValue(point, values.nSwitchingPoint);
        if (m_poRecordChart && m_bHasProcessValue)
            m_poRecordChart->vSetSwitchingPoint(values.nSwitchingPoint);
    }
    QtProperty* threshold = poFindSubProperty(data()->poRootProperty, "ThresholdPercentage");
    if (threshold && values.nThresholdItem >= 0)
        access.vSetValue(threshold, propertyItems().value(QStringLiteral("ThresholdPercentage")).value(values.nThresholdItem));
    QtProperty* teach = poFindSubProperty(data()->poRootProperty, "LastTeachState");
    if (values.nLastTeachFailed >= 0) {
        m_bLastTeachFailed = values.nLastTeachFailed == 1;
        if (teach)
            access.vSetValue(teach, m_bLastTeachFailed ? tr("Failed") : tr("Successful"));
    }
    enableTreeDataHandling(true);
    if (refresh)
        poNamedTimer("thresholdTimer")->start();
    else if (QTimer* props = poNamedTimer("propsUpdateTimer"))
        props->stop();
    poSession()->vSetWatching(false);
}

void RecordSensorWindow::slotThresholdTimer()
{
    vRereadIndex1(true);
}

void RecordSensorWindow::vSlotUpdatePropsOnTimer()
{
    // A write or read still in progress (a settings file's, a bulk run's) is not cut into: the
    // re-read follows once it has ended.
    if (isOnline() && poSession()->bPollsPaused()) {
        if (QTimer* props = poNamedTimer("propsUpdateTimer"))
            props->start();
        return;
    }
    vRereadIndex1(false);
}

void RecordSensorWindow::vReloadParameterRecord()
{
    vApplyParameterRecord(oReadDirectParameterPages(), false);
    vRefreshSwitchingPoint();
    vInitIoLinkMaster();
    m_nPinFunctionA2Index = nPinFunctionA2Index();
    if (m_oFamily.bPinA2Row)
        vUpdatePinA2Row();
}

// ---------------------------------------------------------------------------------------------
// Connection and identification

RecordIdentity::Entry RecordSensorWindow::oIdentityEntry() const
{
    RecordIdentity::Entry entry;
    entry.nGroup = sensor().group();
    entry.oTypes = sensor().type();
    entry.nIdd3 = sensor().IDD3();
    entry.bWideIds = m_oFamily.bWideIds;
    entry.bPageByStoredId = m_oFamily.bWatchdogByStoredId;
    return entry;
}

QTimer* RecordSensorWindow::poNamedTimer(const char* name) const
{
    return findChild<QTimer*>(QLatin1String(name));
}

bool RecordSensorWindow::bLoadSensorConfiguration()
{
    bSendFrame(IoLinkMasterSequences::oIdentityRequestFrame().toStdString(), false);
    const QByteArray answer =
        oSendFrameAndRead(IoLinkMasterSequences::oIdentityFrame().toStdString(), std::string(), kFetchTimeoutMs, false);
    QMap<QString, QString> configuration;
    const RecordIdentity::Verdict verdict =
        RecordIdentity::eIdentify(answer, oIdentityEntry(), sensor().tree(), &m_nDeviceId, &configuration);
    if (verdict != RecordIdentity::Verdict::Match)
        return false;
    for (auto it = configuration.constBegin(); it != configuration.constEnd(); ++it) {
        // An element the sub-entry lacks keeps the limit found before.
        if (it.key() != QLatin1String("maxValue") || !it.value().isEmpty())
            m_oSensorConfiguration.insert(it.key(), it.value());
    }
    if (QtProperty* number = poFindSubProperty(data()->poRootProperty, "SensorNumber"))
        vSetPropertyValueQuietly(number, configuration.value(QStringLiteral("name")));
    vApplySubEntryItems();
    if (m_oFamily.bSwitchingPointEntry)
        vApplySwitchingPointEntry(configuration);

    const QString treeGui = configuration.value(QStringLiteral("treeGui"));
    if (treeGui != QLatin1String("default")) {
        if (m_oFamily.bNoValueRule) {
            m_bHasProcessValue = !treeGui.endsWith(QLatin1String("Nessa"));
            m_poUi->actionEnable_live_data->setEnabled(m_bHasProcessValue);
            m_poUi->chartToolbar->setEnabled(m_bHasProcessValue);
            if (m_poRecordChart)
                m_poRecordChart->vShowSwitchingPoint(m_bHasProcessValue);
            if (m_poChart) {
                m_poChart->setEnabled(m_bHasProcessValue);
                m_poChart->vSetValueMarkerCustomText(m_bHasProcessValue ? QString() : tr("No Value"));
            }
            if (!m_bHasProcessValue)
                vSetRow(0, oIndentText(tr("No Value")), QString());
        }
    }
    SensorConfiguration::Choice choice;
    choice.oTreeGui = treeGui;
    choice.oCategorySet = configuration.value(QStringLiteral("guiCategory"));
    // A set's child without "visible" hides its category here.
    if (!bApplySensorConfiguration(choice, SensorConfiguration::MissingVisible::Hidden))
        return true;
    if (QTreeWidgetItem* first = poProcessDataItem(0))
        first->setHidden(false);
    return true;
}

void RecordSensorWindow::vHideCategoryItem(int position)
{
    if (QTreeWidgetItem* item = poProcessDataItem(position))
        item->setHidden(true);
}

void RecordSensorWindow::vApplySwitchingPointEntry(const QMap<QString, QString>& configuration)
{
    // An element the sub-entry lacks keeps what an earlier one gave; a text that is no number
    // counts as 0.
    auto number = [&configuration](const char* key, int* value) {
        const QString text = configuration.value(QLatin1String(key));
        if (!text.isEmpty())
            *value = text.toInt();
    };
    int isSwitchingPoint = m_bIsSwitchingPoint ? 1 : 0;
    number("isSwitchingPoint", &isSwitchingPoint);
    m_bIsSwitchingPoint = isSwitchingPoint != 0;
    number("minSwitchVal", &m_nMinSwitchVal);
    number("switchingPointSource", &m_nSwitchingPointSource);
    vShowSwitchingPointRows();
}

void RecordSensorWindow::vShowSwitchingPointRows()
{
    vSetPropertyVisible(QStringLiteral("SwitchingPoint"), m_bIsSwitchingPoint);
    vSetPropertyVisible(QStringLiteral("SwitchingPointSource"), m_bIsSwitchingPoint);
    if (m_poRecordChart)
        m_poRecordChart->vShowSwitchingPoint(m_bIsSwitchingPoint && m_bHasProcessValue);
    m_poUi->actionDefaultSettings->setVisible(m_bIsSwitchingPoint);
}

bool RecordSensorWindow::bCheckConnection()
{
    return IoLinkWindowTransport::bCheckConnection(this);
}

bool RecordSensorWindow::bCheckOnConnect()
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel)
        return false;
    Morlix::PortSettings settings = *channel->poPortSettings();
    settings.vSetBaudrateDefault(kBaudRate115200);
    channel->vSetPortSettings(settings);
    return !oSendFrameAndRead(IoLinkMasterSequences::oCheckFrame().toStdString(), ".*", kFetchTimeoutMs, false)
                .isEmpty();
}

bool RecordSensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    // The popup runs the length the previous run left (the default after a completed one); the
    // session's connection check and identification close it when they find no sensor.
    m_poProgress->vShow();
    const QPointer<RecordSensorWindow> self(this);
    m_bFindingDevice = true;
    const bool found = poSession()->bFindDevice();
    if (self)
        m_bFindingDevice = false;
    return self && found;
}

bool RecordSensorWindow::bReadAllFromSensor()
{
    vStartConnected(true);
    return true;
}

void RecordSensorWindow::vStartConnected(bool connecting)
{
    // Nothing is polled before the connect has finished; a popup that ends during the connect's
    // own reads leaves the rest to the connect.
    m_bConnecting = connecting;
    m_bConnectSteps = true;
    vReloadParameterRecord();
    m_bConnectSteps = false;
    if (!isOnline()) {
        m_bConnecting = false;
        m_bAutoConnecting = false;
        return;
    }
    m_poUi->sensorOperationsToolbar->setEnabled(true);
    if (!m_oFamily.bOpenSettingsConnected)
        m_poUi->actionOpen_Settings->setEnabled(false);
    m_poConnectionStatus->setConnected(true);
    if (m_poRecordChart)
        m_poRecordChart->vSetEditable(true);
    poSession()->vSetWatching(true);
    if (!m_bAutoConnecting)
        m_poUi->actionEnable_live_data->setChecked(m_bHasProcessValue);
    if (connecting) {
        // A popup that ran out during the reads leaves the rest to this connect itself.
        if (!m_poProgress->bShown())
            vFinishConnect();
        return;
    }
    m_bAutoConnecting = false;
    poSession()->vSetLiveData(true);
}

bool RecordSensorWindow::bPolling() const
{
    return m_poSession->bPollTimed() || m_poCycle->bInFlight();
}

void RecordSensorWindow::vFinishConnect()
{
    if (!m_bConnecting || m_bConnectSteps)
        return;
    m_bConnecting = false;
    if (!isOnline()) {
        m_bAutoConnecting = false;
        return;
    }
    if (m_bAutoConnecting)
        m_poUi->actionEnable_live_data->setChecked(m_bHasProcessValue);
    m_bAutoConnecting = false;
    poSession()->vSetWatching(true);
    if (m_poRecordChart && m_bHasProcessValue)
        m_poUi->chartToolbar->setEnabled(true);
    poSession()->vSetLiveData(true);
}

void RecordSensorWindow::vShowOffline()
{
    m_bConnecting = false;
    m_bAutoConnecting = false;
    m_poProgress->vHide();
    vStopTimers();
    poSession()->vSetLiveData(false);
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    m_poUi->actionOpen_Settings->setEnabled(true);
    m_poUi->actionEnable_live_data->setChecked(false);
    m_poConnectionStatus->setConnected(false);
    if (m_poRecordChart)
        m_poRecordChart->vSetEditable(false);
    if (m_poChart)
        m_poChart->updateChart(false);
    // Nothing the sensor said before stays on show as if it were current.
    vShowInitialRows();
}

int RecordSensorWindow::nChooseConnectionDirection()
{
    return m_nChosenDirection ? m_nChosenDirection : SensorWindowBase::nChooseConnectionDirection();
}

void RecordSensorWindow::actionConnectSensor(int state)
{
    if (state > 1 && isOnline()) {
        // The direction is asked before the running connection is given up: a cancel keeps it,
        // with its port chosen again.
        const int direction = SensorWindowBase::nChooseConnectionDirection();
        if (direction != 1 && direction != 2) {
            data()->poPortCombo->setCurrentIndex(data()->nPreviousPortIndex);
            return;
        }
        m_nChosenDirection = direction;
    }
    SensorWindowBase::actionConnectSensor(state);
    m_nChosenDirection = 0;
    if (!isOnline())
        vShowOffline();
}

bool RecordSensorWindow::bWriteAllToSensor()
{
    // The window's values go to the sensor; the tree then shows what the sensor took.
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWriting->setChecked(true);
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    vWriteParameterGroups();
    enableTreeDataHandling(handling);
    if (isOnline())
        vStartConnected();
    return m_bGroupsWritten;
}

void RecordSensorWindow::vAutoConnect(QString port)
{
    // A port the selector lacks leaves the window offline (the base never connects to it).
    m_bAutoConnecting = true;
    SensorWindowBase::vAutoConnect(port);
    if (isOnline()) {
        vStartConnected(true);
    } else {
        m_bAutoConnecting = false;
        vShowOffline();
    }
}

QString RecordSensorWindow::oLostText()
{
    return tr("The sensor did not respond, please make sure it is properly connected.");
}

void RecordSensorWindow::vShowSessionOffline()
{
    data()->poPortCombo->setCurrentIndex(0);
    data()->nPreviousPortIndex = 0;
    vDisconnect();
    vShowOffline();
    updateWindowTitle();
}

DeviceSession* RecordSensorWindow::poSession()
{
    return m_poSession;
}

IoLinkQueryCycle::Request RecordSensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkMasterSequences::oPollFrame().toStdString();
    return request;
}

void RecordSensorWindow::vTakeAnswer(const QByteArray& answer)
{
    ++m_nPollAnswers;
    // A cleared history gets its tools back with the next answered poll.
    if (m_poRecordChart && m_bHasProcessValue)
        m_poUi->chartToolbar->setEnabled(true);
    vDecodeStatusData(answer);
}

void RecordSensorWindow::queryChartData()
{
    // One poll now, as the session's poll timer would run it.
    poSession()->vPoll();
}

bool RecordSensorWindow::bReadDirectParameterPage()
{
    m_bIdentityPageAnswered = true;
    if (!m_poUi->sensorOperationsToolbar->isEnabled())
        return true;
    DeviceSession::PollPause paused(m_poSession);
    vInitIoLinkMaster();
    QByteArray answer;
    if (bRunSequence(IoLinkMasterSequences::oIndex0Read()))
        answer = oFetch();
    // A short answer is fetched again, at most three more times.
    for (int again = 0; again < 3 && answer.size() < 6; ++again) {
        Utils::Platform::Pause::sleep(150);
        answer = oFetch();
    }
    const RecordIdentity::Entry entry = oIdentityEntry();
    auto passes = [&](const QByteArray& page) {
        return page.size() >= 6 && RecordIdentity::eCheckPage(page, entry, m_nDeviceId) == RecordIdentity::Verdict::Match;
    };
    bool passed = passes(answer);
    if (!passed && answer.size() >= 6 && !entry.bUsesWideId())
        passed = passes(oFetch());
    // A page that came names another device; none at all is a silent one.
    m_bIdentityPageAnswered = answer.size() >= 6;
    return passed;
}

void RecordSensorWindow::slotContinousDataTimeout()
{
    // The session's check: the page read up to twice, a sensor lost once with one message.
    poSession()->vWatch();
}

// ---------------------------------------------------------------------------------------------
// Writes of the parameter record

int RecordSensorWindow::nMaxSwitchingPoint() const
{
    bool ok = false;
    const int limit = m_oSensorConfiguration.value(QStringLiteral("maxValue")).toInt(&ok);
    return ok && limit >= 0 && limit < 255 ? limit : 255;
}

RecordImageWriter RecordSensorWindow::oWriter() const
{
    RecordImageWriter::Device device;
    device.bHasProcessValue = m_bHasProcessValue;
    bool ok = false;
    const int reset = m_oSensorConfiguration.value(QStringLiteral("SWDIST")).toInt(&ok);
    device.nResetSwdist = ok ? reset : -1;
    device.nMaxValue = nMaxSwitchingPoint();
    device.bSwitchingPoint = m_bIsSwitchingPoint;
    device.bYelmoKeys = m_bYelmoKeys;
    return RecordImageWriter(m_oFamily.oLayout, device);
}

bool RecordSensorWindow::bField(QtProperty* property, const QVariant& value, RecordImageWriter::Field* field,
                                bool* notListed) const
{
    if (notListed)
        *notListed = false;
    if (!property)
        return false;
    const SensorWindowData* d = data();
    field->id = property->propertyId();
    field->address = addressMap().value(field->id);
    QtAbstractPropertyManager* manager = property->propertyManager();
    if (manager == static_cast<QtAbstractPropertyManager*>(d->poButtonManager)) {
        field->eKind = RecordImageWriter::Kind::Button;
        return true;
    }
    if (field->address.isEmpty())
        return false;
    if (manager == static_cast<QtAbstractPropertyManager*>(d->poIntManager)) {
        field->eKind = RecordImageWriter::Kind::Number;
        field->nValue = value.toInt();
        return true;
    }
    field->eKind = RecordImageWriter::Kind::List;
    if (manager == static_cast<QtAbstractPropertyManager*>(d->poEnumManager)
        || manager == static_cast<QtAbstractPropertyManager*>(d->poBoolManager)) {
        field->nValue = value.toInt();
        return true;
    }
    const QStringList items = propertyItems().value(field->id);
    if (items.isEmpty() || !qobject_cast<QtStringPropertyManager*>(manager))
        return false;
    // The combo box hands over the chosen position, the tree the text.
    if (value.type() == QVariant::Int) {
        field->nValue = value.toInt();
    } else {
        field->nValue = items.indexOf(value.toString());
        if (field->nValue < 0) {
            if (notListed)
                *notListed = true;
            return false;
        }
    }
    return true;
}

QString RecordSensorWindow::oNotListed(const QString& id)
{
    return tr("The text of \"%1\" is not one of its choices; nothing was written.").arg(id);
}

void RecordSensorWindow::vApplySubEntryItems()
{
    const QString id3 = QString::number(m_nDeviceId);
    for (const RecordWindowFamily::SubEntryItems& entry : m_oFamily.oSubEntryItems) {
        QtProperty* property = poFindSubProperty(data()->poRootProperty, entry.oId.toStdString());
        if (entry.oId3 != id3 || !property)
            continue;
        // The row keeps its position (in a new language too).
        const int position = m_oPropertyItems.value(entry.oId).indexOf(PropertyAccess(this).oValue(property).toString());
        m_oPropertyItems.insert(entry.oId, entry.oItems);
        if (data()->poItemDelegate)
            data()->poItemDelegate->vSetItems(entry.oId, entry.oItems);
        if (position >= 0)
            vSetPropertyValueQuietly(property, entry.oItems.value(position));
    }
}

void RecordSensorWindow::vReportWrite(const QString& text)
{
    Utils::Prompt::warning(this, tr("Writing parameters"), text, QMessageBox::Ok);
}

bool RecordSensorWindow::bKeepsCalibration() const
{
    return m_oFamily.bCalibrationKept
           && QString::fromStdString(sensor().id()).contains(QLatin1String(RecordModelVisibility::kCalibration));
}

bool RecordSensorWindow::bWriteRecord(const QStringList& ids, const std::function<bool(QByteArray*, QString*)>& patch)
{
    // The session's write of the whole record: a refusal, or no answer from a sensor still
    // there, is told once and the record read back; a sensor gone meanwhile goes offline once.
    IoLinkExchange::Written written;
    DeviceSession::RecordWrite write;
    write.oIds = ids;
    write.fSend = [&]() {
        written = IoLinkExchange::Written();
        SessionExchange::Reply reply;
        if (bSendRecord(patch, &written))
            reply = IoLinkSessionExchange::oReply(written);
        else
            reply.bTold = true;  // nothing went out; the user has heard why
        return reply;
    };
    write.fNotWrittenText = [&written](const SessionExchange::Reply&) {
        return written.nCode < 0
                   ? tr("The sensor did not confirm the parameter record; the values it holds are read back.")
                   : tr("The sensor refused the parameter record (error %1); the values it holds are read back.")
                         .arg(IoLinkAnswer::oErrorText(written.nCode));
    };
    // The tree shows what the device holds.
    write.fReadBack = [this]() { vReloadParameterRecord(); };
    write.oLostText = oRecordLostText();
    // No poll slips between the write, the connection check after it and the read-back.
    DeviceSession::PollPause paused(m_poSession);
    return poSession()->eWriteRecord(write) == DeviceSession::Written::Done;
}

bool RecordSensorWindow::bSendRecord(const std::function<bool(QByteArray*, QString*)>& patch,
                                     IoLinkExchange::Written* written)
{
    if (QTimer* threshold = poNamedTimer("thresholdTimer"))
        threshold->stop();
    SessionWork::Scope working(work(), SessionWork::oWriting());
    QByteArray image = oReadDirectParameterPages();
    for (int again = 0; again < kRecordReadAgain && !RecordImageWriter::bComplete(image) && isOnline()
                        && !work()->bStopRequested();
         ++again) {
        Utils::Platform::Pause::sleep(kRecordReadAgainPauseMs);
        image = oReadDirectParameterPages();
    }
    // A sensor lost meanwhile has been reported (nothing was written), and the user who stopped
    // the write to close the window has nothing more to hear.
    if (!RecordImageWriter::bComplete(image) && (!isOnline() || work()->bStopRequested()))
        return false;
    if (!RecordImageWriter::bComplete(image)) {
        // Written back from a short image, the octets it lacks would overwrite the device's.
        vReportWrite(tr("The parameter record could not be read from the sensor completely; nothing was written."));
        return false;
    }
    QString error;
    if (!patch(&image, &error)) {
        if (!error.isEmpty())
            vReportWrite(error);
        return false;
    }
    const int mode = m_poUi->actionWriting->isChecked()           ? RecordImageWriter::Temporary
                     : m_poUi->actionWritePermanent->isChecked() ? m_oFamily.oLayout.nPermanentMarker
                                                                  : int(quint8(image.at(RecordImageWriter::Mode)));
    RecordImageWriter::vApply(&image, RecordImageWriter::Groups(), mode);
    if (bKeepsCalibration())
        RecordImageWriter::vApplyCalibration(&image, mode, &m_nSavedCalRegistry);
    if (!isOnline())
        return false;
    IoLinkExchange exchange(&m_oSessionTransport, m_oSessionSchedule);
    DeviceSession::PollPause paused(m_poSession);
    *written = exchange.oWrite(RecordImageWriter::oWriteFrame(image).toStdString());
    return true;
}

std::function<bool(QByteArray*, QString*)> RecordSensorWindow::oGroupsPatch(int config, int timing, int swdist,
                                                                         int config2) const
{
    RecordImageWriter::Groups groups;
    groups.nConfig = config;
    groups.nTiming = timing;
    groups.nSwdist = swdist;
    groups.nConfig2 = config2;
    return [groups, writer = oWriter()](QByteArray* image, QString*) {
        writer.vApplyGroups(image, writer.oMerged(*image, groups), int(quint8(image->at(RecordImageWriter::Mode))));
        return true;
    };
}

void RecordSensorWindow::vAfterPageWrite()
{
    if (QTimer* props = poNamedTimer("propsUpdateTimer"))
        props->start();
    vRefreshSwitchingPoint();
}

bool RecordSensorWindow::bWriteDirectParameterPage(int config, int timing, int swdist, int config2,
                                                   const QStringList& ids)
{
    const bool written = bWriteRecord(ids, oGroupsPatch(config, timing, swdist, config2));
    vAfterPageWrite();
    return written;
}

void RecordSensorWindow::vWriteParameterGroups()
{
    vEnableEditableProperties();
    m_bGroupsWritten = false;
    const bool visibleOnly = m_oFamily.bGroupWriteVisibleOnly;
    const PropertyAccess access(this);
    QList<RecordImageWriter::Field> fields;
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        const QString& id = it.key();
        QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
        const IoLinkFrame::Address* address = poAddress(id);
        if (property && id == QLatin1String("CalRegistry") && m_oFamily.bCalibrationFromTree) {
            // The calibration octet of the tree is kept for the temporary writes; a permanent
            // write clears it.
            m_nSavedCalRegistry = data()->poIntManager->value(property);
            if (m_poUi->actionWritePermanent->isChecked()) {
                vSetPropertyValueQuietly(property, 0);
                m_nSavedCalRegistry = 0;
            }
            continue;
        }
        if (!property || (address && address->bReadOnly) || id == QLatin1String("LastTeachState"))
            continue;
        const bool counts = !visibleOnly || bIsPropertyVisible(id)
                            || (id == QLatin1String("SwitchingPointSource") && !m_bHasProcessValue);
        if (!counts)
            continue;
        RecordImageWriter::Field field;
        bool notListed = false;
        if (bField(property, access.oValue(property), &field, &notListed)) {
            if (field.eKind != RecordImageWriter::Kind::Button)
                fields.append(field);
        } else if (notListed) {
            // A text its list lacks cannot be written: the user hears of it, and the tree shows
            // the device's values again.
            vReportWrite(oNotListed(id));
            vReloadParameterRecord();
            return;
        }
    }
    RecordImageWriter::Groups groups;
    QString error;
    if (!oWriter().bAssemble(fields, &groups, &error)) {
        vReportWrite(error);
        return;
    }
    QStringList ids;
    for (const RecordImageWriter::Field& field : fields)
        ids << field.id;
    m_bGroupsWritten =
        bWriteDirectParameterPage(groups.nConfig, groups.nTiming, groups.nSwdist, groups.nConfig2, ids);
}

bool RecordSensorWindow::bRestoreResetValues()
{
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWriting->setChecked(true);
    m_poProgress->vShow(m_oFamily.nResetSteps);
    poSession()->vSetWatching(false);
    for (const QString& key : m_oFamily.oRequiredResetValues) {
        if (nResetValue(key.toLatin1().constData()) >= 0)
            continue;
        // Without the model's reset value the sensor would be given another value than its own.
        m_poProgress->vHide();
        Utils::Prompt::warning(this, tr("Restore factory defaults"),
                               tr("The connected sensor model has no factory value for %1; nothing was written.").arg(key),
                               QMessageBox::Ok);
        poSession()->vSetWatching(true);
        enableTreeDataHandling(handling);
        return false;
    }
    // The values written, the record read back (whatever the answer), a write not done told.
    const bool written = poSession()->bFactoryResetConfirmed();
    poSession()->vSetWatching(true);
    enableTreeDataHandling(handling);
    return written;
}

void RecordSensorWindow::vUpdateTeachButtons(int teachMode)
{
    if (m_oFamily.oFirstTeachPointButton.isEmpty())
        return;
    // Each teach point's row holds its own button: the first mode teaches with the first.
    vSetPropertyVisible(m_oFamily.oFirstTeachPointButton, teachMode == 0);
    vSetPropertyVisible(m_oFamily.oSecondTeachPointButton, teachMode != 0);
}

void RecordSensorWindow::vShowLaterModesButton(int teachMode)
{
    if (!m_oFamily.oLaterModesButton.isEmpty())
        vSetPropertyVisible(m_oFamily.oLaterModesButton, teachMode > 0);
}

void RecordSensorWindow::vRefreshSwitchingPoint()
{
    // A record whose octet 6 holds bit rows has no switching point to refresh.
    if (!m_oFamily.oLayout.bSwitchingPointOctet())
        return;
    QTimer* threshold = poNamedTimer("thresholdTimer");
    if (threshold)
        threshold->stop();
    QtProperty* source = poFindSubProperty(data()->poRootProperty, "SwitchingPointSource");
    QtProperty* point = poFindSubProperty(data()->poRootProperty, "SwitchingPoint");
    auto* sourceManager = source ? qobject_cast<QtStringPropertyManager*>(source->propertyManager()) : nullptr;
    if (!sourceManager || !point)
        return;
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    const int position = propertyItems().value(QStringLiteral("SwitchingPointSource")).indexOf(sourceManager->value(source));
    const QString designation = m_oFamily.oFixedSourceDesignation;
    // The source the switching point comes from: a fixed one counts as set by hand.
    int effective = position;
    if ((!designation.isEmpty() && QString::fromStdString(sensor().name()).contains(designation))
        || (m_oFamily.bSwitchingPointEntry && m_nSwitchingPointSource > 0)) {
        source->setEnabled(false);
        point->setEnabled(!bReadOnlyRow(point));
        effective = 1;
    } else {
        point->setEnabled(position != 0 && !bReadOnlyRow(point));
    }
    if (m_oFamily.bSwitchingPointEntry && m_nMinSwitchVal > 0)
        data()->poIntManager->setMinimum(point, m_nMinSwitchVal);
    const int limit = nMaxSwitchingPoint();
    if (limit != 255 && data()->poIntManager->value(point) > limit)
        vSetPropertyValueQuietly(point, limit);
    // A switching point the sensor takes from a teach-in is read again periodically; one set by
    // hand leaves the identity check to the watchdog.
    const bool picksTimer = m_oFamily.bSwitchingPointRefresh && m_bIsSwitchingPoint;
    if (picksTimer && isOnline()) {
        if (effective == 0)
            threshold->start();
        poSession()->vSetWatching(effective != 0);
    }
    vShowSwitchingPointMark();
    enableTreeDataHandling(handling);
}

void RecordSensorWindow::vShowSwitchingPointMark()
{
    QtProperty* point = poFindSubProperty(data()->poRootProperty, "SwitchingPoint");
    if (!m_poRecordChart || !point)
        return;
    if (!m_bHasProcessValue) {
        m_poRecordChart->vShowSwitchingPoint(false);
        return;
    }
    // A model without a switching point keeps its mark hidden.
    if (m_oFamily.bSwitchingPointEntry && !m_bIsSwitchingPoint)
        return;
    m_poRecordChart->vSetSwitchingPoint(data()->poIntManager->value(point));
}

void RecordSensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    SensorWindowBase::prepareForDelayChange(property, value);
    if (!property || data()->bLoading)
        return;
    // In permanent writing the switching point is only collected, but its mark follows at once.
    if (property->propertyId() == QLatin1String("SwitchingPoint") && !m_poUi->actionRead->isChecked()
        && !m_poUi->actionWriting->isChecked())
        vShowSwitchingPointMark();
    const RecordLayout::Field* teach = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachMode);
    if (m_oFamily.oLaterModesButton.isEmpty() || !teach || property->propertyId() != teach->oId)
        return;
    const int mode = value.type() == QVariant::Int ? value.toInt()
                                                    : propertyItems().value(property->propertyId()).indexOf(value.toString());
    if (mode >= 0)
        vShowLaterModesButton(mode);
}

void RecordSensorWindow::vEnableEditableProperties()
{
    RecordDocks::vEnableEditableProperties(oCollectSubProperties(data()->poRootProperty));
}

void RecordSensorWindow::vMarkWriteMode()
{
    // One path for every mark: the docks own the icon, the icon timer restores it. A mark still
    // shown is not started again, so an edit and a selection together flash once.
    QTimer* icon = poNamedTimer("writeModeIconTimer");
    if (icon && icon->isActive())
        return;
    m_poDocks->signalWriteModeIcon(true);
    if (icon)
        icon->start();
}

void RecordSensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    if (changes.isEmpty())
        return;
    auto teachMode = [&changes]() {
        int mode = -1;
        for (const auto& change : changes) {
            if (change.first->propertyId() == QLatin1String("TeachMode") && change.second.type() == QVariant::Int)
                mode = change.second.toInt();
        }
        return mode;
    };
    if (!isOnline()) {
        if (teachMode() >= 0)
            vUpdateTeachButtons(teachMode());
        return;
    }
    if (QTimer* props = poNamedTimer("propsUpdateTimer"))
        props->stop();
    if (m_poUi->actionRead->isChecked()) {
        vMarkWriteMode();
        vRefreshSwitchingPoint();
        return;
    }
    if (!m_poUi->actionWriting->isChecked()) {
        // Permanent writing collects the changes for its run.
        vMarkWriteMode();
        return;
    }
    m_poProgress->vShow(m_oFamily.nEditSteps);
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    const RecordImageWriter writer = oWriter();
    QStringList ids;
    for (const auto& change : changes)
        ids << change.first->propertyId();
    const bool written = bWriteRecord(ids, [&](QByteArray* image, QString* error) {
        if (m_poUi->actionRead->isChecked())
            return false;  // read mode came on meanwhile: nothing is written
        bool any = false;
        for (const auto& change : changes) {
            RecordImageWriter::Field field;
            bool notListed = false;
            if (!bField(change.first, change.second, &field, &notListed)) {
                if (!notListed)
                    continue;
                // A text its list lacks has no field value: nothing is written.
                *error = oNotListed(change.first->propertyId());
                return false;
            }
            if (!writer.bPatch(image, field, error))
                return false;
            if (field.id == QLatin1String("CalRegistry") && field.eKind == RecordImageWriter::Kind::Number)
                m_nSavedCalRegistry = quint8(image->at(RecordImageWriter::Calibration));
            any = true;
        }
        return any;
    });
    if (teachMode() >= 0)
        vUpdateTeachButtons(teachMode());
    vRefreshSwitchingPoint();
    enableTreeDataHandling(handling);
    // What the sensor made of the write (a teach's result) is read back shortly after it.
    QTimer* props = poNamedTimer("propsUpdateTimer");
    if (written && props && isOnline()) {
        for (const QString& id : ids) {
            if (m_oFamily.oRereadAfterEditIds.contains(id)) {
                props->start();
                break;
            }
        }
    }
}

void RecordSensorWindow::chartThresholdChanged(uint mark, double value)
{
    // Only the switching point's mark stands for a parameter.
    QtProperty* point = poFindSubProperty(data()->poRootProperty, "SwitchingPoint");
    if (mark == 0 || !point)
        return;
    const int limit = nMaxSwitchingPoint();
    int rounded = qMax(0, qMin(int(std::floor(value + 0.5)), limit));
    // A switching point from a fixed source keeps to its lowest value, in the tree and on the
    // device alike.
    if (m_oFamily.bSwitchingPointEntry && m_nSwitchingPointSource > 0 && rounded < m_nMinSwitchVal)
        rounded = m_nMinSwitchVal;
    vSetPropertyValueQuietly(point, rounded);
    prepareForDelayChange(point, rounded);
    if (isOnline()) {
        data()->poSendDelayTimer->stop();
        sendDelayValue();
    }
}

// ---------------------------------------------------------------------------------------------
// Settings files and the factory reset

bool RecordSensorWindow::bSensorOwn(const QString& id) const
{
    const IoLinkFrame::Address* address = poAddress(id);
    return treeBuildPolicy().oUnaddressedIds.contains(id) || (address && address->bReadOnly);
}

void RecordSensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    SensorWindowBase::vTreeNodeBuilt(property, node, type);
    // The sensor's own numbers are shown, never edited: the window does not write them. (The
    // switching point's row follows the window's own rules, vRefreshSwitchingPoint.)
    const QString id = property->propertyId();
    if (type == QLatin1String("int") && bSensorOwn(id) && id != QLatin1String("SwitchingPoint"))
        property->setStatusTip(QStringLiteral("readOnly"));
}

ChartSettingsFile::Profile RecordSensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = m_oFamily.oPluginName;
    // A text chosen from a list is stored as its position there (-1: a text the list lacks).
    profile.fTextToFile = [this](QtProperty* property, const QString& text) {
        return QString::number(propertyItems().value(property->propertyId()).indexOf(text));
    };
    profile.fTextFromFile = [this](QtProperty* property, const QString& stored) {
        const QString id = property->propertyId();
        if (!propertyItems().contains(id))
            return QString();
        // The teach result is the sensor's, never the file's.
        const RecordLayout::Field* result = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachResult);
        if (result && id == result->oId)
            return QStringLiteral("-");
        // A position the list lacks leaves the text.
        const QStringList items = propertyItems().value(id);
        const int position = PropertyTreeText::nToInt(stored);
        return position >= 0 && position < items.size() ? items.at(position) : QString();
    };
    // What the sensor counts and reports of itself comes from the sensor, never from a file.
    profile.fTaken = [this](QtProperty* property) { return !bSensorOwn(property->propertyId()); };
    if (m_poChart) {
        profile.oCharts = {{QStringLiteral("chartdata"), 0}};
        profile.fChartText = [this](const ChartSettingsFile::ChartElement&) { return m_poChart->dataToString(); };
        profile.fChartReadable = [](const ChartSettingsFile::ChartElement&, const std::string&) { return true; };
        profile.fTakeChartText = [this](const ChartSettingsFile::ChartElement&, const std::string& samples) {
            m_poChart->clear();
            m_poChart->setDataFromString(samples, ';');
        };
    } else if (m_oFamily.bEmptyChartElement) {
        // The element is written empty and must be in a file that is read; nothing is taken from it.
        profile.oCharts = {{QStringLiteral("chartdata"), 0}};
        profile.fChartText = [](const ChartSettingsFile::ChartElement&) { return std::string(); };
        profile.fChartReadable = [](const ChartSettingsFile::ChartElement&, const std::string&) { return true; };
        profile.fTakeChartText = [](const ChartSettingsFile::ChartElement&, const std::string&) {};
    }
    return profile;
}

void RecordSensorWindow::vSaveSettings()
{
    // A file that cannot be written is reported; an old one stays as it was.
    ChartSettingsFile(this, oSettingsProfile()).bSave();
    if (isOnline())
        vInitIoLinkMaster();
}

bool RecordSensorWindow::bOpenSettings(QString fileName)
{
    ChartSettingsFile file(this, oSettingsProfile());
    const bool handling = isTreeDataHandling();
    bool applied = false;
    // Edits still waiting for the send delay would overwrite the loaded values. A file that loads
    // only in part changes nothing on a connected sensor.
    const SettingsLoadFlow::Result result = SettingsLoadFlow(this, &file, [this] {
        data()->poSendDelayTimer->stop();
        oTakePendingChanges();
    }).oRun(fileName, [this, &applied](bool chartFilled) {
        applied = true;
        if (chartFilled && m_bHasProcessValue)
            m_poUi->chartToolbar->setEnabled(true);
        // A file knows no teach result: the row shows none until the sensor is read.
        if (const RecordLayout::Field* result = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachResult)) {
            if (QtProperty* row = poFindSubProperty(data()->poRootProperty, result->oId.toStdString()))
                vSetPropertyValueQuietly(row, QStringLiteral("-"));
        }
        const RecordLayout::Field* teach = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachMode);
        if (!m_oFamily.oLaterModesButton.isEmpty() && teach) {
            // The button of the later teach modes follows the mode the file set.
            QtProperty* mode = PropertyAccess(this).poProperty(teach->oId);
            const int position =
                mode ? propertyItems().value(teach->oId).indexOf(PropertyAccess(this).oValue(mode).toString()) : -1;
            if (position >= 0)
                vShowLaterModesButton(position);
        }
    });
    if (!applied) {
        enableTreeDataHandling(handling);
        return false;
    }
    if (result.bWriteBack) {
        enableTreeDataHandling(false);
        m_poProgress->vShow(kOpenSettingsSteps);
        m_poUi->actionRead->setChecked(false);
        m_poUi->actionWriting->setChecked(true);
    }
    // The session applies the file: offline it stays in the tree; connected the record goes out
    // whole, under the popup, which closes once the write has ended.
    const bool taken = poSession()->bApplySettingsFile(result.bComplete, [this]() {
        vWriteParameterGroups();
        return m_bGroupsWritten;
    });
    if (result.bWriteBack)
        m_poUi->sensorOperationsToolbar->setEnabled(true);
    enableTreeDataHandling(handling);
    vRefreshSwitchingPoint();
    return taken;
}

void RecordSensorWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void RecordSensorWindow::vOpenSettingsFile(const QString& fileName)
{
    if (QTimer* threshold = poNamedTimer("thresholdTimer"))
        threshold->stop();
    bOpenSettings(fileName);
    if (!m_oFamily.bChart)
        return;
    vShowSwitchingPointMark();
    vShowNewestData();
    if (isOnline())
        vInitIoLinkMaster();
}

bool RecordSensorWindow::bWriteFactoryResetBit()
{
    m_poProgress->vShow(kTeachSendDelaySteps);
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWriting->setChecked(true);
    // The bit written, the pause, the record read back (whatever the answer), a write not done told.
    return poSession()->bFactoryResetConfirmed();
}

int RecordSensorWindow::nResetValue(const char* key) const
{
    bool ok = false;
    const int value = m_oSensorConfiguration.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : -1;
}

SessionExchange::Reply RecordSensorWindow::oWriteFactoryReset()
{
    std::function<bool(QByteArray*, QString*)> patch;
    if (m_oFamily.nFactoryResetCharacter >= 0) {
        const int character = m_oFamily.nFactoryResetCharacter;
        patch = [character](QByteArray* image, QString*) {
            int config2 = quint8(image->at(RecordImageWriter::Config2));
            // The family's bit of CONFIG_2 asks the sensor for its factory values.
            RecordImageWriter::bSetField(&config2, character, 1, 1);
            (*image)[RecordImageWriter::Config2] = char(config2);
            return true;
        };
    } else {
        // The sub-entry's reset values (each one there: bRestoreResetValues checked them).
        patch = oGroupsPatch(nResetValue("CONFIG"), nResetValue("TIMING"), nResetValue("SWDIST"),
                             m_oFamily.oLayout.bConfig2Group ? nResetValue("CONFIG_2") : -1);
    }
    IoLinkExchange::Written written;
    SessionExchange::Reply reply;
    if (bSendRecord(patch, &written))
        reply = IoLinkSessionExchange::oReply(written);
    else
        reply.bTold = true;  // nothing went out; the user has heard why
    if (m_oFamily.nFactoryResetCharacter < 0)
        vAfterPageWrite();
    return reply;
}

void RecordSensorWindow::vRestoreFactorySettings()
{
    // The session's question; the checks of the family's reset follow it.
    if (!isOnline() || !poSession()->bAskFactoryReset())
        return;
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    if (m_oFamily.nFactoryResetCharacter >= 0)
        bWriteFactoryResetBit();
    else
        bRestoreResetValues();
    enableTreeDataHandling(handling);
    vRefreshSwitchingPoint();
    m_poUi->actionEnable_live_data->setChecked(m_bHasProcessValue);
}

void RecordSensorWindow::vReadAllSettings(bool checked)
{
    vEnableEditableProperties();
    m_poUi->actionWriting->setChecked(false);
    if (!checked || !isOnline()) {
        vRefreshSwitchingPoint();
        return;
    }
    m_poProgress->vShow(kReadAllSteps);
    vReloadParameterRecord();
}

void RecordSensorWindow::vWriteAllSettings(bool checked)
{
    m_poUi->actionRead->setChecked(false);
    if (!checked || !isOnline())
        return;
    m_poProgress->vShow(kWriteAllSteps);
    const bool handling = isTreeDataHandling();
    enableTreeDataHandling(false);
    vWriteParameterGroups();
    enableTreeDataHandling(handling);
}

void RecordSensorWindow::vWriteAllSettingsPermanent(bool checked)
{
    vEnableEditableProperties();
    const bool reading = m_poUi->actionRead->isChecked();
    const bool writing = !reading && m_poUi->actionWriting->isChecked();
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWriting->setChecked(false);
    if (checked && isOnline()) {
        m_poProgress->vShow(kPermanentSteps);
        const bool handling = isTreeDataHandling();
        enableTreeDataHandling(false);
        vWriteParameterGroups();
        // The write counter the sensor counted up.
        if (m_bGroupsWritten)
            vReloadParameterRecord();
        enableTreeDataHandling(handling);
    }
    m_poUi->actionWritePermanent->setChecked(false);
    m_poUi->actionRead->setChecked(reading);
    m_poUi->actionWriting->setChecked(writing);
    vRefreshSwitchingPoint();
}

} // namespace Core
} // namespace CorvelSensorPlugin
