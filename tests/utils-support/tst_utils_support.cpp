#include "utils/assistant/AbstractManager.h"
#include "utils/assistant/BoxComponent.h"
#include "utils/assistant/ButtonComponent.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/ComboBoxComponent.h"
#include "utils/assistant/DescriptionElement.h"
#include "utils/assistant/DoubleSpinBoxComponent.h"
#include "utils/assistant/Element.h"
#include "utils/assistant/LabelComponent.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SignalComponent.h"
#include "utils/assistant/SpacerElement.h"
#include "utils/assistant/SpinBoxComponent.h"
#include "utils/assistant/SwitchComponent.h"
#include "utils/assistant/TitleComponent.h"
#include "utils/codecs/DovData.h"
#include "utils/codecs/DovEncoderDecoder.h"
#include "utils/codecs/FolvarrDataHeader.h"
#include "utils/codecs/FolvarrProtocolHeader.h"
#include "utils/log/Log.h"
#include "utils/log/LogReader.h"
#include "utils/log/LogViewer.h"
#include "utils/log/Probes.h"
#include "utils/log/TemporaryFile.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTranslator>
#include <QtEndian>
#include <QTest>
#include <cstring>
#include <thread>
#include <vector>

using namespace Assistant;
using Utils::LoggingSystem::Log;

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

// A concrete log file: takes every log line it is told about.
class LinesFile : public Utils::LoggingSystem::TemporaryFile
{
public:
    using TemporaryFile::TemporaryFile;
    void update(void*) override {}
};

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += char(quint8(v));
    return s;
}

// A reply: 28 header bytes with type, sub-command and data length, then the block.
std::string reply(quint8 type, quint8 subCommand, quint32 dataLength, const std::string& block)
{
    std::string r(28, '\0');
    r[0] = '$';
    r[12] = char(type);
    r[13] = char(subCommand);
    for (int i = 0; i < 4; ++i)
        r[24 + i] = char((dataLength >> (8 * i)) & 0xFF);
    return r + block;
}

// A block of n bytes counting up from first.
std::string counting(int n, int first)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += char(quint8(first + i));
    return s;
}

QByteArray raw(const void* data, int size)
{
    return QByteArray(static_cast<const char*>(data), size);
}

// Answers prompts from a queue and records them.
struct PromptScript
{
    QList<Utils::Prompt::Answer> answers;
    QList<Utils::Prompt::Request> requests;

    PromptScript()
    {
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& r) {
            requests.append(r);
            return answers.isEmpty() ? Utils::Prompt::Answer() : answers.takeFirst();
        });
    }
    ~PromptScript() { Utils::Prompt::setHandler(Utils::Prompt::Handler()); }

    void answerFile(const QString& path)
    {
        Utils::Prompt::Answer a;
        a.files << path;
        a.accepted = true;
        answers.append(a);
    }
    void answerButton(QMessageBox::StandardButton button)
    {
        Utils::Prompt::Answer a;
        a.button = button;
        a.accepted = true;
        answers.append(a);
    }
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

QTextEdit* logText(Utils::LoggingSystem::LogViewer* viewer)
{
    return viewer->findChild<QTextEdit*>(QStringLiteral("textBrowser"));
}

} // namespace

class TestUtilsSupport : public QObject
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

    // Log and probes
    void logInstanceCounting();
    void logLine_data();
    void logLine();
    void logMessageIsCut();
    void temporaryFile();
    void timingProbes();
    void memoryProbes();

    // Log reader and viewer
    void readerFollowsFile();
    void readerWithoutFile();
    void viewerShowsFileAndColouredLines();
    void viewerFilter_data();
    void viewerFilter();
    void viewerCloseSaveClear();
    void viewerSurvivesForcedLogRelease();

    // Codecs
    void folvarrEncode_data();
    void folvarrEncode();
    void folvarrDecode_data();
    void folvarrDecode();
    void folvarrParameterText();
    void folvarrProtocolHeader_data();
    void folvarrProtocolHeader();
    void dovChecksum_data();
    void dovChecksum();
    void dovData();
};

