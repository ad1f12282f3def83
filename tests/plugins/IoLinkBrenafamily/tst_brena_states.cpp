// The light-curtain window run from a program folder that holds the status texts as the program
// ships them: the device-state row's help icon, clicked as the user clicks it, explains the
// code the connected curtain reports.
#include "BrenaBench.h"
#include "BrenaDeviceView.h"
#include "BrenaPopups.h"
#include "WhileUpdating.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

using namespace BrenaTest;
using CorvelSensorPlugin::Core::BrenaDeviceView;

class TestBrenaStates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vPrepare(); }

    void deviceStateExplained_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("notice");
        QTest::newRow("parametrization") << "02" << "IO-L" << "Parametrization over IO-Link"
                                         << "The device takes its parameters from the PC.";
        QTest::newRow("error") << "0A" << "E010" << "Device error 010" << "The device reports error 010.";
        QTest::newRow("highest error") << "FF" << "E255" << "Device error 255" << "The device reports error 255.";
    }
    void deviceStateExplained()
    {
        QFETCH(QString, state);
        QFETCH(QString, code);
        PromptRecorder prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnect());
        QVERIFY(bench.bCommand("devicestate " + state.toLatin1()));
        BrenaDeviceView* view = bench.window->poDeviceView();
        QVERIFY(Bench::bRunUntil([&] { return view->oStateText() == code; }, 10000));
        bench.window->resize(1200, 800);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        QVERIFY(bWaitWhileUpdating());
        QTreeWidget* tree = view->poProcessTree();
        QTreeWidgetItem* row = view->poRow(BrenaDeviceView::StateRow);
        tree->scrollToItem(row);
        // The help icon is the row's last column.
        const QRect line = tree->visualItemRect(row);
        QVERIFY(!line.isEmpty());
        const QPoint help(tree->header()->sectionViewportPosition(2) + tree->header()->sectionSize(2) / 2,
                          line.center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, help);
        CorvelSensorPlugin::Core::BrenaPopups* popups = bench.window->poPopups();
        QVERIFY(popups->poStatePopup()->isVisible());
        QCOMPARE(popups->oStateCode(), code);
        QTEST(popups->oStateDescription(), "description");
        QFETCH(QString, notice);
        QVERIFY2(popups->oStateNotice().startsWith(notice), qPrintable(popups->oStateNotice()));
        // A picture of the explanation for a look by eye, when a folder is given.
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
            QVERIFY(popups->poStatePopup()->grab().save(shots + QStringLiteral("/brena-state-") + tag + QStringLiteral(".png")));
        }
    }
};

QTEST_MAIN(TestBrenaStates)
#include "tst_brena_states.moc"
