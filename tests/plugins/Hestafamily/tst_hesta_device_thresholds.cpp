#include "tst_hesta_device.h"

#include "WhileUpdating.h"

#include <QLabel>

// After the connect the first output's threshold window is read through the chart's threshold
// description (four captures: a window with the offset 32768); choosing another output reads its.
void TestHestaDevice::thresholdsFollowTheOutput()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    HestaChartPages* charts = window->chartPages();
    QCOMPARE(rig.received(QStringLiteral("7R1")).size(), 1);  // 8136812C8064805A
    QCOMPARE(charts->thresholds()->low(1, 0), 100.0);
    QCOMPARE(charts->thresholds()->high(1, 0), 300.0);
    QCOMPARE(charts->thresholds()->noise(1, 0), 10);
    QVERIFY(charts->thresholds()->hasWindows(1, 0));
    QCOMPARE(charts->poMarks(0)->getLowerMark(), 100.0);
    QCOMPARE(charts->poMarks(0)->getUpperMark(), 300.0);
    QCOMPARE(window->outputBox()->currentIndex(), 0);

    window->outputBox()->setCurrentIndex(1);
    QCOMPARE(rig.received(QStringLiteral("7R2")).size(), 1);  // 81F481E08140812C
    QCOMPARE(charts->poMarks(0)->getLowerMark(), 320.0);
    QCOMPARE(charts->poMarks(0)->getUpperMark(), 480.0);
    QVERIFY(window->session()->bLiveData());
    const int polled = rig.received(QStringLiteral("/000S4C.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() > polled, 10000);
    QCOMPARE(prompts.requests.size(), 1);
}

// A parameter of output 3 changed in the tree: the output box goes to output 3 (its thresholds
// read) before the parameter is written.
void TestHestaDevice::outputParameterChoosesTheOutput()
{
    Rig rig;
    PromptScript prompts;
    QVERIFY(bConnectShown(rig, prompts));
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.pick(QStringLiteral("A3"), QStringLiteral("Normally closed")), qPrintable(hands.problem()));
    QTRY_VERIFY(!rig.received(QStringLiteral("3A31")).isEmpty());
    QCOMPARE(rig.window->outputBox()->currentIndex(), 2);
    const QStringList frames = rig.sim.oLines(QStringLiteral("RX /"));
    int threshold = -1;
    int write = -1;
    for (int i = 0; i < frames.size(); ++i) {
        if (frames.at(i).contains(QLatin1String("7R3")) && threshold < 0)
            threshold = i;
        if (frames.at(i).contains(QLatin1String("3A31")) && write < 0)
            write = i;
    }
    QVERIFY2(threshold >= 0 && threshold < write, qPrintable(frames.join('\n')));
    QCOMPARE(prompts.requests.size(), 1);
}

// The output indicators follow the output-state answer by their "group:bit" capture, an output
// in either switching mode alike. Clicking an indicator chooses its output.
void TestHestaDevice::outputLeds()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("set 3A3 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 0S 01A5")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    HestaOutputLeds* leds = rig.window->outputLeds();
    QCOMPARE(leds->nCount(), 3);
    QCOMPARE(leds->action(2)->objectName(), QStringLiteral("3"));
    QTRY_COMPARE(leds->nShownState(1), 2);  // group 2 holds 1
    QCOMPARE(leds->nShownState(2), 1);        // bit 1 of A5 is clear
    QCOMPARE(leds->nShownState(0), 1);        // A1 "Normally open", group 1 clear
    // Output 1 on: its indicator lights, "Normally open" as it is.
    QVERIFY(rig.bKnob(QStringLiteral("set 0S 11A7")));
    QTRY_COMPARE(leds->nShownState(2), 2);
    QCOMPARE(leds->nShownState(0), 2);
    leds->action(2)->trigger();
    QCOMPARE(rig.window->outputBox()->currentIndex(), 2);
    QCOMPARE(prompts.requests.size(), 1);
}

