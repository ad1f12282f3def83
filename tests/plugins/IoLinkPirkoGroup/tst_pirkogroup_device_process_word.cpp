#include "tst_pirkogroup_device.h"

// The process-data word on the status rows and the chart: Pirko and Tervik bits 15 to 4 the
// distance (Tervik at most 3000), bits 0 to 3 the outputs and signal warnings; a type other
// than "distance and status" the 16 bits alone, the rows blank; Urdon bits 15 to 2 in tenths
// (at most 400), its outputs in bits 0 and 1.
void TestPirkoGroupDevice::processWordOnRowsAndChart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("rows");  // rows 1 to 4 (Urdon 1 and 2), column 3
    QTest::addColumn<double>("plotted");
    const auto row = [](const QStringList& families, const char* tag, const QStringList& extra, const char* word,
                        const char* value, const QStringList& rows, double plotted) {
        if (families.contains(thisFamily()))
            QTest::newRow(tag) << familyDevice() + extra << QString::fromLatin1(word) << QString::fromLatin1(value)
                               << rows << plotted;
    };
    const QStringList twoOutputs{"Pirko", "Tervik"};
    row(twoOutputs, "output 1 on, signal good", {}, "3E81", "  1000", {"On", "Off", "OK", "OK"}, 1000.0);
    row(twoOutputs, "signal too low, none", {}, "000C", "  0", {"Off", "Off", "Signal too low", "No signal"}, 0.0);
    row(twoOutputs, "output 2 on", {}, "0642", "  100", {"Off", "On", "OK", "OK"}, 100.0);
    row({"Pirko"}, "distance only: capped at the range", {"--set", "59:0=01"}, "3E81", "  1500",
        {" ", " ", " ", " "}, 1500.0);
    row({"Tervik"}, "capped at 3000", {}, "FFF0", "  3000", {"Off", "Off", "OK", "OK"}, 3000.0);
    row({"Urdon"}, "tenths capped at 400", {}, "3E81", "  400", {"On", "Off"}, 400.0);
    row({"Urdon"}, "tenths", {}, "0646", "  40.1", {"Off", "On"}, 40.1);
    row({"Urdon"}, "distance only: the chart alone", {"--set", "59:0=01"}, "0191", " 0", {"Off", "Off"}, 40.1);
}

void TestPirkoGroupDevice::processWordOnRowsAndChart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, word);
    QFETCH(QString, value);
    QFETCH(QStringList, rows);
    QFETCH(double, plotted);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(arguments));
    QVERIFY(bench.bConnectShown());
    QVERIFY(bench.window->bLiveData());
    QVERIFY(bench.bCommand(QByteArray("processword ") + word.toLatin1()));
    const auto shown = [&]() {
        QStringList texts;
        for (int i = 0; i < rows.size(); ++i)
            texts << bench.row(i + 1, 3);
        return texts;
    };
    const Utils::Charts::GenericChart* chart = bench.window->findChild<Utils::Charts::GenericChart*>();
    QVERIFY(chart);
    // The last sample of the distance plot; -1 before the first.
    const auto lastPlotted = [chart]() {
        for (QwtPlotItem* item : chart->poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            const auto* curve = static_cast<QwtPlotCurve*>(item);
            if (curve->dataSize() > 0)
                return curve->sample(int(curve->dataSize()) - 1).y();
        }
        return -1.0;
    };
    QVERIFY2(bench.bRunUntil([&]() {
                 return bench.row(0, 2) == value && shown() == rows && qAbs(lastPlotted() - plotted) < 1e-6;
             }, 10000),
             qPrintable(bench.row(0, 2) + " | " + shown().join(" | ") + " | " + QString::number(lastPlotted())));
    // A word without states: the lamps at rest.
    if (arguments.contains(QStringLiteral("59:0=01")))
        QCOMPARE(bench.window->poProcessDataItem(1)->data(2, Qt::UserRole + 1).toString(),
                 QStringLiteral(":/newPrefix/icons/led_state_1_1.svg"));
    QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
}

