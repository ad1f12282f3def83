// The family policy of the common catalogue tree builder: decimals of fractional values,
// counters whose edits stay in the window, nodes lacking required keys, choice strings that keep
// their choice across a language change, bools from whole numbers, buttons with a default text.
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "utils/ButtonManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ButtonManager.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using CorvelSensorPlugin::Core::SensorWindowBase;
using CorvelSensorPlugin::Core::TreeBuildPolicy;

namespace {

class PolicyWindow : public SensorWindowBase
{
public:
    explicit PolicyWindow(const TreeBuildPolicy& policy)
        : SensorWindowBase(Morlix::SensorBasic())
    {
        vSetTreePolicy(policy);
        vSetLanguage("en");
        vSetRootProperty(data()->poGroupManager->addProperty(QStringLiteral("root")));
        data()->poRootProperty->setPropertyId(QStringLiteral("root"));
        enableTreeDataHandling(true);
    }

    // Builds every child of <tree> below the root.
    void vBuild(const std::string& xml)
    {
        std::istringstream stream("<tree>" + xml + "</tree>");
        boost::property_tree::read_xml(stream, m_oTree, boost::property_tree::xml_parser::no_comments);
        if (treeBuildPolicy().bLinkedNodes)
            vMapTreeNodes(m_oTree.get_child("tree"), std::string());
        for (const auto& child : m_oTree.get_child("tree"))
            vBuildTreeGui(child.second, data()->poRootProperty, true);
    }
    void vRetranslate(const std::string& language)
    {
        vSetLanguage(language);
        for (const auto& child : m_oTree.get_child("tree"))
            vRetranslateTreeGui(child.second);
    }
    QtProperty* poFind(const char* id) const { return poFindSubProperty(data()->poRootProperty, id); }

    void prepareForDelayChange(QtProperty* property, const QVariant&) override { m_oEdited.append(property->propertyId()); }

    QStringList m_oEdited;

private:
    Tree m_oTree;
};

const char* const Address = "<index>60</index><subIndex>0</subIndex><size>7</size>";

std::string node(const std::string& type, const std::string& id, const std::string& extra)
{
    return "<property><text><en>" + id + "</en></text><type>" + type + "</type><id>" + id + "</id>" + extra
           + "</property>";
}

} // namespace

