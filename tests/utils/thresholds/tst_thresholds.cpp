#include "utils/Observer.h"
#include "utils/thresholds/ThresholdDataManager.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/thresholds/ThresholdMultiManagerColor.h"
#include "utils/thresholds/ThresholdsData.h"
#include "utils/thresholds/ThresholdsMultiData.h"
#include "utils/thresholds/ThresholdsMultiDataColor.h"

#include <QSignalSpy>
#include <QTest>

#include <string>

using Utils::ThresholdsData;

namespace {

struct CountingObserver : Utils::Observer
{
    int calls = 0;
    void* last = nullptr;
    void update(void* observable) override
    {
        ++calls;
        last = observable;
    }
};

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// A ThresholdsData output as the managers create it: every constant at 0x8000.
void setConstants(ThresholdsData& data)
{
    for (int c = ThresholdsData::Hue; c <= ThresholdsData::Blue; ++c)
        data.setThresholdConstant(static_cast<ThresholdsData::Component>(c), 0x8000);
}

} // namespace

Q_DECLARE_METATYPE(ThresholdsData::Component)

class TestThresholds : public QObject
{
    Q_OBJECT

private slots:
    void dataLimits_data();
    void dataLimits();
    void dataHueDrivesChannels_data();
    void dataHueDrivesChannels();
    void dataNoiseBelongsToComponent();
    void dataTextForm();
    void dataTextReadBounds_data();
    void dataTextReadBounds();
    void dataTextReadRecomputesHue();
    void dataTextReadRejectsBadText_data();
    void dataTextReadRejectsBadText();
    void dataInvalidComponent();
    void copiesOwnValuesAndObservers();

    void multiDataDeviceNumbers_data();
    void multiDataDeviceNumbers();
    void multiDataTextNeverNegative();
    void multiDataFieldsAndIndexes();
    void multiDataColorFields();

    void dataManagerOutputs();
    void dataManagerReportsChangedOutput();
    void multiManagerComponents();
    void multiManagerForwards();
    void colorManagerForwards();
};

void TestThresholds::dataLimits_data()
{
    QTest::addColumn<ThresholdsData::Component>("component");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("noUpperLimit");
    QTest::addColumn<bool>("allowNegative");
    QTest::addColumn<double>("stored");

    QTest::newRow("hue low capped") << ThresholdsData::Hue << false << 400.0 << false << false << 359.0;
    QTest::newRow("hue high capped") << ThresholdsData::Hue << true << 400.0 << false << false << 359.0;
    QTest::newRow("channel low capped at 511") << ThresholdsData::HueRed << false << 600.0 << false << false << 511.0;
    QTest::newRow("channel high capped at 512") << ThresholdsData::HueRed << true << 600.0 << false << false << 512.0;
    QTest::newRow("low without limit") << ThresholdsData::HueRed << false << 600.0 << true << false << 600.0;
    QTest::newRow("high without limit") << ThresholdsData::Lightness << true << 600.0 << true << false << 600.0;
    QTest::newRow("negative to zero") << ThresholdsData::Red << false << -3.0 << false << false << 0.0;
    QTest::newRow("negative allowed") << ThresholdsData::Red << false << -3.0 << false << true << -3.0;
    QTest::newRow("in range kept") << ThresholdsData::Blue << true << 250.5 << false << false << 250.5;
}

void TestThresholds::dataLimits()
{
    QFETCH(ThresholdsData::Component, component);
    QFETCH(bool, upper);
    QFETCH(double, value);
    QFETCH(bool, noUpperLimit);
    QFETCH(bool, allowNegative);
    QFETCH(double, stored);

    ThresholdsData data;
    CountingObserver observer;
    data.attach(&observer);
    if (upper)
        data.setHigh(component, value, noUpperLimit, allowNegative);
    else
        data.setLow(component, value, noUpperLimit, allowNegative);
    QCOMPARE(upper ? data.high(component) : data.low(component), stored);
    QCOMPARE(upper ? data.low(component) : data.high(component), 0.0);
    QCOMPARE(observer.calls, 1);
    QCOMPARE(observer.last, static_cast<void*>(static_cast<Utils::Observable*>(&data)));

    // The same value again still tells the observers.
    if (upper)
        data.setHigh(component, value, noUpperLimit, allowNegative);
    else
        data.setLow(component, value, noUpperLimit, allowNegative);
    QCOMPARE(observer.calls, 2);
}

