// The centre of a window first: a window whose docks beside its centre leave the centre's scroll
// area narrower than its content's least width moves the docks of the right side under those of
// the left side (under the centre where no dock stands on the left), and back beside the centre
// once the window is wide enough again; a saved state keeps them in their own places.
#include "plugins/framework/widgets/NarrowWindowDocks.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <memory>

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
        QTRY_COMPARE(int(window->dockWidgetArea(poNamed(window.get(), QStringLiteral("right0")))),
                     int(Qt::RightDockWidgetArea));
        for (int k = 1; k < rights; ++k) {
            const QDockWidget* above = poNamed(window.get(), QStringLiteral("right%1").arg(k - 1));
            QDockWidget* dock = poNamed(window.get(), QStringLiteral("right%1").arg(k));
            QCOMPARE(int(window->dockWidgetArea(dock)), int(Qt::RightDockWidgetArea));
            QCOMPARE(dock->x(), above->x());
            QVERIFY(dock->y() > above->y());
        }
        QTRY_VERIFY(NarrowWindowDocks::nShortfall(window.get()) <= 0);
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
    QTRY_COMPARE(tree->width(), 600);
    window->resize(880, 900);
    QTRY_VERIFY(NarrowWindowDocks::nShortfall(window.get()) <= 0);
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
    QTRY_COMPARE(int(window->dockWidgetArea(first)), int(Qt::LeftDockWidgetArea));
    QTRY_VERIFY(NarrowWindowDocks::nShortfall(window.get()) <= 0);
    if (atOnce)
        QTRY_VERIFY(later->isVisible());
    later->show();
    QTRY_COMPARE(int(window->dockWidgetArea(later)), int(Qt::LeftDockWidgetArea));
    QCOMPARE(int(window->dockWidgetArea(first)), int(Qt::LeftDockWidgetArea));
    QTRY_VERIFY(NarrowWindowDocks::nShortfall(window.get()) <= 0);
    // Both back on the right once there is the room.
    window->resize(1600, 900);
    QTRY_COMPARE(int(window->dockWidgetArea(later)), int(Qt::RightDockWidgetArea));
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
    QTRY_COMPARE(int(window->dockWidgetArea(dock)), int(Qt::LeftDockWidgetArea));
    NarrowWindowDocks::vUnfold(window.get());
    QCOMPARE(int(window->dockWidgetArea(dock)), int(Qt::RightDockWidgetArea));
    const QByteArray state = window->saveState();
    // Still narrow: moved again.
    QTRY_COMPARE(int(window->dockWidgetArea(dock)), int(Qt::LeftDockWidgetArea));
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

QTEST_MAIN(TestNarrowWindowDocks)
#include "tst_narrow_window_docks.moc"
