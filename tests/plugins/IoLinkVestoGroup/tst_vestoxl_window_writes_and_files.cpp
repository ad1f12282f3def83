#include "tst_vestoxl_window.h"

void TestVestoxLWindow::pcToSensorChecksIdentity_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("matches");
    QTest::newRow("IO-Link form, its group and type") << "vestoxl-level.json" << "VXL 50" << true;
    QTest::newRow("named by its product name") << "vestoxl-level-text.json" << "VXL 80-T" << true;
    QTest::newRow("another model's name") << "vestoxl-level-text.json" << "VXL 50" << false;
    QTest::newRow("another model's type") << "vestoxl-level.json" << "VXL 80-T" << false;
}

void TestVestoxLWindow::pcToSensorChecksIdentity()
{
    QFETCH(QString, device);
    QFETCH(QString, model);
    QFETCH(bool, matches);
    Bench bench;
    QVERIFY(bench.bStart(device, 2, qPrintable(model)));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    const QString warning = QStringLiteral("does not match currently selected sensor");
    if (!matches) {
        QVERIFY(bPrompted(warning));
        QVERIFY(bench.writes().isEmpty());
        return;
    }
    QVERIFY(!bPrompted(warning));
    // Every record of write-all once, through its write lead, and the application tag's record
    // (not the teach channels, not the function and location tags).
    const QStringList writes = bench.writes();
    QCOMPARE(writes.size(), 10);
    QVERIFY(writes.contains(QStringLiteral("09 24 43 00 00 00 64 03 84")));
    QVERIFY(writes.contains(QStringLiteral("0A 24 4A 00 00 01 00 00 03 E8")));
}

void TestVestoxLWindow::writeActionAndFileCheckIdentity()
{
    // A window of another model on the sensor: neither the write action nor a loaded settings
    // file writes anything, each warns.
    Bench bench;
    QVERIFY(bench.bStart(QStringLiteral("vestoxl-level-text.json"), 1, "VXL 50"));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(prompts().isEmpty());
    const QString warning = QStringLiteral("does not match currently selected sensor");
    bench.window->vWriteAllSettings(true);
    QCOMPARE(prompts().size(), 1);
    QVERIFY(bPrompted(warning));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("level.wts"));
    QVERIFY(ChartSettingsFile(bench.window.get(), bench.window->oSettingsProfile()).bWrite(file));
    m_poPrompts->requests.clear();
    bench.window->bOpenSettings(file);
    QCOMPARE(prompts().filter(warning).size(), 1);
    QVERIFY(bench.writes().isEmpty());
}

void TestVestoxLWindow::liveProcessData_data()
{
    QTest::addColumn<QByteArray>("frame");  // the poll's answer: command octet and data
    QTest::addColumn<QStringList>("rows");  // level; outputs 1, 2, signal, error
    QTest::newRow("100.0, output 1 and not OK") << QByteArray("A2 00 03 E8 05")
                                                << QStringList{"100.0", "On", "Off", "NOK", "Off"};
    QTest::newRow("12.3, output 2 and error") << QByteArray("A2 00 00 7B 0A")
                                              << QStringList{"12.3", "Off", "On", "OK", "On"};
}

void TestVestoxLWindow::liveProcessData()
{
    QFETCH(QByteArray, frame);
    QFETCH(QStringList, rows);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bCommand("pollframe " + frame));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(Bench::bRunUntil([&] { return bench.row(VestoxLWindow::LevelRow, 2) == rows.first(); }, 10000));
    for (int bit = 0; bit < VestoxLWindow::StateRows; ++bit)
        QCOMPARE(bench.row(VestoxLWindow::FirstStateRow + bit, 3), rows.at(bit + 1));
    // The poll goes out as 02 70 22 (count, check octet, command).
    QVERIFY(bench.framesLogged().contains(QStringLiteral("02 70 22")));
}

