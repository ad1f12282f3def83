#include "tst_brena_device.h"

void TestBrenaDevice::connectsToItsOwnFamily_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("sensorNumber");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("beams");
    QTest::newRow("full curtain") << "Brena" << "" << 612 << "Brena_ADVANCED" << 15;
    QTest::newRow("simple curtain") << "Brena" << "simple" << 599 << "" << 15;
    QTest::newRow("Tolvo curtain") << "Tolvo" << "tolvo" << 605 << "Tolvo_BASIC" << 4;
}

void TestBrenaDevice::connectsToItsOwnFamily()
{
    QFETCH(QString, name);
    QFETCH(QString, model);
    PromptRecorder prompts;
    Bench bench;
    const QByteArray sensorName = name.toLatin1();
    QVERIFY(bench.bStart(sensorName.constData(), model));
    QVERIFY(bench.bConnect());
    QCOMPARE(prompts.requests.size(), 0);
    QTEST(bench.window->nSensorNumber(), "sensorNumber");
    QTEST(bench.window->oVariantName(), "variant");
    QTEST(bench.window->nBeamCount(), "beams");
    QCOMPARE(bench.window->nDeviceState(), 2);
    QVERIFY(bench.window->connectionStatus()->isConnected());
    QVERIFY(bench.window->form()->parametrizationToolBar->isEnabled());
    QVERIFY(bench.window->form()->teachInToolBar->isEnabled());
    QVERIFY(bench.value("SensorNumberReadOnly").toString().startsWith(name));
    // The connection probe, the resynchronisation with its product-name read, the beam count.
    const QStringList frames = bench.received();
    QCOMPARE(frames.first(), QStringLiteral("03 51 12 01"));
    QVERIFY(frames.contains(QStringLiteral("05 57 26 12 00 00")));
    QVERIFY(frames.contains(QStringLiteral("05 4A 26 42 01 00")));
    // Only reads went out: nothing is written while connecting.
    QCOMPARE(withCommand(frames, "24"), QStringList());
    // A picture of the connected window for a look by eye, when a folder is given.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        bench.window->resize(1200, 800);
        bench.window->show();
        QTest::qWait(1000);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(bench.window->grab().save(shots + QStringLiteral("/brena-") + tag + QStringLiteral(".png")));
    }
}

// The user picks the port and "Sensor -> PC": the curtain's values are read under the
// "updating..." pop-up, and the status query follows once it has run out.
void TestBrenaDevice::portChosenByTheUserReadsUnderThePopup()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    CorvelSensorPlugin::Core::BrenaProgress* progress = bench.window->poProgress();
    QSignalSpy finished(progress, &CorvelSensorPlugin::Core::BrenaProgress::finished);
    int readsUnderThePopup = 0;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] {
        if (progress->bShown())
            readsUnderThePopup = withCommand(bench.received(), "26").size();
    });
    probe.start(5);
    QVERIFY(bench.bPickPort());
    probe.stop();
    QVERIFY2(readsUnderThePopup > 10, qPrintable(QString::number(readsUnderThePopup)));
    QCOMPARE(progress->nMaximum(), 580);
    QCOMPARE(bench.window->windowTitle(), QStringLiteral("Brena (%1)").arg(bench.process.oFirstLine()));
    QCOMPARE(bench.value("FirmwareRevisionReadOnly").toString(), QStringLiteral("V2.04"));
    QVERIFY(Bench::bRunUntil([&] { return finished.size() == 1; }, 10000));
    QVERIFY(Bench::bRunUntil([&] { return bench.window->poDeviceView()->oStateText() == "IO-L"; }, 5000));
    QCOMPARE(prompts.requests.size(), 0);
}

// A connection that fails or is lost leaves the port selection on "Offline", as the title
// says.
void TestBrenaDevice::failedOrLostConnectionShowsOffline_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("afterConnecting");
    QTest::addColumn<QString>("beforeConnecting");
    QTest::newRow("another family's curtain") << "tolvo" << "" << "";
    QTest::newRow("lost while its values are read") << "" << "" << "silentafter 40";
    QTest::newRow("lost by the status query") << "" << "silent 1" << "";
}

