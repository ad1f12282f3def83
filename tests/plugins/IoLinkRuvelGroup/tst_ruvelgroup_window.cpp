// A window of the group opened offline from its plug-in's catalogue: the model rules (values set
// and disabled, rows hidden, nothing handed on as an edit) and the configuration step, which
// takes the tree variant and category set of the "sensors" entry whose "ID3" is the sensor's name.
#include "SensorWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/platform/ConfigFolder.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "PromptScript.h"

#include <QAction>
#include <QComboBox>
#include <QPen>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <QDockWidget>
#include <QToolBar>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QLoggingCategory>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// The window, telling the edits waiting for the send delay.
class RuleWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    QStringList pendingEdits()
    {
        QStringList ids;
        for (const auto& change : oTakePendingChanges())
            ids << change.first->propertyId();
        return ids;
    }
    Utils::ThresholdWindowWidgetUniversal* marks() const
    {
        return thresholdWidgets().isEmpty() ? nullptr : thresholdWidgets().first();
    }
};

std::unique_ptr<RuleWindow> open(const QString& name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name.toStdString());
    return std::unique_ptr<RuleWindow>(new RuleWindow(sensor));
}

const QString kPlugin = QString::fromUtf8(pcVarnholtKalvioPluginName());

} // namespace

class tst_ruvelgroup_window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Per plug-in and model: the pin functions' items and whether they can be edited, the rows
    // hidden, the edits the rules hand on, the fixed output 2.
    void modelRules_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<bool>("pin1Enabled");
        QTest::addColumn<bool>("pin2Enabled");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("fixed");
        const QStringList output1{"PNPNPN1", "TeachInMode1", "NONCA1"};
        const QStringList dispMode{"DispMode"};
        const QStringList pnp2{"PNPNPN2"};
        const struct Row
        {
            const char* plugin;
            const char* tag;
            const char* sensor;
            int pin1;
            int pin2;
            bool pin1Enabled;
            bool pin2Enabled;
            QStringList hidden;
            QStringList edits;
            bool fixed;
        } rows[] = {
            {"IoLinkRuvelfamily", "Ruvel model 4", "RVL 20-F", 0, 2, false, false, output1 + dispMode + pnp2, {}, true},
            {"IoLinkRuvelfamily", "Ruvel model 1", "RVL 10", 0, 2, false, false, output1 + pnp2, {}, true},
            // Output 2's item 2 takes output 1 (the output rules).
            {"IoLinkRuvelfamily", "Ruvel model 2", "RVL 20", 0, 2, false, true, dispMode + pnp2, {}, false},
            {"IoLinkRuvelfamily", "Ruvel without a rule", "RVL 40", 0, 0, true, true, dispMode, {}, false},
            {"IoLinkKivrafamily", "Kivra model 5", "KVR 3-S", 0, 0, true, true, dispMode, {}, false},
            {"IoLinkKivrafamily", "Kivra without a rule", "KVR 9", 0, 0, true, true, dispMode, {}, false},
            {"IoLinkMokrafamily", "Mokra model", "MKR 1", 0, 0, true, true, {}, {"PNPNPN1", "PNPNPN2"}, false},
            {"IoLinkMokrafamily", "Mokra without a rule", "MKR 2", 0, 0, true, true, {}, {}, false},
            {"IoLinkNirvofamily", "Nirvo", "NRV 1", 0, 0, true, true, {}, {}, false},
            {"IoLinkPaksofamily", "Pakso", "PKS 1", 0, 0, true, true, {}, {}, false},
        };
        for (const Row& row : rows) {
            if (kPlugin == QLatin1String(row.plugin))
                QTest::newRow(row.tag) << row.sensor << row.pin1 << row.pin2 << row.pin1Enabled << row.pin2Enabled << row.hidden << row.edits
                                       << row.fixed;
        }
    }
    void modelRules()
    {
        QFETCH(QString, sensor);
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        QFETCH(bool, pin1Enabled);
        QFETCH(bool, pin2Enabled);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, edits);
        QFETCH(bool, fixed);
        const auto window = open(sensor);
        const PropertyAccess tree(window.get());
        QCOMPARE(tree.nValue(QStringLiteral("PinFunctionA1")), pin1);
        QCOMPARE(tree.nValue(QStringLiteral("PinFunctionA2")), pin2);
        QCOMPARE(tree.poProperty(QStringLiteral("PinFunctionA1"))->isEnabled(), pin1Enabled);
        QCOMPARE(tree.poProperty(QStringLiteral("PinFunctionA2"))->isEnabled(), pin2Enabled);
        window->show();
        for (const QString id : {"PNPNPN1", "TeachInMode1", "NONCA1", "DispMode", "PNPNPN2"})
            QVERIFY2(window->bIsPropertyVisible(id) == !hidden.contains(id), qPrintable(id));
        // Only the rules that count as the user's edits leave something for the send delay.
        QCOMPARE(window->pendingEdits(), edits);
        QCOMPARE(window->bPinFunctionA2Fixed(), fixed);
    }

    // The "sensors" entry whose ID3 is the sensor's name hides the properties of its tree variant
    // and the categories of its set; an entry whose ID3 is one character longer chooses nothing.
    void configurationByName_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<bool>("configured");
        if (kPlugin != QLatin1String("IoLinkRuvelfamily"))
            QSKIP("The Ruvel catalogue carries the variants.");
        QTest::newRow("entry of the name") << "RVL 30" << true;
        QTest::newRow("no entry") << "RVL 40" << false;
    }
    void configurationByName()
    {
        QFETCH(QString, sensor);
        QFETCH(bool, configured);
        const auto window = open(sensor);
        window->show();
        QCOMPARE(window->bIsPropertyVisible(QStringLiteral("DynamicReadjustmentTime")), !configured);
        QCOMPARE(window->bIsPropertyVisible(QStringLiteral("TestMode")), !configured);
        QVERIFY(window->bIsPropertyVisible(QStringLiteral("DynamicReadjustment")));
        const int contamination = window->categoryMap().value(QStringLiteral("0Contamination"), -1);
        const int teach = window->categoryMap().value(QStringLiteral("0Teach"), -1);
        QVERIFY(contamination >= 0 && teach >= 0);
        QCOMPARE(window->poProcessDataItem(contamination)->isHidden(), configured);
        QVERIFY(!window->poProcessDataItem(teach)->isHidden());
    }

    // Closing writes "<plug-in>.ini"; only the Ruvel and Kivra windows take their layout back
    // from it (here: the process-data dock the user closed).
    void layoutFile()
    {
        const QString path = Utils::Platform::ConfigFolder::oFile(kPlugin + QStringLiteral(".ini"), oProgramFolder());
        QFile::remove(path);
        const bool restores = kPlugin == QLatin1String("IoLinkRuvelfamily") || kPlugin == QLatin1String("IoLinkKivrafamily");
        const QString sensor = QString::fromLatin1(firstSensor());
        {
            const auto window = open(sensor);
            window->show();
            QDockWidget* dock = window->findChild<QDockWidget*>(QStringLiteral("processdata"));
            QVERIFY(dock && dock->isVisible());
            dock->close();
        }
        QVERIFY(QFile::exists(path));
        const auto again = open(sensor);
        again->show();
        QCOMPARE(again->findChild<QDockWidget*>(QStringLiteral("processdata"))->isVisible(), !restores);
    }

    // Before the sensor tells anything every row of the process-data dock has its picture and
    // its first text: the two numbers, the states' words.
    void dockRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("signal") << 0 << 2 << " 0" << ":/newPrefix/icons/statistics.svg";
        QTest::newRow("switching point") << 1 << 2 << " 0" << ":/newPrefix/icons/RedLine.png";
        QTest::newRow("output") << 2 << 3 << "Off" << ":/newPrefix/icons/led_state_1_1.svg";
        QTest::newRow("warning") << 3 << 3 << "Off" << ":/newPrefix/icons/led_state_F_2.svg";
        QTest::newRow("signal strength") << 4 << 3 << "Off" << ":/newPrefix/icons/contamination_ok.svg";
        QTest::newRow("yes or no") << 5 << 3 << "No" << ":/newPrefix/icons/Check_box_albastru_50_Negru_mare.svg";
        QTest::newRow("temperature") << 6 << 3 << "OK" << ":/newPrefix/icons/temperature_ok.svg";
    }
    void dockRows()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        const auto window = open(QString::fromLatin1(firstSensor()));
        QTreeWidgetItem* item = window->poProcessDataItem(row);
        QVERIFY(item);
        QCOMPARE(item->text(column), text);
        QCOMPARE(item->data(2, Qt::UserRole + 1).toString(), icon);
        QCOMPARE(item->sizeHint(2), QSize(40, 40));
    }

    // The chart's switching point: an extra curve beside the signal, the middle mark in a wide
    // pink pen.
    void chartSwitchingPoint()
    {
        const auto window = open(QString::fromLatin1(firstSensor()));
        QVERIFY(window->chart());
        QVERIFY(window->chart()->getDataCustomCurve(0));
        QVERIFY(window->marks());
        Utils::PlotMarkerBase* middle = window->marks()->poMark(Utils::ThresholdWindowWidget::MiddleMark);
        QVERIFY(middle);
        QCOMPARE(middle->pen().color(), QColor(255, 175, 175, 220));
        QCOMPARE(middle->pen().width(), 3);
        QCOMPARE(middle->pen().style(), Qt::SolidLine);
    }

    // The switching point's curve is drawn while the sensor readjusts it and invisible otherwise,
    // when the middle mark shows it; the chart offers no choice of the output.
    void switchingPointCurveByReadjustment()
    {
        const auto window = open(QString::fromLatin1(firstSensor()));
        QVERIFY(!window->findChild<QComboBox*>(QStringLiteral("outputSelection")));
        const auto curvePen = [&window]() {
            for (QwtPlot* plot : window->findChildren<QwtPlot*>()) {
                for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
                    const QPen pen = static_cast<QwtPlotCurve*>(item)->pen();
                    if (pen.color().rgb() == QColor(255, 175, 175).rgb())
                        return pen;
                }
            }
            return QPen(Qt::NoPen);
        };
        const PropertyAccess tree(window.get());
        QtProperty* readjustment = tree.poProperty(QStringLiteral("DynamicReadjustment"));
        QVERIFY(readjustment);
        tree.vSetValue(readjustment, 1);
        QCOMPARE(curvePen().color().alpha(), 220);
        QCOMPARE(curvePen().width(), 3);
        QVERIFY(window->marks()->poMark(Utils::ThresholdWindowWidget::MiddleMark)->isHidden());
        tree.vSetValue(readjustment, 0);
        QCOMPARE(curvePen().color().alpha(), 0);
        QVERIFY(!window->marks()->poMark(Utils::ThresholdWindowWidget::MiddleMark)->isHidden());
    }

    // The form's style: the combo boxes' rules with their item view first and last, then the
    // tool box's four rules.
    void formStyleSheet()
    {
        const auto window = open(QString::fromLatin1(firstSensor()));
        const QString style = window->styleSheet();
        QStringList selectors;
        for (const QString& block : style.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
            const QString selector = block.section(QLatin1Char('{'), 0, 0).simplified();
            if (!selector.isEmpty())
                selectors << selector;
        }
        const QStringList combo{"QComboBox QAbstractItemView", "QComboBox", "QComboBox:editable",
                                "QComboBox:!editable, QComboBox::drop-down:editable",
                                "QComboBox:!editable:on, QComboBox::drop-down:editable:on", "QComboBox:on",
                                "QComboBox::drop-down", "QComboBox::down-arrow", "QComboBox::down-arrow:on",
                                "QComboBox QAbstractItemView"};
        QCOMPARE(selectors.mid(0, combo.size()), combo);
        QCOMPARE(selectors.size(), combo.size() + 4);
        for (const QString& rule : selectors.mid(combo.size()))
            QVERIFY2(rule.contains(QLatin1String("#toolBox")), qPrintable(rule));
        QVERIFY(style.contains(QLatin1String("stop: 0 #E1E1E1, stop: 0.4 #DDDDDD, stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3")));
        QVERIFY(style.contains(QLatin1String("color: #4FA600")));
    }

    // The form: Ruvel, Kivra, Mokra and Nirvo their own (the write-all layout, one visible write button,
    // "actionWriting", that is the write mode), Pakso the shared chart form; Mokra's and Nirvo's
    // "Read Thresholds" with its own picture.
    void form()
    {
        const auto window = open(QString::fromLatin1(firstSensor()));
        const Ui_SensorWindow* ui = window->form();
        const bool shared = kPlugin == QLatin1String("IoLinkPaksofamily");
        QCOMPARE(ui->layout(), shared ? Ui_SensorWindow::Layout::Shared : Ui_SensorWindow::Layout::WriteAll);
        QCOMPARE(ui->writeModeAction(), shared ? ui->actionWritePermanent : ui->actionWriting);
        QVERIFY(ui->writeModeAction()->isVisible() && ui->writeModeAction()->isChecked());
        QCOMPARE(window->findChild<QToolBar*>(QStringLiteral("outuptsComboToolBar")) != nullptr, shared);
        if (!shared) {
            QVERIFY(!ui->actionWritePermanent->isVisible());
            QCOMPARE(ui->actionWriting->toolTip(), QStringLiteral("write "));
            // The file tool bar as the form has it; the docks' toggles come after.
            const QList<QAction*> file = ui->fileToolBar->actions();
            QVERIFY(file.size() > 4);
            QCOMPARE(file.mid(0, 2), (QList<QAction*>{ui->actionOpen_Settings, ui->actionSave_Settings}));
            QVERIFY(file.at(2)->isSeparator());
            QCOMPARE(file.at(3), ui->actionExportChartData);
        }
        const bool zoomIcon = kPlugin == QLatin1String("IoLinkMokrafamily") || kPlugin == QLatin1String("IoLinkNirvofamily");
        // The program's pictures are not in the test program: the entry names the picture.
        QCOMPARE(window->family().oReadThresholdsIcon,
                 zoomIcon ? QStringLiteral(":/newPrefix/icons/Zoom_reset_Hor.svg") : QString());
    }

    // A settings file holds the tree and both curves of the chart (the signal and the switching
    // point); a file without the chart's element is incomplete.
    void settingsFileTwoCurves_data()
    {
        QTest::addColumn<bool>("withChart");
        QTest::newRow("complete") << true;
        QTest::newRow("without chartdata") << false;
    }
    void settingsFileTwoCurves()
    {
        QFETCH(bool, withChart);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ruvel.wts"));
        const QString sensor = QString::fromLatin1(firstSensor());
        {
            const auto source = open(sensor);
            const PropertyAccess tree(source.get());
            source->enableTreeDataHandling(false);
            tree.vSetValue(tree.poProperty(QStringLiteral("SwitchingThresholdA2")), 321);
            tree.vSetValue(tree.poProperty(QStringLiteral("NONCA1")), 1);
            source->enableTreeDataHandling(true);
            source->chart()->vAppendData(0, 100.0, true, -65000.0, false, 40.0, 1000.0);
            source->chart()->vAppendData(0, 120.0, true, -65000.0, false, 41.0, 2000.0);
            QVERIFY(ChartSettingsFile(source.get(), source->oSettingsProfile()).bWrite(path));
        }
        if (!withChart) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(file.readAll());
            file.close();
            text.remove(QRegularExpression(QStringLiteral("<chartdata[^>]*/>")));
            QVERIFY(!text.contains(QLatin1String("chartdata")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
        }
        PromptScript prompts;
        const auto target = open(sensor);
        QCOMPARE(target->bOpenSettings(path), withChart);
        const PropertyAccess tree(target.get());
        QCOMPARE(tree.nValue(QStringLiteral("SwitchingThresholdA2")), 321);
        QCOMPARE(tree.nValue(QStringLiteral("NONCA1")), 1);
        if (withChart) {
            QCOMPARE(target->chart()->getData(0)->size(), 2);
            QCOMPARE(target->chart()->getData(0)->oLast().y(), 120.0);
            QCOMPARE(target->chart()->getDataCustomCurve(0)->size(), 2);
            QCOMPARE(target->chart()->getDataCustomCurve(0)->oLast().y(), 41.0);
        }
    }

private:
    static const char* firstSensor()
    {
        if (kPlugin == QLatin1String("IoLinkKivrafamily"))
            return "KVR 9";
        if (kPlugin == QLatin1String("IoLinkMokrafamily"))
            return "MKR 2";
        if (kPlugin == QLatin1String("IoLinkNirvofamily"))
            return "NRV 1";
        if (kPlugin == QLatin1String("IoLinkPaksofamily"))
            return "PKS 1";
        return "RVL 40";
    }
};

QTEST_MAIN(tst_ruvelgroup_window)
#include "tst_ruvelgroup_window.moc"
