// The measurement log of a window: its own file in a per-user folder, header and packet lines,
// clearing and the size limit.
#include "DovLog.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDir>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

QByteArray oContents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestDovLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void logsLeftBehindGo();
    void eachWindowOwnsItsFile();
    void header_data();
    void header();
    void recordLines_data();
    void recordLines();
    void distanceLines();
    void clearAndLimit();
};

void TestDovLog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_dov_log"));
}

// Logs a program left behind (it was killed: its windows never closed) hold nothing: the next
// window takes the first name no running window holds, emptied, and every other such log goes;
// a log a running window holds stays.
void TestDovLog::logsLeftBehindGo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto listed = [&folder]() { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); };
    const auto leave = [&folder](const char* name) {
        QFile file(folder.filePath(QLatin1String(name)));
        return file.open(QIODevice::WriteOnly) && file.write("left\r\n") > 0;
    };
    auto running = std::make_unique<DovLog>(folder.path());
    QVERIFY(running->bIsOpen());
    QVERIFY(leave("TESK_LOG-2.csv") && leave("TESK_LOG-5.csv") && leave("TESK_LOG-notes.csv"));
    DovLog next(folder.path());
    QVERIFY2(next.bIsOpen(), qPrintable(next.oError()));
    QCOMPARE(next.oFileName(), folder.filePath(QStringLiteral("TESK_LOG-2.csv")));
    QCOMPARE(oContents(next.oFileName()), QByteArray());
    QCOMPARE(listed(), (QStringList{QStringLiteral("TESK_LOG-2.csv"), QStringLiteral("TESK_LOG-notes.csv"),
                                    QStringLiteral("TESK_LOG.csv")}));
    running.reset();
    QCOMPARE(listed(), (QStringList{QStringLiteral("TESK_LOG-2.csv"), QStringLiteral("TESK_LOG-notes.csv")}));
}

void TestDovLog::eachWindowOwnsItsFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder as the user lists it: each log a file with its name, while its window lives.
    const auto listed = [&folder]() { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); };
    auto first = std::make_unique<DovLog>(folder.path());
    QVERIFY2(first->bIsOpen(), qPrintable(first->oError()));
    QCOMPARE(listed(), QStringList{QStringLiteral("TESK_LOG.csv")});
    DovLog second(folder.path());
    QVERIFY(second.bIsOpen());
    QCOMPARE(listed(), (QStringList{QStringLiteral("TESK_LOG-2.csv"), QStringLiteral("TESK_LOG.csv")}));

    first->vWrite("first\r\n");
    second.vWrite("second\r\n");
    QCOMPARE(oContents(folder.filePath(QStringLiteral("TESK_LOG.csv"))), QByteArray("first\r\n"));
    first.reset();
    QCOMPARE(listed(), QStringList{QStringLiteral("TESK_LOG-2.csv")});
    second.vWrite("still here\r\n");
    QCOMPARE(oContents(folder.filePath(QStringLiteral("TESK_LOG-2.csv"))), QByteArray("second\r\nstill here\r\n"));
    // The first name is free again for the next window.
    DovLog third(folder.path());
    QCOMPARE(listed(), (QStringList{QStringLiteral("TESK_LOG-2.csv"), QStringLiteral("TESK_LOG.csv")}));

    // Without a folder the log goes to the per-user data folder, not the working folder.
    DovLog userLog;
    QVERIFY2(userLog.bIsOpen(), qPrintable(userLog.oError()));
    QCOMPARE(QFileInfo(userLog.oFileName()).absolutePath(),
             QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath());

    // A folder that cannot be made gives a message, and writing stays harmless.
    DovLog broken(QStringLiteral("/proc/no-such-folder/log"));
    QVERIFY(!broken.bIsOpen());
    QVERIFY(!broken.oError().isEmpty());
    broken.vWrite("x");
    QCOMPARE(broken.oLastLines(), QByteArray("x"));
}

void TestDovLog::header_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("TESK over time") << QStringList{"Temperature", "Intensity", "Rate", "Distance"} << false
                                    << QByteArray("Time,Temperature,Intensity,Rate,Distance\r\n");
    QTest::newRow("TESK over encoder") << QStringList{"Temperature", "Intensity", "Rate", "Distance"} << true
                                       << QByteArray("Time,Temperature,Intensity,Rate,Distance,Encoder\r\n");
    QTest::newRow("DOV") << QStringList{"Intensity", "Distance"} << false << QByteArray("Time,Intensity,Distance\r\n");
}

