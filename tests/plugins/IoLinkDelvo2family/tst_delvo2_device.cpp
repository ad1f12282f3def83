#include "tst_delvo2_device.h"

#include <QTimer>

void TestDelvo2Device::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        prompts << request.text;
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });
}

void TestDelvo2Device::connectIdentifiesLongRangeModelAndReadsAll()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY2(bench.window->isOnline(), qPrintable(prompts.join(" | ")));
    QCOMPARE(bench.window->oProductName(), QStringLiteral("DLVX618"));
    QCOMPARE(bench.window->oModelCode(), QStringLiteral("618"));
    QVERIFY(bench.window->bLongRange());
    QVERIFY(bench.window->bAnalogOutput());
    QCOMPARE(bench.window->ranges(), Delvo2Model::oRanges(true));
    // The five connection checks stop at the first answer; the product name is read at index 18.
    const QStringList frames = bench.received();
    QCOMPARE(frames.first(), QStringLiteral("03 51 12 01"));
    QVERIFY(frames.contains(QStringLiteral("05 57 26 12 00 00")));

    // The tree holds what the sensor holds.
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 2500.0);
    QCOMPARE(bench.doubleValue("DetectionRangeFar"), 90000.0);
    QCOMPARE(bench.intValue("SwitchOnDelay"), 40);
    QCOMPARE(bench.intValue("CrashCounter"), 3);
    // The event's bit number 21 is the analog output's item; its row names it.
    QCOMPARE(bench.intValue("ErrorWarning4"), 12);
    QCOMPARE(bench.window->poProcessDataItem(10)->toolTip(0), QStringLiteral("Analog output error"));
    // Pin 3's device value 3 is its first item; a jump direction's 2 its second.
    QCOMPARE(bench.intValue("PinFunctionA3"), 0);
    QCOMPARE(bench.intValue("SSC2JumpDirection"), 1);
    QCOMPARE(bench.doubleValue("LowerThresholdA1"), 200.0);
    // The teach-lock word 6 is locked (bit 2); the display language's 5 is its third item.
    QCOMPARE(bench.intValue("TeachLoked"), 1);
    QCOMPARE(bench.intValue("LanguageDevice"), 2);
    QCOMPARE(bench.intValue("SimulationDistanceValue"), 0);
    QCOMPARE(bench.textValue("FirmwareRevisionReadOnly"), QStringLiteral("FW 1.3.0"));
    QCOMPARE(bench.textValue("LocationTag"), QStringLiteral("***"));
    // The long-range model has no fourth unit; 617/618 keep the analog error item.
    QCOMPARE(bench.window->data()->poEnumManager->enumNames(bench.property("MesurementUnit")).size(), 3);
    QCOMPARE(bench.window->data()->poEnumManager->enumNames(bench.property("TeachInMode1")).size(), 4);
    QCOMPARE(bench.window->data()->poEnumManager->enumNames(bench.property("ErrorWarning1")).size(), 17);
    QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    QVERIFY(prompts.isEmpty());
    vShoot(bench, "delvo2-connected.png");
}

void TestDelvo2Device::errorCodeAnswerReadAgain()
{
    Bench bench;
    // The serial number's first read answers with the device error 80 20.
    QVERIFY(bench.bStart({QStringLiteral("readerror 21 0 20 1")}));
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.textValue("SerialNumberReadOnly"), QStringLiteral("25110042"));
    QCOMPARE(bench.received().filter(QRegularExpression(QStringLiteral("05 .. 26 15 00 00"))).size(), 2);
    QVERIFY(prompts.isEmpty());
}

void TestDelvo2Device::shortRangeModelApplied()
{
    Bench bench;
    // "DLVS610": the short-range model without analog output and without Bluetooth.
    QVERIFY(bench.bStart({QStringLiteral("set 18 0 44 4C 56 53 36 31 30")}));
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->oModelCode(), QStringLiteral("610"));
    QVERIFY(!bench.window->bLongRange());
    QVERIFY(!bench.window->bAnalogOutput());
    QVERIFY(!bench.window->bBluetooth());
    QCOMPARE(bench.window->ranges(), Delvo2Model::oRanges(false));
    QCOMPARE(bench.intValue("Bluetooth"), 0);
    QtEnumPropertyManager* enums = bench.window->data()->poEnumManager;
    QCOMPARE(enums->enumNames(bench.property("MesurementUnit")).size(), 4);
    // Without analog output the last error/warning item goes; the value read stays.
    QCOMPARE(enums->enumNames(bench.property("ErrorWarning1")).size(), 16);
    QCOMPARE(bench.intValue("ErrorWarning1"), 1);
    // Bluetooth is not written to a sensor without it.
    bench.window->form()->actionWritePermanent->setChecked(false);
    bench.window->form()->actionWritePermanent->trigger();
    QVERIFY(!bench.writes().join(',').contains(QLatin1String("24 51 00 00")));
    QVERIFY(bench.writes().size() > 10);
}

