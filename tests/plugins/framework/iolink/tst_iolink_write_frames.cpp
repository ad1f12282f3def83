// The write frame of an edit that goes out either in a record of several values or alone: the
// record's bytes, nothing, a refusal, or the number frame in the kit's or a family's layout.
#include "NoFamilyEntryPoints.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkParameters.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::IoLinkParameters;
using CorvelSensorPlugin::Core::ParameterAddress;

KALVIO_NO_FAMILY_ENTRY_POINTS("WriteFrames")

namespace {

enum class Record { None, Bytes, Empty, Refused };

// A host whose device number is the value itself, refused above 255.
class NumberHost : public IoLinkParameters::FrameHost
{
public:
    bool bDeviceNumber(QtProperty*, const QVariant& value, qint64* number, QString* error) override
    {
        if (value.toInt() > 255) {
            *error = QStringLiteral("too large");
            return false;
        }
        *number = value.toInt();
        return true;
    }
    bool bReadParameter(const QString&) override { return false; }
    void vSetPropertyValue(QtProperty*, const QVariant&) override {}
    void vReportWriteProblem(const QString&) override {}
};

QString hex(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}

// The number one higher than the tree's, in the kit's frame.
std::string oneUp(const IoLinkFrame::Address& address, qint64 number, QString* error)
{
    return IoLinkFrame::oWriteParameter(address, number + 1, error);
}

} // namespace

Q_DECLARE_METATYPE(Record)

class TestIoLinkWriteFrames : public QObject
{
    Q_OBJECT
private slots:
    void recordOrNumber_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ownLayout");
        QTest::addColumn<QString>("frame");  // count, command, index, sub-index, data (no checksum)
        QTest::addColumn<QString>("error");
        QTest::newRow("record bytes") << Record::Bytes << 7 << false << "07 24 41 00 00 12 34" << "";
        QTest::newRow("record, layout unused") << Record::Bytes << 7 << true << "07 24 41 00 00 12 34" << "";
        QTest::newRow("record without bytes") << Record::Empty << 7 << false << "" << "";
        QTest::newRow("record refused") << Record::Refused << 7 << false << "" << "no password";
        QTest::newRow("alone") << Record::None << 7 << false << "06 24 41 00 00 07" << "";
        QTest::newRow("alone, own layout") << Record::None << 7 << true << "06 24 41 00 00 08" << "";
        QTest::newRow("alone, refused") << Record::None << 300 << false << "" << "too large";
    }
    void recordOrNumber()
    {
        QFETCH(Record, record);
        QFETCH(int, value);
        QFETCH(bool, ownLayout);
        QFETCH(QString, frame);
        QFETCH(QString, error);
        IoLinkFrame::Address address;
        QVERIFY(ParameterAddress::bParse(QStringLiteral("65;0;6"), &address));
        NumberHost host;
        int asked = 0;
        const IoLinkParameters::FrameHost::RecordBytes bytes = [&](QtProperty*, const QVariant& edit, QByteArray* data,
                                                               QString* why) {
            ++asked;
            if (edit.toInt() != value)
                return false;
            switch (record) {
            case Record::None: return false;
            case Record::Bytes: *data = QByteArray::fromHex("1234"); return true;
            case Record::Empty: return true;
            case Record::Refused: *why = QStringLiteral("no password"); return true;
            }
            return false;
        };
        QString why;
        const std::string written = ownLayout
                                        ? host.oRecordOrNumberFrame(nullptr, value, address, &why, bytes, &oneUp)
                                        : host.oRecordOrNumberFrame(nullptr, value, address, &why, bytes);
        QCOMPARE(asked, 1);
        // The checksum octet (the second byte) is the frame code's; the rest as laid out.
        QString shown = hex(written);
        if (!shown.isEmpty())
            shown.remove(3, 3);
        QCOMPARE(shown, frame);
        QCOMPARE(why, error);
    }

    // Without a record hook every edit is written alone.
    void noRecordHook()
    {
        IoLinkFrame::Address address;
        QVERIFY(ParameterAddress::bParse(QStringLiteral("65;0;6"), &address));
        NumberHost host;
        QString why;
        QCOMPARE(hex(host.oRecordOrNumberFrame(nullptr, 5, address, &why, {})), QStringLiteral("06 49 24 41 00 00 05"));
        QVERIFY(why.isEmpty());
    }
};

QTEST_MAIN(TestIoLinkWriteFrames)
#include "tst_iolink_write_frames.moc"
