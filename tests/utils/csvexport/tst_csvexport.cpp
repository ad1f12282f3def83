#include "utils/charts/ValueOverTime.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QLabel>
#include <QTextBrowser>
#include <QTranslator>

#include <ctime>
#include <limits>

using Utils::ExportDialog;
using Utils::Prompt;
using Utils::ValueOverTime;

namespace {

constexpr double kStart = 1765800000000.0; // 15-12-2025 12:00:00.000 UTC

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesGoldenFile_data();
    void writesGoldenFile();
    void delimiterFromOptions_data();
    void delimiterFromOptions();
    void previewShowsFirstRows();
    void noValuesAreEmptyCellsAndHeadingsQuoted();
    void markersOfTheFirstSeries_data();
    void markersOfTheFirstSeries();
    void fileChoiceGatesOptionsAndWriting();
    void replacesExistingFile();
    void refusesUnwritablePath();
    void withoutSeriesClosesAtOnce();
    void textsInTheLanguage_data();
    void textsInTheLanguage();

private:
    // Answers the save dialog with the next name in m_files (empty = cancelled); messages are kept.
    void installPrompt();
    QCheckBox* box(ExportDialog& dialog, const char* name) { return dialog.findChild<QCheckBox*>(name); }
    QString preview(ExportDialog& dialog)
    {
        return dialog.findChild<QTextBrowser*>("TB_OutputPreview")->toPlainText();
    }

    QTemporaryDir m_dir;
    QStringList m_files;
    QList<Prompt::Request> m_requests;
    ValueOverTime m_first;
    ValueOverTime m_second;
    QList<const ValueOverTime*> m_series;
    QList<QString> m_header;
};

void TestCsvExport::init()
{
    QVERIFY(m_dir.isValid());
    m_files.clear();
    m_requests.clear();
    installPrompt();

    // One row of each marker (-1000, -15000, -1500) among the data; a shorter second series
    // with a marker of its own.
    m_first.vClear();
    m_second.vClear();
    const double times[] = { 0, 250, 1500, 2750, 3000, 4999.9, 6000 };
    const double values[] = { 12.4, -1000, 3.14159, -15000, -1500, 7, -2.25 };
    for (int i = 0; i < 7; ++i)
        m_first.vAppend(values[i], kStart + times[i]);
    m_second.vAppend(1.25, kStart);
    m_second.vAppend(2, kStart + 250);
    m_second.vAppend(-15000, kStart + 1500);
    m_series = { &m_first, &m_second };
    m_header = { "Time", "Signal", "Second" };
}

void TestCsvExport::cleanup()
{
    Prompt::setHandler(Prompt::Handler());
}

void TestCsvExport::installPrompt()
{
    Prompt::setHandler([this](const Prompt::Request& request) {
        m_requests.append(request);
        Prompt::Answer answer;
        if (request.kind == Prompt::Kind::SaveFile) {
            const QString name = m_files.isEmpty() ? QString() : m_files.takeFirst();
            if (!name.isEmpty())
                answer.files = QStringList { name };
            answer.accepted = !name.isEmpty();
        } else {
            answer.button = QMessageBox::Ok;
        }
        return answer;
    });
}

void TestCsvExport::writesGoldenFile_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("golden");

    QTest::newRow("comma") << QStringList() << QString() << 2 << "comma-2-decimals.csv";
    QTest::newRow("tab, semicolon and other")
        << QStringList { "CB_Tab", "CB_Semicolon", "CB_Other" } << "|" << 0 << "tab-semicolon-other-0-decimals.csv";
}