void TestDelvo2Device::analogLimitBelowRangeReadAgain()
{
    Bench bench;
    // analog10V holds 40 mm, below the smallest distance.
    QVERIFY(bench.bStart({QStringLiteral("set 75 0 00 00 00 28")}));
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.received().filter(QRegularExpression(QStringLiteral("05 .. 26 4B 00 00"))).size(), 2);
    QCOMPARE(bench.received().filter(QRegularExpression(QStringLiteral("05 .. 26 4A 00 00"))).size(), 1);
}

void TestDelvo2Device::foreignSensorRefused()
{
    Bench bench;
    // The product name of another family's sensor.
    QVERIFY(bench.bStart({QStringLiteral("set 18 0 51 52 5A 58 36 31 38")}));
    bench.vConnect(1);
    QVERIFY(!bench.window->isOnline());
    QCOMPARE(prompts.size(), 1);
    QVERIFY(prompts.first().contains(QLatin1String("does not match")));
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    // Ten tries of the product name, then no parameter read.
    QCOMPARE(bench.received().count(QStringLiteral("05 57 26 12 00 00")), 10);
    const QStringList reads = bench.received().filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
    QCOMPARE(reads.size(), 10);
}

void TestDelvo2Device::editWrittenOnceAfterTheDelay()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    bench.vEditInt("SwitchOnDelay", 50);
    bench.vEditInt("SwitchOnDelay", 51);
    bench.vEditInt("SwitchOnDelay", 55);
    // 55 = 00 37 in the two bytes of a frame of size 7.
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("07 24 57 00 00 00 37")), 10000);
    QCOMPARE(bench.writes().size(), 1);
    QCOMPARE(bench.intValue("SwitchOnDelay"), 55);
    QVERIFY(prompts.isEmpty());
}

void TestDelvo2Device::threeByteDistanceWritten()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    // Frame size 8: three value bytes (80000 = 01 38 80), never one.
    bench.vEdit("DetectionRangeFar", 80000.0);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("08 24 49 00 00 01 38 80")), 10000);
    QVERIFY(prompts.isEmpty());
}

// An error/warning selection written to the sensor names its event on its process-data row;
// offline the edit stays in the tree and the row keeps its text.
void TestDelvo2Device::conversionShownInTheTreeOnlineOnly()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QTreeWidgetItem* row = bench.window->poProcessDataItem(7);
    QVERIFY(row);
    const QString before = row->toolTip(0);
    QtProperty* selection = bench.property("ErrorWarning1");
    bench.window->data()->poEnumManager->setValue(selection, 13);
    QTRY_VERIFY_WITH_TIMEOUT(!bench.window->poSendDelayTimer()->isActive(), 10000);
    QCOMPARE(row->toolTip(0), before);
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    // Item 12 of the analog model's list is the analog output's event, bit 21.
    bench.window->data()->poEnumManager->setValue(selection, 12);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 52 00 00 15")), 10000);
    QCOMPARE(row->toolTip(0), QStringLiteral("Analog output error"));
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
}

void TestDelvo2Device::collectedEditsWrittenWithWriteAll()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QAction* write = bench.window->form()->actionWritePermanent;
    write->setChecked(false);
    bench.vEditInt("SwitchOnDelay", 77);
    // The delay passes (scaled) without a write; the edit waits in the tree.
    QTest::qWait(1500);
    QVERIFY(bench.writes().isEmpty());
    QCOMPARE(bench.intValue("SwitchOnDelay"), 77);
    write->trigger();
    QVERIFY(write->isChecked());
    const QStringList writes = bench.writes();
    QVERIFY(writes.contains(QStringLiteral("07 24 57 00 00 00 4D")));
    // Device values are never written; every writable parameter is.
    QVERIFY(!writes.join(',').contains(QLatin1String("24 56 00 00")));
    QVERIFY2(writes.size() >= 20, qPrintable(writes.join(" | ")));
    QVERIFY(prompts.isEmpty());
}

