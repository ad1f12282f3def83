#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "plugins/framework/recordwindow/RecordSensorWindowTiming.h"

#include "morlix/Globals.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/ChartGiveWay.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkPictureCentre.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/iolink/IoLinkChannelTransport.h"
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
#include "plugins/framework/widgets/ItemIcon.h"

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
    vConnectThrough(m_poSession, [this]() {
        if (isOnline())
            vReloadParameterRecord();
    });
    // The send delay is the session's, and so are the edits of the tree: at its end the window
    // takes them (into the record, in the mode of the checked action), and the session writes the
    // whole record (eWriteRecord); other work running does not hold them back.
    vHoldEditsIn(m_poSession);
    DeviceSession::EditRules edits;
    edits.bWaitForWork = false;
    edits.fBefore = [this](const QList<QPair<QString, QVariant>>& taken) {
        vTakeEdits(oSessionChanges(taken));
        return false;
    };
    m_poSession->vSetEditRules(std::move(edits));

    vSetTreePolicy(recordTreePolicy(family));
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
    m_poCycle = new IoLinkQueryCycle(this, this, m_poSession, []() { return oLostText(); });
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
    const SensorWindowData* d = data();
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
    TreeHandlingGuard guard(this);
    int index = -1;
    QtProperty* property = poFindSubProperty(data()->poRootProperty, "PinFunctionA2");
    if (auto* manager = property ? qobject_cast<QtStringPropertyManager*>(property->propertyManager()) : nullptr)
        index = propertyItems().value(property->propertyId()).indexOf(manager->value(property));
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
    const SensorWindowData* d = data();
    const bool loading = d->bLoading;
    vSetLoading(true);
    {
        TreeHandlingGuard guard(this);
        // The captions of the rows come from the window's own document (once each, in its order).
        if (!m_oFamily.oTreeDocument.isEmpty()) {
            vClearGuiCategories();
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
    }
    vSetLoading(loading);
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
            {
                TreeHandlingGuard quiet(this);
                m_bGroupsWritten = true;
                vWriteParameterGroups();
            }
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
    ItemIcon::vSet(item, 1, icon.isEmpty() ? QString() : QStringLiteral(":/newPrefix/icons/") + icon);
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
    // The row shows only while it follows pin 2's state: a pin 2 that is a switching output of its
    // own has no state in the process data, and a caption with nothing beside it tells the user
    // nothing. A row the device's category set hides stays hidden.
    QTreeWidgetItem* item = poProcessDataItem(3);
    if (bIsPropertyVisible(QStringLiteral("PinFunctionA2")) && (m_nPinFunctionA2Index == 1 || m_nPinFunctionA2Index == 2)) {
        m_bPinA2RowActive = true;
        if (item && m_bPinA2RowHidden)
            item->setHidden(false);
        m_bPinA2RowHidden = false;
        return;
    }
    vSetRow(3, QStringLiteral(" "), QString());
    m_bPinA2RowActive = false;
    if (item && !item->isHidden()) {
        item->setHidden(true);
        m_bPinA2RowHidden = true;
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