void TestBrenaDevice::failedOrLostConnectionShowsOffline()
{
    QFETCH(QString, model);
    QFETCH(QString, afterConnecting);
    QFETCH(QString, beforeConnecting);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart("Brena", model));
    if (!beforeConnecting.isEmpty())
        QVERIFY(bench.bCommand(beforeConnecting.toLatin1()));
    const bool connected = bench.bPickPort();
    if (!afterConnecting.isEmpty()) {
        QVERIFY(connected);
        QVERIFY(bench.bCommand(afterConnecting.toLatin1()));
    }
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->isOnline(); }, 15000));
    QVERIFY(Bench::bRunUntil([&] { return prompts.requests.size() == 1; }, 5000));
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QCOMPARE(bench.window->windowTitle(), QStringLiteral("Brena (Offline)"));
    QVERIFY(!bench.window->connectionStatus()->isConnected());
}

void TestBrenaDevice::readsTheDeviceIntoTheTree()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->vAutoConnect(bench.process.oFirstLine());
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.window->connectionStatus()->isConnected());
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
    // Lists the device counts from 1, a scaled number, texts and the device letter.
    QCOMPARE(bench.value("Mode").toInt(), 0);
    QCOMPARE(bench.value("DisplayMode").toInt(), 0);
    QCOMPARE(bench.value("MutingTimeLimit").toDouble(), 60.0);
    QCOMPARE(bench.value("EdmEnable").toBool(), true);
    QCOMPARE(bench.value("FirmwareRevisionReadOnly").toString(), QStringLiteral("V2.04"));
    QCOMPARE(bench.window->oDeviceLetter(), QStringLiteral("B"));
    // Passwords are never read.
    QCOMPARE(withCommand(bench.received(), "26").filter(QStringLiteral(" 30 01 00")), QStringList());
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::sensorLostDuringTheReadsAfterConnecting()
{
    // The curtain answers the connection and then falls silent: the reads stop, the window
    // says what was not read and goes offline.
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bCommand("silentafter 40"));
    QVERIFY(!bench.bConnect());
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("SILENT"), 1000));
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY(prompts.requests.first().text.startsWith(QLatin1String("The sensor stopped answering while its "
                                                                     "parameters were read")));
    QVERIFY(!bench.window->isOnline());
    QVERIFY(!bench.window->connectionStatus()->isConnected());
    QVERIFY(!bench.window->form()->teachInToolBar->isEnabled());
}

void TestBrenaDevice::unusableReadsKeepTheValue()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QVERIFY(bench.bCommand("set 69 0 02"));
    QVERIFY(bench.window->bReadParameter(QStringLiteral("Strahlcodierung"), false));
    QCOMPARE(bench.value("Strahlcodierung").toInt(), 2);
    // A device error, then no answer at all: the value read before stays.
    QVERIFY(bench.bCommand("readerror 69 0 20"));
    QVERIFY(!bench.window->bReadParameter(QStringLiteral("Strahlcodierung"), false));
    QCOMPARE(bench.value("Strahlcodierung").toInt(), 2);
    QVERIFY(bench.bCommand("set 69 0 01"));
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(!bench.window->bReadParameter(QStringLiteral("Strahlcodierung"), false));
    QCOMPARE(bench.value("Strahlcodierung").toInt(), 2);
}

void TestBrenaDevice::beamCountAndProductName()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QCOMPARE(bench.window->nBeamCount(), 15);
    QVERIFY(bench.bCommand("set 322 0 00 0C"));
    QVERIFY(bench.window->bReadBeamCount());
    QCOMPARE(bench.window->nBeamCount(), 12);
    // The device refuses: the count stays.
    QVERIFY(bench.bCommand("readerror 322 0 20"));
    QVERIFY(!bench.window->bReadBeamCount());
    QCOMPARE(bench.window->nBeamCount(), 12);
    // The resynchronisation's product-name check.
    QVERIFY(bench.window->bResyncMaster(false));
    QVERIFY(bench.bCommand("set 18 0 54 6F 6C 76 6F"));  // "Tolvo"
    QVERIFY(!bench.window->bResyncMaster(false));
    QVERIFY(bench.window->bResyncMaster(true));
}

