// Dov's window: the parameter tree of its catalogue entry.
#include "SensorWindow.h"

#include "DovChart.h"
#include "DovCommand.h"
#include "DovDispatcher.h"
#include "DovTreeWriter.h"
#include "DovLaserEntries.h"
#include "DovLaserPower.h"
#include "DovMeasurementSettings.h"
#include "DovMeasurement.h"
#include "DovUserIo.h"
#include "DovLiveData.h"
#include "DovLog.h"
#include "DovOutputLamps.h"
#include "DovNetworkSettings.h"
#include "DovSettingsFile.h"
#include "DovPacket.h"
#include "DovRateTable.h"
#include "DovSessionExchange.h"
#include "DovStreamWatch.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "morlix/Globals.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Parameter tree of the catalogue entry

void SensorWindow::vLoadEntryTree()
{
    vSetRootProperty(poGroupManager()->addProperty(windowTitle()));
    poRootProperty()->setPropertyId(QStringLiteral("root"));
    if (const auto description = sensor().tree().get_child_optional("propertytreegui")) {
        TreeHandlingGuard quiet(this);
        for (const auto& child : *description) {
            if (child.first != "<xmlattr>" && child.first != "<xmlcomment>")
                vBuildTreeGui(child.second, poRootProperty(), true);
        }
    }
    poPropertyBrowser()->addProperty(poRootProperty());
    poPropertyBrowser()->setRootIsDecorated(true);
    poPropertyBrowser()->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    poPropertyBrowser()->setStyleSheet(QStringLiteral(" QTreeView {selection-background-color:  #00619E;}"));
    poPropertyBrowser()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    poPropertyDock()->setWidget(poPropertyBrowser());
    vFitPropertyDock();
    addDockWidget(Qt::LeftDockWidgetArea, poPropertyDock());
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    const QString id = QString::fromStdString(oText(node, "id"));
    if (type == QLatin1String("double") && id.contains(QLatin1String("NEW"))) {
        poDoubleManager()->setDecimals(property, 3);
        poDoubleManager()->setSingleStep(property, 0.25);
    } else if (type == QLatin1String("string")) {
        if (auto* manager = qobject_cast<QtStringPropertyManager*>(property->propertyManager()))
            manager->setValue(property, QStringLiteral("-"));
    }
}

void SensorWindow::setDefaultTreeValues()
{
    static const char* const kInformation[] = {
        "ProductName",        "SerialNumber",     "SoftwareVersion", "Temperature",    "ProductVersion",
        "MacAddress",         "Hardware",         "HardwareVersion", "Firmware",       "ProductVersionRuna",
        "SerialNumberRuna",   "MacAddressRuna",   "HardwareRuna",    "FirmwareRuna"};
    TreeHandlingGuard quiet(this);
    PropertyAccess tree(this);
    for (const char* id : kInformation) {
        QtProperty* item = tree.poProperty(QLatin1String(id));
        if (item && tree.eKind(item) == PropertyAccess::Kind::Text)
            tree.vSetValue(item, QStringLiteral("-"));
    }
}

void SensorWindow::outputLEDTriggered(int output)
{
    if (QComboBox* outputs = m_poChart->outputCombo())
        outputs->setCurrentIndex(output - 1);
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    if (m_eModel == DovModel::Tesk)
        m_poTreeWriter->vUpdateMarks(index + 1);
}

int SensorWindow::distanceTimelineMode() const
{
    QComboBox* distance = m_poChart->distanceTimelineCombo();
    return distance ? distance->currentIndex() : 0;
}

void SensorWindow::vResetEncoderChart()
{
    m_poLive->vResetEncoderChart();
}

void SensorWindow::vSetPropertyVisible(QString id, bool visible)
{
    QtProperty* property = poFindSubProperty(poRootProperty(), id.toLatin1().toStdString());
    if (!property || !poPropertyBrowser())
        return;
    if (property->propertyManager() == poGroupManager()) {
        if (visible)
            m_oHiddenGroups.remove(property);
        else
            m_oHiddenGroups.insert(property);
    }
    SensorWindowBase::vSetPropertyVisible(id, visible);
    for (QtBrowserItem* item : poPropertyBrowser()->topLevelItems())
        vUpdateGroupVisibility(item);
}

void SensorWindow::vUpdateGroupVisibility(QtBrowserItem* item)
{
    QtTreePropertyBrowser* browser = poPropertyBrowser();
    for (QtBrowserItem* child : item->children()) {
        if (child->children().isEmpty())
            continue;
        vUpdateGroupVisibility(child);
        if (child->property()->propertyManager() != poGroupManager())
            continue;
        bool holdsShown = false;
        for (QtBrowserItem* grandChild : child->children())
            holdsShown = holdsShown || browser->isItemVisible(grandChild);
        browser->setItemVisible(child, holdsShown && !m_oHiddenGroups.contains(child->property()));
    }
}

