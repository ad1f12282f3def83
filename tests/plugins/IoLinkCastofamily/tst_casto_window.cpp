// The Casto window offscreen: its tree from the catalogue (hidden ids, micrometre captions, three
// decimals, a language switch that keeps the chosen items), its process-data rows fed with
// answers, and connected to the simulated sensor on a pseudo-terminal: identification of the
// variant, distance and status rows, the lost sensor; writes with the raw values, reads, teach
// read-back, tags, device commands and settings files.
#include "CastoChartProfile.h"
#include "SensorWindow.h"
#include "IoLinkWindowBench.h"
#include "SensorToPcWindow.h"
#include "TreeCheckClick.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <QtTest>

using CorvelSensorPlugin::Core::ChartSettingsFile;
using CorvelSensorPlugin::Core::SensorWindow;
using CorvelSensorPlugin::Core::CastoChartProfile;

namespace {

Morlix::SensorBasic castoSensor()
{
    return IoLinkBench::oSensor(QStringLiteral("CL 300"));
}

// The window with the direction dialog answered "Sensor -> PC".
class DeviceWindow : public SensorToPcWindow<SensorWindow>
{
public:
    using SensorToPcWindow::SensorToPcWindow;
    // What the form's load action runs after opening a file.
    using SensorWindow::vSettingsLoaded;
};

struct Bench : IoLinkWindowBench<DeviceWindow>
{
    Bench()
        : IoLinkWindowBench(QStringLiteral("casto-laser.json"), QStringLiteral("CL 300"))
    {
    }
    int nWritesOf(const QString& frame) { return writes().count(frame); }
};

QtProperty* find(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

} // namespace

class TestCastoWindow : public QObject
{
    Q_OBJECT

private:
    QStringList m_oPrompts;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            m_oPrompts << request.text;
            Utils::Prompt::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
    }
    void init() { m_oPrompts.clear(); }
    void cleanup() { Morlix::Globals::setLanguage("en"); }

