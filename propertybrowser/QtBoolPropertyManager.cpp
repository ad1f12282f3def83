#include "propertybrowser/QtBoolPropertyManager.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

namespace
{
// The style's check box indicator, drawn once per state.
QIcon checkIcon(bool checked)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QIcon();
    QStyle* style = QApplication::style();
    QStyleOptionButton option;
    option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, &option);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, &option);
    option.rect = QRect(0, 0, width, height);
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    painter.end();
    return QIcon(pixmap);
}
} // namespace

QtBoolPropertyManager::QtBoolPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtBoolPropertyManager::~QtBoolPropertyManager()
{
    clear();
}

bool QtBoolPropertyManager::value(const QtProperty* property) const
{
    return m_oData.value(property).value;
}

void QtBoolPropertyManager::setValue(QtProperty* property, bool value)
{
    if (const Data* data = m_oData.find(property))
        store(property, Data{value, data->trueText, data->falseText, data->ownTexts});
}

void QtBoolPropertyManager::setValue(QtProperty* property, bool value, const QString& trueText,
                                     const QString& falseText)
{
    store(property, Data{value, trueText, falseText, true});
}

void QtBoolPropertyManager::store(QtProperty* property, const Data& next)
{
    Data* data = m_oData.find(property);
    if (!data)
        return;
    const bool valueChanges = data->value != next.value;
    if (!valueChanges && data->trueText == next.trueText && data->falseText == next.falseText
        && data->ownTexts == next.ownTexts)
        return;
    *data = next;
    emit propertyChanged(property);
    if (valueChanges)
        emit valueChanged(property, next.value);
}

QString QtBoolPropertyManager::valueText(const QtProperty* property) const
{
    const Data data = m_oData.value(property);
    if (data.ownTexts)
        return data.value ? data.trueText : data.falseText;
    return data.value ? tr("True") : tr("False");
}

QIcon QtBoolPropertyManager::valueIcon(const QtProperty* property) const
{
    if (m_oCheckedIcon.isNull()) {
        m_oCheckedIcon = checkIcon(true);
        m_oUncheckedIcon = checkIcon(false);
    }
    return value(property) ? m_oCheckedIcon : m_oUncheckedIcon;
}

void QtBoolPropertyManager::initializeProperty(QtProperty* property)
{
    m_oData.insert(property);
}

void QtBoolPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_oData.remove(property);
}
