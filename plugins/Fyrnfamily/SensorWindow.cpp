#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdDataManager.h"
#include "utils/charts/colour/ColorChart.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/csvexport/ExportDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDebug>
#include <QPointer>
#include <QDockWidget>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QFrame>
#include <QLayout>
#include <QToolBar>
#include <algorithm>

class QwtPlot;

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// The firmware code in the version answer's frame ("/070V8<code>:...").
constexpr std::size_t kCodeAt = 6;
constexpr std::size_t kTypeAt = 10;
// Codes and types from this one on are the newer sensor generation.
constexpr int kNewGeneration = 10;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SecondBuildSerialWindow(sensor, nullptr)
{
    vSetupSecondBuildWindow();
    // The three LEDs show the outputs' states and pick an output in the selector when clicked.
    for (int output = 1; output <= 3; ++output) {
        if (auto* led = findChild<QAction*>(QStringLiteral("actionOutput_%1").arg(output))) {
            led->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/led_state_0.svg")));
            led->setEnabled(true);
        }
    }
    m_poColourDock = new ColourToolDock(this, findChild<QToolBar*>(QStringLiteral("fileToolBar")));
    m_poColourDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Farbtool.svg")));
    // Black until the first measured colour; the swatch takes no input.
    m_poColourDock->vShowColour(QColor(0, 0, 0, 255));
    m_poColourDock->poRenderer()->setEnabled(false);
    if (Morlix::Globals::getPresentationMode())
        vSensorUpdate(true);
    thresholdData()->setOutputs(3);
    // The colour plots take the place of the single time chart.
    chart()->hide();
    m_poColourChart = new Utils::Charts::ColorChart(this);
    m_poColourChart->setObjectName(QStringLiteral("colourChart"));
    if (auto* frame = findChild<QFrame*>(QStringLiteral("frame")); frame && frame->layout())
        frame->layout()->addWidget(m_poColourChart);
    const auto range = [this](const char* key) { return double(this->sensor().tree().get<int>(key, 0)); };
    m_poColourChart->setScale(0, range("chartsettings.rangeR.min"), range("chartsettings.rangeR.max"));
    m_poColourChart->setScale(1, range("chartsettings.rangeG.min"), range("chartsettings.rangeG.max"));
    m_poColourChart->setScale(2, range("chartsettings.rangeB.min"), range("chartsettings.rangeB.max"));
    m_poColourChart->setTimelineScale(0, 1000);
    m_poColourChart->setEnabled(false);
    vRetranslateChart();
    QwtPlot* plots[] = {m_poColourChart->poRedPlot(), m_poColourChart->poGreenPlot(), m_poColourChart->poBluePlot()};
    for (std::size_t plot = 0; plot < m_apoMarks.size(); ++plot) {
        m_apoMarks[plot] = std::make_unique<Utils::ThresholdWindowWidget>(plots[plot], -1);
        m_apoMarks[plot]->setReadOnly(true);
    }
    if (outputCombo())
        connect(outputCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int index) { updateChartThresholds(index + 1); });
    if (auto* save = findChild<QAction*>(QStringLiteral("actionSave_Settings")))
        connect(save, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    if (auto* open = findChild<QAction*>(QStringLiteral("actionOpen_Settings")))
        connect(open, &QAction::triggered, this, [this]() { bOpenSettings(QString()); });
    if (auto* read = findChild<QAction*>(QStringLiteral("actionRead_Thresholds")))
        connect(read, &QAction::triggered, this, &SensorWindow::refreshThresholds);
    if (auto* defaults = findChild<QAction*>(QStringLiteral("actionDefaultSettings")))
        connect(defaults, &QAction::triggered, this, &SensorWindow::vRestoreFactorySettings);
    session()->vSetWriteHook([this](const QString& id, const QVariant& value) { return oWriteChange(id, value); });
}

SensorWindow::~SensorWindow()
{
    // The marks live on the colour plots: they go first.
    for (auto& marks : m_apoMarks)
        marks.reset();
}

void SensorWindow::updateChartThresholds(int output)
{
    if (output < 1 || output > 3)
        return;
    for (std::size_t plot = 0; plot < m_apoMarks.size(); ++plot) {
        const auto component = Utils::ThresholdsData::Component(FyrnCommands::aComponents[plot]);
        m_apoMarks[plot]->setLowerMark(thresholdData()->low(unsigned(output), component));
        m_apoMarks[plot]->setUpperMark(thresholdData()->high(unsigned(output), component));
    }
}

