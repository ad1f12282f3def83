// The main program's smaller classes against real files in a temporary program folder:
// recent files, the settings stores, languages and style sheets, the manual, the plug-in
// manager dialog, the window manager, the start screen, the about box and the help client.
#include "app/AboutDialog.h"
#include "app/LanguageMenu.h"
#include "app/ManualLocator.h"
#include "app/ProgramFolder.h"
#include "app/RecentsManager.h"
#include "app/Settings.h"
#include "app/StartScreen.h"
#include "app/StartScreenUi.h"
#include "app/StyleSheetLoader.h"
#include "app/WindowManager.h"
#include "app/WindowSettings.h"
#include "app/help/HelpClient.h"
#include "app/pluginsystem/PluginManagerGui.h"
#include "morlix/Globals.h"
#include "morlix/PluginManager.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace AppCore;

namespace {

QString oRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void vWrite(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Receives the recent-file actions the way the main window does.
class RecentsReceiver : public QObject
{
    Q_OBJECT
public:
    explicit RecentsReceiver(const RecentsManager* manager) : m_poManager(manager) {}
    QStringList oOpened;

public slots:
    bool vOpenSensorSettings()
    {
        oOpened << m_poManager->oPathOfAction(sender());
        return true;
    }

private:
    const RecentsManager* m_poManager;
};

class TestAppExtras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void recents_data();
    void recents();
    void recentsOnDisk();
    void recentActions();

    void windowSettingsFirstStart();
    void windowSettingsRoundTrip();
    void settingsWriteFailuresReportedOnce();

    void fileNames_data();
    void fileNames();
    void languageMenu();
    void englishTranslationFile();
    void styleSheets();
    void manualPath();

    void pluginManagerDialog();
    void windowManager();
    void startScreen();
    void aboutDialog();

    void helpClient();
    void helpViewerMissing();

private:
    QString oBin() const { return m_oRoot.filePath(QStringLiteral("bin")); }
    QString oTranslations() const { return m_oRoot.filePath(QStringLiteral("translations")); }
    QString oFixture(const QString& name) const
    {
        return qEnvironmentVariable("KALVIO_EXTRAS_FIXTURES") + QLatin1Char('/') + name + QStringLiteral(".so");
    }
    void vInstallFakeViewer();

    QTemporaryDir m_oRoot;
    QList<Utils::Prompt::Request> m_oRequests;
    QList<Utils::Prompt::Answer> m_oAnswers;  // answered in order; then cancel / Ok
};

void TestAppExtras::initTestCase()
{
    Q_INIT_RESOURCE(icons);
    QVERIFY(m_oRoot.isValid());
    // The native store lives in the user's config folder: keep it in the test's own folder.
    qputenv("XDG_CONFIG_HOME", m_oRoot.filePath(QStringLiteral("config")).toUtf8());
    QVERIFY(QDir().mkpath(oBin()));
    QVERIFY(QDir().mkpath(oTranslations()));
    ProgramFolder::vSetPath(oBin());

    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        m_oRequests << request;
        if (!m_oAnswers.isEmpty())
            return m_oAnswers.takeFirst();
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });
}

void TestAppExtras::init()
{
    m_oRequests.clear();
    m_oAnswers.clear();
    TSingleton<Settings>::deleteInstance();
    QFile::remove(ProgramFolder::oSettingsFile());
    QFile::remove(ProgramFolder::oPresentationFile());
    QFile::remove(m_oRoot.filePath(QStringLiteral("config/Varnholt/Kalvio2.conf")));
}

void TestAppExtras::cleanupTestCase()
{
    TSingleton<Settings>::deleteInstance();
    Utils::Prompt::setHandler(nullptr);
    ProgramFolder::vSetPath(QString());
}

// ---- recent files ----------------------------------------------------------------------------