class tst_tree_build_policy : public QObject
{
    Q_OBJECT
private slots:
    // Texts and items borrowed from other nodes by id, the items' device values, buttons; what
    // cannot be built is left out and the rest of the tree stands.
    void linkedNodes()
    {
        TreeBuildPolicy rules;
        rules.bLinkedNodes = true;
        rules.bRealInts = true;
        rules.bButtonNodes = true;
        PolicyWindow window(rules);
        const std::string items = "<items><item><text><en>Low</en><de>Tief</de></text><realInt>5</realInt></item>"
                                  "<item><text><en>High</en></text><realInt>10</realInt></item>"
                                  "<item><text><en>Custom</en></text><realInt>-1</realInt></item></items>";
        const std::string plain = "<items><item><text><en>A</en></text></item>"
                                  "<item><text><en>B</en></text><realInt>abc</realInt></item></items>";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("enumerator Bare has no items")));
        window.vBuild(node("enumerator", "Mode1", items + "<defaultvalue>1</defaultvalue>")
                      + "<property><type>enumerator</type><id>Mode2</id><textlike>Mode1</textlike>"
                        "<itemslike>Mode1</itemslike>" + plain + "</property>"
                      + node("enumerator", "Plain", plain)
                      + node("enumerator", "Lost", "<itemslike>Nowhere</itemslike>" + items
                                                       + node("int", "LostChild", "<max>9</max>"))
                      + node("enumerator", "Bare", "")
                      + node("button", "Teach", "<caption><text><en>Go</en><de>Los</de></text></caption>")
                      + node("double", "Gain", "<max>9</max><defaultvalue>2.5</defaultvalue>"));
        QtProperty* mode2 = window.poFind("Mode2");
        QVERIFY(mode2);
        QCOMPARE(mode2->propertyName(), QStringLiteral("Mode1"));
        QCOMPARE(window.data()->poEnumManager->enumNames(mode2),
                 (QStringList{QStringLiteral("Low"), QStringLiteral("High"), QStringLiteral("Custom")}));
        QCOMPARE(window.realInts().realInts(QStringLiteral("Mode2")), (QList<int>{5, 10, -1}));
        QCOMPARE(window.nRealValue(QStringLiteral("Mode1")), 10);
        QCOMPARE(window.realInts().realInts(QStringLiteral("Plain")), (QList<int>{-2, 0}));
        QCOMPARE(window.nRealValue(QStringLiteral("Plain"), 0), 0);
        QCOMPARE(window.nRealValue(QStringLiteral("Nothing")), -1);
        QVERIFY(!window.poFind("Lost") && !window.poFind("LostChild") && !window.poFind("Bare"));
        QVERIFY(!window.realInts().bContains(QStringLiteral("Lost")));
        QtProperty* teach = window.poFind("Teach");
        QVERIFY(teach);
        QCOMPARE(teach->propertyManager(), window.data()->poButtonManager);
        QCOMPARE(window.data()->poButtonManager->value(teach), QStringLiteral("Go"));
        QCOMPARE(window.data()->poDoubleManager->value(window.poFind("Gain")), 2.5);

        window.vRetranslate("de");
        QCOMPARE(window.data()->poEnumManager->enumNames(mode2).first(), QStringLiteral("Tief"));
        QCOMPARE(window.data()->poEnumManager->enumNames(mode2).at(1), QStringLiteral("High"));
        QCOMPARE(window.data()->poEnumManager->value(window.poFind("Mode1")), 1);
        QCOMPARE(window.data()->poButtonManager->value(teach), QStringLiteral("Los"));
    }

    void realIntLookups_data()
    {
        QTest::addColumn<QList<int>>("realInts");
        QTest::addColumn<int>("deviceValue");
        QTest::addColumn<int>("index");   // of the device value, -1 none
        QTest::addColumn<int>("custom");  // the custom item
        QTest::newRow("value of an item") << QList<int>{5, 10, -1} << 10 << 1 << 2;
        QTest::newRow("no item: custom") << QList<int>{5, 10, -1} << 7 << -1 << 2;
        QTest::newRow("item 7 without a mark") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << 9 << -1 << 7;
        QTest::newRow("no custom item") << QList<int>{0, 1} << 9 << -1 << -1;
    }
    void realIntLookups()
    {
        QFETCH(QList<int>, realInts);
        CorvelSensorPlugin::Core::EnumeratorRealInts table;
        table.vAdd(QStringLiteral("E"), realInts);
        QFETCH(int, deviceValue);
        QTEST(table.nIndexOfRealValue(QStringLiteral("E"), deviceValue), "index");
        QTEST(table.nCustomIndex(QStringLiteral("E")), "custom");
        QCOMPARE(table.nLastEnumIndex(QStringLiteral("E")), realInts.size() - 1);
        QCOMPARE(table.nLastEnumIndex(QStringLiteral("F")), -1);
    }

    void doubleDecimals_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("decimals");
        QTest::newRow("manager default") << -1 << -1;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("three") << 3 << 3;
    }
    void doubleDecimals()
    {
        QFETCH(int, policy);
        QFETCH(int, decimals);
        if (decimals < 0) {
            QtDoublePropertyManager plain;
            decimals = plain.decimals(plain.addProperty(QStringLiteral("plain")));
        }
        TreeBuildPolicy rules;
        rules.nDoubleDecimals = policy;
        PolicyWindow window(rules);
        window.vBuild(node("double", "Level", std::string(Address) + "<min>0</min><max>10</max><defaultvalue>3</defaultvalue>"));
        QtProperty* level = window.poFind("Level");
        QVERIFY(level);
        QCOMPARE(window.data()->poDoubleManager->decimals(level), decimals);
        QCOMPARE(window.data()->poDoubleManager->value(level), 3.0);
    }

    // A counter is shown, but setting it (the sensor's count arriving) is no edit to send.
    void counterEditsStayInWindow()
    {
        TreeBuildPolicy rules;
        rules.oCounterIds = QStringList{QStringLiteral("CrashCounter")};
        PolicyWindow window(rules);
        const std::string range = std::string(Address) + "<min>0</min><max>65535</max>";
        window.vBuild(node("int", "CrashCounter", range) + node("int", "Delay", range));
        QtProperty* counter = window.poFind("CrashCounter");
        QtProperty* delay = window.poFind("Delay");
        QVERIFY(counter && delay);
        QCOMPARE(counter->propertyManager(), window.data()->poCounterManager);
        window.data()->poCounterManager->setValue(counter, 12);
        window.data()->poIntManager->setValue(delay, 5);
        QCOMPARE(window.m_oEdited, QStringList{QStringLiteral("Delay")});
        QCOMPARE(window.data()->poCounterManager->value(counter), 12);
        QVERIFY(window.addressMap().contains(QStringLiteral("CrashCounter")));
    }

    void incompleteNodes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("id");
        QTest::newRow("no address") << QString::fromStdString(node("int", "Gap", "<index>60</index><size>6</size>"))
                                    << "Gap";
        QTest::newRow("enumerator without items")
            << QString::fromStdString(node("enumerator", "Mode", Address)) << "Mode";
        QTest::newRow("text without default value")
            << QString::fromStdString(node("string", "Tag", std::string(Address) + "<readonly>true</readonly>")) << "Tag";
        QTest::newRow("choice string without items")
            << QString::fromStdString(
                   node("string", "Pick", std::string(Address) + "<readonly>false</readonly><defaultvalue>a</defaultvalue>"))
            << "Pick";
    }
    // With the policy, a node lacking a required key is skipped with one log line and the nodes
    // after it are built; the sub-nodes of a skipped node go with it.
    void incompleteNodes()
    {
        QFETCH(QString, xml);
        QFETCH(QString, id);
        TreeBuildPolicy rules;
        rules.bSkipIncompleteNodes = true;
        PolicyWindow window(rules);
        const std::string after = node("int", "After", Address);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("node skipped: .*%1").arg(id)));
        std::string broken = xml.toStdString();
        broken.insert(broken.size() - std::string("</property>").size(), node("int", "Child", Address));
        window.vBuild(broken + after);
        QVERIFY(!window.poFind(id.toLatin1().constData()));
        QVERIFY(!window.poFind("Child"));
        QVERIFY(!window.addressMap().contains(id));
        QVERIFY(window.poFind("After"));
    }
    // Number nodes of a size the policy does not name are skipped with one log line; texts keep
    // their sizes.
    void numberSizes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("built");
        QTest::newRow("one byte") << "int" << "6" << true;
        QTest::newRow("two bytes") << "double" << "7" << true;
        QTest::newRow("four bytes") << "int" << "9" << false;
        QTest::newRow("not a number") << "bool" << "x" << false;
        QTest::newRow("text") << "string" << "37" << true;
    }
    void numberSizes()
    {
        QFETCH(QString, type);
        QFETCH(QString, size);
        QFETCH(bool, built);
        TreeBuildPolicy rules;
        rules.bSkipIncompleteNodes = true;
        rules.oNumberSizes = {6, 7};
        PolicyWindow window(rules);
        if (!built)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("node skipped: node Value has the size")));
        window.vBuild(node(type.toStdString(), "Value",
                           "<index>60</index><subIndex>0</subIndex><size>" + size.toStdString()
                               + "</size><readonly>true</readonly><defaultvalue>1</defaultvalue>"));
        QCOMPARE(window.poFind("Value") != nullptr, built);
        QCOMPARE(window.addressMap().contains(QStringLiteral("Value")), built);
    }

    // Without the policy the builder stays lenient: the node is made with empty texts.
    void incompleteNodeBuiltWithoutPolicy()
    {
        PolicyWindow window{TreeBuildPolicy()};
        window.vBuild(node("int", "Gap", "<index>60</index><size>6</size>"));
        QVERIFY(window.poFind("Gap"));
    }

    void choiceStringKeepsItsChoice_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("third item") << "Three" << "Drei";
        QTest::newRow("first item") << "One" << "Eins";
        QTest::newRow("text in no list") << "Custom" << "Custom";
    }
    void choiceStringKeepsItsChoice()
    {
        QFETCH(QString, english);
        QFETCH(QString, german);
        TreeBuildPolicy rules;
        rules.bChoiceStrings = true;
        PolicyWindow window(rules);
        const std::string items = "<items><a><en>One</en><de>Eins</de></a><b><en>Two</en><de></de></b>"
                                  "<c><en>Three</en><de>Drei</de></c></items>";
        window.vBuild(node("string", "Pick", std::string(Address) + "<readonly>false</readonly><defaultvalue>One</defaultvalue>" + items));
        QCOMPARE(window.propertyItems().value(QStringLiteral("Pick")),
                 (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
        QtProperty* pick = window.poFind("Pick");
        QVERIFY(pick);
        window.data()->poEditStringManager->setValue(pick, english);
        window.vRetranslate("de");
        QCOMPARE(window.data()->poEditStringManager->value(pick), german);
        // An empty German text falls back to the English one.
        QCOMPARE(window.propertyItems().value(QStringLiteral("Pick")),
                 (QStringList{QStringLiteral("Eins"), QStringLiteral("Two"), QStringLiteral("Drei")}));
    }
    void choiceStringsNotKeptWithoutPolicy()
    {
        PolicyWindow window{TreeBuildPolicy()};
        window.vBuild(node("string", "Pick",
                           std::string(Address) + "<readonly>false</readonly><defaultvalue>One</defaultvalue>"
                                                  "<items><a><en>One</en><de>Eins</de></a></items>"));
        QVERIFY(window.propertyItems().isEmpty());
        window.vRetranslate("de");
        QCOMPARE(window.data()->poEditStringManager->value(window.poFind("Pick")), QStringLiteral("One"));
    }
    // Skipped ids leave no trace: no property, no address, no sub-nodes; the nodes after them
    // are built. Without the policy the same node is an ordinary one.
    void skippedIds_data()
    {
        QTest::addColumn<bool>("skipped");
        QTest::newRow("skipped") << true;
        QTest::newRow("not named") << false;
    }
    void skippedIds()
    {
        QFETCH(bool, skipped);
        TreeBuildPolicy rules;
        if (skipped)
            rules.oSkippedIds = QStringList{QStringLiteral("CrashCounter")};
        PolicyWindow window(rules);
        std::string counter = node("int", "CrashCounter", Address);
        counter.insert(counter.size() - std::string("</property>").size(), node("int", "Child", Address));
        window.vBuild(counter + node("int", "After", Address));
        QCOMPARE(window.poFind("CrashCounter") != nullptr, !skipped);
        QCOMPARE(window.poFind("Child") != nullptr, !skipped);
        QCOMPARE(window.addressMap().contains(QStringLiteral("CrashCounter")), !skipped);
        QVERIFY(window.poFind("After"));
    }

    // With the policy an enumerator is marked "readOnly" unless its node says "false"; without
    // it no enumerator is marked.
    void enumeratorReadOnlyTip_data()
    {
        QTest::addColumn<bool>("policy");
        QTest::addColumn<QString>("readonly");  // empty: no such key
        QTest::addColumn<bool>("marked");
        QTest::newRow("absent") << true << "" << true;
        QTest::newRow("true") << true << "true" << true;
        QTest::newRow("false") << true << "false" << false;
        QTest::newRow("absent, no policy") << false << "" << false;
        // A row its catalogue marks read-only is read-only in every family.
        QTest::newRow("true, no policy") << false << "true" << true;
    }
    void enumeratorReadOnlyTip()
    {
        QFETCH(bool, policy);
        QFETCH(QString, readonly);
        QFETCH(bool, marked);
        TreeBuildPolicy rules;
        rules.bMarkReadOnlyEnumerators = policy;
        PolicyWindow window(rules);
        std::string extra = std::string(Address) + "<items><a><en>Off</en></a><b><en>On</en></b></items>";
        if (!readonly.isEmpty())
            extra += "<readonly>" + readonly.toStdString() + "</readonly>";
        window.vBuild(node("enumerator", "Mode", extra));
        QtProperty* mode = window.poFind("Mode");
        QVERIFY(mode);
        QCOMPARE(mode->statusTip() == QLatin1String("readOnly"), marked);
    }

    // Bools from whole numbers only, and buttons with a default text, against the common rule.
    void wholeNumberBools_data()
    {
        QTest::addColumn<bool>("policy");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("checked");
        QTest::newRow("word, policy") << true << "true" << false;
        QTest::newRow("one, policy") << true << "1" << true;
        QTest::newRow("two, policy") << true << "2" << true;
        QTest::newRow("word, no policy") << false << "true" << true;
    }
    void wholeNumberBools()
    {
        QFETCH(bool, policy);
        QFETCH(QString, value);
        TreeBuildPolicy rules;
        rules.bWholeNumberBools = policy;
        PolicyWindow window(rules);
        window.vBuild(node("bool", "On", "<defaultvalue>" + value.toStdString() + "</defaultvalue>"));
        QtProperty* on = window.poFind("On");
        QVERIFY(on);
        QTEST(window.data()->poBoolManager->value(on), "checked");
    }
    void actionCaptionDefault_data()
    {
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("caption");  // the node's <caption>
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("languageFallback");  // empty: the same as fallback
        QTest::newRow("none") << "action" << "" << "de" << "action" << "";
        QTest::newRow("English only, in German") << "action" << "<text><en>Go</en></text>" << "de" << "action" << "";
        QTest::newRow("German empty") << "action" << "<text><de></de><en>Go</en></text>" << "de" << "Go" << "";
        QTest::newRow("German empty, no English") << "action" << "<text><de></de></text>" << "de" << "action" << "";
        QTest::newRow("German") << "action" << "<text><de>Los</de><en>Go</en></text>" << "de" << "Los" << "";
        QTest::newRow("English only, no policy") << "" << "<text><en>Go</en></text>" << "de" << "Go" << "";
        QTest::newRow("none, no policy") << "" << "" << "de" << "" << "";
        // The language's caption has a default of its own: only an empty one falls back to English.
        QTest::newRow("none, two defaults") << "action" << "" << "de" << "Button" << "Button";
        QTest::newRow("English only, two defaults") << "action" << "<text><en>Go</en></text>" << "de" << "Button"
                                                   << "Button";
        QTest::newRow("German empty, no English, two defaults") << "action" << "<text><de></de></text>" << "de"
                                                               << "action" << "Button";
    }
    void actionCaptionDefault()
    {
        QFETCH(QString, fallback);
        QFETCH(QString, caption);
        QFETCH(QString, language);
        TreeBuildPolicy rules;
        rules.oActionCaptionDefault = fallback;
        QFETCH(QString, languageFallback);
        rules.oLanguageCaptionDefault = languageFallback;
        PolicyWindow window(rules);
        window.vSetLanguage(language.toStdString());
        window.vBuild(node("action", "Teach", "<caption>" + caption.toStdString() + "</caption>"));
        QtProperty* teach = window.poFind("Teach");
        QVERIFY(teach);
        QTEST(window.data()->poButtonManager->value(teach), "text");
        // A language change reads it the same way.
        window.vRetranslate(language.toStdString());
        QTEST(window.data()->poButtonManager->value(teach), "text");
    }
};

QTEST_MAIN(tst_tree_build_policy)
#include "tst_tree_build_policy.moc"
