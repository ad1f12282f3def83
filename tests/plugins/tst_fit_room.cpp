// The fit check finds what a window shows too small to be read although nothing is cut: a row of
// plots narrower together than a third of its window, a dock of rows that scrolls while the
// parameter tree beside it has the height, a tool bar whose buttons hide behind its » button, a
// plot's value box cut at its canvas's edge, and a tree's value stopped at the edge of a view
// that scrolls sideways. Each case is shown once cramped (the finding named) and once with its
// room (no finding of its kind). Sizes come from the widgets' own hints, never from pixel counts.
#include "FitCheck.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueMarker.h"

#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

namespace {

// The findings of `window` that match `kind`, once the window has settled.
QStringList oFound(const QWidget* window, const QString& kind)
{
    QCoreApplication::processEvents();
    return FitCheck::oFindings(window).filter(QRegularExpression(kind));
}

std::unique_ptr<QMainWindow> oShownWindow(int width, int height)
{
    auto window = std::make_unique<QMainWindow>();
    window->resize(width, height);
    window->show();
    return window;
}

QDockWidget* poDock(QMainWindow* window, const QString& name, QWidget* content, Qt::DockWidgetArea area)
{
    auto* dock = new QDockWidget(name, window);
    dock->setObjectName(name);
    dock->setWidget(content);
    window->addDockWidget(area, dock);
    return dock;
}

} // namespace

class TestFitRoom : public QObject
{
    Q_OBJECT
private slots:
    void plotRowShareOfTheWindow();
    void dockRowsWhileTheTreeHasRoom();
    void toolBarOverflow();
    void valueBoxCutAtTheCanvas();
    void valueStoppedAtTheViewsEdge();
};

void TestFitRoom::plotRowShareOfTheWindow()
{
    auto window = oShownWindow(900, 600);
    auto* plot = new Utils::Plot(window.get(), false);
    plot->setMinimumWidth(0);
    window->setCentralWidget(plot);
    auto* wide = new QWidget;
    QDockWidget* dock = poDock(window.get(), QStringLiteral("wide"), wide, Qt::LeftDockWidgetArea);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString kind = QStringLiteral("less than a third of the window");
    // The dock takes all but a sliver: the plot's canvas is far below a third of the window.
    wide->setMinimumWidth(window->width() - window->width() / 6);
    QTRY_VERIFY(!oFound(window.get(), kind).isEmpty());
    // Given its room, nothing.
    wide->setMinimumWidth(window->width() / 6);
    window->resizeDocks({dock}, {window->width() / 6}, Qt::Horizontal);
    QTRY_VERIFY2(oFound(window.get(), kind).isEmpty(), qPrintable(oFound(window.get(), kind).join('\n')));
}

void TestFitRoom::dockRowsWhileTheTreeHasRoom()
{
    auto window = oShownWindow(900, 800);
    window->setCentralWidget(new QWidget);
    // The manager first: it goes before the browser that shows its properties.
    auto* manager = new QtStringPropertyManager(window.get());
    auto* browser = new QtTreePropertyBrowser;
    for (int k = 0; k < 5; ++k)
        browser->addProperty(manager->addProperty(QStringLiteral("name %1").arg(k)));
    QDockWidget* treeDock = poDock(window.get(), QStringLiteral("propertyTree"), browser, Qt::LeftDockWidgetArea);
    auto* rows = new QTreeWidget;
    rows->setHeaderHidden(true);
    for (int k = 0; k < 12; ++k)
        new QTreeWidgetItem(rows, {QStringLiteral("row %1").arg(k)});
    QDockWidget* rowsDock = poDock(window.get(), QStringLiteral("processdata"), rows, Qt::LeftDockWidgetArea);
    window->splitDockWidget(treeDock, rowsDock, Qt::Vertical);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString kind = QStringLiteral("processdata: shows [0-9]+ of its 12 rows");
    // The tree takes nearly all the column, the rows' dock shows a few of its rows.
    const int column = treeDock->height() + rowsDock->height();
    const int rowHeight = rows->visualItemRect(rows->topLevelItem(0)).height();
    window->resizeDocks({treeDock, rowsDock}, {column - 3 * rowHeight, 3 * rowHeight}, Qt::Vertical);
    QTRY_VERIFY(!oFound(window.get(), kind).isEmpty());
    // As tall as its rows, the tree keeping the rest: nothing.
    const int needed = 12 * rowHeight + rowsDock->height() - rows->viewport()->height() + 2;
    window->resizeDocks({treeDock, rowsDock}, {column - needed, needed}, Qt::Vertical);
    QTRY_VERIFY2(oFound(window.get(), kind).isEmpty(), qPrintable(oFound(window.get(), kind).join('\n')));
}

