// The plug-in manager dialog against real plug-in files in a temporary program folder.
#include "ProgramFolderTest.h"
#include "app/ProgramFolder.h"
#include "app/Settings.h"
#include "app/pluginsystem/PluginManagerGui.h"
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

class TestPluginManagerGui : public ProgramFolderTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pluginManagerDialog();

private:
    QString oFixture(const QString& name) const
    {
        return qEnvironmentVariable("KALVIO_EXTRAS_FIXTURES") + QLatin1Char('/') + name + QStringLiteral(".so");
    }

};

void TestPluginManagerGui::initTestCase()
{
    QVERIFY(bSetUpProgramFolder());
}

void TestPluginManagerGui::init()
{
    vResetProgramFolder();
}

void TestPluginManagerGui::cleanupTestCase()
{
    vTearDownProgramFolder();
}

// ---- dialogs ---------------------------------------------------------------------------------

void TestPluginManagerGui::pluginManagerDialog()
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

QTEST_MAIN(TestPluginManagerGui)
#include "tst_pluginmanagergui.moc"
