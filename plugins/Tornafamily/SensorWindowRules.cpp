// Torna's window: the rules of its tree, by sensor type, potentiometer function and choice.
#include "plugins/Tornafamily/SensorWindow.h"
#include "TornaWindowParts.h"

#include "plugins/Tornafamily/TornaDeviceTypes.h"
#include "plugins/Tornafamily/TornaSenderUi.h"
#include "plugins/Tornafamily/TornaWriteModeBlink.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/nfc/NfcReaderChannel.h"
#include "plugins/framework/nfc/NfcRegisterBlock.h"
#include "plugins/framework/nfc/NfcSessionExchange.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/widgets/EnumComboBoxItemDelegate.h"
#include "plugins/framework/widgets/HelpPageBox.h"
#include "morlix/Globals.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The keys of the pins' function lists in the choice editor: headings at entries 1 and 6; a
// sensor with the extra pin functions (wake on the BZ pin) cannot take entry 3 either.
const char kPinFunctionKey[] = "Tornix";
const char kExtraPinFunctionKey[] = "PinFunctionExtra";
// On a sensor whose potentiometer sets a parameter, read mode takes that parameter again every
// so many polls with the tag in reach (the sensor told to take the potentiometer's value first):
// the count after the device type was applied, after read mode was chosen, and between re-reads.
constexpr int kTypeCountdown = 7;
// The model variant without block forwarding (and with a pin code of its own).
const char kOwnPinCodeModel[] = "7305";

} // namespace

void SensorWindow::vApplyRules(const QString& id, int value)
{
    const PropertyAccess tree(this);
    if (id == QLatin1String("brakingDelay")) {
        vSetPropertyVisible(QStringLiteral("breakingMode"), value > 0);
    } else if (id == QLatin1String("pin2Function") || id == QLatin1String("pin4Function")) {
        // The pin's rows by its function: none for 0, the input mode for 1 to 5, the output mode
        // above 5; sensor linking for 5 (on type 2 only while the other pin links as well).
        const QString pin = id.left(4);
        const QString other = id == QLatin1String("pin2Function") ? QStringLiteral("pin4Function")
                                                                 : QStringLiteral("pin2Function");
        const bool linking = value == 5 && !(m_nDeviceType == 2 && tree.nValue(other) != 5);
        vSetPropertyVisible(pin + QStringLiteral("SensorLinking"), linking);
        vSetPropertyVisible(pin + QStringLiteral("Mode"), value >= 1 && value <= 5);
        vSetPropertyVisible(pin + QStringLiteral("ModeOutput"), value > 5);
    } else if (id == QLatin1String("blockForwarding")) {
        QtProperty* jam = tree.poProperty(QStringLiteral("jamMonitoring"));
        if (!jam)
            return;
        if (value > 0) {
            if (tree.nValue(jam) > 0) {
                jam->setEnabled(false);
                vSetPropertyValueQuietly(jam, 0);
            }
        } else {
            jam->setEnabled(true);
        }
    }
}

void SensorWindow::vApplySensorType(int deviceType)
{
    const QMap<QString, bool> rows = TornaDeviceTypes::oRows(deviceType);
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
        vSetPropertyVisible(it.key(), it.value());
    if (m_poExchange->oModelNumber() == QLatin1String(kOwnPinCodeModel)) {
        vApplyBreakingModeLock();
        vSetPropertyVisible(QStringLiteral("blockForwarding"), false);
    } else {
        vSetPropertyVisible(QStringLiteral("blockForwarding"), true);
    }
    m_nCountdown = kTypeCountdown;
    vApplyPotiFunction();
    vItemSelected(nullptr);
}

bool SensorWindow::bPotiDevice() const
{
    return TornaDeviceTypes::bPotiDevice(m_nDeviceType);
}

void SensorWindow::vEnableTreeProperties(bool enabled)
{
    const PropertyAccess tree(this);
    const bool jamLocked = tree.nValue(QStringLiteral("blockForwarding")) > 0;
    for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
        const QString id = property->propertyId();
        const bool locked = m_oReadOnlyIds.contains(id) || (jamLocked && id == QLatin1String("jamMonitoring"));
        property->setEnabled(enabled && !locked);
    }
}