void TestBrenaDevice::refusesAnotherFamilysDevice()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart("Brena", QStringLiteral("tolvo")));
    QVERIFY(!bench.bConnect());
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Connecting to sensor..."));
    QCOMPARE(prompts.requests.first().text,
             QStringLiteral("The connected sensor does not match currently selected sensor, please try again with "
                            "the proper sensor"));
    QVERIFY(!bench.window->isOnline());
    QVERIFY(!bench.window->connectionStatus()->isConnected());
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
    QVERIFY(!bench.window->form()->teachInToolBar->isEnabled());
}

void TestBrenaDevice::cancelledDirectionSendsNothing()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->nDirection = 0;
    QVERIFY(!bench.bConnect());
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QCOMPARE(bench.received(), QStringList());
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::portListRefreshKeepsTheConnection()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    const int before = bench.received().size();
    bench.window->updateComPortList({QStringLiteral("/dev/ttyS7"), bench.process.oFirstLine()});
    QCOMPARE(bench.window->data()->poPortCombo->currentText(), bench.process.oFirstLine());
    QVERIFY(bench.window->isOnline());
    bench.window->updateComPortList({QStringLiteral("/dev/ttyS7")});
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), -1);
    QCOMPARE(bench.received().size(), before);
}

void TestBrenaDevice::silentMasterIsProbedFiveTimes()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(!bench.bConnect());
    QStringList probes;
    for (int i = 0; i < 5; ++i)
        probes << QStringLiteral("03 51 12 01");
    QCOMPARE(bench.received(), probes);
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY(!bench.window->isOnline());
}

// One edit, or several within the send delay: exactly one write with the last value, sent
// once the delay after the last edit has passed, confirmed by the master's write result.
void TestBrenaDevice::enumerationEditWritesOnce_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<int>>("edits");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QStringList>("readBack");
    QTest::newRow("restart inhibit") << "Wiederanlaufsperre" << QList<int>{1} << "06 24 40 00 00 01"
                                     << QStringList{"05 26 50 00 00"};
    QTest::newRow("last of three edits") << "Strahlcodierung" << QList<int>{1, 2, 1} << "06 24 45 00 00 01"
                                         << QStringList();
    QTest::newRow("counted from one") << "DisplayMode" << QList<int>{2} << "06 24 70 00 00 03"
                                      << QStringList{"05 26 60 00 00"};
}

void TestBrenaDevice::enumerationEditWritesOnce()
{
    QFETCH(QString, id);
    QFETCH(QList<int>, edits);
    QFETCH(QString, write);
    QFETCH(QStringList, readBack);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    const int before = bench.received().size();
    const QByteArray key = id.toLatin1();
    for (int value : edits)
        bench.vEdit(key.constData(), value);
    QVERIFY(QApplication::overrideCursor());
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    const QStringList after = bench.received().mid(before);
    const QStringList writes = withoutCheck(after, "24");
    QCOMPARE(writes, QStringList{write});
    // The write is followed by its result (0x25) and the fetch of its answer.
    const int at = after.indexOf(withCommand(after, "24").first());
    QCOMPARE(after.mid(at + 1, 2), QStringList({"02 52 25", "02 73 27"}));
    const QStringList reads = withoutCheck(after, "26");
    for (const QString& read : readBack)
        QVERIFY2(reads.contains(read), qPrintable(reads.join(QLatin1Char('|'))));
    QCOMPARE(prompts.requests.size(), 0);
    QCOMPARE(bench.value(key.constData()).toInt(), edits.last());
    QVERIFY(!QApplication::overrideCursor());
}

// An edit the user makes in the tree's own editor (a number typed, a choice picked): nothing goes
// out during the send delay; at its end the one write with its result and the fetch of its answer,
// then the value read back where the curtain reads it back, then the status poll's frame before
// any other; the wait cursor ends with the send and nothing is said.
namespace {
// Whether a timer it watches has run out, seen as the timer's own event comes (before the slots
// of its timeout).
struct DelayEnd : QObject
{
    bool bEnded = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        bEnded = bEnded || event->type() == QEvent::Timer;
        return false;
    }
};
} // namespace

void TestBrenaDevice::typedEditWrittenAfterThePauseThenTheStatus_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("number typed") << "ResponseDelay" << "5" << -1 << "07 24 79 00 00 00 05" << "";
    QTest::newRow("choice picked") << "Wiederanlaufsperre" << "" << 1 << "06 24 40 00 00 01" << "05 26 50 00 00";
}