void TestThresholds::dataHueDrivesChannels_data()
{
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");

    QTest::newRow("grey from zero saturation and lightness") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("grey from zero saturation") << 200.0 << 0.0 << 255.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("red") << 0.0 << 510.0 << 255.0 << 512.0 << 0.0 << 0.0;
    QTest::newRow("yellow") << 60.0 << 510.0 << 255.0 << 512.0 << 512.0 << 0.0;
    QTest::newRow("green") << 120.0 << 510.0 << 255.0 << 0.0 << 512.0 << 0.0;
    QTest::newRow("blue") << 240.0 << 510.0 << 255.0 << 0.0 << 0.0 << 512.0;
    QTest::newRow("magenta") << 300.0 << 510.0 << 255.0 << 512.0 << 0.0 << 512.0;
    // A bound of 512 halves to 256, one beyond the 8-bit range.
    QTest::newRow("saturation 512") << 180.0 << 512.0 << 255.0 << 0.0 << 512.0 << 512.0;
}

void TestThresholds::dataHueDrivesChannels()
{
    QFETCH(double, hue);
    QFETCH(double, saturation);
    QFETCH(double, lightness);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);

    ThresholdsData data;
    data.setLow(ThresholdsData::Saturation, saturation, false, false);
    data.setLow(ThresholdsData::Lightness, lightness, false, false);
    data.setHigh(ThresholdsData::HueRed, 77, false, false);
    data.setLow(ThresholdsData::Hue, hue, false, false);

    QCOMPARE(data.low(ThresholdsData::HueRed), red);
    QCOMPARE(data.low(ThresholdsData::HueGreen), green);
    QCOMPARE(data.low(ThresholdsData::HueBlue), blue);
    // The upper channels are recomputed too, from their own (zero) bounds.
    QCOMPARE(data.high(ThresholdsData::HueRed), 0.0);
}

void TestThresholds::dataNoiseBelongsToComponent()
{
    ThresholdsData data;
    CountingObserver observer;
    data.attach(&observer);

    data.setNoise(ThresholdsData::Red, 7);
    QCOMPARE(observer.calls, 1);
    QCOMPARE(data.noise(ThresholdsData::Red), -1);
    QCOMPARE(data.noise(ThresholdsData::Hue), 0);

    data.setNoise(ThresholdsData::Hue, 5);
    data.setNoise(ThresholdsData::Saturation, 6);
    data.setNoise(ThresholdsData::Lightness, -4);
    QCOMPARE(data.noise(ThresholdsData::Hue), 5);
    QCOMPARE(data.noise(ThresholdsData::Saturation), 6);
    QCOMPARE(data.noise(ThresholdsData::Lightness), 0);
    QCOMPARE(data.noise(ThresholdsData::HueGreen), -1);
    QCOMPARE(observer.calls, 4);

    // The RGB channels print the hue noise; constants change nobody.
    setConstants(data);
    QCOMPARE(observer.calls, 4);
    QCOMPARE(text(data.toHexString(ThresholdsData::Red)), QStringLiteral("8005800080007FFB"));
    QCOMPARE(text(data.toHexString(ThresholdsData::Saturation)), QStringLiteral("8006800080007FFA"));
}

