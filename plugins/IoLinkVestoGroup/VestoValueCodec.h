#pragma once

#include "plugins/framework/iolink/IoLinkRecordLayout.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <QCoreApplication>
#include <QMap>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the level sensors' values go to the device and come back. A parameter of a record goes out
// as the whole record (the edit's value for it, the tree's values for the other members, each
// with its field's scale), and a read of a record gives every member; a command of the family's
// (a teach button's system command) goes out as its one byte. An id outside the records and
// commands writes nothing; its read is the kit's. The window gives the tree's values of the
// other members.
class VestoValueCodec : public IoLinkValueCodec
{
    Q_DECLARE_TR_FUNCTIONS(VestoValueCodec)
public:
    // The tree's value of id (invalid for an id the tree lacks).
    using TreeValue = std::function<QVariant(const QString&)>;
    // What the two windows' devices do differently.
    struct Rules
    {
        // The command byte an id writes instead of a record; -1 for none. None: no commands.
        std::function<int(const QString&)> fCommand;
        // A record is written only where the catalogue gives it a frame of a size the device
        // takes that holds the record exactly. None: any frame.
        std::function<bool(int)> fRecordFrameSize;
    };

    VestoValueCodec(const Catalogue* catalogue, const IoLinkRecordLayout& layout, const Rules& rules,
                    TreeValue treeValue);

    const IoLinkRecordLayout& records() const { return m_oLayout; }

    // The scale of the id's record field (0 outside the records).
    double dScale(const QString& id) const override;
    Encoded oWriteFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                        QString* error) const override;
    // A record member's own value of its record's read; the kit's outside the records.
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;

    // The bytes an edit of id puts on the wire: its command or its whole record. Left empty:
    // nothing is written (refused when error says why).
    void vWrittenBytes(const QString& id, const QVariant& value, QByteArray* data, QString* error) const;
    // The bytes of the record that holds id, with value for id and the tree's values for the other
    // members; false when id is in no record. A value that does not fit leaves data empty with
    // the reason in error.
    bool bRecordBytes(const QString& id, const QVariant& value, QByteArray* data, QString* error) const;
    // Every member's value of a read of id's record; false when id is in no record, or the answer
    // is no usable record (none, an error, fewer bytes than the record).
    bool bTakeRecord(const QString& id, const IoLinkAnswer::Fetched& fetched, QMap<QString, QVariant>* values) const;

private:
    const IoLinkRecordLayout& m_oLayout;
    Rules m_oRules;
    TreeValue m_fTreeValue;
};

} // namespace Core
} // namespace CorvelSensorPlugin
