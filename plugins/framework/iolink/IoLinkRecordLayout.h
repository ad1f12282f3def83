#pragma once

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// Parameters a device keeps in records: several values in one IO-Link index, always written
// whole (every member's current value) and read whole. A family describes its records as a
// table; this class turns the members' values into a record's bytes and the bytes of a read
// back into values. A value that does not fit its field is refused (never cut), so is a
// fraction its field's scale does not hold exactly; a read shorter than the record decodes
// nothing, so the tree keeps what it shows.
class IoLinkRecordLayout
{
public:
    struct Field
    {
        enum class Kind { Number, Text };
        QString oId;
        int nOffset = 0;         // first byte in the record's data
        int nBytes = 1;          // a number's bytes (big-endian, unsigned) or a text's field
        Kind eKind = Kind::Number;
        double dScale = 0.0;     // device number x scale = value; 0: whole numbers
        int nBias = 0;           // device number = value + bias (before the special values)
        // Values sent as another byte, and bytes read back as another value (both after the
        // bias): what the device encodes in its own way.
        QVector<QPair<int, int>> oToDevice;
        QVector<QPair<int, int>> oFromDevice;
        // A number field of bytes bytes at offset (scale 0: whole numbers).
        static Field oNumber(const char* id, int offset, int bytes, double scale = 0.0);
    };
    struct Record
    {
        QString oReadLead;    // the id whose read decodes the record (read-all reads it)
        QString oWriteLead;   // the id write-all writes the record with
        int nDataBytes = 0;
        QVector<Field> oFields;
        // The count byte of the record's write frame: index (2), sub-index, command, check octet
        // and the data.
        int nFrameSize() const { return nDataBytes + 5; }
        const Field* poField(const QString& id) const;
    };

    IoLinkRecordLayout() = default;
    explicit IoLinkRecordLayout(const QVector<Record>& records);

    const QVector<Record>& records() const { return m_oRecords; }
    // The record that holds id, null for none.
    const Record* poRecordOf(const QString& id) const;
    bool bIsReadLead(const QString& id) const;
    bool bIsWriteLead(const QString& id) const;

    // The record's data from its members' current values (valueOf(id)). False, with the reason
    // in error, when a value does not fit its field; nothing is to be sent then.
    static bool bEncode(const Record& record, const std::function<QVariant(const QString&)>& valueOf,
                        QByteArray* data, QString* error);
    // The members' values from the value bytes of a read (the last nDataBytes when more
    // arrived). False, with nothing decoded, when fewer bytes arrived than the record holds.
    static bool bDecode(const Record& record, const QByteArray& bytes, QMap<QString, QVariant>* values);
    // One number field's device number for value; false with the reason in error.
    static bool bFieldNumber(const Field& field, const QVariant& value, quint32* number, QString* error);
    // One number field's value from its device number.
    static QVariant oFieldValue(const Field& field, quint32 number);

private:
    QVector<Record> m_oRecords;
};

} // namespace Core
} // namespace CorvelSensorPlugin
