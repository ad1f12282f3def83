// The colour sensor window's parameter tree: its reads and writes through the catalogue's
// descriptions and the rows an enumerator's item shows and hides.
#include "SensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"

#include "CommandDescription.h"
#include "HestaChartPages.h"
#include "HestaEnumeratorLists.h"
#include "HestaModes.h"
#include "HestaThresholds.h"
#include "HestaWindowSizes.h"
#include "HestaOutputLeds.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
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
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QTimer>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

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
    const QList<QtProperty*> all = oCollectSubProperties(poRootProperty());
    QStringList ids;
    for (QtAbstractPropertyManager* manager : {static_cast<QtAbstractPropertyManager*>(poEnumManager()),
                                               static_cast<QtAbstractPropertyManager*>(poIntManager()),
                                               static_cast<QtAbstractPropertyManager*>(poDoubleManager())}) {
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
    for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
        const QtAbstractPropertyManager* manager = property->propertyManager();
        const QString id = property->propertyId();
        const bool value = manager == poEnumManager() || manager == poIntManager()
                           || manager == poDoubleManager() || manager == poBoolManager();
        if (value && !bNewerSensorsOnly(id) && !ids.contains(id)
            && !CommandDescription::oTreeValue(poDescription(id), QStringLiteral("write.command")).isEmpty())
            ids << id;
    }
    return ids;
}

