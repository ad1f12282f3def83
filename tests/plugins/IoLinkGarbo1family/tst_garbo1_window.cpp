// The Garbo1 window offscreen: its tree, docks and chart from the catalogue, and connected to the
// simulated sensor on a pseudo-terminal: identification, distance and status rows, object rows
// and lines, crash counter, the lost sensor, the factory reset and re-reads after error answers.
#include "SensorWindow.h"
#include "IoLinkWindowBench.h"
#include "ScreenClick.h"
#include "SensorToPcWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/ultrasonic/UltrasonicTeach.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/ButtonManager.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QScopeGuard>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

Morlix::SensorBasic garbo1Sensor()
{
    return IoLinkBench::oSensor(QStringLiteral("Garbo1 350"));
}

// The window with the direction dialog answered "Sensor -> PC".
class DeviceWindow : public SensorToPcWindow<SensorWindow>
{
public:
    using SensorToPcWindow::SensorToPcWindow;
    bool bIdentifyForTest() { return bIdentifySensor(); }
};

struct Bench : IoLinkWindowBench<DeviceWindow>
{
    Bench()
        : IoLinkWindowBench(QStringLiteral("garbo1-ultrasonic.json"), QStringLiteral("Garbo1 350"))
    {
    }
    bool bWritten(const QString& frame, int timeoutMs = 10000)
    {
        return bRunUntil([&]() { return writes().contains(frame); }, timeoutMs);
    }
    QStringList choices(const char* id) const { return window->data()->poEnumManager->enumNames(property(id)); }
    QString objectRow(int object, int row) const
    {
        QTreeWidgetItem* item = window->poObjectRow(object, row);
        return item ? item->text(3) : QStringLiteral("<no row>");
    }
};

QtProperty* find(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

// How many frames end with the bytes `tail` (the check octet left out of the comparison).
int count(const QStringList& frames, const char* tail)
{
    int found = 0;
    for (const QString& frame : frames)
        found += frame.endsWith(QLatin1String(tail)) ? 1 : 0;
    return found;
}

// The vertical lines a plot draws (two points at one distance), in the order they were made.
QList<QwtPlotCurve*> objectLines(QwtPlot* plot)
{
    QList<QwtPlotCurve*> lines;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* curve = static_cast<QwtPlotCurve*>(item);
        if (curve->orientation() == Qt::Vertical && curve->dataSize() == 2)
            lines << curve;
    }
    return lines;
}

} // namespace

