#include "tst_dov_device.h"
#include "DovLaserPower.h"
#include "DovStreamWatch.h"

void TestDovDevice::switchingOutputsEndAsTheLastPacket_data()
{
    // The simulator's states count up from packet to packet: the last packet's index, bits 0..3.
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<bool>>("lit");
    QTest::newRow("61 packets: outputs 3 and 4") << 61 << QList<bool>{false, false, true, true};
    QTest::newRow("67 packets: output 2") << 67 << QList<bool>{false, true, false, false};
    QTest::newRow("80 packets: all four") << 80 << QList<bool>{true, true, true, true};
}

void TestDovDevice::switchingOutputsEndAsTheLastPacket()
{
    QFETCH(int, count);
    QFETCH(QList<bool>, lit);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"),
                                  {"--stream-rate", "200", "--switching-outputs", "--stream-count",
                                   QString::number(count)}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    // A stream the window gives up on says so in a message: recorded, so that the test fails on
    // it instead of waiting for an answer.
    PromptScript prompts;
    // How often each lamp changed while the stream ran.
    QList<int> changes;
    for (int lamp = 0; lamp < window->outputActions().size(); ++lamp) {
        changes << 0;
        connect(window->outputActions().at(lamp), &QAction::changed, this, [&changes, lamp]() { ++changes[lamp]; });
    }
    const qint64 peaks = window->liveData()->nPackets();
    QElapsedTimer clock;
    clock.start();
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("STREAM START"), 5000));
    QTRY_VERIFY_WITH_TIMEOUT(window->liveData()->nPackets() - peaks >= count || !prompts.messages().isEmpty(), 15000);
    QCOMPARE(prompts.messages().join(QLatin1String(" | ")), QString());
    QCOMPARE(window->liveData()->nOutputStates(), (count - 1) & 0x0f);
    // The lamps on the tool bar as the user sees them: lit as the last packet says, once the
    // frame that was waiting is drawn.
    for (int lamp = 0; lamp < 4; ++lamp) {
        QAction* action = window->outputActions().at(lamp);
        QWidget* button = nullptr;
        for (QWidget* shown : action->associatedWidgets()) {
            if (qobject_cast<QToolBar*>(shown->parentWidget()))
                button = shown;
        }
        QVERIFY2(button, qPrintable(QStringLiteral("output %1 has no tool-bar button").arg(lamp + 1)));
        QTRY_COMPARE(button->isEnabled(), lit.at(lamp));
        QVERIFY2(button->isVisible(), qPrintable(QStringLiteral("output %1").arg(lamp + 1)));
    }
    // Output 1 changed with every packet; its lamp was redrawn at most once a display frame
    // (60 Hz: 16 ms) and not for every packet.
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(changes.at(0) <= elapsed / 16 + 2,
             qPrintable(QStringLiteral("%1 changes in %2 ms").arg(changes.at(0)).arg(elapsed)));
    QVERIFY2(changes.at(0) < count - 1, qPrintable(QStringLiteral("%1 changes").arg(changes.at(0))));
    QVERIFY(window->isSensorConnected());
}

void TestDovDevice::readAllStopsWhenTheSensorIsLost_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("the sensor falls silent") << true;
    // The device manager dropped the program's channel to the sensor: the window goes offline
    // instead of staying connected without a channel.
    QTest::newRow("the channel goes") << false;
}

