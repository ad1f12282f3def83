// One status cycle of the colour sensor: the requests of its frame and what their answers say,
// taken in request order; a missing or corrupted answer ends the cycle as missed.
#include "FennoStatus.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const char kHsl[] = "/130M0D0p3FF0002580640325B.";
const char kRgb[] = "/0A0M0D0sFF00FF14.";
const char kStatus[] = "/0A0M0W0005000243.";

} // namespace

class TestFennoStatus : public QObject
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void answers_data();
    void answers();
    void hue();
};

void TestFennoStatus::requests_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("live data") << true << QStringList{"/020D0p19.", "/020D0s1A.", "/000W48."};
    QTest::newRow("status only") << false << QStringList{"/020D0s1A.", "/000W48."};
}

void TestFennoStatus::requests()
{
    QFETCH(bool, live);
    QFETCH(QStringList, frames);
    QStringList sent;
    for (const AsciiRequest& request : FennoStatus::oRequests(live))
        sent << QString::fromStdString(request.frame());
    QCOMPARE(sent, frames);
}

void TestFennoStatus::answers_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("read");  // h: HSL, r: RGB, s: status
    QTest::newRow("every answer") << true << QStringList{kHsl, kRgb, kStatus} << true << "hrs";
    QTest::newRow("without live data") << false << QStringList{kRgb, kStatus} << true << "rs";
    QTest::newRow("leading bytes shift nothing") << false << QStringList{QString("zz") + kRgb, kStatus} << true << "rs";
    QTest::newRow("RGB missing: nothing after it") << true << QStringList{kHsl, "", kStatus} << false << "h";
    QTest::newRow("status with a wrong checksum: missed") << false << QStringList{kRgb, "/0A0M0W0005000244."} << false
                                                         << "r";
    QTest::newRow("HSL missing") << true << QStringList{"", kRgb, kStatus} << false << "";
}

void TestFennoStatus::answers()
{
    QFETCH(bool, live);
    QFETCH(QStringList, texts);
    QFETCH(bool, complete);
    QFETCH(QString, read);
    const std::vector<AsciiRequest> requests = FennoStatus::oRequests(live);
    std::vector<AsciiAnswer> answers;
    for (std::size_t i = 0; i < requests.size(); ++i)
        answers.push_back(AsciiAnswer::oFrom(texts.at(int(i)).toStdString(), requests[i].pattern()));
    const FennoStatus::Reading reading = FennoStatus::oRead(answers, live);
    QCOMPARE(reading.bComplete, complete);
    QCOMPARE(reading.bHsl, read.contains('h'));
    QCOMPARE(reading.bRgb, read.contains('r'));
    QCOMPARE(reading.bStatus, read.contains('s'));
    if (reading.bHsl)
        QCOMPARE(reading.oHsl, (std::array<int, 5>{1023, 0, 600, 100, 50}));
    if (reading.bRgb)
        QCOMPARE(reading.oRgb, (std::array<int, 3>{255, 0, 255}));
    if (reading.bStatus) {
        QCOMPARE(reading.nLeds, 5);
        QCOMPARE(reading.nError, 0);
        QCOMPARE(reading.nClass, 2);
    }
}

void TestFennoStatus::hue()
{
    QCOMPARE(FennoStatus::nHue(1023, 0, 600), 300);
    QCOMPARE(FennoStatus::nHue(100, 100, 100), -1);
    QCOMPARE(FennoStatus::nDecimalField("0M0W00050012", 8, 3), 1);
    QCOMPARE(FennoStatus::nDecimalField("0M0Wab", 4, 4), 0);
}

QTEST_MAIN(TestFennoStatus)
#include "tst_fenno_status.moc"
