// The Delvo2 window connected through the program's channel to the simulated long-range sensor
// on a pseudo-terminal: identification and model set-up, the read of every parameter, delayed
// and collected writes, the tag frame, and the status query with its allowance of missed
// answers, checked by the simulator's frame log.
#include "Delvo2Units.h"
#include "PlotReading.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "TestFiles.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QtTest>

#include <functional>

using namespace CorvelSensorPlugin::Core;

namespace {

// The window with the direction dialog answered by the test (1 "Sensor -> PC", 2 "PC -> Sensor").
class DeviceWindow : public SensorWindow
{
public:
    explicit DeviceWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    int nAskConnectionDirection() override { return nDirection; }
    void vSelect(QtProperty* property) { m_poSelectedProperty = property; }
    // The user released a mark (0 lower, 1 upper, 2 middle, 4 left, 5 right) of a plot's widget;
    // the distance plot's marks are those of its switching window.
    void vDragMark(int plot, unsigned int mark, double value)
    {
        if (plot == DistancePlot)
            emit switchingMarks()->emitValueChanged(mark, value);
        else
            emit m_oThresholdWidgets.at(plot)->emitValueChanged(mark, value);
    }
    // Whether the distance plot's marks (switching point and window) may be dragged.
    bool bMarksMovable() const
    {
        for (int mark : {Utils::ThresholdWindowWidget::LowerMark, Utils::ThresholdWindowWidget::UpperMark,
                         Utils::ThresholdWindowWidget::MiddleMark}) {
            if (!switchingMarks()->poMark(mark) || !switchingMarks()->poMark(mark)->bMovable())
                return false;
        }
        return true;
    }
    QDockWidget* observationDock() const { return m_poObservationDock; }
    // Called once every parameter is read and the family's rules ran, still inside the read.
    std::function<void()> fAfterReadAll;
    int nDirection = 1;

protected:
    void vAfterReadAll() override
    {
        SensorWindow::vAfterReadAll();
        if (fAfterReadAll)
            fAfterReadAll();
    }
};

Morlix::SensorBasic delvoSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("DLVX618");
    return sensor;
}

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QStringList& commands = QStringList())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("delvo2-laser.json"),
                                         commands, [] { return new DeviceWindow(delvoSensor()); });
    }
    void vConnect(int direction = 1)
    {
        window->nDirection = direction;
        window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(window.get(), "actionConnectSensor", Q_ARG(int, 2));
        // The busy phase ends with the progress form; live data starts then.
        (void)bRunUntil([this]() { return !window->bConnecting(); }, 30000);
    }
    int intValue(const char* id) const { return PropertyAccess(window.get()).nValue(QString::fromLatin1(id)); }
    QString textValue(const char* id) const
    {
        return PropertyAccess(window.get()).oValue(property(id)).toString();
    }
    void vEditInt(const char* id, int value) { window->data()->poIntManager->setValue(property(id), value); }
    // Request frames the simulated master received, as hexadecimal text.
    QStringList received()
    {
        QStringList frames;
        for (QString line : process.oLines(QStringLiteral("RX "))) {
            const int end = line.indexOf(QLatin1String(" OK"));
            if (end > 3)
                frames << line.mid(3, end - 3);
        }
        return frames;
    }
};

// A picture of the window for a look by eye, when a folder is given.
void vShoot(Bench& bench, const char* name)
{
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (shots.isEmpty())
        return;
    bench.window->resize(1280, 800);
    bench.window->show();
    QTest::qWait(1500);
    QVERIFY(bench.window->grab().save(shots + QLatin1Char('/') + QLatin1String(name)));
}

} // namespace

class TestDelvo2Device : public QObject
{
    Q_OBJECT

