// The main window around its settings, offscreen, with its program folder, translations and
// per-user native store in a temporary folder: the language menu and switching to German, the
// presentation mode reaching a plug-in's instances, recent files opened straight from the File
// menu and the start screen, the dialogs and style sheets, the operating instructions (and a
// message naming their file when nothing can show them), closing (No keeps everything, Yes saves
// and releases) and a new window restoring what the last one saved.
#include "TestFiles.h"
#include "app/AboutDialog.h"
#include "app/AboutDialogUi.h"
#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "app/Settings.h"
#include "app/StartScreen.h"
#include "app/StartScreenUi.h"
#include "app/WindowManager.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceManager.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "app/pluginsystem/PluginManagerGui.h"
#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "utils/TSingleton.h"
#include "utils/platform/DocumentOpener.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPdfWriter>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <sys/stat.h>

using AppCore::MainWindow;
using AppCore::ProgramFolder;
using AppCore::DeviceManagerSystem::DeviceManager;

namespace {

QStringList oTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

QSettings oNativeStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"),
                     QStringLiteral("Kalvio2"));
}

} // namespace

class TestMainWindowSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstStart();
    void switchingLanguage();
    void recentFiles();
    void presentationMode();
    void dialogsAndStyle();
    void operatingInstructions_data();
    void operatingInstructions();
    void operatingInstructionsViewerInstalled();
    void operatingInstructionsInTheViewer();
    void closingNo();
    void closingYes();
    void restoredByANewWindow();

private:
    QString oBin() const { return m_oRoot.filePath(QStringLiteral("bin")); }
    QString oPlugins() const { return m_oRoot.filePath(QStringLiteral("plugins")); }
    // The program's stores are in the user's configuration folder.
    QString oSettingsFile(const QString& name) const
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(name);
    }
    QString oSensorFile(const QString& name) const { return m_oRoot.filePath(QStringLiteral("files/") + name); }
    AppCore::MainWindowUi* ui() const { return m_poWindow->poUi(); }
    QList<Morlix::PluginInterface*> oInstances() const;
    QAction* poLanguageEntry(const QString& code) const;
    QStringList oRecentPartOfFileMenu() const;
    // The texts of the docks' toggle actions: device tree first, then detected devices.
    QStringList oToggleTexts() const;
    int nPrompts(Utils::Prompt::Kind kind, const QString& title = QString()) const;
    // Hands the next modal dialog to `check` once it is up, then closes it.
    void vOnNextModal(const std::function<void(QWidget*)>& check);

    QTemporaryDir m_oRoot;
    std::unique_ptr<MainWindow> m_poWindow;
    QList<Utils::Prompt::Request> m_oRequests;
    QStringList m_oFilesToChoose;  // answers of the file dialogs, in order; then cancelled
    QMessageBox::StandardButton m_eAnswer = QMessageBox::Yes;
    QByteArray m_oSavedGeometry;
};