void TestAppExtras::recents_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("expected");  // oldest first

    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("/data/s%1.wts").arg(i);
    QTest::newRow("eleven files keep the ten newest") << QStringList() << eleven << QStringList(eleven.mid(1));
    QTest::newRow("reopening moves to the top without duplicate")
        << QStringList{"/a.wts", "/b.wts", "/c.wts"} << QStringList{"/a.wts"}
        << QStringList{"/b.wts", "/c.wts", "/a.wts"};
    QTest::newRow("letter case makes another entry")
        << QStringList{"/a.wts"} << QStringList{"/A.wts"} << QStringList{"/a.wts", "/A.wts"};
    QTest::newRow("only the newest duplicate goes")
        << QStringList{"/a.wts", "/b.wts", "/a.wts"} << QStringList{"/a.wts"}
        << QStringList{"/a.wts", "/b.wts", "/a.wts"};
}

void TestAppExtras::recents()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, expected);
    {
        QSettings settings(ProgramFolder::oSettingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("recents/list"), stored);
    }
    RecentsManager manager;
    manager.vLoadRecents();
    for (const QString& path : opened)
        manager.vAddRecent(path);
    QCOMPARE(manager.oRecents(), expected);
    QSettings settings(ProgramFolder::oSettingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("recents/list")).toStringList(), expected);
}

void TestAppExtras::recentsOnDisk()
{
    RecentsManager first;
    first.vLoadRecents();
    QVERIFY(first.oRecents().isEmpty());  // no settings.ini yet

    QStringList fifteen;
    for (int i = 1; i <= 15; ++i)
        fifteen << QStringLiteral("/data/f%1.wts").arg(i);
    {
        QSettings settings(ProgramFolder::oSettingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("recents/list"), fifteen);
    }
    RecentsManager manager;
    manager.vLoadRecents();
    QCOMPARE(manager.oRecents(), fifteen.mid(5));
    {
        QSettings settings(ProgramFolder::oSettingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("recents/list")).toStringList(), fifteen);  // not yet written back
    }
    manager.vAddRecent(QStringLiteral("/data/new.wts"));
    QSettings settings(ProgramFolder::oSettingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("recents/list")).toStringList(),
             fifteen.mid(6) << QStringLiteral("/data/new.wts"));
}

void TestAppExtras::recentActions()
{
    RecentsManager manager;
    manager.vAddRecent(QStringLiteral("/x/old.wts"));
    manager.vAddRecent(QStringLiteral("/x/new.wts"));
    RecentsReceiver receiver(&manager);
    const QList<QAction*> actions = manager.oRecentActions(&receiver);
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("/x/new.wts"));
    QCOMPARE(actions.at(1)->data().toString(), QStringLiteral("/x/old.wts"));
    QCOMPARE(actions.at(0)->parent(), &manager);

    // A recent entry opens its own file directly.
    actions.at(1)->trigger();
    QCOMPARE(receiver.oOpened, QStringList{QStringLiteral("/x/old.wts")});
    QAction foreign(QStringLiteral("/x/new.wts"));
    foreign.setData(QStringLiteral("/x/new.wts"));
    QVERIFY(manager.oPathOfAction(&foreign).isEmpty());
    QVERIFY(manager.oPathOfAction(nullptr).isEmpty());
}

// ---- settings stores -------------------------------------------------------------------------

void TestAppExtras::windowSettingsFirstStart()
{
    QVERIFY(WindowSettings::bSavedTabbed());
    QCOMPARE(WindowSettings::oSavedLanguage(), QStringLiteral("en"));
    QVERIFY(WindowSettings::bSavedPresentationMode());  // no stored value: on

    QMainWindow window;
    window.setObjectName(QStringLiteral("MainWindow"));
    window.move(300, 200);
    WindowSettings::vRestorePlacement(&window);
    QCOMPARE(window.pos(), QGuiApplication::screens().first()->geometry().topLeft());
}

