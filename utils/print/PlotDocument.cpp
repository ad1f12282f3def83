#include "utils/print/PlotDocument.h"

#include "utils/platform/Fonts.h"
#include "utils/platform/Prompt.h"

#include <QBrush>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>
#include <QUrl>

#include <memory>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

namespace Utils {

namespace {

PlotDocument::PrintDialogHandler s_printDialogHandler;

const double kMmToInch = 1.0 / 25.4;
const QSizeF kExportSizeMm(300, 200);
const int kExportResolution = 85;

// The export page: 300 mm x 200 mm at 85 dots per inch.
QRectF oDocumentRect()
{
    return QRectF(0, 0, kExportSizeMm.width() * kMmToInch * kExportResolution,
                  kExportSizeMm.height() * kMmToInch * kExportResolution);
}

QString oSpaces(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("&nbsp;");
    return text;
}

// A table at the cursor with the layout every protocol table shares.
QTextTable* poInsertTable(QTextCursor& cursor, int rows, int columns, const QTextLength& width, int padding,
                          double leftMargin, bool bordered)
{
    QTextTableFormat format;
    format.setWidth(width);
    format.setCellPadding(padding);
    format.setCellSpacing(padding);
    format.setLeftMargin(leftMargin);
    format.setAlignment(Qt::AlignLeft);
    if (bordered) {
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QBrush(Qt::black));
        format.setRightMargin(leftMargin);
    } else {
        format.setBorder(0);
        format.setBorderBrush(QBrush(Qt::black, Qt::NoBrush));
    }
    return cursor.insertTable(rows, columns, format);
}

void vFillRows(QTextTable* table, const QList<QStringList>& rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            table->cellAt(r, c).firstCursorPosition().insertText(rows[r][c]);
}

} // namespace

PlotDocument::PlotDocument(QwtPlot* plot)
    : QObject(nullptr)
    , m_poPlot(plot)
{
}

PlotDocument::~PlotDocument() = default;

void PlotDocument::setPrintDialogHandler(const PrintDialogHandler& handler)
{
    s_printDialogHandler = handler;
}

void PlotDocument::vReportFailure(const QString& fileName, const QString& reason) const
{
    Prompt::warning(nullptr, tr("Export File Name"),
                    tr("The chart could not be written to %1:\n%2").arg(QDir::toNativeSeparators(fileName), reason));
}

void PlotDocument::vPrintDocument()
{
    if (!m_poPlot)
        return;
    QPrinter printer(QPrinter::HighResolution);
    const QString title = m_poPlot->title().text();
    if (!title.isEmpty())
        printer.setDocName(QString(title).replace(QLatin1Char('\n'), tr(" -- ")));
    printer.setCreator(QStringLiteral("Kalvio"));
    printer.setPageOrientation(QPageLayout::Landscape);

    bool accepted = false;
    if (s_printDialogHandler) {
        accepted = s_printDialogHandler(&printer);
    } else {
        QPrintDialog dialog(&printer);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;

    QwtPlotRenderer renderer;
    if (printer.colorMode() == QPrinter::GrayScale) {
        renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground);
        renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales);
    }
    QRectF rect(0, 0, printer.width(), printer.height());
    const double aspect = rect.width() / rect.height();
    if (aspect < 1.0)
        rect.setHeight(aspect * rect.width());

    QPainter painter;
    if (!painter.begin(&printer)) {
        Prompt::warning(nullptr, tr("Print"), tr("The chart could not be printed: the printer is not available."));
        return;
    }
    renderer.render(m_poPlot, &painter, rect);
    painter.end();
    if (printer.printerState() == QPrinter::Error)
        Prompt::warning(nullptr, tr("Print"), tr("The chart could not be printed."));
}