void TestVestoxLWindow::sweepAndLedColour()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    // Both halves read and fetched in the cycle (second half first), the LED colour between.
    QVERIFY(Bench::bRunUntil([&] { return curveSamples(bench.window->poChartPlot(0)) == 250; }, 20000));
    QCOMPARE(curveSamples(bench.window->poChartPlot(1)), 250);
    // No time axis: the sweep range across.
    const QwtScaleDiv& across = bench.window->poChartPlot(0)->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(across.lowerBound(), -0.5);
    QCOMPARE(across.upperBound(), 100.5);
    QVERIFY(Bench::bRunUntil([&] { return bench.row(VestoxLWindow::LedRow, 2) == QLatin1String("Green"); }, 10000));
    const QStringList frames = bench.framesLogged();
    QVERIFY(Bench::bInOrder(frames, {"05 7C 26 5B 00 00", "02 73 27", "05 6D 26 5A 00 00", "02 73 27",
                                     "05 7A 26 4F 00 00", "02 73 27"}));
    // A refused LED read (04 ck A7 80 20) leaves the colour shown.
    QVERIFY(bench.bCommand("readerror 79 0 20 100"));
    const int from = bench.nFramesReceived();
    QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(from).count(QStringLiteral("05 26 4F 00 00")) >= 1
                                          && bench.framesReceived(from).size() > 40; }, 20000));
    QCOMPARE(bench.row(VestoxLWindow::LedRow, 2), QStringLiteral("Green"));
    QVERIFY(bench.window->isOnline());
    // The history cleared: the chart empties and the cycle goes on with the first half's read.
    m_poPrompts->button = QMessageBox::Yes;
    const int cleared = bench.nFramesReceived();
    bench.window->vClearHistory();
    m_poPrompts->button = QMessageBox::Ok;
    QCOMPARE(curveSamples(bench.window->poChartPlot(0)), 0);
    QVERIFY(Bench::bRunUntil([&] { return bench.framesReceived(cleared).size() >= 3; }, 10000));
    const QStringList after = bench.framesReceived(cleared);
    QVERIFY2(after.at(0) == QLatin1String("05 26 5A 00 00") || after.at(1) == QLatin1String("05 26 5A 00 00"),
             qPrintable(after.join(" | ")));
}

void TestVestoxLWindow::silentPolls_data()
{
    QTest::addColumn<bool>("answerBetween");
    QTest::newRow("three in a row: offline") << false;
    QTest::newRow("two, one answered, two: still online") << true;
}

void TestVestoxLWindow::silentPolls()
{
    QFETCH(bool, answerBetween);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    const QString warning = QStringLiteral("please turn off, and then turn on the power supply");
    auto silentFor = [&](int frames) {
        const int from = bench.nFramesReceived();
        if (!bench.bCommand("silent 1"))
            return false;
        const bool missed = Bench::bRunUntil([&] { return bench.nFramesReceived() - from >= frames; }, 20000);
        return bench.bCommand("silent 0") && missed;
    };
    if (answerBetween) {
        // An answered poll refills the allowance of misses.
        QVERIFY(silentFor(2));
        const int from = bench.nFramesReceived();
        QVERIFY(Bench::bRunUntil([&] { return bench.nFramesReceived() - from >= 2; }, 10000));
        QVERIFY(silentFor(2));
        QVERIFY(Bench::bRunUntil([&] { return bench.nFramesReceived() - from >= 6; }, 10000));
        QVERIFY(bench.window->isOnline());
        QVERIFY(!bPrompted(warning));
        return;
    }
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->isOnline(); }, 20000));
    // Three requests unanswered (the frames logged after the knob), then the one connection check
    // and nothing more; one warning.
    auto unanswered = [&] {
        const QStringList lines = bench.process.oLines();
        int after = -1;
        for (int i = 0; i < lines.size() && after < 0; ++i) {
            if (lines.at(i).contains(QLatin1String("CMD silent 1 OK")))
                after = i;
        }
        return after < 0 ? -1 : lines.mid(after).filter(QRegularExpression(QStringLiteral("^RX "))).size();
    };
    QCOMPARE(unanswered(), 4);
    Bench::bRunUntil([] { return false; }, 300);
    QCOMPARE(unanswered(), 4);
    QCOMPARE(prompts().filter(warning).size(), 1);
}

void TestVestoxLWindow::teachButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<QString>("sent");  // as logged, with the check octet; empty: nothing
    QTest::addColumn<QStringList>("taught");  // FrequencyMin1, Max1, Min2, Max2 after the read-back
    const QStringList before{"10", "90", "20", "70"};
    QTest::newRow("channel 2") << "TEACHBUTTONCh2" << true << "06 4F 24 02 00 00 A2" << QStringList{"10", "90", "30", "60"};
    QTest::newRow("channel 1") << "TEACHBUTTONCh1" << true << "06 7F 24 02 00 00 A1" << QStringList{"20", "80", "20", "70"};
    QTest::newRow("air") << "TEACHBUTTONAir" << true << "06 6E 24 02 00 00 A0" << before;
    QTest::newRow("outside write mode") << "TEACHBUTTONCh2" << false << "" << before;
}

