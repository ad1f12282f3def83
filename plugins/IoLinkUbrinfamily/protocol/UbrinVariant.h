#pragma once

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The Ubrin models told apart by the last character of their designation (product name, sensor
// number or a settings file's sensor type): "4" has every pin-2 function, "6" an analog output on
// pin 2 and fewer operating modes, any other all pin-2 functions but the last. The item lists of
// the two entries that differ are always made from the catalogue's lists, so a model change
// (a reconnect, a settings file) never cuts them twice and can go back.
class UbrinVariant
{
public:
    enum Kind { Full, Reduced, Analog };

    static Kind eOf(const QString& designation);
    // The sensor type of a settings file for kind (the designation's last character).
    static QString oType(Kind kind);

    // Whether id is an entry whose items depend on the model.
    static bool bVaries(const QString& id);
    // The items of id for kind: the catalogue's, the last pin-2 function left out, or the analog
    // model's own list (analogItems, translated by the caller).
    static QStringList oItems(const QString& id, Kind kind, const QStringList& catalogueItems,
                              const QStringList& analogItems);

    // The device's number for item of id, and the item a device number stands for.
    static int nCode(const QString& id, int item, Kind kind);
    static int nItem(const QString& id, int code, Kind kind);
};

} // namespace Core
} // namespace CorvelSensorPlugin
