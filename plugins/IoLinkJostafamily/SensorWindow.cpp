#include "plugins/IoLinkJostafamily/SensorWindow.h"

#include "plugins/IoLinkJostafamily/JostaChartProfile.h"
#include "plugins/IoLinkJostafamily/JostaRules.h"
#include "plugins/IoLinkJostafamily/JostaValueCodec.h"
#include "plugins/IoLinkJostafamily/protocol/JostaCodec.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "utils/charts/variants/GenericChartColor.h"
#include "plugins/framework/colour/ColourChartTabs.h"
#include "plugins/framework/colour/ColourDrag.h"
#include "plugins/framework/colour/ColourSample.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/colour/ColourWindowDefaults.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/Pause.h"
#include "plugins/framework/widgets/ItemIcon.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDockWidget>
#include <QLayout>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int RevisionExtraPolls = 5;
constexpr int ChannelCount = 8;
constexpr int AnswerBytes = 12;
// The process-data answer counted down to this is not shown.
constexpr int HiddenAnswer = 16;
constexpr int CountdownAfterRead = 40;
constexpr int CountdownAfterWrite = 30;
constexpr int TeachReadBackMs = 1500;
// After the last poll of a read: the poll's own pause, then the wait before the fetch (longer
// for tags and the sensor's texts).
constexpr int PollPauseMs = 15;
constexpr int FetchPauseMs = 30;
constexpr int TextFetchPauseMs = 150;
// A reset's progress, and the sensor's restart after it.
constexpr int DeviceCommandProgress = 1080;
constexpr int ResetRestartMs = 4500;

const char* const kStatusOn = ":/newPrefix/icons/!_galben_cerc_negru.svg";
const char* const kStatusOff = ":/newPrefix/icons/led_state_F_2.svg";
const char* const kChannelOn = ":/newPrefix/icons/circle_yellow.svg";
const char* const kChannelOff = ":/newPrefix/icons/circle_grey.svg";

// Rows 14, 15 and 16 of the dock: bit 0 (set while not ticked), bits 1 and 2; the channel index
// goes to bits 3 to 5.
const IoLinkOutputByte& outputRows()
{
    static const IoLinkOutputByte outputs({{0, true}, {1, false}, {2, false}});
    return outputs;
}

// The texts that tell which sensor is connected.
const char* const kIdentificationTexts[] = {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                                            "HardwareRevisionReadOnly", "VendorNameReadOnly", "ProductNameReadOnly"};

const char* const kDockChannels[] = {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC1"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC2"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC3"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC4"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC5"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC6"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC7"),
                                     QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::IoLinkDockSelector", "SCC8")};

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule = ColourWindowDefaults::oSchedule();
    schedule.nReadPauseMs = 10;
    schedule.nPollPauseMs = 15;
    schedule.nFetchPauseMs = PollPauseMs + FetchPauseMs;
    return schedule;
}

IoLinkChartWindow::Policy SensorWindow::oJostaPolicy()
{
    Policy policy = ColourWindowDefaults::oPolicy();
    policy.oProgress.nConnectLength = 1000;
    policy.oProgress.nFactoryResetLength = 1050;
    for (const char* id : {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                           "HardwareRevisionReadOnly", "VendorNameReadOnly"})
        policy.oConnect.oIdentification.append({QLatin1String(id), 5});
    // The colour shell: progress steps, live data left off after "PC -> Sensor", the channel
    // selector kept as it is across language changes.
    IoLinkShellVariant& shell = policy.oShell;
    shell.nProgressSteps = 1000;
    shell.nPcToSensorProgressSteps = 900;
    shell.bLiveDataAfterPcToSensor = false;
    for (const char* channel : kDockChannels)
        shell.oDockSelectorItems << QLatin1String(channel);
    shell.bDockSelectorRetranslated = false;
    return policy;
}

