#pragma once

#include <QObject>

class QAbstractScrollArea;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

// Lets a dock tree's rows repaint without the widgets under them. The docks' style sheet gives
// every widget of a dock a border, and a styled tree leaves its viewport's background to the
// tree behind it, so each changed row (a live value, several times a second) repainted the tree,
// the dock and the window under it first. With this the viewport paints the same background
// itself, the tree's own solid fill, and counts as opaque. A background the viewport could not
// paint alike (not a solid opaque colour) is left to the tree, as before.
class DockTreeBackground : public QObject
{
public:
    // Installs itself on the tree's viewport; owned by the tree.
    explicit DockTreeBackground(QAbstractScrollArea* tree);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractScrollArea* m_poTree = nullptr;
    // The viewport as it was installed on: the tree's destruction deletes it after the tree has
    // stopped being a scroll area, so its last events must not ask the tree for it.
    QWidget* m_poViewport = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