QStringList PlotDocument::oExportFilters()
{
    // Qt 5 writes no PostScript, so that type is not offered.
    QStringList filters;
    filters << QStringLiteral("PDF Documents (*.pdf)") << QStringLiteral("SVG Documents (*.svg)");
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    if (!formats.isEmpty()) {
        QStringList patterns;
        for (const QByteArray& format : formats)
            patterns << QStringLiteral("*.") + QString::fromLatin1(format);
        filters << QStringLiteral("Images (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

QString PlotDocument::oAskFileName(const QString& suggested) const
{
    return Prompt::getSaveFileName(nullptr, tr("Export File Name"), suggested,
                                   oExportFilters().join(QStringLiteral(";;")));
}

void PlotDocument::vExportDocument()
{
    if (!m_poPlot)
        return;
    const QString fileName = oAskFileName(QStringLiteral("chart.pdf"));
    if (fileName.isEmpty())
        return;
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix == "pdf")
        bWritePdf(fileName);
    else if (suffix == "svg")
        bWriteSvg(fileName);
    else if (!suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix))
        bWriteImage(fileName, suffix);
    else
        vReportFailure(fileName, tr("Files of this type cannot be written. Choose a PDF, SVG or image file."));
}

bool PlotDocument::bRenderToFile(const QString& fileName,
                                 const std::function<QPaintDevice*(QIODevice*, const QRectF&)>& makeDevice)
{
    const QRectF documentRect = oDocumentRect();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        vReportFailure(fileName, file.errorString());
        return false;
    }
    {
        // The device finishes its document when it goes, before the file is committed.
        std::unique_ptr<QPaintDevice> device(makeDevice(&file, documentRect));
        QPainter painter;
        if (!painter.begin(device.get())) {
            file.cancelWriting();
            vReportFailure(fileName, tr("The document could not be started."));
            return false;
        }
        QwtPlotRenderer().render(m_poPlot, &painter, documentRect);
        painter.end();
    }
    if (!file.commit()) {
        vReportFailure(fileName, file.errorString());
        return false;
    }
    return true;
}

bool PlotDocument::bWritePdf(const QString& fileName)
{
    const QString title = m_poPlot->title().text();
    return bRenderToFile(fileName, [&title](QIODevice* file, const QRectF&) {
        QPdfWriter* writer = new QPdfWriter(file);
        writer->setCreator(QStringLiteral("Kalvio"));
        writer->setTitle(title);
        writer->setResolution(kExportResolution);
        writer->setPageLayout(QPageLayout(QPageSize(kExportSizeMm, QPageSize::Millimeter), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)));
        return writer;
    });
}

bool PlotDocument::bWriteSvg(const QString& fileName)
{
    const QString title = m_poPlot->title().text();
    return bRenderToFile(fileName, [&title](QIODevice* file, const QRectF& rect) {
        QSvgGenerator* generator = new QSvgGenerator;
        generator->setOutputDevice(file);
        generator->setTitle(title);
        generator->setResolution(kExportResolution);
        generator->setSize(rect.size().toSize());
        generator->setViewBox(rect);
        return generator;
    });
}

