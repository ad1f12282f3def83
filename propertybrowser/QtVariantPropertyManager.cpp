#include "propertybrowser/QtVariantPropertyManager.h"

#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtVariantProperty.h"

#include <QRegularExpression>

// Type tags that give the choice and group kinds their own type ids.
struct QtVariantEnumType
{
};
struct QtVariantGroupType
{
};
Q_DECLARE_METATYPE(QtVariantEnumType)
Q_DECLARE_METATYPE(QtVariantGroupType)

namespace
{
const QString Minimum = QStringLiteral("minimum");
const QString Maximum = QStringLiteral("maximum");
const QString SingleStep = QStringLiteral("singleStep");
const QString Decimals = QStringLiteral("decimals");
const QString ReadOnly = QStringLiteral("readOnly");
const QString RegExp = QStringLiteral("regExp");
const QString EchoModeAttribute = QStringLiteral("echoMode");
const QString EnumNames = QStringLiteral("enumNames");
const QString EnumIcons = QStringLiteral("enumIcons");

struct AttributeInfo
{
    int propertyType;
    QString name;
    int type;
};

// Every attribute of every property type, in the order attributes() lists them.
const QList<AttributeInfo>& attributeTable()
{
    static const QList<AttributeInfo> table = {
        {QVariant::Int, Minimum, QVariant::Int},
        {QVariant::Int, Maximum, QVariant::Int},
        {QVariant::Int, SingleStep, QVariant::Int},
        {QVariant::Int, ReadOnly, QVariant::Bool},
        {QVariant::Double, Minimum, QVariant::Double},
        {QVariant::Double, Maximum, QVariant::Double},
        {QVariant::Double, SingleStep, QVariant::Double},
        {QVariant::Double, Decimals, QVariant::Int},
        {QVariant::Double, ReadOnly, QVariant::Bool},
        {QVariant::String, RegExp, QVariant::RegularExpression},
        {QVariant::String, EchoModeAttribute, QVariant::Int},
        {QVariant::String, ReadOnly, QVariant::Bool},
        {QtVariantPropertyManager::enumTypeId(), EnumNames, QVariant::StringList},
        {QtVariantPropertyManager::enumTypeId(), EnumIcons, qMetaTypeId<QMap<int, QIcon>>()},
    };
    return table;
}

// value converted to type; invalid when it cannot be.
QVariant converted(const QVariant& value, int type)
{
    if (!value.isValid())
        return QVariant();
    QVariant result = value;
    return result.convert(type) ? result : QVariant();
}
} // namespace

QtVariantPropertyManager::QtVariantPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
    , m_poBoolManager(new QtBoolPropertyManager(this))
    , m_poIntManager(new QtIntPropertyManager(this))
    , m_poDoubleManager(new QtDoublePropertyManager(this))
    , m_poStringManager(new QtStringPropertyManager(this))
    , m_poEnumManager(new QtEnumPropertyManager(this))
    , m_poGroupManager(new QtGroupPropertyManager(this))
{
    connectInnerManagers();
}

QtVariantPropertyManager::~QtVariantPropertyManager()
{
    clear();
}

int QtVariantPropertyManager::enumTypeId()
{
    return qMetaTypeId<QtVariantEnumType>();
}

int QtVariantPropertyManager::groupTypeId()
{
    return qMetaTypeId<QtVariantGroupType>();
}