void TestThresholds::dataTextForm()
{
    ThresholdsData data;
    setConstants(data);
    data.setHigh(ThresholdsData::Saturation, 100, false, false);
    data.setLow(ThresholdsData::Saturation, 40.9, false, false);
    data.setNoise(ThresholdsData::Saturation, 5);
    QCOMPARE(text(data.toHexString(ThresholdsData::Saturation)), QStringLiteral("8069806480288023"));

    // Constant 0 and a noise above the lower bound: the fourth group is a 32-bit two's complement.
    ThresholdsData raw;
    raw.setNoise(ThresholdsData::Hue, 5);
    raw.setHigh(ThresholdsData::Green, 0x1234, true, false);
    QCOMPARE(text(raw.toHexString(ThresholdsData::Green)), QStringLiteral("123912340000FFFFFFFB"));

    // Reading the same text into a fresh output gives the values back, and the text again.
    ThresholdsData copy;
    setConstants(copy);
    copy.setFromHexString(ThresholdsData::Saturation, "8069806480288023");
    QCOMPARE(copy.high(ThresholdsData::Saturation), 100.0);
    QCOMPARE(copy.low(ThresholdsData::Saturation), 40.0);
    QCOMPARE(copy.noise(ThresholdsData::Saturation), 5);
    QCOMPARE(text(copy.toHexString(ThresholdsData::Saturation)), QStringLiteral("8069806480288023"));

    // Lower-case digits are read as well.
    copy.setFromHexString(ThresholdsData::Lightness, "80698064802a8023");
    QCOMPARE(copy.low(ThresholdsData::Lightness), 42.0);
}

void TestThresholds::dataTextReadBounds_data()
{
    QTest::addColumn<ThresholdsData::Component>("component");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("low");

    QTest::newRow("below constant") << ThresholdsData::Saturation << "7FF07FF07FF07FF0" << 0.0 << 0.0;
    QTest::newRow("below constant, red") << ThresholdsData::Red << "7FF07FF07FF07FF0" << 1.0 << 1.0;
    QTest::newRow("above constant + 510") << ThresholdsData::Lightness << "8300830082FF0000" << 510.0 << 510.0;
    QTest::newRow("at 510") << ThresholdsData::Blue << "81FE81FE80000000" << 510.0 << 0.0;
}

void TestThresholds::dataTextReadBounds()
{
    QFETCH(ThresholdsData::Component, component);
    QFETCH(QString, hex);
    QFETCH(double, high);
    QFETCH(double, low);

    ThresholdsData data;
    setConstants(data);
    data.setFromHexString(component, hex.toStdString());
    QCOMPARE(data.high(component), high);
    QCOMPARE(data.low(component), low);
}

void TestThresholds::dataTextReadRecomputesHue()
{
    ThresholdsData data;
    setConstants(data);
    data.setLow(ThresholdsData::Hue, 200, false, false);
    data.setLow(ThresholdsData::HueRed, 512, false, false);
    data.setLow(ThresholdsData::HueGreen, 256, false, false);
    data.setHigh(ThresholdsData::HueGreen, 512, false, false);
    data.setHigh(ThresholdsData::HueBlue, 512, false, false);

    // Saturation and lightness leave the hue alone.
    data.setFromHexString(ThresholdsData::Saturation, "8069806480288023");
    QCOMPARE(data.low(ThresholdsData::Hue), 200.0);

    // Any other component recomputes the hue of both bounds from the hue channels; a halved
    // 512 is the strongest 8-bit channel, 255.
    data.setFromHexString(ThresholdsData::Red, "8069806480288023");
    QCOMPARE(data.low(ThresholdsData::Hue), 30.0);
    QCOMPARE(data.high(ThresholdsData::Hue), 180.0);
    QCOMPARE(data.high(ThresholdsData::Red), 100.0);
    QCOMPARE(data.low(ThresholdsData::Red), 40.0);
    QCOMPARE(data.noise(ThresholdsData::Hue), 5);
    QCOMPARE(data.noise(ThresholdsData::Saturation), 5);

    // Reading the hue itself keeps only the noise: its bounds come from the channels again.
    data.setFromHexString(ThresholdsData::Hue, "8010800080008000");
    QCOMPARE(data.low(ThresholdsData::Hue), 30.0);
    QCOMPARE(data.high(ThresholdsData::Hue), 180.0);
    QCOMPARE(data.noise(ThresholdsData::Hue), 16);

    // Grey channels give the hue -1.
    ThresholdsData grey;
    setConstants(grey);
    grey.setFromHexString(ThresholdsData::Green, "8000800080008000");
    QCOMPARE(grey.low(ThresholdsData::Hue), -1.0);
}

