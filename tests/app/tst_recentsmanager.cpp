// The recent-files list against real files in a temporary program folder: its entries, its
// file on disk and its menu actions.
#include "TestFiles.h"
#include "ProgramFolderTest.h"
#include "app/ProgramFolder.h"
#include "app/RecentsManager.h"
#include "app/Settings.h"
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

class TestRecentsManager : public ProgramFolderTest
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
};

void TestRecentsManager::initTestCase()
{
    QVERIFY(bSetUpProgramFolder());
}

void TestRecentsManager::init()
{
    vResetProgramFolder();
}

void TestRecentsManager::cleanupTestCase()
{
    vTearDownProgramFolder();
}

// ---- recent files ----------------------------------------------------------------------------

void TestRecentsManager::recents_data()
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

void TestRecentsManager::recents()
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

void TestRecentsManager::recentsOnDisk()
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

void TestRecentsManager::recentActions()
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

QTEST_MAIN(TestRecentsManager)
#include "tst_recentsmanager.moc"
