#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class ColourToolDock;

// The Novra sensor window: the kit's IO-Link chart window with the colour shell (the memory-bank
// selector in the process-data dock) and the contrast, print-mark and colour sensor's
// parameters: the packed colour values and the simulation (NovraCodec's records), the pin
// functions and the contrast teach mode as device codes, the parameterisation bit. It identifies
// the sensor by the first four characters of its product name, writes the memory bank before
// every other parameter and keeps its geometry in the family's INI file when it goes.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oNovraPolicy();

    ChartSettingsFile::Profile oSettingsProfile() override;

    // The parameterisation register as last read or written.
    int nParameterization() const { return int(m_oParameterization.nKept()); }
    // The product name the sensor reported last.
    const QString& oProductName() const { return m_oProductName; }
    // True while values of the PC side are applied (a write of the whole tree): the follow-ups
    // of single edits then rest.
    bool bApplyingPcSettings() const { return !bApplyDependencies(); }
    // The "Color tool" dock with the swatch of the colour measured last.
    ColourToolDock* poColourTool() const { return m_poColourTool; }

protected:
    ChartProfile oChartProfile() const override;
    int nPropertyDockMinimumWidth() const override { return 340; }

    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray&) override {}

    bool bIdentifySensor() override;
    // The product name the identification read goes into the tree.
    void vSensorIdentified() override;
    double dScale(const QString& id) const override;
    int nExtraPolls(const QString& id) const override;
    bool bReadByReadAll(const QString& id) const override;
    bool bWrittenByWriteAll(const QString& id) const override;
    QStringList oWrittenFirst() const override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    // The bytes of the packed record an edit of property goes out in: true with them in data
    // (data empty: refused, error says why); false: the property is written alone.
    bool bDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error);
    std::string oWriteFrame(QtProperty* property, const QVariant& value, const IoLinkFrame::Address& address,
                            QString* error) override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    // Offline, the identification texts and the product name show "-".
    void vWentOffline() override;
    // The colour chart's scales, export columns and dragged marks (NovraColourChart).
    void vConfigurePlots() override;
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    // A device-command button runs its command (NovraDeviceCommands); other edits are written.
    IoLinkParameters::Outcome eWritePendingChange(QtProperty* property, const QVariant& value) override;
    void vRetranslateDocks() override;

private:
    // The tree's value of id, with value standing in for edited's own.
    QVariant oTreeValue(const QString& id, QtProperty* edited, const QVariant& value) const;
    // Sets an entry the window decoded and keeps it as the sensor's.
    void vTake(const QString& id, const QVariant& value);

    QString m_oProductName;
    IoLinkValueBit m_oParameterization;
    ColourToolDock* m_poColourTool = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
