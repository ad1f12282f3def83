#pragma once

#include "propertybrowser/QtAbstractEditorFactory.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Line-edit editor factory of the edit string manager of a parameter tree: a frameless line edit whose
// keystrokes and end of editing are reported through the two signals (the editor does not write
// the text back; the sensor window decides what to do with it).
class ComboBoxItemDelegate : public QtAbstractEditorFactory<QtStringPropertyManager>
{
    Q_OBJECT
public:
    // Numeric: digits 0 to 9999 (the id "PasswordChange" is masked).
    // Text: the property's text, at most 32 characters.
    enum class Mode { Numeric, Text };

    explicit ComboBoxItemDelegate(QObject* parent = nullptr, Mode mode = Mode::Numeric);
    ~ComboBoxItemDelegate() override;

    Mode mode() const { return m_eMode; }

signals:
    void textEdited(QString text);
    void editingFinished();

protected:
    QWidget* createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    // The editor lives only while it is edited and follows no later change of the manager.
    void connectPropertyManager(QtStringPropertyManager*) override {}
    void disconnectPropertyManager(QtStringPropertyManager*) override {}

private:
    QMap<QString, QString> m_oMap;
    QStringList m_oList;
    QString m_oText;
    Mode m_eMode;
};

} // namespace Core
} // namespace CorvelSensorPlugin
