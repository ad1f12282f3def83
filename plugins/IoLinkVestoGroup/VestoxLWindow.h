#pragma once

#include "plugins/IoLinkVestoGroup/VestoxLQuery.h"
#include "plugins/IoLinkVestoGroup/VestoxLRecords.h"
#include "plugins/IoLinkVestoGroup/VestoRecordWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The level sensors' window: the IO-Link kit's chart window with the device's records. An edit
// goes to the sensor (in write mode, after the send delay) as the whole record that holds it,
// confirmed by the master; a record read sets all its members, and one that brings fewer bytes
// than the record leaves the tree as it is. The trigger type of each output decides which of its
// settings the tree shows. Before it writes the whole tree ("PC -> Sensor", a settings file, the
// write action) it checks that the connected sensor is the window's model.
class VestoxLWindow : public VestoRecordWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 20, PropertyDockWidth = 390, SendDelayMs = 920 };
    // The process-data dock's rows: the level, the four state bits, the LED colour.
    enum { LevelRow = 0, FirstStateRow = 1, StateRows = 4, LedRow = 5, ValueColumn = 2, StateColumn = 3 };
    // The cycle's step after a connect and after the chart history was cleared.
    enum { RestartStep = 20 };
    // A teach command's read-back of the frequency windows follows this long after it.
    enum { TeachReadBackMs = 3500 };
    static constexpr double MarkMaximum = 100.0;
    // The progress dialog's steps: a fresh window's, where the dialog returns to when it ends,
    // and those of the read action, the write action and the factory reset.
    enum { InitialProgressSteps = 400, ProgressSteps = 620, ReadAllProgressSteps = 300, WriteAllProgressSteps = 580,
           FactoryResetProgressSteps = 600 };
    // The sweep read on demand: the pause before it, and the polls between a half's request and
    // its fetch.
    enum { SweepReadPauseMs = 70, SweepReadPolls = 16 };

    explicit VestoxLWindow(const Morlix::SensorBasic& sensor);

    ChartSettingsFile::Profile oSettingsProfile() override;
    // Shows or hides the settings of both outputs by their trigger types (and the analogue
    // group by the second output's type).
    void vUpdateOutputDependencies();
    // The connected sensor is the window's catalogue entry: its product name is the entry's
    // identifier, or its device bytes carry the entry's group and type.
    bool bIdentityMatches();

public slots:
    // The teach delay is over: both frequency windows read back, the sweep started anew.
    void vReadTaughtValues();
    // A finished tag edit: the tag's record to the sensor (write mode), else kept in the tree.
    void vTextEditFinished() override;
    // The sweep read once, both halves, with the cycle resting: the curve of the halves that
    // came (a first half that did not come sets the master up again), on both plots. The live
    // data action is as it was afterwards.
    void refreshGraphics();

protected:
    ChartProfile oChartProfile() const override;
    int nPropertyDockMinimumWidth() const override { return PropertyDockWidth; }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;
    void vHistoryCleared() override;
    void vRetranslateDocks() override;
    void vBeforeAutoConnect() override { m_oQuery.vSetStep(RestartStep); }

    // A teach command sent: the frequency windows are read back after the teach delay.
    void vAfterWrite(QtProperty* property, qint64 number) override;
    bool bWritesTextAsValue(const QString& id) const override;
    QStringList oWriteAllOrder() const override { return VestoxLRecords::oWriteAllOrder(); }
    bool bMayWriteAll() override;

    // A dragged frequency mark (plot n is output n + 1; 0 the minimum, 1 the maximum): the value,
    // within 0 to 100 in tenths, into its entry and written after the send delay.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

    void vAfterReadAll() override { vUpdateOutputDependencies(); }
    void vApplyRules() override { vUpdateOutputDependencies(); }
    void vPlaceMarks() override { vDrawFrequencyMarks(); }
    void vApplyWriteRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyOfflineEditRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>&) override { vUpdateOutputDependencies(); }

private:
    // One sweep half requested, polled and fetched; empty when it did not come whole.
    QVector<QPointF> oReadSweepHalf(bool second);
    // The master's set-up frames, each followed by its pause.
    void vInitMaster();
    // The process data's state bits on rows 1 to 4.
    void vShowStateBits(quint8 bits);

    VestoxLQuery m_oQuery;
    QTimer* m_poTeachTimer = nullptr;

    int nEnumValue(const QString& id, bool* exists) const;
    // The frequency window of each output on its plot, while its trigger type is the window.
    void vDrawFrequencyMarks();
    // The LED colour the sensor last told (-1: none yet), shown in the window's language.
    void vShowLedColour();
    int m_nLedColour = -1;
};

} // namespace Core
} // namespace CorvelSensorPlugin
