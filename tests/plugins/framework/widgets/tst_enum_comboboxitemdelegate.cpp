// The enumeration editor of the parameter tree with keyed lists: the key's list replaces the
// property's names, its headings cannot be picked and are coloured by the key's layout, the
// editor opens on the property's value and reports a choice without writing it.
#include "plugins/framework/widgets/EnumComboBoxItemDelegate.h"

#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using CorvelSensorPlugin::Core::EnumComboBoxItemDelegate;

namespace {

// Opens the editor constructor that the property browser calls.
class Delegate : public EnumComboBoxItemDelegate
{
public:
    using EnumComboBoxItemDelegate::createEditor;
};

QStringList pinFunctions(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("Entry %1").arg(i);
    return list;
}

// Per entry: "-" a heading that cannot be picked, "c" a coloured one, "+" a choice.
QString layout(QComboBox* box)
{
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    QString shown;
    for (int row = 0; row < box->count(); ++row) {
        const QStandardItem* item = model->item(row);
        const bool coloured = item->background().color() == QColor(140, 165, 205) && item->foreground().color() == Qt::white;
        shown += item->isSelectable() && item->isEnabled() ? QLatin1Char('+') : coloured ? QLatin1Char('c') : QLatin1Char('-');
    }
    return shown;
}

} // namespace

class TestEnumComboBoxItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void headingsByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Tornix") << "Tornix" << 10 << "+c++++c+++";
        QTest::newRow("PinFunctionExtra") << "PinFunctionExtra" << 10 << "+c+-++c+++";
        QTest::newRow("another key") << "PinFunction" << 10 << "+c+++++c++";
        QTest::newRow("empty key") << "" << 9 << "+c+++++c+";
        QTest::newRow("list shorter than the second heading") << "PinFunction" << 5 << "+c+++";
        QTest::newRow("one entry") << "Tornix" << 1 << "+";
    }
    void headingsByKey()
    {
        QFETCH(QString, key);
        QFETCH(int, entries);
        QFETCH(QString, expected);
        QtEnumPropertyManager manager;
        QtProperty* property = manager.addProperty(QStringLiteral("pin2Function"));
        manager.setEnumNames(property, {QStringLiteral("Off"), QStringLiteral("On")});
        Delegate delegate;
        delegate.setItems(key, pinFunctions(entries));
        delegate.setCurrentKey(key);
        QWidget parent;
        auto* box = qobject_cast<QComboBox*>(delegate.createEditor(&manager, property, &parent));
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &parent);
        QCOMPARE(layout(box), expected);
        // The key's list became the property's names.
        QCOMPARE(manager.enumNames(property), pinFunctions(entries));
        QCOMPARE(delegate.items(key), pinFunctions(entries));
    }

    // The editor opens on the value; a choice is reported and the value stays as it was.
    void choiceReportedNotWritten()
    {
        QtEnumPropertyManager manager;
        QtProperty* property = manager.addProperty(QStringLiteral("pin2Function"));
        manager.setEnumNames(property, pinFunctions(3));
        manager.setValue(property, 2);
        Delegate delegate;
        delegate.setItems(QStringLiteral("PinFunction"), pinFunctions(11));
        delegate.setCurrentKey(QStringLiteral("PinFunction"));
        QWidget parent;
        auto* box = qobject_cast<QComboBox*>(delegate.createEditor(&manager, property, &parent));
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(manager.value(property), 2);
        QSignalSpy chosen(&delegate, &EnumComboBoxItemDelegate::comboIndexChanged);
        box->setCurrentIndex(8);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toInt(), 8);
        QCOMPARE(manager.value(property), 2);
    }

    // A key without a list keeps the property's own names, no heading among them; a second list of a key replaces the first.
    void keyWithoutListAndReplacedList()
    {
        QtEnumPropertyManager manager;
        QtProperty* property = manager.addProperty(QStringLiteral("potiFunction"));
        property->setPropertyId(QStringLiteral("potiFunction"));
        manager.setEnumNames(property, {QStringLiteral("Off"), QStringLiteral("On")});
        Delegate delegate;
        delegate.setCurrentKey(QStringLiteral("unknown"));
        QWidget parent;
        auto* box = qobject_cast<QComboBox*>(delegate.createEditor(&manager, property, &parent));
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(1), QStringLiteral("On"));
        QCOMPARE(layout(box), QStringLiteral("++"));
        QCOMPARE(delegate.lastPropertyId(), QStringLiteral("potiFunction"));
        QCOMPARE(delegate.items(QStringLiteral("unknown")), QStringList());

        delegate.setItems(QStringLiteral("k"), pinFunctions(4));
        delegate.setItems(QStringLiteral("k"), pinFunctions(2));
        QCOMPARE(delegate.items(QStringLiteral("k")), pinFunctions(2));
    }
};

QTEST_MAIN(TestEnumComboBoxItemDelegate)
#include "tst_enum_comboboxitemdelegate.moc"
