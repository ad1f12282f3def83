// The Folvarr family's window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered, values typed into the tree. The
// identification at each catalogue rate (last to first) with its group and type check, the
// read-all into the tree, a reply cut short, a typed write behind the send delay and the factory
// reset.

#pragma once

#include "FolvarRig.h"
#include "DirectionDialogAnswer.h"
#include "MarkPointerDrag.h"
#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "TreeHands.h"
#include "WhenDue.h"
#include "WhileUpdating.h"

#include "morlix/Globals.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QLoggingCategory>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QtTest>
#include <qwt_plot.h>
#include <algorithm>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;

namespace TestFolvarDeviceSupport {

// Catalogue rates 9600;38400, group 7, type 6; the simulated sensor answers at 38400.
const char kModel[] = "FV 60-3";
const char kDevice[] = "folvar-type6.json";

const char kNoAnswer[] = "The sensor did not respond, please make sure it is properly connected to the selected "
                         "port and try again";
const char kMismatch[] = "The connected sensor does not match currently selected sensor, please try again with "
                         "the proper sensor";
const char kCut[] = "The sensor's reply was cut short: the values it carried were not changed.";
const char kIdentification[] = "RX 00/00 p1=0 p2=0 p3=0 value=0 @";

// The family's rig with this test's model and device unless told otherwise.
struct Rig : FolvarRig
{
    bool bStart(const QStringList& knobs = {}, const QString& model = QLatin1String(kModel),
                const QString& device = QLatin1String(kDevice))
    {
        return FolvarRig::bStart(model, device, knobs);
    }
};

// A threshold mark dragged down by `pixels` and released, as the user's mouse does it: pressed
// on the plot where its scale map draws the mark (nothing else may lie there), moved with the
// button held, released; the value the chart reported for it (NaN: none, or something covers the
// mark).
inline double dDragMark(Rig& rig, int mark, int pixels)
{
    Utils::ThresholdWindowWidget* marks = rig.window->thresholdWindow();
    QWidget* handle = marks->poMark(mark);
    QwtPlot* plot = rig.window->liveChart()->poPlot(0);
    if (!handle || !handle->isVisible())
        return qQNaN();
    const double value = mark == Utils::ThresholdWindowWidget::LowerMark ? marks->getLowerMark() : marks->getUpperMark();
    QWidget* reached = MarkPointerDrag::poWidgetAt(plot, value);
    if (reached != handle && !handle->isAncestorOf(reached)) {
        qWarning("the mark lies under %s", reached ? reached->metaObject()->className() : "nothing");
        return qQNaN();
    }
    QSignalSpy released(marks, &Utils::ThresholdWindowWidget::emitValueChanged);
    if (!MarkPointerDrag::bDrag(plot, value, pixels))
        return qQNaN();
    if (released.isEmpty() && !released.wait(5000))
        return qQNaN();
    return released.first().at(1).toDouble();
}

// The sensor window maximised in a large area: a chart tall enough for the drags.
inline bool bShownLarge(Rig& rig)
{
    rig.area.resize(1200, 900);
    if (!rig.bShown())
        return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(rig.window->parentWidget());
    if (!sub)
        return false;
    sub->showMaximized();
    return QTest::qWaitFor([&rig]() { return rig.window->liveChart()->height() > 300; }, 5000);
}

inline bool bConnect(Rig& rig, PromptScript& prompts, const QString& button = QStringLiteral("sensorToPc"))
{
    return rig.bConnect(prompts, button);
}

// Every message the program logs while a test runs, handed on to the handler before.
inline QStringList g_oLogged;
inline QtMessageHandler g_pPreviousHandler = nullptr;
inline void vKeepLogged(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_oLogged << message;
    if (g_pPreviousHandler)
        g_pPreviousHandler(type, context, message);
}

// A connect in either direction ends with live data on: the action checked, and the
// process-data request polled without a click.
inline void vLiveDataAfterConnect(Rig& rig)
{
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->isChecked());
    const int polled = rig.sim.oLines(QStringLiteral("RX 0A/00")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX 0A/00")).size() >= polled + 2, 20000);
}

// The tree's button of id clicked where it is on screen.
inline bool bClickButton(TreeHands& hands, const QString& id)
{
    QWidget* editor = hands.open(id);
    if (!editor)
        return false;
    auto* push = qobject_cast<QPushButton*>(editor);
    if (!push)
        push = editor->findChild<QPushButton*>();
    return push && ScreenClick::bClick(push);
}

} // namespace

using namespace TestFolvarDeviceSupport;

class TestFolvarDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sensorToPc();
    void automaticConnect();
    void deviceSearch();
    void layouts_data();
    void layouts();
    void withoutOuterThresholds();
    void writeAll();
    void connectRefused_data();
    void connectRefused();
    void cutReply_data();
    void cutReply();
    void replyInPieces_data();
    void replyInPieces();
    void lateReplyNotTakenForTheNext_data();
    void lateReplyNotTakenForTheNext();
    void closeDuringTheReadAll();
    void typedWrite();
    void passwordTyped_data();
    void passwordTyped();
    void baudRateWrite_data();
    void baudRateWrite();
    void factoryReset();
    void factoryResetWhileBusy();
    void liveData_data();
    void liveData();
    void liveDataUnanswered();
    void liveDataKeepsTheWindowUsable();
    void outputFunction_data();
    void outputFunction();
    void teach_data();
    void teach();
    void teachWithHysteresis();
    void pointRows_data();
    void pointRows();
    void dragMarks_data();
    void dragMarks();
    void dragNotConfirmed();
    void marksOfOutputWithoutSwitching();
    void repeatTeach_data();
    void repeatTeach();
    void offsetButtons_data();
    void offsetButtons();
};
