// The framework's request sending and value slots on the test family's window, through the
// program's own channel to the simulated IO-Link master on a pseudo-terminal: the connection
// check, answers that report an error, and edits turned into delayed parameter writes (read back
// from the simulator's frame log).
#include "SimProcess.h"
#include "SimWindowRig.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "utils/platform/Prompt.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;
using Morlix::CommunicationInterface;

namespace {

// The simulated sensor behind the master: the two writable parameters the tests edit, an
// "ERROR" text as the answer to master command 30 01, and optionally its own connection-check
// answer.
QByteArray deviceDescription(const QString& connectionCheckAnswer)
{
    QByteArray json = "{ \"name\": \"Test family sensor\",\n";
    if (!connectionCheckAnswer.isEmpty())
        json += "  \"connectionCheckAnswer\": \"" + connectionCheckAnswer.toLatin1() + "\",\n";
    json += "  \"parameters\": [ { \"index\": 65, \"subIndex\": 1, \"value\": \"00 00\" },\n"
            "                  { \"index\": 68, \"subIndex\": 0, \"value\": \"00\" } ],\n"
            "  \"commands\": { \"30 01\": \"45 52 52 4F 52\" } }\n";
    return json;
}

// A test family window inside an MDI sub-window whose interface object gets a real channel on
// the simulator's pseudo-terminal when it asks the program for one.
struct DeviceRig : SimWindowRig<SensorWindowBase>
{
    QTemporaryDir dir;

    bool bStart(const QString& connectionCheckAnswer = QString())
    {
        const QString device = dir.filePath(QStringLiteral("device.json"));
        QFile file(device);
        if (!file.open(QIODevice::WriteOnly) || file.write(deviceDescription(connectionCheckAnswer)) < 0)
            return false;
        file.close();
        return bOpen(QStringLiteral("kalvio-sim-iolink"), device, QStringLiteral("TF-100"));
    }

    bool bConnect()
    {
        plugin->vAutoConnect(port());
        return window->isOnline();
    }

    // Frames the simulator took with the given master command ("RX <frame> OK" lines).
    QStringList oFramesOf(int masterCommand)
    {
        QStringList frames;
        for (const QString& line : sim.oLines(QStringLiteral("RX "))) {
            const QStringList octets = line.mid(3).split(QLatin1Char(' '));
            if (line.endsWith(QLatin1String(" OK")) && octets.size() > 3
                && octets.at(2).toInt(nullptr, 16) == masterCommand)
                frames << line.mid(3, line.size() - 6);
        }
        return frames;
    }
};

} // namespace

