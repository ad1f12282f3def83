#include "PromptScript.h"
#include "utils/assistant/AbstractManager.h"
#include "utils/assistant/BoxComponent.h"
#include "utils/assistant/ButtonComponent.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/ComboBoxComponent.h"
#include "utils/assistant/DescriptionElement.h"
#include "utils/assistant/DoubleSpinBoxComponent.h"
#include "utils/assistant/ElementQml.h"
#include "utils/assistant/LabelComponent.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SignalComponent.h"
#include "utils/assistant/SpacerElement.h"
#include "utils/assistant/SpinBoxComponent.h"
#include "utils/assistant/SwitchComponent.h"
#include "utils/assistant/TitleComponent.h"
#include "utils/platform/Prompt.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTranslator>
#include <QTest>
#include <cstring>
#include <thread>

using namespace Assistant;

namespace {

// A translator from a table (context, source) -> translation.
class TableTranslator : public QTranslator
{
public:
    TableTranslator(std::initializer_list<std::pair<const char*, const char*>> entries,
                    const char* context = "AssistantManager")
    {
        for (const auto& e : entries)
            m_oTable.insert(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(e.first),
                            QString::fromUtf8(e.second));
    }
    void add(const char* context, const char* source, const char* text)
    {
        m_oTable.insert(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source),
                        QString::fromUtf8(text));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return m_oTable.value(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_oTable;
};

// Installs a translator for the life of the guard.
class InstalledTranslator
{
public:
    explicit InstalledTranslator(QTranslator* translator) : m_poTranslator(translator)
    {
        QCoreApplication::installTranslator(translator);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(m_poTranslator); }

private:
    QTranslator* m_poTranslator;
};

class TestManager : public AbstractManager
{
public:
    TestManager() : AbstractManager(false, nullptr) {}
    bool buildPages() override { return false; }
    using AbstractManager::buildLastPageContent;
    using AbstractManager::setCurrentPageIndex;
    bool passwordPage() const { return m_bPasswordPage; }

    Page* addPage(const QString& name, const QObjectList& elements = QObjectList())
    {
        auto* page = new Page(this);
        page->setObjectName(name);
        page->setElements(elements);
        m_oContent.append(page);
        return page;
    }
};

// Records the order in which the manager calls its elements.
class RecordingElement : public Element
{
public:
    RecordingElement(const QString& name, QStringList* journal, QObject* parent)
        : Element(Separator, parent), m_oName(name), m_poJournal(journal)
    {
    }
    void translate() override
    {
        Element::translate();
        m_poJournal->append(QStringLiteral("translate ") + m_oName);
    }
    void restore() override { m_poJournal->append(QStringLiteral("restore ") + m_oName); }

private:
    QString m_oName;
    QStringList* m_poJournal;
};

// The visual child of item with the given object name, searched depth first.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestAssistant : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Setup assistant model
    void pageElementLists();
    void pageSwitch_data();
    void pageSwitch();
    void pageSwitchKeepsKindOnPasswordEntry();
    void translateAndResetVisitElementsInOrder();
    void savePage();
    void componentTranslation();
    void componentRestoreAndSetters();
    void qmlPage();
    void qmlElementIsUncreatable();
};

void TestAssistant::initTestCase()
{
    registerQmlElement();
}

// ---------------------------------------------------------------------------------------------
// Setup assistant model

void TestAssistant::pageElementLists()
{
    QObject owner;
    Page page(&owner);
    QCOMPARE(page.minimumSize(), QSize(370, 2160));
    auto* a = new SpacerElement(1, &owner);
    auto* b = new SpacerElement(2, &owner);
    auto* c = new SpacerElement(3, &owner);
    auto* d = new SpacerElement(4, &owner);
    QSignalSpy changed(&page, &Page::elementsChanged);

    page.setElements({a, b});
    QCOMPARE(changed.count(), 1);
    page.setElements({a, b});
    QCOMPARE(changed.count(), 1);  // equal list: nothing

    // An element already on the page is not added again, yet the list is announced.
    QCOMPARE(page.appendElements({a}), (QObjectList{a, b}));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(page.appendElements({}), (QObjectList{a, b}));
    QCOMPARE(changed.count(), 2);

    // A skipped element still uses up its position.
    QCOMPARE(page.insertElementsAt({b, c}, 0), (QObjectList{a, c, b}));
    QCOMPARE(page.insertElementsAt({d}, 3), (QObjectList{a, c, b, d}));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(page.insertElementsAt({d}, 5), (QObjectList{a, c, b, d}));
    QCOMPARE(page.insertElementsAt({d}, -1), (QObjectList{a, c, b, d}));
    QCOMPARE(changed.count(), 4);

    QCOMPARE(page.removeElements({a, d}), (QObjectList{c, b}));
    QCOMPARE(page.removeElements({a}), (QObjectList{c, b}));  // nothing matched: still announced
    QCOMPARE(changed.count(), 6);
    QCOMPARE(changed.last().first().value<QObjectList>(), (QObjectList{c, b}));

    page.clearElements();
    QVERIFY(page.elements().isEmpty());
    QCOMPARE(changed.count(), 6);
    QCOMPARE(owner.children().size(), 5);  // the page never deletes its elements
}

void TestAssistant::pageSwitch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("passwordPage");
    QTest::newRow("save") << "SAVE" << 2 << false;
    QTest::newRow("teach") << "TEACH_PAGE" << 3 << false;
    QTest::newRow("password change") << "PASSWORD_CHANGE" << 1 << true;
    QTest::newRow("password entry") << "PASSWORD_ENTRY" << 0 << true;
    QTest::newRow("other") << "SETUP:HELPER:PAGE" << 0 << false;
    QTest::newRow("case matters") << "save" << 0 << false;
}