void TestUtilsSupport::initTestCase()
{
    Element::registerQmlElement();
}

// ---------------------------------------------------------------------------------------------
// Setup assistant model

void TestUtilsSupport::pageElementLists()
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

void TestUtilsSupport::pageSwitch_data()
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

void TestUtilsSupport::pageSwitch()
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

void TestUtilsSupport::pageSwitchKeepsKindOnPasswordEntry()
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

void TestUtilsSupport::translateAndResetVisitElementsInOrder()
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

void TestUtilsSupport::savePage()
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

void TestUtilsSupport::componentTranslation()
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

void TestUtilsSupport::componentRestoreAndSetters()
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

void TestUtilsSupport::qmlPage()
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

void TestUtilsSupport::qmlElementIsUncreatable()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nimport Element 1.0\nElement {}\n", QUrl());
    QVERIFY(component.isError());
    QVERIFY2(component.errorString().contains(QStringLiteral("Element type object cannot be created.")),
             qPrintable(component.errorString()));
}

// ---------------------------------------------------------------------------------------------
// Log and probes

void TestUtilsSupport::logInstanceCounting()
{
    QPointer<Log> first = Log::requestInstance();
    QCOMPARE(Log::requestInstance(), first.data());
    Log::releaseInstance(false);
    QVERIFY(first);
    Log::releaseInstance(false);
    QVERIFY(!first);
    Log::releaseInstance(false);  // nothing held: no effect

    QPointer<Log> second = Log::requestInstance();
    QVERIFY(second);
    Log::requestInstance();
    Log::releaseInstance(true);
    QVERIFY(!second);

    // After a forced release the counting starts over.
    QPointer<Log> third = Log::requestInstance();
    Log::releaseInstance(false);
    QVERIFY(!third);
}

void TestUtilsSupport::logLine_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tail");
    QTest::newRow("error") << 0 << "plain" << " | ERROR | Source | plain";
    QTest::newRow("warning") << 1 << "plain" << " | WARNING | Source | plain";
    QTest::newRow("info, line breaks") << 2 << "a\r\nb" << " | INFO | Source | a  b";
    QTest::newRow("debug") << 3 << "x" << " | DEBUG | Source | x";
    QTest::newRow("unknown level") << 4 << "x" << " |  | Source | x";
    QTest::newRow("markup kept") << 2 << "<b>x</b> äö" << " | INFO | Source | <b>x</b> äö";
}

