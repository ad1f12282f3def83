// The catalogue's parameter-tree section checked before the tree is built: the first node that
// cannot be built is named; a sound section gives no problem.
#include "plugins/framework/core/TreeGuiCheck.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

using CorvelSensorPlugin::Core::TreeGuiCheck;

namespace {

const char* const kAddress = "<index>64</index><subIndex>0</subIndex><size>6</size>";

boost::property_tree::ptree section(const QString& nodes)
{
    std::stringstream stream;
    stream << "<default>" << nodes.toStdString() << "</default>";
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree.get_child("default");
}

} // namespace

class TestTreeGuiCheck : public QObject
{
    Q_OBJECT

private slots:
    void problems_data()
    {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("problem");  // part of the report; empty: sound
        const QString address = QString::fromLatin1(kAddress);
        const QString items = QStringLiteral("<items><a><en>A</en><de>A</de></a><b><en>B</en><de>B</de></b></items>");

        QTest::newRow("sound") << QStringLiteral("<node><type>category</type><id>Group</id>"
                                                 "<property><type>int</type><id>Count</id>%1</property>"
                                                 "<property><type>enumerator</type><id>Mode</id>%1%2</property>"
                                                 "<property><type>string</type><id>Tag</id>%1<defaultvalue/>"
                                                 "<isString>true</isString><readonly>false</readonly></property>"
                                                 "</node>")
                                      .arg(address, items)
                               << "de" << "";
        QTest::newRow("category needs no address")
            << QStringLiteral("<node><type>category</type><id>Group</id></node>") << "en" << "";
        QTest::newRow("unknown type makes no property")
            << QStringLiteral("<node><type>slider</type><id>Level</id></node>") << "en" << "";
        QTest::newRow("button needs its address")
            << QStringLiteral("<node><type>action</type><id>TEACHBUTTON1</id></node>") << "en"
            << "TEACHBUTTON1 has no \"index\"";
        QTest::newRow("no size") << QStringLiteral("<node><type>int</type><id>Count</id><index>1</index>"
                                                   "<subIndex>0</subIndex></node>")
                                 << "en" << "Count has no \"size\"";
        QTest::newRow("nested node without address")
            << QStringLiteral("<node><type>category</type><id>Group</id>"
                              "<property><type>double</type><id>Distance</id></property></node>")
            << "en" << "Distance has no \"index\"";
        QTest::newRow("text without default")
            << QStringLiteral("<node><type>string</type><id>Name</id>%1</node>").arg(address) << "en"
            << "Name has no \"defaultvalue\"";
        QTest::newRow("enumeration without items")
            << QStringLiteral("<node><type>enumerator</type><id>Mode</id>%1</node>").arg(address) << "en"
            << "Mode has no items";
        QTest::newRow("item without the language")
            << QStringLiteral("<node><type>enumerator</type><id>Mode</id>%1<items><a><en>A</en></a></items></node>")
                   .arg(address)
            << "de" << "Mode has no text in language \"de\"";
        QTest::newRow("listed text without items")
            << QStringLiteral("<node><type>string</type><id>Choice</id>%1<defaultvalue>x</defaultvalue>"
                              "<readonly>false</readonly></node>")
                   .arg(address)
            << "en" << "Choice has no items";
        QTest::newRow("device text needs no items")
            << QStringLiteral("<node><type>string</type><id>Serial</id>%1<defaultvalue/></node>").arg(address)
            << "en" << "";
        QTest::newRow("children of other names are not built")
            << QStringLiteral("<node><type>category</type><id>Group</id><extra><type>int</type></extra></node>")
            << "en" << "";
        QTest::newRow("no language counts as English")
            << QStringLiteral("<node><type>enumerator</type><id>Mode</id>%1<items><a><de>A</de></a></items></node>")
                   .arg(address)
            << "" << "language \"en\"";
    }

    void problems()
    {
        QFETCH(QString, nodes);
        QFETCH(QString, language);
        QFETCH(QString, problem);
        const QString found = TreeGuiCheck::oProblem(section(nodes), language.toStdString());
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }
};

QTEST_MAIN(TestTreeGuiCheck)
#include "tst_treeguicheck.moc"