void QtVariantPropertyManager::connectInnerManagers()
{
    for (QtAbstractPropertyManager* inner :
         std::initializer_list<QtAbstractPropertyManager*>{m_poBoolManager, m_poIntManager, m_poDoubleManager,
                                                           m_poStringManager, m_poEnumManager}) {
        connect(inner, &QtAbstractPropertyManager::propertyChanged, this, [this](QtProperty* property) {
            if (QtVariantProperty* outer = m_oByInner.value(property))
                emit propertyChanged(outer);
        });
    }
    connect(m_poBoolManager, &QtBoolPropertyManager::valueChanged, this,
            [this](QtProperty* inner, bool value) { forwardValue(inner, value); });
    connect(m_poIntManager, &QtIntPropertyManager::valueChanged, this,
            [this](QtProperty* inner, int value) { forwardValue(inner, value); });
    connect(m_poDoubleManager, &QtDoublePropertyManager::valueChanged, this,
            [this](QtProperty* inner, double value) { forwardValue(inner, value); });
    connect(m_poStringManager, &QtStringPropertyManager::valueChanged, this,
            [this](QtProperty* inner, const QString& value) { forwardValue(inner, value); });
    connect(m_poEnumManager, &QtEnumPropertyManager::valueChanged, this,
            [this](QtProperty* inner, int value) { forwardValue(inner, value); });

    connect(m_poIntManager, &QtIntPropertyManager::rangeChanged, this, [this](QtProperty* inner, int min, int max) {
        forwardAttribute(inner, Minimum, min);
        forwardAttribute(inner, Maximum, max);
    });
    connect(m_poIntManager, &QtIntPropertyManager::singleStepChanged, this,
            [this](QtProperty* inner, int step) { forwardAttribute(inner, SingleStep, step); });
    connect(m_poIntManager, &QtIntPropertyManager::readOnlyChanged, this,
            [this](QtProperty* inner, bool readOnly) { forwardAttribute(inner, ReadOnly, readOnly); });
    connect(m_poDoubleManager, &QtDoublePropertyManager::rangeChanged, this,
            [this](QtProperty* inner, double min, double max) {
                forwardAttribute(inner, Minimum, min);
                forwardAttribute(inner, Maximum, max);
            });
    connect(m_poDoubleManager, &QtDoublePropertyManager::singleStepChanged, this,
            [this](QtProperty* inner, double step) { forwardAttribute(inner, SingleStep, step); });
    connect(m_poDoubleManager, &QtDoublePropertyManager::decimalsChanged, this,
            [this](QtProperty* inner, int decimals) { forwardAttribute(inner, Decimals, decimals); });
    connect(m_poDoubleManager, &QtDoublePropertyManager::readOnlyChanged, this,
            [this](QtProperty* inner, bool readOnly) { forwardAttribute(inner, ReadOnly, readOnly); });
    connect(m_poStringManager, &QtStringPropertyManager::regExpChanged, this,
            [this](QtProperty* inner, const QRegularExpression& regExp) { forwardAttribute(inner, RegExp, regExp); });
    connect(m_poStringManager, &QtStringPropertyManager::echoModeChanged, this,
            [this](QtProperty* inner, int mode) { forwardAttribute(inner, EchoModeAttribute, mode); });
    connect(m_poStringManager, &QtStringPropertyManager::readOnlyChanged, this,
            [this](QtProperty* inner, bool readOnly) { forwardAttribute(inner, ReadOnly, readOnly); });
    connect(m_poEnumManager, &QtEnumPropertyManager::enumNamesChanged, this,
            [this](QtProperty* inner, const QStringList& names) { forwardAttribute(inner, EnumNames, names); });
    connect(m_poEnumManager, &QtEnumPropertyManager::enumIconsChanged, this,
            [this](QtProperty* inner, const QMap<int, QIcon>& icons) {
                forwardAttribute(inner, EnumIcons, QVariant::fromValue(icons));
            });
}

void QtVariantPropertyManager::forwardValue(QtProperty* inner, const QVariant& value)
{
    if (QtVariantProperty* outer = m_oByInner.value(inner))
        emit valueChanged(outer, value);
}

void QtVariantPropertyManager::forwardAttribute(QtProperty* inner, const QString& attribute, const QVariant& value)
{
    if (QtVariantProperty* outer = m_oByInner.value(inner))
        emit attributeChanged(outer, attribute, value);
}

QtVariantProperty* QtVariantPropertyManager::addProperty(int propertyType, const QString& name)
{
    if (!isPropertyTypeSupported(propertyType))
        return nullptr;
    m_nCreatingType = propertyType;
    QtProperty* property = QtAbstractPropertyManager::addProperty(name);
    m_nCreatingType = 0;
    return static_cast<QtVariantProperty*>(property);
}

QtProperty* QtVariantPropertyManager::createProperty()
{
    // Only addProperty(type, name) knows which kind to make.
    return m_nCreatingType ? new QtVariantProperty(this) : nullptr;
}

void QtVariantPropertyManager::initializeProperty(QtProperty* property)
{
    QtProperty* inner = innerManager(m_nCreatingType)->addProperty(property->propertyName());
    m_oEntries.insert(property, Entry{m_nCreatingType, inner});
    m_oByInner.insert(inner, static_cast<QtVariantProperty*>(property));
}

