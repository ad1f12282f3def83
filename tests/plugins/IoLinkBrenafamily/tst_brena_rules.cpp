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
        QTest::newRow("simple curtain") << "Brena599" << "Brena" << 599 << true << "";
        QTest::newRow("first full model") << "Brena600" << "Brena" << 600 << true << "Brena_BASIC";
        QTest::newRow("tolvo simple") << "Tolvo512" << "Tolvo" << 512 << true << "";
        QTest::newRow("other family's device") << "Tolvo512" << "Brena" << 512 << false << "";
        QTest::newRow("letters at the end") << "BrenaXYZ" << "Brena" << 0 << false << "";
        QTest::newRow("two digits only") << "Brena61" << "Brena" << 0 << false << "";
        QTest::newRow("code without number") << "Brena" << "Brena" << 0 << false << "";
        QTest::newRow("code in the middle") << "XBrena612" << "Brena" << 612 << false << "Brena_ADVANCED";
        QTest::newRow("nothing read") << "" << "Brena" << 0 << false << "";
        QTest::newRow("model zero") << "Brena000" << "Brena" << 0 << true << "";
        QTest::newRow("no family code") << "Brena612" << "" << 612 << false << "";
        QTest::newRow("Brena 611: advanced") << "Brena611" << "Brena" << 611 << true << "Brena_ADVANCED";
        QTest::newRow("Brena 642: advanced") << "Brena642" << "Brena" << 642 << true << "Brena_ADVANCED";
        QTest::newRow("Brena 610: basic") << "Brena610" << "Brena" << 610 << true << "Brena_BASIC";
        QTest::newRow("Brena 643: basic") << "Brena643" << "Brena" << 643 << true << "Brena_BASIC";
        QTest::newRow("Tolvo 613: advanced") << "Tolvo613" << "Tolvo" << 613 << true << "Tolvo_ADVANCED";
        QTest::newRow("Tolvo 611: basic") << "Tolvo611" << "Tolvo" << 611 << true << "Tolvo_BASIC";
        QTest::newRow("Tolvo 615: basic") << "Tolvo615" << "Tolvo" << 615 << true << "Tolvo_BASIC";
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

    void signalOutputItems_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("offered");
        const QStringList six{"a", "b", "c", "d", "e", "f"};
        QTest::newRow("simple Tolvo loses the fourth") << "Tolvo_BASIC" << six << QStringList{"a", "b", "c", "e", "f"};
        QTest::newRow("simple Tolvo, four items") << "Tolvo_BASIC" << QStringList{"a", "b", "c", "d"}
                                                  << QStringList{"a", "b", "c"};
        QTest::newRow("simple Tolvo, three items stay") << "Tolvo_BASIC" << QStringList{"a", "b", "c"}
                                                        << QStringList{"a", "b", "c"};
        QTest::newRow("full Tolvo keeps all") << "Tolvo_ADVANCED" << six << six;
        QTest::newRow("Brena keeps all") << "Brena_BASIC" << six << six;
        QTest::newRow("no variant keeps all") << "" << six << six;
    }
    void signalOutputItems()
    {
        QFETCH(QString, variant);
        QFETCH(QStringList, names);
        QTEST(BrenaRules::oSignalOutputNames(names, variant), "offered");
        // The offered item at each index is the one the device counts for it.
        QFETCH(QStringList, offered);
        for (int index = 0; index < offered.size(); ++index)
            QCOMPARE(names.at(int(BrenaRules::nEnumToDevice(QStringLiteral("Signalausgang"), index, variant))),
                     offered.at(index));
    }

    void progressMaximum_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("steps");
        QTest::newRow("never read") << 0 << "" << 150;
        QTest::newRow("simple 599") << 599 << "" << 150;
        QTest::newRow("full basic Tolvo") << 605 << "Tolvo_BASIC" << 350;
        QTest::newRow("full advanced Tolvo") << 613 << "Tolvo_ADVANCED" << 580;
        QTest::newRow("full Brena 600") << 600 << "Brena_BASIC" << 580;
        QTest::newRow("full Brena 612") << 612 << "Brena_ADVANCED" << 580;
    }
    void progressMaximum()
    {
        QFETCH(int, model);
        QFETCH(QString, variant);
        QTEST(BrenaRules::nProgressMaximum(model, variant), "steps");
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
        // The resynchronisation: a fetch first, 50 ms after each start-up frame and poll.
        QVERIFY(schedule.bIdentityLeadingFetch);
        QCOMPARE(schedule.nStartUpPauseMs, 50);
        QCOMPARE(schedule.nIdentityPolls, 2);
        QCOMPARE(schedule.nIdentityPauseMs, 50);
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
    void modelVisibility_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("sensorName");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("muting");
        QTest::addColumn<bool>("blanking");
        QTest::newRow("never read") << "Brena" << "Brena" << 0 << "A" << QStringList()
                                    << QStringList{"Muting", "Kaskadierung", "Blanking", "DisplaySettings",
                                                   "ExpertSettings", "microSD", "MutingCategory"}
                                    << false << false;
        QTest::newRow("simple 599") << "Brena" << "Brena" << 599 << "B" << QStringList()
                                    << QStringList{"Muting", "MutingSettings", "Mode"} << false << false;
        QTest::newRow("Brena advanced") << "Brena" << "Brena" << 612 << "A"
                                        << QStringList{"Muting", "Kaskadierung", "Blanking", "Mode",
                                                       "ParametrizationReadOnly", "DisplaySettings"}
                                        << QStringList{"MutingCustom"} << true << true;
        QTest::newRow("letter B hides the parametrization text")
            << "Brena" << "Brena" << 612 << "B" << QStringList{"Muting"} << QStringList{"ParametrizationReadOnly"}
            << true << true;
        QTest::newRow("Brena basic") << "Brena" << "Brena" << 600 << "A" << QStringList{"Muting"}
                                     << QStringList{"Blanking", "Mode"} << true << false;
        QTest::newRow("other sensor name hides blanking") << "Brena" << "Brena2" << 612 << "A"
                                                          << QStringList{"Muting"} << QStringList{"Blanking", "Mode"}
                                                          << true << true;
        QTest::newRow("Tolvo advanced") << "Tolvo" << "Tolvo" << 613 << "A" << QStringList{"Muting", "MutingSettings"}
                                        << QStringList{"Blanking", "Mode"} << true << false;
        QTest::newRow("Tolvo basic") << "Tolvo" << "Tolvo" << 605 << "A" << QStringList{"ParametrizationReadOnly"}
                                     << QStringList{"Muting", "MutingSettings", "Kaskadierung", "ProcessDataType",
                                                    "microSD", "Blanking", "DisplaySettings"}
                                     << false << false;
    }
    void modelVisibility()
    {
        QFETCH(QString, family);
        QFETCH(QString, sensorName);
        QFETCH(int, model);
        QFETCH(QString, letter);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        const BrenaRules::Visibility visibility = BrenaRules::oModelVisibility(family, sensorName, model, letter);
        for (const QString& id : shown) {
            QVERIFY2(visibility.oShown.contains(id), qPrintable(id));
            QVERIFY2(!visibility.oHidden.contains(id), qPrintable(id));
        }
        for (const QString& id : hidden) {
            QVERIFY2(visibility.oHidden.contains(id), qPrintable(id));
            QVERIFY2(!visibility.oShown.contains(id), qPrintable(id));
        }
        QTEST(visibility.bMuting, "muting");
        QTEST(visibility.bBlanking, "blanking");
    }

    void dependencies_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("values");  // id=value,...
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("set");     // id=value,... the rules set
        QTest::newRow("muting off") << "Muting" << "Kaskadierung=0,Muting=0" << "A" << QStringList{"Muting"}
                                    << QStringList{"MutingSettings", "MutingCustom"} << "";
        QTest::newRow("muting 3 sets the restart inhibit")
            << "Muting" << "Kaskadierung=0,Muting=3" << "A" << QStringList{"MutingSettings", "Richtungsvorgabe"}
            << QStringList{"MutingEnable", "Bandstopp", "FullMutingEnable"} << "Wiederanlaufsperre=1";
        QTest::newRow("muting 2 unchanged: no value set") << "" << "Kaskadierung=0,Muting=2" << "A"
                                                         << QStringList{"Bandstopp"}
                                                         << QStringList{"Richtungsvorgabe", "MutingendeFreiwerden"} << "";
        QTest::newRow("cascading: custom muting 2") << "MutingCustom" << "Kaskadierung=1,MutingCustom=2" << "A"
                                                    << QStringList{"MutingCustom", "MutingSettings"}
                                                    << QStringList{"Muting", "Richtungsvorgabe", "Bandstopp"}
                                                    << "Wiederanlaufsperre=1";
        QTest::newRow("cascading: custom muting 3 changes nothing")
            << "MutingCustom" << "Kaskadierung=1,MutingCustom=3" << "A" << QStringList{"MutingSettings"}
            << QStringList{"Muting"} << "";
        QTest::newRow("blanking and muting clear partial muting")
            << "" << "Kaskadierung=0,Muting=1,Mode=2,PartiellesMuting=1,FullMutingEnable=0" << "A" << QStringList()
            << QStringList{"ReducedResolutionVal", "FloatingBlankingValReadOnly"} << "PartiellesMuting=0";
        QTest::newRow("reduced resolution on letter B") << "" << "Kaskadierung=0,Muting=0,Mode=1" << "B"
                                                        << QStringList{"ReducedResolutionVal"}
                                                        << QStringList{"FloatingBlankingValReadOnly"} << "";
        QTest::newRow("reduced resolution stays hidden on letter A") << "" << "Kaskadierung=0,Muting=0,Mode=1" << "A"
                                                                    << QStringList()
                                                                    << QStringList{"ReducedResolutionVal"} << "";
        QTest::newRow("floating blanking on letter B") << "" << "Kaskadierung=0,Muting=0,Mode=4" << "B"
                                                       << QStringList{"FloatingBlankingValReadOnly"}
                                                       << QStringList{"ReducedResolutionVal"} << "";
    }
    void dependencies()
    {
        QFETCH(QString, changed);
        QFETCH(QString, values);
        QFETCH(QString, letter);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QString, set);
        QHash<QString, int> tree;
        for (const QString& pair : values.split(QLatin1Char(','), Qt::SkipEmptyParts))
            tree.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1).toInt());
        const BrenaRules::Dependencies rules = BrenaRules::oDependencies(changed, tree, 612, true, true, letter);
        for (const QString& id : shown)
            QVERIFY2(rules.oShown.contains(id) && !rules.oHidden.contains(id), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(rules.oHidden.contains(id) && !rules.oShown.contains(id), qPrintable(id));
        QStringList setValues;
        for (const auto& value : rules.oValues)
            setValues << value.first + QLatin1Char('=') + QString::number(value.second);
        QCOMPARE(setValues.join(QLatin1Char(',')), set);
        // Simple devices and devices without muting have no such rules.
        QVERIFY(BrenaRules::oDependencies(changed, tree, 599, true, true, letter).oHidden.isEmpty());
        QVERIFY(BrenaRules::oDependencies(changed, tree, 612, false, true, letter).oShown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBrenaRules)
#include "tst_brena_rules.moc"
