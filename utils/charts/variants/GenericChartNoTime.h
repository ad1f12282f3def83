#pragma once

#include "utils/charts/variants/ChartVariantBase.h"

namespace Utils {

class ChartTimeLineIndependent;
class ValueMarker;

namespace Charts {

// Profiles over a position axis (one plot per signal) with a strip under them that keeps a
// short history of up to three extra values over real time.
class UTILS_EXPORT GenericChartNoTime : public ChartVariantBase
{
    Q_OBJECT

public:
    GenericChartNoTime(int count, QWidget* parent, QMainWindow* dockHost, bool valueMarker);
    ~GenericChartNoTime() override;

    void setPlotTitle(const int& plot, const std::string& title, const std::string& unit);
    void setPlotColor(const int& plot, const QColor& penColor, bool filling, const QColor& brushColor,
                      const int& plotWidth = 1);
    void vSetZoomToInt(const int& plot, bool on);
    void plotToZero(int plot, int value);
    void vAddExtraCurveLines(int count, int index);
    void clear();
    void clear(const int& plot);
    double currentValue(int plot) const;
    double currentSecondValue(int plot) const;
    ValueMarker* poValueMarker(int plot) const;
    void setRightMarkerVisible(const int& plot, bool on);
    void vSetMarkerRightVisible(const int& plot, bool visible);
    void vSetValueMarkerCustomText(QString text);

    std::string dataToStringCurves() const;
    using ChartVariantBase::setDataFromString;

public slots:
    void zoomCenterRightSlotEvent(double value, int plotNr);
    void zoomCenterSlotEvent(double& value);
    void jumpToPlottingArea() override;
    bool appendData(const std::string& text);
    void vAppendData(int plot, const double& data, bool update = true, const double& data1 = -65000,
                     bool bCustom = false, const double& dataExtra = -1);
    void vAppendDataList(int plot, QList<double> oValues);
    void vAppendDataNoTime(int plot, const double& data, const double& x);
    void vSetCurrentValue(const int& plot, const double& value);
    void vSetCurrentValue(const int& plot, const double& value, const double& second);
    bool setDataFromString(const std::string& data, char separator);
    bool setDataFromStringCurves(const std::string& data, char separator, const int& nrCurves = 2);
    void vSetData(const int& plot, const ValueOverTime& data);
    void vSetExtraCurveLinePen(bool bTransparent = false);
    void vSetCustom(int, bool = false) {}
    void UpdateLayout();
    void updateLayoutUsingDockableItems();

protected slots:
    void dataUpdated();

protected:
    const ValueOverTime* poTimeSource() const override;
    void vResetDrawnCounts() override;
    void vBoxSetValue(int plot, double value, double second) override;
    void vBoxSetPrecision(int plot, int decimals) override;
    void vBoxSetVisible(int plot, bool visible) override;
    void vBoxSetLabel(int plot, const QString& text) override;
    void vBoxesRelayout() override;
    void vAfterAxisChanged() override;

private:
    void vInitMembers();
    void vDrawHistory();

    QList<ValueMarker*> m_oValueMarkers;
    QList<ValueMarker*> m_oExtraValueMarkers;
    QList<double> m_oPlotMarks;
};

} // namespace Charts
} // namespace Utils
