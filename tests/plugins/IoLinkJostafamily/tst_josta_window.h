// The Josta window offscreen: its tree from the catalogue (no error counter, three decimals,
// hidden ids hidden, the channel selector), and connected to the simulated colour sensor on a
// pseudo-terminal: identification by the product name's first four characters, the colour and
// simulation triples and the test outputs read, confirmed writes of every frame size, values the
// frames cannot carry refused, "PC -> Sensor", the shell operations (cancelled direction,
// automatic connect, language changes, live data turned off) and the window-state file.

#pragma once

#include "ColourWindowBench.h"
#include "ProductNameIdentification.h"
#include "WindowShot.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "PropertyShown.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/colour/ColourChartTabs.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"
#include "utils/charts/variants/GenericChartColor.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using CorvelSensorPlugin::Core::ColourChartTabs;
using CorvelSensorPlugin::Core::SensorWindow;

namespace TstJostaWindowSupport {

inline Morlix::SensorBasic jostaSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("JCS 8");
    return sensor;
}

// The window with a count of the channel selector's reports.
class CountingWindow : public SensorWindow
{
public:
    explicit CountingWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    int m_nChosen = 0;
    using SensorWindow::codec;
    using SensorWindow::nFetchPauseMs;
    using SensorWindow::vWriteChartThreshold;
    using SensorWindow::oExportColumns;
    using SensorWindow::poExportSamples;
    using SensorWindow::nExportPrecision;

protected:
    void vDockSelectorChosen(int index) override
    {
        ++m_nChosen;
        SensorWindow::vDockSelectorChosen(index);
    }
};

const char* const OtherPort = "/dev/kalvio-no-such-port";

struct Bench : ColourWindowBench<CountingWindow>
{
    Bench()
        : ColourWindowBench(QStringLiteral("josta-colour.json"), QString::fromStdString(jostaSensor().name()))
    {
    }
    // The simulator and the window, whose port list offers a second port besides the sensor's.
    bool bStart(const QStringList& commands = QStringList())
    {
        if (!ColourWindowBench::bStart(commands))
            return false;
        window->updateComPortList({process.oFirstLine(), QLatin1String(OtherPort)});
        return true;
    }
    void vEditItem(const char* id, int value) { window->data()->poEnumManager->setValue(property(id), value); }
    // A value set as the sensor's, not as an edit.
    void vSetQuietly(const char* id, const QVariant& value) { window->vSetPropertyValueQuietly(property(id), value); }
};

// The sensors' German catalogue installed while it lives.
struct German
{
    QTranslator translator;
    bool bInstall()
    {
        return translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"))
               && QCoreApplication::installTranslator(&translator);
    }
    ~German() { QCoreApplication::removeTranslator(&translator); }
};

} // namespace

using namespace TstJostaWindowSupport;

class tst_josta_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { Morlix::Globals::setLanguage("en"); }
    void showsTheCatalogueTree();
    void sensorToPcIdentifiesAndReads();
    void identifiesByFourCharacters_data();
    void identifiesByFourCharacters();
    void writesEachFrameSize_data();
    void writesEachFrameSize();
    void refusesWhatTheFrameCannotCarry_data();
    void refusesWhatTheFrameCannotCarry();
    void textsAndCommandButtonsCarryNoNumber_data();
    void textsAndCommandButtonsCarryNoNumber();
    void refusedWriteIsReadBack();
    void incompleteTripleKeepsTheValues_data();
    void incompleteTripleKeepsTheValues();
    void pcToSensorWritesAllAndLeavesLiveDataOff();
    void cancelledDirectionReturnsToRunningPortAndOfflineClearsIdentity();
    void autoConnectToUnknownPortStaysOffline();
    void languageChangesKeepOneSelectorReport();
    void sensorRestartAsksFirst();
    void windowStateOnDestruction();
    void toolBarShowsTheEightChannels();
    void languageChangeResetsRowTexts();
    void offlineColourSpaceShowsItsChannels();
    void offlineEditsShowTheirEntries_data();
    void offlineEditsShowTheirEntries();
    void linesFollowTheChosenChannel();
    void windowSizeEditShowsItsChannel();
    void writtenModesApplyTheirRules();
    void deferredEditIsKeptAndLiveDataRests();
    void deviceButtonsRunTheirCommand_data();
    void deviceButtonsRunTheirCommand();
    void readAllReadsEachTripleOnce();
    void writeAllSkipsWhatItsLeadWrites_data();
    void writeAllSkipsWhatItsLeadWrites();
    void exportFollowsTheColourSpace_data();
    void exportFollowsTheColourSpace();
    void fetchPauseOfTextsAndTags_data();
    void fetchPauseOfTextsAndTags();
    void liveDataShowsTheColour();
    void oneAnswerInTwentyEightIsLeftOut();
    void outputByteCarriesTheChannel_data();
    void outputByteCarriesTheChannel();
    void teachReadsTheChannelBack();
    void silentPollsTakeItOffline();
    void liveDataOffStopsThePolls();
    void tagsFillTheirField_data();
    void tagsFillTheirField();
    void settingsFileRoundTrip_data();
    void settingsFileRoundTrip();
    void draggedLineWritesTheTriple();
};
