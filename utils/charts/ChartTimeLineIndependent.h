#pragma once

#include "utils/charts/ChartTimeLineBase.h"

class QPlainTextEdit;

namespace Utils {

// The timeline navigator under independent plots: its overview shows a time axis, and its
// zoom reset does not ask the chart to jump.
class UTILS_EXPORT ChartTimeLineIndependent : public ChartTimeLineBase
{
    Q_OBJECT

public:
    explicit ChartTimeLineIndependent(QWidget* parent = nullptr);
    ~ChartTimeLineIndependent() override;

protected:
    void vBuildForm() override;
    void vSetUpAxes() override;
    void vRetranslate() override;

private:
    QPlainTextEdit* m_poText = nullptr;
};

} // namespace Utils
