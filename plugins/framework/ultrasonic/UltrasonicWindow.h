#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/ultrasonic/UltrasonicModel.h"
#include "plugins/framework/ultrasonic/UltrasonicValueCodec.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QTreeWidgetItem;
class QwtPlot;

namespace CorvelSensorPlugin {
namespace Core {

class UltrasonicTeach;

// The sensor window of the ultrasonic families: the kit's IO-Link chart window with what these
// sensors share. The process data (an 8-byte answer: distance word and status byte) goes to the
// distance row, the status rows and the distance plot; the object data of up to four detected
// objects goes to the observation dock's "Object 1" to "Object 4" rows and to the object lines
// of the second plot; the crash counter goes to its tree entry. The sensor is identified by
// characters of its product name that must equal those of the catalogue id.
//
// A family gives, besides the kit's schedule and policy, its traits, chart profile and query
// cycle (oNextRequest, bAnswerFits) and says what each answer of that cycle is (eAnswerKind).
class UltrasonicWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    struct Traits
    {
        // Characters of the product name that must equal the catalogue id's at the same positions.
        QList<int> oIdentityPositions{0};
        // Characters the product name must have at fixed positions, whatever the catalogue id.
        QList<QPair<int, QChar>> oIdentityCharacters;
        // Rows whose category id starts with "2" go below "Object 1" .. "Object 4" (the id's last
        // character) in the observation dock.
        bool bObjectRows = false;
        int nDistancePlot = 0;
        int nObjectPlot = 1;
        // The tree's distances: shown in the unit "MesurementUnit" chooses (the sensor keeps
        // millimetres), with the catalogue's limits in millimetres and converted ones in inches.
        QStringList oDistanceIds;
        // The bits of the output rows of the process-data dock, in dock order.
        QVector<IoLinkOutputByte::Output> oOutputs;
        // The process-data dock's row of the first output.
        int nFirstOutputRow = kFirstOutputRow;
        // A product name shorter than this selects no model: the ranges stay as they were.
        int nMinModelNameLength = 0;
        // The switching range in millimetres before a model is identified.
        int nUnknownMinRange = 50;
        int nUnknownMaxRange = 10000;
        // Only the three codes as sent are no distance (a word of 0 or with its top bit set is
        // the distance 0), and "No data" shows while distances are held off.
        bool bExactCodes = false;
        // Distances whose largest value in inches is not their largest millimetre value converted.
        QHash<QString, double> oInchMaxima;
        // The distance plot's axis end in inches when it is not the model's range converted (0).
        double dInchAxisEnd = 0.0;
        // The lower and upper thresholds are the window's ends themselves, not distances from the
        // switching point.
        bool bWindowEndsAbsolute = false;
        // Distances that show whole millimetres and inches with two decimals.
        QStringList oUnitDecimalIds;
    };

    enum class AnswerKind { None, ProcessData, ObjectData, CrashCounter };
    enum { Objects = 4, FirstStatusRow = 2, DistanceRow = 0, ModelCodeLength = 3 };

    // pluginName: see SensorWindowBase.
    UltrasonicWindow(const Morlix::SensorBasic& sensor, const IoLinkSchedule& schedule, const Policy& policy,
                     const Traits& traits, const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));

    const Traits& oTraits() const { return m_oTraits; }
    // The product name the last identification read, and its model code (its last 3 characters).
    const QString& oIdentityAnswer() const { return m_oIdentityAnswer; }
    QString oModelCode() const;
    // 0 millimetres, 1 inch ("MesurementUnit"); 1 the object data is read ("ObjectInfo").
    // A family whose unit choice has more entries maps them to these two.
    virtual int nUnitMode() const;
    int nObjectInfo() const;
    QString oUnit() const;
    // The unit the tree's distances are shown in now (0 mm, 1 inch).
    int nTreeUnit() const { return m_nTreeUnit; }
    // The tree's distances into the unit "MesurementUnit" chooses, when it is not the one they
    // are shown in; then the limits and captions of that unit.
    void vFollowUnit();
    // The tree's distances are in the unit "MesurementUnit" chooses (a loaded file): limits and
    // captions of that unit, no value converted.
    void vAdoptUnit();

    // The answers of the query cycle, shown.
    void vShowProcessData(const QByteArray& answer);
    void vShowObjectData(const QByteArray& answer);
    void vTakeCrashCounter(const QByteArray& answer);
    // The crash counter read on its own (the sensor's value, never an edit); false when the
    // sensor gave no usable answer.
    bool bReadCrashCounter();
    // Shows (ObjectInfo 1) or clears and hides (0) the object presentation.
    void vApplyObjectInfo();