IoLinkDeviceCommand::Pacing SensorWindow::oCommandPacing(IoLinkServiceFrames::SystemCommand command)
{
    IoLinkDeviceCommand::Pacing pacing = IoLinkDeviceCommand::oPacing(command);
    if (command == IoLinkServiceFrames::SystemCommand::DeviceReset
        || command == IoLinkServiceFrames::SystemCommand::ApplicationReset)
        pacing.nClosingPauseMs = ResetRestartMs;
    return pacing;
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkChartWindow(sensor, oSchedule(), oJostaPolicy())
{
    JostaValueCodec::Context context;
    context.fTreeNumber = [this](const QString& id) { return PropertyAccess(this).nValue(id, 0); };
    context.fParameterization = [this]() { return m_nParameterization; };
    vSetValueCodec(std::make_unique<JostaValueCodec>(catalogue(), std::move(context)));
    vSetupIoLinkWindow();
    form()->actionPrint_chart_view->setVisible(false);
    // The colour window has no observation dock.
    if (observationDock()) {
        observationDock()->hide();
        observationDock()->toggleViewAction()->setVisible(false);
    }
    m_poColourTool = new ColourToolDock(this, form()->fileToolBar);

    // The channel tool bar shows the eight channels in place of the outputs.
    for (QAction* action : form()->fileToolBar->actions()) {
        if (outputCombo() && form()->fileToolBar->widgetForAction(action) == outputCombo())
            action->setVisible(false);
    }
    m_poChannelCombo = new QComboBox(this);
    m_poChannelCombo->setObjectName(QStringLiteral("channelSelection"));
    vFillChannelCombo();
    form()->outuptsComboToolBar->addWidget(m_poChannelCombo);
    form()->outuptsComboToolBar->setVisible(true);
    connect(m_poChannelCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SensorWindow::vChannelChosen);

    // Row 17 holds the channel selector of the output byte: no check box of its own.
    vPlaceDockSelector(JostaChartProfile::ChannelRow);
    connect(processDataTree(), &QTreeWidget::itemClicked, this, &SensorWindow::vOutputRowClicked);
    if (QTreeWidgetItem* row = poProcessDataItem(JostaChartProfile::ColourSpaceRow))
        row->setText(IoLinkOutputByte::StateColumn, QStringLiteral("- / -"));
    vShowValueCaptions(false);

    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(TeachReadBackMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &SensorWindow::vTeachReadBack);
    // A close while it runs asks whether to stop the teach-in.
    work()->vAddTeachTimer(m_poTeachTimer);
    vUpdateOutputDependencies();
    vShowChannel(1);
}


ChartProfile SensorWindow::oChartProfile() const
{
    return JostaChartProfile::oProfile();
}

QWidget* SensorWindow::poCreateOwnCharts()
{
    m_poColourCharts = new ColourChartTabs(JostaChartProfile::oChartSpec(), this);
    connect(m_poColourCharts, &ColourChartTabs::rgbLineDragged, this, [this](unsigned int line, double value) {
        vWriteChartThreshold(JostaChartProfile::RgbPlot, line, value);
    });
    connect(m_poColourCharts, &ColourChartTabs::secondLineDragged, this, [this](int plot, unsigned int line, double value) {
        vWriteChartThreshold(unsigned(JostaChartProfile::HuePlot + plot), line, value);
    });
    return m_poColourCharts;
}

void SensorWindow::vClearOwnCharts()
{
    if (m_poColourCharts)
        m_poColourCharts->vClear();
}

void SensorWindow::vJumpOwnCharts()
{
    if (m_poColourCharts)
        m_poColourCharts->vJumpToPlottingArea();
}

void SensorWindow::vSetChartTitles()
{
    if (!m_poColourCharts)
        return;
    // The plot titles are the chart window's texts.
    QStringList titles;
    for (const QString& title : m_poColourCharts->untranslatedTitles())
        titles << QCoreApplication::translate("CorvelSensorPlugin::Core::ChartSensorWindow", title.toLatin1().constData());
    m_poColourCharts->vSetTitles(titles);
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = QStringLiteral(KALVIO_PLUGIN_NAME);
    // The samples of the RGB curves and of the HSL plots.
    profile.oCharts = {{QStringLiteral("chartdataRGB"), JostaChartProfile::RgbPlot},
                       {QStringLiteral("chartdataHHSL"), JostaChartProfile::HuePlot}};
    ColourChartTabs* charts = m_poColourCharts;
    using Element = ChartSettingsFile::ChartElement;
    const auto rgb = [](const Element& element) { return element.nPlot == JostaChartProfile::RgbPlot; };
    profile.fChartText = [charts, rgb](const Element& element) {
        return rgb(element) ? charts->rgbText() : charts->secondText();
    };
    profile.fChartReadable = [charts, rgb](const Element& element, const std::string& text) {
        return rgb(element) ? ColourChartTabs::bRgbTextReadable(text) : charts->bSecondTextReadable(text);
    };
    profile.fTakeChartText = [this, charts, rgb](const Element& element, const std::string& text) {
        if (rgb(element) ? charts->bTakeRgbText(text) : charts->bTakeSecondText(text))
            form()->chartToolbar->setEnabled(true);
    };
    return profile;
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (property && property->propertyId() == QLatin1String("SensorRestart")) {
        vRestoreFactorySettings();
        return;
    }
    IoLinkChartWindow::prepareForDelayChange(property, value);
}

// ---------------------------------------------------------------------------------------------
// Connection

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return IoLinkAnswer::bFits(answer, IoLinkFrame::Prepare);
}

