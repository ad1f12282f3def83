// The Vesto window on the simulated flow and temperature sensors behind the master on a
// pseudo-terminal: connecting sends the master's start frames before the product name's read at
// index 18, which must be the entry's id; the poll's word on the rows of each model; the
// temperature unit in the tree and in the frames of typed values; the master's stop frames when
// the window closes.

#pragma once

#include "ChartExportFile.h"
#include "GermanCatalogue.h"
#include "IoLinkWindowBench.h"
#include "PlotReading.h"
#include "PromptScript.h"
#include "SensorToPcWindow.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "Vesto2Sequences.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkVesto2QGroup/vesto/VestoWindow.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoModel.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoProcessData.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/Plot.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QMouseEvent>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <QLoggingCategory>
#include <QIcon>
#include <QImage>
#include <QtTest>
#include <qwt_plot_curve.h>

using namespace CorvelSensorPlugin::Core;

// The program's compiled-in pictures, which the windows show (the program registers them at start).
inline void vInitProgramIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace tst_vestoflow_deviceSupport {

class DeviceWindow : public SensorToPcWindow<VestoWindow>
{
public:
    using SensorToPcWindow<VestoWindow>::SensorToPcWindow;
    int nPlots() const { return chart() ? chart()->count() : 0; }
    // Whether a plot shows both switching-point marks, and them.
    bool bMarks(int plot) const
    {
        const auto* marks = poThresholdWidget(plot);
        return marks && marks->isUpperMarkVisible() && marks->isLowerMarkVisible();
    }
    // Whether the plot draws its lower and upper marks' lines within a pixel of lower and upper.
    bool bMarksDrawnAt(int plot, double lower, double upper) const
    {
        auto* widget = poThresholdWidget(plot);
        QwtPlot* drawn = chart() ? chart()->poPlot(plot) : nullptr;
        if (!widget || !drawn)
            return false;
        const PlotReading reading(drawn);
        const auto at = [&](Utils::ThresholdWindowWidget::MarkIndex index, double value) {
            const Utils::PlotMarkerBase* mark = widget->poMark(index);
            return mark && mark->isVisibleTo(drawn) && reading.dMarkPixelsOff(mark, value) <= 1.0;
        };
        return at(Utils::ThresholdWindowWidget::LowerMark, lower) && at(Utils::ThresholdWindowWidget::UpperMark, upper);
    }
    // Where a plot's marks stand, for a failure's message.
    QString oMarksDrawn(int plot) const
    {
        auto* widget = poThresholdWidget(plot);
        QwtPlot* drawn = chart() ? chart()->poPlot(plot) : nullptr;
        if (!widget || !drawn)
            return QStringLiteral("no marks");
        const PlotReading reading(drawn);
        QStringList stands;
        for (auto index : {Utils::ThresholdWindowWidget::LowerMark, Utils::ThresholdWindowWidget::UpperMark}) {
            const Utils::PlotMarkerBase* mark = widget->poMark(index);
            stands << (mark ? QStringLiteral("%1 shown %2 at %3 (%4 px off)")
                                  .arg(index == Utils::ThresholdWindowWidget::LowerMark ? "lower" : "upper")
                                  .arg(mark->isVisibleTo(drawn))
                                  .arg(mark->value())
                                  .arg(reading.dMarkPixelsOff(mark, mark->value()))
                            : QStringLiteral("no mark"));
        }
        return stands.join(QStringLiteral(", "));
    }
    QPair<double, double> marks(int plot) const
    {
        const auto* widget = poThresholdWidget(plot);
        return {widget->getLowerMark(), widget->getUpperMark()};
    }
    bool bRightAxis(int plot) const { return chart()->isRightAxisEnabled(plot); }
    // The last number a plot's value box paints; empty while it shows none.
    QString oShownValue(int plot) const
    {
        static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
        QString last;
        for (auto found = number.globalMatch(plotValueBoxText(chart()->poPlot(plot), false)); found.hasNext();)
            last = found.next().captured(0);
        return last;
    }
    // Whether the tool bar's lamp of an output (1, 2) or of the flow strength (3) is lit.
    bool bLampLit(int lamp) const
    {
        const auto* action = form()->sensorOperationsToolbar->findChild<QAction*>(QStringLiteral("actionOutput_%1").arg(lamp));
        return action && action->isEnabled();
    }
    // What the rows of the process-data dock, which the window keeps off the screen, hold.
    QStringList oHiddenDockTexts() const
    {
        QStringList texts;
        for (int row = 0; row < VestoProcessData::RowCount; ++row) {
            const QTreeWidgetItem* item = poProcessDataItem(row);
            texts << (item ? item->text(2) + QLatin1Char('|') + item->text(3) : QStringLiteral("<none>"));
        }
        return texts;
    }
    // The output choice as the user sees it (on whichever bar it lies).
    bool bChoiceShown() const { return outputCombo() && outputCombo()->isVisibleTo(this); }
    // A mark dragged to value on plot (0 lower, 1 upper).
    void vDrag(int plot, unsigned int mark, double value) { emit poThresholdWidget(plot)->emitValueChanged(mark, value); }
};

struct Bench : IoLinkWindowBench<DeviceWindow>
{
    explicit Bench(const QString& model)
        : IoLinkWindowBench<DeviceWindow>(QStringLiteral("vesto-flow.json"), model)
    {
    }
    bool bStartShown(const QString& simulated = QString())
    {
        if (!bStartModel(simulated))
            return false;
        window->resize(1200, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // Where the frames follow each other in the master's log from `from` on; -1 when they do not.
    int nSequenceAt(const QStringList& frames, int from = 0)
    {
        const QStringList log = received();
        for (int at = log.indexOf(frames.value(0), from); at >= 0; at = log.indexOf(frames.value(0), at + 1)) {
            if (log.mid(at, frames.size()) == frames)
                return at;
        }
        return -1;
    }
};

const char kConnectedText[] = "Successfuly connected to sensor";

// The messages the window gave, but the box that tells a connect from the port choice
// (connectFromThePortChoiceIsTold looks at that one).
inline QStringList messages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests)
        if (request.kind == Utils::Prompt::Kind::Message && request.text != QLatin1String(kConnectedText))
            texts << request.text;
    return texts;
}

// The boxes that told a connect, each as its title and text.
inline QStringList connectBoxes(const PromptScript& prompts)
{
    QStringList boxes;
    for (const Utils::Prompt::Request& request : prompts.requests)
        if (request.kind == Utils::Prompt::Kind::Message && request.text == QLatin1String(kConnectedText))
            boxes << request.title + QStringLiteral(": ") + request.text;
    return boxes;
}

const QStringList kStartFrames{"03 43 21 05", "04 73 11 09 03", "02 70 22", "03 70 21 03"};
const QStringList kStopFrames{"03 40 21 00", "04 43 11 09 00"};

} // namespace

