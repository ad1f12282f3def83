// The window settings stores against real files in a temporary program folder: the first start
// and a round trip.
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

class TestWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void windowSettingsFirstStart();
    void windowSettingsRoundTrip();

private:
    QString oBin() const { return m_oRoot.filePath(QStringLiteral("bin")); }
    QString oTranslations() const { return m_oRoot.filePath(QStringLiteral("translations")); }
    QString oFixture(const QString& name) const
    {
        return qEnvironmentVariable("KALVIO_EXTRAS_FIXTURES") + QLatin1Char('/') + name + QStringLiteral(".so");
    }

    QTemporaryDir m_oRoot;
    QList<Utils::Prompt::Request> m_oRequests;
    QList<Utils::Prompt::Answer> m_oAnswers;  // answered in order; then cancel / Ok
};

void TestWindowSettings::initTestCase()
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

void TestWindowSettings::init()
{
    m_oRequests.clear();
    m_oAnswers.clear();
    TSingleton<Settings>::deleteInstance();
    QFile::remove(ProgramFolder::oSettingsFile());
    QFile::remove(ProgramFolder::oPresentationFile());
    QFile::remove(m_oRoot.filePath(QStringLiteral("config/Varnholt/Kalvio2.conf")));
}

void TestWindowSettings::cleanupTestCase()
{
    TSingleton<Settings>::deleteInstance();
    Utils::Prompt::setHandler(nullptr);
    ProgramFolder::vSetPath(QString());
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
