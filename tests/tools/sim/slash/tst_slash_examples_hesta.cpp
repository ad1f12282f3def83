// The described commands of the colour sensor whose catalogue spells its commands: the worked
// descriptions expanded into payloads, the value read from an answer payload, the answer frame's
// pattern around an expect, and the sensor-mode answer.
#include "tst_slash_examples.h"

#include "CommandDescription.h"
#include "HestaRequests.h"

#include <QtTest>
#include <boost/property_tree/ptree.hpp>

using CorvelSensorPlugin::Core::CommandDescription;
using CorvelSensorPlugin::Core::HestaRequests;

void TestSlashExamples::hestaDescriptions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameter");  // "name length target", empty for none
    QTest::addColumn<QString>("masterId");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("payload");
    QTest::newRow("Gain3, 5W{#2}{level}, length 4, value 300: 5W03012C") << "Gain3" << "5W{#2}{level}" << "level 4 this"
                                                                         << "" << 300.0 << "5W03012C";
    QTest::newRow("GainA, no digits, 5W{#2}: 5W00") << "GainA" << "5W{#2}" << "" << "" << 0.0 << "5W00";
    QTest::newRow("target {MASTERID}Mode, masterID Chan, ChanMode at 5, length 2: 05")
        << "ChanLevel" << "5M{mode}" << "mode 2 {MASTERID}Mode" << "Chan" << 0.0 << "5M05";
}

void TestSlashExamples::hestaDescriptions()
{
    QFETCH(QString, id);
    QFETCH(QString, command);
    QFETCH(QString, parameter);
    QFETCH(QString, masterId);
    QFETCH(double, value);
    QFETCH(QString, payload);
    CommandDescription::Tree node;
    node.put("write.command", command.toStdString());
    if (!parameter.isEmpty()) {
        const QStringList fields = parameter.split(QLatin1Char(' '));
        node.put("write.params." + fields.at(0).toStdString() + ".length", fields.at(1).toStdString());
        node.put("write.params." + fields.at(0).toStdString() + ".targetID", fields.at(2).toStdString());
    }
    const auto realValue = [](const QString& target) { return target == QLatin1String("ChanMode") ? 5 : -1; };
    QString problem;
    QCOMPARE(CommandDescription::oBuildWriteCommand(&node, id, masterId, value, realValue, &problem), payload);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestSlashExamples::hestaIndexPlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("Level7, 4R{#2}: 4R07") << "4R{#2}" << "Level7" << "4R07";
    QTest::newRow("a count of 0 after {# is left as it stands") << "4R{#0}" << "Level7" << "4R{#0}";
    QTest::newRow("a count of 9 after {# is left as it stands") << "4R{#9}" << "Level7" << "4R{#9}";
    QTest::newRow("two digits after {#: n is the first") << "4R{#23}" << "Level7" << "4R07";
    QTest::newRow("two widths in one command: both the first one's text") << "4R{#2}X{#4}" << "Level7" << "4R07X07";
}

void TestSlashExamples::hestaIndexPlaceholders()
{
    QFETCH(QString, text);
    QFETCH(QString, id);
    QFETCH(QString, expanded);
    QCOMPARE(CommandDescription::oExpandIndexFromId(text, id), expanded);
}

void TestSlashExamples::hestaAnswers()
{
    // Level7's read.expect 4R[0-9A-F]{2}([0-9A-F]{4}), matchGroup 1, matchType hex, on the answer
    // payload 4R0701F4: 500.
    qint64 value = 0;
    QVERIFY(HestaRequests::bValueOf(QStringLiteral("4R0701F4"), QStringLiteral("4R[0-9A-F]{2}([0-9A-F]{4})"), 1,
                                    QStringLiteral("hex"), &value));
    QCOMPARE(value, qint64(500));
    // The answer frame around an expect: slash, length digits, the expect, checksum digits, full stop.
    QCOMPARE(QString::fromStdString(HestaRequests::oFramePattern(QStringLiteral("4R[0-9A-F]{2}([0-9A-F]{4})"))),
             QStringLiteral("/[0-9A-F]{2}4R[0-9A-F]{2}([0-9A-F]{4})[0-9A-F]{2}\\."));
    // The sensor mode is the last character of the "0M0" answer; one ending in 3 names none.
    QCOMPARE(HestaRequests::nModeOf("0M02"), 2);
    QCOMPARE(HestaRequests::nModeOf("0M00"), 0);
    QCOMPARE(HestaRequests::nModeOf("0M03"), -1);
}
