#pragma once

#include <QString>

class QGridLayout;
class QTreeWidget;
class QWidget;

namespace AppCore {
namespace PluginSystem {

// The form that lists plug-ins: one tree with the columns Name, Version, Description, Path and
// Problem (why a plug-in file did not load).
class PluginView
{
public:
    void setupUi(QWidget* widget);

    // The look of the program's list trees (this one and the window manager's).
    static QString oTreeStyleSheet();

    QGridLayout* gridLayout = nullptr;
    QTreeWidget* categoryWidget = nullptr;
};

} // namespace PluginSystem
} // namespace AppCore
