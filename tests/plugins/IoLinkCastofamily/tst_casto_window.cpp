#include "tst_casto_window.h"

void TestCastoWindow::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        m_oPrompts << request.text;
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });
}

void TestCastoWindow::showsTheCatalogueTree()
{
    SensorWindow window(castoSensor());
    QtProperty* root = window.data()->poRootProperty;
    QStringList shown;
    for (QtProperty* category : root->subProperties())
        shown << category->propertyId();
    QCOMPARE(shown, (QStringList{"Identification", "Measurement", "Output1", "Output2", "Output3", "Warnings",
                                 "Simulation", "Device"}));
    // Hidden ids are built but not shown.
    QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("MasterCommand")));
    for (QtProperty* property : find(&window, "Identification")->subProperties())
        QVERIFY(property->propertyId() != QLatin1String("MasterCommand"));
    QtProperty* near = find(&window, "DetectionRangeNear");
    QVERIFY(near);
    QCOMPARE(near->propertyName(), QString::fromUtf8("Detection range near (\u00b5m)"));
    QCOMPARE(window.data()->poDoubleManager->decimals(near), 3);
    QCOMPARE(window.data()->poDoubleManager->decimals(find(&window, "SwitchingThresholdA1")), 3);
    // Without an analogue variant the analogue settings stay hidden.
    QVERIFY(!bPropertyShown(&window, "AnalogMode"));
    QVERIFY(!bPropertyShown(&window, "AnalogSubt"));
    QVERIFY(bPropertyShown(&window, "PinFunctionA2"));
    // No print button: the chart is not printed.
    QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
}

void TestCastoWindow::languageSwitchKeepsItemsAndMicrometres()
{
    SensorWindow window(castoSensor());
    QtProperty* pin = find(&window, "PinFunctionA1");
    QtEnumPropertyManager* enums = window.data()->poEnumManager;
    window.enableTreeDataHandling(false);
    enums->setValue(pin, 3);
    window.enableTreeDataHandling(true);
    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(enums->value(pin), 3);
    QCOMPARE(enums->enumNames(pin).at(3), QStringLiteral("Lerneingang"));
    QCOMPARE(find(&window, "DetectionRangeNear")->propertyName(),
             QString::fromUtf8("Erfassungsbereich nah (\u00b5m)"));
}

void TestCastoWindow::makesTheRowsOfTheCategories()
{
    SensorWindow window(castoSensor());
    for (int row = 0; row < 16; ++row)
        QVERIFY2(window.poProcessDataItem(row), qPrintable(QString::number(row)));
    QVERIFY(!window.poProcessDataItem(16));
    QCOMPARE(window.chart()->getData(2) != nullptr, true);
    // Rows 12 to 15 are the outputs to the sensor, each with its check box; the laser is on.
    const QStringList outputs{"Laser on", "Teach request output 1", "Teach request output 2", "Hold measurement"};
    for (int row = 12; row < 16; ++row) {
        QTreeWidgetItem* item = window.poProcessDataItem(row);
        QCOMPARE(item->text(0), outputs.at(row - 12));
        QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(item->checkState(2), row == 12 ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(item->text(3), row == 12 ? QStringLiteral("On") : QStringLiteral("Off"));
    }
}

// Ticking "Teach request output 1" sends the output byte with the laser bit (set while the
// laser row is not ticked) and the teach bit; the taught values are read back for output 1.
void TestCastoWindow::teachRequestRowSendsItsByte()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.window->resize(1400, 900);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    auto* outputs = bench.window->findChild<QComboBox*>(QStringLiteral("outputSelection"));
    QVERIFY(outputs);
    outputs->setCurrentIndex(1);
    QVERIFY(bClickCheckBox(bench.window->poProcessDataItem(12), 2));  // laser off
    QCOMPARE(bench.row(12, 3), QStringLiteral("Off"));
    const int from = bench.nFramesReceived();
    QVERIFY(bClickCheckBox(bench.window->poProcessDataItem(13), 2));
    QCOMPARE(bench.row(13, 3), QStringLiteral("On"));
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("03 23 09")); },
                            10000));
    QVERIFY(bench.window->bTeachPending());
    QCOMPARE(outputs->currentIndex(), 0);
    // The read-back reads the taught switching threshold of output 1.
    QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("05 26 3C 00 00")); },
                            10000));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::statusBitsLightTheirRows_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QList<int>>("lit");
    QTest::newRow("outputs") << "03" << QList<int>{4, 5};
    QTest::newRow("one warning") << "10" << QList<int>{8};
    QTest::newRow("top bit") << "80" << QList<int>{11};
    QTest::newRow("none") << "00" << QList<int>{};
}