void SensorWindow::vApplyPotiFunction()
{
    static const char* const taken[] = {"potiFunction", "switchingDistance", "switchOnDelay",
                                        "brakingDelay", "loadingDelay",     "offloadingDelay"};
    const PropertyAccess tree(this);
    const bool readMode = poAction("actionRead_Mode")->isChecked();
    if (!bPotiDevice()) {
        for (const char* id : taken)
            tree.vEnable(QLatin1String(id), !readMode);
        return;
    }
    // The lock (and with it the re-read of the potentiometer's value in read mode) is taken in
    // write mode and given up when no function is chosen.
    if (!readMode) {
        for (const char* id : taken)
            tree.vEnable(QLatin1String(id), true);
        m_bPotiLock = true;
    }
    // Entries 1 to 5: the potentiometer sets that parameter.
    const int function = tree.nValue(QStringLiteral("potiFunction"));
    if (function == 0)
        m_bPotiLock = false;
    if (function >= 1 && function <= 5 && !(function == 2 && readMode))
        tree.vEnable(QLatin1String(taken[function]), false);
}

void SensorWindow::vApplyBreakingModeLock()
{
    QtProperty* braking = PropertyAccess(this).poProperty(QStringLiteral("breakingMode"));
    if (!braking)
        return;
    if (m_bWakeOnBzPin)
        vSetPropertyValueQuietly(braking, 0);
    braking->setEnabled(!m_bWakeOnBzPin && !m_oReadOnlyIds.contains(QStringLiteral("breakingMode")));
}

void SensorWindow::vChoiceMade(int index)
{
    QtProperty* property = PropertyAccess(this).poProperty(m_poChoiceEditors->lastPropertyId());
    if (property && index >= 0)
        poEnumManager()->setValue(property, index);
}

void SensorWindow::vItemSelected(QtBrowserItem* item)
{
    vEnableTreeProperties(true);
    if (!item || !item->property()) {
        bLoadHelpPage(QLatin1String(kDefaultPage));
        return;
    }
    QtProperty* property = item->property();
    const QString id = property->propertyId();
    // A pin's functions: its own entries (in the tree's language), the inputs' heading at 1 and
    // the outputs' at 6, under the key of the sensor's pin functions. Any other choice: the
    // property's entries as they are.
    if (m_poChoiceEditors) {
        const bool pinFunction = id == QLatin1String("pin2Function") || id == QLatin1String("pin4Function");
        const QString key = QLatin1String(m_bWakeOnBzPin ? kExtraPinFunctionKey : kPinFunctionKey);
        if (pinFunction)
            m_poChoiceEditors->setItems(key, poEnumManager()->enumNames(property));
        m_poChoiceEditors->setCurrentKey(pinFunction ? key : QString());
    }
    // The parameter's page (or a shorter id's); an item without one shows the overview and is
    // not locked (the root and the categories hold no parameter).
    const bool page = bLoadHelpPage(id) || bLoadHelpPage(id.left(id.size() - 3));
    if (!page)
        bLoadHelpPage(QLatin1String(kDefaultPage));
    if (!page || PropertyAccess(this).eKind(property) == PropertyAccess::Kind::None) {
    } else if (poAction("actionRead_Mode")->isChecked()) {
        poPropertyBrowser()->setStyleSheet(QStringLiteral(
            " QTreeView {selection-color: black; selection-background-color: transparent; show-decoration-selected: 0;}"));
        property->setEnabled(false);
        m_poBlink->vStart();
    } else {
        if (id == QLatin1String("jamMonitoring") && PropertyAccess(this).nValue(QStringLiteral("blockForwarding")) > 0) {
            property->setEnabled(false);
            return;
        }
        poPropertyBrowser()->setStyleSheet(
            QStringLiteral(" QTreeView {selection-background-color:  #00619E; show-decoration-selected: 1;}"));
    }
    vShowValveExplanation(id);
    if (bPotiDevice())
        vApplyPotiFunction();
    if (m_bWakeOnBzPin)
        vApplyBreakingModeLock();
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (!property || isLoading())
        return;
    const QString id = property->propertyId();
    vShowValveExplanation(id);
    const bool writes = m_bConnected && poAction("actionWrite_Mode")->isChecked();
    // Block forwarding clears the jam monitoring time in the tree at once; its write clears the
    // tag's byte only while it knows the time the tree held before.
    if (writes && id == QLatin1String("blockForwarding")) {
        const int jam = PropertyAccess(this).nValue(QStringLiteral("jamMonitoring"));
        if (jam > 0)
            m_nJamBeforeForwarding = jam;
    }
    vApplyRules(id, value.toInt());
    m_bChangePending = true;
    if (writes)
        m_poSession->vEdit(id, value);
}

} // namespace Core
} // namespace CorvelSensorPlugin
