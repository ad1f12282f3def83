// The temperature sensors' window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked, the direction dialog and the
// message boxes answered. The identification at 38400 Bd only, up to twelve times; the poll (the
// temperature four times, then the outputs' state), the chart and the LEDs.

#pragma once

#include "ChartInSettingsFile.h"
#include "MarkPointerDrag.h"
#include "PromptScript.h"
#include "PropertyShown.h"
#include "TreeHands.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"

#include "plugins/framework/ascii/AsciiFrame.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/charts/thresholdwidgets/CustomWidget.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"

#include "plugins/framework/settingsfile/SettingsFile.h"

#include <QAction>
#include <QSettings>
#include <QLabel>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <qwt_plot.h>

using namespace CorvelSensorPlugin::Core;

namespace TestTamsaDeviceSupport {

const char kModel[] = "TT 1-25";
using Rig = SlashWindowRig<SensorWindow>;

inline QString rx(const char* payload)
{
    return QStringLiteral("RX ") + QString::fromStdString(AsciiFrame::oEncode(payload));
}

// The simulator's received frames from line `from` on that start with one of `heads`, in order.
inline QStringList received(Rig& rig, int from, const QStringList& heads)
{
    QStringList seen;
    for (const QString& line : rig.sim.oLines().mid(from)) {
        for (const QString& head : heads) {
            if (line.startsWith(head)) {
                seen << head;
                break;
            }
        }
    }
    return seen;
}

// The frames without repeats in a row (a request sent again counts once).
inline QStringList collapsed(const QStringList& heads)
{
    QStringList once;
    for (const QString& head : heads) {
        if (once.isEmpty() || once.last() != head)
            once << head;
    }
    return once;
}

} // namespace

using namespace TestTamsaDeviceSupport;

class TestTamsaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }
    void identification_data();
    void identification();
    void liveData_data();
    void liveData();
    void onlyCorruptAnswers();
    void marksWithoutWindowZone();
    void readAll();
    void fahrenheit_data();
    void fahrenheit();
    void settingsFile();
    void storedOptions_data();
    void storedOptions();
    void writeAttempts_data();
    void writeAttempts();
    void refusedWrite();
    void pcToSensorReadsBack();
    void chartInFile();
    void dragMark_data();
    void dragMark();
    void dragMarkWithThePointer_data();
    void dragMarkWithThePointer();
    void factoryReset();
    void pinFunction_data();
    void pinFunction();
    void analogueOutput_data();
    void analogueOutput();
    void loadedSet_data();
    void loadedSet();
    void baudRate_data();
    void baudRate();

private:
    static bool bConnect(Rig& rig, PromptScript& prompts);
    // °F picked in "unit" the user's way, and taken by the sensor.
    static bool bShowFahrenheit(Rig& rig);
};
