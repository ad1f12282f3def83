// A dock of rows fitted to its rows: with texts longer than the dock's first width (a language
// with longer words) every column stays whole and no sideways scroll bar shows; a narrow tree
// keeps the given minimum.
#include "DockRowsWindow.h"
#include "plugins/framework/chartwindow/DockTreeWidth.h"

#include <QScrollBar>
#include <QStyle>
#include <QtTest>

using CorvelSensorPlugin::Core::DockTreeWidth;

namespace {

// The dock's rows all with the caption given.
DockRowsWindow::Shape oRows(const QString& caption, bool stretchLast = true)
{
    DockRowsWindow::Shape shape;
    shape.sCaption = caption;
    shape.bStretchLast = stretchLast;
    return shape;
}

} // namespace

class tst_dock_tree_width : public QObject
{
    Q_OBJECT

private slots:
    void longRowsWidenTheDock()
    {
        DockRowsWindow shown(oRows(QStringLiteral("Kurzschlussüberwachung am Schaltausgang zwei")));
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
        DockRowsWindow shown(oRows(QStringLiteral("Switching output 1"), false));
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
        DockRowsWindow shown(oRows(QStringLiteral("A")));
        shown.vSettle();
        DockTreeWidth::vFit(shown.dock, shown.tree, 400);
        QCOMPARE(shown.dock->minimumWidth(), 400);
        QVERIFY(DockTreeWidth::nNeeded(shown.tree) < 400);
        QCOMPARE(DockTreeWidth::nNeeded(nullptr), 0);
    }
};

QTEST_MAIN(tst_dock_tree_width)
#include "tst_dock_tree_width.moc"