void TestDelvo2Device::readActionRefreshesTheTree()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand("set 87 0 00 63"));
    bench.window->form()->actionRead->trigger();
    QCOMPARE(bench.intValue("SwitchOnDelay"), 99);
    QVERIFY(!bench.window->form()->actionRead->isChecked());
    QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
    QVERIFY(bench.writes().isEmpty());
}

void TestDelvo2Device::inchesGoToTheSensorAsMillimetres()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    // The unit goes to the sensor; the tree shows its distances in inches from then on.
    bench.window->data()->poEnumManager->setValue(bench.property("MesurementUnit"), 1);
    QTRY_VERIFY2_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("06 24 4E 00 00 01")),
                              qPrintable(bench.writes().join(" | ") + " / " + prompts.join(" | ")), 10000);
    QCOMPARE(bench.window->nShownUnit(), 1);
    QVERIFY(qAbs(bench.doubleValue("SwitchingThresholdA1") - 2500 * Delvo2Units::InchPerMm) < 1e-9);
    // 100 inches are 2540 mm (00 00 09 EC).
    bench.vEdit("SwitchingThresholdA1", 100.0);
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("09 24 42 00 00 00 00 09 EC")), 10000);
    // Read again, the sensor's millimetres are shown in inches.
    QVERIFY(bench.bCommand("set 73 0 00 9E 34"));
    bench.window->form()->actionRead->trigger();
    QVERIFY(qAbs(bench.doubleValue("DetectionRangeFar") - 40500 * Delvo2Units::InchPerMm) < 1e-9);
    QVERIFY(qAbs(bench.doubleValue("SwitchingThresholdA1") - 100.0) < 1e-9);
    // The model's analog limits never clamp an analog point shown in inches.
    QVERIFY(qAbs(bench.doubleValue("analog0V") - 300 * Delvo2Units::InchPerMm) < 1e-9);
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(" | ")));
    vShoot(bench, "delvo2-inches.png");
}

void TestDelvo2Device::tagWrittenInOneFrame_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("index");
    QTest::newRow("location") << "LocationTag" << "1A";
    QTest::newRow("function") << "FunctionTag" << "19";
    QTest::newRow("application") << "AppSpecificTag" << "18";
}

void TestDelvo2Device::tagWrittenInOneFrame()
{
    QFETCH(QString, id);
    QFETCH(QString, index);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    bench.window->vSelect(bench.property(id.toLatin1().constData()));
    bench.window->textEdited(QStringLiteral("Hall 7"));
    bench.window->vTextEditFinished();
    // 37 bytes follow the count: check, command, index, 00, 00 and the text zero-filled to 32.
    const QString expected = QStringLiteral("25 24 %1 00 00 48 61 6C 6C 20 37").arg(index)
                             + QStringLiteral(" 00").repeated(26);
    QCOMPARE(bench.writes(), QStringList{expected});
    const QStringList frames = bench.received();
    const int tag = frames.lastIndexOf(QRegularExpression(QStringLiteral("25 .*")));
    QVERIFY(tag > 0);
    QVERIFY(frames.mid(0, tag).contains(QStringLiteral("02 52 25")));
    QCOMPARE(bench.textValue(id.toLatin1().constData()), QStringLiteral("Hall 7"));
    // Leaving the editor again without a change writes nothing more.
    bench.window->vTextEditFinished();
    QCOMPARE(bench.writes().size(), 1);
    QVERIFY(prompts.isEmpty());
}

void TestDelvo2Device::tooLongTagRefused()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    bench.window->vSelect(bench.property("LocationTag"));
    // 17 two-byte characters: 34 bytes do not fit the 32 of the tag.
    bench.window->textEdited(QString(17, QChar(0x00E4)));
    bench.window->vTextEditFinished();
    QVERIFY(bench.writes().isEmpty());
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(bench.textValue("LocationTag"), QStringLiteral("***"));
}

void TestDelvo2Device::statusCycleRunsSeventeenSteps()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    const int before = bench.received().size();
    QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 20, 20000);
    QVERIFY(bench.window->form()->chartToolbar->isEnabled());
    const QStringList polls = bench.received().mid(before);
    QVERIFY(polls.count(QStringLiteral("02 70 22")) >= 20);
    // With the object information off every status request is the poll.
    QCOMPARE(polls.count(QStringLiteral("05 52 26 11 12 00")), 0);
    QVERIFY(bench.window->statusCycle().nStep() >= 0 && bench.window->statusCycle().nStep() <= 16);
}