void TestAppExtras::settingsWriteFailuresReportedOnce()
{
    // Stores written in a writable folder report nothing.
    QMainWindow window;
    window.setObjectName(QStringLiteral("MainWindow"));
    Settings::vResetFailureReport();
    RecentsManager recents;
    recents.vAddRecent(QStringLiteral("/data/a.wts"));
    WindowSettings::vSave(&window, true, QStringLiteral("en"), true);
    QVERIFY(m_oRequests.isEmpty());
    QVERIFY(!Settings::bFailureReported());

    // A program folder that cannot be made (its parent is a file; a permission test would not
    // hold for root).
    const QString blocker = m_oRoot.filePath(QStringLiteral("blocker"));
    vWrite(blocker, "a file, not a folder");
    TSingleton<Settings>::deleteInstance();
    ProgramFolder::vSetPath(blocker + QStringLiteral("/bin"));
    struct Restore
    {
        QString path;
        ~Restore()
        {
            TSingleton<Settings>::deleteInstance();
            ProgramFolder::vSetPath(path);
            Settings::vResetFailureReport();
        }
    } restore{oBin()};

    recents.vAddRecent(QStringLiteral("/data/b.wts"));
    QCOMPARE(m_oRequests.size(), 1);
    QCOMPARE(m_oRequests.first().icon, QMessageBox::Warning);
    QVERIFY2(m_oRequests.first().text.contains(QStringLiteral("blocker/bin/settings.ini")),
             qPrintable(m_oRequests.first().text));
    QVERIFY(m_oRequests.first().text.contains(QStringLiteral("cannot be written")));
    QVERIFY(Settings::bFailureReported());
    // Once per session: the window placement and the presentation mode fail silently now.
    WindowSettings::vSave(&window, false, QStringLiteral("de"), false);
    recents.vAddRecent(QStringLiteral("/data/c.wts"));
    QCOMPARE(m_oRequests.size(), 1);

    // Each store is checked: Presentation.ini on its own is reported too.
    Settings::vResetFailureReport();
    WindowSettings::vWritePresentationMode(true);
    QCOMPARE(m_oRequests.size(), 2);
    QVERIFY2(m_oRequests.last().text.contains(QStringLiteral("blocker/bin/Presentation.ini")),
             qPrintable(m_oRequests.last().text));
}

void TestAppExtras::windowSettingsRoundTrip()
{
    QByteArray geometry;
    QByteArray state;
    {
        QMainWindow window;
        window.setObjectName(QStringLiteral("MainWindow"));
        QDockWidget* dock = new QDockWidget(QStringLiteral("dock"), &window);
        dock->setObjectName(QStringLiteral("dock"));
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.setGeometry(40, 50, 640, 480);
        dock->hide();
        geometry = window.saveGeometry();
        state = window.saveState(0);
        WindowSettings::vSave(&window, false, QStringLiteral("de"), false);
    }
    // The close handler deletes the settings object; a restart reads the file again.
    TSingleton<Settings>::deleteInstance();
    {
        QSettings file(ProgramFolder::oSettingsFile(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("MainWindow/Geometry")).toByteArray(), geometry);
        QCOMPARE(file.value(QStringLiteral("MainWindow/WindowState")).toByteArray(), state);
        QCOMPARE(file.value(QStringLiteral("PresentationMode/IsChecked")).toBool(), false);
        QCOMPARE(file.value(QStringLiteral("ScreenNumber/ScreenNumber")).toInt(), 0);
    }
    QVERIFY(oRead(ProgramFolder::oPresentationFile()).contains(QStringLiteral("PresentationMode=0")));
    QVERIFY(oRead(m_oRoot.filePath(QStringLiteral("config/Varnholt/Kalvio2.conf")))
                .contains(QStringLiteral("presentation=0")));

    QVERIFY(!WindowSettings::bSavedTabbed());
    QCOMPARE(WindowSettings::oSavedLanguage(), QStringLiteral("de"));
    QVERIFY(!WindowSettings::bSavedPresentationMode());

    QMainWindow window;
    window.setObjectName(QStringLiteral("MainWindow"));
    QDockWidget* dock = new QDockWidget(QStringLiteral("dock"), &window);
    dock->setObjectName(QStringLiteral("dock"));
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    WindowSettings::vRestorePlacement(&window);
    QCOMPARE(window.saveGeometry(), geometry);
    QVERIFY(dock->isHidden());

    // An empty language is stored as English; presentation on writes "1" to both stores.
    WindowSettings::vSave(&window, true, QString(), true);
    QCOMPARE(WindowSettings::oSavedLanguage(), QStringLiteral("en"));
    QVERIFY(WindowSettings::bSavedPresentationMode());
    QVERIFY(oRead(ProgramFolder::oPresentationFile()).contains(QStringLiteral("PresentationMode=1")));
}