void QtVariantPropertyManager::uninitializeProperty(QtProperty* property)
{
    const Entry entry = m_oEntries.take(property);
    m_oByInner.remove(entry.inner);
    delete entry.inner;
}

QtAbstractPropertyManager* QtVariantPropertyManager::innerManager(int propertyType) const
{
    switch (propertyType) {
    case QVariant::Bool:
        return m_poBoolManager;
    case QVariant::Int:
        return m_poIntManager;
    case QVariant::Double:
        return m_poDoubleManager;
    case QVariant::String:
        return m_poStringManager;
    default:
        break;
    }
    if (propertyType == enumTypeId())
        return m_poEnumManager;
    if (propertyType == groupTypeId())
        return m_poGroupManager;
    return nullptr;
}

QtProperty* QtVariantPropertyManager::innerProperty(const QtProperty* property) const
{
    return m_oEntries.value(property).inner;
}

QtVariantProperty* QtVariantPropertyManager::variantProperty(const QtProperty* property) const
{
    return m_oEntries.contains(property) ? static_cast<QtVariantProperty*>(const_cast<QtProperty*>(property))
                                         : nullptr;
}

int QtVariantPropertyManager::propertyType(const QtProperty* property) const
{
    return m_oEntries.value(property).type;
}

int QtVariantPropertyManager::valueType(const QtProperty* property) const
{
    return valueType(propertyType(property));
}

bool QtVariantPropertyManager::isPropertyTypeSupported(int propertyType) const
{
    return innerManager(propertyType) != nullptr;
}

int QtVariantPropertyManager::valueType(int propertyType) const
{
    if (propertyType == enumTypeId())
        return QVariant::Int;
    if (propertyType == groupTypeId() || !isPropertyTypeSupported(propertyType))
        return 0;
    return propertyType;
}

QStringList QtVariantPropertyManager::attributes(int propertyType) const
{
    QStringList names;
    for (const AttributeInfo& info : attributeTable()) {
        if (info.propertyType == propertyType)
            names.append(info.name);
    }
    return names;
}

int QtVariantPropertyManager::attributeType(int propertyType, const QString& attribute) const
{
    for (const AttributeInfo& info : attributeTable()) {
        if (info.propertyType == propertyType && info.name == attribute)
            return info.type;
    }
    return 0;
}

QVariant QtVariantPropertyManager::value(const QtProperty* property) const
{
    const Entry entry = m_oEntries.value(property);
    switch (entry.type) {
    case QVariant::Bool:
        return m_poBoolManager->value(entry.inner);
    case QVariant::Int:
        return m_poIntManager->value(entry.inner);
    case QVariant::Double:
        return m_poDoubleManager->value(entry.inner);
    case QVariant::String:
        return m_poStringManager->value(entry.inner);
    default:
        break;
    }
    if (entry.type == enumTypeId())
        return m_poEnumManager->value(entry.inner);
    return QVariant();
}

void QtVariantPropertyManager::setValue(QtProperty* property, const QVariant& value)
{
    const Entry entry = m_oEntries.value(property);
    const QVariant typed = converted(value, valueType(entry.type));
    if (!typed.isValid())
        return;
    switch (entry.type) {
    case QVariant::Bool:
        m_poBoolManager->setValue(entry.inner, typed.toBool());
        return;
    case QVariant::Int:
        m_poIntManager->setValue(entry.inner, typed.toInt());
        return;
    case QVariant::Double:
        m_poDoubleManager->setValue(entry.inner, typed.toDouble());
        return;
    case QVariant::String:
        m_poStringManager->setValue(entry.inner, typed.toString());
        return;
    default:
        break;
    }
    if (entry.type == enumTypeId())
        m_poEnumManager->setValue(entry.inner, typed.toInt());
}

