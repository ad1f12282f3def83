#include "utils/assistant/SpacerElement.h"

namespace Assistant {

SpacerElement::SpacerElement(int height, QObject* parent)
    : Element(Spacer, parent)
    , m_nHeight(height)
{
}

int SpacerElement::height() const
{
    return m_nHeight;
}

} // namespace Assistant
