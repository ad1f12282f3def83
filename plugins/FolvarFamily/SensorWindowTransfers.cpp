// The Folvarr window's transfers: the reads of one value and of every parameter, write-all and the
// factory reset.
#include "SensorWindow.h"

#include "protocol/FolvarWrites.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/session/DeviceSession.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/Prompt.h"

#include <QComboBox>
#include <QDebug>

namespace CorvelSensorPlugin {
namespace Core {

bool SensorWindow::bReadRequest(const QString& id, FolvarrSessionExchange::Read* read) const
{
    constexpr std::size_t kBlock = FolvarrReply::kHeaderSize;
    if (id == QLatin1String("analog0V") || id == QLatin1String("analog10V") || id == QLatin1String("analogOutputMode")) {
        read->oRequest = m_poFolvarr->oAnalogOutputsRequest();
        read->fValue = [id](const FolvarrReply& reply, QVariant* value) {
            *value = id == QLatin1String("analogOutputMode") ? int(reply.u8At(kBlock + 16))
                                                             : int(reply.u32At(kBlock + (id.endsWith(QLatin1String("10V")) ? 4 : 0)));
            return true;
        };
        return true;
    }
    const std::vector<int>& types = sensor().type();
    const int at = FolvarLayout::nConfigurationByte(id, types, m_nDeviceVersion);
    if (at >= 0) {
        read->oRequest = m_poFolvarr->oConfigurationRequest();
        read->fValue = [at](const FolvarrReply& reply, QVariant* value) {
            *value = int(reply.u8At(kBlock + std::size_t(at)));
            return true;
        };
        return true;
    }
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose(types, m_nDeviceVersion);
    const QString teach = id.left(1) + QStringLiteral("teach");
    const std::optional<FolvarLayout::Field> field =
        layout ? layout->oField(id, bHasProperty(teach) ? nValue(teach) : -1) : std::nullopt;
    if (!field)
        return false;
    read->oRequest = m_poFolvarr->oAllParametersRequest();
    read->fValue = [field, types](const FolvarrReply& reply, QVariant* value) {
        const int read = int(FolvarrReply::nHexAt(reply.hexText(), field->nPosition, field->nChars));
        const bool pin = field->oId.size() == 2 && field->oId.endsWith(QLatin1Char('A'));
        *value = pin ? FolvarLayout::nShownPinFunction(types, field->oId.left(1).toInt(), read) : read;
        return true;
    };
    return true;
}

bool SensorWindow::bHasProperty(const QString& id) const
{
    return poFindSubProperty(poRootProperty(), id.toStdString()) != nullptr;
}

int SensorWindow::nValue(const QString& id) const
{
    return WindowSessionView::oTreeValue(this, id).toInt();
}

void SensorWindow::vSetValue(const QString& id, int value)
{
    // A property the tree lacks is skipped.
    if (QtProperty* property = poFindSubProperty(poRootProperty(), id.toStdString()))
        vSetPropertyValueQuietly(property, value);
}

SessionBulkRun::Step SensorWindow::eRead(const FolvarrRequest& request, FolvarrReply* reply)
{
    *reply = m_poFolvarr->oExchange(request);
    const SessionExchange::Reply outcome = FolvarrSessionExchange::oOutcome(*reply);
    if (outcome.bDone())
        return SessionBulkRun::Step::Done;
    if (reply->bCut()) {
        ++m_nCutReplies;
        qWarning().noquote() << QStringLiteral("Folvar: %1").arg(outcome.oProblem);
    }
    return outcome.eResult == SessionExchange::Result::Refused ? SessionBulkRun::Step::Failed
                                                               : SessionBulkRun::Step::Unanswered;
}

SessionBulkRun::Step SensorWindow::eReadAnalogOutputs()
{
    FolvarrReply reply;
    const SessionBulkRun::Step step = eRead(m_poFolvarr->oAnalogOutputsRequest(), &reply);
    if (step != SessionBulkRun::Step::Done)
        return step;
    constexpr std::size_t kBlock = FolvarrReply::kHeaderSize;
    vSetValue(QStringLiteral("analog0V"), int(reply.u32At(kBlock)));
    vSetValue(QStringLiteral("analog10V"), int(reply.u32At(kBlock + 4)));
    vSetValue(QStringLiteral("analogOutputMode"), reply.u8At(kBlock + 16));
    return step;
}

SessionBulkRun::Step SensorWindow::eReadParametersConfiguration()
{
    FolvarrReply reply;
    const SessionBulkRun::Step step = eRead(m_poFolvarr->oConfigurationRequest(), &reply);
    if (step != SessionBulkRun::Step::Done)
        return step;
    for (const char* name : {"measureRate", "laser", "baudrate", "language"}) {
        const QString id = QLatin1String(name);
        const int at = FolvarLayout::nConfigurationByte(id, sensor().type(), m_nDeviceVersion);
        vSetValue(id, reply.u8At(FolvarrReply::kHeaderSize + std::size_t(at)));
    }
    return step;
}

SessionBulkRun::Step SensorWindow::eReadAllParameters()
{
    FolvarrReply reply;
    const SessionBulkRun::Step step = eRead(m_poFolvarr->oAllParametersRequest(), &reply);
    if (step != SessionBulkRun::Step::Done)
        return step;
    return bApplyAllParameters(reply.hexText()) ? step : SessionBulkRun::Step::Failed;
}

bool SensorWindow::bApplyAllParameters(const QString& hex)
{
    const std::vector<int>& types = sensor().type();
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose(types, m_nDeviceVersion);
    if (!layout)
        return false;
    const auto apply = [this, &hex](const std::vector<FolvarLayout::Field>& fields) {
        for (const FolvarLayout::Field& field : fields)
            vSetValue(field.oId, int(FolvarrReply::nHexAt(hex, field.nPosition, field.nChars)));
    };
    if (layout->bWithoutOuterThresholds(m_nDeviceVersion, m_nDeviceRevision)) {
        for (const auto& pair : {std::make_pair("output1", "Threshold1"), std::make_pair("output3", "Threshold3")}) {
            QtProperty* group = poFindSubProperty(poRootProperty(), pair.first);
            QtProperty* thresholds = group ? poFindSubProperty(group, pair.second) : nullptr;
            if (thresholds)
                group->removeSubProperty(thresholds);
        }
        if (outputCombo())
            outputCombo()->setEnabled(false);
    }
    apply(layout->oErrorFields());
    apply(layout->oTeachFields());
    for (int output = 1; output <= layout->nOutputs(); ++output) {
        const QString teach = QStringLiteral("%1teach").arg(output);
        apply(layout->oOutputFields(output, nValueOr(teach)));
    }
    for (const FolvarLayout::Field& field : layout->oPinFields()) {
        const int output = field.oId.left(1).toInt();
        const int value = int(FolvarrReply::nHexAt(hex, field.nPosition, field.nChars));
        vSetValue(field.oId, FolvarLayout::nShownPinFunction(types, output, value));
    }
    apply(layout->oSensorFields());
    vUpdateLedVisibility();
    slotCurrentOutputChanged(0);
    return true;
}

bool SensorWindow::bReadAll()
{
    QPointer<SensorWindow> self(this);
    m_nCutReplies = 0;
    const QStringList steps = {QStringLiteral("analogOutputs"), QStringLiteral("configuration"),
                               QStringLiteral("allParameters")};
    const SessionBulkRun::Outcome outcome =
        session()->oRunSteps(SessionBulkRun::Kind::Read, steps, [this](const QString& step) {
            if (step == QLatin1String("analogOutputs"))
                return eReadAnalogOutputs();
            if (step == QLatin1String("configuration"))
                return eReadParametersConfiguration();
            // The all-parameters read is tried a second time.
            const SessionBulkRun::Step first = eReadAllParameters();
            return first == SessionBulkRun::Step::Done ? first : eReadAllParameters();
        });
    if (!self)
        return false;
    const bool completed = session()->bReport(SessionBulkRun::Kind::Read, outcome);
    if (completed && m_nCutReplies > 0) {
        Utils::Prompt::warning(this, tr("Reading parameters"),
                               tr("The sensor's reply was cut short: the values it carried were not changed."),
                               QMessageBox::Ok);
    } else if (completed && !outcome.oFailed.isEmpty()) {
        // A read the sensor left unanswered while it still answered its connection check.
        QStringList names;
        for (const QString& step : outcome.oFailed)
            names << (step == QLatin1String("analogOutputs")   ? tr("the analogue outputs")
                      : step == QLatin1String("configuration") ? tr("the configuration")
                                                               : tr("the switching and output parameters"));
        Utils::Prompt::warning(this, tr("Reading parameters"), SessionBulkRun::oNotReadText(names), QMessageBox::Ok);
    }
    return completed;
}

bool SensorWindow::bWriteAll()
{
    QStringList ids;
    for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
        // Values only: no button is pressed, no text sent.
        QtAbstractPropertyManager* manager = property->propertyManager();
        if (manager != poEnumManager() && manager != poIntManager() && manager != poDoubleManager()
            && manager != poBoolManager())
            continue;
        const QString id = property->propertyId();
        FolvarWrites::Request request;
        if (!FolvarWrites::bSkippedByWriteAll(id)
            && (FolvarWrites::bRequest(id, 0, 0, &request) || bWrittenByWindow(id)))
            ids << id;
    }
    QPointer<SensorWindow> self(this);
    m_bWritingAll = true;
    const bool written = bWriteTreeValues(ids);
    if (!self)
        return false;
    m_bWritingAll = false;
    if (outputCombo())
        outputCombo()->setCurrentIndex(0);
    return written;
}

bool SensorWindow::bWrittenByWindow(const QString& id)
{
    // An output's function, its teach and its switching points go out through the window's
    // own writes (oWriteChange).
    if (FolvarWrites::u16OutputIndex(id) == 0xFFFF)
        return false;
    const QString name = id.mid(1);
    return name == QLatin1String("A") || name == QLatin1String("teach") || name == QLatin1String("Upper")
           || name == QLatin1String("Lower");
}

void SensorWindow::vRestoreFactorySettings()
{
    if (session())
        session()->bFactoryReset();
}

} // namespace Core
} // namespace CorvelSensorPlugin
