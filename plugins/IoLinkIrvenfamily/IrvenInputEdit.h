#pragma once

#include <QLineEdit>

class QMouseEvent;

namespace CorvelSensorPlugin {
namespace Core {

// The input field of the process-data dock's external-temperature row: a click selects the
// whole text, so a new value is typed over the old one.
class IrvenInputEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace Core
} // namespace CorvelSensorPlugin
