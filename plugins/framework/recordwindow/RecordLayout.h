#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// Where a family's rows lie in its parameter record (index 1: octet 0 = 0x13, sub-index n at
// octet n + 3) and the few rules in which the families' records differ. The decoder, the writer,
// the timed re-reads and the record window read it; a family gives its own table. The defaults
// describe a plain record: every listed row where its address's range says, octet 6 the
// switching point, octet 11 the calibration register.
struct RecordLayout
{
    // What a row at fixed bits means besides its value.
    enum class Role
    {
        Value,
        Threshold,   // the threshold percentage; the update after a write takes it over
        TeachResult, // the last teach result (1: failed); never written
        TeachMode    // the teach mode the window's teach buttons follow
    };
    // How a row is written: at its fixed bits, by its address's range, as one bit set for every
    // value but 0, or not at all.
    enum class Write { Bits, Range, Flag, Never };

    // A row of one octet, found by its id (equal, or contained in the id when bContained). Read
    // from characters [nFrom, nFrom + nCount) of the octet's binary text (character 0 is bit 7;
    // nFrom -1: by the address's range); written as eWrite says, at nWriteFrom/nWriteWidth when
    // given (else where it is read).
    struct Field
    {
        QString oId;
        bool bContained = false;
        int nFrom = -1;
        int nCount = 0;
        Role eRole = Role::Value;
        Write eWrite = Write::Range;
        int nWriteFrom = -1;
        int nWriteWidth = 0;
    };

    // A teach button of CONFIG_2: pressing it sets (bOn) or clears the bit at character
    // nCharacter. An empty id stands for every button the table does not name.
    struct Button
    {
        QString oId;
        int nCharacter = 0;
        bool bOn = true;
    };

    // CONFIG_2 (octet 4, sub-index 1) belongs to the tree: it is decoded and the group write
    // sends it (with its reset value). Without, the device keeps the octet; a single edit still
    // patches its row by the address's range.
    bool bConfig2Group = true;
    // Rows of CONFIG_2 at fixed bits, and how the rows it does not name are read and written.
    QList<Field> oConfig2Fields;
    Field oConfig2Other;
    // A command bit of CONFIG_2 that every single edit of the octet clears (-1: none).
    int nConfig2CommandCharacter = -1;
    QList<Button> oButtons;

    // Octet 6 (sub-index 3) holds bit rows when these are given: those named are read at their
    // bits, and every listed row of the octet is written by its range (numbers are not written
    // there). Without: octet 6 is the switching point, read as a number.
    QList<Field> oSwdistFields;
    // What the group write starts CONFIG and the switching point from (-1: the device's switching
    // point unless a row gives one).
    int nConfigStart = 0x00;
    int nSwitchingPointStart = -1;
    // The row written as its second item (1) when the device measures no value.
    QString oNoValueSourceId;
    // CONFIG bits the device keeps: the group write takes them from the octet the device sent.
    int nDeviceConfigBits = 0x00;

    // The calibration register "CalRegistry" (sub-index 8) is octet 11, read as a number; else a
    // row of sub-index 8 is read as any other. Whether a single edit writes it there.
    bool bCalibrationOctet = true;
    bool bCalibrationEdited = false;

    // Rows whose id contains this count the device's keys from 1 (unless the model's keys count
    // from 0): read one lower, written one higher. Empty: none.
    QString oKeysFromOneId;

    // The octet of sub-index 0 in the fetched image (sub-index n at octet n + nPageStart).
    int nPageStart = 3;
    // A page of plain bit fields: every listed row is read and patched by its address's range in
    // the octet of its own sub-index (those of oUnreadSubIndexes are not read), the group write
    // composes only CONFIG (sub-index 2, from nConfigStart) of its rows (the device keeps the
    // others), and no octet is a teach, switching-point or calibration octet.
    bool bPlainPage = false;
    QList<int> oUnreadSubIndexes;
    // The write mode of a permanent write.
    int nPermanentMarker = 0x94;
    // Rows whose field value differs from the item's position: id -> (position -> field value).
    QMap<QString, QMap<int, int>> oValueCodes;

    // The field value of an item's position and the position of a field value (by oValueCodes).
    int nFieldValue(const QString& id, int position) const;
    int nItemPosition(const QString& id, int value) const;
    // The octet of a sub-index (-1 outside the record's 20 octets).
    int nPageOctet(int subIndex) const;

    // The field of an id in a table; nullptr when none names it.
    static const Field* poField(const QList<Field>& fields, const QString& id);
    // The button's entry: its own, else the entry for every other button; nullptr when none.
    const Button* poButton(const QString& id) const;
    // The row of CONFIG_2 with this role; nullptr when there is none.
    const Field* poRoleField(Role role) const;
    // The row of CONFIG_2 for an id: its own entry, else the one for the rows not named.
    const Field& oConfig2Field(const QString& id) const;
    // Octet 6 is the switching point (not a group of bit rows).
    bool bSwitchingPointOctet() const { return oSwdistFields.isEmpty(); }
};

} // namespace Core
} // namespace CorvelSensorPlugin