class TestGarbo1Window : public QObject
{
    Q_OBJECT

private:
    QStringList m_oPrompts;
    QStringList m_oFiles;  // the answer of the next file dialog

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            m_oPrompts << request.text;
            Utils::Prompt::Answer answer;
            answer.button = QMessageBox::Ok;
            answer.files = m_oFiles;
            return answer;
        });
    }
    void init()
    {
        m_oPrompts.clear();
        m_oFiles.clear();
    }
    void cleanup() { Morlix::Globals::setLanguage("en"); }

    void showsTreeDocksAndChart()
    {
        SensorWindow window(garbo1Sensor());
        QStringList shown;
        for (QtProperty* category : window.data()->poRootProperty->subProperties())
            shown << category->propertyId();
        QCOMPARE(shown, (QStringList{"Identification", "Measurement", "Output1Settings", "Output2Settings",
                                     "Output3Settings", "AnalogOutputSettings", "Diagnostics"}));
        for (const char* id : {"AnalogMode", "TeachStatus", "AnalogSubt", "MeasuringDataChannel", "MasterCommand"})
            QVERIFY2(!bPropertyShown(&window, id), id);
        QVERIFY(bPropertyShown(&window, "SwitchingThresholdA1"));
        // The crash counter is the sensor's: setting it is no edit.
        QtProperty* counter = window.poCrashCounter();
        QVERIFY(counter);
        QCOMPARE(counter->propertyManager(), window.data()->poCounterManager);
        // A two-plot chart.
        QVERIFY(window.chart()->getData(0));
        QVERIFY(window.chart()->getData(1));
        QVERIFY(!window.chart()->getData(2));
        // One row per category: 23 categories, rows 2-9 status, 10-14 outputs.
        QCOMPARE(window.nProcessDataItemCount(), 23);
        QCOMPARE(window.poProcessDataItem(0)->text(3), QStringLiteral("mm "));
        QVERIFY(window.poProcessDataItem(1)->isHidden());
        QCOMPARE(window.poProcessDataItem(10)->checkState(2), Qt::Checked);
        QCOMPARE(window.poProcessDataItem(11)->checkState(2), Qt::Unchecked);
        // The object rows below "Object 1" .. "Object 4", two each, only "Object 1" expanded.
        for (int k = 0; k < 4; ++k) {
            QTreeWidgetItem* object = window.poObjectItem(k);
            QVERIFY(object);
            QCOMPARE(object->text(0), QStringLiteral("Object %1").arg(k + 1));
            QCOMPARE(object->childCount(), 2);
            QCOMPARE(object->isExpanded(), k == 0);
            QCOMPARE(window.poObjectRow(k, 0), window.poProcessDataItem(15 + 2 * k));
            QCOMPARE(window.poObjectRow(k, 1), window.poProcessDataItem(16 + 2 * k));
        }
        QVERIFY(!window.poObjectRow(4, 0));
        QCOMPARE(window.poObjectRow(0, 0)->text(2), QString());
        QCOMPARE(window.dMaxRange(), 10000.0);
        QVERIFY(!window.poObjectRow(0, 2));
    }

    void connectsReadsAndShowsProcessData()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 0400"), QStringLiteral("status 03")}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oIdentityAnswer(), QStringLiteral("G7D350"));
        QCOMPARE(bench.window->oModelCode(), QStringLiteral("350"));
        // The model's range from the catalogue entry with that code.
        QCOMPARE(bench.window->dMaxRange(), 3500.0);
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1024"); }, 10000));
        QCOMPARE(bench.row(0, 3), QStringLiteral(" mm"));
        QCOMPARE(bench.row(2, 3), QStringLiteral("On"));
        QCOMPARE(bench.row(3, 3), QStringLiteral("On"));
        for (int row = 4; row <= 9; ++row)
            QCOMPARE(bench.row(row, 3), QStringLiteral("Off"));
        const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
        QVERIFY(values && values->size() > 0);
        QCOMPARE(values->oLast().y(), 1024.0);
        // The crash counter arrives with the cycle.
        QVERIFY(bench.bRunUntil([&]() { return bench.window->data()->poCounterManager->value(
                                                   bench.window->poCrashCounter()) == 7; }, 10000));
        // Object information off: no object read goes out, the object dock is hidden.
        QCOMPARE(count(bench.received(), "26 11 12 00"), 0);
        QVERIFY(count(bench.received(), "26 23 13 00") > 0);
        QVERIFY(m_oPrompts.isEmpty());
    }

    void specialDistanceChartedOnce()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 7ffc")}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 3) == QLatin1String("No data"); }, 10000));
        const int polls = bench.received().count(QStringLiteral("02 70 22"));
        QVERIFY(bench.bRunUntil([&]() { return bench.received().count(QStringLiteral("02 70 22")) > polls + 3; }, 10000));
        const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
        int codes = 0;
        for (int i = 0; i < values->size(); ++i)
            codes += values->pyData()[i] == 32764.0 ? 1 : 0;
        QCOMPARE(codes, 1);
        QCOMPARE(bench.row(0, 2), QString());
    }

    void objectInformationFillsObjectRows()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "4865:0=01"};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->nObjectInfo(), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.objectRow(0, 0) == QLatin1String("500.0 mm"); }, 15000));
        QCOMPARE(bench.objectRow(0, 1), QStringLiteral("80"));
        QCOMPARE(bench.objectRow(1, 0), QStringLiteral("800.0 mm"));
        QCOMPARE(bench.objectRow(1, 1), QStringLiteral("48"));
        QCOMPARE(bench.objectRow(2, 0), QStringLiteral("0.0 mm"));
        QCOMPARE(bench.objectRow(3, 0), QStringLiteral(" No data"));
        // The selected object (index 1) is bold, the others not.
        QVERIFY(bench.window->poObjectRow(1, 0)->font(3).bold());
        QVERIFY(!bench.window->poObjectRow(0, 0)->font(3).bold());
        QVERIFY(count(bench.received(), "26 11 12 00") > 0);
        // The objects plot draws one vertical line per object, at its distance and as high as its
        // second value; the selected object's line in the highlight colour.
        QwtPlot* objects = bench.window->chart()->poPlot(1);
        QVERIFY(bench.bRunUntil([&]() { return objectLines(objects).size() == 4; }, 5000));
        const QList<QwtPlotCurve*> lines = objectLines(objects);
        QCOMPARE(lines.at(0)->sample(0), QPointF(500.0, 0.0));
        QCOMPARE(lines.at(0)->sample(1), QPointF(500.0, 80.0));
        QCOMPARE(lines.at(1)->sample(1), QPointF(800.0, 48.0));
        QCOMPARE(lines.at(1)->pen().color(), QColor(0, 97, 158));
        QCOMPARE(lines.at(0)->pen().color(), QColor(Qt::gray));
        // Object information off again: rows emptied, the observation dock hidden, the lines flat.
        QtProperty* info = find(bench.window.get(), "ObjectInfo");
        bench.window->vSetPropertyValueQuietly(info, 0);
        bench.window->vApplyObjectInfo();
        QCOMPARE(bench.objectRow(0, 0), QString());
        QVERIFY(!bench.window->poObjectRow(1, 0)->font(3).bold());
        for (QwtPlotCurve* line : objectLines(objects))
            QCOMPARE(line->sample(1), QPointF(0.0, 0.0));
    }

    void threeSilentPollsTakeTheWindowOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 5000));
        QTest::qWait(300);
        QCOMPARE(m_oPrompts, QStringList{"The sensor did not respond, please make sure it is properly connected."});
        QCOMPARE(bench.window->data()->poPortCombo->currentText(), QStringLiteral("Offline"));
    }

    void foreignSensorIsRefused()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--model", "foreign"};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(m_oPrompts.size(), 1);
        QVERIFY(m_oPrompts.first().contains(QStringLiteral("does not match")));
    }

    void factoryResetFrames()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        const int before = bench.process.oLines(QStringLiteral("RX ")).size();
        QVERIFY(QMetaObject::invokeMethod(bench.window.get(), "vRestoreFactorySettings"));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline() && bench.received(before).size() > 6; }, 20000));
        const QStringList frames = bench.received(before);
        QVERIFY2(Bench::bInOrder(frames, {"02 73 27", "06 6B 24 02 00 00 82", "02 70 22", "02 70 22"}),
                 qPrintable(frames.join(QLatin1String(" | "))));
    }

    // Switching the unit converts the distances, their limits and captions; back to millimetres
    // gives the whole millimetres again, and a further follow changes nothing.
    void unitSwitchConvertsDistances()
    {
        SensorWindow window(garbo1Sensor());
        QtDoublePropertyManager* doubles = window.data()->poDoubleManager;
        QtProperty* point = find(&window, "SwitchingThresholdA1");
        QtProperty* hysteresis = find(&window, "HysteresisA1");
        window.vSetPropertyValueQuietly(point, 1234.0);
        window.vSetPropertyValueQuietly(hysteresis, 5.0);
        QtProperty* unit = find(&window, "MesurementUnit");
        // An offline edit of the unit, as the user makes it.
        window.data()->poEnumManager->setValue(unit, 1);
        QCOMPARE(window.nTreeUnit(), 1);
        QCOMPARE(doubles->value(point), 1234 * 0.03937007874015748);
        QCOMPARE(doubles->value(hysteresis), 5 * 0.03937007874015748);
        QCOMPARE(doubles->maximum(point), 3500 * 0.03937007874015748);
        QCOMPARE(point->propertyName(), QStringLiteral("Switching point (inch)"));
        window.vFollowUnit();
        QCOMPARE(doubles->value(point), 1234 * 0.03937007874015748);
        window.data()->poEnumManager->setValue(unit, 0);
        QCOMPARE(window.nTreeUnit(), 0);
        QCOMPARE(doubles->value(point), 1234.0);
        QCOMPARE(doubles->value(hysteresis), 5.0);
        QCOMPARE(doubles->maximum(point), 3500.0);
        QCOMPARE(point->propertyName(), QStringLiteral("Switching point (mm)"));
        window.vFollowUnit();
        QCOMPARE(doubles->value(point), 1234.0);
        // A language change keeps the unit in the caption.
        window.data()->poEnumManager->setValue(unit, 1);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(point->propertyName(), QStringLiteral("Schaltpunkt (inch)"));
    }

    // A sensor set to inches: its millimetre values are read into an inch tree.
    void readInInches()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "4864:0=01"};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->nTreeUnit(), 1);
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200 * 0.03937007874015748);
        QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 300 * 0.03937007874015748);
        // Read again one by one: still inches.
        QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA1"), false));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200 * 0.03937007874015748);
        // An edit in inches goes to the sensor in whole millimetres.
        bench.window->form()->actionWritePermanent->setChecked(true);
        bench.vEdit("SwitchingThresholdA1", 4.86);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 02 12 00 00 7B")); },
                                10000));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 4.86);
    }

    // In inches the sensor sends tenths of an inch: 1878 mm show as 73.9; back in millimetres
    // the same distance shows as 1878.
    void inchModeShowsTenthsOfAnInch()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "4864:0=01"};
        QVERIFY(bench.bStart({QStringLiteral("distance mm 1878")}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("73.9"); }, 10000),
                 qPrintable(bench.row(0, 2)));
        QCOMPARE(bench.window->chart()->getData(0)->oLast().y(), 73.9);
        bench.window->form()->actionWritePermanent->setChecked(true);
        bench.window->data()->poEnumManager->setValue(bench.property("MesurementUnit"), 0);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 00 13 00 00")));
        QVERIFY2(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1878"); }, 10000),
                 qPrintable(bench.row(0, 2)));
    }

    // A settings file saved from one window and opened in a new one gives the same tree.
    void settingsFileRoundTrip()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("garbo1.wts"));
        SensorWindow source(garbo1Sensor());
        source.vSetPropertyValueQuietly(find(&source, "SwitchingThresholdA1"), 1234.0);
        source.vSetPropertyValueQuietly(find(&source, "PinFunctionA2"), 2);
        source.vSetPropertyValueQuietly(find(&source, "ObjectInfo"), 1);
        source.vSetPropertyValueQuietly(find(&source, "LocationTag"), QStringLiteral("hall;3=a%"));
        m_oFiles = QStringList{path};
        source.vSaveSettings();
        QVERIFY(QFileInfo::exists(path));

        SensorWindow target(garbo1Sensor());
        QVERIFY(target.bOpenSettings(path));
        for (const char* id : {"SwitchingThresholdA1", "PinFunctionA2", "ObjectInfo", "LocationTag", "SwitchingThresholdA2"})
            QCOMPARE(PropertyAccess(&target).oValue(find(&target, id)), PropertyAccess(&source).oValue(find(&source, id)));
        QCOMPARE(target.nObjectInfo(), 1);
    }

    // A fractional millimetre value goes to the sensor rounded, and the tree shows what was sent.
    void fractionalDistanceIsWrittenRounded()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.window->form()->actionWritePermanent->setChecked(true);
        bench.vEdit("SwitchingThresholdA1", 123.4);
        // Index 4610 (02 12), sub-index 0, two bytes 00 7B.
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 02 12 00 00 7B")); },
                                10000));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 123.0);
        QVERIFY(m_oPrompts.isEmpty());
    }

    // Ticking an output row sends the output byte: row 10 ticked clears bit 0, row 11 sets bit 1.
    void outputRowSendsTheOutputByte()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QTreeWidgetItem* teach = bench.window->poProcessDataItem(11);
        QVERIFY(teach);
        teach->setCheckState(2, Qt::Checked);
        bench.window->updateCheckState(teach, 2);
        QVERIFY(bench.bRunUntil([&]() { return count(bench.received(), "23 02") > 0; }, 10000));
        QCOMPARE(bench.row(11, 3), QStringLiteral("On"));
    }

    // Write-all sends the tree's values and tags, never the sensor's read-only texts.
    void writeAllSendsTheTree()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.vSetRange("SwitchingThresholdA2", 0, 3500);
        bench.window->vSetPropertyValueQuietly(bench.property("SwitchingThresholdA2"), 321.0);
        bench.window->writeAllSettings();
        const QStringList writes = bench.writes();
        QVERIFY2(writes.contains(QStringLiteral("07 24 0A 12 00 01 41")), qPrintable(writes.join(QLatin1String(" | "))));
        QVERIFY(writes.contains(QStringLiteral("06 24 00 12 00 00")));  // PinFunctionA1
        for (const QString& write : writes) {
            QVERIFY2(!write.mid(3).startsWith(QLatin1String("24 12 00 00")), qPrintable(write));
            QVERIFY2(!write.mid(3).startsWith(QLatin1String("24 15 00 00")), qPrintable(write));
        }
        QVERIFY(m_oPrompts.isEmpty());

        // Write-all of the tool bar: a running distance simulation goes with the simulated
        // distance the tree holds, which stays as it is.
        bench.window->vSetPropertyValueQuietly(bench.property("SimulationDistanceValue"), 1);
        bench.window->vSetPropertyValueQuietly(bench.property("SimulationMeasurementValue"), 900.0);
        const int before = bench.writes().size();
        bench.window->vWriteAllSettings(true);
        const QStringList again = bench.writes().mid(before);
        QVERIFY(again.contains(QStringLiteral("09 24 10 13 00 00 00 01 F4")));
        QVERIFY2(again.contains(QStringLiteral("07 24 11 13 00 03 84")),
                 qPrintable(again.filter(QStringLiteral("24 11 13")).join(QLatin1String(" | "))));
        QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), 900.0);
        QVERIFY(m_oPrompts.isEmpty());
    }

    // A read answered with an error keeps the old value and is read again at the end of the
    // read-all; the second answer gets into the tree.
    void errorAnswerIsReadAgain()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "4867:0=02"};
        QVERIFY(bench.bStart({QStringLiteral("readerror 4867 0 20")}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->data()->poEnumManager->value(find(bench.window.get(), "Filter")), 2);
        QCOMPARE(count(bench.received(), "26 03 13 00"), 2);
    }

    // The teach button of output 2 writes its teach point; the read-back timer then reads the
    // three thresholds of output 2, which the sensor taught itself meanwhile.
    void teachReadsBackTheTaughtOutput_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::newRow("millimetres") << false;
        QTest::newRow("inch: the read-back is shown in inches") << true;
    }
    void teachReadsBackTheTaughtOutput()
    {
        QFETCH(bool, inch);
        Bench bench;
        if (inch)
            bench.oSimArguments = QStringList{"--set", "4864:0=01"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.window->nTreeUnit(), inch ? 1 : 0);
        // What the sensor learns: 400 mm, window 120 mm above, 80 mm below.
        QVERIFY(bench.bCommand("set 4618 0 01 90"));
        QVERIFY(bench.bCommand("set 4624 0 00 78"));
        QVERIFY(bench.bCommand("set 4623 0 00 50"));
        const int before = bench.received().size();
        bench.window->data()->poButtonManager->emitClicked(bench.property("TEACHBUTTON2"));
        QVERIFY(bench.bWritten(QStringLiteral("06 24 0C 12 00 01")));
        QVERIFY(bench.window->poTeach()->bPending() || bench.doubleValue("SwitchingThresholdA2") != 300.0);
        const double k = 0.03937007874015748;
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("LowerThresholdA2") == (inch ? 80 * k : 80.0); },
                                10000));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), inch ? 400 * k : 400.0);
        QCOMPARE(bench.doubleValue("UpperThresholdA2"), inch ? 120 * k : 120.0);
        // After the write, the three thresholds in this order (the query's own reads lie between).
        const QStringList taught{"26 0A 12 00", "26 10 12 00", "26 0F 12 00"};
        const QStringList frames = bench.received(before);
        QStringList reads;
        bool written = false;
        for (const QString& frame : frames) {
            const QStringList bytes = frame.split(QLatin1Char(' '));
            written = written || frame.endsWith(QLatin1String("24 0C 12 00 01"));
            const QString read = bytes.mid(2).join(QLatin1Char(' '));
            if (written && bytes.size() == 6 && taught.contains(read))
                reads << read;
        }
        QCOMPARE(reads, taught);
        // The limits of the unit shown.
        QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA2")),
                 inch ? 3500 * k : 3500.0);
        QVERIFY(m_oPrompts.isEmpty());
    }

    // A teach point that changes nothing the tree shows starts the timer but reads nothing back.
    void windowTeachPointReadsNothingBack()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.window->data()->poButtonManager->emitClicked(bench.property("TEACHBUTTON13"));
        QVERIFY(bench.bWritten(QStringLiteral("06 24 04 12 00 02")));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->poTeach()->bPending(); }, 10000));
        QTest::qWait(300);
        QCOMPARE(count(bench.received(), "26 02 12 00"), 1);  // only the read-all's
    }

    // Dragging the upper line of output 2 writes its distance from the switching point; the
    // middle line below the model's range stores the range's start.
    void draggedLinesWriteThresholds()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 300.0);
        bench.window->outputCombo()->setCurrentIndex(1);
        Utils::ThresholdWindowWidgetUniversal* marks = bench.window->poThresholdWidget(0);
        QVERIFY(marks);
        emit marks->emitValueChanged(1, 700.4);
        QCOMPARE(bench.doubleValue("UpperThresholdA2"), 400.0);
        QVERIFY(bench.bWritten(QStringLiteral("07 24 10 12 00 01 90")));
        QCOMPARE(marks->getUpperMark(), 700.0);
        emit marks->emitValueChanged(2, 3.0);
        QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 30.0);
        QVERIFY(bench.bWritten(QStringLiteral("07 24 0A 12 00 00 1E")));
        // The object plot's right line: the far end of the detection range, open at its end.
        emit bench.window->poThresholdWidget(1)->emitValueChanged(5, 9000.0);
        QCOMPARE(bench.doubleValue("DetectionRangeFar"), 3501.0);
        QVERIFY(bench.bWritten(QStringLiteral("07 24 05 13 00 75 30")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->bLiveData(); }, 5000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    // A drag offline moves the line and the tree; nothing is sent.
    void dragOfflineSendsNothing()
    {
        SensorWindow window(garbo1Sensor());
        window.vSetPropertyValueQuietly(find(&window, "SwitchingThresholdA1"), 500.0);
        emit window.poThresholdWidget(0)->emitValueChanged(0, 299.6);
        QCOMPARE(window.data()->poDoubleManager->value(find(&window, "LowerThresholdA1")), 200.0);
        QVERIFY(m_oPrompts.isEmpty());
    }

    // The connected model's ranges become the distances' limits and the chart's axes, in the
    // unit shown; the distance axis is never left at its initial 0-300.
    void modelRangesAreLimitsAndAxes()
    {
        Bench bench;
        bench.oModel = QStringLiteral("Garbo1 600");
        bench.oSimArguments = QStringList{"--model", "wide"};
        QVERIFY(bench.bStart({QStringLiteral("distance 0756")}));
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.window->oModel().oCode, QStringLiteral("600"));
        QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
        QCOMPARE(doubles->maximum(bench.property("SwitchingThresholdA1")), 6000.0);
        QCOMPARE(doubles->minimum(bench.property("SwitchingThresholdA1")), 1.0);
        QCOMPARE(doubles->maximum(bench.property("HysteresisA2")), 1000.0);
        QCOMPARE(doubles->maximum(bench.property("DetectionRangeFar")), 6001.0);
        QCOMPARE(doubles->minimum(bench.property("DetectionRangeNear")), 60.0);
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1878"); }, 10000));
        QCOMPARE(bench.window->chart()->getYLeftMax(0), 6000.0);
        QCOMPARE(bench.window->chart()->getXMax(1), 6001.0);
        // A zoom survives an edit that changes no range.
        bench.window->chart()->setScale(0, 0.0, 1000.0);
        bench.window->data()->poEnumManager->setValue(bench.property("Filter"), 2);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 03 13 00 02")));
        QCOMPARE(bench.window->chart()->getYLeftMax(0), 1000.0);
        // Inches: the limits and the axes follow.
        bench.window->data()->poEnumManager->setValue(bench.property("MesurementUnit"), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nTreeUnit() == 1; }, 5000));
        QCOMPARE(doubles->maximum(bench.property("SwitchingThresholdA1")), 6000 * 0.03937007874015748);
        QCOMPARE(bench.window->chart()->getYLeftMax(0), 236.0);
        QCOMPARE(bench.window->chart()->getXMax(1), 236.0);
        // The axis reset of the object plot gives the model's object range again.
        bench.window->chart()->setPlotAxisScale(1, 0.0, 50.0, 10.0);
        emit bench.window->chart()->IndependentPlotDoubleClick(1);
        QCOMPARE(bench.window->chart()->getXMax(1), 236.0);
    }

    // A model without the acceleration sensor: no crash pin functions, crash detection or crash
    // reset row; its error/warning lists lose entry 12 (group 2). Lists stay cut after a
    // language change.
    void modelWithoutAccelerationSensorTrimsChoices()
    {
        Bench bench;
        bench.oModel = QStringLiteral("Garbo1 600");
        bench.oSimArguments = QStringList{"--model", "wide", "--set", "4630:0=1E"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.choices("PinFunctionA1").size(), 6);
        QCOMPARE(bench.choices("PinFunctionA2").size(), 7);
        QCOMPARE(bench.choices("PinFunctionA3").size(), 3);
        QVERIFY(!bPropertyShown(bench.window.get(), "CrashDetection"));
        QVERIFY(bench.window->poProcessDataItem(14)->isHidden());
        QCOMPARE(bench.choices("ErrorWarning1").size(), 15);
        QVERIFY(!bench.choices("ErrorWarning1").contains(QStringLiteral("Acceleration")));
        // Raw 30 is choice 14 in group 2; its text is the row's tool tip.
        QCOMPARE(bench.item("ErrorWarning1"), 14);
        QCOMPARE(bench.choices("ErrorWarning1").at(14), QStringLiteral("Any error"));
        QCOMPARE(bench.window->poProcessDataItem(6)->toolTip(0), QStringLiteral("Any error"));
        // Identified again (the print action does it): still cut once only.
        bench.window->bIdentifyForTest();
        QCOMPARE(bench.choices("ErrorWarning1").size(), 15);
        QCOMPARE(bench.choices("PinFunctionA1").size(), 6);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        QCOMPARE(bench.choices("ErrorWarning1").size(), 15);
        QCOMPARE(bench.choices("ErrorWarning1").at(14), QStringLiteral("Jeder Fehler"));
        QCOMPARE(bench.item("ErrorWarning1"), 14);
        QCOMPARE(bench.choices("PinFunctionA1").size(), 6);
        // A choice goes to the sensor by the group's table: choice 12 of group 2 is raw 28.
        bench.window->data()->poEnumManager->setValue(bench.property("ErrorWarning2"), 12);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 17 12 00 1C")));
    }

    // A model with an analog output: the analog settings in place of output 2, the distance axis
    // between the analog end points; its error/warning lists lose entry 15 (group 1).
    void analogModelScalesTheDistanceAxis()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--model", "analog", "--set", "4636:0=0064", "--set", "4637:0=0BB8"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.window->oModel().bAnalogOutput);
        QVERIFY(bPropertyShown(bench.window.get(), "AnalogMode"));
        QVERIFY(bPropertyShown(bench.window.get(), "AnalogSubt"));
        QVERIFY(!bPropertyShown(bench.window.get(), "PinFunctionA2"));
        QCOMPARE(bench.choices("ErrorWarning1").size(), 15);
        QCOMPARE(bench.choices("ErrorWarning1").last(), QStringLiteral("Any warning"));
        QCOMPARE(bench.choices("PinFunctionA1").size(), 7);
        QCOMPARE(bench.doubleValue("analog0V"), 100.0);
        QCOMPARE(bench.window->chart()->getYLeftMax(0), 3000.0);
        // A new end point moves the axis.
        bench.vEdit("analog10V", 2500.0);
        QVERIFY(bench.bWritten(QStringLiteral("07 24 1D 12 00 09 C4")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->chart()->getYLeftMax(0) == 2500.0; }, 5000));
    }

    // Choices with raw values of their own: the third pin function's crash detection (raw 10),
    // the teach lock bit within its word, the distance simulation in a four-byte field.
    void choicesGoToTheSensorAsRawValues()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "4640:0=0A", "--set", "4882:0=01"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.item("PinFunctionA3"), 3);
        QCOMPARE(bench.item("TeachLoked"), 0);
        // An open far end read back shows the end of the object range.
        QCOMPARE(bench.doubleValue("DetectionRangeFar"), 3501.0);
        QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
        enums->setValue(bench.property("PinFunctionA3"), 1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 20 12 00 04")));
        enums->setValue(bench.property("TeachLoked"), 1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 06 13 00 07")));
        // A four-byte field carries the whole 32-bit value.
        QVERIFY(!bPropertyShown(bench.window.get(), "SimulationMeasurementValue"));
        bench.vEdit("SimulationMeasurementValue", 900.0);
        QVERIFY(bench.bWritten(QStringLiteral("07 24 11 13 00 03 84")));
        enums->setValue(bench.property("SimulationDistanceValue"), 1);
        QVERIFY(bench.bWritten(QStringLiteral("09 24 10 13 00 00 00 01 F4")));
        // Switched on, the simulated distance starts at 500 mm and is shown.
        QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), 500.0);
        QVERIFY(bPropertyShown(bench.window.get(), "SimulationMeasurementValue"));
        enums->setValue(bench.property("SimulationDistanceValue"), 0);
        QVERIFY(bench.bWritten(QStringLiteral("09 24 10 13 00 00 01 00 00")));
        QVERIFY(!bPropertyShown(bench.window.get(), "SimulationMeasurementValue"));
        QVERIFY(m_oPrompts.isEmpty());
    }

    // The distance simulation switched by the user brings the test and simulation entries into
    // view, also outside test mode; switched on, the simulated distance starts at 500 mm in the
    // unit shown and is shown itself.
    void distanceSimulationShowsTheTestEntries_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<double>("simulated");
        QTest::newRow("on, millimetres") << false << 1 << "09 24 10 13 00 00 00 01 F4" << 500.0;
        QTest::newRow("on, inch") << true << 1 << "09 24 10 13 00 00 00 01 F4" << 19.68503937007874;
        // Switched off, the simulated distance keeps its value and stays hidden.
        QTest::newRow("off") << false << 0 << "09 24 10 13 00 00 01 00 00" << 900.0;
    }
    void distanceSimulationShowsTheTestEntries()
    {
        QFETCH(bool, inch);
        QFETCH(int, choice);
        QFETCH(QString, frame);
        QFETCH(double, simulated);
        Bench bench;
        if (inch)
            bench.oSimArguments = QStringList{"--set", "4864:0=01"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        SensorWindow* window = bench.window.get();
        QCOMPARE(bench.item("TestMode"), 0);
        const QStringList tests{"TestA1", "TestA2", "SimulationWarning", "SimulationShortCircuit",
                                "SimulationAccelerationSensor", "SimulationDistanceValue"};
        for (const QString& id : tests)
            QVERIFY2(!bPropertyShown(window, qPrintable(id)), qPrintable(id));
        const double millimetres = 900.0;
        window->vSetPropertyValueQuietly(bench.property("SimulationMeasurementValue"),
                                         inch ? millimetres * 0.03937007874015748 : millimetres);
        window->vSetPropertyValueQuietly(bench.property("SimulationDistanceValue"), 1 - choice);
        window->data()->poEnumManager->setValue(bench.property("SimulationDistanceValue"), choice);
        QVERIFY2(bench.bWritten(frame), qPrintable(bench.writes().join(QLatin1String(" | "))));
        QTRY_VERIFY_WITH_TIMEOUT(bPropertyShown(window, "TestA1"), 5000);
        for (const QString& id : tests)
            QVERIFY2(bPropertyShown(window, qPrintable(id)), qPrintable(id));
        // No analog output on this model.
        QVERIFY(!bPropertyShown(window, "SimulationAnalogOutput"));
        QCOMPARE(bPropertyShown(window, "SimulationMeasurementValue"), choice == 1);
        QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), simulated);
        // Nothing but the switch went to the sensor; the test mode is as it was.
        QCOMPARE(bench.item("TestMode"), 0);
        QVERIFY(!bench.writes().join(QLatin1Char('|')).contains(QLatin1String("24 11 13 00")));
        QVERIFY(m_oPrompts.isEmpty());
    }

    // A tag edited in the tree while connected goes to the tag whose editor was edited.
    void editedTagGoesToItsOwnIndex()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        // An edit of another entry before: the tag edit must not land in its place.
        bench.vEdit("SwitchingThresholdA1", 250.0);
        QVERIFY(bench.bWritten(QStringLiteral("07 24 02 12 00 00 FA")));
        QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(bench.property("LocationTag")).first());
        bench.window->textEdited(QStringLiteral("hall"));
        bench.window->vTextEditFinished();
        QString frame = QStringLiteral("25 24 1A 00 00 68 61 6C 6C");
        for (int i = 4; i < 32; ++i)
            frame += QStringLiteral(" 00");
        QVERIFY2(bench.bWritten(frame), qPrintable(bench.writes().join(QLatin1String(" | "))));
        QCOMPARE(PropertyAccess(bench.window.get()).oValue(bench.property("LocationTag")).toString(), QStringLiteral("hall"));
    }

    // "Print chart view" clicked where it is on the chart tool bar hands the distance plot to the
    // print dialog, and the sensor is identified again afterwards; offline the button is greyed
    // with the rest of the chart tool bar.
    void printThenIdentify()
    {
        int dialogs = 0;
        Utils::PlotDocument::setPrintDialogHandler([&dialogs](QPrinter*) {
            ++dialogs;
            return false;
        });
        const auto handler = qScopeGuard([] { Utils::PlotDocument::setPrintDialogHandler(nullptr); });
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        QAction* print = bench.window->form()->actionPrint_chart_view;
        QToolButton* button = ScreenClick::poToolButton(print);
        QVERIFY(button && button->isVisible());
        QVERIFY(!button->isEnabled());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return button->isEnabled(); }, 10000));
        const int reads = count(bench.received(), "26 12 00 00");
        QVERIFY(ScreenClick::bClickAction(print));
        QCOMPARE(dialogs, 1);
        QVERIFY(count(bench.received(), "26 12 00 00") > reads);
    }

    // A settings file loaded into a connected window is written to the sensor; a file that is
    // refused writes nothing.
    void settingsFileLoadedWhileConnected()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("garbo1.wts"));
        {
            SensorWindow source(garbo1Sensor());
            source.vSetPropertyValueQuietly(find(&source, "SwitchingThresholdA1"), 1234.0);
            source.vSetPropertyValueQuietly(find(&source, "ErrorWarning1"), 8);
            m_oFiles = QStringList{path};
            source.vSaveSettings();
        }
        QVERIFY(QFileInfo::exists(path));
        const QString foreign = folder.filePath(QStringLiteral("other.wts"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray text = file.readAll();
            text.replace("Garbo1 350", "Garbo1 600");
            QFile other(foreign);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write(text);
        }
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        m_oPrompts.clear();
        const int before = bench.writes().size();
        QVERIFY(!bench.window->bOpenSettings(foreign));
        QCOMPARE(bench.writes().size(), before);
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
        QVERIFY(bench.window->bOpenSettings(path));
        QVERIFY(bench.bWritten(QStringLiteral("07 24 02 12 00 04 D2")));
        QVERIFY(bench.writes().contains(QStringLiteral("06 24 16 12 00 11")));  // choice 8: raw 17
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 1234.0);
        QVERIFY(bench.window->isOnline());
    }

    // The chart's marks show the thresholds of the output the combo selects; the window ends only
    // in window teach mode, where the window's entries are shown too.
    void marksFollowTheTree()
    {
        SensorWindow window(garbo1Sensor());
        window.show();  // the marks are widgets: visible only in a shown window
        Utils::ThresholdWindowWidgetUniversal* marks = window.poThresholdWidget(0);
        window.outputCombo()->setCurrentIndex(1);
        QVERIFY(marks->isMiddleMarkVisible());
        QCOMPARE(marks->getMiddleMark(), 300.0);
        QVERIFY(!marks->isLowerMarkVisible());
        QVERIFY(!bPropertyShown(&window, "LowerThresholdA2"));
        window.data()->poEnumManager->setValue(find(&window, "TeachInMode2"), 2);
        QVERIFY(bPropertyShown(&window, "LowerThresholdA2"));
        QVERIFY(bPropertyShown(&window, "UpperThresholdA2"));
        QVERIFY(!bPropertyShown(&window, "LowerThresholdA1"));
        QVERIFY(marks->isLowerMarkVisible());
        QVERIFY(marks->isUpperMarkVisible());
        QCOMPARE(marks->getLowerMark(), 250.0);
        QCOMPARE(marks->getUpperMark(), 350.0);
        window.outputCombo()->setCurrentIndex(0);
        QCOMPARE(marks->getMiddleMark(), 200.0);
        QVERIFY(!marks->isLowerMarkVisible());
        // An output switched off draws no switching point; switched on again, it does.
        window.outputCombo()->setCurrentIndex(1);
        window.data()->poEnumManager->setValue(find(&window, "PinFunctionA2"), 5);
        QVERIFY(!marks->isMiddleMarkVisible());
        QVERIFY(!marks->isLowerMarkVisible());
        window.outputCombo()->setCurrentIndex(0);
        QVERIFY(marks->isMiddleMarkVisible());
        window.outputCombo()->setCurrentIndex(1);
        QVERIFY(!marks->isMiddleMarkVisible());
        window.data()->poEnumManager->setValue(find(&window, "PinFunctionA2"), 1);
        QVERIFY(marks->isMiddleMarkVisible());
    }

    // An output's entries follow its pin function: switching outputs show logic, stage and
    // delays, inputs their input mode, an output switched off keeps only its pin function.
    void pinFunctionSelectsEntries_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("output 1 switching") << "PinFunctionA1" << 1
            << QStringList{"PinFunctionA1", "NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1", "SwitchingThresholdA1", "HysteresisA1"}
            << QStringList{"InputMode1"};
        QTest::newRow("output 1 teach input") << "PinFunctionA1" << 3
            << QStringList{"PinFunctionA1", "InputMode1", "TeachInMode1"}
            << QStringList{"NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1"};
        QTest::newRow("output 1 off") << "PinFunctionA1" << 5 << QStringList{"PinFunctionA1"}
            << QStringList{"NONCA1", "InputMode1", "TeachInMode1", "SwitchingThresholdA1", "HysteresisA1", "TEACHBUTTON1"};
        QTest::newRow("output 1 crash detection") << "PinFunctionA1" << 6 << QStringList{"PinFunctionA1"}
            << QStringList{"NPNPNP1", "OnDelay1", "SwitchingThresholdA1"};
        QTest::newRow("output 2 push-pull") << "PinFunctionA2" << 2
            << QStringList{"PinFunctionA2", "NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2", "SwitchingThresholdA2"}
            << QStringList{"InputMode2", "LowerThresholdA2"};
        QTest::newRow("output 2 synchronisation input") << "PinFunctionA2" << 4
            << QStringList{"PinFunctionA2", "InputMode2"} << QStringList{"NONCA2", "OffDelay2"};
        QTest::newRow("output 2 analog") << "PinFunctionA2" << 6 << QStringList{"PinFunctionA2"}
            << QStringList{"NONCA2", "InputMode2", "HysteresisA2", "TEACHBUTTON2"};
        QTest::newRow("pin 3 synchronisation input") << "PinFunctionA3" << 1 << QStringList{"PinFunctionA3", "InputMode3"}
            << QStringList{};
        QTest::newRow("pin 3 off") << "PinFunctionA3" << 2 << QStringList{"PinFunctionA3"} << QStringList{"InputMode3"};
    }
    void pinFunctionSelectsEntries()
    {
        QFETCH(QString, pin);
        QFETCH(int, choice);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        SensorWindow window(garbo1Sensor());
        window.data()->poEnumManager->setValue(find(&window, qPrintable(pin)), choice);
        for (const QString& id : shown)
            QVERIFY2(bPropertyShown(&window, qPrintable(id)), qPrintable(id + " hidden"));
        for (const QString& id : hidden)
            QVERIFY2(!bPropertyShown(&window, qPrintable(id)), qPrintable(id + " shown"));
        // Back to a switching output: its entries return.
        window.data()->poEnumManager->setValue(find(&window, qPrintable(pin)), 0);
        if (pin != QLatin1String("PinFunctionA3")) {
            const QString output = pin.right(1);
            for (const char* id : {"NONCA", "OnDelay", "SwitchingThresholdA", "HysteresisA", "TeachInMode"})
                QVERIFY2(bPropertyShown(&window, qPrintable(id + output)), qPrintable(id + output));
            QVERIFY(!bPropertyShown(&window, qPrintable("InputMode" + output)));
        }
    }

    // The synchronisation input on one of the first two pins resets the other to its first
    // choice and locks it, without writing it; released, the other pin is free again.
    void synchronisationLocksTheOtherPin()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "4616:0=01"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.item("PinFunctionA2"), 1);
        QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
        enums->setValue(bench.property("PinFunctionA1"), 4);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 00 12 00 04")));
        QCOMPARE(bench.item("PinFunctionA2"), 0);
        QVERIFY(!bench.property("PinFunctionA2")->isEnabled());
        QVERIFY(bench.property("PinFunctionA1")->isEnabled());
        enums->setValue(bench.property("PinFunctionA1"), 0);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 00 12 00 00")));
        QVERIFY(bench.property("PinFunctionA2")->isEnabled());
        for (const QString& frame : bench.writes())
            QVERIFY2(!frame.startsWith(QLatin1String("06 24 08 12")), qPrintable(frame));
        // The other way round.
        enums->setValue(bench.property("PinFunctionA2"), 4);
        QVERIFY2(bench.bWritten(QStringLiteral("06 24 08 12 00 04")), qPrintable(bench.writes().join(QLatin1String(" | "))));
        QVERIFY(!bench.property("PinFunctionA1")->isEnabled());
        QCOMPARE(bench.item("PinFunctionA1"), 0);
    }

    // Test mode shows the test and simulation entries the model has; they, the delays and the
    // input modes are read from and written to the sensor and have German texts.
    void testModeEntries()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "4646:0=01F4", "--set", "4648:0=01", "--set", "4890:0=0019"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        SensorWindow* window = bench.window.get();
        QCOMPARE(bench.window->data()->poIntManager->value(bench.property("OnDelay2")), 500);
        QCOMPARE(bench.item("InputMode2"), 1);
        QCOMPARE(bench.window->data()->poIntManager->value(bench.property("SimulatioContaminationRange")), 25);
        const QStringList tests{"TestA1", "TestA2", "SimulationWarning", "SimulatioContaminationRange",
                                "SimulationShortCircuit", "SimulationAccelerationSensor", "SimulationDistanceValue"};
        for (const QString& id : tests)
            QVERIFY2(!bPropertyShown(window, qPrintable(id)), qPrintable(id));
        QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
        enums->setValue(bench.property("TestMode"), 1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 12 13 00 01")));
        for (const QString& id : tests)
            QVERIFY2(bPropertyShown(window, qPrintable(id)), qPrintable(id));
        // No analog output on this model; the distance simulation is off.
        QVERIFY(!bPropertyShown(window, "SimulaionAnalogVoltage"));
        QVERIFY(!bPropertyShown(window, "SimulationAnalogOutput"));
        QVERIFY(!bPropertyShown(window, "SimulationMeasurementValue"));
        enums->setValue(bench.property("TestA1"), 1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 13 13 00 01")));
        enums->setValue(bench.property("SimulationUndervoltage"), 1);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 20 13 00 01")));
        bench.window->data()->poIntManager->setValue(bench.property("OffDelay1"), 300);
        QVERIFY(bench.bWritten(QStringLiteral("07 24 23 12 00 01 2C")));
        enums->setValue(bench.property("TestMode"), 0);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 12 13 00 00")));
        QVERIFY(!bPropertyShown(window, "TestA1"));
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        QCOMPARE(bench.property("TestMode")->propertyName(), QStringLiteral("Testmodus"));
        QCOMPARE(bench.property("OnDelay1")->propertyName(), QStringLiteral("Einschaltverzögerung (ms)"));
        QVERIFY(!bPropertyShown(window, "TestA1"));
        QVERIFY(m_oPrompts.isEmpty());
    }

    // The program switched to German while the window is open: the object groups under the
    // object information read "Objekt 1" to "Objekt 4", in the catalogues the language menu loads.
    void objectGroupsInGerman()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        QTreeWidgetItem* first = bench.window->poObjectRow(0, 0);
        QVERIFY(first && first->parent());
        QTreeWidgetItem* objects = first->parent()->parent();
        QVERIFY(objects);
        QCOMPARE(first->parent()->text(0), QStringLiteral("Object 1"));
        const QDir translations(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"));
        QTranslator sensors;
        QTranslator windows;
        QVERIFY(sensors.load(translations.filePath(QStringLiteral("KalvioSensors_de.qm"))));
        QVERIFY(windows.load(translations.filePath(QStringLiteral("KalvioWindows_de.qm"))));
        QCoreApplication::installTranslator(&sensors);
        QCoreApplication::installTranslator(&windows);
        Morlix::Globals::setLanguage("de");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        QStringList names;
        for (int k = 0; k < objects->childCount(); ++k)
            if (objects->child(k)->childCount() > 0)
                names << objects->child(k)->text(0);
        QCoreApplication::removeTranslator(&windows);
        QCoreApplication::removeTranslator(&sensors);
        Morlix::Globals::setLanguage("en");
        QCOMPARE(names, (QStringList{"Objekt 1", "Objekt 2", "Objekt 3", "Objekt 4"}));
    }

    // An analog model shows the analog simulation entries in test mode.
    void analogModelSimulatesTheAnalogOutput()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--model", "analog", "--set", "4882:0=01"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.item("TestMode"), 1);
        for (const char* id : {"SimulaionAnalogVoltage", "SimulaionAnalogCurrent", "SimulationAnalogOutput", "TestA1"})
            QVERIFY2(bPropertyShown(bench.window.get(), id), id);
        bench.window->data()->poIntManager->setValue(bench.property("SimulaionAnalogVoltage"), 55);
        QVERIFY(bench.bWritten(QStringLiteral("07 24 16 13 00 00 37")));
    }

    // The crash counter's reset is written, and the counter is read back after the teach delay,
    // also while the live data (whose cycle reads it too) is off.
    void crashResetReadsTheCounterBack()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->data()->poCounterManager->value(
                                                   bench.window->poCrashCounter()) == 7; }, 10000));
        bench.window->form()->actionEnable_live_data->setChecked(false);
        bench.window->enableStatusChecking(false);
        QVERIFY(bench.bCommand("set 4899 0 00 00"));
        bench.window->data()->poButtonManager->emitClicked(bench.property("RESETBUTTON"));
        QVERIFY(bench.bWritten(QStringLiteral("06 24 24 13 00 00")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->data()->poCounterManager->value(
                                                   bench.window->poCrashCounter()) == 0; }, 10000));
    }
};

QTEST_MAIN(TestGarbo1Window)
#include "tst_garbo1_window.moc"