// Urdon: after a write of the process data type the next four answers change the state rows
// only; the value row and the chart follow from the fifth on.
void TestPirkoGroupDevice::urdonSkipsFourAnswersAfterATypeWrite()
{
    if (!forThisFamily("Urdon"))
        QSKIP("only Urdon waits for its new process data");
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(familyDevice() + QStringList{"--set", "59:0=01"}, {"processword 0646"}));
    QVERIFY(bench.bConnectShown());
    QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
    QVERIFY(bench.bRunUntil([&]() { return bench.row(1, 3) == QLatin1String("Off"); }, 10000));
    QCOMPARE(bench.row(0, 2), QStringLiteral(" 0"));
    // Answers slow enough to tell the first ones after the write from the fifth.
    QVERIFY(bench.bCommand("delay 150"));
    // The value row as it stood when the state rows first showed the new states: taken as the
    // window sets the rows (on a busy machine several answers may be worked before this test
    // looks at the rows again).
    QVERIFY(bench.row(2, 3) != QLatin1String("On"));
    QTreeWidget* rows = bench.window->poProcessDataItem(0)->treeWidget();
    QString valueAtTheStates;
    QObject watch;
    QObject::connect(rows, &QTreeWidget::itemChanged, &watch, [&]() {
        if (valueAtTheStates.isNull() && bench.row(2, 3) == QLatin1String("On"))
            valueAtTheStates = bench.row(0, 2);
    });
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.pick(QStringLiteral("ProcessDataTypeID"), QStringLiteral("Distance and status")),
             qPrintable(hands.problem()));
    const QString write = QStringLiteral("06 .. 24 3B 00 00 00");
    QVERIFY(bench.bRunUntil([&]() { return !bench.logged(0, write).isEmpty(); }, 10000));
    const QStringList all = bench.framesLogged();
    const int from = all.indexOf(QRegularExpression(QLatin1Char('^') + write)) + 1;
    const QString poll = QStringLiteral("02 70 22");
    // The poll after the write, then the query's: its states shown, its value not yet.
    QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, poll).size() >= 3; }, 30000));
    QVERIFY(bench.bRunUntil([&]() { return bench.row(2, 3) == QLatin1String("On"); }, 30000));
    QCOMPARE(valueAtTheStates, QStringLiteral(" 0"));
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("  40.1"); }, 30000));
    QVERIFY2(bench.logged(from, poll).size() >= 6, qPrintable(bench.framesLogged().mid(from).join(" | ")));
    QVERIFY(shownMessages(prompts).isEmpty());
}

// Three polls in a row without an answer take the window offline with one message; two
// missed, one answered and two missed again keep it connected.
void TestPirkoGroupDevice::pollsWithoutAnswer_data()
{
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<bool>("online");
    QTest::newRow("three silent polls") << QByteArrayList{"silentafter 0"} << false;
    QTest::newRow("two, an answer, two") << QByteArrayList{"skip 2", "skip 2"} << true;
}

void TestPirkoGroupDevice::pollsWithoutAnswer()
{
    QFETCH(QByteArrayList, commands);
    QFETCH(bool, online);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectShown());
    const QString poll = QStringLiteral("02 70 22");
    for (const QByteArray& command : commands) {
        const int from = bench.nFramesReceived();
        QVERIFY(bench.bCommand(command));
        if (online)
            QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, poll).size() >= 4; }, 20000));
    }
    if (!online)
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(bench.window->isOnline(), online);
    QCOMPARE(shownMessages(prompts).size(), online ? 0 : 1);
}

// A teach button writes 1; after 2.5 s (scaled) the window identifies the sensor again and reads
// the output's taught thresholds back (switching point, upper, lower limit), then turns the
// live data on. A test write reads the test memory back alone (Pirko, Tervik).
void TestPirkoGroupDevice::teachReadsTheThresholdsBack_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("input");  // empty: a button
    QTest::addColumn<QString>("write");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<bool>("identifies");
    QTest::addColumn<int>("taught");  // SwitchingThresholdA1 afterwards; -1: not read
    QTest::newRow("output 1") << "TEACHBUTTON1" << QString() << "06 62 24 3F 00 00 01"
                              << QStringList{"05 62 26 3C 00 00", "05 73 26 3D 00 00", "05 43 26 3E 00 00"} << true
                              << 400;
    if (!forThisFamily("Urdon"))
        QTest::newRow("test write") << "TestMode" << "On" << "06 .. 24 5C 00 00 01"
                                    << QStringList{"05 .. 26 62 00 00"} << false << -1;
}

