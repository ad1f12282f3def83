// The info box of the sensor windows: a key's page in the window's language, the English page
// where that language has none, nothing for a key without pages; a page that is no rich text
// shown as it is; bold on the word under the cursor; the page saved as PDF (".pdf" added to a
// name without suffix), and a file that cannot be written told.
#include "NoFamilyEntryPoints.h"
#include "PromptScript.h"
#include "plugins/framework/widgets/HelpPageBox.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("HelpPageBoxTest")

class TestHelpPageBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_oFolder.isValid());
        write("pin2Function_en.htm", "<html><body><h3>Pin 2 function</h3><p>What pin 2 does.</p></body></html>");
        write("pin2Function_de.htm", "<html><head><meta charset=\"utf-8\"></head><body><p>Funktion Pin 2: Ausgänge</p></body></html>");
        write("offloadingDelay_en.htm", "<html><body><p>Offloading delay</p></body></html>");
        write("notes_en.htm", "plain <notes> of a page");
    }

    void pages_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << "pin2Function" << "de" << true << "pin2Function_de.htm" << QString::fromUtf8("Funktion Pin 2: Ausgänge");
        QTest::newRow("English") << "pin2Function" << "en" << true << "pin2Function_en.htm" << "Pin 2 function\nWhat pin 2 does.";
        QTest::newRow("French falls back to English") << "pin2Function" << "fr" << true << "pin2Function_en.htm"
                                                     << "Pin 2 function\nWhat pin 2 does.";
        QTest::newRow("German falls back to English") << "offloadingDelay" << "de" << true << "offloadingDelay_en.htm"
                                                     << "Offloading delay";
        QTest::newRow("plain text") << "notes" << "en" << true << "notes_en.htm" << "plain <notes> of a page";
        QTest::newRow("no page") << "offloadingDelayOFF" << "en" << false << "" << "";
    }
    void pages()
    {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(bool, loaded);
        QFETCH(QString, page);
        QFETCH(QString, text);
        HelpPageBox box(folder());
        box.setPlainText(QStringLiteral("before"));
        QCOMPARE(box.bLoadPage(key, language), loaded);
        QCOMPARE(box.oShownPage(), page.isEmpty() ? QString() : folder() + page);
        QCOMPARE(box.toPlainText(), loaded ? text : QStringLiteral("before"));
        QVERIFY(box.isReadOnly());
    }

    void firstPage()
    {
        HelpPageBox box(folder());
        QVERIFY(box.bLoadFirstPage({"offloadingDelayOFF", "offloadingDelay", "default"}, "en"));
        QCOMPARE(box.oShownPage(), folder() + "offloadingDelay_en.htm");
        QVERIFY(!box.bLoadFirstPage({"none", "neither"}, "en"));
    }

    // Bold with the cursor inside a word and no selection makes the whole word bold.
    void boldWord()
    {
        HelpPageBox box(folder());
        QVERIFY(box.bLoadPage("offloadingDelay", "en"));
        delete box.createFormatToolbar();
        QTextCursor cursor(box.document());
        cursor.setPosition(3);
        box.setTextCursor(cursor);
        box.actionTextBold()->trigger();
        QTextCursor check(box.document());
        check.setPosition(1);
        QCOMPARE(check.charFormat().fontWeight(), int(QFont::Bold));
        check.setPosition(10);
        QCOMPARE(check.charFormat().fontWeight(), int(QFont::Bold));
        check.movePosition(QTextCursor::End);
        QVERIFY(check.charFormat().fontWeight() != int(QFont::Bold));
    }

    // The name the save dialog gives, and the file written.
    void pdf_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("suffix added") << "page" << "page.pdf";
        QTest::newRow("own suffix kept") << "page.txt" << "page.txt";
    }
    void pdf()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QTemporaryDir out;
        HelpPageBox box(folder());
        QVERIFY(box.bLoadPage("pin2Function", "en"));
        QToolBar* bar = box.createInfoToolbar();
        PromptScript prompts;
        prompts.answerFile(out.filePath(answer));
        bar->findChild<QAction*>(QStringLiteral("actionSavePdf"))->trigger();
        QCOMPARE(prompts.requests.first().title, QStringLiteral("Save PDF"));
        QCOMPARE(prompts.requests.first().filter, QStringLiteral("*.pdf"));
        QFile file(out.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "%PDF");
        QVERIFY(prompts.messages().isEmpty());
        delete bar;
    }

    void pdfNotWritten()
    {
        HelpPageBox box(folder());
        QVERIFY(box.bLoadPage("pin2Function", "en"));
        QToolBar* bar = box.createInfoToolbar();
        PromptScript prompts;
        prompts.answerFile(QStringLiteral("/nonexistent-folder/page.pdf"));
        bar->findChild<QAction*>(QStringLiteral("actionSavePdf"))->trigger();
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY(prompts.messages().first().startsWith(QStringLiteral("The page could not be saved")));
        delete bar;
    }

    // "Print info": the print dialog (through the prompt service), then the page to the printer
    // the dialog set up; a cancelled dialog prints nothing.
    void print_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("printed") << true;
        QTest::newRow("cancelled") << false;
    }
    void print()
    {
        QFETCH(bool, accepted);
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("printed.pdf"));
        HelpPageBox box(folder());
        QVERIFY(box.bLoadPage("pin2Function", "en"));
        QToolBar* bar = box.createInfoToolbar();
        QList<Utils::Prompt::Request> seen;
        Utils::Prompt::setHandler([&](const Utils::Prompt::Request& r) {
            seen << r;
            Utils::Prompt::Answer a;
            if (r.kind == Utils::Prompt::Kind::Print && r.printer && accepted) {
                r.printer->setOutputFormat(QPrinter::PdfFormat);
                r.printer->setOutputFileName(target);
                a.accepted = true;
            }
            return a;
        });
        const std::shared_ptr<void> restore(nullptr, [](void*) { Utils::Prompt::setHandler(Utils::Prompt::Handler()); });
        bar->findChild<QAction*>(QStringLiteral("actionPrintInfo"))->trigger();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().title, QStringLiteral("Print Document"));
        QFile file(target);
        QCOMPARE(file.open(QIODevice::ReadOnly), accepted);
        if (accepted)
            QCOMPARE(file.read(4), QByteArray("%PDF"));
        delete bar;
    }

private:
    QString folder() const { return m_oFolder.path() + QLatin1Char('/'); }
    void write(const char* name, const char* text)
    {
        QFile file(folder() + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_oFolder;
};

QTEST_MAIN(TestHelpPageBox)
#include "tst_help_page_box.moc"