void TestUtilsSupport::logLine()
{
    QFETCH(int, level);
    QFETCH(QString, message);
    QFETCH(QString, tail);
    Log* log = Log::requestInstance();
    QSignalSpy lines(log, &Log::emitLastLogged);
    log->vLog(Log::TLogLevel(level), "Source", "%s", message.toUtf8().constData());
    Log::releaseInstance(false);
    QCOMPARE(lines.count(), 1);
    const QString line = lines.first().first().toString();
    const QRegularExpression head(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\| \\d\\d\\.\\d\\d\\.\\d{4}"));
    QVERIFY2(head.match(line).hasMatch(), qPrintable(line));
    QCOMPARE(line.mid(25), tail);
}

void TestUtilsSupport::logMessageIsCut()
{
    Log* log = Log::requestInstance();
    QSignalSpy lines(log, &Log::emitLastLogged);
    const std::string longAscii(150000, 'x');
    log->vLog(Log::eInfo, "S", "%s", longAscii.c_str());
    log->vLog(Log::eInfo, "S", "%d|%.2f|%s", 42, 1.5, "ok");
    // Two-byte characters: the cut must not split one.
    std::string longUtf8;
    for (int i = 0; i < 60000; ++i)
        longUtf8 += "\xC3\xA4";
    log->vLog(Log::eInfo, "S", "%s", longUtf8.c_str());
    Log::releaseInstance(false);

    QCOMPARE(lines.count(), 3);
    const QString prefix = QStringLiteral(" | INFO | S | ");
    const QString first = lines.at(0).first().toString();
    QCOMPARE(first.size() - (first.indexOf(prefix) + prefix.size()), 99999);
    QVERIFY(first.endsWith(QLatin1Char('x')));
    QVERIFY(lines.at(1).first().toString().endsWith(QStringLiteral("42|1.50|ok")));
    const QString third = lines.at(2).first().toString();
    const QString message = third.mid(third.indexOf(prefix) + prefix.size());
    QCOMPARE(message.toUtf8().size(), 99998);
    QCOMPARE(message, QString(49999, QChar(0xE4)));
}

void TestUtilsSupport::temporaryFile()
{
    QPointer<Log> log = Log::requestInstance();
    QString path;
    {
        LinesFile file(Log::requestInstance());
        path = file.fileName();
        QVERIFY(file.isOpen());
        QCOMPARE(QFileInfo(path).absolutePath(), QCoreApplication::applicationDirPath());
        QVERIFY2(QFileInfo(path).fileName().startsWith(QCoreApplication::applicationName() + "-log-"),
                 qPrintable(path));
        QVERIFY(file.openMode() & QIODevice::Unbuffered);
        QCOMPARE(file.write("line\n"), qint64(5));
        QVERIFY(QFile::exists(path));
        file.close();
        QVERIFY(file.open());
        QVERIFY(file.openMode() & QIODevice::ReadWrite);
    }
    QVERIFY(!QFile::exists(path));
    QVERIFY(log);  // the file gave back only its own reference
    Log::releaseInstance(false);
    QVERIFY(!log);

    LinesFile withoutLog;  // holds no log: nothing to give back
    QVERIFY(withoutLog.isOpen());
}

void TestUtilsSupport::timingProbes()
{
    const quint64 frequency = quint64(1000000000);  // the platform clock counts nanoseconds
    QCOMPARE(GetTimeMs(12345, 12345), 0u);
    QCOMPARE(GetTimeUs(12345, 12345), 0u);
    QCOMPARE(GetTimeMs(0, 1000 * frequency), 1000u);
    QCOMPARE(GetTimeUs(0, 1000 * frequency), 1000000u);
    // Stamps that wrapped around between start and stop.
    QCOMPARE(GetTimeMs(quint64(0) - 500 * frequency, 1500 * frequency), 2000u);

    quint64 start = 0;
    quint64 stop = 0;
    vStartTimer(&start);
    vStartTimer(nullptr);  // a null pointer is ignored
    vStartTimer(&start);
    QElapsedTimer elapsed;
    elapsed.start();
    QTRY_VERIFY(elapsed.elapsed() >= 30);
    vStopTimer(&stop);
    vStopTimer(nullptr);
    const quint32 ms = GetTimeMs(start, stop);
    const quint32 us = GetTimeUs(start, stop);
    QVERIFY2(ms >= 30 && ms <= quint32(elapsed.elapsed()) + 5, qPrintable(QString::number(ms)));
    QVERIFY(us / 1000 >= ms && us / 1000 <= ms + 1);
    const quint32 since = ulTimestampUs();
    QVERIFY(since >= us);
}

void TestUtilsSupport::memoryProbes()
{
    const double usage = GetMemoryUsageBytes();
    QVERIFY(usage > 0);
    QVERIFY(GetMemoryGapBytes() >= 0);
    QVERIFY(qAbs(GetMemoryUsageKBytes() * 1024 - GetMemoryUsageBytes()) < 1024 * 1024);

    GetMemoryUsageBytes();
    std::vector<char> block(32 * 1024 * 1024);
    std::memset(block.data(), 1, block.size());
    const double gap = GetMemoryGapBytes();
    QVERIFY2(gap >= 16.0 * 1024 * 1024, qPrintable(QString::number(gap)));
    QVERIFY(qAbs(GetMemoryGapKBytes() - gap / 1024) < 1024);
}

// ---------------------------------------------------------------------------------------------
// Log reader and viewer

void TestUtilsSupport::readerFollowsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("follow.log"));
    QFile writer(path);
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    writer.write("first\nzweite \xC3\xA4\n");

    Utils::LoggingSystem::LogReader reader;
    QSignalSpy lines(&reader, &Utils::LoggingSystem::LogReader::vDataAvailable);
    QVERIFY(reader.bSetLogFilePath(path));
    QVERIFY(reader.isRunning());
    QTRY_COMPARE(lines.count(), 2);
    QCOMPARE(lines.at(0).first().toString(), QStringLiteral("first\n"));
    QCOMPARE(lines.at(1).first().toString(), QString::fromUtf8("zweite \xC3\xA4\n"));

    // A line written in two parts is published once, whole.
    writer.write("third ");
    writer.flush();
    QTest::qWait(50);
    QCOMPARE(lines.count(), 2);
    writer.write("part\n");
    QTRY_COMPARE(lines.count(), 3);
    QCOMPARE(lines.at(2).first().toString(), QStringLiteral("third part\n"));

    // Following another file.
    const QString other = dir.filePath(QStringLiteral("other.log"));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    otherFile.write("other\n");
    otherFile.close();
    QVERIFY(reader.bSetLogFilePath(other));
    QTRY_COMPARE(lines.count(), 4);
    QCOMPARE(lines.at(3).first().toString(), QStringLiteral("other\n"));
}

