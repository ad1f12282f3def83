#include "plugins/IoLinkVestoGroup/VestoPSLWindow.h"

#include "plugins/IoLinkVestoGroup/VestoPSLRecords.h"
#include "plugins/IoLinkVestoGroup/VestoStateRows.h"
#include "plugins/framework/PluginExports.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

IoLinkChartWindow::Policy switchPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.nQueryIntervalMs = VestoPSLWindow::QueryIntervalMs;
    policy.nConnectAttempts = 5;
    policy.bOffersPcToSensor = true;
    for (const QString& id : VestoPSLRecords::oIdentityIds())
        policy.oIdentification.append({id, 180});
    return policy;
}

} // namespace

VestoPSLWindow::VestoPSLWindow(const Morlix::SensorBasic& sensor)
    : VestoRecordWindow(sensor, switchPolicy(), VestoPSLRecords::oLayout())
{
    setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
    // Read and write are plain buttons here: a write goes out only through the write action.
    Ui_SensorWindow* ui = form();
    ui->actionRead->setCheckable(false);
    ui->actionWritePermanent->setChecked(false);
    ui->actionWritePermanent->setCheckable(false);
    disconnect(ui->actionWritePermanent, &QAction::triggered, this, &IoLinkChartWindow::vWriteAllSettings);
    connect(ui->actionWritePermanent, &QAction::triggered, this, &VestoPSLWindow::vWriteAction);
    vSetWriteIcon(PlainWriteIcon);
    vSetupSweepPlots(1);
}

ChartSettingsFile::Profile VestoPSLWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QString::fromLatin1(pcVarnholtKalvioPluginName());
    // Texts are kept as their positions in the property's choices (-1: none); a position the
    // choices lack leaves the text as it is.
    profile.fTextToFile = [this](QtProperty* property, const QString& text) {
        return QString::number(propertyItems().value(property->propertyId()).indexOf(text));
    };
    profile.fTextFromFile = [this](QtProperty* property, const QString& stored) {
        bool number = false;
        const int position = stored.toInt(&number);
        const QStringList choices = propertyItems().value(property->propertyId());
        return number && position >= 0 && position < choices.size() ? choices.at(position) : QString();
    };
    return profile;
}

ChartProfile VestoPSLWindow::oChartProfile() const
{
    ChartProfile profile = ChartProfile::oDefault();
    profile.plots = {{QStringLiteral("sweep"), "Signal", true}};
    profile.layoutRows = {1};
    return profile;
}

void VestoPSLWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // An edit stays in the tree (the write action is not in write mode) and marks unsaved changes.
    IoLinkChartWindow::prepareForDelayChange(property, value);
    if (property && records().poRecordOf(property->propertyId()))
        m_bUnsaved = true;
}

IoLinkQueryCycle::Request VestoPSLWindow::oNextRequest()
{
    return m_oQuery.oNextRequest(form()->actionEnable_live_data->isChecked() && m_nBulkRuns == 0);
}

bool VestoPSLWindow::bAnswerFits(const QByteArray& answer) const
{
    return m_oQuery.bAnswerFits(answer);
}

void VestoPSLWindow::vTakeAnswer(const QByteArray& received)
{
    vEnableChartTools();
    const VestoPSLQuery::Answer answer = m_oQuery.oTakeAnswer(received);
    if (answer.bProcessData && isOnline())
        VestoStateRows::vShow([this](int row) { return poProcessDataItem(row); }, FirstStateRow, StateRows, answer.nBits);
    // Unsaved changes: the write action's icon changes with every sweep half.
    if (answer.bSweepHalf && m_bUnsaved)
        vSetWriteIcon(answer.bSecondHalf ? PlainWriteIcon : MarkedWriteIcon);
    if (answer.bCurveReady)
        vShowSweep(answer.oCurve, 1);
    // Too many answers without process data: the parameters are read again (after this answer).
    if (answer.bReadAll)
        QMetaObject::invokeMethod(this, "vReadAllFromToolbar", Qt::QueuedConnection);
}

void VestoPSLWindow::vDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error)
{
    // Teach entries and texts send nothing here.
    const QString id = property->propertyId();
    const IoLinkRecordLayout::Record* record = records().poRecordOf(id);
    if (!record)
        return;
    const IoLinkFrame::Address* address = poAddress(id);
    if (!address || !VestoPSLRecords::bRecordFrameSize(address->nSize) || address->nSize != record->nFrameSize()) {
        *error = tr("its frame of %1 bytes does not hold a record of %2 values")
                     .arg(address ? address->nSize : 0)
                     .arg(record->nDataBytes);
        return;
    }
    bEncodeRecordOf(property, value, data, error);
}

bool VestoPSLWindow::bReadOutsideRecords(const QString& id) const
{
    return VestoPSLRecords::oIdentityIds().contains(id);
}

void VestoPSLWindow::vAfterReadAll()
{
    // The check read: a sensor that does not give its record again is given up.
    if (!bReadParameter(VestoPSLRecords::oCheckReadId(), false)) {
        vSensorLost(oLostText());
        return;
    }
    vClearUnsaved();
}

void VestoPSLWindow::vWriteAction()
{
    if (!m_bUnsaved)
        return;
    const bool online = isOnline();
    vWriteAllSettings(true);
    // Only records that went out to a connected sensor are saved.
    if (online && isOnline())
        vClearUnsaved();
}

void VestoPSLWindow::vClearUnsaved()
{
    m_bUnsaved = false;
    vSetWriteIcon(PlainWriteIcon);
}

void VestoPSLWindow::vSetWriteIcon(const char* path)
{
    m_oWriteIcon = QString::fromLatin1(path);
    form()->actionWritePermanent->setIcon(QIcon(m_oWriteIcon));
}

void VestoPSLWindow::closeEvent(QCloseEvent* event)
{
    if (m_bUnsaved && isOnline()) {
        const QMessageBox::StandardButton answer = Utils::Prompt::message(
            this, QMessageBox::Warning, QStringLiteral("Kalvio 2"),
            tr("The settings have not been stored to the sensor. Would you like to permanently write the settings to "
               "the sensor before exiting ? "),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            vWriteAction();
    }
    IoLinkChartWindow::closeEvent(event);
}

} // namespace Core
} // namespace CorvelSensorPlugin