void TestVestoxLWindow::teachButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, writeMode);
    QFETCH(QString, sent);
    QFETCH(QStringList, taught);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->form()->actionWritePermanent->setChecked(writeMode);
    const int from = bench.nFramesReceived();
    bench.window->buttonClicked(bench.property(qPrintable(button)));
    const char* ids[] = {"FrequencyMin1", "FrequencyMax1", "FrequencyMin2", "FrequencyMax2"};
    if (sent.isEmpty()) {
        Bench::bRunUntil([] { return false; }, 2 * Utils::Platform::Pause::scaled(VestoxLWindow::SendDelayMs
                                                                                 + VestoxLWindow::TeachReadBackMs));
        QVERIFY(bench.writes().isEmpty());
    } else {
        // The command, then (after the teach delay) both frequency windows read through their records.
        QVERIFY(Bench::bRunUntil([&] {
            return Bench::bInOrder(bench.framesReceived(from), {"06 24 02 00 00 " + sent.right(2), "05 26 43 00 00",
                                                                  "05 26 44 00 00"});
        }, 15000));
        QVERIFY(bench.framesLogged().contains(sent));
        QVERIFY(Bench::bRunUntil([&] { return bench.text(ids[3]) == taught.at(3) && bench.text(ids[0]) == taught.at(0); },
                                 5000));
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(bench.text(ids[i]), taught.at(i));
    QVERIFY(bench.window->isOnline());
}

void TestVestoxLWindow::writeAllOrder()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int from = bench.writes().size();
    bench.window->vWriteAllSettings(true);
    // The nine records by their indexes, then the application tag at 24; the teach channels (64)
    // and the function and location tags (72) are not written.
    QStringList indexes;
    for (const QString& frame : bench.writes().mid(from))
        indexes << frame.section(QLatin1Char(' '), 2, 2);
    QCOMPARE(indexes, (QStringList{"41", "42", "43", "44", "45", "46", "47", "49", "4A", "18"}));
}

void TestVestoxLWindow::settingsFileRoundTrip()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("level.wts"));
    // Values of the tree (not written): a fraction, a choice and a text outside ASCII.
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setValue(bench.property("FrequencyMin1"), 12.3);
    bench.window->data()->poEnumManager->setValue(bench.property("PNPNPN1"), 2);
    bench.window->data()->poEditStringManager->setValue(bench.property("AppSpecificTag"), QStringLiteral("Tänk 5"));
    bench.window->enableTreeDataHandling(true);
    m_poPrompts->saveName = file;
    bench.window->vSaveSettings();
    m_poPrompts->saveName.clear();
    QVERIFY(QFile::exists(file));
    // Back to other values, then the file opened while connected: the tree takes the file's
    // values and every record goes to the sensor.
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setValue(bench.property("FrequencyMin1"), 40.0);
    bench.window->data()->poEnumManager->setValue(bench.property("PNPNPN1"), 0);
    bench.window->data()->poEditStringManager->setValue(bench.property("AppSpecificTag"), QStringLiteral("x"));
    bench.window->enableTreeDataHandling(true);
    const int from = bench.writes().size();
    QVERIFY(bench.window->bOpenSettings(file));
    QCOMPARE(bench.doubleValue("FrequencyMin1"), 12.3);
    QCOMPARE(bench.text("PNPNPN1"), QStringLiteral("2"));
    QCOMPARE(bench.text("AppSpecificTag"), QStringLiteral("Tänk 5"));
    QVERIFY(Bench::bRunUntil([&] { return bench.writes().size() - from >= 10; }, 30000));
    const QStringList written = bench.writes().mid(from);
    QVERIFY(written.contains(QStringLiteral("09 24 43 00 00 00 7B 03 84")));
    QVERIFY(written.contains(QStringLiteral("07 24 47 00 00 02 04")));
    // The text as UTF-8, unchanged.
    QVERIFY(Bench::bInOrder(written, {"09 24 43 00 00 00 7B 03 84"}));
    QVERIFY(!written.filter(QStringLiteral("25 24 18 00 00 54 C3 A4 6E 6B 20 35")).isEmpty());
}

void TestVestoxLWindow::brokenSettingsFileSendsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("not XML") << QByteArray("<root pluginid=") << "The selected settings are corupted";
    QTest::newRow("another plug-in")
        << QByteArray("<?xml version=\"1.0\"?><root pluginid=\"IoLinkVestoPSLfamily\" sensorid=\"VXL 50\"><pluginsettings>"
                      "<propertytreedata data=\"FrequencyMin1=55.000000;\"/><chartdata data=\"\"/></pluginsettings></root>")
        << "not for the current sensor";
    // A text where a number belongs is said to be none (not read as 0.00): the file loads only in
    // part, so nothing of it reaches the sensor.
    QTest::newRow("no number")
        << QByteArray("<?xml version=\"1.0\"?><root pluginid=\"IoLinkVestoxLfamily\" sensorid=\"VXL 50\"><pluginsettings>"
                      "<propertytreedata data=\"FrequencyMin1=55.000000;Hysteresis1=abc;\"/></pluginsettings></root>")
        << "These values are not valid numbers: Hysteresis %. Nothing was loaded.";
}

