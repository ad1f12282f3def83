#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <initializer_list>

namespace CorvelSensorPlugin {
namespace Core {

// Choice entries whose device stores another number than the item's position (pin functions,
// teach modes): per id a table of device code and tree item. A code or item the table does not
// list stands for itself, and so does every id without a table.
class IoLinkCodeMap
{
public:
    struct Table
    {
        QString oId;
        QVector<QPair<int, int>> oPairs;  // device code, tree item
    };

    IoLinkCodeMap(std::initializer_list<Table> tables);

    int nItem(const QString& id, int code) const;
    int nCode(const QString& id, int item) const;

private:
    const Table* poTable(const QString& id) const;

    QVector<Table> m_oTables;
};

} // namespace Core
} // namespace CorvelSensorPlugin