void TestThresholds::dataTextReadRejectsBadText_data()
{
    QTest::addColumn<QString>("hex");
    QTest::newRow("15 characters") << "806980648028802";
    QTest::newRow("17 characters") << "80698064802880230";
    QTest::newRow("empty") << "";
    QTest::newRow("not hexadecimal") << "8069806G80288023";
    QTest::newRow("sign") << "8069-06480288023";
}

void TestThresholds::dataTextReadRejectsBadText()
{
    QFETCH(QString, hex);
    ThresholdsData data;
    setConstants(data);
    data.setHigh(ThresholdsData::Lightness, 7, false, false);
    CountingObserver observer;
    data.attach(&observer);
    const std::string before = data.toHexString(ThresholdsData::Lightness);
    data.setFromHexString(ThresholdsData::Lightness, hex.toStdString());
    QCOMPARE(observer.calls, 0);
    QCOMPARE(text(data.toHexString(ThresholdsData::Lightness)), text(before));
}

void TestThresholds::dataInvalidComponent()
{
    const auto bad = static_cast<ThresholdsData::Component>(9);
    const auto negative = static_cast<ThresholdsData::Component>(-1);
    ThresholdsData data;
    setConstants(data);
    CountingObserver observer;
    data.attach(&observer);

    data.setLow(bad, 5, false, false);
    data.setHigh(negative, 5, false, false);
    data.setNoise(bad, 5);
    data.setFromHexString(bad, "8069806480288023");
    data.setThresholdConstant(bad, 1);
    QCOMPARE(observer.calls, 4);
    QCOMPARE(data.low(bad), -1.0);
    QCOMPARE(data.high(negative), -1.0);
    QCOMPARE(data.noise(bad), -1);
    QCOMPARE(text(data.toHexString(bad)), QStringLiteral("0000000000000000"));
    for (int c = ThresholdsData::Hue; c <= ThresholdsData::Blue; ++c)
        QCOMPARE(text(data.toHexString(static_cast<ThresholdsData::Component>(c))), QStringLiteral("8000800080008000"));
}

namespace {

// Copies hold their own values and start without observers; assignment keeps the observers.
template<typename Model, typename Set, typename Get>
void checkCopies(Model& original, Set set, Get get)
{
    CountingObserver observer;
    original.attach(&observer);
    set(original, 11.0);

    Model copy(original);
    QCOMPARE(get(copy), 11.0);
    set(copy, 22.0);
    QCOMPARE(observer.calls, 1);
    QCOMPARE(get(original), 11.0);

    original = copy;
    QCOMPARE(get(original), 22.0);
    set(original, 33.0);
    QCOMPARE(observer.calls, 2);
    QCOMPARE(get(copy), 22.0);
}

} // namespace

void TestThresholds::copiesOwnValuesAndObservers()
{
    ThresholdsData data;
    checkCopies(
        data, [](ThresholdsData& m, double v) { m.setLow(ThresholdsData::Red, v, false, false); },
        [](const ThresholdsData& m) { return m.low(ThresholdsData::Red); });
    if (QTest::currentTestFailed())
        return;

    Utils::ThresholdsMultiData multi(2);
    checkCopies(
        multi, [](Utils::ThresholdsMultiData& m, double v) { m.setMiddle(1, v); },
        [](const Utils::ThresholdsMultiData& m) { return m.midle(1); });
    if (QTest::currentTestFailed())
        return;

    Utils::ThresholdsMultiDataColor color(2);
    checkCopies(
        color, [](Utils::ThresholdsMultiDataColor& m, double v) { m.setColorLightLow(1, v); },
        [](const Utils::ThresholdsMultiDataColor& m) { return m.lightLow(1); });
}

