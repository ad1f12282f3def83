#include "tst_device_session.h"

// The rows of the device commands, the reads back, the polls, the watchdog and the close during a connect.
void TestDeviceSession::vCommandAndPollRows()
{
    const QString lostRead = SessionBulkRun::oLostText(SessionBulkRun::Kind::Read, {SessionBulkRun::End::Lost, 3, 1, 1});

    QTest::newRow("factory reset refused: told, and every parameter read back")
        << afterConnect({"confirm:yes", "command:refused error 0x8035", "read:A=4", "read:B=5", "read:C=6"})
        << QStringList{"connect", "|", "reset"}
        << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                       "command factory reset", "read A", "value A=4", "read B", "value B=5", "read C", "value C=6",
                       "progress closed", "warning: The sensor refused the factory reset (error 0x8035)."};
    QTest::newRow("factory reset sent again until confirmed, then read back once")
        << afterConnect({"confirm:yes", "command:-", "command:refused error 0x8035", "command:ok", "read:A=4", "read:B=5",
                         "read:C=6"})
        << QStringList{"policy: reset attempts 3", "connect", "|", "reset"}
        << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                       "command factory reset", "command factory reset", "command factory reset", "read A",
                       "value A=4", "read B", "value B=5", "read C", "value C=6", "progress closed"};
    QTest::newRow("factory reset with the view's read-back: the view reads, its progress runs to its end")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "confirm:yes", "command:ok"}
        << QStringList{"own steps", "connect", "|", "reset"}
        << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                       "command factory reset", "read all (view)"};
    QTest::newRow("factory reset unanswered, the sensor gone during the read-back: both told")
        << afterConnect({"confirm:yes", "command:-", "read:A=-", "check:-"}) << QStringList{"connect", "|", "reset"}
        << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                       "command factory reset", "read A", "check", "live off", "progress closed", "offline",
                       "warning: "
                           + SessionBulkRun::oLostText(SessionBulkRun::Kind::Read, {SessionBulkRun::End::Lost, 3, 0, 0}),
                       "warning: The sensor did not confirm the factory reset."};
    QTest::newRow("factory reset the protocol's side has told about: nothing more said, read back")
        << afterConnect({"confirm:yes", "command:told", "read:A=4", "read:B=5", "read:C=6"})
        << QStringList{"connect", "|", "reset"}
        << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                       "command factory reset", "read A", "value A=4", "read B", "value B=5", "read C", "value C=6",
                       "progress closed"};
    QTest::newRow("factory reset unanswered, read back only when done: told, nothing read")
        << afterConnect({"confirm:yes", "command:-"}) << QStringList{"policy: reset read back when done", "connect", "|", "reset"}
        << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                       "command factory reset", "progress closed", "warning: The sensor did not confirm the factory reset."};
    QTest::newRow("factory reset answered, read back only when done: read back")
        << afterConnect({"confirm:yes", "command:ok", "read:A=4", "read:B=5", "read:C=6"})
        << QStringList{"policy: reset read back when done", "connect", "|", "reset"}
        << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                       "command factory reset", "read A", "value A=4", "read B", "value B=5", "read C", "value C=6",
                       "progress closed"};
    QTest::newRow("factory reset asked in the view's words")
        << afterConnect({"confirm:no"}) << QStringList{"connect", "reset words", "|", "reset"}
        << QStringList{"confirm? Back to the factory's values?"};
    QTest::newRow("factory reset not confirmed by the user: nothing sent")
        << afterConnect({"confirm:no"}) << QStringList{"connect", "|", "reset"}
        << QStringList{"confirm? All settings will be restored to factory defaults, continue ?"};

    QTest::newRow("factory reset asked the view's own way: its answer decides, the session's question is not asked")
        << afterConnect({"own confirm:no", "own confirm:yes", "command:ok", "read:A=4", "read:B=5", "read:C=6"})
        << QStringList{"own reset question", "connect", "|", "reset", "reset"}
        << QStringList{"reset asked (view)", "reset asked (view)", "progress 1000", "command factory reset", "read A",
                       "value A=4", "read B", "value B=5", "read C", "value C=6", "progress closed"};

    QTest::newRow("device reset taken: under its progress, every parameter read back")
        << afterConnect({"command:ok", "read:A=4", "read:B=5", "read:C=6"})
        << QStringList{"connect", "live off", "|", "device reset"}
        << QStringList{"progress 1080", "command device reset", "read A", "value A=4", "read B", "value B=5",
                       "read C", "value C=6", "progress closed"};
    QTest::newRow("device reset with the view's read-back: the view reads, its progress runs to its end")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "command:ok"}
        << QStringList{"own steps", "connect", "|", "device reset"}
        << QStringList{"progress 1080", "command device reset", "read all (view)"};
    QTest::newRow("device reset refused: told, nothing read")
        << afterConnect({"command:refused error 0x8030"}) << QStringList{"connect", "live off", "|", "device reset"}
        << QStringList{"progress 1080", "command device reset", "progress closed",
                       "warning: The sensor refused the command (error 0x8030)."};
    QTest::newRow("back to box unanswered: told it was not confirmed, no progress")
        << afterConnect({"command:-"}) << QStringList{"connect", "live off", "|", "back to box"}
        << QStringList{"command back to box", "warning: The sensor did not confirm the command."};
    QTest::newRow("device reset refused, told in the view's words")
        << afterConnect({"command:refused error 0x8030"}) << QStringList{"connect", "live off", "|", "view device reset"}
        << QStringList{"progress 1080", "command device reset", "progress closed", "warning: view: error 0x8030"};
    QTest::newRow("device reset unanswered, the view's words empty: nothing told")
        << afterConnect({"command:-"}) << QStringList{"connect", "live off", "|", "view device reset"}
        << QStringList{"progress 1080", "command device reset", "progress closed"};
    QTest::newRow("a command the protocol's side has told about: nothing more said")
        << afterConnect({"command:told"}) << QStringList{"connect", "live off", "|", "back to box"}
        << QStringList{"command back to box"};
    QTest::newRow("a device command offline: nothing sent") << QStringList{} << QStringList{"device reset"}
                                                            << QStringList{};
    QTest::newRow("taught values read back: each one, a read without an answer leaves its value")
        << afterConnect({"read:A=4", "read:B=-"}) << QStringList{"connect", "live off", "|", "read back A B"}
        << QStringList{"read A", "value A=4", "read B"};
    QTest::newRow("taught values offline: nothing read") << QStringList{} << QStringList{"read back A B"}
                                                         << QStringList{"not read back"};
    QTest::newRow("reads each with its pauses: those without a usable answer named, in order")
        << afterConnect({"read:C=!", "read:A=-", "read:B=4"}) << QStringList{"connect", "live off", "|", "read each C A B"}
        << QStringList{"read C", "read A", "read B", "value B=4", "unread C A"};
    QTest::newRow("reads each offline: nothing read") << QStringList{} << QStringList{"read each A"}
                                                      << QStringList{"not read", "unread "};

    QTest::newRow("silent sensor: an answered poll refills the allowance, the third miss in a row is lost")
        << afterConnect({"poll:-", "poll:-", "poll:12", "poll:-", "poll:-", "poll:-"})
        << QStringList{"connect", "|", "poll", "poll", "poll", "poll", "poll", "poll", "poll"}
        << QStringList{"poll", "poll", "poll", "data 12", "poll", "poll", "poll", "live off", "offline",
                       "warning: " + DeviceSession::oLostText()};

    QTest::newRow("checked when missed: the third miss checks the connection, a device still there stays")
        << afterConnect({"poll:-", "poll:-", "poll:-", "check:ok", "poll:-", "poll:-", "poll:7"})
        << QStringList{"policy: check when missed", "connect", "|", "poll", "poll", "poll", "poll", "poll", "poll"}
        << QStringList{"poll", "poll", "poll", "check", "poll", "poll", "poll", "data 7"};
    QTest::newRow("checked when missed: a device gone at the check goes offline, told once")
        << afterConnect({"poll:-", "poll:12", "poll:-", "poll:-", "poll:-", "check:-"})
        << QStringList{"policy: check when missed", "connect", "|", "poll", "poll", "poll", "poll", "poll", "poll"}
        << QStringList{"poll", "poll", "data 12", "poll", "poll", "poll", "check", "live off", "offline",
                       "warning: " + DeviceSession::oLostText()};

    QTest::newRow("the view's own polls: an answer refills the allowance, the third miss in a row is lost in its words")
        << afterConnect({})
        << QStringList{"connect", "live off", "|", "own poll -", "own poll -", "own poll 12", "own poll -",
                       "own poll -", "own poll -"}
        << QStringList{"offline", "warning: lost in the view's words", "poll gone"};
    QTest::newRow("the view's own polls, checked when missed: a device still there stays, one gone goes offline")
        << afterConnect({"check:ok", "check:-"})
        << QStringList{"policy: check when missed", "connect", "live off", "|", "own poll -", "own poll -",
                       "own poll -", "own poll -", "own poll -", "own poll -"}
        << QStringList{"check", "check", "offline", "warning: lost in the view's words", "poll gone"};
    // The view's own step for a lost device ("lost:ok" the device found again, "lost:-" not
    // found, "lost:anew" offline and connected anew by the view) in place of the check.
    QTest::newRow("the view's step for a lost device in place of the check: found stays, full again; not found is told once")
        << afterConnect({"lost:ok", "lost:-"})
        << QStringList{"policy: check when missed", "view polls, own lost step", "connect", "live off", "|",
                       "own poll -", "own poll -", "own poll -", "own poll -", "own poll -", "own poll -"}
        << QStringList{"lost step", "lost step", "offline", "warning: lost in the view's words", "poll gone"};
    QTest::newRow("the view's step for a lost device connects anew: no offline message, the polls go on")
        << afterConnect({"lost:anew", "check:ok", "identify:ok", "read:A=1", "read:B=2", "read:C=3"})
        << QStringList{"view polls, own lost step", "connect", "live off", "|", "own poll -", "own poll -",
                       "own poll -", "online?"}
        << (QStringList{"lost step"} << kConnectReadLog << "is online");
    QTest::newRow("the view's step for a lost device fails to connect anew: the connect's message only, polls end")
        << afterConnect({"lost:anew", "check:-", "check:-", "check:-"})
        << QStringList{"view polls, own lost step", "connect", "live off", "|", "own poll -", "own poll -",
                       "own poll -"}
        << QStringList{"lost step", "progress 1400", "check", "check", "check", "progress closed",
                       "warning: " + DeviceSession::oSilentText(), "poll gone"};

    // The pace of the polls: the view's own requests ("request", ended by "answer" or "miss"),
    // or the session's own polls of its exchange.
    QTest::newRow("the view's requests paced: one at a time, the next timed at the end of the last, answered or missed")
        << afterConnect({})
        << QStringList{"view polls", "connect", "|", "await request", "timed?", "answer", "timed?", "await request",
                       "miss", "timed?", "await request"}
        << QStringList{"request", "poll resting", "poll timed", "request", "poll timed", "request"};
    QTest::newRow("the view's requests paused during a read all, resumed after it")
        << afterConnect({"read:A=5 timed?", "read:B=6", "read:C=7"})
        << QStringList{"view polls", "connect", "|", "readall", "timed?", "await request"}
        << QStringList{"progress 1000", "read A", "poll resting", "value A=5", "read B", "value B=6", "read C",
                       "value C=7", "progress closed", "poll timed", "request"};
    QTest::newRow("the session's own polls paused during a write all, resumed after it")
        << afterConnect({"write:ok", "write:ok timed?", "write:ok"}) << QStringList{"connect", "|", "writeall", "timed?"}
        << QStringList{"progress 760", "write A=1", "write B=2", "poll resting", "write C=3", "progress closed",
                       "poll timed"};
    QTest::newRow("the view's requests paused during a write and a device command, resumed after each")
        << afterConnect({"write:ok timed?", "command:ok timed?"})
        << QStringList{"view polls", "connect", "|", "write A=7", "timed?", "back to box", "timed?"}
        << QStringList{"write A=7", "poll resting", "written A: done", "poll timed", "command back to box",
                       "poll resting", "poll timed"};
    QTest::newRow("the view's own transactions pause the polls: the end of the last one times the next")
        << afterConnect({})
        << QStringList{"view polls", "connect", "|", "pause", "pause", "timed?", "resume", "timed?", "resume",
                       "timed?", "await request"}
        << QStringList{"poll resting", "poll resting", "poll timed", "request"};
    QTest::newRow("the polls stopped at the offline transition: live data on again times nothing")
        << afterConnect({"read:A=5", "read:B=-", "check:-"})
        << QStringList{"view polls", "connect", "|", "readall", "timed?", "live on", "timed?", "poll"}
        << QStringList{"progress 1000", "read A", "value A=5", "read B", "check", "live off", "progress closed",
                       "offline", "warning: " + lostRead, "poll resting", "live off", "poll resting"};
    QTest::newRow("no poll after a close: the polls ended, live data on again and a poll due request nothing")
        << afterConnect({})
        << QStringList{"view polls", "connect", "|", "end polls", "timed?", "live on", "timed?", "poll", "pause",
                       "resume", "timed?"}
        << QStringList{"live off", "poll resting", "live off", "poll resting", "poll resting"};

    // A window that closes while its request is in flight: the request ends unanswered once the
    // channel is let go (the window may stay until the program has closed every other window).
    QTest::newRow("a request in flight when the polls end: its misses check nothing, tell nothing, time nothing")
        << afterConnect({})
        << QStringList{"policy: check when missed", "view polls", "connect", "|", "await request", "end polls", "miss",
                       "miss", "miss", "timed?", "online?"}
        << QStringList{"request", "live off", "poll resting", "is online"};
    QTest::newRow("a session given up with a poll of the view's in flight: its misses tell nothing")
        << afterConnect({})
        << QStringList{"policy: check when missed", "connect", "live off", "disconnect", "|", "own poll -",
                       "own poll -", "own poll -"}
        << QStringList{"poll gone", "poll gone", "poll gone"};
    QTest::newRow("close during a read: the read in flight ends, the rest is not read, the window closes")
        << afterConnect({"read:A=5", "read:B=6 close", "stop:yes"}) << QStringList{"connect", "live off", "|", "readall"}
        << QStringList{"progress 1000", "read A", "value A=5", "read B",
                       "stop? " + SessionWork::oStopQuestion(SessionWork::oReading()), "value B=6",
                       "progress closed", "close"};
    QTest::newRow("close during a read, the user keeps the window: the read goes on")
        << afterConnect({"read:A=5", "read:B=6 close", "stop:no", "read:C=7"})
        << QStringList{"connect", "live off", "|", "readall"}
        << QStringList{"progress 1000", "read A", "value A=5", "read B",
                       "stop? " + SessionWork::oStopQuestion(SessionWork::oReading()), "value B=6", "read C",
                       "value C=7", "progress closed"};
    // The identity watchdog (three identifications per check here), its checks run as steps.
    const QStringList silentThrice{"identify:-", "identify:-", "identify:-"};
    const QStringList lostAtWatchdog{"identify", "identify", "identify", "offline",
                                     "warning: " + DeviceSession::oLostText()};
    QTest::newRow("watchdog, the device answers at the second identification: online, checked again a period later")
        << afterConnect({"identify:-", "identify:ok"})
        << QStringList{"policy: watchdog", "connect", "live off", "|", "watchdog", "watching"}
        << QStringList{"identify", "identify"};
    QTest::newRow("watchdog, silent at every identification: offline once, told once")
        << afterConnect(silentThrice) << QStringList{"policy: watchdog", "connect", "live off", "|", "watchdog", "watchdog"}
        << lostAtWatchdog;
    QTest::newRow("watchdog, another device answers: offline once, told it does not match")
        << afterConnect({"identify:other", "identify:-", "identify:other"})
        << QStringList{"policy: watchdog", "connect", "live off", "|", "watchdog"}
        << QStringList{"identify", "identify", "identify", "offline", "warning: " + DeviceSession::oNoMatchText()};
    QTest::newRow("watchdog, a later check finds another device: offline once, told it does not match")
        << afterConnect({"identify:ok", "identify:other", "identify:other", "identify:other"})
        << QStringList{"policy: watchdog", "connect", "live off", "|", "watchdog", "watching", "watchdog", "watchdog",
                       "not watching"}
        << QStringList{"identify", "identify", "identify", "identify", "offline",
                       "warning: " + DeviceSession::oNoMatchText()};
    QTest::newRow("watchdog in the view's words, another device answers: offline once, told in the view's words")
        << afterConnect({"identify:other", "identify:-", "identify:other"})
        << QStringList{"policy: watchdog", "connect", "live off", "watch words", "|", "watchdog", "watchdog"}
        << QStringList{"identify", "identify", "identify", "offline", "warning: lost in the view's words"};
    QTest::newRow("watchdog in the view's words, a silent device: offline once, told in the view's words")
        << afterConnect(silentThrice)
        << QStringList{"policy: watchdog", "connect", "live off", "watch words", "|", "watchdog", "watchdog"}
        << QStringList{"identify", "identify", "identify", "offline", "warning: lost in the view's words"};
    QTest::newRow("watchdog, no poll in flight: its identification goes out at once")
        << afterConnect({"identify:ok"})
        << QStringList{"policy: watchdog", "view polls", "identification gives way", "connect", "live off", "|",
                       "watchdog", "watching"}
        << QStringList{"way given", "identify"};
    QTest::newRow("watchdog due as the program quits, a poll in flight: nothing sent, no verdict, checked a period later")
        << afterConnect({"identify:-"})
        << QStringList{"policy: watchdog", "view polls", "identification gives way", "connect", "|", "await request",
                       "watchdog while quitting", "online?", "watching"}
        << QStringList{"request", "not sent", "identify", "is online"};
    QTest::newRow("watchdog, its period passes: the check runs by itself")
        << afterConnect(silentThrice) << QStringList{"policy: short watchdog", "connect", "live off", "|", "await offline"}
        << lostAtWatchdog;
    QTest::newRow("watchdog, a transaction of the window's half done: put off a period, nothing asked")
        << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "|", "busy", "watchdog", "watching"}
        << QStringList{};
    QTest::newRow("watchdog, offline: nothing is checked and nothing runs")
        << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "disconnect", "|", "watchdog", "not watching"}
        << QStringList{};
    QTest::newRow("watchdog, the window's polls ended: the watch stops, nothing checked, not started again")
        << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "|", "watching", "end polls",
                                           "not watching", "watchdog", "watch on", "not watching"}
        << QStringList{};
    QTest::newRow("watchdog, stopped by the window: nothing checked until it is started again")
        << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "|", "watch off", "not watching",
                                           "watch on", "watching"}
        << QStringList{};
    QTest::newRow("watchdog, started by the window while offline: not watching")
        << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "disconnect", "|", "watch on",
                                           "not watching"}
        << QStringList{};
    QTest::newRow("no watchdog period: nothing is checked")
        << afterConnect({}) << QStringList{"connect", "live off", "|", "watchdog", "not watching"} << QStringList{};
    QTest::newRow("close during a connect: nothing more is read, nothing told, no live data")
        << QStringList{"direction:read", "check:ok", "identify:ok", "read:A=5 close", "stop:yes"}
        << QStringList{"connect"}
        << QStringList{"progress 1400", "check", "identify", "online", "read A",
                       "stop? " + SessionWork::oStopQuestion(SessionWork::oConnecting()), "value A=5",
                       "progress closed", "close"};
}