void TestHestaDevice::dragMarks_data()
{
    QTest::addColumn<unsigned int>("mark");  // 1 upper, 0 lower
    QTest::addColumn<double>("position");
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<double>("low");   // the first chart's window afterwards
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("size");     // WindowsSizeHR1's item afterwards
    // The first chart's window is 100...300 with noise 10, the second's (in its "graphaffected") too.
    QTest::newRow("upper beyond 8190 writes 8190")
        << 1u << 9000.0 << QString() << QStringList{"7T1A0089FFE8064805A"} << 100.0 << 8190.0 << 2;
    QTest::newRow("lower to 240: half width 30, the affected window 170...230, a custom size")
        << 0u << 240.0 << QString() << QStringList{"7T18136812C80F080E6", "7P180F080E680AA80A0", "8H11E"} << 240.0
        << 300.0 << 2;
    QTest::newRow("lower to 172: half width 64, the affected window 136...264, the item Large")
        << 0u << 172.0 << QString() << QStringList{"7P1811281088088807E", "8H140"} << 172.0 << 300.0 << 1;
    QTest::newRow("a write not confirmed puts the marks back")
        << 0u << 240.0 << QStringLiteral("mute 7T18136812C80F080E6 1") << QStringList{} << 100.0 << 300.0 << 0;
}

// A released threshold mark: the chosen output's window written, the affected windows and window
// sizes following it, the sensor's windows shown again and live data going on.
void TestHestaDevice::dragMarks()
{
    QFETCH(unsigned int, mark);
    QFETCH(double, position);
    QFETCH(QString, knob);
    QFETCH(QStringList, sent);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    // The simple colour mode, as the mode query says (a window size written applies it).
    QVERIFY(rig.bKnob(QStringLiteral("set 1N 0")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    if (!knob.isEmpty())
        QVERIFY(rig.bKnob(knob));
    Utils::ThresholdWindowWidget* marks = window->chartPages()->poMarks(0);
    QCOMPARE(marks->getUpperMark(), 300.0);
    // The user releases the mark.
    emit marks->emitValueChanged(mark, position);
    for (const QString& frame : sent) {
        QTRY_VERIFY2(!rig.received(frame).isEmpty(), qPrintable(frame + '\n' + rig.sim.oLines(QStringLiteral("RX /")).join('\n')));
    }
    QTEST(marks->getLowerMark(), "low");
    QTEST(marks->getUpperMark(), "high");
    QTEST(treeValue(window, "WindowsSizeHR1").toInt(), "size");
    QVERIFY(!window->bThresholdsBusy());
    QVERIFY(window->isOnline());
    const int polled = rig.received(QStringLiteral("/000S4C.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() > polled, 10000);
    QCOMPARE(prompts.requests.size(), 1);
}

void TestHestaDevice::writeFollowUps_data()
{
    QTest::addColumn<QString>("expert");  // the sensor's expert menu
    QTest::addColumn<QString>("id");      // chosen in the tree: an item, or a button clicked
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("changed");  // then shows changedItem
    QTest::addColumn<int>("changedItem");
    QTest::newRow("window size of output 1 (mode 0, expert menu off): its size, then × 16")
        << "0" << "WindowsSizeA1" << 2
        << QStringList{"RX /070O0b100093D. @9600", "RX /070O0d100903B. @9600", "RX /070O0e100903A. @9600"}
        << "WindowsSizeA1" << 2;
    QTest::newRow("teach of output 1 (mode 0, expert menu on): the hue window size of a good teach")
        << "1" << "TEACHOK1" << -1 << QStringList{"RX /070O0c1051435. @9600"} << "WindowsSizeHA1" << 6;
}

// A write the sensor confirmed sets off the window-size requests of the sensor mode.
void TestHestaDevice::writeFollowUps()
{
    QFETCH(QString, expert);
    QFETCH(QString, id);
    QFETCH(int, item);
    QFETCH(QStringList, frames);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("set 1E ") + expert));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindowData* d = rig.window->data();
    QtProperty* property = rig.window->poFindSubProperty(d->poRootProperty, id.toStdString());
    QVERIFY(property);
    if (item >= 0)
        d->poEnumManager->setValue(property, item);
    else
        emit d->poButtonManager->buttonClicked(property);
    for (const QString& frame : frames)
        QTRY_VERIFY2(!rig.sim.oLines(frame).isEmpty(), qPrintable(frame + '\n' + rig.sim.oLines(QStringLiteral("RX /")).join('\n')));
    QFETCH(QString, changed);
    QTEST(treeValue(rig.window, changed.toLatin1().constData()).toInt(), "changedItem");
    QVERIFY(rig.window->isOnline());
    QCOMPARE(prompts.requests.size(), 1);
}

// A negative custom window size (from a file or the sensor) is not sent: four hexadecimal
// digits cannot carry it.
void TestHestaDevice::negativeWindowSizeRefused()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindowData* d = rig.window->data();
    rig.window->vSetPropertyValueQuietly(rig.window->poFindSubProperty(d->poRootProperty, "WindowsSizeA1"), 7);
    rig.window->vSetPropertyValueQuietly(rig.window->poFindSubProperty(d->poRootProperty, "WindowsSizeA1Custom"), -5);
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(!rig.window->bWriteWindowSize(true));
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text,
             QStringLiteral("The window size -5 of output 1 cannot be sent: it must not be negative."));
    QVERIFY(rig.received(QStringLiteral("0O0b")).isEmpty());
    rig.window->vSetPropertyValueQuietly(rig.window->poFindSubProperty(d->poRootProperty, "WindowsSizeA1Custom"), 12);
    QVERIFY(rig.window->bWriteWindowSize(true));
    QTRY_VERIFY(!rig.received(QStringLiteral("0O0b1000C")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("0O0d100C0")).isEmpty());
}