void TestDelvo2Device::statusCycleAsksForObjects()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("set 79 0 01")}));
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.intValue("ObjectInfo"), 1);
    const int before = bench.received().size();
    QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 40, 30000);
    const QStringList frames = bench.received().mid(before);
    QVERIFY(frames.count(QStringLiteral("05 52 26 11 12 00")) >= 1);
    QVERIFY(frames.count(QStringLiteral("02 73 27")) >= 1);
}

// Switching the object information on restarts the status count at 20: eight polls (20 to 13)
// go before the first object request. No object is asked for before the switch is written, however
// late the send delay ends (a busy machine).
void TestDelvo2Device::objectInfoWriteRestartsStatusCycle_data()
{
    QTest::addColumn<bool>("lateWrite");
    QTest::newRow("written after the send delay") << false;
    QTest::newRow("send delay ending late") << true;
}

void TestDelvo2Device::objectInfoWriteRestartsStatusCycle()
{
    QFETCH(bool, lateWrite);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 3, 10000);
    bench.window->data()->poEnumManager->setValue(bench.property("ObjectInfo"), 1);
    if (lateWrite) {
        // The send delay's end held back over a whole status count (20 polls).
        QTimer* delay = bench.window->poSendDelayTimer();
        QVERIFY(delay->isActive());
        delay->stop();
        const int answers = bench.window->nStatusAnswers();
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= answers + 24, 30000);
        // It ends now; once it has, its own length is back for the edits after it.
        const int interval = delay->interval();
        delay->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!delay->isActive(), 10000);
        delay->setInterval(interval);
    }
    const QString request = QStringLiteral("05 52 26 11 12 00");
    QTRY_VERIFY_WITH_TIMEOUT(bench.received().contains(request), 20000);
    const QStringList frames = bench.received();
    int write = -1;
    for (int i = 0; i < frames.size(); ++i) {
        if (frames.at(i).contains(QLatin1String(" 24 4F 00 ")))
            write = i;
    }
    QVERIFY2(write >= 0, qPrintable(frames.join(QLatin1Char('|'))));
    const QStringList after = frames.mid(write + 1, frames.indexOf(request) - write - 1);
    QCOMPARE(after.count(QStringLiteral("02 70 22")), 8);
    QVERIFY2(after.size() <= 10, qPrintable(after.join(QLatin1Char('|'))));
}

void TestDelvo2Device::thirdMissedStatusAnswerDisconnects()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 3, 10000);
    QVERIFY(bench.bCommand("silentafter 0"));
    QTRY_VERIFY_WITH_TIMEOUT(!bench.window->isOnline(), 20000);
    QCOMPARE(prompts.size(), 1);
    QVERIFY(prompts.first().contains(QLatin1String("did not respond")));
    QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
    // Three status requests went unanswered before the window gave up; the one connection check
    // followed, and nothing more.
    const QStringList log = bench.process.oLines();
    const int silent = log.indexOf(QStringLiteral("SILENT"));
    QVERIFY(silent > 0);
    QStringList unanswered = log.mid(silent - 1).filter(QRegularExpression(QStringLiteral("^RX ")));
    const QString poll = QStringLiteral("RX 02 70 22 OK");
    QCOMPARE(unanswered, (QStringList{poll, poll, poll, QStringLiteral("RX 03 51 12 01 OK")}));
}

void TestDelvo2Device::progressFormEndsTheBusyPhase()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.window->nDirection = 1;
    bench.window->data()->poPortCombo->setCurrentIndex(2);
    // Read, but the form still runs (it ends with the connection at the earliest): no live
    // data yet, and an edit waits.
    bool checked = false;
    bool connecting = false;
    bool formShown = false;
    int formLength = 0;
    bool liveData = true;
    IoLinkProgressDialog* progress = nullptr;
    bench.window->fAfterReadAll = [&]() {
        if (checked)
            return;
        checked = true;
        connecting = bench.window->bConnecting();
        progress = bench.window->progressDialog();
        formShown = progress && progress->isVisible();
        formLength = progress ? progress->nMaximum() : 0;
        liveData = bench.window->form()->actionEnable_live_data->isChecked();
        bench.vEditInt("SwitchOnDelay", 12);
    };
    QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 2));
    bench.window->fAfterReadAll = nullptr;
    QVERIFY(bench.window->isOnline());
    QVERIFY(checked);
    QVERIFY(connecting);
    QVERIFY(formShown);
    QCOMPARE(formLength, int(SensorWindow::ProgressSensorToPc));
    QVERIFY(!liveData);
    QVERIFY(Bench::bRunUntil([&]() { return !bench.window->bConnecting(); }, 30000));
    QVERIFY(!progress->isVisible());
    QCOMPARE(progress->nValue(), progress->nMaximum());
    QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    QVERIFY(bench.window->form()->chartToolbar->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(QStringLiteral("07 24 57 00 00 00 0C")), 10000);
    QCOMPARE(bench.writes().size(), 1);
}

