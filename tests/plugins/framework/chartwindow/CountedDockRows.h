// The chart windows' dock of rows under the docks' own header, the cells it measures counted.
#pragma once

#include "CountingDelegate.h"
#include "DockRowsWindow.h"
#include "plugins/framework/chartwindow/DockTreeHeader.h"

class CountedDockRows : public DockRowsWindow
{
public:
    CountedDockRows(int rows, const QSize& size)
        : DockRowsWindow(oShape(rows, size))
    {
    }

    CountingDelegate* delegate = static_cast<CountingDelegate*>(tree->itemDelegate());

private:
    static Shape oShape(int rows, const QSize& size)
    {
        Shape shape;
        shape.nRows = rows;
        shape.oSize = size;
        shape.fnPrepare = [](QTreeWidget* tree) {
            tree->setHeader(new CorvelSensorPlugin::Core::DockTreeHeader(tree));
            tree->setItemDelegate(new CountingDelegate(tree));
        };
        return shape;
    }
};
