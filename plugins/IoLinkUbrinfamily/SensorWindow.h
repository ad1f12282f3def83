#pragma once

#include "plugins/IoLinkUbrinfamily/protocol/UbrinVariant.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>

class QAction;

namespace CorvelSensorPlugin {
namespace Core {

class UbrinValueCodec;

// The Ubrin sensor window: the kit's IO-Link chart window with one distance plot, the window
// marks of the chosen output with their noise bands, and three output lamps. Its parameter tree
// is the catalogue entry's own. Connected, it checks the product name's first four characters
// against the entry's id, adapts the tree to the model its last character names, reads or writes
// every parameter and polls the process-data word 20 ms after each answer; the product name is
// checked again every 19 s. A teach or mode write has its values read back 1.8 s later.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 20 };
    enum { WatchdogMs = 19000, TeachReadBackMs = 1800, SendDelayMs = 320 };
    // Resends of an unanswered write: ten sends in all.
    enum { ShortResendMs = 170, ShortResends = 6, LongResendMs = 350, LongResends = 3 };
    // Lengths of the progress panel in steps of 10 ms.
    enum { ProgressConnect = 330, ProgressWriteAll = 270, ProgressFactoryReset = 570, ProgressTeach = 130 };
    // The chart's time line.
    enum { TimelineFrom = 10, TimelineTo = 470 };
    // Distances dropped after a write of the process-data type, while the sensor changes over.
    enum { SkippedAfterTypeChange = 5 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy();

    // The product name the sensor told at its last identification.
    const QString& oProductName() const { return m_oProductName; }
    // The model the tree is adapted to.
    UbrinVariant::Kind eVariant() const { return m_eVariant; }
    bool bAnalogVariant() const { return m_eVariant == UbrinVariant::Analog; }
    // The settings files' sensor type: the last character of the sensor number read last.
    const QString& oSensorType() const { return m_oSensorType; }
    // The last distance drawn (mm); -1 before the first.
    double dLastDistance() const { return m_dLastDistance; }
    // The process-data type the sensor sends, as last written or read.
    int nProcessDataType() const { return m_nProcessDataType; }
    QAction* poOutputLamp(int output) const;

    // The tree adapted to the model kind: the varying item lists made from the catalogue's again,
    // then cut or replaced; each keeps its item where it still has it.
    void vApplyVariant(UbrinVariant::Kind kind);
    // The rules of the tree's present values: entries, lamps, marks and the chart.
    void vApplyOutputRules();

protected slots:
    void slotCurrentOutputChanged(int index) override;

protected:
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    void vAdjustEnumeratorNames(QtProperty* property, QStringList& names) override;
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void vRetranslateDocks() override;
    // A dragged mark of the chosen output: its point or threshold, rounded to whole millimetres,
    // written at once.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

    bool bIdentifySensor() override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    bool bCountedByReadAll(const QString& id) const override;
    bool bWrittenByWriteAll(const QString& id) const override;

    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    bool bRefuseEdit(QtProperty* property, const QVariant& value) override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void vBeforeDeviceWrite(QtProperty* property) override;
    void vApplyRules() override { vApplyOutputRules(); }
    void vAfterReadAll() override;
    void vApplyWriteRules(QtProperty* property) override;
    void vApplyOfflineEditRules(QtProperty* property) override;
    void vBeforeTaughtValues(const QString& startedBy) override;
    void vAfterTaughtValues(const QString& startedBy) override;
    void vAfterFactoryReset() override;
    void vWentOffline() override;
    ChartSettingsFile::Profile oSettingsProfile() override;

    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

private:
    // The output lamps on the sensor-operations tool bar.
    void vCreateOutputLamps();
    void vShowLamps(bool output1, bool output2);
    // The lamps' icons: the outputs' own with the switching states in the process data, a
    // neutral one without.
    void vShowLampIcons(int processDataType);
    void vNameLamp(int output);
    // The operating mode's rules after it was chosen (written, or edited offline): the switching
    // type, pin 2 and the chart; told is whether a mode without distance is said so.
    void vApplyOperatingMode(bool tell, bool written);
    // The marks and noise bands of the output the combo shows.
    void vShowMarks();
    // The catalogue's items of an enumerator of the entry's tree, in the window's language.
    QStringList oCatalogueItems(const QString& id) const;
    // The catalogue node of an entry of the entry's tree, or null.
    const Tree* poCatalogueNode(const QString& id) const;
    // The filter's range by the firmware the sensor told.
    void vApplyFirmware(const QString& firmware);
    QStringList oAnalogItems(const QString& id) const;
    // The model a settings file's sensor type names.
    UbrinVariant::Kind eFileVariant(const QString& sensorType) const;

    QString m_oProductName;
    QString m_oFileSensorType;  // of the settings file being opened
    QString m_oSensorType = QStringLiteral("0");
    UbrinVariant::Kind m_eVariant = UbrinVariant::Full;
    // The family's value codec (the session's exchange owns it); told the variant.
    UbrinValueCodec* m_poCodec = nullptr;
    double m_dLastDistance = -1.0;
    int m_nProcessDataType = 0;
    int m_nChartSkip = 0;  // distances still to drop
    QAction* m_poOutputLamps[3] = {nullptr, nullptr, nullptr};
};

} // namespace Core
} // namespace CorvelSensorPlugin