void TestMainWindowSettings::initTestCase()
{
    QVERIFY(m_oRoot.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    qputenv("XDG_CONFIG_HOME", m_oRoot.filePath(QStringLiteral("config")).toUtf8());
    QVERIFY(QDir().mkpath(oBin()));
    QVERIFY(QDir().mkpath(oPlugins()));
    QVERIFY(QDir().mkpath(m_oRoot.filePath(QStringLiteral("translations"))));
    ProgramFolder::vSetPath(oBin());
    // Every translation the program ships.
    const QDir translations(qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"));
    QVERIFY(translations.exists(QStringLiteral("Kalvio_de.qm")));
    for (const QString& file : translations.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QVERIFY(QFile::copy(translations.filePath(file), m_oRoot.filePath(QStringLiteral("translations/") + file)));
    QVERIFY(QFile::copy(qEnvironmentVariable("KALVIO_WINDOW_FIXTURES") + QStringLiteral("/WindowFixturefamily.so"),
                        QDir(oPlugins()).filePath(QStringLiteral("WindowFixturefamily.so"))));

    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        m_oRequests << request;
        Utils::Prompt::Answer answer;
        answer.button = request.buttons.testFlag(m_eAnswer) ? m_eAnswer : QMessageBox::Ok;
        if (request.kind != Utils::Prompt::Kind::Message && !m_oFilesToChoose.isEmpty())
            answer.files << m_oFilesToChoose.takeFirst();
        answer.accepted = !answer.files.isEmpty() || request.kind == Utils::Prompt::Kind::Message;
        return answer;
    });

    m_poWindow = std::make_unique<MainWindow>(nullptr, oPlugins());
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestMainWindowSettings::cleanupTestCase()
{
    if (m_poWindow && m_poWindow->isVisible()) {
        m_eAnswer = QMessageBox::Yes;
        m_poWindow->close();
    }
    m_poWindow.reset();
    Utils::Prompt::setHandler(nullptr);
    ProgramFolder::vSetPath(QString());
}

QList<Morlix::PluginInterface*> TestMainWindowSettings::oInstances() const
{
    QList<Morlix::PluginInterface*> instances;
    for (QMdiSubWindow* window : m_poWindow->mdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (auto* plugin = qobject_cast<Morlix::MdiSubWindow*>(window))
            instances << plugin->poInterface();
    return instances;
}

QAction* TestMainWindowSettings::poLanguageEntry(const QString& code) const
{
    for (QAction* action : m_poWindow->poLanguages()->poGroup()->actions())
        if (AppCore::LanguageMenu::oCodeOfAction(action) == code)
            return action;
    return nullptr;
}

// The File menu from the first separator after the docks' toggles to the end.
QStringList TestMainWindowSettings::oRecentPartOfFileMenu() const
{
    const QStringList texts = oTexts(ui()->menuFile->actions());
    return texts.mid(texts.indexOf(QStringLiteral("|")) + 1);
}

QStringList TestMainWindowSettings::oToggleTexts() const
{
    return QStringList() << m_poWindow->poDeviceTreeDock()->toggleViewAction()->text()
                         << m_poWindow->poDetectedDock()->toggleViewAction()->text();
}

int TestMainWindowSettings::nPrompts(Utils::Prompt::Kind kind, const QString& title) const
{
    int count = 0;
    for (const Utils::Prompt::Request& request : m_oRequests)
        count += request.kind == kind && (title.isEmpty() || request.title == title);
    return count;
}

void TestMainWindowSettings::vOnNextModal(const std::function<void(QWidget*)>& check)
{
    // Only once the dialog's own event loop runs: closing it while it is still being shown
    // (events handled inside show()) would leave exec() waiting for good.
    const int level = QThread::currentThread()->loopLevel();
    auto* poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [poll, check, level] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || QThread::currentThread()->loopLevel() <= level)
            return;
        poll->stop();
        poll->deleteLater();
        check(modal);
        modal->close();
    });
    poll->start();
}

void TestMainWindowSettings::firstStart()
{
    // Nothing stored yet: presentation mode and tabbed view on, English.
    QVERIFY(m_poWindow->poPresentationAction()->isChecked());
    QVERIFY(Morlix::Globals::getPresentationMode());
    QVERIFY(!m_poWindow->poDeviceTreeDock()->isVisible());
    QVERIFY(m_poWindow->poDetectedDock()->isVisible());
    QVERIFY(m_poWindow->poTabbedAction()->isChecked());
    QCOMPARE(m_poWindow->mdiArea()->viewMode(), QMdiArea::TabbedView);
    QCOMPARE(m_poWindow->poLanguages()->oCurrentLanguage(), QStringLiteral("en"));
    QCOMPARE(QString::fromStdString(Morlix::Globals::getLanguage()), QStringLiteral("en"));

    // The language menu: the built-in English entry (checked) and the German translation.
    QCOMPARE(oTexts(ui()->menuSettings->actions()), QStringList() << "English" << "Deutsch");
    QVERIFY(ui()->menuSettings->actions().first()->isChecked());

    // Open, the docks' toggles, no recent files yet, Exit; the start screen offers Open alone.
    QCOMPARE(oTexts(ui()->menuFile->actions()),
             QStringList() << "Open" << "Connect to Device" << "Detect Devices" << "|" << "|" << "Exit");
    QVERIFY(m_poWindow->poStartScreen()->isVisible());
    QCOMPARE(m_poWindow->poStartScreen()->poUi()->Open->actions(), QList<QAction*>() << ui()->actionOpen);
    QVERIFY(!QFile::exists(oSettingsFile(QStringLiteral("settings.ini"))));
}

