// A dock's tree of rows under its own header: a value of the same size coming into a row leaves
// the other rows unmeasured and the sections as they are; a longer or shorter text still fits
// the section to its rows, as do rows added later.
#include "CountedDockRows.h"

#include <QtTest>

namespace {

// Twenty rows, all of them shown.
struct DockTree : CountedDockRows
{
    DockTree()
        : CountedDockRows(20, QSize(900, 700))
    {
    }
};

} // namespace

class TestDockTreeHeader : public QObject
{
    Q_OBJECT

private slots:
    void valueOfTheSameSize();
    void fitsChangedTexts_data();
    void fitsChangedTexts();
    void fitsRowsAddedLater();
};

void TestDockTreeHeader::valueOfTheSameSize()
{
    DockTree dock;
    dock.vSettle();
    QTreeWidgetItem* row = dock.group->child(7);
    // The row was measured once: its value cells are known.
    row->setText(1, QStringLiteral("401.761"));
    dock.vSettle();
    const int width = dock.tree->header()->sectionSize(1);
    const QSize before = dock.tree->sizeHintForIndex(dock.oIndex(7, 1));

    dock.delegate->nChangedRow = 7;
    dock.delegate->oChangedParent = dock.tree->model()->index(0, 0);
    dock.delegate->nOthers = 0;
    for (const char* value : {"106.704", "760.401", "401.760"}) {
        row->setText(1, QString::fromLatin1(value));
        dock.vSettle();
    }
    // The same characters in another order: the same size (else the case proves nothing).
    QCOMPARE(dock.tree->sizeHintForIndex(dock.oIndex(7, 1)), before);
    QCOMPARE(dock.delegate->nOthers, 0);
    QCOMPARE(dock.tree->header()->sectionSize(1), width);
}

void TestDockTreeHeader::fitsChangedTexts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wider");

    QTest::newRow("longer value") << 1 << QStringLiteral("-12345678.901") << true;
    QTest::newRow("longer caption") << 0 << QStringLiteral("Distance     Object too far") << true;
    QTest::newRow("longer unit") << 2 << QStringLiteral("mm/s per second") << true;
}

void TestDockTreeHeader::fitsChangedTexts()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, wider);

    DockTree dock;
    dock.vSettle();
    const int first = dock.tree->header()->sectionSize(column);
    QTreeWidgetItem* row = dock.group->child(3);
    const QString old = row->text(column);

    row->setText(column, text);
    QTRY_COMPARE(dock.tree->header()->sectionSize(column), dock.nContentWidth(column));
    QCOMPARE(dock.tree->header()->sectionSize(column) > first, wider);

    // The widest text gone again: the section as narrow as before.
    row->setText(column, old);
    QTRY_COMPARE(dock.tree->header()->sectionSize(column), first);
}

void TestDockTreeHeader::fitsRowsAddedLater()
{
    DockTree dock;
    dock.vSettle();
    const int first = dock.tree->header()->sectionSize(1);
    auto* added = new QTreeWidgetItem(dock.group, {QStringLiteral("Added"), QStringLiteral("-98765432.109"),
                                                   QStringLiteral("mm"), QStringLiteral("On")});
    QTRY_COMPARE(dock.tree->header()->sectionSize(1), dock.nContentWidth(1));
    QVERIFY(dock.tree->header()->sectionSize(1) > first);
    // A value of the same size in an older row after the rows changed: the section stays whole.
    dock.group->child(0)->setText(1, QStringLiteral("106.704"));
    dock.vSettle();
    QCOMPARE(dock.tree->header()->sectionSize(1), dock.nContentWidth(1));
    delete added;
    QTRY_COMPARE(dock.tree->header()->sectionSize(1), first);
}

QTEST_MAIN(TestDockTreeHeader)
#include "tst_dock_tree_header.moc"