void TestCastoWindow::statusBitsLightTheirRows()
{
    QFETCH(QString, status);
    QFETCH(QList<int>, lit);
    // Offline: the status rows change, the value row does not.
    SensorWindow window(castoSensor());
    window.vShowProcessData(QStringLiteral("000000000012d687ff") + status);
    for (int row = 4; row <= 11; ++row)
        QCOMPARE(window.poProcessDataItem(row)->text(3), lit.contains(row) ? QStringLiteral("On") : QStringLiteral("Off"));
    QVERIFY(window.poProcessDataItem(0)->text(2) != QLatin1String("1234.567"));
}

void TestCastoWindow::exposureRowShowsMicroseconds()
{
    SensorWindow window(castoSensor());
    window.vShowExposureTime(QStringLiteral("0000000000000006"));
    QCOMPARE(window.poProcessDataItem(1)->text(2), QStringLiteral("1.0000"));
}

void TestCastoWindow::connectsAndShowsTheDistance()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 0012d687")}));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->oProductName(), QStringLiteral("CLP3300"));
    QCOMPARE(bench.window->oVariant().oCode, QStringLiteral("300"));
    QCOMPARE(bench.window->dMaxRange(), 650.0);
    // Fractional parameters come in micrometres.
    QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
    QCOMPARE(bench.doubleValue("HysteresisA1"), 2.0);
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1234.567"); }, 10000));
    QCOMPARE(bench.row(0, 3), QStringLiteral(" mm"));
    // The identification shows the product name it read, and reads the sensor's four ids.
    QCOMPARE(bench.value("ProductNameReadOnly").toString(), QStringLiteral("CLP3300"));
    QCOMPARE(bench.value("FirmwareRevisionReadOnly").toString(), QStringLiteral("FW 2.1.0"));
    QCOMPARE(bench.value("SensorNumberReadOnly").toString(), QStringLiteral("50131234"));
    QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QStringLiteral("30120001"));
    QCOMPARE(bench.value("HardwareRevisionReadOnly").toString(), QStringLiteral("HW 1.0"));
    // The exposure time, read every cycle: 3600 sixths of a microsecond.
    QVERIFY(bench.bRunUntil([&]() { return bench.row(1, 2) == QLatin1String("600.0000"); }, 10000));
    // The simulated measurement lies in the measuring range; the simulated current ends at 21.1 mA.
    QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
    QCOMPARE(doubles->minimum(bench.property("SimulationMeasurementValue")), 10.0);
    QCOMPARE(doubles->maximum(bench.property("SimulationMeasurementValue")), 650.0);
    QCOMPARE(doubles->minimum(bench.property("SimulaionAnalogCurrent")), 0.0);
    QCOMPARE(doubles->maximum(bench.property("SimulaionAnalogCurrent")), 21.1);
    // The thresholds' limits come from the variant's range table.
    QCOMPARE(doubles->minimum(bench.property("HysteresisA1")), 0.005);
    QCOMPARE(doubles->maximum(bench.property("HysteresisA1")), 600.0);
    QCOMPARE(doubles->maximum(bench.property("UpperThresholdA2")), 600.0);
    QCOMPARE(doubles->minimum(bench.property("SwitchingThresholdA1")), 10.0);
    QCOMPARE(doubles->maximum(bench.property("SwitchingThresholdA1")), 650.0);
    const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
    QVERIFY(values && values->size() > 0);
    QCOMPARE(values->oLast().y(), 1234.567);

    QVERIFY(bench.bCommand("status 03"));
    QVERIFY(bench.bRunUntil([&]() { return bench.row(4, 3) == QLatin1String("On"); }, 10000));
    QCOMPARE(bench.row(5, 3), QStringLiteral("On"));
    for (int row = 6; row <= 11; ++row)
        QCOMPARE(bench.row(row, 3), QStringLiteral("Off"));
    QVERIFY(m_oPrompts.isEmpty());
    // A picture of the connected window for a look by eye, when a folder is given.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        bench.window->resize(1400, 900);
        bench.window->show();
        QTest::qWait(1500);
        QVERIFY(bench.window->grab().save(shots + QStringLiteral("/casto-connected.png")));
    }
}