QVariant QtVariantPropertyManager::attributeValue(const QtProperty* property, const QString& attribute) const
{
    const Entry entry = m_oEntries.value(property);
    const QtProperty* inner = entry.inner;
    if (entry.type == QVariant::Int) {
        if (attribute == Minimum)
            return m_poIntManager->minimum(inner);
        if (attribute == Maximum)
            return m_poIntManager->maximum(inner);
        if (attribute == SingleStep)
            return m_poIntManager->singleStep(inner);
        if (attribute == ReadOnly)
            return m_poIntManager->isReadOnly(inner);
    } else if (entry.type == QVariant::Double) {
        if (attribute == Minimum)
            return m_poDoubleManager->minimum(inner);
        if (attribute == Maximum)
            return m_poDoubleManager->maximum(inner);
        if (attribute == SingleStep)
            return m_poDoubleManager->singleStep(inner);
        if (attribute == Decimals)
            return m_poDoubleManager->decimals(inner);
        if (attribute == ReadOnly)
            return m_poDoubleManager->isReadOnly(inner);
    } else if (entry.type == QVariant::String) {
        if (attribute == RegExp)
            return m_poStringManager->regExp(inner);
        if (attribute == EchoModeAttribute)
            return int(m_poStringManager->echoMode(inner));
        if (attribute == ReadOnly)
            return m_poStringManager->isReadOnly(inner);
    } else if (entry.type == enumTypeId()) {
        if (attribute == EnumNames)
            return m_poEnumManager->enumNames(inner);
        if (attribute == EnumIcons)
            return QVariant::fromValue(m_poEnumManager->enumIcons(inner));
    }
    return QVariant();
}

void QtVariantPropertyManager::setAttribute(QtProperty* property, const QString& attribute, const QVariant& value)
{
    const Entry entry = m_oEntries.value(property);
    const QVariant typed = converted(value, attributeType(entry.type, attribute));
    if (!typed.isValid())
        return;
    QtProperty* inner = entry.inner;
    if (entry.type == QVariant::Int) {
        if (attribute == Minimum)
            m_poIntManager->setMinimum(inner, typed.toInt());
        else if (attribute == Maximum)
            m_poIntManager->setMaximum(inner, typed.toInt());
        else if (attribute == SingleStep)
            m_poIntManager->setSingleStep(inner, typed.toInt());
        else if (attribute == ReadOnly)
            m_poIntManager->setReadOnly(inner, typed.toBool());
    } else if (entry.type == QVariant::Double) {
        if (attribute == Minimum)
            m_poDoubleManager->setMinimum(inner, typed.toDouble());
        else if (attribute == Maximum)
            m_poDoubleManager->setMaximum(inner, typed.toDouble());
        else if (attribute == SingleStep)
            m_poDoubleManager->setSingleStep(inner, typed.toDouble());
        else if (attribute == Decimals)
            m_poDoubleManager->setDecimals(inner, typed.toInt());
        else if (attribute == ReadOnly)
            m_poDoubleManager->setReadOnly(inner, typed.toBool());
    } else if (entry.type == QVariant::String) {
        if (attribute == RegExp)
            m_poStringManager->setRegExp(inner, typed.toRegularExpression());
        else if (attribute == EchoModeAttribute)
            m_poStringManager->setEchoMode(inner, QLineEdit::EchoMode(typed.toInt()));
        else if (attribute == ReadOnly)
            m_poStringManager->setReadOnly(inner, typed.toBool());
    } else if (entry.type == enumTypeId()) {
        if (attribute == EnumNames)
            m_poEnumManager->setEnumNames(inner, typed.toStringList());
        else if (attribute == EnumIcons)
            m_poEnumManager->setEnumIcons(inner, typed.value<QMap<int, QIcon>>());
    }
}

bool QtVariantPropertyManager::hasValue(const QtProperty* property) const
{
    const Entry entry = m_oEntries.value(property);
    return entry.inner && entry.type != groupTypeId();
}

QIcon QtVariantPropertyManager::valueIcon(const QtProperty* property) const
{
    const QtProperty* inner = innerProperty(property);
    return inner ? inner->valueIcon() : QIcon();
}

QString QtVariantPropertyManager::valueText(const QtProperty* property) const
{
    const QtProperty* inner = innerProperty(property);
    return inner ? inner->valueText() : QString();
}

QString QtVariantPropertyManager::displayText(const QtProperty* property) const
{
    const QtProperty* inner = innerProperty(property);
    return inner ? inner->displayText() : QString();
}

QLineEdit::EchoMode QtVariantPropertyManager::echoMode(const QtProperty* property) const
{
    const Entry entry = m_oEntries.value(property);
    return entry.type == QVariant::String ? m_poStringManager->echoMode(entry.inner) : QLineEdit::Normal;
}