void TestMainWindowSettings::switchingLanguage()
{
    QAction* german = poLanguageEntry(QStringLiteral("de"));
    QVERIFY(german);
    // The device tree's categories and sub-categories (the rows that name no family).
    QTreeWidget* deviceTree = m_poWindow->poDeviceTreeDock()->poUi()->SensorFamily;
    const auto categories = [deviceTree]() {
        QStringList texts;
        for (int i = 0; i < deviceTree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = deviceTree->topLevelItem(i);
            texts << top->text(0);
            for (int k = 0; k < top->childCount(); ++k) {
                if (top->child(k)->text(2).isEmpty())
                    texts << top->child(k)->text(0);
            }
        }
        return texts;
    };
    const QStringList englishCategories = categories();
    QVERIFY(englishCategories.size() > 20);
    german->trigger();
    QVERIFY(german->isChecked());
    QCOMPARE(m_poWindow->poLanguages()->oCurrentLanguage(), QStringLiteral("de"));
    QCOMPARE(QString::fromStdString(Morlix::Globals::getLanguage()), QStringLiteral("de"));
    // The window's own actions at once, the form and the start screen with the language event.
    QCOMPARE(m_poWindow->poPresentationAction()->text(), QStringLiteral("&Präsentationsmodus"));
    QCOMPARE(m_poWindow->poTabbedAction()->text(), QStringLiteral("Als Rei&ter"));
    QCOMPARE(m_poWindow->poDeviceTreeDock()->toggleViewAction()->text(), QStringLiteral("Mit Gerät verbinden"));
    QTRY_COMPARE(ui()->menuFile->title(), QStringLiteral("Datei"));
    QCOMPARE(ui()->menuSettings->title(), QStringLiteral("Sprache"));
    QCOMPARE(ui()->windowMenu->title(), QStringLiteral("Fenster"));
    QCOMPARE(ui()->menuHelp->title(), QStringLiteral("Hilfe"));
    QCOMPARE(ui()->actionOpen->text(), QStringLiteral("Öffnen"));
    QCOMPARE(oTexts(ui()->menuFile->actions()).last(), QStringLiteral("Beenden"));
    QTRY_COMPARE(m_poWindow->poStartScreen()->poUi()->lblDevice->text(), QStringLiteral("Mit Gerät verbinden"));
    // The docks' toggles keep their menu texts once the queued language events have reached
    // the docks (which set their own titles then).
    const QStringList germanToggles = QStringList() << "Mit Gerät verbinden" << "Geräte suchen";
    QCOMPARE(oToggleTexts(), germanToggles);
    QCOMPARE(deviceTree->headerItem()->text(1), QStringLiteral("Beschreibung"));
    // Every category and sub-category of the device tree in German.
    QTRY_VERIFY(categories().contains(QStringLiteral("Optoelektronische Sensoren")));
    const QStringList germanCategories = categories();
    QCOMPARE(germanCategories.size(), englishCategories.size());
    for (int i = 0; i < germanCategories.size(); ++i)
        QVERIFY2(germanCategories.at(i) != englishCategories.at(i), qPrintable(englishCategories.at(i)));
    // The sensor windows' texts (framework and families) come with the program's language: one
    // text of each class that shows them, under the name Qt looks them up by.
    const QList<QStringList> sensorTexts = {
        {"SensorWindow", "Save Settings", "Einstellungen speichern"},
        {"CorvelSensorPlugin::Core::SensorWindowBase", "Property tree", "Parameterbaum"},
        {"CorvelSensorPlugin::Core::ChartSensorWindow", "Observation", "Beobachtung"},
        {"CorvelSensorPlugin::Core::SensorWindow", "Connecting to sensor...", "Verbindung zum Sensor wird hergestellt..."},
        {"SettingsFile", "The selected settings are not for the current sensor",
         "Die gewählten Einstellungen gehören nicht zum aktuellen Sensor"}};
    for (const QStringList& text : sensorTexts)
        QCOMPARE(QCoreApplication::translate(text.at(0).toLatin1().constData(), text.at(1).toLatin1().constData()),
                 text.at(2));

    // Back to English and to German again: the texts follow each time.
    QAction* english = poLanguageEntry(QString());
    english->trigger();
    QVERIFY(english->isChecked());
    QCOMPARE(QString::fromStdString(Morlix::Globals::getLanguage()), QStringLiteral("en"));
    QCOMPARE(m_poWindow->poPresentationAction()->text(), QStringLiteral("&Presentation Mode"));
    QTRY_COMPARE(ui()->menuFile->title(), QStringLiteral("File"));
    QTRY_COMPARE(m_poWindow->poStartScreen()->poUi()->lblDevice->text(), QStringLiteral("Connect to Device"));
    QCOMPARE(oToggleTexts(), QStringList() << "Connect to Device" << "Detect Devices");
    QCOMPARE(deviceTree->headerItem()->text(1), QStringLiteral("Description"));
    QCOMPARE(QCoreApplication::translate("SensorWindow", "Save Settings"), QStringLiteral("Save Settings"));
    german->trigger();
    QTRY_COMPARE(ui()->menuFile->title(), QStringLiteral("Datei"));
    QTRY_COMPARE(m_poWindow->poStartScreen()->poUi()->lblDevice->text(), QStringLiteral("Mit Gerät verbinden"));
    QCOMPARE(oToggleTexts(), germanToggles);
}

