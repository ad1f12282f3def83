#include "Delvo2LiveView.h"

#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/ShownNumber.h"
#include "plugins/framework/widgets/ItemIcon.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The window's own translations.
const char Context[] = "CorvelSensorPlugin::Core::SensorWindow";

QString translated(const QString& text)
{
    return QCoreApplication::translate(Context, text.toUtf8().constData());
}

const QColor SelectedObject(0, 97, 158);

} // namespace

Delvo2LiveView::Delvo2LiveView(ChartSensorWindow& window)
    : m_oWindow(window)
{
}

int Delvo2LiveView::nPlot(Delvo2ProcessData::Field field) const
{
    static const char* const names[] = {"distance", "speed", "intensity"};
    return m_oWindow.nPlotOf(QLatin1String(names[field]));
}

QString Delvo2LiveView::oStatusIcon(int bit, bool on)
{
    if (bit == 0)
        return on ? QStringLiteral(":/newPrefix/icons/led_state_2_1.svg") : QStringLiteral(":/newPrefix/icons/led_state_1_1.svg");
    if (bit == 1)
        return on ? QStringLiteral(":/newPrefix/icons/led_state_2_2.svg") : QStringLiteral(":/newPrefix/icons/led_state_1_2.svg");
    return on ? QStringLiteral(":/newPrefix/icons/!_galben_cerc_negru.svg") : QStringLiteral(":/newPrefix/icons/led_state_F_2.svg");
}

void Delvo2LiveView::vShowSample(const Delvo2ProcessData::Sample& sample, const QString& unitText,
                                 const QString& speedUnit)
{
    if (!sample.bDecoded)
        return;
    Utils::Charts::GenericChart* chart = m_oWindow.chart();
    for (int field = 0; field < Delvo2ProcessData::Fields; ++field) {
        const Delvo2ProcessData::Value& value = sample.aValues[field];
        const int plot = nPlot(Delvo2ProcessData::Field(field));
        QTreeWidgetItem* row = m_oWindow.poProcessDataItem(DistanceRow + field);
        if (!value.bPresent)
            continue;
        if (!value.bValid) {
            if (value.bNoValueSample && chart && plot >= 0)
                chart->vAppendData(plot, NoValueSample, true, -65000.0, false, -1.0, -1.0);
            if (chart && plot >= 0)
                chart->vSetValueMarkerCustomTextGraph(plot, translated(value.oMarkerText));
            if (row) {
                row->setText(3, translated(value.oRowText));
                row->setText(2, QString());
            }
            continue;
        }
        if (chart && plot >= 0) {
            chart->vSetValueMarkerCustomTextGraph(plot, QString());
            chart->vAppendMultiFake(plot, double(value.nValue), true, -65000.0, false, -1.0, -1.0);
        }
        if (!row)
            continue;
        switch (field) {
        case Delvo2ProcessData::Distance:
            row->setText(0, QCoreApplication::translate(Context, "Distance"));
            row->setText(2, QString::number(value.nValue));
            row->setText(3, unitText);
            break;
        case Delvo2ProcessData::Speed:
            row->setText(2, value.nValue == Delvo2ProcessData::Missing ? QStringLiteral("-") : QString::number(value.nValue));
            row->setText(3, speedUnit);
            break;
        default:
            row->setText(3, QString());
            row->setText(2, value.nValue > 0 ? QString::number(value.nValue) : QStringLiteral("-"));
            break;
        }
    }

    for (int bit = 0; bit < StatusBits; ++bit) {
        QTreeWidgetItem* row = m_oWindow.poProcessDataItem(FirstStatusRow + bit);
        if (!row)
            continue;
        const bool on = sample.bStatusBit(bit);
        row->setText(3, on ? QCoreApplication::translate(Context, "On") : QCoreApplication::translate(Context, "Off"));
        ItemIcon::vSet(row, 2, oStatusIcon(bit, on));
        // A lit bit shows its picture at 40 x 40.
        const QPixmap picture(on ? oStatusIcon(bit, on) : QString());
        if (!picture.isNull())
            row->setData(2, Qt::DecorationRole,
                         picture.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void Delvo2LiveView::vShowObjects(const Delvo2ObjectAnswer& objects, const QString& unitText)
{
    if (!objects.bDecoded)
        return;
    if (Utils::Charts::GenericChart* chart = m_oWindow.chart()) {
        const int signalPlot = m_oWindow.nPlotOf(QStringLiteral("signal"));
        if (signalPlot >= 0) {
            chart->vUpdateXLines(signalPlot, objects.oDistances(), objects.oSeconds());
            if (objects.nSelected >= 0 && objects.nSelected < objects.oObjects.size())
                chart->vSetXLinesPen(objects.nSelected, SelectedObject);
        }
    }
    for (int k = 0; k < objects.oObjects.size(); ++k) {
        const Delvo2ObjectAnswer::Object& object = objects.oObjects.at(k);
        const bool selected = k == objects.nSelected;
        QTreeWidgetItem* rows[2] = {m_oWindow.poProcessDataItem(FirstObjectRow + 2 * k),
                                    m_oWindow.poProcessDataItem(FirstObjectRow + 2 * k + 1)};
        for (QTreeWidgetItem* row : rows) {
            if (!row)
                continue;
            for (int column : {0, 3}) {
                row->setForeground(column, selected ? QBrush(SelectedObject) : QBrush(Qt::darkGray));
                QFont font = row->font(column);
                font.setBold(selected);
                row->setFont(column, font);
            }
        }
        if (rows[0])
            rows[0]->setText(3, object.oCodeText.isEmpty()
                                    ? Utils::ShownNumber::oFixed(object.dDistance, 1) + unitText
                                    : translated(object.oCodeText));
        if (rows[1])
            rows[1]->setText(3, QString::number(object.nSecond));
    }
}

void Delvo2LiveView::vClearObjects()
{
    Utils::Charts::GenericChart* chart = m_oWindow.chart();
    const int signalPlot = m_oWindow.nPlotOf(QStringLiteral("signal"));
    if (chart && signalPlot >= 0)
        chart->vUpdateXLines(signalPlot, QList<double>{0.0, 0.0, 0.0, 0.0}, QList<double>{0.0, 0.0, 0.0, 0.0});
    for (int position = FirstObjectRow; position < FirstObjectRow + ObjectRows; ++position) {
        QTreeWidgetItem* row = m_oWindow.poProcessDataItem(position);
        if (!row)
            continue;
        row->setText(3, QString());
        for (int column : {0, 2, 3})
            row->setForeground(column, QBrush(Qt::darkGray));
        for (int column : {0, 3}) {
            QFont font = row->font(column);
            font.setBold(false);
            row->setFont(column, font);
        }
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