void TestBrenaDevice::typedEditWrittenAfterThePauseThenTheStatus()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(int, entry);
    QFETCH(QString, write);
    QFETCH(QString, readBack);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bShownConnected());
    // Whether the send delay's timer has run out (seen before its end is taken).
    DelayEnd delayEnd;
    bench.window->poSendDelayTimer()->installEventFilter(&delayEnd);
    TreeHands hands = TreeHands::of(bench.window.get());
    const int before = bench.received().size();
    if (entry < 0) {
        QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
    } else {
        QtProperty* property = hands.property(id);
        QVERIFY2(property, qPrintable(hands.problem()));
        QVERIFY2(hands.pick(id, bench.window->poEnumManager()->enumNames(property).value(entry)),
                 qPrintable(hands.problem()));
    }
    const auto writes = [&]() { return withoutCheck(bench.received().mid(before), "24"); };
    // Nothing goes out before the send delay's end.
    QVERIFY(delayEnd.bEnded || writes().isEmpty());
    QVERIFY(Bench::bRunUntil([&] { return !writes().isEmpty(); }, 10000));
    QVERIFY(delayEnd.bEnded);
    const QString poll =
        QString::fromLatin1(QByteArray::fromStdString(CorvelSensorPlugin::Core::IoLinkExchange::oPollFrame()).toHex(' ').toUpper());
    // The frames from the write on.
    const auto fromWrite = [&]() {
        const QStringList after = bench.received().mid(before);
        return after.mid(after.indexOf(withCommand(after, "24").first()));
    };
    QVERIFY(Bench::bRunUntil([&] { return fromWrite().contains(poll) && !QApplication::overrideCursor(); }, 10000));
    QCOMPARE(writes(), QStringList{write});
    const QStringList sent = fromWrite();
    QCOMPARE(sent.mid(1, 2), QStringList({"02 52 25", "02 73 27"}));
    // Then the value read back where the curtain reads it back, and the status query: the polls
    // rest until it has gone out.
    const QStringList rest = sent.mid(3);
    const QStringList beforePoll = rest.mid(0, rest.indexOf(poll));
    QCOMPARE(withoutCheck(beforePoll, "26").contains(readBack), !readBack.isEmpty());
    if (readBack.isEmpty())
        QVERIFY2(beforePoll.isEmpty(), qPrintable(rest.join(QLatin1Char('|'))));
    QCOMPARE(prompts.requests.size(), 0);
    QVERIFY(bench.window->isOnline());
}

// The number written for a value: scaled, counted from 1, the simple Tolvo's gap in the
// signal output; a value the scale does not take exactly is refused unsent.
void TestBrenaDevice::writeConversions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("scaled number") << "Brena" << "" << "MutingTimeLimit" << QVariant(12.5)
                                   << "07 24 5A 00 00 04 E2" << "";
    QTest::newRow("fraction below the scale") << "Brena" << "" << "MutingTimeLimit" << QVariant(3.14159) << ""
                                              << "";
    QTest::newRow("blanking mode, device letter B") << "Brena" << "" << "Mode" << QVariant(1)
                                                    << "06 24 60 00 00 02" << "05 26 61 00 00";
    QTest::newRow("signal output of a simple Tolvo") << "Tolvo" << "tolvo" << "Signalausgang" << QVariant(3)
                                                     << "06 24 43 00 00 04" << "";
    QTest::newRow("boolean") << "Brena" << "" << "Bandstopp" << QVariant(true) << "06 24 53 00 00 01" << "";
}

void TestBrenaDevice::writeConversions()
{
    QFETCH(QString, name);
    QFETCH(QString, model);
    QFETCH(QString, id);
    QFETCH(QVariant, value);
    QFETCH(QString, write);
    QFETCH(QString, readBack);
    PromptRecorder prompts;
    Bench bench;
    const QByteArray sensorName = name.toLatin1();
    QVERIFY(bench.bStart(sensorName.constData(), model));
    QVERIFY(bench.bConnect());
    const int before = bench.received().size();
    const QByteArray key = id.toLatin1();
    bench.vEdit(key.constData(), value);
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    QVERIFY(Bench::bRunUntil([&] { return !QApplication::overrideCursor(); }, 5000));
    const QStringList after = bench.received().mid(before);
    const QStringList writes = withoutCheck(after, "24");
    QCOMPARE(writes, write.isEmpty() ? QStringList() : QStringList{write});
    QCOMPARE(prompts.requests.size(), write.isEmpty() ? 1 : 0);
    if (!readBack.isEmpty()) {
        const QStringList reads = withoutCheck(after, "26");
        QVERIFY2(reads.contains(readBack), qPrintable(reads.join(QLatin1Char('|'))));
    }
}

