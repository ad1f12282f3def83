#include "plugins/IoLinkUbrinfamily/protocol/UbrinVariant.h"

#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const PinFunction2 = "PinFunctionA2";
const char* const OperatingMode = "OperatingMode";

// Device numbers of the analog model's items, by item.
const QVector<int> AnalogPinCodes{5, 7};
const QVector<int> AnalogModeCodes{0, 3, 4, 5};

const QVector<int>* analogCodes(const QString& id)
{
    if (id == QLatin1String(PinFunction2))
        return &AnalogPinCodes;
    if (id == QLatin1String(OperatingMode))
        return &AnalogModeCodes;
    return nullptr;
}

} // namespace

UbrinVariant::Kind UbrinVariant::eOf(const QString& designation)
{
    const QString last = designation.trimmed().right(1);
    if (last == QLatin1String("6"))
        return Analog;
    if (last == QLatin1String("4"))
        return Full;
    return Reduced;
}

QString UbrinVariant::oType(Kind kind)
{
    switch (kind) {
    case Analog:
        return QStringLiteral("6");
    case Full:
        return QStringLiteral("4");
    default:
        return QStringLiteral("5");
    }
}

bool UbrinVariant::bVaries(const QString& id)
{
    return analogCodes(id) != nullptr;
}

QStringList UbrinVariant::oItems(const QString& id, Kind kind, const QStringList& catalogueItems,
                                 const QStringList& analogItems)
{
    if (kind == Analog && bVaries(id))
        return analogItems;
    QStringList items = catalogueItems;
    if (kind == Reduced && id == QLatin1String(PinFunction2) && !items.isEmpty())
        items.removeLast();
    return items;
}

int UbrinVariant::nCode(const QString& id, int item, Kind kind)
{
    const QVector<int>* codes = analogCodes(id);
    if (kind != Analog || !codes || item < 0 || item >= codes->size())
        return item;
    return codes->at(item);
}

int UbrinVariant::nItem(const QString& id, int code, Kind kind)
{
    const QVector<int>* codes = analogCodes(id);
    if (kind != Analog || !codes)
        return code;
    const int item = codes->indexOf(code);
    if (item >= 0)
        return item;
    // A pin 2 the plain mapping calls analog (1) is the analog item too.
    if (id == QLatin1String(PinFunction2) && code == 1)
        return 1;
    return code < codes->size() && code >= 0 ? code : 0;
}

} // namespace Core
} // namespace CorvelSensorPlugin
