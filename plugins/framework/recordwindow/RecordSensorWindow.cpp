#include "plugins/framework/recordwindow/RecordSensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/SensorCatalogue.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/recordwindow/RecordChart.h"
#include "plugins/framework/recordwindow/RecordDocks.h"
#include "plugins/framework/recordwindow/RecordModelVisibility.h"
#include "plugins/framework/recordwindow/RecordParameterReread.h"
#include "plugins/framework/recordwindow/RecordProcessRows.h"
#include "plugins/framework/recordwindow/RecordWindowState.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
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
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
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

constexpr int kConnectTries = 5;
constexpr int kIdentifyTries = 5;
constexpr int kQueryIntervalMs = 85;
constexpr int kQueryMisses = 2;
constexpr int kBaudRate115200 = 2;
constexpr int kFetchTimeoutMs = 2000;

QString treeText(const boost::property_tree::ptree& node, const char* path)
{
    return QString::fromStdString(node.get<std::string>(path, std::string())).trimmed();
}

} // namespace

RecordSensorWindow::RecordSensorWindow(const Morlix::SensorBasic& sensor, const RecordWindowFamily& family)
    : SensorWindowBase(sensor)
    , m_oFamily(family)
    , m_poUi(new Ui_SensorWindow(family.bChart ? Ui_SensorWindow::Layout::Record : Ui_SensorWindow::Layout::RecordPlain))
{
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
    poTimer("continuousDataTimer", 19000);
    poTimer("thresholdTimer", family.nThresholdIntervalMs);
    if (family.nPropsUpdateIntervalMs > 0)
        poTimer("propsUpdateTimer", family.nPropsUpdateIntervalMs);
    QTimer* writeModeIcon = poTimer("writeModeIconTimer", 700);
    connect(writeModeIcon, &QTimer::timeout, this, &RecordSensorWindow::signalWriteModeIcon);
    vConnectTimers();

    // Wide enough for the values beside the captions; a saved layout wins.
    resizeDocks({data()->poPropertyDock}, {qMax(family.nDockMinimumWidth, 420)}, Qt::Horizontal);
    RecordWindowState::vRestore(this, oStatePath());
    vSetupProcessData();
    if (family.bChart)
        vSetupChart();
    m_poCycle = new IoLinkQueryCycle(this, this, kQueryIntervalMs, kQueryMisses);
    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus, 0);
    statusBar()->addPermanentWidget(new QLabel, 0);
    if (!family.bChart)
        m_poUi->chartToolbar->hide();
    vApplyFamilyVisibility();
    vApplyModelVisibility();
    m_poDocks = new RecordDocks(this, m_poUi->actionRead, m_poUi->actionWriting, writeModeIcon);
    if (!family.bChart)
        RecordDocks::poCreateDevicePicture(this, QStringLiteral(":/newPrefix/icons/LirvaUniv.jpg"));
}

RecordSensorWindow::~RecordSensorWindow()
{
    m_poCycle->vDetach();
    vStopTimers();
    // Nothing is reported when the folder cannot be written.
    RecordWindowState::bSave(this, oStatePath());
}

QString RecordSensorWindow::oStatePath() const
{
    return oProgramFolder() + QLatin1Char('/') + m_oFamily.oPluginName + QStringLiteral(".ini");
}

QString RecordSensorWindow::oTreeDocumentPath() const
{
    if (m_oFamily.oTreeDocument.isEmpty())
        return oCataloguePath();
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
    connect(findChild<QTimer*>(QStringLiteral("continuousDataTimer")), &QTimer::timeout, this,
            &RecordSensorWindow::slotContinousDataTimeout);
    connect(findChild<QTimer*>(QStringLiteral("thresholdTimer")), &QTimer::timeout, this,
            &RecordSensorWindow::slotThresholdTimer);
    if (QTimer* props = findChild<QTimer*>(QStringLiteral("propsUpdateTimer")))
        connect(props, &QTimer::timeout, this, &RecordSensorWindow::vSlotUpdatePropsOnTimer);
}

