#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>
#include <QString>

namespace Assistant {

// Base of every element shown on a setup-assistant page. The QML page picks the delegate for an
// element by its typeID and binds to its properties; forceTranslate re-evaluates text bindings
// after each language change.
class UTILS_EXPORT Element : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type typeID READ typeID CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString forceTranslate READ getForceTranslate NOTIFY languageChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    enum Type {
        Title = 0,
        Spacer = 1,
        Description = 2,
        DescriptionExtended = 3,
        Int_1 = 4,
        NextModule = 5,
        CloseAssistant = 6,
        Url = 7,
        Separator = 8,
        SpinBox = 9,
        DoubleSpinBox = 10,
        Switch = 11,
        Icon = 12,
        Label = 13,
        Button = 14,
        Buttons = 15,
        Box = 16,
        CheckBox = 17,
        ComboBox = 18,
        Signal = 19
    };
    Q_ENUM(Type)

    Element(Assistant::Element::Type type, QObject* parent);

    virtual Type typeID() const;
    // Puts a component's value back to the one given at construction.
    virtual void restore();
    // Recomputes the shown texts from their source texts; here only announces the change.
    virtual void translate();

    bool enabled() const;
    bool visible() const;
    QString getForceTranslate() const;

signals:
    void elementClicked();
    void languageChanged();
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);

public slots:
    void setEnabled(bool enabled);
    void setVisible(bool visible);

protected:
    // The translation of a source text in the assistant's translation context.
    static QString translatedText(const QString& source);

    // Stores value in member; true when it differed, so the caller emits its change signal.
    template <typename T>
    static bool assign(T& member, const T& value)
    {
        if (member == value)
            return false;
        member = value;
        return true;
    }

private:
    const Type m_eType;
    bool m_bEnabled = true;
    bool m_bVisible = true;
};

} // namespace Assistant
