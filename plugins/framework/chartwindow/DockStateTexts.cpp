#include "plugins/framework/chartwindow/DockStateTexts.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const kContext = "CorvelSensorPlugin::Core::ChartSensorWindow";

QString onText() { return QCoreApplication::translate(kContext, "On"); }
QString offText() { return QCoreApplication::translate(kContext, "Off"); }

} // namespace

DockStateTexts::DockStateTexts()
    : m_oOn{QStringLiteral("On"), onText()}
    , m_oOff{QStringLiteral("Off"), offText()}
{
}

void DockStateTexts::vRetranslate(const QList<QTreeWidgetItem*>& parents, int column)
{
    const QString on = onText();
    const QString off = offText();
    for (QTreeWidgetItem* parent : parents) {
        if (parent)
            vRetranslateRows(parent, column, on, off);
    }
    m_oOn.insert(on);
    m_oOff.insert(off);
}

void DockStateTexts::vRetranslateRows(QTreeWidgetItem* parent, int column, const QString& on,
                                      const QString& off) const
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* row = parent->child(i);
        const QString text = row->text(column);
        // The texts of the language left (or of one before it).
        if (m_oOn.contains(text))
            row->setText(column, on);
        else if (m_oOff.contains(text))
            row->setText(column, off);
        vRetranslateRows(row, column, on, off);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