void RecordSensorWindow::vStopTimers()
{
    for (QTimer* timer : m_oTimers)
        timer->stop();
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

bool RecordSensorWindow::bIsPropertyVisible(const QString& id)
{
    m_bPropertyVisible = false;
    QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toLatin1().toStdString());
    if (!property || !data()->poPropertyBrowser)
        return false;
    for (QtBrowserItem* item : data()->poPropertyBrowser->topLevelItems())
        bIsItemVisible(item, property);
    return m_bPropertyVisible;
}

bool RecordSensorWindow::bIsItemVisible(QtBrowserItem* item, QtProperty* property)
{
    for (QtBrowserItem* child : item->children()) {
        if (child->property() == property)
            m_bPropertyVisible = data()->poPropertyBrowser->isItemVisible(child);
        bIsItemVisible(child, property);
    }
    return m_bPropertyVisible;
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

void RecordSensorWindow::vConnectToPort(QString port)
{
    emit vComPortSelected(port);
}

void RecordSensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poUi && m_poUi->actionSave_Settings)
        m_poUi->retranslateUi(this);
    SensorWindowBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_poDocks)
        vRetranslateDocks();
}

void RecordSensorWindow::closeEvent(QCloseEvent* event)
{
    if (!m_poUi->actionWritePermanent->isChecked() && isOnline()) {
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
            enableTreeDataHandling(false);
            vWriteParameterGroups();
            Utils::Platform::Pause::sleep(300);
        }
    }
    vStopTimers();
    m_poCycle->vStop();
    vDisconnect();
    m_poUi->actionEnable_live_data->setChecked(false);
    SensorWindowBase::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Process-data view and chart

void RecordSensorWindow::vSetupProcessData()
{
    auto* dock = new QDockWidget(tr("Process data"), this);
    dock->setObjectName(QStringLiteral("processDataDock"));
    m_poProcessDataTree = new QTreeWidget(dock);
    m_poProcessDataTree->setObjectName(QStringLiteral("processDataTree"));
    m_poProcessDataTree->setColumnCount(2);
    m_poProcessDataTree->setHeaderLabels({tr("Category"), tr("State")});
    m_poProcessDataTree->setRootIsDecorated(false);
    dock->setWidget(m_poProcessDataTree);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    // One row per category of the document's default list, in its order.
    const auto categories = documentTree().get_child_optional("document.guiCategory.default");
    if (!categories)
        return;
    int index = 0;
    const QList<RecordStatusWord::Row> initial = RecordProcessRows::oInitialRows(m_oFamily.eRecordRules);
    for (const auto& category : *categories) {
        vAddGuiCategory(category.second, index++);
        auto* item = new QTreeWidgetItem(m_poProcessDataTree);
        item->setText(0, data()->oCategoryList.last());
        m_oProcessDataItems.append(item);
        // The row's state before the first poll; rows past the family's table start empty.
        if (index <= initial.size()) {
            const RecordStatusWord::Row& row = initial.at(index - 1);
            vSetRow(row.nRow, row.oText == QLatin1String(" 0") ? row.oText : tr(row.oText.toLatin1().constData()), row.oIcon);
            item->setSizeHint(1, QSize(32, 32));
        }
        item->setHidden(!RecordProcessRows::bShown(category.second.get_optional<std::string>("visible")));
    }
    // The category ids in text order give the rows' status tips.
    const QStringList ids = categoryMap().keys();
    for (int row = 0; row < ids.size() && row < m_oProcessDataItems.size(); ++row) {
        m_oProcessDataItems.at(row)->setText(0, data()->oCategoryList.value(row) + QStringLiteral("     "));
        m_oProcessDataItems.at(row)->setStatusTip(0, ids.at(row));
    }
    m_poProcessDataTree->resizeColumnToContents(0);
}

