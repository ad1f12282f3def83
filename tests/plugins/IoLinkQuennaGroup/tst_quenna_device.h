// The Quenna window against its simulated device (the IO-Link master simulator on a
// pseudo-terminal, its frame log): the connect's frames in their order, the device identified
// and its sub-entry applied, the parameter record in the tree, the process-data word in the rows
// and the chart, and how the window loses a sensor: another device at the watchdog, silent polls;
// settings files saved and opened through the tool bar's buttons and their file dialogs.

#pragma once

#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindowBench.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/recordwindow/RecordChart.h"
#include "plugins/framework/recordwindow/RecordImageWriter.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "plugins/framework/recordwindow/RecordSensorWindowTiming.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QToolBar>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace TstQuennaDeviceSupport {

using Bench = SensorWindowBench<RecordSensorWindow>;
using Kind = Utils::Prompt::Kind;

inline Morlix::SensorBasic model()
{
    std::list<Morlix::SensorBasic> entries;
    vSensorMap(&entries);
    for (const Morlix::SensorBasic& entry : entries) {
        if (entry.name() == "QN 110")
            return entry;
    }
    return Morlix::SensorBasic();
}

// The frames of a sequence as the master logs them.
inline QStringList logged(const IoLinkMasterSequences::Sequence& sequence)
{
    QStringList frames;
    for (const IoLinkMasterSequences::Step& step : sequence) {
        if (!step.oFrame.isEmpty())
            frames << QString::fromLatin1(step.oFrame.toHex(' ').toUpper());
    }
    return frames;
}

inline QStringList messages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.kind == Kind::Message)
            texts << request.text;
    }
    return texts;
}

const QString kLost = QStringLiteral("The sensor did not respond, please make sure it is properly connected.");
// The device's record with its switching point set by hand (CONFIG bit 3: the source's second
// item): the window checks the identity with its watchdog instead of re-reading a taught point.
const QString kManualSource = QStringLiteral("set 1 0 00 02 08 64 00 07 00 00 2A 00 00 00 00 00 30 39 00");

} // namespace

using namespace TstQuennaDeviceSupport;

class tst_quenna_device : public QObject
{
    Q_OBJECT