// ---- languages, style sheets, manual ---------------------------------------------------------

void TestAppExtras::fileNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("code");
    QTest::newRow("program") << "Kalvio_de.qm" << "Kalvio" << "de";
    QTest::newRow("qt") << "qt_de.qm" << "qt" << "de";
    QTest::newRow("region") << "Kalvio_pt_BR.qm" << "Kalvio_pt" << "pt_BR";
    QTest::newRow("no underscore") << "plain.qm" << "" << "plain";
}

void TestAppExtras::fileNames()
{
    QFETCH(QString, file);
    QFETCH(QString, prefix);
    QFETCH(QString, code);
    QCOMPARE(LanguageMenu::oPrefixOfFile(file), prefix);
    QCOMPARE(LanguageMenu::oCodeOfFile(file), code);
}

void TestAppExtras::languageMenu()
{
    const QString built = qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR") + QStringLiteral("/Kalvio_de.qm");
    QVERIFY2(QFileInfo::exists(built), qPrintable(built));
    QDir(oTranslations()).removeRecursively();
    QVERIFY(QDir().mkpath(oTranslations()));
    QVERIFY(QFile::copy(built, oTranslations() + QStringLiteral("/Kalvio_de.qm")));
    // A second prefix of the same language, loaded by its own translator.
    QVERIFY(QFile::copy(built, oTranslations() + QStringLiteral("/qt_de.qm")));
    vWrite(oTranslations() + QStringLiteral("/Kalvio_..%2Fx.qm"), "not a translation");

    QWidget owner;
    QMenu menu;
    LanguageMenu languages(&menu, &owner);
    languages.vCreate(ProgramFolder::oTranslationsFolder());
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch")}));
    QCOMPARE(LanguageMenu::oCodeOfAction(menu.actions().at(1)), QStringLiteral("de"));
    QVERIFY(menu.actions().at(0)->isChecked());

    StartScreen screen(&owner);
    AboutDialog about;
    const QString version = about.poUi()->infoLbl->text();
    QSignalSpy chosen(languages.poGroup(), &QActionGroup::triggered);
    menu.actions().at(1)->trigger();
    QCOMPARE(chosen.size(), 1);
    QVERIFY(languages.bLoadLanguage(LanguageMenu::oCodeOfAction(menu.actions().at(1))));

    QCOMPARE(languages.oCurrentLanguage(), QStringLiteral("de"));
    QCOMPARE(QString::fromStdString(Morlix::Globals::getLanguage()), QStringLiteral("de"));
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(QCoreApplication::translate("PluginManagerForm", "Install Module"), QStringLiteral("Modul installieren"));
    // The forms on screen follow the language change.
    QTRY_COMPARE(screen.poUi()->lblTemplate->text(), QStringLiteral("Projekt öffnen"));
    QTRY_COMPARE(about.windowTitle(), QStringLiteral("Über"));
    QCOMPARE(about.poUi()->infoLbl->text(), version);
    QCOMPARE(QCoreApplication::translate("WindowManagerUi", "Active Windows"), QStringLiteral("Aktive Fenster"));

    // The same language again loads nothing.
    QVERIFY(!languages.bLoadLanguage(QStringLiteral("de")));

    // A start with the saved language "de" checks the German entry, not English.
    {
        QWidget owner2;
        QMenu menu2;
        LanguageMenu restarted(&menu2, &owner2);
        restarted.vCreate(ProgramFolder::oTranslationsFolder());
        QVERIFY(restarted.bLoadLanguage(QStringLiteral("de")));
        QVERIFY(menu2.actions().at(1)->isChecked());
        QVERIFY(!menu2.actions().at(0)->isChecked());
    }

    // Back to English; a malformed code from a file counts as English.
    QVERIFY(languages.bLoadLanguage(QString()));
    QCOMPARE(languages.oCurrentLanguage(), QStringLiteral("en"));
    QVERIFY(menu.actions().at(0)->isChecked());
    QTRY_COMPARE(screen.poUi()->lblTemplate->text(), QStringLiteral("Open project"));
    QVERIFY(languages.bLoadLanguage(QStringLiteral("de")));
    QVERIFY(menu.actions().at(1)->isChecked());
    QVERIFY(languages.bLoadLanguage(QStringLiteral("../../etc/x")));
    QCOMPARE(languages.oCurrentLanguage(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("PluginManagerForm", "Install Module"), QStringLiteral("Install Module"));
    // A language without a file leaves the source texts.
    QVERIFY(languages.bLoadLanguage(QStringLiteral("fr")));
    QCOMPARE(QCoreApplication::translate("PluginManagerForm", "Install Module"), QStringLiteral("Install Module"));
    QVERIFY(languages.bLoadLanguage(QStringLiteral("en")));
}

void TestAppExtras::englishTranslationFile()
{
    const QString built = qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR") + QStringLiteral("/Kalvio_de.qm");
    QTemporaryDir folder;
    QVERIFY(QFile::copy(built, folder.filePath(QStringLiteral("Kalvio_en.qm"))));
    QVERIFY(QFile::copy(built, folder.filePath(QStringLiteral("Kalvio_de.qm"))));

    QWidget owner;
    QMenu menu;
    LanguageMenu languages(&menu, &owner);
    languages.vCreate(folder.path() + QLatin1Char('/'));
    QStringList codes;
    for (QAction* action : menu.actions())
        codes << LanguageMenu::oCodeOfAction(action);
    codes.sort();
    QCOMPARE(codes, (QStringList{QStringLiteral("de"), QStringLiteral("en")}));
    for (QAction* action : menu.actions())
        QVERIFY(!action->text().contains(QLatin1Char(' ')));

    // A restart with the saved language checks that language's entry.
    QVERIFY(languages.bLoadLanguage(QStringLiteral("de")));
    for (QAction* action : menu.actions())
        QCOMPARE(action->isChecked(), LanguageMenu::oCodeOfAction(action) == QLatin1String("de"));
    QVERIFY(languages.bLoadLanguage(QStringLiteral("en")));
}

void TestAppExtras::styleSheets()
{
    const QString file = m_oRoot.filePath(QStringLiteral("styles/dark.css"));
    vWrite(file, QByteArray("QWidget { color: red; }\0trailing garbage", 40));
    QCOMPARE(StyleSheetLoader::oReadStyleSheet(file), QStringLiteral("QWidget { color: red; }"));
    StyleSheetLoader::vApply(file);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: red; }"));

    // The dialog starts in the styles folder; cancelling it removes the style sheet.
    StyleSheetLoader::vApply(StyleSheetLoader::oAskStyleFile(nullptr));
    QCOMPARE(m_oRequests.size(), 1);
    QCOMPARE(m_oRequests.first().title, QStringLiteral("Open Style"));
    QCOMPARE(m_oRequests.first().directory, m_oRoot.filePath(QStringLiteral("styles")));
    QCOMPARE(m_oRequests.first().filter, QStringLiteral("Style Files (*.css)"));
    QCOMPARE(qApp->styleSheet(), QString());

    StyleSheetLoader::vApply(file);
    StyleSheetLoader::vApply(m_oRoot.filePath(QStringLiteral("styles/missing.css")));
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestAppExtras::manualPath()
{
    const QString manuals = m_oRoot.filePath(QStringLiteral("help/manuals/"));
    vWrite(manuals + QStringLiteral("Kalvio2_en.pdf"), "%PDF-1.4\n");
    vWrite(manuals + QStringLiteral("Kalvio2_de.pdf"), "%PDF-1.4\n");
    vWrite(m_oRoot.filePath(QStringLiteral("Kalvio2_x.pdf")), "%PDF-1.4\n");
    QCOMPARE(ManualLocator::oManualPath(QStringLiteral("de")), manuals + QStringLiteral("Kalvio2_de.pdf"));
    QCOMPARE(ManualLocator::oManualPath(QStringLiteral("fr")), manuals + QStringLiteral("Kalvio2_en.pdf"));
    // A language code from settings.ini never reaches outside the manuals folder.
    QCOMPARE(ManualLocator::oManualPath(QStringLiteral("../../x")), manuals + QStringLiteral("Kalvio2_en.pdf"));
    QCOMPARE(ManualLocator::oManualPath(QStringLiteral("de\" & calc")), manuals + QStringLiteral("Kalvio2_en.pdf"));
}

// ---- dialogs ---------------------------------------------------------------------------------

void TestAppExtras::pluginManagerDialog()
{
    QTemporaryDir pluginFolder;
    QTemporaryDir elsewhere;
    for (const QString& name : {QStringLiteral("ExtrasFixture"), QStringLiteral("ExtrasNotPlugin")})
        QVERIFY(QFile::copy(oFixture(name), elsewhere.filePath(name + QStringLiteral(".so"))));

    Morlix::PluginManager manager;
    QStringList messages;
    manager.vSetMessageHandler([&messages](QMessageBox::Icon, const QString& title, const QString&,
                                           QMessageBox::StandardButtons) {
        messages << title;
        return QMessageBox::Ok;
    });
    manager.vSetPluginsPaths({pluginFolder.path()});

    QWidget parent;
    PluginSystem::PluginManagerGui dialog(&manager, &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("PluginManagerGui"));
    QTreeWidget* tree = dialog.poView()->categoryWidget;
    QCOMPARE(tree->topLevelItemCount(), 0);
    QCOMPARE(tree->headerItem()->text(3), QStringLiteral("Path"));
    QVERIFY(!dialog.poForm()->UninstallPlugin->isEnabled());

    // Cancelled file dialog.
    dialog.poForm()->InstallPlugin->click();
    QCOMPARE(m_oRequests.size(), 1);
    QCOMPARE(m_oRequests.first().filter, QStringLiteral("Sensor Module (*.so)"));
    QCOMPARE(tree->topLevelItemCount(), 0);

    // A library that is no plug-in is refused; the list stays.
    Utils::Prompt::Answer answer;
    answer.accepted = true;
    answer.files = QStringList{elsewhere.filePath(QStringLiteral("ExtrasNotPlugin.so"))};
    m_oAnswers << answer;
    dialog.poForm()->InstallPlugin->click();
    QCOMPARE(tree->topLevelItemCount(), 0);
    QCOMPARE(messages.size(), 1);

    // Two files chosen: only the first is installed, and listed at once.
    answer.files = QStringList{elsewhere.filePath(QStringLiteral("ExtrasFixture.so")),
                               elsewhere.filePath(QStringLiteral("ExtrasNotPlugin.so"))};
    m_oAnswers << answer;
    dialog.poForm()->InstallPlugin->click();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* row = tree->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("ExtrasFixture"));
    QCOMPARE(row->text(1), QStringLiteral("1.0"));
    QCOMPARE(row->text(2), QStringLiteral("Fixture plug-in ExtrasFixture 1.0"));
    QCOMPARE(row->text(3), elsewhere.filePath(QStringLiteral("ExtrasFixture.so")));
    QVERIFY(QFileInfo::exists(pluginFolder.filePath(QStringLiteral("ExtrasFixture.so"))));
    QCOMPARE(messages.size(), 1);

    // A new dialog lists what the manager has loaded.
    PluginSystem::PluginManagerGui again(&manager, &parent);
    QCOMPARE(again.poView()->categoryWidget->topLevelItemCount(), 1);
    manager.bShutDown();
}