void TestAssistant::pageSwitch()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, passwordPage);

    TestManager manager;
    manager.addPage(QStringLiteral("FIRST"));
    Page* page = manager.addPage(name);
    page->setMinimumSize(QSize(370, 500));
    QSignalSpy sizes(&manager, &AbstractManager::minimumSizeChanged);

    manager.setCurrentPageIndex(1);
    QCOMPARE(manager.currentPageIndex(), uchar(1));
    QCOMPARE(int(manager.nisDefaultText()), kind);
    QCOMPARE(manager.passwordPage(), passwordPage);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.first().first().toSize(), QSize(370, 500));

    manager.setCurrentPageIndex(1);  // same index: nothing
    QCOMPARE(sizes.count(), 1);

    manager.setCurrentPageIndex(7);  // beyond the list: stored, nothing else
    QCOMPARE(manager.currentPageIndex(), uchar(7));
    QCOMPARE(int(manager.nisDefaultText()), kind);
    QCOMPARE(sizes.count(), 1);

    manager.setCurrentPageIndex(0);
    QCOMPARE(int(manager.nisDefaultText()), 0);
    QCOMPARE(manager.passwordPage(), false);
    QCOMPARE(sizes.count(), 2);
}

void TestAssistant::pageSwitchKeepsKindOnPasswordEntry()
{
    TestManager manager;
    manager.addPage(QStringLiteral("FIRST"));
    manager.addPage(QStringLiteral("TEACH_PAGE"));
    manager.addPage(QStringLiteral("PASSWORD_ENTRY"));
    manager.setCurrentPageIndex(1);
    manager.setCurrentPageIndex(2);
    QCOMPARE(int(manager.nisDefaultText()), 3);
    QVERIFY(manager.passwordPage());
    QCOMPARE(manager.toolTip(), QString(QChar(1)));
    QCOMPARE(manager.getForceTranslate(), QString());
}

void TestAssistant::translateAndResetVisitElementsInOrder()
{
    TestManager manager;
    QStringList journal;
    auto* a = new RecordingElement(QStringLiteral("a"), &journal, &manager);
    auto* b = new RecordingElement(QStringLiteral("b"), &journal, &manager);
    auto* c = new RecordingElement(QStringLiteral("c"), &journal, &manager);
    manager.addPage(QStringLiteral("ONE"), {b, new QObject(&manager), a});
    manager.addPage(QStringLiteral("TWO"), {c});
    QSignalSpy managerLanguage(&manager, &AbstractManager::languageChanged);
    QSignalSpy elementLanguage(a, &Element::languageChanged);

    manager.translate();
    QCOMPARE(journal, (QStringList{"translate b", "translate a", "translate c"}));
    QCOMPARE(managerLanguage.count(), 1);
    QCOMPARE(elementLanguage.count(), 1);

    journal.clear();
    manager.resetView();  // page 0 is current
    QCOMPARE(journal, (QStringList{"restore b", "restore a"}));
    journal.clear();
    manager.setCurrentPageIndex(5);
    manager.resetView();
    QVERIFY(journal.isEmpty());

    // clearContent forgets the pages without deleting them.
    const QObjectList pages = manager.content();
    manager.clearContent();
    QVERIFY(manager.content().isEmpty());
    QCOMPARE(pages.first()->parent(), &manager);
}

