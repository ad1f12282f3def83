#include "tst_adrel2_window.h"

// Selecting sub unit 5 (of a cascade of 6): the poll sequence, the write of the selection,
// the sequence after it, then the sub unit's entries and identity read back from the bank
// the device switched to; no entry of the master is read.
void TestAdrel2Window::subUnitSwitch()
{
    Bench bench;
    bench.oSimArguments << QStringLiteral("--set") << QStringLiteral("4143:0=06");
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    QCOMPARE(window->nCascadeMembers(), 6);
    // With the master selected the sub unit's entries were not read.
    QCOMPARE(bench.intValue("CoupledSwitchingThresholdA1"), 1000);
    const int before = bench.frames().size();
    bench.vEditItem("CascadeSelected", 5);
    QTRY_COMPARE_WITH_TIMEOUT(window->nSelectedSubUnit(), 5, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->bProgressShown(), 10000);
    // The sub unit's dynamic thresholds were read with its entries.
    QCOMPARE(window->data()->poDoubleManager->value(bench.property("CoupledDynamicSwitchingThresholdA2ReadOnly")), 860.0);
    // They are the chart's dynamic thresholds and the rows' values from the next sample on,
    // though no teach mode makes the poll cycle read them.
    const double dynamic1 = window->data()->poDoubleManager->value(bench.property("CoupledDynamicSwitchingThresholdA1ReadOnly"));
    QVERIFY(dynamic1 > 0.0);
    QTRY_COMPARE_WITH_TIMEOUT(window->oLastSample().oValues.mid(1, 2), (QList<double>{dynamic1, 860.0}), 10000);
    QCOMPARE(bench.row(1, 3), QString::number(dynamic1));
    QCOMPARE(bench.row(2, 3), QStringLiteral("860"));
    // The family's small progress panel.
    auto* panel = window->findChild<CorvelSensorPlugin::Core::IoLinkProgressDialog*>();
    QVERIFY(panel);
    QCOMPARE(panel->size(), QSize(270, 60));

    const QStringList frames = bench.frames(before);
    const int write = frames.indexOf(QRegularExpression(QStringLiteral("^06 .. 24 2E 10 00 05$")));
    QVERIFY2(write >= 8, qPrintable(frames.join('|')));
    // The sequence, then the write path's fetch and the write.
    QVERIFY2(frames.mid(write - 8, 8) == (QStringList{"02 70 22", "02 70 22", "02 70 22", "02 70 22", "02 70 22",
                                                    "02 52 25", "02 70 22", "02 73 27"}),
             qPrintable(frames.mid(write - 9, 30).join('|')));
    const QStringList after{"02 70 22", "02 70 22", "02 52 25", "02 70 22", "02 70 22", "02 52 25", "02 70 22", "02 73 27"};
    // The write's result is fetched (and the kit polls once) before the sequence after it.
    const int sequence = frames.indexOf(QStringLiteral("02 52 25"), write + 3);
    QVERIFY(sequence > write);
    QCOMPARE(frames.mid(sequence - 2, after.size()), after);
    // The reads that follow: the sub unit's entries (indexes 10CC.. and 1032..) and its
    // identity, none of the master's (1068..).
    QStringList reads;
    for (const QString& frame : frames.mid(sequence))
        if (frame.mid(6, 2) == QLatin1String("26"))
            reads << frame.mid(9, 5);
    QVERIFY(reads.contains(QStringLiteral("CE 10")));   // CoupledSwitchingThresholdA1
    QVERIFY(reads.contains(QStringLiteral("E0 10")));   // CoupledFirmwareRevisionReadOnly
    QVERIFY(!reads.contains(QStringLiteral("6A 10")));  // MasterSwitchingThresholdA1
    QVERIFY(bench.process.oLines(QStringLiteral("BANK 5")).size() == 1);
    QCOMPARE(bench.intValue("CoupledSwitchingThresholdA1"), 2000);
    QCOMPARE(bench.intValue("CoupledThreshold1"), 3000);
    QCOMPARE(window->data()->poStringManager->value(bench.property("CoupledFirmwareRevisionReadOnly")),
             QStringLiteral("FW-SUB 01.00.04"));
    QCOMPARE(bench.item("SelectedTypeReadOnly"), 0);
    // The sub unit's settings show instead of the master's, its curve is drawn.
    QVERIFY(bPropertyShown(window, "CoupledSwitchingThresholdA1"));
    QVERIFY(!bPropertyShown(window, "SSC1Settings"));  // the master's teach entries
    QVERIFY(window->poProcessDataItem(13)->checkState(0) == Qt::Checked);
    QVERIFY(curveColour(window, SensorWindow::nSubUnitCurve(5)).alpha() > 0);

    QVERIFY2(!prompts().contains(QStringLiteral("refused")), qPrintable(prompts()));
    // A selection the device refuses is read back and switches nothing.
    bench.process.vWrite("writeerror 4142 0 33\n");
    bench.vEditItem("CascadeSelected", 2);
    QTRY_COMPARE_WITH_TIMEOUT(bench.item("CascadeSelected"), 5, 20000);
    QTest::qWait(500);
    QCOMPARE(window->nSelectedSubUnit(), 5);
}

