// The Irven window offscreen: its tree, dock and chart from the catalogue, and connected to the
// simulated sensor on a pseudo-terminal: both connect directions through the direction dialog,
// the single poll and its undecoded answers, the models' set-ups, the unit change inside its
// parameter download, the operating-mode entries, the analog teach read-back, the temperature
// input, error texts read again, and writes and commands the sensor refuses.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "DoublesShown.h"
#include "IoLinkWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <qwt_plot.h>

using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::IoLinkServiceFrames;
using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

Morlix::SensorBasic irvenSensor()
{
    return IoLinkBench::oSensor(QStringLiteral("Irven 350"));
}

// The window as tests reach it: the poll's counter and answer kinds, and how often an edit
// reached the send path.
class TestWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    using SensorWindow::eAnswerKind;
    using SensorWindow::oNextRequest;
    using SensorWindow::vRestartQueryCountdown;
    using SensorWindow::bDeviceNumber;
    int nEdits = 0;
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override
    {
        ++nEdits;
        SensorWindow::prepareForDelayChange(property, value);
    }
};

struct Bench : IoLinkWindowBench<TestWindow>
{
    Bench()
        : IoLinkWindowBench(QStringLiteral("irven-ultrasonic.json"), QStringLiteral("Irven 350"))
    {
    }
    // The simulator playing `model` when given.
    bool bStart(const QStringList& commands = QStringList(), const QString& model = QString())
    {
        return bStartModel(model, commands);
    }
};

// The sensor windows' German texts, as the language menu installs them, for one test.
struct GermanTexts
{
    QTranslator translator;
    bool bLoaded = false;
    GermanTexts()
    {
        bLoaded = translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"))
                  && QCoreApplication::installTranslator(&translator);
    }
    ~GermanTexts() { QCoreApplication::removeTranslator(&translator); }
    bool bInstalled() const { return bLoaded; }
};

QString spaced(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}

// The read request of the parameter at index (sub-index 0), as logged.
QString readOf(int index)
{
    return spaced(IoLinkFrame::oReadParameter(index, 0));
}

// Whether `wanted` occurs in `frames` in this order (other frames may lie between).
bool inOrder(const QStringList& frames, const QStringList& wanted)
{
    int next = 0;
    for (const QString& frame : frames) {
        if (next < wanted.size() && frame == wanted.at(next))
            ++next;
    }
    return next == wanted.size();
}

QStringList warnings(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.icon == QMessageBox::Warning)
            texts << request.text;
    }
    return texts;
}

const QString DownloadStart = QStringLiteral("06 52 24 02 00 00 03");
const QString DownloadStore = QStringLiteral("06 61 24 02 00 00 05");
const QString Poll = QStringLiteral("02 70 22");

} // namespace

