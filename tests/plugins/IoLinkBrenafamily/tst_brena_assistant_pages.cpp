// The setup assistant's QML pages drawn offscreen (software scene graph): every page of a fully
// equipped curtain loads without a QML error, its elements reach the model through the components,
// the navigation follows the page kind, and the German texts arrive through the translator.
// With KALVIO_SHOTS_DIR set, the welcome page and three assistant pages are saved there as PNG.
#include "AssistantDock.h"
#include "AssistantManager.h"
#include "MissedTranslations.h"
#include "ShownTexts.h"

#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SignalComponent.h"
#include "utils/assistant/SpinBoxComponent.h"
#include "utils/assistant/SwitchComponent.h"
#include "utils/assistant/TitleComponent.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

using CorvelSensorPlugin::AssistantDock;
using CorvelSensorPlugin::AssistantManager;
using namespace Assistant;

namespace {
constexpr int kUnlocked = 2;

QStringList g_qmlProblems;
QtMessageHandler g_previousHandler = nullptr;

// QML reports its errors as warnings naming the document; each one fails the test that caused it.
void recordQmlProblems(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && text.contains(QLatin1String(".qml")))
        g_qmlProblems << text;
    g_previousHandler(type, context, text);
}

// The first item of the given name below `from` in the visual tree (delegates of repeaters and
// loaders are not QObject children of the page).
QQuickItem* findItem(QQuickItem* from, const QString& name, const char* property = nullptr)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name && (!property || from->property(property).isValid()))
        return from;
    const QList<QQuickItem*> children = from->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name, property))
            return found;
    }
    return nullptr;
}

// The assistant's German texts, installed while this lives.
struct GermanTexts
{
    QTranslator translator;
    const bool bLoaded = translator.load(QStringLiteral(KALVIO_TRANSLATIONS_DIR) + "/BrenaAssistant_de.qm");
    GermanTexts()
    {
        if (bLoaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~GermanTexts() { QCoreApplication::removeTranslator(&translator); }
};

// A fully equipped, unlocked curtain with every page built on demand in the list.
struct Bench
{
    AssistantManager manager;
    std::unique_ptr<AssistantDock> dock;

    explicit Bench(const QVariantMap& values = {{"Wiederanlaufsperre", true}, {"Muting", 1}, {"Mode", 1},
                                                {"ReducedResolutionVal", 2}})
    {
        manager.setDeviceVariant("Brena", "Brena_ADVANCED", true, 615, "B");
        manager.buildPages();
        manager.setDeviceValues(values, false, true, kUnlocked);
        manager.vUpdateMutingPage();
        manager.update();
        manager.vUpdateMenuPages();
        manager.translate();
        dock = std::make_unique<AssistantDock>(&manager, nullptr);
        // As the window does: a changed page list is handed to QML again.
        QObject::connect(&manager, &AssistantManager::updatePageContent, dock.get(), [this](int page) {
            dock->vRefreshPages();
            emit manager.doSetCurrentPage(page);
        });
        dock->resize(400, 760);
        dock->show();
        dock->poStack()->setCurrentIndex(1);
    }
    QQuickItem* root() const { return dock->poAssistantView()->rootObject(); }
    QObject* item(const QString& name) const
    {
        QObject* child = root()->findChild<QObject*>(name);
        return child ? child : findItem(root(), name);
    }
    void show(const QString& key)
    {
        const int index = manager.oPageKeys().indexOf(key);
        QVERIFY2(index >= 0, qPrintable(key));
        QVERIFY(root());
        emit manager.doSetCurrentPage(index);
        QTRY_COMPARE(root()->property("pageName").toString(), key);
        // The page is in view once the swipe view's list has moved to it.
        auto* list = item("swipeView")->property("contentItem").value<QQuickItem*>();
        QVERIFY(list);
        QTRY_COMPARE(qRound(list->property("contentX").toReal() - list->property("originX").toReal()),
                     qRound(index * list->width()));
    }
    void expertOn(const QString& name)
    {
        show("SETUP:EXPERT_MENU:PAGE");
        manager.findChild<SwitchComponent*>(name)->setStatus(true);
        dock->vRefreshPages();
    }
    void shoot(QQuickWidget* view, const QString& name) const
    {
        const QString folder = qEnvironmentVariable("KALVIO_SHOTS_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QVERIFY(view->grabFramebuffer().save(folder + "/brena-assistant-" + name + ".png"));
    }
};
} // namespace

class TestBrenaAssistantPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(recordQmlProblems);
    }
    void init()
    {
        g_qmlProblems.clear();
    }
    void cleanup()
    {
        QVERIFY2(g_qmlProblems.isEmpty(), qPrintable(g_qmlProblems.join('\n')));
    }