void TestAssistant::savePage()
{
    TestManager manager;
    manager.addPage(QStringLiteral("FIRST"));
    QSignalSpy contentSpy(&manager, &AbstractManager::contentChanged);
    manager.buildLastPageContent(QStringLiteral("Do you want to save the settings"),
                                 QStringLiteral("qrc:/images/device_camera_inverted.svg"));
    QCOMPARE(contentSpy.count(), 0);
    QCOMPARE(manager.content().size(), 2);
    auto* page = qobject_cast<Page*>(manager.content().last());
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("SAVE"));
    QCOMPARE(page->parent(), &manager);

    const QObjectList elements = page->elements();
    QCOMPARE(elements.size(), 5);
    QList<int> heights;
    for (int i : {0, 2, 4}) {
        auto* spacer = qobject_cast<SpacerElement*>(elements.at(i));
        QVERIFY(spacer);
        heights << spacer->height();
    }
    QCOMPARE(heights, (QList<int>{40, 30, 40}));
    auto* title = qobject_cast<TitleComponent*>(elements.at(1));
    QVERIFY(title);
    QCOMPARE(title->title(), QStringLiteral("Save"));
    QVERIFY(title->icon().isEmpty());
    auto* description = qobject_cast<DescriptionElement*>(elements.at(3));
    QVERIFY(description);
    QCOMPARE(description->typeID(), Element::Description);
    QCOMPARE(description->description(), QStringLiteral("Do you want to save the settings ?"));
    for (QObject* e : elements)
        QCOMPARE(e->parent(), &manager);

    QSignalSpy sizes(&manager, &AbstractManager::minimumSizeChanged);
    manager.setCurrentPageIndex(1);
    QCOMPARE(int(manager.nisDefaultText()), 2);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.first().first().toSize(), QSize(370, 2160));
}

void TestAssistant::componentTranslation()
{
    QObject owner;
    auto* box = new BoxComponent(&owner, QStringLiteral("Teach"), QStringLiteral("Help"), QStringLiteral("Output"));
    auto* button = new ButtonComponent(&owner, QStringLiteral("Start"), QStringLiteral("Output"),
                                       QStringLiteral("Help"), false);
    auto* buttons = new ButtonsComponent(&owner, 0, {QStringLiteral("Off"), QStringLiteral("On")},
                                         QStringLiteral("Help"), 2, 4);
    auto* combo = new ComboBoxComponent(&owner, {QStringLiteral("Off"), QStringLiteral("On")}, 0,
                                        QStringLiteral("Output"), QStringLiteral("Help"));
    auto* label = new LabelComponent(&owner, QStringLiteral("Output"), QStringLiteral("Help"), 0);
    auto* title = new TitleComponent(&owner, QStringLiteral("Save"), QString(), QString());
    auto* signal = new SignalComponent(&owner, QString(), QStringLiteral("Help"), QString());

    TableTranslator german({{"Teach", "Einlernen"},
                            {"Help", "Hilfe"},
                            {"Output", "Ausgang"},
                            {"Start", "Los"},
                            {"Stop", "Halt"},
                            {"Off", "Aus"},
                            {"On", "Ein"},
                            {"Save", "Speichern"},
                            {"444", "Taste"}});
    TableTranslator french({{"Output", "Sortie"}});

    QSignalSpy boxLabel(box, &BoxComponent::labelTextChanged);
    QSignalSpy buttonText(button, &ButtonComponent::buttonTextChanged);
    QSignalSpy namesSpy(buttons, &ButtonsComponent::namesChanged);
    QSignalSpy itemsSpy(combo, &ComboBoxComponent::itemListChanged);
    QSignalSpy titleSpy(title, &TitleComponent::titleChanged);
    const QList<Element*> all{box, button, buttons, combo, label, title, signal};
    auto translateAll = [&all] {
        for (Element* e : all)
            e->translate();
    };
    {
        InstalledTranslator installed(&german);
        translateAll();
        QCOMPARE(box->labelText(), QStringLiteral("Ausgang"));
        QCOMPARE(box->buttonText(), QStringLiteral("Einlernen"));
        QCOMPARE(box->iconText(), QStringLiteral("Hilfe"));
        QCOMPARE(box->buttonColor(), QStringLiteral("white"));
        QCOMPARE(button->buttonText(), QStringLiteral("Los"));
        QCOMPARE(buttons->names(), (QStringList{"Aus", "Ein"}));
        QCOMPARE(buttons->iconText(), QStringLiteral("Hilfe"));
        QCOMPARE(combo->itemList(), (QStringList{"Aus", "Ein"}));
        QCOMPARE(combo->labelText(), QStringLiteral("Ausgang"));
        QCOMPARE(combo->helpText(), QStringLiteral("Hilfe"));
        QCOMPARE(label->labelText(), QStringLiteral("Ausgang"));
        QCOMPARE(label->iconText(), QStringLiteral("Hilfe"));
        QCOMPARE(title->title(), QStringLiteral("Speichern"));
        QCOMPARE(signal->iconText(), QStringLiteral("Hilfe"));
        QCOMPARE(signal->buttonText(), QStringLiteral("Taste"));
        QCOMPARE(boxLabel.count(), 1);
        QCOMPARE(itemsSpy.count(), 1);

        // The same language again: no change signal, except the combo box's item list.
        translateAll();
        QCOMPARE(boxLabel.count(), 1);
        QCOMPARE(buttonText.count(), 1);
        QCOMPARE(namesSpy.count(), 1);
        QCOMPARE(titleSpy.count(), 1);
        QCOMPARE(itemsSpy.count(), 2);

        // A new button text becomes the source text; other setters only change what is shown.
        button->setButtonText(QStringLiteral("Stop"));
        QCOMPARE(button->buttonText(), QStringLiteral("Halt"));
        button->setIconText(QStringLiteral("Other help"));
        label->setText(QStringLiteral("Teach"));
        QCOMPARE(label->labelText(), QStringLiteral("Einlernen"));
    }
    {
        InstalledTranslator installed(&french);
        translateAll();
        // Every translation starts from the source text.
        QCOMPARE(box->labelText(), QStringLiteral("Sortie"));
        QCOMPARE(box->buttonText(), QStringLiteral("Teach"));
        QCOMPARE(button->buttonText(), QStringLiteral("Stop"));
        QCOMPARE(button->iconText(), QStringLiteral("Help"));
        QCOMPARE(combo->itemList(), (QStringList{"Off", "On"}));
        QCOMPARE(label->labelText(), QStringLiteral("Teach"));
    }
    translateAll();
    QCOMPARE(box->labelText(), QStringLiteral("Output"));
    QCOMPARE(title->title(), QStringLiteral("Save"));
}