void TestCastoWindow::specialValueAddsOneSample()
{
    Bench bench;
    QVERIFY(bench.bStart({QStringLiteral("distance 7ffffffc")}));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 3) == QLatin1String("No data"); }, 10000));
    const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
    const int samples = values->size();
    QTest::qWait(300);  // several more answers with the same code
    QCOMPARE(values->size(), samples);
    QCOMPARE(values->oLast().y(), 32764999999.0);
}

void TestCastoWindow::silentSensorGoesOfflineWithOneWarning()
{
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand("silent 1"));
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
    QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 5000));
    QTest::qWait(500);
    QCOMPARE(m_oPrompts.size(), 1);
    QCOMPARE(bench.window->data()->poPortCombo->currentText(), QStringLiteral("Offline"));
}

void TestCastoWindow::foreignSensorIsRefused()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--model", "foreign"};
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(!bench.window->isOnline());
    QCOMPARE(m_oPrompts.size(), 1);
}

void TestCastoWindow::drawsTheSignalCurve()
{
    Bench bench;
    bench.oSimArguments = QStringList{"--set", "75:0=01"};  // object information on
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->oCalibrationTable().size(), 1024);
    QVERIFY(bench.bRunUntil([&]() {
        const Utils::ValueOverTime* curve = bench.window->chart()->getData(2);
        return curve && curve->size() > 0;
    }, 30000));
    const Utils::ValueOverTime* curve = bench.window->chart()->getData(2);
    // Distances inside the measuring range, signals of signed bytes.
    for (int i = 0; i < curve->size(); ++i) {
        QVERIFY(curve->pxData()[i] > 0.0 && curve->pxData()[i] < bench.window->dMaxRange());
        QVERIFY(curve->pyData()[i] >= -128.0 && curve->pyData()[i] <= 127.0);
    }
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::identifiesTheVariant_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("analog");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pinFunctions");  // items of PinFunctionA1, A2 and TeachInMode1
    QTest::addColumn<int>("pin2Functions");
    QTest::addColumn<int>("teachModes");
    QTest::addColumn<QString>("threshold");  // the name of SwitchingThresholdA2
    QTest::newRow("analogue") << "CL 300 analogue" << true << false << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance32)
                              << 8 << 8 << 5 << "Switching threshold 2 in mm";
    QTest::newRow("reduced") << "CL 300 reduced" << false << true << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Signal)
                             << 6 << 5 << 3 << "Switching threshold 2      ";
}

void TestCastoWindow::identifiesTheVariant()
{
    QFETCH(QString, model);
    QFETCH(bool, analog);
    QFETCH(bool, reduced);
    QFETCH(int, layout);
    QFETCH(int, pinFunctions);
    QFETCH(int, pin2Functions);
    QFETCH(int, teachModes);
    QFETCH(QString, threshold);
    Bench bench;
    bench.oSimArguments = QStringList{"--model", model};
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->oVariant().bAnalog, analog);
    QCOMPARE(bench.window->oVariant().bReduced, reduced);
    QCOMPARE(int(bench.window->eLayout()), layout);
    QCOMPARE(bPropertyShown(bench.window.get(), "AnalogMode"), analog);
    QCOMPARE(bPropertyShown(bench.window.get(), "PinFunctionA2"), !analog);
    // The reduced variant lacks the extended settings and measures a signal; the others'
    // received-signal curve spans the measuring range.
    QCOMPARE(bPropertyShown(bench.window.get(), "DetectionRangeFar"), !reduced);
    QCOMPARE(bench.window->chart()->plotTitle(0), reduced ? QStringLiteral("Signal") : QStringLiteral("Distance"));
    if (!reduced)
        QCOMPARE(bench.window->chart()->getXMax(2), bench.window->dMaxRange());
    // The reduced variant offers fewer pin functions and teach modes, also after a language
    // change has rebuilt the lists from the catalogue.
    auto* enums = bench.window->data()->poEnumManager;
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(enums->enumNames(find(bench.window.get(), "PinFunctionA1")).size(), pinFunctions);
        QCOMPARE(enums->enumNames(find(bench.window.get(), "PinFunctionA2")).size(), pin2Functions);
        QCOMPARE(enums->enumNames(find(bench.window.get(), "TeachInMode1")).size(), teachModes);
        // The reduced variant's thresholds have no unit: blanks where the unit was.
        QCOMPARE(find(bench.window.get(), "SwitchingThresholdA2")->propertyName(), threshold);
        QCOMPARE(find(bench.window.get(), "LowerThresholdA1")->propertyName().endsWith(QLatin1String("      ")), reduced);
        // The parameters the reduced variant lacks are not read (detection range, index 69).
        QCOMPARE(bench.received().filter(QRegularExpression("^05 .. 26 45 00 00$")).isEmpty(), reduced);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bench.window.get(), &change);
    }
}

