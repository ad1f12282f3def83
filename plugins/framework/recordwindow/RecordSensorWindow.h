#pragma once

#include "plugins/framework/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/recordwindow/RecordIdentity.h"
#include "plugins/framework/recordwindow/RecordWindowFamily.h"

#include <memory>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Ui_SensorWindow;

namespace Utils {
class ConnectionStatus;
namespace Charts {
class GenericChart;
}
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

class RecordChart;
class RecordDocks;

// The sensor window of the families that keep their parameters in one record: the record form,
// the parameter tree from the family's document (address "index;subIndex;size;range", item lists
// edited in combo boxes), the window's timers, the window-state file and the question whether to
// store the settings permanently before a connected window closes. A family gives its table
// (RecordWindowFamily).
class RecordSensorWindow : public SensorWindowBase, private IoLinkQueryCycle::Host
{
    Q_OBJECT
public:
    RecordSensorWindow(const Morlix::SensorBasic& sensor, const RecordWindowFamily& family);
    ~RecordSensorWindow() override;

    const RecordWindowFamily& family() const { return m_oFamily; }
    Ui_SensorWindow* form() const { return m_poUi.get(); }
    // The window-state file: program folder + "/" + plug-in name + ".ini".
    QString oStatePath() const;

    // The position of the chosen "PinFunctionA2" text in its item list; -1 without the property,
    // without a list or with a text the list lacks. Value handling is left as it was found.
    int nPinFunctionA2Index();
    // Whether the row showing the property is visible (the last such row, depth first); false for
    // an unknown id or a property without a row.
    bool bIsPropertyVisible(const QString& id);
    bool bIsItemVisible(QtBrowserItem* item, QtProperty* property);

    // A text with two spaces in front (rows of the process-data view).
    static QString oIndentText(const QString& text);

    void vWindowActivated(bool active) override;

    // The process-data view's rows (one per category of the document) and the live chart (null
    // without one).
    QTreeWidget* poProcessDataTree() const { return m_poProcessDataTree; }
    QTreeWidgetItem* poProcessDataItem(int row) const;
    Utils::Charts::GenericChart* poChart() const { return m_poChart; }
    // The chart with its switching-point mark (null without a chart); the tree-selection and
    // write-mode side of the docks.
    RecordChart* poRecordChart() const { return m_poRecordChart; }
    RecordDocks* poDocks() const { return m_poDocks; }
    // The model's rules shown and hidden once the tree is built; the Yelmo keys in use.
    void vApplyModelVisibility();
    bool bYelmoKeys() const { return m_bYelmoKeys; }
    // Dock texts in the current language.
    void vRetranslateDocks();

    // What the connect learnt of the device: its id (-1 before), its device sub-entry's texts,
    // whether it measures a value.
    qint64 nDeviceId() const { return m_nDeviceId; }
    const QMap<QString, QString>& sensorConfiguration() const { return m_oSensorConfiguration; }
    bool bHasProcessValue() const { return m_bHasProcessValue; }
    bool bLastTeachFailed() const { return m_bLastTeachFailed; }

    // The record image (as fetched) into the tree; counterOnly: only the write counter.
    void vApplyParameterRecord(const QByteArray& image, bool counterOnly);
    // One poll answer into the process-data view and the chart.
    void vDecodeStatusData(const QByteArray& answer);
    // Identifies the device behind the master and applies its sub-entry; false on a mismatch.
    bool bLoadSensorConfiguration();
    // The pin-2 row follows the pin-2 output while that property is shown with index 1 or 2.
    void vUpdatePinA2Row();

public slots:
    void vSetCompleteName(QString str);
    void vConnectToPort(QString port);
    void actionConnectSensor(int state) override;
    void vAutoConnect(QString port) override;

protected:
    QString oTreeDocumentPath() const override;
    bool bTrimsTreeDocument() const override { return m_oFamily.bTrimDocument; }
    int nPropertyDockMinimumWidth() const override { return m_oFamily.nDockMinimumWidth; }
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;

    // The master sequences: every frame sent and paced; the fetch of the last read.
    void vRunSequence(const IoLinkMasterSequences::Sequence& sequence);
    QByteArray oFetch();
    void vInitIoLinkMaster();
    QByteArray oReadDirectParameterPages();
    void vReloadParameterRecord();
    // The watchdog's identity check at index 0.
    bool bReadDirectParameterPage();

    // Hooks of the record sequences: every parameter group written (permanently, the write mode
    // being set so), the chart moved to its newest samples.
    virtual void vWriteParameterGroups() {}
    virtual void vShowNewestData() {}

protected slots:
    // The timers' jobs; each re-arms its own timer when it has to run again.
    virtual void queryChartData();
    virtual void slotContinousDataTimeout();
    virtual void slotThresholdTimer();
    virtual void vSlotUpdatePropsOnTimer();
    virtual void signalWriteModeIcon() {}

private:
    // The query cycle's side.
    bool bMayQuery() const override { return true; }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override { return !answer.isEmpty(); }
    void vTakeAnswer(const QByteArray& answer) override;
    void vQueryLost() override;

    void vSetupProcessData();
    void vSetupChart();
    void vSetRow(int row, const QString& text, const QString& icon);
    // Connected: record read, tool bar, watchdog, live data and polling.
    void vStartConnected();
    // Offline: timers and polling stopped, tool bar and status shown so.
    void vShowOffline();
    void vLoseSensor();
    QTimer* poNamedTimer(const char* name) const;
    RecordIdentity::Entry oIdentityEntry() const;
    QTimer* poTimer(const char* name, int intervalMs);
    void vConnectTimers();
    void vStopTimers();
    void vApplyFamilyVisibility();
    // The timed re-reads of index 1: the frames, the fetches, the answer into the tree.
    void vRereadIndex1(bool refresh);

    RecordWindowFamily m_oFamily;
    std::unique_ptr<Ui_SensorWindow> m_poUi;
    QList<QTimer*> m_oTimers;
    bool m_bPropertyVisible = false;
    IoLinkQueryCycle* m_poCycle = nullptr;
    QTreeWidget* m_poProcessDataTree = nullptr;
    QList<QTreeWidgetItem*> m_oProcessDataItems;
    Utils::Charts::GenericChart* m_poChart = nullptr;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
    qint64 m_nDeviceId = -1;
    QMap<QString, QString> m_oSensorConfiguration;
    bool m_bHasProcessValue = true;
    bool m_bPinA2RowActive = false;
    int m_nPinFunctionA2Index = -1;
    bool m_bLastTeachFailed = false;
    int m_nStatusUpdateCount = 0;
    RecordChart* m_poRecordChart = nullptr;
    RecordDocks* m_poDocks = nullptr;
    bool m_bYelmoKeys = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
