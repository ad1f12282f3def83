// The Casto window offscreen: its tree from the catalogue (hidden ids, micrometre captions, three
// decimals, a language switch that keeps the chosen items), its process-data rows fed with
// answers, and connected to the simulated sensor on a pseudo-terminal: identification of the
// variant, distance and status rows, the lost sensor; writes with the raw values, reads, teach
// read-back, tags, device commands and settings files.

#pragma once

#include "CastoChartProfile.h"
#include "SensorWindow.h"
#include "IoLinkWindowBench.h"
#include "SensorToPcWindow.h"
#include "TreeCheckClick.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <QtTest>

using CorvelSensorPlugin::Core::ChartSettingsFile;
using CorvelSensorPlugin::Core::SensorWindow;
using CorvelSensorPlugin::Core::CastoChartProfile;

namespace TestCastoWindowSupport {

inline Morlix::SensorBasic castoSensor()
{
    return IoLinkBench::oSensor(QStringLiteral("CL 300"));
}

// The window with the direction dialog answered "Sensor -> PC".
class DeviceWindow : public SensorToPcWindow<SensorWindow>
{
public:
    using SensorToPcWindow::SensorToPcWindow;
    // What the form's load action runs after opening a file.
    using SensorWindow::vSettingsLoaded;
};

struct Bench : IoLinkWindowBench<DeviceWindow>
{
    Bench()
        : IoLinkWindowBench(QStringLiteral("casto-laser.json"), QStringLiteral("CL 300"))
    {
    }
    int nWritesOf(const QString& frame) { return writes().count(frame); }
};

inline QtProperty* find(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

} // namespace

using namespace TestCastoWindowSupport;

class TestCastoWindow : public QObject
{
    Q_OBJECT

private:
    QStringList m_oPrompts;

private slots:
    void initTestCase();
    void init() { m_oPrompts.clear(); }
    void cleanup() { Morlix::Globals::setLanguage("en"); }
    void showsTheCatalogueTree();
    void languageSwitchKeepsItemsAndMicrometres();
    void makesTheRowsOfTheCategories();
    void teachRequestRowSendsItsByte();
    void statusBitsLightTheirRows_data();
    void statusBitsLightTheirRows();
    void exposureRowShowsMicroseconds();
    void connectsAndShowsTheDistance();
    void specialValueAddsOneSample();
    void silentSensorGoesOfflineWithOneWarning();
    void foreignSensorIsRefused();
    void drawsTheSignalCurve();
    void identifiesTheVariant_data();
    void identifiesTheVariant();
    void draggedMarksWriteTheirValue();
    void writesThresholdWithItsRawValue();
    void notSetKeepsTheDecimalValue_data();
    void notSetKeepsTheDecimalValue();
    void slowParametersGetMorePolls_data();
    void slowParametersGetMorePolls();
    void reducedVariantWritesWholeUnits_data();
    void reducedVariantWritesWholeUnits();
    void readThresholdsShowTheVariantsDecimals_data();
    void readThresholdsShowTheVariantsDecimals();
    void readAllLeavesTheIdentification();
    void loadingSettingsIdentifiesAgain();
    void refusesValuesWiderThanTheirField();
    void statusFlagsReadAndWriteTheirWords();
    void teachButtonReadsTheThresholdBack_data();
    void teachButtonReadsTheThresholdBack();
    void jumpHeightSwitchesWriteTheirLimit();
    void tagGoesInItsFrame();
    void deviceButtonsRunTheirCommands();
    void refusedCommandIsReported();
    void factoryResetReportsTheSensorsAnswer_data();
    void factoryResetReportsTheSensorsAnswer();
    void settingsFileKeepsValuesAndVariant();
    void settingsFileKeepsTagsAsUtf8();
    void refusedSettingsFileChangesNothing_data();
    void refusedSettingsFileChangesNothing();
    void outputModeShowsItsEntries();
    void marksAreFixedInReadMode();
    void silentFactoryResetIsReported();
    void catalogueDefaultsKeepFractionsAndTruth();
    void writeAllWritesValuesAndTagsOnly();
    void editShowsItsOutput_data();
    void editShowsItsOutput();
    void errorOutputsShowTheirItem();
    void teachLockKeepsTheOtherBits();
    void analogueTeachPointsFollowTheTeachMode();
    void analogueTeachModeNeedsAnAnalogueOutput();
    void detectionWindowStaysOpen();
    void measurementUnitFollowsOutsideReadMode_data();
    void measurementUnitFollowsOutsideReadMode();
};