bool SensorWindow::bIdentifySensor()
{
    if (!bReadProductNameText(&m_oProductName))
        return false;
    return IoLinkProductPrefix::bMatches(m_oProductName, QString::fromStdString(sensor().id()));
}

void SensorWindow::vSensorIdentified()
{
    vTakeSensorValue(QStringLiteral("ProductNameReadOnly"), m_oProductName);
}

void SensorWindow::vWentOffline()
{
    const PropertyAccess tree(this);
    for (const char* id : kIdentificationTexts) {
        if (QtProperty* property = tree.poProperty(QLatin1String(id)))
            vSetPropertyValue(property, QStringLiteral("-"));
    }
}

void SensorWindow::vDockSelectorChosen(int index)
{
    m_nChannel = index + 1;
    if (!isOnline())
        return;
    vSendCheckStateFrames(nOutputValue());
    if (isOnline())
        vChooseChannel(index + 1);
}

// ---------------------------------------------------------------------------------------------
// Process data

int SensorWindow::nOutputValue() const
{
    const QVector<QTreeWidgetItem*> rows{poProcessDataItem(JostaChartProfile::FirstOutputRow),
                                         poProcessDataItem(JostaChartProfile::FirstOutputRow + 1),
                                         poProcessDataItem(JostaChartProfile::TeachOutputRow)};
    return outputRows().nFromRows(rows) | ((m_nChannel - 1) << 3);
}

void SensorWindow::vOutputRowClicked(QTreeWidgetItem* item, int)
{
    if (!IoLinkOutputByte::bIsOutputRow(item))
        return;
    TreeHandlingGuard quiet(this);
    const int value = nOutputValue();
    if (isOnline())
        vSendCheckStateFrames(value);
    // The teach row ticked: the sensor teaches the chosen channel; its colour is read back.
    QTreeWidgetItem* teach = poProcessDataItem(JostaChartProfile::TeachOutputRow);
    if (teach && teach->checkState(IoLinkOutputByte::CheckColumn) == Qt::Checked) {
        m_nTeachChannel = m_nChannel;
        m_poTeachTimer->start();
        vChooseChannel(m_nChannel);
    }
}

void SensorWindow::vTeachReadBack()
{
    const int channel = m_nTeachChannel;
    m_nTeachChannel = 0;
    if (!isOnline() || channel < 1)
        return;
    TreeHandlingGuard quiet(this);
    const QString colour = m_nColorMode == 1 ? QStringLiteral("HSLColorHue") : QStringLiteral("RGBColorRed");
    bReadParameter(colour + QString::number(channel), false);
    Utils::Platform::Pause::sleep(50);
    if (PropertyAccess(this).poProperty(QStringLiteral("TeachStatusReadOnly")))
        bReadParameter(QStringLiteral("TeachStatusReadOnly"), false);
    vChooseChannel(channel);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    ++m_nAnswersTaken;
    if (!isOnline())
        return;
    form()->chartToolbar->setEnabled(true);
    ColourSample sample;
    if (m_nAnswerCountdown != HiddenAnswer && ColourSample::bDecode(answer, AnswerBytes, &sample))
        vShowSample(sample);
    if (m_nAnswerCountdown == 2)
        m_nAnswerCountdown = CountdownAfterWrite;
    --m_nAnswerCountdown;
}

