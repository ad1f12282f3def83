#pragma once

#include "utils/charts/ChartTimeLineBase.h"

namespace Utils {

// The timeline navigator of the time charts; its overview has no axes.
class UTILS_EXPORT ChartTimeLine : public ChartTimeLineBase
{
    Q_OBJECT

public:
    explicit ChartTimeLine(QWidget* parent = nullptr);
    ~ChartTimeLine() override;

protected:
    void vBuildForm() override;
    void vSetUpAxes() override;
    void vRetranslate() override;
};

} // namespace Utils
