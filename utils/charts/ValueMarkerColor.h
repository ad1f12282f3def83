#pragma once

#include "utils/charts/ValueMarkerBase.h"

#include <QList>

namespace Utils {

// A value box whose text lists colour channels or extra signals.
class UTILS_EXPORT ValueMarkerColor : public ValueMarkerBase
{
    Q_OBJECT
public:
    explicit ValueMarkerColor(QwtPlot* plot);
    ~ValueMarkerColor() override;

    void vSetValue(const double& value, const double& second);
    void vSetValueList(QList<double> values, QList<int> kinds);
    void vSetValueColor(QList<double> values, QString name);
    // Stores a flag that the painting does not read.
    void vHideSignal(bool hide);
    QString oDisplayText() const override;

protected:
    ValueMarkerColor(QwtPlot* plot, int boxWidth);
    void paintEvent(QPaintEvent* event) override;

private:
    // What the box shows; its text is made when it is drawn, in the language then installed.
    enum class Content { Start, Value, List, Colours, Named };

    bool m_bFlag = false;
    Content m_eContent = Content::Start;
    QList<double> m_oValues;
    QList<int> m_oKinds;
    QString m_oName;
};

} // namespace Utils
