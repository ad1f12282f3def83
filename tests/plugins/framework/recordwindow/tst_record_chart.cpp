// The live chart of a record window: its one signal's plot (range, curve, title), the
// switching-point mark (read-only until connected, follows the switching point, a drag reported
// and kept in the threshold model), the export of its history, clearing it after the question,
// printing, and the owner told once an export or print dialog has closed.
#include "NoFamilyEntryPoints.h"
#include "PromptScript.h"
#include "plugins/framework/recordwindow/RecordChart.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/print/PlotDocument.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QMainWindow>
#include <QPrinter>
#include <QTranslator>
#include <QVBoxLayout>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <memory>

using namespace CorvelSensorPlugin::Core;
using Utils::ThresholdWindowWidget;

KALVIO_NO_FAMILY_ENTRY_POINTS("RecordChartTest")

namespace {

// As in a record window: the chart's dock host inside the window's central frame.
struct Window
{
    std::unique_ptr<QMainWindow> window{new QMainWindow};
    QMainWindow* host = new QMainWindow;
    RecordChart* chart = nullptr;
    explicit Window(double timelineTop = 257.0)
    {
        auto* frame = new QWidget;
        window->setCentralWidget(frame);
        (new QVBoxLayout(frame))->addWidget(host);
        chart = new RecordChart(window.get(), host, timelineTop);
    }
    Utils::Charts::GenericChart* plot() const { return chart->poChart(); }
    Utils::PlotMarkerBase* mark() const { return chart->poThresholdWidget()->poMark(ThresholdWindowWidget::UpperMark); }
};

QwtPlotCurve* curve(QwtPlot* plot)
{
    const QwtPlotItemList items = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    return items.isEmpty() ? nullptr : static_cast<QwtPlotCurve*>(items.first());
}

} // namespace

class tst_record_chart : public QObject
{
    Q_OBJECT

private slots:
    // One plot of 0 to 256 with a thin blue unfilled curve titled "Diagram"; nothing enabled
    // before a device variant is known; the mark at 0, read-only; one output in the model.
    void madeAsConfigured_data()
    {
        QTest::addColumn<double>("timelineTop");
        QTest::newRow("Quenna") << 257.0;
        QTest::newRow("Ulvar16") << 470.0;
    }
    void madeAsConfigured()
    {
        QFETCH(double, timelineTop);
        Window w(timelineTop);
        QCOMPARE(w.plot()->count(), 1);
        QwtPlot* plot = w.plot()->poPlot(0);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 256.0);
        QwtPlotCurve* line = curve(plot);
        QVERIFY(line);
        QCOMPARE(line->pen().color(), QColor(0, 0, 188));
        QCOMPARE(line->pen().width(), 1);
        QCOMPARE(line->brush().style(), Qt::NoBrush);
        QCOMPARE(w.plot()->plotTitle(0), QStringLiteral("Diagram"));
        QVERIFY(w.mark());
        QVERIFY(!w.mark()->bMovable());
        QCOMPARE(w.chart->poThresholdWidget()->getUpperMark(), 0.0);
        QVERIFY(!w.chart->poThresholdWidget()->getWindowSizeVisible());
        QCOMPARE(w.chart->poThresholdManager()->outputs(), 1);
    }

    // The plot's title in German after a language change, in English again after.
    void retranslated()
    {
        Window w;
        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&german);
        w.chart->vRetranslate();
        const QString title = w.plot()->plotTitle(0);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(title, QStringLiteral("Diagramm"));
        w.chart->vRetranslate();
        QCOMPARE(w.plot()->plotTitle(0), QStringLiteral("Diagram"));
    }

    // The mark follows the switching point and can be dragged only while connected; a drag is
    // reported, and the value the owner keeps lands in output 1, threshold 0.
    void switchingPointMark()
    {
        Window w;
        w.chart->vSetSwitchingPoint(120.0);
        QCOMPARE(w.chart->poThresholdWidget()->getUpperMark(), 120.0);
        w.chart->vSetEditable(true);
        QVERIFY(w.mark()->bMovable());
        w.chart->vSetEditable(false);
        QVERIFY(!w.mark()->bMovable());
        w.chart->vShowSwitchingPoint(false);
        QVERIFY(w.mark()->isHidden());
        w.chart->vShowSwitchingPoint(true);
        QVERIFY(!w.mark()->isHidden());

        QSignalSpy dragged(w.chart, &RecordChart::switchingPointDragged);
        emit w.chart->poThresholdWidget()->emitValueChanged(1, 77.0);
        QCOMPARE(dragged.size(), 1);
        QCOMPARE(dragged.at(0).at(1).toDouble(), 77.0);
        w.chart->vKeepSwitchingPoint(77.0);
        QCOMPARE(w.chart->poThresholdManager()->high(1, 0), 77.0);
    }

    // The export offers time and signal with two decimals; closing the dialog, even unconfirmed,
    // tells the owner.
    void exportTellsTheOwner()
    {
        Window w;
        w.plot()->vAppendData(0, 42.0, true, -65000.0, false, -1.0, -1.0);
        w.plot()->vAppendData(0, 43.0, true, -65000.0, false, -1.0, -1.0);
        QSignalSpy finished(w.chart, &RecordChart::finished);
        QString preview;
        QTimer::singleShot(0, w.window.get(), [&]() {
            auto* dialog = w.window->findChild<Utils::ExportDialog*>();
            if (!dialog)
                return;
            preview = dialog->findChild<QTextBrowser*>(QStringLiteral("TB_OutputPreview"))->toPlainText();
            dialog->reject();
        });
        w.chart->vExportChartData();
        const QStringList lines = preview.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 3, qPrintable(preview));
        QCOMPARE(lines.at(0), QStringLiteral("Time,Signal"));
        QCOMPARE(lines.at(1).section(QLatin1Char(','), 1), QStringLiteral("42.00"));
        QCOMPARE(finished.size(), 1);
    }

    // Printing renders the plot through the print dialog; the owner is told whether or not the
    // user printed.
    void printTellsTheOwner_data()
    {
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << true;
        QTest::newRow("cancelled") << false;
    }
    void printTellsTheOwner()
    {
        QFETCH(bool, printed);
        Window w;
        int dialogs = 0;
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Utils::PlotDocument::setPrintDialogHandler([&](QPrinter* printer) {
            ++dialogs;
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
            return printed;
        });
        QSignalSpy finished(w.chart, &RecordChart::finished);
        w.chart->vPrintDocument();
        Utils::PlotDocument::setPrintDialogHandler(nullptr);
        QCOMPARE(dialogs, 1);
        QCOMPARE(finished.size(), 1);
    }

    // The history is cleared only after "Yes" to the question.
    void clearingAsks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("closed") << int(QMessageBox::NoButton) << false;
    }
    void clearingAsks()
    {
        QFETCH(int, button);
        QFETCH(bool, cleared);
        Window w;
        w.plot()->vAppendData(0, 42.0, true, -65000.0, false, -1.0, -1.0);
        PromptScript prompts;
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::StandardButton(button);
        prompts.answers << answer;
        QCOMPARE(w.chart->bClearHistory(), cleared);
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.at(0).title, QStringLiteral("Clear chart history"));
        QCOMPARE(prompts.requests.at(0).text, QStringLiteral("Do you really want to clear chart history ?"));
        QCOMPARE(w.plot()->getData(0)->size() == 0, cleared);
    }
};

QTEST_MAIN(tst_record_chart)
#include "tst_record_chart.moc"