void TestHestaDevice::coupledWindows_data()
{
    QTest::addColumn<bool>("saturation");  // the saturation window dragged, else the lightness one
    QTest::addColumn<double>("lower");     // released marks, chart units
    QTest::addColumn<double>("upper");
    QTest::addColumn<int>("custom");       // WindowsSizeA1Custom afterwards
    QTest::addColumn<double>("otherLow");  // the coupled window afterwards, device units
    QTest::addColumn<double>("otherHigh");
    QTest::addColumn<double>("otherLowerMark");  // chart units
    QTest::addColumn<double>("otherUpperMark");
    // Output 1: saturation 1000...3000, lightness 3000...3400 (centre 3200).
    QTest::newRow("saturation 100...140: lightness centred at 3200") << true << 100.0 << 140.0 << 20 << 2880.0 << 3520.0
                                                                     << 180.0 << 220.0;
    QTest::newRow("lightness 0...300: the saturation window's low end stops at 0")
        << false << 0.0 << 300.0 << 150 << 0.0 << 4400.0 << 0.0 << 275.0;
}

// The HSL Simple page's saturation and lightness windows: the one dragged is written, the output's
// window size becomes the custom one of its half width, the other keeps its centre.
void TestHestaDevice::coupledWindows()
{
    QFETCH(bool, saturation);
    QFETCH(double, lower);
    QFETCH(double, upper);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    HestaChartPages* charts = window->chartPages();
    Utils::ThresholdWindowWidget* dragged = saturation ? charts->saturationMarks() : charts->lightnessMarks();
    Utils::ThresholdWindowWidget* coupled = saturation ? charts->lightnessMarks() : charts->saturationMarks();
    const int own = saturation ? 6 : 7;
    const int other = saturation ? 7 : 6;
    emit dragged->emitValueChanged(0, lower);
    emit dragged->emitValueChanged(1, upper);
    QCOMPARE(charts->thresholds()->low(1, own), lower * 16);
    QCOMPARE(charts->thresholds()->high(1, own), upper * 16);
    QTEST(treeValue(window, "WindowsSizeA1Custom").toInt(), "custom");
    QCOMPARE(treeValue(window, "WindowsSizeA1").toInt(), 7);
    QTEST(charts->thresholds()->low(1, other), "otherLow");
    QTEST(charts->thresholds()->high(1, other), "otherHigh");
    QTEST(coupled->getLowerMark(), "otherLowerMark");
    QTEST(coupled->getUpperMark(), "otherUpperMark");
    QVERIFY(!rig.received(QLatin1String(saturation ? "7W1" : "7U1")).isEmpty());
    QVERIFY(window->isOnline());
    QCOMPARE(prompts.requests.size(), 1);
}

void TestHestaDevice::operationModes_data()
{
    QTest::addColumn<QString>("start");  // the sensor's operation mode (device value)
    QTest::addColumn<int>("item");       // chosen in the tree
    QTest::addColumn<QString>("sent");   // a window-size reset it starts, or none
    QTest::addColumn<int>("mode");       // the window's sensor mode afterwards
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("colourTab");  // the title of the colour values' tab
    QTest::addColumn<QString>("title");  // of the first chart source's plot
    QTest::addColumn<double>("lower");   // the first channel window's lower mark
    QTest::newRow("simple: the HSL Simple page beside the catalogue's pages") << "1" << 1 << "0O0c10082" << 0
        << QStringList{"RGB", "ROYGBV", "HSSL"} << "HSL" << "Red" << 100.0;
    QTest::newRow("expert: hue titles") << "1" << 0 << "0O0c1O0082" << 2 << QStringList{"RGB", "ROYGBV"} << "ROYGBVSL"
                                        << "Hue R" << 100.0;
    // Connected in the simple mode, the HSL Simple page was added; the colour values keep the pages.
    QTest::newRow("colour values: the channel windows out of view") << "0" << 2 << QString() << 1
        << QStringList{"RGB", "ROYGBV", "HSSL"} << "ROYGBV" << "Hue R" << -100000.0;
}