class tst_irven_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }
    void cleanup() { Morlix::Globals::setLanguage("en"); }

    // Offline from the catalogue: one process-data dock, one distance plot, the temperature
    // input at row 14, the multiplex and analog entries hidden.
    void showsTreeDockAndChart()
    {
        PromptScript prompts;
        TestWindow window(irvenSensor());
        QVERIFY(window.chart()->getData(0));
        QVERIFY(!window.chart()->getData(1));
        QCOMPARE(window.nProcessDataItemCount(), 15);
        QVERIFY(!window.findChild<QDockWidget*>(QStringLiteral("observation"))->isVisibleTo(&window));
        QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
        // The chart's dock gets its spacer on the tool bar, not a toggle; no observation toggle.
        if (QDockWidget* chartDock = window.chart()->getDockChartItem(0))
            QVERIFY(!window.form()->fileToolBar->actions().contains(chartDock->toggleViewAction()));
        QVERIFY(!window.form()->fileToolBar->actions().contains(
            window.findChild<QDockWidget*>(QStringLiteral("observation"))->toggleViewAction()));
        QCOMPARE(window.poProcessDataItem(0)->text(3), QStringLiteral("mm "));
        QCOMPARE(window.poProcessDataItem(10)->checkState(2), Qt::Checked);
        // The catalogue's numbers show whole millimetres ("400", not "400.00").
        QVERIFY2(shownWithDecimals(&window).isEmpty(), qPrintable(shownWithDecimals(&window).join(" | ")));
        // The input row: a field for -30 to 60 degrees, no tick box; shown with the units that
        // take the temperature from outside.
        QLineEdit* input = window.poInputEdit();
        QVERIFY(input);
        QCOMPARE(input->objectName(), QStringLiteral("EXTERNER"));
        QCOMPARE(window.poProcessDataItem(14)->data(2, Qt::CheckStateRole), QVariant());
        int position = 0;
        QString text = QStringLiteral("61");
        QCOMPARE(input->validator()->validate(text, position), QValidator::Intermediate);
        text = QStringLiteral("-30");
        QCOMPARE(input->validator()->validate(text, position), QValidator::Acceptable);
        QVERIFY(window.poProcessDataItem(14)->isHidden());
        const PropertyAccess tree(&window);
        for (const char* id : {"MultiplexAddress", "MultiplexDevices", "AnalogMode", "SimulationMeasurementValue"})
            QVERIFY2(!window.data()->poPropertyBrowser->isItemVisible(
                         window.data()->poPropertyBrowser->items(tree.poProperty(QLatin1String(id))).value(0)),
                     id);
        // Offline a Return sends nothing and raises nothing.
        input->setText(QStringLiteral("25"));
        QMetaObject::invokeMethod(input, "returnPressed");
        QVERIFY(prompts.requests.isEmpty());
    }

    // The poll counter runs 16 down to 0: from 0 the sixteenth answer is not decoded, then every
    // seventeenth; after a change (20) the nineteenth is the first one left out.
    void everySeventeenthAnswerUndecoded()
    {
        TestWindow window(irvenSensor());
        const QByteArray answer(8, '\0');
        QList<int> skipped;
        for (int n = 1; n <= 40; ++n) {
            window.oNextRequest();
            if (window.eAnswerKind(answer) == SensorWindow::AnswerKind::None)
                skipped << n;
        }
        QCOMPARE(skipped, (QList<int>{16, 33}));
        window.vRestartQueryCountdown();
        skipped.clear();
        for (int n = 1; n <= 20; ++n) {
            window.oNextRequest();
            if (window.eAnswerKind(answer) == SensorWindow::AnswerKind::None)
                skipped << n;
        }
        QCOMPARE(skipped, (QList<int>{19}));
        QCOMPARE(window.eAnswerKind(QByteArray(7, '\0')), SensorWindow::AnswerKind::None);
    }

    // "Sensor -> PC": the settings are read, the model set up, and then only the poll goes out;
    // its answers fill the distance and status rows.
    void connectsAndPolls()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 0190"), QStringLiteral("status 83")}));
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
        QCOMPARE(bench.window->oIdentityAnswer(), QStringLiteral("IRN-35U"));
        QCOMPARE(bench.window->oModel(), QStringLiteral("35U"));
        QVERIFY(bench.window->bAnalogOutput());
        QVERIFY(bench.window->bVoltageOutput());
        QCOMPARE(bench.property("analog0V")->propertyName(), QStringLiteral("0 V"));
        QCOMPARE(bench.property("ANALOGTEACHBUTTON2")->propertyName(), QStringLiteral("Teach-in 10 V"));
        QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QStringLiteral("52000417"));
        QCOMPARE(bench.value("SelfReadOnly").toString(), QStringLiteral("1234"));
        // The catalogue entry's range limits the thresholds.
        QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA1")), 3500.0);
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("400"); }, 10000));
        QCOMPARE(bench.row(0, 3), QStringLiteral(" mm"));
        QCOMPARE(bench.row(9, 3), QStringLiteral("On"));
        QCOMPARE(bench.row(3, 3), QStringLiteral("On"));
        QCOMPARE(bench.row(4, 3), QStringLiteral("Off"));
        const int from = bench.nReceived();
        QVERIFY(bench.bRunUntil([&]() { return bench.received(from).size() >= 5; }, 10000));
        for (const QString& frame : bench.received(from))
            QCOMPARE(frame, Poll);
        QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
    }

    // The automatic connect asks no direction: it reads the settings, and the live data starts
    // when the progress ends. A language change keeps the volt captions of the analog entries.
    void autoConnectReadsAndKeepsCaptions()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 0190")}));
        bench.window->vAutoConnect(bench.process.oFirstLine());
        QVERIFY(bench.window->isOnline());
        QVERIFY(prompts.dialogButtons.isEmpty());
        QCOMPARE(bench.window->oModel(), QStringLiteral("35U"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("400"); }, 15000));
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        GermanTexts german;
        QVERIFY(german.bInstalled());
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
        QCOMPARE(bench.property("analog0V")->propertyName(), QStringLiteral("0 V"));
        QCOMPARE(bench.property("ANALOGTEACHBUTTON1")->propertyName(), QStringLiteral("Einlernen 0 V"));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
    }

    // In German none of the window's own texts and the kit's messages stays English.
    void germanTextsComplete_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        const QString irven = QStringLiteral("CorvelSensorPlugin::Core::SensorWindow");
        for (const char* text : {"0 V", "4 mA", "10 V", "20 mA", "Teach-in 0 V", "Teach-in 4 mA", "Teach-in 10 V",
                                 "Teach-in 20 mA", "The sensor did not confirm the parameter download.",
                                 "The sensor refused the parameter download (error %1)."})
            QTest::newRow(text) << irven << QString::fromLatin1(text);
        const QString kit = QStringLiteral("CorvelSensorPlugin::Core::IoLinkChartWindow");
        for (const char* text :
             {"Connecting to sensor...",
              "The connected sensor does not match currently selected sensor, please try again with the proper sensor",
              "Back To Box defaults",
              "The sensor will be disconnected (offline mode) , and can be accessed again, only after it is removed "
              "and reconnected to the adapter, continue?",
              "Connecting to sensor", "The sensor did not respond, please make sure it is properly connected.",
              "updating..."})
            QTest::newRow(text) << kit << QString::fromLatin1(text);
        // The factory reset's answers and the write confirmations are the device session's, its
        // error code the exchange's.
        for (const char* text : {"The sensor did not confirm the factory reset.", "The sensor refused the factory reset (%1).",
                                 "The sensor did not confirm the command.", "The sensor refused the command (%1).",
                                 "Not every parameter was written:", "\"%1\" was not written: %2",
                                 "The sensor did not confirm the new value of \"%1\".",
                                 "The sensor refused the new value of \"%1\" (error %2).",
                                 "It could not be read back; the last value read from the sensor is shown.",
                                 "It could not be read back; the value shown may differ from the sensor's."})
            QTest::newRow(text) << QStringLiteral("DeviceSession") << QString::fromLatin1(text);
        QTest::newRow("error code") << QStringLiteral("IoLinkSessionExchange") << QStringLiteral("error %1");
        // The device commands' answers where a window runs them itself have texts of their own.
        for (const char* text : {"The sensor did not confirm the command.", "The sensor refused the command (error %1)."})
            QTest::newRow(text) << QStringLiteral("IoLinkDeviceCommand") << QString::fromLatin1(text);
        // The kit's output byte looks its text up under its own name.
        QTest::newRow("output state") << QStringLiteral("IoLinkOutputByte")
                                      << QStringLiteral("The sensor did not take the new output state.");
    }

    void germanTextsComplete()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        GermanTexts german;
        QVERIFY(german.bInstalled());
        const QString text = QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData());
        QVERIFY2(!german.translator.translate(context.toLatin1().constData(), source.toLatin1().constData()).isEmpty(),
                 "no German text");
        // Units and numbers read the same; every worded text must change.
        if (source.contains(QRegularExpression(QStringLiteral("[a-z]{3}"))))
            QVERIFY(text != source);
        QCOMPARE(text.count(QLatin1Char('%')), source.count(QLatin1Char('%')));
    }

    // The chart's switching marks can be dragged once the window is connected.
    void thresholdMarksWritableAfterConnect()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        Utils::ThresholdWindowWidgetUniversal* marks = bench.window->poThresholdWidget(0);
        QVERIFY(marks);
        using Marks = Utils::ThresholdWindowWidgetUniversal;
        marks->setReadOnly(true);
        QVERIFY(!marks->poMark(Marks::UpperMark)->bMovable());
        QVERIFY(!marks->poMark(Marks::LowerMark)->bMovable());
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY(marks->poMark(Marks::UpperMark)->bMovable());
        QVERIFY(marks->poMark(Marks::LowerMark)->bMovable());
    }

    // A sensor of another family: the window says so and stays offline on "Offline".
    void foreignSensorRefused()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({}, QStringLiteral("foreign")));
        QVERIFY(!bench.bConnected(&prompts));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(warnings(prompts).size(), 1);
        QVERIFY(warnings(prompts).first().contains(QLatin1String("does not match")));
    }

    // "PC -> Sensor": the tree is written to the sensor, then the live data starts.
    void pcToSensorWritesAllThenPolls()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poEnumManager->setValue(bench.property("SonicCone"), 2);
        bench.window->enableTreeDataHandling(true);
        QVERIFY(bench.bConnected(&prompts, QStringLiteral("pcToSensor")));
        QCOMPARE(prompts.dialogButtons.size(), 1);
        QVERIFY(prompts.dialogButtons.first().contains(QStringLiteral("pcToSensor")));
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        const QString sonicCone = QStringLiteral("06 75 24 06 13 00 02");
        const QStringList frames = bench.received();
        QVERIFY(frames.contains(sonicCone));
        const int lastWrite = frames.lastIndexOf(sonicCone);
        const int from = bench.nReceived();
        QVERIFY(bench.bRunUntil([&]() { return bench.received(from).count(Poll) >= 3; }, 10000));
        QVERIFY(lastWrite < frames.size());
        // The sensor holds what was written.
        QVERIFY(bench.window->bReadParameter(QStringLiteral("SonicCone"), false));
        QCOMPARE(bench.value("SonicCone").toInt(), 2);
    }

    // A new unit goes to the sensor inside a parameter download: start, the unit's write, store.
    void unitChangeInsideDownload()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        const int from = bench.nReceived();
        bench.vEditItem("MesurementUnit", 1);
        const QString unit = QStringLiteral("06 46 24 03 13 00 01");
        QVERIFY(inOrder(bench.received(from), {DownloadStart, unit, DownloadStore}));
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
        // Inches now: the thresholds follow.
        QCOMPARE(bench.window->nUnitMode(), 1);
        QVERIFY(qAbs(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA1"))
                     - 3500.0 / 25.4)
                < 1e-6);
        // Another parameter goes without the download.
        const int after = bench.nReceived();
        bench.vEditItem("FilterSettings", 2);
        QVERIFY(!bench.received(after).contains(DownloadStart));
        QVERIFY(bench.received(after).contains(QStringLiteral("06 64 24 07 13 00 02")));
    }

    // Operating modes 5 and 4 (written as 6 and 5) show the multiplex address or the number of
    // multiplex devices; reading 6 shows 5 again.
    void operatingModeShowsMultiplexEntries_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("address");
        QTest::addColumn<bool>("devices");
        QTest::newRow("multiplex address") << 5 << QStringLiteral("06 54 24 00 13 00 06") << true << false;
        QTest::newRow("multiplex devices") << 4 << QStringLiteral("06 64 24 00 13 00 05") << false << true;
        QTest::newRow("switching output") << 0 << QStringLiteral("06 67 24 00 13 00 00") << false << false;
    }
    void operatingModeShowsMultiplexEntries()
    {
        QFETCH(int, mode);
        QFETCH(QString, frame);
        QFETCH(bool, address);
        QFETCH(bool, devices);
        PromptScript prompts;
        {
            // Offline the edit only changes the tree.
            TestWindow window(irvenSensor());
            window.data()->poEnumManager->setValue(
                PropertyAccess(&window).poProperty(QStringLiteral("OperatingMode")), mode);
            QtTreePropertyBrowser* browser = window.data()->poPropertyBrowser;
            const auto shown = [&](const char* id) {
                return browser->isItemVisible(browser->items(PropertyAccess(&window).poProperty(QLatin1String(id))).value(0));
            };
            QCOMPARE(shown("MultiplexAddress"), address);
            QCOMPARE(shown("MultiplexDevices"), devices);
            // A value set by the window itself shows its entries with the next zoom of the chart.
            window.enableTreeDataHandling(false);
            window.data()->poEnumManager->setValue(PropertyAccess(&window).poProperty(QStringLiteral("OperatingMode")),
                                                   mode == 5 ? 4 : 5);
            window.enableTreeDataHandling(true);
            QCOMPARE(shown("MultiplexAddress"), address);
            emit window.chart()->vZoomRectangle(0);
            QCOMPARE(shown("MultiplexAddress"), mode != 5);
            QCOMPARE(shown("MultiplexDevices"), mode == 5);
        }
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        // From another mode, so that the choice is a change.
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poEnumManager->setValue(bench.property("OperatingMode"), mode == 1 ? 2 : 1);
        bench.window->enableTreeDataHandling(true);
        bench.vEditItem("OperatingMode", mode);
        QVERIFY(bench.received().contains(frame));
        QCOMPARE(bench.isShown("MultiplexAddress"), address);
        QCOMPARE(bench.isShown("MultiplexDevices"), devices);
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poEnumManager->setValue(bench.property("OperatingMode"), 1);
        bench.window->enableTreeDataHandling(true);
        QVERIFY(bench.window->bReadParameter(QStringLiteral("OperatingMode"), false));
        QCOMPARE(bench.value("OperatingMode").toInt(), mode);
    }

    // The analog teach button writes its value; the read-back then reads the A1 thresholds
    // (the switching point twice) and "analog0V", and the chart shows output 2.
    void analogTeachReadsBack()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        const int from = bench.nReceived();
        bench.window->buttonClicked(bench.property("ANALOGTEACHBUTTON1"));
        bench.window->sendDelayValue();
        QVERIFY(bench.received(from).contains(QStringLiteral("06 6D 24 44 12 00 01")));
        QVERIFY(bench.window->poTeachTimer()->isActive());
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->poTeachTimer()->isActive()
                                                && bench.received(from).contains(readOf(4674)); },
                                10000));
        const QStringList frames = bench.received(from);
        QCOMPARE(frames.count(readOf(4615)), 2);  // SwitchingThresholdA1
        QVERIFY(inOrder(frames, {readOf(4615), readOf(4615), readOf(4617), readOf(4616), readOf(4674)}));
        QCOMPARE(bench.window->outputCombo()->currentIndex(), 1);
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    }

    // A window teach of output 1 in inches: the A1 thresholds are read back (millimetres from the
    // sensor) and shown in inches within the model's range in inches; the chart shows output 1.
    void windowTeachInInches()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        bench.vEditItem("MesurementUnit", 1);
        bench.window->outputCombo()->setCurrentIndex(1);
        QVERIFY(bench.bCommand("set 4615 0 00 FA"));  // the taught switching point: 250 mm
        const int from = bench.nReceived();
        bench.window->buttonClicked(bench.property("TEACHBUTTON13"));
        bench.window->sendDelayValue();
        QVERIFY(bench.received(from).contains(QStringLiteral("06 76 24 0D 12 00 02")));
        QVERIFY(bench.bRunUntil([&]() { return bench.received(from).count(readOf(4615)) >= 2
                                                && !bench.window->poTeachTimer()->isActive()
                                                && bench.window->form()->actionEnable_live_data->isChecked(); },
                                10000));
        QVERIFY(qAbs(bench.doubleValue("SwitchingThresholdA1") - 250.0 / 25.4) < 1e-9);
        QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
        QVERIFY(qAbs(doubles->maximum(bench.property("SwitchingThresholdA1")) - 3500.0 / 25.4) < 1e-9);
        QVERIFY(qAbs(doubles->minimum(bench.property("SwitchingThresholdA1")) - 50.0 / 25.4) < 1e-9);
        QCOMPARE(bench.window->outputCombo()->currentIndex(), 0);
    }

    // Return in the temperature field sends its value as the output byte while connected.
    void temperatureInputSendsOutputByte()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        const int from = bench.nReceived();
        QLineEdit* input = bench.window->poInputEdit();
        input->setText(QStringLiteral("25"));
        QMetaObject::invokeMethod(input, "returnPressed");
        QVERIFY(bench.received(from).contains(spaced(IoLinkServiceFrames::oCheckStateFrame(25))));
        QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
    }

    // A sonic-cone write holds the distance back for five decoded answers.
    void sonicConeHoldsDistanceBack()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 0100")}));
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("256"); }, 10000));
        QVERIFY(bench.bCommand("distance 0200"));
        bench.vEditItem("SonicCone", 0);
        QCOMPARE(bench.window->nDisplayHoldOff(), int(SensorWindow::SonicConeHoldOff));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nDisplayHoldOff() == 0; }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("512"); }, 10000));
        // Another write ends a hold-off at once.
        bench.vEditItem("SonicCone", 1);
        bench.vEditItem("FilterSettings", 0);
        QCOMPARE(bench.window->nDisplayHoldOff(), 0);
    }

    // Set-ups by model: the catalogue's entry, or the built-in one by the sensor number.
    void modelSetUps_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("analog");
        QTest::addColumn<bool>("output2");
        QTest::addColumn<double>("maxRange");
        QTest::newRow("milliamperes") << "current" << "12I" << true << false << 1200.0;
        QTest::newRow("two outputs") << "twooutputs" << "35P" << false << true << 3500.0;
        QTest::newRow("special code") << "special" << "35I" << true << false << 3500.0;
        QTest::newRow("not catalogued") << "uncatalogued" << "12U" << true << false << 600.0;
    }
    void modelSetUps()
    {
        QFETCH(QString, model);
        QFETCH(QString, code);
        QFETCH(bool, analog);
        QFETCH(bool, output2);
        QFETCH(double, maxRange);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({}, model));
        QVERIFY(bench.bConnected(&prompts));
        QCOMPARE(bench.window->oModel(), code);
        QCOMPARE(bench.window->bAnalogOutput(), analog);
        QCOMPARE(bench.window->bOutput2(), output2);
        QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA2")), maxRange);
        QCOMPARE(bench.isShown("Output2Settings"), output2);
        QCOMPARE(bench.isShown("AnalogMode"), analog);
        QCOMPARE(bench.property("analog0V")->propertyName(),
                 code.endsWith(QLatin1Char('U')) ? QStringLiteral("0 V") : QStringLiteral("4 mA"));
    }

    // A text the sensor answers with 16 01 keeps the tree's text and is read once more.
    void errorTextReadAgain()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("texterror 21 0 1")}));
        QVERIFY(bench.bConnected(&prompts));
        QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QStringLiteral("52000417"));
        QVERIFY(bench.received().count(readOf(21)) >= 2);
    }

    // Writes the sensor refuses, or leaves unconfirmed, are reported and read back; so is a
    // refused factory reset.
    void refusedWritesAndResetReported_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("told");
        QTest::newRow("write refused") << QByteArray("writeerror 4871 0 23") << false << "refused the new value";
        QTest::newRow("factory reset refused") << QByteArray("writeerror 2 0 23") << true << "refused the factory reset";
        QTest::newRow("write unanswered") << QByteArray("silent 1") << false << "did not confirm the new value";
        QTest::newRow("factory reset unanswered") << QByteArray("silent 1") << true << "did not confirm the factory reset";
    }
    void refusedWritesAndResetReported()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, reset);
        QFETCH(QString, told);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY(bench.bCommand(command));
        const bool answered = !command.startsWith("silent");
        if (reset) {
            QVERIFY(!bench.window->bFactoryReset());
        } else {
            bench.vEditItem("FilterSettings", 2);
            // Read back, or back to the value known: the tree shows what the sensor holds.
            QCOMPARE(bench.value("FilterSettings").toInt(), 1);
        }
        const QStringList told_ = warnings(prompts);
        // Unanswered, the sensor may also be told lost (offline) before the outcome is.
        QVERIFY2(told_.join(QLatin1Char('|')).contains(told), qPrintable(told_.join(QLatin1Char('|'))));
        if (answered) {
            QCOMPARE(told_.size(), 1);
            QVERIFY(bench.window->isOnline());
        }
    }

    // An error/warning source is written as the sensor's number, and its text explains the
    // status row it drives; a number read back shows its choice.
    void errorWarningSourceAndTip()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        bench.vEditItem("ErrorWarning2", 5);
        QVERIFY(bench.received().contains(QStringLiteral("06 5E 24 52 12 00 11")));
        QCOMPARE(bench.window->poProcessDataItem(7)->toolTip(0), QStringLiteral("Dirt warning"));
        QVERIFY(bench.bCommand("set 4690 0 1F"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("ErrorWarning2"), false));
        QCOMPARE(bench.value("ErrorWarning2").toInt(), 8);
        QCOMPARE(bench.window->poProcessDataItem(7)->toolTip(0), QStringLiteral("Fatal error"));
    }

    // Distances go to the sensor in whole millimetres: 123.6 mm as 124 (the tree then shows
    // 124), 4.87 inch as 124; the simulated distance's value choice sets 500 mm (19.685 inch)
    // and is written as 500 in four bytes.
    void distancesInWholeMillimetres()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        bench.vEdit("SwitchingThresholdA1", 123.6);
        bench.window->sendDelayValue();
        QVERIFY(bench.received().contains(QStringLiteral("07 4C 24 07 12 00 00 7C")));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 124.0);
        bench.vEditItem("MesurementUnit", 1);
        const int from = bench.nReceived();
        bench.vEdit("SwitchingThresholdA1", 4.87);
        bench.window->sendDelayValue();
        QVERIFY(bench.received(from).contains(QStringLiteral("07 4C 24 07 12 00 00 7C")));
        bench.vEditItem("TestMode", 1);
        bench.vEditItem("SimulationDistanceValue", 3);
        QVERIFY(qAbs(bench.doubleValue("SimulationMeasurementValue") - 500.0 / 25.4) < 1e-9);
        QVERIFY(bench.received().contains(QStringLiteral("09 5B 24 57 12 00 00 00 01 F4")));
        QVERIFY(bench.isShown("SimulationMeasurementValue"));
        QVERIFY(bench.isShown("TestA1"));
    }

    // The test entries follow the test mode, offline too.
    void testEntriesFollowTestMode()
    {
        TestWindow window(irvenSensor());
        const PropertyAccess tree(&window);
        QtTreePropertyBrowser* browser = window.data()->poPropertyBrowser;
        const auto shown = [&](const char* id) {
            return browser->isItemVisible(browser->items(tree.poProperty(QLatin1String(id))).value(0));
        };
        QVERIFY(!shown("TestA1"));
        QVERIFY(!shown("SimulationDistanceValue"));
        window.data()->poEnumManager->setValue(tree.poProperty(QStringLiteral("TestMode")), 1);
        QVERIFY(shown("TestA1"));
        QVERIFY(shown("SimulationDistanceValue"));
        QVERIFY(!shown("SimulationMeasurementValue"));
        window.data()->poEnumManager->setValue(tree.poProperty(QStringLiteral("TestMode")), 0);
        QVERIFY(!shown("SimulationShortCircuit"));
    }

    // The distance simulation switched by the user brings the test and simulation entries into
    // view, also outside test mode; its value choice starts the simulated distance at 500 mm in
    // the unit shown and shows it, the other choices keep it hidden and as it was.
    void distanceSimulationShowsTheTestEntries_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<double>("simulated");
        QTest::newRow("value, millimetres") << false << 3 << QStringLiteral("09 5B 24 57 12 00 00 00 01 F4") << 500.0;
        QTest::newRow("value, inch") << true << 3 << QStringLiteral("09 5B 24 57 12 00 00 00 01 F4") << 19.68503937007874;
        QTest::newRow("too close") << false << 2 << QStringLiteral("09 49 24 57 12 00 00 01 00 00") << 900.0;
        QTest::newRow("no data") << false << 0 << QStringLiteral("09 5B 24 57 12 00 00 00 27 11") << 900.0;
    }
    void distanceSimulationShowsTheTestEntries()
    {
        QFETCH(bool, inch);
        QFETCH(int, choice);
        QFETCH(QString, frame);
        QFETCH(double, simulated);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        if (inch)
            bench.vEditItem("MesurementUnit", 1);
        QCOMPARE(bench.value("TestMode").toInt(), 0);
        const QStringList tests{"TestA1", "TestA2", "SimulationWarning", "SimulationFatalError",
                                "SimulationUndervoltage", "SimulationShortCircuit", "SimulationDistanceValue"};
        for (const QString& id : tests)
            QVERIFY2(!bench.isShown(qPrintable(id)), qPrintable(id));
        bench.window->vSetPropertyValueQuietly(bench.property("SimulationMeasurementValue"), 900.0);
        bench.window->vSetPropertyValueQuietly(bench.property("SimulationDistanceValue"), choice == 3 ? 2 : 3);
        QList<double> simulatedShown;
        QtProperty* simulatedDistance = bench.property("SimulationMeasurementValue");
        QObject::connect(bench.window->data()->poDoubleManager, &QtDoublePropertyManager::valueChanged, bench.window.get(),
                         [&](QtProperty* changed, double value) {
                             if (changed == simulatedDistance)
                                 simulatedShown << value;
                         });
        const int from = bench.nReceived();
        bench.vEditItem("SimulationDistanceValue", choice);
        QVERIFY(bench.received(from).contains(frame));
        for (const QString& id : tests)
            QVERIFY2(bench.isShown(qPrintable(id)), qPrintable(id));
        QCOMPARE(bench.isShown("SimulationMeasurementValue"), choice == 3);
        QVERIFY(qAbs(bench.doubleValue("SimulationMeasurementValue") - simulated) < 1e-9);
        // The simulated distance started once, at 500 mm (no other distance shown on the way), and
        // the choice written once.
        QCOMPARE(simulatedShown, choice == 3 ? QList<double>{simulated} : QList<double>());
        QCOMPARE(bench.received(from).count(frame), 1);
        // Nothing else changed: the test mode is as it was.
        QCOMPARE(bench.value("TestMode").toInt(), 0);
    }

    // The device buttons: a reset is sent inside its polls and every parameter is read again;
    // back-to-box asks first (Cancel sends nothing) and then takes the window offline.
    void deviceButtons_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("online");
        QTest::newRow("application reset") << QByteArray("APPBUTTON") << "06 5B 24 02 00 00 81" << int(QMessageBox::Ok)
                                           << true << true;
        QTest::newRow("device reset") << QByteArray("DEVICEBUTTON") << "06 4A 24 02 00 00 80" << int(QMessageBox::Ok)
                                      << true << true;
        QTest::newRow("back to box") << QByteArray("BACKTOBOXBUTTON") << "06 7A 24 02 00 00 83" << int(QMessageBox::Ok)
                                     << true << false;
        QTest::newRow("back to box cancelled")
            << QByteArray("BACKTOBOXBUTTON") << "06 7A 24 02 00 00 83" << int(QMessageBox::Cancel) << false << true;
    }
    void deviceButtons()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, sent);
        QFETCH(bool, online);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        const int from = bench.nReceived();
        prompts.answerButton(QMessageBox::StandardButton(answer));
        bench.window->buttonClicked(bench.property(button.constData()));
        QCOMPARE(bench.received(from).contains(command), sent);
        QCOMPARE(bench.window->isOnline(), online);
        if (sent && online) {
            QVERIFY(bench.received(from).indexOf(readOf(21)) > bench.received(from).indexOf(command));
            QVERIFY2(warnings(prompts).isEmpty(), qPrintable(warnings(prompts).join(QLatin1Char('|'))));
        }
    }

    // A tag edited in the tree goes to the sensor: 25 check 24 19 00 00 "AB" and thirty zeros.
    void tagWritten()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(bench.property("FunctionTag")).value(0));
        bench.window->textEdited(QStringLiteral("AB"));
        bench.window->vTextEditFinished();
        const QString frame = QStringLiteral("25 54 24 19 00 00 41 42") + QString(QStringLiteral(" 00")).repeated(30);
        QVERIFY(bench.received().contains(frame));
        QCOMPARE(bench.value("FunctionTag").toString(), QStringLiteral("AB"));
        // A tag write starts the poll counter from the beginning, not from a parameter change.
        QCOMPARE(bench.window->nPollCounter(), 0);
    }

    // A teach button writes its teach value only while no bulk transfer runs; else 0.
    void teachButtonsWriteZeroOutsideIdle_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<qint64>("written");
        QTest::newRow("point idle") << "TEACHBUTTON1" << true << qint64(1);
        QTest::newRow("point busy") << "TEACHBUTTON1" << false << qint64(0);
        QTest::newRow("window near idle") << "TEACHBUTTON12" << true << qint64(3);
        QTest::newRow("window near busy") << "TEACHBUTTON12" << false << qint64(0);
        QTest::newRow("window far busy") << "TEACHBUTTON23" << false << qint64(0);
        QTest::newRow("analog idle") << "ANALOGTEACHBUTTON2" << true << qint64(2);
        QTest::newRow("analog busy") << "ANALOGTEACHBUTTON2" << false << qint64(0);
    }

    void teachButtonsWriteZeroOutsideIdle()
    {
        QFETCH(QString, id);
        QFETCH(bool, idle);
        QFETCH(qint64, written);
        TestWindow window(irvenSensor());
        QtProperty* button = PropertyAccess(&window).poProperty(id);
        QVERIFY(button);
        window.vSetApplyDependencies(idle);
        qint64 number = -1;
        QString error;
        QVERIFY(window.bDeviceNumber(button, true, &number, &error));
        QCOMPARE(number, written);
        // A device button has no parameter value, idle or not.
        QtProperty* device = PropertyAccess(&window).poProperty(QStringLiteral("DEVICEBUTTON"));
        QVERIFY(device);
        QVERIFY(!window.bDeviceNumber(device, true, &number, &error));
    }

    // A unit change while the simulated distance of the test mode is shown reads back as a teach.
    void unitChangeStartsReadBackInSimulation_data()
    {
        QTest::addColumn<int>("testMode");
        QTest::addColumn<int>("simulation");
        QTest::addColumn<bool>("readBack");
        QTest::newRow("simulated distance") << 1 << 3 << true;
        QTest::newRow("other simulation") << 1 << 2 << false;
        QTest::newRow("no test mode") << 0 << 3 << false;
    }

    void unitChangeStartsReadBackInSimulation()
    {
        QFETCH(int, testMode);
        QFETCH(int, simulation);
        QFETCH(bool, readBack);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poEnumManager->setValue(bench.property("TestMode"), testMode);
        bench.window->data()->poEnumManager->setValue(bench.property("SimulationDistanceValue"), simulation);
        bench.window->enableTreeDataHandling(true);
        QVERIFY(!bench.window->poTeachTimer()->isActive());
        bench.vEditItem("MesurementUnit", 1);
        QCOMPARE(bench.window->poTeachTimer()->isActive(), readBack);
    }

    // A decimal answered with 65536 has no reading: the shown value stays.
    void decimalWithoutReadingKept_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<double>("shown");
        QTest::newRow("no reading") << "00 01 00 00" << 123.0;
        QTest::newRow("reading") << "00 00 01 2C" << 300.0;
    }

    void decimalWithoutReadingKept()
    {
        QFETCH(QString, answer);
        QFETCH(double, shown);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY(bench.bCommand(QByteArray("set 4696 0 ") + answer.toLatin1()));
        bench.window->enableTreeDataHandling(false);
        bench.window->data()->poDoubleManager->setValue(bench.property("SimulationMeasurementValue"), 123.0);
        bench.window->enableTreeDataHandling(true);
        QVERIFY(bench.window->bReadParameter(QStringLiteral("SimulationMeasurementValue"), false));
        QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), shown);
    }

    // Without a test-mode entry the dependency update still leaves the value handlers connected,
    // once: an edit reaches the send path exactly once.
    void handlersReconnectedOnceWithoutTestMode()
    {
        TestWindow window(irvenSensor());
        QtProperty* testMode = PropertyAccess(&window).poProperty(QStringLiteral("TestMode"));
        QVERIFY(testMode);
        for (QtProperty* category : window.data()->poRootProperty->subProperties()) {
            if (category->subProperties().contains(testMode))
                category->removeSubProperty(testMode);
        }
        QVERIFY(!PropertyAccess(&window).bHas(QStringLiteral("TestMode")));
        window.vUpdateParameterDependencies();
        window.vUpdateParameterDependencies();
        QVERIFY(window.isTreeDataHandling());
        window.nEdits = 0;
        window.data()->poEnumManager->setValue(PropertyAccess(&window).poProperty(QStringLiteral("FilterSettings")), 2);
        QCOMPARE(window.nEdits, 1);
    }

    // The presentation mode hides only the tree: the chart stays, the measured value open, the
    // status and output groups folded.
    void presentationModeKeepsChart()
    {
        TestWindow window(irvenSensor());
        window.show();
        window.vSensorUpdate(true);
        QVERIFY(!window.data()->poPropertyDock->isVisible());
        QTreeWidgetItem* measurement = window.poProcessDataItem(0)->parent();
        QTreeWidgetItem* status = window.poProcessDataItem(2)->parent();
        QVERIFY(measurement->isExpanded());
        QVERIFY(!status->isExpanded());
        QVERIFY(window.poChartPlot(0)->isVisible());
        window.vSensorUpdate(false);
        QVERIFY(window.data()->poPropertyDock->isVisible());
        QVERIFY(status->isExpanded());
    }
};

QTEST_MAIN(tst_irven_window)
#include "tst_irven_window.moc"