void TestThresholds::multiDataDeviceNumbers_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("low");
    QTest::addColumn<int>("noise");

    QTest::newRow("example") << 32873.0 << 32868.0 << 32808.0 << 100.0 << 40.0 << 5;
    QTest::newRow("both below constant") << 32700.0 << 32700.0 << 32600.0 << 0.0 << -1.0 << 0;
    QTest::newRow("lower below constant") << 32870.0 << 32868.0 << 32600.0 << 100.0 << 0.0 << 2;
    QTest::newRow("at constant") << 32768.0 << 32768.0 << 32768.0 << 0.0 << 0.0 << 0;
    QTest::newRow("fraction of noise dropped") << 32870.9 << 32868.0 << 32808.0 << 100.0 << 40.0 << 2;
}

void TestThresholds::multiDataDeviceNumbers()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, high);
    QFETCH(double, low);
    QFETCH(int, noise);

    Utils::ThresholdsMultiData data(3);
    data.setThresholdConstant(2, 0x8000);
    CountingObserver observer;
    data.attach(&observer);
    data.setFromValues(2, a, b, c, 0);
    QCOMPARE(observer.calls, 1);
    QCOMPARE(data.high(2), high);
    QCOMPARE(data.low(2), low);
    QCOMPARE(data.noise(2), noise);
    QCOMPARE(data.high(1), 0.0);
}

void TestThresholds::multiDataTextNeverNegative()
{
    Utils::ThresholdsMultiData data(1);
    data.setThresholdConstant(0, 0x8000);
    data.setLow(0, 40.7);
    data.setHigh(0, 100.2);
    data.setNoise(0, 5);
    QCOMPARE(text(data.toHexString(0)), QStringLiteral("8069806480288023"));

    data.setThresholdConstant(0, 0);
    data.setLow(0, 0);
    data.setHigh(0, 0x12);
    data.setNoise(0, 0x20);
    QCOMPARE(text(data.toHexString(0)), QStringLiteral("0032001200000000"));
}

void TestThresholds::multiDataFieldsAndIndexes()
{
    Utils::ThresholdsMultiData data(2);
    CountingObserver observer;
    data.attach(&observer);

    data.setLow(1, 1);
    data.setHigh(1, 2);
    data.setMiddle(1, 3);
    data.setMiddle1(1, 4);
    data.setNoise(1, -5);
    QCOMPARE(observer.calls, 5);
    QCOMPARE(data.low(1), 1.0);
    QCOMPARE(data.high(1), 2.0);
    QCOMPARE(data.midle(1), 3.0);
    QCOMPARE(data.midle1(1), 4.0);
    QCOMPARE(data.noise(1), -5);
    data.setHasWindow(1, true);
    data.setThresholdConstant(1, 7);
    QCOMPARE(observer.calls, 5);
    QVERIFY(data.hasWindow(1));
    QVERIFY(!data.hasWindow(0));

    // Indexes the model does not hold: nothing stored, nobody told.
    for (const int index : { 2, -1 }) {
        data.setLow(index, 9);
        data.setHigh(index, 9);
        data.setMiddle(index, 9);
        data.setMiddle1(index, 9);
        data.setNoise(index, 9);
        data.setFromValues(index, 1, 2, 3, 4);
        data.setHasWindow(index, true);
        data.setThresholdConstant(index, 9);
        QCOMPARE(data.low(index), -1.0);
        QCOMPARE(data.high(index), -1.0);
        QCOMPARE(data.midle(index), -1.0);
        QCOMPARE(data.midle1(index), -1.0);
        QCOMPARE(data.noise(index), -1);
        QVERIFY(!data.hasWindow(index));
        QCOMPARE(text(data.toHexString(index)), QString());
    }
    QCOMPARE(observer.calls, 5);

    Utils::ThresholdsMultiData none(-3);
    none.setLow(0, 1);
    QCOMPARE(none.low(0), -1.0);
}