void TestDovDevice::readAllStopsWhenTheSensorIsLost()
{
    // A sensor lost during the read of all values: the read ends at the first reader left
    // unanswered and the probe after it both unanswered, and the window goes offline with one
    // message saying what was not read.
    QFETCH(bool, silent);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    window->liveDataAction()->setChecked(false);
    QVERIFY(!window->bStatusChecking());
    if (silent) {
        bench.process.vWrite("silent");
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("SILENT"), 5000));
    } else {
        // Dropped while the first read waits for its answer.
        QTimer::singleShot(0, this, [&bench]() { bench.channels.clear(); });
    }
    PromptScript prompts;
    const int before = bench.requests().size();

    window->refreshDataTimer();

    QVERIFY(!window->isSensorConnected());
    QVERIFY(!window->connectionStatus()->isConnected());
    QVERIFY(window->connectButton()->isEnabled());
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY2(prompts.requests.first().text.startsWith(
                 QStringLiteral("The sensor stopped answering while its parameters were read: ")),
             qPrintable(prompts.requests.first().text));
    if (!silent)
        return;
    const QStringList sent = bench.requests().mid(before);
    QVERIFY2(sent.size() >= 2 && sent.at(1) == QStringLiteral("get /peak "), qPrintable(sent.join(" | ")));
    QVERIFY2(!sent.contains(kLastReadAll.mid(5, kLastReadAll.size() - 6)), qPrintable(sent.join(" | ")));
}

void TestDovDevice::streamWatchdogGivesUp()
{
    // A sensor that never streams: the watchdog restarts the stream four times, then, 12.5 s
    // after the stream fell silent (at the real time scale), the window goes offline and says so.
    const double scale = Utils::Platform::Pause::timeScale();
    Utils::Platform::Pause::setTimeScale(1.0);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-rate", "0"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    PromptScript prompts;
    const int stopsBefore = bench.requests().count(QStringLiteral("get /measure_stop "));
    QElapsedTimer silent;
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QVERIFY(window->stream()->watchdog()->isActive());
    silent.start();
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 25000);
    const qint64 warnedAfter = silent.elapsed();
    Utils::Platform::Pause::setTimeScale(scale);
    QVERIFY2(warnedAfter >= 12000 && warnedAfter <= 14000, qPrintable(QString::number(warnedAfter)));
    QVERIFY(!window->isSensorConnected());
    QCOMPARE(window->stream()->nWatchdogRestarts(), SensorWindow::kWatchdogRestarts);
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().text,
             QStringLiteral("The sensor did not respond, please make sure it is properly connected."));
    QVERIFY(window->connectButton()->isEnabled());
    QVERIFY(!window->liveDataAction()->isChecked());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("DISCONNECTED"), 5000));
    // One start when switching, one per restart; a stop per restart (and those of the switch).
    QCOMPARE(bench.requests().count(QStringLiteral("get /ext_measure_start ")), 1 + SensorWindow::kWatchdogRestarts);
    QVERIFY(bench.requests().count(QStringLiteral("get /measure_stop ")) - stopsBefore
            >= SensorWindow::kWatchdogRestarts);
}

void TestDovDevice::readWhileStreamingTakesItsOwnAnswer()
{
    // Streaming at the top rate, the sampling count changed: the output rate is read back with
    // the stream paused, and the stream goes on afterwards.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("STREAM START"), 5000));
    const qint64 start = window->liveData()->nPackets();
    QTRY_VERIFY(window->liveData()->nPackets() > start + 20);
    const int before = bench.requests().size();
    QSignalSpy applied(window->dispatcher(), &DovDispatcher::pendingApplied);
    QtProperty* sampling = PropertyAccess(window).poProperty(QStringLiteral("DownNEW"));
    QVERIFY(sampling);
    window->data()->poIntManager->setValue(sampling, 7);
    QVERIFY(applied.wait(5000));
    QCOMPARE(value(window, "OutputDownsamplingNEW").toString(), QStringLiteral("1000"));
    const QStringList sent = bench.requests().mid(before);
    const int read = sent.indexOf(QStringLiteral("get_freq"));
    QVERIFY2(read > 0, qPrintable(sent.join(" | ")));
    QVERIFY2(sent.mid(0, read).contains(QStringLiteral("get /measure_stop ")), qPrintable(sent.join(" | ")));
    QTRY_VERIFY2(bench.requests().mid(before + read).contains(QStringLiteral("get /ext_measure_start ")),
                 qPrintable(bench.requests().mid(before).join(" | ")));
    const qint64 after = window->liveData()->nPackets();
    QTRY_VERIFY(window->liveData()->nPackets() > after + 20);
    QVERIFY(window->isSensorConnected());
}

