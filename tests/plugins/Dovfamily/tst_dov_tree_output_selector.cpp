#include "tst_dov_tree.h"
#include "DovLaserPower.h"
#include "DovTreeReader.h"

void TestDovTree::outputSelectorMovesTheMarks()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    setSwitchingOutput(window, 3, 0, 20.0, 10.0);
    Utils::ThresholdWindowWidget* marks = window->chartPanel()->thresholdWidget();
    QVERIFY(marks);

    // The LED of output 3 selects it; its switching point is the upper mark, alone.
    window->outputActions().at(2)->setEnabled(true);
    window->outputActions().at(2)->trigger();
    QCOMPARE(window->chartPanel()->outputCombo()->currentIndex(), 2);
    QCOMPARE(marks->getUpperMark(), 20.0);
    QVERIFY(marks->isUpperMarkVisible());
    QVERIFY(!marks->isLowerMarkVisible());

    // In window mode both marks frame the window.
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("A3TeachMode"), 1);
    window->enableTreeDataHandling(true);
    window->chartPanel()->outputCombo()->setCurrentIndex(0);
    window->chartPanel()->outputCombo()->setCurrentIndex(2);
    QCOMPARE(marks->getLowerMark(), 15.0);
    QCOMPARE(marks->getUpperMark(), 25.0);
    QVERIFY(marks->isLowerMarkVisible());
    QCOMPARE(window->chartPanel()->thresholdManager()->low(3, 0), 15.0);
    // A picture of the window for a look by eye, on request.
    const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
    if (!shots.isEmpty()) {
        window->resize(1100, 760);
        QVERIFY(window->grab().save(shots + QStringLiteral("/dov-tesk-window-marks.png")));
    }

    // An output that is no switching output shows no marks.
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("A3PinFunction"), 2);
    window->enableTreeDataHandling(true);
    window->chartPanel()->outputCombo()->setCurrentIndex(0);
    window->chartPanel()->outputCombo()->setCurrentIndex(2);
    QVERIFY(!marks->isUpperMarkVisible());
    QVERIFY(!marks->isLowerMarkVisible());
}

void TestDovTree::markDraggedOnTheChart()
{
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    setSwitchingOutput(window, 2, 1, 20.0, 10.0);
    window->chartPanel()->outputCombo()->setCurrentIndex(1);
    // The lower mark released at 10 mm: the window is 10 .. 25.
    emit window->chartPanel()->thresholdWidget()->emitValueChanged(0, 10.0);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio2_window_size_mm=15\""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /usrio2_switch_dist_mm=17.5\""), 5000));
    QCOMPARE(value(window, QStringLiteral("A2SwitchingPoint")).toDouble(), 17.5);
}

void TestDovTree::pinFunctionBringsItsOutputToTheChart_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<bool>("teachRead");
    QTest::addColumn<int>("selected");
    // Output 3 of the simulated sensor is an input, output 2 a switching output.
    QTest::newRow("switching output") << 3 << 0 << false << true << 2;
    QTest::newRow("input") << 2 << 1 << false << false << 1;
    QTest::newRow("switching output under the overlay") << 3 << 0 << true << false << 0;
    QTest::newRow("input under the overlay") << 2 << 1 << true << false << 0;
}

void TestDovTree::pinFunctionBringsItsOutputToTheChart()
{
    QFETCH(int, output);
    QFETCH(int, entry);
    QFETCH(bool, overlay);
    QFETCH(bool, teachRead);
    QFETCH(int, selected);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    const QString prefix = QStringLiteral("A%1").arg(output);
    QVERIFY(bRequestWaiters(window, overlay));
    window->enableTreeDataHandling(false);
    tree.vSetItem(prefix + QStringLiteral("TeachMode"), 1);
    tree.vSetDouble(prefix + QStringLiteral("SwitchingPoint"), 20.0);
    window->enableTreeDataHandling(true);
    window->chartPanel()->outputCombo()->setCurrentIndex(0);
    const int before = bench.requests().size();

    edit(window, prefix + QStringLiteral("PinFunction"), entry);
    const QString readBack = QStringLiteral("get /get_usrio%1_pin_function").arg(output);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(readBack), 5000));
    QTRY_VERIFY(bench.requests().mid(before).contains(readBack));
    QTRY_VERIFY(window->isTreeDataHandling());
    const QStringList sent = bench.requests().mid(before);
    const QString teach = QStringLiteral("get /get_usrio%1_teach_mode").arg(output);
    QVERIFY2(sent.contains(teach) == teachRead, qPrintable(sent.join(QLatin1String(" | "))));
    if (teachRead) {
        // The teach mode is read after the pin function, as the sensor holds it (switching
        // point); the chart shows the output's switching point alone.
        QVERIFY(sent.indexOf(teach) > sent.indexOf(readBack));
        QCOMPARE(value(window, prefix + QStringLiteral("TeachMode")).toInt(), 0);
        Utils::ThresholdWindowWidget* marks = window->chartPanel()->thresholdWidget();
        QCOMPARE(marks->getUpperMark(), 20.0);
        QVERIFY(marks->isUpperMarkVisible());
        QVERIFY(!marks->isLowerMarkVisible());
    } else {
        QCOMPARE(value(window, prefix + QStringLiteral("TeachMode")).toInt(), 1);
    }
    QCOMPARE(window->chartPanel()->outputCombo()->currentIndex(), selected);
    if (overlay)
        window->overlay()->vHide();
}