using namespace tst_vestoflow_deviceSupport;

class tst_vestoflow_device : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void opensOffline_data();
    void opensOffline();

    void treeOfItsOwnEntry_data();
    void treeOfItsOwnEntry();

    void exportsItsPlots_data();
    void exportsItsPlots();

    void connectsAndPolls_data();
    void connectsAndPolls();

    void connectFromThePortChoiceIsTold();

    void plotsAndTheirDock_data();
    void plotsAndTheirDock();

    void eachReadFetchesThrice();

    void foreignNameWarns_data();
    void foreignNameWarns();

    void watchdogChecksTheName_data();
    void watchdogChecksTheName();

    void lampsFollowTheProcessData_data();
    void lampsFollowTheProcessData();

    void negativeTemperature();

    void fahrenheitGoesOutInCelsius_data();
    void fahrenheitGoesOutInCelsius();

    void flowThresholdReadsRaw();

    void editWaitsItsSendDelay();

    void equalAnaloguePointsShownApart_data();
    void equalAnaloguePointsShownApart();

    void analogueSignalOfATemperature_data();
    void analogueSignalOfATemperature();

    void analogueSignalOfAFlow();

    void unansweredWriteIsSentAgain();

    void factoryResetShowsTheReadBack();

    void marksAndAxesFollowThePinFunctions_data();
    void marksAndAxesFollowThePinFunctions();

    void presentationHidesTheTemperatureDock();

    void propertyDockBetweenItsWidths();

    void output2EntriesFollowItsPinFunction_data();
    void output2EntriesFollowItsPinFunction();

    void analogueLabelsOverTheirAxes_data();
    void analogueLabelsOverTheirAxes();

    void outputChoiceMovesTheMarks();

    void marksDoNotCross();

    void marksStandAtTheSwitchingPoints_data();
    void marksStandAtTheSwitchingPoints();

    void analogueAxisByItsMode_data();
    void analogueAxisByItsMode();

    void draggedFlowMarkRounds_data();
    void draggedFlowMarkRounds();

    void closingStopsTheMaster();
    void offlineStopsTheMasterLast_data();
    void offlineStopsTheMasterLast();
};