    void welcomePage()
    {
        Bench bench;
        bench.dock->poStack()->setCurrentIndex(0);
        QCOMPARE(bench.dock->poWelcomeView()->status(), QQuickWidget::Ready);
        QQuickItem* welcome = bench.dock->poWelcomeView()->rootObject();
        QCOMPARE(welcome->objectName(), QStringLiteral("mainWindow"));
        QVERIFY(welcome->findChild<QObject*>("okBtn"));
        QVERIFY(welcome->findChild<QObject*>("checkBox"));
        QTRY_VERIFY(bench.dock->poWelcomeView()->isVisible());
        bench.shoot(bench.dock->poWelcomeView(), "welcome");
        // OK leads to the assistant.
        QVERIFY(QMetaObject::invokeMethod(welcome->findChild<QObject*>("okBtn"), "clicked"));
        QCOMPARE(bench.dock->poStack()->currentIndex(), 1);
    }

    // Every page of the list is drawn: one loaded component per element that has one.
    void everyPageLoads()
    {
        Bench bench;
        bench.expertOn("iExpertMenuSignal");
        bench.expertOn("iExpertMenuLamp");
        bench.expertOn("iExpertMenuMicroSD");
        const QStringList keys = bench.manager.oPageKeys();
        for (const QString key : {"SETUP:MUTING_MODE:PAGE", "reducedResolutionPage", "TEACH_PAGE", "SETUP:SIGNAL:PAGE",
                                   "SETUP:LIGHT:PAGE", "SETUP:MICROSD:PAGE"})
            QVERIFY2(keys.contains(key), qPrintable(key));
        QTRY_COMPARE(bench.item("swipeView")->property("count").toInt(), keys.size());
        for (const QString& key : keys) {
            bench.show(key);
            QQuickItem* page = findItem(bench.root(), key, "pageModel");
            QVERIFY2(page, qPrintable(key));
            // Switches and button rows are drawn as named controls.
            for (QObject* object : bench.manager.poListedPage(key)->elements()) {
                if (qobject_cast<SwitchComponent*>(object) || qobject_cast<SpinBoxComponent*>(object)) {
                    if (!object->objectName().isEmpty())
                        QVERIFY2(findItem(page, object->objectName()), qPrintable(object->objectName()));
                }
                if (auto* rows = qobject_cast<ButtonsComponent*>(object); rows && !rows->objectName().isEmpty())
                    QVERIFY2(findItem(page, rows->objectName() + "_0"), qPrintable(rows->objectName()));
            }
        }
        bench.show("SETUP:MUTING_SENDING:PAGE");
        bench.shoot(bench.dock->poAssistantView(), "muting");
        bench.show("SETUP:MUTING_MODE:PAGE");
        bench.shoot(bench.dock->poAssistantView(), "muting-settings");
        bench.show("SETUP:EXPERT_MENU:PAGE");
        bench.shoot(bench.dock->poAssistantView(), "expert-menu");
    }

