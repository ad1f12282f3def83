#pragma once

#include "utils/ButtonManager.h"
#include "utils/PropertyEditorMaps.h"
#include "utils/UtilsGlobal.h"

#include "propertybrowser/QtAbstractEditorFactory.h"

namespace Utils {

class ButtonEditor;

// Creates the push button of a button row while the row is edited; a click makes the row's
// ButtonManager emit buttonClicked. An open button shows the row's text as it changes.
class UTILS_EXPORT ButtonFactory : public QtAbstractEditorFactory<ButtonManager>
{
    Q_OBJECT
public:
    explicit ButtonFactory(QObject* parent = nullptr);
    ~ButtonFactory() override;

    using QtAbstractEditorFactory<ButtonManager>::createEditor;

protected:
    QWidget* createEditor(ButtonManager* manager, QtProperty* property, QWidget* parent) override;
    void connectPropertyManager(ButtonManager* manager) override;
    void disconnectPropertyManager(ButtonManager* manager) override;

private slots:
    void slotClicked();
    void slotEditorDestroyed(QObject* object);
    void slotTextChanged(QtProperty* property, const QString& text);

private:
    PropertyEditorMaps<ButtonEditor> m_oEditors;
};

} // namespace Utils
