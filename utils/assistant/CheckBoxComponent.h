#pragma once

#include "utils/assistant/SpinComponentBase.h"

namespace Assistant {

// The number field of an assistant page (a spin box with "+" and "-" buttons).
class UTILS_EXPORT CheckBoxComponent : public SpinComponentBase
{
    Q_OBJECT

public:
    CheckBoxComponent(QObject* parent, int value, int from, int to, int step, const QString& iconText,
                      const QString& spinText);
};

} // namespace Assistant
