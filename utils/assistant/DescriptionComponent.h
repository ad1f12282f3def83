#pragma once

#include "utils/assistant/DescriptionElement.h"

#include <QStringList>

namespace Assistant {

// A description with a row of images below it.
class UTILS_EXPORT DescriptionComponent : public DescriptionElement
{
    Q_OBJECT
    Q_PROPERTY(QStringList images READ images CONSTANT)

public:
    DescriptionComponent(QObject* parent, const QString& description, const QStringList& images);

    QStringList images() const;

private:
    const QStringList m_oImages;
};

} // namespace Assistant