// A newer sensor's operation mode chosen in the tree (expert menu off): the mode's window sizes,
// then the window's sensor mode, chart pages, titles and channel windows.
void TestHestaDevice::operationModes()
{
    QFETCH(QString, start);
    QFETCH(int, item);
    QFETCH(QString, sent);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("set 1N ") + start));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    SensorWindowData* d = window->data();
    d->poEnumManager->setValue(window->poFindSubProperty(d->poRootProperty, "OPERATIONMODE1"), item);
    QTRY_COMPARE(window->nSensorMode(), [&]() { QFETCH(int, mode); return mode; }());
    if (!sent.isEmpty())
        QCOMPARE(rig.received(sent).size(), 1);
    else
        QVERIFY(rig.received(QStringLiteral("0O0c1")).isEmpty());
    QTabWidget* tabs = window->chartPages()->tabs();
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName();
    QTEST(pages, "tabs");
    QTEST(tabTitle(window, QStringLiteral("ROYGBV")), "colourTab");
    QVERIFY(bTitlesDistinct(window));
    QTEST(window->chartPages()->poChartOfSource(0)->plotTitle(0), "title");
    QTEST(window->chartPages()->poMarks(0)->getLowerMark(), "lower");
    QVERIFY(!window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")));
    QVERIFY(window->isOnline());
    QCOMPARE(prompts.requests.size(), 1);
}

// A write whose description has the post-action "readThresholds" reads the chosen output's
// thresholds again once the sensor confirmed it.
void TestHestaDevice::postActionReadsThresholds()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(rig.received(QStringLiteral("7R1")).size(), 1);
    QVERIFY(rig.bKnob(QStringLiteral("set 7R1 8000800080008000")));
    SensorWindowData* d = rig.window->data();
    d->poEnumManager->setValue(rig.window->poFindSubProperty(d->poRootProperty, "Mode"), 1);
    QTRY_VERIFY(!rig.received(QStringLiteral("9L1")).isEmpty());
    QTRY_COMPARE(rig.received(QStringLiteral("7R1")).size(), 2);
    QCOMPARE(rig.window->chartPages()->thresholds()->high(1, 0), 0.0);
    QCOMPARE(prompts.requests.size(), 1);
}

void TestHestaDevice::expertMenuResetsWindowSizes_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("sent");  // resets of each request kind
    QTest::newRow("confirmed: the plain window sizes back to their defaults") << int(QMessageBox::Ok) << 3;
    QTest::newRow("cancelled: nothing sent") << int(QMessageBox::Cancel) << 0;
}

// The expert menu switched off in the simple colour mode, the warning answered.
void TestHestaDevice::expertMenuResetsWindowSizes()
{
    QFETCH(int, button);
    QFETCH(int, sent);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    QVERIFY(rig.bKnob(QStringLiteral("set 1E 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 1N 0")));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    SensorWindow* window = rig.window;
    QVERIFY(window->bExpertMenu());
    QVERIFY(bShow(rig));
    prompts.answerButton(QMessageBox::StandardButton(button));
    TreeHands hands = TreeHands::of(window);
    // Cancelled, the menu goes back to "On" under the user's eyes.
    QVERIFY2(hands.pick(QStringLiteral("ExpertMenu"), QStringLiteral("Off")) || sent == 0, qPrintable(hands.problem()));
    QTRY_COMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Expert menu warning"));
    QTRY_COMPARE(rig.received(QStringLiteral("1E0")).size(), sent > 0 ? 1 : 0);
    for (const char* payload : {"0O0b10078", "0O0e20082", "0O0d30082"})
        QCOMPARE(rig.received(QLatin1String(payload)).size(), sent > 0 ? 1 : 0);
    QCOMPARE(rig.received(QStringLiteral("0O0b")).size(), sent);
    if (sent > 0)
        QCOMPARE(treeValue(window, "WindowsSizeA1").toInt(), 2);
    QCOMPARE(prompts.requests.size(), 2);
}

