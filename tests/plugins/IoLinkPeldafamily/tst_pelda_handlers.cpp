// The Pelda window's edits on their way to the simulated laser sensor, through the user's path:
// values typed and picked in the tree, the tags, the teach button and its read-back, the
// simulated contamination inside its download, the device commands, the "all outputs" switch
// of the process-data dock and the write action, checked by the simulator's frame log.
#include "PeldaBench.h"
#include "ScreenClick.h"
#include "ShownDialogs.h"
#include "TreeCheckClick.h"
#include "TeachReadBackLog.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkTeachTimer.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <cmath>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// The read frames of the indexes the tests look for, as the master receives them.
const QString kRead19 = QStringLiteral("05 46 26 13 00 00");
const QString kRead60 = QStringLiteral("05 62 26 3C 00 00");
const QString kRead100 = QStringLiteral("05 4C 26 64 00 00");

// The tag frame of text at the tag's index: the text's bytes zero-filled to 32.
QString tagFrame(const QString& check, int index, const QByteArray& text)
{
    QByteArray bytes = text;
    bytes.append(QByteArray(32 - text.size(), '\0'));
    return QStringLiteral("25 %1 24 %2 00 00 ").arg(check).arg(index, 2, 16, QLatin1Char('0')).toUpper()
           + QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Frames carrying command 0x24 (writes) to index; with valuesOnly the writes of a number only
// (count byte 06 or 07), not those of a text.
int writesTo(const QStringList& frames, int index, bool valuesOnly = false)
{
    const QString address = QStringLiteral(" 24 %1 %2 ")
                                .arg(index & 0xFF, 2, 16, QLatin1Char('0'))
                                .arg(index >> 8, 2, 16, QLatin1Char('0'))
                                .toUpper();
    int count = 0;
    for (const QString& frame : frames) {
        const bool number = frame.startsWith(QLatin1String("06 ")) || frame.startsWith(QLatin1String("07 "));
        if (frame.mid(5, address.size()) == address && (number || !valuesOnly))
            ++count;
    }
    return count;
}

struct ShownBench : PeldaBench
{
    // Connected, shown and active, edits going to the sensor (the read action off, the write on).
    bool bConnectShown(const char* model, const QStringList& arguments = QStringList())
    {
        return bShown(model, arguments) && bConnectNow();
    }
    // The window on the simulated sensor shown, offline.
    bool bShown(const char* model, const QStringList& arguments = QStringList())
    {
        if (!bStart(model, arguments))
            return false;
        window->resize(1300, 1000);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    bool bConnectNow()
    {
        vConnect();
        if (!window->isOnline() || !bWaitWhileUpdating())
            return false;
        window->form()->actionRead->setChecked(false);
        window->form()->actionWritePermanent->setChecked(true);
        return true;
    }
    // Waits until no edit waits for its send delay and no pop-up is up.
    bool bSettled()
    {
        return bRunUntil([this] { return !window->poSendDelayTimer()->isActive(); }, 10000) && bWaitWhileUpdating();
    }
};

} // namespace

class TestPeldaHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // An edit typed or picked in the tree reaches the sensor as the frames its entry needs, in
    // this order, each write confirmed by the master; the sensor takes it (no message).
    void editsReachTheSensor_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");   // typed into the editor
        QTest::addColumn<QString>("picked");  // or picked from its list
        QTest::addColumn<QStringList>("before");  // an entry picked first (id, entry) to show the edited one
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QString>("written");  // the write among them, sent once
        QTest::addColumn<QString>("logged");   // a line of the simulator's log that follows
        const QString fetch = QStringLiteral("02 73 27");
        const QString closing = QStringLiteral("02 52 25");
        QTest::newRow("threshold, two bytes") << "PLD 30" << "SwitchingThresholdA1" << "300" << "" << QStringList()
                                              << QStringList{fetch, "07 46 24 3C 00 00 01 2C", closing, fetch}
                                              << "07 46 24 3C 00 00 01 2C" << "";
        QTest::newRow("pin function, its device code") << "PLD 30" << "PinFunctionA2" << "" << "Warning output" << QStringList()
                                                       << QStringList{QStringLiteral("06 6B 24 41 00 00 02")} << QStringLiteral("06 6B 24 41 00 00 02") << "";
        // A teach input on the pin (code 4): the sensor may have moved the output's threshold.
        QTest::newRow("pin function 4 reads the threshold back")
            << "PLD 30" << "PinFunctionA1" << "" << "Off" << QStringList() << QStringList{QStringLiteral("06 49 24 40 00 00 04"), kRead60}
            << QStringLiteral("06 49 24 40 00 00 04") << "";
        QTest::newRow("simulation mode reads the measurement back")
            << "PLD 30-S" << "SimulationMode" << "" << "On" << QStringList() << QStringList{QStringLiteral("06 6E 24 60 00 00 01"), kRead100}
            << QStringLiteral("06 6E 24 60 00 00 01") << "";
        // The sensor takes the simulated contamination inside a download only.
        QTest::newRow("contamination inside its download")
            << "PLD 30-S" << "SimulationContamination" << "" << "On" << QStringList{"SimulationMode", "On"}
            << QStringList{"06 52 24 02 00 00 03", "02 70 22", "02 70 22", "02 70 22", "02 70 22", closing,
                           QStringLiteral("06 4F 24 62 00 00 01"), "02 70 22", "02 70 22", "02 70 22", "02 70 22", closing,
                           fetch, "06 70 24 02 00 00 04"}
            << QStringLiteral("06 4F 24 62 00 00 01") << "DOWNLOAD END";
    }
    void editsReachTheSensor()
    {
        QFETCH(QString, model);
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(QString, picked);
        QFETCH(QStringList, before);
        QFETCH(QStringList, frames);
        QFETCH(QString, written);
        QFETCH(QString, logged);
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bConnectShown(model.toLatin1().constData()));
        TreeHands hands = TreeHands::of(bench.window.get());
        if (!before.isEmpty()) {
            QVERIFY2(hands.pick(before.first(), before.last()), qPrintable(hands.problem()));
            QVERIFY(bench.bSettled());
        }
        const int from = bench.received().size();
        if (!typed.isEmpty())
            QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
        else
            QVERIFY2(hands.pick(id, picked), qPrintable(hands.problem()));
        QVERIFY(bench.bSettled());
        QVERIFY(ShownBench::bRunUntil([&] { return ShownBench::bInOrder(bench.received().mid(from), frames); }, 10000));
        const QStringList after = bench.received().mid(from);
        QVERIFY2(ShownBench::bInOrder(after, frames), qPrintable(after.join(" | ")));
        QCOMPARE(after.count(written), 1);
        if (!logged.isEmpty())
            QVERIFY(bench.process.bWaitForLine(logged));
        QVERIFY2(bench.messages(prompts).isEmpty(), qPrintable(bench.messages(prompts).join(" | ")));
        QVERIFY(bench.window->isOnline());
    }

    // The simulated distance is a choice: "Last distance" writes the distance the window showed
    // last, "Off" writes 0xFFFF, and a distance the sensor holds reads back as the one or the
    // other; "Simulated measurement" shows only with the last distance.
    void simulatedDistanceIsAChoice()
    {
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bConnectShown("PLD 30-S", {"--model", "PLD 30-S", "--set", "97:0=0123"}));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(QStringLiteral("SimulationMode"), QStringLiteral("On")), qPrintable(hands.problem()));
        QVERIFY(bench.bSettled());
        // 0x0123 held by the sensor: the last distance.
        QtProperty* distance = hands.property(QStringLiteral("SimulationDistanceValue"));
        QVERIFY(distance);
        QCOMPARE(bench.window->data()->poEnumManager->value(distance), 1);
        QVERIFY(hands.row(QStringLiteral("SimulationMeasurementValue")));

        int from = bench.received().size();
        QVERIFY2(hands.pick(QStringLiteral("SimulationDistanceValue"), QStringLiteral("Off")), qPrintable(hands.problem()));
        QVERIFY(bench.bSettled());
        QVERIFY(ShownBench::bRunUntil([&] { return bench.received().mid(from).contains(QStringLiteral("07 6E 24 61 00 00 FF FF")); }, 10000));
        QVERIFY(!hands.row(QStringLiteral("SimulationMeasurementValue")));

        QVERIFY(bench.bRunUntil([&] { return bench.window->nLastDistance() > 0; }, 10000));
        from = bench.received().size();
        QVERIFY2(hands.pick(QStringLiteral("SimulationDistanceValue"), QStringLiteral("Last distance")), qPrintable(hands.problem()));
        QVERIFY(bench.bSettled());
        const QString address = QStringLiteral("07 ");
        QStringList written;
        QVERIFY(ShownBench::bRunUntil([&] {
            written.clear();
            for (const QString& frame : bench.received().mid(from)) {
                if (frame.startsWith(address) && frame.mid(5, 12) == QLatin1String(" 24 61 00 00"))
                    written << frame;
            }
            return !written.isEmpty();
        }, 10000));
        QCOMPARE(written.size(), 1);
        const int value = written.first().mid(18, 5).remove(QLatin1Char(' ')).toInt(nullptr, 16);
        QVERIFY2(value >= 40 && value <= 950, qPrintable(written.first()));
        QVERIFY(hands.row(QStringLiteral("SimulationMeasurementValue")));
        QVERIFY2(bench.messages(prompts).isEmpty(), qPrintable(bench.messages(prompts).join(" | ")));
    }

    // Offline, a pick in the tree runs the output rules at once: the pin functions that exclude
    // each other, and the entries the chosen pin function uses.
    void outputRulesFollowThePick_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("forcedId");  // set to its first entry and disabled
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // The fourth pin function of output 1 leaves output 2 a switching output.
        QTest::newRow("output 1 off") << "PinFunctionA1" << "Off" << "PinFunctionA2"
                                          << QStringList{"InputMode1"} << QStringList{"SwitchingThresholdA1", "TEACHBUTTON1"};
        QTest::newRow("output 2 off") << "PinFunctionA2" << "Off" << "PinFunctionA1"
                                      << QStringList{"InputMode2", "SwitchingThresholdA1"} << QStringList{"SwitchingThresholdA2"};
    }
    void outputRulesFollowThePick()
    {
        QFETCH(QString, id);
        QFETCH(QString, entry);
        QFETCH(QString, forcedId);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bShown("PLD 30"));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.pick(forcedId, QStringLiteral("Teach input")), qPrintable(hands.problem()));
        QVERIFY2(hands.pick(id, entry), qPrintable(hands.problem()));
        QtProperty* forced = hands.property(forcedId);
        QCOMPARE(bench.window->data()->poEnumManager->value(forced), 0);
        QVERIFY(!forced->isEnabled());
        for (const QString& visible : shown)
            QVERIFY2(hands.row(visible), qPrintable(visible));
        for (const QString& gone : hidden)
            QVERIFY2(!hands.row(gone), qPrintable(gone));
        QVERIFY(bench.received().filter(QStringLiteral(" 24 ")).isEmpty());
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // The tag typed goes to the tag whose editor was open, however its editing ends: with Return,
    // or with a click on another row (which is then the selected one).
    void tagGoesToTheEditedTag_data()
    {
        QTest::addColumn<bool>("clickAnotherRow");
        QTest::newRow("Return") << false;
        QTest::newRow("click on another row") << true;
    }
    void tagGoesToTheEditedTag()
    {
        QFETCH(bool, clickAnotherRow);
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bConnectShown("PLD 30-S"));
        const int from = bench.received().size();
        TreeHands hands = TreeHands::of(bench.window.get());
        if (clickAnotherRow) {
            auto* editor = qobject_cast<QLineEdit*>(hands.open(QStringLiteral("FunctionTag")));
            QVERIFY2(editor, qPrintable(hands.problem()));
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("ab"));
            QVERIFY2(hands.open(QStringLiteral("LocationTag")), qPrintable(hands.problem()));
        } else {
            auto* editor = qobject_cast<QLineEdit*>(hands.open(QStringLiteral("FunctionTag")));
            QVERIFY2(editor, qPrintable(hands.problem()));
            editor->selectAll();
            QVERIFY2(hands.type(QStringLiteral("FunctionTag"), QStringLiteral("ab")), qPrintable(hands.problem()));
        }
        const QString expected = tagFrame(QStringLiteral("54"), 0x19, "ab");
        QCOMPARE(expected.left(23), QStringLiteral("25 54 24 19 00 00 61 62"));
        QVERIFY2(ShownBench::bRunUntil([&] { return bench.received().mid(from).contains(expected); }, 10000),
                 qPrintable(bench.received().mid(from).join(" | ")));
        QCOMPARE(writesTo(bench.received().mid(from), 0x1A), 0);
        QCOMPARE(bench.window->data()->poEditStringManager->value(bench.property("FunctionTag")), QStringLiteral("ab"));
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // A teach button writes 1; after the family's period the taught threshold is read back into
    // the tree.
    void teachReadsTheThresholdBack()
    {
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bConnectShown("PLD 30"));
        QVERIFY(bench.window->poTeachTimer());
        QCOMPARE(bench.window->poTeachTimer()->nPeriodMs(), 4300);
        const int from = bench.received().size();
        TreeHands hands = TreeHands::of(bench.window.get());
        QWidget* button = hands.open(QStringLiteral("TEACHBUTTON1"));
        QVERIFY2(button, qPrintable(hands.problem()));
        QVERIFY(ScreenClick::bClick(button));
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("TEACH 60"), 10000));
        const QStringList teach = bench.process.oLines(QStringLiteral("TEACH 60 "));
        QVERIFY(!teach.isEmpty());
        const int taught = teach.last().section(QLatin1Char(' '), 2).toInt();
        QVERIFY(ShownBench::bRunUntil([&] { return bench.window->data()->poIntManager->value(bench.property("SwitchingThresholdA1")) == taught; },
                                 15000));
        const QStringList after = bench.received().mid(from);
        QVERIFY2(ShownBench::bInOrder(after, {QStringLiteral("06 4A 24 4F 00 00 01"), kRead60}), qPrintable(after.join(" | ")));
        QVERIFY(!bench.window->poTeachTimer()->bPending());
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // A taught threshold is read back under the 100-step panel, the sensor identified first:
    // after the teach button and after a pin function made a teach input.
    void readBackUnderPanelIdentified_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("picked");  // empty: the button is clicked
        QTest::addColumn<QString>("write");
        QTest::newRow("teach button") << "TEACHBUTTON1" << "" << QStringLiteral("06 4A 24 4F 00 00 01");
        QTest::newRow("pin function teach input") << "PinFunctionA1" << "Off" << QStringLiteral("06 49 24 40 00 00 04");
    }
    void readBackUnderPanelIdentified()
    {
        QFETCH(QString, id);
        QFETCH(QString, picked);
        QFETCH(QString, write);
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bConnectShown("PLD 30"));
        int panel = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &watch, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<IoLinkProgressDialog*>(top);
                if (dialog && dialog->isVisible() && bench.received().contains(write))
                    panel = dialog->nMaximum();
            }
        });
        watch.start(1);
        const int from = bench.received().size();
        TreeHands hands = TreeHands::of(bench.window.get());
        if (picked.isEmpty()) {
            QWidget* button = hands.open(id);
            QVERIFY2(button, qPrintable(hands.problem()));
            QVERIFY(ScreenClick::bClick(button));
        } else {
            QVERIFY2(hands.pick(id, picked), qPrintable(hands.problem()));
        }
        QVERIFY(ShownBench::bRunUntil([&] { return bench.received().mid(from + 1).contains(kRead60)
                                                   && bench.received().indexOf(kRead60, from) > bench.received().indexOf(write, from)
                                                   && bench.received().indexOf(write, from) >= 0; }, 15000));
        QVERIFY(bench.bSettled());
        const QStringList after = bench.received().mid(from);
        const TeachReadBackLog log = TeachReadBackLog::oOf(after, write, kRead60, 3, kRead19);
        QVERIFY2(log.nWrite >= 0 && log.nFirstRead >= 0, qPrintable(after.join(" | ")));
        QVERIFY2(log.bIdentified(), qPrintable(after.join(" | ")));
        QCOMPARE(panel, int(SensorWindow::ProgressTeachReadBack));
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // The application reset of the device buttons: the command, then every parameter read again.
    void deviceButtonRunsItsCommand()
    {
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bConnectShown("PLD 30-S"));
        const int from = bench.received().size();
        TreeHands hands = TreeHands::of(bench.window.get());
        QWidget* button = hands.open(QStringLiteral("APPBUTTON"));
        QVERIFY2(button, qPrintable(hands.problem()));
        QVERIFY(ScreenClick::bClick(button));
        QVERIFY(ShownBench::bRunUntil([&] { return bench.received().mid(from).contains(QStringLiteral("06 5B 24 02 00 00 81")); }, 15000));
        QVERIFY(bench.bSettled());
        QVERIFY(ShownBench::bRunUntil([&] { return bench.received().mid(from).contains(kRead60); }, 30000));
        QCOMPARE(writesTo(bench.received().mid(from), 2), 1);
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // The "all outputs" switch of the process-data dock: on, every output row ticked and 0xFE to
    // the sensor; off, the laser alone stays on and 0x00 goes.
    void allOutputsSwitch()
    {
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bConnectShown("PLD 30-S"));
        QTreeWidgetItem* all = bench.window->poProcessDataItem(14);
        QVERIFY(all);
        int from = bench.received().size();
        QVERIFY(bClickCheckBox(all, 2));
        QVERIFY(ShownBench::bRunUntil([&] { return ShownBench::bInOrder(bench.received().mid(from), {"03 70 23 FE", "06 4C 24 00 00 01 98"}); }, 10000));
        for (int row = 10; row <= 14; ++row) {
            QCOMPARE(bench.window->poProcessDataItem(row)->checkState(2), Qt::Checked);
            QCOMPARE(bench.row(row, 3), QStringLiteral("On"));
        }
        from = bench.received().size();
        QVERIFY(bClickCheckBox(all, 2));
        const QString off = QStringLiteral("03 61 23 00");  // the output byte 0x00
        QVERIFY(ShownBench::bRunUntil([&] { return ShownBench::bInOrder(bench.received().mid(from), {off, "06 4C 24 00 00 01 98"}); }, 10000));
        QCOMPARE(bench.window->poProcessDataItem(10)->checkState(2), Qt::Checked);
        for (int row = 11; row <= 14; ++row) {
            QCOMPARE(bench.window->poProcessDataItem(row)->checkState(2), Qt::Unchecked);
            QCOMPARE(bench.row(row, 3), QStringLiteral("Off"));
        }
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // The switching point dragged on the distance plot: the selected output's threshold takes the
    // rounded distance and goes to the sensor at once; offline the mark stays where it is.
    void draggedSwitchingPoint()
    {
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bShown("PLD 30"));
        Utils::ThresholdWindowWidgetGeneric* marks = bench.window->switchingMark();
        QVERIFY(marks);
        QWidget* mark = marks->poMark(Utils::ThresholdWindowWidget::MiddleMark);
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(marks->getMiddleMark(), 120.0);
        QVERIFY(!qobject_cast<Utils::PlotMarkerBase*>(mark)->bMovable());
        QVERIFY(bench.bConnectNow());
        QVERIFY(qobject_cast<Utils::PlotMarkerBase*>(mark)->bMovable());
        const int from = bench.received().size();
        const QPoint start = mark->rect().center();
        QTest::mousePress(mark, Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent move(QEvent::MouseMove, start + QPoint(0, -60), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mark, &move);
        QTest::mouseRelease(mark, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, -60));
        const double dragged = marks->getMiddleMark();
        QVERIFY2(dragged > 120.0, qPrintable(QString::number(dragged)));
        const int rounded = int(std::floor(dragged + 0.5));
        // 60 pixels up on the bench's 1300 x 1000 window (from the pixel nearest to 120 mm) the
        // mark stands at 161 mm: the write of 161 (0x00A1, two bytes) to index 60.
        QCOMPARE(rounded, 161);
        const QString written = QStringLiteral("07 5E 24 3C 00 00 00 A1");
        QVERIFY(ShownBench::bRunUntil([&] { return bench.received().mid(from).contains(written); }, 10000));
        QCOMPARE(bench.window->data()->poIntManager->value(bench.property("SwitchingThresholdA1")), rounded);
        QCOMPARE(bench.received().mid(from).count(written), 1);
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // The write action writes the values of the model's own entries: texts only as tags, never
    // a button or a text as a number; the other group's test or simulation entries not at all.
    // The tags only where the window reads them (the simulation models): the other models' own
    // tags ("Hall 7" here) are never overwritten with the tree's.
    void writeAllWritesValuesAndTags_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QVector<int>>("written");
        QTest::addColumn<QVector<int>>("left");
        QTest::addColumn<bool>("tags");
        QTest::newRow("PLD 30") << "PLD 30" << QStringList{"--set", "25:0=48616C6C2037"} << QVector<int>{60, 64, 112}
                                << QVector<int>{2, 79, 80, 77, 84, 96, 98, 24, 25, 26} << false;
        // Index 2 carries the simulated contamination's download bracket here (see below).
        QTest::newRow("PLD 30-S") << "PLD 30-S" << QStringList() << QVector<int>{60, 96, 98}
                                  << QVector<int>{79, 80, 77, 112, 118, 24, 25, 26} << true;
    }
    void writeAllWritesValuesAndTags()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, arguments);
        QFETCH(QVector<int>, written);
        QFETCH(QVector<int>, left);
        QFETCH(bool, tags);
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bConnectShown(model.toLatin1().constData(), arguments));
        bench.window->form()->actionWritePermanent->setChecked(false);
        const int from = bench.received().size();
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionWritePermanent));
        QVERIFY(bench.bSettled());
        const QStringList after = bench.received().mid(from);
        for (int index : written)
            QVERIFY2(writesTo(after, index) >= 1, qPrintable(QString::number(index)));
        // The tags go through the tag write only (their count byte 25, never a number's 06 or 07).
        for (int index : left)
            QVERIFY2(writesTo(after, index, true) == 0, qPrintable(QString::number(index)));
        // Afterwards the editable entries are enabled again; the laser power stays the sensor's.
        QVERIFY(bench.property("SwitchingThresholdA1")->isEnabled());
        QVERIFY(!bench.property("LaserPowerreadOnly")->isEnabled());
        // The device buttons' commands never go; a download's start and end may.
        for (const QString& frame : after) {
            if (frame.mid(5, 10) == QLatin1String(" 24 02 00 "))
                QVERIFY2(frame.endsWith(QLatin1String(" 03")) || frame.endsWith(QLatin1String(" 04")), qPrintable(frame));
        }
        for (int index : {0x18, 0x19, 0x1A})
            QVERIFY2((writesTo(after, index) > 0) == tags, qPrintable(QString::number(index, 16)));
        QVERIFY2(bench.messages(prompts).isEmpty(), qPrintable(bench.messages(prompts).join(" | ")));
    }

    // "PC -> Sensor" on a model without tag rows leaves the sensor's tags as they are.
    void pcToSensorLeavesTheTags()
    {
        PromptScript prompts;
        prompts.answers << Utils::Prompt::Answer{QMessageBox::Ok, {}, {}, true};
        ShownBench bench;
        QVERIFY(bench.bShown("PLD 30", QStringList{"--set", "25:0=48616C6C2037"}));
        bench.window->m_nDirection = 2;
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(bench.messages(prompts).join(" | ")));
        QVERIFY(bench.bSettled());
        const QStringList frames = bench.received();
        QVERIFY2(writesTo(frames, 60) >= 1, qPrintable(frames.join(" | ")));
        for (int index : {0x18, 0x19, 0x1A})
            QVERIFY2(writesTo(frames, index) == 0, qPrintable(frames.join(" | ")));
    }
};

QTEST_MAIN(TestPeldaHandlers)
#include "tst_pelda_handlers.moc"
