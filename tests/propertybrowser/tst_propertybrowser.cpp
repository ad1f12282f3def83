// Property browser: managers' value rules and signals, browser items, and
// real editors opened in a QtTreePropertyBrowser (offscreen).

#include "TreeHands.h"
#include "propertybrowser/QtItemSizeCache.h"
#include "propertybrowser/QtPropertyBrowser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <memory>

namespace
{
QTreeWidget* treeOf(QtTreePropertyBrowser& browser)
{
    return browser.findChild<QTreeWidget*>();
}

// Value-column texts of every row named name, in tree order.
QStringList rowValues(QtTreePropertyBrowser& browser, const QString& name)
{
    QStringList values;
    for (QTreeWidgetItemIterator it(treeOf(browser)); *it; ++it) {
        if ((*it)->text(0) == name)
            values << (*it)->text(1);
    }
    return values;
}

QTreeWidgetItem* rowOf(QtTreePropertyBrowser& browser, const QString& name)
{
    for (QTreeWidgetItemIterator it(treeOf(browser)); *it; ++it) {
        if ((*it)->text(0) == name)
            return *it;
    }
    return nullptr;
}

// Opens item's editor and returns it (an editor the view closed is hidden).
template <class Editor>
Editor* openEditor(QtTreePropertyBrowser& browser, QtBrowserItem* item)
{
    browser.editItem(item);
    const QList<Editor*> editors =
        treeOf(browser)->viewport()->findChildren<Editor*>(QString(), Qt::FindDirectChildrenOnly);
    for (Editor* editor : editors) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

// A manager and factory of our own, built the way the support library
// derives its push-button rows: a text per property and a click signal.
class LabelManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    using QtAbstractPropertyManager::QtAbstractPropertyManager;
    ~LabelManager() override { clear(); }
    QString value(const QtProperty* property) const { return m_oTexts.value(property); }
    void setValue(QtProperty* property, const QString& text)
    {
        if (!m_oTexts.contains(property) || m_oTexts.value(property) == text)
            return;
        m_oTexts[property] = text;
        emit propertyChanged(property);
    }
    void click(QtProperty* property)
    {
        if (m_oTexts.contains(property))
            emit clicked(property);
    }
    int known() const { return m_oTexts.size(); }
signals:
    void clicked(QtProperty* property);

protected:
    QString valueText(const QtProperty* property) const override { return value(property); }
    void initializeProperty(QtProperty* property) override { m_oTexts.insert(property, QString()); }
    void uninitializeProperty(QtProperty* property) override { m_oTexts.remove(property); }

private:
    QHash<const QtProperty*, QString> m_oTexts;
};

class LabelFactory : public QtAbstractEditorFactory<LabelManager>
{
    Q_OBJECT
public:
    using QtAbstractEditorFactory<LabelManager>::QtAbstractEditorFactory;
    using QtAbstractEditorFactory<LabelManager>::createEditor;
    int connected = 0;
    int disconnected = 0;

protected:
    void connectPropertyManager(LabelManager*) override { ++connected; }
    void disconnectPropertyManager(LabelManager*) override { ++disconnected; }
    QWidget* createEditor(LabelManager* manager, QtProperty* property, QWidget* parent) override
    {
        auto* button = new QPushButton(manager->value(property), parent);
        connect(button, &QPushButton::clicked, manager, [manager, property] { manager->click(property); });
        return button;
    }
};

// One number property, int or double, with its range, shown in a tree of its own with the
// library's spin-box editors: the place a user types a number into.
struct NumberTree
{
    QtIntPropertyManager ints;
    QtDoublePropertyManager doubles;
    QtSpinBoxFactory spinBoxes;
    QtDoubleSpinBoxFactory doubleSpinBoxes;
    QtTreePropertyBrowser browser;
    QtProperty* property = nullptr;

    NumberTree(bool integer, double minimum, double maximum, double value)
    {
        browser.setFactoryForManager(&ints, &spinBoxes);
        browser.setFactoryForManager(&doubles, &doubleSpinBoxes);
        if (integer) {
            property = ints.addProperty(QStringLiteral("Number"));
            ints.setRange(property, int(minimum), int(maximum));
            ints.setValue(property, int(value));
        } else {
            property = doubles.addProperty(QStringLiteral("Number"));
            doubles.setRange(property, minimum, maximum);
            doubles.setValue(property, value);
        }
        property->setPropertyId(QStringLiteral("number"));
        browser.addProperty(property);
        browser.resize(400, 200);
        browser.show();
    }
    double value() const { return property->propertyManager() == &ints ? ints.value(property) : doubles.value(property); }
    // The signal of the manager that tells a changed value.
    QSignalSpy* changes()
    {
        if (property->propertyManager() == &ints)
            return new QSignalSpy(&ints, &QtIntPropertyManager::valueChanged);
        return new QSignalSpy(&doubles, &QtDoublePropertyManager::valueChanged);
    }
    QSignalSpy* refusals()
    {
        if (property->propertyManager() == &ints)
            return new QSignalSpy(&spinBoxes, &QtSpinBoxFactory::valueRefused);
        return new QSignalSpy(&doubleSpinBoxes, &QtDoubleSpinBoxFactory::valueRefused);
    }
    // The signal of the factory that tells a number with more decimals than the property holds.
    QSignalSpy* decimalRefusals()
    {
        if (property->propertyManager() == &ints)
            return new QSignalSpy(&spinBoxes, &QtSpinBoxFactory::decimalsRefused);
        return new QSignalSpy(&doubleSpinBoxes, &QtDoubleSpinBoxFactory::decimalsRefused);
    }
};

// A replacement line editor, as a family window subclasses QtLineEditFactory.
class DigitsFactory : public QtLineEditFactory
{
    Q_OBJECT
public:
    using QtLineEditFactory::QtLineEditFactory;
    using QtLineEditFactory::createEditor;

protected:
    QWidget* createEditor(QtStringPropertyManager*, QtProperty* property, QWidget* parent) override
    {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("digits"));
        editor->setValidator(new QIntValidator(0, 9999, editor));
        if (property->propertyId() == QLatin1String("PasswordChange"))
            editor->setEchoMode(QLineEdit::Password);
        connect(editor, &QLineEdit::textChanged, this, &DigitsFactory::textEdited);
        return editor;
    }
signals:
    void textEdited(const QString& text);
};
} // namespace

class TestPropertyBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void cellSizesAreTheStylesMeasure_data();
    void cellSizesAreTheStylesMeasure();
    void intClampsIntoRange_data();
    void intClampsIntoRange();
    void doubleRangeDecimalsAndNoise();
    void enumIndexRules();
    void boolTextsAndSignals();
    void stringRegExpEchoAndReadOnly();
    void subPropertiesOrderCyclesAndIds();

    void browserFollowsStructure();
    void propertyShownTwiceUpdatesEveryRow();
    void hiddenItemStaysHidden();
    void namesAndValuesWhole_data();
    void namesAndValuesWhole();
    void currentItemAndExpansion();
    void nestedRowsOpenAndSpanAtEveryLevel();
    void editorsWriteThroughManagers();
    void editorsFollowManagers();
    void clickOnValueOpensEditor();
    void disabledGroupDisablesEditorsBelow();
    void subclassedFactoryReplacesFirst();
    void typedNumberTakenOnce_data();
    void typedNumberTakenOnce();
    void numberBeyondRangeRefused_data();
    void numberBeyondRangeRefused();
    void decimalsTheFieldCannotHold_data();
    void decimalsTheFieldCannotHold();
    void typingSurvivesChangesOfTheProperty();
    void valuesFollowTheLanguage();
    void openEditorFollowsTheLanguage();
    void numbersShownWithoutGroupSeparators_data();
    void numbersShownWithoutGroupSeparators();
    void yesNoRowShowsNoText();
    void factoryAndManagerLifetimes();
    void ownManagerAndFactory();
    void variantManagerAndFactory();
};