void TestDovTree::pinFunctionShowsOrHidesTheMarks_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("overlay");
    // Output 3 of the simulated sensor is an input, output 2 a switching output; the chart
    // shows the output before its pin function changes.
    QTest::newRow("input") << 2 << 0 << 1 << false;
    QTest::newRow("input under the overlay") << 2 << 0 << 1 << true;
    QTest::newRow("switching output") << 3 << 1 << 0 << false;
    QTest::newRow("switching output under the overlay") << 3 << 1 << 0 << true;
}

void TestDovTree::pinFunctionShowsOrHidesTheMarks()
{
    QFETCH(int, output);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, overlay);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    const QString prefix = QStringLiteral("A%1").arg(output);
    QVERIFY(bRequestWaiters(window, overlay));
    setSwitchingOutput(window, output, 0, 20.0, 10.0);
    window->enableTreeDataHandling(false);
    tree.vSetItem(prefix + QStringLiteral("PinFunction"), from);
    window->enableTreeDataHandling(true);
    window->chartPanel()->outputCombo()->setCurrentIndex(output - 1);
    Utils::ThresholdWindowWidget* marks = window->chartPanel()->thresholdWidget();
    QCOMPARE(marks->isUpperMarkVisible(), from == 0);

    edit(window, prefix + QStringLiteral("PinFunction"), to);
    const QString readBack = QStringLiteral("get /get_usrio%1_pin_function").arg(output);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(readBack), 5000));
    QTRY_VERIFY(window->isTreeDataHandling());
    QTRY_COMPARE(value(window, prefix + QStringLiteral("PinFunction")).toInt(), to);
    QCOMPARE(window->chartPanel()->outputCombo()->currentIndex(), output - 1);
    // A switching output (in switching-point mode): its switching point alone; any other
    // function: no marks, parked out of reach.
    QCOMPARE(marks->isUpperMarkVisible(), to == 0);
    QVERIFY(!marks->isLowerMarkVisible());
    QCOMPARE(marks->getUpperMark(), to == 0 ? 20.0 : 10000.0);
    QCOMPARE(window->treeWriter()->oMarks(output).dMaximum, to == 0 ? 20.0 : 10000.0);
    if (overlay)
        window->overlay()->vHide();
}

void TestDovTree::readersLeaveTheTreeAsTheyFoundIt_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("handling");
    QTest::newRow("answered, tree connected") << true << true;
    QTest::newRow("answered, tree disconnected by the caller") << true << false;
    QTest::newRow("unanswered, tree connected") << false << true;
    QTest::newRow("unanswered, tree disconnected by the caller") << false << false;
}

void TestDovTree::readersLeaveTheTreeAsTheyFoundIt()
{
    QFETCH(bool, answered);
    QFETCH(bool, handling);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    const DovReader reader{QStringLiteral("calculation mode"),
                           answered ? std::string("get /get_calc_mode") : std::string("get /get_no_such_value"),
                           answered ? QStringLiteral("OK:calc_mode=[0-9]{1,1}") : QStringLiteral("OK:no_such_value=(.*)"),
                           1, DovReader::Conversion::CalcMode, QStringLiteral("EvaluationMethodNEW"), QString()};
    window->enableTreeDataHandling(handling);
    QCOMPARE(window->treeReader()->bRead(reader), answered);
    QCOMPARE(window->isTreeDataHandling(), handling);
    window->enableTreeDataHandling(true);
}

