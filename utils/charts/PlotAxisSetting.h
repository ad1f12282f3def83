#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>

namespace Utils {

// The label type of every time axis ("plot/xPlotAxisType" in settings.ini of the user's
// configuration folder: 0 time, 1 date and time). Read once, kept up to date by the plots' axis
// menus.
class UTILS_EXPORT PlotAxisSetting : public QObject
{
    Q_OBJECT

public:
    static PlotAxisSetting* instance();

    int nAxisType();
    // Stores the type in settings.ini and tells every plot.
    void vSetAxisType(int type);
    // Reads the file again at the next use.
    void vReload();

signals:
    void axisTypeChanged(int type);

private:
    PlotAxisSetting() = default;
    static QString fileName();

    int m_nType = 0;
    bool m_bRead = false;
};

} // namespace Utils
