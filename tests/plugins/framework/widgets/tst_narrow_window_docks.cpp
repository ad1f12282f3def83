// The centre of a window first: a window whose docks beside its centre leave the centre's scroll
// area narrower than its content's least width (or its grid of rows narrower than its columns,
// or its plot narrower than a third of the window) moves the docks of the right side under those
// of the left side (under the centre where no dock stands on the left), and back beside the
// centre once the window is wide enough again; a saved state keeps them in their own places. A
// dock of rows moved under the parameter tree shows its rows, the tree keeping its share of the
// column; two that cannot both share one place as tabs.
#include "plugins/framework/widgets/NarrowWindowDocks.h"

#include "plugins/framework/widgets/CentreShare.h"
#include "plugins/framework/widgets/DockRowsHeight.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/Plot.h"

#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using CorvelSensorPlugin::Core::CentreShare;
using CorvelSensorPlugin::Core::DockRowsHeight;
using CorvelSensorPlugin::Core::NarrowWindowDocks;

namespace {

constexpr int kDockWidth = 300;
constexpr int kContentWidth = 400;

QDockWidget* poDock(QMainWindow* window, const QString& name, Qt::DockWidgetArea area)
{
    auto* dock = new QDockWidget(name, window);
    dock->setObjectName(name);
    auto* tree = new QTreeWidget(dock);
    tree->setHeaderLabels({name});
    dock->setWidget(tree);
    dock->setMinimumWidth(kDockWidth);
    window->addDockWidget(area, dock);
    return dock;
}

// A window of the given docks around a centre whose content needs kContentWidth at least.
std::unique_ptr<QMainWindow> oWindow(bool left, int rights)
{
    auto window = std::make_unique<QMainWindow>();
    auto* scroll = new QScrollArea(window.get());
    scroll->setObjectName(QStringLiteral("chartArea"));
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setMinimumSize(kContentWidth, 200);
    scroll->setWidget(content);
    window->setCentralWidget(scroll);
    if (left)
        poDock(window.get(), QStringLiteral("tree"), Qt::LeftDockWidgetArea);
    for (int k = 0; k < rights; ++k)
        poDock(window.get(), QStringLiteral("right%1").arg(k), Qt::RightDockWidgetArea);
    NarrowWindowDocks::vWatch(window.get());
    return window;
}

// A dock of `count` rows on the right.
QDockWidget* poRowsDock(QMainWindow* window, const QString& name, int count)
{
    QDockWidget* dock = poDock(window, name, Qt::RightDockWidgetArea);
    auto* rows = qobject_cast<QTreeWidget*>(dock->widget());
    rows->setHeaderHidden(true);
    for (int k = 0; k < count; ++k)
        new QTreeWidgetItem(rows, {QStringLiteral("%1 row %2").arg(name).arg(k)});
    return dock;
}

// A parameter tree of `count` rows in the left dock.
QDockWidget* poTreeDock(QMainWindow* window, int count)
{
    auto* dock = new QDockWidget(QStringLiteral("tree"), window);
    dock->setObjectName(QStringLiteral("tree"));
    // The manager first: it goes before the browser that shows its properties.
    auto* manager = new QtStringPropertyManager(dock);
    auto* browser = new QtTreePropertyBrowser(dock);
    for (int k = 0; k < count; ++k)
        browser->addProperty(manager->addProperty(QStringLiteral("name %1").arg(k)));
    dock->setWidget(browser);
    dock->setMinimumWidth(kDockWidth);
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    return dock;
}

// Whether the view of rows a dock holds shows all its rows.
bool bRowsWhole(const QDockWidget* dock)
{
    const auto* view = qobject_cast<const QTreeWidget*>(dock->widget());
    return view && DockRowsHeight::nRowsHeight(view) <= view->viewport()->height();
}

QDockWidget* poNamed(const QMainWindow* window, const QString& name)
{
    return window->findChild<QDockWidget*>(name);
}

// Shows `later` as the window lays out the move of `moved` to the left, at once (the layout
// applied there and then), before anything else looks at the window.
class LayoutShow : public QObject
{
public:
    LayoutShow(QMainWindow* window, QDockWidget* moved, QDockWidget* later)
        : m_poWindow(window)
        , m_poMoved(moved)
        , m_poLater(later)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_poWindow && event->type() == QEvent::LayoutRequest && m_poLater->isHidden()
            && m_poWindow->dockWidgetArea(m_poMoved) == Qt::LeftDockWidgetArea) {
            m_poLater->show();
            m_poWindow->layout()->activate();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMainWindow* m_poWindow;
    QDockWidget* m_poMoved;
    QDockWidget* m_poLater;
};

} // namespace

