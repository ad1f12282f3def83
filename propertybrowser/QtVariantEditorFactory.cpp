#include "propertybrowser/QtVariantEditorFactory.h"

#include "propertybrowser/QtCheckBoxFactory.h"
#include "propertybrowser/QtDoubleSpinBoxFactory.h"
#include "propertybrowser/QtEnumEditorFactory.h"
#include "propertybrowser/QtLineEditFactory.h"
#include "propertybrowser/QtSpinBoxFactory.h"

QtVariantEditorFactory::QtVariantEditorFactory(QObject* parent)
    : QtAbstractEditorFactory<QtVariantPropertyManager>(parent)
    , m_poCheckBoxFactory(new QtCheckBoxFactory(this))
    , m_poSpinBoxFactory(new QtSpinBoxFactory(this))
    , m_poDoubleSpinBoxFactory(new QtDoubleSpinBoxFactory(this))
    , m_poLineEditFactory(new QtLineEditFactory(this))
    , m_poEnumEditorFactory(new QtEnumEditorFactory(this))
{
}

QtVariantEditorFactory::~QtVariantEditorFactory() = default;

void QtVariantEditorFactory::connectPropertyManager(QtVariantPropertyManager* manager)
{
    m_poCheckBoxFactory->addPropertyManager(manager->m_poBoolManager);
    m_poSpinBoxFactory->addPropertyManager(manager->m_poIntManager);
    m_poDoubleSpinBoxFactory->addPropertyManager(manager->m_poDoubleManager);
    m_poLineEditFactory->addPropertyManager(manager->m_poStringManager);
    m_poEnumEditorFactory->addPropertyManager(manager->m_poEnumManager);
}

QWidget* QtVariantEditorFactory::createEditor(QtVariantPropertyManager* manager, QtProperty* property,
                                              QWidget* parent)
{
    // The inner property's own factory makes and feeds the editor.
    QtProperty* inner = manager->innerProperty(property);
    for (QtAbstractEditorFactoryBase* factory :
         std::initializer_list<QtAbstractEditorFactoryBase*>{m_poCheckBoxFactory, m_poSpinBoxFactory,
                                                             m_poDoubleSpinBoxFactory, m_poLineEditFactory,
                                                             m_poEnumEditorFactory}) {
        if (QWidget* editor = factory->createEditor(inner, parent))
            return editor;
    }
    return nullptr;
}

void QtVariantEditorFactory::disconnectPropertyManager(QtVariantPropertyManager* manager)
{
    m_poCheckBoxFactory->removePropertyManager(manager->m_poBoolManager);
    m_poSpinBoxFactory->removePropertyManager(manager->m_poIntManager);
    m_poDoubleSpinBoxFactory->removePropertyManager(manager->m_poDoubleManager);
    m_poLineEditFactory->removePropertyManager(manager->m_poStringManager);
    m_poEnumEditorFactory->removePropertyManager(manager->m_poEnumManager);
}
