#pragma once

#include "plugins/framework/recordwindow/RecordLayout.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// Turns the image of a sensor's parameter record (index 1 as the master's fetch answers it:
// octet 0 = 0x13, sub-index n at octet n + 3) into the values of the parameter tree. Every value
// comes from the octet its address names ("index;subIndex;size;range"); a value whose octet the
// image lacks is left out, so a short answer changes nothing. The family's layout says which rows
// lie at fixed bits (of sub-index 1 and 3) and how the others are read.
class RecordImageDecoder
{
public:
    struct Result
    {
        // Property id -> a text (item, number as text) or a number (int properties).
        QMap<QString, QVariant> oValues;
        // The teach result bit (when decoded), the teach-mode bit (when decoded).
        int nLastTeachFailed = -1;
        int nTeachModeBit = -1;
        bool bDecoded = false;  // the image started with 0x13
    };

    RecordImageDecoder(const RecordLayout& layout, const QMap<QString, QString>& addresses, const QMap<QString, QStringList>& items);

    // counterOnly: only the write counter. failed/successful: the teach result's texts.
    Result oDecode(const QByteArray& image, bool counterOnly, bool yelmoKeys = false,
                   const QString& failed = QStringLiteral("Failed"),
                   const QString& successful = QStringLiteral("Successful")) const;

    // The bits [from, from + count) of an octet written as eight binary digits (bit 7 first).
    static int nBits(int octet, int from, int count);

private:
    QString oItem(const QString& id, int index) const;

    RecordLayout m_oLayout;
    QMap<QString, QString> m_oAddresses;
    QMap<QString, QStringList> m_oItems;
};

} // namespace Core
} // namespace CorvelSensorPlugin