void TestDovDevice::garbageStreamGoesOffline()
{
    // A peer whose stream holds no packet: restarted a bounded number of times, then offline with
    // one message.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-garbage"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    PromptScript prompts;
    QFETCH(bool, whileStarting);
    if (whileStarting) {
        // A busy machine: the channel read the old stream's garbage before it sent the start, so
        // the window takes it (and restarts, and gives up) while it still waits for the start.
        QTimer::singleShot(0, window, [window] {
            const QByteArray garbage(DovStream::kPacketSize, '\x5a');
            for (int i = 0; i < 3 * (SensorWindow::kWatchdogRestarts + 2) && window->isSensorConnected(); ++i)
                emit window->poChannel()->emitReceivedDataNoQuery(garbage, QDateTime::currentMSecsSinceEpoch());
        });
    }
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isSensorConnected(), 20000);
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY2(prompts.requests.first().text.startsWith(QStringLiteral("The sensor's measurement stream could not be read")),
             qPrintable(prompts.requests.first().text));
    QVERIFY(window->connectButton()->isEnabled());
    // Restarted by the window (and perhaps its watchdog), not hundreds of times.
    // (The simulator's log of the last start may come after the window went offline.)
    auto starts = [&bench] { return bench.requests().count(QStringLiteral("get /ext_measure_start ")); };
    QTRY_VERIFY2(starts() > SensorWindow::kWatchdogRestarts, qPrintable(QString::number(starts())));
    QVERIFY2(starts() <= 1 + 2 * SensorWindow::kWatchdogRestarts, qPrintable(QString::number(starts())));
    // Nothing is left running that could restart it or say so again.
    QVERIFY(!window->bStatusChecking());
    QVERIFY(!window->stream()->watchdog()->isActive());
}

void TestDovDevice::garbageStreamGoesOffline_data()
{
    QTest::addColumn<bool>("whileStarting");
    QTest::newRow("from the sensor") << false;
    QTest::newRow("taken while the start waits") << true;
}