void SensorWindow::vSetDeviceValue(const QString& id, const QVariant& value)
{
    QtProperty* property = poFindSubProperty(poRootProperty(), id.toStdString());
    if (!property)
        return;
    const qint64 device = value.toLongLong();
    if (property->propertyManager() == poEnumManager()) {
        int index = -1;
        if (realInts().bHasDeviceValues(id)) {
            index = realInts().nIndexOfRealValue(id, int(device));
            if (index < 0) {
                index = realInts().nCustomIndex(id);
                QtProperty* custom =
                    poFindSubProperty(poRootProperty(), QStringLiteral("%1Custom").arg(id).toStdString());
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
    if (property->propertyManager() == poDoubleManager())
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
    m_poLists->vApplyAllEnumeratorLists();
    vUpdateOutputVisibility();
    m_bInSync = true;
}

void SensorWindow::writeAllProperties()
{
    QStringList problems;
    m_bWritingAll = true;
    QStringList ids;
    for (const QString& id : oWriteIds()) {
        if (bIsPropertyShown(poFindSubProperty(poRootProperty(), id.toStdString())))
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
        if (change.first->propertyManager() != poEnumManager())
            m_poThresholds->vSetThresholdsBusy(false);
        const DeviceSession::Written written = m_poSession->eWrite(id, change.second);
        if (written == DeviceSession::Written::Gone || !self)
            return;
        const Tree* node = poFindTreeNode(id);
        if (written != DeviceSession::Written::Done) {
            // The enumerator keeps the user's item; the titles follow it.
            if (change.first->propertyManager() == poEnumManager())
                m_poModes->vUpdateChartTitles();
            continue;
        }
        vFollowWrite(change.first);
        if (!self)
            return;
        if (change.first->propertyManager() != poEnumManager())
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
    if (!property || isLoading()) {
        SerialSensorWindow::prepareForDelayChange(property, value);
        return;
    }
    const QtAbstractPropertyManager* manager = property->propertyManager();
    // Integers and fractional values wait for the send delay, so that a burst of edits writes
    // only the last value; everything else goes out at once.
    if (manager == poIntManager() || manager == poDoubleManager()) {
        vChooseOutputOf(property->propertyId());
        SerialSensorWindow::prepareForDelayChange(property, value);
        const QString id = property->propertyId();
        if (manager == poIntManager()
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
        QtProperty* changed = poFindSubProperty(poRootProperty(), id.toStdString());
        if (!changed)
            return;
        // As under the editor's signal: the tree's own changes meanwhile are no user's edits.
        TreeHandlingGuard quiet(this);
        vApplyImmediateChange(changed, value);
    });
}

void SensorWindow::vApplyImmediateChange(QtProperty* property, const QVariant& value)
{
    vChooseOutputOf(property->propertyId());
    if (property->propertyManager() == poEnumManager()) {
        // Before a sensor was found the tree offers the newer sensors' operation mode.
        if (!m_bConnected) {
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), true);
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE"), false);
        }
        if (!bConfirmExpertMenu(property, value.toInt()))
            return;
        // The expert menu switched on a newer sensor: the window sizes of the menu left go back
        // to their defaults (the flag still tells the menu as it was).
        QtProperty* operationMode = poFindSubProperty(poRootProperty(), "OPERATIONMODE1");
        const bool warned = operationMode && poEnumManager()->value(operationMode) < 2;
        if (m_nVersion >= 18 && m_bConnected && m_bInSync && warned && property->propertyId() == QLatin1String("ExpertMenu")) {
            QPointer<SensorWindow> self(this);
            if (m_bExpertMenu && nSensorMode() == 2)
                m_poWindowSizes->vResetWindowSizes(2, QString());
            else if (m_bExpertMenu && nSensorMode() == 0)
                m_poWindowSizes->vResetPlainWindowSizes();
            else if (!m_bExpertMenu && nSensorMode() == 0)
                m_poWindowSizes->vResetHslWindowSizes();
            else if (!m_bExpertMenu && nSensorMode() == 2)
                m_poWindowSizes->vResetWindowSizes(0, QString());
            if (!self)
                return;
        }
        // A newer sensor's operation mode (but the colour values) starts with fresh window sizes.
        if (m_nVersion >= 18 && m_bConnected && property->propertyId() == QLatin1String("OPERATIONMODE1")
            && value.toInt() != 2) {
            QPointer<SensorWindow> self(this);
            m_poWindowSizes->vResetWindowSizes(value.toInt(), QString());
            if (!self)
                return;
        }
        m_poLists->vApplyEnumeratorLists(property);
        if (property->propertyId().startsWith(QLatin1Char('A')) || !m_bConnected)
            vUpdateOutputVisibility();
        // Offline, the chart page follows the two enumerators it depends on.
        if (!m_bConnected
            && (property->propertyId() == QLatin1String("ExpertMenu") || property->propertyId() == QLatin1String("OPERATIONMODE1")))
            m_poModes->vUpdateColorToolTabs();
    }
    SerialSensorWindow::prepareForDelayChange(property, value);
    poSendDelayTimer()->stop();
    sendDelayValue();
}

bool SensorWindow::bConfirmExpertMenu(QtProperty* property, int index)
{
    if (property->propertyId() != QLatin1String("ExpertMenu") || m_nVersion < 18 || !m_bInSync)
        return true;
    QtProperty* mode = poFindSubProperty(poRootProperty(), "OPERATIONMODE1");
    if (!mode || poEnumManager()->value(mode) >= 2)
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

bool SensorWindow::bIsPropertyShown(QtProperty* property) const
{
    return !m_bWritingAll || m_poLists->bIsShown(property);
}

void SensorWindow::vRefreshAffectedIds(const Tree& node, int output)
{
    // Without an expert menu there is no list to choose.
    if (!poFindSubProperty(poRootProperty(), "ExpertMenu"))
        return;
    const auto realValue = [this](const QString& enumerator) { return nRealValue(enumerator); };
    QString name;
    if (nSensorMode() == 2) {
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
    TreeHandlingGuard quiet(this);
    QPointer<SensorWindow> self(this);
    for (const auto& entry : *list) {
        const QString id = CommandDescription::oExpandIndexDecimal(CommandDescription::oNodeValue(entry.second), output);
        QtProperty* property = poFindSubProperty(poRootProperty(), id.toStdString());
        if (!property)
            continue;
        qint64 value = -1;
        if (!bReadPropertyValue(id, &value))
            value = -1;
        if (!self)
            return;
        if (property->propertyManager() != poEnumManager()) {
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
                    poFindSubProperty(poRootProperty(), QStringLiteral("%1Custom").arg(id).toStdString()))
                vSetPropertyValueQuietly(custom, int(value));
            vSetPropertyValueQuietly(property, realInts().nLastEnumIndex(id));
        }
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