// Write-all and read-all touch the general entries and those of the selected unit, less
// what the master's firmware lacks; edits after a write-all are written again.
void TestAdrel2Window::writeAllFollowsTheUnit()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    auto writtenIndexes = [&bench](int from) {
        QSet<int> indexes;
        for (const QString& frame : bench.writes().mid(from))
            indexes << (frame.mid(9, 2) + frame.mid(6, 2)).toInt(nullptr, 16);
        return indexes;
    };
    // The master selected: general and master entries.
    int from = bench.writes().size();
    window->vWriteAllSettings(true);
    QSet<int> written = writtenIndexes(from);
    QVERIFY(written.contains(632));    // Threshold1
    QVERIFY(written.contains(4202));   // MasterSwitchingThresholdA1
    QVERIFY(!written.contains(4302));  // CoupledSwitchingThresholdA1
    QVERIFY(!written.contains(4206));  // MasterSSC1CycleOffset: the newer firmware lacks it
    QVERIFY(written.contains(4207));   // MasterSSC1JumpTimeOffset
    QVERIFY(!written.contains(4205));  // the teach buttons
    QVERIFY(written.contains(24));     // the tags
    QVERIFY(!written.contains(18));    // the device's texts
    QVERIFY(!written.contains(4143));  // the member count

    // Edits after a write-all are written.
    const int hysteresisWrites = bench.writesTo(4203).size();
    bench.vEditInt("MasterHysteresisA1", 33);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4203).mid(hysteresisWrites), QStringList{"00 21"}, 10000);

    // Sub unit 2 selected: general and coupled entries, no master entry.
    bench.vEditItem("CascadeSelected", 2);
    QTRY_COMPARE_WITH_TIMEOUT(window->nSelectedSubUnit(), 2, 20000);
    from = bench.writes().size();
    window->vWriteAllSettings(true);
    written = writtenIndexes(from);
    QVERIFY(written.contains(632));
    QVERIFY(written.contains(4302));
    QVERIFY(written.contains(4307));   // CoupledSSC1JumpTimeOffset
    QVERIFY(!written.contains(4306));  // CoupledSSC1CycleOffset
    QVERIFY(!written.contains(4202));
    QVERIFY(!written.contains(4203));

    // A read-all reads the sub unit's entries, not the master's.
    const int frames = bench.frames().size();
    window->vReadAllFromToolbar();
    QStringList reads;
    for (const QString& frame : bench.frames(frames))
        if (frame.mid(6, 2) == QLatin1String("26"))
            reads << frame.mid(9, 5);
    QVERIFY(reads.contains(QStringLiteral("CE 10")));
    QVERIFY(reads.contains(QStringLiteral("78 02")));   // Threshold1
    QVERIFY(!reads.contains(QStringLiteral("6A 10")));
    // The second output's settings last, once each, in their order.
    QCOMPARE(reads.mid(reads.size() - 5), (QStringList{"30 11", "31 11", "32 11", "33 11", "34 11"}));
    QCOMPARE(reads.count(QStringLiteral("30 11")), 1);
}