void TestAppExtras::windowManager()
{
    QMainWindow window;
    QMdiArea* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    {
        WindowManager empty(area);
        QCOMPARE(empty.poUi()->treeWidget->topLevelItemCount(), 0);
        QVERIFY(!empty.poUi()->Activate->isEnabled());
        QVERIFY(!empty.poUi()->CloseWindow->isEnabled());
    }

    QList<QMdiSubWindow*> windows;
    for (const QString& title : {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")}) {
        QMdiSubWindow* sub = area->addSubWindow(new QLabel(title));
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(title);
        sub->show();
        windows << sub;
    }
    area->setActiveSubWindow(windows.at(2));

    WindowManager manager(area);
    QTreeWidget* tree = manager.poUi()->treeWidget;
    QCOMPARE(tree->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tree->topLevelItem(i)->text(0), QString::number(i + 1));
        QCOMPARE(tree->topLevelItem(i)->text(1), windows.at(i)->windowTitle());
        QVERIFY(tree->topLevelItem(i)->text(2).isEmpty());
    }

    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(manager.poUi()->Activate->isEnabled());
    QVERIFY(manager.poUi()->CloseWindow->isEnabled());
    QVERIFY(!manager.poUi()->pushButton->isEnabled());
    manager.poUi()->Activate->click();
    QCOMPARE(area->activeSubWindow(), windows.at(1));

    // Closing the first window renumbers the rest from 1.
    tree->setCurrentItem(tree->topLevelItem(0));
    QPointer<QMdiSubWindow> first = windows.at(0);
    manager.poUi()->CloseWindow->click();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("1"));
    QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("Zwei"));
    QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("Drei"));
    QTRY_VERIFY(first.isNull());
    QVERIFY(!manager.poUi()->Activate->isEnabled());

    // A double-click activates its row's window.
    area->setActiveSubWindow(windows.at(1));
    tree->setCurrentItem(tree->topLevelItem(1));
    emit tree->itemDoubleClicked(tree->topLevelItem(1), 0);
    QCOMPARE(area->activeSubWindow(), windows.at(2));
}