void TestPropertyBrowser::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestPropertyBrowser::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestPropertyBrowser::cellSizesAreTheStylesMeasure_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("bold");
    QTest::newRow("same text twice") << "Parameter 1" << "Parameter 1" << false;
    QTest::newRow("a longer text") << "On" << "A much longer name of a parameter" << false;
    QTest::newRow("same text, bold font") << "Parameter 1" << "Parameter 1" << true;
}

// The cache gives what the style measures, for each text and font asked for in turn.
void TestPropertyBrowser::cellSizesAreTheStylesMeasure()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, bold);
    QTreeWidget view;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.features = QStyleOptionViewItem::HasDisplay;
    const QStyle* style = view.style();
    QtItemSizeCache cache;
    auto measured = [&](const QString& text) {
        QStyleOptionViewItem cell(option);
        cell.text = text;
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), &view);
    };
    option.text = first;
    QCOMPARE(cache.size(style, option, &view), measured(first));
    option.text = second;
    option.font.setBold(bold);
    QCOMPARE(cache.size(style, option, &view), measured(second));
    QCOMPARE(cache.size(style, option, &view), measured(second));
}

void TestPropertyBrowser::intClampsIntoRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("inside") << 0 << 100 << 42 << 42;
    QTest::newRow("above") << 0 << 100 << 150 << 100;
    QTest::newRow("below") << -5 << 5 << -9 << -5;
    QTest::newRow("empty range shows 0") << 0 << 0 << 77 << 0;
    QTest::newRow("backwards range") << 10 << -10 << 20 << 10;
}

void TestPropertyBrowser::intClampsIntoRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, expected);

    QtIntPropertyManager manager;
    QtProperty* property = manager.addProperty(QStringLiteral("n"));
    manager.setRange(property, minimum, maximum);
    QSignalSpy changed(&manager, &QtIntPropertyManager::valueChanged);
    manager.setValue(property, value);
    QCOMPARE(manager.value(property), expected);
    QCOMPARE(property->valueText(), QString::number(expected));
    QCOMPARE(changed.count(), expected == 0 ? 0 : 1);
    if (expected != 0) {
        QCOMPARE(changed.first().at(0).value<QtProperty*>(), property);
        QCOMPARE(changed.first().at(1).toInt(), expected);
    }

    // The same value again, or one clamped to it, emits nothing.
    manager.setValue(property, value);
    manager.setValue(property, expected);
    QCOMPARE(changed.count(), expected == 0 ? 0 : 1);

    // Narrowing the range clamps the value and reports both changes.
    QtProperty* other = manager.addProperty(QStringLiteral("m"));
    manager.setValue(other, 50);
    QSignalSpy ranges(&manager, &QtIntPropertyManager::rangeChanged);
    changed.clear();
    manager.setMaximum(other, 20);
    QCOMPARE(manager.value(other), 20);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(changed.count(), 1);
    manager.setMinimum(other, 30); // above the maximum: the range becomes 30..30
    QCOMPARE(manager.minimum(other), 30);
    QCOMPARE(manager.maximum(other), 30);
    QCOMPARE(manager.value(other), 30);
    manager.setRange(other, 30, 30);
    QCOMPARE(ranges.count(), 2);
}

void TestPropertyBrowser::doubleRangeDecimalsAndNoise()
{
    QtDoublePropertyManager manager;
    QtProperty* property = manager.addProperty(QStringLiteral("d"));
    manager.setRange(property, 0.0, 10.0);
    manager.setDecimals(property, 3);
    QSignalSpy changed(&manager, &QtDoublePropertyManager::valueChanged);

    manager.setValue(property, 2.5);
    QCOMPARE(property->valueText(), QStringLiteral("2.500"));
    manager.setValue(property, 2.5 + 1e-15); // rounding noise is no change
    manager.setValue(property, 12.0);
    QCOMPARE(manager.value(property), 10.0);
    manager.setValue(property, qQNaN());
    QCOMPARE(manager.value(property), 10.0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(1).toDouble(), 10.0);

    manager.setRange(property, 0.0, 0.0);
    QCOMPARE(manager.value(property), 0.0);
    manager.setDecimals(property, 40);
    QCOMPARE(manager.decimals(property), 13);
}

