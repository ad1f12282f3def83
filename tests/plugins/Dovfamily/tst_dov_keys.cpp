// Every writer and action of the command protocol's key table, sent by a change of its tree item
// in a connected window, as the simulated sensor (which refuses keys the table does not name)
// receives and keeps it; and the readers of the read of all values after connecting, all of them
// keys the sensor knows.
#include "DovBench.h"
#include "DovDispatcher.h"
#include "DovReaders.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/Pause.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

// The user's change of an item: a number or entry through the tree's manager, a button pressed
// in its row.
void change(SensorWindow* window, const QString& id, const QVariant& to)
{
    QtProperty* property = PropertyAccess(window).poProperty(id);
    QVERIFY2(property, qPrintable(id));
    QtAbstractPropertyManager* manager = property->propertyManager();
    if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(manager)) {
        doubles->setValue(property, to.toDouble());
    } else if (auto* ints = qobject_cast<QtIntPropertyManager*>(manager)) {
        ints->setValue(property, to.toInt());
    } else if (auto* enums = qobject_cast<QtEnumPropertyManager*>(manager)) {
        enums->setValue(property, to.toInt());
    } else {
        QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser;
        const QList<QtBrowserItem*> rows = browser->items(property);
        QVERIFY2(!rows.isEmpty(), qPrintable(id));
        browser->editItem(rows.first());
        QPushButton* button = nullptr;
        QTRY_VERIFY((button = browser->findChild<QPushButton*>()) != nullptr && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace

class TestDovKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readersOfTheReadAll_data();
    void readersOfTheReadAll();
    void writersAndActions_data();
    void writersAndActions();
    void unknownKeysAreRefused();

private:
    // The connected window of a simulated sensor of `model`, one per model for the whole test.
    DovBench* bench(const QString& model);

    QTemporaryDir m_oWork;
    QString m_oTeskDevice;
    std::map<QString, std::unique_ptr<DovBench>> m_oBenches;
};

void TestDovKeys::initTestCase()
{
    QVERIFY(m_oWork.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_oWork.path()));
    Utils::Platform::Pause::setTimeScale(0.1);
    // The simulated TESK with a measuring range of 0 to 50 mm.
    m_oTeskDevice = DovBench::oTeskFromZero(m_oWork.path());
    QVERIFY(!m_oTeskDevice.isEmpty());
}

void TestDovKeys::cleanupTestCase()
{
    m_oBenches.clear();
}

DovBench* TestDovKeys::bench(const QString& model)
{
    std::unique_ptr<DovBench>& bench = m_oBenches[model];
    if (bench)
        return bench.get();
    bench = std::make_unique<DovBench>();
    const bool tesk = model == QLatin1String("TESK");
    QStringList arguments;
    if (tesk)
        arguments << QStringLiteral("--device") << m_oTeskDevice;
    if (!bench->bStartSimulator(tesk ? QStringLiteral("dov-tesk.json") : QStringLiteral("dov-dov.json"), arguments))
        return nullptr;
    SensorWindow* window = bench->window(tesk ? "TESK" : "DOV");
    window->show();
    if (!QTest::qWaitForWindowExposed(window) || !bench->bConnectSensorToPc(window))
        return nullptr;
    return bench.get();
}

void TestDovKeys::readersOfTheReadAll_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("TESK") << "TESK";
    QTest::newRow("DOV") << "DOV";
}

void TestDovKeys::readersOfTheReadAll()
{
    QFETCH(QString, model);
    DovBench* sensor = bench(model);
    QVERIFY(sensor);
    // The "read" action reads every value of the sensor.
    SensorWindow* window = sensor->window();
    const int before = sensor->requests().size();
    window->readAction()->trigger();
    for (const DovReader& reader : DovReaders::oReadAll(window->identity().hardwareVariant(), window->identity().bExtendedNetwork())) {
        const QString request = QString::fromStdString(reader.oRequest);
        if (!request.isEmpty())
            QTRY_VERIFY2(sensor->requests().mid(before).contains(request), qPrintable(request));
    }
    QVERIFY2(sensor->refused().isEmpty(), qPrintable(sensor->refused().join(QLatin1String(" | "))));
}

