// The record window's writes of its parameter record: edits after the send delay, teach-ins,
// the write of every group and the permanent write.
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

// A row the catalogue calls read-only (its "readOnly" tip) is never opened for editing.
bool bReadOnlyRow(const QtProperty* property)
{
    return property->statusTip() == QLatin1String("readOnly");
}

} // namespace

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
        const int position = propertyItems().value(entry.oId).indexOf(PropertyAccess(this).oValue(property).toString());
        vSetPropertyItems(entry.oId, entry.oItems);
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
    TreeHandlingGuard quiet(this);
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
        return false;
    }
    // The values written, the record read back (whatever the answer), a write not done told.
    const bool written = poSession()->bFactoryResetConfirmed();
    poSession()->vSetWatching(true);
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
    TreeHandlingGuard guard(this);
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

void RecordSensorWindow::vTakeEdits(const QList<QPair<QtProperty*, QVariant>>& changes)
{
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
    bool written = false;
    QStringList ids;
    {
        TreeHandlingGuard guard(this);
        const RecordImageWriter writer = oWriter();
        for (const auto& change : changes)
            ids << change.first->propertyId();
        written = bWriteRecord(ids, [&](QByteArray* image, QString* error) {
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
    }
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
        poSendDelayTimer()->stop();
        sendDelayValue();
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