void TestPropertyBrowser::enumIndexRules()
{
    QtEnumPropertyManager manager;
    QtProperty* property = manager.addProperty(QStringLiteral("e"));
    QSignalSpy changed(&manager, &QtEnumPropertyManager::valueChanged);
    QCOMPARE(manager.value(property), -1);

    manager.setValue(property, 0); // no names yet: no item at 0
    QCOMPARE(manager.value(property), -1);

    const QStringList english{QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")};
    manager.setEnumNames(property, english);
    QCOMPARE(manager.value(property), 0);
    QCOMPARE(changed.count(), 1);

    manager.setValue(property, 2);
    manager.setValue(property, 3);
    manager.setValue(property, -1);
    QCOMPARE(manager.value(property), 2);
    QCOMPARE(property->valueText(), QStringLiteral("Auto"));

    // The same names keep the value; other names reset it to the first.
    manager.setEnumNames(property, english);
    QCOMPARE(manager.value(property), 2);
    changed.clear();
    manager.setEnumNames(property, {QStringLiteral("Aus"), QStringLiteral("Ein"), QStringLiteral("Auto")});
    QCOMPARE(manager.value(property), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(1).toInt(), 0);
    manager.setValue(property, 2); // a language change puts the old index back
    QCOMPARE(property->valueText(), QStringLiteral("Auto"));

    manager.setEnumNames(property, {});
    QCOMPARE(manager.value(property), -1);
    QCOMPARE(property->valueText(), QString());
}

void TestPropertyBrowser::boolTextsAndSignals()
{
    QtBoolPropertyManager manager;
    QtProperty* property = manager.addProperty(QStringLiteral("b"));
    QSignalSpy changed(&manager, &QtBoolPropertyManager::valueChanged);
    QSignalSpy refreshed(&manager, &QtAbstractPropertyManager::propertyChanged);

    QCOMPARE(property->valueText(), QStringLiteral("False"));
    manager.setValue(property, true, QString(), QString()); // as the framework passes them
    QCOMPARE(property->valueText(), QString());          // the check mark alone
    QCOMPARE(changed.count(), 1);
    manager.setValue(property, false); // the two-argument form keeps the empty texts
    QCOMPARE(property->valueText(), QString());
    manager.setValue(property, true);
    QCOMPARE(changed.count(), 3);

    manager.setValue(property, true, QStringLiteral("Active"), QStringLiteral("Idle"));
    QCOMPARE(property->valueText(), QStringLiteral("Active"));
    QCOMPARE(changed.count(), 3); // new texts alone are no value change
    QCOMPARE(refreshed.count(), 4);

    manager.setValue(property, false); // the two-argument form keeps the texts
    QCOMPARE(property->valueText(), QStringLiteral("Idle"));
    manager.setValue(property, false, QStringLiteral("Active"), QStringLiteral("Idle"));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(refreshed.count(), 5);
    QCOMPARE(changed.last().at(0).value<QtProperty*>(), property);
    QCOMPARE(changed.last().at(1).toBool(), false);
}

void TestPropertyBrowser::stringRegExpEchoAndReadOnly()
{
    QtStringPropertyManager manager;
    QtProperty* property = manager.addProperty(QStringLiteral("s"));
    QSignalSpy changed(&manager, &QtStringPropertyManager::valueChanged);

    manager.setRegExp(property, QRegularExpression(QStringLiteral("[0-9]{1,4}")));
    manager.setValue(property, QStringLiteral("12a"));
    manager.setValue(property, QStringLiteral("12345"));
    QCOMPARE(manager.value(property), QString());
    manager.setValue(property, QStringLiteral("1234"));
    manager.setValue(property, QStringLiteral("1234"));
    QCOMPARE(changed.count(), 1);

    manager.setEchoMode(property, QLineEdit::Password);
    QCOMPARE(property->valueText(), QStringLiteral("1234"));
    QCOMPARE(property->displayText().size(), 4);
    QVERIFY(!property->displayText().contains(QLatin1Char('1')));

    QtTreePropertyBrowser browser;
    QtLineEditFactory factory;
    browser.setFactoryForManager(&manager, &factory);
    QtBrowserItem* item = browser.addProperty(property);
    QCOMPARE(rowValues(browser, QStringLiteral("s")), QStringList{property->displayText()});
    manager.setReadOnly(property, true);
    auto* editor = openEditor<QLineEdit>(browser, item);
    QVERIFY(editor);
    QCOMPARE(editor->echoMode(), QLineEdit::Password);
    QVERIFY(editor->isReadOnly());
    QVERIFY(editor->validator());
}

void TestPropertyBrowser::subPropertiesOrderCyclesAndIds()
{
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtProperty* root = groups.addProperty(QStringLiteral("root"));
    QtProperty* a = ints.addProperty(QStringLiteral("a"));
    QtProperty* b = ints.addProperty(QStringLiteral("b"));
    QtProperty* c = ints.addProperty(QStringLiteral("c"));
    root->addSubProperty(a);
    root->addSubProperty(c);
    root->insertSubProperty(b, a);
    root->addSubProperty(b); // already there
    QCOMPARE(root->subProperties(), (QList<QtProperty*>{a, b, c}));

    a->addSubProperty(root); // would be a cycle
    a->addSubProperty(a);
    QVERIFY(a->subProperties().isEmpty());

    QSignalSpy changed(&ints, &QtAbstractPropertyManager::propertyChanged);
    b->setPropertyId(QStringLiteral("Offset"));
    c->setPropertyId(QStringLiteral("Offset"));
    QCOMPARE(changed.count(), 0); // the id is not shown
    QCOMPARE(ints.qtProperty(QStringLiteral("Offset")), b);
    QCOMPARE(ints.qtProperty(QStringLiteral("none")), nullptr);
    b->setStatusTip(QStringLiteral("readOnly"));
    b->setStatusTip(QStringLiteral("readOnly"));
    QCOMPARE(changed.count(), 1);

    delete b; // leaves its parent
    QCOMPARE(root->subProperties(), (QList<QtProperty*>{a, c}));
    QCOMPARE(ints.properties().size(), 2);
    QVERIFY(!root->hasValue());
}

void TestPropertyBrowser::browserFollowsStructure()
{
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtProperty* root = groups.addProperty(QStringLiteral("root"));
    QtProperty* a = ints.addProperty(QStringLiteral("a"));
    QtProperty* b = ints.addProperty(QStringLiteral("b"));
    root->addSubProperty(a);

    QtTreePropertyBrowser browser;
    QtBrowserItem* top = browser.addProperty(root);
    QVERIFY(top);
    QCOMPARE(browser.addProperty(root), nullptr);
    QCOMPARE(browser.topLevelItems(), QList<QtBrowserItem*>{top});
    QCOMPARE(browser.topLevelItem(root), top);
    QCOMPARE(top->children().size(), 1);
    QCOMPARE(top->children().first()->property(), a);
    QCOMPARE(top->children().first()->parent(), top);

    root->insertSubProperty(b, nullptr); // b first, then a
    QCOMPARE(top->children().first()->property(), b);
    QCOMPARE(rowOf(browser, QStringLiteral("root"))->child(0)->text(0), QStringLiteral("b"));
    root->removeSubProperty(b);
    QVERIFY(browser.items(b).isEmpty());
    QCOMPARE(rowOf(browser, QStringLiteral("b")), nullptr);

    a->setPropertyName(QStringLiteral("renamed"));
    QVERIFY(rowOf(browser, QStringLiteral("renamed")));

    // A row that gets its first sub-property opens, as new rows do.
    QtProperty* detail = ints.addProperty(QStringLiteral("detail"));
    a->addSubProperty(detail);
    QVERIFY(browser.isExpanded(browser.items(a).first()));
    QVERIFY(rowOf(browser, QStringLiteral("renamed"))->isExpanded());

    delete a; // a destroyed property disappears from the browser, rows below it too
    QVERIFY(top->children().isEmpty());
    QVERIFY(browser.items(detail).isEmpty());
    QCOMPARE(rowOf(browser, QStringLiteral("detail")), nullptr);

    browser.removeProperty(root);
    QVERIFY(browser.topLevelItems().isEmpty());
    QCOMPARE(treeOf(browser)->topLevelItemCount(), 0);
    browser.addProperty(root);
    browser.addProperty(b);
    browser.clear();
    QVERIFY(browser.properties().isEmpty());
}

void TestPropertyBrowser::namesAndValuesWhole_data()
{
    QTest::addColumn<int>("width");   // the browser's width
    QTest::addColumn<bool>("room");   // room for every name beside every value
    QTest::newRow("its own size hint") << 0 << true;
    QTest::newRow("wide") << 900 << true;
    QTest::newRow("too narrow for both") << 260 << false;
}

// ResizeToContents: the name column as wide as the widest name (indentation of the deepest row
// included) and the value column as wide as the widest value, the values taking the room that
// is left; a browser too narrow for both cuts neither: it scrolls sideways. A longer name (a
// language switch) widens the column and the browser's size hint.
void TestPropertyBrowser::namesAndValuesWhole()
{
    QFETCH(int, width);
    QFETCH(bool, room);
    QtGroupPropertyManager groups;
    QtStringPropertyManager texts;
    QtProperty* root = groups.addProperty(QStringLiteral("Sensor"));
    QtProperty* group = groups.addProperty(QStringLiteral("Output 1"));
    root->addSubProperty(group);
    QtProperty* deep = texts.addProperty(QStringLiteral("Detection range far (mm)"));
    texts.setValue(deep, QStringLiteral("30,000.000"));
    group->addSubProperty(deep);
    QtProperty* shallow = texts.addProperty(QStringLiteral("Unit"));
    texts.setValue(shallow, QStringLiteral("Normally open and closed"));
    root->addSubProperty(shallow);

    QtTreePropertyBrowser browser;
    browser.setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    QSignalSpy measured(&browser, &QtTreePropertyBrowser::sizeHintChanged);
    browser.addProperty(root);
    QTreeWidget* tree = treeOf(browser);
    const QAbstractItemView* view = tree;
    QVERIFY(measured.wait());
    browser.resize(width > 0 ? width : browser.sizeHint().width(), 300);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));

    const auto check = [&]() {
        QHeaderView* header = tree->header();
        const int names = view->sizeHintForColumn(0);
        const int values = view->sizeHintForColumn(1);
        QTRY_VERIFY2(header->sectionSize(0) >= names,
                     qPrintable(QStringLiteral("%1 < %2").arg(header->sectionSize(0)).arg(names)));
        QTRY_VERIFY2(header->sectionSize(1) >= values,
                     qPrintable(QStringLiteral("%1 < %2").arg(header->sectionSize(1)).arg(values)));
        QVERIFY(header->sectionSize(1) >= browser.readableValueWidth());
        if (room) {
            // The values take the rest: no sideways scrolling.
            QTRY_VERIFY2(header->length() == tree->viewport()->width(),
                         qPrintable(QStringLiteral("%1 != %2").arg(header->length()).arg(tree->viewport()->width())));
            QTRY_VERIFY(!tree->horizontalScrollBar()->isVisible());
        } else {
            QTRY_VERIFY(tree->horizontalScrollBar()->isVisible());
            // Scrolled to its end, the values show whole.
            tree->horizontalScrollBar()->setValue(tree->horizontalScrollBar()->maximum());
            QTRY_VERIFY(header->sectionViewportPosition(1) + header->sectionSize(1) <= tree->viewport()->width());
        }
    };
    check();
    // The readable width covers a short value whole.
    QVERIFY(browser.readableValueWidth() >= tree->fontMetrics().horizontalAdvance(QStringLiteral("30,000.000")));

    // Longer names come in: the column and the hint follow.
    const int hint = browser.sizeHint().width();
    deep->setPropertyName(QStringLiteral("Erfassungsbereich fern, Ende (mm)"));
    QTRY_VERIFY(browser.sizeHint().width() > hint);
    if (width == 0)
        browser.resize(browser.sizeHint().width(), 300);
    check();
}

