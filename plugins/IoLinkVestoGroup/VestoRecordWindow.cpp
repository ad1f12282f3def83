#include "plugins/IoLinkVestoGroup/VestoRecordWindow.h"

#include "plugins/IoLinkVestoGroup/VestoSweepAxis.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/AxisScaleEngine.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

VestoRecordWindow::VestoRecordWindow(const Morlix::SensorBasic& sensor, const Policy& policy,
                                     const IoLinkRecordLayout& layout, const VestoValueCodec::Rules& rules)
    : IoLinkChartWindow(sensor, IoLinkSchedule(), policy)
    , m_oLayout(layout)
{
    auto codec = std::make_unique<VestoValueCodec>(catalogue(), layout, rules, [this](const QString& id) {
        const PropertyAccess tree(this);
        QtProperty* member = tree.poProperty(id);
        return member ? tree.oValue(member) : QVariant();
    });
    m_poCodec = codec.get();
    vSetValueCodec(std::move(codec));
}

bool VestoRecordWindow::bEncodeRecordOf(QtProperty* property, const QVariant& value, QByteArray* data,
                                        QString* error) const
{
    return m_poCodec->bRecordBytes(property->propertyId(), value, data, error);
}

void VestoRecordWindow::vDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data,
                                      QString* error) const
{
    m_poCodec->vWrittenBytes(property->propertyId(), value, data, error);
}

bool VestoRecordWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                     const IoLinkAnswer::Fetched& fetched)
{
    if (!m_oLayout.poRecordOf(property->propertyId()))
        return IoLinkChartWindow::bTakeReading(property, address, fetched);
    QMap<QString, QVariant> values;
    // No answer, an error (the refusal 80 20 among them) or a short record: every member keeps
    // what the tree shows.
    if (!m_poCodec->bTakeRecord(property->propertyId(), fetched, &values))
        return false;
    const PropertyAccess tree(this);
    for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
        if (QtProperty* member = tree.poProperty(value.key())) {
            vSetPropertyValue(member, value.value());
            parameters().vAccept(value.key(), tree.oValue(member));
        }
    }
    return true;
}

bool VestoRecordWindow::bReadByReadAll(const QString& id) const
{
    // A record is read once, through its lead.
    const IoLinkRecordLayout::Record* record = m_oLayout.poRecordOf(id);
    return record ? record->oReadLead == id : bReadOutsideRecords(id);
}

bool VestoRecordWindow::bWrittenByWriteAll(const QString& id) const
{
    const IoLinkRecordLayout::Record* record = m_oLayout.poRecordOf(id);
    const QStringList order = oWriteAllOrder();
    return record && record->oWriteLead == id && (order.isEmpty() || order.contains(id))
        && IoLinkChartWindow::bWrittenByWriteAll(id);
}

void VestoRecordWindow::vShowSweep(const QVector<QPointF>& curve, int plots)
{
    if (!chart())
        return;
    Utils::ValueOverTime series;
    for (const QPointF& sample : curve)
        series.vAppend(sample.y(), sample.x());
    for (int plot = 0; plot < plots; ++plot)
        chart()->vSetMyData(plot, series);
}

void VestoRecordWindow::vEnableChartTools()
{
    if (!form()->chartToolbar->isEnabled())
        form()->chartToolbar->setEnabled(true);
}

void VestoRecordWindow::vSetupSweepPlots(int plots)
{
    Utils::Charts::GenericChart* sweep = chart();
    if (!sweep)
        return;
    m_nSweepPlots = plots;
    QColor fill(0, 0, 188);
    fill.setAlpha(20);
    for (int plot = 0; plot < plots; ++plot) {
        sweep->setScale(plot, 0.0, VestoSweepAxis::Maximum);
        sweep->setIndependentPlot(plot, true);
        sweep->setValueMarkerVisible(plot, false);
        sweep->enableXAxisDisplayValue(plot, true);
        sweep->setPlotColor(plot, QColor(0, 0, 188), false, fill, 2);
        vResetSweepAxis(plot);
    }
    connect(sweep, &Utils::Charts::GenericChart::IndependentPlotDoubleClick, this, &VestoRecordWindow::vResetSweepAxis);
    connect(sweep, &Utils::Charts::GenericChart::independentPlotZoomed, this, &VestoRecordWindow::vSweepZoomed);
    connect(sweep, &Utils::Charts::GenericChart::vSignalZommResetForNoiseLine, this, [this]() {
        for (int plot = 0; plot < m_nSweepPlots; ++plot)
            vResetSweepAxis(plot);
    });
}

int VestoRecordWindow::nPlotWidth(int plot) const
{
    QwtPlot* widget = poChartPlot(plot);
    return widget ? widget->width() : 0;
}

void VestoRecordWindow::vResetSweepAxis(int plot)
{
    if (plot < 0 || plot >= m_nSweepPlots)
        return;
    const VestoSweepAxis::Scale scale = VestoSweepAxis::oWhole(nPlotWidth(plot));
    chart()->setPlotAxisScale(plot, scale.dMinimum, scale.dMaximum, scale.dStep);
    vPlaceMarks();
}

void VestoRecordWindow::vSweepZoomed(int plot)
{
    QwtPlot* widget = poChartPlot(plot);
    if (plot < 0 || plot >= m_nSweepPlots || !widget)
        return;
    const QwtScaleDiv& shown = widget->axisScaleDiv(QwtPlot::xBottom);
    const VestoSweepAxis::Scale scale =
        VestoSweepAxis::oAfterZoom(plot, shown.lowerBound(), shown.upperBound(), nPlotWidth(plot));
    if (scale.bChanged)
        chart()->setPlotAxisScale(plot, scale.dMinimum, scale.dMaximum, scale.dStep);
}

QString VestoRecordWindow::oLostText() const
{
    return tr("The sensor did not respond, please turn off, and then turn on the power supply, and try to reconnect.");
}

QString VestoRecordWindow::oQueryLostText() const
{
    return oLostText();
}

} // namespace Core
} // namespace CorvelSensorPlugin