void SensorWindow::vRetranslateEntryTree()
{
    const auto description = sensor().tree().get_child_optional("propertytreegui");
    if (!description)
        return;
    const int laser = PropertyAccess(this).nValue(QStringLiteral("Laser"), 0);
    {
        TreeHandlingGuard quiet(this);
        for (const auto& child : *description)
            vRetranslateTreeGui(child.second);
    }
    // The retranslated tree has the catalogue's laser entries again: those of the sensor come
    // back, with the entry it had.
    m_poLaserPower->vRebuildEntries(laser);
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poChart) {
        const std::string language = Morlix::Globals::getLanguage();
        vSetLanguage(language.empty() ? std::string("en") : language);
        vRetranslateForm();
        m_poChart->vRetranslate();
        vRetranslateEntryTree();
        // Numbers are written with the language's decimal separator.
        PropertyAccess(this).vRefreshNumberTexts();
    }
    QMainWindow::changeEvent(event);
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    const bool presentation = on.toBool();
    poPropertyDock()->setVisible(!presentation);
    m_poChart->vSetDocksVisible(!presentation);
}

void SensorWindow::vUpdateTreeFromHead(const DovHead& head)
{
    if (m_eModel == DovModel::Tolk)
        return;
    using M = DovMeasurementSettings;
    PropertyAccess tree(this);
    TreeHandlingGuard quiet(this);
    // Enumerations take the entry, whole-number items the value itself.
    const auto setNumber = [&tree](const QString& id, int value) {
        QtProperty* property = tree.poProperty(id);
        if (tree.eKind(property) == PropertyAccess::Kind::Int)
            tree.vSetValue(property, value);
        else
            tree.vSetItem(id, value);
    };
    if (m_eModel == DovModel::Dov) {
        const auto setText = [&tree](const QString& id, const QString& text) {
            if (QtProperty* property = tree.poProperty(id))
                tree.vSetValue(property, text);
        };
        setText(QStringLiteral("Firmware"), head.oFirmware);
        setText(QStringLiteral("ProductName"), head.oProduct);
        setText(QStringLiteral("SerialNumber"), head.oSerial);
        setText(QStringLiteral("Temperature"), QStringLiteral("%1 \u00b0C").arg(head.nTemperature));
    }
    const int laser = M::nLaserEntryFromHead(head.nLaserPower);
    if (laser >= 0)
        setNumber(QStringLiteral("Laser"), laser);
    if (m_eModel == DovModel::Dov) {
        const int frequency = M::nFrequencyEntryFromHead(head.nMeasuringRate);
        if (frequency >= 0)
            setNumber(QStringLiteral("Frequency"), frequency);
    }
    if (head.nAlgorithm <= 6)
        setNumber(m_eModel == DovModel::Dov ? QStringLiteral("Algorithm") : QStringLiteral("EvaluationMethod"),
                      head.nAlgorithm);
    const int regulator = M::nRegulatorEntryFromHead(head.nRegulator, tree.nValue(QStringLiteral("Laser")));
    if (regulator >= 0)
        setNumber(QStringLiteral("Regulator"), regulator);
}

void SensorWindow::enableManualSensorConfig(bool enable)
{
    PropertyAccess tree(this);
    QStringList ids;
    if (m_eModel == DovModel::Dov)
        ids = QStringList{QStringLiteral("Laser"), QStringLiteral("Frequency"), QStringLiteral("Algorithm")};
    else if (m_eModel == DovModel::Tesk)
        ids = QStringList{QStringLiteral("Laser"),
               m_oIdentity.bVariantOne() ? QStringLiteral("MeasuringRateRuna")
                                                        : QStringLiteral("MeasuringRateRuno"),
               QStringLiteral("EvaluationMethod")};
    for (const QString& id : ids)
        tree.vEnable(id, enable);
}

void SensorWindow::vWindowActivated(bool active)
{
    // Back in front with live data on: the charts show the newest values.
    if (active && m_poLiveDataAction->isChecked())
        m_poChart->chart()->jumpToPlottingArea();
}

void SensorWindow::vWindowClosing()
{
    if (m_poReadAllTimer)
        m_poReadAllTimer->stop();
    // A poll in flight ends without a successor (the session's polls have ended).
    m_bStatusChecking = false;
    m_poStream->vStop();
}

void SensorWindow::vUpdateTitle()
{
    const QString product = m_oIdentity.productName();
    const QString name = product.isEmpty() ? QString::fromStdString(sensor().name()) : product;
    const QString title = name + QStringLiteral(" (") + m_poIpEdit->text() + QLatin1Char(')');
    setWindowTitle(title);
    if (poRootProperty())
        poRootProperty()->setPropertyName(title);
    statusBar()->showMessage(title);
}

} // namespace Core
} // namespace CorvelSensorPlugin