// The switching mark dragged on the chart: the shown output's switching threshold of the
// selected unit, written at once within 50..9999.
void TestAdrel2Window::draggedSwitchingMark()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    window->vWriteChartThreshold(0, 2, 20.0);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4202), QStringList{"00 32"}, 10000);
    QCOMPARE(bench.intValue("MasterSwitchingThresholdA1"), 50);
    window->outputCombo()->setCurrentIndex(1);
    window->vWriteChartThreshold(0, 2, 12000.4);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4212), QStringList{"27 0F"}, 10000);
    QCOMPARE(bench.writesTo(4202).size() + bench.writesTo(4212).size(), 2);
}

// The window's lower and upper marks dragged: their distance from the switching threshold
// (1000) of output 1, the mark kept within 0..9999.
void TestAdrel2Window::draggedWindowMarks_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<int>("distance");
    QTest::newRow("lower") << 0 << 900.4 << 4208 << "MasterLowerThresholdA1" << "00 64" << 100;
    QTest::newRow("lower above") << 0 << 1030.5 << 4208 << "MasterLowerThresholdA1" << "00 1F" << 31;
    QTest::newRow("lower below zero") << 0 << -40.0 << 4208 << "MasterLowerThresholdA1" << "03 E8" << 1000;
    QTest::newRow("upper") << 1 << 1200.0 << 4209 << "MasterUpperThresholdA1" << "00 C8" << 200;
    QTest::newRow("upper far") << 1 << 5500.0 << 4209 << "MasterUpperThresholdA1" << "11 94" << 4500;
}

void TestAdrel2Window::draggedWindowMarks()
{
    QFETCH(int, mark);
    QFETCH(double, value);
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, bytes);
    QFETCH(int, distance);
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    QCOMPARE(bench.intValue("MasterSwitchingThresholdA1"), 1000);
    window->vWriteChartThreshold(0, unsigned(mark), value);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(index), QStringList{bytes}, 10000);
    QCOMPARE(bench.intValue(id.toLatin1().constData()), distance);
    QVERIFY(bench.writesTo(4202).isEmpty());
    QVERIFY2(m_poPrompts->requests.isEmpty(), qPrintable(prompts()));
}

// A tag goes out in the tag frame, its text padded to 32 bytes; a longer one is refused.
void TestAdrel2Window::tagWrite()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    QVERIFY2(window->bWriteTag(bench.property("FunctionTag"), QStringLiteral("AB")), qPrintable(prompts()));
    QCOMPARE(bench.writesTo(25), QStringList{QStringLiteral("41 42") + QString(" 00").repeated(30)});
    QCOMPARE(CorvelSensorPlugin::Core::PropertyAccess(window).oValue(bench.property("FunctionTag")).toString(),
             QStringLiteral("AB"));
    QVERIFY(!window->bWriteTag(bench.property("LocationTag"), QString(33, QLatin1Char('x'))));
    QVERIFY(bench.writesTo(26).isEmpty());
}

// A four-byte entry goes out with all 32 bits of its value.
void TestAdrel2Window::fourByteWrite()
{
    Bench bench;
    bench.oSimArguments << QStringLiteral("--model") << QStringLiteral("standalone");
    QVERIFY(bench.bStart("UCS 2"));
    bench.vConnect();
    QVERIFY2(bench.window->isOnline(), qPrintable(prompts()));
    bench.vEditInt("MasterSSC1CycleOffset", 70000);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4206), QStringList{"00 01 11 70"}, 10000);
    QCOMPARE(bench.intValue("MasterSSC1CycleOffset"), 70000);
    QVERIFY2(m_poPrompts->requests.isEmpty(), qPrintable(prompts()));  // the device took it
}