void RecordSensorWindow::vSetupChart()
{
    auto* host = new QMainWindow;
    // The timeline reaches higher for the families whose values run past the plot's range.
    const double timelineTop = m_oFamily.eRecordRules == RecordImageDecoder::Rules::Quenna ? 257.0 : 470.0;
    m_poRecordChart = new RecordChart(this, host, timelineTop);
    m_poChart = m_poRecordChart->poChart();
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
}

void RecordSensorWindow::vApplyModelVisibility()
{
    const RecordModelVisibility::Effects effects = RecordModelVisibility::oApply(
        QString::fromStdString(sensor().id()), RecordModelVisibility::oRules(m_oFamily.eRecordRules));
    for (const auto& shown : effects.oVisibility)
        vSetPropertyVisible(shown.first, shown.second);
    m_bYelmoKeys = m_bYelmoKeys || effects.bYelmoKeys;
    for (int row : effects.oShownRows) {
        if (QTreeWidgetItem* item = poProcessDataItem(row))
            item->setHidden(false);
    }
    if (effects.bNoSwitchingPoint) {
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
    if (auto* dock = findChild<QDockWidget*>(QStringLiteral("processDataDock")))
        dock->setWindowTitle(tr("Process data"));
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
    const int word = RecordStatusWord::nWord(answer);
    if (word < 0)
        return;
    if (m_oFamily.bValueByte) {
        if (++m_nStatusUpdateCount >= 8) {
            m_poProcessDataTree->resizeColumnToContents(0);
            m_poProcessDataTree->resizeColumnToContents(1);
            m_nStatusUpdateCount = 0;
        }
        if (m_bHasProcessValue) {
            const int value = word >> 8;
            if (m_poChart && isOnline() && m_poUi->actionEnable_live_data->isChecked())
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

void RecordSensorWindow::vRunSequence(const IoLinkMasterSequences::Sequence& sequence)
{
    for (const IoLinkMasterSequences::Step& step : sequence) {
        if (!step.oFrame.isEmpty())
            bSendFrame(step.oFrame.toStdString(), false);
        if (step.nPauseAfterMs > 0)
            Utils::Platform::Pause::sleep(step.nPauseAfterMs);
    }
}

QByteArray RecordSensorWindow::oFetch()
{
    return oSendFrameAndRead(IoLinkMasterSequences::oFetchFrame().toStdString(), std::string(), kFetchTimeoutMs, false);
}

void RecordSensorWindow::vInitIoLinkMaster()
{
    if (!m_oFamily.bInitialisation)
        return;
    IoLinkQueryCycle::Suspension quiet(m_poCycle);
    vRunSequence(IoLinkMasterSequences::oInitialisation());
}

QByteArray RecordSensorWindow::oReadDirectParameterPages()
{
    IoLinkQueryCycle::Suspension quiet(m_poCycle);
    vRunSequence(IoLinkMasterSequences::oRecordRead(m_oFamily.nRecordFetchPauseMs));
    return oFetch();
}

void RecordSensorWindow::vApplyParameterRecord(const QByteArray& image, bool counterOnly)
{
    const RecordImageDecoder decoder(m_oFamily.eRecordRules, addressMap(), propertyItems());
    const RecordImageDecoder::Result result =
        decoder.oDecode(image, counterOnly, m_bYelmoKeys, tr("Failed"), tr("Successful"));
    enableTreeDataHandling(false);
    const PropertyAccess access(this);
    for (auto it = result.oValues.constBegin(); it != result.oValues.constEnd(); ++it) {
        // An id the tree lacks changes nothing.
        QtProperty* property = poFindSubProperty(data()->poRootProperty, it.key().toStdString());
        if (!property)
            continue;
        // An item of an enumerator is its position in the list.
        if (property->propertyManager() == static_cast<QtAbstractPropertyManager*>(data()->poEnumManager) && it.value().type() == QVariant::String) {
            const int item = propertyItems().value(it.key()).indexOf(it.value().toString());
            if (item >= 0)
                access.vSetValue(property, item);
            continue;
        }
        access.vSetValue(property, it.value());
    }
    if (result.nLastTeachFailed >= 0)
        m_bLastTeachFailed = result.nLastTeachFailed == 1;
    const QVariant point = result.oValues.value(QStringLiteral("SwitchingPoint"));
    if (m_poRecordChart && m_bHasProcessValue && point.isValid())
        m_poRecordChart->vSetSwitchingPoint(point.toDouble());
    if (m_oFamily.eRecordRules == RecordImageDecoder::Rules::Lirva && result.nTeachModeBit >= 0)
        vSetPropertyVisible(QStringLiteral("TEACHBUTTON2"), result.nTeachModeBit == 1);
    enableTreeDataHandling(true);
}

void RecordSensorWindow::vRereadIndex1(bool refresh)
{
    QTimer* watchdog = poNamedTimer("continuousDataTimer");
    if (!isOnline()) {
        watchdog->stop();
        return;
    }
    using Reread = RecordParameterReread;
    const Reread::Kind kind = refresh ? Reread::Kind::Threshold : Reread::Kind::PropsUpdate;
    QByteArray answer;
    {
        IoLinkQueryCycle::Suspension quiet(m_poCycle);
        vRunSequence(Reread::oSequence(kind));
        answer = oFetch();
        for (int again = 0; again < Reread::nFurtherFetches() && !Reread::bComplete(answer); ++again) {
            Utils::Platform::Pause::sleep(Reread::nFetchPauseMs(kind));
            answer = oFetch();
        }
    }
    // What the answer lacks keeps the tree's value.
    const Reread::Values values = Reread::oDecode(answer, m_oFamily.eRecordRules, kind);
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
    watchdog->stop();
}

void RecordSensorWindow::slotThresholdTimer()
{
    vRereadIndex1(true);
}

void RecordSensorWindow::vSlotUpdatePropsOnTimer()
{
    vRereadIndex1(false);
}

void RecordSensorWindow::vReloadParameterRecord()
{
    vApplyParameterRecord(oReadDirectParameterPages(), false);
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
        const auto section = documentTree().get_child_optional("document.treeGui." + treeGui.toStdString());
        if (!section)
            return true;
        for (const auto& child : *section) {
            const QString visible = treeText(child.second, "visible");
            vSetPropertyVisible(treeText(child.second, "id"), visible.isEmpty() || visible == QLatin1String("true"));
        }
    }
    const QString category = configuration.value(QStringLiteral("guiCategory"));
    if (category != QLatin1String("default")) {
        const auto section = documentTree().get_child_optional("document.guiCategory." + category.toStdString());
        if (!section)
            return true;
        for (const auto& child : *section) {
            const QString id = treeText(child.second, "id");
            if (treeText(child.second, "visible") != QLatin1String("true") && categoryMap().contains(id)) {
                if (QTreeWidgetItem* item = poProcessDataItem(categoryMap().value(id)))
                    item->setHidden(true);
            }
        }
    }
    if (QTreeWidgetItem* first = poProcessDataItem(0))
        first->setHidden(false);
    return true;
}

bool RecordSensorWindow::bConnectSensor()
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel)
        return false;
    Morlix::PortSettings settings = *channel->poPortSettings();
    bool answered = false;
    for (int attempt = 0; attempt < kConnectTries && !answered; ++attempt) {
        channel = poChannel();
        if (!channel)
            return false;
        settings.vSetBaudrateDefault(kBaudRate115200);
        channel->vSetPortSettings(settings);
        answered = !oSendFrameAndRead(IoLinkMasterSequences::oCheckFrame().toStdString(), ".*", kFetchTimeoutMs, false)
                        .isEmpty();
    }
    for (int attempt = 0; answered && attempt < kIdentifyTries; ++attempt) {
        if (bLoadSensorConfiguration())
            return true;
    }
    Utils::Prompt::warning(this, tr("Connecting to sensor..."),
                           tr("The connected sensor does not match currently selected sensor, please try again with "
                              "the proper sensor"),
                           QMessageBox::Ok);
    return false;
}

bool RecordSensorWindow::bReadAllFromSensor()
{
    vStartConnected();
    return true;
}

void RecordSensorWindow::vStartConnected()
{
    vReloadParameterRecord();
    if (!isOnline())
        return;
    m_poUi->sensorOperationsToolbar->setEnabled(true);
    m_poConnectionStatus->setConnected(true);
    if (m_poRecordChart)
        m_poRecordChart->vSetEditable(true);
    if (m_oFamily.bIdentityWatchdog)
        poNamedTimer("continuousDataTimer")->start();
    m_poUi->actionEnable_live_data->setChecked(m_bHasProcessValue);
    m_poCycle->vStart();
}

void RecordSensorWindow::vShowOffline()
{
    vStopTimers();
    m_poCycle->vStop();
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    m_poUi->actionEnable_live_data->setChecked(false);
    m_poConnectionStatus->setConnected(false);
    if (m_poRecordChart)
        m_poRecordChart->vSetEditable(false);
    if (m_poChart)
        m_poChart->updateChart(false);
}

void RecordSensorWindow::actionConnectSensor(int state)
{
    SensorWindowBase::actionConnectSensor(state);
    if (!isOnline())
        vShowOffline();
}

void RecordSensorWindow::vAutoConnect(QString port)
{
    // A port the selector lacks leaves the window offline (the base never connects to it).
    SensorWindowBase::vAutoConnect(port);
    if (isOnline())
        vStartConnected();
    else
        vShowOffline();
}

void RecordSensorWindow::vLoseSensor()
{
    data()->poPortCombo->setCurrentIndex(0);
    data()->nPreviousPortIndex = 0;
    vDisconnect();
    vShowOffline();
    updateWindowTitle();
    Utils::Prompt::warning(this, tr("Connecting to sensor"),
                           tr("The sensor did not respond, please make sure it is properly connected."),
                           QMessageBox::Ok);
}

IoLinkQueryCycle::Request RecordSensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkMasterSequences::oPollFrame().toStdString();
    return request;
}