void TestBrenaDevice::refusedWriteIsReportedAndReadBack()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QVERIFY(bench.bCommand("writeerror 69 0 23"));
    bench.vEdit("Strahlcodierung", 2);
    QVERIFY(Bench::bRunUntil([&] { return prompts.requests.size() == 1; }, 8000));
    QVERIFY(prompts.requests.first().text.contains(QLatin1String("80 23")));
    // The tree shows what the device holds.
    QVERIFY(Bench::bRunUntil([&] { return bench.value("Strahlcodierung").toInt() == 0; }, 3000));
    QVERIFY(Bench::bRunUntil([&] { return !QApplication::overrideCursor(); }, 3000));
}

void TestBrenaDevice::valueTooWideIsRefusedUnsent()
{
    // The response delay's field holds two bytes; the catalogue's limit is widened for the test.
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    const int writesBefore = withCommand(bench.received(), "24").size();
    QtProperty* delay = bench.access().poProperty(QStringLiteral("ResponseDelay"));
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poIntManager->setRange(delay, 0, 100000);
    bench.window->enableTreeDataHandling(true);
    bench.vEdit("ResponseDelay", 70000);
    QVERIFY(Bench::bRunUntil([&] { return prompts.requests.size() == 1; }, 8000));
    QCOMPARE(withCommand(bench.received(), "24").size(), writesBefore);
    QVERIFY(Bench::bRunUntil([&] { return bench.value("ResponseDelay").toInt() == 0; }, 3000));
}

void TestBrenaDevice::teachStartStopAndCancel()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QPushButton* teach = bench.window->poTeachButton();
    auto teachWrites = [&] {
        QStringList values;
        for (const QString& frame : withCommand(bench.received(), "24")) {
            if (frame.section(QLatin1Char(' '), 3, 4) == QLatin1String("1A 01"))
                values << frame.section(QLatin1Char(' '), -1);
        }
        return values;
    };
    teach->click();
    QCOMPARE(teach->accessibleName(), QStringLiteral("Stop"));
    QVERIFY(bench.window->bTeachRunning());
    QVERIFY(Bench::bRunUntil([&] { return teachWrites().size() == 1; }, 5000));
    // While the teach runs the device's teach value is shown.
    QVERIFY(Bench::bRunUntil([&] { return bench.window->poTeachValueEdit()->text() == QLatin1String("7"); }, 3000));
    teach->click();
    QCOMPARE(teach->accessibleName(), QStringLiteral("Start"));
    QVERIFY(Bench::bRunUntil([&] { return teachWrites().size() == 2; }, 5000));
    bench.window->vSlotCancelTeach();
    QVERIFY(Bench::bRunUntil([&] { return teachWrites().size() == 3; }, 5000));
    QCOMPARE(teachWrites(), QStringList({"01", "02", "00"}));
    QVERIFY(bench.window->poTeachValueEdit()->text().isEmpty() || bench.window->poTeachValueEdit()->text() == "-");
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::parametrizationRestart_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("frame");
    QTest::newRow("save & restart") << true << "06 5B 24 41 00 00 01";
    QTest::newRow("cancel & restart") << false << "06 6B 24 41 00 00 02";
}