// A dynamic teach locks the output's teach entries while it runs (2 s, scaled) and unlocks
// them when its time is up; the teach status shows it running.
void TestAdrel2Window::dynamicTeachLocksItsOutput()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    QtProperty* threshold = bench.property("MasterSwitchingThresholdA1");
    QtProperty* other = bench.property("MasterSwitchingThresholdA2");
    QVERIFY(threshold->isEnabled());
    window->buttonClicked(bench.property("MasterTEACHBUTTON12"));
    QTRY_VERIFY_WITH_TIMEOUT(!threshold->isEnabled(), 10000);
    QCOMPARE(bench.writesTo(4205), QStringList{"02"});
    for (const char* id : {"MasterTeachInMode1", "MasterSSC1DynamicTeachDuration", "MasterHysteresisA1",
                           "MasterTEACHBUTTON12"})
        QVERIFY2(!bench.property(id)->isEnabled(), id);
    QVERIFY(other->isEnabled());
    QCOMPARE(bench.item("MasterSCC1TeachStatusReadOnly"), 1);
    QCOMPARE(window->outputCombo()->currentIndex(), 0);
    QVERIFY(window->dynamicTeachTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(threshold->isEnabled(), 10000);
    QVERIFY(bench.property("MasterTEACHBUTTON12")->isEnabled());

    // Stopped by its button: unlocked at once, the values read back afterwards.
    window->buttonClicked(bench.property("MasterTEACHBUTTON22"));
    QTRY_VERIFY_WITH_TIMEOUT(!other->isEnabled(), 10000);
    QCOMPARE(window->outputCombo()->currentIndex(), 1);
    window->buttonClicked(bench.property("MasterTEACHBUTTON23"));
    QTRY_VERIFY_WITH_TIMEOUT(other->isEnabled(), 10000);
    QVERIFY(!window->dynamicTeachTimer()->isActive());
    QCOMPARE(bench.writesTo(4215), (QStringList{"02", "03"}));
}

// A cascade master's settings file names it "Adrel2-Master" with its firmware flag, and an
// offline window reopens it with the same values; a file of another sensor changes nothing.
void TestAdrel2Window::settingsFileRoundTrip()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("master.wts"));
    {
        Bench bench;
        QVERIFY(bench.bStart("UCS 2Ma"));
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(prompts()));
        bench.vEditInt("MasterHysteresisA2", 44);
        QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4213), QStringList{"00 2C"}, 10000);
        m_poPrompts->saveName = name;
        bench.window->vSaveSettings();
    }
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("sensorid=\"Adrel2-Master\"") && text.contains("FW=\"1\""), text.constData());
    QVERIFY(text.contains("MasterHysteresisA2=44;"));
    QVERIFY(!text.contains("ProductNameReadOnly="));

    SensorWindow window(adrel2Sensor("UCS 2Ma"));
    QtProperty* hysteresis = window.poFindSubProperty(window.data()->poRootProperty, "MasterHysteresisA2");
    QVERIFY(window.bOpenSettings(name));
    QCOMPARE(window.data()->poIntManager->value(hysteresis), 44);
    QVERIFY(window.bCascadeMaster());
    QVERIFY(!window.subUnitDock()->isHidden());
    QVERIFY(window.curves()->chart()->getData(0)->size() > 0);

    // Another sensor's file: refused, nothing changes (not even the product name).
    QByteArray foreign = text;
    foreign.replace("Adrel2-Master", "Other-Sensor");
    foreign.replace("MasterHysteresisA2=44;", "MasterHysteresisA2=55;");
    const QString other = dir.filePath(QStringLiteral("other.wts"));
    QFile out(other);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(foreign);
    out.close();
    SensorWindow fresh(adrel2Sensor("UCS 2"));
    QVERIFY(!fresh.bOpenSettings(other));
    QVERIFY(fresh.oProductName().isEmpty());
    QVERIFY(!fresh.bCascadeMaster());
    QCOMPARE(fresh.data()->poIntManager->value(fresh.poFindSubProperty(fresh.data()->poRootProperty, "MasterHysteresisA2")),
             20);
    QVERIFY(prompts().contains(QStringLiteral("not for the current sensor")));
}

