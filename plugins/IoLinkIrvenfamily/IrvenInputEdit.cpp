#include "IrvenInputEdit.h"

namespace CorvelSensorPlugin {
namespace Core {

void IrvenInputEdit::mousePressEvent(QMouseEvent*)
{
    selectAll();
}

} // namespace Core
} // namespace CorvelSensorPlugin
