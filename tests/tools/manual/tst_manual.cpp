// The user manual: the renderer's pages (no heading alone at a page's foot, no picture apart
// from its caption, a table of contents with the pages the headings stand on, pictures scaled
// alike, an empty frame for a missing picture), and the manuals the build made: every picture
// they show was taken from the running program, and every menu path they name ("File → Open")
// is a menu entry of the main window in the manual's language.
#include "MenuPick.h"
#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "tools/manual/ManualDocument.h"
#include "tools/manual/ManualPages.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <memory>

namespace {

QString oManuals()
{
    return QDir::cleanPath(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../help/manuals"));
}

QString oText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A long text: sections of different lengths, some with a sub-section, so that headings meet
// page feet in many places.
QString oLongText()
{
    QString text = QStringLiteral("# Title\n\n## Contents\n\n[TOC]\n\n");
    const QString sentence = QStringLiteral("A sentence of the manual that fills its line with words. ");
    for (int section = 1; section <= 40; ++section) {
        text += QStringLiteral("## Section %1\n\n").arg(section);
        text += sentence.repeated(3 + (section * 7) % 11) + QStringLiteral("\n\n");
        if (section % 3 == 0)
            text += QStringLiteral("### Part %1.1\n\n").arg(section) + sentence.repeated(2 + section % 5)
                    + QStringLiteral("\n\n");
    }
    return text;
}

std::unique_ptr<QPdfWriter> poWriter(QBuffer* buffer)
{
    auto writer = std::make_unique<QPdfWriter>(buffer);
    writer->setResolution(300);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
    return writer;
}

// The headings (and pictures) standing on another page than the first lines after them.
QStringList oAlone(ManualDocument& manual, const ManualPages& pages)
{
    QStringList alone;
    QTextDocument* document = manual.poDocument();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || QTextCursor(block).currentTable())
            continue;
        QTextBlock next = block.next();
        while (next.isValid() && next.blockFormat().headingLevel() > 0)
            next = next.next();
        if (next.isValid() && pages.nPageOf(block.blockNumber()) != pages.nPageOfFirstLines(next.blockNumber()))
            alone << block.text();
    }
    return alone;
}

} // namespace

class TestManual : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void headingsStayWithTheirText();
    void contentsNameThePages();
    void picturesScaledAlikeWithCaptions();
    void builtManualsShowTheProgram_data();
    void builtManualsShowTheProgram();
    void menuPathsExist_data();
    void menuPathsExist();
    void helpOpensTheBuiltManual_data();
    void helpOpensTheBuiltManual();
    void helpLooksForTheLanguagesOwnManual_data();
    void helpLooksForTheLanguagesOwnManual();

private:
    static void vChooseHelp(const QString& programFolder, const QString& language, QStringList* opened,
                            QStringList* told);
    // One row per language of the manual.
    static void vLanguageRows();

    QTemporaryDir m_oRoot;
};

void TestManual::initTestCase()
{
    QVERIFY(m_oRoot.isValid());
}

void TestManual::headingsStayWithTheirText()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto writer = poWriter(&buffer);
    ManualDocument manual;
    manual.vLoad(oLongText(), m_oRoot.path());
    ManualPages pages(manual.poDocument(), writer.get());
    // Laid out as it comes, some headings stand alone at a page's foot ...
    pages.vLayOut();
    QVERIFY(pages.nPageCount() > 5);
    QVERIFY(!oAlone(manual, pages).isEmpty());
    // ... and none once the pages keep them with their text.
    pages.vKeepTogether();
    QCOMPARE(oAlone(manual, pages), QStringList());
    // The contents have a page of their own before the first section.
    QTextBlock first;
    for (first = manual.poDocument()->begin(); first.isValid(); first = first.next())
        if (first.text() == QLatin1String("Section 1") && first.blockFormat().headingLevel() == 2)
            break;
    QVERIFY(first.isValid());
    QVERIFY(pages.nPageOf(first.blockNumber()) >= 2);
    QVERIFY(pages.bPrint(QStringLiteral("Title")));
    QVERIFY(buffer.data().startsWith("%PDF"));
}