void TestPropertyBrowser::propertyShownTwiceUpdatesEveryRow()
{
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtSpinBoxFactory factory;
    QtProperty* first = groups.addProperty(QStringLiteral("first"));
    QtProperty* second = groups.addProperty(QStringLiteral("second"));
    QtProperty* shared = ints.addProperty(QStringLiteral("shared"));
    ints.setRange(shared, 0, 100);
    first->addSubProperty(shared);
    second->addSubProperty(shared);

    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&ints, &factory);
    browser.addProperty(first);
    browser.addProperty(second);
    QCOMPARE(browser.items(shared).size(), 2);

    ints.setValue(shared, 7);
    QCOMPARE(rowValues(browser, QStringLiteral("shared")), (QStringList{"7", "7"}));

    // An edit in one place shows in the other.
    auto* editor = openEditor<QSpinBox>(browser, browser.items(shared).first());
    QVERIFY(editor);
    editor->setValue(42);
    QCOMPARE(ints.value(shared), 42);
    QCOMPARE(rowValues(browser, QStringLiteral("shared")), (QStringList{"42", "42"}));

    second->removeSubProperty(shared);
    QCOMPARE(browser.items(shared).size(), 1);
}

void TestPropertyBrowser::hiddenItemStaysHidden()
{
    QtGroupPropertyManager groups;
    QtEnumPropertyManager enums;
    QtProperty* root = groups.addProperty(QStringLiteral("root"));
    QtProperty* mode = enums.addProperty(QStringLiteral("mode"));
    enums.setEnumNames(mode, {QStringLiteral("A"), QStringLiteral("B")});
    root->addSubProperty(mode);

    QtTreePropertyBrowser browser;
    browser.addProperty(root);
    QtBrowserItem* item = browser.items(mode).first();
    browser.setItemVisible(item, false);
    QVERIFY(!browser.isItemVisible(item));

    enums.setValue(mode, 1);
    mode->setPropertyName(QStringLiteral("mode2"));
    enums.setEnumNames(mode, {QStringLiteral("X"), QStringLiteral("Y")});
    QVERIFY(!browser.isItemVisible(item));
    QVERIFY(rowOf(browser, QStringLiteral("mode2"))->isHidden());

    browser.setItemVisible(item, true);
    QVERIFY(browser.isItemVisible(item));
}

// A tree made in one go and a branch added below a shown row: every row with rows below it
// opens, every row without a value spans both columns, and the rows keep their order.
void TestPropertyBrowser::nestedRowsOpenAndSpanAtEveryLevel()
{
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtProperty* root = groups.addProperty(QStringLiteral("root"));
    QtProperty* middle = groups.addProperty(QStringLiteral("middle"));
    QtProperty* inner = groups.addProperty(QStringLiteral("inner"));
    root->addSubProperty(middle);
    middle->addSubProperty(inner);
    inner->addSubProperty(ints.addProperty(QStringLiteral("deep")));
    root->addSubProperty(ints.addProperty(QStringLiteral("last")));

    QtTreePropertyBrowser browser;
    browser.setPropertiesWithoutValueMarked(true);
    browser.addProperty(root);
    for (const char* name : {"root", "middle", "inner"}) {
        QTreeWidgetItem* row = rowOf(browser, QString::fromLatin1(name));
        QVERIFY2(row && row->isExpanded(), name);
        QVERIFY2(row->isFirstColumnSpanned(), name);
    }
    QVERIFY(!rowOf(browser, QStringLiteral("deep"))->isFirstColumnSpanned());
    QCOMPARE(rowOf(browser, QStringLiteral("root"))->child(1)->text(0), QStringLiteral("last"));

    QtProperty* branch = groups.addProperty(QStringLiteral("branch"));
    QtProperty* twig = groups.addProperty(QStringLiteral("twig"));
    branch->addSubProperty(twig);
    twig->addSubProperty(ints.addProperty(QStringLiteral("leaf")));
    root->insertSubProperty(branch, middle);
    QTreeWidgetItem* rootRow = rowOf(browser, QStringLiteral("root"));
    QCOMPARE(rootRow->child(1)->text(0), QStringLiteral("branch"));
    QVERIFY(rowOf(browser, QStringLiteral("branch"))->isExpanded());
    QVERIFY(rowOf(browser, QStringLiteral("twig"))->isExpanded());
    QVERIFY(rowOf(browser, QStringLiteral("twig"))->isFirstColumnSpanned());

    // A row the user closed stays closed when rows are added below it.
    browser.setExpanded(browser.items(middle).first(), false);
    middle->addSubProperty(ints.addProperty(QStringLiteral("more")));
    QVERIFY(!rowOf(browser, QStringLiteral("middle"))->isExpanded());
}

