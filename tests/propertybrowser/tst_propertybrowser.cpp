#include "tst_propertybrowser.h"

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
    // After a property that is no sub-property of root: appended, announced after the last one.
    QtProperty* d = groups.addProperty(QStringLiteral("d"));
    QtProperty* stranger = groups.addProperty(QStringLiteral("stranger"));
    QSignalSpy inserted(&groups, &QtAbstractPropertyManager::propertyInserted);
    root->insertSubProperty(d, stranger);
    QCOMPARE(root->subProperties(), (QList<QtProperty*>{a, b, c, d}));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(2).value<QtProperty*>(), c);
    delete d;
    delete stranger;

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
    // A row shown only in some modes, with a longer name and value than any other.
    QtProperty* modal = texts.addProperty(QStringLiteral("Switching output delay, rising edge (ms)"));
    texts.setValue(modal, QStringLiteral("Einschaltverzögerung der Ausgangsstufe"));
    root->addSubProperty(modal);

    QtTreePropertyBrowser browser;
    browser.setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    QSignalSpy measured(&browser, &QtTreePropertyBrowser::sizeHintChanged);
    browser.addProperty(root);
    QtBrowserItem* modalItem = browser.items(modal).first();
    browser.setItemVisible(modalItem, false);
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

    // The hidden row comes back (its mode chosen, its texts as they were): it is measured too.
    const int shownHint = browser.sizeHint().width();
    browser.setItemVisible(modalItem, true);
    QTRY_VERIFY(browser.sizeHint().width() > shownHint);
    if (width == 0)
        browser.resize(browser.sizeHint().width(), 300);
    check();
}

// The tree measures and draws its texts unshaped, in the family and size the browser has, also
// after the browser's font changes; the fit follows the new size. A value typed into the row's
// own editor is typed in that font and shows whole once Return is pressed.
void TestPropertyBrowser::treeTakesTheBrowsersFont()
{
    QtStringPropertyManager texts;
    QtLineEditFactory lineEdits;
    QtProperty* name = texts.addProperty(QStringLiteral("AVAWATo Ty Yo Wa"));
    name->setPropertyId(QStringLiteral("name"));
    texts.setValue(name, QStringLiteral("To Wa"));
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&texts, &lineEdits);
    browser.setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    browser.addProperty(name);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTreeWidget* tree = treeOf(browser);
    QVERIFY(tree->font().styleStrategy() & QFont::PreferNoShaping);
    QCOMPARE(tree->font().family(), browser.font().family());
    QTRY_VERIFY(tree->header()->sectionSize(0) >= tree->fontMetrics().horizontalAdvance(name->propertyName()));
    const int before = tree->header()->sectionSize(0);

    QFont larger = browser.font();
    larger.setPointSize(larger.pointSize() * 2);
    browser.setFont(larger);
    QCOMPARE(tree->font().pointSize(), larger.pointSize());
    QVERIFY(tree->font().styleStrategy() & QFont::PreferNoShaping);
    QTRY_VERIFY(tree->header()->sectionSize(0) > before);
    QTRY_VERIFY(tree->header()->sectionSize(0) >= tree->fontMetrics().horizontalAdvance(name->propertyName()));

    TreeHands hands(&browser);
    QWidget* editor = hands.open(QStringLiteral("name"));
    QVERIFY2(editor, qPrintable(hands.problem()));
    QVERIFY(editor->font().styleStrategy() & QFont::PreferNoShaping);
    QCOMPARE(editor->font().pointSize(), larger.pointSize());
    const QString typed = QStringLiteral("WAVATo Ty Yo Wa To Wa AV");
    QVERIFY2(hands.type(QStringLiteral("name"), typed), qPrintable(hands.problem()));
    QCOMPARE(texts.value(name), typed);
    QTRY_VERIFY(tree->header()->sectionSize(1) >= tree->fontMetrics().horizontalAdvance(typed));
}

