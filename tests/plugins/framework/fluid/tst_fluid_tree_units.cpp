// A parameter tree's pressure and temperature items in a new unit mode: values converted, limits
// the sensor's range (or the temperature limits) in the new unit, temperatures only when their
// unit changes, values read in bar and Celsius, and an invalid mode changing nothing.
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QtTest>

using CorvelSensorPlugin::Core::FluidTreeUnits;
using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindowBase;

namespace {

class TreeWindow : public SensorWindowBase
{
public:
    TreeWindow()
        : SensorWindowBase(Morlix::SensorBasic())
    {
        vSetRootProperty(data()->poGroupManager->addProperty(QStringLiteral("root")));
        data()->poRootProperty->setPropertyId(QStringLiteral("root"));
    }
    void vAdd(const QString& id, double value, double minimum, double maximum)
    {
        QtProperty* property = data()->poDoubleManager->addProperty(id);
        property->setPropertyId(id);
        data()->poDoubleManager->setDecimals(property, 3);
        data()->poDoubleManager->setRange(property, minimum, maximum);
        data()->poDoubleManager->setValue(property, value);
        data()->poRootProperty->addSubProperty(property);
    }
    QPair<double, double> oLimits(const QString& id) const
    {
        QtProperty* property = PropertyAccess(this).poProperty(id);
        return {data()->poDoubleManager->minimum(property), data()->poDoubleManager->maximum(property)};
    }
};

const FluidTreeUnits::Items Items{{"ThresholdsPressure1A1", "analogPressure10V"}, {"ThresholdsTemp1A1"}, -40.0, 125.0};

} // namespace

class tst_fluid_tree_units : public QObject
{
    Q_OBJECT
private slots:
    void convert_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<double>>("start");   // pressure, analogue end, temperature as shown in `from`
        QTest::addColumn<QList<double>>("result");  // the same as shown in `to`
        QTest::addColumn<QList<double>>("limits");  // pressure min/max, temperature min/max
        // Every item starts between -1000 and 1000: an item left alone keeps them.
        QTest::newRow("bar to psi: temperatures alone") << 0 << 1 << QList<double>{2.5, 10.0, 25.0}
                                                        << QList<double>{36.26, 145.04, 25.0}
                                                        << QList<double>{-14.504, 145.04, -1000.0, 1000.0};
        QTest::newRow("psi, C to bar, F") << 1 << 4 << QList<double>{36.26, 145.04, 25.0}
                                          << QList<double>{2.5, 10.0, 77.0}
                                          << QList<double>{-1.0, 10.0, -40.0, 257.0};
        QTest::newRow("read in bar and C, shown in kPa and F") << 0 << 7 << QList<double>{1.234567, 10.0, 120.0}
                                                               << QList<double>{123.457, 1000.0, 248.0}
                                                               << QList<double>{-100.0, 1000.0, -40.0, 257.0};
        QTest::newRow("read in bar and C, shown so") << 0 << 0 << QList<double>{2.5, 10.0, 25.0}
                                                     << QList<double>{2.5, 10.0, 25.0}
                                                     << QList<double>{-1.0, 10.0, -40.0, 125.0};
        QTest::newRow("mode 8 changes nothing") << 0 << 8 << QList<double>{2.5, 10.0, 25.0}
                                                << QList<double>{2.5, 10.0, 25.0}
                                                << QList<double>{-1000.0, 1000.0, -1000.0, 1000.0};
    }
    void convert()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<double>, start);
        QFETCH(QList<double>, result);
        QFETCH(QList<double>, limits);
        TreeWindow window;
        // Start limits wide enough for every start value; a value above the new limit must not
        // be clipped by the old ones on the way.
        window.vAdd("ThresholdsPressure1A1", start.at(0), -1000.0, 1000.0);
        window.vAdd("analogPressure10V", start.at(1), -1000.0, 1000.0);
        window.vAdd("ThresholdsTemp1A1", start.at(2), -1000.0, 1000.0);
        const PropertyAccess tree(&window);
        FluidTreeUnits::vApply(tree, FluidTreeUnits::oConvert(Items, FluidTreeUnits::oValues(tree, Items), from, to,
                                                               -1.0, 10.0));
        QCOMPARE(tree.dValue("ThresholdsPressure1A1"), result.at(0));
        QCOMPARE(tree.dValue("analogPressure10V"), result.at(1));
        QCOMPARE(tree.dValue("ThresholdsTemp1A1"), result.at(2));
        QCOMPARE(window.oLimits("ThresholdsPressure1A1"), qMakePair(limits.at(0), limits.at(1)));
        QCOMPARE(window.oLimits("ThresholdsTemp1A1"), qMakePair(limits.at(2), limits.at(3)));
    }

    // A value above the old maximum reaches the tree whole: it is set between wide limits.
    void valueAboveTheOldLimitIsNotClipped()
    {
        TreeWindow window;
        window.vAdd("ThresholdsPressure1A1", 8.0, -1.0, 10.0);
        const PropertyAccess tree(&window);
        FluidTreeUnits::vApply(tree, FluidTreeUnits::oConvert(Items, FluidTreeUnits::oValues(tree, Items), 0, 3,
                                                               -1.0, 10.0));
        QCOMPARE(tree.dValue("ThresholdsPressure1A1"), 800.0);
        QCOMPARE(window.oLimits("ThresholdsPressure1A1"), qMakePair(-100.0, 1000.0));
    }

    // Items the tree lacks are passed over.
    void missingItemsArePassedOver()
    {
        TreeWindow window;
        window.vAdd("ThresholdsTemp1A1", 25.0, -40.0, 125.0);
        const PropertyAccess tree(&window);
        const auto changes = FluidTreeUnits::oConvert(Items, FluidTreeUnits::oValues(tree, Items), 0, 4, -1.0, 10.0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().oId, QStringLiteral("ThresholdsTemp1A1"));
        QCOMPARE(changes.first().dValue, 77.0);
    }

    // The limits an item has in a mode, without a tree: what a settings file's values in that
    // mode are checked against.
    void limitsInAMode_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("pressure in bar") << "ThresholdsPressure1A1" << 0 << true << -1.0 << 10.0;
        QTest::newRow("pressure in kPa") << "analogPressure10V" << 3 << true << -100.0 << 1000.0;
        QTest::newRow("temperature in F") << "ThresholdsTemp1A1" << 5 << true << -40.0 << 257.0;
        QTest::newRow("no item") << "OnDelay1" << 0 << false << 0.0 << 0.0;
        QTest::newRow("mode 8") << "ThresholdsPressure1A1" << 8 << false << 0.0 << 0.0;
    }
    void limitsInAMode()
    {
        QFETCH(QString, id);
        QFETCH(int, mode);
        QFETCH(bool, known);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        double low = 0.0;
        double high = 0.0;
        QCOMPARE(FluidTreeUnits::bLimits(Items, id, mode, -1.0, 10.0, &low, &high), known);
        QCOMPARE(low, minimum);
        QCOMPARE(high, maximum);
    }
};

QTEST_MAIN(tst_fluid_tree_units)
#include "tst_fluid_tree_units.moc"