void TestDelvo2Device::outputBitSendsTheOutputByte()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QTreeWidgetItem* second = bench.window->poProcessDataItem(12);
    QVERIFY(second);
    second->setCheckState(2, Qt::Checked);
    const int before = bench.received().size();
    bench.window->updateCheckState(second, 2);
    QCOMPARE(second->text(3), QStringLiteral("On"));
    const QStringList frames = bench.received().mid(before);
    const int byte = frames.indexOf(QRegularExpression(QStringLiteral("03 .. 23 03")));
    QVERIFY2(byte > 0, qPrintable(frames.join(" | ")));
    // Then the master command that takes it over (through the kit's confirmed write).
    QVERIFY(frames.indexOf(QStringLiteral("06 4C 24 00 00 01 98"), byte) > byte);
    QVERIFY(prompts.isEmpty());
    // A click beside the check box sends nothing.
    const int count = bench.received().size();
    bench.window->updateCheckState(second, 0);
    QCOMPARE(bench.received().size(), count);
}

void TestDelvo2Device::offlineEntryDisconnects()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    auto* state = bench.window->findChild<Utils::ConnectionStatus*>();
    QVERIFY(state);
    QVERIFY(state->isConnected());
    QVERIFY(bench.window->windowTitle().endsWith(bench.process.oFirstLine() + QLatin1Char(')')));
    QMetaObject::invokeMethod(bench.window.get(), "actionConnectSensor", Q_ARG(int, 0));
    QVERIFY(!bench.window->isOnline());
    QVERIFY(!state->isConnected());
    QVERIFY(!bench.window->form()->sensorOperationsToolbar->isEnabled());
    QVERIFY(!bench.window->form()->actionEnable_live_data->isChecked());
    QCOMPARE(bench.window->windowTitle(), QStringLiteral("DLVX618 (Offline)"));
    // No status request after the last one in flight.
    QTRY_VERIFY(!bench.window->queryCycle()->bInFlight());
    const int frames = bench.received().size();
    QTest::qWait(500);
    QCOMPARE(bench.received().size(), frames);
}

void TestDelvo2Device::twoMissedAnswersInARowKeepTheConnection()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect(1);
    QVERIFY(bench.window->isOnline());
    QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() >= 3, 10000);
    // Twice two unanswered requests, with answered ones between them: never three in a row.
    for (int round = 0; round < 2; ++round) {
        // The device leaves exactly the next two requests unanswered, however late the
        // program sends them.
        const int sent = bench.received().size();
        QVERIFY(bench.bCommand("skip 2"));
        QVERIFY(Bench::bRunUntil([&]() { return bench.received().size() >= sent + 3; }, 10000));
        const int answers = bench.window->nStatusAnswers();
        QTRY_VERIFY_WITH_TIMEOUT(bench.window->nStatusAnswers() > answers, 10000);
        QVERIFY(bench.window->isOnline());
    }
    QVERIFY(prompts.isEmpty());
}

void TestDelvo2Device::pcToSensorWritesEveryParameter()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vEditInt("SwitchOnDelay", 66);
    bench.vConnect(2);
    QVERIFY(bench.window->isOnline());
    const QStringList writes = bench.writes();
    QVERIFY(writes.contains(QStringLiteral("07 24 57 00 00 00 42")));
    // The identification is read first; tags go through their own frame.
    QVERIFY(!bench.received().filter(QRegularExpression(QStringLiteral("^05 .. 26 17 00 00$"))).isEmpty());
    QVERIFY(writes.join(',').contains(QLatin1String("25 24 1A 00 00")));
    QCOMPARE(bench.intValue("SwitchOnDelay"), 66);
}

QTEST_MAIN(TestDelvo2Device)