void SensorWindow::vShowSample(const ColourSample& sample)
{
    ++m_nSamplesShown;
    for (int k = 0; k < 3; ++k) {
        if (QTreeWidgetItem* row = poProcessDataItem(k))
            row->setText(2, QStringLiteral("  ") + QString::number(sample.anValues[k]));
    }
    const int state = IoLinkOutputByte::StateColumn;
    if (QTreeWidgetItem* row = poProcessDataItem(JostaChartProfile::ColourSpaceRow))
        row->setText(state, sample.bHsl() ? tr("HSL") : tr("  RGB"));
    const auto show = [&](int position, bool on, const char* onIcon, const char* offIcon) {
        if (QTreeWidgetItem* row = poProcessDataItem(position)) {
            ItemIcon::vSet(row, 2, QLatin1String(on ? onIcon : offIcon));
            row->setText(state, on ? tr("On") : tr("Off"));
        }
    };
    show(JostaChartProfile::DeviceStateRow, sample.bStatusBit(8), kStatusOn, kStatusOff);
    show(JostaChartProfile::TeachRow, sample.bStatusBit(9), kStatusOn, kStatusOff);
    for (int bit = 7; bit >= 0; --bit)
        show(JostaChartProfile::FirstChannelRow + bit, sample.bStatusBit(bit), kChannelOn, kChannelOff);

    if (m_nChartWarmUp > 0)
        --m_nChartWarmUp;
    if (!bStatusChecking() || m_nChartWarmUp > 0)
        return;
    m_poColourTool->vShowColour(sample.oSwatch());
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    if (sample.bHsl())
        m_poColourCharts->vAppendSecond({double(sample.anValues[0]), double(sample.anValues[1]), double(sample.anValues[2])},
                                        now);
    m_poColourCharts->vAppendRgb(sample.oRgbCurves(), now);
}

void SensorWindow::vShowValueCaptions(bool hsl)
{
    const QStringList captions = hsl ? QStringList{tr("Hue "), tr("Saturation "), tr("Lightness ")}
                                     : QStringList{tr("Red"), tr("Green"), tr("Blue")};
    for (int k = 0; k < captions.size(); ++k) {
        if (QTreeWidgetItem* row = poProcessDataItem(k))
            row->setText(0, captions.at(k));
    }
}

void SensorWindow::vResetRowTexts()
{
    const int state = IoLinkOutputByte::StateColumn;
    for (int position = JostaChartProfile::TeachRow; position < JostaChartProfile::ChannelRow; ++position) {
        QTreeWidgetItem* row = poProcessDataItem(position);
        if (!row)
            continue;
        if (position == JostaChartProfile::DeviceStateRow)
            row->setText(state, tr("OK"));
        else if (position == JostaChartProfile::FirstOutputRow)
            row->setText(state, tr("On"));
        else
            row->setText(state, tr("Off"));
    }
}

void SensorWindow::vFillChannelCombo()
{
    const int current = qMax(0, m_poChannelCombo->currentIndex());
    const bool blocked = m_poChannelCombo->blockSignals(true);
    m_poChannelCombo->clear();
    for (int k = 1; k <= ChannelCount; ++k)
        m_poChannelCombo->addItem(tr("SCC") + QLatin1Char(' ') + QString::number(k));
    m_poChannelCombo->setCurrentIndex(current);
    m_poChannelCombo->blockSignals(blocked);
}

void SensorWindow::vChannelChosen(int index)
{
    vShowChannel(index + 1);
}

void SensorWindow::vChooseChannel(int channel)
{
    if (m_poChannelCombo->currentIndex() != channel - 1)
        m_poChannelCombo->setCurrentIndex(channel - 1);
    else
        vShowChannel(channel);
}

