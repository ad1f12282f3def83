// The status words of a laser sensor as check boxes: the word of each id, a word composed from
// its flags (warning and error flags kept apart), and split again with bit 31 a flag like the
// others and the bits without a flag ignored.
#include "plugins/framework/iolink/IoLinkStatusWords.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(IoLinkStatusWords::Word)

class TestIoLinkStatusWords : public QObject
{
    Q_OBJECT

private slots:
    void assemblesStatusMasks_data();
    void assemblesStatusMasks();
    void splitsStatusWordsUnsigned();
    void knowsTheWordOfEachId_data();
    void knowsTheWordOfEachId();
    void composesAndSplitsEveryFlag_data();
    void composesAndSplitsEveryFlag();
};

void TestIoLinkStatusWords::assemblesStatusMasks_data()
{
    QTest::addColumn<QString>("edited");  // the id whose edit writes the mask
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<quint32>("word");
    QTest::newRow("error too close") << "BOOLErrTooClose" << QStringList{"BOOLErrTooClose"} << 0x00000010u;
    QTest::newRow("signal warning") << "SignalWarning" << QStringList{"SignalWarning"} << 0x00000001u;
    QTest::newRow("warning flags, not error flags")
        << "BOOLShortCircuit" << QStringList{"BOOLShortCircuit", "BOOLErrTooFar", "BOOLLightOff"} << 0x20000100u;
    QTest::newRow("error word ignores warnings")
        << "ErrSignalWarning" << QStringList{"BOOLTooClose", "BOOLErrUndervoltage", "ErrSignalWarning"} << 0x10000001u;
    QTest::newRow("nothing checked") << "BOOLErrNoData" << QStringList{} << 0u;
    QTest::newRow("no mask") << "LaserOn" << QStringList{"BOOLTooClose"} << 0u;
}

void TestIoLinkStatusWords::assemblesStatusMasks()
{
    QFETCH(QString, edited);
    QFETCH(QStringList, checked);
    QFETCH(quint32, word);
    const IoLinkStatusWords::Word mask = IoLinkStatusWords::eWordOf(edited);
    QCOMPARE(IoLinkStatusWords::nCompose(mask, [&](const QString& id) { return checked.contains(id); }), word);
}

void TestIoLinkStatusWords::splitsStatusWordsUnsigned()
{
    // Bit 31 set: still a word of flags (read signed, every flag would be cleared).
    const auto flags = IoLinkStatusWords::oSplit(IoLinkStatusWords::Word::Error, 0xA0000011u);
    QStringList on;
    for (const auto& flag : flags) {
        if (flag.second)
            on << flag.first;
    }
    QCOMPARE(on, (QStringList{"BOOLErrShortCircuit", "BOOLErrTooClose", "ErrSignalWarning"}));
    QCOMPARE(IoLinkStatusWords::oWordParameter(IoLinkStatusWords::Word::Warning), QStringLiteral("SignalWarning"));
    QCOMPARE(IoLinkStatusWords::eWordOf(QStringLiteral("BOOLErrNoData")), IoLinkStatusWords::Word::Error);
    QCOMPARE(IoLinkStatusWords::eWordOf(QStringLiteral("BOOLNoData")), IoLinkStatusWords::Word::Warning);
}

void TestIoLinkStatusWords::knowsTheWordOfEachId_data()
{
    using Word = IoLinkStatusWords::Word;
    QTest::addColumn<QString>("id");
    QTest::addColumn<Word>("word");
    QTest::addColumn<QString>("parameter");
    QTest::newRow("warning flag") << "BOOLTooFar" << Word::Warning << "SignalWarning";
    QTest::newRow("warning bit 0") << "SignalWarning" << Word::Warning << "SignalWarning";
    QTest::newRow("error flag") << "BOOLErrTooFar" << Word::Error << "ErrSignalWarning";
    QTest::newRow("error bit 0") << "ErrSignalWarning" << Word::Error << "ErrSignalWarning";
    QTest::newRow("other parameter") << "ThresholdA1" << Word::None << QString();
}

void TestIoLinkStatusWords::knowsTheWordOfEachId()
{
    QFETCH(QString, id);
    QFETCH(IoLinkStatusWords::Word, word);
    QFETCH(QString, parameter);
    QCOMPARE(IoLinkStatusWords::eWordOf(id), word);
    QCOMPARE(IoLinkStatusWords::oWordParameter(word), parameter);
}

void TestIoLinkStatusWords::composesAndSplitsEveryFlag_data()
{
    using Word = IoLinkStatusWords::Word;
    QTest::addColumn<Word>("word");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<quint32>("value");
    QTest::newRow("none") << Word::Warning << QStringList() << 0u;
    QTest::newRow("bit 0 and 29") << Word::Warning << QStringList{"SignalWarning", "BOOLShortCircuit"} << 0x20000001u;
    QTest::newRow("error word ignores warning ids")
        << Word::Error << QStringList{"BOOLErrTempError", "BOOLTooFar", "BOOLErrLightOff"} << ((1u << 18) | (1u << 8));
    QTest::newRow("every flag")
        << Word::Warning
        << QStringList{"SignalWarning",  "BOOLContamonatinOptic", "BOOLContamonatinRange", "BOOLAmbientLight",
                       "BOOLTooClose",   "BOOLTooFar",            "BOOLNoData",            "BOOLLightOff",
                       "BOOLFatalError", "BOOLTempError",         "BOOLTempWarnHigh",      "BOOLTempWarnLow",
                       "BOOLAnalogError", "BOOLSpeedMesure",      "BOOLUndervoltage",      "BOOLShortCircuit"}
        << 0x307e017fu;
}

void TestIoLinkStatusWords::composesAndSplitsEveryFlag()
{
    QFETCH(IoLinkStatusWords::Word, word);
    QFETCH(QStringList, checked);
    QFETCH(quint32, value);
    const auto states = [&](const QString& id) { return checked.contains(id); };
    QCOMPARE(IoLinkStatusWords::nCompose(word, states), value);
    // Bits without a flag (7 and 31 here) are ignored when a word read is split.
    const auto flags = IoLinkStatusWords::oSplit(word, value | 0x80000080u);
    QCOMPARE(flags.size(), IoLinkStatusWords::oFlags().size());
    QStringList on;
    for (const auto& flag : flags) {
        if (flag.second)
            on << flag.first;
    }
    QStringList expected;
    for (const QString& id : checked) {
        if (IoLinkStatusWords::eWordOf(id) == word)
            expected << id;
    }
    on.sort();
    expected.sort();
    QCOMPARE(on, expected);
}

QTEST_GUILESS_MAIN(TestIoLinkStatusWords)
#include "tst_iolink_status_words.moc"