void TestPropertyBrowser::currentItemAndExpansion()
{
    QtGroupPropertyManager groups;
    QtProperty* root = groups.addProperty(QStringLiteral("root"));
    QtProperty* child = groups.addProperty(QStringLiteral("child"));
    root->addSubProperty(child);

    QtTreePropertyBrowser browser;
    QSignalSpy current(&browser, &QtAbstractPropertyBrowser::currentItemChanged);
    QtBrowserItem* top = browser.addProperty(root);
    QtBrowserItem* item = top->children().first();
    current.clear();

    browser.setCurrentItem(item);
    browser.setCurrentItem(item);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().at(0).value<QtBrowserItem*>(), item);
    QCOMPARE(browser.currentItem(), item);
    QCOMPARE(treeOf(browser)->currentItem()->text(0), QStringLiteral("child"));

    treeOf(browser)->setCurrentItem(rowOf(browser, QStringLiteral("root")));
    QCOMPARE(browser.currentItem(), top);

    QVERIFY(browser.isExpanded(top));
    QSignalSpy collapsed(&browser, &QtTreePropertyBrowser::collapsed);
    browser.setExpanded(top, false);
    QVERIFY(!browser.isExpanded(top));
    QCOMPARE(collapsed.count(), 1);
    QCOMPARE(collapsed.first().at(0).value<QtBrowserItem*>(), top);

    browser.setBackgroundColor(top, Qt::yellow);
    QCOMPARE(browser.calculatedBackgroundColor(item), QColor(Qt::yellow));
    QVERIFY(!browser.backgroundColor(item).isValid());

    browser.setResizeMode(QtTreePropertyBrowser::Interactive);
    browser.setSplitterPosition(120);
    QCOMPARE(browser.splitterPosition(), 120);
    browser.setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    QCOMPARE(browser.resizeMode(), QtTreePropertyBrowser::ResizeToContents);
    // The browser sizes the name column to its names itself (namesAndValuesWhole).
    const QAbstractItemView* view = treeOf(browser);
    QTRY_VERIFY(treeOf(browser)->header()->sectionSize(0) >= view->sizeHintForColumn(0));

    // Removing the current item leaves no stale current item behind.
    root->removeSubProperty(child);
    browser.setCurrentItem(top);
    browser.removeProperty(root);
    QCOMPARE(browser.currentItem(), nullptr);
    QCOMPARE(current.last().at(0).value<QtBrowserItem*>(), nullptr);
}

void TestPropertyBrowser::editorsWriteThroughManagers()
{
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtDoublePropertyManager doubles;
    QtBoolPropertyManager bools;
    QtStringPropertyManager strings;
    QtEnumPropertyManager enums;
    QtSpinBoxFactory spinBoxes;
    QtDoubleSpinBoxFactory doubleSpinBoxes;
    QtCheckBoxFactory checkBoxes;
    QtLineEditFactory lineEdits;
    QtEnumEditorFactory comboBoxes;

    QtProperty* root = groups.addProperty(QStringLiteral("root"));
    QtProperty* count = ints.addProperty(QStringLiteral("count"));
    QtProperty* gain = doubles.addProperty(QStringLiteral("gain"));
    QtProperty* enabled = bools.addProperty(QStringLiteral("enabled"));
    QtProperty* tag = strings.addProperty(QStringLiteral("tag"));
    QtProperty* mode = enums.addProperty(QStringLiteral("mode"));
    ints.setRange(count, 0, 100);
    doubles.setRange(gain, 0.0, 10.0);
    enums.setEnumNames(mode, {QStringLiteral("Slow"), QStringLiteral("Fast")});
    for (QtProperty* property : {count, gain, enabled, tag, mode})
        root->addSubProperty(property);

    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&ints, &spinBoxes);
    browser.setFactoryForManager(&doubles, &doubleSpinBoxes);
    browser.setFactoryForManager(&bools, &checkBoxes);
    browser.setFactoryForManager(&strings, &lineEdits);
    browser.setFactoryForManager(&enums, &comboBoxes);
    browser.addProperty(root);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));

    auto* spinBox = openEditor<QSpinBox>(browser, browser.items(count).first());
    QVERIFY(spinBox);
    QCOMPARE(spinBox->maximum(), 100);
    QSignalSpy intChanged(&ints, &QtIntPropertyManager::valueChanged);
    spinBox->setValue(55);
    QCOMPARE(ints.value(count), 55);
    QCOMPARE(intChanged.count(), 1);
    QCOMPARE(rowValues(browser, QStringLiteral("count")), QStringList{"55"});

    auto* doubleSpinBox = openEditor<QDoubleSpinBox>(browser, browser.items(gain).first());
    QVERIFY(doubleSpinBox);
    QVERIFY(spinBox->isHidden()); // the previous editor was closed
    doubleSpinBox->setValue(2.25);
    QCOMPARE(doubles.value(gain), 2.25);

    auto* checkBox = openEditor<QCheckBox>(browser, browser.items(enabled).first());
    QVERIFY(checkBox);
    QSignalSpy boolChanged(&bools, &QtBoolPropertyManager::valueChanged);
    checkBox->click();
    QCOMPARE(bools.value(enabled), true);
    QCOMPARE(boolChanged.count(), 1);
    QCOMPARE(checkBox->text(), QStringLiteral("True"));

    auto* lineEdit = openEditor<QLineEdit>(browser, browser.items(tag).first());
    QVERIFY(lineEdit);
    QSignalSpy stringChanged(&strings, &QtStringPropertyManager::valueChanged);
    QTest::keyClicks(lineEdit, QStringLiteral("AB"));
    QCOMPARE(strings.value(tag), QStringLiteral("AB"));
    QCOMPARE(stringChanged.count(), 2); // each edit is reported

    auto* comboBox = openEditor<QComboBox>(browser, browser.items(mode).first());
    QVERIFY(comboBox);
    QCOMPARE(comboBox->count(), 2);
    comboBox->setCurrentIndex(1);
    QCOMPARE(enums.value(mode), 1);
    QCOMPARE(rowValues(browser, QStringLiteral("mode")), QStringList{"Fast"});
}

