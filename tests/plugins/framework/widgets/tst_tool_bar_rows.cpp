// The tool bars of a window's top area in rows: in a window narrower than they are together, the
// bars that do not fit begin a row of their own (none of them shows its » button); wide again,
// they stand in one row; a row the window began itself stays.
#include "plugins/framework/widgets/ToolBarRows.h"

#include <QAction>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

using CorvelSensorPlugin::Core::ToolBarRows;

namespace {

QToolBar* poBar(QMainWindow* window, const QString& name, int actions)
{
    QToolBar* bar = window->addToolBar(name);
    bar->setObjectName(name);
    for (int k = 0; k < actions; ++k)
        bar->addAction(QStringLiteral("%1 %2").arg(name).arg(k));
    return bar;
}

bool bOverflows(const QToolBar* bar)
{
    const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    return more && more->isVisibleTo(bar);
}

// The number of rows the bars stand in.
int nRows(const QList<QToolBar*>& bars)
{
    QList<int> tops;
    for (const QToolBar* bar : bars) {
        if (!tops.contains(bar->y()))
            tops << bar->y();
    }
    return tops.size();
}

} // namespace

class TestToolBarRows : public QObject
{
    Q_OBJECT
private slots:
    void narrowAndWide();
    void ownRowKept();
};

void TestToolBarRows::narrowAndWide()
{
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QWidget);
    const QList<QToolBar*> bars{poBar(window.get(), QStringLiteral("first"), 4), poBar(window.get(), QStringLiteral("second"), 4),
                                poBar(window.get(), QStringLiteral("third"), 4)};
    int together = 0;
    for (const QToolBar* bar : bars)
        together += bar->sizeHint().width();
    window->resize(together * 2, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ToolBarRows::vFit(window.get());
    QTRY_COMPARE(nRows(bars), 1);
    // Room for two of them beside each other.
    window->resize(together * 2 / 3 + 40, 400);
    ToolBarRows::vFit(window.get());
    QTRY_COMPARE(nRows(bars), 2);
    for (const QToolBar* bar : bars)
        QVERIFY2(!bOverflows(bar), qPrintable(bar->objectName()));
    QVERIFY(window->toolBarBreak(bars.at(2)));
    // Wide again: one row.
    window->resize(together * 2, 400);
    ToolBarRows::vFit(window.get());
    QTRY_COMPARE(nRows(bars), 1);
    QVERIFY(!window->toolBarBreak(bars.at(2)));
}

void TestToolBarRows::ownRowKept()
{
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QWidget);
    QToolBar* first = poBar(window.get(), QStringLiteral("first"), 3);
    window->addToolBarBreak();
    QToolBar* second = poBar(window.get(), QStringLiteral("second"), 3);
    window->resize(4 * (first->sizeHint().width() + second->sizeHint().width()), 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ToolBarRows::vFit(window.get());
    QCoreApplication::processEvents();
    QVERIFY(window->toolBarBreak(second));
    QVERIFY(second->y() > first->y());
}

QTEST_MAIN(TestToolBarRows)
#include "tst_tool_bar_rows.moc"
