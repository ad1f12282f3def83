// The register sensor's settings text: what is written, and how a text's header and lines are
// read (letter case, a missing field, an output mode out of range, empty values kept).
#include "plugins/amselsensors/protocol/AmselSettingsText.h"

#include <QtTest>

using namespace AmselSensorPlugin::Core;

class TestAmselSettingsText : public QObject
{
    Q_OBJECT
private slots:
    void written()
    {
        AmselSettingsText::Contents contents;
        contents.oPlugin = QStringLiteral("AmselSensors");
        contents.oSensor = QStringLiteral("RKS 20");
        contents.nOutputMode = 3;
        contents.oValues = QStringList{"1", "0", "50"};
        contents.oChart = QStringLiteral("1,2");
        contents.oGeometry = QByteArray("g\n", 2);
        contents.oState = QByteArray("s\0t", 3);
        QCOMPARE(AmselSettingsText::oWrite(contents),
                 QByteArray("pluginid=\"AmselSensors\"\nsensorid=\"RKS 20\"\nOUTPUT=\"3\"\n1,0,50\n1,2\ng\n|s") + '\0' + 't');
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("as written") << QByteArray("pluginid=\"AmselSensors\"\nsensorid=\"RKS 20\"\nOUTPUT=\"2\"\n1,0,50\n\n|")
                                    << "AmselSensors" << "RKS 20" << 2 << QStringList{"1", "0", "50"};
        QTest::newRow("other letter case") << QByteArray("PLUGINID=\"AmselSensors\"\nSensorid=\"RKS 20\"\noutput=\"1\"\n4\n")
                                           << "AmselSensors" << "RKS 20" << 1 << QStringList{"4"};
        QTest::newRow("mode 7 is 0") << QByteArray("pluginid=\"A\"\nsensorid=\"B\"\nOUTPUT=\"7\"\n1\n") << "A" << "B" << 0
                                     << QStringList{"1"};
        QTest::newRow("mode -1 kept") << QByteArray("pluginid=\"A\"\nsensorid=\"B\"\nOUTPUT=\"-1\"\n1\n") << "A" << "B" << -1
                                      << QStringList{"1"};
        QTest::newRow("no mode") << QByteArray("pluginid=\"A\"\nsensorid=\"B\"\n\n1\n") << "A" << "B" << 0 << QStringList{"1"};
        QTest::newRow("empty values kept") << QByteArray("pluginid=\"A\"\nsensorid=\"B\"\nOUTPUT=\"0\"\n1,,3\n") << "A" << "B"
                                           << 0 << QStringList{"1", "", "3"};
    }

    void read()
    {
        QFETCH(QByteArray, text);
        const AmselSettingsText::Contents contents = AmselSettingsText::oRead(text);
        QTEST(contents.oPlugin, "plugin");
        QTEST(contents.oSensor, "sensor");
        QTEST(contents.nOutputMode, "mode");
        QTEST(contents.oValues, "values");
    }
};

QTEST_APPLESS_MAIN(TestAmselSettingsText)
#include "tst_amsel_settings_text.moc"
