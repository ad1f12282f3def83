#include "tst_propertybrowser.h"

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
