#pragma once

#include "utils/assistant/Element.h"

#include <QStringList>

namespace Assistant {

// A grid of exclusive buttons; selected is the index of the checked one (255: none).
class UTILS_EXPORT ButtonsComponent : public Element
{
    Q_OBJECT
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY namesChanged)
    Q_PROPERTY(uchar selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(uchar spacing READ spacing CONSTANT)
    Q_PROPERTY(uchar columns READ columns CONSTANT)

public:
    ButtonsComponent(QObject* parent, uchar selected, QStringList names, QString iconText, uchar columns,
                     uchar spacing);

    QString iconText() const;
    QStringList names() const;
    uchar selected() const;
    uchar spacing() const;
    uchar columns() const;
    void restore() override;
    void translate() override;

signals:
    void selectedChanged(uchar selected);
    void namesChanged(QStringList names);
    void iconTextChanged(QString iconText);

public slots:
    void setSelected(uchar selected);
    void setIconText(QString iconText);
    void setNames(QStringList names);

private:
    QString m_oIconText;
    const QString m_oIconTextSource;
    QStringList m_oNames;
    const QStringList m_oNamesSource;
    uchar m_nSelected;
    const uchar m_nSelectedInitial;
    const uchar m_nColumns;
    const uchar m_nSpacing;
};

} // namespace Assistant
