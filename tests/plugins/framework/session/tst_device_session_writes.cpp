#include "tst_device_session.h"

// The rows of the connect, the bulk runs and the settings files.
void TestDeviceSession::vConnectAndBulkRows()
{
    const QString lostRead = SessionBulkRun::oLostText(SessionBulkRun::Kind::Read, {SessionBulkRun::End::Lost, 3, 1, 1});
    const QString lostWrite =
        SessionBulkRun::oLostText(SessionBulkRun::Kind::Write, {SessionBulkRun::End::Lost, 3, 1, 1});

    QTest::newRow("connect, Sensor -> PC reads all, the master answers the second check")
        << QStringList{"direction:read", "check:-", "check:ok", "identify:-", "identify:ok", "read:A=5", "read:B=6",
                       "read:C=7"}
        << QStringList{"connect"}
        << QStringList{"progress 1400", "check", "check", "identify", "identify", "online", "read A", "value A=5",
                       "read B", "value B=6", "read C", "value C=7", "progress closed", "live on"};
    QTest::newRow("connect, PC -> Sensor writes all")
        << QStringList{"direction:write", "check:ok", "identify:ok", "write:ok", "write:ok", "write:ok"}
        << QStringList{"connect"}
        << QStringList{"progress 760", "check", "identify", "online", "write A=1", "write B=2", "write C=3",
                       "progress closed", "live on"};
    QTest::newRow("connect, the direction choice cancelled")
        << QStringList{"direction:cancel"} << QStringList{"connect"} << QStringList{};
    QTest::newRow("automatic connect reads without asking")
        << QStringList(kConnectRead.mid(1)) << QStringList{"autoconnect"} << kConnectReadLog;
    QTest::newRow("connect, another sensor answers: refused, nothing read")
        << QStringList{"direction:read", "check:ok", "identify:other"} << QStringList{"connect"}
        << QStringList{"progress 1400", "check", "identify", "progress closed",
                       "warning: " + DeviceSession::oNoMatchText()};
    QTest::newRow("connect, a silent master")
        << QStringList{"direction:read", "check:-", "check:-", "check:-"} << QStringList{"connect"}
        << QStringList{"progress 1400", "check", "check", "check", "progress closed",
                       "warning: " + DeviceSession::oSilentText()};
    QTest::newRow("connect, the master answers, the sensor never does: it did not answer, it is no other")
        << QStringList{"direction:read", "check:ok", "identify:-", "identify:-"} << QStringList{"connect"}
        << QStringList{"progress 1400", "check", "identify", "identify", "progress closed",
                       "warning: " + DeviceSession::oSilentText()};
    QTest::newRow("connect retrying another sensor's answer: every attempt, one answered, so another sensor")
        << QStringList{"direction:read", "check:ok", "identify:other", "identify:-"}
        << QStringList{"policy: retries other", "connect"}
        << QStringList{"progress 1400", "check", "identify", "identify", "progress closed",
                       "warning: " + DeviceSession::oNoMatchText()};
    QTest::newRow("connect refused in the view's words, another sensor or none answering")
        << QStringList{"direction:read", "check:ok", "identify:other", "direction:read", "check:-", "check:-", "check:-"}
        << QStringList{"refusal text", "connect", "connect"}
        << QStringList{"progress 1400", "check", "identify", "progress closed", "warning: refused in the view's words",
                       "progress 1400", "check", "check", "check", "progress closed",
                       "warning: refused in the view's words"};
    QTest::newRow("the direction chosen alone: nothing opened, nothing checked")
        << QStringList{"direction:write", "direction:cancel"} << QStringList{"choose direction", "choose direction"}
        << QStringList{"chosen: write", "chosen: cancelled"};
    QTest::newRow("connect refused in the view's words, a silent master: told in the view's words")
        << QStringList{"direction:read", "check:-", "check:-", "check:-"} << QStringList{"found words", "connect"}
        << QStringList{"progress 1400", "check", "check", "check", "progress closed",
                       "warning: not found in the view's words"};
    QTest::newRow("connect refused in the view's words, none given: another sensor answers, nothing told")
        << QStringList{"direction:read", "check:ok", "identify:other"}
        << QStringList{"found words: none", "connect"}
        << QStringList{"progress 1400", "check", "identify", "progress closed"};
    QTest::newRow("connect with the view's own steps: its port, its find, its transfer, then live data")
        << QStringList{"direction:write", "open:ok", "check:ok", "identify:ok"}
        << QStringList{"own steps", "connect"}
        << QStringList{"open write", "progress 760", "find", "check", "identify", "online", "transfer write",
                       "live on"};
    QTest::newRow("connect with the view's own steps, Sensor -> PC: live data after the transfer")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok"}
        << QStringList{"own steps", "connect"}
        << QStringList{"open read", "progress 1400", "find", "check", "identify", "online", "transfer read",
                       "live on"};
    QTest::newRow("connect whose transfer switches live data off itself: the view's decision holds")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok"}
        << QStringList{"own steps", "transfer switches live off", "connect"}
        << QStringList{"open read", "progress 1400", "find", "check", "identify", "online", "transfer read",
                       "live off"};
    QTest::newRow("connect whose view's rule keeps the stream off: no live data")
        << QStringList{"direction:write", "open:ok", "check:ok", "identify:ok"}
        << QStringList{"own steps", "live rule: off", "connect"}
        << QStringList{"open write", "progress 760", "find", "check", "identify", "online", "transfer write"};
    QTest::newRow("connect whose transfer loses the device: no live data")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok"}
        << QStringList{"own steps", "transfer goes offline", "connect"}
        << QStringList{"open read", "progress 1400", "find", "check", "identify", "online", "transfer read",
                       "progress closed", "offline", "warning: lost in the transfer"};
    QTest::newRow("connect whose find step reads: its reads run on the connection just opened")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "read:A=5"}
        << QStringList{"own steps, reading find", "connect"}
        << QStringList{"open read", "progress 1400", "find", "check", "identify", "read A", "value A=5", "online",
                       "transfer read", "live on"};
    QTest::newRow("a find step's read unanswered, the device gone: the connect ends, nothing online")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "read:A=-", "check:-"}
        << QStringList{"own steps, reading find", "connect", "readall"}
        << QStringList{"open read", "progress 1400", "find", "check", "identify", "read A", "check"};
    QTest::newRow("connect with the view's own refusal: a silent device ends the connect its way, nothing else told")
        << QStringList{"direction:read", "open:ok", "check:-", "check:-", "check:-"}
        << QStringList{"own steps", "own refusal", "connect"}
        << QStringList{"open read", "progress 1400", "find", "check", "check", "check", "not found (view): silent"};
    QTest::newRow("connect with the view's own refusal: another device told as such to the view")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:other"}
        << QStringList{"own steps", "own refusal", "connect"}
        << QStringList{"open read", "progress 1400", "find", "check", "identify", "not found (view): other"};
    QTest::newRow("connect with the view's own steps, the port chosen is not there: nothing more, nothing told")
        << QStringList{"direction:read", "open:-"} << QStringList{"own steps", "connect"}
        << QStringList{"open read"};
    QTest::newRow("the user gives the connection up: offline without a word, later edits stay in the tree")
        << afterConnect({}) << QStringList{"connect", "|", "disconnect", "edit A=7", "delay"}
        << QStringList{"live off"};

    QTest::newRow("read all keeps what was not read: refused, and unanswered with the sensor there")
        << afterConnect({"read:A=5", "read:B=!", "read:C=-", "check:ok"})
        << QStringList{"connect", "|", "readall"}
        << QStringList{"progress 1000", "read A", "value A=5", "read B", "read C", "check", "progress closed"};
    QTest::newRow("read all stops when a read and the check after it go unanswered")
        << afterConnect({"read:A=5", "read:B=-", "check:-"}) << QStringList{"connect", "|", "readall"}
        << QStringList{"progress 1000", "read A", "value A=5", "read B", "check", "live off", "progress closed",
                       "offline", "warning: " + lostRead};
    QTest::newRow("a connect with the view's own steps, then lost during read all")
        << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "read:A=5", "read:B=-", "check:-"}
        << QStringList{"own steps", "connect", "|", "readall"}
        << QStringList{"progress 1000", "read A", "value A=5", "read B", "check", "live off", "progress closed",
                       "offline", "warning: " + lostRead};
    QTest::newRow("read all cancelled")
        << afterConnect({"read:A=5 cancel"}) << QStringList{"connect", "|", "readall"}
        << QStringList{"progress 1000", "read A", "value A=5", "progress closed",
                       "information: Reading was cancelled: 2 of 3 parameters were not read; they show their "
                       "previous values."};
    QTest::newRow("the view's own bulk run, lost: offline once, told in the view's words")
        << afterConnect({"read:A=5", "read:B=-", "check:-"}) << QStringList{"connect", "live off", "|", "own run"}
        << QStringList{"read A", "value A=5", "read B", "check", "offline", "warning: lost in the view's words",
                       "run: not completed"};
    QTest::newRow("the view's own bulk run cancelled: told what was not read, online")
        << afterConnect({"read:A=5 cancel"}) << QStringList{"connect", "live off", "|", "own run", "online?"}
        << QStringList{"read A", "value A=5",
                       "information: Reading was cancelled: 2 of 3 parameters were not read; they show their "
                       "previous values.",
                       "run: not completed", "is online"};
    QTest::newRow("the view's own bulk run completed: nothing told")
        << afterConnect({"read:A=5", "read:B=6", "read:C=7"}) << QStringList{"connect", "live off", "|", "own run"}
        << QStringList{"read A", "value A=5", "read B", "value B=6", "read C", "value C=7", "run: completed"};
    QTest::newRow("write all: a refused write is told once and read back")
        << afterConnect({"write:ok", "write:refused error 0x8030", "read:B=9", "write:ok"})
        << QStringList{"connect", "|", "writeall"}
        << QStringList{"progress 760", "write A=1", "write B=2", "read B", "value B=9", "write C=3",
                       "progress closed", "warning: \"Name B\" was not written: error 0x8030"};
    QTest::newRow("write all cancelled: what was written stays written")
        << afterConnect({"write:ok cancel"}) << QStringList{"connect", "|", "writeall"}
        << QStringList{"progress 760", "write A=1", "progress closed",
                       "information: Writing was cancelled: 1 of 3 parameters were written and stay written in "
                       "the sensor; 2 were not written."};
    QTest::newRow("write all stops when a write and the check after it go unanswered")
        << afterConnect({"write:ok", "write:-", "check:-"}) << QStringList{"connect", "|", "writeall"}
        << QStringList{"progress 760", "write A=1", "write B=2", "check", "live off", "progress closed", "offline",
                       "warning: " + lostWrite};
    QTest::newRow("a settings file loaded in part changes nothing on the sensor")
        << afterConnect({}) << QStringList{"connect", "|", "file-in-part"} << QStringList{};
    QTest::newRow("a settings file loaded completely goes to the sensor")
        << afterConnect({"write:ok", "write:ok", "write:ok"}) << QStringList{"connect", "|", "file"}
        << QStringList{"progress 280", "write A=1", "write B=2", "write C=3", "progress closed"};
    QTest::newRow("a settings file the view writes its own way: its write under the file's progress, closed after it")
        << afterConnect({}) << QStringList{"connect", "own file write", "|", "file"}
        << QStringList{"progress 280", "file write (view)", "progress closed", "applied"};
    QTest::newRow("a settings file the view writes its own way, loaded in part: nothing written")
        << afterConnect({}) << QStringList{"connect", "own file write", "|", "file-in-part"} << QStringList{};
    QTest::newRow("a settings file the view writes its own way, offline: it stays in the view")
        << QStringList{} << QStringList{"own file write", "file"} << QStringList{"applied"};
    QTest::newRow("a settings file whose progress runs out: written under it, the progress left to its end")
        << afterConnect({}) << QStringList{"policy: file progress runs out", "connect", "own file write", "|", "file"}
        << QStringList{"progress 280", "file write (view)", "applied"};
    QTest::newRow("write-all by the view's steps: one message of what they did not write")
        << afterConnect({"step:ok", "step:!", "step:ok"}) << QStringList{"connect", "|", "steps write all"}
        << QStringList{"step A", "step B", "step C", "warning: not written: B"};
    QTest::newRow("write-all by the view's steps losing the sensor: offline, one message, no problems told")
        << afterConnect({"step:!", "step:-", "check:-"}) << QStringList{"connect", "|", "steps write all"}
        << QStringList{"step A", "step B", "check", "live off", "offline",
                       "warning: "
                           + SessionBulkRun::oLostText(SessionBulkRun::Kind::Write, {SessionBulkRun::End::Lost, 3, 1, 0})};
    QTest::newRow("write-all by the view's steps offline, where the policy says so: every step, unchecked")
        << QStringList{"step:-", "step:!", "step:ok"} << QStringList{"policy: write all offline", "steps write all"}
        << QStringList{"step A", "step B", "step C",
                       "warning: " + DeviceSession::oNotEveryWrittenText({"not written: A", "not written: B"})};
    QTest::newRow("write-all by the view's steps offline: nothing") << QStringList{} << QStringList{"steps write all"}
                                                                  << QStringList{};
    QTest::newRow("a settings file whose own write loses the sensor: offline once, one message, not applied")
        << afterConnect({}) << QStringList{"connect", "losing file write", "|", "file"}
        << QStringList{"progress 280", "file write (view)", "live off", "progress closed", "offline",
                       "warning: lost at the write"};
}