void SensorWindow::vShowChannel(int channel)
{
    if (channel < 1 || channel > JostaRules::ChannelCount)
        return;
    const PropertyAccess tree(this);
    m_nColorMode = tree.nValue(QStringLiteral("SensorOperatingMode"), m_nColorMode);
    QtTreePropertyBrowser* browser = poPropertyBrowser();
    for (int mode = 0; mode <= 1; ++mode) {
        for (const QString& group : JostaRules::oChannelGroups(mode)) {
            vSetPropertyVisible(group, false);
            QtProperty* property = tree.poProperty(group);
            for (QtBrowserItem* item : browser && property ? browser->items(property) : QList<QtBrowserItem*>())
                browser->setExpanded(item, false);
        }
    }
    if (m_nColorMode != 0 && m_nColorMode != 1)
        return;
    const bool hsl = m_nColorMode == 1;
    vShowValueCaptions(hsl);
    for (const QString& group : JostaRules::oChannelGroups(m_nColorMode))
        vSetPropertyVisible(group, true);
    if (QtProperty* chosen = tree.poProperty(JostaRules::oChannelGroup(m_nColorMode, channel))) {
        for (QtBrowserItem* item : browser ? browser->items(chosen) : QList<QtBrowserItem*>()) {
            browser->setExpanded(item, true);
            browser->setCurrentItem(item);
        }
    }
    // The lines: the colour, the upper and the lower window edge of each component.
    const QString n = QString::number(channel);
    const char* const rgb[] = {"Red", "Green", "Blue"};
    const char* const hslNames[] = {"Hue", "Sat", "Light"};
    for (int k = 0; k < 3; ++k) {
        const QString prefix = hsl ? QStringLiteral("HSL") : QStringLiteral("RGB");
        const QString name = QLatin1String(hsl ? hslNames[k] : rgb[k]) + n;
        const int value = tree.nValue(prefix + QStringLiteral("Color") + name, 0);
        const int high = tree.nValue(prefix + QStringLiteral("WindowSizeHigh") + name, 0);
        const int low = tree.nValue(prefix + QStringLiteral("WindowSizeLow") + name, 0);
        if (hsl)
            m_poColourCharts->vPlaceSecondLines(k, value, high, low, k == 0 ? int(JostaRules::HueTop) : int(JostaRules::ColourTop));
        else
            m_poColourCharts->vPlaceRgbLines(k, value, high, low);
    }
    if (!hsl)
        m_poColourCharts->vSetRgbLinesMovable(true);
}

void SensorWindow::vShowColourSpace(int mode)
{
    m_nColorMode = mode;
    vShowValueCaptions(mode == 1);
    m_poColourCharts->vShowPage(mode == 1 ? ColourChartTabs::SecondPage : ColourChartTabs::RgbPage);
}

void SensorWindow::vUpdateOutputDependencies()
{
    const PropertyAccess tree(this);
    const auto items = [&tree](const QString& id) { return tree.nValue(id, 0); };
    for (const auto& entry : JostaRules::oVisibility(items))
        vSetPropertyVisible(entry.first, entry.second);
}

void SensorWindow::vSetSimulationLimits()
{
    QVector<IoLinkParameterLimit> limits;
    for (const QString& id : JostaRules::oSimulationValues())
        limits.append({id, 0.0, double(JostaRules::nSimulationTop(m_nColorMode)), true});
    vSetLimits(limits);
}

void SensorWindow::vResetTestValues()
{
    const PropertyAccess tree(this);
    TreeHandlingGuard quiet(this);
    for (const auto& entry : JostaRules::oTestValueReset())
        tree.vSetItem(entry.first, entry.second);
}

void SensorWindow::vApplyOfflineEditRules(QtProperty* property)
{
    const QString id = property->propertyId();
    if (JostaRules::bChangesVisibility(id))
        vUpdateOutputDependencies();
    if (id.contains(QLatin1String("SensorOperatingMode"))) {
        vShowColourSpace(PropertyAccess(this).nValue(property, m_nColorMode));
        vChooseChannel(1);
    } else if (JostaRules::bRgbWindowSize(id)) {
        vChooseChannel(JostaRules::nChannelOf(id));
    }
}

bool SensorWindow::bTakesPendingChanges(const Changes& changes)
{
    for (const auto& change : changes) {
        IoLinkServiceFrames::SystemCommand command;
        if (change.first && IoLinkDeviceCommand::bButtonCommand(change.first->propertyId(), &command)) {
            bRunDeviceCommand(command, oCommandPacing(command), DeviceCommandProgress);
            return true;
        }
    }
    return false;
}