void TestDovKeys::writersAndActions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("request");
    // What the sensor holds afterwards under its reader's name (nothing for actions).
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("held");

    // Writers in the slash form.
    QTest::newRow("regulator") << "TESK" << "Regulator" << QVariant(2) << "get /regulator=2 " << "regulator" << "2";
    QTest::newRow("laser") << "TESK" << "Laser" << QVariant(3) << "get /laser=8" << "laser" << "8";
    QTest::newRow("freq") << "DOV" << "Frequency" << QVariant(3) << "get /freq=15000 " << "freq" << "15000";
    QTest::newRow("calc_mode") << "TESK" << "EvaluationMethod" << QVariant(1) << "get /calc_mode=5 " << "calc_mode"
                               << "5";
    QTest::newRow("enc_right_shift") << "TESK" << "EncoderCounterShiftNEW" << QVariant(3)
                                     << "get /enc_right_shift=3 " << "enc_rshift" << "3";
    QTest::newRow("digout_offset") << "TESK" << "DigitalOffsetNEW" << QVariant(12.5) << "get /digout_offset=16384"
                                   << "digout_offset" << "16384";
    QTest::newRow("anaout_mode") << "TESK" << "AnalogMode" << QVariant(1) << "get /anaout_mode=11" << "anaout_mode"
                                 << "11";
    QTest::newRow("usrio_output_mode") << "TESK" << "A1Output" << QVariant(1) << "get /usrio1_output_mode=2"
                                       << "usr_io1_output_mode" << "2";
    QTest::newRow("usrio_output_function") << "TESK" << "A2OutputFunction" << QVariant(1)
                                           << "get /usrio2_output_function=2" << "usr_io2_output_function" << "2";
    QTest::newRow("usrio_input_function") << "TESK" << "A3InputSettings" << QVariant(1)
                                          << "get /usrio3_input_function=2" << "usr_io3_input_function" << "2";
    QTest::newRow("usrio_input_load") << "TESK" << "A4InputLoad" << QVariant(1) << "get /usrio4_input_load=2"
                                      << "usr_io4_input_load" << "2";
    QTest::newRow("usrio_switch_dist_mm") << "TESK" << "A2SwitchingPoint" << QVariant(20.5)
                                          << "get /usrio2_switch_dist_mm=20.5" << "usr_io2_switch_dist_mm" << "20.5";
    QTest::newRow("usrio_hysteresis_mm") << "TESK" << "A2Hysteresis" << QVariant(1.5)
                                         << "get /usrio2_hysteresis_mm=1.5" << "usr_io2_hysteresis_mm" << "1.5";
    QTest::newRow("usrio_window_size_mm") << "TESK" << "A2WindowWidth" << QVariant(10.25)
                                          << "get /usrio2_window_size_mm=10.25" << "usr_io2_window_size_mm"
                                          << "10.25";
    QTest::newRow("usrio_switch_res_mm") << "TESK" << "A2Reserve" << QVariant(0.5) << "get /usrio2_switch_res_mm=0.5"
                                         << "usr_io2_switch_res_mm" << "0.5";
    QTest::newRow("usrio_teach_mode") << "TESK" << "A2TeachMode" << QVariant(1) << "get /usrio2_teach_mode=2"
                                      << "usr_io2_teach_mode" << "2";
    QTest::newRow("usrio_pin_function") << "TESK" << "A4PinFunction" << QVariant(1) << "get /usrio4_pin_function=2"
                                        << "usr_io4_pin_function" << "2";

    // Writers in the bare form of the newer sensors.
    QTest::newRow("set_meas_freq") << "TESK" << "MeassurementRateNEW" << QVariant(2000) << "set_meas_freq=2000 "
                                   << "meas_freq" << "2000";
    QTest::newRow("set_regulator") << "TESK" << "AutomaticShutterNEW" << QVariant(0) << "set_regulator=3"
                                   << "regulator" << "3";
    QTest::newRow("set_max_shutter") << "TESK" << "MaxShutterNEW" << QVariant(12.75) << "set_max_shutter=12.75"
                                     << "max_shutter" << "12.75";
    QTest::newRow("set_shutter") << "TESK" << "FixedShutterNEW" << QVariant(3.5) << "set_shutter=3.5" << "shutter"
                                 << "3.5";
    QTest::newRow("set_laser_power") << "TESK" << "FixedLaserPowerNEW" << QVariant(2.25) << "set_laser_power=2.25"
                                     << "laser_power" << "2.25";
    QTest::newRow("set_n_sampling") << "TESK" << "DownNEW" << QVariant(7) << "set_n_sampling=7" << "n_sampling"
                                    << "7";
    QTest::newRow("set_ethernet_filter_condition") << "TESK" << "FilterConditionNEW" << QVariant(0)
                                                   << "set_ethernet_filter_condition=0"
                                                   << "ethernet_filter_condition" << "0";
    QTest::newRow("set_avg_filter_cnt") << "TESK" << "AverageFilterNEW" << QVariant(5) << "set_avg_filter_cnt=5"
                                        << "avg_filter_cnt" << "5";
    QTest::newRow("set_calc_mode") << "TESK" << "EvaluationMethodNEW" << QVariant(2) << "set_calc_mode=4"
                                   << "calc_mode" << "4";
    QTest::newRow("set_exposure_preset") << "TESK" << "ExposureMode" << QVariant(1) << "set_exposure_preset=1"
                                         << "exposure_preset" << "1";
    QTest::newRow("set_freq") << "TESK" << "MeasuringRateRuna" << QVariant(9) << "set_freq=100 " << "freq" << "100";

    // Actions.
    QTest::newRow("deactivate_laser") << "TESK" << "LaserState" << QVariant(1) << "get /deactivate_laser "
                                      << QString() << QString();
    QTest::newRow("activate_laser") << "TESK" << "LaserState" << QVariant(0) << "get /activate_laser " << QString()
                                    << QString();
    QTest::newRow("clear_encoder") << "DOV" << "ClearEncoder" << QVariant() << "get /clear_encoder" << QString()
                                   << QString();
    QTest::newRow("usrio_teach_in") << "TESK" << "A3Teach" << QVariant() << "get /usrio3_teach_in" << QString()
                                    << QString();
    QTest::newRow("set_compensation_deactivate") << "TESK" << "ProtectiveDisc" << QVariant(1)
                                                 << "set_compensation_deactivate " << QString() << QString();
    QTest::newRow("set_compensation_activate") << "TESK" << "ProtectiveDisc" << QVariant(0)
                                               << "set_compensation_activate " << QString() << QString();
}

