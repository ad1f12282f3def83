#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

class PropertyAccess;

// What a sensor's outputs show, by the pin function chosen for each: the tree items of the
// function, the switching-point marks on the plot of its quantity, the right axis of an
// analogue output on its plot, and whether the process-data dock shows the output's switching
// state. A family gives its outputs as a table; the plan follows from the pin functions and the
// output choice. When two outputs switch on the same plot, the output choice (shown only then)
// decides whose switching points the marks show; otherwise each plot shows the marks of the
// output switching on its quantity.
class FluidOutputRules
{
public:
    enum class Role { Switching, Analogue, Remote };

    struct Function
    {
        int nValue;           // the pin function's value
        Role eRole;
        int nPlot;            // plot of its quantity; -1 none
        QString oGroup;       // its switching-point or analogue-point group ("" none)
        QStringList oItems;   // further items it shows
        QString oLower;       // switching points (lower mark, upper mark), or the analogue points
        QString oUpper;       // at the output's start and end
    };

    struct Output
    {
        QString oPinId;       // the pin function's parameter
        QVector<Function> oFunctions;
    };

    struct Marks
    {
        int nPlot;
        int nOutput;          // index into the table's outputs
        QString oGroup;
        QString oLower;
        QString oUpper;
    };

    struct Axis
    {
        int nPlot;
        int nOutput;
        QString oGroup;
        QString oStart;
        QString oEnd;
    };

    struct Plan
    {
        QStringList oHidden;              // hidden first, then shown
        QStringList oShown;
        bool bChoiceShown = false;        // the output choice
        QVector<Marks> oMarks;            // at most one per plot
        QVector<Axis> oRightAxes;         // analogue outputs
        QVector<bool> oSwitching;         // per output: its switching state is shown
    };

    explicit FluidOutputRules(const QVector<Output>& outputs);
    // The table of a sensor of temperature and pressure on two pins: each pin switches on either
    // quantity (output 2 with its delays and its contact), and pin 2 gives either as an analogue
    // output or follows the remote switching or analogue value.
    static QVector<Output> oTemperatureAndPressure(int temperaturePlot, int pressurePlot);

    const QVector<Output>& oOutputs() const { return m_oOutputs; }
    // The plan for the pin function of each output (in the table's order) and the chosen output
    // of the output choice.
    Plan oPlan(const QVector<int>& pinFunctions, int chosenOutput) const;
    // The pin functions as the tree holds them (-1 for a missing one).
    QVector<int> oPinFunctions(const PropertyAccess& tree) const;
    // Every item any function shows, once.
    QStringList oAllItems() const;

private:
    QVector<Output> m_oOutputs;
};

} // namespace Core
} // namespace CorvelSensorPlugin
