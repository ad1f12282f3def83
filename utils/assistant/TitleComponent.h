#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// The title row of an assistant page: a translated title beside an icon.
class UTILS_EXPORT TitleComponent : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString icon READ icon CONSTANT)

public:
    TitleComponent(QObject* parent, const QString& title, const QString& icon, QString thirdText);

    QString title() const;
    QString icon() const;
    void translate() override;

signals:
    void titleChanged(QString title);

protected slots:
    void setTitle(QString title);

private:
    QString m_oTitle;
    const QString m_oTitleSource;
    const QString m_oIcon;
    const QString m_oThirdText;
};

} // namespace Assistant
