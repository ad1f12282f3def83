// The light curtains' own rules without a window: model numbers and identity, variants, the
// enumerations the device counts differently, passwords, the pace and the fixed master frames.
#include "BrenaRules.h"

#include <QTest>

using CorvelSensorPlugin::Core::BrenaRules;
using CorvelSensorPlugin::Core::IoLinkSchedule;

namespace {
QString hex(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}
} // namespace

class TestBrenaRules : public QObject
{
    Q_OBJECT
private slots:
    void modelAndIdentity_data()
    {
        QTest::addColumn<QString>("sensorNumber");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("variant");
        QTest::newRow("full curtain") << "Brena612" << "Brena" << 612 << true << "Brena_ADVANCED";
        QTest::newRow("simple curtain") << "Brena599" << "Brena" << 599 << true << "Brena_BASIC";
        QTest::newRow("first full model") << "Brena600" << "Brena" << 600 << true << "Brena_ADVANCED";
        QTest::newRow("tolvo simple") << "Tolvo512" << "Tolvo" << 512 << true << "Tolvo_BASIC";
        QTest::newRow("other family's device") << "Tolvo512" << "Brena" << 512 << false << "Brena_BASIC";
        QTest::newRow("letters at the end") << "BrenaXYZ" << "Brena" << 0 << false << "Brena_BASIC";
        QTest::newRow("two digits only") << "Brena61" << "Brena" << 0 << false << "Brena_BASIC";
        QTest::newRow("code without number") << "Brena" << "Brena" << 0 << false << "Brena_BASIC";
        QTest::newRow("code in the middle") << "XBrena612" << "Brena" << 612 << false << "Brena_ADVANCED";
        QTest::newRow("nothing read") << "" << "Brena" << 0 << false << "Brena_BASIC";
        QTest::newRow("model zero") << "Brena000" << "Brena" << 0 << true << "Brena_BASIC";
        QTest::newRow("no family code") << "Brena612" << "" << 612 << false << "_ADVANCED";
    }
    void modelAndIdentity()
    {
        QFETCH(QString, sensorNumber);
        QFETCH(QString, family);
        QFETCH(int, model);
        QCOMPARE(BrenaRules::nModelNumber(sensorNumber), model);
        QTEST(BrenaRules::bIdentityMatches(sensorNumber, family), "matches");
        QTEST(BrenaRules::oVariantName(family, model), "variant");
    }

