// Novra's window: its teach-ins, their buttons, progress and read-backs.
#include "plugins/IoLinkNovrafamily/SensorWindow.h"
#include "NovraWindowParts.h"

#include "plugins/IoLinkNovrafamily/NovraChartProfile.h"
#include "plugins/IoLinkNovrafamily/NovraColourChart.h"
#include "plugins/IoLinkNovrafamily/NovraColourMarks.h"
#include "plugins/IoLinkNovrafamily/NovraDeviceCommands.h"
#include "plugins/IoLinkNovrafamily/NovraVisibility.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/colour/ColourWindowDefaults.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QDockWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Which read-back a teach-button property asks for.
enum TeachGroup { NoGroup = -1, PrintGroup = 0, ContrastGroup = 1, ColourGroup = 2 };

const char* const kStepTwo = "Teach Step: Do Step 2";
constexpr int ReadBackProgress = 150;

// Teach groups: the entries a running teach locks.
const char* const kDynamicGroup[] = {"SensorOperatingMode", "SSC1TeachValues", "SSC1TeachMode", "DynamicTeachDuration",
                                     "DynamicTeachStrategy"};
const char* const kTwoPointGroup[] = {"SensorOperatingMode", "SSC1TeachValues", "SSC1TeachMode"};
struct GroupOf
{
    const char* id;
    int group;
};
const GroupOf kGroups[] = {
    {"SSC1TeachModeContrast", ContrastGroup},     {"TEACHBUTTONCONTRAST1", ContrastGroup},
    {"DUPLICATTEACHBUTTONJUMPPRINT", ContrastGroup}, {"TEACHBUTTONJUMPPRINT", ContrastGroup},
    {"WindowSizeContrast", ContrastGroup},        {"SwitchingPointContrast", ContrastGroup},
    {"SelectedLightIntensityContrast", ContrastGroup},
    {"TEACHBUTTONCOLOR1", ColourGroup},           {"SwitchingPointColorRed", ColourGroup},
    {"SwitchingPointColorGreen", ColourGroup},    {"SwitchingPointColorBlue", ColourGroup},
    {"WindowSizeColorRed", ColourGroup},          {"WindowSizeColorGreen", ColourGroup},
    {"WindowSizeColorBlue", ColourGroup},         {"SelectedLightIntensityColor", ColourGroup},
    {"TEACHBUTTON3", PrintGroup},
    // Later rules of the same id win: the print-mark jump button reads the print group.
    {"TEACHBUTTON2", PrintGroup},                 {"TEACHBUTTONJUMPPRINT", PrintGroup},
    {"SSC1TeachMode", PrintGroup}};

// Read-backs per group.
const char* const kPrintJumpReads[] = {"SelectedChannelPrintJump", "SignalJumpPrintMin", "SignalJumpPrintDirection",
                                       "SignalJumpPrintOffset", "SignalJumpPrintImpulse",
                                       "PrintMaximumRecordedSignalJumpReadOnly"};
const char* const kPrintReads[] = {"SwitchingPoint",  "DynamicTeachDuration", "DynamicTeachStrategy",
                                   "SelectedLightIntensity", "SelectedChannel", "MarkType",
                                   "SensitivityID",   "SwitchingPoint"};
const char* const kContrastReads[] = {"SelectedLightIntensityContrast", "ConfigurationModeContrastReadOnly",
                                      "SwitchingPointContrast"};
const char* const kContrastWindow[] = {"WindowThresholdsContrastHighReadOnly", "WindowThresholdsContrastLowReadOnly"};
const char* const kContrastJumpReads[] = {"SelectedLightIntensityContrastJump", "SignalContrastJumpMin",
                                          "SignalContrastJumpDirection", "SignalContrastJumpOffset",
                                          "SignalContrastJumpImpulse",
                                          "DUPLICATContrastMaximumRecordedSignalJumpReadOnly"};
