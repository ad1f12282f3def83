// The IO-Link master frame held to its own examples: the frames table against the simulated
// master (rows in tst_iolink_examples_rows.cpp), the decoders in tst_iolink_examples_values.cpp.
#include "tst_iolink_examples.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkAnswer;
using CorvelSensorPlugin::Core::IoLinkFrame;

namespace IoLinkExamples {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QString spaced(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

bool Rig::bStart(const QString& device, bool plainForm)
{
    const QString file = plainForm ? SimProcess::oDeviceFileWith(device, folder.path(), {{"answerForm", "plain"}})
                                   : SimProcess::oDeviceFile(device);
    QFile json(file);
    if (!json.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject root = QJsonDocument::fromJson(json.readAll()).object();
    if (root.contains(QStringLiteral("service")))
        nLeadBase = root.value(QStringLiteral("service")).toObject().value(QStringLiteral("leadBase")).toInt(5);
    return sim.bStart(QStringLiteral("kalvio-sim-iolink"), {QStringLiteral("--device"), file})
           && terminal.bOpen(sim.oFirstLine());
}

void vAddFrame(const char* name, const char* device, const char* frame, bool value)
{
    for (bool plain : {false, true})
        QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(name), plain ? QStringLiteral(", plain form") : QString())))
            << QString::fromLatin1(device) << hex(frame) << value << plain;
}

} // namespace IoLinkExamples

using namespace IoLinkExamples;

void TestIoLinkExamples::initTestCase()
{
    QVERIFY2(QFileInfo(SimProcess::oToolPath(QStringLiteral("kalvio-sim-iolink"))).isExecutable(), "simulator not built");
}

void TestIoLinkExamples::frames_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("plain");
    vAddFrameRows();
}

void TestIoLinkExamples::frames()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, frame);
    QFETCH(bool, value);
    QFETCH(bool, plain);
    // Count and checksum: the frame builder writes the example from its command and data.
    const int command = quint8(frame.at(2));
    const QByteArray data = frame.mid(3);
    QCOMPARE(spaced(QByteArray::fromStdString(IoLinkFrame::oBuild(command, data.toStdString()))), spaced(frame));
    Rig rig;
    QVERIFY(rig.bStart(device, plain));
    const QByteArray answer = rig.oExchange(frame);
    QVERIFY2(rig.sim.bWaitForLine(QStringLiteral("RX %1 OK").arg(spaced(frame))), qPrintable(rig.sim.oLines().join('\n')));
    if (command == IoLinkFrame::ConnectionCheck && data == hex("01"))
        QCOMPARE(answer.size(), 4);
    QVERIFY2(IoLinkAnswer::bFits(answer, command), qPrintable(spaced(answer)));
    QCOMPARE(quint8(answer.at(2)) & 0x80, plain ? 0 : 0x80);
    if (command == IoLinkFrame::ReadParameter) {
        // The window's polls and the fetch: the value, once the device has it ready.
        IoLinkAnswer::Fetched fetched;
        for (int polls : {2, 16}) {
            for (int i = 0; i < polls; ++i)
                QVERIFY(IoLinkAnswer::bFits(rig.oExchange(hex("02 70 22")), 0x22));
            const QByteArray fetch = rig.oExchange(hex("02 73 27"));
            QVERIFY2(IoLinkAnswer::bFits(fetch, 0x27, rig.nLeadBase) || IoLinkAnswer::bFits(fetch, 0x27), qPrintable(spaced(fetch)));
            fetched = IoLinkAnswer::oFetched(fetch, IoLinkAnswer::bFits(fetch, 0x27) ? -1 : rig.nLeadBase);
            if (fetched.nErrorCode != 0x8020)
                break;
            QVERIFY(rig.oExchange(frame).size() > 0);
        }
        if (value)
            QVERIFY2(fetched.bOk(), qPrintable(IoLinkAnswer::oErrorText(fetched.nErrorCode)));
    }
    if (command == IoLinkFrame::WriteParameter) {
        // The write's result.
        const QByteArray result = rig.oExchange(hex("02 52 25"));
        QVERIFY2(IoLinkAnswer::bFits(result, 0x25) && result.size() == 4, qPrintable(spaced(result)));
    }
}

QTEST_MAIN(TestIoLinkExamples)
