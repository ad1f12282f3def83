#pragma once

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkFrame.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// How an IO-Link family's values become the device's numbers and frames, and its answers values
// again. The base is the kit's own way (IoLinkValue with the declared scale, the number big-endian
// in the address's value bytes); a family overrides only what its parameters do otherwise. A
// codec needs no window: what it needs of the catalogue (addresses, the kinds of the parameters)
// it reads from the context it was given.
//
// What a family overrides:
//  - dScale: the declared scale of a fractional parameter (one for all: the constructor's);
//  - bDeviceNumber: the number the device stores for a value;
//  - oWriteFrame: the write frame of a value (other layouts, records, refused sizes);
//  - bTakeReading: the value of a read's answer;
//  - oShownValue: what the tree shows of a value the device takes otherwise than typed.
// An edit is converted once, by oEncode: its frame, its number and what the tree shows of it.
class IoLinkValueCodec
{
public:
    // What a codec reads of the family's catalogue.
    class Catalogue
    {
    public:
        virtual ~Catalogue() = default;
        // The parameter's complete address; null without one.
        virtual const IoLinkFrame::Address* poAddress(const QString& id) const = 0;
        // What the parameter holds (None for an id the catalogue lacks).
        virtual PropertyAccess::Kind eKind(const QString& id) const = 0;
    };

    // The write frame of one value, and the number it carries (bNumbered: the frame came from
    // the number conversion, nNumber what it gave, also when it refused the value; a record's
    // frame carries none).
    struct Encoded
    {
        std::string oFrame;
        qint64 nNumber = 0;
        bool bNumbered = false;
        // The value the tree shows once the value is on its way (raised, clamped or rounded as the
        // device takes it); invalid: the value as typed.
        QVariant oShown;
    };

    // fractionScale: the scale every fractional parameter of the family declares (device number x
    // scale = value; 0: none, a family that declares it per parameter overrides dScale).
    explicit IoLinkValueCodec(const Catalogue* catalogue, double fractionScale = 0.0);
    virtual ~IoLinkValueCodec();
    IoLinkValueCodec(const IoLinkValueCodec&) = delete;
    IoLinkValueCodec& operator=(const IoLinkValueCodec&) = delete;

    const Catalogue& catalogue() const { return *m_poCatalogue; }

    // The declared scale of a fractional parameter (device number x scale = value); 0 for none.
    // By default the family's one fraction scale for a fractional parameter, 0 for the others.
    virtual double dScale(const QString& id) const;
    // The number the device stores for value. False: not written; with a reason in error the value
    // is refused, without one there is simply nothing to write.
    virtual bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const;
    // The write frame that carries value to the parameter at address; an empty frame when nothing
    // is written: refused when error says why, otherwise there is simply nothing to write. By
    // default oNumberFrame(): the number bDeviceNumber gives, big-endian in the value bytes.
    virtual Encoded oWriteFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                                QString* error) const;
    // The value of a read's answer in *value; false when it is not usable (the tree keeps what it
    // shows). By default the kit's plain conversion with the declared scale.
    virtual bool bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                              const IoLinkAnswer::Fetched& fetched, QVariant* value) const;

    // The value the device takes for value, in the tree's units, where it is not value itself (a
    // value raised, clamped or rounded on its way); invalid: as typed. By default invalid.
    virtual QVariant oShownValue(const QString& id, const QVariant& value) const;
    // The one conversion of an edit: oWriteFrame's frame and number, and oShownValue's value.
    Encoded oEncode(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                    QString* error) const;

    using NumberLayout = std::string (*)(const IoLinkFrame::Address&, qint64, QString*);
    // The frame of the number bDeviceNumber gives for value, laid out by layout.
    Encoded oNumberFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                         QString* error, NumberLayout layout = &IoLinkFrame::oWriteParameter) const;
    // The frame of a record's bytes; empty for no bytes.
    static Encoded oRecordFrame(const IoLinkFrame::Address& address, const QByteArray& record);
    // The bytes of the record an edit goes out in: true with them in data (data empty: not
    // written, refused when error says why); false: the parameter is written alone.
    using RecordBytes = std::function<bool(const QString&, const QVariant&, QByteArray*, QString*)>;
    // The frame of the edit's record when record gives one, else the number frame.
    Encoded oRecordOrNumberFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                                 QString* error, const RecordBytes& record,
                                 NumberLayout layout = &IoLinkFrame::oWriteParameter) const;

protected:
    // The number of a register whose entry shows one of its bits (items 0 and 1, IoLinkValueBit):
    // the register as the sensor holds it (held) with only that bit as item, the bits above width
    // dropped.
    static qint64 nRegisterWithBit(qint64 held, int bit, int width, int item);

private:
    const Catalogue* m_poCatalogue;
    double m_dFractionScale;
};

} // namespace Core
} // namespace CorvelSensorPlugin
