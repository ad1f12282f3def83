#pragma once

#include "plugins/framework/SensorWindowBase.h"
#include "plugins/framework/recordwindow/RecordWindowFamily.h"

#include <memory>

class QTimer;
class Ui_SensorWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The sensor window of the families that keep their parameters in one record: the record form,
// the parameter tree from the family's document (address "index;subIndex;size;range", item lists
// edited in combo boxes), the window's timers, the window-state file and the question whether to
// store the settings permanently before a connected window closes. A family gives its table
// (RecordWindowFamily).
class RecordSensorWindow : public SensorWindowBase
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

public slots:
    void vSetCompleteName(QString str);
    void vConnectToPort(QString port);

protected:
    QString oTreeDocumentPath() const override;
    bool bTrimsTreeDocument() const override { return m_oFamily.bTrimDocument; }
    int nPropertyDockMinimumWidth() const override { return m_oFamily.nDockMinimumWidth; }
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Hooks of the record sequences: every parameter group written (permanently, the write mode
    // being set so), the chart moved to its newest samples.
    virtual void vWriteParameterGroups() {}
    virtual void vShowNewestData() {}

protected slots:
    // The timers' jobs; each re-arms its own timer when it has to run again.
    virtual void queryChartData() {}
    virtual void slotContinousDataTimeout() {}
    virtual void slotThresholdTimer() {}
    virtual void vSlotUpdatePropsOnTimer() {}
    virtual void signalWriteModeIcon() {}

private:
    QTimer* poTimer(const char* name, int intervalMs);
    void vConnectTimers();
    void vStopTimers();
    void vApplyFamilyVisibility();

    RecordWindowFamily m_oFamily;
    std::unique_ptr<Ui_SensorWindow> m_poUi;
    QList<QTimer*> m_oTimers;
    bool m_bPropertyVisible = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
