#pragma once

#include "utils/assistant/Element.h"

namespace Assistant {

// Empty room of a fixed height on an assistant page.
class UTILS_EXPORT SpacerElement : public Element
{
    Q_OBJECT
    Q_PROPERTY(int height READ height CONSTANT)

public:
    SpacerElement(int height, QObject* parent);

    int height() const;

private:
    const int m_nHeight;
};

} // namespace Assistant
