// The status words of a laser sensor as check boxes: a word composed from its flags (warning
// and error flags kept apart), and split again with bit 31 a flag like the others.
#include "plugins/framework/iolink/IoLinkStatusWords.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestIoLinkStatusWords : public QObject
{
    Q_OBJECT

private slots:
    void assemblesStatusMasks_data();
    void assemblesStatusMasks();
    void splitsStatusWordsUnsigned();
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

QTEST_GUILESS_MAIN(TestIoLinkStatusWords)
#include "tst_iolink_status_words.moc"
