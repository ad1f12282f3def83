#pragma once

#include "utils/charts/variants/ChartVariantBase.h"

class QEvent;

namespace Utils {

class ValueMarkerColor;

namespace Charts {

// The live time chart whose first plot carries several curves (each a time series of its own),
// every further plot one curve. Curve indices run over the whole chart: the first plot's curves
// are 0 .. K-1, the second plot's curve is K, and so on.
class UTILS_EXPORT GenericChartMultiBase : public ChartVariantBase
{
    Q_OBJECT

public:
    ~GenericChartMultiBase() override;

    // The gap-break marker of the family ("no value" is the base's noValue).
    static constexpr double gapValue = -1000;
    static const int gapMs = 10000;

    int nFirstPlotCurves() const { return m_nFirstPlotCurves; }
    ValueMarkerColor* poValueMarker(int plot) const;
    int nFullReplots() const { return m_nFullReplots; }
    QPushButton* poZoomInXButton() const { return m_poZoomInX; }

    void setPlotTitle(const int& plot, const std::string& title, bool small, const std::string& axisTitle,
                      bool weighted);
    void setZoomUnderMouse(const int& plot, bool on);
    void vHideSignalText(int plot, bool hide);
    void plotToZero(int plot, int value);
    void clear(const int& plot);
    void vAddExtraCurveLines(int count, int plot);
    void addZoomBarX(const int& plot, bool = false);
    void vSetXDefaultRange(int plot, double min, double max);
    void vSetCentralWidget();
    void vSetValueMarkerCustomText(QString text);
    // The family has no secondary value boxes.
    void setRightMarkerVisible(const int&, bool) {}
    void vSetMarkerRightVisible(const int&, bool) {}

    // Text forms.
    virtual std::string dataToStringCurves() const;
    using ChartVariantBase::setDataFromString;

signals:
    void vZoomRectangle(int);

public slots:
    void zoomRectangleSet() override;
    void zoomCenterRightSlotEvent(double value, int plotNr = 0);
    void zoomCenterSlotEvent(double& value);
    void jumpToPlottingArea() override;
    void vAppendData(int plot, const double& data, bool update = true, const double& data1 = -65000,
                     bool bCustom = false, const double& dataExtra = -1, double timeValue = -1);
    void vAppendDataRealTime(int plot, const double& data, double timeValue = -1, bool update = true,
                             const double& data1 = -65000, bool bCustom = false, const double& dataExtra = -1);
    void vAppendDataNoTime(int plot, const double& data, const double& x);
    void vSetExtraCurveLinePen(bool bTransparent = false);
    void setPlotColor(const int& plot, const int& curveID, const QColor& penColor, bool filling,
                      const QColor& brushColor, const int& plotWidth = 1);
    void vHideCurve(const int& plot, const int& curveID, const bool& visible);
    void vSetLabels(bool on) { m_bLabelsVisible = on; }
    void vSetCurrentValue(const int& plot, const double& value);
    void vSetCurrentValue(const int& plot, const double& value, const double& second);
    virtual bool setDataFromString(const std::string& data, char separator);
    virtual bool setDataFromStringRGB(const std::string& data, char separator);
    bool setDataFromStringCurves(const std::string& data, char separator, const int& nrCurves = 2);
    void vSetData(const int& curve, const ValueOverTime& series);
    void vSetCustom(int, bool = false) {}
    void vSetMyDataTEST(QwtPlot*, const ValueOverTime&) {}
    virtual void clear();
    void UpdateLayout();
    void updateLayoutUsingDockableItems();
    void zoomPlusxButtonClicked();
    void zoomMinusXButtonClicked();
    void zoomResetxButtonClicked();

protected slots:
    void dataUpdated();
    void slotGetMouseCoordinate(QPoint point);
    void checked(const QVariant& itemInfo, bool on, int index);

protected:
    enum GapMode { GapCurve3AndList, GapList, GapNone };

    // firstPlotCurves: K; drawnFirstPlot: the curves the drawing counts as the first plot's.
    GenericChartMultiBase(int plots, QWidget* parent, QMainWindow* dockHost, bool centralWidget,
                          int firstPlotCurves, int drawnFirstPlot, bool listBoxes);

    const ValueOverTime* poTimeSource() const override;
    void vResetDrawnCounts() override;
    void vBoxSetValue(int plot, double value, double second) override;
    void vBoxSetPrecision(int plot, int decimals) override;
    void vBoxSetVisible(int plot, bool visible) override;
    void vBoxSetLabel(int plot, const QString& text) override;
    void vBoxesRelayout() override;
    void changeEvent(QEvent* event) override;

    // Curve titles "Red", "Green", "Blue" for curves 0 to 2.
    virtual bool bNameCurves() const { return true; }
    // Whether clear() also resets the timeline's zoom.
    virtual bool bResetZoomOnClear() const { return true; }
    // The zoom centre of plot 0 from the mean of the last colour values.
    virtual double dCentreFromMean(double mean) const { return mean; }
    virtual QString oCurveName(int curve) const;

    // One sample of several curves; `listBox` hands the whole list to the value box.
    void vAppendSampleList(int plot, const QList<double>& values, bool update, double timeValue, GapMode gap,
                           bool listBox);
    void vAppendOne(int plot, int target, const double& data, bool update, const double& data1,
                    const double& dataExtra, double timeValue);
    // Writes the four- or three-value form.
    std::string oWriteFourCurves(bool withCurve3) const;
    // Records of the time and the first `values` curves, each sample once; emptyLast adds an
    // empty field after them.
    std::string oWriteCurves(int values, bool emptyLast) const;
    // Reads records of a time and value fields into curves 0 .. maxCurves-1; records with fewer
    // than minFields fields are skipped. False when no record was read.
    bool bReadCurveRecords(const std::string& data, char separator, int minFields, int maxCurves);

    QList<ValueMarkerColor*> m_oValueMarkers;

private:
    void vInitMembers();
    void vCutHistory();
    int nDrawEntry(int curve) const;
    int nZoomPlot() const;

    int m_nFirstPlotCurves = 0;
    int m_nDrawnFirstPlot = 0;
    bool m_bCentralWidget = false;
    bool m_bLabelsVisible = false;
    double m_dExtraDrawn = 0;
    int m_nFullReplots = 0;
    int m_nLastMouseY = 0;
    bool m_bMouseSeen = false;
    int m_nZoomBarPlot = -1;
    QPushButton* m_poZoomInX = nullptr;
};

} // namespace Charts
} // namespace Utils