bool SensorWindow::queryAnalogStatusData()
{
    if (!bConnected() || !oAsk(FyrnCommands::oAnalogStatus()))
        return false;
    if (auto* bar = findChild<QToolBar*>(QStringLiteral("chartToolbar")))
        bar->setEnabled(true);
    return true;
}

bool SensorWindow::readThresholds(int output, int switchingType)
{
    if (!oAsk(FyrnCommands::oReadThresholds(output, switchingType)))
        return false;
    vShowOutput(output);
    return true;
}

void SensorWindow::refreshThresholds()
{
    if (!bConnected())
        return;
    SessionWork::Scope working(work(), SessionWork::oReading());
    for (int output = 1; output <= 2; ++output) {
        readThresholds(output, 0);
        readThresholds(output, 1);
    }
}

void SensorWindow::chartThresholdChanged(unsigned int mark, double value)
{
    const auto saturation = Utils::ThresholdsData::Component(FyrnCommands::aComponents[1]);
    if (mark != 0)
        thresholdData()->setHigh(1, saturation, value, false, false);
    else
        thresholdData()->setLow(1, saturation, value, false, false);
    if (!bConnected())
        return;
    // No status request between the threshold's write and its answer; the poll goes on after it.
    SessionWork::Scope working(work(), SessionWork::oWriting());
    oAsk(FyrnCommands::oWriteSaturationThresholds(thresholdData()->toHexString(1, saturation)));
}

std::string SensorWindow::oVersionPattern() const
{
    return "/070V8[0-9A-Z]:[0-9A-F]{6,6}\\.";
}

int SensorWindow::nCode(const AsciiAnswer& answer)
{
    return answer.nFrameHex(kCodeAt, 1);
}

SessionExchange::Identity SensorWindow::eMatchIdentity(const AsciiAnswer& answer, const Morlix::SensorBasic& entry,
                                                       bool digital)
{
    const SessionExchange::Identity identity = eMatchGroupAndType(answer, entry);
    if (identity != SessionExchange::Identity::Matches || !digital)
        return identity;
    const std::vector<int>& firmware = entry.firmwareVersion();
    const int code = nCode(answer);
    if (code < 0 || std::find(firmware.begin(), firmware.end(), code) == firmware.end())
        return SessionExchange::Identity::Other;
    return identity;
}

bool SensorWindow::bNewGeneration(const AsciiAnswer& answer, bool digital)
{
    return (digital ? nCode(answer) : answer.nFrameHex(kTypeAt)) >= kNewGeneration;
}

SessionExchange::Identity SensorWindow::eIdentity(const AsciiAnswer& answer) const
{
    return eMatchIdentity(answer, sensor(), bDigital());
}

void SensorWindow::vIdentified(const AsciiAnswer& answer)
{
    m_nFirmware = std::max(nCode(answer), 0);
    m_bNewDeviceGeneration = bNewGeneration(answer, bDigital());
    updateWindowTitle();
}

QString SensorWindow::oTitleFirmware() const
{
    return m_nFirmware > 0 ? QString::number(m_nFirmware) : QString();
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    SecondBuildSerialWindow::vSensorUpdate(on);
    if (m_poColourDock)
        m_poColourDock->setVisible(!on.toBool());
}

void SensorWindow::changeEvent(QEvent* event)
{
    SecondBuildSerialWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_poColourDock) {
        m_poColourDock->vRetranslate();
        vRetranslateChart();
    }
}

void SensorWindow::vRetranslateChart()
{
    m_poColourChart->setPlotTitle(m_poColourChart->poRedPlot(), tr("Red").toStdString());
    m_poColourChart->setPlotTitle(m_poColourChart->poGreenPlot(), tr("Green").toStdString());
    m_poColourChart->setPlotTitle(m_poColourChart->poBluePlot(), tr("Blue").toStdString());
}

bool SensorWindow::bFactoryReset()
{
    if (!oAsk(FyrnCommands::oFactoryReset()))
        return false;
    bReadAll();
    return true;
}

