#pragma once

#include "propertybrowser/QtCheckBoxFactory.h"

namespace CorvelSensorPlugin {
namespace Core {

// Check-box editor of the bool manager of a parameter tree. The editor starts with the property's
// value and reports every toggle through stateChanged (0 unchecked, 2 checked); it is not bound
// back to the manager: the window decides whether and when the new value is set and sent.
class ComboBoxItemDelegate1 : public QtCheckBoxFactory
{
    Q_OBJECT
public:
    explicit ComboBoxItemDelegate1(QObject* parent = nullptr);
    ~ComboBoxItemDelegate1() override;

    using QtCheckBoxFactory::createEditor;

signals:
    void stateChanged(int state);

protected:
    QWidget* createEditor(QtBoolPropertyManager* manager, QtProperty* property, QWidget* parent) override;
};

} // namespace Core
} // namespace CorvelSensorPlugin
