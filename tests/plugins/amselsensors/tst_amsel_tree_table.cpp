// The register sensor's tree as a table: which entries each kind of sensor gets, in their order,
// with their items and initial values, and the delay items with their code pairs.
#include "plugins/amselsensors/protocol/AmselTreeTable.h"

#include <QtTest>

using namespace AmselSensorPlugin::Core;

namespace {

// "caption" per entry, with "*" for a hidden one, in table order.
QStringList captions(const std::vector<AmselTreeTable::Entry>& entries)
{
    QStringList list;
    for (const AmselTreeTable::Entry& entry : entries)
        list << entry.oCaption + (entry.bShown ? QString() : QStringLiteral("*"));
    return list;
}

const AmselTreeTable::Entry* find(const std::vector<AmselTreeTable::Entry>& entries, int key)
{
    for (const AmselTreeTable::Entry& entry : entries) {
        if (entry.nKey == key)
            return &entry;
    }
    return nullptr;
}

} // namespace

class TestAmselTreeTable : public QObject
{
    Q_OBJECT
private slots:
    void entries_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("teachItems");
        QTest::newRow("no flags") << ""
                                  << QStringList{" Output", "Teach modus", "Teach-in", " Operate Sensor*", " Delay", "Enabled",
                                                 " Modus", " Value (ms)"}
                                  << QStringList{"Normal", "Minimal"};
        QTest::newRow("threshold and filter")
            << "threshold filter"
            << QStringList{" Output", "Teach modus", "Teach-in", " Operate Sensor*", " Delay", "Enabled", " Modus",
                           " Value (ms)", " Threshold", " On", " Off", " Filter"}
            << QStringList{"Normal", "Minimal"};
        QTest::newRow("window mode")
            << "window"
            << QStringList{" Output", "Teach modus", "DynamicTeach", "Dynamic start", "Dynamic stop", "TwoPointsTeach",
                           "Two-point object", "Two-point background", "windowWidthTeach", "Teach-in", "Window width",
                           " Operate Sensor*", "OFF Delay", "Enabled", " Modus*", " Value (ms)"}
            << QStringList{"Two points", "Window", "Dynamic"};
        QTest::newRow("time teach")
            << "time"
            << QStringList{" Output", "Readjustment time", "Teach-in", " Operate Sensor*", " Delay", "Enabled", " Modus",
                           " Value (ms)"}
            << QStringList{"1 min.", "15 min.", "60 min."};
        QTest::newRow("time and extended teach")
            << "time extended"
            << QStringList{" Output", "Readjustment time", " Switching point", "Teach-in", " Operate Sensor*", " Delay",
                           "Enabled", " Modus", " Value (ms)"}
            << QStringList{"Normal", "Minimal", "Maximal"};
        QTest::newRow("operating mode shown")
            << "operating"
            << QStringList{" Output", "Teach modus", "Teach-in", " Operate Sensor", " Delay", "Enabled", " Modus",
                           " Value (ms)"}
            << QStringList{"Normal", "Minimal"};
    }

    void entries()
    {
        QFETCH(QString, flags);
        SensorData model;
        model.tree.threshold = flags.contains(QLatin1String("threshold"));
        model.tree.filter = flags.contains(QLatin1String("filter"));
        model.tree.IsWM = flags.contains(QLatin1String("window"));
        model.teach.timeTeachSensor = flags.contains(QLatin1String("time"));
        model.teach.extendedteach = flags.contains(QLatin1String("extended"));
        model.tree.operatingModeVisible = flags.contains(QLatin1String("operating"));
        const std::vector<AmselTreeTable::Entry> entries = AmselTreeTable::oEntries(model, QStringLiteral("RKS 20"));
        QTEST(captions(entries), "captions");
        QTEST(find(entries, 1)->oItems, "teachItems");
        QCOMPARE(find(entries, 0)->oItems,
                 model.tree.IsWM ? (QStringList{"NC", "NO"}) : (QStringList{"NO", "NC"}));
        // The delay's entries tell what the delay means.
        for (int key : {3, 4, 5})
            QVERIFY(find(entries, key)->oToolTip.startsWith(QLatin1String("If the delay is activated")));
        QVERIFY(find(entries, 0)->oToolTip.isEmpty());
    }

    void initialValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("teach");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("teachIndex");
        QTest::addColumn<int>("delayIndex");
        QTest::newRow("defaults") << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("type 2, teach 7, delay 3") << 2 << 7 << 3 << 1 << 1 << 3;
        QTest::newRow("delay outside the list") << 0 << 0 << 12 << 0 << 0 << 0;
    }

    // Initial indices, and the thresholds: " On" from the entry's OFF, " Off" from its ON.
    void initialValues()
    {
        QFETCH(int, type);
        QFETCH(int, teach);
        QFETCH(int, delay);
        SensorData model;
        model.tree.threshold = true;
        model.defaults.defaultValueType = type;
        model.defaults.defaultValueTeach = teach;
        model.defaults.DelayValueDefault = delay;
        model.defaults.ON = 32;
        model.defaults.OFF = 192;
        const std::vector<AmselTreeTable::Entry> entries = AmselTreeTable::oEntries(model, QStringLiteral("RKS 20"));
        QTEST(find(entries, 0)->nInitial, "output");
        QTEST(find(entries, 1)->nInitial, "teachIndex");
        QTEST(find(entries, 5)->nInitial, "delayIndex");
        QCOMPARE(find(entries, 7)->nInitial, 192);
        QCOMPARE(find(entries, 6)->nInitial, 32);
        QCOMPARE(find(entries, 6)->nMaximum, 255);
    }

    void delays_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("codes");
        QTest::newRow("standard") << "" << "RKS 20" << 10 << 4 << "100 ms" << "51;24";
        QTest::newRow("standard, custom") << "custom" << "RKS 20" << 10 << 4 << "100 ms" << "49;36";
        QTest::newRow("short step") << "custom" << "RKS 40-S" << 8 << 1 << "50 ms" << "48;148";
        QTest::newRow("window mode over short step") << "window" << "RKS 40-S" << 9 << 1 << "10 ms" << "48;14 ";
        QTest::newRow("zero keeps its blank") << "" << "RKS 20" << 10 << 0 << "0 ms" << "48;48 ";
    }

    void delays()
    {
        QFETCH(QString, flags);
        QFETCH(QString, name);
        QFETCH(int, index);
        SensorData model;
        model.tree.delayValueCustom = flags.contains(QLatin1String("custom"));
        model.tree.IsWM = flags.contains(QLatin1String("window"));
        const AmselTreeTable::Delays delays = AmselTreeTable::oDelays(model, name);
        QTEST(int(delays.oItems.size()), "count");
        QCOMPARE(delays.oCodes.size(), delays.oItems.size());
        QTEST(delays.oItems.at(index), "item");
        QTEST(delays.oCodes.at(index), "codes");
    }
};

QTEST_APPLESS_MAIN(TestAmselTreeTable)
#include "tst_amsel_tree_table.moc"
