// The Novra window's settings files: a ".wts" round trip through the form's save and open
// actions keeps every kind of tree value (fractions too) and the colour chart; a connected
// window writes a complete file to the sensor (fractions as hundredths); a file that is refused
// (another family's, another sensor's, not readable) or loads only in part writes nothing; the
// follow-up rules are back on however the load ended.
#include "NovraBench.h"
#include "TestFiles.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkNovrafamily/NovraColourChart.h"
#include "utils/charts/ValueOverTime.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using CorvelSensorPlugin::Core::NovraColourChart;

namespace {

QByteArray settingsFile(const QString& pluginId, const QString& sensorId, const QString& tree, bool chart)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root pluginid=\"%1\" sensorid=\"%2\">"
                                  "<pluginsettings><propertytreedata data=\"%3\"/>")
                       .arg(pluginId, sensorId, tree);
    if (chart)
        text += QStringLiteral("<chartdata data=\"\"/>");
    text += QStringLiteral("</pluginsettings></root>\n");
    return text.toUtf8();
}

const char* const kTree = "SwitchingPoint=5;BrightnessCorrection=0.500000;PinFunctionA2=3;";

} // namespace

class tst_novra_settings_file : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QVERIFY(m_oFolder.isValid());
    }

    // Saved from one window and opened in another, both offline: the whole numbers, the choice,
    // the fraction, the text and the chart's curves come back; nothing goes anywhere.
    void roundTripKeepsTreeAndChart()
    {
        const QString path = m_oFolder.filePath(QStringLiteral("round.wts"));
        {
            NovraBench bench;
            QVERIFY(bench.bStart());
            NovraTestWindow* window = bench.window.get();
            window->vSetPropertyValueQuietly(bench.property("SwitchingPoint"), 123);
            window->vSetPropertyValueQuietly(bench.property("BrightnessCorrection"), -1.25);
            window->vSetPropertyValueQuietly(bench.property("PinFunctionA2"), 3);
            window->vSetPropertyValueQuietly(bench.property("FunctionTag"), QStringLiteral("Line 4"));
            NovraColourChart::vShowSample(window->curves(), nullptr, 400, 800, 1020, 512, 1000.0);
            NovraColourChart::vShowSample(window->curves(), nullptr, 404, 8, 3, 600, 1035.0);
            bench.prompts.answerFile(path);
            window->form()->actionSave_Settings->trigger();
            QVERIFY2(bench.prompts.requests.size() == 1, qPrintable(bench.promptTexts().join('\n')));
        }
        const QString saved = oRead(path);
        QVERIFY(saved.contains(QLatin1String("pluginid=\"IoLinkNovrafamily\"")));
        QVERIFY(saved.contains(QLatin1String("sensorid=\"NCS 2\"")));
        QVERIFY(saved.contains(QLatin1String("<chartdata data=\"")));
        QVERIFY(saved.contains(QLatin1String("SwitchingPoint=123;")));

        NovraBench bench;
        QVERIFY(bench.bStart());
        const int from = bench.nFramesReceived();
        bench.prompts.answerFile(path);
        bench.window->form()->actionOpen_Settings->trigger();
        QVERIFY2(bench.prompts.requests.size() == 1, qPrintable(bench.promptTexts().join('\n')));
        QCOMPARE(bench.nInt("SwitchingPoint"), 123);
        QCOMPARE(bench.dValue("BrightnessCorrection"), -1.25);
        QCOMPARE(bench.nItem("PinFunctionA2"), 3);
        QCOMPARE(bench.text("FunctionTag"), QStringLiteral("Line 4"));
        const double values[][2] = {{400, 404}, {800, 8}, {1020, 3}, {512, 600}};
        const int curves[] = {NovraColourChart::RedCurve, NovraColourChart::GreenCurve, NovraColourChart::BlueCurve,
                              NovraColourChart::LightnessCurve};
        for (int curve = 0; curve < 4; ++curve) {
            const Utils::ValueOverTime* samples = bench.window->curves()->poCurve(curves[curve]);
            QCOMPARE(samples->size(), 2);
            QCOMPARE(samples->pyData()[0], values[curve][0]);
            QCOMPARE(samples->pyData()[1], values[curve][1]);
        }
        QVERIFY(!bench.window->bApplyingPcSettings());
        QCOMPARE(bench.framesReceived(from), QStringList());
    }

    // A complete file opened on a connected window goes to the sensor: the memory bank first,
    // the switching point and the fraction as hundredths among the rest; afterwards the
    // follow-up rules are on again.
    void completeFileGoesToTheSensor()
    {
        const QString path = m_oFolder.filePath(QStringLiteral("complete.wts"));
        vWrite(path, settingsFile(QStringLiteral("IoLinkNovrafamily"), QStringLiteral("NCS 2"), QLatin1String(kTree), true));
        NovraBench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override the current project"
        const int writes = bench.writes().size();
        QVERIFY(bench.window->bOpenSettings(path));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bProgressShown(); }, 20000));
        const QStringList written = bench.writes().mid(writes);
        QVERIFY(!written.isEmpty());
        QCOMPARE(written.first(), QStringLiteral("06 24 78 00 00 00"));
        QVERIFY2(written.contains(QStringLiteral("07 24 42 00 00 00 05")), qPrintable(written.join('\n')));
        QVERIFY2(written.contains(QStringLiteral("07 24 4C 00 00 00 32")), qPrintable(written.join('\n')));
        QCOMPARE(bench.dValue("BrightnessCorrection"), 0.5);
        QVERIFY(!bench.window->bApplyingPcSettings());
        QCOMPARE(bench.prompts.requests.size(), 1);
        QVERIFY(bench.window->isOnline());
    }

    // Refused files change nothing and write nothing, with the reason told.
    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("the other colour family's file")
            << settingsFile(QStringLiteral("IoLinkJostafamily"), QStringLiteral("NCS 2"), QLatin1String(kTree), true)
            << "The selected settings are not for the current sensor";
        QTest::newRow("another sensor's file")
            << settingsFile(QStringLiteral("IoLinkNovrafamily"), QStringLiteral("NCS 9"), QLatin1String(kTree), true)
            << "The selected settings are not for the current sensor";
        QTest::newRow("no root") << QByteArray("<?xml version=\"1.0\"?>\n<settings/>\n")
                                 << "The selected settings are corupted";
        QTest::newRow("not XML") << QByteArray("SwitchingPoint=5;") << "The selected settings are corupted";
    }
    void refusedFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = m_oFolder.filePath(QStringLiteral("refused.wts"));
        vWrite(path, content);
        NovraBench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        NovraColourChart::vShowSample(bench.window->curves(), nullptr, 1, 2, 3, 4);
        bench.prompts.answerButton(QMessageBox::Ok);
        const int writes = bench.writes().size();
        // The live data goes on adding samples; the chart's first stays.
        const QPointF first = bench.window->curves()->poCurve(NovraColourChart::LightnessCurve)->oFirst();
        QVERIFY(!bench.window->bOpenSettings(path));
        QTest::qWait(200);
        QCOMPARE(bench.writes().size(), writes);
        QCOMPARE(bench.nInt("SwitchingPoint"), 512);
        QCOMPARE(bench.nItem("PinFunctionA2"), 2);
        QCOMPARE(bench.window->curves()->poCurve(NovraColourChart::LightnessCurve)->oFirst(), first);
        QCOMPARE(bench.prompts.requests.size(), 2);
        QCOMPARE(bench.prompts.requests.at(1).title, QStringLiteral("Opening settings..."));
        QCOMPARE(bench.prompts.requests.at(1).text, message);
        QVERIFY(!bench.window->bApplyingPcSettings());
        QVERIFY(bench.window->isOnline());
    }

    // A file without its chart loads only in part: a connected window takes nothing from it and
    // writes nothing; an offline window takes its values. Either way the result is false and the
    // follow-up rules are on again.
    void partialFileWritesNothing_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected") << true;
        QTest::newRow("offline") << false;
    }
    void partialFileWritesNothing()
    {
        QFETCH(bool, connected);
        const QString path = m_oFolder.filePath(QStringLiteral("partial.wts"));
        vWrite(path, settingsFile(QStringLiteral("IoLinkNovrafamily"), QStringLiteral("NCS 2"), QLatin1String(kTree), false));
        NovraBench bench;
        QVERIFY(bench.bStart());
        if (connected) {
            QVERIFY(bench.bConnectForWrites());
            bench.prompts.answerButton(QMessageBox::Ok);
        }
        const int writes = bench.writes().size();
        const int before = bench.nInt("SwitchingPoint");
        QVERIFY(!bench.window->bOpenSettings(path));
        QTest::qWait(200);
        QCOMPARE(bench.writes().size(), writes);
        QCOMPARE(bench.nInt("SwitchingPoint"), connected ? before : 5);
        QCOMPARE(bench.dValue("BrightnessCorrection"), connected ? 1.5 : 0.5);
        QVERIFY(!bench.window->bApplyingPcSettings());
        if (connected)
            QVERIFY2(bench.prompts.requests.size() == 2, qPrintable(bench.promptTexts().join('\n')));
    }

private:
    QTemporaryDir m_oFolder;
};

QTEST_MAIN(tst_novra_settings_file)
#include "tst_novra_settings_file.moc"
