#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/IoLinkEskarfamily/EskarTeach.h"

#include "plugins/IoLinkEskarfamily/EskarWindowHost.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"

namespace CorvelSensorPlugin {
namespace Core {

qint64 EskarTeach::nButtonValue(const QString& id)
{
    static const struct
    {
        const char* id;
        qint64 value;
    } kButtons[] = {
        {"TEACHBUTTON1", 1},       {"TEACHBUTTON2", 1},       {"TEACHBUTTON13", 2},
        {"TEACHBUTTON22", 2},      {"TEACHBUTTON14", 3},      {"TEACHBUTTON23", 3},
        {"ANALOGTEACHBUTTON1", 1}, {"ANALOGTEACHBUTTON2", 2}, {"ANALOGTEACHBUTTON3", 3},
        {"TEACHREFERENCEBUTTON", 1}, {"DesiredBUTTON", 1},
    };
    for (const auto& button : kButtons) {
        if (id == QLatin1String(button.id))
            return button.value;
    }
    return 0;
}

EskarTeach::FollowUp EskarTeach::eAfterWrite(const QString& id, qint64 number)
{
    if (id.contains(QLatin1String("TEACHBUTTON")) || id.contains(QLatin1String("TEACHREFERENCEBUTTON")) ||
        id.contains(QLatin1String("DesiredBUTTON")) || id == QLatin1String("SensorMode"))
        return FollowUp::StartTeachTimer;
    if ((id == QLatin1String("PinFunctionA1") || id == QLatin1String("PinFunctionA2")) && number == 4)
        return FollowUp::ReadOutput;
    return FollowUp::None;
}

QStringList EskarTeach::oTeachedOutputIds(const QString& switchingThresholdId)
{
    QString output;
    if (switchingThresholdId.contains(QLatin1String("A2")))
        output = QStringLiteral("2");
    else if (switchingThresholdId.contains(QLatin1String("A1")))
        output = QStringLiteral("1");
    else
        return QStringList();
    const QString threshold = QStringLiteral("SwitchingThresholdA") + output;
    const QString jump = QStringLiteral("SSC") + output;
    return QStringList{threshold,
                       jump + QStringLiteral("JumpHeightMax"),
                       jump + QStringLiteral("JumpHeightMin"),
                       jump + QStringLiteral("DistanceWindow"),
                       jump + QStringLiteral("IntensitySwitchPoint"),
                       jump + QStringLiteral("JumpHeightMaxNoLimit"),
                       jump + QStringLiteral("JumpHeightMinNoLimit"),
                       threshold};
}

QStringList EskarTeach::oTeachedReferenceIds()
{
    return QStringList{QStringLiteral("SensorOffset"),           QStringLiteral("SensorDistance"),
                       QStringLiteral("ReferenceThickness"),     QStringLiteral("SSC1SwitchPointCoupled"),
                       QStringLiteral("SSC2SwitchPointCoupled"), QStringLiteral("CoupledToleranceRange"),
                       QStringLiteral("coupledCharacteristic")};
}

void EskarTeach::vUpdateTeachValues()
{
    // Offline, or with live data off, nothing is read and the display stays as it is.
    const QString id = m_poHost->oCurrentPropertyId();
    if (!m_poHost->bConnected() || id.isEmpty() || !m_poHost->bLiveData())
        return;
    // The query cycle goes on without showing values.
    m_poHost->vSetQuerySelector(EskarQuerySchedule::InitialSelector);
    m_poHost->vStopQueryTimer();
    m_poHost->vSetLiveDisplay(false);

    m_poHost->vSendFrame(IoLinkExchange::oFetchFrame());
    m_poHost->vSendFrame(IoLinkExchange::oPollFrame());
    m_poHost->vPause(FramesPauseMs);

    if (id == QLatin1String("TEACHBUTTON1")) {
        vReadTeachedOutput(QStringLiteral("SwitchingThresholdA1"));
    } else if (id == QLatin1String("TEACHBUTTON2")) {
        vReadTeachedOutput(QStringLiteral("SwitchingThresholdA2"));
    } else if (id == QLatin1String("ANALOGTEACHBUTTON1") || id == QLatin1String("ANALOGTEACHBUTTON2") ||
               id == QLatin1String("ANALOGTEACHBUTTON3")) {
        static const char* const kPoints[] = {"analog0V", "analog10V", "analog5V"};
        m_poHost->bReadParameter(QLatin1String(kPoints[id.right(1).toInt() - 1]));
        m_poHost->vUpdateAnalogPoints();
    } else if (id == QLatin1String("TEACHREFERENCEBUTTON")) {
        vReadTeachedReference();
    } else if (id == QLatin1String("SensorMode")) {
        m_poHost->bReadParameter(QStringLiteral("SensorModeEffectiveReadOnly"));
    } else if (id == QLatin1String("DesiredBUTTON")) {
        m_poHost->bReadParameter(QStringLiteral("DesiredValue"));
        m_poHost->vPause(ReadPauseMs);
        m_poHost->bReadParameter(QStringLiteral("Offset"));
    }

    // The live display is on again afterwards, whatever it was before the teach.
    m_poHost->vStopTeachTimer();
    m_poHost->vUpdateOutputs();
    m_poHost->vSetTreeHandling(true);
    m_poHost->vSetLiveDisplay(true);
}

void EskarTeach::vReadTeachedOutput(const QString& switchingThresholdId)
{
    m_poHost->vSetQuerySelector(EskarQuerySchedule::InitialSelector);
    m_poHost->vSetLiveDisplay(false);
    m_poHost->vSetTreeHandling(false);
    m_poHost->vShowProgress(ProgressLength);

    const QStringList ids = oTeachedOutputIds(switchingThresholdId);
    if (!ids.isEmpty()) {
        m_poHost->vPause(OutputStartPauseMs);
        for (int i = 0; i < ids.size(); ++i) {
            if (i >= 2)
                m_poHost->vPause(ReadPauseMs);
            m_poHost->bReadParameter(ids.at(i));  // an unanswered read keeps its value
        }
    }
    m_poHost->vSetTreeHandling(true);
}

void EskarTeach::vReadTeachedReference()
{
    m_poHost->vSetQuerySelector(EskarQuerySchedule::InitialSelector);
    m_poHost->vShowProgress(ProgressLength);
    m_poHost->vPause(ReferenceStartPauseMs);
    for (const QString& id : oTeachedReferenceIds()) {
        m_poHost->bReadParameter(id);
        m_poHost->vPause(ReadPauseMs);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
