// The IO-Link kit's chart window: its settings files, printing and the progress dialog of its
// long operations.
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include "morlix/PortSettings.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkPictureCentre.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/iolink/IoLinkTextFrame.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/variants/GenericChartMultiList.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/print/PlotDocument.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QGridLayout>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int ProgressStepMs = 10;
constexpr int LiveDataRestartStep = 1002;  // reached only by the connect's dialog
} // namespace

// ---------------------------------------------------------------------------------------------
// Settings files

void IoLinkChartWindow::vSaveSettings()
{
    ChartSettingsFile(this, oSettingsProfile()).bSave();
}

void IoLinkChartWindow::vPrintDocument()
{
    for (QwtPlot* plot : oPrintedPlots())
        Utils::PlotDocument(plot).vPrintDocument();
    // The sensor is asked once more who it is (where the family does so); offline there is
    // nobody to ask.
    if (isOnline() && m_oPolicy.oShell.bIdentifiesAfterPrinting)
        bIdentifySensor();
}

QwtPlot* IoLinkChartWindow::poPrintedPlot() const
{
    return chart() ? chart()->poPlot(0) : nullptr;
}

bool IoLinkChartWindow::bOpenSettings()
{
    return bOpenSettings(QString());
}

ChartSettingsFile::Profile IoLinkChartWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = oPluginName();
    return profile;
}

bool IoLinkChartWindow::bOpenSettings(QString fileName)
{
    ChartSettingsFile file(this, oSettingsProfile());
    bool complete = false;
    m_bSettingsTaken = false;
    const auto applied = [this] {
        m_bSettingsTaken = true;
        vApplyLoadedRules();
    };
    if (bLoadSettingsFile(file, fileName, applied, &complete))
        vWriteLoadedSettings(complete);
    return complete;
}

void IoLinkChartWindow::vWriteLoadedSettings(bool complete)
{
    QAction* live = form()->actionEnable_live_data;
    const bool liveData = live->isChecked();
    if (m_oPolicy.oBulk.bPauseLiveDataWhileLoading) {
        live->setChecked(false);
        m_poSession->vStopPollTimer();
    }
    vWriteLoadedTree(complete);
    if (m_oPolicy.oBulk.bPauseLiveDataWhileLoading && isOnline()) {
        live->setChecked(liveData);
        if (liveData || m_oPolicy.oTiming.bPollsWithLiveDataOff)
            m_poSession->vTimePoll();
    }
}

void IoLinkChartWindow::vWriteLoadedTree(bool complete)
{
    // The session applies the file: connected, the tree goes out under the file's progress.
    m_poSession->bApplySettingsFile(complete, [this]() {
        {
            TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
            enableStatusChecking(true);
            // The file's values are written as they are: no dependent updates between them.
            const bool applyDependencies = m_bApplyDependencies;
            m_bApplyDependencies = false;
            writeAllSettings();
            m_bApplyDependencies = applyDependencies;
            form()->sensorOperationsToolbar->setEnabled(true);
        }
        return isOnline();
    });
}

void IoLinkChartWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void IoLinkChartWindow::vOpenSettingsFile(const QString& fileName)
{
    bOpenSettings(fileName);
    // A file not taken (not chosen, refused) leaves the window as it was, its chart included.
    if (!m_bSettingsTaken)
        return;
    vJumpToPlottingArea();
    vSettingsLoaded();
}

void IoLinkChartWindow::vSettingsLoaded()
{
    if (isOnline())
        bIdentifySensor();
}

// ---------------------------------------------------------------------------------------------
// Progress dialog

void IoLinkChartWindow::vShowDataFrameSenderUi(bool show)
{
    if (!show) {
        vEndProgress();
        return;
    }
    m_bShowProgress = false;
    if (!m_poProgressDialog) {
        m_poProgressDialog = new IoLinkProgressDialog(this);
        if (m_oPolicy.oProgress.bCompact)
            m_poProgressDialog->vSetCompact();
    }
    m_poProgressDialog->vStart(m_nProgressLength);
    // One chain of steps at a time: a dialog shown again starts its bar over.
    if (!m_bProgressStepping) {
        m_bProgressStepping = true;
        QTimer::singleShot(0, this, &IoLinkChartWindow::vUpdateProgressBar);
    }
}

