#include "utils/assistant/DescriptionComponent.h"

namespace Assistant {

DescriptionComponent::DescriptionComponent(QObject* parent, const QString& description, const QStringList& images)
    : DescriptionElement(DescriptionExtended, parent, description)
    , m_oImages(images)
{
}

QStringList DescriptionComponent::images() const
{
    return m_oImages;
}

} // namespace Assistant