    // Starts the device with the knobs and connects "Sensor -> PC".
    bool bConnect(Bench& bench, PromptScript& prompts, const QStringList& knobs = {})
    {
        if (!bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("quenna-reflex.json"), knobs, [] {
                return static_cast<RecordSensorWindow*>(poCreateSensorWindow(model()));
            }))
            return false;
        // The program's side: the channel stays with the window's port (one port here).
        connect(bench.window.get(), &SensorWindowBase::vComPortSelected, bench.window.get(),
                [&bench](const QString& port) { bench.window->vSetChannel(port.isEmpty() ? nullptr : bench.channel.get()); });
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 2));
        return true;
    }
    static QString text(Bench& bench, const char* id)
    {
        QtProperty* property = bench.property(id);
        return static_cast<QtStringPropertyManager*>(property->propertyManager())->value(property);
    }
    static int number(Bench& bench, const char* id)
    {
        return bench.window->data()->poIntManager->value(bench.property(id));
    }
    static QTimer* watchdog(Bench& bench)
    {
        return bench.window->findChild<QTimer*>(QStringLiteral("continuousDataTimer"));
    }
    // Connected, the record read, the watchdog held (no reads of its own in between).
    bool bConnected(Bench& bench, PromptScript& prompts, const QStringList& knobs = {})
    {
        if (!bConnect(bench, prompts, knobs))
            return false;
        // The connect finishes with its popup (the watchdog started again then).
        if (!Bench::bRunUntil([&] { return bench.window->isOnline() && number(bench, "SwitchingPoint") == 100
                                           && !bench.window->bConnecting(); }, 20000))
            return false;
        watchdog(bench)->stop();
        return true;
    }
    // A choice in a listed text's combo box: the text in the tree, the position to the window.
    static void vChoose(Bench& bench, const char* id, int position)
    {
        RecordSensorWindow* window = bench.window.get();
        QtProperty* property = bench.property(id);
        window->vSetPropertyValueQuietly(property, window->propertyItems().value(QLatin1String(id)).value(position));
        window->vSetCurrentProperty(property);
        window->comboIndexChangedInt(position);
    }
    // Selects the button row of id in the tree and clicks its push button, which shows caption.
    static bool bClickTreeButton(Bench& bench, const char* id, const QString& caption)
    {
        bench.window->show();
        QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
        const QList<QtBrowserItem*> rows = browser->items(bench.property(id));
        if (rows.isEmpty() || !browser->isItemVisible(rows.first()))
            return false;
        // The row's value cell opens its editor, the push button.
        browser->editItem(rows.first());
        QPushButton* button = nullptr;
        Bench::bRunUntil([&] {
            for (QPushButton* candidate : browser->findChildren<QPushButton*>()) {
                if (candidate->isVisible() && candidate->text() == caption)
                    button = candidate;
            }
            return button != nullptr;
        }, 2000);
        if (!button)
            return false;
        // The user clicks once the window's "updating..." pop-up has gone: it keeps the window's input.
        QDialog* updating = bench.window->findChild<QDialog*>(QStringLiteral("DataFrameSenderUi"));
        if (!Bench::bRunUntil([&] { return !updating || !updating->isVisible(); }, 20000))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    // The record write frame of the device's record (octets 3 to 19) with CONFIG_2 and the mode.
    static QString recordWrite(int config2, int mode, int counter = 7)
    {
        QByteArray image = IoLinkMasterSequences::oHex("13 00 27 00 02 00 64 00 07 00 00 2A 00 00 00 00 00 30 39 00");
        image[RecordImageWriter::Config2] = char(config2);
        image[RecordImageWriter::Counter] = char(counter);
        image[RecordImageWriter::Mode] = char(mode);
        return QString::fromLatin1(RecordImageWriter::oWriteFrame(image).toHex(' ').toUpper());
    }
    // The settings saved through the window's action into path, as the file holds them.
    static QByteArray savedSettings(Bench& bench, PromptScript& prompts, const QString& path)
    {
        prompts.answerFile(path);
        bench.window->form()->actionSave_Settings->trigger();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList recordWrites(Bench& bench)
    {
        QStringList frames;
        for (const QString& frame : bench.framesLogged()) {
            if (frame.startsWith(QLatin1String("15 ")))
                frames << frame;
        }
        return frames;
    }
    // The tree's value of id as text (a number as its digits).
    static QString shown(Bench& bench, const QString& id)
    {
        return PropertyAccess(bench.window.get()).oValue(bench.property(qPrintable(id))).toString();
    }
    // The button of a tool-bar action clicked at its place on the shown window (once no
    // "updating..." pop-up keeps the input), its file dialog answered with path, and the further
    // answers queued after it; the file dialog the window asked for (a message when it asked none).
    static Utils::Prompt::Request fileDialog(Bench& bench, PromptScript& prompts, QAction* action, const QString& path,
                                             const QList<QMessageBox::StandardButton>& then = {})
    {
        RecordSensorWindow* window = bench.window.get();
        window->show();
        const int asked = prompts.requests.size();
        prompts.answerFile(path);
        for (QMessageBox::StandardButton button : then)
            prompts.answerButton(button);
        if (!QTest::qWaitForWindowExposed(window) || !bWaitWhileUpdating() || !ScreenClick::bClickAction(action))
            return Utils::Prompt::Request();
        return prompts.requests.size() > asked ? prompts.requests.at(asked) : Utils::Prompt::Request();
    }

private slots:
    void initTestCase();
    void cleanup();
    void connectReadsTheRecord();
    void wrongGroupIsRefused_data();
    void wrongGroupIsRefused();
    void shortFetchAndUnknownPort();
    void watchdogChecksTheIdentity();
    void taughtSwitchingPointIsReadAgain_data();
    void taughtSwitchingPointIsReadAgain();
    void watchdogWaitsForTheReadOfAll();
    void silentMasterStopsTheReadOfAll();
    void closeDuringTheRecordFetch_data();
    void closeDuringTheRecordFetch();
    void silentPollsTakeTheWindowOffline();
    void listEditWritesTheRecord();
    void recordWriteHoldsThePolls();
    void typedSwitchingPointReachesTheSensor();
    void silentMasterAtTheRecordWrite();
    void readModeAndPermanentWrite();
    void shortImageAndRefusal();
    void settingsFiles();
    void settingsFileThroughTheToolBar_data();
    void settingsFileThroughTheToolBar();
    void unfitSettingsFileIsRefused_data();
    void unfitSettingsFileIsRefused();
    void settingsFileValuesOfTheSensor();
    void factoryReset();
    void factoryResetQuestion_data();
    void factoryResetQuestion();
    void languageChangeSendsOnlyTheInitialisation();
    void pcToSensorAndCancel();
    void teachButtonsAndTeach();
    void chartMark();
    void closingWithARefusedWrite();
    void closingQuestionRestsTheWatchdog();
};
