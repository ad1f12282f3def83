// The program's style sheets, window manager, start screen and about box against real files
// in a temporary program folder.
#include "TestFiles.h"
#include "ProgramFolderTest.h"
#include "app/AboutDialog.h"
#include "app/ProgramFolder.h"
#include "app/Settings.h"
#include "app/StartScreen.h"
#include "app/StartScreenUi.h"
#include "app/StyleSheetLoader.h"
#include "app/WindowManager.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace AppCore;

class TestAppDialogs : public ProgramFolderTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void styleSheets();
    void windowManager();
    void startScreen();
    void aboutDialog();
    void iconSet();
    void startScreenPictureNeedsNoFont();
};

void TestAppDialogs::initTestCase()
{
    QVERIFY(bSetUpProgramFolder());
}

void TestAppDialogs::init()
{
    vResetProgramFolder();
}

void TestAppDialogs::cleanupTestCase()
{
    vTearDownProgramFolder();
}

void TestAppDialogs::styleSheets()
{
    const QString file = oRootPath(QStringLiteral("styles/dark.css"));
    vWrite(file, QByteArray("QWidget { color: red; }\0trailing garbage", 40));
    QCOMPARE(StyleSheetLoader::oReadStyleSheet(file), QStringLiteral("QWidget { color: red; }"));
    StyleSheetLoader::vApply(file);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: red; }"));

    // The dialog starts in the styles folder; cancelling it removes the style sheet.
    StyleSheetLoader::vApply(StyleSheetLoader::oAskStyleFile(nullptr));
    QCOMPARE(m_oRequests.size(), 1);
    QCOMPARE(m_oRequests.first().title, QStringLiteral("Open Style"));
    QCOMPARE(m_oRequests.first().directory, oRootPath(QStringLiteral("styles")));
    QCOMPARE(m_oRequests.first().filter, QStringLiteral("Style Files (*.css)"));
    QCOMPARE(qApp->styleSheet(), QString());

    StyleSheetLoader::vApply(file);
    StyleSheetLoader::vApply(oRootPath(QStringLiteral("styles/missing.css")));
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestAppDialogs::windowManager()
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

void TestAppDialogs::startScreen()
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

void TestAppDialogs::aboutDialog()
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

// Every compiled-in drawing renders, under every prefix the code uses; with the icon theme
// installed the names the theme map lists carry the theme's drawing (its colour-scheme classes).
void TestAppDialogs::iconSet()
{
    int drawings = 0;
    for (const QString& prefix : {QStringLiteral(":/newPrefix/icons"), QStringLiteral(":/icons")}) {
        QDirIterator it(prefix, QStringList() << QStringLiteral("*.svg"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
            ++drawings;
        }
    }
    QVERIFY(drawings > 40);
    for (const char* name : {"lesen.svg", "schreiben.svg", "file_open.svg", "Zoom_in_new-01.svg", "color-red.svg",
                             "led_state_2_1.svg", "Kalvio.svg", "StartScreen.svg", "About.svg"})
        QVERIFY2(!QIcon(QStringLiteral(":/newPrefix/icons/") + QLatin1String(name)).isNull(), name);

    const QString map = qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/app/resources/icon-theme-map.txt");
    QFile lines(map);
    QVERIFY(lines.open(QIODevice::ReadOnly | QIODevice::Text));
    int themed = 0;
    while (!lines.atEnd()) {
        const QString line = QString::fromUtf8(lines.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        QVERIFY(fields.size() >= 2);
        if (!QFile::exists(QStringLiteral("/usr/share/icons/breeze/") + fields.at(1)))
            continue;  // our own drawing stands in
        QFile icon(QStringLiteral(":/newPrefix/icons/") + fields.at(0));
        if (!icon.open(QIODevice::ReadOnly))
            QVERIFY(QFile(QStringLiteral(":/icons/") + fields.at(0)).exists());
        else
            QVERIFY2(icon.readAll().contains("ColorScheme-"), qPrintable(fields.at(0)));
        ++themed;
    }
    if (themed == 0)
        QSKIP("the icon theme is not installed");
}

// The start screen's picture is drawn at the first paint without looking up a font: the name
// stands in it as an outline, in the logo's colour, at the picture's own size.
void TestAppDialogs::startScreenPictureNeedsNoFont()
{
    QFile file(QStringLiteral(":/newPrefix/icons/StartScreen.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains("<text"));
    QVERIFY(!text.contains("font-"));
    const QPixmap picture(QStringLiteral(":/newPrefix/icons/StartScreen.svg"));
    QCOMPARE(picture.size(), QSize(760, 400));
    const QImage image = picture.toImage();
    // The stems of the "K" and of the "l", and the room above the "a" between them.
    QCOMPARE(image.pixelColor(213, 145).name(), QStringLiteral("#1b4f7a"));
    QCOMPARE(image.pixelColor(316, 140).name(), QStringLiteral("#1b4f7a"));
    QVERIFY(image.pixelColor(300, 120).name() != QStringLiteral("#1b4f7a"));
}

QTEST_MAIN(TestAppDialogs)
#include "tst_appdialogs.moc"
