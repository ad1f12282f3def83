#include "tst_garbo1_window.h"

void TestGarbo1Window::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        m_oPrompts << request.text;
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::Ok;
        answer.files = m_oFiles;
        return answer;
    });
}

void TestGarbo1Window::init()
{
    m_oPrompts.clear();
    m_oFiles.clear();
}

void TestGarbo1Window::showsTreeDocksAndChart()
{
    SensorWindow window(garbo1Sensor());
    QStringList shown;
    for (QtProperty* category : window.data()->poRootProperty->subProperties())
        shown << category->propertyId();
    QCOMPARE(shown, (QStringList{"Identification", "Measurement", "Output1Settings", "Output2Settings",
                                 "Output3Settings", "AnalogOutputSettings", "Diagnostics"}));
    for (const char* id : {"AnalogMode", "TeachStatus", "AnalogSubt", "MeasuringDataChannel", "MasterCommand"})
        QVERIFY2(!bPropertyShown(&window, id), id);
    QVERIFY(bPropertyShown(&window, "SwitchingThresholdA1"));
    // The crash counter is the sensor's: setting it is no edit.
    QtProperty* counter = window.poCrashCounter();
    QVERIFY(counter);
    QCOMPARE(counter->propertyManager(), window.data()->poCounterManager);
    // A two-plot chart.
    QVERIFY(window.chart()->getData(0));
    QVERIFY(window.chart()->getData(1));
    QVERIFY(!window.chart()->getData(2));
    // One row per category: 23 categories, rows 2-9 status, 10-14 outputs.
    QCOMPARE(window.nProcessDataItemCount(), 23);
    QCOMPARE(window.poProcessDataItem(0)->text(3), QStringLiteral("mm "));
    QVERIFY(window.poProcessDataItem(1)->isHidden());
    QCOMPARE(window.poProcessDataItem(10)->checkState(2), Qt::Checked);
    QCOMPARE(window.poProcessDataItem(11)->checkState(2), Qt::Unchecked);
    // The object rows below "Object 1" .. "Object 4", two each, only "Object 1" expanded.
    for (int k = 0; k < 4; ++k) {
        QTreeWidgetItem* object = window.poObjectItem(k);
        QVERIFY(object);
        QCOMPARE(object->text(0), QStringLiteral("Object %1").arg(k + 1));
        QCOMPARE(object->childCount(), 2);
        QCOMPARE(object->isExpanded(), k == 0);
        QCOMPARE(window.poObjectRow(k, 0), window.poProcessDataItem(15 + 2 * k));
        QCOMPARE(window.poObjectRow(k, 1), window.poProcessDataItem(16 + 2 * k));
    }
    QVERIFY(!window.poObjectRow(4, 0));
    QCOMPARE(window.poObjectRow(0, 0)->text(2), QString());
    QCOMPARE(window.dMaxRange(), 10000.0);
    QVERIFY(!window.poObjectRow(0, 2));
}

void TestGarbo1Window::connectsReadsAndShowsProcessData()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 0400"), QStringLiteral("status 03")}));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->oIdentityAnswer(), QStringLiteral("G7D350"));
    QCOMPARE(bench.window->oModelCode(), QStringLiteral("350"));
    // The model's range from the catalogue entry with that code.
    QCOMPARE(bench.window->dMaxRange(), 3500.0);
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1024"); }, 10000));
    QCOMPARE(bench.row(0, 3), QStringLiteral(" mm"));
    QCOMPARE(bench.row(2, 3), QStringLiteral("On"));
    QCOMPARE(bench.row(3, 3), QStringLiteral("On"));
    for (int row = 4; row <= 9; ++row)
        QCOMPARE(bench.row(row, 3), QStringLiteral("Off"));
    const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
    QVERIFY(values && values->size() > 0);
    QCOMPARE(values->oLast().y(), 1024.0);
    // The crash counter arrives with the cycle.
    QVERIFY(bench.bRunUntil([&]() { return bench.window->data()->poCounterManager->value(
                                               bench.window->poCrashCounter()) == 7; }, 10000));
    // Object information off: no object read goes out, the object dock is hidden.
    QCOMPARE(count(bench.received(), "26 11 12 00"), 0);
    QVERIFY(count(bench.received(), "26 23 13 00") > 0);
    QVERIFY(m_oPrompts.isEmpty());
}