void SensorWindow::vApplyWriteRules(QtProperty* property)
{
    const QString id = property->propertyId();
    const PropertyAccess tree(this);
    if (id == QLatin1String("SensorOperatingMode")) {
        vShowColourSpace(tree.nValue(property, m_nColorMode));
        if (bApplyDependencies()) {
            vShowChannel(m_poChannelCombo->currentIndex() + 1);
            vSetSimulationLimits();
        }
    } else if (id == QLatin1String("TestMode") && !isLoading()) {
        vResetTestValues();
    }
    if (bApplyDependencies() && tree.eKind(property) == PropertyAccess::Kind::Enum)
        vUpdateOutputDependencies();
}

void SensorWindow::vApplyKeptEditRules(const Changes&)
{
    vUpdateOutputDependencies();
    // Outside write mode the live data rests until it is switched on again or all is written.
    if (isOnline() && !form()->actionWritePermanent->isChecked() && form()->actionEnable_live_data->isChecked())
        form()->actionEnable_live_data->trigger();
}

void SensorWindow::vAfterReadAll()
{
    vUpdateOutputDependencies();
    vShowColourSpace(PropertyAccess(this).nValue(QStringLiteral("SensorOperatingMode"), m_nColorMode));
    vChooseChannel(1);
    vSetSimulationLimits();
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    if (!m_poChannelCombo)
        return;  // still being built
    vFillChannelCombo();
    vResetRowTexts();
    if (QTreeWidgetItem* row = poProcessDataItem(JostaChartProfile::ChannelRow))
        row->setText(IoLinkOutputByte::StateColumn, QString());
    vShowValueCaptions(m_nColorMode != 0);
    m_poColourTool->vRetranslate();
    processDataTree()->resizeColumnToContents(0);
}

void SensorWindow::vWindowActivated(bool active)
{
    if (active && form()->actionEnable_live_data->isChecked())
        m_poColourCharts->rgbChart()->jumpToPlottingArea();
}

QList<ChartProfile::ExportColumn> SensorWindow::oExportColumns() const
{
    // The curves of the RGB chart, or the plots of the HSL chart.
    if (m_nColorMode == 0)
        return {{tr("Red"), 0}, {tr("Green"), 1}, {tr("Blue"), 2}};
    return {{tr("Hue"), 0}, {tr("Saturation"), 1}, {tr("Lightness"), 2}};
}

const Utils::ValueOverTime* SensorWindow::poExportSamples(const ChartProfile::ExportColumn& column) const
{
    return m_nColorMode == 0 ? m_poColourCharts->poRgbCurve(column.plot) : m_poColourCharts->poSecondSeries(column.plot);
}

void SensorWindow::vBeforeReadAll()
{
    m_nAnswerCountdown = CountdownAfterRead;
}

void SensorWindow::vAfterFactoryReset()
{
    m_nAnswerCountdown = CountdownAfterRead;
}

void SensorWindow::vWriteChartThreshold(unsigned int chart, unsigned int index, double value)
{
    const int channel = m_poChannelCombo->currentIndex() + 1;
    const PropertyAccess tree(this);
    const auto values = [&tree](const QString& id) { return tree.nValue(id, 0); };
    const ColourDrag::Change change = chart == JostaChartProfile::RgbPlot
                                          ? ColourDrag::oRgb(0, index, value, channel, values)
                                          : ColourDrag::oHsl(int(chart) - JostaChartProfile::HuePlot, index, value,
                                                             channel, values);
    QtProperty* property = change.oId.isEmpty() ? nullptr : tree.poProperty(change.oId);
    if (!property)
        return;  // beyond its limit, or a parameter the tree lacks: nothing changes, nothing is sent
    DragScope scope(this);
    vWriteDraggedValue(property, change.nValue);
}

void SensorWindow::vApplyRules()
{
    vShowColourSpace(PropertyAccess(this).nValue(QStringLiteral("SensorOperatingMode"), m_nColorMode));
    vUpdateOutputDependencies();
    vChooseChannel(1);
    vSetSimulationLimits();
}

void SensorWindow::vBeforeDeviceWrite(QtProperty* property)
{
    m_nAnswerCountdown = CountdownAfterWrite;
    // An edited colour component shows its channel first (not while all is written).
    const int channel = JostaRules::nChannelOf(property->propertyId());
    if (channel > 0 && bApplyDependencies() && !JostaCodec::oTriple(property->propertyId()).isEmpty())
        vChooseChannel(channel);
}

