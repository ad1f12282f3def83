// The string editor of the parameter trees: a combo box of the id's items (and only the index
// changes reported, never the value written) or, for an id without items, the line edit.
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using CorvelSensorPlugin::Core::ComboBoxItemDelegate;

class tst_comboboxitemdelegate : public QObject
{
    Q_OBJECT

    QtStringPropertyManager m_oManager;
    ComboBoxItemDelegate m_oDelegate{nullptr, ComboBoxItemDelegate::Mode::Text};
    QWidget m_oParent;

    QtProperty* property(const QString& id, const QString& value)
    {
        QtProperty* created = m_oManager.addProperty(id);
        created->setPropertyId(id);
        m_oManager.setValue(created, value);
        return created;
    }
    QWidget* editor(QtProperty* edited)
    {
        return static_cast<QtAbstractEditorFactoryBase&>(m_oDelegate).createEditor(edited, &m_oParent);
    }

private slots:
    void initTestCase() { m_oDelegate.addPropertyManager(&m_oManager); }

    // The combo box shows the id's items with the property's text current (-1 when the text is
    // not an item; the first of repeated items); opening it reports nothing.
    void comboShowsTheItems_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("current");
        QTest::newRow("second") << QStringList{"Off", "On", "Auto"} << "On" << 1;
        QTest::newRow("not an item") << QStringList{"Off", "On"} << "on" << -1;
        QTest::newRow("repeated") << QStringList{"A", "B", "A"} << "A" << 0;
        QTest::newRow("empty list") << QStringList{} << "A" << -1;
    }
    void comboShowsTheItems()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, value);
        QFETCH(int, current);
        const QString id = QString::fromLatin1(QTest::currentDataTag());
        m_oDelegate.vSetItems(id, items);
        QSignalSpy texts(&m_oDelegate, &ComboBoxItemDelegate::comboIndexChangedString);
        QSignalSpy indexes(&m_oDelegate, &ComboBoxItemDelegate::comboIndexChangedInt);
        std::unique_ptr<QWidget> opened(editor(property(id, value)));
        auto* combo = qobject_cast<QComboBox*>(opened.get());
        QVERIFY(combo);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(combo->currentIndex(), current);
        QCOMPARE(texts.count(), 0);
        QCOMPARE(indexes.count(), 0);
    }

    // A choice is reported as index, then text, of the property being edited; the property
    // keeps its value.
    void choiceIsReportedNotWritten()
    {
        m_oDelegate.vSetItems(QStringLiteral("Mode"), {"Slow", "Fast"});
        QtProperty* mode = property(QStringLiteral("Mode"), QStringLiteral("Slow"));
        std::unique_ptr<QWidget> opened(editor(mode));
        QCOMPARE(m_oDelegate.lastPropertyId(), QStringLiteral("Mode"));
        QSignalSpy texts(&m_oDelegate, &ComboBoxItemDelegate::comboIndexChangedString);
        QSignalSpy indexes(&m_oDelegate, &ComboBoxItemDelegate::comboIndexChangedInt);
        QStringList order;
        connect(&m_oDelegate, &ComboBoxItemDelegate::comboIndexChangedInt, this, [&order]() { order << "index"; });
        connect(&m_oDelegate, &ComboBoxItemDelegate::comboIndexChangedString, this, [&order]() { order << "text"; });
        qobject_cast<QComboBox*>(opened.get())->setCurrentIndex(1);
        disconnect(&m_oDelegate, nullptr, this, nullptr);
        QCOMPARE(texts.count(), 1);
        QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("Fast"));
        QCOMPARE(indexes.at(0).at(0).toInt(), 1);
        QCOMPARE(order, (QStringList{"index", "text"}));
        QCOMPARE(m_oManager.value(mode), QStringLiteral("Slow"));
    }

    // A second list replaces the first; each editor shows its own property's items, and the
    // current list is the last one handed out.
    void listsPerId()
    {
        m_oDelegate.vSetItems(QStringLiteral("A"), {"a1", "a2"});
        m_oDelegate.vSetItems(QStringLiteral("B"), {"b1"});
        m_oDelegate.vSetItems(QStringLiteral("A"), {"x"});
        std::unique_ptr<QWidget> a(editor(property(QStringLiteral("A"), QStringLiteral("x"))));
        std::unique_ptr<QWidget> b(editor(property(QStringLiteral("B"), QString())));
        QCOMPARE(qobject_cast<QComboBox*>(a.get())->count(), 1);
        QCOMPARE(qobject_cast<QComboBox*>(b.get())->itemText(0), QStringLiteral("b1"));
        QCOMPARE(m_oDelegate.oItems(QStringLiteral("B")), QStringList{"b1"});
    }

    // An id without a list keeps the line edit and its signals.
    void idWithoutListGetsLineEdit()
    {
        QSignalSpy edited(&m_oDelegate, &ComboBoxItemDelegate::textEdited);
        std::unique_ptr<QWidget> opened(editor(property(QStringLiteral("Tag"), QStringLiteral("abc"))));
        auto* line = qobject_cast<QLineEdit*>(opened.get());
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("abc"));
        line->setText(QStringLiteral("abcd"));
        QCOMPARE(edited.count(), 1);
        QVERIFY(!m_oDelegate.hasItems(QStringLiteral("Tag")));
    }
};

QTEST_MAIN(tst_comboboxitemdelegate)
#include "tst_comboboxitemdelegate.moc"
