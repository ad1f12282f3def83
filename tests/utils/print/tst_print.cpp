// Plot documents: export filters, files written to a temporary folder and read back by
// independent readers, failures reported, the calibration protocol and printing.

#include "PromptRecorder.h"
#include "TestPlot.h"
#include "utils/charts/Plot.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>

using namespace Utils;

namespace {

bool isPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    return data.startsWith("%PDF-") && data.contains("%%EOF");
}

// Renders the first page with an independent PDF reader; empty when the reader is missing.
QString renderFirstPage(const QString& pdf, const QString& prefix, bool* ok)
{
    *ok = false;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("30"), pdf, prefix});
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    QDir dir = QFileInfo(prefix).dir();
    const QStringList pngs = dir.entryList({QFileInfo(prefix).fileName() + QStringLiteral("*.png")});
    return pngs.isEmpty() ? QString() : dir.filePath(pngs.first());
}

QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The icons live in the program's resources, which this test does not load (the
        // protocol's letter paper is compiled in on its own).
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }
    void init() { Prompt::setHandler(nullptr); }
    // Plot documents
    void exportFilters();
    void exportWritesReadableFiles_data();
    void exportWritesReadableFiles();
    void exportFailureIsReported();
    void calibrationProtocolIsPdf();
    void calibrationProtocolOnLetterPaper();
    void printRendersOrCancels();
};

void TestPrint::exportFilters()
{
    const QStringList filters = PlotDocument::oExportFilters();
    QCOMPARE(filters.at(0), QStringLiteral("PDF Documents (*.pdf)"));
    QCOMPARE(filters.at(1), QStringLiteral("SVG Documents (*.svg)"));
    QVERIFY(!filters.join(QString()).contains(QStringLiteral("*.ps")));
    QCOMPARE(filters.size(), 3);
    QVERIFY(filters.at(2).startsWith(QStringLiteral("Images (*.")));
    QVERIFY(filters.at(2).contains(QStringLiteral("*.png")));
}

void TestPrint::exportWritesReadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pdf") << "chart.pdf";
    QTest::newRow("svg") << "chart.svg";
    QTest::newRow("png") << "chart.png";
}

void TestPrint::exportWritesReadableFiles()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    auto plot = makePlot();
    plot->setTitle(QStringLiteral("Distance"));
    PromptRecorder prompts;
    prompts.saveName = dir.filePath(name);
    PlotDocument(plot.get()).vExportDocument();
    QCOMPARE(prompts.count(Prompt::Kind::SaveFile), 1);
    QCOMPARE(prompts.requests[0].title, QStringLiteral("Export File Name"));
    QCOMPARE(QFileInfo(prompts.requests[0].directory).fileName(), QStringLiteral("chart.pdf"));
    QVERIFY2(QFileInfo(prompts.requests[0].directory).isAbsolute(), qPrintable(prompts.requests[0].directory));
    QCOMPARE(prompts.count(Prompt::Kind::Message), 0);
    QVERIFY(QFile::exists(prompts.saveName));

    if (name.endsWith(QLatin1String(".pdf"))) {
        QVERIFY(isPdf(prompts.saveName));
        bool ok = false;
        const QString png = renderFirstPage(prompts.saveName, dir.filePath(QStringLiteral("page")), &ok);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QVERIFY(ok);
        QVERIFY(!QImage(png).isNull());
    } else if (name.endsWith(QLatin1String(".svg"))) {
        QVERIFY(QSvgRenderer(prompts.saveName).isValid());
    } else {
        const QImage image(prompts.saveName);
        QCOMPARE(image.size(), QSize(1004, 669));
    }
}