void TestDovLog::header()
{
    QFETCH(QStringList, titles);
    QFETCH(bool, encoder);
    QFETCH(QByteArray, line);
    QTemporaryDir folder;
    DovLog log(folder.path());
    log.vSetColumns(titles, encoder);
    log.vWriteHeader();
    QCOMPARE(log.oLastLines(), line);
    log.vWrite("a\r\n");
    log.vWriteHeader();  // a new timeline appends its header behind the lines already there
    QCOMPARE(oContents(log.oFileName()), line + "a\r\n" + line);
}

void TestDovLog::recordLines_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::newRow("time axis") << false;
    QTest::newRow("encoder axis") << true;
}

void TestDovLog::recordLines()
{
    QFETCH(bool, encoder);
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
    QVector<DovLog::Record> records;
    for (int i = 0; i < 150; ++i)
        records.append({i % 101, 30.0 + i / 8.0, 1234567.0 + i});
    const QList<QByteArray> lines = DovLog::oRecordLines(time, 41, 30000, records, encoder).split('\n');
    QCOMPARE(lines.size(), 151);
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines.at(0), QByteArray("04-03-2026 05:06:07.089,41,0,30000,30.000") + (encoder ? ",1.23457e+06" : "") + "\r");
    QCOMPARE(lines.at(1), QByteArray("04-03-2026 05:06:07.089,,1,,30.125") + (encoder ? ",1.23457e+06" : "") + "\r");
    for (int i = 0; i < 150; ++i) {
        QVERIFY(lines.at(i).startsWith("04-03-2026 05:06:07.089,"));
        QCOMPARE(lines.at(i).count(','), encoder ? 5 : 4);
    }
}

void TestDovLog::distanceLines()
{
    const QDateTime time(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
    const QByteArray lines = DovLog::oDistanceLines(time, 40, 24000, {1.5, 2.25, 100});
    QCOMPARE(lines, QByteArray("31-12-2026 23:59:59.999,40,,24000,1.500\r\n"
                               "31-12-2026 23:59:59.999,,,,2.250\r\n"
                               "31-12-2026 23:59:59.999,,,,100.000\r\n"));
    QVERIFY(DovLog::oDistanceLines(time, 40, 24000, {}).isEmpty());
    // A line profile of three samples: the first line whole, the others only the sample.
    QCOMPARE(DovLog::oProfileLines(time, 40, 24000, {7, 8, 9}, 12.5),
             QByteArray("31-12-2026 23:59:59.999,40,7,24000,12.500\r\n"
                        ",,8,,\r\n"
                        ",,9,,\r\n"));
}

void TestDovLog::clearAndLimit()
{
    QTemporaryDir folder;
    DovLog log(folder.path(), 100);
    QCOMPARE(log.oFileName(), folder.filePath(QStringLiteral("TESK_LOG.csv")));
    log.vSetColumns({"Distance"}, false);
    log.vWriteHeader();
    log.vWrite(QByteArray(60, 'a'));
    log.vCheckSize();  // 75 bytes: within the limit
    QCOMPARE(oContents(log.oFileName()).size(), 75);
    log.vWrite(QByteArray(60, 'b'));
    log.vCheckSize();  // 135 bytes: starts over with the header
    QCOMPARE(oContents(log.oFileName()), QByteArray("Time,Distance\r\n"));
    QCOMPARE(log.oLastLines(), QByteArray("Time,Distance\r\n"));

    log.vWrite("1\r\n");
    log.vClear();
    QCOMPARE(oContents(log.oFileName()), QByteArray("Time,Distance\r\n"));
    log.vTruncate();
    QCOMPARE(oContents(log.oFileName()), QByteArray());
    QVERIFY(log.oLastLines().isEmpty());
    log.vWrite("2\r\n");
    QCOMPARE(oContents(log.oFileName()), QByteArray("2\r\n"));
}

QTEST_GUILESS_MAIN(TestDovLog)
#include "tst_dov_log.moc"