void TestUtilsSupport::readerWithoutFile()
{
    Utils::LoggingSystem::LogReader missing(QStringLiteral("/nonexistent/kalvio/none.log"));
    QVERIFY(!missing.isRunning());

    Utils::LoggingSystem::LogReader reader;
    QVERIFY(!reader.isRunning());
    QVERIFY(!reader.bSetLogFilePath(QStringLiteral("/nonexistent/kalvio/none.log")));
    QVERIFY(!reader.isRunning());
    QSignalSpy lines(&reader, &Utils::LoggingSystem::LogReader::vDataAvailable);
    reader.start();
    QVERIFY(reader.isRunning());
    QTest::qWait(20);
    QCOMPARE(lines.count(), 0);
}

void TestUtilsSupport::viewerShowsFileAndColouredLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.log"));
    QFile start(path);
    QVERIFY(start.open(QIODevice::WriteOnly));
    start.write("<b>old</b> \xC3\xA4");
    start.close();

    QMainWindow window;
    auto* viewer = new Utils::LoggingSystem::LogViewer(&window, path);
    QCOMPARE(viewer->objectName(), QStringLiteral("LogViewer"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Log View "));
    QVERIFY(!viewer->isHidden());
    QTextEdit* text = logText(viewer);
    QVERIFY(text && text->isReadOnly());
    QCOMPARE(text->toPlainText(), QString::fromUtf8("<b>old</b> \xC3\xA4"));
    const QColor before = text->textColor();

    // Lines published on another thread reach the view through queued signals.
    Log* log = Log::requestInstance();
    std::thread producer([log] {
        log->vLog(Log::eError, "T", "broken <i>x</i>");
        log->vLog(Log::eDebug, "T", "detail");
        log->vLog(Log::eWarning, "T", "careful");
        log->vLog(Log::eInfo, "T", "fine");
    });
    producer.join();
    Log::releaseInstance(false);
    QTRY_COMPARE(text->document()->blockCount(), 5);

    const QList<QColor> expected{QColor("red"), QColor("red"), QColor(193, 198, 19), QColor("darkblue")};
    QTextBlock block = text->document()->firstBlock().next();
    for (const QColor& colour : expected) {
        QVERIFY(block.isValid());
        QCOMPARE(block.begin().fragment().charFormat().foreground().color(), colour);
        block = block.next();
    }
    QVERIFY(text->document()->findBlockByNumber(1).text().endsWith(QStringLiteral("broken <i>x</i>")));
    QCOMPARE(text->textColor(), before);
}

void TestUtilsSupport::viewerFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("none") << "" << QStringList{"ERROR", "WARNING", "INFO"};
    QTest::newRow("case-insensitive") << "warn" << QStringList{"WARNING"};
    QTest::newRow("expression") << "error|info" << QStringList{"ERROR", "INFO"};
    QTest::newRow("invalid expression") << "(" << QStringList{};
}

