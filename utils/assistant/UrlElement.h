#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// A link on an assistant page: a translated text, its target and an icon.
class UTILS_EXPORT UrlElement : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString icon READ icon CONSTANT)

public:
    UrlElement(QObject* parent, const QString& text, const QString& url, const QString& icon);

    QString text() const;
    QString url() const;
    QString icon() const;
    void translate() override;

signals:
    void textChanged(QString text);
    void urlChanged(QString url);

public slots:
    void setUrl(QString url);

protected slots:
    void setText(QString text);

private slots:
    void updateURL();

private:
    QString m_oText;
    const QString m_oTextSource;
    QString m_oUrl;
    const QString m_oIcon;
};

} // namespace Assistant