void TestGarbo1Window::specialDistanceChartedOnce()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 7ffc")}));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 3) == QLatin1String("No data"); }, 10000));
    const int polls = bench.received().count(QStringLiteral("02 70 22"));
    QVERIFY(bench.bRunUntil([&]() { return bench.received().count(QStringLiteral("02 70 22")) > polls + 3; }, 10000));
    const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
    int codes = 0;
    for (int i = 0; i < values->size(); ++i)
        codes += values->pyData()[i] == 32764.0 ? 1 : 0;
    QCOMPARE(codes, 1);
    QCOMPARE(bench.row(0, 2), QString());
}

void TestGarbo1Window::objectInformationFillsObjectRows()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "4865:0=01"};
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->nObjectInfo(), 1);
    QVERIFY(bench.bRunUntil([&]() { return bench.objectRow(0, 0) == QLatin1String("500.0 mm"); }, 15000));
    QCOMPARE(bench.objectRow(0, 1), QStringLiteral("80"));
    QCOMPARE(bench.objectRow(1, 0), QStringLiteral("800.0 mm"));
    QCOMPARE(bench.objectRow(1, 1), QStringLiteral("48"));
    QCOMPARE(bench.objectRow(2, 0), QStringLiteral("0.0 mm"));
    QCOMPARE(bench.objectRow(3, 0), QStringLiteral(" No data"));
    // The selected object (index 1) is bold, the others not.
    QVERIFY(bench.window->poObjectRow(1, 0)->font(3).bold());
    QVERIFY(!bench.window->poObjectRow(0, 0)->font(3).bold());
    QVERIFY(count(bench.received(), "26 11 12 00") > 0);
    // The objects plot draws one vertical line per object, at its distance and as high as its
    // second value; the selected object's line in the highlight colour.
    QwtPlot* objects = bench.window->chart()->poPlot(1);
    QVERIFY(bench.bRunUntil([&]() { return objectLines(objects).size() == 4; }, 5000));
    const QList<QwtPlotCurve*> lines = objectLines(objects);
    QCOMPARE(lines.at(0)->sample(0), QPointF(500.0, 0.0));
    QCOMPARE(lines.at(0)->sample(1), QPointF(500.0, 80.0));
    QCOMPARE(lines.at(1)->sample(1), QPointF(800.0, 48.0));
    QCOMPARE(lines.at(1)->pen().color(), QColor(0, 97, 158));
    QCOMPARE(lines.at(0)->pen().color(), QColor(Qt::gray));
    // Object information off again: rows emptied, the observation dock hidden, the lines flat.
    QtProperty* info = find(bench.window.get(), "ObjectInfo");
    bench.window->vSetPropertyValueQuietly(info, 0);
    bench.window->vApplyObjectInfo();
    QCOMPARE(bench.objectRow(0, 0), QString());
    QVERIFY(!bench.window->poObjectRow(1, 0)->font(3).bold());
    for (QwtPlotCurve* line : objectLines(objects))
        QCOMPARE(line->sample(1), QPointF(0.0, 0.0));
}

void TestGarbo1Window::threeSilentPollsTakeTheWindowOffline()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
    QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 5000));
    QTest::qWait(300);
    QCOMPARE(m_oPrompts, QStringList{"The sensor did not respond, please make sure it is properly connected."});
    QCOMPARE(bench.window->data()->poPortCombo->currentText(), QStringLiteral("Offline"));
}

void TestGarbo1Window::foreignSensorIsRefused()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--model", "foreign"};
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(!bench.window->isOnline());
    QCOMPARE(m_oPrompts.size(), 1);
    QVERIFY(m_oPrompts.first().contains(QStringLiteral("does not match")));
}

void TestGarbo1Window::factoryResetFrames()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    const int before = bench.process.oLines(QStringLiteral("RX ")).size();
    QVERIFY(QMetaObject::invokeMethod(bench.window.get(), "vRestoreFactorySettings"));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline() && bench.received(before).size() > 6; }, 20000));
    const QStringList frames = bench.received(before);
    QVERIFY2(Bench::bInOrder(frames, {"02 73 27", "06 6B 24 02 00 00 82", "02 70 22", "02 70 22"}),
             qPrintable(frames.join(QLatin1String(" | "))));
}

