// Which properties a record window shows for its model: each family's rule table against model
// identifiers, the effects of several matching rules in their order.
#include "plugins/framework/recordwindow/RecordModelVisibility.h"
#include "GroupFamilies.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using namespace CorvelSensorPlugin::Core;
using Visibility = QList<QPair<QString, bool>>;

namespace {

// "Id" shown, "-Id" hidden, in order.
Visibility parse(const QStringList& ids)
{
    Visibility list;
    for (const QString& id : ids)
        list.append(id.startsWith(QLatin1Char('-')) ? qMakePair(id.mid(1), false) : qMakePair(id, true));
    return list;
}

// The state each id ends in once the effects are applied in order.
QMap<QString, bool> finalState(const Visibility& effects)
{
    QMap<QString, bool> state;
    for (const auto& effect : effects)
        state.insert(effect.first, effect.second);
    return state;
}

const QString kCal = QLatin1String(RecordModelVisibility::kCalibration);

// A tree of two choices and a number, built by the common builder; the shows and hides noted.
class RuleWindow : public SensorWindowBase
{
public:
    RuleWindow()
        : SensorWindowBase(Morlix::SensorBasic())
    {
        vSetLanguage("en");
        vSetRootProperty(data()->poGroupManager->addProperty(QStringLiteral("root")));
        data()->poRootProperty->setPropertyId(QStringLiteral("root"));
        const std::string items = "<items><a><en>Off</en></a><b><en>Push</en></b><c><en>Pull</en></c></items>";
        const std::string address = "<index>64</index><subIndex>0</subIndex><size>6</size>";
        std::istringstream stream("<tree>" + node("enumerator", "PinFunctionA1", address + items)
                                  + node("enumerator", "PinFunctionA2", address + items)
                                  + node("int", "Threshold", address + "<min>0</min><max>500</max>") + "</tree>");
        boost::property_tree::read_xml(stream, m_oTree, boost::property_tree::xml_parser::trim_whitespace);
        for (const auto& child : m_oTree.get_child("tree"))
            vBuildTreeGui(child.second, data()->poRootProperty, true);
    }
    void vSetPropertyVisible(QString id, bool visible) override { m_oShown.append({id, visible}); }

    Visibility m_oShown;

private:
    static std::string node(const std::string& type, const std::string& id, const std::string& extra)
    {
        return "<property><text><en>" + id + "</en></text><type>" + type + "</type><id>" + id + "</id>" + extra
               + "</property>";
    }
    Tree m_oTree;
};

} // namespace

class tst_record_model_visibility : public QObject
{
    Q_OBJECT

private slots:
    // Every show and hide in order, and the flags, for identifiers of each family.
    void rulesByIdentifier_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QStringList>("visibility");
        QTest::addColumn<bool>("yelmoKeys");
        QTest::addColumn<bool>("noSwitchingPoint");
        QTest::addColumn<int>("switchingPoint");
        QTest::addColumn<QList<int>>("rows");

        const QStringList nirvo{"-OperatingModeDefault", "-OperatingModeInterface", "OperatingModeSpeedMode"};
        const QStringList cal{"CalRegistry", "-OperatingModeDefault", "-OperatingModeInterface", "-OperatingModeSpeedMode"};
        const QStringList teachFirst{"-OperatingModeInterface", "-Yelmo_NPNPNP", "-Yelmo_TeachMode"};
        const QStringList yelmoTail{"OperatingModeInterface", "-OperatingModeSpeedMode", "Yelmo_NPNPNP", "Yelmo_TeachMode", "-NPNPNP", "-TeachMode"};
        const QStringList none{"-SwitchingPoint", "-SwitchingPointSource"};

