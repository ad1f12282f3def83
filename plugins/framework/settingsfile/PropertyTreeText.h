#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The parameter text of a settings file: "id=value;" for every stored property, in tree order.
// Numbers are always written and read in the C locale. Text values have "%", ";" and "=" written
// as "%25", "%3B" and "%3D" so that they survive the split when read back; other text is unchanged.
// Device passwords never enter the text: an id containing "Password" (or one of the extra secret
// ids the family names) is neither written nor taken from a text being read.
class PropertyTreeText
{
public:
    struct Entry
    {
        QString id;
        QString value;  // the value text as stored (text values already decoded)

        int nValue() const { return PropertyTreeText::nToInt(value); }
        double dValue() const { return PropertyTreeText::dToDouble(value); }
        bool bValue() const { return nValue() != 0; }
    };

    explicit PropertyTreeText(const QStringList& secretIds = QStringList());

    // Enumeration indexes, integers and text-list indexes ("%d").
    void vAddInt(const QString& id, int value);
    // "1" or "0".
    void vAddBool(const QString& id, bool value);
    // Six decimals (or those given) with "." as decimal point (12.5 gives 12.500000; with 0
    // decimals 1234 gives 1234).
    void vAddDouble(const QString& id, double value, int decimals = 6);
    // Free text, stored as UTF-8 with "%", ";" and "=" escaped.
    void vAddText(const QString& id, const QString& value);

    // The whole text; empty when there are no entries.
    QString text() const;

    // Replaces the entries with those of a stored text: split at every ";", the id before the first
    // "=", the value up to the second "=" (or the end). Parts without an id and password entries are
    // left out.
    void vParse(const QString& text);

    const QVector<Entry>& entries() const { return m_oEntries; }
    // The first entry with this id, or null.
    const Entry* poFind(const QString& id) const;
    bool bSecret(const QString& id) const;

    // Leading sign and decimal digits after optional white space; 0 without digits; clamped to int.
    static int nToInt(const QString& text);
    // Leading floating-point number in C notation ("inf" and "nan" too); 0 without one.
    static double dToDouble(const QString& text);
    // Whether the text starts with a number as nToInt (fraction false) or dToDouble reads it:
    // after optional white space and a sign, a decimal digit, or with fraction also "." and a
    // digit or "inf". A text without digits ("abc", "", "nan") holds none: read as 0 it would
    // stand for a value nobody wrote.
    static bool bStartsWithNumber(const QString& text, bool fraction);
    static QString formatDouble(double value, int decimals = 6);
    static QString encodeText(const QString& text);
    static QString decodeText(const QString& text);

private:
    void vAdd(const QString& id, const QString& value);

    QVector<Entry> m_oEntries;
    QStringList m_oSecretIds;
};

} // namespace Core
} // namespace CorvelSensorPlugin
