#pragma once

#include "plugins/IoLinkVestoGroup/VestoValueCodec.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkRecordLayout.h"

#include <QPointF>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// What both level-sensor windows do alike on the kit's chart window: their parameters live in
// records written whole (the other members' values from the tree) and read whole through their
// lead, read-all reads each record once, write-all writes each through its write lead; the sweep
// curve goes to the chart, and a sensor that stops answering is reported with the same words.
// The values convert in the group's codec (VestoValueCodec, with the window's device rules),
// which takes the other members' values from the tree.
class VestoRecordWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    VestoRecordWindow(const Morlix::SensorBasic& sensor, const Policy& policy, const IoLinkRecordLayout& layout,
                      const VestoValueCodec::Rules& rules);

protected:
    const IoLinkRecordLayout& records() const { return m_oLayout; }
    // The codec's bytes of the record that holds property, with value for it and the tree's
    // values for the other members; false when property is in no record. A value that does not
    // fit leaves data empty with the reason in error.
    bool bEncodeRecordOf(QtProperty* property, const QVariant& value, QByteArray* data, QString* error) const;
    // The codec's bytes an edit of property puts on the wire (its record, or a command of the
    // device's own); data left empty: nothing is written (refused when error says why).
    void vDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error) const;
    // Whether read-all reads an id that is in no record; default: every one.
    virtual bool bReadOutsideRecords(const QString&) const { return true; }
    // The sweep curve (position %, value %) on the first plots plots of the chart.
    void vShowSweep(const QVector<QPointF>& curve, int plots);
    // An answer of the query arrived: the chart's tools work again.
    void vEnableChartTools();
    // The first plots plots show the sweep: no time axis, the sweep range across, 0 to 100.5 up.
    void vSetupSweepPlots(int plots);
    // The sweep plots' whole range again (a double click, a reset); then the marks are placed.
    void vResetSweepAxis(int plot);
    // The plot zoomed or panned: put back inside the range.
    void vSweepZoomed(int plot);
    // The frequency marks placed from the tree (after the axis was reset).
    virtual void vPlaceMarks() {}

    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    bool bReadByReadAll(const QString& id) const override;
    bool bCountedByReadAll(const QString& id) const override { return bReadByReadAll(id); }
    bool bWrittenByWriteAll(const QString& id) const override;
    // The write leads write-all writes, in this order; empty: every record's, in the kit's order.
    virtual QStringList oWriteAllOrder() const { return {}; }
    QStringList oWrittenLast() const override { return oWriteAllOrder(); }
    // A sensor lost, from the query cycle or the window's own requests.
    QString oQueryLostText() const override;
    QString oLostText() const;

private:
    int nPlotWidth(int plot) const;

    const IoLinkRecordLayout& m_oLayout;
    // The window's value codec (owned by the session's exchange).
    VestoValueCodec* m_poCodec = nullptr;
    int m_nSweepPlots = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
