#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/DeviceSession.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

// What families and the window's helpers read of the window's data.

QtBoolPropertyManager* SensorWindowBase::poBoolManager() const
{
    return m_poData->poBoolManager;
}

QtIntPropertyManager* SensorWindowBase::poIntManager() const
{
    return m_poData->poIntManager;
}

QtDoublePropertyManager* SensorWindowBase::poDoubleManager() const
{
    return m_poData->poDoubleManager;
}

QtEnumPropertyManager* SensorWindowBase::poEnumManager() const
{
    return m_poData->poEnumManager;
}

QtGroupPropertyManager* SensorWindowBase::poGroupManager() const
{
    return m_poData->poGroupManager;
}

Utils::ButtonManager* SensorWindowBase::poButtonManager() const
{
    return m_poData->poButtonManager;
}

QtStringPropertyManager* SensorWindowBase::poStringManager() const
{
    return m_poData->poStringManager;
}

QtStringPropertyManager* SensorWindowBase::poEditStringManager() const
{
    return m_poData->poEditStringManager;
}

QtIntPropertyManager* SensorWindowBase::poCounterManager() const
{
    return m_poData->poCounterManager;
}

ComboBoxItemDelegate* SensorWindowBase::poItemDelegate() const
{
    return m_poData->poItemDelegate;
}

QtTreePropertyBrowser* SensorWindowBase::poPropertyBrowser() const
{
    return m_poData->poPropertyBrowser;
}

QDockWidget* SensorWindowBase::poPropertyDock() const
{
    return m_poData->poPropertyDock;
}

QComboBox* SensorWindowBase::poPortCombo() const
{
    return m_poData->poPortCombo;
}

QtProperty* SensorWindowBase::poRootProperty() const
{
    return m_poData->poRootProperty;
}

QTimer* SensorWindowBase::poSendDelayTimer() const
{
    return m_poEditSession ? m_poEditSession->poSendDelayTimer() : m_poSendDelay;
}

QtProperty* SensorWindowBase::poCurrentProperty() const
{
    return m_poData->poCurrentProperty;
}

QVariant SensorWindowBase::oCurrentValue() const
{
    return m_poData->oCurrentValue;
}

bool SensorWindowBase::isLoading() const
{
    return m_poData->bLoading;
}

const std::string& SensorWindowBase::oLanguage() const
{
    return m_poData->oLanguage;
}

QString SensorWindowBase::oEditedText() const
{
    return m_poData->oEditedText;
}

const QStringList& SensorWindowBase::oCategoryList() const
{
    return m_poData->oCategoryList;
}

const QStringList& SensorWindowBase::oHiddenIds() const
{
    return m_poData->oHiddenIds;
}

int SensorWindowBase::nPreviousPortIndex() const
{
    return m_poData->nPreviousPortIndex;
}

QString SensorWindowBase::oCompleteName() const
{
    return m_poData->oCompleteName;
}

// What families and the window's helpers change of the window's data and catalogue state.

void SensorWindowBase::vSetLanguage(const std::string& language)
{
    m_poData->oLanguage = language;
}

void SensorWindowBase::vSetRootProperty(QtProperty* root)
{
    m_poData->poRootProperty = root;
}

void SensorWindowBase::vSetCurrentProperty(QtProperty* property)
{
    m_poData->poCurrentProperty = property;
}

void SensorWindowBase::vSetCurrentEdit(QtProperty* property, const QVariant& value)
{
    m_poData->poCurrentProperty = property;
    m_poData->oCurrentValue = value;
}

void SensorWindowBase::vSetLoading(bool loading)
{
    m_poData->bLoading = loading;
}

void SensorWindowBase::vSetPreviousPortIndex(int index)
{
    m_poData->nPreviousPortIndex = index;
}

void SensorWindowBase::vSetCompleteName(const QString& name)
{
    m_poData->oCompleteName = name;
}

QString SensorWindowBase::oTakeEditedText()
{
    QString text;
    text.swap(m_poData->oEditedText);
    return text;
}

void SensorWindowBase::vClearGuiCategories()
{
    m_poData->oCategoryList.clear();
}

void SensorWindowBase::vDeletePropertyBrowser()
{
    delete m_poData->poPropertyBrowser;
    m_poData->poPropertyBrowser = nullptr;
}

void SensorWindowBase::vSetSensor(const Sensor& sensor)
{
    *m_poSensor = sensor;
}

void SensorWindowBase::vSetDocument(const Tree& document)
{
    *m_poDocument = document;
}

void SensorWindowBase::vSetCategoryMap(const QMap<QString, int>& categories)
{
    m_oCategoryMap = categories;
}

void SensorWindowBase::vSetPropertyItems(const QString& id, const QStringList& items)
{
    m_oPropertyItems.insert(id, items);
}

void SensorWindowBase::vSetAddress(const QString& id, const ParameterAddress& address)
{
    m_oAddresses.insert(id, address);
}

void SensorWindowBase::vSetTreePolicy(const TreeBuildPolicy& policy)
{
    m_oTreePolicy = policy;
}

} // namespace Core
} // namespace CorvelSensorPlugin