void TestUtilsSupport::viewerFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    Utils::LoggingSystem::LogViewer viewer(nullptr, QString());
    auto* edit = viewer.findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    QVERIFY(edit);
    edit->setText(QStringLiteral("something"));
    edit->setText(filter);
    QSignalSpy passed(&viewer, &Utils::LoggingSystem::LogViewer::emitAppendText);
    Log* log = Log::requestInstance();
    log->vLog(Log::eError, "F", "one");
    log->vLog(Log::eWarning, "F", "two");
    log->vLog(Log::eInfo, "F", "three");
    Log::releaseInstance(false);
    QStringList levels;
    for (const QList<QVariant>& args : passed)
        levels << args.first().toString().section(QStringLiteral(" | "), 2, 2);
    QCOMPARE(levels, shown);
}

void TestUtilsSupport::viewerCloseSaveClear()
{
    QTemporaryDir dir;
    QMainWindow window;
    auto* viewer = new Utils::LoggingSystem::LogViewer(&window, QString());
    window.addDockWidget(Qt::BottomDockWidgetArea, viewer);
    window.show();
    QTextEdit* text = logText(viewer);

    QSignalSpy closing(viewer, &Utils::LoggingSystem::LogViewer::vAboutToClose);
    QVERIFY(!viewer->close());
    QVERIFY(!viewer->close());
    QCOMPARE(closing.count(), 2);
    QVERIFY(viewer->isVisible());

    Log* log = Log::requestInstance();
    log->vLog(Log::eInfo, "S", "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC");
    Log::releaseInstance(false);
    QTRY_VERIFY(!text->toPlainText().isEmpty());
    QCOMPARE(text->document()->blockCount(), 1);

    // Saving over a longer file leaves only the new text, as UTF-8.
    const QString target = dir.filePath(QStringLiteral("saved.txt"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'z'));
    old.close();
    PromptScript prompts;
    prompts.answerFile(target);
    QVERIFY(viewer->vSaveAs());
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, Utils::Prompt::Kind::SaveFile);
    QCOMPARE(prompts.requests.first().directory,
             QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("-KalvioLog.txt"));
    QCOMPARE(prompts.requests.first().filter, QStringLiteral("*.txt"));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), text->toPlainText().toUtf8());
    saved.close();

    // Cancelled: nothing written. Unwritable: reported, old file untouched.
    QVERIFY(!viewer->vSaveAs());
    QCOMPARE(prompts.requests.size(), 2);
    prompts.answerFile(dir.filePath(QStringLiteral("missing/sub/saved.txt")));
    QVERIFY(!viewer->vSaveAs());
    QCOMPARE(prompts.requests.size(), 4);
    QCOMPARE(prompts.requests.last().kind, Utils::Prompt::Kind::Message);
    QCOMPARE(prompts.requests.last().icon, QMessageBox::Warning);

    // Clear asks first.
    prompts.answerButton(QMessageBox::No);
    viewer->findChild<QPushButton*>(QStringLiteral("clearButton"))->click();
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Clear log"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Are you sure ?"));
    QCOMPARE(prompts.requests.last().buttons, QMessageBox::No | QMessageBox::Yes);
    QVERIFY(!text->toPlainText().isEmpty());
    prompts.answerButton(QMessageBox::Yes);
    viewer->findChild<QPushButton*>(QStringLiteral("clearButton"))->click();
    QVERIFY(text->toPlainText().isEmpty());
}

void TestUtilsSupport::viewerSurvivesForcedLogRelease()
{
    QPointer<Log> log;
    {
        Utils::LoggingSystem::LogViewer viewer(nullptr, QString());
        log = Log::requestInstance();
        Log::releaseInstance(false);
        QVERIFY(log);  // the viewer holds it
        Log::releaseInstance(true);
        QVERIFY(!log);
        log = Log::requestInstance();  // a new holder of a new log
    }
    QVERIFY(log);  // the viewer did not give back a reference it no longer held
    Log::releaseInstance(false);
    QVERIFY(!log);

    {
        Utils::LoggingSystem::LogViewer viewer(nullptr, QString());
        log = Log::requestInstance();
        Log::releaseInstance(false);
    }
    QVERIFY(!log);  // the viewer's own reference is given back
}

