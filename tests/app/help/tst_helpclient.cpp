// The help client against a stand-in help viewer in a temporary program folder.
#include "TestFiles.h"
#include "ProgramFolderTest.h"
#include "app/ProgramFolder.h"
#include "app/Settings.h"
#include "app/help/HelpClient.h"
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

class TestHelpClient : public ProgramFolderTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void helpClient();
    void helpViewerMissing();

private:
    void vInstallFakeViewer();
};

void TestHelpClient::initTestCase()
{
    QVERIFY(bSetUpProgramFolder());
}

void TestHelpClient::init()
{
    vResetProgramFolder();
}

void TestHelpClient::cleanupTestCase()
{
    vTearDownProgramFolder();
}

// ---- help client -----------------------------------------------------------------------------

void TestHelpClient::vInstallFakeViewer()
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

void TestHelpClient::helpClient()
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

void TestHelpClient::helpViewerMissing()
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

QTEST_MAIN(TestHelpClient)
#include "tst_helpclient.moc"