const char* const kColourRecords[] = {"WindowSizeColorRed", "SwitchingPointColorRed"};
const char* const kColourWindows[] = {"WindowThresholdsREDLowReadOnly",   "WindowThresholdsREDHighReadOnly",
                                      "WindowThresholdsBLUENLowReadOnly", "WindowThresholdsBLUEHighReadOnly",
                                      "WindowThresholdsGREENLowReadOnly", "WindowThresholdsGREENHighReadOnly"};

template <size_t N>
constexpr int count(const char* const (&)[N])
{
    return int(N);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Teach

int SensorWindow::nTreeValue(const QString& id) const
{
    const PropertyAccess tree(this);
    QtProperty* property = tree.poProperty(id);
    return property ? tree.oValue(property).toInt() : 0;
}

void SensorWindow::vSetButtonCaption(const char* id, const QString& caption)
{
    if (QtProperty* button = PropertyAccess(this).poProperty(QLatin1String(id)))
        poButtonManager()->setValue(button, caption);
}

void SensorWindow::vStartTeachTimer(int ms, QtProperty* property)
{
    m_poTeachButton = property;
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(ms));
    m_poTeachTimer->start();
}

void SensorWindow::vStartBankTimer(QtProperty* property)
{
    if (!property)
        return;
    m_poBankProperty = property;
    m_poBankTimer->start();
}

void SensorWindow::vStartDynamicTeach()
{
    m_poDynamicTeachTimer->setSingleShot(true);
    m_poDynamicTeachTimer->setInterval(
        Utils::Platform::Pause::scaled(nTreeValue(QStringLiteral("DynamicTeachDuration")) * 1000));
    m_poDynamicTeachTimer->start();
    m_oTeach.bDynamicRunning = true;
    vSetTeachGroupEnabled(false, QStringLiteral("DynamicPrint"));
}

void SensorWindow::vTeachButtonPressed(QtProperty* button)
{
    const QString id = button->propertyId();
    TeachState& teach = m_oTeach;
    TreeHandlingGuard quiet(this);
    if (id == QLatin1String("TEACHBUTTONCOLOR1") || id == QLatin1String("TEACHBUTTONCONTRAST1"))
        vStartTeachTimer(1500, button);
    if (id == QLatin1String("TEACHBUTTON1")) {
        vStartDynamicTeach();
        m_poTeachButton = button;
    } else if (id == QLatin1String("TEACHBUTTON2")) {
        teach.bDynamicRunning = false;
        m_poDynamicTeachTimer->stop();
        teach.nChartPause = ChartPauseAfterTeach;
        vStartTeachTimer(3000, button);
        vSetTeachGroupEnabled(true, QStringLiteral("DynamicPrint"));
    } else if (id == kTwoPointButton) {
        teach.nChartPause = ChartPauseAfterTeach;
        m_poTeachButton = button;
        if (++teach.nTwoPointSteps == 1) {
            vSetButtonCaption("TEACHBUTTON3", QLatin1String(kStepTwo));
            teach.bTwoPointPending = true;
            vSetTeachGroupEnabled(true, QStringLiteral("2PointPrint"));
        } else {
            vSetButtonCaption("TEACHBUTTON3", QLatin1String(kStepOne));
            vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
            vStartTeachTimer(3000, button);
            teach.bTwoPointPending = false;
            teach.nTwoPointSteps = 0;
        }
    }
    if (id == QLatin1String("DUPLICATTEACHBUTTONJUMPPRINT") || id == QLatin1String("TEACHBUTTONCONTRAST1")
        || id == QLatin1String("TEACHBUTTONJUMPPRINT"))
        vStartTeachTimer(2000, button);
}

void SensorWindow::vSetTeachGroupEnabled(bool enabled, const QString& group)
{
    const bool dynamic = group == QLatin1String("DynamicPrint");
    if (!dynamic && group != QLatin1String("2PointPrint"))
        return;
    TreeHandlingGuard quiet(this);
    const PropertyAccess tree(this);
    const auto apply = [&](const char* const* ids, int n, bool on) {
        for (int k = 0; k < n; ++k) {
            if (QtProperty* property = tree.poProperty(QLatin1String(ids[k])))
                property->setEnabled(on);
        }
    };
    if (dynamic)
        apply(kDynamicGroup, count(kDynamicGroup), enabled);
    else
        apply(kTwoPointGroup, count(kTwoPointGroup), !enabled);
}

