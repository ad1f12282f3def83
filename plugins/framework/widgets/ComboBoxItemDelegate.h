#pragma once

#include "propertybrowser/QtAbstractEditorFactory.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Editor factory of the edit string manager of a parameter tree. A property whose id has an item
// list (vSetItems) is edited in a combo box of those items, whose index changes are reported as
// comboIndexChangedInt, then comboIndexChangedString; any other property in a line edit whose
// keystrokes and end of editing are reported through textEdited/editingFinished. The editor never
// writes the value back and never cuts what is typed: the sensor window decides what to do with
// it and refuses, with a message, what the device cannot hold.
class ComboBoxItemDelegate : public QtAbstractEditorFactory<QtStringPropertyManager>
{
    Q_OBJECT
public:
    // Numeric: a frameless editor of decimal digits (the id "PasswordChange" is masked).
    // Text: the property's text, any text; a secret (a property the manager masks) gets the
    // masked Numeric editor instead.
    // HexData: hexadecimal digits, as many as setHexLengths gives the property's id; the
    // property's text without "0x" and blanks to start with.
    enum class Mode { Numeric, Text, HexData };

    explicit ComboBoxItemDelegate(QObject* parent = nullptr, Mode mode = Mode::Numeric);
    ~ComboBoxItemDelegate() override;

    using QtAbstractEditorFactory<QtStringPropertyManager>::createEditor;

    Mode mode() const { return m_eMode; }

    // The items offered for the property id, in display order; a second list replaces the first.
    void vSetItems(const QString& id, const QStringList& items);
    // The list registered for the id (empty without one); kept as the current list.
    QStringList oItems(const QString& id);
    bool hasItems(const QString& id) const { return m_oItems.contains(id); }
    // Numeric: the editor starts with the property's text, and its number fits when it is at most
    // top (beyond an int's range too; bFitsNumber). Without a top it starts empty and any number fits.
    void setNumericTop(quint64 top) { m_nNumericTop = top; }
    // Whether `text` is a number the Numeric editor's top allows.
    bool bFitsNumber(const QString& text) const;
    // Every editor shows its text masked (a secret), whatever the property's id.
    void setMasked(bool masked) { m_bMasked = masked; }
    // HexData: the most digits each property id takes (ids not listed: no limit).
    void setHexLengths(const QMap<QString, int>& lengths) { m_oHexLengths = lengths; }
    // The id of the property whose editor was made last (the one being edited: a tree opens one
    // editor at a time).
    QString lastPropertyId() const { return m_oLastPropertyId; }

signals:
    void textEdited(QString text);
    void editingFinished();
    void comboIndexChangedString(QString text);
    void comboIndexChangedInt(int index);

protected:
    QWidget* createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    // The editor lives only while it is edited and follows no later change of the manager.
    void connectPropertyManager(QtStringPropertyManager*) override {}
    void disconnectPropertyManager(QtStringPropertyManager*) override {}

private:
    QWidget* poComboEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent);

    QMap<QString, QString> m_oMap;
    QMap<QString, QStringList> m_oItems;
    QStringList m_oList;
    QString m_oText;
    Mode m_eMode;
    quint64 m_nNumericTop = 0;  // 0: no top
    bool m_bMasked = false;
    QMap<QString, int> m_oHexLengths;
    QString m_oLastPropertyId;
};

} // namespace Core
} // namespace CorvelSensorPlugin
