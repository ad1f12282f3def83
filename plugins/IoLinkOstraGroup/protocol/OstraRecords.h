#pragma once

#include "plugins/framework/iolink/IoLinkRecordLayout.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// The RFID head keeps its settings in records, each written whole from all its members: RSSI
// (4 bytes, the last three always 01 02 01), SIO (15), alarms (12), security (5: mode and the
// password), the application tag (32) and the function and location tags (2 x 32). The SIO
// start addresses and data-to-compare fields are hex texts in the tree ("0A", "12 34 ").
class OstraRecords
{
public:
    static const IoLinkRecordLayout& oLayout();
    // The record that holds id, null for none.
    static const IoLinkRecordLayout::Record* poRecordOf(const QString& id);
    static bool bIsHexField(const QString& id);
    static bool bIsSecurity(const QString& id);
    // A hex text's number: blanks dropped; false for a text that is no hex number.
    static bool bHexNumber(const QString& text, quint32* number);
    // A hex field's text for a number: 2 digits for a start address, else the digits without
    // leading zeros (an even count) paired ("12 34 ").
    static QString oHexText(const QString& id, quint32 number);
    // The record's bytes from its members' values (valueOf: the tree's value of an id; hex texts
    // and the password as typed). False with the reason in error when a value does not fit.
    static bool bEncode(const IoLinkRecordLayout::Record& record,
                        const std::function<QVariant(const QString&)>& valueOf, QByteArray* data, QString* error);
    // The members' tree values from a fetched value (the lead byte and the record): only a value
    // of exactly the record's length plus its lead decodes. The password is never decoded.
    static bool bDecode(const IoLinkRecordLayout::Record& record, const QByteArray& value,
                        QMap<QString, QVariant>* values);
};

} // namespace Core
} // namespace CorvelSensorPlugin
