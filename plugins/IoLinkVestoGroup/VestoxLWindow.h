#pragma once

#include "plugins/IoLinkVestoGroup/VestoxLRecords.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The level sensors' window: the IO-Link kit's chart window with the device's records. An edit
// goes to the sensor (in write mode, after the send delay) as the whole record that holds it,
// confirmed by the master; a record read sets all its members, and one that brings fewer bytes
// than the record leaves the tree as it is. The trigger type of each output decides which of its
// settings the tree shows. Before it writes the whole tree ("PC -> Sensor", a settings file, the
// write action) it checks that the connected sensor is the window's model.
class VestoxLWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 20, PropertyDockWidth = 390, SendDelayMs = 920 };
    static constexpr double MarkMaximum = 100.0;

    explicit VestoxLWindow(const Morlix::SensorBasic& sensor);

    ChartSettingsFile::Profile oSettingsProfile() override;
    // Shows or hides the settings of both outputs by their trigger types (and the analogue
    // group by the second output's type).
    void vUpdateOutputDependencies();
    // The connected sensor is the window's catalogue entry: its product name is the entry's
    // identifier, or its device bytes carry the entry's group and type.
    bool bIdentityMatches();

public slots:
    // A finished tag edit: the tag's record to the sensor (write mode), else kept in the tree.
    void vTextEditFinished() override;

protected:
    ChartProfile oChartProfile() const override;
    int nPropertyDockMinimumWidth() const override { return PropertyDockWidth; }
    double dScale(const QString& id) const override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray&) override {}

    std::string oWriteFrame(QtProperty* property, const QVariant& value, const IoLinkFrame::Address& address,
                            QString* error) override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    bool bReadByReadAll(const QString& id) const override;
    bool bCountedByReadAll(const QString& id) const override { return bReadByReadAll(id); }
    bool bWrittenByWriteAll(const QString& id) const override;
    bool bWritesTextAsValue(const QString& id) const override;
    bool bMayWriteAll() override;

    // A dragged frequency mark (plot n is output n + 1; 0 the minimum, 1 the maximum): the value,
    // within 0 to 100 in tenths, into its entry and written after the send delay.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

    void vAfterReadAll() override { vUpdateOutputDependencies(); }
    void vApplyRules() override { vUpdateOutputDependencies(); }
    void vApplyWriteRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyOfflineEditRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>&) override { vUpdateOutputDependencies(); }

private:
    // The current value of id in the tree (the edited value for the property being written).
    QVariant oValueOf(const QString& id, QtProperty* edited, const QVariant& value) const;
    int nEnumValue(const QString& id, bool* exists) const;
    // The frequency window of each output on its plot, while its trigger type is the window.
    void vDrawFrequencyMarks();
};

} // namespace Core
} // namespace CorvelSensorPlugin
