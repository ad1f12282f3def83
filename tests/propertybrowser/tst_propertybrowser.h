// Property browser: managers' value rules and signals, browser items, and
// real editors opened in a QtTreePropertyBrowser (offscreen).

#pragma once

#include "TreeHands.h"
#include "propertybrowser/QtItemSizeCache.h"
#include "propertybrowser/QtPropertyBrowser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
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

namespace TestPropertyBrowserSupport {
inline QTreeWidget* treeOf(QtTreePropertyBrowser& browser)
{
    return browser.findChild<QTreeWidget*>();
}

// Value-column texts of every row named name, in tree order.
inline QStringList rowValues(QtTreePropertyBrowser& browser, const QString& name)
{
    QStringList values;
    for (QTreeWidgetItemIterator it(treeOf(browser)); *it; ++it) {
        if ((*it)->text(0) == name)
            values << (*it)->text(1);
    }
    return values;
}

inline QTreeWidgetItem* rowOf(QtTreePropertyBrowser& browser, const QString& name)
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

using namespace TestPropertyBrowserSupport;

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
    void rowsAnswerTheirBrowserItems();
    void hiddenItemStaysHidden();
    void namesAndValuesWhole_data();
    void namesAndValuesWhole();
    void treeTakesTheBrowsersFont();
    void currentItemAndExpansion();
    void nestedRowsOpenAndSpanAtEveryLevel();
    void titleRowSpansAboveTheColumns();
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