void TestPirkoGroupDevice::teachReadsTheThresholdsBack()
{
    QFETCH(QString, id);
    QFETCH(QString, input);
    QFETCH(QString, write);
    QFETCH(QStringList, reads);
    QFETCH(bool, identifies);
    QFETCH(int, taught);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectShown());
    QVERIFY(bench.window->poTeachTimer());
    QCOMPARE(bench.window->poTeachTimer()->nPeriodMs(), 2500);
    QVERIFY(bench.bWriteMode());
    const int from = bench.nFramesReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    if (input.isEmpty()) {
        QWidget* button = hands.open(id);
        QVERIFY2(button, qPrintable(hands.problem()));
        QVERIFY(ScreenClick::bClick(button));
    } else {
        QVERIFY2(hands.pick(id, input), qPrintable(hands.problem()));
    }
    QVERIFY(bench.bRunUntil([&]() { return !bench.logged(from, reads.last()).isEmpty(); }, 20000));
    QVERIFY(bWaitWhileUpdating());
    const QStringList after = bench.framesLogged().mid(from);
    const TeachReadBackLog log = TeachReadBackLog::oOf(after, write, reads.first());
    QVERIFY2(log.nWrite >= 0 && log.nFirstRead >= 0, qPrintable(after.join(" | ")));
    QVERIFY2(log.bIdentified() == identifies, qPrintable(after.join(" | ")));
    int at = log.nWrite;
    for (const QString& read : reads) {
        const int next = after.indexOf(QRegularExpression(QLatin1Char('^') + read), at + 1);
        QVERIFY2(next > at, qPrintable(read + ": " + after.join(" | ")));
        at = next;
    }
    if (taught >= 0)
        QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), taught);
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    QVERIFY(bench.window->bLiveData());
    QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
}

// Pirko's product name ends in its model's code: that entry of the catalogue's sensor list
// sets the chart's scale, the thresholds' maximum and whether NPN/PNP can be chosen.
void TestPirkoGroupDevice::rangesOfTheIdentifiedModel_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("npnPnp");
    if (!forThisFamily("Pirko"))
        QSKIP("only Pirko takes its model's ranges");
    QTest::newRow("M30") << QStringList() << 1500 << true;
    QTest::newRow("M18, no NPN") << QStringList{"--model", "Pirko-M18"} << 800 << false;
}

void TestPirkoGroupDevice::rangesOfTheIdentifiedModel()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, maximum);
    QFETCH(bool, npnPnp);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart(arguments));
    QVERIFY(bench.bConnectShown());
    QCOMPARE(bench.window->nMaxRange(), maximum);
    QtProperty* threshold = bench.property("SwitchingThresholdA1");
    QCOMPARE(bench.window->data()->poIntManager->maximum(threshold), maximum);
    const Utils::Charts::GenericChart* chart = bench.window->findChild<Utils::Charts::GenericChart*>();
    const QwtInterval left = PlotReading(chart->poPlot(0)).oLeftRange();
    QCOMPARE(left.minValue(), 0.0);
    QCOMPARE(left.maxValue(), maximum + 5.0);
    QCOMPARE(bench.window->bIsPropertyVisible(QStringLiteral("NPNPNP1")), npnPnp);
    QCOMPARE(bench.window->bIsPropertyVisible(QStringLiteral("NPNPNP2")), npnPnp);
    QVERIFY(shownMessages(prompts).isEmpty());
}

// The switching mark dragged far down: Pirko and Tervik keep it at 50 at least, which goes to
// the sensor at once; Urdon at 80 at least.
void TestPirkoGroupDevice::draggedSwitchingMark()
{
    PromptScript prompts;
    Bench bench;
    const bool oneWindow = forThisFamily("Urdon");
    // Urdon shows its switching mark with a window teach.
    QVERIFY(bench.bStart(oneWindow ? familyDevice() + QStringList{"--set", "73:0=00"} : familyDevice()));
    QVERIFY(bench.bConnectShown());
    QVERIFY(bench.bWriteMode());
    Utils::ThresholdWindowWidgetUniversal* marks = bench.window->thresholdWidgets().first();
    QWidget* mark = marks->poMark(Utils::ThresholdWindowWidget::MiddleMark);
    QVERIFY(mark && mark->isVisible());
    QVERIFY(qobject_cast<Utils::PlotMarkerBase*>(mark)->bMovable());
    const int from = bench.nFramesReceived();
    const QPoint start = mark->rect().center();
    const QPoint end = start + QPoint(0, 5000);
    QTest::mousePress(mark, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, end, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mark, &move);
    QTest::mouseRelease(mark, Qt::LeftButton, Qt::NoModifier, end);
    const QString frame = oneWindow ? QStringLiteral("07 .. 24 3C 00 00 00 50") : QStringLiteral("07 52 24 3C 00 00 00 32");
    QVERIFY2(bench.bRunUntil([&]() { return bench.logged(from, frame).size() == 1; }, 10000),
             qPrintable(bench.framesLogged().mid(from).join(" | ")));
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), oneWindow ? 80 : 50);
    QtBrowserItem* current = bench.window->data()->poPropertyBrowser->currentItem();
    QVERIFY(current);
    QCOMPARE(current->property(), bench.property("SwitchingThresholdA1"));
    QCOMPARE(bench.logged(from, QStringLiteral("07 .. 24 3C")).size(), 1);
    QVERIFY(shownMessages(prompts).isEmpty());
}

