// The second build's settings files on a window of that build: the parameter text in tree order
// with the family's left-out and carried ids, doubles with "." under a German locale, the file's
// device type, template flag and visibility entries (ids that are no element names as keyed
// elements) written and read back, the text put into the tree, and a cut file refused.
#include "NoFamilyEntryPoints.h"
#include "PromptScript.h"
#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"
#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"

#include "propertybrowser/QtProperty.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>
#include <boost/property_tree/xml_parser.hpp>
#include <clocale>
#include <sstream>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("Kemofamily")

namespace {

const char kModel[] = "KS 30-D2";
// The analogue model: it has the exposure optimisation's choice.
const char kAnalogModel[] = "KS 30-A1";

class Window : public SecondBuildSerialWindow
{
public:
    explicit Window(const char* model = kModel)
        : SecondBuildSerialWindow(entry(model))
    {
        vSetupSecondBuildWindow();
    }
    // A switch of the builder's grammar added to the tree (the family's catalogue has none).
    void vAddSwitch(const char* id)
    {
        std::stringstream xml(std::string("<property><type>bool</type><id>") + id
                              + "</id><defaultvalue>0</defaultvalue></property>");
        boost::property_tree::ptree tree;
        boost::property_tree::read_xml(xml, tree, boost::property_tree::xml_parser::trim_whitespace);
        vBuildTreeGui(tree.get_child("property"), data()->poRootProperty, true);
    }

private:
    std::string oVersionPattern() const override { return "x"; }
    static Morlix::SensorBasic entry(const char* model)
    {
        Morlix::SensorBasic sensor;
        sensor.setName(model);
        return sensor;
    }
};

// The ids of the tree's enumerations and integers, in tree order.
QStringList numberIds(const Window& window)
{
    const PropertyAccess tree(&window);
    QStringList ids;
    for (QtProperty* property : window.oCollectSubProperties(window.data()->poRootProperty)) {
        const PropertyAccess::Kind kind = tree.eKind(property);
        if (kind == PropertyAccess::Kind::Enum || kind == PropertyAccess::Kind::Int)
            ids << property->propertyId();
    }
    return ids;
}

QStringList textIds(const QString& text)
{
    QStringList ids;
    for (const QString& piece : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ids << piece.section(QLatin1Char('='), 0, 0);
    return ids;
}

} // namespace

class TestSecondBuildSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }

    // Which of the tree's numbers the text leaves out: the family's ids, and a carried id right
    // after a left-out number (the positions count the tree's enumerations and integers).
    void leftOut_data()
    {
        QTest::addColumn<QList<int>>("byId");
        QTest::addColumn<QList<int>>("carried");
        QTest::addColumn<QList<int>>("absent");
        QTest::newRow("none") << QList<int>() << QList<int>() << QList<int>();
        QTest::newRow("by id") << QList<int>{0, 4} << QList<int>() << QList<int>{0, 4};
        QTest::newRow("carried after a left-out one") << QList<int>{0} << QList<int>{1} << QList<int>{0, 1};
        QTest::newRow("carried on through a chain") << QList<int>{0} << QList<int>{1, 2} << QList<int>{0, 1, 2};
        QTest::newRow("not carried after a written one") << QList<int>{0} << QList<int>{2} << QList<int>{0};
    }
    void leftOut()
    {
        QFETCH(QList<int>, byId);
        QFETCH(QList<int>, carried);
        QFETCH(QList<int>, absent);
        Window window;
        const QStringList numbers = numberIds(window);
        QVERIFY(numbers.size() > 5);
        SecondBuildSettingsFile::LeftOut leftOut;
        QStringList outIds;
        for (int at : byId)
            outIds << numbers.at(at);
        leftOut.fById = [outIds](const QString& id) { return outIds.contains(id); };
        for (int at : carried)
            leftOut.oCarriedIds << numbers.at(at);
        const QStringList written = textIds(SecondBuildSettingsFile::oParameterText(&window, leftOut));
        for (int at = 0; at < numbers.size(); ++at)
            QCOMPARE(written.contains(numbers.at(at)), !absent.contains(at));
    }

    // Doubles with six decimals and ".", bools 1/0, whatever the locale; no buttons or groups.
    void numbersUnderGermanLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        Window window;
        const PropertyAccess tree(&window);
        tree.vSetValue(tree.poProperty(QStringLiteral("1switchingOn")), 2.5);
        Window analog(kAnalogModel);
        analog.vAddSwitch("keylock");
        const PropertyAccess analogTree(&analog);
        analogTree.vSetValue(analogTree.poProperty(QStringLiteral("keylock")), true);
        analogTree.vSetValue(analogTree.poProperty(QStringLiteral("optimizeExposureTime")), 2);
        const QString text = SecondBuildSettingsFile::oParameterText(&window) + SecondBuildSettingsFile::oParameterText(&analog);
        std::setlocale(LC_NUMERIC, numeric.c_str());
        QLocale::setDefault(before);
        QVERIFY2(text.contains(QStringLiteral("1switchingOn=2.500000;")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("keylock=1;")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("optimizeExposureTime=2;")), qPrintable(text));
        QVERIFY(!textIds(text).contains(QStringLiteral("1teachWindow")));
        QVERIFY(!textIds(text).contains(QStringLiteral("output1")));
    }

    // Written and read back: the type, the template flag 0 and the visibility entries the window's
    // map has (an id that is no element name keyed), the map's others ignored.
    void roundTrip()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("s.wts"));
        const QMap<QString, int> map{{QString(), 1}, {QStringLiteral("1type"), 0}, {QStringLiteral("outputs"), 0},
                                     {QStringLiteral("sensor"), 1}};
        PromptScript prompts;
        QVERIFY(SecondBuildSettingsFile::bSave(nullptr, fileName, QStringLiteral("Kemofamily"), QLatin1String(kModel),
                                               QStringLiteral("1delayOn=6;"), 3, map));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        QVERIFY2(xml.contains("<propertytreedata data=\"1delayOn=6;\"/>\n        <type data=\"3\"/>\n"
                              "        <template data=\"0\"/>\n        <outputs data=\"0\"/>\n"
                              "        <sensor data=\"1\"/>\n        <visibility id=\"\" data=\"1\"/>\n"
                              "        <visibility id=\"1type\" data=\"0\"/>\n"),
                 xml.constData());
        SecondBuildSettingsFile::Content content;
        QVERIFY(SecondBuildSettingsFile::bRead(nullptr, fileName, QStringLiteral("Kemofamily"), QLatin1String(kModel),
                                               {{QStringLiteral("1type"), 1}, {QStringLiteral("outputs"), 1},
                                                {QStringLiteral("analog"), 1}},
                                               &content));
        QVERIFY(content.bPluginSettings && content.bParameterText && content.bType);
        QCOMPARE(content.oParameterText, QStringLiteral("1delayOn=6;"));
        QCOMPARE(content.nType, 3);
        QCOMPARE(content.nTemplate, 0);
        QCOMPARE(content.oVisibility, (QMap<QString, int>{{QStringLiteral("1type"), 0}, {QStringLiteral("outputs"), 0}}));
        QVERIFY(prompts.messages().isEmpty());
    }

    // A file cut in the middle, or another sensor's: told, nothing read.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("told");
        const QByteArray whole = "<?xml version=\"1.0\"?><root pluginid=\"Kemofamily\" sensorid=\"KS 30-D2\">"
                                 "<pluginsettings><propertytreedata data=\"1delayOn=6;\"/><type data=\"3\"/>"
                                 "</pluginsettings></root>";
        QTest::newRow("cut") << whole.left(whole.size() / 2) << QStringLiteral("The selected settings are corupted");
        QByteArray other = whole;
        other.replace("KS 30-D2", "KS 30-A1");
        QTest::newRow("other sensor") << other << QStringLiteral("The selected settings are not for the current sensor");
    }
    void refused()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, told);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("s.wts"));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        PromptScript prompts;
        SecondBuildSettingsFile::Content content;
        QVERIFY(!SecondBuildSettingsFile::bRead(nullptr, fileName, QStringLiteral("Kemofamily"), QLatin1String(kModel),
                                                {}, &content));
        QCOMPARE(prompts.messages(), QStringList{told});
        QVERIFY(!content.bParameterText);
    }

    // The text into the tree by each property's kind; a piece without "=" and an unknown id are
    // skipped; enumerations are handed on.
    void apply()
    {
        Window window(kAnalogModel);
        window.vAddSwitch("keylock");
        const PropertyAccess tree(&window);
        tree.vSetValue(tree.poProperty(QStringLiteral("filter")), 5);
        QStringList enumerations;
        SecondBuildSettingsFile::vApply(&window,
                                        QStringLiteral("filter;0v=7.25;filterFunction=1;nosuch=3;exposerTime=1250;"
                                                       "keylock=1;optimizeExposureTime=2;"),
                                        [&enumerations](QtProperty* property, int value) {
                                            enumerations << property->propertyId() + QLatin1Char('=') + QString::number(value);
                                        });
        QCOMPARE(tree.nValue(QStringLiteral("filter")), 5);
        QCOMPARE(tree.dValue(QStringLiteral("0v")), 7.25);
        QCOMPARE(tree.nValue(QStringLiteral("filterFunction")), 1);
        QCOMPARE(tree.nValue(QStringLiteral("exposerTime")), 1250);
        QVERIFY(tree.oValue(tree.poProperty(QStringLiteral("keylock"))).toBool());
        QCOMPARE(enumerations, QStringList{QStringLiteral("optimizeExposureTime=2")});
    }

    void elementNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("name");
        QTest::newRow("plain") << "jamMonitoring" << true;
        QTest::newRow("digit first") << "1type" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("xml reserved") << "xmlThing" << false;
        QTest::newRow("dot and dash") << "a.b-c_d" << true;
    }
    void elementNames()
    {
        QFETCH(QString, id);
        QFETCH(bool, name);
        QCOMPARE(SecondBuildSettingsFile::bElementName(id), name);
    }
};

QTEST_MAIN(TestSecondBuildSettingsFile)
#include "tst_second_build_settings_file.moc"
