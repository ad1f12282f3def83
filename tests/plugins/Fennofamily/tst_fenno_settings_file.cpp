// The colour sensor's settings files as its window writes and reads them: files the window wrote
// (kept beside this test) open into a window offline and are written again byte for byte.
#include "FennoTreeTable.h"
#include "PromptScript.h"
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

class TestFennoSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writtenAgain_data();
    void writtenAgain();
};

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestFennoSettingsFile::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

void TestFennoSettingsFile::writtenAgain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("expertMenu");
    QTest::addColumn<int>("filter");
    QTest::addColumn<double>("saturationHigh");
    // Assignment with the expert menu, the charts with samples, fractional thresholds.
    QTest::newRow("assignment, expert menu") << "assignment-expert.wts" << 1 << 9 << 61.25;
    // HSL detection, simple menu (the filter not stored keeps its default), user-defined window
    // sizes, the charts empty.
    QTest::newRow("HSL detection, simple menu") << "hsl-simple.wts" << 0 << 6 << 40.0;
}

void TestFennoSettingsFile::writtenAgain()
{
    QFETCH(QString, file);
    QFETCH(int, expertMenu);
    QFETCH(int, filter);
    QFETCH(double, saturationHigh);
    const QString written = QStringLiteral(FENNO_TEST_DATA "/") + file;
    const QByteArray before = contents(written);
    QVERIFY2(!before.isEmpty(), qPrintable(written));
    Morlix::SensorBasic sensor;
    sensor.setName("FC 30 colour sensor");
    auto window = std::make_unique<SensorWindow>(sensor);
    PromptScript prompts;
    // The window's own Open Settings, the file chosen: offline nothing is asked or told.
    prompts.answerFile(written);
    window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(window->oEntryValue(FennoTreeTable::ExpertMenu).toInt(), expertMenu);
    QCOMPARE(window->oEntryValue(FennoTreeTable::Filter).toInt(), filter);
    QCOMPARE(window->thresholds()->high(2, Utils::ThresholdsData::Saturation), saturationHigh);

    QTemporaryDir folder;
    const QString again = folder.filePath(QStringLiteral("again.wts"));
    prompts.answerFile(again);
    window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(contents(again), before);
}

QTEST_MAIN(TestFennoSettingsFile)
#include "tst_fenno_settings_file.moc"
