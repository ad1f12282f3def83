#pragma once

#include "plugins/IoLinkNovrafamily/NovraVisibility.h"

#include <QObject>


namespace Utils {
class ThresholdWindowWidgetGenericColor;
}

namespace CorvelSensorPlugin {
namespace Core {

// The colour marks on the Novra chart's two plots, as the visibility rules place them: every
// mark hidden and those of the RGB plot fixed, then the rules' marks shown and placed; the RGB
// plot's marks can be dragged when the rules say so (the selected channel's switching point).
// A mark the user has moved is reported with the plot it lies on. The chart window's own
// threshold marks stay hidden and fixed: they stand for nothing here.
class ChartSensorWindow;

class NovraColourMarks : public QObject
{
    Q_OBJECT
public:
    explicit NovraColourMarks(ChartSensorWindow* window);
    ~NovraColourMarks() override;

    // The marks of plot 0 or 1; null for any other plot or one the chart lacks.
    Utils::ThresholdWindowWidgetGenericColor* poMarks(int plot) const;

public slots:
    void vApply(const NovraVisibility::Result& result);

signals:
    void markMoved(unsigned int plot, double value);

private:
    Utils::ThresholdWindowWidgetGenericColor* m_apoMarks[2] = {nullptr, nullptr};
};

} // namespace Core
} // namespace CorvelSensorPlugin