// ---------------------------------------------------------------------------------------------
// Codecs

void TestUtilsSupport::folvarrEncode_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("frame");
    const QByteArray zeros16(16, '\0');
    QTest::newRow("defaults") << 0
                              << QByteArray::fromHex("240001002000000000000000") + zeros16
                                     + QByteArray::fromHex("05002E3B");
    QTest::newRow("read all parameters") << 1
                                         << QByteArray::fromHex("2400010020000000000000000A01") + QByteArray(14, '\0')
                                                + QByteArray::fromHex("0E002E3B");
    QTest::newRow("every field") << 2
                                 << QByteArray::fromHex("2400070020000000000000000A07"
                                                        "3412" "7856" "BC9A" "44332211" "20000000")
                                        + QByteArray(1, char(0x24 ^ 0x07 ^ 0x20 ^ 0x0A ^ 0x07 ^ 0x34 ^ 0x12 ^ 0x78
                                                             ^ 0x56 ^ 0xBC ^ 0x9A ^ 0x44 ^ 0x33 ^ 0x22 ^ 0x11 ^ 0x20))
                                        + QByteArray::fromHex("002E3B");
}

void TestUtilsSupport::folvarrEncode()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, frame);
    Utils::FolvarrDataHeader header;
    if (setup == 1) {
        header.vSetCommand0(10);
        header.vSetCommand1(1);
    } else if (setup == 2) {
        header.vSetMsgID(7);
        header.vSetCommand0(10);
        header.vSetCommand1(7);
        header.vSetParameter1(0x1234);
        header.vSetParameter2(0x5678);
        header.vSetParameter3(0x9ABC);
        header.vSetParameter4(0x11223344);
        header.vSetDataLenght(32);
    }
    const std::string encoded = header.encode();
    QCOMPARE(encoded.size(), std::size_t(32));
    QCOMPARE(QByteArray(encoded.data(), int(encoded.size())).toHex(), frame.toHex());
    header.vInitMembers();
    QCOMPARE(QByteArray::fromStdString(header.encode()).toHex(),
             QByteArray::fromStdString(Utils::FolvarrDataHeader().encode()).toHex());
}

void TestUtilsSupport::folvarrDecode_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("filled");  // which record takes the block, or "none"
    auto row = [](const char* name, const std::string& r, const char* filled) {
        QTest::newRow(name) << QByteArray::fromStdString(r) << QString::fromLatin1(filled);
    };
    row("identification", reply(0, 0, 30, counting(30, 1)), "identification");
    row("identification, one byte short", reply(0, 0, 30, counting(29, 1)), "none");
    row("process data, length 32", reply(10, 0, 32, counting(32, 1)), "process");
    row("process data, length 32, short", reply(10, 0, 32, counting(31, 1)), "none");
    row("Obrel process data, length 36", reply(10, 0, 36, counting(36, 1)), "obrel");
    row("Obrel process data, one byte short", reply(10, 0, 36, counting(35, 1)), "none");
    row("digital outputs", reply(10, 3, 16, counting(16, 1)), "digital");
    row("digital outputs, short", reply(10, 3, 16, counting(15, 1)), "none");
    row("analog outputs", reply(10, 5, 52, counting(52, 1)), "analog");
    row("analog outputs, short", reply(10, 5, 52, counting(51, 1)), "none");
    row("parameter configuration", reply(10, 7, 96, counting(96, 1)), "config");
    row("parameter configuration, short", reply(10, 7, 96, counting(95, 1)), "none");
    row("unknown sub-command", reply(10, 9, 16, counting(96, 1)), "none");
    row("unknown type", reply(3, 0, 32, counting(96, 1)), "none");
    row("header only", std::string(12, '\0'), "none");
    row("empty", std::string(), "none");
}

