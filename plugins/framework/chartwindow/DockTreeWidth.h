#pragma once

class QDockWidget;
class QTreeView;

namespace CorvelSensorPlugin {
namespace Core {

// A dock of rows (process data, observation, sub units) as wide as its rows need: every column
// whole, no sideways scroll bar, also after a language with longer texts came in.
class DockTreeWidth
{
public:
    // The width the tree's rows need: each column's widest text (the indentation with it), at
    // least the header's narrowest section, or the section's first width where that is more
    // (unless the section stretches by its own mode), the tree's frame and room for its
    // vertical scroll bar.
    static int nNeeded(const QTreeView* tree);
    // The dock made at least that wide, and never narrower than `minimum`.
    static void vFit(QDockWidget* dock, const QTreeView* tree, int minimum);
};

} // namespace Core
} // namespace CorvelSensorPlugin