void TestCastoWindow::draggedMarksWriteTheirValue()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    SensorWindow* window = bench.window.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* doubles = window->data()->poDoubleManager;
    // The marks show the shown output's switching point and the detection window.
    Utils::ThresholdWindowWidgetUniversal* marks = window->poThresholdWidget(CastoChartProfile::DistancePlot);
    Utils::ThresholdWindowWidgetUniversal* range = window->poThresholdWidget(CastoChartProfile::CurvePlot);
    QVERIFY(marks && range);
    QVERIFY(marks->isMiddleMarkVisible());
    QCOMPARE(marks->getMiddleMark(), doubles->value(find(window, "SwitchingThresholdA1")));

    // The switching point dragged to 150 mm is written at once: 150000 µm to index 60.
    emit marks->emitValueChanged(2, 150.0);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 3C 00 00 00 02 49 F0") == 1; }, 10000));
    QCOMPARE(doubles->value(find(window, "SwitchingThresholdA1")), 150.0);
    QCOMPARE(marks->getMiddleMark(), 150.0);

    // A near limit dragged beyond the far one goes back and nothing is written.
    const int before = bench.writes().size();
    const double nearLimit = doubles->value(find(window, "DetectionRangeNear"));
    const double farLimit = doubles->value(find(window, "DetectionRangeFar"));
    emit range->emitValueChanged(4, farLimit + 5.0);
    QCOMPARE(doubles->value(find(window, "DetectionRangeNear")), nearLimit);
    // Inside the measuring range the near limit is written in whole millimetres to index 69.
    const int inside = int(window->oVariant().dMinRange) + 20;
    const QString frame = QStringLiteral("09 24 45 00 00 %1 %2 %3 %4")
                              .arg(inside >> 24 & 0xFF, 2, 16, QLatin1Char('0'))
                              .arg(inside >> 16 & 0xFF, 2, 16, QLatin1Char('0'))
                              .arg(inside >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
                              .arg(inside & 0xFF, 2, 16, QLatin1Char('0'))
                              .toUpper();
    emit range->emitValueChanged(4, inside);
    QVERIFY2(bench.bRunUntil([&]() { return bench.nWritesOf(frame) == 1; }, 10000),
             qPrintable(bench.writes().join(QLatin1String(" | "))));
    QCOMPARE(bench.writes().size(), before + 1);
    QCOMPARE(doubles->value(find(window, "DetectionRangeNear")), double(inside));

    // Switching to output 2 shows its switching point.
    window->outputCombo()->setCurrentIndex(1);
    QCOMPARE(marks->getMiddleMark(), doubles->value(find(window, "SwitchingThresholdA2")));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestCastoWindow::writesThresholdWithItsRawValue()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.vEdit("SwitchingThresholdA2", 12.5);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf("09 24 3D 00 00 00 00 30 D4") == 1; }, 10000));
    // The fetch before the write, the frame with its check octet, then the write result.
    const QStringList frames = bench.received();
    const int write = frames.indexOf(QStringLiteral("09 54 24 3D 00 00 00 00 30 D4"));
    QVERIFY(write > 0);
    QCOMPARE(frames.at(write - 1), QStringLiteral("02 73 27"));
    QVERIFY(bench.bRunUntil([&]() { return bench.received().mid(write).contains(QStringLiteral("02 52 25")); }, 5000));
    QVERIFY(m_oPrompts.isEmpty());
    // The chart shows the output the threshold belongs to.
    QCOMPARE(bench.window->outputCombo()->currentText(), QStringLiteral("Output 2"));

    // "Read" refills the tree from what the sensor stores.
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setValue(bench.property("SwitchingThresholdA2"), 1.0);
    bench.window->enableTreeDataHandling(true);
    bench.window->vReadAllFromToolbar();
    QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), 12.5);
    QVERIFY(bench.window->isOnline());
    QVERIFY(m_oPrompts.isEmpty());
}