void TestPropertyBrowser::editorsFollowManagers()
{
    QtIntPropertyManager ints;
    QtEnumPropertyManager enums;
    QtSpinBoxFactory spinBoxes;
    QtEnumEditorFactory comboBoxes;
    QtProperty* count = ints.addProperty(QStringLiteral("count"));
    QtProperty* mode = enums.addProperty(QStringLiteral("mode"));
    enums.setEnumNames(mode, {QStringLiteral("A"), QStringLiteral("B")});

    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&ints, &spinBoxes);
    browser.setFactoryForManager(&enums, &comboBoxes);
    QtBrowserItem* countItem = browser.addProperty(count);
    QtBrowserItem* modeItem = browser.addProperty(mode);

    auto* spinBox = openEditor<QSpinBox>(browser, countItem);
    QVERIFY(spinBox);
    QSignalSpy intChanged(&ints, &QtIntPropertyManager::valueChanged);
    ints.setRange(count, 0, 10);
    ints.setValue(count, 8);
    ints.setReadOnly(count, true);
    QCOMPARE(spinBox->maximum(), 10);
    QCOMPARE(spinBox->value(), 8);
    QVERIFY(spinBox->isReadOnly());
    ints.setMaximum(count, 5); // clamps the value, the editor follows
    QCOMPARE(spinBox->value(), 5);
    QCOMPARE(intChanged.count(), 2); // following the manager never writes back

    auto* comboBox = openEditor<QComboBox>(browser, modeItem);
    QVERIFY(comboBox);
    enums.setEnumNames(mode, {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    enums.setValue(mode, 2);
    QCOMPARE(comboBox->count(), 3);
    QCOMPARE(comboBox->currentText(), QStringLiteral("Z"));
}

void TestPropertyBrowser::clickOnValueOpensEditor()
{
    QtIntPropertyManager ints;
    QtSpinBoxFactory spinBoxes;
    QtProperty* count = ints.addProperty(QStringLiteral("count"));
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&ints, &spinBoxes);
    browser.addProperty(count);
    browser.resize(400, 200);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));

    QTreeWidget* tree = treeOf(browser);
    QTreeWidgetItem* row = rowOf(browser, QStringLiteral("count"));
    const QRect rowRect = tree->visualItemRect(row);
    const QPoint valuePoint(tree->header()->sectionViewportPosition(1) + 5, rowRect.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, valuePoint);
    QTRY_VERIFY(tree->viewport()->findChild<QSpinBox*>());
}

void TestPropertyBrowser::disabledGroupDisablesEditorsBelow()
{
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtSpinBoxFactory spinBoxes;
    QtProperty* outer = groups.addProperty(QStringLiteral("outer"));
    QtProperty* inner = groups.addProperty(QStringLiteral("inner"));
    QtProperty* count = ints.addProperty(QStringLiteral("count"));
    outer->addSubProperty(inner);
    inner->addSubProperty(count);

    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&ints, &spinBoxes);
    browser.addProperty(outer);
    outer->setEnabled(false);

    auto* editor = openEditor<QSpinBox>(browser, browser.items(count).first());
    QVERIFY(editor);
    QVERIFY(!editor->isEnabled());
    QVERIFY(count->isEnabled()); // only its place in the tree is disabled

    outer->setEnabled(true); // the open editor follows
    QVERIFY(editor->isEnabled());
    count->setEnabled(false);
    QVERIFY(!editor->isEnabled());

    // The same property at the top level, outside the group, stays editable.
    count->setEnabled(true);
    outer->setEnabled(false);
    QtBrowserItem* topItem = browser.addProperty(count);
    auto* topEditor = openEditor<QSpinBox>(browser, topItem);
    QVERIFY(topEditor);
    QVERIFY(topEditor->isEnabled());
}

void TestPropertyBrowser::subclassedFactoryReplacesFirst()
{
    QtStringPropertyManager strings;
    QtLineEditFactory plain;
    DigitsFactory digits;
    QtProperty* password = strings.addProperty(QStringLiteral("password"));
    password->setPropertyId(QStringLiteral("PasswordChange"));

    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&strings, &plain);
    browser.setFactoryForManager(&strings, &digits); // replaces the line edit
    QCOMPARE(plain.propertyManagers().size(), 0);
    QCOMPARE(digits.propertyManagers().size(), 1);
    QtBrowserItem* item = browser.addProperty(password);

    auto* editor = openEditor<QLineEdit>(browser, item);
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("digits"));
    QCOMPARE(editor->echoMode(), QLineEdit::Password);
    QSignalSpy edited(&digits, &DigitsFactory::textEdited);
    QTest::keyClicks(editor, QStringLiteral("12x3"));
    QCOMPARE(editor->text(), QStringLiteral("123"));
    QCOMPARE(edited.count(), 3);
    QCOMPARE(strings.value(password), QString()); // the window writes the value itself

    // Without a factory the row has no editor.
    browser.setCurrentItem(nullptr); // closes the open editor
    browser.unsetFactoryForManager(&strings);
    QCOMPARE(openEditor<QLineEdit>(browser, item), nullptr);
}

// A number typed into the tree is taken once, when editing ends, as it was typed: the editor is
// never refilled while the user types, quickly or key by key; it reads the decimal separator the
// tree shows (a comma in German) and a minus sign.
void TestPropertyBrowser::typedNumberTakenOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<double>("taken");
    QTest::newRow("whole number") << "C" << true << 0.0 << "456" << 0 << 456.0;
    QTest::newRow("whole number key by key") << "C" << true << 0.0 << "456" << 30 << 456.0;
    QTest::newRow("decimal") << "C" << false << 0.0 << "13.8" << 0 << 13.8;
    QTest::newRow("decimal key by key") << "C" << false << 0.0 << "13.8" << 30 << 13.8;
    QTest::newRow("German decimal comma") << "de_DE" << false << 0.0 << "13,8" << 30 << 13.8;
    QTest::newRow("negative decimal") << "C" << false << -100.0 << "-12.5" << 30 << -12.5;
    QTest::newRow("negative whole number") << "de_DE" << true << -100.0 << "-45" << 0 << -45.0;
    // Either separator is the decimal mark.
    QTest::newRow("German, a point for the comma") << "de_DE" << false << 0.0 << "2.5" << 0 << 2.5;
    QTest::newRow("German, a point key by key") << "de_DE" << false << 0.0 << "2.5" << 30 << 2.5;
    QTest::newRow("English, a comma for the point") << "en_US" << false << 0.0 << "5,5" << 0 << 5.5;
    QTest::newRow("English, a comma key by key") << "en_US" << false << 0.0 << "5,5" << 30 << 5.5;
    QTest::newRow("whole number written with a zero decimal") << "C" << true << 0.0 << "13.0" << 0 << 13.0;
}

void TestPropertyBrowser::typedNumberTakenOnce()
{
    QFETCH(QString, language);
    QFETCH(bool, integer);
    QFETCH(double, minimum);
    QFETCH(QString, typed);
    QFETCH(int, gapMs);
    QFETCH(double, taken);
    QLocale::setDefault(QLocale(language));
    NumberTree tree(integer, minimum, 1000.0, 1.0);
    std::unique_ptr<QSignalSpy> changes(tree.changes());
    TreeHands hands(&tree.browser);
    QVERIFY2(hands.type(QStringLiteral("number"), typed, gapMs), qPrintable(hands.problem()));
    QCOMPARE(changes->count(), 1);
    QCOMPARE(tree.value(), taken);
    QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{tree.property->valueText()});
}

// A number beyond the range is typed in full and refused when editing ends: the factory names
// what was typed and the limits as the editor shows them, the property keeps its value.
void TestPropertyBrowser::numberBeyondRangeRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("limits");
    QTest::newRow("above") << "C" << true << 650.0 << "99999" << QStringList{"0", "650"};
    QTest::newRow("beyond an int") << "C" << true << 2147483647.0 << "5000000000" << QStringList{"0", "2147483647"};
    QTest::newRow("minus below 0") << "C" << true << 650.0 << "-5" << QStringList{"0", "650"};
    QTest::newRow("decimal above") << "C" << false << 10.5 << "10.51" << QStringList{"0.00", "10.50"};
    QTest::newRow("German decimal above") << "de_DE" << false << 100.0 << "1234,5" << QStringList{"0,00", "100,00"};
}