// A written entry brings the chart to its output: an entry of output 2 shows output 2, one of
// output 1 output 1 again.
void TestAdrel2Window::editedEntryShowsItsOutput()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    QCOMPARE(window->outputCombo()->currentIndex(), 0);
    bench.vEditInt("OnDelay2", bench.intValue("OnDelay2") + 10);
    QTRY_COMPARE_WITH_TIMEOUT(window->outputCombo()->currentIndex(), 1, 10000);
    bench.vEditInt("MasterHysteresisA1", bench.intValue("MasterHysteresisA1") + 5);
    QTRY_COMPARE_WITH_TIMEOUT(window->outputCombo()->currentIndex(), 0, 10000);
    QVERIFY2(m_poPrompts->requests.isEmpty(), qPrintable(prompts()));
}

// The parameterization entry is bit 2 of the device's four-bit value: read as that bit, written
// with the other bits as they were read.
void TestAdrel2Window::parameterizationBit()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    QVERIFY2(bench.window->isOnline(), qPrintable(prompts()));
    QCOMPARE(bench.item("SensorParameterization"), 0);
    bench.vEditItem("SensorParameterization", 1);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4160), QStringList{"0F"}, 10000);
    bench.vEditItem("SensorParameterization", 0);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(4160), (QStringList{"0F", "0B"}), 10000);
    QVERIFY2(m_poPrompts->requests.isEmpty(), qPrintable(prompts()));
}

// The device buttons as system commands: back-to-box only after the user's OK, a reset reads
// every entry again; the sub units' factory restore writes 1 to their index after the user's
// OK and keeps the device's values disabled.
void TestAdrel2Window::deviceButtonsAndCoupledRestore()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    m_poPrompts->button = QMessageBox::Cancel;
    bench.vClick("BACKTOBOXBUTTON");
    QCOMPARE(m_poPrompts->requests.size(), 1);
    QVERIFY(bench.writesTo(2).isEmpty());
    QVERIFY(window->isOnline());
    bench.vClick("CoupledRESETBUTTON");
    QCOMPARE(m_poPrompts->requests.size(), 2);
    QVERIFY(m_poPrompts->requests.last().text.contains(QStringLiteral("factory defaults")));
    QVERIFY(bench.writesTo(4142).isEmpty());

    m_poPrompts->button = QMessageBox::Ok;
    const int before = bench.frames().size();
    bench.vClick("APPBUTTON");
    QCOMPARE(bench.writesTo(2), QStringList{"81"});
    // Every entry is read again: far more frames than the command and its polls.
    QVERIFY(bench.frames(before).size() > 100);
    QVERIFY(window->isOnline());
    // The next progress without its own length has the family's.
    QTRY_COMPARE_WITH_TIMEOUT(window->nProgressLength(), 750, 20000);
    QCOMPARE(m_poPrompts->requests.size(), 2);

    bench.property("SelectedTypeReadOnly")->setEnabled(true);
    bench.vClick("CoupledRESETBUTTON");
    QCOMPARE(m_poPrompts->requests.size(), 3);
    QCOMPARE(bench.writesTo(4142), QStringList{"01"});
    QVERIFY(!bench.property("SelectedTypeReadOnly")->isEnabled());
    QVERIFY(window->isOnline());

    bench.vClick("BACKTOBOXBUTTON");
    QCOMPARE(bench.writesTo(2), (QStringList{"81", "83"}));
    QVERIFY(!window->isOnline());
}

// Factory defaults: the device's values stay disabled afterwards.
void TestAdrel2Window::factoryDefaultsDisableDeviceValues()
{
    Bench bench;
    QVERIFY(bench.bStart("UCS 2Ma"));
    bench.vConnect();
    DeviceWindow* window = bench.window.get();
    QVERIFY2(window->isOnline(), qPrintable(prompts()));
    const QStringList ids{"MasterSCC1TeachStatusReadOnly", "NunberOfConnectedReadOnly", "SelectedTypeReadOnly"};
    for (const QString& id : ids)
        bench.property(id.toLatin1().constData())->setEnabled(true);
    m_poPrompts->button = QMessageBox::Ok;
    window->vRestoreFactorySettings();
    QVERIFY(bench.process.oLines(QStringLiteral("RX 06 6B 24 02 00 00 82 OK")).size() == 1);
    for (const QString& id : ids)
        QVERIFY2(!bench.property(id.toLatin1().constData())->isEnabled(), qPrintable(id));
    QVERIFY(window->isOnline());
}

