#pragma once

#include "plugins/framework/core/CodedTree.h"

#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The colour sensor's parameter tree as one table: the 86 entries with their fixed identifiers,
// English names, kinds, items, ranges and defaults, and the identifiers the tree rules use.
class FennoTreeTable
{
public:
    enum Id {
        Root = 0,
        PinFunctions = 1,
        IoConfig = 2,
        PinFunction1 = 3,
        OutputGroup1 = 6,
        WindowSize1 = 14,     // 14 / 15 / 16, the "Size" children 17 / 18 / 19
        HueWindow1 = 20,      // H, S, L: 20 / 26 / 32, their sizes 23 / 29 / 35
        NpnPnp1 = 38,
        NoNc1 = 41,
        OnDelay1 = 44,
        OffDelay1 = 47,
        Impulse1 = 50,
        InputMode = 63,
        ExpertMenu = 64,
        OperationMode = 65,
        Filter = 66,
        SenderLight = 67,
        RedWindow1 = 68,      // R, G, B: 68 / 71 / 74, their sizes 77 / 80 / 83
        Count = 86
    };
    // The "User defined" item of a window size: it shows the entry's "Size" child.
    static constexpr int kUserDefined = 7;

    static const std::vector<CodedTree::Entry>& oEntries();
    // Per output (0 to 2): the window teach button, the teach-sample group with its two buttons,
    // the assignment teach button.
    static int nWindowTeach(int output);
    static int nTeachSample(int output);
    static int nTeachOk(int output);
    static int nTeachNok(int output);
    static int nAssignmentTeach(int output);
    // The "Size" child of a window-size entry, -1 for another entry.
    static int nSizeOf(int window);
    // The half-widths of the items "Smallest" to "Largest": of an output's "Windows Size"
    // (14 to 16) and of a channel's (H, S, L, R, G, B). -1 for an item without one ("User
    // defined"); the item of a half-width, kUserDefined when no item has it.
    static int nWindowPreset(int item);
    static int nChannelPreset(int item);
    static int nWindowItem(int size);
    static int nChannelItem(int size);
    // The two operation-mode items of the older sensors (firmware code below 19).
    static QStringList oOlderModeItems();
    // The button text, in English.
    static const char* pTeachText();
};

} // namespace Core
} // namespace CorvelSensorPlugin
