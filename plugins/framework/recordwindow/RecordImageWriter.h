#pragma once

#include "plugins/framework/recordwindow/RecordLayout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The write side of a sensor's parameter record (index 1): every write reads the record's image
// (octet 0 = 0x13, sub-index n at octet n + 3), patches the group octets and sends the whole
// record back (the count 0x15, the check octet, 0x24, index 1, then image octets 3 to 19).
// Groups: octet 4 CONFIG_2 (also the teach and reset bits), 5 CONFIG, 6 SWDIST (the switching
// point, or a group of bit rows), 7 TIMING; octet 19 the write mode (0x00 temporary, 0x94
// permanent). A bit field "a.b" starts at character b of the octet's binary text (character 0
// is bit 7) and is |b - a| + 1 bits wide: a value is written with exactly that width, and a value
// or a field that does not fit is refused, never cut. The family's layout gives its teach bits,
// the rows at fixed bits and how the group write starts.
class RecordImageWriter
{
    Q_DECLARE_TR_FUNCTIONS(RecordImageWriter)

public:
    enum Octet { SubIndexOctet = 3, Config2 = 4, Config = 5, Swdist = 6, Timing = 7, Counter = 8, Calibration = 11, Mode = 19 };
    static constexpr int RecordOctets = 20;
    static constexpr int Temporary = 0x00;
    static constexpr int Permanent = 0x94;

    // The group octets to store; a negative one stays as the device has it.
    struct Groups
    {
        int nConfig = -1;
        int nTiming = -1;
        int nSwdist = -1;
        int nConfig2 = -1;
    };

    // One row of the tree: a listed text (nValue its position), a number, an action button.
    enum class Kind { List, Number, Button };
    struct Field
    {
        QString id;
        QString address;  // "index;subIndex;size;range"
        Kind eKind = Kind::List;
        int nValue = 0;
    };

    // What the window knows of the device: whether it measures a value, its switching point's
    // reset value and limit.
    struct Device
    {
        bool bHasProcessValue = true;
        int nResetSwdist = -1;
        int nMaxValue = 255;
        // The device's model has a switching point (else octet 6 stays as the device has it);
        // the model's keys count their outputs from 0 (else a key row of the layout is written
        // one higher).
        bool bSwitchingPoint = true;
        bool bYelmoKeys = false;
    };

    // No calibration octet kept (the device's stays).
    static constexpr int NoCalibration = -1;

    RecordImageWriter(const RecordLayout& layout, const Device& device);

    // A whole image as the device sends it: at least 20 octets, the first 0x13.
    static bool bComplete(const QByteArray& image);
    // The range "a.b" of an address as written: from character b, |b - a| + 1 characters; false
    // when the address has no such range.
    static bool bRangeText(const QString& address, int* from, int* width);
    // The bit field of an address's range: false when there is none or it runs past bit 0.
    static bool bRange(const QString& address, int* from, int* width);
    // value into the field of octet; false (octet unchanged) when it does not fit the width.
    static bool bSetField(int* octet, int from, int width, int value);
    // The record write frame of a complete image.
    static QByteArray oWriteFrame(const QByteArray& image);
    // The groups that are not negative and the write mode into a complete image.
    static void vApply(QByteArray* image, const Groups& groups, int mode);
    // The same at the octets of this family's layout (a page that starts later holds its groups
    // later).
    void vApplyGroups(QByteArray* image, const Groups& groups, int mode) const;
    // The groups as this family writes them over the image the device sent: CONFIG keeps the
    // bits the layout leaves to the device.
    Groups oMerged(const QByteArray& image, const Groups& groups) const;
    // The calibration octet (11) of a calibrated model by the write mode: a permanent write
    // clears it and the kept value (*saved = 0); a temporary one writes the kept value back, and
    // without one (NoCalibration) leaves the device's octet.
    static void vApplyCalibration(QByteArray* image, int mode, int* saved);

    // Every group octet from the rows that count (in ascending id order). False, with the reason,
    // when a value does not fit its field: nothing may then be written.
    bool bAssemble(const QList<Field>& fields, Groups* groups, QString* error) const;
    // One edited row into a complete image; false, with the reason, when its value does not fit
    // (the image is then unchanged). A row the record does not hold changes nothing.
    bool bPatch(QByteArray* image, const Field& field, QString* error) const;

private:
    int nSwitchingPoint(int value) const;
    bool bField(int* octet, const Field& field, QString* error) const;
    // A row into its octet as the layout's entry says; false, with the reason, when it does not fit.
    bool bLaidOut(int* octet, const RecordLayout::Field& entry, const Field& field, QString* error) const;
    static QString oNoFit(const Field& field);

    RecordLayout m_oLayout;
    Device m_oDevice;
};

} // namespace Core
} // namespace CorvelSensorPlugin
