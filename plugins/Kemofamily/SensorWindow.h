#pragma once

#include "KemoModels.h"
#include "KemoReads.h"
#include "KemoWrites.h"
#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"
#include "plugins/framework/session/SessionBulkRun.h"

#include <QAction>
#include <QPointer>
#include <QString>
#include <optional>

namespace CorvelSensorPlugin {
namespace Core {

// The family's window on the second build's serial window: its version answer
// ("/070V8<firmware>:<group><type><checksum>."), the threshold marks of the models with fixed
// marks, the per-output rows a digital model hides until its switching type asks for them, and
// the exposure-time rule of an analogue model (firmware letter 'M' or later).
class SensorWindow : public SecondBuildSerialWindow
{
    Q_OBJECT
public:
    using Marks = KemoModels::Marks;
    // What setThresholds writes of an output's threshold components.
    enum class ThresholdType { Colour = 0, Switching = 1, Lightness = 2 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    // The fixed marks of a model id; none for a model on neither list.
    static std::optional<Marks> oFixedMarks(const QString& modelId);
    // Whether a firmware letter has the exposure-time optimisation ('M' and later; an empty
    // letter has not).
    static bool bOptimisesExposure(const QString& firmware);

    // The output LEDs from an output status number: bit 1 is output 1, bit 0 output 2. While
    // connected, an output whose switching type is not the first shows its bit, one of the
    // first type the cleared bit; an entry with LED text "1" on a sensor whose identification
    // character is "3" shows the plain bits.
    void updateLeds(int status);

    // Reads the output's switching type, then its switching point or its window, into the
    // threshold model, the marks and the output's switching points; selects the output. With
    // `withWidth` a window's width is read first as well (after a write the sensor did not take).
    bool refreshThresholds(int output, bool withWidth = false);
    // The switching type of output 1 or 2 as last read (3 and 6 are the window types).
    int nSwitchingType(int output) const { return output == 2 ? m_nTeachMode2 : m_nTeachMode1; }
    double analogLowPoint() const { return m_d0VValue; }
    double analogHighPoint() const { return m_d10VValue; }
    // Teaches output 1 or 2 with a teach code, then reads its switching type again and shows
    // the output's window rows for the window codes (3 and 6).
    bool bTeach(int output, int code);
    // The six teach buttons of an output read "Teach-In", the one of its switching type "Teached".
    void vUpdateTeachButtons(int output);
    // "0v" and "10v" named for the analogue output's mode: "0 volt"/"10 volt" (mode 0), else
    // "4mA"/"20mA".
    void vUpdateAnalogPointNames(int mode);
    // A mark of the threshold window dragged (0 the lower, 1 the upper) to value: clamped to the
    // chart range, truncated to hundredths, written as the output's switching point or as its
    // window (width 0, centre, width; no wider than the model and the width register allow, the
    // other edge moved), then read again; a value refused before sending and a write not
    // confirmed are told, each in its own words.
    void chartThresholdChanged(unsigned int mark, double value);
    // The threshold components of an output (its digit's character code) as hexadecimal text; true
    // whether or not the sensor answered.
    bool setThresholds(int output, ThresholdType type);
    // The models that also read their filter function in a read-all.
    static bool bReadsFilterFunction(const QString& modelId);

protected:
    std::string oVersionPattern() const override;
    void vSetThresholdMarks(Utils::ThresholdWindowWidget* window) override;
    void vIdentified(const AsciiAnswer& answer) override;
    // Digital: the value, every eighth poll the output state instead; analogue: the value. Each
    // poll is handed to the channel without waiting.
    bool bPollsWithoutWaiting() const override { return true; }
    AsciiRequest oPollRequest() override;
    SessionExchange::Reply oTakePollAnswer(const AsciiAnswer& answer) override;
    // Every parameter read into the tree, with the fixed pauses between the reads.
    bool bReadAll() override;
    bool bReadBackValue(const QString& id) override;
    bool bDeferredEdit(const QString& id) const override;
    // A digital model's settings file starts with "1teach=<type>;2teach=<type>;" (a type of 0 or
    // less as 1); loaded into a connected window its types are taught first.
    void vAddLeadingEntries(PropertyTreeText& text) const override;
    void vApplyLeadingEntries(const PropertyTreeText& text) override;
    void vSettingsLoaded() override { vUpdateWindowPropertiesVisibility(); }
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    void vLiveDataToggled(bool on) override;
    bool bCommandRequest(SessionExchange::Command command, AsciiRequest* request) const override;
    // The digital model's defaults the reset leaves to the window, then every parameter read back.
    void vAfterFactoryReset() override;
    void changeEvent(QEvent* event) override;
    // Every value of the tree (choices, numbers, switches) written at once, in tree order; the
    // baud rate is left out (its change asks the user and ends the connection).
    bool bWriteAll() override;

private:
    // The tree's whole-number or choice value of id (0 when there is none).
    int nTreeInt(const char* id) const;

    // One read: what its checked reply gives applied; unanswered is told to the bulk run.
    SessionBulkRun::Step eRead(const KemoReads::Row& row);
    // The read of a threshold ("@point", "@centre"): true when its checked reply gave one.
    bool bReadPoint(const KemoReads::Row& row);
    // The filter's number of a "filter" value: a choice's item text read as a number.
    int nFilterNumber(const QVariant& value) const;
    void vApply(const KemoReads::Values& values);
    // One step of a read-all by name (a read row, a switching type with its window width, a
    // refresh of an output's thresholds).
    SessionBulkRun::Step eReadAllStep(const QString& step);
    // The switching-off and window-width rows of each output shown for its window types.
    void vUpdateWindowPropertiesVisibility();
    // The write of one edited value and what follows it on the sensor: the output's thresholds
    // read again after a hysteresis, width or point write (whether it was confirmed or not).
    SessionExchange::Reply oWriteChange(const QString& id, const QVariant& value);
    static bool bWindowType(int type) { return type == 3 || type == 6; }
    // The switching-off and window-width rows of one output shown or hidden.
    void vSetWindowPropertiesVisible(int output, bool visible);
    // A teach button: the teach, a window teach between the width 0 and the width written again.
    SessionExchange::Reply oTeachButton(int output, int code);
    // The window of a window-type output from its switching points (one of them edited).
    SessionExchange::Reply oWriteWindowPoints(int output, bool offEdited, double edited);
    // An analogue point, unless it would meet the other one (then the edit is undone).
    SessionExchange::Reply oWriteAnalogPoint(const QString& id, double value);
    // Writes in order until one is not confirmed (that one's reply).
    SessionExchange::Reply oSend(const std::vector<KemoWrites::Write>& writes);
    double dTreeDouble(const QString& id) const;
    // The analogue markers at the stored points (the on marker the high point).
    void vUpdateAnalogMarkers();
    QString modelId() const;

    // The output LEDs' actions of the form.
    QPointer<QAction> m_poOutput1;
    QPointer<QAction> m_poOutput2;
    int m_nStatusQueryCount = 0;
    // The poll in flight asks for the output state.
    bool m_bLedPoll = false;
    int m_nAnalogMode = 0;
    int m_nTeachMode1 = 0;
    int m_nTeachMode2 = 0;
    double m_d0VValue = 0.0;
    double m_d10VValue = 0.0;
    // The last threshold read ("@point", "@centre").
    double m_dReadPoint = 0.0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
