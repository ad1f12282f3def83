// A parameter whose write frame would carry three value bytes (frame size 8) is refused with a
// message and never written, while its neighbours are written as usual.
#include "PromptRecorder.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtEnumPropertyManager.h"

#include <QAction>
#include <QLoggingCategory>
#include <QtTest>

using CorvelSensorPlugin::Core::SensorWindow;

namespace {

class DeviceWindow : public SensorWindow
{
public:
    DeviceWindow()
        : SensorWindow(sensor())
    {
    }
    int nAskConnectionDirection() override { return 1; }

private:
    static Morlix::SensorBasic sensor()
    {
        Morlix::SensorBasic basic;
        basic.setName("Garbo1 350");
        return basic;
    }
};

} // namespace

class TestGarbo1FrameSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    void otherSizesAreRefused()
    {
        PromptRecorder prompts;
        SensorWindowBench<DeviceWindow> bench;
        QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("garbo1-ultrasonic.json"), {},
                             [] { return new DeviceWindow; }));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        bench.window->form()->actionWritePermanent->setChecked(true);
        bench.window->data()->poEnumManager->setValue(bench.property("Filter"), 2);
        QVERIFY(bench.bRunUntil([&]() { return !prompts.requests.isEmpty(); }, 10000));
        const QString text = prompts.requests.first().text;
        QVERIFY2(text.contains(QStringLiteral("frame size 8")), qPrintable(text));
        for (const QString& write : bench.writes())
            QVERIFY2(!write.contains(QLatin1String("24 03 13 00")), qPrintable(write));
        // The neighbours of six and seven bytes go out.
        bench.window->data()->poEnumManager->setValue(bench.property("ObjectInfo"), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("06 24 01 13 00 01")); }, 10000));
        bench.vEdit("SwitchingThresholdA1", 250.0);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 02 12 00 00 FA")); },
                                10000));
        QCOMPARE(prompts.requests.size(), 1);
    }
};

QTEST_MAIN(TestGarbo1FrameSizes)
#include "tst_garbo1_frame_sizes.moc"