void SensorWindow::slotUpdatingDynamicTeachStart()
{
    m_oTeach.bDynamicRunning = false;
    m_poDynamicTeachTimer->stop();
    vSetTeachGroupEnabled(true, QStringLiteral("DynamicPrint"));
}

void SensorWindow::vReadBack(const char* const* ids, int n, int pauseMs, int tries)
{
    for (int k = 0; k < n && isOnline(); ++k) {
        for (int attempt = 0; attempt < tries; ++attempt) {
            if (tries > 1)
                Utils::Platform::Pause::sleep(pauseMs);
            if (bReadParameter(QLatin1String(ids[k]), false))
                break;
        }
        if (tries == 1)
            Utils::Platform::Pause::sleep(pauseMs);
    }
}

void SensorWindow::slotUpdatingTeachValues()
{
    QtProperty* button = m_poTeachButton;
    if (!button || !bReadBackAllowed())
        return;
    DeviceSession::PollPause paused(poSession());
    vBeginReadBack();
    const QString id = button->propertyId();
    int group = NoGroup;
    for (const GroupOf& rule : kGroups) {
        if (id == QLatin1String(rule.id))
            group = rule.group;
    }
    if (id == kOperatingMode) {
        bIdentifySensor();
        group = nTreeValue(kOperatingMode);
    }
    if (group != NoGroup)
        vShowProgress(ReadBackProgress);
    switch (group) {
    case PrintGroup:
        Utils::Platform::Pause::sleep(50);
        if (nTreeValue(QStringLiteral("SSC1TeachMode")) == 2) {
            vReadBack(kPrintJumpReads, count(kPrintJumpReads), 50, 1);
        } else {
            vReadBack(kPrintReads, count(kPrintReads), 50, 1);
            bReadParameter(QStringLiteral("ConfigurationModePintReadOnly"), false);
        }
        break;
    case ContrastGroup:
        if (nTreeValue(QStringLiteral("SSC1TeachModeContrast")) != 0) {
            Utils::Platform::Pause::sleep(35);
            vReadBack(kContrastReads, count(kContrastReads), 35, 1);
            bReadParameter(QStringLiteral("WindowSizeContrast"), false);
            vReadBack(kContrastWindow, count(kContrastWindow), 15, 5);
        } else {
            Utils::Platform::Pause::sleep(50);
            vReadBack(kContrastJumpReads, count(kContrastJumpReads), 50, 1);
        }
        break;
    case ColourGroup:
        Utils::Platform::Pause::sleep(35);
        bReadParameter(QStringLiteral("ConfigurationModeColorReadOnly"), false);
        Utils::Platform::Pause::sleep(35);
        bReadParameter(QStringLiteral("SelectedLightIntensityColor"), false);
        vReadBack(kColourRecords, count(kColourRecords), 35, 5);
        vReadBack(kColourWindows, count(kColourWindows), 15, 5);
        break;
    default:
        break;
    }
    Utils::Platform::Pause::sleep(50);
    bReadParameter(QStringLiteral("TeachStatusReadOnly"), false);
    vEndReadBack();
}

bool SensorWindow::bReadBackAllowed() const
{
    // Not while the tree is read or written whole (texts are then left alone), nor while
    // connecting: the read-back would run inside that sequence.
    return isOnline() && !bConnectPhase() && bReadsStrings() && !bApplyingPcSettings();
}

void SensorWindow::vBeginReadBack()
{
    // The read-back spans the timer slot: vEndReadBack connects the handlers again.
    enableTreeDataHandling(false);
    form()->actionEnable_live_data->setChecked(false);
    enableStatusChecking(false);
}

void SensorWindow::vEndReadBack()
{
    enableTreeDataHandling(true);
    if (!isOnline())
        return;
    form()->actionEnable_live_data->setChecked(true);
    enableStatusChecking(true);
    m_poBankTimer->stop();
    m_poTeachTimer->stop();
    vUpdateParameterVisibility();
}

} // namespace Core
} // namespace CorvelSensorPlugin