// Three unanswered output-state requests in a row keep the cycle going; after an answered one
// the allowance is full again. A sensor that stops answering goes offline with one message.
void TestHestaDevice::missedStatusPolls()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.received(QStringLiteral("/000S4C.")).isEmpty(), 10000);
    QVERIFY(rig.bKnob(QStringLiteral("mute 0S 3")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(QStringLiteral("RX /000S4C. @9600 MUTED")).isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /000S4C. @9600 MUTED")).size(), 3, 10000);
    const int answered = rig.sim.oLines(QStringLiteral("TX /030S")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("TX /030S")).size() > answered, 10000);
    QVERIFY(rig.window->isOnline());
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), 4);  // no connection check
    QCOMPARE(prompts.requests.size(), 1);

    // Silent from now on: four misses, the connection check at every rate, offline once.
    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 20000);
    QTRY_COMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text, DeviceSession::oLostText());
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), 8);
    QCOMPARE(rig.combo()->currentIndex(), 0);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2)").arg(kModel, rig.combo()->currentText()));
    QTest::qWait(200);
    QCOMPARE(prompts.requests.size(), 2);
}

// Live data off: the output-state request alone keeps the connection; three misses in a row are
// allowed, the fourth checks the connection, a lost sensor goes offline with one message.
void TestHestaDevice::keepAlive()
{
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    QVERIFY(!rig.window->session()->bLiveData());
    QTest::qWait(100);
    const int cycles = rig.received(QStringLiteral("/000D5B.")).size();
    const int kept = rig.received(QStringLiteral("/000S4C.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() >= kept + 3, 10000);
    QCOMPARE(rig.received(QStringLiteral("/000D5B.")).size(), cycles);

    QVERIFY(rig.bKnob(QStringLiteral("mute 0S 3")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("RX /000S4C. @9600 MUTED")).size(), 3, 10000);
    const int answered = rig.sim.oLines(QStringLiteral("TX /030S")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.oLines(QStringLiteral("TX /030S")).size() > answered, 10000);
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), 4);

    QVERIFY(rig.bKnob(QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isOnline(), 20000);
    QTRY_COMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.last().text, DeviceSession::oLostText());
    QCOMPARE(rig.received(QStringLiteral("/000V49.")).size(), 8);
}

// A settings file opened while connected: asked first, then every described property written.
void TestHestaDevice::settingsFileGoesToTheSensor()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hesta.wts"));
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    prompts.answerFile(path);
    rig.window->findChild<QAction*>(QStringLiteral("actionSave_Settings"))->trigger();
    QVERIFY(QFile::exists(path));
    // Each output's thresholds as the sensor holds them.
    QCOMPARE(rig.received(QStringLiteral("7R3")).size(), 1);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    const QByteArray empty = QByteArray("0;0;");
    const QByteArray outputs = "threshold1=\"100;300;100;300;" + empty.repeated(4) + "1000;3000;3000;3400;\" threshold2=\"320;480;"
                               + empty.repeated(7) + "\" threshold3=\"" + empty.repeated(8) + "\"";
    QVERIFY2(text.contains(outputs), text.constData());
    // Saturation and lightness of output 1 in chart units.
    QVERIFY(text.contains("SATSIMPLELOW=\"62\" SATSIMPLEHIGH=\"187\" LIGHTSIMPLELOW=\"187\" LIGHTSIMPLEHIGH=\"212\""));
    QVERIFY(rig.bKnob(QStringLiteral("set 7R1 8000800080008000")));
    prompts.answerFile(path);
    prompts.answerButton(QMessageBox::Ok);  // "Loaded settings will override the current project"
    rig.window->findChild<QAction*>(QStringLiteral("actionOpen_Settings"))->trigger();
    QTRY_VERIFY(!rig.received(QStringLiteral("4W0701F4")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("5W03012C")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("6W10A20")).isEmpty());
    // The file's thresholds back on the sensor, each output's window with its noise.
    QTRY_VERIFY(!rig.received(QStringLiteral("7T18136812C8064805A")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("7T281F481E08140812C")).isEmpty());
    QVERIFY(!rig.received(QStringLiteral("7P18136812C8064805A")).isEmpty());
    QVERIFY(rig.window->isOnline());
    QVERIFY(rig.window->session()->bLiveData());
}

void TestHestaDevice::factoryReset_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("escape");  // Escape pressed on the notice while the window waits for the sensor
    QTest::newRow("answered: the wait, then every property read") << true << false;
    QTest::newRow("unanswered: told, nothing read") << false << false;
    QTest::newRow("Escape on the notice: the wait ends, the read cancelled and told") << true << true;
}