void TestAssistant::componentRestoreAndSetters()
{
    QObject owner;
    SwitchComponent sw(&owner, true, QString(), QStringLiteral("Restart inhibit"));
    QSignalSpy status(&sw, &SwitchComponent::statusChanged);
    sw.setStatus(false);
    sw.setStatus(false);
    QCOMPARE(status.count(), 1);
    sw.restore();
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.last().first().toBool(), true);
    QVERIFY(sw.status());

    ButtonsComponent buttons(&owner, 1, {QStringLiteral("a"), QStringLiteral("b")}, QString(), 0, 0);
    buttons.setSelected(255);
    buttons.restore();
    QCOMPARE(buttons.selected(), uchar(1));

    ComboBoxComponent combo(&owner, {QStringLiteral("x"), QStringLiteral("y")}, 1, QString(), QString());
    combo.setSelectedIndex(0);
    combo.restore();
    QCOMPARE(combo.selectedIndex(), 1);

    SpinBoxComponent password(&owner, 5, 0, 9999, 1, QString(), QStringLiteral("Password"));
    QSignalSpy entered(&password, &SpinBoxComponent::vTextChanged);
    QSignalSpy pressed(&password, &SpinBoxComponent::emitButtonClicked);
    QVERIFY(password.setProperty("textInput", QStringLiteral("1234")));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.first().first().toString(), QStringLiteral("1234"));
    QCOMPARE(password.property("textInput").toString(), QStringLiteral("Password"));
    password.vTestFinished(QStringLiteral("77"));
    QCOMPARE(entered.last().first().toString(), QStringLiteral("77"));
    password.elementClicked();
    QCOMPARE(pressed.count(), 1);
    password.setSpinValue(42);
    password.restore();
    QCOMPARE(password.spinValue(), 5);
    QCOMPARE(password.typeID(), Element::SpinBox);

    DoubleSpinBoxComponent real(&owner, 0.3, 0.0, 1.0, 0.1, QString(), QString());
    QSignalSpy value(&real, &DoubleSpinBoxComponent::spinValueChanged);
    real.setSpinValue(0.1 + 0.2);
    QCOMPARE(value.count(), 0);
    real.setSpinValue(0.5);
    real.restore();
    QCOMPARE(value.count(), 2);
    QCOMPARE(real.spinValue(), 0.3);

    SignalComponent lamps(&owner, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    QCOMPARE(lamps.typeID(), Element::DoubleSpinBox);
    QSignalSpy lamp0(&lamps, &SignalComponent::backgroundColorChanged);
    lamps.setBackgroundColor(QStringLiteral("red"));
    lamps.setBackgroundColor(QStringLiteral("red"));
    QCOMPARE(lamp0.count(), 2);
    QCOMPARE(lamps.property("backgroundColor").toString(), QStringLiteral("red"));
    QCOMPARE(lamps.property("backgroundColor3").toString(), QStringLiteral("white"));

    Element plain(Element::Separator, &owner);
    QSignalSpy enabled(&plain, &Element::enabledChanged);
    plain.setEnabled(true);
    plain.setEnabled(false);
    QCOMPARE(enabled.count(), 1);
    QVERIFY(!plain.enabled());
}