class TestNarrowWindowDocks : public QObject
{
    Q_OBJECT
private slots:
    void narrowAndWideAgain_data();
    void narrowAndWideAgain();
    void widerDockGivesItsSurplus();
    void dockShownLaterMovesToo_data();
    void dockShownLaterMovesToo();
    void roomyWindowKeepsItsDocks();
    void savedStateKeepsOwnPlaces();
    void watchedOnce();
    void plotCentreGetsItsShare();
    void gridCentreGetsItsColumns();
    void rowsDockShowsItsRows();
    void rowsDocksShareAPlace();
};

void TestNarrowWindowDocks::narrowAndWideAgain_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("rights");
    QTest::addColumn<int>("narrow");
    QTest::addColumn<int>("folded");  // the area the right docks go to
    // Two docks of 300 and a centre of 400 do not go into 880; one column of docks does.
    QTest::newRow("under the left dock") << true << 1 << 880 << int(Qt::LeftDockWidgetArea);
    QTest::newRow("two under the left dock") << true << 2 << 880 << int(Qt::LeftDockWidgetArea);
    QTest::newRow("under the centre") << false << 1 << 600 << int(Qt::BottomDockWidgetArea);
}

void TestNarrowWindowDocks::narrowAndWideAgain()
{
    QFETCH(bool, left);
    QFETCH(int, rights);
    QFETCH(int, narrow);
    QFETCH(int, folded);
    auto window = oWindow(left, rights);
    window->resize(1600, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget());
    for (int round = 0; round < 2; ++round) {
        // Narrow: the centre gets its content's least width, the right docks moved.
        window->resize(narrow, 900);
        QTRY_VERIFY2(NarrowWindowDocks::nShortfall(window.get()) <= 0,
                     qPrintable(QString::number(scroll->viewport()->width())));
        for (int k = 0; k < rights; ++k) {
            QDockWidget* dock = poNamed(window.get(), QStringLiteral("right%1").arg(k));
            QCOMPARE(int(window->dockWidgetArea(dock)), folded);
            QVERIFY(dock->isVisible());
            QVERIFY(!dock->isFloating());
        }
        if (left) {
            // Under the tree, in its column.
            const QDockWidget* tree = poNamed(window.get(), QStringLiteral("tree"));
            const QDockWidget* first = poNamed(window.get(), QStringLiteral("right0"));
            QCOMPARE(first->x(), tree->x());
            QVERIFY(first->y() > tree->y());
        }
        // Wide again: back to the right of the centre, in their order.
        window->resize(1600, 900);
        QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(poNamed(window.get(), QStringLiteral("right0")))),
                     int(Qt::RightDockWidgetArea), 30000);
        for (int k = 1; k < rights; ++k) {
            const QDockWidget* above = poNamed(window.get(), QStringLiteral("right%1").arg(k - 1));
            QDockWidget* dock = poNamed(window.get(), QStringLiteral("right%1").arg(k));
            QCOMPARE(int(window->dockWidgetArea(dock)), int(Qt::RightDockWidgetArea));
            QCOMPARE(dock->x(), above->x());
            QVERIFY(dock->y() > above->y());
        }
        QTRY_VERIFY_WITH_TIMEOUT(NarrowWindowDocks::nShortfall(window.get()) <= 0, 30000);
    }
}

