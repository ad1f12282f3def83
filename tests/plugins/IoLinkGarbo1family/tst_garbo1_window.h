// The Garbo1 window offscreen: its tree, docks and chart from the catalogue, and connected to the
// simulated sensor on a pseudo-terminal: identification, distance and status rows, object rows
// and lines, crash counter, the lost sensor, the factory reset and re-reads after error answers.

#pragma once

#include "SensorWindow.h"
#include "IoLinkWindowBench.h"
#include "ScreenClick.h"
#include "SensorToPcWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/ultrasonic/UltrasonicTeach.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/ButtonManager.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QScopeGuard>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

namespace TestGarbo1WindowSupport {

inline Morlix::SensorBasic garbo1Sensor()
{
    return IoLinkBench::oSensor(QStringLiteral("Garbo1 350"));
}

// The window with the direction dialog answered "Sensor -> PC".
class DeviceWindow : public SensorToPcWindow<SensorWindow>
{
public:
    using SensorToPcWindow::SensorToPcWindow;
    bool bIdentifyForTest() { return bIdentifySensor(); }
};

struct Bench : IoLinkWindowBench<DeviceWindow>
{
    Bench()
        : IoLinkWindowBench(QStringLiteral("garbo1-ultrasonic.json"), QStringLiteral("Garbo1 350"))
    {
    }
    bool bWritten(const QString& frame, int timeoutMs = 10000)
    {
        return bRunUntil([&]() { return writes().contains(frame); }, timeoutMs);
    }
    QStringList choices(const char* id) const { return window->data()->poEnumManager->enumNames(property(id)); }
    QString objectRow(int object, int row) const
    {
        QTreeWidgetItem* item = window->poObjectRow(object, row);
        return item ? item->text(3) : QStringLiteral("<no row>");
    }
};

inline QtProperty* find(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

// How many frames end with the bytes `tail` (the check octet left out of the comparison).
inline int count(const QStringList& frames, const char* tail)
{
    int found = 0;
    for (const QString& frame : frames)
        found += frame.endsWith(QLatin1String(tail)) ? 1 : 0;
    return found;
}

// The vertical lines a plot draws (two points at one distance), in the order they were made.
inline QList<QwtPlotCurve*> objectLines(QwtPlot* plot)
{
    QList<QwtPlotCurve*> lines;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* curve = static_cast<QwtPlotCurve*>(item);
        if (curve->orientation() == Qt::Vertical && curve->dataSize() == 2)
            lines << curve;
    }
    return lines;
}

} // namespace

using namespace TestGarbo1WindowSupport;

class TestGarbo1Window : public QObject
{
    Q_OBJECT

private:
    QStringList m_oPrompts;
    QStringList m_oFiles;  // the answer of the next file dialog

private slots:
    void initTestCase();
    void init();
    void cleanup() { Morlix::Globals::setLanguage("en"); }
    void showsTreeDocksAndChart();
    void connectsReadsAndShowsProcessData();
    void specialDistanceChartedOnce();
    void objectInformationFillsObjectRows();
    void threeSilentPollsTakeTheWindowOffline();
    void foreignSensorIsRefused();
    void factoryResetFrames();
    void unitSwitchConvertsDistances();
    void readInInches();
    void inchModeShowsTenthsOfAnInch();
    void settingsFileRoundTrip();
    void fractionalDistanceIsWrittenRounded();
    void outputRowSendsTheOutputByte();
    void writeAllSendsTheTree();
    void errorAnswerIsReadAgain();
    void teachReadsBackTheTaughtOutput_data();
    void teachReadsBackTheTaughtOutput();
    void windowTeachPointReadsNothingBack();
    void draggedLinesWriteThresholds();
    void dragOfflineSendsNothing();
    void modelRangesAreLimitsAndAxes();
    void modelWithoutAccelerationSensorTrimsChoices();
    void analogModelScalesTheDistanceAxis();
    void choicesGoToTheSensorAsRawValues();
    void distanceSimulationShowsTheTestEntries_data();
    void distanceSimulationShowsTheTestEntries();
    void editedTagGoesToItsOwnIndex();
    void printThenIdentify();
    void settingsFileLoadedWhileConnected();
    void marksFollowTheTree();
    void pinFunctionSelectsEntries_data();
    void pinFunctionSelectsEntries();
    void synchronisationLocksTheOtherPin();
    void testModeEntries();
    void objectGroupsInGerman();
    void analogModelSimulatesTheAnalogOutput();
    void crashResetReadsTheCounterBack();
};