void TestManual::contentsNameThePages()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto writer = poWriter(&buffer);
    ManualDocument manual;
    manual.vLoad(oLongText(), m_oRoot.path());
    QCOMPARE(manual.oTitle(), QStringLiteral("Title"));
    ManualPages pages(manual.poDocument(), writer.get());
    pages.vPaginate();
    QList<int> numbers;
    for (const ManualDocument::Entry& entry : manual.oEntries())
        numbers << pages.nPageOf(entry.nBlock);
    manual.vSetPageNumbers(numbers);
    // 40 sections, 13 sub-sections; "Contents" itself is not listed.
    QCOMPARE(manual.oEntries().size(), 53);
    QTextTable* table = nullptr;
    for (QTextFrame* frame : manual.poDocument()->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(frame);
    QVERIFY(table);
    QCOMPARE(table->rows(), 53);
    for (int i = 0; i < manual.oEntries().size(); ++i) {
        const ManualDocument::Entry& entry = manual.oEntries().at(i);
        const QTextBlock heading = manual.poDocument()->findBlockByNumber(entry.nBlock);
        const QString name = manual.poDocument()->findBlock(table->cellAt(i, 0).firstPosition()).text();
        const QString page = manual.poDocument()->findBlock(table->cellAt(i, 1).firstPosition()).text();
        QCOMPARE(name, heading.text());
        QCOMPARE(page.toInt(), pages.nPageOf(entry.nBlock));
    }
    // Numbered in page order, every page after the contents'.
    QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
    QVERIFY(numbers.first() >= 2);
}

void TestManual::picturesScaledAlikeWithCaptions()
{
    QImage wide(1280, 800, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QVERIFY(wide.save(m_oRoot.filePath(QStringLiteral("wide.png"))));
    QImage small(320, 100, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(m_oRoot.filePath(QStringLiteral("small.png"))));
    ManualDocument manual;
    manual.vLoad(
        QStringLiteral("# T\n\n![A window](wide.png)\n\n![A dialog](small.png)\n\n![Gone](missing.png)\n\nText\n"),
        m_oRoot.path());
    QCOMPARE(manual.nMissingPictures(), 1);
    QList<QTextImageFormat> pictures;
    QStringList captions;
    for (QTextBlock block = manual.poDocument()->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                pictures << it.fragment().charFormat().toImageFormat();
                captions << block.next().text();
            }
        }
    }
    QCOMPARE(pictures.size(), 3);
    QCOMPARE(captions, (QStringList{"A window", "A dialog", "Gone"}));
    // One scale for all: the window fills the text column, the dialog keeps its size beside it.
    QVERIFY(qAbs(pictures.at(0).width() / pictures.at(1).width() - 4.0) < 0.01);
    QVERIFY(qAbs(pictures.at(0).width() - ManualDocument::kTextWidthMm * ManualDocument::dUnitsPerMm()) < 1.0);
    QVERIFY(qAbs(pictures.at(0).height() / pictures.at(0).width() - 800.0 / 1280.0) < 0.01);
    // The missing one holds its place with an empty frame.
    QVERIFY(pictures.at(2).width() > 0);
}

void TestManual::vLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("de") << QStringLiteral("de");
}

void TestManual::builtManualsShowTheProgram_data()
{
    vLanguageRows();
}

