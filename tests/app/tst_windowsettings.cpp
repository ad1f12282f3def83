// The window settings stores against real files in a temporary program folder and configuration
// folder: the first start, a round trip, and the files an older installation kept in the program
// folder.
#include "ProgramFolderTest.h"
#include "TestFiles.h"
#include "app/ProgramFolder.h"
#include "app/RecentsManager.h"
#include "app/Settings.h"
#include "app/WindowSettings.h"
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
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace AppCore;

class TestWindowSettings : public ProgramFolderTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void windowSettingsFirstStart();
    void windowSettingsRoundTrip();
    void settingsWriteFailuresReportedOnce();
    void oldFilesOfTheProgramFolderTakenOverOnce();
};

void TestWindowSettings::initTestCase()
{
    QVERIFY(bSetUpProgramFolder());
}

void TestWindowSettings::init()
{
    vResetProgramFolder();
}

void TestWindowSettings::cleanupTestCase()
{
    vTearDownProgramFolder();
}

// ---- settings stores -------------------------------------------------------------------------

void TestWindowSettings::windowSettingsFirstStart()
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

void TestWindowSettings::windowSettingsRoundTrip()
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
    QVERIFY(oRead(oRootPath(QStringLiteral("config/Varnholt/Kalvio2.conf")))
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

void TestWindowSettings::settingsWriteFailuresReportedOnce()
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

    // A configuration folder that cannot be made (its parent is a file; a permission test would
    // not hold for root).
    const QString blocker = oRootPath(QStringLiteral("blocker"));
    vWrite(blocker, "a file, not a folder");
    TSingleton<Settings>::deleteInstance();
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker + QStringLiteral("/config")));
    struct Restore
    {
        QByteArray config;
        ~Restore()
        {
            TSingleton<Settings>::deleteInstance();
            qputenv("XDG_CONFIG_HOME", config);
            Settings::vResetFailureReport();
        }
    } restore{config};

    recents.vAddRecent(QStringLiteral("/data/b.wts"));
    QCOMPARE(m_oRequests.size(), 1);
    QCOMPARE(m_oRequests.first().icon, QMessageBox::Warning);
    QVERIFY2(m_oRequests.first().text.contains(QStringLiteral("blocker/config/")), qPrintable(m_oRequests.first().text));
    QVERIFY2(m_oRequests.first().text.contains(QStringLiteral("/settings.ini")), qPrintable(m_oRequests.first().text));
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
    QVERIFY2(m_oRequests.last().text.contains(QStringLiteral("blocker/config/")), qPrintable(m_oRequests.last().text));
    QVERIFY2(m_oRequests.last().text.contains(QStringLiteral("/Presentation.ini")), qPrintable(m_oRequests.last().text));
}

void TestWindowSettings::oldFilesOfTheProgramFolderTakenOverOnce()
{
    // The stores are the user's configuration folder's, not the program folder's ...
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QVERIFY(configFolder.startsWith(oRootPath(QStringLiteral("config"))));
    QCOMPARE(ProgramFolder::oSettingsFile(), QDir(configFolder).filePath(QStringLiteral("settings.ini")));
    QCOMPARE(ProgramFolder::oPresentationFile(), QDir(configFolder).filePath(QStringLiteral("Presentation.ini")));
    QFile::remove(ProgramFolder::oSettingsFile());

    // ... but what an older installation kept there is read once: the language comes back.
    const QString old = QDir(oBin()).filePath(QStringLiteral("settings.ini"));
    vWrite(old, "[Language]\nSavedLanguage=de\n");
    QCOMPARE(WindowSettings::oSavedLanguage(), QStringLiteral("de"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("MainWindow"));
    WindowSettings::vSave(&window, true, QStringLiteral("en"), true);
    QVERIFY(m_oRequests.isEmpty());
    // Written to the configuration folder; the old file stays as it was and is not read again.
    QVERIFY(oRead(old).contains(QStringLiteral("SavedLanguage=de")));
    QVERIFY(oRead(ProgramFolder::oSettingsFile()).contains(QStringLiteral("SavedLanguage=en")));
    QVERIFY(!QFile::exists(QDir(oBin()).filePath(QStringLiteral("Presentation.ini"))));
    TSingleton<Settings>::deleteInstance();
    QCOMPARE(WindowSettings::oSavedLanguage(), QStringLiteral("en"));
}

QTEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
