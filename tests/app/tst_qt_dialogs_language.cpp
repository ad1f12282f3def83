// Qt's own dialogs and texts in the language the user picks: File -> Open's file dialog and the
// print dialog (the real dialogs of the prompt service, read through their widgets) and the
// shortcuts the menus show, in German once German is picked and in English again after English.
#include "LanguagePick.h"
#include "MenuPick.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "utils/platform/Prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// The texts a dialog shows: its title, its labels and its buttons (without their mnemonics).
QStringList oShownTexts(QWidget* dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << label->text().remove(QLatin1Char('&'));
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(dialog) && !button->text().isEmpty())
            texts << button->text().remove(QLatin1Char('&'));
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
        if (box->isVisibleTo(dialog) && !box->title().isEmpty())
            texts << box->title().remove(QLatin1Char('&'));
    return texts;
}

// Runs `open`, which shows a modal dialog of type Dialog; returns the texts it shows, then
// closes it.
template <typename Dialog>
QStringList oTextsOfDialog(const std::function<void()>& open)
{
    QStringList texts;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        seen = true;
        texts = oShownTexts(dialog);
        dialog->reject();
    });
    poll.start(10);
    open();
    poll.stop();
    return seen ? texts : QStringList{QStringLiteral("<no dialog>")};
}

} // namespace

class TestQtDialogsLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void qtsOwnTextsInTheLanguage_data();
    void qtsOwnTextsInTheLanguage();

private:
    QTemporaryDir m_oRoot;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestQtDialogsLanguage::initTestCase()
{
    QVERIFY(m_oRoot.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    qputenv("XDG_CONFIG_HOME", m_oRoot.filePath(QStringLiteral("config")).toUtf8());
    qputenv("HOME", m_oRoot.path().toUtf8());
    for (const char* folder : {"bin", "plugins", "translations"})
        QVERIFY(QDir().mkpath(m_oRoot.filePath(QLatin1String(folder))));
    AppCore::ProgramFolder::vSetPath(m_oRoot.filePath(QStringLiteral("bin")));
    // The program's translations as the build makes them (Qt's own are not among them).
    const QDir translations(qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"));
    QVERIFY(translations.exists(QStringLiteral("Kalvio_de.qm")));
    for (const QString& file : translations.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QVERIFY(QFile::copy(translations.filePath(file), m_oRoot.filePath(QStringLiteral("translations/") + file)));
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, m_oRoot.filePath(QStringLiteral("plugins")));
    m_poWindow->resize(1280, 1024);
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestQtDialogsLanguage::cleanupTestCase()
{
    vPickLanguage(m_poWindow.get(), QStringLiteral("en"));
    m_poWindow.reset();
    AppCore::ProgramFolder::vSetPath(QString());
}

void TestQtDialogsLanguage::qtsOwnTextsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("fileDialog");   // texts the file dialog shows
    QTest::addColumn<QStringList>("printDialog");  // texts the print dialog shows
    QTest::addColumn<QString>("nextWindow");       // Window -> Next's shortcut as the menu shows it
    QTest::addColumn<QString>("previousWindow");   // Window -> Previous's
    QTest::newRow("German") << "de" << QStringList{"Suchen in:", "Dateiname:", "Dateien des Typs:", "Abbrechen"}
                            << QStringList{"Drucker", "Name:", "Drucken", "Abbrechen"} << "Strg+Tab"
                            << "Strg+Umschalt+Rück-Tab";
    QTest::newRow("English again") << "en" << QStringList{"Look in:", "File name:", "Files of type:", "Cancel"}
                                   << QStringList{"Printer", "Name:", "Print", "Cancel"} << "Ctrl+Tab"
                                   << "Ctrl+Shift+Backtab";
}

void TestQtDialogsLanguage::qtsOwnTextsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, fileDialog);
    QFETCH(QStringList, printDialog);
    QFETCH(QString, nextWindow);
    QFETCH(QString, previousWindow);
    vPickLanguage(m_poWindow.get(), language);
    QCOMPARE(m_poWindow->poLanguages()->oCurrentLanguage(), language);
    QVERIFY(!Utils::Prompt::hasHandler());  // the real dialogs

    // File -> Open, clicked in the menu.
    const QStringList file = oTextsOfDialog<QFileDialog>([this] {
        QVERIFY(bPickFromMenu(m_poWindow->menuBar(), m_poWindow->poUi()->menuFile, m_poWindow->poUi()->actionOpen));
    });
    for (const QString& text : fileDialog)
        QVERIFY2(file.contains(text), qPrintable(text + QLatin1String(" | ") + file.join(QLatin1String(" | "))));

    // The print dialog of the prompt service, as a chart's Print opens it.
    QPrinter printer;
    const QStringList print = oTextsOfDialog<QPrintDialog>([this, &printer] {
        Utils::Prompt::getPrinter(m_poWindow.get(), QStringLiteral("Print"), &printer);
    });
    for (const QString& text : printDialog)
        QVERIFY2(print.contains(text), qPrintable(text + QLatin1String(" | ") + print.join(QLatin1String(" | "))));

    // The shortcuts beside Window -> Next and Previous, in the language's names of the keys.
    QAction* next = nullptr;
    QAction* previous = nullptr;
    m_poWindow->poUi()->windowMenu->aboutToShow();
    for (QAction* action : m_poWindow->poUi()->windowMenu->actions()) {
        if (action->shortcut() == QKeySequence(QKeySequence::NextChild))
            next = action;
        if (action->shortcut() == QKeySequence(QKeySequence::PreviousChild))
            previous = action;
    }
    QVERIFY(next && previous);
    QCOMPARE(next->shortcut().toString(QKeySequence::NativeText), nextWindow);
    QCOMPARE(previous->shortcut().toString(QKeySequence::NativeText), previousWindow);
}

QTEST_MAIN(TestQtDialogsLanguage)
#include "tst_qt_dialogs_language.moc"