void TestCsvExport::writesGoldenFile()
{
    QFETCH(QStringList, ticked);
    QFETCH(QString, other);
    QFETCH(int, decimals);
    QFETCH(QString, golden);

    const QString path = m_dir.filePath(golden);
    m_files << path;
    ExportDialog dialog(&m_series, &m_header);
    dialog.setPrecision(decimals);
    dialog.vSelectFileDialog();

    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests.first().title, QStringLiteral("Save As..."));
    QCOMPARE(m_requests.first().filter, QStringLiteral("*.csv"));
    // The suggested name in the folder where the user's files are.
    QCOMPARE(QFileInfo(m_requests.first().directory).fileName(),
             QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).prepend("export-").append(".csv"));
    QVERIFY2(QFileInfo(m_requests.first().directory).isAbsolute(), qPrintable(m_requests.first().directory));
    QCOMPARE(dialog.findChild<QLineEdit*>("LE_Location")->text(), path);

    dialog.findChild<QLineEdit*>("LN_Other")->setText(other);
    if (!ticked.isEmpty())
        box(dialog, "CB_Comma")->setChecked(false);
    for (const QString& name : ticked)
        box(dialog, name.toLatin1().constData())->setChecked(true);
    dialog.accept();

    QCOMPARE(readAll(path), readAll(QStringLiteral(CSV_GOLDEN_DIR "/") + golden));
    QCOMPARE(m_requests.size(), 1);
}

void TestCsvExport::delimiterFromOptions_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("heading");

    QTest::newRow("comma and semicolon") << QStringList { "CB_Comma", "CB_Semicolon" } << "Time,;Signal,;Second";
    QTest::newRow("none") << QStringList() << "TimeSignalSecond";
    QTest::newRow("space") << QStringList { "CB_Space" } << "Time Signal Second";
    QTest::newRow("other without character") << QStringList { "CB_Other" } << "TimeSignalSecond";
    QTest::newRow("all but other") << QStringList { "CB_Space", "CB_Semicolon", "CB_Comma", "CB_Tab" }
                                   << "Time\t,; Signal\t,; Second";
}

void TestCsvExport::delimiterFromOptions()
{
    QFETCH(QStringList, ticked);
    QFETCH(QString, heading);

    ExportDialog dialog(&m_series, &m_header);
    box(dialog, "CB_Comma")->setChecked(false);
    for (const QString& name : ticked)
        box(dialog, name.toLatin1().constData())->setChecked(true);
    QCOMPARE(preview(dialog).section('\n', 0, 0), heading);
}

void TestCsvExport::previewShowsFirstRows()
{
    // The preview made on construction uses no decimals; seven samples, one of them the start
    // of a gap (left out) and two other markers (empty cells).
    ExportDialog dialog(&m_series, &m_header);
    QCOMPARE(preview(dialog).split('\n', Qt::SkipEmptyParts),
             QStringList({ "Time,Signal,Second", "15-12-2025 12:00:00.000,12,1", "15-12-2025 12:00:01.500,3,",
                           "15-12-2025 12:00:02.750,,", "15-12-2025 12:00:03.000,,", "15-12-2025 12:00:04.999,7,",
                           "15-12-2025 12:00:06.000,-2," }));

    // 25 samples: the first 10 rows, of which the marker row is counted but not shown.
    ValueOverTime many;
    for (int i = 0; i < 25; ++i)
        many.vAppend(i == 4 ? -1000 : i, kStart + 1000.0 * i);
    const QList<const ValueOverTime*> series { &many };
    ExportDialog long_(&series, &m_header);
    long_.setPrecision(1);
    box(long_, "CB_Comma")->setChecked(false);
    box(long_, "CB_Semicolon")->setChecked(true);
    const QStringList lines = preview(long_).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 9);
    QCOMPARE(lines.at(1), QStringLiteral("15-12-2025 12:00:00.000;0.0"));
    QCOMPARE(lines.last(), QStringLiteral("15-12-2025 12:00:09.000;9.0"));

    // A precision set afterwards shows in the preview at once, as the file will have it.
    ExportDialog precise(&m_series, &m_header);
    precise.setPrecision(2);
    QCOMPARE(preview(precise).split('\n', Qt::SkipEmptyParts).value(1), QStringLiteral("15-12-2025 12:00:00.000,12.40,1.25"));

    // An empty list of series gives the heading row only.
    const QList<const ValueOverTime*> none;
    ExportDialog empty(&none, &m_header);
    QCOMPARE(preview(empty).split('\n', Qt::SkipEmptyParts), QStringList { "Time,Signal,Second" });
}