// Switching the unit converts the distances, their limits and captions; back to millimetres
// gives the whole millimetres again, and a further follow changes nothing.
void TestGarbo1Window::unitSwitchConvertsDistances()
{
    SensorWindow window(garbo1Sensor());
    QtDoublePropertyManager* doubles = window.data()->poDoubleManager;
    QtProperty* point = find(&window, "SwitchingThresholdA1");
    QtProperty* hysteresis = find(&window, "HysteresisA1");
    window.vSetPropertyValueQuietly(point, 1234.0);
    window.vSetPropertyValueQuietly(hysteresis, 5.0);
    QtProperty* unit = find(&window, "MesurementUnit");
    // An offline edit of the unit, as the user makes it.
    window.data()->poEnumManager->setValue(unit, 1);
    QCOMPARE(window.nTreeUnit(), 1);
    QCOMPARE(doubles->value(point), 1234 * 0.03937007874015748);
    QCOMPARE(doubles->value(hysteresis), 5 * 0.03937007874015748);
    QCOMPARE(doubles->maximum(point), 3500 * 0.03937007874015748);
    QCOMPARE(point->propertyName(), QStringLiteral("Switching point (inch)"));
    window.vFollowUnit();
    QCOMPARE(doubles->value(point), 1234 * 0.03937007874015748);
    window.data()->poEnumManager->setValue(unit, 0);
    QCOMPARE(window.nTreeUnit(), 0);
    QCOMPARE(doubles->value(point), 1234.0);
    QCOMPARE(doubles->value(hysteresis), 5.0);
    QCOMPARE(doubles->maximum(point), 3500.0);
    QCOMPARE(point->propertyName(), QStringLiteral("Switching point (mm)"));
    window.vFollowUnit();
    QCOMPARE(doubles->value(point), 1234.0);
    // A language change keeps the unit in the caption.
    window.data()->poEnumManager->setValue(unit, 1);
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(point->propertyName(), QStringLiteral("Schaltpunkt (inch)"));
}

// A sensor set to inches: its millimetre values are read into an inch tree.
void TestGarbo1Window::readInInches()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "4864:0=01"};
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->nTreeUnit(), 1);
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200 * 0.03937007874015748);
    QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 300 * 0.03937007874015748);
    // Read again one by one: still inches.
    QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA1"), false));
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200 * 0.03937007874015748);
    // An edit in inches goes to the sensor in whole millimetres.
    bench.window->form()->actionWritePermanent->setChecked(true);
    bench.vEdit("SwitchingThresholdA1", 4.86);
    QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 02 12 00 00 7B")); },
                            10000));
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 4.86);
}

// In inches the sensor sends tenths of an inch: 1878 mm show as 73.9; back in millimetres
// the same distance shows as 1878.
void TestGarbo1Window::inchModeShowsTenthsOfAnInch()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "4864:0=01"};
    QVERIFY(bench.bStart({QStringLiteral("distance mm 1878")}));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY2(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("73.9"); }, 10000),
             qPrintable(bench.row(0, 2)));
    QCOMPARE(bench.window->chart()->getData(0)->oLast().y(), 73.9);
    bench.window->form()->actionWritePermanent->setChecked(true);
    bench.window->data()->poEnumManager->setValue(bench.property("MesurementUnit"), 0);
    QVERIFY(bench.bWritten(QStringLiteral("06 24 00 13 00 00")));
    QVERIFY2(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1878"); }, 10000),
             qPrintable(bench.row(0, 2)));
}

// A settings file saved from one window and opened in a new one gives the same tree.
void TestGarbo1Window::settingsFileRoundTrip()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("garbo1.wts"));
    SensorWindow source(garbo1Sensor());
    source.vSetPropertyValueQuietly(find(&source, "SwitchingThresholdA1"), 1234.0);
    source.vSetPropertyValueQuietly(find(&source, "PinFunctionA2"), 2);
    source.vSetPropertyValueQuietly(find(&source, "ObjectInfo"), 1);
    source.vSetPropertyValueQuietly(find(&source, "LocationTag"), QStringLiteral("hall;3=a%"));
    m_oFiles = QStringList{path};
    source.vSaveSettings();
    QVERIFY(QFileInfo::exists(path));

    SensorWindow target(garbo1Sensor());
    QVERIFY(target.bOpenSettings(path));
    for (const char* id : {"SwitchingThresholdA1", "PinFunctionA2", "ObjectInfo", "LocationTag", "SwitchingThresholdA2"})
        QCOMPARE(PropertyAccess(&target).oValue(find(&target, id)), PropertyAccess(&source).oValue(find(&source, id)));
    QCOMPARE(target.nObjectInfo(), 1);
}