        QTest::newRow("Quenna plain") << QStringLiteral("Quenna") << "QN110" << QStringList() << false << false << -1 << QList<int>();
        QTest::newRow("Quenna Nirvo") << QStringLiteral("Quenna") << "Nirvo" << nirvo << false << false << -1 << QList<int>();
        // Equality only: an identifier containing it is not the family designation.
        QTest::newRow("Quenna Nirvo contained") << QStringLiteral("Quenna") << "Nirvo2" << QStringList() << false << false << -1 << QList<int>();
        QTest::newRow("Quenna calibration") << QStringLiteral("Quenna") << "QN110" + kCal << cal << false << false << -1 << QList<int>();
        QTest::newRow("case matters") << QStringLiteral("Quenna") << "QN110" + kCal.toLower() << QStringList() << false << false << -1 << QList<int>();
        QTest::newRow("Lirva calibration") << QStringLiteral("Lirva") << "LV30" + kCal << cal << false << false << -1 << QList<int>();
        QTest::newRow("Ulvar16 no switching point")
            << QStringLiteral("Ulvar16") << QString("UV16") + RecordModelVisibility::kNoSwitchingPoint << none + none << false << true << -1 << QList<int>();
        QTest::newRow("Ulvar16 fixed point")
            << QStringLiteral("Ulvar16") << QString(RecordModelVisibility::kFixedSwitchingPoint) << QStringList() << false << false << 120 << QList<int>();
        QTest::newRow("Ulvar16 fixed point contained")
            << QStringLiteral("Ulvar16") << QString(RecordModelVisibility::kFixedSwitchingPoint) + "X" << QStringList() << false << false << -1 << QList<int>();
        QTest::newRow("Ulvar16Teach plain") << QStringLiteral("Ulvar16Teach") << "UV16-T400" << teachFirst << false << false << -1 << QList<int>();
        QTest::newRow("Ulvar16Teach single output")
            << QStringLiteral("Ulvar16Teach") << QString("UV16") + RecordModelVisibility::kSingleOutput << teachFirst + QStringList{"-PinFunctionA2"} << false << false << -1 << QList<int>();
        QTest::newRow("Ulvar16Teach fixed gain")
            << QStringLiteral("Ulvar16Teach") << QString("UV16") + RecordModelVisibility::kFixedGain << teachFirst + QStringList{"-Gain"} << false << false << -1 << QList<int>();
        QTest::newRow("Ulvar16Teach Yelmo")
            << QStringLiteral("Ulvar16Teach") << "UV16-Yelmo" << teachFirst + QStringList{"-PinFunctionA2", "-Gain", "-Hysteresis", "-OperatingModeDefault"} + yelmoTail
            << true << false << -1 << QList<int>{6};
        QTest::newRow("Ulvar16Teach second keys")
            << QStringLiteral("Ulvar16Teach") << QString("UV16") + RecordModelVisibility::kSecondYelmoKeys
            << teachFirst + QStringList{"-WriteCounter", "-Gain", "-OperatingModeDefault"} + yelmoTail << true << false << -1 << QList<int>{6};
        // Several rules: their effects one after the other.
        QTest::newRow("Ulvar16Teach Yelmo with calibration")
            << QStringLiteral("Ulvar16Teach") << "Yelmo" + kCal
            << teachFirst + cal + QStringList{"-PinFunctionA2", "-Gain", "-Hysteresis", "-OperatingModeDefault"} + yelmoTail << true << false << -1 << QList<int>{6};
    }
    void rulesByIdentifier()
    {
        QFETCH(QString, family);
        QFETCH(QString, identifier);
        QFETCH(QStringList, visibility);
        QFETCH(bool, yelmoKeys);
        QFETCH(bool, noSwitchingPoint);
        QFETCH(int, switchingPoint);
        QFETCH(QList<int>, rows);
        const RecordModelVisibility::Effects effects = RecordModelVisibility::oApply(identifier, groupFamily(family).oModelRules);
        QCOMPARE(effects.oVisibility, parse(visibility));
        QCOMPARE(effects.bYelmoKeys, yelmoKeys);
        QCOMPARE(effects.bNoSwitchingPoint, noSwitchingPoint);
        QCOMPARE(effects.nSwitchingPoint, switchingPoint);
        QCOMPARE(effects.oShownRows, rows);
    }

    // A model without a switching point keeps it hidden, also when it is the fixed-point model's
    // designation too; the calibration rule after the Nirvo rule hides the speed mode it showed.
    void laterRulesWin()
    {
        const auto fixedWithout = RecordModelVisibility::oApply(
            QString(RecordModelVisibility::kFixedSwitchingPoint), {{true, QLatin1String(RecordModelVisibility::kFixedSwitchingPoint), {{"SwitchingPoint", true}}},
                                                                  {false, QLatin1String(RecordModelVisibility::kFixedSwitchingPoint), {}, false, true}});
        QCOMPARE(finalState(fixedWithout.oVisibility).value(QStringLiteral("SwitchingPoint")), false);
        QVERIFY(fixedWithout.bNoSwitchingPoint);
        const auto both = RecordModelVisibility::oApply("Nirvo", {groupFamily(QStringLiteral("Quenna")).oModelRules.at(0),
                                                                  {true, QStringLiteral("Nirvo"), {{"OperatingModeSpeedMode", false}}}});
        QCOMPARE(finalState(both.oVisibility).value(QStringLiteral("OperatingModeSpeedMode")), false);
    }

    // Rules that set and disable values; a rule marked last ends the table; marks collect.
    void valuesAndLastRule_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("pinsEnabled");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("visibility");
        QTest::newRow("fixed variant, first match only") << "RV-20-F" << 0 << 2 << 0 << false << QStringList{"fixed"}
                                                         << QStringList{"-NONCA1"};
        QTest::newRow("base model") << "RV-20" << 0 << 2 << 0 << true << QStringList() << QStringList();
        QTest::newRow("contained rule after a base model") << "RV-20X" << 0 << 0 << 240 << true << QStringList()
                                                           << QStringList();
        QTest::newRow("none") << "QN-1" << 0 << 0 << 0 << true << QStringList() << QStringList();
    }
    void valuesAndLastRule()
    {
        QFETCH(QString, identifier);
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        QFETCH(int, threshold);
        QFETCH(bool, pinsEnabled);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, visibility);
        using Rule = RecordModelVisibility::Rule;
        Rule fixed{true, QStringLiteral("RV-20-F"), RecordModelVisibility::oShown({"NONCA1"}, false)};
        fixed.oValues = {{QStringLiteral("PinFunctionA2"), 2}, {QStringLiteral("PinFunctionA1"), 0}};
        fixed.oEnabled = {{QStringLiteral("PinFunctionA2"), false}, {QStringLiteral("PinFunctionA1"), false}};
        fixed.oMarks = QStringList{QStringLiteral("fixed")};
        fixed.bLast = true;
        Rule base{true, QStringLiteral("RV-20"), {}};
        base.oValues = {{QStringLiteral("PinFunctionA2"), 2}, {QStringLiteral("Missing"), 1}};
        base.bLast = true;
        Rule contained{false, QStringLiteral("RV-20"), {}};
        contained.oValues = {{QStringLiteral("Threshold"), 240}};
        const RecordModelVisibility::Effects effects = RecordModelVisibility::oApply(identifier, {fixed, base, contained});
        QCOMPARE(effects.oMarks, marks);

        RuleWindow window;
        RecordModelVisibility::vApplyToTree(effects, PropertyAccess(&window));
        const PropertyAccess tree(&window);
        QCOMPARE(tree.nValue(QStringLiteral("PinFunctionA1")), pin1);
        QCOMPARE(tree.nValue(QStringLiteral("PinFunctionA2")), pin2);
        QCOMPARE(tree.nValue(QStringLiteral("Threshold")), threshold);
        QCOMPARE(tree.poProperty(QStringLiteral("PinFunctionA1"))->isEnabled(), pinsEnabled);
        QCOMPARE(tree.poProperty(QStringLiteral("PinFunctionA2"))->isEnabled(), pinsEnabled);
        QCOMPARE(window.m_oShown, parse(visibility));
    }
};

QTEST_MAIN(tst_record_model_visibility)
#include "tst_record_model_visibility.moc"