void TestDovTree::olderRowsOnTheWire_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("frequency entry 0") << "Frequency" << 0 << QStringList{"get /freq=1000 "};
    QTest::newRow("frequency entry 3") << "Frequency" << 3 << QStringList{"get /freq=15000 "};
    QTest::newRow("maximum exposure 7, laser on")
        << "MaxExposureTime" << 7 << QStringList{"get /regulator=3 ", "set_meas_freq=20000 "};
    QTest::newRow("laser on") << "LaserState" << 0 << QStringList{"get /activate_laser "};
    QTest::newRow("analogue mode") << "AnalogMode" << 1 << QStringList{"get /anaout_mode=11"};
    QTest::newRow("encoder reset") << "EncoderReset" << 0 << QStringList{"get /clear_encoder", "get /get_enc_rshift"};
}

void TestDovTree::olderRowsOnTheWire()
{
    QFETCH(QString, id);
    QFETCH(int, entry);
    QFETCH(QStringList, expected);
    DovBench bench;
    SensorWindow* window = connectedTesk(bench);
    QVERIFY(window);
    PropertyAccess tree(window);
    window->enableTreeDataHandling(false);
    tree.vSetItem(QStringLiteral("Laser"), 2);
    window->enableTreeDataHandling(true);
    // Items of sensors this catalogue entry does not list are made for the row.
    QtProperty* property = item(window, id);
    if (!property) {
        property = window->data()->poEnumManager->addProperty(id);
        property->setPropertyId(id);
    }
    const int before = bench.requests().size();
    window->dispatcher()->vPropertyChanged(property, entry);
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(expected.last()), 5000));
    QStringList sent = bench.requests().mid(before);
    sent.removeAll(QStringLiteral("get /peak "));
    for (int io = 1; io <= 4; ++io)
        sent.removeAll(QStringLiteral("get /get_usr_io%1").arg(io));
    QCOMPARE(sent, expected);
}

void TestDovTree::activationShowsTheNewestData_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("follows");
    QTest::newRow("activated with live data") << true << true << true;
    QTest::newRow("activated without live data") << false << true << false;
    QTest::newRow("deactivated with live data") << true << false << false;
}

void TestDovTree::activationShowsTheNewestData()
{
    QFETCH(bool, live);
    QFETCH(bool, active);
    QFETCH(bool, follows);
    DovBench bench;
    SensorWindow* window = bench.window("DOV");
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    for (int i = 0; i < 20; ++i)
        chart->vAppendData(0, i, true, -65000, false, -1, now - 1000.0 * (20 - i));
    window->liveDataAction()->setChecked(live);
    // The user paged back in the history: the chart no longer follows new data.
    chart->enablePlotting(false);
    bench.plugin->setWindowActive(active);
    QCOMPARE(chart->isPlottingEnabled(), follows);
}

void TestDovTree::outputLedsPerModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("leds");
    QTest::newRow("TESK") << "TESK" << 4;
    QTest::newRow("Tolk") << "Tolk" << 2;
    QTest::newRow("DOV") << "DOV" << 4;
}

void TestDovTree::outputLedsPerModel()
{
    QFETCH(QString, model);
    QFETCH(int, leds);
    DovBench bench;
    SensorWindow* window = bench.window(model.toLatin1().constData());
    QCOMPARE(window->outputActions().size(), 4);
    for (int i = 0; i < 4; ++i) {
        QAction* led = window->outputActions().at(i);
        QCOMPARE(led->objectName(), QStringLiteral("actionOutput_%1").arg(i + 1));
        QCOMPARE(led->isVisible(), i < leds);
        QVERIFY(window->operationsToolBar()->actions().contains(led));
        // Each LED is a picture; a tool button whose icon file is missing shows its text.
        QVERIFY2(!led->icon().pixmap(QSize(25, 25)).isNull(), qPrintable(led->objectName()));
    }
}

