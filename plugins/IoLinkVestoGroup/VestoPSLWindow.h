#pragma once

#include "plugins/IoLinkVestoGroup/VestoPSLQuery.h"
#include "plugins/IoLinkVestoGroup/VestoRecordWindow.h"

#include <memory>

namespace Utils {
class ThresholdWindowWidgetGenericNoTime;
}

namespace CorvelSensorPlugin {
namespace Core {

// The level switch's window: the IO-Link kit's chart window with the switch's records of one
// byte per value. An edit stays in the tree and only marks unsaved changes (the write action's
// icon blinks with the sweep); the write action sends the five records, and only records that
// went out to a connected sensor clear the mark. A connected window with unsaved changes asks
// before it closes. A read-all ends with a check read; a sensor that refuses it is given up.
// The read and write actions are plain buttons. The sweep plot carries the frequency windows of
// both outputs as two pairs of marks that follow the tree; a dragged mark changes its entry as an
// unsaved change. The factory reset is the sensor's own sequence after the send delay, then a
// read-all.
class VestoPSLWindow : public VestoRecordWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 60, PropertyDockWidth = 390, FirstStateRow = 0, StateRows = 3 };
    // The progress dialog's steps: the read-all's and where the dialog returns to, the write-all's.
    enum { ProgressSteps = 320, WriteAllProgressSteps = 180 };
    // The largest frequency a mark gives its entry.
    enum { MarkMaximum = 100 };
    static constexpr const char* PlainWriteIcon = ":/icons/icons/schreiben.svg";
    static constexpr const char* MarkedWriteIcon = ":/icons/icons/schreiben2cerc.svg";

    explicit VestoPSLWindow(const Morlix::SensorBasic& sensor);
    ~VestoPSLWindow() override;

    ChartSettingsFile::Profile oSettingsProfile() override;
    bool bUnsavedChanges() const { return m_bUnsaved; }
    // The picture the write action shows now.
    const QString& oWriteIcon() const { return m_oWriteIcon; }
    // The sweep plot's two pairs of frequency marks (pair 0 output 1, pair 1 output 2).
    Utils::ThresholdWindowWidgetGenericNoTime* poSweepMarks() const { return m_poMarks.get(); }
    // A factory reset asked for and waiting for the end of the send delay.
    bool bResetPending() const { return m_bResetPending; }

    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

public slots:
    // The write action: with unsaved changes, every record to the sensor.
    void vWriteAction();
    // The factory-settings action: asked first, only while connected; the reset follows the
    // send delay, whatever is selected or edited meanwhile.
    void vRequestFactoryReset();
    // A frequency mark released on the sweep plot ("Left" the minimum, "Right" the maximum of
    // output pair + 1): its entry takes the whole number nearest to value within 0 to 100.
    void vMarkDragged(const QString& side, unsigned int pair, double value);

protected:
    // The send delay's end: the pending factory reset (which waits for nothing; the edits of the
    // delay stay in the tree), else the edits as the kit handles them.
    bool bEditsWait() const override;
    bool bBeforeSendingEdits(const Changes& changes) override;
    ChartProfile oChartProfile() const override;
    int nPropertyDockMinimumWidth() const override { return PropertyDockWidth; }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    bool bReadOutsideRecords(const QString& id) const override;
    void vAfterReadAll() override;
    void vAfterWriteAllToSensor() override { vMarksEditable(); }
    void vApplyRules() override { vPlaceMarks(); }
    void vPlaceMarks() override;
    void vWentOffline() override;
    void vRetranslateDocks() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void vSetWriteIcon(const char* path);
    void vClearUnsaved();
    // The polls and the closing frame that go before the sensor's own commands.
    void vPrepareMaster();
    // The reset command, its closing frames, then every parameter read again with live data on.
    void vRunFactoryReset();
    // Connected: the marks in place and free to be dragged.
    void vMarksEditable();

    std::unique_ptr<Utils::ThresholdWindowWidgetGenericNoTime> m_poMarks;
    bool m_bResetPending = false;

    VestoPSLQuery m_oQuery;
    bool m_bUnsaved = false;
    QString m_oWriteIcon;
};

} // namespace Core
} // namespace CorvelSensorPlugin