void TestDovDevice::restartedStreamDropsWhatWasBuffered()
{
    // Half a packet is buffered when the stream falls silent; the watchdog restarts it. What comes
    // then is no part of the old packet.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-rate", "0"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    Morlix::CommunicationInterface* channel = window->poChannel();
    QVERIFY(channel && window->stream()->watchdog()->isActive());
    QByteArray packet = DovPackets::oContinuous(100);
    DovPackets::vPut(packet, 66, 25);  // the measuring range 25 .. 75
    DovPackets::vPut(packet, 68, 50);
    const qint64 before = window->liveData()->nPackets();
    emit channel->emitReceivedDataNoQuery(packet.left(498), QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(window->liveData()->nPackets(), before);
    QCOMPARE(window->stream()->nWatchdogRestarts(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(window->stream()->nWatchdogRestarts() > 0, 10000);
    emit channel->emitReceivedDataNoQuery(packet.mid(498), QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(window->liveData()->nPackets(), before);
    // A whole packet of the new stream is taken.
    emit channel->emitReceivedDataNoQuery(packet, QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(window->liveData()->nPackets(), before + 1);
}

void TestDovDevice::pauseInTheStreamDrawnAsAGap()
{
    // Two packets 16.5 s apart: the distance plot breaks between them (a break point 1 ms after the
    // one and 1 ms before the other) and draws nothing across the pause.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--stream-rate", "0"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    window->resize(1280, 1000);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    window->liveDataAction()->setChecked(false);
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    chart->clear(3);
    window->liveDataAction()->setChecked(true);
    Morlix::CommunicationInterface* channel = window->poChannel();
    QVERIFY(channel);
    QByteArray packet = DovPackets::oContinuous(100);
    DovPackets::vPut(packet, 66, 25);
    DovPackets::vPut(packet, 68, 50);
    // Both within the 30 s the plot shows around the present.
    const double first = double(QDateTime::currentMSecsSinceEpoch()) - 8500;
    const double second = first + 16500;
    emit channel->emitReceivedDataNoQuery(packet, first);
    emit channel->emitReceivedDataNoQuery(packet, second);
    const Utils::ValueOverTime* distances = chart->getData(3);
    QCOMPARE(distances->size(), 302);
    const auto sample = [distances](int i) { return QPointF(distances->pxData()[i], distances->pyData()[i]); };
    QCOMPARE(sample(150), QPointF(first + 1, -1500));
    QCOMPARE(sample(151), QPointF(second - 1, -1500));
    QCOMPARE(sample(152).x(), second);
    // What the plot shows: the two packets, nothing between.
    QwtPlot* plot = chart->poPlot(3);
    plot->replot();
    const QwtScaleMap x = plot->canvasMap(QwtPlot::xBottom);
    const QImage image = plot->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto curvePixels = [&image](int from, int to) {
        int count = 0;
        for (int col = qMax(0, from); col < qMin(image.width(), to); ++col)
            for (int row = 0; row < image.height(); ++row) {
                // The blue of the curve, also where its thin pen blends into the white canvas.
                const QRgb pixel = image.pixel(col, row);
                count += qBlue(pixel) - qRed(pixel) > 40 && qBlue(pixel) - qGreen(pixel) > 40;
            }
        return count;
    };
    QVERIFY(curvePixels(int(x.transform(first)) - 2, int(x.transform(first)) + 3) > 0);
    QVERIFY(curvePixels(int(x.transform(second)) - 2, int(x.transform(second)) + 3) > 0);
    QCOMPARE(curvePixels(int(x.transform(first + 1000)), int(x.transform(second - 1000))), 0);
    // The break points themselves are not drawn: no stroke from the packets down towards them.
    double lowest = distances->pyData()[0];
    for (int i = 0; i < distances->size(); ++i) {
        if (distances->pyData()[i] != -1500)
            lowest = qMin(lowest, distances->pyData()[i]);
    }
    const int below = int(plot->canvasMap(QwtPlot::yLeft).transform(lowest)) + 3;
    const auto pixelsBelow = [&image, below](int from, int to) {
        int count = 0;
        for (int col = qMax(0, from); col < qMin(image.width(), to); ++col)
            for (int row = qMax(0, below); row < image.height(); ++row) {
                const QRgb pixel = image.pixel(col, row);
                count += qBlue(pixel) - qRed(pixel) > 40 && qBlue(pixel) - qGreen(pixel) > 40;
            }
        return count;
    };
    QCOMPARE(pixelsBelow(int(x.transform(first)) - 2, int(x.transform(second)) + 3), 0);
}

void TestDovDevice::laserEntriesKeptAcrossLanguageChange()
{
    // The simulated TESK has 10 laser power steps.
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QCOMPARE(window->laserPower()->nSteps(), 10);
    QtProperty* laser = PropertyAccess(window).poProperty(QStringLiteral("Laser"));
    QVERIFY(laser);
    auto* manager = window->data()->poEnumManager;
    QCOMPARE(manager->enumNames(laser).size(), 12);
    QCOMPARE(manager->enumNames(laser).at(1), QStringLiteral("1mW (Laser Class 2)"));
    window->vSetPropertyValueQuietly(laser, 3);

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
    QCOMPARE(manager->enumNames(laser).size(), 12);
    QCOMPARE(manager->enumNames(laser).last(), QStringLiteral("Laser off"));
    QCOMPARE(value(window, "Laser").toInt(), 3);
}

void TestDovDevice::olderSensorReaders()
{
    // A TESK of the older hardware with a measuring range of 200 mm.
    const QString device = oDevice(QStringLiteral("dov-tesk.json"),
                                   {{"anaout_offset", "32767"}, {"anaout_mode", "11"}, {"calc_mode", "5"},
                                    {"avg_filter_cnt", "1"}, {"regulator", "1"}, {"laser", "3"}, {"freq", "5000"}},
                                   {{"rangeSpan", 200}});
    QVERIFY(!device.isEmpty());
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"),
                                  {"--device", device, "--firmware", "V3.50.0", "--product", "TESK0/200"}));
    SensorWindow* window = bench.window();
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("MeasuringRateRuno"), 3);
    window->enableTreeDataHandling(true);
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    QCOMPARE(window->identity().hardwareVariant(), QStringLiteral("0"));
    // 32767 of 65535 over 200 mm is 99.998 mm, above the largest offset (45 % of the range).
    QCOMPARE(value(window, "AnalogOffset").toDouble(), 90.0);
    QCOMPARE(value(window, "AnalogMode").toInt(), 1);        // mode 11
    QCOMPARE(value(window, "EvaluationMethod").toInt(), 1);  // calculation mode 5
    QCOMPARE(value(window, "AverageFilterOFF").toInt(), 1);  // a count of 1 is no filter
    QVERIFY(!shown(window, "AverageFilter"));
    QCOMPARE(value(window, "MeasuringRateRuno").toInt(), 0);  // regulator 1
    // 0.3 mW is the entry of the third power step from below: 10 steps, "Auto" first.
    QCOMPARE(window->laserPower()->nSteps(), 10);
    QCOMPARE(value(window, "Laser").toInt(), 8);
    const QStringList requests = bench.requests();
    QVERIFY(requests.contains(QStringLiteral("get /get_regulator")));
    QVERIFY(!requests.contains(QStringLiteral("get_regulator")));
}

void TestDovDevice::maxExposureTimeRead_data()
{
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<QString>("maxShutter");
    QTest::addColumn<QString>("shutter");
    QTest::addColumn<int>("entry");
    QTest::newRow("automatic shutter up to 50") << "1" << "50" << "3" << 2;
    QTest::newRow("automatic shutter and laser up to 5") << "0" << "5" << "3" << 0;
    QTest::newRow("fixed shutter 1 or less") << "3" << "7" << "1" << 5;
    QTest::newRow("fixed shutter 200, automatic laser") << "2" << "7" << "200" << 9;
    QTest::newRow("a shutter no entry has") << "3" << "7" << "33" << -1;
}

void TestDovDevice::maxExposureTimeRead()
{
    QFETCH(QString, regulator);
    QFETCH(QString, maxShutter);
    QFETCH(QString, shutter);
    QFETCH(int, entry);
    const QString device = oDevice(QStringLiteral("dov-tesk.json"),
                                   {{"regulator", regulator}, {"max_shutter", maxShutter}, {"shutter", shutter},
                                    {"laser", "5"}});
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--device", device, "--firmware", "V4.9.0"}));
    SensorWindow* window = bench.window();
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("MaxExposureTime"), 4);
    window->enableTreeDataHandling(true);
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    QCOMPARE(value(window, "MaxExposureTime").toInt(), entry < 0 ? 4 : entry);
    // The automatic shutter has a maximum, the fixed one a value.
    const bool automaticShutter = regulator == QLatin1String("0") || regulator == QLatin1String("1");
    QVERIFY(bench.requests().contains(automaticShutter ? QStringLiteral("get_max_shutter")
                                                       : QStringLiteral("get_shutter")));
    // The laser power read last shows 0.5 mW: 10 steps, "Auto" first.
    QCOMPARE(value(window, "Laser").toInt(), 6);
}

void TestDovDevice::laserWrites_data()
{
    QTest::addColumn<int>("exposure");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("automatic power, exposure up to 200") << 4 << 0 << QStringList{"get /regulator=0 ", "get /laser=0"};
    QTest::newRow("automatic power, fixed exposure") << 7 << 0 << QStringList{"get /regulator=2 ", "get /laser=0"};
    QTest::newRow("0.3 mW, fixed exposure") << 7 << 8 << QStringList{"get /regulator=3 ", "get /laser=3"};
    QTest::newRow("1 mW, exposure up to 5") << 0 << 1 << QStringList{"get /regulator=1 ", "get /laser=10"};
    QTest::newRow("laser off") << 0 << 11 << QStringList{"get /deactivate_laser "};
}

void TestDovDevice::laserWrites()
{
    QFETCH(int, exposure);
    QFETCH(int, entry);
    QFETCH(QStringList, expected);
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {"--firmware", "V4.9.0"}));
    SensorWindow* window = bench.window();
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("MaxExposureTime"), exposure);
    tree.vSetItem(QStringLiteral("Laser"), entry == 0 ? 5 : 0);
    window->enableTreeDataHandling(true);
    const int before = bench.requests().size();
    // The entry texts are those of the user's language: the powers come from the entries built.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
    window->data()->poEnumManager->setValue(tree.poProperty(QStringLiteral("Laser")), entry);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(expected.last()), 5000));
    const QStringList sent = withoutPolls(bench.requests().mid(before));
    QCOMPARE(sent, expected);
}

