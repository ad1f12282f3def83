// The settings files of the Ostra and Zarko windows (built with one plug-in's entry points, this
// program tests that plug-in's window): a round trip keeps the tags, hex texts and fractions and
// never holds the password or a "LaserClass" switch; a password in a file is not taken; another
// family's file is refused; against the simulated device a loaded file is written back, a corrupt
// one sends nothing.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "TestFiles.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using namespace CorvelSensorPlugin::Core;

namespace {

struct Family
{
    const char* pcPlugin;
    const char* pcOther;   // the other plug-in of the folder
    const char* pcSensor;
    const char* pcDevice;
    const char* pcDouble;  // a fraction entry and a value it keeps (none: the family has none)
    double dValue;
    const char* pcTag;
};

const Family& family()
{
    static const QMap<QString, Family> table{
        {"IoLinkOstrafamily", {"IoLinkOstrafamily", "IoLinkZarkofamily", "Ostra RW-1", "ostra-rfid.json", nullptr, 0.0, "AppSpecificTag"}},
        {"IoLinkZarkofamily", {"IoLinkZarkofamily", "IoLinkOstrafamily", "Zarko MB-8", "zarko-multibeam.json", "Hysteresis", 12.5, "ApplicationSpecificTag"}}};
    return *table.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
}

Morlix::SensorBasic groupSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName(family().pcSensor);
    return sensor;
}

const char* LaserNode = "<node><type>bool</type><id>LaserClassIndicator</id><text><en>Laser</en><de>Laser</de></text>"
                        "<defaultvalue>0</defaultvalue><readonly>false</readonly><index>90</index><subIndex>0</subIndex>"
                        "<size>6</size></node>";

