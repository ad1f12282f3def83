#pragma once

#include "utils/charts/ChartItem.h"
#include "utils/UtilsGlobal.h"

#include <QWidget>

class QwtPlot;

namespace Utils {

// Abstract base for threshold items drawn as widgets.
class UTILS_EXPORT ChartThreshold : public QWidget, public ChartItem
{
    Q_OBJECT

public:
    explicit ChartThreshold(QwtPlot* plot);
    ~ChartThreshold() override;
};

} // namespace Utils