void TestUtilsSupport::folvarrDecode()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, filled);
    Utils::FolvarrDataHeader header;
    // A heap copy of exactly the reply's length, so reading past it is caught by sanitizers.
    const std::string r = reply.toStdString();
    header.decode(r);

    const QByteArray block = reply.mid(28);
    auto check = [&](const QString& name, const QByteArray& stored) {
        const QByteArray expected = filled == name ? block.left(stored.size()) : QByteArray(stored.size(), '\0');
        QCOMPARE(stored.toHex(), expected.toHex());
    };
    const Utils::IdentificationData id = header.readOutIdentificationData();
    check("identification", raw(id.au8Part16, 16) + raw(id.au8Part8, 8) + raw(id.au8Part4, 4) + raw(id.au8Part2, 2));
    const Utils::ReadOutProcessData pd = header.readOutProcessData();
    check("process", raw(pd.au8Data, 32));
    const Utils::ReadOutProcessDataObrel ob = header.readOutProcessDataObrel();
    quint8 obValue[4];
    qToLittleEndian(ob.u32Value, obValue);
    check("obrel", raw(ob.au8Data, 32) + raw(obValue, 4));
    const Utils::ReadOutDigitalOutputs dig = header.readDigitalOutputs();
    check("digital", raw(dig.au8Data, 16));
    const Utils::ReadOutAnalogOutputs an = header.readAnalogOutputs();
    quint8 anValue[4];
    qToLittleEndian(an.u32Value, anValue);
    check("analog", raw(an.au8Data, 48) + raw(anValue, 4));
    const Utils::ReadOutParametersConfiguration cfg = header.readParametersConfiguration();
    check("config", raw(cfg.au8Blocks, 96));
    QVERIFY(header.hexReadAllParameters().isEmpty());
    // Replies never change the request.
    QCOMPARE(QByteArray::fromStdString(header.encode()),
             QByteArray::fromStdString(Utils::FolvarrDataHeader().encode()));
}

void TestUtilsSupport::folvarrParameterText()
{
    Utils::FolvarrDataHeader header;
    header.decode(reply(10, 0, 32, counting(32, 0x40)));
    const std::string all = reply(10, 1, 3, bytes({0xC8, 0x00, 0x0F}));
    header.decode(all);
    QCOMPARE(header.hexReadAllParameters(), QString::fromLatin1(QByteArray::fromStdString(all).toHex()));
    QVERIFY(header.hexReadAllParameters().endsWith(QStringLiteral("c8000f")));
    QCOMPARE(header.hexReadAllParameters().left(4), QStringLiteral("2400"));

    // The process data of the earlier reply stays; copies carry every block and the text.
    header.decode(reply(10, 0, 36, counting(36, 0x80)));
    Utils::FolvarrDataHeader copy(header);
    QCOMPARE(copy.readOutProcessData().au8Data[0], quint8(0x40));
    QCOMPARE(copy.readOutProcessDataObrel().au8Data[0], quint8(0x80));
    QCOMPARE(copy.readOutProcessDataObrel().u32Value, quint32(0xA3A2A1A0));
    QCOMPARE(copy.hexReadAllParameters(), header.hexReadAllParameters());
    Utils::FolvarrDataHeader assigned;
    assigned = header;
    QCOMPARE(assigned.hexReadAllParameters(), header.hexReadAllParameters());
    header.vInitMembers();
    QCOMPARE(header.readOutProcessData().au8Data[0], quint8(0));
}

void TestUtilsSupport::folvarrProtocolHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");  // text form afterwards, starting from 2401...
    const QString start = QStringLiteral("FF0203040506070809AABBCC");
    QTest::newRow("worked example") << "240100002000000001000000" << true << "240100002000000001000000";
    QTest::newRow("lower case, longer text") << "240100002000000001000000ffff" << true
                                             << "240100002000000001000000";
    QTest::newRow("too short") << "2401" << false << start;
    QTest::newRow("empty clears") << "" << false << "000000000000000000000000";
    QTest::newRow("not hexadecimal") << "24010000200000000100G000" << false << start;
    QTest::newRow("sign in a pair") << "24010000200000000100-100" << false << start;
}