void TestBrenaDevice::parametrizationRestart()
{
    QFETCH(bool, save);
    QFETCH(QString, frame);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    const int before = bench.received().size();
    if (save)
        bench.window->form()->actionCance_SaveRestart->trigger();
    else
        bench.window->form()->action_CancelRestart->trigger();
    const QStringList after = bench.received().mid(before);
    const int at = after.indexOf(frame);
    QVERIFY2(at >= 1, qPrintable(after.join(QLatin1Char('|'))));
    QCOMPARE(after.at(at - 1), QStringLiteral("02 73 27"));
    QCOMPARE(after.mid(at + 1, 2), QStringList({"02 52 25", "02 73 27"}));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESTART"), 2000));
    // The device restarts: the status request after the restart goes unanswered.
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESTARTING"), 5000));
    QCOMPARE(prompts.requests.size(), 0);
    QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

void TestBrenaDevice::refusedRestartIsReported()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QVERIFY(bench.bCommand("writeerror 65 0 35"));
    bench.window->vParamSaveRestart();
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY(prompts.requests.first().text.contains(QLatin1String("80 35")));
    // The device stays as it was: the tool bars come back, no restart follows.
    QVERIFY(bench.window->form()->parametrizationToolBar->isEnabled());
    QVERIFY(bench.window->form()->teachInToolBar->isEnabled());
    QVERIFY(bench.process.oLines(QStringLiteral("RESTART")).isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

void TestBrenaDevice::restartNeedsParametrizationState()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart("Brena", QStringLiteral("locked")));
    QVERIFY(bench.bConnect());
    QCOMPARE(bench.window->nDeviceState(), 1);
    QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
    const int before = bench.received().size();
    bench.window->vParamSaveRestart();
    bench.window->vSlotTeach();
    QCOMPARE(bench.window->poTeachButton()->accessibleName(), QStringLiteral("Start"));
    QVERIFY(!bench.window->poSendDelayTimer()->isActive());
    QCOMPARE(bench.received().size(), before);
}

void TestBrenaDevice::passwordEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("prompts");
    QTest::newRow("number") << "1234" << "07 24 30 01 00 04 D2" << 0;
    QTest::newRow("letters") << "abc" << "" << 1;
    QTest::newRow("negative") << "-5" << "" << 1;
    QTest::newRow("too high") << "10000" << "" << 1;
}

void TestBrenaDevice::passwordEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, write);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    const int writesBefore = withCommand(bench.received(), "24").size();
    QtProperty* password = bench.access().poProperty(QStringLiteral("PasswordEntry"));
    QtTreePropertyBrowser* browser = bench.window->data()->poPropertyBrowser;
    browser->setCurrentItem(browser->items(password).first());
    bench.window->textEdited(typed);
    bench.window->vTextEditFinished();
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    const QStringList writes = withoutCheck(bench.received(), "24").mid(writesBefore);
    QCOMPARE(writes, write.isEmpty() ? QStringList() : QStringList{write});
    QTEST(prompts.requests.size(), "prompts");
    // The typed password never stays in the tree.
    QCOMPARE(bench.value("PasswordEntry").toString(), QString());
}

// The password typed into the tree's masked editor as the user types it: a number the device
// takes is written; one above 9999 is typed in full and refused with a message.
void TestBrenaDevice::passwordTypedIntoTheTree_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("write");
    QTest::newRow("number") << "1234" << "07 24 30 01 00 04 D2";
    QTest::newRow("too high") << "99999" << "";
}

void TestBrenaDevice::passwordTypedIntoTheTree()
{
    QFETCH(QString, typed);
    QFETCH(QString, write);
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bShownConnected());
    const int writesBefore = withCommand(bench.received(), "24").size();
    TreeHands hands = TreeHands::of(bench.window.get());
    auto* editor = qobject_cast<QLineEdit*>(hands.open(QStringLiteral("PasswordEntry")));
    QVERIFY2(editor, qPrintable(hands.problem()));
    QCOMPARE(editor->echoMode(), QLineEdit::Password);
    QVERIFY2(hands.type(QStringLiteral("PasswordEntry"), typed), qPrintable(hands.problem()));
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->poSendDelayTimer()->isActive(); }, 5000));
    const QStringList writes = withoutCheck(bench.received(), "24").mid(writesBefore);
    QCOMPARE(writes, write.isEmpty() ? QStringList() : QStringList{write});
    QCOMPARE(prompts.requests.size(), write.isEmpty() ? 1 : 0);
    if (write.isEmpty())
        QVERIFY2(prompts.requests.first().text.contains(QLatin1String("0 to 9999")), qPrintable(prompts.requests.first().text));
    QCOMPARE(bench.value("PasswordEntry").toString(), QString());
}

