#include "YourScaleDraw_y_Left.h"

#include <QFont>
#include <qwt_text.h>

namespace CorvelSensorPlugin {
namespace Core {

QwtText YourScaleDraw_y_Left::label(double value) const
{
    QwtText text = QwtScaleDraw::label(value);
    if (text.text() != QLatin1String("0"))
        return QwtText(QString());
    text.setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 9));
    return text;
}

void YourScaleDraw_y_Left::drawTick(QPainter* painter, double value, double length) const
{
    if (value == 0.0)
        QwtScaleDraw::drawTick(painter, value, length);
}

} // namespace Core
} // namespace CorvelSensorPlugin
