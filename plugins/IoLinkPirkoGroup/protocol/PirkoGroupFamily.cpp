#include "plugins/IoLinkPirkoGroup/protocol/PirkoGroupFamily.h"

#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QList<PirkoGroupFamily> families()
{
    PirkoGroupFamily pirko;
    pirko.oPluginName = QStringLiteral("IoLinkPirkofamily");
    pirko.bSavesWindowState = true;
    pirko.bAppliesSensorRanges = true;
    // A teach of output 2 leaves the live data as it was.
    pirko.oTeach.bResumesAfterOutput2 = false;
    // Output 2's last item switches it off: the device stores 6 for it.
    pirko.oCodes = IoLinkCodeMap{{QStringLiteral("PinFunctionA2"), {{6, 5}}}};

    PirkoGroupFamily tervik;
    tervik.oPluginName = QStringLiteral("IoLinkTervikfamily");
    tervik.eIdentity = PirkoGroupFamily::Identity::FourNotFifthOne;
    // The designation of a model built for another master.
    tervik.oRefusedName = QStringLiteral("TV30N00");
    tervik.oChart.dScaleTop = 3005.0;
    tervik.oChart.dTimelineTo = 3020.0;
    tervik.oProgress = {670, 630, 330, 650};
    tervik.oPauses.nRetryMs = 25;
    tervik.dValueCap = 3000.0;
    tervik.nThresholdLimit = 3000;
    // Output 3's push-pull item is the device's 3.
    tervik.oCodes = IoLinkCodeMap{{QStringLiteral("PinFunctionA2"), {{6, 5}}},
                                  {QStringLiteral("PinFunctionA3"), {{3, 1}}}};

    PirkoGroupFamily urdon;
    urdon.oPluginName = QStringLiteral("IoLinkUrdonfamily");
    urdon.eIdentity = PirkoGroupFamily::Identity::ThirdAndFourth;
    urdon.eRules = PirkoGroupFamily::Rules::OneWindow;
    urdon.bChartInInnerWindow = true;
    urdon.bReadStaysChecked = false;
    urdon.bOpenSettingsConnected = false;
    urdon.oChart = {405.0, 0.0, 400.0, 1};
    urdon.oProgress = {300, 330, 270, 350};
    urdon.oPauses = {30, 20, 70, 12, 25};
    urdon.eWord = PirkoProcessWord::Layout::FourteenBits;
    urdon.dValueCap = 400.0;
    urdon.nSkipsAfterTypeWrite = 4;
    // "TEACHBUTTON13" and "TEACHBUTTON14" teach the window of output 1.
    urdon.oTeach.bButtonsContained = true;
    urdon.oTeach.bReadsTestMemory = false;
    // The fast mode is the device's 3.
    urdon.oCodes = IoLinkCodeMap{{QStringLiteral("OperatingMode"), {{3, 1}}}};
    return {pirko, tervik, urdon};
}

} // namespace

const PirkoGroupFamily& PirkoGroupFamily::oFor(const QString& pluginName)
{
    static const QList<PirkoGroupFamily> table = families();
    for (const PirkoGroupFamily& family : table) {
        if (family.oPluginName == pluginName)
            return family;
    }
    return table.first();
}

} // namespace Core
} // namespace CorvelSensorPlugin