void TestMainWindowSettings::recentFiles()
{
    const QByteArray text = "<settings pluginid=\"WindowFixturefamily\" sensorid=\"WF-1\"/>";
    const QString first = oSensorFile(QStringLiteral("first.wts"));
    const QString second = oSensorFile(QStringLiteral("second.wts"));
    vWrite(first, text);
    vWrite(second, text);
    QMdiArea* area = m_poWindow->mdiArea();

    // Through the Open action: a file dialog each time.
    m_oFilesToChoose << first << second;
    ui()->actionOpen->trigger();
    ui()->actionOpen->trigger();
    QCOMPARE(nPrompts(Utils::Prompt::Kind::OpenFile), 2);
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(oInstances().at(0)->property("opened").toString(), first);
    QCOMPARE(oInstances().at(1)->property("opened").toString(), second);
    for (Morlix::PluginInterface* instance : oInstances())
        QVERIFY(TSingleton<DeviceManager>::instance()->bIsRegistered(instance));
    QTRY_VERIFY(!m_poWindow->poStartScreen()->isVisible());

    // Newest first in the File menu and on the start screen's Open button.
    QCOMPARE(oRecentPartOfFileMenu(), QStringList() << second << first << "|" << "Beenden");
    QCOMPARE(oTexts(m_poWindow->poStartScreen()->poUi()->Open->actions()),
             QStringList() << "Öffnen" << second << first);

    // A recent entry opens its file without a dialog and moves to the top of both lists.
    QAction* recent = nullptr;
    for (QAction* action : ui()->menuFile->actions())
        recent = action->text() == first ? action : recent;
    QVERIFY(recent);
    recent->trigger();
    QCOMPARE(nPrompts(Utils::Prompt::Kind::OpenFile), 2);
    QCOMPARE(area->subWindowList().size(), 3);
    QCOMPARE(oInstances().at(2)->property("opened").toString(), first);
    QCOMPARE(oRecentPartOfFileMenu(), QStringList() << first << second << "|" << "Beenden");
    QCOMPARE(QSettings(oSettingsFile(QStringLiteral("settings.ini")), QSettings::IniFormat)
                 .value(QStringLiteral("recents/list"))
                 .toStringList(),
             QStringList() << second << first);

    // The same from the start screen's menu; a recent file that has gone opens nothing, quietly.
    QVERIFY(QFile::remove(second));
    QList<QAction*> buttonActions = m_poWindow->poStartScreen()->poUi()->Open->actions();
    QCOMPARE(buttonActions.at(2)->text(), second);
    buttonActions.at(2)->trigger();
    QCOMPARE(nPrompts(Utils::Prompt::Kind::OpenFile), 2);
    QCOMPARE(area->subWindowList().size(), 3);
    QCOMPARE(nPrompts(Utils::Prompt::Kind::Message), 0);
    QCOMPARE(oRecentPartOfFileMenu(), QStringList() << second << first << "|" << "Beenden");

    // Cancelling the dialog changes nothing.
    ui()->actionOpen->trigger();
    QCOMPARE(nPrompts(Utils::Prompt::Kind::OpenFile), 3);
    QCOMPARE(oRecentPartOfFileMenu(), QStringList() << second << first << "|" << "Beenden");

    // A FIFO or a folder is refused with a message at once (opening a FIFO would wait for a
    // writer and hold up the window); it opens no window and becomes no recent file.
    const QString fifo = oSensorFile(QStringLiteral("pipe.wts"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = oSensorFile(QStringLiteral("folder.wts"));
    QVERIFY(QDir().mkpath(folder));
    int refused = 0;
    for (const QString& path : {fifo, folder}) {
        m_oFilesToChoose << path;
        ui()->actionOpen->trigger();
        QCOMPARE(nPrompts(Utils::Prompt::Kind::Message, QStringLiteral("Datei wird geöffnet...")), ++refused);
        QVERIFY(m_oRequests.last().text.contains(path));
        QCOMPARE(area->subWindowList().size(), 3);
        QCOMPARE(oRecentPartOfFileMenu(), QStringList() << second << first << "|" << "Beenden");
    }
}

void TestMainWindowSettings::presentationMode()
{
    const QList<Morlix::PluginInterface*> instances = oInstances();
    QCOMPARE(instances.size(), 3);
    for (Morlix::PluginInterface* instance : instances)
        instance->setProperty("updates", QVariant());

    QAction* presentation = m_poWindow->poPresentationAction();
    QVERIFY(presentation->isEnabled());
    presentation->trigger();  // off
    QVERIFY(!presentation->isChecked());
    QVERIFY(!Morlix::Globals::getPresentationMode());
    QVERIFY(m_poWindow->poDeviceTreeDock()->isVisible());
    QVERIFY(m_poWindow->poDetectedDock()->isVisible());
    presentation->trigger();  // on
    QVERIFY(Morlix::Globals::getPresentationMode());
    QVERIFY(!m_poWindow->poDeviceTreeDock()->isVisible());
    QVERIFY(m_poWindow->poDetectedDock()->isVisible());
    presentation->trigger();  // off again, as the window is saved below
    for (Morlix::PluginInterface* instance : instances)
        QCOMPARE(instance->property("updates").toList(), QVariantList() << false << true << false);
}

void TestMainWindowSettings::dialogsAndStyle()
{
    // The about box with the program's version, the libraries with their licences and a
    // Close button that a user sees and that closes it.
    QString version;
    QString libraries;
    bool closeShown = false;
    vOnNextModal([&](QWidget* modal) {
        if (auto* about = qobject_cast<AppCore::AboutDialog*>(modal)) {
            version = about->poUi()->infoLbl->text();
            libraries = about->poUi()->lblLibraries->text();
            closeShown = about->poUi()->closeButton->isVisible()
                         && about->rect().contains(about->poUi()->closeButton->geometry());
            about->poUi()->closeButton->click();
            QVERIFY(!about->isVisible());
        }
    });
    ui()->actionAbout->trigger();
    QCOMPARE(version, QStringLiteral("Version:  2.29.0."));
    for (const char* library : {"Qt", "Qwt", "TinyXML-2", "Boost", "LGPL", "zlib"})
        QVERIFY2(libraries.contains(QLatin1String(library)), library);
    QVERIFY(closeShown);

    // The plug-in manager dialog lists the loaded plug-in.
    QStringList listed;
    vOnNextModal([&listed](QWidget* modal) {
        if (auto* dialog = qobject_cast<AppCore::PluginSystem::PluginManagerGui*>(modal))
            for (int i = 0; i < dialog->poView()->categoryWidget->topLevelItemCount(); ++i)
                listed << dialog->poView()->categoryWidget->topLevelItem(i)->text(0);
    });
    ui()->actionSensor_Module_Manager->trigger();
    QCOMPARE(listed, QStringList() << "WindowFixturefamily");

    // The window manager lists the open device windows.
    int rows = -1;
    vOnNextModal([&rows](QWidget* modal) {
        if (auto* dialog = qobject_cast<AppCore::WindowManager*>(modal))
            rows = dialog->poUi()->treeWidget->topLevelItemCount();
    });
    ui()->actionView_Active_Widows->trigger();
    QCOMPARE(rows, 3);

    // A style sheet from the styles folder, and cancelling removes it again.
    const QString style = m_oRoot.filePath(QStringLiteral("styles/dark.css"));
    vWrite(style, QByteArray("QMenu { color: white; }\0trailing", 32));
    m_oFilesToChoose << style;
    m_poWindow->vLoadStyleSheet();
    QCOMPARE(m_oRequests.last().directory, ProgramFolder::oStylesFolder());
    QCOMPARE(m_oRequests.last().filter, QStringLiteral("Stildateien (*.css)"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QMenu { color: white; }"));
    m_poWindow->vLoadStyleSheet();
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestMainWindowSettings::operatingInstructions_data()
{
    QTest::addColumn<QStringList>("manuals");     // the manuals delivered
    QTest::addColumn<int>("opener");              // the opener's exit code; -1: no opener at all; -2: it crashes
    QTest::addColumn<QString>("wanted");          // the manual the opener is given, if any
    QTest::addColumn<QStringList>("reported");    // the files a message names; empty: no message
    QTest::addColumn<QString>("says");            // how the message begins
    const QString en = QStringLiteral("Kalvio2_en.pdf");
    const QString de = QStringLiteral("Kalvio2_de.pdf");
    const QString noViewer = QStringLiteral("Es wurde kein Programm gefunden");
    const QString ended = QStringLiteral("Das Programm, das die Betriebsanleitung zeigte, endete mit einem Fehler");
    QTest::newRow("shown in the current language") << QStringList{en, de} << 0 << de << QStringList() << QString();
    QTest::newRow("English when the language has none") << QStringList{en} << 0 << en << QStringList() << QString();
    QTest::newRow("no viewer for PDF documents") << QStringList{en, de} << 3 << de << QStringList{de} << noViewer;
    QTest::newRow("no opener on the desktop") << QStringList{en, de} << -1 << QString() << QStringList{de} << noViewer;
    // A viewer that showed the manual and then failed, or crashed: not taken for no viewer.
    QTest::newRow("the viewer ends with an error") << QStringList{en, de} << 4 << de << QStringList{de} << ended;
    QTest::newRow("the viewer crashes") << QStringList{en, de} << -2 << de << QStringList{de} << ended;
    // Neither file there: the German one, looked for first, is named first.
    QTest::newRow("no manual delivered") << QStringList() << 0 << QString() << QStringList{de, en}
                                         << QStringLiteral("Die Betriebsanleitung wurde nicht gefunden");
}

// Help -> Operating instructions in German: the desktop's opener gets the German manual; when
// nothing can show it, a message names the file, so the user can open it some other way.
void TestMainWindowSettings::operatingInstructions()
{
    QFETCH(QStringList, manuals);
    QFETCH(int, opener);
    QFETCH(QString, wanted);
    QFETCH(QStringList, reported);
    QFETCH(QString, says);
    const QString folder = m_oRoot.filePath(QStringLiteral("help/manuals/"));
    QDir(folder).removeRecursively();
    for (const QString& manual : manuals)
        vWrite(folder + manual, "%PDF-1.4\n");

    // The desktop's opener as a script that notes what it was given and ends as told.
    QTemporaryDir bin;
    const QString noted = bin.filePath(QStringLiteral("noted.txt"));
    if (opener != -1) {
        const QString script = bin.filePath(QStringLiteral("xdg-open"));
        const QString end = opener == -2 ? QStringLiteral("kill -SEGV $$") : QStringLiteral("exit %1").arg(opener);
        vWrite(script, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n%2\n").arg(noted, end).toUtf8());
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());
    const int asked = m_oRequests.size();
    QCOMPARE(m_poWindow->poLanguages()->oCurrentLanguage(), QStringLiteral("de"));
    ui()->actionManual->trigger();
    auto* running = m_poWindow->findChild<Utils::Platform::DocumentOpener*>();
    QVERIFY(running);
    QTRY_VERIFY(!running->bRunning());
    qputenv("PATH", path);

    QCOMPARE(oRead(noted).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             wanted.isEmpty() ? QStringList() : QStringList{folder + wanted});
    const QList<Utils::Prompt::Request> said = m_oRequests.mid(asked);
    if (reported.isEmpty()) {
        QVERIFY(said.isEmpty());
        return;
    }
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().title, QStringLiteral("Betriebsanleitung"));
    QCOMPARE(said.first().icon, QMessageBox::Warning);
    QVERIFY2(said.first().text.startsWith(says), qPrintable(said.first().text));
    QStringList files;
    for (const QString& file : reported)
        files << folder + file;
    QVERIFY2(said.first().text.endsWith(QLatin1Char('\n') + files.join(QLatin1Char('\n'))), qPrintable(said.first().text));
}

// The install step (scripts/install-deps.sh) puts on the machine what Help -> Operating
// instructions opens the manual with: the desktop's opener, and the package of the program that
// the opener takes for PDF documents here.
void TestMainWindowSettings::operatingInstructionsViewerInstalled()
{
    QProcess script;
    script.start(QStringLiteral("bash"), {qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/scripts/install-deps.sh"),
                                          QStringLiteral("--list")});
    QVERIFY(script.waitForFinished(30000));
    QCOMPARE(script.exitCode(), 0);
    const QStringList packages = QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(packages.contains(QStringLiteral("xdg-utils")), qPrintable(packages.join(QLatin1Char(' '))));

    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty() || QStandardPaths::findExecutable(QStringLiteral("dpkg")).isEmpty())
        QSKIP("xdg-mime or dpkg is not installed: the machine is not set up by the install step");
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    QVERIFY(query.waitForFinished(30000));
    const QString desktop = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    QVERIFY2(!desktop.isEmpty(), "no program opens PDF documents on this machine");
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktop);
    QVERIFY2(!entry.isEmpty(), qPrintable(desktop));
    QProcess owner;
    owner.start(QStringLiteral("dpkg"), {QStringLiteral("-S"), entry});
    QVERIFY(owner.waitForFinished(30000));
    const QString package = QString::fromUtf8(owner.readAllStandardOutput()).section(QLatin1Char(':'), 0, 0).trimmed();
    QVERIFY2(!package.isEmpty(), qPrintable(entry));
    QVERIFY2(packages.contains(package), qPrintable(QStringLiteral("%1 (%2) is not installed by the install step").arg(package, desktop)));
}

// Help -> Operating instructions with the desktop's own opener and the PDF viewer the install
// step puts on the machine, on a display of its own: the viewer's window shows the manual.
void TestMainWindowSettings::operatingInstructionsInTheViewer()
{
    for (const char* needed : {"xdg-open", "Xvfb", "xwininfo"}) {
        if (QStandardPaths::findExecutable(QLatin1String(needed)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(QLatin1String(needed))));
    }
    const QString folder = m_oRoot.filePath(QStringLiteral("help/manuals/"));
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    {
        QPdfWriter manual(folder + QStringLiteral("Kalvio2_de.pdf"));
        QPainter painter(&manual);
        painter.drawText(QPointF(100, 100), QStringLiteral("Betriebsanleitung"));
    }

    // A display of its own; it tells its number once it is ready. It keeps going between its
    // clients (no reset when the last one leaves, which would take the viewer's connection
    // attempt with it while the server starts again).
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QVERIFY(server.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
    const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();
    const QByteArray before = qgetenv("DISPLAY");
    qputenv("DISPLAY", display.toLatin1());
    const auto windows = [display] {
        QProcess list;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        list.setProcessEnvironment(environment);
        list.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        list.waitForFinished(10000);
        return QString::fromUtf8(list.readAllStandardOutput());
    };

    const int asked = m_oRequests.size();
    ui()->actionManual->trigger();
    // Each look at the display's windows takes a while on a busy machine: the wait is by the
    // clock, not by a count of looks.
    QVERIFY2(QTest::qWaitFor([&] { return windows().contains(QStringLiteral("Kalvio2_de.pdf")); }, 30000),
             qPrintable(windows()));
    QVERIFY(m_oRequests.mid(asked).isEmpty());
    qputenv("DISPLAY", before);
    // The viewer ends with its display; the opener that waited for it ends too.
    server.terminate();
    QVERIFY(server.waitForFinished(10000));
    auto* running = m_poWindow->findChild<Utils::Platform::DocumentOpener*>();
    QVERIFY(running);
    QTRY_VERIFY_WITH_TIMEOUT(!running->bRunning(), 20000);
}

void TestMainWindowSettings::closingNo()
{
    m_eAnswer = QMessageBox::No;
    QVERIFY(!m_poWindow->close());
    QCOMPARE(nPrompts(Utils::Prompt::Kind::Message, QStringLiteral("Programm beenden")), 1);
    QVERIFY(m_poWindow->isVisible());
    QCOMPARE(m_poWindow->mdiArea()->subWindowList().size(), 3);
    QVERIFY(TSingleton<DeviceManager>::exists());
    for (Morlix::PluginInterface* instance : oInstances()) {
        QVERIFY(TSingleton<DeviceManager>::instance()->bIsRegistered(instance));
        QVERIFY(!instance->property("exits").isValid());
    }
    // Nothing saved.
    QVERIFY(!QSettings(oSettingsFile(QStringLiteral("settings.ini")), QSettings::IniFormat)
                 .contains(QStringLiteral("Language/SavedLanguage")));
    QVERIFY(!QFile::exists(oSettingsFile(QStringLiteral("Presentation.ini"))));
    QVERIFY(!oNativeStore().contains(QStringLiteral("SensorWindow/presentation")));
}

void TestMainWindowSettings::closingYes()
{
    m_poWindow->cascadeWindows();  // leaves the tabbed view
    QVERIFY(!m_poWindow->poTabbedAction()->isChecked());
    m_poWindow->resize(1111, 777);
    QTRY_COMPARE(m_poWindow->size(), QSize(1111, 777));
    m_oSavedGeometry = m_poWindow->saveGeometry();
    const QList<Morlix::PluginInterface*> instances = oInstances();

    m_eAnswer = QMessageBox::Yes;
    QVERIFY(m_poWindow->close());
    QVERIFY(!m_poWindow->isVisible());
    for (Morlix::PluginInterface* instance : instances)
        QCOMPARE(instance->property("exits").toList(), QVariantList() << QStringLiteral("options"));
    QVERIFY(!TSingleton<DeviceManager>::exists());
    QVERIFY(!TSingleton<AppCore::Settings>::exists());

    QSettings saved(oSettingsFile(QStringLiteral("settings.ini")), QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("Language/SavedLanguage")).toString(), QStringLiteral("de"));
    QCOMPARE(saved.value(QStringLiteral("actionTabbed/IsChecked")).toBool(), false);
    QCOMPARE(saved.value(QStringLiteral("PresentationMode/IsChecked")).toBool(), false);
    QCOMPARE(saved.value(QStringLiteral("ScreenNumber/ScreenNumber")).toInt(), 0);
    QCOMPARE(saved.value(QStringLiteral("MainWindow/Geometry")).toByteArray(), m_oSavedGeometry);
    QVERIFY(!saved.value(QStringLiteral("MainWindow/WindowState")).toByteArray().isEmpty());
    QCOMPARE(saved.value(QStringLiteral("recents/list")).toStringList().size(), 2);
    QCOMPARE(QSettings(oSettingsFile(QStringLiteral("Presentation.ini")), QSettings::IniFormat)
                 .value(QStringLiteral("PresentationMode"))
                 .toString(),
             QStringLiteral("0"));
    QVERIFY(QFile::exists(m_oRoot.filePath(QStringLiteral("config/Varnholt/Kalvio2.conf"))));
    // Nothing goes into the program folder, which the user need not be allowed to write.
    QCOMPARE(QDir(oBin()).entryList({QStringLiteral("*.ini")}), QStringList());
    QCOMPARE(oNativeStore().value(QStringLiteral("SensorWindow/presentation")).toString(), QStringLiteral("0"));
}

void TestMainWindowSettings::restoredByANewWindow()
{
    m_poWindow.reset();
    Morlix::Globals::vSetPresentationMode(true);
    QCOMPARE(QApplication::translate("MainWindow", "File"), QStringLiteral("File"));  // translators gone

    m_poWindow = std::make_unique<MainWindow>(nullptr, oPlugins());
    // Language, with its own menu entry checked.
    QCOMPARE(m_poWindow->poLanguages()->oCurrentLanguage(), QStringLiteral("de"));
    QCOMPARE(QString::fromStdString(Morlix::Globals::getLanguage()), QStringLiteral("de"));
    QVERIFY(poLanguageEntry(QStringLiteral("de"))->isChecked());
    QVERIFY(!poLanguageEntry(QString())->isChecked());
    // View modes.
    QVERIFY(!m_poWindow->poTabbedAction()->isChecked());
    QCOMPARE(m_poWindow->mdiArea()->viewMode(), QMdiArea::SubWindowView);
    QVERIFY(!m_poWindow->poPresentationAction()->isChecked());
    QVERIFY(!Morlix::Globals::getPresentationMode());

    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
    QTRY_COMPARE(ui()->menuFile->title(), QStringLiteral("Datei"));
    QVERIFY(m_poWindow->poDeviceTreeDock()->isVisible());
    QVERIFY(m_poWindow->poDetectedDock()->isVisible());
    QCOMPARE(m_poWindow->size(), QSize(1111, 777));
    const QString second = oSensorFile(QStringLiteral("second.wts"));
    const QString first = oSensorFile(QStringLiteral("first.wts"));
    QCOMPARE(oRecentPartOfFileMenu(), QStringList() << second << first << "|" << "Beenden");
}

QTEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindow_settings.moc"
