#include "YourScaleDraw_x.h"

#include <QFont>
#include <qwt_text.h>

namespace CorvelSensorPlugin {
namespace Core {

QwtText YourScaleDraw_x::label(double value) const
{
    QwtText text = QwtScaleDraw::label(value);
    text.setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 8));
    return text;
}

} // namespace Core
} // namespace CorvelSensorPlugin