void TestPropertyBrowser::numberBeyondRangeRefused()
{
    QFETCH(QString, language);
    QFETCH(bool, integer);
    QFETCH(double, maximum);
    QFETCH(QString, typed);
    QFETCH(QStringList, limits);
    QLocale::setDefault(QLocale(language));
    NumberTree tree(integer, 0.0, maximum, 7.0);
    const QString shown = tree.property->valueText();
    std::unique_ptr<QSignalSpy> changes(tree.changes());
    std::unique_ptr<QSignalSpy> refusals(tree.refusals());
    TreeHands hands(&tree.browser);
    QVERIFY2(hands.type(QStringLiteral("number"), typed), qPrintable(hands.problem()));
    QCOMPARE(refusals->count(), 1);
    QCOMPARE(refusals->first().at(0).value<QtProperty*>(), tree.property);
    QCOMPARE(refusals->first().at(1).toString(), typed);
    QCOMPARE((QStringList{refusals->first().at(2).toString(), refusals->first().at(3).toString()}), limits);
    QCOMPARE(changes->count(), 0);
    QCOMPARE(tree.value(), 7.0);
    QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{shown});
}

// A number with more decimals than the field holds (any decimal in an integer field) is typed in
// full and, when editing ends, refused: the factory names it as typed and the decimals the field
// holds, the property keeps its value. A factory told to round takes it rounded to the field's
// decimals, halves upwards. Decimals that are only zeros are no decimals.
void TestPropertyBrowser::decimalsTheFieldCannotHold_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("taken");
    QTest::newRow("13.8, no decimals") << "C" << false << 0 << false << "13.8" << 0 << true << 7.0;
    QTest::newRow("13.8, no decimals, key by key") << "C" << false << 0 << false << "13.8" << 30 << true << 7.0;
    QTest::newRow("13,8, no decimals, German") << "de_DE" << false << 0 << false << "13,8" << 0 << true << 7.0;
    QTest::newRow("2.5, no decimals, German") << "de_DE" << false << 0 << false << "2.5" << 0 << true << 7.0;
    QTest::newRow("12.345, two decimals") << "C" << false << 2 << false << "12.345" << 0 << true << 7.0;
    QTest::newRow("149.5, an integer") << "C" << true << 0 << false << "149.5" << 0 << true << 7.0;
    QTest::newRow("149.5, an integer, key by key") << "C" << true << 0 << false << "149.5" << 30 << true << 7.0;
    QTest::newRow("149,5, an integer, German") << "de_DE" << true << 0 << false << "149,5" << 0 << true << 7.0;
    QTest::newRow("13.80, one decimal") << "C" << false << 1 << false << "13.80" << 0 << false << 13.8;
    QTest::newRow("13.8 rounded") << "C" << false << 0 << true << "13.8" << 0 << false << 14.0;
    QTest::newRow("13,5 rounded upwards, German") << "de_DE" << false << 0 << true << "13,5" << 0 << false << 14.0;
    QTest::newRow("-2.5 rounded upwards") << "C" << false << 0 << true << "-2.5" << 0 << false << -2.0;
    QTest::newRow("2.675 rounded to two decimals") << "C" << false << 2 << true << "2.675" << 30 << false << 2.68;
}

void TestPropertyBrowser::decimalsTheFieldCannotHold()
{
    QFETCH(QString, language);
    QFETCH(bool, integer);
    QFETCH(int, decimals);
    QFETCH(bool, round);
    QFETCH(QString, typed);
    QFETCH(int, gapMs);
    QFETCH(bool, refused);
    QFETCH(double, taken);
    QLocale::setDefault(QLocale(language));
    NumberTree tree(integer, -100.0, 1000.0, 7.0);
    if (!integer)
        tree.doubles.setDecimals(tree.property, decimals);
    tree.doubleSpinBoxes.setRoundsTypedDecimals(round);
    const QString shown = tree.property->valueText();
    std::unique_ptr<QSignalSpy> changes(tree.changes());
    std::unique_ptr<QSignalSpy> beyond(tree.refusals());
    std::unique_ptr<QSignalSpy> inexact(tree.decimalRefusals());
    TreeHands hands(&tree.browser);
    QVERIFY2(hands.type(QStringLiteral("number"), typed, gapMs), qPrintable(hands.problem()));
    QCOMPARE(beyond->count(), 0);
    QCOMPARE(tree.value(), taken);
    if (refused) {
        QCOMPARE(inexact->count(), 1);
        QCOMPARE(inexact->first().at(0).value<QtProperty*>(), tree.property);
        // Every key, none dropped (a separator shown as the language's decimal mark).
        QString said = typed;
        said.replace(QRegularExpression(QStringLiteral("[.,]")), QString(QLocale().decimalPoint()));
        QCOMPARE(inexact->first().at(1).toString(), said);
        QCOMPARE(inexact->first().at(2).toInt(), decimals);
        QCOMPARE(changes->count(), 0);
        QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{shown});
    } else {
        QCOMPARE(inexact->count(), 0);
        QCOMPARE(changes->count(), 1);
        QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{QLocale().toString(taken, 'f', decimals)});
    }
}

// The property changing while the user types (a device read) leaves what he typed in the editor.
void TestPropertyBrowser::typingSurvivesChangesOfTheProperty()
{
    NumberTree tree(false, 0.0, 1000.0, 1.0);
    TreeHands hands(&tree.browser);
    auto* editor = qobject_cast<QDoubleSpinBox*>(hands.open(QStringLiteral("number")));
    QVERIFY2(editor, qPrintable(hands.problem()));
    QTest::keyClicks(editor, QStringLiteral("12.3"));
    tree.doubles.setValue(tree.property, 7.0);
    tree.doubles.setDecimals(tree.property, 3);
    tree.doubles.setSingleStep(tree.property, 0.5);
    tree.doubles.setRange(tree.property, -10.0, 900.0);
    QCOMPARE(editor->text(), QStringLiteral("12.3"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(tree.value(), 12.3);
    QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{"12.300"});
}

// When the program changes its language, the tree shows its numbers with that language's decimal
// separator, the one their editors then take.
void TestPropertyBrowser::valuesFollowTheLanguage()
{
    NumberTree tree(false, 0.0, 1000.0, 13.8);
    QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{"13.80"});
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&tree.browser, &change);
    QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{"13,80"});
    auto* editor = qobject_cast<QDoubleSpinBox*>(TreeHands(&tree.browser).open(QStringLiteral("number")));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("13,80"));
}

// An editor open while the program changes its language shows its number with the new language's
// decimal separator, and takes that separator.
void TestPropertyBrowser::openEditorFollowsTheLanguage()
{
    NumberTree tree(false, 0.0, 1000.0, 13.8);
    TreeHands hands(&tree.browser);
    auto* editor = qobject_cast<QDoubleSpinBox*>(hands.open(QStringLiteral("number")));
    QVERIFY2(editor, qPrintable(hands.problem()));
    QCOMPARE(editor->text(), QStringLiteral("13.80"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&tree.browser, &change);
    QCOMPARE(editor->text(), QStringLiteral("13,80"));
    QVERIFY2(hands.type(QStringLiteral("number"), QStringLiteral("2,25")), qPrintable(hands.problem()));
    QCOMPARE(tree.value(), 2.25);
    QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{"2,25"});
}