void TestFitRoom::toolBarOverflow()
{
    auto window = oShownWindow(900, 400);
    window->setCentralWidget(new QWidget);
    auto* bar = window->addToolBar(QStringLiteral("tools"));
    bar->setObjectName(QStringLiteral("tools"));
    for (int k = 0; k < 6; ++k)
        bar->addAction(QStringLiteral("Action %1").arg(k));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString kind = QStringLiteral("tools: overflows");
    QTRY_VERIFY2(oFound(window.get(), kind).isEmpty(), qPrintable(oFound(window.get(), kind).join('\n')));
    // More buttons than the window is wide.
    const int buttons = 2 * window->width() / qMax(1, bar->widgetForAction(bar->actions().first())->sizeHint().width());
    for (int k = 0; k < buttons; ++k)
        bar->addAction(QStringLiteral("More %1").arg(k));
    QTRY_VERIFY(!oFound(window.get(), kind).isEmpty());
}

void TestFitRoom::valueBoxCutAtTheCanvas()
{
    auto window = oShownWindow(600, 400);
    auto* plot = new Utils::Plot(window.get(), false);
    window->setCentralWidget(plot);
    auto* box = new Utils::ValueMarker(plot);
    box->vSetValue(123456.789, 0);
    box->vSetValuePrecision(3);
    box->show();
    box->labelUpdate();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString kind = QStringLiteral("value box .* cut at its canvas's edge");
    QTRY_VERIFY2(oFound(window.get(), kind).isEmpty(), qPrintable(oFound(window.get(), kind).join('\n')));
    // A canvas narrower than the box's text.
    plot->setMinimumWidth(0);
    plot->setFixedWidth(plot->width() - plot->canvas()->width() + box->width() / 2);
    QTRY_VERIFY(!oFound(window.get(), kind).isEmpty());
}

void TestFitRoom::valueStoppedAtTheViewsEdge()
{
    auto window = oShownWindow(600, 400);
    auto* tree = new QTreeWidget;
    tree->setObjectName(QStringLiteral("values"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    new QTreeWidgetItem(tree, {QStringLiteral("Setting"), QStringLiteral("A value of a good many words")});
    tree->header()->setStretchLastSection(false);
    window->setCentralWidget(tree);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QFontMetrics metrics(tree->font());
    const int value = metrics.horizontalAdvance(tree->topLevelItem(0)->text(1)) + 20;
    const QString kind = QStringLiteral("values: row 0 column 1 .* cut at the view's edge");
    // Both columns whole in the view.
    tree->header()->resizeSection(0, tree->viewport()->width() / 3);
    tree->header()->resizeSection(1, value);
    QTRY_VERIFY2(oFound(window.get(), kind).isEmpty(), qPrintable(oFound(window.get(), kind).join('\n')));
    // The value column begins in the view and runs on beyond it: the tree scrolls sideways.
    tree->header()->resizeSection(0, tree->viewport()->width() - value / 3);
    QTRY_VERIFY(!oFound(window.get(), kind).isEmpty());
}

QTEST_MAIN(TestFitRoom)
#include "tst_fit_room.moc"
