// A dock fitted to its tree of rows is fitted again only when something the fit reads changed:
// a value of the same size coming into a row changes nothing of it (and the other rows are not
// measured), while a longer or shorter text, a row hidden, collapsed or added, another font or a
// section's width asks for the fit; the fit then widens the dock to the rows as before.
#include "CountedDockRows.h"
#include "plugins/framework/chartwindow/DockTreeFit.h"
#include "plugins/framework/chartwindow/DockTreeWidth.h"

#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using CorvelSensorPlugin::Core::DockTreeFit;
using CorvelSensorPlugin::Core::DockTreeWidth;

namespace {

// The dock wired as the chart windows' docks: a changed cell fits the dock again once the pass
// is done, when the watcher says the fit may have changed.
struct DockWindow : CountedDockRows
{
    int nFits = 0;

    DockWindow()
        : CountedDockRows(12, QSize(900, 500))
    {
        auto* refit = new QTimer(&window);
        refit->setSingleShot(true);
        refit->setInterval(0);
        QObject::connect(refit, &QTimer::timeout, &window, [this]() { vFit(); });
        QObject::connect(DockTreeFit::poWatch(tree), &DockTreeFit::cellsChanged, refit, [this, refit]() {
            if (DockTreeFit::bChangedSinceFit(tree))
                refit->start();
        });
    }
    void vFit()
    {
        ++nFits;
        DockTreeWidth::vFit(dock, tree, 120);
        DockTreeFit::vFitted(tree);
    }
};

} // namespace

class TestDockTreeFit : public QObject
{
    Q_OBJECT

private slots:
    void valueOfTheSameSize();
    void changesThatAskForTheFit_data();
    void changesThatAskForTheFit();
    void longerValueWidensTheDock();
};

void TestDockTreeFit::valueOfTheSameSize()
{
    DockWindow shown;
    shown.vSettle();
    QTreeWidgetItem* row = shown.group->child(7);
    row->setText(1, QStringLiteral("401.761"));  // the row's value cell seen once
    shown.vSettle();
    shown.vFit();
    shown.vSettle();
    const int fits = shown.nFits;
    const int width = shown.dock->minimumWidth();
    const QSize before = shown.tree->sizeHintForIndex(shown.oIndex(7, 1));

    shown.delegate->nChangedRow = 7;
    shown.delegate->oChangedParent = shown.tree->model()->index(0, 0);
    shown.delegate->nOthers = 0;
    for (const char* value : {"106.704", "760.401", "401.760"}) {
        row->setText(1, QString::fromLatin1(value));
        shown.vSettle();
        QVERIFY(!DockTreeFit::bChangedSinceFit(shown.tree));
    }
    // The same characters in another order: the same size (else the case proves nothing).
    QCOMPARE(shown.tree->sizeHintForIndex(shown.oIndex(7, 1)), before);
    QCOMPARE(shown.nFits, fits);
    QCOMPARE(shown.delegate->nOthers, 0);
    QCOMPARE(shown.dock->minimumWidth(), width);
}

void TestDockTreeFit::changesThatAskForTheFit_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("longer value") << QStringLiteral("longer value");
    QTest::newRow("shorter state") << QStringLiteral("shorter state");
    QTest::newRow("row hidden") << QStringLiteral("row hidden");
    QTest::newRow("group collapsed") << QStringLiteral("group collapsed");
    QTest::newRow("row added") << QStringLiteral("row added");
    QTest::newRow("another font") << QStringLiteral("another font");
    QTest::newRow("section hidden") << QStringLiteral("section hidden");
}

void TestDockTreeFit::changesThatAskForTheFit()
{
    QFETCH(QString, change);

    DockWindow shown;
    shown.vSettle();
    shown.vFit();
    shown.vSettle();
    QVERIFY(!DockTreeFit::bChangedSinceFit(shown.tree));
    QTreeWidgetItem* row = shown.group->child(4);
    if (change == QLatin1String("longer value"))
        row->setText(1, QStringLiteral("-12345678.901"));
    else if (change == QLatin1String("shorter state"))
        row->setText(3, QStringLiteral("-"));
    else if (change == QLatin1String("row hidden"))
        row->setHidden(true);
    else if (change == QLatin1String("group collapsed"))
        shown.group->setExpanded(false);
    else if (change == QLatin1String("row added"))
        new QTreeWidgetItem(shown.group, {QStringLiteral("Added"), QStringLiteral("1.0"), QStringLiteral("mm"), QStringLiteral("On")});
    else if (change == QLatin1String("another font"))
        shown.tree->setFont(QFont(shown.tree->font().family(), shown.tree->font().pointSize() + 6));
    else if (change == QLatin1String("section hidden"))
        shown.tree->header()->hideSection(2);
    QVERIFY(DockTreeFit::bChangedSinceFit(shown.tree));
    // The fit takes it in; a value of the same size after it asks for no further fit.
    shown.vFit();
    shown.vSettle();
    shown.group->child(0)->setText(1, QStringLiteral("401.760"));
    shown.vSettle();
    QVERIFY(!DockTreeFit::bChangedSinceFit(shown.tree));
}

void TestDockTreeFit::longerValueWidensTheDock()
{
    DockWindow shown;
    shown.vSettle();
    shown.vFit();
    shown.vSettle();
    const int first = shown.dock->minimumWidth();
    QTreeWidgetItem* row = shown.group->child(2);
    row->setText(0, QStringLiteral("Kurzschlussüberwachung am Schaltausgang zwei"));
    QTRY_VERIFY(shown.dock->minimumWidth() > first);
    QCOMPARE(shown.dock->minimumWidth(), qMax(120, DockTreeWidth::nNeeded(shown.tree) + 5));
    QTRY_COMPARE(shown.tree->horizontalScrollBar()->maximum(), 0);
    // The long text gone again: the dock as narrow as before.
    row->setText(0, QStringLiteral("Row 2"));
    QTRY_COMPARE(shown.dock->minimumWidth(), first);
}

QTEST_MAIN(TestDockTreeFit)
#include "tst_dock_tree_fit.moc"
