// The window settings stores against real files in a temporary program folder: the first start
// and a round trip.
#include "ProgramFolderTest.h"
#include "app/ProgramFolder.h"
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

} // namespace

class TestWindowSettings : public ProgramFolderTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void windowSettingsFirstStart();
    void windowSettingsRoundTrip();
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

QTEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