// ---------------------------------------------------------------------------------------------
// Parameters

int SensorWindow::nFetchPauseMs(const QString& id) const
{
    const bool text = id.contains(QLatin1String("Tag")) || id.contains(QLatin1String("ReadOnly"));
    return PollPauseMs + (text ? TextFetchPauseMs : FetchPauseMs);
}

int SensorWindow::nExtraPolls(const QString& id) const
{
    return id.contains(QLatin1String("HardwareRevisionReadOnly")) || id.contains(QLatin1String("FirmwareRevisionReadOnly"))
               ? RevisionExtraPolls
               : 0;
}

bool SensorWindow::bReadByReadAll(const QString& id) const
{
    // The sensor's own texts come with the identification; one read fills every entry of its
    // parameter.
    const PropertyAccess tree(this);
    if (tree.eKind(tree.poProperty(id)) == PropertyAccess::Kind::Text && !IoLinkServiceFrames::bIsTag(id))
        return false;
    return JostaCodec::oLead(id) == id;
}

bool SensorWindow::bWrittenByWriteAll(const QString& id) const
{
    return JostaCodec::oLead(id) == id && IoLinkChartWindow::bWrittenByWriteAll(id);
}

bool SensorWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (kind == PropertyAccess::Kind::Text && !bReadsStrings() && !IoLinkServiceFrames::bIsTag(id))
        return true;  // the sensor's own texts are read with the identification
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkChartWindow::bTakeReading(property, address, fetched);  // keeps the value, says why

    const QStringList triple = JostaCodec::oTriple(id);
    if (!triple.isEmpty() || JostaCodec::bSimulation(id)) {
        QVector<int> words;
        if (!JostaCodec::bWords(fetched.oValue, &words)) {
            qInfo() << "Reading" << id << "failed: the answer holds no three values";
            return false;
        }
        const QStringList ids = JostaCodec::oTriple(JostaCodec::oLead(id));
        const bool simulation = JostaCodec::bSimulation(id);
        for (int k = 0; k < ids.size(); ++k) {
            // A component the simulation leaves alone keeps the value shown.
            if (!simulation || words.at(k) != JostaCodec::OffComponent)
                vTakeSensorValue(ids.at(k), words.at(k));
        }
        if (JostaCodec::bSimulation(id)) {
            const QStringList switches = JostaCodec::oSimulationSwitches();
            for (int k = 0; k < switches.size(); ++k)
                vTakeSensorValue(switches.at(k), words.at(k) == JostaCodec::OffComponent ? 0 : 1);
        }
        return true;
    }
    if (JostaCodec::bTestOutput(id)) {
        QVector<int> items;
        if (!JostaCodec::bTestItems(fetched.oValue, &items)) {
            qInfo() << "Reading" << id << "failed: the answer holds no eight test outputs";
            return false;
        }
        const QStringList outputs = JostaCodec::oTestOutputs();
        for (int k = 0; k < outputs.size(); ++k)
            vTakeSensorValue(outputs.at(k), items.at(k));
        return true;
    }
    if (kind != PropertyAccess::Kind::Enum)
        return IoLinkChartWindow::bTakeReading(property, address, fetched);

    const int value = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
    int item = JostaCodec::nItemFromDevice(id, value);
    if (id == QLatin1String("SensorParameterization")) {
        m_nParameterization = value;
        item = JostaCodec::nParameterizationBit(value);
    } else if (id == QLatin1String("SensorOperatingMode")) {
        vShowColourSpace(value);
    }
    vTakeSensorValue(id, item);
    return true;
}

void SensorWindow::vAfterWrite(QtProperty* property, qint64 number)
{
    const QString id = property->propertyId();
    if (id == QLatin1String("SensorParameterization"))
        m_nParameterization = int(number);
    else if (id == QLatin1String("SensorOperatingMode")) {
        vShowColourSpace(int(number));
    } else if (id.contains(QLatin1String("TEACHBUTTON")) && id.back().isDigit()) {
        // The taught colour is read back once the sensor has it.
        m_nTeachChannel = id.back().digitValue();
        m_poTeachTimer->start();
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
