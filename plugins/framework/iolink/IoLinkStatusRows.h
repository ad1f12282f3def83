#pragma once

#include <QtGlobal>

#include <functional>

class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The status byte of a laser sensor's process data on its eight "Device to Master" rows: bit k
// drives the row firstRow + k. Bits 0 and 1 are the switching outputs (their own LED pictures),
// bits 2 to 7 warnings (a warning sign when set). Column 2 shows the picture, column 3 "On" or
// "Off". Rows the dock does not have are skipped.
class IoLinkStatusRows
{
public:
    using RowAt = std::function<QTreeWidgetItem*(int row)>;

    static void vShow(const RowAt& rowAt, int firstRow, quint8 status);
    // The resource path of the picture of bit in the state on.
    static const char* pcIcon(int bit, bool on);
};

} // namespace Core
} // namespace CorvelSensorPlugin