// A settings file keeps the tree as UTF-8 (a tag "Prüfstand"), whole numbers, and fractions in
// the C locale whatever the user's locale (Urdon's offset), and gives them back to a fresh
// window; a file of another plug-in is refused with its reason.
void TestPirkoGroupDevice::settingsFileRoundTrip()
{
    QLocale::setDefault(QLocale(QLocale::German));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pirko-group.wts"));
    const bool fraction = forThisFamily("Urdon");
    PromptScript prompts;
    {
        Bench bench;
        QVERIFY(bench.bStart());
        const PropertyAccess tree(bench.window.get());
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("FunctionTag"), QStringLiteral("Prüfstand")), qPrintable(hands.problem()));
        bench.window->data()->poIntManager->setValue(tree.poProperty(QStringLiteral("SwitchingThresholdA1")), 321);
        if (fraction)
            bench.window->data()->poDoubleManager->setValue(tree.poProperty(QStringLiteral("ZeroOffset")), -1.25);
        prompts.answerFile(path);
        bench.window->vSaveSettings();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved.contains(QStringLiteral("FunctionTag=Prüfstand;").toUtf8()), saved.constData());
    QVERIFY2(saved.contains("pluginid=\"" + QByteArray(pcVarnholtKalvioPluginName()) + '"'), saved.constData());
    QVERIFY2(saved.contains("<chartdata"), saved.constData());
    if (fraction)
        QVERIFY2(saved.contains("ZeroOffset=-1.25"), saved.constData());
    Bench fresh;
    QVERIFY(fresh.bStart());
    QVERIFY(fresh.window->bOpenSettings(path));
    QCOMPARE(fresh.value(QStringLiteral("FunctionTag")).toString(), QStringLiteral("Prüfstand"));
    QCOMPARE(fresh.value(QStringLiteral("SwitchingThresholdA1")).toInt(), 321);
    if (fraction)
        QCOMPARE(fresh.value(QStringLiteral("ZeroOffset")).toDouble(), -1.25);
    QLocale::setDefault(QLocale::c());
    QVERIFY2(shownMessages(prompts).isEmpty(), qPrintable(shownMessages(prompts).join(" | ")));
}

// Files written by hand: another plug-in's is refused with a message and changes nothing;
// elements inside the parameter text are passed over; a file without chart samples opened
// by a connected window is incomplete: the window keeps its tree and writes nothing.
void TestPirkoGroupDevice::settingsFilesOfOtherShapes_data()
{
    QTest::addColumn<QString>("pluginId");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("message");  // a part of the one message shown; empty: none
    const QString own = QString::fromUtf8(pcVarnholtKalvioPluginName());
    const QString other = forThisFamily("Urdon") ? QStringLiteral("IoLinkTervikfamily") : QStringLiteral("IoLinkUrdonfamily");
    const QString chart = QStringLiteral("<chartdata data=\"\"/>");
    QTest::newRow("another plug-in's") << other
                                       << QStringLiteral("<propertytreedata data=\"SwitchingThresholdA1=321;\"/>") + chart
                                       << false << false << false << "not for the current sensor";
    QTest::newRow("elements in the parameter text")
        << own
        << QStringLiteral("<propertytreedata data=\"SwitchingThresholdA1=321;HysteresisA1=12;\">"
                          "<entry id=\"3\" value=\"99\"/></propertytreedata>")
               + chart
        << false << true << true << QString();
    QTest::newRow("no chart samples, connected")
        << own << QStringLiteral("<propertytreedata data=\"SwitchingThresholdA1=321;\"/>") << true << false << false
        << "corupted";
}

