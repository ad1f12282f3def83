// The Pelda window connected through the program's channel to the simulated laser sensor on a
// pseudo-terminal: both model groups open with their rows, the identity read at the product ID's
// index, a foreign product ID refused, the 7-byte process data on the rows and the master's
// "no device" code, checked by the simulator's frame log.
#include "PeldaBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

using Bench = PeldaBench;

namespace {
// PLD 30 connected "Sensor -> PC" with the master's time stamps on, its panel closed: the frames
// the master took and their times of arrival in microseconds.
bool bConnectStamped(Bench& bench, QStringList* frames, QList<qint64>* stamps)
{
    PromptScript prompts;
    if (!bench.bStart("PLD 30", QStringList(), QStringList{QStringLiteral("stamps 1")}))
        return false;
    bench.vConnect();
    if (!bench.window->isOnline() || !bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 30000))
        return false;
    for (const QString& line : bench.process.oLines(QStringLiteral("RX "))) {
        *frames << line.mid(3, line.indexOf(QLatin1String(" OK")) - 3);
        if (stamps)
            *stamps << line.section(QLatin1Char('T'), -1).toLongLong();
    }
    return bench.messages(prompts).isEmpty();
}
} // namespace

class TestPeldaDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Both model groups: fifteen rows; "Master to Device" for the simulation models only; the
    // connection reads the product ID at 0x13 and polls the process data.
    void connectsBothGroups_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("simulation");
        QTest::newRow("PLD 30") << "PLD 30" << QStringList() << false;
        QTest::newRow("PLD 30-S") << "PLD 30-S" << QStringList{"--model", "PLD 30-S"} << true;
    }
    void connectsBothGroups()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, arguments);
        QFETCH(bool, simulation);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(model.toLatin1().constData(), arguments));
        QCOMPARE(bench.window->nProcessDataItemCount(), 15);
        QCOMPARE(bench.window->chart()->plotTitle(0), QStringLiteral("Diagramm"));
        QCOMPARE(bench.window->bSimulationGroup(), simulation);
        QVERIFY(bench.window->poGroupItem(2));
        QCOMPARE(bench.window->poGroupItem(2)->isHidden(), !simulation);
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(bench.messages(prompts).join(" | ")));
        QVERIFY2(bench.received().contains(QStringLiteral("05 46 26 13 00 00")), qPrintable(bench.received().join(" | ")));
        // The simulation models read their potentiometer once per 48 polls of the cycle (after the
        // read of every parameter that took it in too).
        const int connected = bench.received().size();
        QVERIFY(bench.bRunUntil([&]() { return bench.received().mid(connected).count(QStringLiteral("02 70 22")) > 60; },
                                30000));
        const int potentiometerReads = bench.received().mid(connected).count(QStringLiteral("05 51 26 1F 25 00"));
        QVERIFY2(simulation ? potentiometerReads >= 1 : potentiometerReads == 0, qPrintable(QString::number(potentiometerReads)));
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // "Sensor -> PC": each read waits 20 ms before each poll and 110 ms before its fetch (the
    // master's time stamps; pauses are scaled under test).
    void sensorToPcReadPacing()
    {
        Bench bench;
        QStringList frames;
        QList<qint64> stamps;
        QVERIFY(bConnectStamped(bench, &frames, &stamps));
        const int read = frames.indexOf(QStringLiteral("05 62 26 3C 00 00"));
        QVERIFY2(read >= 0, qPrintable(frames.join(" | ")));
        QCOMPARE(frames.mid(read + 1, 3), (QStringList{"02 70 22", "02 70 22", "02 73 27"}));
        const qint64 usPerMs = 1000;
        QVERIFY(stamps.at(read + 1) - stamps.at(read) >= Utils::Platform::Pause::scaled(20) * usPerMs);
        QVERIFY(stamps.at(read + 2) - stamps.at(read + 1) >= Utils::Platform::Pause::scaled(20) * usPerMs);
        QVERIFY2(stamps.at(read + 3) - stamps.at(read + 2) >= Utils::Platform::Pause::scaled(110) * usPerMs,
                 qPrintable(QString::number(stamps.at(read + 3) - stamps.at(read + 2))));
    }

    // "Sensor -> PC" reads the serial number, hardware and firmware revision once each, with
    // every other parameter (the product ID at 0x13 is the identity's too).
    void sensorToPcReadsTheIdentificationOnce()
    {
        Bench bench;
        QStringList frames;
        QVERIFY(bConnectStamped(bench, &frames, nullptr));
        for (const QString& index : {QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17")})
            QVERIFY2(frames.filter(QRegularExpression(QStringLiteral("^05 .. 26 %1 00 00$").arg(index))).size() == 1,
                     qPrintable(index));
    }

    // A sensor whose product ID is another model's: the window warns and stays offline.
    void foreignProductIdStaysOffline()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart("PLD 30", QStringList{"--set", "19:0=504C44383041"}));
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(bench.messages(prompts).size(), 1);
        QVERIFY2(bench.messages(prompts).first().contains(QLatin1String("does not match")), qPrintable(bench.messages(prompts).first()));
    }

    // The 7-byte process data: the distance and the status bits on their rows; the master's
    // "no device" code takes the window offline with one warning.
    void processDataOnTheRows()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart("PLD 30"));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("pollanswer 00012C41"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("  300"); }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(1, 3) == QLatin1String("On"); }, 5000));
        QCOMPARE(bench.row(8, 3), QStringLiteral("Too high"));
        QCOMPARE(bench.row(4, 3), QStringLiteral("On"));
        QCOMPARE(bench.row(5, 3), QStringLiteral("OK"));
        QCOMPARE(bench.row(2, 3), QStringLiteral("Off"));
        QVERIFY(bench.messages(prompts).isEmpty());

        QVERIFY(bench.bCommand("pollanswer 38012C41"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        QVERIFY(!bench.bRunUntil([&]() { return bench.messages(prompts).size() > 1; }, 1000));
        QCOMPARE(bench.messages(prompts).size(), 1);
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    }
};

QTEST_MAIN(TestPeldaDevice)
#include "tst_pelda_device.moc"
