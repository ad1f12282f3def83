// The Irven window offscreen: its tree, dock and chart from the catalogue, and connected to the
// simulated sensor on a pseudo-terminal: both connect directions through the direction dialog,
// the single poll and its undecoded answers, the models' set-ups, the unit change inside its
// parameter download, the operating-mode entries, the analog teach read-back, the temperature
// input, error texts read again, and writes and commands the sensor refuses.

#pragma once

#include "PromptScript.h"
#include "SensorWindow.h"
#include "DoublesShown.h"
#include "IoLinkWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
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
#include <QHash>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <qwt_plot.h>

using CorvelSensorPlugin::Core::IoLinkServiceFrames;
using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

namespace TstIrvenWindowSupport {

inline Morlix::SensorBasic irvenSensor()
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
    using SensorWindow::codec;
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

inline QString spaced(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}

// The read request of the parameter at index (sub-index 0), as logged: those the tests look for.
inline QString readOf(int index)
{
    static const QHash<int, QString> frames{{21, QStringLiteral("05 75 26 15 00 00")},
                                            {4615, QStringLiteral("05 75 26 07 12 00")},
                                            {4616, QStringLiteral("05 75 26 08 12 00")},
                                            {4617, QStringLiteral("05 64 26 09 12 00")},
                                            {4674, QStringLiteral("05 6E 26 42 12 00")}};
    return frames.value(index);
}

// Whether `wanted` occurs in `frames` in this order (other frames may lie between).
inline bool inOrder(const QStringList& frames, const QStringList& wanted)
{
    int next = 0;
    for (const QString& frame : frames) {
        if (next < wanted.size() && frame == wanted.at(next))
            ++next;
    }
    return next == wanted.size();
}

inline QStringList warnings(const PromptScript& prompts)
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

using namespace TstIrvenWindowSupport;

class tst_irven_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { Morlix::Globals::setLanguage("en"); }
    void showsTreeDockAndChart();
    void everySeventeenthAnswerUndecoded();
    void connectsAndPolls();
    void autoConnectReadsAndKeepsCaptions();
    void germanTextsComplete_data();
    void germanTextsComplete();
    void thresholdMarksWritableAfterConnect();
    void foreignSensorRefused();
    void pcToSensorWritesAllThenPolls();
    void unitChangeInsideDownload();
    void operatingModeShowsMultiplexEntries_data();
    void operatingModeShowsMultiplexEntries();
    void analogTeachReadsBack();
    void windowTeachInInches();
    void temperatureInputSendsOutputByte();
    void sonicConeHoldsDistanceBack();
    void modelSetUps_data();
    void modelSetUps();
    void errorTextReadAgain();
    void refusedWritesAndResetReported_data();
    void refusedWritesAndResetReported();
    void errorWarningSourceAndTip();
    void distancesInWholeMillimetres();
    void testEntriesFollowTestMode();
    void distanceSimulationShowsTheTestEntries_data();
    void distanceSimulationShowsTheTestEntries();
    void deviceButtons_data();
    void deviceButtons();
    void tagWritten();
    void teachButtonsWriteZeroOutsideIdle_data();
    void teachButtonsWriteZeroOutsideIdle();
    void unitChangeStartsReadBackInSimulation_data();
    void unitChangeStartsReadBackInSimulation();
    void decimalWithoutReadingKept_data();
    void decimalWithoutReadingKept();
    void handlersReconnectedOnceWithoutTestMode();
    void presentationModeKeepsChart();
};