    // "Object 1" .. "Object 4" (index 0-3), and the rows below one (null when absent).
    QTreeWidgetItem* poObjectItem(int object) const;
    QTreeWidgetItem* poObjectRow(int object, int row) const;
    QtProperty* poCrashCounter() const { return m_poCrashCounter; }
    // The distance range of the connected model (its catalogue entry's "maxRange" for the model
    // code; 10000 mm before a model is known), and the distance plot scaled to it.
    double dMaxRange() const { return m_dMaxRange; }
    void vApplyModelRange();
    // The connected model's catalogue entry (not found before a sensor was identified).
    const UltrasonicModel& oModel() const { return m_oModel; }
    // The read-back that follows a teach button.
    UltrasonicTeach* poTeach() const { return m_poTeach; }
    // The editing limits in millimetres of a tree distance (its catalogue limits until then),
    // applied in the unit the tree shows.
    void vSetMillimetreLimits(const QString& id, double minimum, double maximum);
    // The next `answers` decoded process-data answers show neither distances nor "No data"
    // (their texts and chart points); the other special codes and the status rows still show.
    void vHoldOffDisplay(int answers) { m_nDisplayHoldOff = answers; }
    int nDisplayHoldOff() const { return m_nDisplayHoldOff; }
    // The last distance shown, in the unit shown.
    double dCurrentDistance() const { return m_dCurrentDistance; }

public slots:
    // A click in the process-data dock: an output row's check box sends the output byte.
    virtual void updateCheckState(QTreeWidgetItem* item, int column);

protected:
    // After vSetupIoLinkWindow: the object rows, the crash counter, the object presentation,
    // the kit's ultrasonic value codec (a family with its own sets it after this).
    void vSetupUltrasonicWindow();
    // What the value codecs read of this window: the tree's unit, its distances, whether a
    // change goes out on its own.
    UltrasonicValueCodec::Context oCodecContext() const;
    // A window without object data: the process-data dock is its only dock.
    void vKeepProcessDataDockOnly();
    // The plot the print action prints: the distance plot of the window's chart.
    QwtPlot* poPrintedPlot() const override;
    virtual AnswerKind eAnswerKind(const QByteArray& answer) const = 0;

