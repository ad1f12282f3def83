#pragma once

#include "utils/UtilsGlobal.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QPaintDevice;
class QPrinter;
class QRectF;
class QwtPlot;

namespace Utils {

// Turns one plot into paper or files: printing through the print dialog, export to PDF, SVG or
// an image file, and a one-page calibration protocol as PDF. Files are written atomically; a
// failure is reported to the user and leaves an existing file as it was. Without a plot every
// operation does nothing.
class UTILS_EXPORT PlotDocument : public QObject
{
    Q_OBJECT

public:
    // Shows the print dialog for a printer; false when the user cancels. Tests replace it.
    typedef std::function<bool(QPrinter*)> PrintDialogHandler;

    explicit PlotDocument(QwtPlot* plot);
    ~PlotDocument() override;

    void vPrintDocument();
    void vExportDocument();
    void vExportPdfCalibration(QImage chart, QString workingRange, QString linearity, QString serialNumber,
                               QString orderNumber);

    // The file types the export dialogs offer.
    static QStringList oExportFilters();
    // Null restores the real print dialog.
    static void setPrintDialogHandler(const PrintDialogHandler& handler);

private:
    QString oAskFileName(const QString& suggested) const;
    // Renders the plot onto the device made for the file, then replaces the file atomically.
    bool bRenderToFile(const QString& fileName,
                       const std::function<QPaintDevice*(QIODevice*, const QRectF&)>& makeDevice);
    bool bWritePdf(const QString& fileName);
    bool bWriteSvg(const QString& fileName);
    bool bWriteImage(const QString& fileName, const QByteArray& format);
    void vReportFailure(const QString& fileName, const QString& reason) const;

    QwtPlot* m_poPlot = nullptr;
};

} // namespace Utils