class tst_framework_device : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Morlix::Globals::setLanguage("en");
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            prompts << request.text;
            return Utils::Prompt::Answer();
        });
        QVERIFY2(QFileInfo(SimProcess::oToolPath("kalvio-sim-iolink")).isExecutable(), "simulator not built");
    }

    void cleanup() { prompts.clear(); }

    // The connect path takes the sensor as present only for a four-byte answer to the check.
    void connectionCheck_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("online");
        QTest::newRow("master's own answer (4 bytes)") << QString() << true;
        QTest::newRow("4 bytes") << QStringLiteral("03 62 12 07") << true;
        // Four bytes that are no answer to the check (its checksum does not fit).
        QTest::newRow("4 bytes, bad checksum") << QStringLiteral("03 40 12 07") << false;
        QTest::newRow("5 bytes") << QStringLiteral("04 40 12 00 00") << false;
        QTest::newRow("3 bytes") << QStringLiteral("02 40 12") << false;
    }
    void connectionCheck()
    {
        QFETCH(QString, answer);
        QFETCH(bool, online);
        DeviceRig rig;
        QVERIFY(rig.bStart(answer));
        QCOMPARE(rig.bConnect(), online);
        QCOMPARE(rig.window->windowTitle(),
                 online ? QStringLiteral("TF-100 (%1)").arg(rig.port()) : QStringLiteral("TF-100 (Offline)"));
        // The simulator's log reaches the test after its answer reached the window.
        QTRY_VERIFY(!rig.sim.oLines(QStringLiteral("RX 03 51 12 01 OK")).isEmpty());

        // The same check once more on a channel that stays given.
        if (!online)
            rig.plugin->vComPortChanged(rig.port());
        QVERIFY(rig.window->poChannel());
        QCOMPARE(rig.window->bCheckConnection(), online);
        QTRY_COMPARE(rig.sim.oLines(QStringLiteral("RX 03 51 12 01 OK")).size(), 2);
    }

    void sendFrame()
    {
        DeviceRig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bConnect());
        SensorWindowBase* window = rig.window;
        // Acknowledged by the master.
        QVERIFY(window->bSendFrame(IoLinkFrame::oBuild(0x31, std::string(1, '\x01')), false));
        // Answered, but with an error text.
        QVERIFY(!window->bSendFrame(IoLinkFrame::oBuild(0x30, std::string(1, '\x01')), false));
        // The simulator logs an answer after it has written it: its line may come after the answer.
        const auto lastAnswerIsError = [&rig]() {
            const QStringList answers = rig.sim.oLines(QStringLiteral("TX "));
            return !answers.isEmpty() && answers.last().contains(QLatin1String("45 52 52 4F 52"));
        };
        QTRY_VERIFY(lastAnswerIsError());
        // A read through the master: acknowledged, then fetched (the answer names the fetch as A7).
        QVERIFY(window->bSendFrame(IoLinkFrame::oReadParameter(65, 1), false));
        QCOMPARE(window->oSendFrameAndRead(IoLinkFrame::oBuild(0x27), "\\xa7").right(2).toHex(), QByteArray("0000"));
        QVERIFY(prompts.isEmpty());
    }

    // Quick edits of one property restart the send delay: only the last value is written, once.
    // Bool edits take the same path.
    void quickEditsWriteOnce_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariantList>("edits");
        QTest::addColumn<QString>("expectedFrame");
        QTest::newRow("int") << QStringLiteral("SwitchPoint") << QVariantList{10, 20, 30}
                             << QStringLiteral("07 5E 24 41 00 01 00 1E");
        QTest::newRow("bool") << QStringLiteral("Inverted") << QVariantList{true, false, true}
                              << QStringLiteral("06 58 24 44 00 00 01");
    }
    void quickEditsWriteOnce()
    {
        QFETCH(QString, id);
        QFETCH(QVariantList, edits);
        QFETCH(QString, expectedFrame);
        DeviceRig rig;
        QVERIFY(rig.bStart());
        QVERIFY(rig.bConnect());
        const SensorWindowData* d = rig.window->data();
        QtProperty* intProperty = d->poIntManager->qtProperty(id);
        QtProperty* boolProperty = d->poBoolManager->qtProperty(id);
        QVERIFY(intProperty || boolProperty);
        QVERIFY(rig.oFramesOf(0x24).isEmpty());

        QElapsedTimer clock;
        clock.start();
        for (const QVariant& value : edits) {
            if (intProperty)
                d->poIntManager->setValue(intProperty, value.toInt());
            else
                d->poBoolManager->setValue(boolProperty, value.toBool(), QString(), QString());
        }
        QVERIFY(clock.elapsed() < 400);
        QVERIFY(rig.window->poSendDelayTimer()->isActive());
        QCOMPARE(d->oCurrentValue, edits.last());

        // Once the write's frame is in the log, every frame sent before it is too.
        QTRY_VERIFY(rig.oFramesOf(0x24).contains(expectedFrame));
        QTRY_VERIFY(!rig.window->poSendDelayTimer()->isActive() && !rig.window->isBusy());
        QCOMPARE(rig.oFramesOf(0x24), QStringList{expectedFrame});
        QVERIFY(prompts.isEmpty());
    }

    // Values the window sets itself (while loading) are no edits, for every value slot.
    void loadingValuesAreNotEdits()
    {
        DeviceRig rig;
        QVERIFY(rig.bStart());
        const SensorWindowData* d = rig.window->data();
        QtProperty* point = d->poIntManager->qtProperty("SwitchPoint");
        QtProperty* inverted = d->poBoolManager->qtProperty("Inverted");
        QtProperty* hysteresis = d->poDoubleManager->qtProperty("Hysteresis");
        QVERIFY(point && inverted && hysteresis);
        rig.window->vSetLoading(true);
        d->poIntManager->setValue(point, 42);
        d->poBoolManager->setValue(inverted, !d->poBoolManager->value(inverted), QString(), QString());
        d->poDoubleManager->setValue(hysteresis, d->poDoubleManager->value(hysteresis) + 1.0);
        QVERIFY(!rig.window->poSendDelayTimer()->isActive());
        QCOMPARE(d->poCurrentProperty, nullptr);
        rig.window->vSetLoading(false);
        d->poBoolManager->setValue(inverted, !d->poBoolManager->value(inverted), QString(), QString());
        QVERIFY(rig.window->poSendDelayTimer()->isActive());
        QCOMPARE(d->poCurrentProperty, inverted);
    }

private:
    QStringList prompts;
};

QTEST_MAIN(tst_framework_device)
#include "tst_framework_device.moc"