// Each row answers its browser item's address in the name column's Qt::UserRole (the test
// fixtures find rows by it), and the row made current is the browser's current item.
void TestPropertyBrowser::rowsAnswerTheirBrowserItems()
{
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtProperty* group = groups.addProperty(QStringLiteral("group"));
    group->addSubProperty(groups.addProperty(QStringLiteral("inner")));
    group->subProperties().first()->addSubProperty(ints.addProperty(QStringLiteral("value")));
    QtTreePropertyBrowser browser;
    browser.addProperty(group);
    QTreeWidget* tree = treeOf(browser);
    int rows = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++rows) {
        const QVariant stored = (*it)->data(0, Qt::UserRole);
        QVERIFY(stored.isValid());
        const auto* item = reinterpret_cast<QtBrowserItem*>(stored.value<quintptr>());
        QVERIFY(item);
        QCOMPARE(item->property()->propertyName(), (*it)->text(0));
        QVERIFY(browser.items(item->property()).contains(const_cast<QtBrowserItem*>(item)));
        QVERIFY(!(*it)->data(1, Qt::UserRole).isValid());
        tree->setCurrentItem(*it);
        QCOMPARE(browser.currentItem(), item);
    }
    QCOMPARE(rows, 3);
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

// The device's title above its parameters (a top row without a value), where it is longer than
// every name, spans both columns, also where rows without a value are not marked: it leaves the
// names' column as wide as the names, and the values in sight; the title itself is whole. A
// shorter title spans nothing.
void TestPropertyBrowser::titleRowSpansAboveTheColumns()
{
    const QString title = QStringLiteral("FC 30 colour sensor fw: 19 (/dev/ttyUSB0 - Baud 9600)");
    QtGroupPropertyManager groups;
    QtStringPropertyManager texts;
    QtProperty* root = groups.addProperty(title);
    QtProperty* group = groups.addProperty(QStringLiteral("Output 1"));
    root->addSubProperty(group);
    QtProperty* teach = texts.addProperty(QStringLiteral("Teach good"));
    texts.setValue(teach, QStringLiteral("Teach"));
    group->addSubProperty(teach);

    QtTreePropertyBrowser browser;
    browser.setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    browser.addProperty(root);
    QTreeWidget* tree = treeOf(browser);
    QTRY_VERIFY(rowOf(browser, title)->isFirstColumnSpanned());
    QVERIFY(!rowOf(browser, QStringLiteral("Output 1"))->isFirstColumnSpanned());
    // Narrower than the title, wide enough for the names and values below it.
    browser.resize(tree->fontMetrics().horizontalAdvance(title) * 3 / 4, 300);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QHeaderView* header = tree->header();
    QTRY_VERIFY2(header->sectionSize(0) < tree->fontMetrics().horizontalAdvance(title),
                 qPrintable(QString::number(header->sectionSize(0))));
    // The values stand in sight beside the names; the title, longer than the view, is whole
    // where the view scrolls sideways to its end.
    const int teachWidth = tree->fontMetrics().horizontalAdvance(QStringLiteral("Teach"));
    QVERIFY(header->sectionViewportPosition(1) + teachWidth < tree->viewport()->width());
    QVERIFY2(header->length() >= tree->indentation() + tree->fontMetrics().horizontalAdvance(title),
             qPrintable(QString::number(header->length())));
    QTRY_VERIFY(tree->horizontalScrollBar()->isVisible());
    // As wide as the browser asks to be, the title is whole in sight: nothing to scroll to.
    browser.resize(browser.sizeHint().width(), 300);
    QTRY_VERIFY(!tree->horizontalScrollBar()->isVisible());
    QVERIFY(header->length() <= tree->viewport()->width());

    // A title shorter than the names spans nothing (a spanned row costs every layout of a large
    // tree a look-up per row).
    QtProperty* shortRoot = groups.addProperty(QStringLiteral("FC"));
    QtProperty* longName = texts.addProperty(QStringLiteral("Switching output delay, rising edge (ms)"));
    shortRoot->addSubProperty(longName);
    QtTreePropertyBrowser other;
    other.setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    other.addProperty(shortRoot);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTRY_VERIFY(treeOf(other)->header()->sectionSize(0) >= treeOf(other)->fontMetrics().horizontalAdvance(QStringLiteral("Switching output delay, rising edge (ms)")));
    QVERIFY(!rowOf(other, QStringLiteral("FC"))->isFirstColumnSpanned());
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

QTEST_MAIN(TestPropertyBrowser)