void TestDovTree::treeFromMeasurementHead_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("laserPower");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("regulator");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<int>>("entries");
    // Start: every listed item at entry 0 (TESK) or as below.
    QTest::newRow("DOV") << "DOV" << 10 << 10000 << 2 << 2 << QStringList{"Laser", "Frequency", "Algorithm", "Regulator"}
                         << QList<int>{1, 2, 2, 2};
    QTest::newRow("DOV 24000 Hz") << "DOV" << 5 << 24000 << 1 << 1
                                  << QStringList{"Laser", "Frequency", "Algorithm", "Regulator"}
                                  << QList<int>{0, 5, 1, 1};
    QTest::newRow("DOV regulator 1 at laser entry 2") << "DOV" << 15 << 5000 << 0 << 1
                                                      << QStringList{"Laser", "Frequency", "Regulator"}
                                                      << QList<int>{2, 1, 0};
    QTest::newRow("DOV values without an entry keep the tree") << "DOV" << 0 << 40000 << 7 << 4
                                                               << QStringList{"Laser", "Frequency", "Algorithm", "Regulator"}
                                                               << QList<int>{-1, -1, -1, -1};
    QTest::newRow("TESK") << "TESK" << 10 << 10000 << 2 << 2 << QStringList{"EvaluationMethod", "Regulator"}
                          << QList<int>{2, 2};
}

void TestDovTree::treeFromMeasurementHead()
{
    QFETCH(QString, model);
    QFETCH(int, laserPower);
    QFETCH(int, rate);
    QFETCH(int, algorithm);
    QFETCH(int, regulator);
    QFETCH(QStringList, ids);
    QFETCH(QList<int>, entries);
    DovBench bench;
    SensorWindow* window = bench.window(model.toLatin1().constData());
    // Ten laser power steps: the laser entries 0 .. 10.
    window->laserPower()->vBuildEntries(10);
    PropertyAccess tree(window);
    QList<int> before;
    for (const QString& id : ids) {
        QVERIFY2(tree.bHas(id), qPrintable(id));
        before << tree.nValue(id);
    }
    DovHead head;
    head.nLaserPower = quint16(laserPower);
    head.nMeasuringRate = quint16(rate);
    head.nAlgorithm = quint8(algorithm);
    head.nRegulator = quint8(regulator);
    head.nTemperature = 41;
    head.oFirmware = QStringLiteral("V3.52");
    const int requests = window->dispatcher()->bHasPending();
    window->vUpdateTreeFromHead(head);
    for (int i = 0; i < ids.size(); ++i)
        QVERIFY2(tree.nValue(ids.at(i)) == (entries.at(i) < 0 ? before.at(i) : entries.at(i)),
                 qPrintable(ids.at(i) + QLatin1String(" = ") + QString::number(tree.nValue(ids.at(i)))));
    if (model == QLatin1String("DOV"))
        QCOMPARE(tree.oValue(item(window, QStringLiteral("Firmware"))).toString(), QStringLiteral("V3.52"));
    // Taken from the sensor: nothing goes back to it, and edits are handled again afterwards.
    QCOMPARE(int(window->dispatcher()->bHasPending()), requests);
    QVERIFY(window->isTreeDataHandling());
}

void TestDovTree::manualSensorConfig_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("locked");
    QTest::newRow("DOV") << "DOV" << QStringList{"Laser", "Frequency", "Algorithm"};
    QTest::newRow("TESK") << "TESK" << QStringList{"Laser", "MeasuringRateRuna", "EvaluationMethod"};
    QTest::newRow("Tolk") << "Tolk" << QStringList{};
}

void TestDovTree::manualSensorConfig()
{
    QFETCH(QString, model);
    QFETCH(QStringList, locked);
    DovBench bench;
    SensorWindow* window = bench.window(model.toLatin1().constData());
    const QList<QtProperty*> all = window->oCollectSubProperties(window->data()->poRootProperty);
    QList<QtProperty*> enabledBefore;
    for (QtProperty* property : all)
        if (property->isEnabled())
            enabledBefore << property;
    window->enableManualSensorConfig(false);
    QList<QtProperty*> enabledAfter;
    for (QtProperty* property : all)
        if (property->isEnabled())
            enabledAfter << property;
    for (const QString& id : locked) {
        QtProperty* property = item(window, id);
        QVERIFY2(enabledBefore.contains(property), qPrintable(id));
        enabledBefore.removeAll(property);
        QVERIFY2(!property->isEnabled(), qPrintable(id));
    }
    // Nothing else is locked.
    QCOMPARE(enabledAfter, enabledBefore);
    window->enableManualSensorConfig(true);
    for (const QString& id : locked)
        QVERIFY2(item(window, id)->isEnabled(), qPrintable(id));
}