    void vTakeAnswer(const QByteArray& answer) override;
    bool bIdentifySensor() override;
    // An error answer or an empty one keeps the property's value; the read is made again at the
    // end of the running read-all.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    // Write-all leaves out the kit's exceptions and the input modes.
    bool bWrittenByWriteAll(const QString& id) const override;
    // After reads and writes: the object presentation and the unit follow the tree.
    void vAfterReadAll() override
    {
        m_bUnitConverted = false;
        vFollowTree();
    }
    // After a write: the object presentation and the unit follow the tree, then the family's
    // own rules (vApplyOwnWriteRules); a distance simulation switched in a single change shows
    // the test entries (vShowTestItems).
    void vApplyWriteRules(QtProperty* property) override;
    // A family's rules after a single change written to the sensor.
    virtual void vApplyOwnWriteRules(QtProperty* property) { Q_UNUSED(property); }
    void vAfterFactoryReset() override { vFollowTree(); }
    // A loaded file: the object presentation follows the tree, whose distances are in the
    // file's unit.
    void vApplyRules() override
    {
        vApplyObjectInfo();
        vAdoptUnit();
    }
    // An edit not written (offline, or outside write mode) takes in the window all the same: the
    // object presentation and the unit follow the tree.
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>&) override { vFollowTree(); }
    void vApplyOfflineEditRules(QtProperty*) override { vFollowTree(); }
    void vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type) override;
    void vRetranslateDocks() override;

    // The set-up of the identified model (oModel()): its ranges become the distances' editing
    // limits (oModelLimits) and the chart's scales. A family adds what the model shows or hides.
    virtual void vApplySensorRanges();
    // What a family shows, hides or trims for an identified model, after its ranges were applied.
    virtual void vApplyModelEntries(const UltrasonicModel& model) { Q_UNUSED(model); }
    // The distances' limits in millimetres for a model; ids not listed keep the catalogue's.
    virtual QList<QPair<QString, QPair<double, double>>> oModelLimits(const UltrasonicModel&) const { return {}; }
    // Models with an analog output: the distance plot's axis spans the output's two end points
    // ("analog0V" to "analog10V"), in the unit shown.
    virtual void vApplyAnalogScale();
    // The distance plot's axis over the model's range and the object plot's over its object range,
    // in the unit shown. Only a change of unit, range or analog end points rescales: the user's
    // zoom survives other changes of the tree.
    void vScaleDistanceAxes();
    // The object plot's distance axis alone (its reset).
    void vScaleObjectAxis();
    // The distance plot's axis (low, high) for the unit shown (0 mm, 1 inch) over the model's
    // range; `converted`: the shown values were last converted from the other unit. By default
    // 0 to the range, in inches the range converted and rounded (or the traits' inch axis end).
    virtual QPair<double, double> oDistanceScale(int unit, bool converted) const;
    // The timeline navigator's value range for the unit shown; the timeline keeps its range when
    // the low end is not below the high one (the default).
    virtual QPair<double, double> oTimelineScale(int unit, bool converted) const
    {
        Q_UNUSED(unit);
        Q_UNUSED(converted);
        return {0.0, 0.0};
    }
    // The editing limits of a tree distance in `unit`, from its limits in millimetres: the
    // millimetre limits, in inches converted (oInchMaxima where given). `converted`: the values
    // were last converted from the other unit (not read or loaded in it).
    virtual QPair<double, double> oShownLimits(const QString& id, const QPair<double, double>& millimetres, int unit,
                                               bool converted) const;
    // A distance's value just converted into `unit`, as the tree takes it (a family may raise it).
    virtual double dConvertedValue(const QString& id, double value, int unit) const
    {
        Q_UNUSED(id);
        Q_UNUSED(unit);
        return value;
    }
    // Removes choices of enumerations by position (UltrasonicChoices); the lists stay trimmed for
    // the window's life, across language changes. The selected choice keeps its position.
    void vTrimChoices(const QStringList& ids, const QList<int>& removed);
    void vAdjustEnumeratorNames(QtProperty* property, QStringList& names) override;
    // The marks of the output the output combo shows, from the tree: its switching point with the
    // hysteresis band, in window teach mode ("TeachInMode" 2) also the window's ends (the lower
    // and upper thresholds are distances from the whole switching point); on the object plot the
    // ends of the detection range.
    void vDrawThresholdMarks();
    // The entries a family shows, hides or enables by the tree's values; after every change of
    // the tree (reads, writes, edits, loads) and before the marks are drawn.
    virtual void vApplyParameterDependencies() {}
    // Shows (on) or hides the test and simulation entries; a family with such entries gives them.
    virtual void vShowTestItems(bool on) { Q_UNUSED(on); }
    // The simulated distance where a switched-on distance simulation starts, in the unit shown.
    void vStartSimulatedDistance();
    // Whether output 1 or 2 switches at all (its switching marks are drawn only then).
    virtual bool bOutputSwitches(int output) const { Q_UNUSED(output); return true; }
    void slotCurrentOutputChanged(int index) override;
    // A written teach button (or reset) starts the read-back timer.
    void vAfterWrite(QtProperty* property, qint64 number) override;
    // The read-back of what `button` taught: its values are read (in the unit shown) and get the
    // limits of that unit.
    virtual void vReadTaughtValues(const QString& button);
    // Reads ids with the read-back's pauses, the query resting meanwhile; with `thresholds` first
    // the progress dialog and the lead pause. Then the limits of the unit shown and the marks.
    void vReadBack(const QStringList& ids, bool thresholds);
    // Dragged lines: the distance plot's lower, upper and middle lines are the thresholds of the
    // output the output combo shows; the object plot's left and right lines the detection range.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

private:
    void vCreateObjectRows();
    void vPaintObjectRows(int selected);
    void vFollowTree();
    void vApplyUnitLimits();
    // The distance row's unit after the tree's unit changed, also offline (a status the row
    // shows instead of a distance stays).
    void vShowDistanceUnit();
    // The tree's distance properties with their limits in millimetres.
    QList<QPair<QtProperty*, QPair<double, double>>> oDistances() const;
    bool bDistance(const QtProperty* property) const;

    Traits m_oTraits;
    QString m_oIdentityAnswer;
    QtProperty* m_poCrashCounter = nullptr;
    QTreeWidgetItem* m_apoObjectItems[Objects] = {nullptr, nullptr, nullptr, nullptr};
    QList<QTreeWidgetItem*> m_aoObjectRows[Objects];
    bool m_bSpecialCodeShown = false;
    int m_nTreeUnit = 0;
    bool m_bUnitConverted = false;  // the tree's distances were last converted from the other unit
    int m_nDisplayHoldOff = 0;
    double m_dCurrentDistance = 0.0;
    double m_dMaxRange = 10000.0;
    QHash<QString, QPair<double, double>> m_oMillimetreLimits;  // the catalogue's, per distance id
    UltrasonicModel m_oModel;
    UltrasonicTeach* m_poTeach = nullptr;
    QHash<QString, QList<int>> m_oTrimmedChoices;  // per enumeration id: the positions removed
    QHash<QString, QStringList> m_oFullChoices;    // per enumeration id: the list before trimming
    QVector<double> m_oScaledAxes;                 // what the axes were last scaled for
};

} // namespace Core
} // namespace CorvelSensorPlugin