    void showsTheCatalogueTree()
    {
        SensorWindow window(castoSensor());
        QtProperty* root = window.data()->poRootProperty;
        QStringList shown;
        for (QtProperty* category : root->subProperties())
            shown << category->propertyId();
        QCOMPARE(shown, (QStringList{"Identification", "Measurement", "Output1", "Output2", "Output3", "Warnings",
                                     "Simulation", "Device"}));
        // Hidden ids are built but not shown.
        QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("MasterCommand")));
        for (QtProperty* property : find(&window, "Identification")->subProperties())
            QVERIFY(property->propertyId() != QLatin1String("MasterCommand"));
        QtProperty* near = find(&window, "DetectionRangeNear");
        QVERIFY(near);
        QCOMPARE(near->propertyName(), QString::fromUtf8("Detection range near (\u00b5m)"));
        QCOMPARE(window.data()->poDoubleManager->decimals(near), 3);
        QCOMPARE(window.data()->poDoubleManager->decimals(find(&window, "SwitchingThresholdA1")), 3);
        // Without an analogue variant the analogue settings stay hidden.
        QVERIFY(!bPropertyShown(&window, "AnalogMode"));
        QVERIFY(!bPropertyShown(&window, "AnalogSubt"));
        QVERIFY(bPropertyShown(&window, "PinFunctionA2"));
        // No print button: the chart is not printed.
        QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
    }

    void languageSwitchKeepsItemsAndMicrometres()
    {
        SensorWindow window(castoSensor());
        QtProperty* pin = find(&window, "PinFunctionA1");
        QtEnumPropertyManager* enums = window.data()->poEnumManager;
        window.enableTreeDataHandling(false);
        enums->setValue(pin, 3);
        window.enableTreeDataHandling(true);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(enums->value(pin), 3);
        QCOMPARE(enums->enumNames(pin).at(3), QStringLiteral("Lerneingang"));
        QCOMPARE(find(&window, "DetectionRangeNear")->propertyName(),
                 QString::fromUtf8("Erfassungsbereich nah (\u00b5m)"));
    }

    void makesTheRowsOfTheCategories()
    {
        SensorWindow window(castoSensor());
        for (int row = 0; row < 16; ++row)
            QVERIFY2(window.poProcessDataItem(row), qPrintable(QString::number(row)));
        QVERIFY(!window.poProcessDataItem(16));
        QCOMPARE(window.chart()->getData(2) != nullptr, true);
        // Rows 12 to 15 are the outputs to the sensor, each with its check box; the laser is on.
        const QStringList outputs{"Laser on", "Teach request output 1", "Teach request output 2", "Hold measurement"};
        for (int row = 12; row < 16; ++row) {
            QTreeWidgetItem* item = window.poProcessDataItem(row);
            QCOMPARE(item->text(0), outputs.at(row - 12));
            QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
            QCOMPARE(item->checkState(2), row == 12 ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(item->text(3), row == 12 ? QStringLiteral("On") : QStringLiteral("Off"));
        }
    }

    // Ticking "Teach request output 1" sends the output byte with the laser bit (set while the
    // laser row is not ticked) and the teach bit; the taught values are read back for output 1.
    void teachRequestRowSendsItsByte()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.window->resize(1400, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        auto* outputs = bench.window->findChild<QComboBox*>(QStringLiteral("outputSelection"));
        QVERIFY(outputs);
        outputs->setCurrentIndex(1);
        QVERIFY(bClickCheckBox(bench.window->poProcessDataItem(12), 2));  // laser off
        QCOMPARE(bench.row(12, 3), QStringLiteral("Off"));
        const int from = bench.nFramesReceived();
        QVERIFY(bClickCheckBox(bench.window->poProcessDataItem(13), 2));
        QCOMPARE(bench.row(13, 3), QStringLiteral("On"));
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("03 23 09")); },
                                10000));
        QVERIFY(bench.window->bTeachPending());
        QCOMPARE(outputs->currentIndex(), 0);
        // The read-back reads the taught switching threshold of output 1.
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 3C 00 00")); },
                                10000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void statusBitsLightTheirRows_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<int>>("lit");
        QTest::newRow("outputs") << "03" << QList<int>{4, 5};
        QTest::newRow("one warning") << "10" << QList<int>{8};
        QTest::newRow("top bit") << "80" << QList<int>{11};
        QTest::newRow("none") << "00" << QList<int>{};
    }
    void statusBitsLightTheirRows()
    {
        QFETCH(QString, status);
        QFETCH(QList<int>, lit);
        // Offline: the status rows change, the value row does not.
        SensorWindow window(castoSensor());
        window.vShowProcessData(QStringLiteral("000000000012d687ff") + status);
        for (int row = 4; row <= 11; ++row)
            QCOMPARE(window.poProcessDataItem(row)->text(3), lit.contains(row) ? QStringLiteral("On") : QStringLiteral("Off"));
        QVERIFY(window.poProcessDataItem(0)->text(2) != QLatin1String("1234.567"));
    }

    void exposureRowShowsMicroseconds()
    {
        SensorWindow window(castoSensor());
        window.vShowExposureTime(QStringLiteral("0000000000000006"));
        QCOMPARE(window.poProcessDataItem(1)->text(2), QStringLiteral("1.0000"));
    }

    void connectsAndShowsTheDistance()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 0012d687")}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oProductName(), QStringLiteral("CLP3300"));
        QCOMPARE(bench.window->oVariant().oCode, QStringLiteral("300"));
        QCOMPARE(bench.window->dMaxRange(), 650.0);
        // Fractional parameters come in micrometres.
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
        QCOMPARE(bench.doubleValue("HysteresisA1"), 2.0);
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1234.567"); }, 10000));
        QCOMPARE(bench.row(0, 3), QStringLiteral(" mm"));
        // The identification shows the product name it read, and reads the sensor's four ids.
        QCOMPARE(bench.value("ProductNameReadOnly").toString(), QStringLiteral("CLP3300"));
        QCOMPARE(bench.value("FirmwareRevisionReadOnly").toString(), QStringLiteral("FW 2.1.0"));
        QCOMPARE(bench.value("SensorNumberReadOnly").toString(), QStringLiteral("50131234"));
        QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QStringLiteral("30120001"));
        QCOMPARE(bench.value("HardwareRevisionReadOnly").toString(), QStringLiteral("HW 1.0"));
        // The exposure time, read every cycle: 3600 sixths of a microsecond.
        QVERIFY(bench.bRunUntil([&]() { return bench.row(1, 2) == QLatin1String("600.0000"); }, 10000));
        // The simulated measurement lies in the measuring range; the simulated current ends at 21.1 mA.
        QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
        QCOMPARE(doubles->minimum(bench.property("SimulationMeasurementValue")), 10.0);
        QCOMPARE(doubles->maximum(bench.property("SimulationMeasurementValue")), 650.0);
        QCOMPARE(doubles->minimum(bench.property("SimulaionAnalogCurrent")), 0.0);
        QCOMPARE(doubles->maximum(bench.property("SimulaionAnalogCurrent")), 21.1);
        // The thresholds' limits come from the variant's range table.
        QCOMPARE(doubles->minimum(bench.property("HysteresisA1")), 0.005);
        QCOMPARE(doubles->maximum(bench.property("HysteresisA1")), 600.0);
        QCOMPARE(doubles->maximum(bench.property("UpperThresholdA2")), 600.0);
        QCOMPARE(doubles->minimum(bench.property("SwitchingThresholdA1")), 10.0);
        QCOMPARE(doubles->maximum(bench.property("SwitchingThresholdA1")), 650.0);
        const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
        QVERIFY(values && values->size() > 0);
        QCOMPARE(values->oLast().y(), 1234.567);

        QVERIFY(bench.bCommand("status 03"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(4, 3) == QLatin1String("On"); }, 10000));
        QCOMPARE(bench.row(5, 3), QStringLiteral("On"));
        for (int row = 6; row <= 11; ++row)
            QCOMPARE(bench.row(row, 3), QStringLiteral("Off"));
        QVERIFY(m_oPrompts.isEmpty());
        // A picture of the connected window for a look by eye, when a folder is given.
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            bench.window->resize(1400, 900);
            bench.window->show();
            QTest::qWait(1500);
            QVERIFY(bench.window->grab().save(shots + QStringLiteral("/casto-connected.png")));
        }
    }

    void specialValueAddsOneSample()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 7ffffffc")}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 3) == QLatin1String("No data"); }, 10000));
        const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
        const int samples = values->size();
        QTest::qWait(300);  // several more answers with the same code
        QCOMPARE(values->size(), samples);
        QCOMPARE(values->oLast().y(), 32764999999.0);
    }

    void silentSensorGoesOfflineWithOneWarning()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 5000));
        QTest::qWait(500);
        QCOMPARE(m_oPrompts.size(), 1);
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
    }

    void drawsTheSignalCurve()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "75:0=01"};  // object information on
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oCalibrationTable().size(), 1024);
        QVERIFY(bench.bRunUntil([&]() {
            const Utils::ValueOverTime* curve = bench.window->chart()->getData(2);
            return curve && curve->size() > 0;
        }, 30000));
        const Utils::ValueOverTime* curve = bench.window->chart()->getData(2);
        // Distances inside the measuring range, signals of signed bytes.
        for (int i = 0; i < curve->size(); ++i) {
            QVERIFY(curve->pxData()[i] > 0.0 && curve->pxData()[i] < bench.window->dMaxRange());
            QVERIFY(curve->pyData()[i] >= -128.0 && curve->pyData()[i] <= 127.0);
        }
        QVERIFY(m_oPrompts.isEmpty());
    }

    void identifiesTheVariant_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("analog");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pinFunctions");  // items of PinFunctionA1, A2 and TeachInMode1
        QTest::addColumn<int>("pin2Functions");
        QTest::addColumn<int>("teachModes");
        QTest::addColumn<QString>("threshold");  // the name of SwitchingThresholdA2
        QTest::newRow("analogue") << "CL 300 analogue" << true << false << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance32)
                                  << 8 << 8 << 5 << "Switching threshold 2 in mm";
        QTest::newRow("reduced") << "CL 300 reduced" << false << true << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Signal)
                                 << 6 << 5 << 3 << "Switching threshold 2      ";
    }
    void identifiesTheVariant()
    {
        QFETCH(QString, model);
        QFETCH(bool, analog);
        QFETCH(bool, reduced);
        QFETCH(int, layout);
        QFETCH(int, pinFunctions);
        QFETCH(int, pin2Functions);
        QFETCH(int, teachModes);
        QFETCH(QString, threshold);
        Bench bench;
        bench.oSimArguments = QStringList{"--model", model};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oVariant().bAnalog, analog);
        QCOMPARE(bench.window->oVariant().bReduced, reduced);
        QCOMPARE(int(bench.window->eLayout()), layout);
        QCOMPARE(bPropertyShown(bench.window.get(), "AnalogMode"), analog);
        QCOMPARE(bPropertyShown(bench.window.get(), "PinFunctionA2"), !analog);
        // The reduced variant lacks the extended settings and measures a signal; the others'
        // received-signal curve spans the measuring range.
        QCOMPARE(bPropertyShown(bench.window.get(), "DetectionRangeFar"), !reduced);
        QCOMPARE(bench.window->chart()->plotTitle(0), reduced ? QStringLiteral("Signal") : QStringLiteral("Distance"));
        if (!reduced)
            QCOMPARE(bench.window->chart()->getXMax(2), bench.window->dMaxRange());
        // The reduced variant offers fewer pin functions and teach modes, also after a language
        // change has rebuilt the lists from the catalogue.
        auto* enums = bench.window->data()->poEnumManager;
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(enums->enumNames(find(bench.window.get(), "PinFunctionA1")).size(), pinFunctions);
            QCOMPARE(enums->enumNames(find(bench.window.get(), "PinFunctionA2")).size(), pin2Functions);
            QCOMPARE(enums->enumNames(find(bench.window.get(), "TeachInMode1")).size(), teachModes);
            // The reduced variant's thresholds have no unit: blanks where the unit was.
            QCOMPARE(find(bench.window.get(), "SwitchingThresholdA2")->propertyName(), threshold);
            QCOMPARE(find(bench.window.get(), "LowerThresholdA1")->propertyName().endsWith(QLatin1String("      ")), reduced);
            // The parameters the reduced variant lacks are not read (detection range, index 69).
            QCOMPARE(bench.received().filter(QRegularExpression("^05 .. 26 45 00 00$")).isEmpty(), reduced);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(bench.window.get(), &change);
        }
    }

    void draggedMarksWriteTheirValue()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        SensorWindow* window = bench.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* doubles = window->data()->poDoubleManager;
        // The marks show the shown output's switching point and the detection window.
        Utils::ThresholdWindowWidgetUniversal* marks = window->poThresholdWidget(CastoChartProfile::DistancePlot);
        Utils::ThresholdWindowWidgetUniversal* range = window->poThresholdWidget(CastoChartProfile::CurvePlot);
        QVERIFY(marks && range);
        QVERIFY(marks->isMiddleMarkVisible());
        QCOMPARE(marks->getMiddleMark(), doubles->value(find(window, "SwitchingThresholdA1")));

        // The switching point dragged to 150 mm is written at once: 150000 µm to index 60.
        emit marks->emitValueChanged(2, 150.0);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 3C 00 00 00 02 49 F0") == 1; }, 10000));
        QCOMPARE(doubles->value(find(window, "SwitchingThresholdA1")), 150.0);
        QCOMPARE(marks->getMiddleMark(), 150.0);

        // A near limit dragged beyond the far one goes back and nothing is written.
        const int before = bench.writes().size();
        const double nearLimit = doubles->value(find(window, "DetectionRangeNear"));
        const double farLimit = doubles->value(find(window, "DetectionRangeFar"));
        emit range->emitValueChanged(4, farLimit + 5.0);
        QCOMPARE(doubles->value(find(window, "DetectionRangeNear")), nearLimit);
        // Inside the measuring range the near limit is written in whole millimetres to index 69.
        const int inside = int(window->oVariant().dMinRange) + 20;
        const QString frame = QStringLiteral("09 24 45 00 00 %1 %2 %3 %4")
                                  .arg(inside >> 24 & 0xFF, 2, 16, QLatin1Char('0'))
                                  .arg(inside >> 16 & 0xFF, 2, 16, QLatin1Char('0'))
                                  .arg(inside >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
                                  .arg(inside & 0xFF, 2, 16, QLatin1Char('0'))
                                  .toUpper();
        emit range->emitValueChanged(4, inside);
        QVERIFY2(bench.bRunUntil([&]() { return bench.nWritesOf(frame) == 1; }, 10000),
                 qPrintable(bench.writes().join(QLatin1String(" | "))));
        QCOMPARE(bench.writes().size(), before + 1);
        QCOMPARE(doubles->value(find(window, "DetectionRangeNear")), double(inside));

        // Switching to output 2 shows its switching point.
        window->outputCombo()->setCurrentIndex(1);
        QCOMPARE(marks->getMiddleMark(), doubles->value(find(window, "SwitchingThresholdA2")));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void writesThresholdWithItsRawValue()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.vEdit("SwitchingThresholdA2", 12.5);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 3D 00 00 00 00 30 D4") == 1; }, 10000));
        // The fetch before the write, the frame with its check octet, then the write result.
        const QStringList frames = bench.received();
        const int write = frames.indexOf(QStringLiteral("09 54 24 3D 00 00 00 00 30 D4"));
        QVERIFY(write > 0);
        QCOMPARE(frames.at(write - 1), QStringLiteral("02 73 27"));
        QVERIFY(bench.bRunUntil([&]() { return bench.received().mid(write).contains(QStringLiteral("02 52 25")); }, 5000));
        QVERIFY(m_oPrompts.isEmpty());
        // The chart shows the output the threshold belongs to.
        QCOMPARE(bench.window->outputCombo()->currentText(), QStringLiteral("Output 2"));

        // "Read" refills the tree from what the sensor stores.
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poDoubleManager->setValue(bench.property("SwitchingThresholdA2"), 1.0);
        bench.window->enableTreeDataHandling(true);
        bench.window->vReadAllFromToolbar();
        QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 12.5);
        QVERIFY(bench.window->isOnline());
        QVERIFY(m_oPrompts.isEmpty());
    }

    // The sensor's raw 0xFFFF means "not set": the entry keeps the value it has.
    void notSetKeepsTheDecimalValue_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<double>("shown");
        QTest::newRow("not set") << QByteArray("0000FFFF") << 1.0;
        QTest::newRow("one above") << QByteArray("00010000") << 65.536;
    }
    void notSetKeepsTheDecimalValue()
    {
        QFETCH(QByteArray, stored);
        QFETCH(double, shown);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("set 61 0 " + stored));
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poDoubleManager->setRange(bench.property("SwitchingThresholdA2"), 0.0, 1e7);
        bench.window->data()->poDoubleManager->setValue(bench.property("SwitchingThresholdA2"), 1.0);
        bench.window->enableTreeDataHandling(true);
        QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA2"), false));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), shown);
        QVERIFY(m_oPrompts.isEmpty());
    }

    // Tags and revision texts get two more polls before their fetch, the counter threshold three,
    // other entries none.
    void slowParametersGetMorePolls_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("polls");
        QTest::newRow("tag") << "FunctionTag" << "19" << 3;
        QTest::newRow("firmware") << "FirmwareRevisionReadOnly" << "17" << 3;
        QTest::newRow("counter threshold") << "CounterThreshold" << "9B" << 4;
        QTest::newRow("threshold") << "SwitchingThresholdA2" << "3D" << 1;
    }
    void slowParametersGetMorePolls()
    {
        QFETCH(QString, id);
        QFETCH(QString, index);
        QFETCH(int, polls);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.window->vStopQuery();
        const int before = bench.received().size();
        bench.window->bReadParameter(id, false);
        // The simulator's log may lag behind the answers.
        QVERIFY(bench.bRunUntil([&]() { return bench.received().mid(before).contains(QStringLiteral("02 73 27")); }, 5000));
        const QStringList frames = bench.received().mid(before);
        const int request = frames.indexOf(QRegularExpression(QStringLiteral("^05 .. 26 %1 00 00$").arg(index)));
        QVERIFY2(request >= 0, qPrintable(frames.join(QLatin1Char('|'))));
        const int fetch = frames.indexOf(QStringLiteral("02 73 27"), request);
        QVERIFY(fetch > request);
        QStringList expected;
        for (int poll = 0; poll < polls; ++poll)
            expected << QStringLiteral("02 70 22");
        QCOMPARE(frames.mid(request + 1, fetch - request - 1), expected);
    }

    // The reduced variant stores every decimal it has in whole units; the full one in
    // micrometres.
    void reducedVariantWritesWholeUnits_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("write");
        QTest::newRow("reduced") << "CL 300 reduced" << "09 24 70 00 00 00 00 00 FA";
        QTest::newRow("full") << "CL 300" << "09 24 70 00 00 00 03 D0 90";
    }
    void reducedVariantWritesWholeUnits()
    {
        QFETCH(QString, model);
        QFETCH(QString, write);
        Bench bench;
        bench.oSimArguments = QStringList{"--model", model};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.vEdit("SimulationMeasurementValue", 250.0);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf(write) == 1; }, 10000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    // After a read the reduced variant shows its thresholds and hystereses in whole units.
    void readThresholdsShowTheVariantsDecimals_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("decimals");
        QTest::newRow("reduced threshold") << "CL 300 reduced" << "SwitchingThresholdA2" << 0;
        QTest::newRow("reduced hysteresis") << "CL 300 reduced" << "HysteresisA1" << 0;
        QTest::newRow("full threshold") << "CL 300" << "SwitchingThresholdA2" << 3;
    }
    void readThresholdsShowTheVariantsDecimals()
    {
        QFETCH(QString, model);
        QFETCH(QString, id);
        QFETCH(int, decimals);
        Bench bench;
        bench.oSimArguments = QStringList{"--model", model};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.window->vStopQuery();
        bench.window->bReadParameter(id, false);
        QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
        QVERIFY(bench.bRunUntil([&]() { return doubles->decimals(bench.property(qPrintable(id))) == decimals; }, 5000));
    }

    // A read-all converts the tags but leaves the identification texts that the connect read;
    // a teach read-back falling due meanwhile does nothing (the read-all reads those values).
    void readAllLeavesTheIdentification()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QtStringPropertyManager* texts = bench.window->data()->poStringManager;
        QCOMPARE(texts->value(bench.property("SerialNumberReadOnly")), QStringLiteral("30120001"));
        bench.window->enableTreeDataHandling(false);
        texts->setValue(bench.property("SerialNumberReadOnly"), QStringLiteral("x"));
        texts->setValue(bench.property("FunctionTag"), QStringLiteral("x"));
        bench.window->enableTreeDataHandling(true);
        bench.window->buttonClicked(bench.property("TEACHBUTTON2"));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->bTeachPending(); }, 10000));
        const int taught = bench.received().size();
        bench.window->vReadAllFromToolbar();
        QVERIFY(!bench.window->bTeachPending());
        QVERIFY(bench.bRunUntil([&]() { return bench.received().size() > taught; }, 5000));
        QTest::qWait(100);
        const QStringList frames = bench.received().mid(taught);
        QCOMPARE(frames.filter(QRegularExpression(QStringLiteral("^05 .. 26 3D 00 00$"))).size(), 1);
        QCOMPARE(texts->value(bench.property("SerialNumberReadOnly")), QStringLiteral("x"));
        QVERIFY(texts->value(bench.property("FunctionTag")) != QStringLiteral("x"));
        QVERIFY(m_oPrompts.isEmpty());
    }

    // Loading a settings file while connected identifies the sensor again: its product name is
    // kept whether or not it matches, and the file's variant stays.
    void loadingSettingsIdentifiesAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("casto.wts"));
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oProductName(), QStringLiteral("CLP3300"));
        QVERIFY(ChartSettingsFile(bench.window.get(), bench.window->oSettingsProfile()).bWrite(path));
        QVERIFY(bench.bCommand("set 18 0 58 59 5A 31"));  // "XYZ1"
        const int before = bench.received().size();
        QVERIFY(bench.window->bOpenSettings(path));
        bench.window->vSettingsLoaded();
        QVERIFY(bench.received().mid(before).contains(QStringLiteral("05 57 26 12 00 00")));
        QCOMPARE(bench.window->oProductName(), QStringLiteral("XYZ1"));
        QVERIFY(!bench.window->bReduced());
        QVERIFY(bench.window->isOnline());
        // Offline nothing is asked.
        bench.window->actionConnectSensor(0);
        QVERIFY(!bench.window->isOnline());
        const int offline = bench.received().size();
        bench.window->vSettingsLoaded();
        QTest::qWait(50);
        QCOMPARE(bench.received().size(), offline);
    }

    void refusesValuesWiderThanTheirField()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        // 5,000,000 mm are 5e9 µm: more than four bytes hold. Nothing is cut, nothing sent.
        bench.vSetRange("SwitchingThresholdA2", 0.0, 1e7);
        bench.vEdit("SwitchingThresholdA2", 5000000.0);
        QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 10000));
        QVERIFY(m_oPrompts.first().contains(QLatin1String("does not fit")));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("SwitchingThresholdA2") == 300.0; }, 10000));
        for (const QString& frame : bench.writes())
            QVERIFY2(!frame.startsWith(QLatin1String("09 24 3D")), qPrintable(frame));
        // A fraction finer than the device's micrometres is refused too, never rounded.
        m_oPrompts.clear();
        bench.vEdit("SwitchingThresholdA2", 12.3456);
        QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("SwitchingThresholdA2") == 300.0; }, 10000));
        for (const QString& frame : bench.writes())
            QVERIFY2(!frame.startsWith(QLatin1String("09 24 3D")), qPrintable(frame));
    }

    void statusFlagsReadAndWriteTheirWords()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QtBoolPropertyManager* bools = bench.window->data()->poBoolManager;
        // Warning word 0x11; the error word 0xA0000000 has its top bit set and still counts.
        QVERIFY(bools->value(bench.property("SignalWarning")));
        QVERIFY(bools->value(bench.property("BOOLTooClose")));
        QVERIFY(!bools->value(bench.property("BOOLTooFar")));
        QVERIFY(bools->value(bench.property("BOOLErrShortCircuit")));
        QVERIFY(!bools->value(bench.property("ErrSignalWarning")));
        // A flag's edit writes its whole word.
        bools->setValue(bench.property("BOOLTooClose"), false);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 5A 00 00 00 00 00 01") == 1; }, 10000));
        bools->setValue(bench.property("BOOLErrTooFar"), true);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 5B 00 00 20 00 00 20") == 1; }, 10000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void teachButtonReadsTheThresholdBack_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QStringList>("reads");  // "index:count" of the reads after the teach time
        // The taught threshold twice, its jump heights (each with its switch), window and switch
        // point, nothing of output 1.
        QTest::newRow("threshold 2") << "TEACHBUTTON2" << "06 24 55 00 00 01"
                                     << QStringList{"3D:2", "8C:2", "8D:2", "91:1", "92:1", "3C:0"};
        QTest::newRow("desired value") << "DesiredBUTTON" << "06 24 99 00 00 01" << QStringList{"98:1", "9A:1", "3D:0"};
        // The reference is taught and nothing is read back.
        QTest::newRow("reference") << "TEACHREFERENCEBUTTON" << "06 24 94 00 00 01" << QStringList{"3D:0", "3C:0", "8C:0"};
    }
    void teachButtonReadsTheThresholdBack()
    {
        QFETCH(QString, button);
        QFETCH(QString, write);
        QFETCH(QStringList, reads);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.window->buttonClicked(bench.property(qPrintable(button)));
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf(write) == 1; }, 10000));
        const int written = bench.received().size();
        QVERIFY(bench.bRunUntil([&]() { return bench.window->bTeachPending(); }, 5000));
        // The read-back has run when the teach timer is no longer pending.
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bTeachPending(); }, 10000));
        const QStringList frames = bench.received().mid(written);
        for (const QString& read : reads) {
            const QString index = read.section(QLatin1Char(':'), 0, 0);
            const int count = read.section(QLatin1Char(':'), 1).toInt();
            QCOMPARE(frames.filter(QRegularExpression(QStringLiteral("^05 .. 26 %1 00 00$").arg(index))).size(), count);
        }
        QVERIFY(m_oPrompts.isEmpty());
    }

    void jumpHeightSwitchesWriteTheirLimit()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        SensorWindow* window = bench.window.get();
        QtEnumPropertyManager* enums = window->data()->poEnumManager;
        // The sensor has no maximum (all ones): the switch reads "no limit".
        QCOMPARE(enums->value(bench.property("SSC1JumpHeightMaxNoLimit")), 0);
        enums->setValue(bench.property("TeachInMode1"), 3);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 5C 00 00 03") == 1; }, 10000));
        QVERIFY(!bPropertyShown(window, "SSC1JumpHeightMax"));
        // A limit: the variant's maximum (600 mm) in the entry and on the sensor (index 132).
        enums->setValue(bench.property("SSC1JumpHeightMaxNoLimit"), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 84 00 00 00 09 27 C0") == 1; }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bPropertyShown(window, "SSC1JumpHeightMax"); }, 5000));
        QCOMPARE(bench.doubleValue("SSC1JumpHeightMax"), 600.0);
        // No limit again: all ones, and the entry is hidden.
        enums->setValue(bench.property("SSC1JumpHeightMaxNoLimit"), 0);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 84 00 00 FF FF FF FF") == 1; }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return !bPropertyShown(window, "SSC1JumpHeightMax"); }, 5000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void tagGoesInItsFrame()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.window->bWriteTag(bench.property("FunctionTag"), QStringLiteral("AB")));
        QString expected = QStringLiteral("25 24 19 00 00 41 42");
        for (int i = 2; i < 32; ++i)
            expected += QStringLiteral(" 00");
        QCOMPARE(bench.nWritesOf(expected), 1);
        QVERIFY(bench.received().contains(QStringLiteral("02 52 25")));
    }

    void deviceButtonsRunTheirCommands()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        const int before = bench.received().size();
        bench.window->buttonClicked(bench.property("DEVICEBUTTON"));
        QCOMPARE(bench.nWritesOf("06 24 02 00 00 80"), 1);
        const QStringList frames = bench.received().mid(before);
        const int command = frames.indexOf(QStringLiteral("06 4A 24 02 00 00 80"));
        QVERIFY(command >= 15);
        for (int i = command - 16; i < command - 1; ++i)
            QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
        QCOMPARE(frames.at(command - 1), QStringLiteral("02 73 27"));
        // The closing frame, then every parameter read back.
        const int closing = frames.indexOf(QStringLiteral("02 52 25"), command);
        QVERIFY(closing > command);
        QVERIFY(!frames.mid(closing).filter(QRegularExpression("^05 .. 26 3D 00 00$")).isEmpty());
        QVERIFY(bench.window->isOnline());

        bench.window->buttonClicked(bench.property("LOCATORSTARTBUTTON"));
        QCOMPARE(bench.nWritesOf("06 24 02 00 00 7E"), 1);
        QVERIFY(m_oPrompts.isEmpty());

        // Back-to-box asks first; confirmed, the window ends offline.
        bench.window->buttonClicked(bench.property("BACKTOBOXBUTTON"));
        QCOMPARE(m_oPrompts.size(), 1);
        QCOMPARE(bench.nWritesOf("06 24 02 00 00 83"), 1);
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(bench.window->data()->poPortCombo->currentText(), QStringLiteral("Offline"));
    }

    void refusedCommandIsReported()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.bCommand("writeerror 2 0 23"));
        bench.window->buttonClicked(bench.property("APPBUTTON"));
        QCOMPARE(m_oPrompts.size(), 1);
        QVERIFY2(m_oPrompts.first().contains(QLatin1String("refused")), qPrintable(m_oPrompts.first()));
        QVERIFY(bench.window->isOnline());
    }

    void factoryResetReportsTheSensorsAnswer_data()
    {
        QTest::addColumn<QByteArray>("knob");
        QTest::addColumn<QString>("warning");  // after the confirmation; empty: none
        QTest::newRow("taken") << QByteArray() << QString();
        QTest::newRow("refused") << QByteArray("writeerror 2 0 23") << "The sensor refused the factory reset (error 80 23).";
    }
    void factoryResetReportsTheSensorsAnswer()
    {
        QFETCH(QByteArray, knob);
        QFETCH(QString, warning);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        if (!knob.isEmpty())
            QVERIFY(bench.bCommand(knob));
        bench.window->vRestoreFactorySettings();
        QCOMPARE(bench.received().count(QStringLiteral("06 6B 24 02 00 00 82")), 1);
        QStringList expected{QStringLiteral("All settings will be restored to factory defaults, continue ?")};
        if (!warning.isEmpty())
            expected << warning;
        QCOMPARE(m_oPrompts, expected);
        QVERIFY(bench.window->isOnline());
    }

    void settingsFileKeepsValuesAndVariant()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("casto.wts"));
        SensorWindow source(castoSensor());
        source.enableTreeDataHandling(false);
        source.data()->poDoubleManager->setValue(find(&source, "SwitchingThresholdA2"), 12.5);
        source.data()->poEnumManager->setValue(find(&source, "PinFunctionA1"), 2);
        source.enableTreeDataHandling(true);
        source.chart()->setDataFromString(0, "1700000000000.000:12.500;", ';');
        QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        QVERIFY(text.contains(QStringLiteral("pluginid=\"IoLinkCastofamily\" sensorid=\"CL 300\" IsAnalog=\"0\" IsLowLow=\"0\"")));
        QVERIFY(!text.contains(QStringLiteral("ProductNameReadOnly=")));

        SensorWindow target(castoSensor());
        QVERIFY(target.bOpenSettings(path));
        QCOMPARE(target.data()->poDoubleManager->value(find(&target, "SwitchingThresholdA2")), 12.5);
        QCOMPARE(target.data()->poEnumManager->value(find(&target, "PinFunctionA1")), 2);
        QVERIFY(m_oPrompts.isEmpty());

        // The reduced variant travels with the file.
        QString reduced = text;
        reduced.replace(QStringLiteral("IsLowLow=\"0\""), QStringLiteral("IsLowLow=\"1\""));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reduced.toUtf8());
        file.close();
        SensorWindow low(castoSensor());
        QVERIFY(low.bOpenSettings(path));
        QVERIFY(low.bReduced());
        QVERIFY(!bPropertyShown(&low, "DetectionRangeFar"));
        QCOMPARE(low.dMaxRange(), 1000.0);
        // The reduced variant has no hold of the measurement: row 15 is hidden, the others stay.
        QVERIFY(low.poProcessDataItem(15)->isHidden());
        QVERIFY(!target.poProcessDataItem(15)->isHidden());
        for (int row = 0; row < 15; ++row) {
            if (QTreeWidgetItem* item = low.poProcessDataItem(row))
                QCOMPARE(item->isHidden(), target.poProcessDataItem(row)->isHidden());
        }
        QCOMPARE(low.data()->poEnumManager->enumNames(find(&low, "PinFunctionA1")).size(), 6);
        // Neither the intensity nor the signal plot can be shown.
        for (int docked = 0; docked < 2; ++docked) {
            QVERIFY(!low.chart()->getDockChartItem(docked)->toggleViewAction()->isEnabled());
            QVERIFY(target.chart()->getDockChartItem(docked)->toggleViewAction()->isEnabled());
        }
        // A file that does not name the variant clears the flag, leaving entries and lists.
        QString unnamed = text;
        unnamed.replace(QStringLiteral(" IsLowLow=\"0\""), QString());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(unnamed.toUtf8());
        file.close();
        QVERIFY(low.bOpenSettings(path));
        QVERIFY(!low.bReduced());
        QVERIFY(!bPropertyShown(&low, "DetectionRangeFar"));
        QVERIFY(low.chart()->getDockChartItem(0)->toggleViewAction()->isEnabled());
        QCOMPARE(low.data()->poEnumManager->enumNames(find(&low, "PinFunctionA1")).size(), 6);

        // Another family's file changes nothing.
        QString foreign = text;
        foreign.replace(QStringLiteral("IoLinkCastofamily"), QStringLiteral("IoLinkEskarfamily"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(foreign.toUtf8());
        file.close();
        SensorWindow other(castoSensor());
        QVERIFY(!other.bOpenSettings(path));
        QCOMPARE(m_oPrompts, QStringList{"The selected settings are not for the current sensor"});
        QCOMPARE(other.data()->poDoubleManager->value(find(&other, "SwitchingThresholdA2")), 300.0);
        QVERIFY(!other.bReduced());
    }

    void settingsFileKeepsTagsAsUtf8()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tags.wts"));
        const QString tag = QString::fromUtf8("Pr\u00fcfstand \u03a9");
        SensorWindow source(castoSensor());
        source.enableTreeDataHandling(false);
        source.data()->poEditStringManager->setValue(find(&source, "FunctionTag"), tag);
        source.enableTreeDataHandling(true);
        QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
        SensorWindow target(castoSensor());
        QVERIFY(target.bOpenSettings(path));
        QCOMPARE(target.data()->poEditStringManager->value(find(&target, "FunctionTag")), tag);
        QVERIFY(m_oPrompts.isEmpty());
    }

    void refusedSettingsFileChangesNothing_data()
    {
        QTest::addColumn<QString>("from");  // replaced in a saved file ...
        QTest::addColumn<QString>("to");    // ... by this
        QTest::addColumn<QString>("message");
        QTest::newRow("not a settings file") << "<root " << "<rot " << "The selected settings are corupted";
        QTest::newRow("another family") << "IoLinkCastofamily" << "IoLinkEskarfamily"
                                        << "The selected settings are not for the current sensor";
        QTest::newRow("another sensor") << "sensorid=\"CL 300\"" << "sensorid=\"CL 100\""
                                        << "The selected settings are not for the current sensor";
    }
    void refusedSettingsFileChangesNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("refused.wts"));
        SensorWindow source(castoSensor());
        source.enableTreeDataHandling(false);
        source.data()->poDoubleManager->setValue(find(&source, "SwitchingThresholdA1"), 123.0);
        source.enableTreeDataHandling(true);
        QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        QVERIFY(text.contains(from));
        text.replace(from, to);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        SensorWindow target(castoSensor());
        QVERIFY(!target.bOpenSettings(path));
        QCOMPARE(m_oPrompts, QStringList{message});
        QCOMPARE(target.data()->poDoubleManager->value(find(&target, "SwitchingThresholdA1")), 200.0);
    }

    void outputModeShowsItsEntries()
    {
        // Offline edits follow the rules at once; nothing is sent.
        SensorWindow window(castoSensor());
        QVERIFY(bPropertyShown(&window, "SwitchingThresholdA1"));
        QVERIFY(!bPropertyShown(&window, "LowerThresholdA1"));
        QVERIFY(bPropertyShown(&window, "HysteresisA1"));
        window.data()->poEnumManager->setValue(find(&window, "TeachInMode1"), 2);
        QVERIFY(bPropertyShown(&window, "LowerThresholdA1"));
        QVERIFY(bPropertyShown(&window, "UpperThresholdA1"));
        window.data()->poEnumManager->setValue(find(&window, "HysteresisMode1"), 0);
        QVERIFY(!bPropertyShown(&window, "HysteresisA1"));
    }

    void marksAreFixedInReadMode()
    {
        SensorWindow window(castoSensor());
        Utils::ThresholdWindowWidgetUniversal* marks = window.poThresholdWidget(CastoChartProfile::DistancePlot);
        QVERIFY(marks && marks->poMark(Utils::ThresholdWindowWidget::LowerMark));
        for (const bool readMode : {true, false}) {
            window.form()->actionRead->setChecked(readMode);
            window.data()->poEnumManager->setValue(find(&window, "TeachInMode1"), readMode ? 2 : 1);
            QCOMPARE(marks->poMark(Utils::ThresholdWindowWidget::LowerMark)->bMovable(), !readMode);
        }
    }

    void silentFactoryResetIsReported()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.bCommand("silent 1"));
        bench.window->vRestoreFactorySettings();
        // Never reported as done: the sensor said nothing, the window is offline.
        QVERIFY2(m_oPrompts.contains(QStringLiteral("The sensor did not confirm the factory reset.")),
                 qPrintable(m_oPrompts.join(QLatin1Char('|'))));
        QVERIFY(!bench.window->isOnline());
    }

    void catalogueDefaultsKeepFractionsAndTruth()
    {
        SensorWindow window(castoSensor());
        QCOMPARE(window.data()->poDoubleManager->value(find(&window, "LowerThresholdA1")), 2.5);
        QVERIFY(window.data()->poBoolManager->value(find(&window, "BOOLErrNoData")));
        QVERIFY(!window.data()->poBoolManager->value(find(&window, "BOOLErrTooFar")));
    }

    void writeAllWritesValuesAndTagsOnly()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        const int before = bench.writes().size();
        bench.window->vWriteAllSettings(true);
        const QStringList writes = bench.writes().mid(before);
        QVERIFY(writes.contains(QStringLiteral("09 24 3D 00 00 00 04 93 E0")));  // 300 mm
        QVERIFY(writes.contains(QStringLiteral("06 24 3E 00 00 01")));           // pin function 1
        // Each tag once through the tag frame; no other text, no button, no status flag.
        for (const char* tag : {"25 24 18 ", "25 24 19 ", "25 24 1A "})
            QCOMPARE(writes.filter(QRegularExpression(QLatin1Char('^') + QLatin1String(tag))).size(), 1);
        QVERIFY(writes.filter(QRegularExpression("^06 24 5[45] ")).isEmpty());
        QVERIFY(writes.filter(QRegularExpression("^06 24 02 ")).isEmpty());
        QVERIFY(writes.filter(QRegularExpression("^.. 24 12 ")).isEmpty());
        QVERIFY2(m_oPrompts.isEmpty(), qPrintable(m_oPrompts.join('|')));
    }

    void editShowsItsOutput_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("value");  // a double, or an item for lists
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("threshold of output 2") << "SwitchingThresholdA2" << 120.0 << 0 << 1;
        QTest::newRow("hysteresis of output 1") << "HysteresisA1" << 3.0 << 1 << 0;
        QTest::newRow("mode of output 2") << "TeachInMode2" << 2.0 << 0 << 1;
        QTest::newRow("no output") << "DetectionRangeFar" << 900.0 << 1 << 0;
        QTest::newRow("error output") << "ErrorWarning2" << 3.0 << 1 << 1;
    }
    void editShowsItsOutput()
    {
        QFETCH(QString, id);
        QFETCH(double, value);
        QFETCH(int, before);
        QFETCH(int, after);
        // Offline: the edit goes through the send delay; the chart follows its output.
        SensorWindow window(castoSensor());
        window.outputCombo()->setCurrentIndex(before);
        QtProperty* property = find(&window, qPrintable(id));
        QVERIFY(property);
        if (property->propertyManager() == window.data()->poEnumManager)
            window.data()->poEnumManager->setValue(property, int(value));
        else
            window.data()->poDoubleManager->setValue(property, value);
        QVERIFY(window.data()->poSendDelayTimer->isActive());
        QTRY_VERIFY(!window.data()->poSendDelayTimer->isActive());
        QCOMPARE(window.outputCombo()->currentIndex(), after);
    }

    void errorOutputsShowTheirItem()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        // Read: code 4 is item 3, code 29 item 13; code 30 names no item and leaves no tool tip.
        QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
        QCOMPARE(enums->value(bench.property("ErrorWarning2")), 3);
        QCOMPARE(bench.window->poProcessDataItem(9)->toolTip(0), QStringLiteral("Object too close"));
        QCOMPARE(enums->value(bench.property("ErrorWarning3")), 13);
        QCOMPARE(bench.window->poProcessDataItem(10)->toolTip(0), QStringLiteral("Short circuit"));
        QCOMPARE(bench.window->poProcessDataItem(11)->toolTip(0), QString());
        // Written: item 7 is code 17 at index 100; the tool tip follows, the chart's output stays.
        bench.window->outputCombo()->setCurrentIndex(1);
        enums->setValue(bench.property("ErrorWarning1"), 7);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 64 00 00 11") == 1; }, 10000));
        QCOMPARE(bench.window->poProcessDataItem(8)->toolTip(0), QStringLiteral("Fatal error"));
        QCOMPARE(bench.window->outputCombo()->currentIndex(), 1);
        // A language change gives the tool tips in the new language.
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        QCOMPARE(bench.window->poProcessDataItem(8)->toolTip(0), QStringLiteral("Schwerer Fehler"));
        QCOMPARE(bench.window->poProcessDataItem(10)->toolTip(0), QStringLiteral("Kurzschluss"));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void teachLockKeepsTheOtherBits()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "86:0=0B"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
        QCOMPARE(enums->value(bench.property("TeachLoked")), 0);  // bit 2 of 0x0B
        // Locking sets bit 2 of the word read; unlocking clears it again. Index 86.
        enums->setValue(bench.property("TeachLoked"), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 56 00 00 0F") == 1; }, 10000));
        enums->setValue(bench.property("TeachLoked"), 0);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 56 00 00 0B") == 1; }, 10000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void analogueTeachPointsFollowTheTeachMode()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--model", "CL 300 analogue"};
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        SensorWindow* window = bench.window.get();
        QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
        // Two points: their entries and teach buttons; the distance plot spans the two points.
        QVERIFY(bPropertyShown(window, "AnalogPointsDistance"));
        QVERIFY(bPropertyShown(window, "ANALOGTEACHBUTTON1"));
        QVERIFY(!bPropertyShown(window, "AnalogPointsTolerance"));
        QVERIFY(!bPropertyShown(window, "ANALOGTEACHBUTTON3"));
        QCOMPARE(window->chart()->getYLeftMax(CastoChartProfile::DistancePlot), 200.0);
        QCOMPARE(doubles->minimum(bench.property("analog0V")), window->oVariant().dMinRange);
        QCOMPARE(doubles->maximum(bench.property("analog10V")), window->dMaxRange());

        // A point with its tolerance: written (index 104), then the other entries and the range.
        window->data()->poEnumManager->setValue(bench.property("analogTeachMode"), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 68 00 00 01") == 1; }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bPropertyShown(window, "AnalogPointsTolerance"); }, 5000));
        QVERIFY(!bPropertyShown(window, "AnalogPointsDistance"));
        QVERIFY(bPropertyShown(window, "ANALOGTEACHBUTTON3"));
        QCOMPARE(window->chart()->getYLeftMax(CastoChartProfile::DistancePlot), window->dMaxRange());
        QCOMPARE(doubles->minimum(bench.property("analog0VTolerance")), 1.0);

        // Teaching the point writes 3 to its button and reads the taught point back.
        QVERIFY(bench.bCommand("set 106 1 000249F0"));  // 150 mm
        window->buttonClicked(bench.property("ANALOGTEACHBUTTON3"));
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 6D 00 00 03") == 1; }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("analog5V") == 150.0; }, 15000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void analogueTeachModeNeedsAnAnalogueOutput()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        // Without an analogue output the teach mode is written as 0.
        bench.window->data()->poEnumManager->setValue(bench.property("analogTeachMode"), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("06 24 68 00 00 00") == 1; }, 10000));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void detectionWindowStaysOpen()
    {
        SensorWindow window(castoSensor());
        QtDoublePropertyManager* doubles = window.data()->poDoubleManager;
        doubles->setValue(find(&window, "DetectionRangeFar"), 500.0);
        doubles->setValue(find(&window, "DetectionRangeNear"), 600.0);
        QCOMPARE(doubles->value(find(&window, "DetectionRangeNear")), 0.0);
        doubles->setValue(find(&window, "DetectionRangeNear"), 100.0);
        QCOMPARE(doubles->value(find(&window, "DetectionRangeNear")), 100.0);
        // A far limit beyond the measuring range means none: the marks show it so.
        QtProperty* far = find(&window, "DetectionRangeFar");
        window.enableTreeDataHandling(false);
        doubles->setValue(far, 2000.0);
        window.enableTreeDataHandling(true);
        window.outputCombo()->setCurrentIndex(1);
        QCOMPARE(doubles->value(far), 30000.0);
        // So does an edit in write mode beyond the range.
        window.form()->actionRead->setChecked(false);
        window.form()->actionWritePermanent->setChecked(true);
        doubles->setValue(far, 1500.0);
        QTRY_VERIFY(!window.data()->poSendDelayTimer->isActive());
        QCOMPARE(doubles->value(far), 30000.0);
    }

    void measurementUnitFollowsOutsideReadMode_data()
    {
        QTest::addColumn<bool>("readMode");
        QTest::addColumn<bool>("writeMode");
        QTest::addColumn<int>("layout");
        QTest::newRow("read mode") << true << false << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance32);
        QTest::newRow("neither") << false << false << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance24);
        QTest::newRow("write mode") << false << true << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance24);
    }
    void measurementUnitFollowsOutsideReadMode()
    {
        QFETCH(bool, readMode);
        QFETCH(bool, writeMode);
        QFETCH(int, layout);
        SensorWindow window(castoSensor());
        window.form()->actionRead->setChecked(readMode);
        window.form()->actionWritePermanent->setChecked(writeMode);
        window.data()->poEnumManager->setValue(find(&window, "MesurementUnit"), 2);
        QTRY_VERIFY(!window.data()->poSendDelayTimer->isActive());
        QCOMPARE(int(window.eLayout()), layout);
    }
};

QTEST_MAIN(TestCastoWindow)
#include "tst_casto_window.moc"
