// The Delvo2 settings files offline: what a file holds (every parameter but the device's own
// texts, the distance, speed and intensity histories as three chart elements), the round trip
// of values, texts and histories, and the files that are refused or load only in part.
#include "SensorWindow.h"
#include "TestFiles.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

Morlix::SensorBasic delvoSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("DLVX618");
    return sensor;
}

// The samples of one plot as "x:y" texts.
QStringList samples(const SensorWindow& window, const char* signal)
{
    QStringList texts;
    const Utils::ValueOverTime* series = window.chart()->getData(window.nPlotOf(QLatin1String(signal)));
    for (int k = 0; k < series->size(); ++k)
        texts << QStringLiteral("%1:%2").arg(series->pxData()[k], 0, 'f', 0).arg(series->pyData()[k]);
    return texts;
}

// A window whose tree and charts differ from the catalogue's defaults.
void vFill(SensorWindow& window)
{
    PropertyAccess access(&window);
    access.vSetDouble(QStringLiteral("SwitchingThresholdA1"), 1234.0);
    access.vSetItem(QStringLiteral("Sensitivity"), 2);
    access.vSetValue(access.poProperty(QStringLiteral("SwitchOnDelay")), 321);
    access.vSetValue(access.poProperty(QStringLiteral("LocationTag")), QStringLiteral("Hall 7; gate=2 %"));
    access.vSetValue(access.poProperty(QStringLiteral("FirmwareRevisionReadOnly")), QStringLiteral("V9.9"));
    Utils::Charts::GenericChart* chart = window.chart();
    for (int k = 0; k < 3; ++k) {
        chart->vAppendDataRealTime(window.nPlotOf(QStringLiteral("distance")), 1000.0 + k, 5000.0 + k);
        chart->vAppendDataRealTime(window.nPlotOf(QStringLiteral("speed")), -20.0 - k, 5000.0 + k);
        chart->vAppendDataRealTime(window.nPlotOf(QStringLiteral("intensity")), 40.0 + k, 5000.0 + k);
    }
}

} // namespace

class TestDelvo2Files : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList prompts;

    QString savedFile()
    {
        SensorWindow window(delvoSensor());
        vFill(window);
        const QString path = dir.filePath(QStringLiteral("saved.wts"));
        if (!ChartSettingsFile(&window, window.oSettingsProfile()).bWrite(path))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QVERIFY(dir.isValid());
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            prompts << request.text;
            Utils::Prompt::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
    }
    void init() { prompts.clear(); }

    void documentHoldsThreeCharts()
    {
        const QString text = oRead(savedFile());
        QVERIFY(text.contains(QLatin1String("pluginid=\"IoLinkDelvo2family\"")));
        const int tree = text.indexOf(QLatin1String("<propertytreedata"));
        const int first = text.indexOf(QLatin1String("<chartdata1"));
        const int second = text.indexOf(QLatin1String("<chartdata2"));
        const int third = text.indexOf(QLatin1String("<chartdata3"));
        QVERIFY(tree > 0 && tree < first && first < second && second < third);
        // Texts are kept as text, the device's own texts are not stored.
        QVERIFY(text.contains(QLatin1String("LocationTag=Hall 7%3B gate%3D2 %25;")));
        QVERIFY(!text.contains(QLatin1String("ReadOnly=")));
        QVERIFY(text.contains(QLatin1String("SwitchOnDelay=321;")));
    }

    void roundTrip()
    {
        const QString path = savedFile();
        SensorWindow source(delvoSensor());
        vFill(source);
        SensorWindow window(delvoSensor());
        QVERIFY(window.bOpenSettings(path));
        QVERIFY(prompts.isEmpty());
        PropertyAccess access(&window);
        QCOMPARE(access.dValue(QStringLiteral("SwitchingThresholdA1")), 1234.0);
        QCOMPARE(access.nValue(QStringLiteral("Sensitivity")), 2);
        QCOMPARE(access.nValue(QStringLiteral("SwitchOnDelay")), 321);
        QCOMPARE(access.oValue(access.poProperty(QStringLiteral("LocationTag"))).toString(),
                 QStringLiteral("Hall 7; gate=2 %"));
        for (const char* signal : {"distance", "speed", "intensity"})
            QCOMPARE(samples(window, signal), samples(source, signal));
        QVERIFY(window.form()->chartToolbar->isEnabled());
    }

    void filesThatLoadInPart_data()
    {
        QTest::addColumn<QString>("pattern");  // what is taken out of or changed in a saved file
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("chartsTaken");
        QTest::addColumn<QString>("tag");       // the tag afterwards
        QTest::addColumn<int>("messages");
        QTest::newRow("no speed history") << "<chartdata2[^>]*/>" << "" << true << "Hall 7; gate=2 %" << 0;
        QTest::newRow("no parameters") << "<propertytreedata[^>]*/>" << "" << true << "***" << 0;
        // 33 bytes do not fit the tag's 32: the text is refused, never cut.
        QTest::newRow("tag too long") << "LocationTag=[^;]*;" << QStringLiteral("LocationTag=%1;").arg(QString(33, 'x'))
                                      << true << "***" << 1;
        QTest::newRow("two-byte characters over the tag")
            << "LocationTag=[^;]*;" << QStringLiteral("LocationTag=%1;").arg(QString(17, QChar(0x00E4))) << true << "***"
            << 1;
        QTest::newRow("tag of exactly 32 bytes")
            << "LocationTag=[^;]*;" << QStringLiteral("LocationTag=%1;").arg(QString(16, QChar(0x00E4))) << true
            << QString(16, QChar(0x00E4)) << 0;
    }
    void filesThatLoadInPart()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(bool, chartsTaken);
        QFETCH(QString, tag);
        QFETCH(int, messages);
        QString text = oRead(savedFile());
        text.replace(QRegularExpression(pattern), replacement);
        const QString path = dir.filePath(QStringLiteral("changed.wts"));
        vWrite(path, text.toUtf8());

        SensorWindow window(delvoSensor());
        const bool complete = QTest::currentDataTag() == QLatin1String("tag of exactly 32 bytes");
        QCOMPARE(window.bOpenSettings(path), complete);
        QCOMPARE(prompts.size(), messages);
        PropertyAccess access(&window);
        QCOMPARE(access.oValue(access.poProperty(QStringLiteral("LocationTag"))).toString(), tag);
        QCOMPARE(samples(window, "distance").size(), chartsTaken ? 3 : 0);
    }

    void otherFilesRefused_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("another family") << "IoLinkDelvo2family" << "IoLinkBrenafamily";
        QTest::newRow("another sensor") << "sensorid=\"DLVX618\"" << "sensorid=\"DLVS610\"";
        QTest::newRow("broken chart text") << "<chartdata3 data=\"" << "<chartdata3 data=\"x:";
    }
    void otherFilesRefused()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QString text = oRead(savedFile());
        QVERIFY(text.contains(pattern));
        text.replace(pattern, replacement);
        const QString path = dir.filePath(QStringLiteral("other.wts"));
        vWrite(path, text.toUtf8());
        SensorWindow window(delvoSensor());
        QVERIFY(!window.bOpenSettings(path));
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(PropertyAccess(&window).nValue(QStringLiteral("SwitchOnDelay")), 0);
        QCOMPARE(samples(window, "distance").size(), 0);
    }
};

QTEST_MAIN(TestDelvo2Files)
#include "tst_delvo2_files.moc"