void TestThresholds::multiDataColorFields()
{
    using Model = Utils::ThresholdsMultiDataColor;
    struct Field
    {
        void (Model::*set)(int, const double&);
        double (Model::*get)(int) const;
    };
    const Field fields[] = {
        { &Model::setColorRed, &Model::red },           { &Model::setColorGreen, &Model::green },
        { &Model::setColorBlue, &Model::blue },         { &Model::setColorLight, &Model::light },
        { &Model::setColorRedHigh, &Model::redHigh },   { &Model::setColorRedLow, &Model::redLow },
        { &Model::setColorGreenHigh, &Model::greenHigh }, { &Model::setColorGreenLow, &Model::greenLow },
        { &Model::setColorBlueHigh, &Model::blueHigh }, { &Model::setColorBlueLow, &Model::blueLow },
        { &Model::setColorLightHigh, &Model::lightHigh }, { &Model::setColorLightLow, &Model::lightLow },
    };

    Model data(2);
    CountingObserver observer;
    data.attach(&observer);
    double value = 1.5;
    for (const Field& field : fields) {
        (data.*field.set)(1, value);
        (data.*field.set)(2, 99);
        (data.*field.set)(-1, 99);
        value += 1.0;
    }
    QCOMPARE(observer.calls, 12);
    value = 1.5;
    for (const Field& field : fields) {
        QCOMPARE((data.*field.get)(1), value);
        QCOMPARE((data.*field.get)(0), 0.0);
        QCOMPARE((data.*field.get)(2), -1.0);
        value += 1.0;
    }

    data.setNoise(0, 4);
    data.setNoise(2, 4);
    QCOMPARE(observer.calls, 13);
    QCOMPARE(data.noise(0), 4);
    QCOMPARE(data.noise(2), -1);
    data.setHasWindow(0, true);
    data.setHasWindow(5, true);
    data.setThresholdConstant(0, 0x8000);
    QCOMPARE(observer.calls, 13);
    QVERIFY(data.hasWindow(0));
    QVERIFY(!data.hasWindow(1));
    QVERIFY(!data.hasWindow(5));
}

void TestThresholds::dataManagerOutputs()
{
    Utils::ThresholdDataManager manager;
    QCOMPARE(manager.outputs(), 0);
    QCOMPARE(text(manager.toHexString(1, ThresholdsData::Hue)), QString());

    manager.setOutputs(2);
    QCOMPARE(manager.outputs(), 2);
    QCOMPARE(text(manager.toHexString(1, ThresholdsData::Hue)), QStringLiteral("8000800080008000"));
    QCOMPARE(text(manager.toHexString(2, ThresholdsData::Blue)), QStringLiteral("8000800080008000"));
    QCOMPARE(manager.low(3, ThresholdsData::Hue), -1.0);
    QCOMPARE(manager.high(3, ThresholdsData::Hue), -1.0);
    QCOMPARE(manager.noise(0, ThresholdsData::Hue), -1);
    QCOMPARE(text(manager.toHexString(0, ThresholdsData::Hue)), QString());

    // Device text both ways through the manager.
    manager.setFromHexString(2, ThresholdsData::Saturation, "8069806480288023");
    QCOMPARE(manager.high(2, ThresholdsData::Saturation), 100.0);
    QCOMPARE(manager.low(2, ThresholdsData::Saturation), 40.0);
    QCOMPARE(manager.noise(2, ThresholdsData::Saturation), 5);
    QCOMPARE(text(manager.toHexString(2, ThresholdsData::Saturation)), QStringLiteral("8069806480288023"));
    QCOMPARE(manager.low(1, ThresholdsData::Saturation), 0.0);

    // Rebuilding drops every value.
    manager.setOutputs(3);
    QCOMPARE(manager.low(2, ThresholdsData::Saturation), 0.0);
    QCOMPARE(text(manager.toHexString(3, ThresholdsData::Saturation)), QStringLiteral("8000800080008000"));

    manager.setOutputs(0);
    QCOMPARE(manager.outputs(), 0);
    QCOMPARE(manager.low(1, ThresholdsData::Hue), -1.0);

    manager.setOutputs(-1);
    QCOMPARE(manager.outputs(), -1);
    QCOMPARE(manager.low(1, ThresholdsData::Hue), -1.0);
    // An unsigned output that wraps around stays invalid.
    QCOMPARE(manager.low(0xFFFFFFFFu, ThresholdsData::Hue), -1.0);
}