void TestAssistant::qmlPage()
{
    TestManager manager;
    auto* title = new TitleComponent(&manager, QStringLiteral("Save"), QString(), QString());
    auto* sw = new SwitchComponent(&manager, false, QString(), QStringLiteral("Output"));
    auto* buttons = new ButtonsComponent(&manager, 0, {QStringLiteral("a"), QStringLiteral("b")}, QString(), 2, 4);
    manager.addPage(QStringLiteral("FIRST"), {title, new SpacerElement(20, &manager), sw, buttons});
    manager.addPage(QStringLiteral("SAVE"));

    QQuickWidget view;
    view.rootContext()->setContextProperty(QStringLiteral("_cppAssistantManager"), &manager);
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/test/AssistantPage.qml")));
    QCOMPARE(view.status(), QQuickWidget::Ready);
    view.resize(370, 720);
    view.show();
    QQuickItem* root = view.rootObject();
    QVERIFY(root);

    auto row = [root](int i) { return findItem(root, QStringLiteral("row%1").arg(i)); };
    QTRY_VERIFY(row(3));
    QCOMPARE(row(0)->property("kindName").toString(), QStringLiteral("Title"));
    QCOMPARE(row(1)->property("kindName").toString(), QStringLiteral("Spacer"));
    QCOMPARE(row(2)->property("kindName").toString(), QStringLiteral("Switch"));
    QCOMPARE(row(3)->property("kindName").toString(), QStringLiteral("Buttons"));
    QCOMPARE(row(0)->property("text").toString(), QStringLiteral("Save"));

    // Model to view and view to model.
    sw->setStatus(true);
    QCOMPARE(row(2)->property("on").toBool(), true);
    QVERIFY(QMetaObject::invokeMethod(root, "writeSwitch", Q_ARG(QVariant, 2), Q_ARG(QVariant, false)));
    QCOMPARE(sw->status(), false);
    QVERIFY(QMetaObject::invokeMethod(root, "selectButton", Q_ARG(QVariant, 3), Q_ARG(QVariant, 1)));
    QCOMPARE(buttons->selected(), uchar(1));
    QCOMPARE(row(3)->property("selected").toInt(), 1);

    // The page switch is reachable from QML.
    QVERIFY(QMetaObject::invokeMethod(root, "goToPage", Q_ARG(QVariant, 1)));
    QCOMPARE(manager.currentPageIndex(), uchar(1));
    QCOMPARE(int(manager.nisDefaultText()), 2);

    // A new language: texts of the model and qsTr texts of the page follow translate().
    TableTranslator translator({{"Save", "Speichern"}, {"Output", "Ausgang"}});
    translator.add("AssistantPage", "Page", "Seite");
    translator.add("AssistantPage", "Help", "Hilfe");
    InstalledTranslator installed(&translator);
    QCOMPARE(root->property("managerTitle").toString(), QStringLiteral("Page"));
    QCOMPARE(row(1)->property("hint").toString(), QStringLiteral("Help"));
    manager.translate();
    QCOMPARE(root->property("managerTitle").toString(), QStringLiteral("Seite"));
    QCOMPARE(row(0)->property("text").toString(), QStringLiteral("Speichern"));
    QCOMPARE(row(2)->property("text").toString(), QStringLiteral("Ausgang"));
    // The spacer's text has no model property: only forceTranslate re-evaluates it.
    QCOMPARE(row(1)->property("hint").toString(), QStringLiteral("Hilfe"));
}

void TestAssistant::qmlElementIsUncreatable()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nimport Element 1.0\nElement {}\n", QUrl());
    QVERIFY(component.isError());
    QVERIFY2(component.errorString().contains(QStringLiteral("Element type object cannot be created.")),
             qPrintable(component.errorString()));
}

QTEST_MAIN(TestAssistant)
#include "tst_assistant.moc"
