// The Vesto process data and model tables: the poll's word of each model decoded, the model
// told by the entry's exact name, output 2's functions of the temperature model renumbered.
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoModel.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoProcessData.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(VestoModel::Kind)

class tst_vestoflow_process_data : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheWord_data()
    {
        QTest::addColumn<VestoModel::Kind>("model");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<int>("flow");
        QTest::addColumn<int>("bits");
        QTest::newRow("flow: 25.0, 3 cm/s, output 1, flow low")
            << VestoModel::Flow << QByteArray::fromHex("0840220000FA00C5") << true << 25.0 << 3 << 0x05;
        QTest::newRow("flow: -10.0, nothing on")
            << VestoModel::Flow << QByteArray::fromHex("08402200FF9C0000") << true << -10.0 << 0 << 0;
        QTest::newRow("flow: -10.0 with flow and bits")
            << VestoModel::Flow << QByteArray::fromHex("08402200FF9C00C5") << true << -10.0 << 3 << 0x05;
        QTest::newRow("flow: seven bytes are too few")
            << VestoModel::Flow << QByteArray::fromHex("0840220000FA00") << false << 0.0 << 0 << 0;
        QTest::newRow("temperature: 25.0, output 1")
            << VestoModel::Temperature << QByteArray::fromHex("0640220003E9") << true << 25.0 << 0 << 0x01;
        QTest::newRow("temperature: the 14 bits unsigned")
            << VestoModel::Temperature << QByteArray::fromHex("06402200FFFC") << true << 1638.3 << 0 << 0;
        QTest::newRow("another name decodes nothing")
            << VestoModel::Other << QByteArray::fromHex("0640220003E9") << false << 0.0 << 0 << 0;
    }
    void decodesTheWord()
    {
        QFETCH(VestoModel::Kind, model);
        QFETCH(QByteArray, answer);
        const VestoProcessData::Reading reading = VestoProcessData::oDecode(model, answer);
        QTEST(reading.bValid, "valid");
        QTEST(reading.dTemperatureCelsius, "celsius");
        QTEST(reading.nFlow, "flow");
        QTEST(int(reading.nBits), "bits");
        QCOMPARE(reading.bHasFlow, reading.bValid && model == VestoModel::Flow);
    }

    void modelsByTheirExactNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<VestoModel::Kind>("model");
        QTest::addColumn<QList<int>>("output2");  // the device's 0..5 as the window counts them
        QTest::newRow("flow") << VestoModel::oFlowName() << VestoModel::Flow << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("temperature") << VestoModel::oTemperatureName() << VestoModel::Temperature
                                     << QList<int>{0, 2, 4, 5, 6, 7};
        QTest::newRow("other case") << VestoModel::oFlowName().toUpper() << VestoModel::Other
                                    << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("longer name") << VestoModel::oTemperatureName() + QStringLiteral(" ") << VestoModel::Other
                                     << QList<int>{0, 1, 2, 3, 4, 5};
    }
    void modelsByTheirExactNames()
    {
        QFETCH(QString, name);
        QFETCH(VestoModel::Kind, model);
        QFETCH(QList<int>, output2);
        QCOMPARE(VestoModel::eKind(name), model);
        for (int device = 0; device < output2.size(); ++device)
            QCOMPARE(VestoModel::nPinFunction2(model, device), output2.at(device));
    }
};

QTEST_GUILESS_MAIN(tst_vestoflow_process_data)
#include "tst_vestoflow_process_data.moc"