void SensorWindow::vRestoreFactorySettings()
{
    if (!bConnected())
        return;
    if (Utils::Prompt::warning(this, tr("Restore factory defaults"),
                               tr("All settings will be restored to factory defaults, continue ?"),
                               QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    auto* liveData = findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    const bool live = liveData && liveData->isChecked();
    session()->vSetLiveData(false);
    QPointer<SensorWindow> self(this);
    const bool reset = bFactoryReset();
    if (!self || !bConnected())
        return;
    if (reset) {
        // The sensor restarts: nothing is asked of it meanwhile.
        QEventLoop wait;
        QTimer::singleShot(Utils::Platform::Pause::scaled(nRebootWaitMs), &wait, &QEventLoop::quit);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        wait.exec();
        QApplication::restoreOverrideCursor();
        if (!self)
            return;
    } else {
        // Not confirmed: told; nothing was read again.
        Utils::Prompt::warning(this, tr("Restore factory defaults"), tr("The sensor did not confirm the factory reset."),
                               QMessageBox::Ok);
        if (!self || !bConnected())
            return;
    }
    if (bCheckConnection() && live)
        session()->vSetLiveData(true);
}

namespace {
const char kPluginId[] = "Fyrnfamily";
const char kChartElement[] = "chartdata";
} // namespace

QString SensorWindow::oProposedSettingsName() const
{
    return QString::fromStdString(sensor().name()) + QDate::currentDate().toString(QStringLiteral("-settings-dd-MM-yyyy.wts"));
}

void SensorWindow::vSaveSettings()
{
    const QString fileName =
        Utils::Prompt::getSaveFileName(this, tr("Save As..."), oProposedSettingsName(), QStringLiteral("*.wts"));
    if (!fileName.isEmpty())
        bSaveSettingsTo(fileName);
}

bool SensorWindow::bSaveSettingsTo(const QString& fileName)
{
    SettingsFile file(QLatin1String(kPluginId), QString::fromStdString(sensor().name()));
    PropertyTreeText text;
    vAddTreeValues(text);
    file.vSetPropertyTreeData(text.text());
    file.vSetChartData(QLatin1String(kChartElement), QString::fromStdString(m_poColourChart->dataToString()));
    return file.bSave(this, fileName);
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty()) {
        fileName = Utils::Prompt::getOpenFileName(this, tr("Open Settings"), QString(), tr("Sensor Settings (*.wts)"));
        if (fileName.isEmpty())
            return false;
    }
    if (bConnected()
        && Utils::Prompt::information(this, tr("Open Settings"), tr("Loaded settings will override the current project"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    SettingsFile file;
    if (file.eOpen(this, fileName, QLatin1String(kPluginId), QString::fromStdString(sensor().name()))
        != SettingsFile::LoadResult::Loaded)
        return false;
    PropertyTreeText text;
    text.vParse(file.propertyTreeData());
    vApplyTreeValues(text);
    if (file.bHasChartData(QLatin1String(kChartElement))) {
        m_poColourChart->clear();
        m_poColourChart->appendData(file.chartData(QLatin1String(kChartElement)).toStdString());
        updateChart();
    }
    if (bConnected())
        bWriteAll();
    return file.bComplete({QLatin1String(kChartElement)});
}

void SensorWindow::vExportDocument()
{
    const QList<const Utils::ValueOverTime*> series = {m_poColourChart->redData(), m_poColourChart->greenData(),
                                                       m_poColourChart->blueData()};
    const QList<QString> headers = {tr("Time"), tr("Red"), tr("Green"), tr("Blue")};
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setPrecision(0);
    dialog.exec();
}

int SensorWindow::nLedState(int output) const
{
    return output >= 1 && output <= 3 ? m_anLedStates[std::size_t(output - 1)] : 0;
}

int SensorWindow::nLedState(bool bit, bool normallyClosed, bool enabled)
{
    if (!enabled)
        return 1;
    return bit == !normallyClosed ? 1 : 2;
}

void SensorWindow::vSetLed(int output, int state)
{
    m_anLedStates[std::size_t(output - 1)] = state;
    if (auto* action = findChild<QAction*>(QStringLiteral("actionOutput_%1").arg(output)))
        action->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/led_state_%1_%2.svg").arg(state).arg(output)));
}

SessionExchange::Reply SensorWindow::oPollOnce()
{
    SessionExchange::Reply reply;
    const std::optional<AsciiAnswer> answer = oAsk(FyrnCommands::oStatus());
    if (!answer)
        return reply;
    reply.eResult = SessionExchange::Result::Done;
    if (const std::optional<FyrnCommands::Status> status = FyrnCommands::oDecodeStatus(answer->payload()))
        vShowStatus(*status);
    return reply;
}

void SensorWindow::vShowStatus(const FyrnCommands::Status& status)
{
    updateChart();
    auto* liveData = findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    if (liveData && liveData->isChecked()) {
        m_poColourChart->vAppendData(status.nRed, status.nGreen, status.nBlue);
        m_poColourDock->vShowColour(QColor(FyrnCommands::nColourComponent(status.nRed),
                                           FyrnCommands::nColourComponent(status.nGreen),
                                           FyrnCommands::nColourComponent(status.nBlue), 255));
    }
    for (int output = 1; output <= 3; ++output) {
        const char* enabledId = output == 2 ? "Out2Enabled" : output == 3 ? "Out3Enabled" : nullptr;
        const bool enabled = !enabledId || WindowSessionView::oTreeValue(this, QLatin1String(enabledId)).toInt() != 0;
        vSetLed(output, nLedState((status.nOutputBits >> (output - 1)) & 1, bNormallyClosed(output), enabled));
    }
}

void SensorWindow::vLiveDataToggled(bool on)
{
    m_poColourDock->poRenderer()->setEnabled(on);
    m_poColourChart->setEnabled(on);
    if (outputCombo())
        outputCombo()->setEnabled(on);
    if (on) {
        bReadThresholdBlock();
        return;
    }
    // Off: the marks at the ends of their plots' ranges.
    const char* const ranges[] = {"chartsettings.rangeR", "chartsettings.rangeG", "chartsettings.rangeB"};
    for (std::size_t plot = 0; plot < m_apoMarks.size(); ++plot) {
        const std::string key = ranges[plot];
        m_apoMarks[plot]->setLowerMark(sensor().tree().get<int>(key + ".min", 0));
        m_apoMarks[plot]->setUpperMark(sensor().tree().get<int>(key + ".max", 0));
    }
}

bool SensorWindow::bNormallyClosed(int output) const
{
    return output >= 1 && output <= 3 && m_abNormallyClosed[std::size_t(output - 1)];
}

std::optional<AsciiAnswer> SensorWindow::oAsk(const AsciiRequest& request)
{
    const AsciiAnswer answer = exchange()->oExchange(request);
    if (!answer.bMatched())
        return std::nullopt;
    return answer;
}

void SensorWindow::vSetTreeValue(const char* id, int value)
{
    if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
        vSetPropertyValueQuietly(property, value);
}

void SensorWindow::vShowOutput(int output)
{
    if (outputCombo())
        outputCombo()->setCurrentIndex(output - 1);
}

SessionExchange::Reply SensorWindow::oWriteChange(const QString& id, const QVariant& value)
{
    SessionExchange::Reply reply;
    const std::optional<FyrnCommands::Edit> edit = FyrnCommands::oEdit(id);
    if (!edit)
        return reply;
    if (edit->eKind == FyrnCommands::Edit::Kind::Teach && edit->nMode != 2)
        m_abNormallyClosed[std::size_t(edit->nArgument - 1)] = edit->nMode == 1;
    if (!oAsk(FyrnCommands::oEditRequest(*edit, value.toInt(), m_bNewDeviceGeneration)))
        return reply;
    if (edit->bReadsThresholds()) {
        if (!bReadThresholdBlock())
            return reply;
        vShowOutput(edit->nOutput());
        updateChartThresholds(edit->nOutput());
    }
    reply.eResult = SessionExchange::Result::Done;
    return reply;
}

bool SensorWindow::bReadAll()
{
    QPointer<SensorWindow> self(this);
    while (self) {
        if (bReadOnce()) {
            m_nReadAllFailures = 0;
            return true;
        }
        if (!self)
            return false;
        if (++m_nReadAllFailures < nReadAllAttempts)
            continue;
        // The next connection starts with its own attempts.
        m_nReadAllFailures = 0;
        Utils::Prompt::critical(this, tr("Connecting to sensor..."), SerialSensorWindow::tr("Error connecting to sensor!"),
                                QMessageBox::Ok);
        return false;
    }
    return false;
}

bool SensorWindow::bReadOnce()
{
    const bool configuration = bReadOutputConfiguration();
    const bool widths = bReadWindowWidths();
    const bool thresholds = bReadThresholdBlock();
    return configuration && widths && thresholds;
}

bool SensorWindow::bWriteAll()
{
    QStringList ids;
    for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
        // Teach buttons are actions, not values.
        QtAbstractPropertyManager* manager = property->propertyManager();
        const bool value = manager == poEnumManager() || manager == poIntManager()
                           || manager == poDoubleManager() || manager == poBoolManager();
        if (value && FyrnCommands::oEdit(property->propertyId()))
            ids << property->propertyId();
    }
    for (const QString& id : ids) {
        bool gone = false;
        session()->oWriteRetried(id, WindowSessionView::oTreeValue(this, id), &gone);
        if (gone)
            return false;
    }
    bReadOutputConfiguration();
    return true;
}

bool SensorWindow::bReadThresholdBlock()
{
    const std::optional<AsciiAnswer> answer = oAsk(FyrnCommands::oThresholdBlock());
    if (!answer)
        return false;
    const std::optional<FyrnCommands::ThresholdBlock> block = FyrnCommands::oDecodeThresholds(answer->payload());
    if (!block)
        return false;
    Utils::ThresholdDataManager* model = thresholdData();
    for (unsigned output = 1; output <= 3; ++output) {
        for (std::size_t c = 0; c < FyrnCommands::aComponents.size(); ++c) {
            const auto component = Utils::ThresholdsData::Component(FyrnCommands::aComponents[c]);
            const FyrnCommands::Threshold& threshold = (*block)[output - 1][c];
            model->setHigh(output, component, threshold.nHigh, true, false);
            model->setLow(output, component, threshold.nLow, true, false);
            model->setNoise(output, component, threshold.nNoise);
        }
    }
    vShowOutput(1);
    updateChartThresholds(1);
    return true;
}

bool SensorWindow::bReadOutputConfiguration()
{
    if (m_bNewDeviceGeneration)
        return bReadOutputFunctions();
    const std::optional<AsciiAnswer> answer = oAsk(FyrnCommands::oOutputConfiguration());
    if (!answer)
        return false;
    const std::optional<FyrnCommands::OutputConfiguration> configuration =
        FyrnCommands::oDecodeOutputConfiguration(answer->payload());
    if (!configuration) {
        qDebug().noquote() << QString::fromStdString(answer->payload());
        return false;
    }
    m_abNormallyClosed = configuration->abNormallyClosed;
    if (configuration->oOut2Enabled)
        vSetTreeValue("Out2Enabled", *configuration->oOut2Enabled);
    if (configuration->oOut3Enabled)
        vSetTreeValue("Out3Enabled", *configuration->oOut3Enabled);
    return true;
}

bool SensorWindow::bReadOutputFunctions()
{
    oAsk(FyrnCommands::oConfigurationSwitch(false));
    for (int output = 1; output <= 3; ++output) {
        oAsk(FyrnCommands::oPrepareOutputRead(output));
        const std::optional<AsciiAnswer> answer = oAsk(FyrnCommands::oOutputFunctionRead(output));
        const std::optional<FyrnCommands::OutputFunction> function =
            answer ? FyrnCommands::oDecodeOutputFunction(answer->payload()) : std::nullopt;
        if (!function)
            return false;
        if (function->nFunction > 1)
            oAsk(FyrnCommands::oOutputFunctionWrite(output, function->nFunction));
        m_abNormallyClosed[std::size_t(output - 1)] = function->nNormallyClosed != 0;
        if (output == 2)
            vSetTreeValue("Out2Enabled", function->nFunction);
        else if (output == 3)
            vSetTreeValue("Out3Enabled", function->nFunction);
    }
    oAsk(FyrnCommands::oConfigurationSwitch(true));
    return true;
}

bool SensorWindow::bReadWindowWidths()
{
    const std::optional<AsciiAnswer> answer = oAsk(FyrnCommands::oWindowWidths());
    const std::optional<std::array<int, 5>> values =
        answer ? FyrnCommands::oDecodeWindowWidths(answer->payload()) : std::nullopt;
    if (!values)
        return false;
    for (std::size_t i = 0; i < values->size(); ++i)
        vSetTreeValue(FyrnCommands::aWindowWidthIds[i], (*values)[i]);
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
