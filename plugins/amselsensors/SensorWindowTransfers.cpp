// The register sensors' window: its connection, the reads and writes of every register, the
// settings files, the defaults and the teach.
#include "plugins/amselsensors/SensorWindow.h"
#include "AmselWindowParts.h"

#include "plugins/amselsensors/ExportDialog.h"
#include "plugins/amselsensors/catalogue/SensorList.h"
#include "plugins/amselsensors/protocol/AmselOperations.h"
#include "plugins/amselsensors/protocol/AmselSettingsText.h"
#include "plugins/amselsensors/protocol/AmselStreamDecoder.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/register/RegisterSessionExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "utils/charts/Plot.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "propertybrowser/QtVariantEditorFactory.h"
#include "propertybrowser/QtVariantProperty.h"
#include "propertybrowser/QtVariantPropertyManager.h"
#include "utils/ButtonFactory.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QFrame>
#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

namespace AmselSensorPlugin {
namespace Core {

namespace {

// The rounds of a threshold's or the switching point's write after the send delay.
constexpr int kDeferredWriteRounds = 3;
// Before the delay's mode and value are written; around a threshold written by a bulk write.
constexpr int kDelayWritePauseMs = 300;
constexpr int kBulkThresholdPauseMs = 500;
// Read-alls in a row, the first included, before a connect gives up reading.
constexpr int kReadAllAttempts = 3;
// After the defaults frame, before the registers are read; before the output mode goes to 0.
constexpr int kDefaultsReadPauseMs = 300;
constexpr int kDefaultsModePauseMs = 750;

} // namespace

const SensorWindow::Tree* SensorWindow::poTreeGuiNodes()
{
    return nullptr;
}

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    return m_poSession->bFindDevice();
}

bool SensorWindow::bReadAllRegisters()
{
    SessionWork::Scope working(work(), SessionWork::oReading());
    for (;;) {
        const SessionExchange::Reply reply = m_poExchange->oRead(QLatin1String(kAllRegisters));
        if (reply.bDone()) {
            m_nReadAllFailures = 0;
            vTake(reply.oValue.toString());
            if (m_oEntry.data().teach.extendedteach && !m_bSwitchingPointFixed)
                vReadTeachPercent();
            vEnableDelayEntries();
            if (m_oEntry.data().tree.IsWM) {
                vReadWindowWidth();
                vSelectTeachGroup(m_oValues.value(QLatin1String(kTeachMode)));
            }
            if (m_poTeachRefreshTimer)
                m_poTeachRefreshTimer->start();
            return true;
        }
        // The user may have stopped the read to close the window: no further attempt.
        if (++m_nReadAllFailures >= kReadAllAttempts || !m_bConnected || work()->bStopRequested())
            return false;
    }
}

void SensorWindow::vReadTeachPercent()
{
    const RegisterSessionExchange::Replies replies =
        m_poExchange->oExchange(AmselOperations::oTeachPercentQuery(m_oEntry.oTraits()));
    if (!replies.empty() && replies.front().bMatched())
        vSetTeachPercent(AmselRegisterDecoder::nTeachPercent(replies.front().text()));
}

void SensorWindow::vSetTeachPercent(int percent)
{
    if (percent <= 0)
        return;
    m_oValues.insert(QLatin1String(kTeachPercent), percent);
    vRefreshTree();
}

void SensorWindow::vFixSwitchingPoint(bool fixed)
{
    m_bSwitchingPointFixed = fixed;
    if (QtVariantProperty* point = m_oProperties.value(9, nullptr))
        point->setEnabled(!fixed);
}

SensorWindow::WritePauses SensorWindow::oWritePauses(const QString& id, bool bulk)
{
    WritePauses pauses;
    if (id == QLatin1String(kDelayMode) || id == QLatin1String(kDelayValue)) {
        pauses.nBeforeMs = kDelayWritePauseMs;
    } else if (bulk && id == QLatin1String(kThresholdHigh)) {
        pauses.nBeforeMs = kBulkThresholdPauseMs;
        pauses.nAfterMs = kBulkThresholdPauseMs;
    } else if (bulk && id == QLatin1String(kThresholdLow)) {
        pauses.nBeforeMs = kBulkThresholdPauseMs;
    }
    return pauses;
}

SessionExchange::Reply SensorWindow::oWriteValue(const QString& id, const QVariant& value)
{
    const bool deferred = !m_bWriting
                          && (id == QLatin1String(kThresholdLow) || id == QLatin1String(kThresholdHigh)
                              || id == QLatin1String(kTeachPercent));
    if (!deferred)
        return oWriteOnce(id, value);
    // A threshold or the switching point changed while connected (the stream may hide an answer):
    // up to three rounds, without a connection check between them; the first one done ends them.
    SessionExchange::Reply reply;
    for (int round = 0; round < kDeferredWriteRounds && !reply.bDone() && !reply.bTold && !reply.bUnsent; ++round)
        reply = oWriteOnce(id, value);
    reply.bFinal = true;
    return reply;
}

SessionExchange::Reply SensorWindow::oWriteOnce(const QString& id, const QVariant& value)
{
    const bool teachPercent =
        id == QLatin1String(kTeachPercent) || (id == QLatin1String(kTeachMode) && m_oEntry.data().teach.extendedteach);
    if (teachPercent && m_bSwitchingPointFixed) {
        // The sensor's switching point is fixed: there is nothing to write.
        SessionExchange::Reply unchanged;
        unchanged.eResult = SessionExchange::Result::Done;
        return unchanged;
    }
    RegisterSessionExchange::Requests requests;
    if (!bWriteRequests(id, value, &requests))
        return m_poExchange->oWrite(id, value);
    const WritePauses pauses = oWritePauses(id, m_bWriting);
    if (pauses.nBeforeMs > 0)
        Utils::Platform::Pause::sleep(pauses.nBeforeMs);
    const RegisterSessionExchange::Replies replies = m_poExchange->oExchange(requests);
    if (pauses.nAfterMs > 0)
        Utils::Platform::Pause::sleep(pauses.nAfterMs);
    const SessionExchange::Reply reply = RegisterSessionExchange::oOutcome(replies);
    if (!reply.bDone() || replies.empty())
        return reply;
    if (teachPercent) {
        // The sensor reports the percentage it now teaches with.
        vSetTeachPercent(AmselRegisterDecoder::nTeachPercent(replies.back().text()));
        // The minimal teach is sent a second time; that one's answer is the write's.
        if (value.toInt() == 1)
            return RegisterSessionExchange::oOutcome(m_poExchange->oExchange(requests));
    } else if (id == QLatin1String(kThresholdLow) || id == QLatin1String(kThresholdHigh)) {
        // The threshold the sensor stored (kept apart from the other one) into the tree.
        vTake(replies.back().match());
    }
    return reply;
}

void SensorWindow::vReadWindowWidth()
{
    const RegisterSessionExchange::Replies replies =
        m_poExchange->oExchange(AmselOperations::oReadWindowWidth(m_oEntry.oTraits()));
    if (replies.empty() || !replies.front().bMatched())
        return;
    const int index = AmselRegisterDecoder::nWindowWidth(replies.front().text());
    if (index < 0)
        return;
    m_oValues.insert(QLatin1String(kWindowWidth), index);
    vRefreshTree();
}

void SensorWindow::vRefreshTeach()
{
    if (!m_bConnected)
        return;
    // Other work on the channel goes first: the refresh comes a period later.
    if (!work()->bRunning()) {
        for (const auto& reply : m_poExchange->oExchange(AmselOperations::oRefreshThresholds(m_oEntry.oTraits()))) {
            if (reply.bMatched())
                vTake(reply.text());
        }
    }
    if (m_bConnected)
        m_poTeachRefreshTimer->start();
}

void SensorWindow::vReadAllProperties()
{
    if (m_bConnected)
        bReadAllRegisters();
}

void SensorWindow::vAutoConnect(QString port)
{
    SensorWindowBase::vAutoConnect(port);
    // Read without a word: nobody chose the port.
    if (m_bConnected)
        bReadAllAfterConnect(false);
}

void SensorWindow::vChartToolsEnabled(bool enabled)
{
    for (QAction* chartAction : {m_oForm.poClearHistory, m_oForm.poExportChartData, m_oForm.poExportChartView,
                                 m_oForm.poPrintDocument})
        chartAction->setEnabled(enabled);
    for (QToolButton* button : {m_oForm.poClearHistoryButton, m_oForm.poPrintButton, m_oForm.poExportViewButton})
        button->setEnabled(enabled);
}

void SensorWindow::updateChart(double value)
{
    if (!m_bConnected)
        return;
    vChartToolsEnabled(true);
    // The chart enables itself with its first sample; enabling it again would put its view back
    // on the start of the time line, away from the newest samples.
    m_poChart->vAppend(value, -1);
}

void SensorWindow::vDataReceived(const QString& text)
{
    if (text.isEmpty())
        return;
    m_oReceiveBuffer += text;
    const AmselStreamDecoder::Parsed parsed =
        AmselStreamDecoder::oParseBuffer(&m_oReceiveBuffer, m_oForm.poOutputLedAction->isEnabled());
    for (double value : parsed.oChart)
        updateChart(value);
    for (bool on : parsed.oLeds)
        updateLED(on);
}

void SensorWindow::vPrintDocument()
{
    Utils::PlotDocument(m_poChart->poPlot()).vPrintDocument();
}

void SensorWindow::vExportDocument()
{
    Utils::PlotDocument(m_poChart->poPlot()).vExportDocument();
}

void SensorWindow::vExportChartData()
{
    ExportDialog dialog(m_poChart->poData(), this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.exec();
}

void SensorWindow::updateLED(bool on)
{
    m_oForm.poOutputLedAction->setEnabled(on);
}

void SensorWindow::vClearHistory()
{
    if (Utils::Prompt::warning(this, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_poChart->clear();
    vChartToolsEnabled(false);
    m_poChart->setEnabled(false);
}

bool SensorWindow::bReadAllFromSensor()
{
    return bReadAllAfterConnect(true);
}

bool SensorWindow::bReadAllAfterConnect(bool tellDone)
{
    // The sensor just identified is given a moment before it is read.
    Utils::Platform::Pause::sleep(kModePauseMs);
    if (!bReadAllRegisters())
        return false;
    if (tellDone)
        Utils::Prompt::information(this, tr("Sensor connections"), tr("Successfuly connected "));
    Utils::Platform::Pause::sleep(kModePauseMs);
    if (m_bDelayOn) {
        // While the delay is on the sensor's data are not processed: the read leaves mode 0.
        qInfo() << "register sensor: the response delay is on, the read-all writes output mode 0";
        const bool written = bWriteOutputMode(0);
        vChartQueryRule();
        return written;
    }
    enableLedStateChanged(2);
    return m_nOutputMode == 2;
}

bool SensorWindow::bWriteAllToSensor()
{
    const bool written = bWriteAllProperties();
    if (m_bConnected && m_poSession->bOnline()) {
        // The window's settings written: the sensor goes on in the window's mode (or the chart's).
        if (!m_bDelayOn)
            enableLedStateChanged(m_nOutputMode > 0 ? m_nOutputMode : 2);
        else
            m_oForm.poOutputLedAction->setVisible(false);
    }
    if (written)
        Utils::Prompt::information(this, tr("Sensor connections"), tr("Successfuly connected "));
    return written;
}

bool SensorWindow::bWriteAllProperties()
{
    m_bWriting = true;
    QStringList ids = oParameterIds(m_oEntry.data());
    // The delay value's write switches the delay on: with the delay off it is left out (its entry
    // is disabled then).
    if (m_oValues.value(QLatin1String(kDelayOn)) == 0)
        ids.removeAll(QLatin1String(kDelayValue));
    const SessionBulkRun::Outcome outcome =
        m_poSession->oRunSteps(SessionBulkRun::Kind::Write, ids, [this](const QString& id) {
            bool gone = false;
            const SessionExchange::Reply reply = m_poSession->oWriteRetried(id, m_oValues.value(id), &gone);
            if (reply.bDone())
                return SessionBulkRun::Step::Done;
            if (gone)
                return SessionBulkRun::Step::Gone;
            return reply.eResult == SessionExchange::Result::Unanswered ? SessionBulkRun::Step::Unanswered
                                                                         : SessionBulkRun::Step::Failed;
        });
    const bool written = m_poSession->bReport(SessionBulkRun::Kind::Write, outcome);
    if (!m_bConnected || !m_poSession->bOnline()) {
        m_bWriting = false;
        return false;
    }
    vSetMarkersMovable(m_oEntry.data().tree.threshold);
    const int remembered = m_nOutputMode;
    vRestoreOutputMode();
    m_poFastModeBox->setEnabled(!m_bDelayOn);
    m_oForm.poOutputLedAction->setEnabled(!m_bDelayOn);
    m_oForm.poEnableLiveData->setEnabled(!m_bDelayOn && m_oEntry.data().tree.operateSensorAD);
    if (remembered >= 1 && m_bDelayOn) {
        bWriteOutputMode(0);
        // The mode to use once the delay is off again.
        m_nOutputMode = remembered;
    }
    m_bWriting = false;
    return written;
}

QByteArray SensorWindow::vSaveSettings()
{
    const QString name = QString::fromStdString(m_oEntry.name());
    const QString suggested = name + QDate::currentDate().toString(QStringLiteral("'-settings-'dd-MM-yyyy'.wts'"));
    const QString path = Utils::Prompt::getSaveFileName(this, tr("Save As..."), suggested, QStringLiteral("*.wts"));
    if (path.isEmpty())
        return QByteArray();
    AmselSettingsText::Contents contents;
    contents.oPlugin = QStringLiteral("AmselSensors");
    contents.oSensor = name;
    contents.nOutputMode = m_nOutputMode;
    for (QtVariantProperty* property : m_oProperties) {
        // A group has no value: its field stays empty.
        const QVariant value = property->value();
        contents.oValues << (value.type() == QVariant::Bool ? QString::number(int(value.toBool())) : value.toString());
    }
    std::string chart;
    if (m_poChart->dataToString(chart, ','))
        contents.oChart = QString::fromStdString(chart.substr(0, chart.find('\0')));
    contents.oGeometry = saveGeometry();
    contents.oState = saveState();
    const QByteArray bytes = AmselSettingsText::oWrite(contents);
    // The old file is replaced only by a complete new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Prompt::warning(this, tr("Save As..."), tr("The settings could not be written to %1").arg(path));
        return QByteArray();
    }
    return bytes;
}

void SensorWindow::vOpenSettingsFile(const QString& fileName)
{
    if (bOpenSettings(fileName))
        vChartToolsEnabled(true);
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty())
        fileName = Utils::Prompt::getOpenFileName(this, tr("Open Settings"), QString(), tr("Sensor Settings (*.wts)"));
    if (fileName.isEmpty())
        return false;
    if (m_bConnected
        && Utils::Prompt::message(this, QMessageBox::Information, tr("Open Settings"),
                                  tr("Loaded settings will override the current project"),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const AmselSettingsText::Contents contents = AmselSettingsText::oRead(file.readAll());
    if (contents.oPlugin != QLatin1String("AmselSensors") || contents.oSensor != QString::fromStdString(m_oEntry.name())) {
        Utils::Prompt::critical(this, tr("Opening settings..."), tr("The selected settings are not for the current sensor"));
        return false;
    }
    if (contents.oValues.size() != m_oProperties.size()) {
        Utils::Prompt::critical(this, tr("Opening settings..."), tr("The selected file is corupted !"));
        return false;
    }
    m_bWriting = true;
    int index = 0;
    for (auto it = m_oProperties.cbegin(); it != m_oProperties.cend(); ++it, ++index) {
        const int value = contents.oValues.at(index).trimmed().toInt();
        const QString id = oValueId(it.key());
        if (!id.isEmpty())
            m_oValues.insert(id, value);
        m_bTreeLoading = true;
        it.value()->setValue(value);
        m_bTreeLoading = false;
    }
    // The low threshold below the high one, as the sensor keeps them.
    if (m_oEntry.data().tree.threshold && !m_oEntry.data().tree.allowOverlaping) {
        int& high = m_oValues[QLatin1String(kThresholdHigh)];
        int& low = m_oValues[QLatin1String(kThresholdLow)];
        if (low >= high) {
            if (high == 0)
                high = 1;
            low = high - 1;
        }
    }
    m_bDelayOn = m_oValues.value(QLatin1String(kDelayOn)) != 0;
    if (m_bConnected && contents.nOutputMode == 0) {
        m_oForm.poEnableLiveData->setChecked(false);
        m_poFastModeBox->setChecked(false);
        m_oForm.poOutputLedAction->setVisible(false);
    }
    m_nOutputMode = contents.nOutputMode;
    vRefreshTree();
    vInitChartMarkers();
    if (m_poChart->setDataFromString(contents.oChart.toStdString(), ','))
        vChartToolsEnabled(true);
    if (m_bConnected)
        bWriteAllProperties();
    m_bWriting = false;
    return true;
}

bool SensorWindow::bRestoreDefaults()
{
    const AmselTraits traits = m_oEntry.oTraits();
    SessionWork::Scope working(work(), SessionWork::oWriting());
    m_bSuppressModeChange = true;
    const bool sent =
        RegisterSessionExchange::oOutcome(m_poExchange->oExchange(AmselOperations::oRestoreDefaults(traits))).bDone();
    bool restored = false;
    if (sent) {
        Utils::Platform::Pause::sleep(kDefaultsReadPauseMs);
        restored = bReadAllRegisters();
    }
    if (restored) {
        m_bModeChanging = true;
        m_oForm.poEnableLiveData->setChecked(false);
        m_poFastModeBox->setChecked(false);
        m_oForm.poOutputLedAction->setVisible(false);
        m_bModeChanging = false;
        if (m_nOutputMode > 0) {
            Utils::Platform::Pause::sleep(kDefaultsModePauseMs);
            bWriteOutputMode(0);
        }
        // The sensor in mode 0 sends nothing: the stream ends and the connection check takes its
        // place again.
        vChartQueryRule();
    }
    m_bSuppressModeChange = false;
    return restored;
}

void SensorWindow::vRestoreFactorySettings()
{
    if (!m_bConnected)
        return;
    const QMessageBox::StandardButton answer =
        Utils::Prompt::warning(this, tr("Restore factory defaults"), tr("All settings will be restored to factory defaults, continue ?"),
                               QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    if (bRestoreDefaults() || m_bWriting)
        return;
    // The sensor did not take the defaults: is it still there?
    if (!m_poExchange->bCheckConnection())
        m_poSession->vGoOffline(DeviceSession::oLostText());
}

bool SensorWindow::bTeach()
{
    SessionWork::Scope working(work(), SessionWork::oTeaching());
    const RegisterSessionExchange::Replies replies = m_poExchange->oExchange(AmselOperations::oTeach(m_oEntry.oTraits()));
    if (replies.empty() || !RegisterSessionExchange::oOutcome(replies).bDone())
        return false;
    AmselRegisterDecoder::Teach teach;
    if (!m_oDecoder.bTeach(replies.front().match(), &teach))
        return false;
    const SensorData& model = m_oEntry.data();
    if (teach.oFlag && !model.tree.IsWM && !model.teach.extendedteach && !model.teach.timeTeachSensor)
        m_oValues.insert(QLatin1String(kTeachMode), *teach.oFlag);
    vTake(teach.oHigh);
    vTake(teach.oLow);
    return true;
}

void SensorWindow::vTeachClicked()
{
    if (m_bConnected)
        bTeach();
}

} // namespace Core
} // namespace AmselSensorPlugin