void TestThresholds::dataManagerReportsChangedOutput()
{
    Utils::ThresholdDataManager manager;
    manager.setOutputs(2);
    QSignalSpy spy(&manager, &Utils::ThresholdDataManager::emitOutputUpdated);

    manager.setLow(1, ThresholdsData::HueRed, 10, false, false);
    QCOMPARE(manager.low(1, ThresholdsData::HueRed), 10.0);
    QCOMPARE(manager.low(2, ThresholdsData::HueRed), 0.0);
    manager.setHigh(2, ThresholdsData::Red, 600, false, false);
    QCOMPARE(manager.high(2, ThresholdsData::Red), 512.0);
    manager.setNoise(2, ThresholdsData::Lightness, 3);
    QCOMPARE(manager.noise(2, ThresholdsData::Lightness), 3);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toUInt(), 0u);
    QCOMPARE(spy.at(1).at(0).toUInt(), 1u);
    QCOMPARE(spy.at(2).at(0).toUInt(), 1u);

    // Outputs the manager does not hold: ignored, nothing reported.
    spy.clear();
    manager.setLow(0, ThresholdsData::Hue, 10, false, false);
    manager.setHigh(3, ThresholdsData::Hue, 10, false, false);
    manager.setNoise(3, ThresholdsData::Hue, 10);
    manager.setFromHexString(0, ThresholdsData::Hue, "8069806480288023");
    QCOMPARE(spy.count(), 0);

    // A foreign or null change report emits nothing.
    ThresholdsData stranger;
    manager.update(static_cast<Utils::Observable*>(&stranger));
    manager.update(nullptr);
    QCOMPARE(spy.count(), 0);
}

void TestThresholds::multiManagerComponents()
{
    Utils::ThresholdMultiManager manager(2);
    QCOMPARE(manager.getComponentCount(), 2);
    manager.setOutputs(1);
    manager.addComponent();
    QCOMPARE(manager.getComponentCount(), 3);
    manager.setLow(1, 2, 7);
    QCOMPARE(manager.low(1, 1), 0.0);
    QCOMPARE(manager.low(1, 2), -1.0);

    manager.setOutputs(1);
    manager.setLow(1, 2, 7);
    QCOMPARE(manager.low(1, 2), 7.0);
    QCOMPARE(text(manager.toHexString(1, 2)), QStringLiteral("8000800080078007"));

    Utils::ThresholdMultiManager empty;
    QCOMPARE(empty.getComponentCount(), 0);
    empty.setOutputs(2);
    QCOMPARE(text(empty.toHexString(1, 0)), QString());
}

