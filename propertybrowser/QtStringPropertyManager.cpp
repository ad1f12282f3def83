#include "propertybrowser/QtStringPropertyManager.h"

namespace
{
bool accepts(const QRegularExpression& regExp, const QString& text)
{
    if (regExp.pattern().isEmpty() || !regExp.isValid())
        return true;
    const QRegularExpression whole(QRegularExpression::anchoredPattern(regExp.pattern()),
                                   regExp.patternOptions());
    return whole.match(text).hasMatch();
}
} // namespace

QtStringPropertyManager::QtStringPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtStringPropertyManager::~QtStringPropertyManager()
{
    clear();
}

QString QtStringPropertyManager::value(const QtProperty* property) const
{
    return m_oData.value(property).value;
}

QRegularExpression QtStringPropertyManager::regExp(const QtProperty* property) const
{
    return m_oData.value(property).regExp;
}

QLineEdit::EchoMode QtStringPropertyManager::echoMode(const QtProperty* property) const
{
    return m_oData.value(property).echoMode;
}

bool QtStringPropertyManager::isReadOnly(const QtProperty* property) const
{
    return m_oData.value(property).readOnly;
}

void QtStringPropertyManager::setValue(QtProperty* property, const QString& value)
{
    Data* data = m_oData.find(property);
    if (!data || data->value == value || !accepts(data->regExp, value))
        return;
    data->value = value;
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

void QtStringPropertyManager::setRegExp(QtProperty* property, const QRegularExpression& regExp)
{
    if (m_oData.assign(property, &Data::regExp, regExp))
        emit regExpChanged(property, regExp);
}

void QtStringPropertyManager::setEchoMode(QtProperty* property, QLineEdit::EchoMode mode)
{
    if (!m_oData.assign(property, &Data::echoMode, mode))
        return;
    emit propertyChanged(property);
    emit echoModeChanged(property, mode);
}

void QtStringPropertyManager::setReadOnly(QtProperty* property, bool readOnly)
{
    if (!m_oData.assign(property, &Data::readOnly, readOnly))
        return;
    emit propertyChanged(property);
    emit readOnlyChanged(property, readOnly);
}

QString QtStringPropertyManager::valueText(const QtProperty* property) const
{
    return value(property);
}

QString QtStringPropertyManager::displayText(const QtProperty* property) const
{
    const Data data = m_oData.value(property);
    switch (data.echoMode) {
    case QLineEdit::Normal:
        return data.value;
    case QLineEdit::NoEcho:
        return QString();
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit:
        break;
    }
    return QString(data.value.size(), QChar(0x25CF));
}

void QtStringPropertyManager::initializeProperty(QtProperty* property)
{
    m_oData.insert(property);
}

void QtStringPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_oData.remove(property);
}