void TestNarrowWindowDocks::widerDockGivesItsSurplus()
{
    // A tree as wide as its content wants (600) beside a centre that then lacks room: the tree
    // gets narrower, down to its least width, and stays where it is.
    auto window = oWindow(true, 0);
    window->resize(1400, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QDockWidget* tree = poNamed(window.get(), QStringLiteral("tree"));
    window->resizeDocks({tree}, {600}, Qt::Horizontal);
    QTRY_COMPARE_WITH_TIMEOUT(tree->width(), 600, 30000);
    window->resize(880, 900);
    QTRY_VERIFY_WITH_TIMEOUT(NarrowWindowDocks::nShortfall(window.get()) <= 0, 30000);
    QVERIFY(tree->width() < 600);
    QVERIFY(tree->width() >= kDockWidth);
    QCOMPARE(int(window->dockWidgetArea(tree)), int(Qt::LeftDockWidgetArea));
}

void TestNarrowWindowDocks::dockShownLaterMovesToo_data()
{
    QTest::addColumn<bool>("atOnce");
    // Shown once the first move has settled, or as the window lays the move out (before the
    // rule's next look at the window): either way the move gave the centre its room.
    QTest::newRow("once settled") << false;
    QTest::newRow("as the move is laid out") << true;
}

void TestNarrowWindowDocks::dockShownLaterMovesToo()
{
    QFETCH(bool, atOnce);
    // One dock moved; a second one shown later on the right moves under it as well.
    auto window = oWindow(true, 2);
    QDockWidget* later = poNamed(window.get(), QStringLiteral("right1"));
    later->hide();
    QDockWidget* first = poNamed(window.get(), QStringLiteral("right0"));
    LayoutShow showing(window.get(), first, later);
    if (atOnce)
        window->installEventFilter(&showing);
    window->resize(880, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(first)), int(Qt::LeftDockWidgetArea), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(NarrowWindowDocks::nShortfall(window.get()) <= 0, 30000);
    if (atOnce)
        QTRY_VERIFY_WITH_TIMEOUT(later->isVisible(), 30000);
    later->show();
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(later)), int(Qt::LeftDockWidgetArea), 30000);
    QCOMPARE(int(window->dockWidgetArea(first)), int(Qt::LeftDockWidgetArea));
    QTRY_VERIFY_WITH_TIMEOUT(NarrowWindowDocks::nShortfall(window.get()) <= 0, 30000);
    // Both back on the right once there is the room.
    window->resize(1600, 900);
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(later)), int(Qt::RightDockWidgetArea), 30000);
    QCOMPARE(int(window->dockWidgetArea(first)), int(Qt::RightDockWidgetArea));
    QCOMPARE(later->x(), first->x());
    QVERIFY(later->y() > first->y());
}

void TestNarrowWindowDocks::roomyWindowKeepsItsDocks()
{
    auto window = oWindow(true, 2);
    window->resize(1400, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Nothing lacking: nothing moves, also after some turns of the event loop.
    QTest::qWait(50);
    QVERIFY(NarrowWindowDocks::nShortfall(window.get()) <= 0);
    QCOMPARE(int(window->dockWidgetArea(poNamed(window.get(), QStringLiteral("right0")))), int(Qt::RightDockWidgetArea));
    QCOMPARE(int(window->dockWidgetArea(poNamed(window.get(), QStringLiteral("right1")))), int(Qt::RightDockWidgetArea));
}

void TestNarrowWindowDocks::savedStateKeepsOwnPlaces()
{
    auto window = oWindow(true, 1);
    window->resize(880, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QDockWidget* dock = poNamed(window.get(), QStringLiteral("right0"));
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(dock)), int(Qt::LeftDockWidgetArea), 30000);
    NarrowWindowDocks::vUnfold(window.get());
    QCOMPARE(int(window->dockWidgetArea(dock)), int(Qt::RightDockWidgetArea));
    const QByteArray state = window->saveState();
    // Still narrow: moved again.
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(dock)), int(Qt::LeftDockWidgetArea), 30000);
    // The state saved meanwhile, restored in a wide window, has it on the right.
    auto wide = oWindow(true, 1);
    wide->resize(1600, 900);
    QVERIFY(wide->restoreState(state));
    QCOMPARE(int(wide->dockWidgetArea(poNamed(wide.get(), QStringLiteral("right0")))), int(Qt::RightDockWidgetArea));
}

void TestNarrowWindowDocks::watchedOnce()
{
    auto window = oWindow(true, 1);
    NarrowWindowDocks::vWatch(window.get());
    QCOMPARE(window->findChildren<NarrowWindowDocks*>().size(), 1);
}