void RecordSensorWindow::vTakeAnswer(const QByteArray& answer)
{
    // A cleared history gets its tools back with the next answered poll.
    if (m_poRecordChart && m_bHasProcessValue)
        m_poUi->chartToolbar->setEnabled(true);
    vDecodeStatusData(answer);
}

void RecordSensorWindow::vQueryLost()
{
    // A sensor already given up (the watchdog, the user) is not reported again; the cycle holds
    // nothing while the message is up.
    if (isOnline())
        vLoseSensor();
}

void RecordSensorWindow::queryChartData()
{
    m_poCycle->vQuery();
}

bool RecordSensorWindow::bReadDirectParameterPage()
{
    if (!m_poUi->sensorOperationsToolbar->isEnabled())
        return true;
    IoLinkQueryCycle::Suspension quiet(m_poCycle);
    vInitIoLinkMaster();
    vRunSequence(IoLinkMasterSequences::oIndex0Read());
    QByteArray answer = oFetch();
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
    if (passed)
        poNamedTimer("continuousDataTimer")->start();
    return passed;
}

void RecordSensorWindow::slotContinousDataTimeout()
{
    QTimer* watchdog = poNamedTimer("continuousDataTimer");
    if (!isOnline() || !m_oFamily.bIdentityWatchdog) {
        watchdog->stop();
        return;
    }
    // A check that passes on its second run keeps the connection as it was.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (bReadDirectParameterPage())
            return;
    }
    watchdog->stop();
    if (data()->poPortCombo->currentIndex() == 0)
        return;
    vLoseSensor();
}

} // namespace Core
} // namespace CorvelSensorPlugin