// A fractional millimetre value goes to the sensor rounded, and the tree shows what was sent.
void TestGarbo1Window::fractionalDistanceIsWrittenRounded()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.window->form()->actionWritePermanent->setChecked(true);
    bench.vEdit("SwitchingThresholdA1", 123.4);
    // Index 4610 (02 12), sub-index 0, two bytes 00 7B.
    QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 02 12 00 00 7B")); },
                            10000));
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 123.0);
    QVERIFY(m_oPrompts.isEmpty());
}

// Ticking an output row sends the output byte: row 10 ticked clears bit 0, row 11 sets bit 1.
void TestGarbo1Window::outputRowSendsTheOutputByte()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QTreeWidgetItem* teach = bench.window->poProcessDataItem(11);
    QVERIFY(teach);
    teach->setCheckState(2, Qt::Checked);
    bench.window->updateCheckState(teach, 2);
    QVERIFY(bench.bRunUntil([&]() { return count(bench.received(), "23 02") > 0; }, 10000));
    QCOMPARE(bench.row(11, 3), QStringLiteral("On"));
}

// Write-all sends the tree's values and tags, never the sensor's read-only texts.
void TestGarbo1Window::writeAllSendsTheTree()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.vSetRange("SwitchingThresholdA2", 0, 3500);
    bench.window->vSetPropertyValueQuietly(bench.property("SwitchingThresholdA2"), 321.0);
    bench.window->writeAllSettings();
    const QStringList writes = bench.writes();
    QVERIFY2(writes.contains(QStringLiteral("07 24 0A 12 00 01 41")), qPrintable(writes.join(QLatin1String(" | "))));
    QVERIFY(writes.contains(QStringLiteral("06 24 00 12 00 00")));  // PinFunctionA1
    for (const QString& write : writes) {
        QVERIFY2(!write.mid(3).startsWith(QLatin1String("24 12 00 00")), qPrintable(write));
        QVERIFY2(!write.mid(3).startsWith(QLatin1String("24 15 00 00")), qPrintable(write));
    }
    QVERIFY(m_oPrompts.isEmpty());

    // Write-all of the tool bar: a running distance simulation goes with the simulated
    // distance the tree holds, which stays as it is.
    bench.window->vSetPropertyValueQuietly(bench.property("SimulationDistanceValue"), 1);
    bench.window->vSetPropertyValueQuietly(bench.property("SimulationMeasurementValue"), 900.0);
    const int before = bench.writes().size();
    bench.window->vWriteAllSettings(true);
    const QStringList again = bench.writes().mid(before);
    QVERIFY(again.contains(QStringLiteral("09 24 10 13 00 00 00 01 F4")));
    QVERIFY2(again.contains(QStringLiteral("07 24 11 13 00 03 84")),
             qPrintable(again.filter(QStringLiteral("24 11 13")).join(QLatin1String(" | "))));
    QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), 900.0);
    QVERIFY(m_oPrompts.isEmpty());
}

// A read answered with an error keeps the old value and is read again at the end of the
// read-all; the second answer gets into the tree.
void TestGarbo1Window::errorAnswerIsReadAgain()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "4867:0=02"};
    QVERIFY(bench.bStart({QStringLiteral("readerror 4867 0 20")}));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->data()->poEnumManager->value(find(bench.window.get(), "Filter")), 2);
    QCOMPARE(count(bench.received(), "26 03 13 00"), 2);
}

// The teach button of output 2 writes its teach point; the read-back timer then reads the
// three thresholds of output 2, which the sensor taught itself meanwhile.
void TestGarbo1Window::teachReadsBackTheTaughtOutput_data()
{
    QTest::addColumn<bool>("inch");
    QTest::newRow("millimetres") << false;
    QTest::newRow("inch: the read-back is shown in inches") << true;
}

