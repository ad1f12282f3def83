// The switching sensors' window connected through the program's serial channel to the simulated
// sensors on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered. The identification at each catalogue rate
// (last to first), the title with the firmware letter, the refusals, the exposure-time rule.

#pragma once

#include "DirectionDialogAnswer.h"
#include "ChartInSettingsFile.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "SimWindowRig.h"
#include "TreeHands.h"
#include "WhileUpdating.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "utils/ButtonManager.h"
#include "utils/ProgressBarUi.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <qwt_plot.h>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;

namespace TestKemoDeviceSupport {

// Catalogue rates 9600;19200;38400, group 18; the digital model's types 52 and 53, the analogue
// one's 54. The simulated sensors answer at 19200 with firmware letter M.
const char kDigital[] = "KS 30-D2";
const char kAnalog[] = "KS 30-A1";

const char kNoAnswer[] = "The sensor did not respond, please make sure it is properly connected to the selected "
                         "port and try again";
const char kMismatch[] = "The connected sensor does not match currently selected sensor, please try again with "
                         "the proper sensor";

// The window in its sub-window, its interface object handing it a real channel on the
// simulator's pseudo-terminal when it registers the port, as the program's device manager does.
struct Rig : SimWindowRig<SensorWindow>
{
    bool bStart(const char* model, const QString& device, const QStringList& knobs = {})
    {
        return bOpen(QStringLiteral("kalvio-sim-slash"), device, QString::fromUtf8(model), knobs);
    }
    // The version requests the sensor saw, with their rates.
    QStringList versionRequests() { return sim.oLines(QStringLiteral("RX /000V49.")); }
};

inline QString rx(const char* payload)
{
    return QStringLiteral("RX ") + QString::fromStdString(CorvelSensorPlugin::Core::AsciiFrame::oEncode(payload));
}

} // namespace

using namespace TestKemoDeviceSupport;

class TestKemoDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sensorToPc();
    void connectRefused_data();
    void connectRefused();
    void samePortAgain();
    void offlineAgain();
    void closeWhileConnected();
    void exposureRule_data();
    void exposureRule();
    void automaticConnect();
    void readAll_data();
    void readAll();
    void typedWrite_data();
    void typedWrite();
    void refusedWrite();
    void belatedWrite_data();
    void belatedWrite();
    void writeAll();
    void settingsFile();
    void oversizedWindow();
    void chartInFile();
    void liveData_data();
    void liveData();
    void liveAnalog_data();
    void liveAnalog();
    void liveDataKeepsTheWindowUsable();
    void steadyPollsComeBackInOneCallEach();
    void pollsWaitInNoLoop();
    void pollMissesLost();
    void pollMisses();
    void pollBadChecksum();
    void dragMarks_data();
    void dragMarks();
    void teachButton_data();
    void teachButton();
    void analogPoints_data();
    void analogPoints();
    void analogOutputNames();
    void baudRate_data();
    void baudRate();
    void factoryReset();
    void setThresholds_data();
    void setThresholds();

private:
    // The window shown and active, as a user has it before using its tree.
    static bool bShown(Rig& rig);
    // The frames the simulator received from line `from` on, whose texts start with one of
    // `heads`, in the order received.
    static QStringList oReceived(Rig& rig, int from, const QStringList& heads);
    // Whether `expected` appears in `seen` in its order (other lines between them).
    static bool bInOrder(const QStringList& seen, const QStringList& expected);
    // Live data switched on the user's way; the chart's samples so far.
    static void vLiveData(Rig& rig, bool on);
    static int nSamples(Rig& rig) { return rig.window->chart()->poData()->size(); }
    static double dLastSample(Rig& rig) { return rig.window->chart()->poData()->oLast().y(); }
    bool bConnect(Rig& rig, PromptScript& prompts, const QString& button = QStringLiteral("sensorToPc"));
    // The polls (values and output states) the sensor received so far.
    static int nPolls(Rig& rig);
    // The digital model connected, its live data on and polled a few times.
    bool bPolling(Rig& rig, PromptScript& prompts);
    bool bReadAgain(Rig& rig, PromptScript& prompts);
};