void TestCsvExport::noValuesAreEmptyCellsAndHeadingsQuoted()
{
    // The multi-curve charts' "no value" (-10000), NaN and infinities are no data: empty cells,
    // in the first series as in the others. Headings that hold the delimiter or a quote are quoted.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double first[] = { 1, 2, nan, 4, -10000 };
    const double second[] = { -10000, inf, 3, -inf, 5 };
    ValueOverTime a;
    ValueOverTime b;
    for (int i = 0; i < 5; ++i) {
        a.vAppend(first[i], kStart + 1000.0 * i);
        b.vAppend(second[i], kStart + 1000.0 * i);
    }
    const QList<const ValueOverTime*> series { &a, &b };
    const QList<QString> header { "Time", "a,b", "say \"hi\"" };
    ExportDialog dialog(&series, &header);
    QCOMPARE(preview(dialog).split('\n', Qt::SkipEmptyParts),
             QStringList({ "Time,\"a,b\",\"say \"\"hi\"\"\"", "15-12-2025 12:00:00.000,1,",
                           "15-12-2025 12:00:01.000,2,", "15-12-2025 12:00:02.000,,3",
                           "15-12-2025 12:00:03.000,4,", "15-12-2025 12:00:04.000,,5" }));
    // With a semicolon the comma heading needs no quotes.
    box(dialog, "CB_Comma")->setChecked(false);
    box(dialog, "CB_Semicolon")->setChecked(true);
    QCOMPARE(preview(dialog).section('\n', 0, 0), QStringLiteral("Time;a,b;\"say \"\"hi\"\"\""));
}

void TestCsvExport::markersOfTheFirstSeries_data()
{
    QTest::addColumn<double>("marker");
    QTest::addColumn<QString>("row");  // the marker's row; empty: left out
    QTest::newRow("-1000, start of a gap") << -1000.0 << QString();
    QTest::newRow("-1500, end of a gap") << -1500.0 << "15-12-2025 12:00:01.000,,2.50";
    QTest::newRow("-10000, no value") << -10000.0 << "15-12-2025 12:00:01.000,,2.50";
    QTest::newRow("-15000, no measurement") << -15000.0 << "15-12-2025 12:00:01.000,,2.50";
}

void TestCsvExport::markersOfTheFirstSeries()
{
    // Only the start of a gap in the first series leaves its row out; every other marker is an
    // empty cell, and the row keeps the other series' values.
    QFETCH(double, marker);
    QFETCH(QString, row);
    ValueOverTime first;
    ValueOverTime second;
    const double values[] = { 1, marker, 3 };
    for (int i = 0; i < 3; ++i) {
        first.vAppend(values[i], kStart + 1000.0 * i);
        second.vAppend(1.5 + i, kStart + 1000.0 * i);
    }
    const QList<const ValueOverTime*> series { &first, &second };
    const QString path = m_dir.filePath(QStringLiteral("markers.csv"));
    m_files << path;
    ExportDialog dialog(&series, &m_header);
    dialog.setPrecision(2);
    dialog.vSelectFileDialog();
    dialog.accept();
    QStringList expected { "Time,Signal,Second", "15-12-2025 12:00:00.000,1.00,1.50" };
    if (!row.isEmpty())
        expected << row;
    expected << "15-12-2025 12:00:02.000,3.00,3.50";
    QCOMPARE(QString::fromUtf8(readAll(path)).split('\n', Qt::SkipEmptyParts), expected);
}