void TestGarbo1Window::teachReadsBackTheTaughtOutput()
{
    QFETCH(bool, inch);
    Bench bench;
    if (inch)
        bench.oSimArguments = QStringList{"--set", "4864:0=01"};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.window->nTreeUnit(), inch ? 1 : 0);
    // What the sensor learns: 400 mm, window 120 mm above, 80 mm below.
    QVERIFY(bench.bCommand("set 4618 0 01 90"));
    QVERIFY(bench.bCommand("set 4624 0 00 78"));
    QVERIFY(bench.bCommand("set 4623 0 00 50"));
    const int before = bench.received().size();
    bench.window->data()->poButtonManager->emitClicked(bench.property("TEACHBUTTON2"));
    QVERIFY(bench.bWritten(QStringLiteral("06 24 0C 12 00 01")));
    QVERIFY(bench.window->poTeach()->bPending() || bench.doubleValue("SwitchingThresholdA2") != 300.0);
    const double k = 0.03937007874015748;
    QVERIFY(bench.bRunUntil([&]() { return bench.doubleValue("LowerThresholdA2") == (inch ? 80 * k : 80.0); },
                            10000));
    QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), inch ? 400 * k : 400.0);
    QCOMPARE(bench.doubleValue("UpperThresholdA2"), inch ? 120 * k : 120.0);
    // After the write, the three thresholds in this order (the query's own reads lie between).
    const QStringList taught{"26 0A 12 00", "26 10 12 00", "26 0F 12 00"};
    const QStringList frames = bench.received(before);
    QStringList reads;
    bool written = false;
    for (const QString& frame : frames) {
        const QStringList bytes = frame.split(QLatin1Char(' '));
        written = written || frame.endsWith(QLatin1String("24 0C 12 00 01"));
        const QString read = bytes.mid(2).join(QLatin1Char(' '));
        if (written && bytes.size() == 6 && taught.contains(read))
            reads << read;
    }
    QCOMPARE(reads, taught);
    // The limits of the unit shown.
    QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA2")),
             inch ? 3500 * k : 3500.0);
    QVERIFY(m_oPrompts.isEmpty());
}

// A teach point that changes nothing the tree shows starts the timer but reads nothing back.
void TestGarbo1Window::windowTeachPointReadsNothingBack()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.window->data()->poButtonManager->emitClicked(bench.property("TEACHBUTTON13"));
    QVERIFY(bench.bWritten(QStringLiteral("06 24 04 12 00 02")));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->poTeach()->bPending(); }, 10000));
    QTest::qWait(300);
    QCOMPARE(count(bench.received(), "26 02 12 00"), 1);  // only the read-all's
}

// Dragging the upper line of output 2 writes its distance from the switching point; the
// middle line below the model's range stores the range's start.
void TestGarbo1Window::draggedLinesWriteThresholds()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 300.0);
    bench.window->outputCombo()->setCurrentIndex(1);
    Utils::ThresholdWindowWidgetUniversal* marks = bench.window->poThresholdWidget(0);
    QVERIFY(marks);
    emit marks->emitValueChanged(1, 700.4);
    QCOMPARE(bench.doubleValue("UpperThresholdA2"), 400.0);
    QVERIFY(bench.bWritten(QStringLiteral("07 24 10 12 00 01 90")));
    QCOMPARE(marks->getUpperMark(), 700.0);
    emit marks->emitValueChanged(2, 3.0);
    QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 30.0);
    QVERIFY(bench.bWritten(QStringLiteral("07 24 0A 12 00 00 1E")));
    // The object plot's right line: the far end of the detection range, open at its end.
    emit bench.window->poThresholdWidget(1)->emitValueChanged(5, 9000.0);
    QCOMPARE(bench.doubleValue("DetectionRangeFar"), 3501.0);
    QVERIFY(bench.bWritten(QStringLiteral("07 24 05 13 00 75 30")));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->bLiveData(); }, 5000));
    QVERIFY(m_oPrompts.isEmpty());
}

// A drag offline moves the line and the tree; nothing is sent.
void TestGarbo1Window::dragOfflineSendsNothing()
{
    SensorWindow window(garbo1Sensor());
    window.vSetPropertyValueQuietly(find(&window, "SwitchingThresholdA1"), 500.0);
    emit window.poThresholdWidget(0)->emitValueChanged(0, 299.6);
    QCOMPARE(window.data()->poDoubleManager->value(find(&window, "LowerThresholdA1")), 200.0);
    QVERIFY(m_oPrompts.isEmpty());
}

QTEST_MAIN(TestGarbo1Window)