void TestHestaDevice::factoryReset()
{
    QFETCH(bool, answered);
    QFETCH(bool, escape);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("hesta-colour.json"), kModel));
    PromptScript prompts;
    QVERIFY(bConnect(rig, prompts));
    if (!answered)
        QVERIFY(rig.bKnob(QStringLiteral("mute 0R 1")));
    QVERIFY(rig.bKnob(QStringLiteral("set 4R07 0064")));
    prompts.answerButton(QMessageBox::Ok);  // "All settings will be restored to factory defaults, continue ?"
    prompts.answerButton(QMessageBox::Ok);  // the unanswered reset's message, or the cancelled read's
    // The user presses Escape on the notice "Initializing parameters. Please wait..." once it is up
    // (the reset confirmed, the window waiting for the sensor to restart).
    QTimer escaper;
    bool escaped = false;
    int readsAtEscape = -1;
    connect(&escaper, &QTimer::timeout, [&]() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* label = top->isVisible() ? top->findChild<QLabel*>(QStringLiteral("label")) : nullptr;
            if (!escaped && label && label->text() == QLatin1String("Initializing parameters. Please wait...")) {
                escaped = true;
                readsAtEscape = rig.received(QStringLiteral("/024R074C.")).size();
                QTest::keyClick(top, Qt::Key_Escape);
            }
        }
    });
    if (escape)
        escaper.start(20);
    rig.window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"))->trigger();
    escaper.stop();
    QCOMPARE(escaped, escape);
    QCOMPARE(prompts.requests.at(1).text, QStringLiteral("All settings will be restored to factory defaults, continue ?"));
    QCOMPARE(rig.received(QStringLiteral("/000R4D.")).size(), 1);
    // The read-back comes after the wait; the Escape that ended the wait cancelled it.
    const bool readBack = answered && !escape;
    if (escape)
        QCOMPARE(readsAtEscape, 1);
    QCOMPARE(rig.received(QStringLiteral("/024R074C.")).size(), readBack ? 2 : 1);
    QCOMPARE(treeValue(rig.window, "Level7").toInt(), readBack ? 100 : 500);
    QCOMPARE(prompts.requests.size(), readBack ? 2 : 3);
    if (!answered)
        QCOMPARE(prompts.requests.last().text, QStringLiteral("The sensor did not confirm the factory reset."));
    if (escape)
        QVERIFY2(prompts.requests.last().text.startsWith(QLatin1String("Reading was cancelled:")), qPrintable(prompts.requests.last().text));
    QVERIFY(!bUpdatingShown());
    // A newer sensor (version 20): the window sizes reset per output, the thresholds read again,
    // the colour chart page shown in the HSL Simple page's place, the colour channels kept; the
    // operation mode stays hidden, as the simple mode left it on connecting.
    for (const char* size : {"0O0c1003C", "0O0e10082", "0O0d10082", "0O0c3003C", "0O0d30082"})
        QCOMPARE(rig.received(QLatin1String(size)).size(), readBack ? 1 : 0);
    QCOMPARE(rig.received(QStringLiteral("7R1")).size(), readBack ? 2 : 1);
    QCOMPARE(tabPages(rig.window), readBack ? (QStringList{"RGB", "ROYGBV"}) : (QStringList{"RGB", "ROYGBV", "HSSL"}));
    if (readBack)
        QCOMPARE(tabTitle(rig.window, QStringLiteral("ROYGBV")), QStringLiteral("ROYGBV"));
    QVERIFY(bTitlesDistinct(rig.window));
    QVERIFY(!rig.window->bIsPropertyVisible(QStringLiteral("OPERATIONMODE1")));
    QVERIFY(rig.window->isOnline());
    // The cycle goes on.
    const int polled = rig.received(QStringLiteral("/000S4C.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("/000S4C.")).size() > polled, 10000);
    // Offline and connected again: the colour channels are still a tab, every title its own.
    rig.combo()->setCurrentIndex(0);
    rig.window->actionConnectSensor(0);
    QVERIFY(!rig.window->bConnected());
    QVERIFY(bConnect(rig, prompts));
    QCOMPARE(tabPages(rig.window).first(), QStringLiteral("RGB"));
    QVERIFY(tabPages(rig.window).contains(QStringLiteral("ROYGBV")));
    QVERIFY(bTitlesDistinct(rig.window));
}