void TestPirkoGroupDevice::settingsFilesOfOtherShapes()
{
    QFETCH(QString, pluginId);
    QFETCH(QString, settings);
    QFETCH(bool, connected);
    QFETCH(bool, complete);
    QFETCH(bool, applied);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("by-hand.wts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root pluginid=\"%1\" sensorid=\"%2\">"
                              "<pluginsettings>%3</pluginsettings></root>\n")
                   .arg(pluginId, catalogueModel(), settings)
                   .toUtf8());
    file.close();
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    if (connected) {
        QVERIFY(bench.bConnectShown());
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = QMessageBox::Ok;
        prompts.answers << answer;
    }
    const int before = bench.value(QStringLiteral("SwitchingThresholdA1")).toInt();
    const int hysteresis = bench.value(QStringLiteral("HysteresisA1")).toInt();
    const int from = bench.nFramesReceived();
    QCOMPARE(bench.window->bOpenSettings(path), complete);
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(bench.value(QStringLiteral("SwitchingThresholdA1")).toInt(), applied ? 321 : before);
    QCOMPARE(bench.value(QStringLiteral("HysteresisA1")).toInt(), applied ? 12 : hysteresis);
    // Besides the question a connected window asks before it loads.
    QStringList messages = shownMessages(prompts);
    if (connected && !messages.isEmpty() && messages.first().contains(QLatin1String("override")))
        messages.removeFirst();
    if (message.isEmpty()) {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(" | ")));
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(message), qPrintable(messages.first()));
    }
    QCOMPARE(bench.window->isOnline(), connected);
    const QStringList writes = bench.logged(from, QStringLiteral(".. .. 24 "));
    QVERIFY2(writes.isEmpty(), qPrintable(writes.join(" | ")));
}

// The identity watchdog: every 19 s (scaled) the sensor is identified again, up to 11 times
// until one matches; a sensor that answers with another product name all 11 times takes the
// window offline with one warning.
void TestPirkoGroupDevice::watchdogIdentifiesTheSensorAgain()
{
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectShown());
    QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionEnable_live_data));
    QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
    QVERIFY(bWaitWhileUpdating());
    const int from = bench.nFramesReceived();
    const QString name = QStringLiteral("05 57 26 12 00 00");
    // Answered as before: identified at the first try, still connected.
    QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, name).size() == 1; }, 20000));
    QVERIFY(bWaitWhileUpdating());
    QVERIFY(bench.window->isOnline());
    QVERIFY(shownMessages(prompts).isEmpty());
    const int changed = bench.nFramesReceived();
    QVERIFY(bench.bCommand(QByteArray("set 18 0 ") + QByteArray("ZZ99Q99").toHex()));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 60000));
    QVERIFY(bench.bRunUntil([&]() { return !shownMessages(prompts).isEmpty(); }, 10000));
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(shownMessages(prompts).size(), 1);
    QCOMPARE(bench.logged(changed, name).size(), 11);
}

// Any whole-number edit keeps the selected output's window inside the range, in the tree
// only: an upper distance past the largest threshold (Pirko its model's 1500, Tervik 3000)
// and a lower one below 0 are corrected; the edit alone goes to the sensor.
void TestPirkoGroupDevice::windowKeptInsideTheRange_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<int>("value");
    if (forThisFamily("Urdon"))
        QSKIP("the window limits of Urdon are absolute");
    const int largest = forThisFamily("Tervik") ? 3000 : 1500;
    const QString point = QString::fromLatin1(QByteArray::number(largest - 100, 16).rightJustified(4, '0'));
    QTest::newRow("upper past the range") << QStringList{"73:0=02", "60:0=" + point, "61:0=00C8"} << "UpperThresholdA1" << 100;
    QTest::newRow("lower below 0") << QStringList{"73:0=02", "60:0=000A", "62:0=0014"} << "LowerThresholdA1" << 10;
}

void TestPirkoGroupDevice::windowKeptInsideTheRange()
{
    QFETCH(QStringList, sets);
    QFETCH(QString, corrected);
    QFETCH(int, value);
    PromptScript prompts;
    Bench bench;
    QVERIFY(bench.bConnectWithStored(sets));
    QVERIFY(bench.window->bWindowMode1());
    QVERIFY(bench.bWriteMode());
    const int from = bench.nFramesReceived();
    TreeHands hands = TreeHands::of(bench.window.get());
    QVERIFY2(hands.type(QStringLiteral("HysteresisA1"), QStringLiteral("12")), qPrintable(hands.problem()));
    QVERIFY(bench.bRunUntil([&]() { return bench.logged(from, QStringLiteral("07 .. 24 4E 00 00 00 0C")).size() == 1; },
                            10000));
    QVERIFY(bWaitWhileUpdating());
    QCOMPARE(bench.value(corrected).toInt(), value);
    const QStringList writes = bench.logged(from, QStringLiteral(".. .. 24 "));
    QCOMPARE(writes.size(), 1);
    QVERIFY(shownMessages(prompts).isEmpty());
}