void TestCsvExport::fileChoiceGatesOptionsAndWriting()
{
    const QString path = m_dir.filePath("gated.csv");
    {
        ExportDialog dialog(&m_series, &m_header);
        auto* group = dialog.findChild<QGroupBox*>("GroupBox");
        QVERIFY(!group->isEnabled());
        // OK without a chosen file writes nothing.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    m_files << path << QString();
    ExportDialog dialog(&m_series, &m_header);
    auto* group = dialog.findChild<QGroupBox*>("GroupBox");
    QTest::mouseClick(dialog.findChild<QPushButton*>("PB_Select"), Qt::LeftButton);
    QVERIFY(group->isEnabled());
    // Cancel writes nothing.
    dialog.reject();
    QVERIFY(!QFile::exists(path));

    // A cancelled second choice clears the name: OK then writes nothing.
    dialog.vSelectFileDialog();
    QVERIFY(!group->isEnabled());
    QCOMPARE(dialog.findChild<QLineEdit*>("LE_Location")->text(), QString());
    dialog.accept();
    QVERIFY(!QFile::exists(path));
}

void TestCsvExport::replacesExistingFile()
{
    const QString path = m_dir.filePath("existing.csv");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x'));
    }
    m_files << path;
    ExportDialog dialog(&m_series, &m_header);
    dialog.setPrecision(2);
    dialog.vSelectFileDialog();
    dialog.accept();
    QCOMPARE(readAll(path), readAll(QStringLiteral(CSV_GOLDEN_DIR "/comma-2-decimals.csv")));
}

void TestCsvExport::refusesUnwritablePath()
{
    const QString path = m_dir.filePath("missing-folder/data.csv");
    m_files << path;
    ExportDialog dialog(&m_series, &m_header);
    dialog.vSelectFileDialog();
    dialog.accept();

    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_requests.size(), 2);
    const Prompt::Request& message = m_requests.last();
    QCOMPARE(message.kind, Prompt::Kind::Message);
    QCOMPARE(message.icon, QMessageBox::Warning);
    QVERIFY2(message.text.contains(path), qPrintable(message.text));
}

void TestCsvExport::withoutSeriesClosesAtOnce()
{
    ExportDialog dialog(nullptr, &m_header);
    QCOMPARE(preview(dialog), QString());
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(m_requests.size(), 0);
}

void TestCsvExport::textsInTheLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("texts");  // the location label, the select button, the options' group, the comma, the preview's group, the save dialog's caption
    QTest::newRow("English") << false
                             << QStringList { "Location", "Select", "Separated by", "Comma", "Output Preview", "Save As..." };
    QTest::newRow("German") << true
                            << QStringList { "Speicherort", "Ausw\u00e4hlen", "Getrennt durch", "Komma", "Ausgabevorschau",
                                             "Speichern unter..." };
}

// The dialog in the language of the program's catalogues (as built): its form, and the caption
// of the save dialog that its button opens. Its title is the form's own.
void TestCsvExport::textsInTheLanguage()
{
    QFETCH(bool, german);
    QFETCH(QStringList, texts);
    QTranslator translator;
    if (german) {
        QVERIFY(translator.load(QDir(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"))
                                    .filePath(QStringLiteral("KalvioWindows_de.qm"))));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    m_files << QString();
    ExportDialog dialog(&m_series, &m_header);
    QTest::mouseClick(dialog.findChild<QPushButton*>("PB_Select"), Qt::LeftButton);
    const QStringList shown { dialog.findChild<QLabel*>("label")->text(), dialog.findChild<QPushButton*>("PB_Select")->text(),
                              dialog.findChild<QGroupBox*>("groupBox")->title(), box(dialog, "CB_Comma")->text(),
                              dialog.findChild<QGroupBox*>("groupBox_2")->title(),
                              m_requests.isEmpty() ? QString() : m_requests.last().title };
    if (german)
        QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, texts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
}

int main(int argc, char** argv)
{
    // The file holds local times: the golden files are written for UTC.
    qputenv("TZ", "UTC");
    tzset();
    QApplication app(argc, argv);
    TestCsvExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_csvexport.moc"
