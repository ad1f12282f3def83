#include "CastoItemLists.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

void removeAt(QStringList* items, int index)
{
    if (index < items->size())
        items->removeAt(index);
}

} // namespace

QStringList CastoItemLists::oEntries()
{
    return {QStringLiteral("PinFunctionA1"), QStringLiteral("PinFunctionA2"), QStringLiteral("PinFunctionA3"),
            QStringLiteral("TeachInMode1"), QStringLiteral("TeachInMode2")};
}

bool CastoItemLists::bApply(const QString& id, bool reduced, QStringList* items, int* index)
{
    const int count = items->size();
    QStringList list = *items;
    int bound = 0;
    if (id == QLatin1String("PinFunctionA1")) {
        if (reduced ? count <= 4 : count > 4)
            return false;
        if (reduced) {
            removeAt(&list, 7);
            removeAt(&list, 6);
            bound = 5;
        } else {
            list << tr("Extern Teach") << tr("Counter Output") << tr("Counter Reset Input");
            bound = 8;
        }
    } else if (id == QLatin1String("PinFunctionA2")) {
        if (reduced ? count <= 5 : count > 5)
            return false;
        if (reduced) {
            for (int item : {7, 6, 5, 0})
                removeAt(&list, item);
            list << QStringLiteral("Antivalent");
            bound = 6;
        } else {
            list.prepend(tr("Switching Output SSC2"));
            list.removeLast();
            list << tr("Counter Output") << tr("Counter Reset Input");
            bound = 8;
        }
    } else if (id == QLatin1String("PinFunctionA3")) {
        if (reduced ? count <= 2 : count > 2)
            return false;
        if (reduced) {
            list.removeLast();
            bound = 3;
        } else {
            list << tr("Counter Reset Input");
            bound = 5;
        }
    } else if (id == QLatin1String("TeachInMode1") || id == QLatin1String("TeachInMode2")) {
        if (reduced ? count <= 2 : count > 3)
            return false;
        if (reduced) {
            removeAt(&list, 4);
            removeAt(&list, 3);
        } else {
            list << tr("Jump detection") << tr("Distance + Intensity");
        }
        bound = 3;
    } else {
        return false;
    }
    if (list == *items)
        return false;
    *items = list;
    if (*index >= bound || *index >= list.size() || *index < 0)
        *index = 0;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