// Output 1's settings by its pin function (offline): a switching output shows its contact
// and timing, an inverted one only its contact; the device's pin function read at connect.
void TestAdrel2Window::outputOnePinFunction()
{
    SensorWindow window(adrel2Sensor("UCS 2"));
    QtEnumPropertyManager* enums = window.data()->poEnumManager;
    QtProperty* pin = window.poFindSubProperty(window.data()->poRootProperty, "PinFunctionA1");
    QVERIFY(pin);
    enums->setValue(pin, 1);
    window.vUpdateOutputDependencies();
    QVERIFY(bPropertyShown(&window, "NONCA1"));
    QVERIFY(!bPropertyShown(&window, "OnDelay1"));
    enums->setValue(pin, 0);
    window.vUpdateOutputDependencies();
    QVERIFY(bPropertyShown(&window, "OnDelay1"));
    QVERIFY(bPropertyShown(&window, "Impulse1"));
    QVERIFY(!bPropertyShown(&window, "InputMode1"));
}

// Offline: the tree follows its own values, the chart's marks the shown output's teach mode;
// test mode shows the simulation entries and, switched off, puts them back to normal
// operation (all but the contamination).
void TestAdrel2Window::dependenciesOffline()
{
    SensorWindow window(adrel2Sensor("UCS 2"));
    QtEnumPropertyManager* enums = window.data()->poEnumManager;
    auto property = [&window](const char* id) { return window.poFindSubProperty(window.data()->poRootProperty, id); };
    QVERIFY(bPropertyShown(&window, "MasterSwitchingThresholdA1"));
    QVERIFY(!bPropertyShown(&window, "MasterTEACHBUTTON12"));
    QVERIFY(!bPropertyShown(&window, "SimulationTestA1"));
    QVERIFY(!bPropertyShown(&window, "CoupledSettings"));
    // An offline edit of the teach mode: its entries and marks follow.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    enums->setValue(property("MasterTeachInMode1"), 6);
    QVERIFY(bPropertyShown(&window, "MasterLowerThresholdA1"));
    Utils::ThresholdWindowWidgetUniversal* marks = window.poThresholdWidget(0);
    QVERIFY(marks->isLowerMarkVisible());
    QVERIFY(marks->isUpperMarkVisible());
    QVERIFY(marks->isMiddleMarkVisible());
    QCOMPARE(marks->getMiddleMark(), 1000.0);
    QCOMPARE(marks->getLowerMark(), 950.0);
    QCOMPARE(marks->getUpperMark(), 1080.0);
    enums->setValue(property("MasterTeachInMode1"), 4);
    QVERIFY(bPropertyShown(&window, "MasterTEACHBUTTON12"));
    QVERIFY(!marks->isLowerMarkVisible());
    enums->setValue(property("PinFunctionA2"), 4);
    QVERIFY(!bPropertyShown(&window, "OnDelay2"));
    QVERIFY(!bPropertyShown(&window, "Output2Settings"));
    enums->setValue(property("PinFunctionA2"), 3);
    QVERIFY(bPropertyShown(&window, "InputMode2"));

    enums->setValue(property("SimulationContamination"), 1);
    enums->setValue(property("SimulationTestA1"), 1);
    enums->setValue(property("TestMode"), 1);
    QVERIFY(bPropertyShown(&window, "SimulationTestA1"));
    QVERIFY(!bPropertyShown(&window, "SimulationBasicError"));  // a cascade's only
    enums->setValue(property("TestMode"), 0);
    QVERIFY(!bPropertyShown(&window, "SimulationTestA1"));
    QCOMPARE(enums->value(property("SimulationTestA1")), 2);
    QCOMPARE(enums->value(property("SimulationContamination")), 1);
}