// The rows of the edits, the view's own writes and the record written as a whole.
void TestDeviceSession::vEditAndRecordRows()
{
    QTest::newRow("edits after the send delay: confirmed, and refused then read back")
        << afterConnect({"write:ok", "write:refused error 0x8011", "read:B=2"})
        << QStringList{"connect", "live off", "|", "edit A=7", "edit B=8", "edit A=8", "delay"}
        << QStringList{"write A=8", "write B=8", "read B", "value B=2",
                       "warning: \"Name B\" was not written: error 0x8011"};
    QTest::newRow("an edit refused, read back through the view's own read")
        << afterConnect({"write:refused error 0x8011"})
        << QStringList{"connect", "live off", "own read", "|", "edit B=8", "delay"}
        << QStringList{"write B=8", "view read B", "value B=2", "warning: \"Name B\" was not written: error 0x8011"};
    QTest::newRow("edits after the send delay, two not written: one message names both")
        << afterConnect({"write:refused error 0x8011", "read:A=1", "write:-", "check:ok", "read:B=2"})
        << QStringList{"connect", "live off", "|", "edit A=7", "edit B=8", "delay"}
        << QStringList{"write A=7", "read A", "value A=1", "write B=8", "check", "read B", "value B=2",
                       "warning: Not every parameter was written:\n\"Name A\" was not written: error 0x8011\n"
                       "\"Name B\" was not written: the sensor did not answer."};
    QTest::newRow("an unanswered edit with the sensor gone: offline, one message")
        << afterConnect({"write:-", "check:-"}) << QStringList{"connect", "live off", "|", "edit A=7", "delay"}
        << QStringList{"write A=7", "check", "offline", "warning: " + DeviceSession::oLostText()};
    QTest::newRow("a write not done is sent again after each answered check, then reported")
        << afterConnect({"write:refused wrong", "check:ok", "write:-", "check:ok", "write:refused wrong", "read:A=1"})
        << QStringList{"policy: retries 2", "connect", "live off", "|", "own write", "edit A=7", "delay"}
        << QStringList{"family write A=7", "write A=7", "check", "family write A=7", "write A=7", "check",
                       "family write A=7", "write A=7", "read A", "value A=1",
                       "warning: \"Name A\" was not written: wrong"};
    QTest::newRow("a family's own rounds: no retry of the session's")
        << afterConnect({"write:-", "write:-", "write:ok"})
        << QStringList{"policy: retries 2", "connect", "live off", "|", "own rounds", "edit A=7", "delay"}
        << QStringList{"write A=7", "write A=7", "write A=7"};
    QTest::newRow("a family's own rounds all unanswered: checked, reported, read back")
        << afterConnect({"write:-", "write:-", "write:-", "check:ok", "read:A=1"})
        << QStringList{"policy: retries 2", "connect", "live off", "|", "own rounds", "edit A=7", "delay"}
        << QStringList{"write A=7", "write A=7", "write A=7", "check", "read A", "value A=1",
                       "warning: \"Name A\" was not written: the sensor did not answer."};
    QTest::newRow("a retried write done at its second send")
        << afterConnect({"write:-", "check:ok", "write:ok"})
        << QStringList{"policy: retries 2", "connect", "live off", "|", "edit A=7", "delay"}
        << QStringList{"write A=7", "check", "write A=7"};
    QTest::newRow("a retry whose check goes unanswered: offline, one message")
        << afterConnect({"write:refused wrong", "check:-"})
        << QStringList{"policy: retries 2", "connect", "live off", "|", "edit A=7", "delay"}
        << QStringList{"write A=7", "check", "offline", "warning: " + DeviceSession::oLostText()};
    QTest::newRow("edits the protocol's side has reported and read back: nothing more told, read, checked or sent")
        << afterConnect({"write:reported", "write:reported -"})
        << QStringList{"policy: retries 2", "connect", "live off", "|", "edit A=7", "edit B=8", "delay"}
        << QStringList{"write A=7", "write B=8"};
    QTest::newRow("a value written at once (a text): confirmed, or refused and told by the protocol's side")
        << afterConnect({"write:ok", "write:reported"})
        << QStringList{"connect", "live off", "|", "write A=7", "write B=8"}
        << QStringList{"write A=7", "written A: done", "write B=8", "written B: refused"};
    QTest::newRow("a value written at once offline: nothing sent")
        << QStringList{} << QStringList{"write A=7"} << QStringList{"written A: gone"};
    QTest::newRow("edits offline stay in the tree")
        << QStringList{} << QStringList{"edit A=7", "delay"} << QStringList{};
    QTest::newRow("edits under the view's rules: the rules before, the edits confirmed, a refused one told and "
                  "read back, then the rules after")
        << afterConnect({"write:ok", "write:refused error 0x8011", "read:B=2"})
        << QStringList{"connect", "live off", "own delay", "|", "edit A=7", "edit B=8", "edit A=8", "await delay"}
        << QStringList{"delay (view)", "write A=8", "write B=8", "read B", "value B=2",
                       "warning: \"Name B\" was not written: error 0x8011", "after (view): 2 edits, online"};
    QTest::newRow("edits under the view's rules, the device lost by the write of the first: the rest is not sent")
        << afterConnect({"write:-"})
        << QStringList{"connect", "live off", "own delay", "losing write", "|", "edit A=7", "edit B=8",
                       "await delay"}
        << QStringList{"delay (view)", "write A=7", "offline", "warning: lost at the write",
                       "after (view): 2 edits, offline"};
    QTest::newRow("edits under the view's rules offline: the rules see them, nothing is sent")
        << QStringList{} << QStringList{"own delay", "edit A=7", "await delay"}
        << QStringList{"delay (view)", "after (view): 1 edits, offline"};
    QTest::newRow("edits the view's rules take themselves: each id's last value, in order, and nothing written")
        << afterConnect({})
        << QStringList{"connect", "live off", "own take", "|", "edit A=7", "edit B=8", "edit A=8", "await delay"}
        << QStringList{"delay (view), taken: A=8 B=8"};

    // A family that writes each value its own way ("view write": its answer says what came of
    // it; the view tells what there is to tell).
    QTest::newRow("write-all through the view's write: each value at its turn, the polls paused, only the view tells")
        << afterConnect({"view write:ok timed?", "view write:refused", "view write:ok"})
        << QStringList{"connect", "|", "view write all", "timed?"}
        << QStringList{"view write A=1", "poll resting", "view write B=2", "warning: B not taken (view)",
                       "view write C=3", "view writes: done", "poll timed"};
    QTest::newRow("write-all through the view's write, the device gone at a write: offline without a word, the rest not written")
        << afterConnect({"view write:ok", "view write:gone"}) << QStringList{"connect", "|", "view write all"}
        << QStringList{"view write A=1", "view write B=2", "live off", "offline", "view writes: not done"};
    QTest::newRow("write-all through the view's write, the window gone during a write: nothing more is touched")
        << afterConnect({"view write:closed"}) << QStringList{"connect", "|", "view write all"}
        << QStringList{"view write A=1", "window gone", "view writes: not done"};
    QTest::newRow("close during write-all through the view's write, stopped: the write in flight ends, then the window closes")
        << afterConnect({"view write:ok close", "stop:yes"}) << QStringList{"connect", "live off", "|", "view write all"}
        << QStringList{"view write A=1", "stop? " + SessionWork::oStopQuestion(SessionWork::oWriting()),
                       "information: Writing was cancelled: 1 of 3 parameters were written and stay written in "
                       "the sensor; 2 were not written.",
                       "view writes: not done", "close"};
    QTest::newRow("edits through the view's write: each with its edit's value, in order")
        << afterConnect({"view write:ok", "view write:ok"})
        << QStringList{"connect", "live off", "|", "view edits B=8 A=7"}
        << QStringList{"view write B=8", "view write A=7", "view writes: done"};
    QTest::newRow("edits through the view's write, the device lost in the view's words: told once, the rest not sent")
        << afterConnect({"view write:lost"}) << QStringList{"connect", "live off", "|", "view edits B=8 A=7"}
        << QStringList{"view write B=8", "offline", "warning: lost at the write", "view writes: not done"};
    QTest::newRow("through the view's write offline: nothing written")
        << QStringList{} << QStringList{"view write all", "view edits A=7"}
        << QStringList{"view writes: not done", "view writes: not done"};

    // A record written as a whole: one request for A, B and C (the view's send, its text of a
    // write not done, its read-back).
    const QString lostRecord = SessionBulkRun::oLostText(SessionBulkRun::Kind::Write, {SessionBulkRun::End::Lost, 3, 0, 0});
    QTest::newRow("record write confirmed: nothing told, nothing read back")
        << afterConnect({"write:ok"}) << QStringList{"connect", "live off", "|", "record"}
        << QStringList{"write record=A B C", "record: done"};
    QTest::newRow("record write under the session's progress: shown, closed once confirmed")
        << afterConnect({"write:ok"}) << QStringList{"connect", "live off", "|", "record shown"}
        << QStringList{"progress 170", "write record=A B C", "progress closed", "record: done"};
    QTest::newRow("record write refused: told once in the view's words, the record read back")
        << afterConnect({"write:refused error 0x8023"}) << QStringList{"connect", "live off", "|", "record"}
        << QStringList{"write record=A B C", "warning: record not written: error 0x8023", "record read back",
                       "record: refused"};
    QTest::newRow("record write unanswered, the sensor still there: told once, read back, online")
        << afterConnect({"write:-", "check:ok"}) << QStringList{"connect", "live off", "|", "record", "online?"}
        << QStringList{"write record=A B C", "check", "warning: record not written: no answer", "record read back",
                       "record: unanswered", "is online"};
    QTest::newRow("record write unanswered, the sensor gone: offline once, what was not written told")
        << afterConnect({"write:-", "check:-"}) << QStringList{"connect", "live off", "|", "record", "online?"}
        << QStringList{"write record=A B C", "check", "offline", "warning: " + lostRecord, "record: gone",
                       "is offline"};
    QTest::newRow("record write, the sensor gone: the view's words for it, the progress closed")
        << afterConnect({"write:-", "check:-"}) << QStringList{"connect", "live off", "|", "record shown, own lost"}
        << QStringList{"progress 170", "write record=A B C", "check", "progress closed", "offline",
                       "warning: the record was not transferred", "record: gone"};
    QTest::newRow("record write the view's send refused before anything went out: nothing more told")
        << afterConnect({"write:told"}) << QStringList{"connect", "live off", "|", "record"}
        << QStringList{"write record=A B C", "record: refused"};
    QTest::newRow("record write cancelled before it went out: told, nothing sent")
        << afterConnect({}) << QStringList{"connect", "live off", "|", "cancel", "record"}
        << QStringList{"information: Writing was cancelled: 0 of 3 parameters were written and stay written in the "
                       "sensor; 3 were not written.",
                       "record: unanswered"};
    QTest::newRow("record write offline: nothing sent") << QStringList{} << QStringList{"record"}
                                                        << QStringList{"record: gone"};
    QTest::newRow("close during a record write, stopped: the write in flight ends, then the window closes")
        << afterConnect({"write:ok close", "stop:yes"}) << QStringList{"connect", "live off", "|", "record"}
        << QStringList{"write record=A B C", "stop? " + SessionWork::oStopQuestion(SessionWork::oWriting()),
                       "record: done", "close"};
    QTest::newRow("close during a record write, kept: its refusal is told and read back, the window stays")
        << afterConnect({"write:refused error 0x8023 close", "stop:no"}) << QStringList{"connect", "live off", "|", "record"}
        << QStringList{"write record=A B C", "stop? " + SessionWork::oStopQuestion(SessionWork::oWriting()),
                       "warning: record not written: error 0x8023", "record read back", "record: refused"};
}
