// The Delvo2 measured values offline: the process-data answer by unit (fields, special codes,
// all-zero answers, status bits), the object answer, millimetre and inch conversions with the
// stops of dragged marks, and the rows and plots of a window that shows them.
#include "ChartExportPreview.h"
#include "Delvo2LiveView.h"
#include "Delvo2ObjectAnswer.h"
#include "Delvo2ProcessData.h"
#include "Delvo2UnitRanges.h"
#include "Delvo2Units.h"
#include "SensorWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QLoggingCategory>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

using Field = Delvo2ProcessData::Field;

// A process-data answer: header 03 xx 22, lead, the four field bytes 4-7, byte 8, status byte.
QString answer(const char* bytes4to8, const char* status = "00")
{
    return QStringLiteral("031122") + QStringLiteral("01") + QLatin1String(bytes4to8) + QLatin1String(status);
}

// The window with its waiting edits open to the test.
class UnitWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    using SensorWindow::oTakePendingChanges;
};

Morlix::SensorBasic delvoSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("DLVX618");
    return sensor;
}

} // namespace

class TestDelvo2Measurement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    void processDataFields_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("distance");   // value or row text
        QTest::addColumn<QString>("speed");      // value, row text or "absent"
        QTest::addColumn<QString>("intensity");  // value, row text or "absent"

        QTest::newRow("mm 1000") << 0 << answer("000003e800") << "1000" << "absent" << "absent";
        QTest::newRow("inch tenths") << 1 << answer("000003e800") << "100" << "absent" << "absent";
        QTest::newRow("inch tenths truncate") << 1 << answer("0000000f00") << "1" << "absent" << "absent";
        QTest::newRow("32-bit above signed range reads 0") << 0 << answer("9000000000") << "0" << "absent" << "absent";
        QTest::newRow("unit 2 fields") << 2 << answer("0186a0fffe") << "100000" << "-2" << "absent";
        QTest::newRow("unit 3 fields") << 3 << answer("07d07fff2a") << "2000" << "32767" << "42";
        QTest::newRow("unit 3 speed minimum") << 3 << answer("07d0800001") << "2000" << "-32768" << "1";
        QTest::newRow("no data 32") << 0 << answer("7ffffffc00") << "No data" << "absent" << "absent";
        QTest::newRow("too far 32") << 0 << answer("7ffffff800") << "Object too far" << "absent" << "absent";
        QTest::newRow("too near 32") << 0 << answer("8000000800") << "Object too near" << "absent" << "absent";
        QTest::newRow("no data 24") << 2 << answer("7ffffc0005") << "No data" << "5" << "absent";
        QTest::newRow("too far 24") << 2 << answer("7ffff80005") << "Object too far" << "5" << "absent";
        QTest::newRow("too near 24") << 2 << answer("8000080005") << "Object too near" << "5" << "absent";
        QTest::newRow("no data 16, speed and intensity decoded") << 3 << answer("7ffc001005") << "No data" << "16"
                                                                   << "5";
        QTest::newRow("too far 16") << 3 << answer("fffe001005") << "Object too far" << "16" << "5";
        QTest::newRow("speed codes") << 3 << answer("03e87ffc05") << "1000" << "No data" << "5";
        QTest::newRow("speed too far") << 3 << answer("03e87ff805") << "1000" << "Object too far" << "5";
        QTest::newRow("speed too near") << 3 << answer("03e8800805") << "1000" << "Object too near" << "5";
        QTest::newRow("intensity no data") << 3 << answer("03e80001ff") << "1000" << "1" << "No data";
        QTest::newRow("intensity too far") << 3 << answer("03e80001fe") << "1000" << "1" << "Object too far";
        QTest::newRow("intensity too near") << 3 << answer("03e8000100") << "1000" << "1" << "Object too near";
        QTest::newRow("upper-case digits") << 0 << answer("7FFFFFFC00") << "No data" << "absent" << "absent";
    }

    void processDataFields()
    {
        QFETCH(int, unit);
        QFETCH(QString, hex);
        Delvo2ProcessData decoder;
        const Delvo2ProcessData::Sample sample = decoder.oDecode(hex, unit);
        QVERIFY(sample.bDecoded);
        QFETCH(QString, distance);
        QFETCH(QString, speed);
        QFETCH(QString, intensity);
        const QString shown[] = {distance, speed, intensity};
        for (int field = 0; field < Delvo2ProcessData::Fields; ++field) {
            const Delvo2ProcessData::Value& value = sample.aValues[field];
            if (shown[field] == QLatin1String("absent")) {
                QVERIFY(!value.bPresent);
                continue;
            }
            QVERIFY(value.bPresent);
            bool number = false;
            const qint64 expectedValue = shown[field].toLongLong(&number);
            QCOMPARE(value.bValid, number);
            if (number)
                QCOMPARE(value.nValue, expectedValue);
            else
                QCOMPARE(value.oRowText, shown[field]);
        }
    }

    // Only the first special code of an answer adds a no-value sample; a threshold change
    // suppresses it for the next answer.
    void noValueSampleOncePerAnswer()
    {
        Delvo2ProcessData decoder;
        Delvo2ProcessData::Sample sample = decoder.oDecode(answer("7ffc7ffcff"), 3);
        QVERIFY(sample.aValues[Field::Distance].bNoValueSample);
        QVERIFY(!sample.aValues[Field::Speed].bNoValueSample);
        QVERIFY(!sample.aValues[Field::Intensity].bNoValueSample);
        QCOMPARE(sample.aValues[Field::Distance].oMarkerText, QStringLiteral("No data"));
        QCOMPARE(sample.aValues[Field::Speed].oMarkerText, QStringLiteral("No data"));

        sample = decoder.oDecode(answer("03e87ff805"), 3);
        QVERIFY(sample.aValues[Field::Speed].bNoValueSample);
        QCOMPARE(sample.aValues[Field::Speed].oMarkerText, QStringLiteral("Obj. too far"));

        decoder.vSuppressNoValueSample();
        sample = decoder.oDecode(answer("03e87ff805"), 3);
        QVERIFY(!sample.aValues[Field::Speed].bValid);
        QVERIFY(!sample.aValues[Field::Speed].bNoValueSample);
        sample = decoder.oDecode(answer("03e87ff805"), 3);
        QVERIFY(sample.aValues[Field::Speed].bNoValueSample);
    }

    // All-zero data repeat the last values; in unit 3 the second in a row is "too near".
    void zeroAnswersRepeatTheLastValues_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("first");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<bool>("secondTooNear");
        QTest::newRow("mm") << 0 << answer("000003e800") << qint64(1000) << false;
        QTest::newRow("inch keeps the stored value whole") << 1 << answer("000003e800") << qint64(100) << false;
        QTest::newRow("unit 3") << 3 << answer("03e8000105") << qint64(1000) << true;
    }

    void zeroAnswersRepeatTheLastValues()
    {
        QFETCH(int, unit);
        QFETCH(QString, first);
        QFETCH(qint64, shown);
        QFETCH(bool, secondTooNear);
        Delvo2ProcessData decoder;
        QCOMPARE(decoder.oDecode(first, unit).aValues[Field::Distance].nValue, shown);
        // Lead, fields and status all zero.
        const QString zero = QStringLiteral("031122") + QString(14, QLatin1Char('0'));
        Delvo2ProcessData::Sample sample = decoder.oDecode(zero, unit);
        QVERIFY(sample.aValues[Field::Distance].bValid);
        QCOMPARE(sample.aValues[Field::Distance].nValue, shown);
        QCOMPARE(decoder.nZeroAnswers(), 1);
        sample = decoder.oDecode(zero, unit);
        QCOMPARE(!sample.aValues[Field::Distance].bValid, secondTooNear);
        if (secondTooNear)
            QCOMPARE(sample.aValues[Field::Distance].oRowText, QStringLiteral("Object too near"));
        else
            QCOMPARE(sample.aValues[Field::Distance].nValue, shown);
        // A measured answer resets the count.
        decoder.oDecode(first, unit);
        QCOMPARE(decoder.nZeroAnswers(), 0);
    }

    void malformedAnswersNotDecoded_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::newRow("short") << QStringLiteral("031122010000");
        QTest::newRow("long") << answer("000003e800") + QStringLiteral("00");
        QTest::newRow("not hexadecimal") << QStringLiteral("0311220100zz03e80000");
        QTest::newRow("empty") << QString();
    }

    void malformedAnswersNotDecoded()
    {
        QFETCH(QString, hex);
        Delvo2ProcessData decoder;
        decoder.oDecode(answer("000003e800"), 0);
        QVERIFY(!decoder.oDecode(hex, 0).bDecoded);
        QCOMPARE(decoder.nStored(Field::Distance), qint64(1000));
    }

    void statusBits_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<bool>>("bits");
        QTest::newRow("0x03") << "03" << QList<bool>{true, true, false, false, false, false, false, false};
        QTest::newRow("0x80") << "80" << QList<bool>{false, false, false, false, false, false, false, true};
        QTest::newRow("0xa5") << "A5" << QList<bool>{true, false, true, false, false, true, false, true};
    }

    void statusBits()
    {
        QFETCH(QString, status);
        QFETCH(QList<bool>, bits);
        Delvo2ProcessData decoder;
        const Delvo2ProcessData::Sample sample = decoder.oDecode(answer("000003e800", status.toLatin1().constData()), 0);
        for (int bit = 0; bit < 8; ++bit)
            QCOMPARE(sample.bStatusBit(bit), bits.at(bit));
    }

    void objectAnswer_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QList<double>>("distances");
        QTest::addColumn<QStringList>("codes");
        const QStringList codes = {QString(), QString(), QStringLiteral("Object too far"), QStringLiteral("Object too close")};
        // A code below 80000000 is a number as well; one above reads 0.
        QTest::newRow("mm") << 0 << QList<double>{1000.0, 2000.0, 2147483640.0, 0.0} << codes;
        QTest::newRow("inch") << 1 << QList<double>{1000.0 / 25.4, 2000.0 / 25.4, 2147483640.0 / 25.4, 0.0} << codes;
    }

    void objectAnswer()
    {
        QFETCH(int, unit);
        QFETCH(QList<double>, distances);
        QFETCH(QStringList, codes);
        const QString hex = QStringLiteral("270027") + QStringLiteral("00000000") + QStringLiteral("02")
                            + QStringLiteral("000003e8000007d07ffffff880000008") + QStringLiteral("000000ff")
                            + QStringLiteral("00000028") + QStringLiteral("00000007") + QStringLiteral("0000000a");
        QCOMPARE(hex.size(), int(Delvo2ObjectAnswer::AnswerDigits));
        const Delvo2ObjectAnswer objects = Delvo2ObjectAnswer::oDecode(hex, unit);
        QVERIFY(objects.bDecoded);
        QCOMPARE(objects.nSelected, 2);
        QCOMPARE(objects.oObjects.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QVERIFY(qAbs(objects.oObjects.at(k).dDistance - distances.at(k)) < 1e-6);
            QCOMPARE(objects.oObjects.at(k).oCodeText, codes.at(k));
        }
        QCOMPARE(objects.oSeconds(), (QList<double>{0.0, 40.0, 7.0, 10.0}));
        QVERIFY(!Delvo2ObjectAnswer::oDecode(hex.left(78), unit).bDecoded);
    }

    void unitConversion_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<double>("inch");
        QTest::newRow("25.4 mm") << 25.4 << 1.0;
        QTest::newRow("1000 mm") << 1000.0 << 39.37007874015748;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("negative") << -254.0 << -10.0;
    }

    void unitConversion()
    {
        QFETCH(double, mm);
        QFETCH(double, inch);
        QVERIFY(qAbs(Delvo2Units::dConvert(mm, false) - inch) < 1e-9);
        QCOMPARE(Delvo2Units::dConvert(inch, true), double(qRound(mm)));
    }

    // Millimetres to inches and back give every whole millimetre value again.
    void wholeMillimetresRoundTrip()
    {
        for (int mm : {1, 5, 50, 100, 127, 999, 2500, 6000, 90000, 100000})
            QCOMPARE(Delvo2Units::dConvert(Delvo2Units::dConvert(mm, false), true), double(mm));
        // Halves go up.
        QCOMPARE(Delvo2Units::dConvert(1.5 / 25.4, true), 2.0);
    }

    void switchingMarkStops_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("dragged");
        QTest::addColumn<int>("stop");
        QTest::newRow("mm inside") << 0 << 120.4 << 120;
        QTest::newRow("mm below minimum") << 0 << 10.0 << 50;
        QTest::newRow("mm beyond maximum") << 0 << 150000.0 << 100000;
        QTest::newRow("unit 3 is millimetres") << 3 << 150000.0 << 100000;
        QTest::newRow("inch inside") << 1 << 120.6 << 121;
        QTest::newRow("inch beyond maximum: one below") << 1 << 5000.0 << 3936;
        QTest::newRow("inch below minimum") << 1 << 0.2 << 1;
    }

    void switchingMarkStops()
    {
        QFETCH(int, unit);
        QFETCH(double, dragged);
        QFETCH(int, stop);
        QCOMPARE(Delvo2Units::nClampSwitching(dragged, 50, 100000, unit), stop);
    }

    void detectionMarkStops()
    {
        QCOMPARE(Delvo2Units::dClampDetection(700.4, 100001, 50, 0), 700.0);
        QCOMPARE(Delvo2Units::dClampDetection(200000, 100001, 50, 0), 100001.0);
        QCOMPARE(Delvo2Units::dClampDetection(3, 100001, 50, 0), 50.0);
        // The minimum wins where the two cross.
        QCOMPARE(Delvo2Units::dClampDetection(3, 20, 50, 0), 50.0);
        QVERIFY(qAbs(Delvo2Units::dClampDetection(0, 3937, 50, 1) - 50 / 25.4) < 1e-9);
    }

    void marksChangeParameters_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<uint>("type");
        QTest::addColumn<double>("dragged");
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("mark");
        // The switching point counts whole: 100.6 is 100.
        QTest::newRow("upper width") << 0 << 1u << 120.0 << 1 << "UpperThresholdA1" << 20.0 << 120.0;
        QTest::newRow("lower width") << 0 << 0u << 80.2 << 1 << "LowerThresholdA1" << 20.0 << 80.0;
        QTest::newRow("switching point of output 2") << 0 << 2u << 2500.4 << 2 << "SwitchingThresholdA2" << 2500.0 << 2500.0;
        QTest::newRow("switching point stops at the maximum") << 0 << 2u << 200000.0 << 1 << "SwitchingThresholdA1" << 100000.0
                                                               << 100000.0;
        QTest::newRow("inch: one below the converted maximum") << 1 << 2u << 5000.0 << 1 << "SwitchingThresholdA1" << 3936.0
                                                                << 3936.0;
        QTest::newRow("other mark") << 0 << 3u << 10.0 << 1 << "" << 0.0 << 10.0;
    }

    void marksChangeParameters()
    {
        QFETCH(int, unit);
        QFETCH(uint, type);
        QFETCH(double, dragged);
        QFETCH(int, output);
        QFETCH(QString, id);
        QFETCH(double, value);
        QFETCH(double, mark);
        const Delvo2Units::MarkChange change = Delvo2Units::oSwitchingMark(type, dragged, 100.6, output, 50, 100000, unit);
        QCOMPARE(change.oId, id);
        if (!id.isEmpty()) {
            QCOMPARE(change.dValue, value);
            QCOMPARE(change.dMark, mark);
        }
    }

    void detectionMarksChangeTheRange()
    {
        Delvo2Units::MarkChange change = Delvo2Units::oDetectionMark(4, 700.4, 100001, 50, 0);
        QCOMPARE(change.oId, QStringLiteral("DetectionRangeNear"));
        QCOMPARE(change.dValue, 700.0);
        change = Delvo2Units::oDetectionMark(5, 200000, 100001, 50, 0);
        QCOMPARE(change.oId, QStringLiteral("DetectionRangeFar"));
        QCOMPARE(change.dValue, 100001.0);
        QVERIFY(Delvo2Units::oDetectionMark(2, 700, 100001, 50, 0).oId.isEmpty());
    }

    // The window's rows and plots show what the decoders found.
    void windowShowsSamples()
    {
        SensorWindow window(delvoSensor());
        Delvo2LiveView view(window);
        Delvo2ProcessData decoder;
        Utils::Charts::GenericChart* chart = window.chart();
        const int distancePlot = window.nPlotOf(QStringLiteral("distance"));
        const int speedPlot = window.nPlotOf(QStringLiteral("speed"));
        const int before = chart->getData(distancePlot)->size();

        view.vShowSample(decoder.oDecode(answer("03e8fffe2a", "03"), 3), QStringLiteral(" mm "), QStringLiteral("mm/s"));
        QCOMPARE(window.poProcessDataItem(0)->text(2), QStringLiteral("1000"));
        QCOMPARE(window.poProcessDataItem(0)->text(3), QStringLiteral(" mm "));
        QCOMPARE(window.poProcessDataItem(1)->text(2), QStringLiteral("-2"));
        QCOMPARE(window.poProcessDataItem(2)->text(2), QStringLiteral("42"));
        QCOMPARE(chart->getData(distancePlot)->size(), before + 1);
        QCOMPARE(chart->getData(distancePlot)->oLast().y(), 1000.0);
        QCOMPARE(chart->getData(speedPlot)->oLast().y(), -2.0);
        for (int row = 3; row <= 10; ++row)
            QCOMPARE(window.poProcessDataItem(row)->text(3), row <= 4 ? QStringLiteral("On") : QStringLiteral("Off"));

        view.vShowSample(decoder.oDecode(answer("7ffc00052a"), 3), QStringLiteral(" mm "), QStringLiteral("mm/s"));
        QCOMPARE(window.poProcessDataItem(0)->text(3), QStringLiteral("No data"));
        QCOMPARE(window.poProcessDataItem(0)->text(2), QString());
        QCOMPARE(chart->getData(distancePlot)->oLast().y(), double(Delvo2LiveView::NoValueSample));
        QCOMPARE(window.poProcessDataItem(1)->text(2), QStringLiteral("5"));
        for (int row = 3; row <= 10; ++row)
            QCOMPARE(window.poProcessDataItem(row)->text(3), QStringLiteral("Off"));
    }

    void exportColumnsByUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("preview");
        // Every plot holds one sample: distance 1000, speed -2, intensity 42.
        QTest::newRow("mm: distance only") << 0 << QStringList{"Signal", "1000.00"};
        QTest::newRow("inch: distance only") << 1 << QStringList{"Signal", "1000.00"};
        QTest::newRow("unit 2: distance and speed") << 2 << QStringList{"Signal,Speed", "1000.00,-2.00"};
        QTest::newRow("unit 3: distance, speed and intensity")
            << 3 << QStringList{"Signal,Speed,Intensity", "1000.00,-2.00,42.00"};
    }
    void exportColumnsByUnit()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, preview);
        SensorWindow window(delvoSensor());
        PropertyAccess(&window).vSetItem(QStringLiteral("MesurementUnit"), unit);
        QCOMPARE(window.nMeasurementUnit(), unit);
        Utils::Charts::GenericChart* chart = window.chart();
        chart->vAppendData(window.nPlotOf(QStringLiteral("distance")), 1000.0, true, -65000, false, -1, -1);
        chart->vAppendData(window.nPlotOf(QStringLiteral("speed")), -2.0, true, -65000, false, -1, -1);
        chart->vAppendData(window.nPlotOf(QStringLiteral("intensity")), 42.0, true, -65000, false, -1, -1);
        QCOMPARE(chartExportPreview(window), preview);
    }

    void unitLimits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("inches");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // The short-range model: 50 to 10000 mm measured, objects from 50 to 10001 mm.
        QTest::newRow("switching point mm") << "SwitchingThresholdA1" << false << 50.0 << 10000.0;
        QTest::newRow("switching point inch") << "SwitchingThresholdA2" << true << 50 * Delvo2Units::InchPerMm
                                              << 10000 * Delvo2Units::InchPerMm;
        QTest::newRow("far end mm") << "DetectionRangeFar" << false << 50.0 << 10001.0;
        QTest::newRow("far end inch") << "DetectionRangeFar" << true << 50 * Delvo2Units::InchPerMm
                                      << 10001 * Delvo2Units::InchPerMm;
        QTest::newRow("near end mm") << "DetectionRangeNear" << false << 50.0 << 10000.0;
        QTest::newRow("hysteresis mm") << "HysteresisA1" << false << 5.0 << 1000.0;
        QTest::newRow("hysteresis inch") << "HysteresisA2" << true << 0.19 << 40.0;
        QTest::newRow("window width inch") << "LowerThresholdA1" << true << 0.039 << 10000 * Delvo2Units::InchPerMm;
        QTest::newRow("jump height inch") << "SSC2JumpHeightMin" << true << 0.393 << 39.37;
        QTest::newRow("analog mm") << "analog10V" << false << 50.0 << 10000.0;
        QTest::newRow("no distance") << "SwitchOnDelay" << true << 0.0 << 0.0;
    }
    void unitLimits()
    {
        QFETCH(QString, id);
        QFETCH(bool, inches);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const Delvo2UnitRanges::Limits limits = Delvo2UnitRanges::oLimits(id, Delvo2Model::oRanges(false), inches);
        QCOMPARE(limits.dMinimum, minimum);
        QCOMPARE(limits.dMaximum, maximum);
    }

    void unitChangeConvertsTheTree_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("millimetres");
        QTest::newRow("switching point") << "SwitchingThresholdA1" << 2500.0;
        QTest::newRow("odd switching point") << "SwitchingThresholdA2" << 6001.0;
        QTest::newRow("hysteresis") << "HysteresisA1" << 25.0;
        QTest::newRow("near end") << "DetectionRangeNear" << 200.0;
        QTest::newRow("far end") << "DetectionRangeFar" << 90000.0;
        QTest::newRow("analog 0 V") << "analog0V" << 300.0;
    }
    void unitChangeConvertsTheTree()
    {
        // Millimetres -> inches -> millimetres gives the whole millimetres back; units 2 and 3
        // are millimetres too. Nothing the conversion sets is an edit to be sent.
        QFETCH(QString, id);
        QFETCH(double, millimetres);
        UnitWindow window(delvoSensor());
        PropertyAccess access(&window);
        QtDoublePropertyManager* doubles = window.data()->poDoubleManager;
        QtProperty* property = access.poProperty(id);
        QVERIFY(property);
        access.vSetDouble(id, millimetres);
        window.poSendDelayTimer()->stop();
        (void)window.oTakePendingChanges();

        access.vSetItem(QStringLiteral("MesurementUnit"), 1);
        QCOMPARE(window.nShownUnit(), 1);
        QVERIFY(qAbs(doubles->value(property) - millimetres * Delvo2Units::InchPerMm) < 1e-9);
        const Delvo2UnitRanges::Limits inch = Delvo2UnitRanges::oLimits(id, window.ranges(), true);
        QCOMPARE(doubles->minimum(property), inch.dMinimum);
        QCOMPARE(doubles->maximum(property), inch.dMaximum);
        QVERIFY(doubles->decimals(property) >= 3);

        for (int unit : {2, 0, 3}) {
            access.vSetItem(QStringLiteral("MesurementUnit"), unit);
            QCOMPARE(doubles->value(property), millimetres);
            QCOMPARE(doubles->maximum(property), Delvo2UnitRanges::oLimits(id, window.ranges(), false).dMaximum);
        }
        // Only the unit itself waits to be sent.
        const auto pending = window.oTakePendingChanges();
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending.first().first->propertyId(), QStringLiteral("MesurementUnit"));
    }

    void windowShowsObjects()
    {
        SensorWindow window(delvoSensor());
        Delvo2LiveView view(window);
        const QString hex = QStringLiteral("270027") + QStringLiteral("00000000") + QStringLiteral("01")
                            + QStringLiteral("000003e8000007d07ffffff87ffffffc") + QStringLiteral("00000032")
                            + QStringLiteral("00000028") + QStringLiteral("000000ff") + QStringLiteral("0000000a");
        view.vShowObjects(Delvo2ObjectAnswer::oDecode(hex, 0), QStringLiteral(" mm "));
        QCOMPARE(window.poProcessDataItem(16)->text(3), QStringLiteral("1000.0 mm "));
        QCOMPARE(window.poProcessDataItem(17)->text(3), QStringLiteral("50"));
        QCOMPARE(window.poProcessDataItem(18)->text(3), QStringLiteral("2000.0 mm "));
        QCOMPARE(window.poProcessDataItem(20)->text(3), QStringLiteral("Object too far"));
        QCOMPARE(window.poProcessDataItem(21)->text(3), QStringLiteral("0"));
        QCOMPARE(window.poProcessDataItem(22)->text(3), QStringLiteral("No data"));
        // The selected object (number 1: the second) is bold and blue, the others not.
        for (int row = 16; row <= 23; ++row) {
            const bool selected = row == 18 || row == 19;
            QCOMPARE(window.poProcessDataItem(row)->font(3).bold(), selected);
            QCOMPARE(window.poProcessDataItem(row)->foreground(0).color(),
                     selected ? QColor(0, 97, 158) : QColor(Qt::darkGray));
        }
        QCOMPARE(window.chart()->nGetLinesSize(), 4);
    }
};

QTEST_MAIN(TestDelvo2Measurement)
#include "tst_delvo2_measurement.moc"
