#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// A block of translated text on an assistant page.
class UTILS_EXPORT DescriptionElement : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)

public:
    DescriptionElement(QObject* parent, const QString& description);

    QString description() const;
    void translate() override;

signals:
    void descriptionChanged(QString description);

public slots:
    void setDescription(QString description);

protected:
    DescriptionElement(Type type, QObject* parent, const QString& description);

private:
    QString m_oDescription;
    const QString m_oDescriptionSource;
};

} // namespace Assistant