// Every picture the manual shows was taken by the screens tool at build time, and the PDF holds
// the whole manual.
void TestManual::builtManualsShowTheProgram()
{
    QFETCH(QString, language);
    const QString text = oText(qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/docs/manual/Kalvio2_")
                               + language + QStringLiteral(".md"));
    QVERIFY(!text.isEmpty());
    QStringList missing;
    int count = 0;
    const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    QRegularExpressionMatchIterator pictures = picture.globalMatch(text);
    while (pictures.hasNext()) {
        const QString name = pictures.next().captured(1);
        ++count;
        if (QImage(oManuals() + QStringLiteral("/pictures/") + language + QLatin1Char('/') + name).isNull())
            missing << name;
    }
    QVERIFY(count >= 10);
    if (!missing.isEmpty()) {
        // Why the screens tool took no picture, as it told in its log.
        QFile log(oManuals() + QStringLiteral("/pictures/screens.log"));
        if (log.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QByteArray& line : log.readAll().split('\n'))
                if (line.startsWith("kalvio-screens: ") && !line.startsWith("kalvio-screens: button ")
                    && !line.startsWith("kalvio-screens: /"))
                    qWarning("%s", line.constData());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    QFile pdf(oManuals() + QStringLiteral("/Kalvio2_") + language + QStringLiteral(".pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY2(bytes.count("/Type /Page\n") >= 12, qPrintable(QString::number(bytes.count("/Type /Page\n"))));
}

void TestManual::helpOpensTheBuiltManual_data()
{
    vLanguageRows();
}

// Help -> Operating instructions chosen in the menu in `language`, the program in `programFolder`
// (the manuals in help/manuals beside it): the files handed to the desktop's opener (a stand-in
// on PATH that notes what it is given) and the messages told, once either came.
void TestManual::vChooseHelp(const QString& programFolder, const QString& language, QStringList* opened,
                             QStringList* told)
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    AppCore::ProgramFolder::vSetPath(programFolder);
    Utils::Prompt::setHandler([told](const Utils::Prompt::Request& request) {
        *told << request.text;
        return Utils::Prompt::Answer();
    });
    const QString noted = root.filePath(QStringLiteral("noted.txt"));
    const QString opener = root.filePath(QStringLiteral("xdg-open"));
    {
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(noted).toUtf8());
    }
    QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", root.path().toUtf8());
    {
        AppCore::MainWindow window(nullptr, root.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QAction* entry : window.poLanguages()->poGroup()->actions()) {
            const QString code = AppCore::LanguageMenu::oCodeOfAction(entry);
            if (code == language || (code.isEmpty() && language == QLatin1String("en")))
                entry->trigger();
        }
        QCOMPARE(window.poLanguages()->oCurrentLanguage(), language);
        QVERIFY(bPickFromMenu(window.menuBar(), window.poUi()->menuHelp, window.poUi()->actionManual));
        // The opener's line is there once it ends with its newline: the shell makes the file
        // before the line is written.
        QTRY_VERIFY_WITH_TIMEOUT(oText(noted).endsWith(QLatin1Char('\n')) || !told->isEmpty(), 20000);
        // The opener runs to its end before the window goes.
        QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<QProcess*>() || window.findChild<QProcess*>()->state() == QProcess::NotRunning,
                                 20000);
    }
    qputenv("PATH", path);
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
    *opened = oText(noted).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The program of the build, its manuals built beside it: Help -> Operating instructions, chosen
// in the menu in the language picked, hands the desktop's opener that language's own manual.
void TestManual::helpOpensTheBuiltManual()
{
    QFETCH(QString, language);
    const QString manual = oManuals() + QStringLiteral("/Kalvio2_") + language + QStringLiteral(".pdf");
    QVERIFY2(QFile::exists(manual), qPrintable(manual));
    QStringList opened;
    QStringList told;
    vChooseHelp(qEnvironmentVariable("KALVIO_BIN_DIR"), language, &opened, &told);
    QCOMPARE(opened, QStringList{QFileInfo(manual).absoluteFilePath()});
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1String(" | "))));
}

void TestManual::helpLooksForTheLanguagesOwnManual_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present");  // the manuals beside the program
    QTest::addColumn<QString>("opened");       // the manual Help opens, or none
    QTest::addColumn<QStringList>("missing");  // the files the message names, in its order
    const QStringList both{"de", "en"};
    QTest::newRow("German, both manuals") << "de" << both << "de" << QStringList();
    QTest::newRow("German, only the English manual") << "de" << QStringList{"en"} << "en" << QStringList();
    QTest::newRow("German, no manual") << "de" << QStringList() << QString() << QStringList{"de", "en"};
    QTest::newRow("English, only the German manual") << "en" << QStringList{"de"} << QString() << QStringList{"en"};
    QTest::newRow("English, both manuals") << "en" << both << "en" << QStringList();
}