// The sensor's raw 0xFFFF means "not set": the entry keeps the value it has.
void TestCastoWindow::notSetKeepsTheDecimalValue_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<double>("shown");
    QTest::newRow("not set") << QByteArray("0000FFFF") << 1.0;
    QTest::newRow("one above") << QByteArray("00010000") << 65.536;
}

void TestCastoWindow::notSetKeepsTheDecimalValue()
{
    QFETCH(QByteArray, stored);
    QFETCH(double, shown);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QVERIFY(bench.bCommand("set 61 0 " + stored));
    bench.window->enableTreeDataHandling(false);
    bench.window->data()->poDoubleManager->setRange(bench.property("SwitchingThresholdA2"), 0.0, 1e7);
    bench.window->data()->poDoubleManager->setValue(bench.property("SwitchingThresholdA2"), 1.0);
    bench.window->enableTreeDataHandling(true);
    QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA2"), false));
    QCOMPARE(bench.doubleValue("SwitchingThresholdA2"), shown);
    QVERIFY(m_oPrompts.isEmpty());
}

// Tags and revision texts get two more polls before their fetch, the counter threshold three,
// other entries none.
void TestCastoWindow::slowParametersGetMorePolls_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("polls");
    QTest::newRow("tag") << "FunctionTag" << "19" << 3;
    QTest::newRow("firmware") << "FirmwareRevisionReadOnly" << "17" << 3;
    QTest::newRow("counter threshold") << "CounterThreshold" << "9B" << 4;
    QTest::newRow("threshold") << "SwitchingThresholdA2" << "3D" << 1;
}

void TestCastoWindow::slowParametersGetMorePolls()
{
    QFETCH(QString, id);
    QFETCH(QString, index);
    QFETCH(int, polls);
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.window->vStopQuery();
    const int before = bench.received().size();
    bench.window->bReadParameter(id, false);
    // The simulator's log may lag behind the answers.
    QVERIFY(bench.bRunUntil([&]() { return bench.received().mid(before).contains(QStringLiteral("02 73 27")); }, 5000));
    const QStringList frames = bench.received().mid(before);
    const int request = frames.indexOf(QRegularExpression(QStringLiteral("^05 .. 26 %1 00 00$").arg(index)));
    QVERIFY2(request >= 0, qPrintable(frames.join(QLatin1Char('|'))));
    const int fetch = frames.indexOf(QStringLiteral("02 73 27"), request);
    QVERIFY(fetch > request);
    QStringList expected;
    for (int poll = 0; poll < polls; ++poll)
        expected << QStringLiteral("02 70 22");
    QCOMPARE(frames.mid(request + 1, fetch - request - 1), expected);
}

// The reduced variant stores every decimal it has in whole units; the full one in
// micrometres.
void TestCastoWindow::reducedVariantWritesWholeUnits_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("write");
    QTest::newRow("reduced") << "CL 300 reduced" << "09 24 70 00 00 00 00 00 FA";
    QTest::newRow("full") << "CL 300" << "09 24 70 00 00 00 03 D0 90";
}

void TestCastoWindow::reducedVariantWritesWholeUnits()
{
    QFETCH(QString, model);
    QFETCH(QString, write);
    Bench bench;
    bench.oSimArguments = QStringList{"--model", model};
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    bench.vEdit("SimulationMeasurementValue", 250.0);
    QVERIFY(bench.bRunUntil([&]() { return bench.nWritesOf(write) == 1; }, 10000));
    QVERIFY(m_oPrompts.isEmpty());
}

