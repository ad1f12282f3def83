// The check-box editor of the parameter tree: starts with the property's value, reports each
// toggle once and leaves the manager to the window.
#include "plugins/framework/widgets/ComboBoxItemDelegate1.h"

#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

using CorvelSensorPlugin::Core::ComboBoxItemDelegate1;

namespace {

// Opens the editor constructor that the property browser calls.
class Delegate : public ComboBoxItemDelegate1
{
public:
    using ComboBoxItemDelegate1::createEditor;
};

} // namespace

class TestComboBoxItemDelegate1 : public QObject
{
    Q_OBJECT

private slots:
    void editorStartsWithValue_data();
    void editorStartsWithValue();
    void toggleReportedOnceManagerUnchanged_data();
    void toggleReportedOnceManagerUnchanged();
    void editorNotBoundBack();
};

void TestComboBoxItemDelegate1::editorStartsWithValue_data()
{
    QTest::addColumn<bool>("value");
    QTest::newRow("unchecked") << false;
    QTest::newRow("checked") << true;
}

void TestComboBoxItemDelegate1::editorStartsWithValue()
{
    QFETCH(bool, value);
    QtBoolPropertyManager manager;
    QtProperty* property = manager.addProperty(QStringLiteral("Bit"));
    manager.setValue(property, value);
    Delegate delegate;
    QWidget parent;
    auto* box = qobject_cast<QCheckBox*>(delegate.createEditor(&manager, property, &parent));
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), &parent);
    QCOMPARE(box->isChecked(), value);
    QCOMPARE(box->styleSheet(), QStringLiteral("QCheckBox::indicator {left:3px;top:0px;}"));
}

void TestComboBoxItemDelegate1::toggleReportedOnceManagerUnchanged_data()
{
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("state");
    QTest::newRow("checking") << false << int(Qt::Checked);
    QTest::newRow("unchecking") << true << int(Qt::Unchecked);
}

void TestComboBoxItemDelegate1::toggleReportedOnceManagerUnchanged()
{
    QFETCH(bool, value);
    QFETCH(int, state);
    QtBoolPropertyManager manager;
    QtProperty* property = manager.addProperty(QStringLiteral("Bit"));
    manager.setValue(property, value);
    Delegate delegate;
    QWidget parent;
    auto* box = qobject_cast<QCheckBox*>(delegate.createEditor(&manager, property, &parent));
    QVERIFY(box);
    QSignalSpy states(&delegate, &ComboBoxItemDelegate1::stateChanged);
    QSignalSpy managerChanges(&manager, &QtBoolPropertyManager::valueChanged);
    box->click();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), state);
    QCOMPARE(managerChanges.count(), 0);
    QCOMPARE(manager.value(property), value);
}

void TestComboBoxItemDelegate1::editorNotBoundBack()
{
    QtBoolPropertyManager manager;
    QtProperty* property = manager.addProperty(QStringLiteral("Bit"));
    Delegate delegate;
    QWidget parent;
    auto* box = qobject_cast<QCheckBox*>(delegate.createEditor(&manager, property, &parent));
    QVERIFY(box);
    QSignalSpy states(&delegate, &ComboBoxItemDelegate1::stateChanged);
    // A value the window sets itself does not reach an open editor nor count as a toggle.
    manager.setValue(property, true);
    QVERIFY(!box->isChecked());
    QCOMPARE(states.count(), 0);
}

QTEST_MAIN(TestComboBoxItemDelegate1)
#include "tst_comboboxitemdelegate1.moc"