// A program whose folder holds some of the manuals: Help opens the language's own manual, else
// the English one; with neither, the message names the files looked for, the language's own first.
void TestManual::helpLooksForTheLanguagesOwnManual()
{
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, opened);
    QFETCH(QStringList, missing);
    QTemporaryDir program;
    QVERIFY(program.isValid());
    QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("bin"))));
    QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("help/manuals"))));
    // The translations of the build, for the language menu.
    QVERIFY(QFile::link(QDir::cleanPath(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations")),
                        program.filePath(QStringLiteral("translations"))));
    const auto manual = [&program](const QString& code) {
        return QFileInfo(program.filePath(QStringLiteral("help/manuals/Kalvio2_%1.pdf").arg(code))).absoluteFilePath();
    };
    for (const QString& code : present) {
        QFile file(manual(code));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    QStringList shown;
    QStringList told;
    vChooseHelp(program.filePath(QStringLiteral("bin")), language, &shown, &told);
    if (!opened.isEmpty()) {
        QCOMPARE(shown, QStringList{manual(opened)});
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1String(" | "))));
        return;
    }
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1String(" | "))));
    QCOMPARE(told.size(), 1);
    // Every file looked for, in the order looked for; none other.
    int from = 0;
    for (const QString& code : missing) {
        const int at = told.first().indexOf(QDir::toNativeSeparators(manual(code)), from);
        QVERIFY2(at >= from, qPrintable(code + QLatin1String(": ") + told.first()));
        from = at + 1;
    }
    for (const QString& code : QStringList{"de", "en"}) {
        if (!missing.contains(code))
            QVERIFY2(!told.first().contains(QStringLiteral("Kalvio2_%1.pdf").arg(code)), qPrintable(told.first()));
    }
}

void TestManual::menuPathsExist_data()
{
    vLanguageRows();
}

// "Menu → Entry" in the manual names an entry of that menu of the main window, as the program
// shows it in the manual's language.
void TestManual::menuPathsExist()
{
    QFETCH(QString, language);
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::link(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"),
                        root.filePath(QStringLiteral("translations"))));
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    AppCore::ProgramFolder::vSetPath(root.filePath(QStringLiteral("bin")));
    Utils::Prompt::setHandler([](const Utils::Prompt::Request&) { return Utils::Prompt::Answer(); });
    QStringList wrong;
    {
        AppCore::MainWindow window(nullptr, root.path());
        for (QAction* entry : window.poLanguages()->poGroup()->actions()) {
            const QString code = AppCore::LanguageMenu::oCodeOfAction(entry);
            if (code == language || (code.isEmpty() && language == QLatin1String("en")))
                entry->trigger();
        }
        QCOMPARE(window.poLanguages()->oCurrentLanguage(), language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The menus as the user opens them.
        QMap<QString, QStringList> menus;
        for (QAction* top : window.menuBar()->actions()) {
            if (QMenu* menu = top->menu()) {
                emit menu->aboutToShow();
                for (QAction* action : menu->actions())
                    if (action->isVisible() && !action->isSeparator())
                        menus[top->text().remove(QLatin1Char('&'))] << action->text().remove(QLatin1Char('&'));
            }
        }
        const QString text = oText(qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/docs/manual/Kalvio2_")
                                   + language + QStringLiteral(".md"));
        QRegularExpressionMatchIterator paths =
            QRegularExpression(QStringLiteral("\\*\\*([^*→]+) → ([^*]+)\\*\\*")).globalMatch(text);
        int count = 0;
        while (paths.hasNext()) {
            const QRegularExpressionMatch path = paths.next();
            ++count;
            if (!menus.value(path.captured(1).trimmed()).contains(path.captured(2).trimmed()))
                wrong << path.captured(0);
        }
        QVERIFY(count >= 8);
        window.poLanguages()->bLoadLanguage(QStringLiteral("en"));
    }
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
