#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// A parameter's place in the device, parsed once from the catalogue's "index;subIndex;size"
// (size: the count byte N of the write frame, 5 + the number of value bytes).
struct ParameterAddress
{
    int nIndex = 0;
    int nSubIndex = 0;
    int nSize = 0;
    bool bReadOnly = false;  // the device's own value: read, never written
    int nValueBytes() const { return nSize - 5; }

    // Splits an address text "index;subIndex;size" of the catalogue. False when a part is
    // missing or not a number.
    static bool bParse(const QString& text, int* index, int* subIndex, int* size);
    // The same into an address; its bReadOnly is kept.
    static bool bParse(const QString& text, ParameterAddress* address);
};

} // namespace Core
} // namespace CorvelSensorPlugin