void TestAppExtras::startScreen()
{
    StartScreen orphan;
    QVERIFY(orphan.findChildren<QToolButton*>().isEmpty());
    QAction one(QStringLiteral("one"));
    QVERIFY(!orphan.setToolButtonActions(QStringLiteral("Open"), {&one}));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&orphan, &change);  // nothing built, nothing to translate

    QWidget parent;
    StartScreen screen(&parent);
    QToolButton* open = screen.findChild<QToolButton*>(QStringLiteral("Open"));
    QVERIFY(open);
    QSignalSpy connectClicked(&screen, &StartScreen::connectDeviceClickedSignal);
    screen.findChild<QToolButton*>(QStringLiteral("ConnectToDevice"))->click();
    QCOMPARE(connectClicked.size(), 1);

    QAction two(QStringLiteral("two"));
    QAction three(QStringLiteral("three"));
    QVERIFY(!screen.setToolButtonActions(QString(), {&one}));
    QVERIFY(!screen.setToolButtonActions(QStringLiteral("Open"), {}));
    QVERIFY(!screen.setToolButtonActions(QStringLiteral("NoSuchButton"), {&one}));
    QCOMPARE(open->popupMode(), QToolButton::DelayedPopup);
    QVERIFY(open->actions().isEmpty());

    QVERIFY(screen.setToolButtonActions(QStringLiteral("Open"), {&one, &two, &three}));
    QCOMPARE(open->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(open->defaultAction(), &one);
    QCOMPARE(open->actions().size(), 3);

    QVERIFY(screen.setToolButtonActions(QStringLiteral("Open"), {&two}));
    QCOMPARE(open->popupMode(), QToolButton::DelayedPopup);
    QCOMPARE(open->actions(), QList<QAction*>{&two});
    QSignalSpy triggered(&two, &QAction::triggered);
    open->click();
    QCOMPARE(triggered.size(), 1);
}

