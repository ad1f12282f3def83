// The Delvo2 window connected through the program's channel to the simulated long-range sensor
// on a pseudo-terminal: identification and model set-up, the read of every parameter, delayed
// and collected writes, the tag frame, and the status query with its allowance of missed
// answers, checked by the simulator's frame log.

#pragma once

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

namespace TestDelvo2DeviceSupport {

// The window with the direction dialog answered by the test (1 "Sensor -> PC", 2 "PC -> Sensor").
class DeviceWindow : public SensorWindow
{
public:
    explicit DeviceWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    int nAskConnectionDirection() override { return nDirection; }
    void vSelect(QtProperty* property) { vSetSelectedProperty(property); }
    // The user released a mark (0 lower, 1 upper, 2 middle, 4 left, 5 right) of a plot's widget;
    // the distance plot's marks are those of its switching window.
    void vDragMark(int plot, unsigned int mark, double value)
    {
        if (plot == DistancePlot)
            emit switchingMarks()->emitValueChanged(mark, value);
        else
            emit thresholdWidgets().at(plot)->emitValueChanged(mark, value);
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

inline Morlix::SensorBasic delvoSensor()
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
inline void vShoot(Bench& bench, const char* name)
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

using namespace TestDelvo2DeviceSupport;

class TestDelvo2Device : public QObject
{
    Q_OBJECT

    QStringList prompts;

private slots:
    void initTestCase();

    void init() { prompts.clear(); }
    void connectIdentifiesLongRangeModelAndReadsAll();
    void errorCodeAnswerReadAgain();
    void shortRangeModelApplied();
    void analogLimitBelowRangeReadAgain();
    void foreignSensorRefused();
    void editWrittenOnceAfterTheDelay();
    void threeByteDistanceWritten();
    void conversionShownInTheTreeOnlineOnly();
    void collectedEditsWrittenWithWriteAll();
    void readActionRefreshesTheTree();
    void inchesGoToTheSensorAsMillimetres();
    void tagWrittenInOneFrame_data();
    void tagWrittenInOneFrame();
    void tooLongTagRefused();
    void statusCycleRunsSeventeenSteps();
    void statusCycleAsksForObjects();
    void objectInfoWriteRestartsStatusCycle_data();
    void objectInfoWriteRestartsStatusCycle();
    void thirdMissedStatusAnswerDisconnects();
    void progressFormEndsTheBusyPhase();
    void outputBitSendsTheOutputByte();
    void offlineEntryDisconnects();
    void twoMissedAnswersInARowKeepTheConnection();
    void pcToSensorWritesEveryParameter();
    void liveDistanceCodesAndStatusBits();
    void liveCurveGrowsInThePresent();
    void draggedMarksWriteParameters();
    void marksReadOnlyWhileReading();
    void deviceResetSequence();
    void settingsFileOnTheConnectedSensor_data();
    void settingsFileOnTheConnectedSensor();
    void factoryResetReadsTheDefaults();
    void factoryResetKeepsTheOpenedDocks();
    void teachReadsBackAfterTheDelay();
    void teachInInchesSetsTheWindowLimits();
    void statusWordsReadAndWritten();
    void unknownUnitNotTaken();
    void backToBoxSequence_data();
    void backToBoxSequence();
    void encodedValuesWritten_data();
    void encodedValuesWritten();
    void furtherTeachButtonReadsNothingBack();
    void deviceButtonOfTheTree();
    void objectInformationShown();
};