    void beamCountByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("beams");
        QTest::newRow("Brena") << "Brena" << 15;
        QTest::newRow("Tolvo") << "Tolvo" << 4;
        QTest::newRow("name that only begins with Tolvo") << "Tolvo2" << 15;
        QTest::newRow("unknown") << "" << 15;
    }
    void beamCountByName()
    {
        QFETCH(QString, name);
        QTEST(BrenaRules::nDefaultBeamCount(name), "beams");
    }

    void enumerations_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("device");
        QTest::newRow("Mode counted from 1") << "Mode" << "Brena_ADVANCED" << 1 << 2;
        QTest::newRow("Mode first item") << "Mode" << "Brena_ADVANCED" << 0 << 1;
        QTest::newRow("DisplayMode") << "DisplayMode" << "Brena_BASIC" << 2 << 3;
        QTest::newRow("microSD") << "microSD" << "Brena_BASIC" << 0 << 1;
        QTest::newRow("signal output, simple Tolvo, below the gap") << "Signalausgang" << "Tolvo_BASIC" << 2 << 2;
        QTest::newRow("signal output, simple Tolvo, above the gap") << "Signalausgang" << "Tolvo_BASIC" << 3 << 4;
        QTest::newRow("signal output, simple Tolvo, last") << "Signalausgang" << "Tolvo_BASIC" << 4 << 5;
        QTest::newRow("signal output, full Tolvo") << "Signalausgang" << "Tolvo_ADVANCED" << 3 << 3;
        QTest::newRow("signal output, Brena") << "Signalausgang" << "Brena_BASIC" << 4 << 4;
        QTest::newRow("plain enumeration") << "Muting" << "Brena_ADVANCED" << 3 << 3;
    }
    void enumerations()
    {
        QFETCH(QString, id);
        QFETCH(QString, variant);
        QFETCH(int, index);
        QFETCH(int, device);
        QCOMPARE(BrenaRules::nEnumToDevice(id, index, variant), qint64(device));
        QCOMPARE(BrenaRules::nEnumFromDevice(id, device, variant), index);
    }

    void passwords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("number");
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("four digits") << "1234" << true << qint64(1234);
        QTest::newRow("highest") << "9999" << true << qint64(9999);
        QTest::newRow("blanks around") << " 42 " << true << qint64(42);
        QTest::newRow("too high") << "10000" << false << qint64(-1);
        QTest::newRow("negative") << "-5" << false << qint64(-1);
        QTest::newRow("letters") << "abc" << false << qint64(-1);
        QTest::newRow("mixed") << "12a" << false << qint64(-1);
        QTest::newRow("fraction") << "1.5" << false << qint64(-1);
        QTest::newRow("empty") << "" << false << qint64(-1);
        QTest::newRow("plus sign") << "+7" << false << qint64(-1);
    }
    void passwords()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        qint64 number = -1;
        QString error;
        QCOMPARE(BrenaRules::bPasswordNumber(text, &number, &error), accepted);
        QTEST(number, "number");
        QCOMPARE(error.isEmpty(), accepted);
        QVERIFY(BrenaRules::bIsPassword(QStringLiteral("PasswordEntry")));
        QVERIFY(BrenaRules::bIsPassword(QStringLiteral("PasswordChange")));
        QVERIFY(!BrenaRules::bIsPassword(QStringLiteral("password")));
    }

    void frames()
    {
        QCOMPARE(hex(BrenaRules::oRestartFrame(true)), QStringLiteral("06 5B 24 41 00 00 01"));
        QCOMPARE(hex(BrenaRules::oRestartFrame(false)), QStringLiteral("06 6B 24 41 00 00 02"));
        QStringList offline;
        for (const std::string& frame : BrenaRules::oOfflineFrames())
            offline << hex(frame);
        QCOMPARE(offline, QStringList({"03 40 21 00", "04 43 11 09 00"}));
        QStringList resync;
        for (const std::string& frame : BrenaRules::oResyncFrames())
            resync << hex(frame);
        QCOMPARE(resync, QStringList({"02 73 27", "03 51 12 01", "04 73 11 09 03", "02 70 22", "03 70 21 03",
                                      "05 57 26 12 00 00", "02 70 22", "02 70 22"}));
    }

    void schedule()
    {
        const IoLinkSchedule schedule = BrenaRules::oSchedule();
        QCOMPARE(schedule.nReadPauseMs, 50);
        QCOMPARE(schedule.nPollCount, 2);
        QCOMPARE(schedule.nPollPauseMs, 70);
        QCOMPARE(schedule.nFetchPauseMs, 70);
        QCOMPARE(schedule.dAnswerTimeoutMs, 3000.0);
        QCOMPARE(schedule.nFetchLeadBase, -1);
        QVERIFY(schedule.bFetchWriteAnswer);
    }
    void passwordReaction_data()
    {
        using Reaction = BrenaRules::PasswordReaction;
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("reaction");
        QTest::newRow("no error pending") << true << 0 << 1 << int(Reaction::Accepted);
        QTest::newRow("802a is accepted") << false << 0x802A << 1 << int(Reaction::Accepted);
        QTest::newRow("no answer is a failure") << false << -1 << 1 << int(Reaction::Unanswered);
        QTest::newRow("denied") << false << 0x8023 << 1 << int(Reaction::Denied);
        QTest::newRow("8040 while locked") << false << 0x8040 << 1 << int(Reaction::Incorrect);
        QTest::newRow("8035 while locked") << false << 0x8035 << 0 << int(Reaction::Incorrect);
        QTest::newRow("8040 while unlocked") << false << 0x8040 << 2 << int(Reaction::Ignored);
        QTest::newRow("other code") << false << 0x8011 << 1 << int(Reaction::Refused);
    }
    void passwordReaction()
    {
        QFETCH(bool, done);
        QFETCH(int, code);
        QFETCH(int, state);
        QTEST(int(BrenaRules::ePasswordReaction(done, code, state)), "reaction");
    }
};

QTEST_GUILESS_MAIN(TestBrenaRules)
#include "tst_brena_rules.moc"