boost::property_tree::ptree node(const char* xml)
{
    std::istringstream stream(xml);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree.get_child("node");
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void vWriteText(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

struct Values
{
    QString tag, hex, password;
    double fraction;
    bool laser;
};

void vSet(SensorWindow& window, const Values& values)
{
    const PropertyAccess tree(&window);
    const SensorWindowData* d = window.data();
    window.enableTreeDataHandling(false);
    d->poEditStringManager->setValue(tree.poProperty(family().pcTag), values.tag);
    window.hexDataManager()->setValue(tree.poProperty("CQ1SIODatatocompare"), values.hex);
    window.passwordManager()->setValue(tree.poProperty("Password"), values.password);
    if (family().pcDouble)
        d->poDoubleManager->setValue(tree.poProperty(family().pcDouble), values.fraction);
    d->poBoolManager->setValue(tree.poProperty("LaserClassIndicator"), values.laser);
    window.enableTreeDataHandling(true);
}

void vCompare(SensorWindow& window, const Values& values)
{
    const PropertyAccess tree(&window);
    QCOMPARE(window.data()->poEditStringManager->value(tree.poProperty(family().pcTag)), values.tag);
    QCOMPARE(window.hexDataManager()->value(tree.poProperty("CQ1SIODatatocompare")), values.hex);
    QCOMPARE(window.passwordManager()->value(tree.poProperty("Password")), values.password);
    if (family().pcDouble)
        QCOMPARE(tree.dValue(family().pcDouble), values.fraction);
    QCOMPARE(window.data()->poBoolManager->value(tree.poProperty("LaserClassIndicator")), values.laser);
}

} // namespace

class TestOstraGroupSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QVERIFY(m_oDir.isValid());
    }

    void roundTrip()
    {
        SensorWindow window(groupSensor());
        window.vBuildTreeGui(node(LaserNode), window.data()->poRootProperty, true);
        const Values saved{"A;b=c%", "00FF00FF", "1234", family().dValue, true};
        vSet(window, saved);
        const QString path = m_oDir.filePath(QStringLiteral("round.wts"));
        PromptScript prompts;
        prompts.answerFile(path);
        window.vSaveSettings();
        const QString text = fileText(path);
        QVERIFY2(text.contains(QStringLiteral("pluginid=\"%1\"").arg(family().pcPlugin)), qPrintable(text));
        QVERIFY2(text.contains(QString::fromLatin1(family().pcTag) + QStringLiteral("=A%3Bb%3Dc%25;")), qPrintable(text));
        QVERIFY(text.contains("CQ1SIODatatocompare=00FF00FF;"));
        if (family().pcDouble)
            QVERIFY(text.contains(QStringLiteral("%1=%2;").arg(family().pcDouble, QString::number(family().dValue, 'f', 6))));
        QVERIFY(!text.contains("Password"));
        QVERIFY(!text.contains("1234"));
        QVERIFY(!text.contains("LaserClass"));
        QVERIFY(!text.contains("ReadOnly="));
        QVERIFY(!text.contains("chartdata"));

        // A password put into the file is not taken; the rest comes back.
        vWriteText(path, QString(text).replace("CQ1SIODatatocompare=", "Password=999;CQ1SIODatatocompare="));
        vSet(window, {"x", "11111111", "5678", 1.0, false});
        QVERIFY(window.bOpenSettings(path));
        vCompare(window, {saved.tag, saved.hex, "5678", saved.fraction, false});
    }

    // Another family's file, and a corrupt one, are refused with the message; nothing changes.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        const QString other = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><root pluginid=\"%1\" sensorid=\"%2\">"
                                             "<pluginsettings><propertytreedata data=\"ApplicationSpecificTag=other;\"/>"
                                             "</pluginsettings></root>");
        QTest::newRow("other family") << other.arg(family().pcOther, family().pcSensor)
                                      << "The selected settings are not for the current sensor";
        QTest::newRow("other sensor") << other.arg(family().pcPlugin, "Other")
                                      << "The selected settings are not for the current sensor";
        QTest::newRow("corrupt") << QString(other.arg(family().pcPlugin, family().pcSensor)).left(120)
                                 << "The selected settings are corupted";
    }
    void refusedFiles()
    {
        QFETCH(QString, content);
        QFETCH(QString, message);
        SensorWindow window(groupSensor());
        const QString path = m_oDir.filePath(QStringLiteral("refused.wts"));
        vWriteText(path, content);
        PromptScript prompts;
        const QString before = window.data()->poEditStringManager->value(PropertyAccess(&window).poProperty(family().pcTag));
        QVERIFY(!window.bOpenSettings(path));
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().text, message);
        QCOMPARE(window.data()->poEditStringManager->value(PropertyAccess(&window).poProperty(family().pcTag)), before);
    }

    // Connected: a whole file is written on to the sensor; a corrupt one, or one that loads in
    // part, sends nothing.
    void writeBack()
    {
        SensorWindowBench<SensorWindow> bench;
        QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QString::fromLatin1(family().pcDevice), QStringList(),
                             [] { return new SensorWindow(groupSensor()); }));
        PromptScript prompts;
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.window->data()->poPortCombo->setCurrentIndex(2);
        bench.window->actionConnectSensor(2);
        QVERIFY(bench.window->isOnline());
        const QString path = m_oDir.filePath(QStringLiteral("online.wts"));
        prompts.answerFile(path);
        bench.window->vSaveSettings();
        const QString text = fileText(path);

        const QString broken = m_oDir.filePath(QStringLiteral("broken.wts"));
        vWriteText(broken, text.left(text.size() / 2));
        const QString partial = m_oDir.filePath(QStringLiteral("partial.wts"));
        vWriteText(partial, QString(text).replace("<propertytreedata", "<other"));
        for (const QString& file : {broken, partial}) {
            const int from = bench.nFramesReceived();
            prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override ..."
            QVERIFY(!bench.window->bOpenSettings(file));
            QTest::qWait(200);
            for (const QString& frame : bench.framesReceived(from))
                QVERIFY2(!frame.contains(QLatin1String(" 24 ")), qPrintable(frame));
        }

        const int writes = bench.writes().size();
        prompts.answerButton(QMessageBox::Ok);
        QVERIFY(bench.window->bOpenSettings(path));
        QVERIFY(bench.writes().size() > writes);
        QVERIFY(bench.window->isOnline());
    }

private:
    QTemporaryDir m_oDir;
};

QTEST_MAIN(TestOstraGroupSettings)
#include "tst_ostragroup_settings.moc"