void TestDovKeys::writersAndActions()
{
    QFETCH(QString, model);
    QFETCH(QString, item);
    QFETCH(QVariant, value);
    QFETCH(QString, request);
    QFETCH(QString, key);
    QFETCH(QString, held);
    DovBench* sensor = bench(model);
    QVERIFY(sensor);
    SensorWindow* window = sensor->window();
    const int before = sensor->requests().size();
    change(window, item, value);
    QTRY_VERIFY(!window->dispatcher()->bHasPending());
    QVERIFY2(sensor->process.bWaitForLine(QStringLiteral("REQ \"%1\"").arg(request), 5000),
             qPrintable(sensor->requests().mid(before).join(QLatin1String(" | "))));
    QVERIFY2(sensor->refused().isEmpty(), qPrintable(sensor->refused().join(QLatin1String(" | "))));
    if (!key.isEmpty())
        QCOMPARE(sensor->oSensorValue(key), held);
}

void TestDovKeys::unknownKeysAreRefused()
{
    DovBench* sensor = bench(QStringLiteral("TESK"));
    QVERIFY(sensor);
    const QString sampling = sensor->oSensorValue(QStringLiteral("n_sampling"));
    QVERIFY(!sampling.isEmpty());
    // The keys the window sent before they were put right.
    sensor->window()->bSendCommand("set_downsampling=4", std::string());
    sensor->window()->bSendCommand("set_filter_condition=1", std::string());
    QVERIFY(sensor->process.bWaitForLine(QStringLiteral("REFUSED \"set_filter_condition=1\""), 5000));
    QCOMPARE(sensor->refused(), (QStringList{QStringLiteral("REFUSED \"set_downsampling=4\""),
                                             QStringLiteral("REFUSED \"set_filter_condition=1\"")}));
    QCOMPARE(sensor->oSensorValue(QStringLiteral("n_sampling")), sampling);
}

QTEST_MAIN(TestDovKeys)
#include "tst_dov_keys.moc"