void TestPrint::exportFailureIsReported()
{
    QTemporaryDir dir;
    auto plot = makePlot();
    {
        PromptRecorder prompts;
        prompts.saveName = dir.filePath(QStringLiteral("missing/folder/chart.pdf"));
        PlotDocument(plot.get()).vExportDocument();
        QCOMPARE(prompts.count(Prompt::Kind::Message), 1);
        QCOMPARE(prompts.requests.last().icon, QMessageBox::Warning);
        QVERIFY(prompts.requests.last().text.contains(QStringLiteral("chart.pdf")));
        QVERIFY(!QFile::exists(prompts.saveName));
    }
    {
        // PostScript cannot be written: said, not silently skipped; the old file stays.
        PromptRecorder prompts;
        prompts.saveName = dir.filePath(QStringLiteral("chart.ps"));
        QFile old(prompts.saveName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        PlotDocument(plot.get()).vExportDocument();
        QCOMPARE(prompts.count(Prompt::Kind::Message), 1);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
    {
        PromptRecorder prompts;
        prompts.saveName = dir.filePath(QStringLiteral("missing/Calibration_Protocol.pdf"));
        PlotDocument(plot.get()).vExportPdfCalibration(QImage(200, 100, QImage::Format_ARGB32), "30 ... 80 mm",
                                                       "12", "S1", "O1");
        QCOMPARE(prompts.count(Prompt::Kind::Message), 1);
    }
    {
        // Cancelled dialogs and a missing plot write nothing and say nothing.
        PromptRecorder prompts;
        PlotDocument(plot.get()).vExportDocument();
        PlotDocument(plot.get()).vExportPdfCalibration(QImage(), QString(), QString(), QString(), QString());
        QCOMPARE(prompts.count(Prompt::Kind::Message), 0);
        PlotDocument(nullptr).vExportDocument();
        PlotDocument(nullptr).vPrintDocument();
        QCOMPARE(prompts.count(Prompt::Kind::SaveFile), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("chart.ps")});
    }
}

void TestPrint::calibrationProtocolIsPdf()
{
    QTemporaryDir dir;
    auto plot = makePlot();
    PromptRecorder prompts;
    prompts.saveName = dir.filePath(QStringLiteral("protocol.svg"));
    PlotDocument(plot.get()).vExportPdfCalibration(QImage(600, 200, QImage::Format_RGB32), "30 ... 80 mm", "12",
                                                   "SN-4711", "ON-0815");
    QCOMPARE(QFileInfo(prompts.requests[0].directory).fileName(), QStringLiteral("Calibration_Protocol.pdf"));
    QVERIFY2(QFileInfo(prompts.requests[0].directory).isAbsolute(), qPrintable(prompts.requests[0].directory));
    QCOMPARE(prompts.count(Prompt::Kind::Message), 0);
    QVERIFY(isPdf(prompts.saveName));
    if (qEnvironmentVariableIsSet("KALVIO_KEEP_PROTOCOL"))
        QFile::copy(prompts.saveName, qEnvironmentVariable("KALVIO_KEEP_PROTOCOL"));
    QFile pdf(prompts.saveName);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll().count("/Type /Page\n"), 1);
    const QString text = pdfText(prompts.saveName);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    for (const char* expected : {"Calibration Protocol", "SN-4711", "ON-0815", "30 ... 80 mm", "Linearity Deviation",
                                 "Sensor warmed up", "Inspector: Varnholt"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    QVERIFY(text.contains(QStringLiteral("12 \u00b5m")));
    QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

// The protocol's page as a reader sees it: the letter paper lies once behind the page, its band
// across the top, and the margin left of the texts stays blank paper.
void TestPrint::calibrationProtocolOnLetterPaper()
{
    const QString raster = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (raster.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QTemporaryDir dir;
    auto plot = makePlot();
    PromptRecorder prompts;
    prompts.saveName = dir.filePath(QStringLiteral("Calibration_Protocol.pdf"));
    PlotDocument(plot.get()).vExportPdfCalibration(QImage(600, 200, QImage::Format_RGB32), "30 ... 80 mm", "12",
                                                   "SN-4711", "ON-0815");
    QVERIFY(isPdf(prompts.saveName));
    QProcess process;
    // One pixel per point of the page.
    process.start(raster, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                           prompts.saveName, dir.filePath(QStringLiteral("page"))});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // The document starts 50 points from the page's left edge.
    const int left = 50;
    const QColor band(page.pixel(left + 200, 6));
    QVERIFY2(qAbs(band.red() - 0) + qAbs(band.green() - 97) + qAbs(band.blue() - 158) <= 6, qPrintable(band.name()));
    int marked = 0;
    for (int y = 24; y < 840; ++y) {
        for (int x = left + 3; x < left + 18; ++x) {
            const QColor colour(page.pixel(x, y));
            if (qMin(colour.red(), qMin(colour.green(), colour.blue())) < 235)
                ++marked;
        }
    }
    QCOMPARE(marked, 0);
}

void TestPrint::printRendersOrCancels()
{
    QTemporaryDir dir;
    auto plot = makePlot();
    plot->setTitle(QStringLiteral("Distance\nOutput 1"));
    QString docName;
    const QString output = dir.filePath(QStringLiteral("printed.pdf"));
    PlotDocument::setPrintDialogHandler([&](QPrinter* printer) {
        docName = printer->docName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        printer->setColorMode(QPrinter::GrayScale);
        return true;
    });
    PlotDocument(plot.get()).vPrintDocument();
    QCOMPARE(docName, QStringLiteral("Distance -- Output 1"));
    QVERIFY(isPdf(output));

    plot->setTitle(QString());
    const QString cancelled = dir.filePath(QStringLiteral("cancelled.pdf"));
    PlotDocument::setPrintDialogHandler([&](QPrinter* printer) {
        docName = printer->docName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(cancelled);
        return false;
    });
    PlotDocument(plot.get()).vPrintDocument();
    QVERIFY(docName.isEmpty());
    QVERIFY(!QFile::exists(cancelled));
    PlotDocument::setPrintDialogHandler(nullptr);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
