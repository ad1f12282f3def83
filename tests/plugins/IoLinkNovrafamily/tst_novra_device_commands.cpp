// The Novra window's device commands on the simulated colour sensor (frame log of the master):
// device and application reset inside their polls with every parameter read again, back-to-box
// after its question (the sensor gone until it is plugged in again), a refused command told,
// and the restore of the factory settings from the form's action.
#include "NovraBench.h"
#include "morlix/Globals.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

int leadingPolls(const QStringList& frames, int before)
{
    int polls = 0;
    for (int k = before - 1; k >= 0 && frames.at(k) == QLatin1String("02 22"); --k)
        ++polls;
    return polls;
}

int trailingPolls(const QStringList& frames, int from)
{
    int polls = 0;
    for (int k = from; k < frames.size() && frames.at(k) == QLatin1String("02 22"); ++k)
        ++polls;
    return polls;
}

} // namespace

class tst_novra_device_commands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // A reset button: its polls, the fetch and the command confirmed, half a second, ten polls,
    // the closing frame, then every parameter read again; the window stays connected and says
    // nothing.
    void resetRunsInsideItsPolls_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("logged");  // the command as the master logged it
        QTest::addColumn<int>("pollsBefore");
        QTest::newRow("device reset") << "DEVICEBUTTON" << "06 4A 24 02 00 00 80" << 15;
        QTest::newRow("application reset") << "APPBUTTON" << "06 5B 24 02 00 00 81" << 10;
    }
    void resetRunsInsideItsPolls()
    {
        QFETCH(QString, button);
        QFETCH(QString, logged);
        QFETCH(int, pollsBefore);
        NovraBench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.vQuiet();
        // A value the sensor holds now that the tree does not show yet: the read-back brings it.
        QVERIFY(bench.bCommand("set 66 0 0064"));
        QCOMPARE(bench.nInt("SwitchingPoint"), 512);
        const int from = bench.nFramesReceived();
        bench.vPress(button.toLatin1().constData());
        QVERIFY(bench.bRunUntil([&]() { return bench.nInt("SwitchingPoint") == 100; }, 30000));
        QVERIFY(bench.framesLogged().mid(from).contains(logged));
        const QStringList frames = bench.framesReceived(from);
        const QString command = logged.left(2) + logged.mid(5);
        const int at = frames.indexOf(command);
        QVERIFY2(at > 0, qPrintable(frames.join('\n')));
        QCOMPARE(frames.at(at - 1), QStringLiteral("02 27"));
        QCOMPARE(leadingPolls(frames, at - 1), pollsBefore);
        // The write's result and answer, ten polls, the closing frame.
        QCOMPARE(frames.mid(at + 1, 2), (QStringList{"02 25", "02 27"}));
        QCOMPARE(trailingPolls(frames, at + 3), 10);
        QCOMPARE(frames.value(at + 13), QStringLiteral("02 25"));
        // Then the parameters again, the memory bank among them.
        QVERIFY(frames.mid(at + 14).contains(QStringLiteral("05 26 78 00 00")));
        QVERIFY(bench.window->isOnline());
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
        QCOMPARE(frames.count(command), 1);
    }

    // A command the sensor refuses is told; the window stays connected.
    void refusedCommandIsTold()
    {
        NovraBench bench;
        QVERIFY(bench.bStart({QStringLiteral("writeerror 2 0 23")}));
        QVERIFY(bench.bConnectForWrites());
        bench.vPress("APPBUTTON");
        QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 30000));
        QVERIFY2(bench.prompts.requests.first().text.contains(QLatin1String("refused")),
                 qPrintable(bench.promptTexts().join('\n')));
        QVERIFY(bench.window->isOnline());
    }

    // Back-to-box asks first. OK: five polls, the command, five polls, the closing frame; the
    // window goes offline and the sensor answers no connection check until it is plugged in
    // again. Cancel: nothing is sent and the polling goes on.
    void backToBoxAsksFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void backToBoxAsksFirst()
    {
        QFETCH(bool, confirm);
        NovraBench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.prompts.answerButton(confirm ? QMessageBox::Ok : QMessageBox::Cancel);
        bench.vQuiet();
        const int from = bench.nFramesReceived();
        bench.vPress("BACKTOBOXBUTTON");
        QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
        QCOMPARE(bench.prompts.requests.first().title, QStringLiteral("Back To Box defaults"));
        QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("removed and reconnected")));
        if (!confirm) {
            QTest::qWait(300);
            for (const QString& frame : bench.framesReceived(from))
                QVERIFY2(!frame.startsWith(QLatin1String("06 24 02")), qPrintable(frame));
            QVERIFY(bench.window->isOnline());
            // The polling goes on.
            const int polled = bench.nFramesReceived();
            QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(polled).contains(QStringLiteral("02 22")); }, 5000));
            return;
        }
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 30000));
        QVERIFY(bench.framesLogged().mid(from).contains(QStringLiteral("06 7A 24 02 00 00 83")));
        const QStringList frames = bench.framesReceived(from);
        const int at = frames.indexOf(QStringLiteral("06 24 02 00 00 83"));
        QCOMPARE(leadingPolls(frames, at - 1), 5);
        QCOMPARE(frames.mid(at + 1, 2), (QStringList{"02 25", "02 27"}));
        QCOMPARE(trailingPolls(frames, at + 3), 5);
        QCOMPARE(frames.value(at + 8), QStringLiteral("02 25"));
        QCOMPARE(bench.window->data()->poPortCombo->currentText(), QStringLiteral("Offline"));
        QCOMPARE(bench.prompts.requests.size(), 1);  // the question, no warning

        // Gone until it is plugged in again.
        bench.prompts.requests.clear();
        bench.prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QVERIFY(bench.process.oLines(QStringLiteral("GONE")).size() > 0);
        QVERIFY(bench.bCommand("replug"));
        bench.prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
    }

    // Offline a command button asks nothing and sends nothing.
    void offlineButtonsDoNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("back-to-box") << "BACKTOBOXBUTTON";
        QTest::newRow("device reset") << "DEVICEBUTTON";
    }
    void offlineButtonsDoNothing()
    {
        QFETCH(QString, button);
        NovraBench bench;
        QVERIFY(bench.bStart());
        const int from = bench.nFramesReceived();
        bench.vPress(button.toLatin1().constData());
        QTest::qWait(300);
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
        QCOMPARE(bench.framesReceived(from), QStringList());
    }

    // The form's factory-defaults action: asked first; OK restores the sensor's factory settings
    // (06 6B 24 02 00 00 82) and reads every parameter back; Cancel sends nothing.
    void factoryDefaultsFromTheAction_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void factoryDefaultsFromTheAction()
    {
        QFETCH(bool, confirm);
        NovraBench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.vEditInt("SwitchingPoint", 77);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().contains(QStringLiteral("07 24 42 00 00 00 4D")); }, 10000));
        bench.prompts.answerButton(confirm ? QMessageBox::Ok : QMessageBox::Cancel);
        const int from = bench.nFramesReceived();
        bench.window->form()->actionDefaultSettings->trigger();
        QCOMPARE(bench.prompts.requests.size(), 1);
        QCOMPARE(bench.prompts.requests.first().title, QStringLiteral("Restore factory defaults"));
        if (!confirm) {
            QTest::qWait(200);
            for (const QString& frame : bench.framesReceived(from))
                QVERIFY2(!frame.startsWith(QLatin1String("06 24 02")), qPrintable(frame));
            QCOMPARE(bench.nInt("SwitchingPoint"), 77);
            return;
        }
        QVERIFY(bench.framesLogged().mid(from).contains(QStringLiteral("06 6B 24 02 00 00 82")));
        QCOMPARE(bench.process.oLines(QStringLiteral("RESET")).size(), 1);
        QCOMPARE(bench.nInt("SwitchingPoint"), 512);
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QCOMPARE(bench.prompts.requests.size(), 1);
    }

    // A 2-point teach begun before the factory defaults ends with them: the step counter is 0 and
    // the group editable, so the next press is the first step again (code 2, no read-back).
    void factoryDefaultsEndATwoPointTeach()
    {
        NovraBench bench;
        // The sensor's teach input stays set: the polls never end the teach themselves.
        QVERIFY(bench.bStart({QStringLiteral("devicestate 08")}));
        QVERIFY(bench.bConnectForWrites());
        const QString code2 = QStringLiteral("06 24 8C 00 00 02");
        bench.vPress("TEACHBUTTON3");
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nTwoPointSteps() == 1; }, 5000));
        QVERIFY(!bench.property("SSC1TeachMode")->isEnabled());
        bench.prompts.answerButton(QMessageBox::Ok);
        bench.window->form()->actionDefaultSettings->trigger();
        QCOMPARE(bench.process.oLines(QStringLiteral("RESET")).size(), 1);
        QCOMPARE(bench.window->nTwoPointSteps(), 0);
        for (const char* id : {"SensorOperatingMode", "SSC1TeachMode"})
            QVERIFY2(bench.property(id)->isEnabled(), id);
        bench.vPress("TEACHBUTTON3");
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().count(code2) == 2; }, 5000));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nTwoPointSteps() == 1; }, 5000));
        QVERIFY(!bench.property("SSC1TeachMode")->isEnabled());
        QVERIFY(!bench.window->poTeachTimer()->isActive());
        QCOMPARE(bench.prompts.requests.size(), 1);
    }

    // Offline the action asks nothing.
    void factoryDefaultsOffline()
    {
        NovraBench bench;
        QVERIFY(bench.bStart());
        bench.window->form()->actionDefaultSettings->trigger();
        QVERIFY(bench.prompts.requests.isEmpty());
    }
};

QTEST_MAIN(tst_novra_device_commands)
#include "tst_novra_device_commands.moc"
