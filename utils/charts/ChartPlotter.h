#pragma once

#include "utils/UtilsGlobal.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChartForm;
}

class QHBoxLayout;
class QwtPlotMarker;

namespace Utils {

class ChartPlotterPrivate;
class CurveFactory;
class Plot;

// A self-contained plot for one signal on a 0 to 255 scale with a current-value label,
// minimum and maximum lines, printing and export.
class UTILS_EXPORT ChartPlotter : public QWidget
{
    Q_OBJECT

public:
    explicit ChartPlotter(QWidget* parent = nullptr);
    ~ChartPlotter() override;

    CurveFactory* poCurveFactory();
    void vSetTitle(const QString& title);
    void vSetMinMarker(double value);
    void vSetMaxMarker(double value);
    Plot* poPlot() const;
    QwtPlotMarker* poCurrentValueMarker() const;
    QwtPlotMarker* poMinMarker() const;
    QwtPlotMarker* poMaxMarker() const;

public slots:
    void setUpYScale(double min, double max, double stepSize = 0);
    void setCurrentValue(double value);

private slots:
    void vPopUpMenu(QPoint pos);
    void vSetWindowViewRange(double min, double max);
    void vExportDocument();
    void vPrintDocument();

private:
    void vSetLineMarker(QwtPlotMarker* marker, const QString& label, double value, const QColor& colour,
                        Qt::Alignment alignment);

    std::unique_ptr<Ui::ChartForm> m_poForm;
    Plot* m_poPlot = nullptr;
    QHBoxLayout* m_poLayout = nullptr;
    QwtPlotMarker* m_poCurrentValue = nullptr;
    QwtPlotMarker* m_poMin = nullptr;
    QwtPlotMarker* m_poMax = nullptr;
    std::unique_ptr<ChartPlotterPrivate> d;
};

} // namespace Utils
