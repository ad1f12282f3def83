#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

const ChartProfile::RowRule* ChartProfile::poRule(const QString& id, int position) const
{
    for (const RowRule& rule : rowRules) {
        if (!rule.idPrefix.isEmpty() && id.startsWith(rule.idPrefix)
            && (rule.position < 0 || rule.position == position))
            return &rule;
    }
    return nullptr;
}

int ChartProfile::nPlotOf(const QString& signal) const
{
    for (int k = 0; k < plots.size(); ++k) {
        if (plots.at(k).signal == signal)
            return k;
    }
    return -1;
}

QList<ChartProfile::CurveSpec> ChartProfile::oCurvesOf(int plot) const
{
    QList<CurveSpec> found;
    for (const CurveSpec& curve : curves) {
        if (curve.plot == plot)
            found.append(curve);
    }
    return found;
}

int ChartProfile::nCentralPlot() const
{
    if (plots.isEmpty())
        return -1;
    return centralFirst ? 0 : plots.size() - 1;
}

ChartProfile::RowRule ChartProfile::oRule(const char* idPrefix, RowKind kind, int position)
{
    RowRule rule;
    rule.idPrefix = QLatin1String(idPrefix);
    rule.kind = kind;
    rule.position = position;
    return rule;
}

ChartProfile::RowRule ChartProfile::oStatusRule(int position, const char* icon)
{
    RowRule rule = oRule("0", RowKind::Status, position);
    rule.icon = QLatin1String(icon);
    return rule;
}

ChartProfile::PlotSpec ChartProfile::oBluePlot(const QString& signal, int decimals, int minPan, int maxPan)
{
    PlotSpec plot;
    plot.signal = signal;
    plot.decimals = decimals;
    plot.pen = QColor(0, 0, 188, 255);
    plot.brush = QColor(0, 0, 188, 20);
    plot.minPanOffset = minPan;
    plot.maxPanOffset = maxPan;
    return plot;
}

namespace {

// One plot, the value row of rule and a status-bit row; no observation dock.
ChartProfile oOnePlot(const QString& signal, const char* title, const ChartProfile::RowRule& value)
{
    ChartProfile profile;
    profile.plots = {{signal, title, false}};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationDock = false;
    profile.rowRules = {value, ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg")};
    return profile;
}

} // namespace

ChartProfile ChartProfile::oDistance()
{
    RowRule distance = oRule("n", RowKind::Value);
    distance.unit = QStringLiteral("mm ");
    return oOnePlot(QStringLiteral("distance"), "Distance", distance);
}

ChartProfile ChartProfile::oMeasuredValue()
{
    return oOnePlot(QStringLiteral("value"), "Measured value", oRule("n", RowKind::Value));
}

QList<ChartProfile::CurveSpec> ChartProfile::oSignalCurves(int plot)
{
    const CurveSpec signal{plot, QColor(0, 0, 188, 255), QColor(0, 0, 188, 20), false, 1};
    const CurveSpec beside{plot, QColor(255, 175, 175, 220), QColor(255, 175, 175, 20), false, 1};
    return {signal, beside, beside};
}

ChartProfile ChartProfile::oDefault()
{
    ChartProfile profile;
    profile.plots = {{QStringLiteral("0"), "", false}, {QStringLiteral("1"), "", false}};
    profile.layoutRows = {1, 1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationGroup = "Observation";
    profile.rowRules = {oRule("n", RowKind::Value), oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg"),
                        oRule("1", RowKind::Output)};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin
