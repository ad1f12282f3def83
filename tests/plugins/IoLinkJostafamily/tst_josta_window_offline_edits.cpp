#include "tst_josta_window.h"

// Offline edits of the pin functions, the light intensity, the test mode and the simulation
// switches show and hide their entries at once.
void tst_josta_window::offlineEditsShowTheirEntries_data()
{
    QTest::addColumn<QStringList>("edits");  // id=item
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("as built") << QStringList{} << QStringList{"Output2Settings", "Output3Settings", "InputMode3"}
                              << QStringList{"SCCTest", "TestA1", "SimulationPowerFault",
                                             "MasterEmittingPowerNewCustm", "SimulationMeasurementValueR"};
    QTest::newRow("pin 2 a teach input") << QStringList{"PinFunctionA2=3"} << QStringList{"Output1Settings"}
                                         << QStringList{"Output2Settings"};
    QTest::newRow("pin 4 and back") << QStringList{"PinFunctionA3=1", "PinFunctionA3=0"}
                                    << QStringList{"Output3Settings", "InputMode3"} << QStringList{};
    QTest::newRow("pin 4 item 1") << QStringList{"PinFunctionA3=1"} << QStringList{}
                                  << QStringList{"Output3Settings", "InputMode3"};
    QTest::newRow("custom light") << QStringList{"SelectedLightIntensity=3"}
                                  << QStringList{"MasterEmittingPowerNewCustm"} << QStringList{};
    QTest::newRow("green simulated") << QStringList{"TestMode=1", "SimulationDistanceValueGREEN=1"}
                                     << QStringList{"SCCTest", "TestA1", "SimulationPowerFault",
                                                    "SimulationMeasurementValueG"}
                                     << QStringList{"SimulationMeasurementValueR", "SimulationMeasurementValueB"};
}

void tst_josta_window::offlineEditsShowTheirEntries()
{
    QFETCH(QStringList, edits);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    for (const QString& edit : edits) {
        const QStringList parts = edit.split(QLatin1Char('='));
        QtProperty* property = window.poFindSubProperty(window.data()->poRootProperty, parts.first().toStdString());
        QVERIFY2(property, qPrintable(parts.first()));
        window.data()->poEnumManager->setValue(property, parts.last().toInt());
    }
    for (const QString& id : shown)
        QVERIFY2(bPropertyShown(&window, id.toLatin1().constData()), qPrintable(id));
    for (const QString& id : hidden)
        QVERIFY2(!bPropertyShown(&window, id.toLatin1().constData()), qPrintable(id));
}

// The chosen channel's colour and window sizes place the lines of the colour space's chart,
// within the colour's range; a line at 0 stays there.
void tst_josta_window::linesFollowTheChosenChannel()
{
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    const auto set = [&window](const char* id, int value) {
        window.vSetPropertyValueQuietly(window.poFindSubProperty(window.data()->poRootProperty, id), value);
    };
    set("RGBColorRed2", 1000);
    set("RGBWindowSizeHighRed2", 100);
    set("RGBWindowSizeLowRed2", 30);
    set("RGBColorBlue2", 40);
    set("RGBWindowSizeLowBlue2", 60);
    window.poChannelCombo()->setCurrentIndex(1);
    const auto rgb = [&window](int line) { return window.poColourCharts()->rgbLines()->poColorMark(line)->value(); };
    QCOMPARE(rgb(0), 1000.0);
    QCOMPARE(rgb(4), 1023.0);
    QCOMPARE(rgb(5), 970.0);
    QCOMPARE(rgb(2), 40.0);
    QCOMPARE(rgb(9), 0.0);
    set("SensorOperatingMode", 1);
    set("HSLColorHue3", 300);
    set("HSLWindowSizeHighHue3", 100);
    set("HSLColorLight3", 0);
    set("HSLWindowSizeHighLight3", 20);
    window.vShowChannel(3);
    QCOMPARE(window.poColourCharts()->secondLines(0)->getUpperMark(), 360.0);
    QCOMPARE(window.poColourCharts()->secondLines(0)->getMiddleMark(), 300.0);
    QCOMPARE(window.poColourCharts()->secondLines(2)->getMiddleMark(), 0.0);
    QCOMPARE(window.poColourCharts()->secondLines(2)->getUpperMark(), 20.0);
    QVERIFY(bPropertyShown(&window, "HSLSCC3"));
}

// A window-size edit of another channel shows that channel before its triple is written.
void tst_josta_window::windowSizeEditShowsItsChannel()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->poChannelCombo()->setCurrentIndex(1);
    bench.vEditInt("RGBWindowSizeLowBlue4", 7);
    QVERIFY2(bench.bRunUntil([&]() { return !bench.writes().filter(QRegularExpression(QStringLiteral("^0B 24 E8 00 00 "))).isEmpty(); }, 10000),
             qPrintable(bench.writes().join('\n')));
    QVERIFY(bench.writes().filter(QRegularExpression(QStringLiteral("^0B 24 E8 00 00 ")))
                .first().endsWith(QLatin1String("00 07")));
    QCOMPARE(bench.window->poChannelCombo()->currentIndex(), 3);
    QVERIFY(bench.prompts.requests.isEmpty());
}

// Writing the test mode puts the simulation switches and the test values back in the tree
// and shows the test entries; the colour space's write sets the simulation limit.
void tst_josta_window::writtenModesApplyTheirRules()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.vSetQuietly("TestA1", 1);
    bench.vSetQuietly("SimulationDistanceValueGREEN", 1);
    bench.vEditItem("TestMode", 1);
    QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 4E 00 00 01")); }, 10000),
             qPrintable(bench.writes().join('\n')));
    QVERIFY(bench.bRunUntil([&]() { return bench.nItem("TestA1") == 2; }, 5000));
    QCOMPARE(bench.nItem("SimulationDistanceValueGREEN"), 0);
    QCOMPARE(bench.nItem("SimulationPowerFault"), 2);
    QVERIFY(bPropertyShown(bench.window.get(), "SCCTest"));
    QtProperty* simulated = bench.property("SimulationMeasurementValueR");
    QCOMPARE(bench.window->data()->poIntManager->maximum(simulated), 1023);
    bench.vEditItem("SensorOperatingMode", 1);
    QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 40 00 00 01")); }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->data()->poIntManager->maximum(simulated) == 360; }, 5000));
    QCOMPARE(bench.window->poColourCharts()->currentIndex(), int(ColourChartTabs::SecondPage));
    QVERIFY(bPropertyShown(bench.window.get(), "HSLSCC2"));
    QVERIFY(bench.prompts.requests.isEmpty());
}

// Outside write mode an edit stays in the tree: the write action flashes and the live data rests.
void tst_josta_window::deferredEditIsKeptAndLiveDataRests()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    bench.window->form()->actionWritePermanent->setChecked(false);
    const int writes = bench.writes().size();
    bench.vEditInt("SwitchingDelay", 300);
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->form()->actionEnable_live_data->isChecked(); }, 5000));
    QCOMPARE(bench.window->oWriteModeIcon(), QStringLiteral(":/icons/icons/schreiben2cerc.svg"));
    QTest::qWait(300);
    QCOMPARE(bench.writes().size(), writes);
    QCOMPARE(bench.nInt("SwitchingDelay"), 300);
}

// The device buttons: the system command with the sensor's pacing; a reset reads every
// parameter again and stays online, back-to-box asks first and only OK sends it (the window
// then goes offline).
void tst_josta_window::deviceButtonsRunTheirCommand_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");  // for the question, 0: none asked
    QTest::addColumn<QString>("frame");  // empty: nothing sent
    QTest::addColumn<bool>("online");
    QTest::newRow("device reset") << "DEVICEBUTTON" << 0 << "06 24 02 00 00 80" << true;
    QTest::newRow("application reset") << "APPBUTTON" << 0 << "06 24 02 00 00 81" << true;
    QTest::newRow("back-to-box") << "BACKTOBOXBUTTON" << int(QMessageBox::Ok) << "06 24 02 00 00 83" << false;
    QTest::newRow("back-to-box cancelled") << "BACKTOBOXBUTTON" << int(QMessageBox::Cancel) << "" << true;
}

void tst_josta_window::deviceButtonsRunTheirCommand()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(QString, frame);
    QFETCH(bool, online);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    if (answer != 0)
        bench.prompts.answerButton(QMessageBox::StandardButton(answer));
    const int from = bench.nFramesReceived();
    emit bench.window->data()->poButtonManager->buttonClicked(bench.property(button.toLatin1().constData()));
    if (frame.isEmpty()) {
        QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 5000));
        QTest::qWait(300);
        QVERIFY(bench.writes().filter(QRegularExpression(QStringLiteral("^06 24 02 "))).isEmpty());
    } else {
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(frame); }, 15000),
                 qPrintable(bench.writes().join('\n')));
    }
    if (online) {
        // A reset reads the channels again.
        if (answer == 0)
            QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 C8 00 00")); }, 20000));
        QVERIFY(bench.window->isOnline());
    } else {
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
    }
    QCOMPARE(bench.prompts.requests.size(), answer != 0 ? 1 : 0);
}

// Read-all reads each of the 48 colour triples once, and nothing of the buttons.
void tst_josta_window::readAllReadsEachTripleOnce()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    const QStringList frames = bench.framesReceived();
    int triples = 0;
    for (int channel = 1; channel <= 8; ++channel) {
        for (int triple = 0; triple < 6; ++triple) {
            const int index = 190 + 10 * channel + triple;
            const QString read = QStringLiteral("05 26 %1 %2 00")
                                     .arg(index & 0xFF, 2, 16, QLatin1Char('0'))
                                     .arg(index >> 8, 2, 16, QLatin1Char('0'))
                                     .toUpper();
            QVERIFY2(frames.count(read) == 1,
                     qPrintable(read + QLatin1String(": ") + frames.filter(QStringLiteral("05 26")).join(QLatin1Char(','))));
            ++triples;
        }
    }
    QCOMPARE(triples, 48);
    QCOMPARE(frames.count(QStringLiteral("05 26 50 00 00")), 0);
    QCOMPARE(frames.count(QStringLiteral("05 26 02 00 00")), 0);
    // The memory bank's name is read as a tag.
    QCOMPARE(frames.count(QStringLiteral("05 26 01 04 00")), 1);
}

// Write-all writes a triple once through its first entry, nothing of the buttons, and each
// other parameter once.
void tst_josta_window::writeAllSkipsWhatItsLeadWrites_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("count");
    QTest::newRow("green of channel 2") << "0B 24 D2 00 00 00 C8 00 2A 01 2C" << 1;
    QTest::newRow("HSL upper windows of channel 2") << "0B 24 D6 00 00 " << 1;
    QTest::newRow("simulation") << "0B 24 44 00 00 " << 1;
    QTest::newRow("test outputs") << "0D 24 45 00 00 " << 1;
    QTest::newRow("teach buttons") << "06 24 50 " << 0;
    QTest::newRow("device buttons") << "06 24 02 " << 0;
    QTest::newRow("test mode") << "06 24 4E 00 00 " << 1;
}

void tst_josta_window::writeAllSkipsWhatItsLeadWrites()
{
    QFETCH(QString, prefix);
    QFETCH(int, count);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->form()->actionWritePermanent->setChecked(false);
    bench.vEditInt("RGBColorGreen2", 42);
    QTest::qWait(600);
    const int from = bench.writes().size();
    bench.window->form()->actionWritePermanent->trigger();
    QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
    // Until the writes stop coming.
    int seen = -1;
    QElapsedTimer still;
    still.start();
    QVERIFY(bench.bRunUntil([&]() {
        const int now = bench.writes().size();
        if (now != seen) {
            seen = now;
            still.restart();
        }
        return now > from + 40 && still.elapsed() > 1000;
    }, 60000));
    const QStringList writes = bench.writes().mid(from);
    QCOMPARE(writes.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix))).size(), count);
}

// The export takes the chart of the colour space: red, green and blue of the RGB chart, or
// hue, saturation and lightness of the HSL plots, in whole numbers.
void tst_josta_window::exportFollowsTheColourSpace_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("RGB") << 0 << QStringList{"Red", "Green", "Blue"};
    QTest::newRow("HSL") << 1 << QStringList{"Hue", "Saturation", "Lightness"};
}

void tst_josta_window::exportFollowsTheColourSpace()
{
    QFETCH(int, mode);
    QFETCH(QStringList, headings);
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    window.data()->poEnumManager->setValue(
        window.poFindSubProperty(window.data()->poRootProperty, "SensorOperatingMode"), mode);
    QStringList shown;
    for (const auto& column : window.oExportColumns()) {
        shown << column.heading;
        const Utils::ValueOverTime* expected = mode == 0 ? window.poColourCharts()->poRgbCurve(column.plot)
                                                         : window.poColourCharts()->poSecondSeries(column.plot);
        QVERIFY(expected);
        QCOMPARE(window.poExportSamples(column), expected);
    }
    QCOMPARE(shown, headings);
    QCOMPARE(window.nExportPrecision(), 0);
}

// Tags and the sensor's own texts wait longer before their fetch.
void tst_josta_window::fetchPauseOfTextsAndTags_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("pause");
    QTest::newRow("tag") << "LocationTag" << 165;
    QTest::newRow("read-only text") << "SerialNumberReadOnly" << 165;
    QTest::newRow("colour") << "RGBColorRed5" << 45;
}

void tst_josta_window::fetchPauseOfTextsAndTags()
{
    QFETCH(QString, id);
    QFETCH(int, pause);
    PromptScript prompts;
    CountingWindow window(jostaSensor());
    QCOMPARE(window.nFetchPauseMs(id), pause);
}

// Live data: the colour words in rows 0 to 2, the colour space and the status bits; the RGB
// words feed the RGB curves, a sample with status bit 10 the HSL plots; the colour tool shows it.
void tst_josta_window::liveDataShowsTheColour()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    CountingWindow* window = bench.window.get();
    QVERIFY(bench.bRunUntil([&]() { return window->poProcessDataItem(2)->text(2) == QLatin1String("  1023"); }, 10000));
    QCOMPARE(window->poProcessDataItem(0)->text(2), QStringLiteral("  16"));
    QCOMPARE(window->poProcessDataItem(1)->text(2), QStringLiteral("  511"));
    QCOMPARE(window->poProcessDataItem(3)->text(3), QStringLiteral("  RGB"));
    QVERIFY(bench.bRunUntil([&]() { return window->poColourCharts()->poRgbCurve(0)->size() > 0; }, 10000));
    QCOMPARE(window->poColourCharts()->poSecondSeries(0)->size(), 0);
    QCOMPARE(window->poColourTool()->oShownColour().rgba(), QColor(4, 127, 255).rgba());

    // HSL, with status bits 9 and 0 and 7 set.
    QVERIFY(bench.bCommand("pollanswer 08 00 78 03 FF 02 00 06 81"));
    QVERIFY(bench.bRunUntil([&]() { return window->poProcessDataItem(3)->text(3) == QLatin1String("HSL"); }, 10000));
    QCOMPARE(window->poProcessDataItem(0)->text(2), QStringLiteral("  120"));
    QCOMPARE(window->poProcessDataItem(4)->text(3), QStringLiteral("On"));
    QCOMPARE(window->poProcessDataItem(5)->text(3), QStringLiteral("Off"));
    QStringList channels;
    for (int row = 6; row <= 13; ++row)
        channels << window->poProcessDataItem(row)->text(3);
    QCOMPARE(channels, (QStringList{"On", "Off", "Off", "Off", "Off", "Off", "Off", "On"}));
    QVERIFY(bench.bRunUntil([&]() { return window->poColourTool()->oShownColour().rgba() == QColor::fromHsl(120, 255, 128).rgba(); }, 10000));
    // The HSL words feed the HSL plots; the RGB chart takes the swatch's colour.
    const Utils::ValueOverTime* hue = window->poColourCharts()->poSecondSeries(0);
    QVERIFY(hue->size() > 0);
    QCOMPARE(hue->pyData()[hue->size() - 1], 120.0);
    QCOMPARE(window->poColourCharts()->poSecondSeries(2)->pyData()[hue->size() - 1], 512.0);
    const Utils::ValueOverTime* red = window->poColourCharts()->poRgbCurve(0);
    QCOMPARE(red->pyData()[red->size() - 1], double(QColor::fromHsl(120, 255, 128).red() * 4));
    // The captions follow the sensor's colour space, not the answers'.
    QCOMPARE(window->poProcessDataItem(0)->text(0), QStringLiteral("Red"));
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        window->poColourCharts()->vShowPage(ColourChartTabs::SecondPage);
        window->resize(1400, 900);
        window->show();
        QTest::qWait(800);
        QVERIFY(window->grab().save(shots + QStringLiteral("/josta-hsl.png")));
    }
}

// Counted from the read of every parameter, the 25th answer is not shown, nor every 28th after it.
void tst_josta_window::oneAnswerInTwentyEightIsLeftOut()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswersTaken() >= 24; }, 20000));
    QCOMPARE(bench.window->nSamplesShown(), bench.window->nAnswersTaken());
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswersTaken() >= 30; }, 20000));
    QCOMPARE(bench.window->nSamplesShown(), bench.window->nAnswersTaken() - 1);
}

// The Master-to-Device byte: the channel in bits 5 to 3, the teach row bit 2, row 15 bit 1,
// row 14 (ticked at start) bit 0 inverted.
void tst_josta_window::outputByteCarriesTheChannel_data()
{
    QTest::addColumn<int>("channel");  // selector index, -1: untouched
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<QString>("frame");
    QTest::newRow("SCC3 alone") << 2 << QList<int>{} << "03 23 10";
    QTest::newRow("row 14 unticked") << -1 << QList<int>{14} << "03 23 01";
    QTest::newRow("rows 15 and 16 on SCC8") << 7 << QList<int>{15, 16} << "03 23 3E";
}

void tst_josta_window::outputByteCarriesTheChannel()
{
    QFETCH(int, channel);
    QFETCH(QList<int>, clicked);
    QFETCH(QString, frame);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    if (channel >= 0)
        bench.window->poDockSelector()->poCombo()->setCurrentIndex(channel);
    for (int row : clicked) {
        QTreeWidgetItem* item = bench.window->poProcessDataItem(row);
        item->setCheckState(2, item->checkState(2) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        emit item->treeWidget()->itemClicked(item, 2);
    }
    QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived().contains(frame); }, 10000),
             qPrintable(bench.framesReceived().filter(QRegularExpression(QStringLiteral("^03 23"))).join('\n')));
    QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    if (channel >= 0)
        QCOMPARE(bench.window->poChannelCombo()->currentIndex(), channel);
}

// A teach button writes its channel; 1.5 s later that channel's colour is read back.
void tst_josta_window::teachReadsTheChannelBack()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int from = bench.nFramesReceived();
    emit bench.window->data()->poButtonManager->buttonClicked(bench.property("RGBTEACHBUTTON3"));
    QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 50 00 00 03")); }, 10000));
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 DC 00 00")); }, 10000));
    QCOMPARE(bench.window->poChannelCombo()->currentIndex(), 2);
    QVERIFY(bench.prompts.requests.isEmpty());
}

// Three consecutive silent polls take the window offline with one warning.
void tst_josta_window::silentPollsTakeItOffline()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswersTaken() > 2; }, 10000));
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
    QTest::qWait(200);
    QCOMPARE(bench.prompts.requests.size(), 1);
}

// Live data turned off with its tool-bar button: once the request on its way has been answered,
// nothing more reaches the sensor; turned on again, the polls resume.
void tst_josta_window::liveDataOffStopsThePolls()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->resize(1300, 900);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    bench.vConnectSensorToPc();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return bench.window->nAnswersTaken() > 2; }, 10000));
    QAction* live = bench.window->form()->actionEnable_live_data;
    QVERIFY(live->isChecked());
    QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->chartToolbar->isEnabled(); }, 5000));
    const int polling = bench.nFramesReceived();
    QVERIFY(bench.bRunUntil([&]() { return bench.nFramesReceived() > polling + 2; }, 5000));
    QVERIFY(ScreenClick::bClickAction(live));
    QVERIFY(!live->isChecked());
    // At most the request on its way when the button was clicked, then a second of quiet.
    const int clicked = bench.nFramesReceived();
    QVERIFY2(!bench.bRunUntil([&]() { return bench.nFramesReceived() > clicked + 1; }, 1500),
             qPrintable(bench.framesLogged().mid(clicked).join(QLatin1String(" | "))));
    const int quiet = bench.nFramesReceived();
    QVERIFY2(!bench.bRunUntil([&]() { return bench.nFramesReceived() > quiet; }, 1000),
             qPrintable(bench.framesLogged().mid(quiet).join(QLatin1String(" | "))));
    QVERIFY(bench.window->isOnline());
    QVERIFY(ScreenClick::bClickAction(live));
    QVERIFY(live->isChecked());
    QVERIFY(bench.bRunUntil([&]() { return bench.nFramesReceived() > quiet + 2; }, 5000));
    QVERIFY(bench.prompts.requests.isEmpty());
}

// A tag goes out in its 32-byte field, padded with zero bytes; a longer one (in UTF-8) is
// refused with a message and nothing is sent.
void tst_josta_window::tagsFillTheirField_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("address");  // index low, index high, sub-index
    QTest::newRow("function tag") << "FunctionTag" << "19 00 00";
    QTest::newRow("location tag") << "LocationTag" << "1A 00 00";
    QTest::newRow("memory bank name") << "MemBankName" << "01 04 00";
}

void tst_josta_window::tagsFillTheirField()
{
    QFETCH(QString, id);
    QFETCH(QString, address);
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QtProperty* tag = bench.property(id.toLatin1().constData());
    QVERIFY(tag);
    QVERIFY(bench.window->bWriteTag(tag, QStringLiteral("Line 4")));
    const QString frame = QStringLiteral("25 24 ") + address + QStringLiteral(" 4C 69 6E 65 20 34")
                          + QString(QStringLiteral(" 00")).repeated(26);
    QVERIFY2(bench.writes().contains(frame), qPrintable(bench.writes().join('\n')));
    QVERIFY(bench.prompts.requests.isEmpty());
    const int writes = bench.writes().size();
    QVERIFY(!bench.window->bWriteTag(tag, QString(16, QChar(0x00E4)) + QLatin1Char('x')));
    QCOMPARE(bench.prompts.requests.size(), 1);
    QCOMPARE(bench.writes().size(), writes);
}

// A settings file keeps a tag's umlaut, the fractions and the colour space; the window that
// loads it captions its value rows after the file's colour space. A corrupt file changes
// nothing on a connected sensor.
void tst_josta_window::settingsFileRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("umlaut") << QString::fromUtf8("farbe-\xC3\xBC.wts");
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("\xD1\x86\xD0\xB2\xD0\xB5\xD1\x82-\xE8\x89\xB2.wts");
}

void tst_josta_window::settingsFileRoundTrip()
{
    using CorvelSensorPlugin::Core::ChartSettingsFile;
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        PromptScript prompts;
        CountingWindow source(jostaSensor());
        source.vSetPropertyValueQuietly(source.poFindSubProperty(source.data()->poRootProperty, "LocationTag"),
                                        QString::fromUtf8("Stra\xC3\x9F" "e 4 \xC3\xA4"));
        source.vSetPropertyValueQuietly(source.poFindSubProperty(source.data()->poRootProperty, "ColourTolerance"),
                                        12.34);
        source.vSetPropertyValueQuietly(source.poFindSubProperty(source.data()->poRootProperty, "SensorOperatingMode"),
                                        1);
        for (int k = 0; k < 4; ++k) {
            source.poColourCharts()->vAppendRgb({100.0 + k, 200.0, 300.0}, 1.7e12 + 35 * k);
            source.poColourCharts()->vAppendSecond({120.0, 400.0, 500.0 + k}, 1.7e12 + 35 * k);
        }
        QVERIFY(ChartSettingsFile(&source, source.oSettingsProfile()).bWrite(path));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.contains("chartdataRGB"));
    QVERIFY(text.contains("chartdataHHSL"));
    {
        PromptScript prompts;
        CountingWindow target(jostaSensor());
        QVERIFY(target.bOpenSettings(path));
        QCOMPARE(target.data()->poEditStringManager->value(
                     target.poFindSubProperty(target.data()->poRootProperty, "LocationTag")),
                 QString::fromUtf8("Stra\xC3\x9F" "e 4 \xC3\xA4"));
        QCOMPARE(target.data()->poDoubleManager->value(
                     target.poFindSubProperty(target.data()->poRootProperty, "ColourTolerance")),
                 12.34);
        QCOMPARE(target.data()->poEnumManager->value(
                     target.poFindSubProperty(target.data()->poRootProperty, "SensorOperatingMode")),
                 1);
        QCOMPARE(target.nColorMode(), 1);
        // Both charts' samples come back.
        QCOMPARE(target.poColourCharts()->poRgbCurve(0)->size(), 4);
        QCOMPARE(target.poColourCharts()->poRgbCurve(0)->pyData()[3], 103.0);
        QCOMPARE(target.poColourCharts()->poSecondSeries(2)->size(), 4);
        QCOMPARE(target.poColourCharts()->poSecondSeries(2)->pyData()[3], 503.0);
        QCOMPARE(target.poProcessDataItem(0)->text(0), QStringLiteral("Hue "));
        // The HSL page shows, with the HSL channel groups.
        QCOMPARE(target.poColourCharts()->currentIndex(), int(ColourChartTabs::SecondPage));
        QVERIFY(bPropertyShown(&target, "HSLSCC1"));
        QVERIFY(!bPropertyShown(&target, "RGBSCC1"));
    }
    // Corrupt: cut in the middle; the connected sensor gets no write.
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.wts"));
    QFile cut(corrupt);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(text.left(text.size() / 2));
    cut.close();
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    const int writes = bench.writes().size();
    QVERIFY(!bench.window->bOpenSettings(corrupt));
    QTest::qWait(200);
    QCOMPARE(bench.writes().size(), writes);
    QVERIFY(!bench.prompts.requests.isEmpty());
}

// A dragged red line on channel 2 sets its red to the top of the range and writes the whole
// triple at once; a window size beyond its limit changes nothing and sends nothing.
void tst_josta_window::draggedLineWritesTheTriple()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->poChannelCombo()->setCurrentIndex(1);
    bench.window->vWriteChartThreshold(0, 0, 1100.4);
    QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("0B 24 D2 00 00 03 FF 00 CA 01 2C")); }, 10000),
             qPrintable(bench.writes().join('\n')));
    QCOMPARE(bench.nInt("RGBColorRed2"), 1023);
    QVERIFY(bench.prompts.requests.isEmpty());
    const int writes = bench.writes().size();
    bench.window->vWriteChartThreshold(1, 1, 2000.0);
    QTest::qWait(300);
    QCOMPARE(bench.writes().size(), writes);
}