void TestDovDevice::tolkLimitsFromTheFirstStatus()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tolk.json")));
    SensorWindow* window = bench.window("Tolk");
    QVERIFY(connectSensorToPc(window, bench.address));
    // 52428 and 13107 of 65535 over the scale of 10000.
    QTRY_COMPARE(value(window, "MaxValue").toInt(), 8000);
    QCOMPARE(value(window, "MinValue").toInt(), 2000);
    QCOMPARE(value(window, "MaxIntensity").toInt(), 200);
    QCOMPARE(value(window, "MinIntensity").toInt(), 20);
    QCOMPARE(value(window, "EndRange").toInt(), 600);
    auto* manager = window->chartPanel()->thresholdManager();
    QVERIFY(manager);
    QCOMPARE(manager->high(1, 0), 8000.0);
    QCOMPARE(manager->low(1, 0), 2000.0);
    QCOMPARE(window->chartPanel()->thresholdWidget()->getUpperMark(), 8000.0);
    // A picture of the window for a look by eye, on request.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        window->resize(1100, 760);
        QVERIFY(window->grab().save(shots + QStringLiteral("/dov-tolk-limits.png")));
    }
    // Later statuses leave what the user types alone.
    window->enableTreeDataHandling(false);
    PropertyAccess(window).vSetValue(PropertyAccess(window).poProperty(QStringLiteral("MaxValue")), 7000);
    window->enableTreeDataHandling(true);
    const int polls = bench.requests().count(QStringLiteral("\\x1d"));
    QTRY_VERIFY(bench.requests().count(QStringLiteral("\\x1d")) >= polls + 3);
    QCOMPARE(value(window, "MaxValue").toInt(), 7000);
}

void TestDovDevice::placeholdersAfterDisconnecting()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QCOMPARE(value(window, "Firmware").toString(), QStringLiteral("-"));
    QVERIFY(connectSensorToPc(window, bench.address));
    QVERIFY(bench.process.bWaitForLine(kLastReadAll, 5000));
    QCOMPARE(value(window, "Firmware").toString(), QStringLiteral("V5.3.1"));
    QCOMPARE(value(window, "SerialNumber").toString(), QStringLiteral("2407001"));
    window->actionConnectSensor();
    QVERIFY(!window->isSensorConnected());
    QCOMPARE(value(window, "Firmware").toString(), QStringLiteral("-"));
    QCOMPARE(value(window, "SerialNumber").toString(), QStringLiteral("-"));
}
