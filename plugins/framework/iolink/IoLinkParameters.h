#pragma once

#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkStatusWords.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The one write path of an IO-Link family window, and its plain parameter read. A write goes
// out only for a parameter with a complete address that is not the device's own (read-only);
// the family's conversion gives the number, the frame must hold it (nothing is cut), and it
// counts as written only when the device confirmed it. A refused or unconfirmed value is
// reported and read back; when that read fails too, the tree returns to the last value known to
// be in the device. It is the catalogue a family's value codec reads (addresses and kinds).
class IoLinkParameters : public IoLinkValueCodec::Catalogue
{
    Q_DECLARE_TR_FUNCTIONS(IoLinkParameters)

public:
    // What the family window does for the write path: the read-back of a value not written, the
    // values it sets itself, the report of a write problem.
    class Host
    {
    public:
        virtual ~Host() = default;
        // Reads the parameter into the tree; false when it got no usable answer.
        virtual bool bReadParameter(const QString& id) = 0;
        // Sets a value the window sets itself (not an edit).
        virtual void vSetPropertyValue(QtProperty* property, const QVariant& value) = 0;
        virtual void vReportWriteProblem(const QString& text) = 0;
    };

    // A family window that builds its write frames itself (its writes without a value codec).
    class FrameHost : public Host
    {
    public:
        // The number the device stores for value. False: not written; with a reason in error the
        // value is refused (reported and read back), without one there is simply nothing to write.
        virtual bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) = 0;
        // The write frame that carries value to the parameter at address; empty when nothing is
        // written: refused when error says why, otherwise there is simply nothing to write. By
        // default oNumberFrame(): the number bDeviceNumber gives, big-endian in the address's value
        // bytes. A family whose frames lay their numbers out otherwise passes its own layout to
        // oNumberFrame; one whose parameters hold records (several values in one frame,
        // IoLinkRecordLayout) builds the record's frame (oRecordFrame).
        virtual std::string oWriteFrame(QtProperty* property, const QVariant& value,
                                        const IoLinkFrame::Address& address, QString* error);

        using NumberLayout = std::string (*)(const IoLinkFrame::Address&, qint64, QString*);
        // The frame of the number bDeviceNumber gives for value, laid out by layout.
        std::string oNumberFrame(QtProperty* property, const QVariant& value, const IoLinkFrame::Address& address,
                                 QString* error, NumberLayout layout = &IoLinkFrame::oWriteParameter);
        // The frame of a record's bytes; empty for no bytes.
        static std::string oRecordFrame(const IoLinkFrame::Address& address, const QByteArray& record);
        // The bytes of the record an edit goes out in: true with them in data (data empty: not
        // written, refused when error says why); false: the parameter is written alone.
        using RecordBytes = std::function<bool(QtProperty*, const QVariant&, QByteArray*, QString*)>;
        // The frame of the edit's record when record gives one, else the number frame.
        std::string oRecordOrNumberFrame(QtProperty* property, const QVariant& value,
                                         const IoLinkFrame::Address& address, QString* error,
                                         const RecordBytes& record,
                                         NumberLayout layout = &IoLinkFrame::oWriteParameter);
    };

    // Unanswered: the device did not answer the write (reported and read back like a refusal).
    enum class Outcome { Written, Refused, Unanswered, NotWritable };

    // A window whose writes go through a value codec.
    IoLinkParameters(SensorWindowBase* window, Host* host);
    // A window that builds its frames itself.
    IoLinkParameters(SensorWindowBase* window, FrameHost* host);

    // The parameter of id may be read and written: it has a complete address.
    bool bAddressed(const QString& id) const;
    // It may be written: addressed and not read-only.
    bool bWritable(const QString& id) const;

    // The write of one edit, its frame the host's (a FrameHost's).
    Outcome eWrite(IoLinkExchange& exchange, QtProperty* property, const QVariant& value);
    // The codec's one conversion of an edit (IoLinkValueCodec::oEncode) into *encoded, error saying
    // why a value is refused; *encoded and error are left as they are for a parameter that is not
    // written at all (no address, or the device's own).
    void vEncode(const QString& id, const QVariant& value, const IoLinkValueCodec& codec,
                 IoLinkValueCodec::Encoded* encoded, QString* error) const;
    // An edit whose frame is empty: simply not written, or refused when error says why (told and
    // read back).
    Outcome eUnsent(QtProperty* property, const QString& error);
    // What the device did with an edit's frame (exchange.oWrite's answer): confirmed, the value
    // is known to be in the device; refused or unanswered, it is told and read back (unanswered,
    // only from a sensor that still answers).
    Outcome eTakeWritten(IoLinkExchange& exchange, QtProperty* property, const IoLinkExchange::Written& written);

    // The catalogue of a codec: the addresses and kinds parsed from the family's catalogue when the
    // tree was built (no search of the tree).
    const IoLinkFrame::Address* poAddress(const QString& id) const override;
    PropertyAccess::Kind eKind(const QString& id) const override;
    // A value known to be in the device (read or confirmed).
    void vAccept(const QString& id, const QVariant& value) { m_oAccepted.insert(id, value); }
    // After a refused write (reason says why): read back, else (or without readBack) the last
    // value known, reported once.
    void vReadBackRefused(QtProperty* property, const QString& reason, bool readBack = true);
    // "refused ... (error 80 23)" or "did not confirm" (code < 0).
    static QString oRefusalText(const QString& name, int code);
    // An edit's write as the session's reply: a value not written has been told and read back by
    // eUnsent or eTakeWritten already, so the session adds nothing.
    static SessionExchange::Reply oEditReply(Outcome outcome);

    // The plain reading of a parameter's answer into its property through the kit's conversion
    // with the declared scale; false (the property keeping its value) without a usable answer.
    bool bTakePlain(QtProperty* property, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                    double scale);
    // The flags of a status word the device holds (value), each into its check box of the tree
    // (one the tree lacks is passed over) as a value known to be in the device.
    void vTakeStatusWord(IoLinkStatusWords::Word word, quint32 value);

private:
    SensorWindowBase* m_poWindow;
    Host* m_poHost;
    FrameHost* m_poFrameHost = nullptr;
    QHash<QString, QVariant> m_oAccepted;
};

} // namespace Core
} // namespace CorvelSensorPlugin
