// A parameter tree built in code from a table: entries made with the window's managers, their
// places set by the family's rules, and a language change that keeps every selected item.
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestCodedTree : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void built_data();
    void built();
    void places();
    void retranslationKeepsItems();
    void otherItems();

private:
    QObject m_owner;
    SensorWindowData m_data;
    std::unique_ptr<CodedTree> m_tree;
};

namespace {

const std::vector<CodedTree::Entry>& table()
{
    using K = CodedTree::Kind;
    static const std::vector<CodedTree::Entry> entries{
        {0, "Root", K::Group, {}, 0, 0, 0},
        {1, "Choice", K::Enum, {"First", "Second", "Third"}, 0, 0, 2},
        {2, "Number", K::Int, {}, 3, 255, 9},
        {3, "Press", K::Button, {}, 0, 0, 0},
        {4, "Group", K::Group, {}, 0, 0, 0},
        {1, "Twice", K::Group, {}, 0, 0, 0},
    };
    return entries;
}

QString upper(const char* text)
{
    return QString::fromLatin1(text).toUpper();
}

QString plain(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

void TestCodedTree::init()
{
    m_data = SensorWindowData();
    m_data.poEnumManager = new QtEnumPropertyManager(&m_owner);
    m_data.poIntManager = new QtIntPropertyManager(&m_owner);
    m_data.poGroupManager = new QtGroupPropertyManager(&m_owner);
    m_data.poButtonManager = new Utils::ButtonManager(&m_owner);
    m_tree = std::make_unique<CodedTree>(&m_data);
    m_tree->vBuild(table(), plain, QStringLiteral("Go"));
}

void TestCodedTree::built_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::newRow("group") << 0 << "Root" << -1;
    QTest::newRow("enumeration at its default") << 1 << "Choice" << 2;
    QTest::newRow("integer at its minimum") << 2 << "Number" << 3;
    QTest::newRow("button") << 3 << "Press" << -1;
}

void TestCodedTree::built()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, value);
    QCOMPARE(m_tree->properties().size(), 5);  // an identifier given twice is made once
    QtProperty* property = m_tree->poProperty(id);
    QVERIFY(property);
    QCOMPARE(property->propertyName(), name);
    QCOMPARE(property->propertyId(), QString::number(id));
    QCOMPARE(m_tree->nId(property), id);
    QCOMPARE(m_tree->nValue(id), value);
    QCOMPARE(m_data.poIntManager->maximum(m_tree->poProperty(2)), 255);
    QCOMPARE(m_data.poButtonManager->value(m_tree->poProperty(3)), QStringLiteral("Go"));
}

void TestCodedTree::places()
{
    m_tree->vAdd(0, 4);
    m_tree->vAdd(4, 2);
    m_tree->vAdd(4, 1);
    m_tree->vAdd(4, 2);  // already there: keeps its first place
    m_tree->vAdd(0, 3);
    QCOMPARE(m_tree->oAttachedBelow(0), (QList<int>{4, 2, 1, 3}));
    m_tree->vDetachBelow(0);
    QVERIFY(m_tree->oAttachedBelow(0).isEmpty());
    QVERIFY(m_tree->oAttachedBelow(4).isEmpty());
    m_tree->vAdd(0, 1);
    QCOMPARE(m_tree->oAttachedBelow(0), QList<int>{1});
}

void TestCodedTree::retranslationKeepsItems()
{
    m_tree->vSetValue(1, 1);
    // The texts change, the items stay: no handler hears a new value.
    QSignalSpy changes(m_data.poEnumManager, &QtEnumPropertyManager::valueChanged);
    QSignalSpy renamed(m_data.poEnumManager, &QtEnumPropertyManager::enumNamesChanged);
    m_tree->vRetranslate(upper, {0});
    QCOMPARE(changes.count(), 0);
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(m_tree->poProperty(0)->propertyName(), QStringLiteral("Root"));
    QCOMPARE(m_tree->poProperty(2)->propertyName(), QStringLiteral("NUMBER"));
    QCOMPARE(m_data.poEnumManager->enumNames(m_tree->poProperty(1)), (QStringList{"FIRST", "SECOND", "THIRD"}));
    QCOMPARE(m_tree->nValue(1), 1);
    m_tree->vRetranslate(plain, {});
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_tree->poProperty(0)->propertyName(), QStringLiteral("Root"));
    QCOMPARE(m_data.poEnumManager->enumNames(m_tree->poProperty(1)).at(1), QStringLiteral("Second"));
    QCOMPARE(m_tree->nValue(1), 1);
}

void TestCodedTree::otherItems()
{
    m_tree->vSetItems(1, {"One", "Two"}, plain);
    QCOMPARE(m_tree->nValue(1), 0);  // item 2 is gone
    m_tree->vSetValue(1, 1);
    m_tree->vRetranslate(upper, {});
    // The new list is the one translated again.
    QCOMPARE(m_data.poEnumManager->enumNames(m_tree->poProperty(1)), (QStringList{"ONE", "TWO"}));
    QCOMPARE(m_tree->nValue(1), 1);
    QCOMPARE(m_tree->oEnglishItems(1), (QStringList{"One", "Two"}));
}

QTEST_MAIN(TestCodedTree)
#include "tst_coded_tree.moc"