    QStringList prompts;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            prompts << request.text;
            Utils::Prompt::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
    }

    void init() { prompts.clear(); }

    void connectIdentifiesLongRangeModelAndReadsAll()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY2(bench.window->isOnline(), qPrintable(prompts.join(" | ")));
        QCOMPARE(bench.window->oProductName(), QStringLiteral("DLVX618"));
        QCOMPARE(bench.window->oModelCode(), QStringLiteral("618"));
        QVERIFY(bench.window->bLongRange());
        QVERIFY(bench.window->bAnalogOutput());
        QCOMPARE(bench.window->ranges(), Delvo2Model::oRanges(true));
        // The five connection checks stop at the first answer; the product name is read at index 18.
        const QStringList frames = bench.received();
        QCOMPARE(frames.first(), QStringLiteral("03 51 12 01"));
        QVERIFY(frames.contains(QStringLiteral("05 57 26 12 00 00")));

        // The tree holds what the sensor holds.
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 2500.0);
        QCOMPARE(bench.doubleValue("DetectionRangeFar"), 90000.0);
        QCOMPARE(bench.intValue("SwitchOnDelay"), 40);
        QCOMPARE(bench.intValue("CrashCounter"), 3);
        // The event's bit number 21 is the analog output's item; its row names it.
        QCOMPARE(bench.intValue("ErrorWarning4"), 12);
        QCOMPARE(bench.window->poProcessDataItem(10)->toolTip(0), QStringLiteral("Analog output error"));
        // Pin 3's device value 3 is its first item; a jump direction's 2 its second.
        QCOMPARE(bench.intValue("PinFunctionA3"), 0);
        QCOMPARE(bench.intValue("SSC2JumpDirection"), 1);
        QCOMPARE(bench.doubleValue("LowerThresholdA1"), 200.0);
        // The teach-lock word 6 is locked (bit 2); the display language's 5 is its third item.
        QCOMPARE(bench.intValue("TeachLoked"), 1);
        QCOMPARE(bench.intValue("LanguageDevice"), 2);
        QCOMPARE(bench.intValue("SimulationDistanceValue"), 0);
        QCOMPARE(bench.textValue("FirmwareRevisionReadOnly"), QStringLiteral("FW 1.3.0"));
        QCOMPARE(bench.textValue("LocationTag"), QStringLiteral("***"));
        // The long-range model has no fourth unit; 617/618 keep the analog error item.
        QCOMPARE(bench.window->data()->poEnumManager->enumNames(bench.property("MesurementUnit")).size(), 3);
        QCOMPARE(bench.window->data()->poEnumManager->enumNames(bench.property("TeachInMode1")).size(), 4);
        QCOMPARE(bench.window->data()->poEnumManager->enumNames(bench.property("ErrorWarning1")).size(), 17);
        QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY(prompts.isEmpty());
        vShoot(bench, "delvo2-connected.png");
    }

    void errorCodeAnswerReadAgain()
    {
        Bench bench;
        // The serial number's first read answers with the device error 80 20.
        QVERIFY(bench.bStart({QStringLiteral("readerror 21 0 20 1")}));
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.textValue("SerialNumberReadOnly"), QStringLiteral("25110042"));
        QCOMPARE(bench.received().filter(QRegularExpression(QStringLiteral("05 .. 26 15 00 00"))).size(), 2);
        QVERIFY(prompts.isEmpty());
    }

    void shortRangeModelApplied()
    {
        Bench bench;
        // "DLVS610": the short-range model without analog output and without Bluetooth.
        QVERIFY(bench.bStart({QStringLiteral("set 18 0 44 4C 56 53 36 31 30")}));
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oModelCode(), QStringLiteral("610"));
        QVERIFY(!bench.window->bLongRange());
        QVERIFY(!bench.window->bAnalogOutput());
        QVERIFY(!bench.window->bBluetooth());
        QCOMPARE(bench.window->ranges(), Delvo2Model::oRanges(false));
        QCOMPARE(bench.intValue("Bluetooth"), 0);
        QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
        QCOMPARE(enums->enumNames(bench.property("MesurementUnit")).size(), 4);
        // Without analog output the last error/warning item goes; the value read stays.
        QCOMPARE(enums->enumNames(bench.property("ErrorWarning1")).size(), 16);
        QCOMPARE(bench.intValue("ErrorWarning1"), 1);
        // Bluetooth is not written to a sensor without it.
        bench.window->form()->actionWritePermanent->setChecked(false);
        bench.window->form()->actionWritePermanent->trigger();
        QVERIFY(!bench.writes().join(',').contains(QLatin1String("24 51 00 00")));
        QVERIFY(bench.writes().size() > 10);
    }

    void analogLimitBelowRangeReadAgain()
    {
        Bench bench;
        // analog10V holds 40 mm, below the smallest distance.
        QVERIFY(bench.bStart({QStringLiteral("set 75 0 00 00 00 28")}));
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.received().filter(QRegularExpression(QStringLiteral("05 .. 26 4B 00 00"))).size(), 2);
        QCOMPARE(bench.received().filter(QRegularExpression(QStringLiteral("05 .. 26 4A 00 00"))).size(), 1);
    }

    void foreignSensorRefused()
    {
        Bench bench;
        // The product name of another family's sensor.
        QVERIFY(bench.bStart({QStringLiteral("set 18 0 51 52 5A 58 36 31 38")}));
        bench.vConnect(1);
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QLatin1String("does not match")));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        // Ten tries of the product name, then no parameter read.
        QCOMPARE(bench.received().count(QStringLiteral("05 57 26 12 00 00")), 10);
        const QStringList reads = bench.received().filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
        QCOMPARE(reads.size(), 10);
    }

    void editWrittenOnceAfterTheDelay()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        bench.vEditInt("SwitchOnDelay", 50);
        bench.vEditInt("SwitchOnDelay", 51);
        bench.vEditInt("SwitchOnDelay", 55);
        // 55 = 00 37 in the two bytes of a frame of size 7.
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("07 24 57 00 00 00 37")), 10000);
        QCOMPARE(bench.writes().size(), 1);
        QCOMPARE(bench.intValue("SwitchOnDelay"), 55);
        QVERIFY(prompts.isEmpty());
    }

    void threeByteDistanceWritten()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        // Frame size 8: three value bytes (80000 = 01 38 80), never one.
        bench.vEdit("DetectionRangeFar", 80000.0);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("08 24 49 00 00 01 38 80")), 10000);
        QVERIFY(prompts.isEmpty());
    }

    void collectedEditsWrittenWithWriteAll()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QAction* write = bench.window->form()->actionWritePermanent;
        write->setChecked(false);
        bench.vEditInt("SwitchOnDelay", 77);
        // The delay passes (scaled) without a write; the edit waits in the tree.
        QTest::qWait(1500);
        QVERIFY(bench.writes().isEmpty());
        QCOMPARE(bench.intValue("SwitchOnDelay"), 77);
        write->trigger();
        QVERIFY(write->isChecked());
        const QStringList writes = bench.writes();
        QVERIFY(writes.contains(QStringLiteral("07 24 57 00 00 00 4D")));
        // Device values are never written; every writable parameter is.
        QVERIFY(!writes.join(',').contains(QLatin1String("24 56 00 00")));
        QVERIFY2(writes.size() >= 20, qPrintable(writes.join(" | ")));
        QVERIFY(prompts.isEmpty());
    }

    void readActionRefreshesTheTree()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("set 87 0 00 63"));
        bench.window->form()->actionRead->trigger();
        QCOMPARE(bench.intValue("SwitchOnDelay"), 99);
        QVERIFY(!bench.window->form()->actionRead->isChecked());
        QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
        QVERIFY(bench.writes().isEmpty());
    }

    void inchesGoToTheSensorAsMillimetres()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        // The unit goes to the sensor; the tree shows its distances in inches from then on.
        bench.window->data()->poEnumManager->setValue(bench.property("MesurementUnit"), 1);
        QTRY_VERIFY2_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 4E 00 00 01")),
                                  qPrintable(bench.writes().join(" | ") + " / " + prompts.join(" | ")), 10000);
        QCOMPARE(bench.window->nShownUnit(), 1);
        QVERIFY(qAbs(bench.doubleValue("SwitchingThresholdA1") - 2500 * Delvo2Units::InchPerMm) < 1e-9);
        // 100 inches are 2540 mm (00 00 09 EC).
        bench.vEdit("SwitchingThresholdA1", 100.0);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("09 24 42 00 00 00 00 09 EC")), 10000);
        // Read again, the sensor's millimetres are shown in inches.
        QVERIFY(bench.bCommand("set 73 0 00 9E 34"));
        bench.window->form()->actionRead->trigger();
        QVERIFY(qAbs(bench.doubleValue("DetectionRangeFar") - 40500 * Delvo2Units::InchPerMm) < 1e-9);
        QVERIFY(qAbs(bench.doubleValue("SwitchingThresholdA1") - 100.0) < 1e-9);
        // The model's analog limits never clamp an analog point shown in inches.
        QVERIFY(qAbs(bench.doubleValue("analog0V") - 300 * Delvo2Units::InchPerMm) < 1e-9);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
        vShoot(bench, "delvo2-inches.png");
    }

    void tagWrittenInOneFrame_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("index");
        QTest::newRow("location") << "LocationTag" << "1A";
        QTest::newRow("function") << "FunctionTag" << "19";
        QTest::newRow("application") << "AppSpecificTag" << "18";
    }

    void tagWrittenInOneFrame()
    {
        QFETCH(QString, id);
        QFETCH(QString, index);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        bench.window->vSelect(bench.property(id.toLatin1().constData()));
        bench.window->textEdited(QStringLiteral("Hall 7"));
        bench.window->vTextEditFinished();
        // 37 bytes follow the count: check, command, index, 00, 00 and the text zero-filled to 32.
        const QString expected = QStringLiteral("25 24 %1 00 00 48 61 6C 6C 20 37").arg(index)
                                 + QStringLiteral(" 00").repeated(26);
        QCOMPARE(bench.writes(), QStringList{expected});
        const QStringList frames = bench.received();
        const int tag = frames.lastIndexOf(QRegularExpression(QStringLiteral("25 .*")));
        QVERIFY(tag > 0);
        QVERIFY(frames.mid(0, tag).contains(QStringLiteral("02 52 25")));
        QCOMPARE(bench.textValue(id.toLatin1().constData()), QStringLiteral("Hall 7"));
        // Leaving the editor again without a change writes nothing more.
        bench.window->vTextEditFinished();
        QCOMPARE(bench.writes().size(), 1);
        QVERIFY(prompts.isEmpty());
    }

    void tooLongTagRefused()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        bench.window->vSelect(bench.property("LocationTag"));
        // 17 two-byte characters: 34 bytes do not fit the 32 of the tag.
        bench.window->textEdited(QString(17, QChar(0x00E4)));
        bench.window->vTextEditFinished();
        QVERIFY(bench.writes().isEmpty());
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(bench.textValue("LocationTag"), QStringLiteral("***"));
    }

    void statusCycleRunsSeventeenSteps()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        const int before = bench.received().size();
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 20, 20000);
        QVERIFY(bench.window->form()->chartToolbar->isEnabled());
        const QStringList polls = bench.received().mid(before);
        QVERIFY(polls.count(QStringLiteral("02 70 22")) >= 20);
        // With the object information off every status request is the poll.
        QCOMPARE(polls.count(QStringLiteral("05 52 26 11 12 00")), 0);
        QVERIFY(bench.window->statusCycle().nStep() >= 0 && bench.window->statusCycle().nStep() <= 16);
    }

    void statusCycleAsksForObjects()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("set 79 0 01")}));
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.intValue("ObjectInfo"), 1);
        const int before = bench.received().size();
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 40, 30000);
        const QStringList frames = bench.received().mid(before);
        QVERIFY(frames.count(QStringLiteral("05 52 26 11 12 00")) >= 1);
        QVERIFY(frames.count(QStringLiteral("02 73 27")) >= 1);
    }

    // Switching the object information on restarts the status count at 20: eight polls (20 to 13)
    // go before the first object request.
    void objectInfoWriteRestartsStatusCycle()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 3, 10000);
        bench.window->data()->poEnumManager->setValue(bench.property("ObjectInfo"), 1);
        const QString request = QStringLiteral("05 52 26 11 12 00");
        QTRY_VERIFY_WITH_TIMEOUT(bench.received().contains(request), 20000);
        const QStringList frames = bench.received();
        int write = -1;
        for (int i = 0; i < frames.size(); ++i) {
            if (frames.at(i).contains(QLatin1String(" 24 4F 00 ")))
                write = i;
        }
        QVERIFY2(write >= 0, qPrintable(frames.join(QLatin1Char('|'))));
        const QStringList after = frames.mid(write + 1, frames.indexOf(request) - write - 1);
        QCOMPARE(after.count(QStringLiteral("02 70 22")), 8);
        QVERIFY2(after.size() <= 10, qPrintable(after.join(QLatin1Char('|'))));
    }

    void thirdMissedStatusAnswerDisconnects()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 3, 10000);
        QVERIFY(bench.bCommand("silentafter 0"));
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window->isOnline(), 20000);
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QLatin1String("did not respond")));
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        // Three status requests went unanswered before the window gave up; nothing followed.
        const QStringList log = bench.process.oLines();
        const int silent = log.indexOf(QStringLiteral("SILENT"));
        QVERIFY(silent > 0);
        QStringList unanswered = log.mid(silent - 1).filter(QRegularExpression(QStringLiteral("^RX ")));
        const QString poll = QStringLiteral("RX 02 70 22 OK");
        QCOMPARE(unanswered, (QStringList{poll, poll, poll}));
    }

    void progressFormEndsTheBusyPhase()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->nDirection = 1;
        bench.window->data()->poPortCombo->setCurrentIndex(2);
        // Read, but the form still runs (it ends with the connection at the earliest): no live
        // data yet, and an edit waits.
        bool checked = false;
        bool connecting = false;
        bool formShown = false;
        int formLength = 0;
        bool liveData = true;
        IoLinkProgressDialog* progress = nullptr;
        bench.window->fAfterReadAll = [&]() {
            if (checked)
                return;
            checked = true;
            connecting = bench.window->bConnecting();
            progress = bench.window->progressDialog();
            formShown = progress && progress->isVisible();
            formLength = progress ? progress->nMaximum() : 0;
            liveData = bench.window->form()->actionEnable_live_data->isChecked();
            bench.vEditInt("SwitchOnDelay", 12);
        };
        QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 2));
        bench.window->fAfterReadAll = nullptr;
        QVERIFY(bench.window->isOnline());
        QVERIFY(checked);
        QVERIFY(connecting);
        QVERIFY(formShown);
        QCOMPARE(formLength, int(SensorWindow::ProgressSensorToPc));
        QVERIFY(!liveData);
        QVERIFY(Bench::bRunUntil([&]() { return !bench.window->bConnecting(); }, 30000));
        QVERIFY(!progress->isVisible());
        QCOMPARE(progress->nValue(), progress->nMaximum());
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY(bench.window->form()->chartToolbar->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("07 24 57 00 00 00 0C")), 10000);
        QCOMPARE(bench.writes().size(), 1);
    }

    void outputBitSendsTheOutputByte()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QTreeWidgetItem* second = bench.window->poProcessDataItem(12);
        QVERIFY(second);
        second->setCheckState(2, Qt::Checked);
        const int before = bench.received().size();
        bench.window->updateCheckState(second, 2);
        QCOMPARE(second->text(3), QStringLiteral("On"));
        const QStringList frames = bench.received().mid(before);
        const int byte = frames.indexOf(QRegularExpression(QStringLiteral("03 .. 23 03")));
        QVERIFY2(byte > 0, qPrintable(frames.join(" | ")));
        // Then the master command that takes it over (through the kit's confirmed write).
        QVERIFY(frames.indexOf(QStringLiteral("06 4C 24 00 00 01 98"), byte) > byte);
        QVERIFY(prompts.isEmpty());
        // A click beside the check box sends nothing.
        const int count = bench.received().size();
        bench.window->updateCheckState(second, 0);
        QCOMPARE(bench.received().size(), count);
    }

    void offlineEntryDisconnects()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        auto* state = bench.window->findChild<Utils::ConnectionStatus*>();
        QVERIFY(state);
        QVERIFY(state->isConnected());
        QVERIFY(bench.window->windowTitle().endsWith(bench.process.oFirstLine() + QLatin1Char(')')));
        QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 0));
        QVERIFY(!bench.window->isOnline());
        QVERIFY(!state->isConnected());
        QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
        QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
        QCOMPARE(bench.window->windowTitle(), QStringLiteral("DLVX618 (Offline)"));
        // No status request after the last one in flight.
        QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
        const int frames = bench.received().size();
        QTest::qWait(500);
        QCOMPARE(bench.received().size(), frames);
    }

    void twoMissedAnswersInARowKeepTheConnection()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 3, 10000);
        // Twice two unanswered requests, with answered ones between them: never three in a row.
        for (int round = 0; round < 2; ++round) {
            // The device leaves exactly the next two requests unanswered, however late the
            // program sends them.
            const int sent = bench.received().size();
            QVERIFY(bench.bCommand("skip 2"));
            QVERIFY(Bench::bRunUntil([&]() { return bench.received().size() >= sent + 3; }, 10000));
            const int answers = bench.window->nStatusAnswers();
            QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() > answers, 10000);
            QVERIFY(bench.window->isOnline());
        }
        QVERIFY(prompts.isEmpty());
    }

    void pcToSensorWritesEveryParameter()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vEditInt("SwitchOnDelay", 66);
        bench.vConnect(2);
        QVERIFY(bench.window->isOnline());
        const QStringList writes = bench.writes();
        QVERIFY(writes.contains(QStringLiteral("07 24 57 00 00 00 42")));
        // The identification is read first; tags go through their own frame.
        QVERIFY(!bench.received().filter(QRegularExpression(QStringLiteral("^05 .. 26 17 00 00$"))).isEmpty());
        QVERIFY(writes.join(',').contains(QLatin1String("25 24 1A 00 00")));
        QCOMPARE(bench.intValue("SwitchOnDelay"), 66);
    }

    // The status poll's answers: the distance in its row and plot, special codes as texts, the
    // status bits in their rows.
    void liveDistanceCodesAndStatusBits()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 000003e8"), QStringLiteral("status 03")}));
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QTreeWidgetItem* distance = bench.window->poProcessDataItem(0);
        QTRY_COMPARE_WITH_TIMEOUT(distance->text(2), QStringLiteral("1000"), 10000);
        QCOMPARE(distance->text(3), QStringLiteral(" mm "));
        const int plot = bench.window->nPlotOf(QStringLiteral("distance"));
        QCOMPARE(bench.window->chart()->getData(plot)->oLast().y(), 1000.0);
        for (int row = 3; row <= 10; ++row)
            QCOMPARE(bench.window->poProcessDataItem(row)->text(3), row <= 4 ? QStringLiteral("On") : QStringLiteral("Off"));

        QVERIFY(bench.bCommand("distance 7ffffffc"));
        QTRY_COMPARE_WITH_TIMEOUT(distance->text(3), QStringLiteral("No data"), 10000);
        QCOMPARE(distance->text(2), QString());
        QVERIFY(bench.bCommand("distance 7ffffff8"));
        QTRY_COMPARE_WITH_TIMEOUT(distance->text(3), QStringLiteral("Object too far"), 10000);
        QVERIFY(bench.bCommand("status 00"));
        QVERIFY(bench.bCommand("distance 00000fa0"));
        QTRY_COMPARE_WITH_TIMEOUT(distance->text(2), QStringLiteral("4000"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.window->poProcessDataItem(3)->text(3), QStringLiteral("Off"), 10000);
    }

    // Live data as the user watches it: the distance plot's time axis shows the present, and the
    // curve it draws grows with the samples (also while no speed is measured).
    void liveCurveGrowsInThePresent()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 000003e8")}));
        // The window is on the screen when the user connects it.
        bench.window->resize(1280, 800);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QwtPlot* plot = bench.window->chart()->poPlot(SensorWindow::DistancePlot);
        const QColor curve(0, 0, 188);
        // Looked at as the screen shows it, again and again.
        const PlotReading shown(plot);
        QTRY_VERIFY_WITH_TIMEOUT(shown.nPixelsDrawn(curve) > 0 && shown.bShowsThePresent(), 10000);
        const int drawn = shown.nPixelsDrawn(curve);
        QTRY_VERIFY_WITH_TIMEOUT(shown.nPixelsDrawn(curve) > drawn, 10000);
        QVERIFY(shown.bShowsThePresent());
        vShoot(bench, "delvo2-live.png");
    }

    // A released mark writes its parameter at once: the switching point of the output the
    // selector shows (stopped at the range's end), or an end of the detection range.
    void draggedMarksWriteParameters()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        bench.window->vDragMark(SensorWindow::DistancePlot, 2, 2600.4);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 42 00 00 00 00 0A 28")), 10000);
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 2600.0);
        // The window's marks give its widths around the switching point.
        bench.window->vDragMark(SensorWindow::DistancePlot, 1, 2700.4);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 70 00 00 00 00 00 64")), 10000);
        QCOMPARE(bench.doubleValue("UpperThresholdA1"), 100.0);
        bench.window->vDragMark(SensorWindow::DistancePlot, 0, 2450.0);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 6E 00 00 00 00 00 96")), 10000);
        QCOMPARE(bench.doubleValue("LowerThresholdA1"), 150.0);

        bench.window->outputCombo()->setCurrentIndex(1);
        bench.window->vDragMark(SensorWindow::DistancePlot, 2, 250000.0);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 43 00 00 00 01 86 A0")), 10000);
        QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 100000.0);

        bench.window->vDragMark(SensorWindow::SignalPlot, 4, 700.2);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().join(',').contains(QLatin1String("24 48 00 00 00 02 BC")), 10000);
        QCOMPARE(bench.doubleValue("DetectionRangeNear"), 700.0);
    }

    // While the read action is checked the distance plot's marks only show the tree: they are
    // dragged again once it is unchecked, also after a read of all parameters.
    void marksReadOnlyWhileReading()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->bMarksMovable());
        QAction* read = bench.window->form()->actionRead;
        read->setChecked(true);
        QVERIFY(!bench.window->bMarksMovable());
        read->setChecked(false);
        QVERIFY(bench.window->bMarksMovable());
        QList<bool> whileChecked;
        connect(read, &QAction::toggled, this,
                [&](bool checked) { if (checked) whileChecked << bench.window->bMarksMovable(); });
        read->trigger();
        QCOMPARE(whileChecked, QList<bool>{false});
        QVERIFY(!read->isChecked());
        QVERIFY(bench.window->bMarksMovable());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
    }

    // The device-reset button's sequence in order, the command confirmed by its write result,
    // then every parameter read again; the window stays connected.
    void deviceResetSequence()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        // The status query in flight ends first.
        QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
        const int before = bench.received().size();
        bench.window->vSendSystemCommand(QStringLiteral("DEVICEBUTTON"));
        QVERIFY(bench.window->isOnline());
        const QStringList frames = bench.received().mid(before);
        const int command = frames.indexOf(QStringLiteral("06 4A 24 02 00 00 80"));
        QVERIFY(command >= 16);
        QCOMPARE(frames.at(command - 1), QStringLiteral("02 73 27"));
        for (int i = command - 16; i < command - 1; ++i)
            QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
        QCOMPARE(frames.mid(command + 1, 2), (QStringList{"02 52 25", "02 73 27"}));
        for (int i = command + 3; i <= command + 12; ++i)
            QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
        QCOMPARE(frames.at(command + 13), QStringLiteral("02 52 25"));
        // The refresh reads the parameters again (SwitchingThresholdA1: index 66).
        QVERIFY(!frames.mid(command + 14).filter(QRegularExpression(QStringLiteral("^05 .. 26 42 00 00$"))).isEmpty());
        QVERIFY(prompts.isEmpty());
    }

    // A settings file opened on the connected window: a complete one is written to the sensor, one
    // without its speed history changes neither the tree nor the sensor.
    void settingsFileOnTheConnectedSensor_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::newRow("complete") << true;
        QTest::newRow("without the speed history") << false;
    }
    void settingsFileOnTheConnectedSensor()
    {
        QFETCH(bool, complete);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("delvo2.wts"));
        {
            SensorWindow source(delvoSensor());
            PropertyAccess access(&source);
            access.vSetValue(access.poProperty(QStringLiteral("SwitchOnDelay")), 88);
            access.vSetDouble(QStringLiteral("DetectionRangeNear"), 300.0);
            for (int plot = 0; plot < SensorWindow::PlotCount; ++plot)
                source.chart()->vAppendDataRealTime(plot, 10.0 + plot, 5000.0);
            QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
        }
        if (!complete) {
            QString text = oRead(path);
            text.remove(QRegularExpression(QStringLiteral("<chartdata2[^>]*/>")));
            vWrite(path, text.toUtf8());
        }
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->bOpenSettings(path), complete);
        if (complete) {
            QVERIFY(bench.writes().contains(QStringLiteral("07 24 57 00 00 00 58")));
            QVERIFY(bench.writes().contains(QStringLiteral("08 24 48 00 00 00 01 2C")));
            QCOMPARE(bench.intValue("SwitchOnDelay"), 88);
            QCOMPARE(prompts.size(), 1);  // the notice before loading
        } else {
            QVERIFY(bench.writes().isEmpty());
            QCOMPARE(bench.intValue("SwitchOnDelay"), 40);
            QCOMPARE(bench.doubleValue("DetectionRangeNear"), 200.0);
            QCOMPARE(prompts.size(), 2);  // the notice, then why nothing was loaded
        }
        QVERIFY(bench.window->isOnline());
    }

    // The factory reset of the tool bar: nothing offline (not even the question); connected, the
    // question, the reset's frames, the sensor's defaults read into the tree.
    void factoryResetReadsTheDefaults()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->form()->actionDefaultSettings->trigger();
        QVERIFY(prompts.isEmpty());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        bench.vEditInt("SwitchOnDelay", 55);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("07 24 57 00 00 00 37")), 10000);
        QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
        const int before = bench.received().size();
        bench.window->form()->actionDefaultSettings->trigger();
        QCOMPARE(prompts.size(), 1);
        const QStringList frames = bench.received().mid(before);
        const int command = frames.indexOf(QStringLiteral("06 6B 24 02 00 00 82"));
        QVERIFY(command >= 1);
        QCOMPARE(frames.at(command - 1), QStringLiteral("02 73 27"));
        // The write result confirms the command; two polls follow.
        QCOMPARE(frames.mid(command + 1, 4), (QStringList{"02 52 25", "02 73 27", "02 70 22", "02 70 22"}));
        QCOMPARE(bench.intValue("SwitchOnDelay"), 40);
        // The detection range is read once more at the end.
        QVERIFY(frames.filter(QRegularExpression(QStringLiteral("^05 .. 26 49 00 00$"))).size() >= 2);
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    }

    // The signal and observation docks the user opened with their tool-bar toggles stay open
    // through "Restore sensor's default settings": the reset changes the sensor's values, the
    // layout stays the user's.
    void factoryResetKeepsTheOpenedDocks()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.window->resize(1400, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
        QDockWidget* signal = bench.window->chart()->getDockChartItem(SensorWindow::SignalPlot);
        QDockWidget* observation = bench.window->observationDock();
        QVERIFY(signal && observation);
        // Object information off: both closed.
        QVERIFY(!signal->isVisible() && !observation->isVisible());
        for (QDockWidget* dock : {signal, observation})
            QVERIFY2(ScreenClick::bClickAction(dock->toggleViewAction()), qPrintable(dock->windowTitle()));
        QTRY_VERIFY(signal->isVisible() && observation->isVisible());
        const int before = bench.received().size();
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionDefaultSettings));
        QTRY_VERIFY_WITH_TIMEOUT(bench.received().mid(before).contains(QStringLiteral("06 6B 24 02 00 00 82")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window->bConnecting() && !bench.window->queryCycle()->bInFlight(), 20000);
        QVERIFY(bench.window->isOnline());
        QVERIFY(signal->isVisible());
        QVERIFY(observation->isVisible());
    }

    // A teach button is written at once; when the teach delay has passed, the switching point
    // the sensor learned is read back. Locking the second output by a teach input on the first
    // happens in the tree.
    void teachReadsBackAfterTheDelay()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        const int taught = bench.received().size();
        emit bench.window->data()->poButtonManager->buttonClicked(bench.property("TEACHBUTTON1"));
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 5C 00 00 01")), 10000);
        QCOMPARE(bench.window->oTeachButton(), QStringLiteral("TEACHBUTTON1"));
        // What the sensor learned: 3000 mm.
        QVERIFY(bench.bCommand("set 66 0 00 00 0B B8"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.doubleValue("SwitchingThresholdA1"), 3000.0, 20000);
        QVERIFY(bench.window->oTeachButton().isEmpty());
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        // Fetch and poll first, then the switching point, the upper and the lower width.
        QTRY_VERIFY_WITH_TIMEOUT(bench.received().mid(taught).join(',').contains(QLatin1String("26 6E 00 00")), 10000);
        const QStringList frames = bench.received().mid(taught);
        const int switching = frames.indexOf(QRegularExpression(QStringLiteral("^05 .. 26 42 00 00$")));
        QVERIFY(switching >= 2);
        QCOMPARE(frames.mid(switching - 2, 2), (QStringList{"02 73 27", "02 70 22"}));
        const QStringList reads = frames.mid(switching).filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
        QVERIFY(reads.at(1).endsWith(QLatin1String("26 70 00 00")));
        QVERIFY(reads.at(2).endsWith(QLatin1String("26 6E 00 00")));

        const int teachInput = bench.received().size();
        bench.window->data()->poEnumManager->setValue(bench.property("PinFunctionA1"), 4);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 40 00 00 04")), 10000);
        // A teach input may move its output's thresholds: they are read back.
        QTRY_VERIFY_WITH_TIMEOUT(bench.received().mid(teachInput).join(',').contains(QLatin1String("26 6E 00 00")), 10000);
        QCOMPARE(bench.intValue("PinFunctionA2"), 0);
        QVERIFY(!bench.property("PinFunctionA2")->isEnabled());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
    }

    // A teach in inches leaves the taught window with 0.039 inch to the model's range in inches,
    // the switching point included.
    void teachInInchesSetsTheWindowLimits()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        bench.window->data()->poEnumManager->setValue(bench.property("MesurementUnit"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 4E 00 00 01")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.window->nShownUnit(), 1, 10000);
        emit bench.window->data()->poButtonManager->buttonClicked(bench.property("TEACHBUTTON1"));
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 5C 00 00 01")), 10000);
        QVERIFY(bench.bCommand("set 66 0 00 00 0B B8"));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(bench.doubleValue("SwitchingThresholdA1") - 3000 * Delvo2Units::InchPerMm) < 1e-9,
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->oTeachButton().isEmpty(), 20000);
        const double inchMax = bench.window->ranges().nMaxRange * Delvo2Units::InchPerMm;
        QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
        for (const char* id : {"SwitchingThresholdA1", "UpperThresholdA1", "LowerThresholdA1"}) {
            QCOMPARE(doubles->minimum(bench.property(id)), 0.039);
            QCOMPARE(doubles->maximum(bench.property(id)), inchMax);
        }
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
    }

    // The status words are read whole into their flags and written whole from them: checking a
    // flag writes its word, the other word untouched.
    void statusWordsReadAndWritten()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        // The sensor's error word 00 00 01 02: laser off (bit 8) and contaminated optics (bit 1).
        QCOMPARE(bench.intValue("BOOLErrLightOff"), 1);
        QCOMPARE(bench.intValue("BOOLErrContamonatinOptic"), 1);
        QCOMPARE(bench.intValue("BOOLErrShortCircuit"), 0);
        QCOMPARE(bench.intValue("ErrSignalWarning"), 0);
        QCOMPARE(bench.intValue("BOOLLightOff"), 0);
        const int before = bench.writes().size();
        bench.window->vSelect(bench.property("BOOLErrTooFar"));
        bench.window->vStateChanged(2);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("09 24 61 00 00 00 00 01 22")), 10000);
        QCOMPARE(bench.writes().mid(before), QStringList{QStringLiteral("09 24 61 00 00 00 00 01 22")});
        QCOMPARE(bench.intValue("BOOLErrTooFar"), 1);
        // Read again: the flags the sensor now holds.
        QVERIFY(bench.bCommand("set 97 0 00 00 00 20"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("ErrSignalWarning"), false));
        QCOMPARE(bench.intValue("BOOLErrTooFar"), 1);
        QCOMPARE(bench.intValue("BOOLErrLightOff"), 0);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
    }

    // A unit the window does not know is no usable answer: the tree and the shown unit stay.
    void unknownUnitNotTaken()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("set 78 0 05"));
        QVERIFY(!bench.window->bReadParameter(QStringLiteral("MesurementUnit"), false));
        QCOMPARE(bench.intValue("MesurementUnit"), 0);
        QCOMPARE(bench.window->nShownUnit(), 0);
        QVERIFY(bench.bCommand("set 78 0 01"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("MesurementUnit"), false));
        QCOMPARE(bench.intValue("MesurementUnit"), 1);
        QCOMPARE(bench.window->nShownUnit(), 1);
        QCOMPARE(bench.property("SwitchingThresholdA1")->propertyName(), QStringLiteral("Switching point 1 (inch)"));
    }

    // Back-to-box, confirmed by the user: five polls, the command confirmed by its write result,
    // five polls and the closing frame; the sensor falls silent and the window goes offline. A
    // sensor that refuses the command stays connected and the refusal is reported.
    void backToBoxSequence_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("taken") << false;
        QTest::newRow("refused") << true;
    }
    void backToBoxSequence()
    {
        QFETCH(bool, refused);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
        if (refused)
            QVERIFY(bench.bCommand("writeerror 2 0 23"));
        const int before = bench.received().size();
        bench.window->vSendSystemCommand(QStringLiteral("BACKTOBOXBUTTON"));
        const QStringList frames = bench.received().mid(before);
        const int command = frames.indexOf(QStringLiteral("06 7A 24 02 00 00 83"));
        QVERIFY(command >= 6);
        QCOMPARE(frames.at(command - 1), QStringLiteral("02 73 27"));
        for (int i = command - 6; i < command - 1; ++i)
            QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
        QCOMPARE(frames.mid(command + 1, 2), (QStringList{"02 52 25", "02 73 27"}));
        for (int i = command + 3; i < command + 8; ++i)
            QCOMPARE(frames.at(i), QStringLiteral("02 70 22"));
        QCOMPARE(frames.at(command + 8), QStringLiteral("02 52 25"));
        QCOMPARE(prompts.first(), QStringLiteral("The sensor will be disconnected (offline mode), and can be accessed "
                                                 "again only after it is removed and reconnected to the adapter, continue?"));
        if (refused) {
            QCOMPARE(prompts.size(), 2);
            QCOMPARE(prompts.at(1), QStringLiteral("The sensor refused the command (error 80 23)."));
            QVERIFY(bench.window->isOnline());
        } else {
            QCOMPARE(prompts.size(), 1);
            QVERIFY(!bench.window->isOnline());
            QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
        }
    }

    // Enumerations with an encoding of their own go to the sensor encoded; a far end of the
    // detection range at the object range's end goes as the sensor's "no limit".
    void encodedValuesWritten_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("frame");
        QTest::newRow("pin 3 teach input") << "PinFunctionA3" << 1.0 << "06 24 5F 00 00 04";
        QTest::newRow("teach-in mode jump") << "TeachInMode1" << 3.0 << "06 24 46 00 00 05";
        QTest::newRow("jump direction both") << "SSC1JumpDirection" << 2.0 << "06 24 76 00 00 03";
        QTest::newRow("error/warning speed") << "ErrorWarning2" << 13.0 << "06 24 53 00 00 16";
        QTest::newRow("far end without limit") << "DetectionRangeFar" << 100001.0 << "08 24 49 00 00 01 FB D0";
        QTest::newRow("window below") << "LowerThresholdA2" << 75.0 << "09 24 6F 00 00 00 00 00 4B";
        // The teach lock keeps the other bits of the word read (6): unlocked writes 2.
        QTest::newRow("teach lock off") << "TeachLoked" << 0.0 << "06 24 9F 00 00 02";
        QTest::newRow("simulated distance on") << "SimulationDistanceValue" << 1.0 << "09 24 8D 00 00 00 00 01 F4";
        QTest::newRow("display language") << "LanguageDevice" << 1.0 << "06 24 A0 00 00 01";
    }
    void encodedValuesWritten()
    {
        QFETCH(QString, id);
        QFETCH(double, value);
        QFETCH(QString, frame);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QtProperty* property = bench.property(qPrintable(id));
        if (PropertyAccess(bench.window.get()).eKind(property) == PropertyAccess::Kind::Enum)
            bench.window->data()->poEnumManager->setValue(property, int(value));
        else
            bench.vEdit(qPrintable(id), value);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(frame), 10000);
        // The tree keeps what was entered.
        QCOMPARE(PropertyAccess(bench.window.get()).oValue(property).toDouble(), value);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
    }

    // The further teach buttons send their number; nothing is read back when the delay has passed.
    void furtherTeachButtonReadsNothingBack()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        const int before = bench.received().size();
        emit bench.window->data()->poButtonManager->buttonClicked(bench.property("TEACHBUTTON14"));
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 5C 00 00 03")), 10000);
        QCOMPARE(bench.window->oTeachButton(), QStringLiteral("TEACHBUTTON14"));
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->oTeachButton().isEmpty(), 20000);
        const QStringList reads = bench.received().mid(before).filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
        QVERIFY2(reads.filter(QRegularExpression(QStringLiteral("26 (42|6E|70) 00 00$"))).isEmpty(), qPrintable(reads.join(',')));
        QVERIFY(prompts.isEmpty());
    }

    // A device button of the tree runs its command once the send delay has passed.
    void deviceButtonOfTheTree()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        emit bench.window->data()->poButtonManager->buttonClicked(bench.property("APPBUTTON"));
        QTRY_VERIFY_WITH_TIMEOUT(bench.received().contains(QStringLiteral("06 5B 24 02 00 00 81")), 20000);
        QVERIFY(bench.window->isOnline());
        // The button itself is no parameter: the command is the only write.
        QCOMPARE(bench.writes(), QStringList{QStringLiteral("06 24 02 00 00 81")});
        QVERIFY(prompts.isEmpty());
    }

    // With the object information on, the object answer fills the observation rows and the
    // signal plot's lines.
    void objectInformationShown()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("set 79 0 01")}));
        bench.vConnect(1);
        QVERIFY(bench.window->isOnline());
        QTRY_COMPARE_WITH_TIMEOUT(bench.window->poProcessDataItem(16)->text(3), QStringLiteral("1000.0 mm "), 30000);
        QCOMPARE(bench.window->poProcessDataItem(17)->text(3), QStringLiteral("50"));
        QCOMPARE(bench.window->poProcessDataItem(18)->text(3), QStringLiteral("2000.0 mm "));
        QCOMPARE(bench.window->poProcessDataItem(20)->text(3), QStringLiteral("Object too far"));
        QCOMPARE(bench.window->poProcessDataItem(22)->text(3), QStringLiteral("Object too close"));
        QVERIFY(bench.window->poProcessDataItem(18)->font(0).bold());
        QVERIFY(!bench.window->poProcessDataItem(16)->font(0).bold());
        QCOMPARE(bench.window->chart()->nGetLinesSize(), 4);
    }
};

QTEST_MAIN(TestDelvo2Device)
#include "tst_delvo2_device.moc"
