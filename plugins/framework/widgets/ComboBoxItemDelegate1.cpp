#include "plugins/framework/widgets/ComboBoxItemDelegate1.h"

#include "propertybrowser/QtBoolPropertyManager.h"

#include <QCheckBox>

namespace CorvelSensorPlugin {
namespace Core {

ComboBoxItemDelegate1::ComboBoxItemDelegate1(QObject* parent)
    : QtCheckBoxFactory(parent)
{
}

ComboBoxItemDelegate1::~ComboBoxItemDelegate1() = default;

QWidget* ComboBoxItemDelegate1::createEditor(QtBoolPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    const bool value = manager && property && manager->value(property);
    auto* box = new QCheckBox(parent);
    box->setChecked(value);
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator {left:3px;top:0px;}"));
    box->setFocus();
    connect(box, &QCheckBox::stateChanged, this, &ComboBoxItemDelegate1::stateChanged, Qt::DirectConnection);
    return box;
}

} // namespace Core
} // namespace CorvelSensorPlugin