void IoLinkChartWindow::vShowProgress(int length)
{
    vSetProgressLength(length);
    // The dialog of a bulk sequence (the read action's, a write-all's, a file's, a reset's).
    m_bProgressShowsWork = true;
    vShowDataFrameSenderUi(true);
}

void IoLinkChartWindow::vSetProgressLength(int length)
{
    m_nProgressLength = length;
    if (m_poProgressDialog && m_poProgressDialog->isVisible())
        m_poProgressDialog->vSetMaximum(length);
}

bool IoLinkChartWindow::bProgressShown() const
{
    return m_poProgressDialog && m_poProgressDialog->isVisible();
}

QString IoLinkChartWindow::oTimedWork() const
{
    if (!bProgressShown() || !m_bProgressShowsWork)
        return ChartSensorWindow::oTimedWork();
    const QString shown = work()->oLastWork();
    return shown.isEmpty() ? SessionWork::oReading() : shown;
}

void IoLinkChartWindow::vStopTimedWork()
{
    ChartSensorWindow::vStopTimedWork();
    m_bRestartLiveData = false;
    vEndProgress();
}

void IoLinkChartWindow::vEndProgress()
{
    m_bProgressShowsWork = false;
    m_nProgressLength = m_oPolicy.oShell.nProgressSteps > 0 ? m_oPolicy.oShell.nProgressSteps : DefaultProgressLength;
    if (m_poProgressDialog)
        m_poProgressDialog->hide();
    m_bShowProgress = true;
}

void IoLinkChartWindow::vUpdateProgressBar()
{
    IoLinkProgressDialog* dialog = m_poProgressDialog;
    const int value = dialog ? dialog->nValue() : 0;
    if (dialog && value < dialog->nMaximum()) {
        const int stepMs = Utils::Platform::Pause::scaled(ProgressStepMs);
        const int shown = dialog->nStepByClock(stepMs);
        // The live data restarts as the bar passes its step, however far a late step moved it.
        if (value <= LiveDataRestartStep && shown > LiveDataRestartStep && m_bRestartLiveData)
            vRestartLiveData();
        m_poProgressTimer->start(stepMs);
        return;
    }
    m_bProgressStepping = false;
    // A full bar while a bulk sequence still runs: the dialog (and its Cancel) stays to its end.
    if (m_nBulkRuns > 0) {
        m_bProgressEndPending = true;
        return;
    }
    vFinishProgress();
}

void IoLinkChartWindow::vFinishProgress()
{
    m_bProgressEndPending = false;
    vEndProgress();
    if (m_bRestartLiveData)
        vRestartLiveData();
    if (m_bTellConnected && !m_bRestartLiveData) {
        m_bTellConnected = false;
        if (isOnline())
            Utils::Prompt::information(this, tr("Connecting to sensor"), tr("Successfuly connected to sensor"),
                                       QMessageBox::Ok);
    }
}

IoLinkChartWindow::BulkScope::BulkScope(IoLinkChartWindow* window)
    : m_poWindow(window)
{
    ++m_poWindow->m_nBulkRuns;
}

IoLinkChartWindow::BulkScope::~BulkScope()
{
    if (--m_poWindow->m_nBulkRuns == 0 && m_poWindow->m_bProgressEndPending)
        m_poWindow->vFinishProgress();
}

void IoLinkChartWindow::vRestartLiveData()
{
    // The automatic connect leaves the live-data action to this point.
    QAction* live = form()->actionEnable_live_data;
    if (m_bCheckLiveData)
        live->setChecked(true);
    m_bRestartLiveData = false;
    vSetPreviousPortIndex(data()->poPortCombo->currentIndex());
    vResumeStatusChecking(live->isChecked());
    if (isOnline())
        form()->chartToolbar->setEnabled(true);
}

} // namespace Core
} // namespace CorvelSensorPlugin
