// Languages against real files in a temporary program folder: translation file names, the
// language menu, the English translation file and the manual of each language.
#include "TestFiles.h"
#include "ProgramFolderTest.h"
#include "app/AboutDialog.h"
#include "app/LanguageMenu.h"
#include "app/ManualLocator.h"
#include "app/ProgramFolder.h"
#include "app/Settings.h"
#include "app/StartScreen.h"
#include "app/StartScreenUi.h"
#include "morlix/Globals.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QIcon>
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
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace AppCore;

class TestLanguageMenu : public ProgramFolderTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fileNames_data();
    void fileNames();
    void languageMenu();
    void englishTranslationFile();
    void manualPath();
};

void TestLanguageMenu::initTestCase()
{
    QVERIFY(bSetUpProgramFolder());
}

void TestLanguageMenu::init()
{
    vResetProgramFolder();
}

void TestLanguageMenu::cleanupTestCase()
{
    vTearDownProgramFolder();
}

// ---- languages, style sheets, manual ---------------------------------------------------------

void TestLanguageMenu::fileNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("code");
    QTest::newRow("program") << "Kalvio_de.qm" << "Kalvio" << "de";
    QTest::newRow("qt") << "qt_de.qm" << "qt" << "de";
    QTest::newRow("region") << "Kalvio_pt_BR.qm" << "Kalvio_pt" << "pt_BR";
    QTest::newRow("no underscore") << "plain.qm" << "" << "plain";
}

void TestLanguageMenu::fileNames()
{
    QFETCH(QString, file);
    QFETCH(QString, prefix);
    QFETCH(QString, code);
    QCOMPARE(LanguageMenu::oPrefixOfFile(file), prefix);
    QCOMPARE(LanguageMenu::oCodeOfFile(file), code);
}

void TestLanguageMenu::languageMenu()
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
    // The flags come with the menu's first opening, each entry its language's.
    for (QAction* action : menu.actions())
        QVERIFY2(action->icon().isNull(), qPrintable(action->text()));
    QMetaObject::invokeMethod(&menu, "aboutToShow");
    for (QAction* action : menu.actions()) {
        const QString code = action == menu.actions().at(0) ? QStringLiteral("en") : LanguageMenu::oCodeOfAction(action);
        QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
        QCOMPARE(action->icon().pixmap(16, 16).toImage(),
                 QIcon(QStringLiteral(":/newPrefix/icons/flag_%1").arg(code)).pixmap(16, 16).toImage());
    }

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
    // Qt's own texts the user meets: a message box's buttons, a tab's close button.
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Close | QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(box.button(QMessageBox::Close)->text(), QStringLiteral("Schließen"));
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(QCoreApplication::translate("CloseButton", "Close Tab"), QStringLiteral("Tab schließen"));
    }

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

void TestLanguageMenu::englishTranslationFile()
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

void TestLanguageMenu::manualPath()
{
    const QString manuals = oRootPath(QStringLiteral("help/manuals/"));
    vWrite(manuals + QStringLiteral("Kalvio2_en.pdf"), "%PDF-1.4\n");
    vWrite(manuals + QStringLiteral("Kalvio2_de.pdf"), "%PDF-1.4\n");
    vWrite(oRootPath(QStringLiteral("Kalvio2_x.pdf")), "%PDF-1.4\n");
    QCOMPARE(ManualLocator::oManualPath(QStringLiteral("de")), manuals + QStringLiteral("Kalvio2_de.pdf"));
    QCOMPARE(ManualLocator::oManualPath(QStringLiteral("fr")), manuals + QStringLiteral("Kalvio2_en.pdf"));
    // A language code from settings.ini never reaches outside the manuals folder.
    QCOMPARE(ManualLocator::oManualPath(QStringLiteral("../../x")), manuals + QStringLiteral("Kalvio2_en.pdf"));
    QCOMPARE(ManualLocator::oManualPath(QStringLiteral("de\" & calc")), manuals + QStringLiteral("Kalvio2_en.pdf"));
}

QTEST_MAIN(TestLanguageMenu)
#include "tst_languagemenu.moc"
