#pragma once

#include <QtGlobal>

#include <functional>

class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The state bits of the level sensors' process data on their dock rows: bit k drives row
// firstRow + k (output 1, output 2, signal not OK, error). Column 2 shows the picture of a set
// bit or the icon of a clear one, column 3 "On"/"Off" ("NOK"/"OK" for the signal). Rows the
// dock lacks are skipped.
class VestoStateRows
{
public:
    using RowAt = std::function<QTreeWidgetItem*(int row)>;
    enum { PictureColumn = 2, TextColumn = 3 };

    static void vShow(const RowAt& rowAt, int firstRow, int rows, quint8 bits);
    // The resource path bit shows in the state on.
    static const char* pcPicture(int bit, bool on);
};

} // namespace Core
} // namespace CorvelSensorPlugin
