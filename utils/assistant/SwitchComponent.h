#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// An on/off switch with a text and an optional help icon.
class UTILS_EXPORT SwitchComponent : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QString switchText READ switchText WRITE setSwitchText NOTIFY switchTextChanged)
    Q_PROPERTY(bool status READ status WRITE setStatus NOTIFY statusChanged)

public:
    SwitchComponent(QObject* parent, bool status, const QString& iconText, const QString& switchText);

    QString iconText() const;
    QString switchText() const;
    bool status() const;
    void restore() override;
    void translate() override;

signals:
    void statusChanged(bool status);
    void iconTextChanged(QString iconText);
    void switchTextChanged(QString switchText);

public slots:
    void setStatus(bool status);
    void setIconText(QString iconText);
    void setSwitchText(QString switchText);

private:
    QString m_oIconText;
    const QString m_oIconTextSource;
    QString m_oSwitchText;
    const QString m_oSwitchTextSource;
    bool m_bStatus;
    const bool m_bStatusInitial;
};

} // namespace Assistant