void TestUtilsSupport::folvarrProtocolHeader()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, after);
    Utils::FolvarrProtocolHeader header(std::string("FF0203040506070809AABBCC"));
    QCOMPARE(header.u16ProtocolLenght(), quint16(0x0605));
    QCOMPARE(header.u32Adress(), quint32(0xCCBBAA09));
    QCOMPARE(header.bSetFromString(text.toStdString()), accepted);
    QCOMPARE(QString::fromStdString(header.oToString()), after);
    if (QTest::currentDataTag() == QByteArray("worked example")) {
        QCOMPARE(header.u8Start(), quint8(0x24));
        QCOMPARE(header.u8Version(), quint8(1));
        QCOMPARE(header.u8MessageId(), quint8(0));
        QCOMPARE(header.u8Repeat(), quint8(0));
        QCOMPARE(header.u16ProtocolLenght(), quint16(32));
        QCOMPARE(header.u8MessageType(), quint8(0));
        QCOMPARE(header.u8Dummy(), quint8(0));
        QCOMPARE(header.u32Adress(), quint32(1));
        Utils::FolvarrProtocolHeader built;
        built.vSetStart(0x24);
        built.vSetVersion(1);
        built.vSetMessageId(2);
        built.vSetRepeat(3);
        built.vSetProtocolLenght(0x0102);
        built.vSetMessageType(4);
        built.vSetDummy(5);
        built.vSetAdress(0x0A0B0C0D);
        QCOMPARE(QString::fromStdString(built.oToString()), QStringLiteral("24010203020104050D0C0B0A"));
        built = header;
        QCOMPARE(built.oToString(), header.oToString());
        built.vInitMembers();
        QCOMPARE(QString::fromStdString(built.oToString()), QString(24, QLatin1Char('0')));
    }
}

void TestUtilsSupport::dovChecksum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("checksum");
    QTest::newRow("worked example") << "0A0B" << "0100";
    QTest::newRow("one pair") << "FF" << "FF00";
    QTest::newRow("single digit") << "A" << "0A00";
    QTest::newRow("odd length") << "ABC" << "A700";
    QTest::newRow("lower case") << "0a0b" << "0100";
    QTest::newRow("cancelling") << "5A5A" << "0000";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not hexadecimal") << "0G" << "";
}

void TestUtilsSupport::dovChecksum()
{
    QFETCH(QString, text);
    QFETCH(QString, checksum);
    const Utils::DovEncoderDecoder codec;
    QCOMPARE(QString::fromStdString(codec.oCalculateChecksum(text.toStdString())), checksum);
    QCOMPARE(codec.u16LastError(), quint16(0));
}

void TestUtilsSupport::dovData()
{
    const Utils::DovData zero;
    auto isZero = [](const Utils::DovData& d) {
        const Utils::DovData z;
        return std::memcmp(d.au8Blocks, z.au8Blocks, sizeof z.au8Blocks) == 0 && d.u32First == 0 && d.u64Value == 0
            && d.u32Second == 0 && d.u16Value == 0 && std::memcmp(d.au8Tail, z.au8Tail, sizeof z.au8Tail) == 0;
    };
    Utils::DovData data;
    std::string packet(995, '1');
    QVERIFY(!data.setFromString(packet));
    QVERIFY(isZero(data));
    packet += '1';
    packet[74] = 'Z';
    QVERIFY(!data.setFromString(packet));
    QCOMPARE(data.au8Blocks[4][12], quint8('Z'));
    Utils::DovData copy(data);
    QCOMPARE(copy.au8Blocks[4][12], quint8('Z'));
    std::string out = "x";
    QVERIFY(!data.toString(out));
    QVERIFY(out.empty());
    data.initMembers();
    QVERIFY(isZero(data));

    Utils::DovEncoderDecoder codec;
    QVERIFY(codec.oEncode(copy).empty());
    QVERIFY(isZero(codec.oDecodeString(packet)));
    QVERIFY(isZero(zero));
}

QTEST_MAIN(TestUtilsSupport)
#include "tst_utils_support.moc"