void TestBrenaDevice::statusQueryShowsTheDevice()
{
    // The full curtain: B0 = 03, beams 4 to 9 clear (B6 = 1), state 2; signal level 3.
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QSignalSpy strength(bench.window.get(), &SensorWindow::signalStrengthChanged);
    QVERIFY(bench.bConnect());
    CorvelSensorPlugin::Core::BrenaDeviceView* view = bench.window->poDeviceView();
    QCOMPARE(view->poBeamTree()->topLevelItemCount(), 15 + 5);
    QVERIFY(view->processRows().size() >= 21);
    QVERIFY(Bench::bRunUntil([&] { return view->oStateText() == QLatin1String("IO-L"); }, 5000));
    QVERIFY(Bench::bRunUntil([&] { return view->processRows().at(14)->text(2) == QLatin1String("9"); }, 5000));
    QCOMPARE(view->processRows().at(0)->text(2), QStringLiteral("1"));
    QCOMPARE(view->processRows().at(1)->text(2), QStringLiteral("1"));
    QCOMPARE(view->processRows().at(2)->text(2), QStringLiteral("0"));
    for (int beam = 1; beam <= 15; ++beam)
        QCOMPARE(view->bBeamClear(beam), beam >= 4 && beam <= 9);
    // The signal level comes with the schedule's signal read once a round.
    QVERIFY(Bench::bRunUntil([&] { return bench.window->nSignalLevel() == 3; }, 20000));
    QCOMPARE(view->nSignalLevel(), 3);
    // The assistant hears of it.
    QCOMPARE(strength.size(), 1);
    QCOMPARE(strength.first().first().toInt(), 3);
    const QStringList frames = bench.received();
    QVERIFY(frames.contains(QStringLiteral("05 73 26 33 01 00")));
    QVERIFY(frames.contains(QStringLiteral("05 7A 26 41 01 00")));
    // An error state: the code shows and the tool bars go.
    QVERIFY(bench.bCommand("devicestate 0A"));
    QVERIFY(Bench::bRunUntil([&] { return view->oStateText() == QLatin1String("E010"); }, 5000));
    QCOMPARE(bench.window->nDeviceState(), 10);
    // Its help icon explains the code.
    bench.window->vShowExplanations(view->poRow(CorvelSensorPlugin::Core::BrenaDeviceView::StateRow), 2);
    QVERIFY(bench.window->poPopups()->poStatePopup()->isVisible());
    QCOMPARE(bench.window->poPopups()->oStateCode(), QStringLiteral("E010"));
    bench.window->slotClosing();
    QVERIFY(!bench.window->poPopups()->poStatePopup()->isVisible());
    QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
    QVERIFY(!bench.window->form()->teachInToolBar->isEnabled());
    QVERIFY(!bench.window->form()->actionSave_Settings->isEnabled());
    // Back to parametrization.
    QVERIFY(bench.bCommand("devicestate 02"));
    QVERIFY(Bench::bRunUntil([&] { return view->oStateText() == QLatin1String("IO-L"); }, 5000));
    QVERIFY(bench.window->form()->parametrizationToolBar->isEnabled());
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::simpleCurtainIsOnlyPolled()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart("Brena", QStringLiteral("simple")));
    QVERIFY(bench.bConnect());
    const int before = bench.received().size();
    QVERIFY(Bench::bRunUntil([&] { return bench.received().size() >= before + 30; }, 15000));
    const QStringList frames = bench.received().mid(before);
    QCOMPARE(frames.filter(QStringLiteral("02 70 22")).size(), frames.size());
    QCOMPARE(bench.window->nDeviceState(), 2);
    QCOMPARE(bench.window->poDeviceView()->oStateText(), QStringLiteral("IO-L"));
    QCOMPARE(prompts.requests.size(), 0);
}

void TestBrenaDevice::silentCurtainTakesTheWindowOffline()
{
    // One missed answer is allowed; the next takes the window offline with one message.
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnect());
    QVERIFY(Bench::bRunUntil([&] { return bench.window->poDeviceView()->oStateText() == "IO-L"; }, 5000));
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(Bench::bRunUntil([&] { return !bench.window->isOnline(); }, 15000));
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY(prompts.requests.first().text.startsWith(QLatin1String("The sensor did not respond")));
    QVERIFY(!bench.window->connectionStatus()->isConnected());
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!bench.window->form()->parametrizationToolBar->isEnabled());
    // It stays offline: nothing more is asked.
    QTest::qWait(500);
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY(!bench.window->queryCycle()->bTimerActive());
}

QTEST_MAIN(TestBrenaDevice)