bool PlotDocument::bWriteImage(const QString& fileName, const QByteArray& format)
{
    const QRectF documentRect = oDocumentRect();
    QImage image(documentRect.size().toSize(), QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(kExportResolution * 1000.0 / 25.4);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QwtPlotRenderer().render(m_poPlot, &painter, documentRect);
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        vReportFailure(fileName, file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        vReportFailure(fileName, writer.errorString());
        return false;
    }
    if (!file.commit()) {
        vReportFailure(fileName, file.errorString());
        return false;
    }
    return true;
}

void PlotDocument::vExportPdfCalibration(QImage chart, QString workingRange, QString linearity,
                                         QString serialNumber, QString orderNumber)
{
    if (!m_poPlot)
        return;
    const QString fileName = oAskFileName(QStringLiteral("Calibration_Protocol.pdf"));
    if (fileName.isEmpty())
        return;

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        vReportFailure(fileName, file.errorString());
        return;
    }

    // Always a PDF document, whatever the suffix of the chosen name.
    std::unique_ptr<QPdfWriter> writer(new QPdfWriter(&file));
    writer->setCreator(QStringLiteral("Kalvio"));
    writer->setResolution(72);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(50, 0, 0, 0),
                                     QPageLayout::Point));

    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultStyleSheet(QStringLiteral(
        "body{ background-image: url(:/newPrefix/icons/Varnholt_business-paper.png); background-repeat: "
        "no-repeat; background-size: auto;}"));
    document.setHtml(QStringLiteral("<body></body>"));
    document.setPageSize(QSizeF(665, 895));

    if (!chart.isNull()) {
        QPainter painter(&chart);
        QwtPlotRenderer().render(m_poPlot, &painter, QRectF(chart.rect()));
    }
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("kalvio://chart")), chart);

    const QString calibri = Platform::Fonts::family(QStringLiteral("Calibri"));
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(QStringLiteral("<br><br><br>"));
    cursor.insertHtml(QStringLiteral("<h1><font face ='") + calibri + QStringLiteral("';font size='6'>") + oSpaces(8) +
                      QStringLiteral("Calibration Protocol</font></h1>"));
    cursor.insertHtml(QStringLiteral("<br>"));
    cursor.insertHtml(QStringLiteral("<h1><b><font face ='") + calibri + QStringLiteral("';font size='3'>") + oSpaces(18) +
                      QStringLiteral("Laser Distance Sensor Triangulation</b></font></h1>"));
    cursor.insertHtml(QStringLiteral("<br>"));

    QTextTable* suppliers = poInsertTable(cursor, 3, 2, QTextLength(QTextLength::FixedLength, 400), 3, 40, false);
    vFillRows(suppliers, {{QStringLiteral("Supplier: "), QStringLiteral("Varnholt")},
                          {QStringLiteral("Order Number: "), orderNumber},
                          {QStringLiteral("Serial Number: "), serialNumber}});
    cursor.movePosition(QTextCursor::End);

    QTextTable* picture = poInsertTable(cursor, 1, 1, QTextLength(QTextLength::FixedLength, 400), 3, 20, false);
    if (!chart.isNull()) {
        QTextImageFormat image;
        image.setName(QStringLiteral("kalvio://chart"));
        // The picture fits its cell, so the protocol stays on one page.
        const double width = qMin(double(chart.width()), 390.0);
        image.setWidth(width);
        image.setHeight(chart.height() * width / chart.width());
        picture->cellAt(0, 0).firstCursorPosition().insertImage(image);
    }
    cursor.movePosition(QTextCursor::End);

    cursor.insertHtml(QStringLiteral("<br>"));
    cursor.insertText(QStringLiteral("       Measurement Conditions"));
    cursor.insertHtml(QStringLiteral("<br>"));

    QTextTable* conditions = poInsertTable(cursor, 5, 2, QTextLength(QTextLength::PercentageLength, 100), 2, 40, true);
    vFillRows(conditions, {{QStringLiteral("Working Range"), workingRange},
                           {QStringLiteral("Linearity Deviation"), linearity + QStringLiteral(" \u00b5m")},
                           {QStringLiteral("Measured Surface"), QStringLiteral("White (90%) lambertian")},
                           {QStringLiteral("Filter"), QStringLiteral("3 (default)")},
                           {QStringLiteral("Sensor warmed up"), QStringLiteral(">5min")}});
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) {
            QTextTableCell cell = conditions->cellAt(r, c);
            QTextCharFormat format = cell.format();
            format.setBackground(r % 2 == 0 ? QColor(Qt::lightGray) : QColor(Qt::white));
            cell.setFormat(format);
        }
    cursor.movePosition(QTextCursor::End);

    cursor.insertHtml(QStringLiteral("<br><br>"));
    cursor.insertText(QStringLiteral("       Differences of these Data can appear because of: "));
    QTextTable* causes = poInsertTable(cursor, 5, 2, QTextLength(QTextLength::FixedLength, 400), 2, 40, false);
    QTextTableFormat causesFormat = causes->format();
    causesFormat.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 20), QTextLength(QTextLength::VariableLength, 0)});
    causes->setFormat(causesFormat);
    vFillRows(causes, {{QString(), QStringLiteral("-  Target material and surface")},
                       {QString(), QStringLiteral("-  Sensor mounting (tilt)")},
                       {QString(), QStringLiteral("-  Temperature fluctuation during the measurement")},
                       {QString(), QStringLiteral("-  Circulation of warm air between sensor and target")},
                       {QString(), QStringLiteral("-  Ambient light")}});
    cursor.movePosition(QTextCursor::End);

    cursor.insertHtml(QStringLiteral("<br>"));
    cursor.insertText(QStringLiteral("       Document was created electronically and thus valid without signature "));
    cursor.insertHtml(QStringLiteral("<br><br>"));
    cursor.insertText(QStringLiteral("       Inspector: Varnholt"));
    cursor.insertHtml(QStringLiteral("<br>"));
    cursor.insertText(QStringLiteral("       Date: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    document.print(writer.get());
    writer.reset();
    if (!file.commit())
        vReportFailure(fileName, file.errorString());
}

} // namespace Utils