void TestVestoxLWindow::brokenSettingsFileSendsNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("broken.wts")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const int from = bench.nFramesReceived();
    QVERIFY(!bench.window->bOpenSettings(file.fileName()));
    QVERIFY(bPrompted(message));
    Bench::bRunUntil([] { return false; }, 500);
    QVERIFY(bench.writes().isEmpty());
    QVERIFY(bench.framesReceived(from).filter(QRegularExpression(QStringLiteral("^.. 24 "))).isEmpty());
    QCOMPARE(bench.doubleValue("FrequencyMin1"), 10.0);
}

void TestVestoxLWindow::sweepOnDemand_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<bool>("liveData");
    QTest::addColumn<int>("samples");      // on both plots afterwards
    QTest::addColumn<bool>("masterSetUp");  // the master's set-up after the first half
    QTest::newRow("both halves, live data on") << "" << true << 250 << false;
    QTest::newRow("both halves, live data off") << "" << false << 250 << false;
    QTest::newRow("first half refused") << "readerror 90 0 20 1" << false << 125 << true;
}

void TestVestoxLWindow::sweepOnDemand()
{
    QFETCH(QString, knob);
    QFETCH(bool, liveData);
    QFETCH(int, samples);
    QFETCH(bool, masterSetUp);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->bProgressShown(); }, 20000));
    QAction* live = bench.window->form()->actionEnable_live_data;
    live->setChecked(liveData);
    bench.window->actionEnableLiveData();
    // An empty chart: only the read on demand can draw it.
    m_poPrompts->button = QMessageBox::Yes;
    bench.window->vClearHistory();
    m_poPrompts->button = QMessageBox::Ok;
    QCOMPARE(curveSamples(bench.window->poChartPlot(0)), 0);
    if (!knob.isEmpty())
        QVERIFY(bench.bCommand(knob.toLatin1()));
    const int from = bench.nFramesReceived();
    bench.window->refreshGraphics();
    QCOMPARE(curveSamples(bench.window->poChartPlot(0)), samples);
    QCOMPARE(curveSamples(bench.window->poChartPlot(1)), samples);
    QCOMPARE(live->isChecked(), liveData);
    // Each half: its request, sixteen polls, its fetch; the master set up again after a first
    // half that did not come.
    const QStringList frames = bench.framesReceived(from);
    QStringList wanted{"05 26 5A 00 00"};
    for (int poll = 0; poll < VestoxLWindow::SweepReadPolls; ++poll)
        wanted << "02 22";
    wanted << "02 27";
    if (masterSetUp)
        wanted << "04 11 09 03" << "04 11 01 01" << "03 12 34";
    wanted << "05 26 5B 00 00" << "02 27";
    QVERIFY2(Bench::bInOrder(frames, wanted), qPrintable(frames.join(" | ")));
    QCOMPARE(frames.contains(QStringLiteral("04 11 09 03")), masterSetUp);
    QVERIFY(bench.window->isOnline());
}

void TestVestoxLWindow::progressLengths_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("length");
    QTest::newRow("read") << "read" << int(VestoxLWindow::ReadAllProgressSteps);
    QTest::newRow("write") << "write" << int(VestoxLWindow::WriteAllProgressSteps);
    QTest::newRow("factory reset") << "reset" << int(VestoxLWindow::FactoryResetProgressSteps);
}

void TestVestoxLWindow::progressLengths()
{
    QFETCH(QString, action);
    QFETCH(int, length);
    Bench bench;
    QVERIFY(bench.bStart());
    QCOMPARE(bench.window->nProgressLength(), int(VestoxLWindow::InitialProgressSteps));
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->bProgressShown(); }, 20000));
    auto* form = bench.window->form();
    if (action == QLatin1String("read"))
        form->actionRead->trigger();
    else if (action == QLatin1String("write"))
        bench.window->vWriteAllSettings(true);
    else
        form->actionDefaultSettings->trigger();
    auto* dialog = bench.window->findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->nMaximum(), length);
    // A dialog that ended returns to the window's own length.
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->bProgressShown(); }, 20000));
    QCOMPARE(bench.window->nProgressLength(), int(VestoxLWindow::ProgressSteps));
    QVERIFY(bench.window->isOnline());
}