// Numbers show without group separators, in the tree and in their editors: 2500 is "2500" in
// every language, never "2,500" or "2.500".
void TestPropertyBrowser::numbersShownWithoutGroupSeparators_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2500, English") << "en_US" << 0 << 2500.0 << "2500";
    QTest::newRow("2500, German") << "de_DE" << 0 << 2500.0 << "2500";
    QTest::newRow("1234567.25, English") << "en_US" << 2 << 1234567.25 << "1234567.25";
    QTest::newRow("-1234567.25, German") << "de_DE" << 2 << -1234567.25 << "-1234567,25";
}

void TestPropertyBrowser::numbersShownWithoutGroupSeparators()
{
    QFETCH(QString, language);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(language));
    NumberTree tree(false, -1e7, 1e7, value);
    tree.doubles.setDecimals(tree.property, decimals);
    QCOMPARE(tree.property->valueText(), shown);
    QCOMPARE(rowValues(tree.browser, QStringLiteral("Number")), QStringList{shown});
    TreeHands hands(&tree.browser);
    auto* editor = qobject_cast<QDoubleSpinBox*>(hands.open(QStringLiteral("number")));
    QVERIFY2(editor, qPrintable(hands.problem()));
    QCOMPARE(editor->text(), shown);
}

// A yes/no row given two empty state texts (as the catalogue trees give them) shows its check
// mark alone: no "True" or "False" beside it, in the row or in its open check box.
void TestPropertyBrowser::yesNoRowShowsNoText()
{
    QtBoolPropertyManager bools;
    QtCheckBoxFactory checkBoxes;
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&bools, &checkBoxes);
    QtProperty* flag = bools.addProperty(QStringLiteral("Flag"));
    flag->setPropertyId(QStringLiteral("flag"));
    bools.setValue(flag, false, QString(), QString());
    browser.addProperty(flag);
    browser.resize(400, 200);
    browser.show();
    QCOMPARE(rowValues(browser, QStringLiteral("Flag")), QStringList{QString()});
    TreeHands hands(&browser);
    auto* box = qobject_cast<QCheckBox*>(hands.open(QStringLiteral("flag")));
    QVERIFY2(box, qPrintable(hands.problem()));
    QCOMPARE(box->text(), QString());
    box->click();
    QCOMPARE(bools.value(flag), true);
    QCOMPARE(box->text(), QString());
    QCOMPARE(rowValues(browser, QStringLiteral("Flag")), QStringList{QString()});
}

void TestPropertyBrowser::factoryAndManagerLifetimes()
{
    auto ints = std::make_unique<QtIntPropertyManager>();
    auto factory = std::make_unique<QtSpinBoxFactory>();
    QtProperty* count = ints->addProperty(QStringLiteral("count"));

    QtTreePropertyBrowser first;
    QtTreePropertyBrowser second;
    first.setFactoryForManager(ints.get(), factory.get());
    second.setFactoryForManager(ints.get(), factory.get());
    first.addProperty(count);
    second.addProperty(count);
    first.unsetFactoryForManager(ints.get()); // the other browser still uses the pair
    QCOMPARE(factory->propertyManagers().size(), 1);
    QVERIFY(openEditor<QSpinBox>(second, second.items(count).first()));

    // An open editor dies with its factory; the browser then has none.
    factory.reset();
    QCOMPARE(openEditor<QSpinBox>(second, second.items(count).first()), nullptr);

    // A destroyed manager takes its rows with it.
    ints.reset();
    QVERIFY(second.topLevelItems().isEmpty());
    QCOMPARE(treeOf(second)->topLevelItemCount(), 0);
}

void TestPropertyBrowser::ownManagerAndFactory()
{
    LabelManager labels;
    LabelFactory factory;
    QtProperty* action = labels.addProperty(QStringLiteral("teach"));
    QCOMPARE(labels.known(), 1);
    QCOMPARE(action->valueText(), QString());

    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&labels, &factory);
    QCOMPARE(factory.connected, 1);
    QtBrowserItem* item = browser.addProperty(action);
    labels.setValue(action, QStringLiteral("Teach-in"));
    QCOMPARE(rowValues(browser, QStringLiteral("teach")), QStringList{"Teach-in"});

    auto* button = openEditor<QPushButton>(browser, item);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Teach-in"));
    QSignalSpy clicked(&labels, &LabelManager::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).value<QtProperty*>(), action);

    browser.unsetFactoryForManager(&labels);
    QCOMPARE(factory.disconnected, 1);
    delete action;
    QCOMPARE(labels.known(), 0);
}

void TestPropertyBrowser::variantManagerAndFactory()
{
    QtVariantPropertyManager manager;
    QtVariantEditorFactory factory;
    QtVariantProperty* group = manager.addProperty(QtVariantPropertyManager::groupTypeId(), QStringLiteral(" Sensor"));
    QtVariantProperty* output = manager.addProperty(QtVariantPropertyManager::enumTypeId(), QStringLiteral(" Output"));
    QtVariantProperty* delay = manager.addProperty(QVariant::Int, QStringLiteral("delay"));
    QCOMPARE(manager.addProperty(QVariant::Rect, QStringLiteral("no")), nullptr);
    QVERIFY(group && output && delay);

    output->setAttribute(QStringLiteral("enumNames"), QStringList{QStringLiteral("NO"), QStringLiteral("NC")});
    output->setValue(1);
    QCOMPARE(output->value(), QVariant(1));
    QCOMPARE(output->valueText(), QStringLiteral("NC"));
    delay->setAttribute(QStringLiteral("minimum"), 6);
    delay->setAttribute(QStringLiteral("maximum"), 99);
    delay->setValue(3);
    QCOMPARE(delay->value().toInt(), 6);
    delay->setValue(QStringLiteral("not a number"));
    QCOMPARE(delay->value().toInt(), 6);
    QCOMPARE(delay->attributeValue(QStringLiteral("maximum")).toInt(), 99);
    QVERIFY(!group->hasValue());
    QVERIFY(manager.attributes(QVariant::Int).contains(QStringLiteral("singleStep")));
    group->addSubProperty(output);
    group->addSubProperty(delay);

    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&manager, &factory);
    browser.addProperty(group);
    browser.setPropertiesWithoutValueMarked(true);
    browser.setRootIsDecorated(true);

    QSignalSpy changed(&manager, &QtVariantPropertyManager::valueChanged);
    auto* spinBox = openEditor<QSpinBox>(browser, browser.items(delay).first());
    QVERIFY(spinBox);
    QCOMPARE(spinBox->minimum(), 6);
    spinBox->setValue(20);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<QtProperty*>(), delay);
    QCOMPARE(changed.first().at(1), QVariant(20));
    QCOMPARE(rowValues(browser, QStringLiteral("delay")), QStringList{"20"});

    auto* comboBox = openEditor<QComboBox>(browser, browser.items(output).first());
    QVERIFY(comboBox);
    comboBox->setCurrentIndex(0);
    QCOMPARE(output->value().toInt(), 0);
    QCOMPARE(openEditor<QWidget>(browser, browser.items(group).first()), nullptr);
}

QTEST_MAIN(TestPropertyBrowser)
#include "tst_propertybrowser.moc"