void TestAppExtras::aboutDialog()
{
    AboutDialog about;
    QCOMPARE(about.poUi()->infoLbl->text(), QStringLiteral("Version:  2.29.0."));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QVERIFY(about.windowFlags().testFlag(Qt::SplashScreen));
    QCOMPARE(about.size(), QSize(660, 350));

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(&about, Qt::RightButton);
    QVERIFY(about.isVisible());
    QTest::mouseClick(&about, Qt::LeftButton);
    QVERIFY(!about.isVisible());
}

// ---- help client -----------------------------------------------------------------------------

void TestAppExtras::vInstallFakeViewer()
{
    // Stand-in viewer: records its arguments, then every line of its standard input.
    const QString viewer = HelpSystem::HelpBrowser::oViewerPath();
    vWrite(viewer, "#!/bin/sh\n"
                   "log=\"$(dirname \"$0\")/viewer.log\"\n"
                   "echo \"start $*\" >> \"$log\"\n"
                   "while IFS= read -r line; do\n"
                   "  echo \"line $line\" >> \"$log\"\n"
                   "  [ \"$line\" = quit ] && exit 0\n"
                   "done\n");
    QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(QFileInfo(viewer).absolutePath() + QStringLiteral("/viewer.log"));
}

void TestAppExtras::helpClient()
{
    vInstallFakeViewer();
    const QString log = QFileInfo(HelpSystem::HelpBrowser::oViewerPath()).absolutePath() + QStringLiteral("/viewer.log");

    HelpSystem::HelpClient help;
    help.vSetHelpFiles({QStringLiteral("/help/one.qhc")});
    help.vShowHelpForKeyword(QStringLiteral("sensor"));  // help disabled
    QVERIFY(!help.bViewerRunning());
    QVERIFY(!QFileInfo::exists(log));

    help.vSetHelpEnabled(true);
    help.vShowHelpForKeyword(QStringLiteral("sensor"));
    QVERIFY(help.bViewerRunning());
    QCOMPARE(help.oArguments(), (QStringList{QStringLiteral("-collectionFile"), QStringLiteral("/help/one.qhc"),
                                             QStringLiteral("-enableRemoteControl")}));
    QTRY_COMPARE(oRead(log), QStringLiteral("start -collectionFile /help/one.qhc -enableRemoteControl\n"
                                            "line ActivateKeyword sensor\n"));
    help.vShowHelpForKeyword(QStringLiteral("chart"));
    QTRY_COMPARE(oRead(log).count(QStringLiteral("start ")), 1);
    QTRY_VERIFY(oRead(log).endsWith(QStringLiteral("line ActivateKeyword chart\n")));

    // After the viewer is gone the next request starts a new one, with the same collection.
    help.vAssistantClosed();
    QVERIFY(!help.bViewerRunning());
    help.vSetHelpFiles({QStringLiteral("/help/one.qhc"), QStringLiteral("/help/a.qch"), QStringLiteral("/help/b.qch")});
    help.vShowHelpForKeyword(QStringLiteral("teach"));
    const QString restart = QStringLiteral(
        "start -collectionFile /help/one.qhc -register /help/a.qch /help/b.qch -enableRemoteControl\n"
        "line ActivateKeyword teach\n");
    QTRY_VERIFY(oRead(log).endsWith(restart));
    help.vAssistantClosed();
    help.vShowHelpForKeyword(QStringLiteral("teach"));
    QTRY_VERIFY(oRead(log).endsWith(restart + restart));
    QCOMPARE(help.oHelpFiles().size(), 3);
    QVERIFY(m_oRequests.isEmpty());

    // A viewer that quits on its own is forgotten; the next request starts it again.
    help.vSendCommand(QStringLiteral("quit"));
    QTRY_VERIFY(!help.bViewerRunning());
    help.vShowHelpForKeyword(QStringLiteral("again"));
    QTRY_VERIFY(oRead(log).endsWith(QStringLiteral("line ActivateKeyword again\n")));
    QCOMPARE(oRead(log).count(QStringLiteral("start ")), 4);
}

void TestAppExtras::helpViewerMissing()
{
    QFile::remove(HelpSystem::HelpBrowser::oViewerPath());
    HelpSystem::HelpBrowser help;
    help.vSetHelpEnabled(true);
    help.vSetHelpFiles({QStringLiteral("/help/one.qhc")});
    help.vShowHelpForKeyword(QStringLiteral("sensor"));
    QVERIFY(!help.bViewerRunning());
    QCOMPARE(m_oRequests.size(), 1);
    QCOMPARE(m_oRequests.first().icon, QMessageBox::Warning);
    QVERIFY(m_oRequests.first().text.contains(HelpSystem::HelpBrowser::oViewerPath()));
    help.vSendCommand(QStringLiteral("ActivateKeyword sensor"));  // dropped, no viewer
    // Each request tries again and tells the user again.
    help.vShowHelpForKeyword(QStringLiteral("sensor"));
    QCOMPARE(m_oRequests.size(), 2);
}

QTEST_MAIN(TestAppExtras)
#include "tst_app_extras.moc"