void TestNarrowWindowDocks::plotCentreGetsItsShare()
{
    // A plot between two docks as wide as their content wants: narrower than a third of the
    // window, the right dock moves under the left one, and back once the window is wide.
    auto window = std::make_unique<QMainWindow>();
    auto* plot = new Utils::Plot(window.get(), false);
    window->setCentralWidget(plot);
    QDockWidget* left = poDock(window.get(), QStringLiteral("tree"), Qt::LeftDockWidgetArea);
    QDockWidget* right = poDock(window.get(), QStringLiteral("right0"), Qt::RightDockWidgetArea);
    window->resize(5 * kDockWidth, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const int wanted = 5 * kDockWidth / 2 - plot->minimumSizeHint().width() / 2;
    window->resizeDocks({left, right}, {wanted, wanted}, Qt::Horizontal);
    QTRY_VERIFY_WITH_TIMEOUT(CentreShare::nShortfall(window.get()) > 0, 30000);
    NarrowWindowDocks::vWatch(window.get());
    window->resize(5 * kDockWidth - 1, 700);
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(right)), int(Qt::LeftDockWidgetArea), 30000);
    QTRY_VERIFY2(CentreShare::nShortfall(window.get()) <= 0, qPrintable(QString::number(plot->canvas()->width())));
    window->resize(12 * kDockWidth, 700);
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(right)), int(Qt::RightDockWidgetArea), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(CentreShare::nShortfall(window.get()) <= 0, 30000);
}

void TestNarrowWindowDocks::gridCentreGetsItsColumns()
{
    // A grid of rows in the centre whose columns need more than the docks leave it.
    auto window = std::make_unique<QMainWindow>();
    auto* grid = new QTreeWidget(window.get());
    grid->setColumnCount(4);
    grid->header()->setSectionResizeMode(QHeaderView::Fixed);
    grid->header()->setStretchLastSection(false);
    for (int column = 0; column < 4; ++column)
        grid->header()->resizeSection(column, kContentWidth / 4);
    window->setCentralWidget(grid);
    poDock(window.get(), QStringLiteral("tree"), Qt::LeftDockWidgetArea);
    QDockWidget* right = poDock(window.get(), QStringLiteral("right0"), Qt::RightDockWidgetArea);
    NarrowWindowDocks::vWatch(window.get());
    window->resize(880, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(right)), int(Qt::LeftDockWidgetArea), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(NarrowWindowDocks::nShortfall(window.get()) <= 0, 30000);
}

void TestNarrowWindowDocks::rowsDockShowsItsRows()
{
    // A dock of 12 rows moved under a tree of many: it shows all of them, the tree keeping its
    // share of the column; rows added later are shown as well.
    auto window = oWindow(false, 0);
    QDockWidget* tree = poTreeDock(window.get(), 60);
    QDockWidget* rows = poRowsDock(window.get(), QStringLiteral("rows"), 12);
    window->resize(880, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(rows)), int(Qt::LeftDockWidgetArea), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(bRowsWhole(rows), 30000);
    const int column = tree->height() + rows->height();
    QVERIFY(tree->height() >= int(DockRowsHeight::kTreeShare * column) - 4);
    auto* view = qobject_cast<QTreeWidget*>(rows->widget());
    for (int k = 0; k < 4; ++k)
        new QTreeWidgetItem(view, {QStringLiteral("later %1").arg(k)});
    QTRY_VERIFY_WITH_TIMEOUT(bRowsWhole(rows), 30000);
    // Fewer rows again: the tree gets the height back.
    const int tall = tree->height();
    for (int k = 0; k < 8; ++k)
        delete view->topLevelItem(0);
    QTRY_VERIFY_WITH_TIMEOUT(tree->height() > tall, 30000);
    QVERIFY(bRowsWhole(rows));
}

void TestNarrowWindowDocks::rowsDocksShareAPlace()
{
    // Two docks of rows that cannot both show their rows under the tree: they share one place
    // as tabs, each whole when chosen, and stand apart on the right again once the window is wide.
    auto window = oWindow(false, 0);
    poTreeDock(window.get(), 60);
    QDockWidget* first = poRowsDock(window.get(), QStringLiteral("first"), 14);
    QDockWidget* second = poRowsDock(window.get(), QStringLiteral("second"), 10);
    window->resize(880, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(window->tabifiedDockWidgets(first).contains(second), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(bRowsWhole(first->isVisible() ? first : second), 30000);
    second->raise();
    QTRY_VERIFY_WITH_TIMEOUT(second->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(bRowsWhole(second), 30000);
    window->resize(1800, 700);
    QTRY_COMPARE_WITH_TIMEOUT(int(window->dockWidgetArea(first)), int(Qt::RightDockWidgetArea), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window->tabifiedDockWidgets(first).isEmpty(), 30000);
    QVERIFY(first->isVisible() && second->isVisible());
}

QTEST_MAIN(TestNarrowWindowDocks)
#include "tst_narrow_window_docks.moc"