void TestThresholds::multiManagerForwards()
{
    Utils::ThresholdMultiManager manager(2);
    manager.setOutputs(2);
    QSignalSpy spy(&manager, &Utils::ThresholdMultiManager::emitOutputUpdated);

    manager.setFromValues(1, 0, 32873, 32868, 32808, 32803);
    QCOMPARE(manager.high(1, 0), 100.0);
    QCOMPARE(manager.low(1, 0), 40.0);
    QCOMPARE(manager.noise(1, 0), 5);
    QCOMPARE(text(manager.toHexString(1, 0)), QStringLiteral("8069806480288023"));

    manager.setHigh(2, 1, 5);
    manager.setMiddle(2, 1, 6);
    manager.setMiddle1(2, 1, 7);
    manager.setNoise(2, 1, 1);
    QCOMPARE(manager.high(2, 1), 5.0);
    QCOMPARE(manager.low(2, 1), 0.0);
    QCOMPARE(manager.noise(2, 1), 1);
    QCOMPARE(spy.count(), 5);
    QCOMPARE(spy.at(0).at(0).toUInt(), 0u);
    for (int i = 1; i < 5; ++i)
        QCOMPARE(spy.at(i).at(0).toUInt(), 1u);

    manager.setHasWindows(2, 1, true);
    QVERIFY(manager.hasWindows(2, 1));
    QVERIFY(!manager.hasWindows(2, 0));
    manager.setThresholdConstant(2, 1, 0);
    QCOMPARE(text(manager.toHexString(2, 1)), QStringLiteral("0006000500000000"));

    // Outputs and indexes the manager does not hold are ignored.
    spy.clear();
    for (const int output : { 0, 3, -1 }) {
        const auto unsignedOutput = static_cast<unsigned int>(output);
        manager.setLow(unsignedOutput, 0, 1);
        manager.setHigh(unsignedOutput, 0, 1);
        manager.setMiddle(unsignedOutput, 0, 1);
        manager.setMiddle1(unsignedOutput, 0, 1);
        manager.setNoise(unsignedOutput, 0, 1);
        manager.setFromValues(unsignedOutput, 0, 1, 2, 3, 4);
        manager.setThresholdConstant(output, 0, 1);
        manager.setHasWindows(output, 0, true);
        QVERIFY(!manager.hasWindows(output, 0));
        QCOMPARE(manager.low(unsignedOutput, 0), -1.0);
        QCOMPARE(manager.high(unsignedOutput, 0), -1.0);
        QCOMPARE(manager.noise(unsignedOutput, 0), -1);
        QCOMPARE(text(manager.toHexString(unsignedOutput, 0)), QString());
    }
    manager.setLow(1, 2, 1);
    manager.setFromValues(1, -1, 1, 2, 3, 4);
    manager.setHasWindows(1, 2, true);
    QVERIFY(!manager.hasWindows(1, 2));
    QCOMPARE(manager.noise(1, 2), -1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(text(manager.toHexString(1, 0)), QStringLiteral("8069806480288023"));
}

void TestThresholds::colorManagerForwards()
{
    using Manager = Utils::ThresholdMultiManagerColor;
    Manager manager(1);
    manager.addComponent();
    QCOMPARE(manager.getComponentCount(), 2);
    manager.setOutputs(3);
    QCOMPARE(manager.outputs(), 3);
    QSignalSpy spy(&manager, &Manager::emitOutputUpdated);

    void (Manager::*setters[])(unsigned int, int, const double&) = {
        &Manager::setColorRed,       &Manager::setColorGreen,     &Manager::setColorBlue,
        &Manager::setColorLight,     &Manager::setColorRedHigh,   &Manager::setColorRedLow,
        &Manager::setColorGreenHigh, &Manager::setColorGreenLow,  &Manager::setColorBlueHighh,
        &Manager::setColorBlueLow,   &Manager::setColorLightHigh, &Manager::setColorLightLow,
    };
    for (auto setter : setters) {
        (manager.*setter)(3, 1, 10);
        (manager.*setter)(4, 1, 10);
        (manager.*setter)(0, 1, 10);
        (manager.*setter)(1, 2, 10);
    }
    QCOMPARE(spy.count(), 12);
    for (const QList<QVariant>& report : spy)
        QCOMPARE(report.at(0).toUInt(), 2u);

    spy.clear();
    manager.setNoise(2, 1, 8);
    manager.setNoise(2, 5, 8);
    manager.setNoise(4, 0, 8);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 1u);
    QCOMPARE(manager.noise(2, 1), 8);
    QCOMPARE(manager.noise(2, 0), 0);
    QCOMPARE(manager.noise(4, 0), -1);
    QCOMPARE(manager.noise(2, 2), -1);

    manager.setHasWindows(1, 0, true);
    manager.setHasWindows(0, 0, true);
    manager.setThresholdConstant(5, 0, 1);
    QVERIFY(manager.hasWindows(1, 0));
    QVERIFY(!manager.hasWindows(0, 0));
    QVERIFY(!manager.hasWindows(4, 0));
    QCOMPARE(spy.count(), 1);

    manager.setOutputs(0);
    QCOMPARE(manager.outputs(), 0);
    QCOMPARE(manager.noise(1, 0), -1);
}

QTEST_GUILESS_MAIN(TestThresholds)
#include "tst_thresholds.moc"