// After a read the reduced variant shows its thresholds and hystereses in whole units.
void TestCastoWindow::readThresholdsShowTheVariantsDecimals_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("decimals");
    QTest::newRow("reduced threshold") << "CL 300 reduced" << "SwitchingThresholdA2" << 0;
    QTest::newRow("reduced hysteresis") << "CL 300 reduced" << "HysteresisA1" << 0;
    QTest::newRow("full threshold") << "CL 300" << "SwitchingThresholdA2" << 3;
}

void TestCastoWindow::readThresholdsShowTheVariantsDecimals()
{
    QFETCH(QString, model);
    QFETCH(QString, id);
    QFETCH(int, decimals);
    Bench bench;
    bench.oSimArguments = QStringList{"--model", model};
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    bench.window->vStopQuery();
    bench.window->bReadParameter(id, false);
    QtDoublePropertyManager* doubles = bench.window->data()->poDoubleManager;
    QVERIFY(bench.bRunUntil([&]() { return doubles->decimals(bench.property(qPrintable(id))) == decimals; }, 5000));
}

// A read-all converts the tags but leaves the identification texts that the connect read;
// a teach read-back falling due meanwhile does nothing (the read-all reads those values).
void TestCastoWindow::readAllLeavesTheIdentification()
{
    Bench bench;
    QVERIFY(bench.bStart());
    QVERIFY(bench.bConnectForWrites());
    QtStringPropertyManager* texts = bench.window->data()->poStringManager;
    QCOMPARE(texts->value(bench.property("SerialNumberReadOnly")), QStringLiteral("30120001"));
    bench.window->enableTreeDataHandling(false);
    texts->setValue(bench.property("SerialNumberReadOnly"), QStringLiteral("x"));
    texts->setValue(bench.property("FunctionTag"), QStringLiteral("x"));
    bench.window->enableTreeDataHandling(true);
    bench.window->buttonClicked(bench.property("TEACHBUTTON2"));
    QVERIFY(bench.bRunUntil([&]() { return bench.window->bTeachPending(); }, 10000));
    const int taught = bench.received().size();
    bench.window->vReadAllFromToolbar();
    QVERIFY(!bench.window->bTeachPending());
    QVERIFY(bench.bRunUntil([&]() { return bench.received().size() > taught; }, 5000));
    QTest::qWait(100);
    const QStringList frames = bench.received().mid(taught);
    QCOMPARE(frames.filter(QRegularExpression(QStringLiteral("^05 .. 26 3D 00 00$"))).size(), 1);
    QCOMPARE(texts->value(bench.property("SerialNumberReadOnly")), QStringLiteral("x"));
    QVERIFY(texts->value(bench.property("FunctionTag")) != QStringLiteral("x"));
    QVERIFY(m_oPrompts.isEmpty());
}

// Loading a settings file while connected identifies the sensor again: its product name is
// kept whether or not it matches, and the file's variant stays.
void TestCastoWindow::loadingSettingsIdentifiesAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("casto.wts"));
    Bench bench;
    QVERIFY(bench.bStart());
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    QCOMPARE(bench.window->oProductName(), QStringLiteral("CLP3300"));
    QVERIFY(ChartSettingsFile(bench.window.get(), bench.window->oSettingsProfile()).bWrite(path));
    QVERIFY(bench.bCommand("set 18 0 58 59 5A 31"));  // "XYZ1"
    const int before = bench.received().size();
    QVERIFY(bench.window->bOpenSettings(path));
    bench.window->vSettingsLoaded();
    QVERIFY(bench.received().mid(before).contains(QStringLiteral("05 57 26 12 00 00")));
    QCOMPARE(bench.window->oProductName(), QStringLiteral("XYZ1"));
    QVERIFY(!bench.window->bReduced());
    QVERIFY(bench.window->isOnline());
    // Offline nothing is asked.
    bench.window->actionConnectSensor(0);
    QVERIFY(!bench.window->isOnline());
    const int offline = bench.received().size();
    bench.window->vSettingsLoaded();
    QTest::qWait(50);
    QCOMPARE(bench.received().size(), offline);
}

QTEST_MAIN(TestCastoWindow)
