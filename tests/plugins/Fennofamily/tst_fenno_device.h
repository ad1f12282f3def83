// The colour sensor's window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered. The identity check at each catalogue rate
// (last to first), the firmware generations, the refusals, and the register operations with the
// frames the sensor receives.

#pragma once

#include "DirectionDialogAnswer.h"
#include "FennoCommands.h"
#include "FennoColourCharts.h"
#include "FennoIndicators.h"
#include "FennoTreeTable.h"
#include "GermanCatalogue.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "SimWindowRig.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "WhileUpdating.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/ValueOverTime.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;

namespace TestFennoDeviceSupport {

const char kModel[] = "FC 30 colour sensor";  // catalogue rates 9600;38400, group 12, types 31 and 32

// The window in its sub-window, its interface object handing it a real channel on the
// simulator's pseudo-terminal when it registers the port, as the program's device manager does.
struct Rig : SimWindowRig<SensorWindow>
{
    bool bStart(const QStringList& knobs = {})
    {
        return bOpen(QStringLiteral("kalvio-sim-slash"), QStringLiteral("fenno-colour.json"), QString::fromUtf8(kModel), knobs);
    }
    // The window shown and active, as the user sees it (the tree's editors are clicked open).
    bool bShow()
    {
        area.show();
        window->activateWindow();
        return QTest::qWaitForWindowExposed(window);
    }
    // Every request the sensor took so far is in the log: a register asked for over the
    // simulator's own input comes back after them.
    bool bSynced()
    {
        sim.vWrite("get 0E0");
        return sim.bWaitForLine(QStringLiteral("REG 0E0"));
    }
    // The port picked as a user picks it: from "Offline" one step down (past the separator),
    // the dialog answered with `button`.
    void vPickPort(const QString& button)
    {
        answerConnectionDialog([button](ConnectionSwitchDialog* dialog) {
            if (auto* chosen = dialog->findChild<QPushButton*>(button))
                QMetaObject::invokeMethod(chosen, "click", Qt::QueuedConnection);
        });
        combo()->setFocus();
        QTest::keyClick(combo(), Qt::Key_Down);
    }
    // The version requests and Fyrn-mode switches the sensor saw, with their rates.
    QStringList identityTraffic()
    {
        QStringList seen;
        for (const QString& line : sim.oLines(QStringLiteral("RX "))) {
            if (line.contains(QLatin1String("0V")) || line.contains(QLatin1String("/020J0")))
                seen << line;
        }
        return seen;
    }
};

} // namespace

using namespace TestFennoDeviceSupport;

class TestFennoDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sensorToPc();
    void impulseDisablesOffDelay();
    void connectRefused_data();
    void connectRefused();
    void cancelKeepsThePort();
    void pcToSensorWritesHeldValues();
    void pcToSensorRetriesRefusedWrites();
    void pcToSensorCancelled_data();
    void pcToSensorCancelled();
    void readThresholdsAction_data();
    void readThresholdsAction();
    void registerOperations_data();
    void registerOperations();
    void differingEchoIsRefused();
    void treeEditsGoOut_data();
    void treeEditsGoOut();
    void automaticConnect();
    void liveData();
    void olderFirmwareColour();
    void silence();
    void thresholdChanges_data();
    void thresholdChanges();
    void expertMenuWarning_data();
    void expertMenuWarning();
    void refusedEchoIsSentThreeTimes();
    void closeTurnsTheLedsOff();
    void settingsFile();
    void settingsFileRefused_data();
    void settingsFileRefused();
    void factoryReset_data();
    void factoryReset();
    void exportAndClear_data();
    void exportAndClear();
    void dragMarks_data();
    void dragMarks();
    void textOutsideRequests();
    void languageSwitchSendsNothing_data();
    void languageSwitchSendsNothing();
    void liveDataKeepsTheWindowUsable();

private:
    bool bConnect(Rig& rig, PromptScript& prompts);
};