    // The main button names what it does on the page; "Cancel & Restart" only on the closing page.
    void commandButtonByPage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("first page") << "PASSWORD_ENTRY" << "Confirm" << false;
        QTest::newRow("helper") << "SETUP:HELPER:PAGE" << "Reset View" << false;
        QTest::newRow("teach") << "TEACH_PAGE" << "Confirm" << false;
        QTest::newRow("reduced resolution") << "reducedResolutionPage" << "Reset value" << false;
        QTest::newRow("password change") << "PASSWORD_CHANGE" << "Apply" << false;
        QTest::newRow("closing page") << "SAVE" << "Save & Restart" << true;
    }
    void commandButtonByPage()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, cancel);
        Bench bench;
        bench.show("SignalStrenght");
        bench.show(key);
        QTRY_COMPARE(bench.item("mainBtn")->property("text").toString(), text);
        QCOMPARE(bench.item("cancelBtn")->property("visible").toBool(), cancel);
        QCOMPARE(int(bench.manager.currentPageIndex()), bench.manager.oPageKeys().indexOf(key));
        // A page number beyond the last leaves the page as it is.
        emit bench.manager.doSetCurrentPage(200);
        QCOMPARE(bench.root()->property("pageName").toString(), key);
    }

    // The components write the user's input into the model, which sends it.
    void componentsWriteTheModel()
    {
        Bench bench;
        QSignalSpy spy(&bench.manager, &AssistantManager::onEmitSignal);
        bench.show("SETUP:MUTING_SENDING:PAGE");
        QObject* row = bench.item("Muting2_0");
        QVERIFY(row);
        QVERIFY(QMetaObject::invokeMethod(row, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(row, "clicked"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Muting"));
        QCOMPARE(spy.at(0).at(1).toInt(), 2);
        QTRY_COMPARE(bench.item("Muting2_0")->property("checked").toBool(), true);

        bench.show("SETUP:MUTING_MODE:PAGE");
        QObject* control = bench.item("Override");
        QVERIFY(control);
        QVERIFY(QMetaObject::invokeMethod(control, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(control, "toggled"));
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("Override"));
        QCOMPARE(spy.last().at(1).toBool(), true);
    }

    // The password field takes four digits, hands them on and is empty again.
    void passwordField()
    {
        Bench bench;
        bench.manager.vSetDeviceState(1);
        bench.show("PASSWORD_ENTRY");
        auto* field = bench.manager.findChild<SpinBoxComponent*>("PasswordEntry");
        QSignalSpy typed(field, &SpinBoxComponent::vTextChanged);
        QObject* input = bench.item("PasswordEntry");
        QVERIFY(input);
        QCOMPARE(input->property("echoMode").toInt(), 2); // password characters
        input->setProperty("text", "47115");
        QCOMPARE(input->property("text").toString(), QStringLiteral("4711"));
        QVERIFY(QMetaObject::invokeMethod(input, "editingFinished"));
        QCOMPARE(typed.count(), 1);
        QCOMPARE(typed.at(0).at(0).toString(), QStringLiteral("4711"));
        QCOMPARE(input->property("text").toString(), QString());
    }

    // The lamps follow the model's colours.
    void signalLamps()
    {
        Bench bench;
        bench.show("SignalStrenght");
        bench.manager.vSetSignalStrength(2);
        QObject* lamp3 = bench.item("lamp0"); // the smallest bar shows lamp 3
        QObject* lamp1 = bench.item("lamp1");
        QObject* lamp0 = bench.item("lamp2");
        QVERIFY(lamp3 && lamp1 && lamp0);
        QTRY_COMPARE(lamp3->property("color").value<QColor>(), QColor("#8ca5cd"));
        QCOMPARE(lamp1->property("color").value<QColor>(), QColor("#8ca5cd"));
        QCOMPARE(lamp0->property("color").value<QColor>(), QColor("white"));
        bench.shoot(bench.dock->poAssistantView(), "signal-strength");
    }

    // The navigation buttons show their whole German text: "Ansicht zurücksetzen" is longer than
    // the English one and must not be cut.
    void germanCommandTextsFit_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("german");
        QTest::newRow("reset view") << "SETUP:HELPER:PAGE" << "mainBtn" << "Ansicht zurücksetzen";
        QTest::newRow("save") << "SAVE" << "mainBtn" << "Speichern & Neustart";
        QTest::newRow("cancel") << "SAVE" << "cancelBtn" << "Abbrechen & Neustart";
    }
    void germanCommandTextsFit()
    {
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(QString, german);
        const GermanTexts translated;
        QVERIFY(translated.bLoaded);
        Bench bench;
        bench.show("SignalStrenght");
        bench.show(key);
        auto* control = qobject_cast<QQuickItem*>(bench.item(button));
        QVERIFY(control);
        QTRY_COMPARE(control->property("text").toString(), german);
        QTRY_VERIFY(control->isVisible());
        // Every text item the button draws holds the whole text within the button.
        QList<QQuickItem*> texts;
        QList<QQuickItem*> pending{control};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->property("truncated").isValid())
                texts << item;
            pending << item->childItems();
        }
        QVERIFY(!texts.isEmpty());
        for (QQuickItem* text : texts) {
            QCOMPARE(text->property("text").toString(), german);
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(german));
            QVERIFY2(text->property("contentWidth").toReal() <= control->width(), qPrintable(german));
        }
        bench.shoot(bench.dock->poAssistantView(), "german-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // German page texts come through the translator of the assistant's texts.
    void germanTexts_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("title") << "Expert menu" << "Expertenmenü";
        QTest::newRow("description") << "Which type of muting should be used?" << "Welche Muting-Art soll verwendet werden?";
        QTest::newRow("button") << "Cross muting" << "Kreuz-Muting";
        QTest::newRow("switch") << "Gap suppression" << "Lückenunterdrückung";
    }
    void germanTexts()
    {
        QFETCH(QString, english);
        QFETCH(QString, german);
        QStringList texts;
        {
            const GermanTexts translated;
            QVERIFY(translated.bLoaded);
            AssistantManager manager;
            manager.setDeviceVariant("Brena", "Brena_ADVANCED", true, 615, "B");
            manager.buildPages();
            manager.setDeviceValues({{"Muting", 1}, {"Wiederanlaufsperre", true}}, false, true, kUnlocked);
            manager.vUpdateMutingPage();
            manager.translate();
            for (QObject* object : manager.content()) {
                for (QObject* element : qobject_cast<Page*>(object)->elements()) {
                    for (const char* property : {"title", "description", "switchText", "names"})
                        texts << element->property(property).toStringList();
                }
            }
        }
        QVERIFY2(texts.contains(german), qPrintable(texts.join(" | ")));
        QVERIFY(!texts.contains(english));
    }

    // Every text a page shows in German, help texts included, comes from the assistant's
    // catalogue: walked page by page, with each muting type and blanking mode (their pages and
    // help texts differ), and nothing is asked of a translator that no catalogue answers. The
    // pages show the texts the model translated as they are, never asked once more in the
    // components' own contexts.
    void everyTextInGerman_data()
    {
        QTest::addColumn<int>("muting");
        QTest::addColumn<int>("blanking");
        QTest::newRow("cross muting, reduced resolution") << 1 << 1;
        QTest::newRow("2-sensor linear muting, fix blanking") << 2 << 2;
        QTest::newRow("4-sensor muting by sequence, edge tolerance") << 3 << 3;
        QTest::newRow("4-sensor muting by time, floating blanking") << 4 << 4;
    }
    void everyTextInGerman()
    {
        QFETCH(int, muting);
        QFETCH(int, blanking);
        // Installed first, asked last: hears what the German catalogue leaves out.
        MissedTranslations missed;
        QCoreApplication::installTranslator(&missed);
        const auto removed = qScopeGuard([&missed] { QCoreApplication::removeTranslator(&missed); });
        const GermanTexts translated;
        QVERIFY(translated.bLoaded);
        // The window's catalogue too (the dock's title), as the program loads both.
        QTranslator window;
        QVERIFY(window.load(QStringLiteral(KALVIO_TRANSLATIONS_DIR) + "/KalvioSensors_de.qm"));
        QCoreApplication::installTranslator(&window);
        const auto removedWindow = qScopeGuard([&window] { QCoreApplication::removeTranslator(&window); });
        missed.vListen(true);
        Bench bench({{"Wiederanlaufsperre", true}, {"Muting", muting}, {"Mode", blanking}, {"PartiellesMuting", true},
                     {"ReducedResolutionVal", 2}});
        bench.expertOn("iExpertMenuSignal");
        bench.expertOn("iExpertMenuLamp");
        bench.expertOn("iExpertMenuMicroSD");
        for (const QString& key : bench.manager.oPageKeys())
            bench.show(key);
        // Qt's own texts (its controls' key names) come from Qt's catalogues; a number, an empty
        // text or a word both languages share reads the same in German.
        static const QRegularExpression qtOwn(QStringLiteral("^Q[A-Z]\\w*$"));
        QStringList left;
        for (const QString& asked : missed.oAsked()) {
            const QString context = asked.section(QStringLiteral(": "), 0, 0);
            if (!qtOwn.match(context).hasMatch() && ShownTexts::bReadsEnglish(asked.section(QStringLiteral(": "), 1)))
                left << asked;
        }
        for (const QString& text : qAsConst(left))
            qWarning("without its German: %s", qPrintable(text));
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 texts without their German").arg(left.size())));
    }
};

QTEST_MAIN(TestBrenaAssistantPages)
#include "tst_brena_assistant_pages.moc"
