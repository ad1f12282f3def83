#include "plugins/framework/recordwindow/RecordSensorWindow.h"

#include "morlix/Globals.h"
#include "plugins/framework/SensorCatalogue.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/recordwindow/RecordWindowState.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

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
    // The write counter is read with the record, never addressed on its own.
    policy.oUnaddressedIds = QStringList{QStringLiteral("WriteCounter")};
    return policy;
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
    statusBar()->addPermanentWidget(new Utils::ConnectionStatus(this), 0);
    statusBar()->addPermanentWidget(new QLabel, 0);
    if (!family.bChart)
        m_poUi->chartToolbar->hide();
    vApplyFamilyVisibility();
}

RecordSensorWindow::~RecordSensorWindow()
{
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
    vDisconnect();
    m_poUi->actionEnable_live_data->setChecked(false);
    SensorWindowBase::closeEvent(event);
}

} // namespace Core
} // namespace CorvelSensorPlugin
