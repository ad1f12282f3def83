// A dock of rows fitted to its rows: with texts longer than the dock's first width (a language
// with longer words) every column stays whole and no sideways scroll bar shows; a narrow tree
// keeps the given minimum.
#include "plugins/framework/chartwindow/DockTreeWidth.h"

#include <QDockWidget>
#include <QGridLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QtTest>

using CorvelSensorPlugin::Core::DockTreeWidth;

namespace {

// A window with a dock of rows shaped as the chart windows' docks: a group row and its rows,
// the first three columns as wide as their texts, the last one taking the rest.
struct DockWindow
{
    QMainWindow window;
    QDockWidget* dock = new QDockWidget(&window);
    QTreeWidget* tree = nullptr;

    // stretchLast: the header stretches its last section (else the section stretches by its
    // own mode, as in the chart windows' docks).
    explicit DockWindow(const QString& caption, bool stretchLast = true)
    {
        auto* content = new QWidget(dock);
        auto* layout = new QGridLayout(content);
        layout->setContentsMargins(0, 0, 1, 0);
        tree = new QTreeWidget(content);
        tree->setColumnCount(4);
        tree->setHeaderHidden(true);
        for (int section = 0; section < 3; ++section)
            tree->header()->setSectionResizeMode(section, QHeaderView::ResizeToContents);
        tree->header()->setSectionResizeMode(3, QHeaderView::Stretch);
        tree->header()->setStretchLastSection(stretchLast);
        if (!stretchLast)
            tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(tree, 0, 0);
        dock->setWidget(content);
        dock->setMinimumWidth(120);
        auto* group = new QTreeWidgetItem(tree, {QStringLiteral("Group")});
        for (int row = 0; row < 3; ++row)
            new QTreeWidgetItem(group, {caption, QStringLiteral("401.760"), QStringLiteral("mm"), QStringLiteral("Off")});
        group->setExpanded(true);
        window.setCentralWidget(new QWidget(&window));
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.resize(900, 400);
        window.show();
    }
    void vSettle()
    {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
};

} // namespace

class tst_dock_tree_width : public QObject
{
    Q_OBJECT

private slots:
    void longRowsWidenTheDock()
    {
        DockWindow shown(QStringLiteral("Kurzschlussüberwachung am Schaltausgang zwei"));
        shown.vSettle();
        QTRY_VERIFY2(shown.tree->horizontalScrollBar()->maximum() > 0, "the rows must not fit at first");

        const int needed = DockTreeWidth::nNeeded(shown.tree);
        DockTreeWidth::vFit(shown.dock, shown.tree, 120);
        shown.vSettle();
        QTRY_COMPARE(shown.tree->horizontalScrollBar()->maximum(), 0);
        QVERIFY(shown.dock->minimumWidth() >= needed);
        // Fitted again (the next language switch) it keeps that width, and grows no further.
        const int fitted = shown.dock->minimumWidth();
        DockTreeWidth::vFit(shown.dock, shown.tree, 120);
        QCOMPARE(shown.dock->minimumWidth(), fitted);
        // The last column (the state) whole as well.
        const QAbstractItemView* view = shown.tree;
        QTRY_VERIFY(shown.tree->header()->sectionSize(3) >= view->sizeHintForColumn(3));
    }

    // A dock beside a chart on a narrow screen: the room its stretching last column took from a
    // wide dock is no room its rows need, and the dock squeezed to its minimum keeps every
    // column whole.
    void stretchedRoomIsGivenBack()
    {
        DockWindow shown(QStringLiteral("Switching output 1"), false);
        shown.vSettle();
        const QHeaderView* header = shown.tree->header();
        const QAbstractItemView* view = shown.tree;
        QTRY_VERIFY(header->sectionSize(3) > 2 * view->sizeHintForColumn(3));
        int rows = 2 * shown.tree->frameWidth()
                   + shown.tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, shown.tree);
        for (int column = 0; column < header->count(); ++column)
            rows += qMax(view->sizeHintForColumn(column), header->minimumSectionSize());
        QCOMPARE(DockTreeWidth::nNeeded(shown.tree), rows);

        DockTreeWidth::vFit(shown.dock, shown.tree, 120);
        shown.window.resizeDocks({shown.dock}, {shown.dock->minimumWidth()}, Qt::Horizontal);
        QTRY_COMPARE(shown.dock->width(), shown.dock->minimumWidth());
        for (int column = 0; column < header->count(); ++column)
            QTRY_VERIFY2(header->sectionSize(column) >= view->sizeHintForColumn(column), qPrintable(QString::number(column)));
        QVERIFY(header->length() <= shown.tree->viewport()->width());
    }

    void shortRowsKeepTheMinimum()
    {
        DockWindow shown(QStringLiteral("A"));
        shown.vSettle();
        DockTreeWidth::vFit(shown.dock, shown.tree, 400);
        QCOMPARE(shown.dock->minimumWidth(), 400);
        QVERIFY(DockTreeWidth::nNeeded(shown.tree) < 400);
        QCOMPARE(DockTreeWidth::nNeeded(nullptr), 0);
    }
};

QTEST_MAIN(tst_dock_tree_width)
#include "tst_dock_tree_width.moc"
