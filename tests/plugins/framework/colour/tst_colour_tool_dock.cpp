// The colour-tool dock of the colour windows: grey until a colour comes, in the top area of its
// window, its toggle on the given tool bar, its title in the language installed.
#include "plugins/framework/colour/ColourToolDock.h"

#include "utils/charts/colour/ColorRenderer.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QtTest>

using CorvelSensorPlugin::Core::ColourToolDock;

class tst_colour_tool_dock : public QObject
{
    Q_OBJECT

private slots:
    void showsTheColourGiven()
    {
        QMainWindow window;
        auto* bar = window.addToolBar(QStringLiteral("fileToolBar"));
        auto* dock = new ColourToolDock(&window, bar);
        QCOMPARE(dock->objectName(), QStringLiteral("colorTool"));
        QCOMPARE(dock->windowTitle(), QStringLiteral("Color tool"));
        QCOMPARE(window.dockWidgetArea(dock), Qt::TopDockWidgetArea);
        QVERIFY(bar->actions().contains(dock->toggleViewAction()));
        QCOMPARE(dock->oShownColour().rgba(), ColourToolDock::oIdleColour().rgba());
        dock->vShowColour(QColor(10, 200, 30));
        QCOMPARE(dock->oShownColour().rgba(), QColor(10, 200, 30).rgba());
        QCOMPARE(dock->poRenderer()->parentWidget(), dock);
        // Without a tool bar the toggle stays with the dock.
        auto* second = new ColourToolDock(&window, nullptr);
        QCOMPARE(bar->actions().count(dock->toggleViewAction()) + bar->actions().count(second->toggleViewAction()), 1);
    }
};

QTEST_MAIN(tst_colour_tool_dock)
#include "tst_colour_tool_dock.moc"
