// The colour sensor window's register reads and writes, its threshold windows, window sizes,
// teach and assignment values.
#include "SensorWindow.h"

#include "FennoColourCharts.h"
#include "FennoCommands.h"
#include "FennoTreeTable.h"
#include "FennoWindowParts.h"
#include "HSLManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

using namespace FennoWindowParts;

// ---------------------------------------------------------------------------------------------
// Register operations

bool SensorWindow::bReadEntry(int entry)
{
    const SessionExchange::Reply reply = m_poExchange->oRead(QString::number(entry));
    if (!reply.bDone())
        return false;
    vSetEntryValue(entry, reply.oValue);
    return true;
}

bool SensorWindow::bWriteEntry(int entry, const QVariant& value)
{
    if (m_poSession->eWrite(QString::number(entry), value) != DeviceSession::Written::Done)
        return false;
    vSetEntryValue(entry, value);
    return true;
}

bool SensorWindow::bReadExpertMenu()
{
    return bReadEntry(FennoCommands::ExpertMenu);
}

bool SensorWindow::bReadPinConfiguration(char output)
{
    const AsciiAnswer answer = m_poExchange->oExchange(FennoCommands::oReadPinConfiguration(output));
    if (!answer.bValid())
        return false;
    int digits[5];
    for (int i = 0; i < 5; ++i) {
        digits[i] = FennoCommands::nDecimalAt(answer.payload(), std::size_t(6 + i));
        if (digits[i] < 0)
            return false;
    }
    const int k = output - '1';
    if (digits[1] != 0) {
        vSetEntryValue(FennoCommands::PinFunction1 + k, digits[1] + 3);
        vSetEntryValue(FennoCommands::InputMode, digits[4]);
    } else {
        vSetEntryValue(FennoCommands::PinFunction1 + k, digits[0]);
        vSetEntryValue(FennoCommands::NoNc1 + k, digits[3]);
        vSetEntryValue(FennoCommands::NpnPnp1 + k, digits[2]);
    }
    return true;
}

bool SensorWindow::bReadSwitchingDelays(char output)
{
    const int k = output - '1';
    const std::vector<AsciiAnswer> answers = m_poExchange->oExchange(
        {FennoCommands::oReadSwitchingDelay(true, output), FennoCommands::oReadSwitchingDelay(false, output)});
    bool both = true;
    for (int i = 0; i < 2; ++i) {
        const int value = answers[std::size_t(i)].bValid() ? FennoCommands::nHexAt(answers[std::size_t(i)].payload(), 7, 4) : -1;
        if (value < 0) {
            both = false;
            continue;
        }
        vSetEntryValue((i == 0 ? FennoCommands::OnDelay1 : FennoCommands::OffDelay1) + k, value);
    }
    return both;
}

bool SensorWindow::bReadImpulseLength(char output)
{
    return bReadEntry(FennoCommands::Impulse1 + (output - '1'));
}

bool SensorWindow::bReadSenderLight()
{
    return bReadEntry(FennoCommands::SenderLight);
}

bool SensorWindow::bReadFilter()
{
    return bReadEntry(FennoCommands::Filter);
}

void SensorWindow::vSetModeTabs(int sensorCode)
{
    if (m_nFirmwareCode < 19) {
        m_poChartSelector->setTabEnabled(kHslTab, true);
        m_poChartSelector->setTabEnabled(kRgbTab, true);
        return;
    }
    m_poChartSelector->setTabEnabled(kHslTab, false);
    m_poChartSelector->setTabEnabled(kRgbTab, false);
    const int tab = sensorCode == 0 ? kHslTab : kRgbTab;
    m_poChartSelector->setTabEnabled(tab, true);
    m_poChartSelector->setCurrentIndex(tab);
}

bool SensorWindow::bReadOperationMode()
{
    const AsciiAnswer answer = m_poExchange->oExchange(FennoCommands::oReadOperationMode());
    const int code = answer.bValid() ? FennoCommands::nHexAt(answer.payload(), 5, 1) : -1;
    const int item = FennoCommands::nModeItem(code, m_nFirmwareCode);
    if (code < 0 || item < 0)
        return false;
    vSetModeTabs(code);
    vSetEntryValue(FennoCommands::OperationMode, item);
    m_nOperationMode = item;
    return true;
}


bool SensorWindow::bWritePinConfiguration(char output, int function, int inputFunction, int npnPnp, int noNc,
                                          int inputMode)
{
    const AsciiAnswer answer = m_poExchange->oExchange(
        FennoCommands::oWritePinConfiguration(output, function, inputFunction, npnPnp, noNc, inputMode));
    return answer.bValid();
}

bool SensorWindow::bWriteSwitchingDelay(bool on, char output, double value)
{
    return bWriteEntry((on ? FennoCommands::OnDelay1 : FennoCommands::OffDelay1) + (output - '1'), value);
}

bool SensorWindow::bWriteImpulseLength(char output, double value)
{
    return bWriteEntry(FennoCommands::Impulse1 + (output - '1'), value);
}

bool SensorWindow::bWriteSenderLight(int value)
{
    return bWriteEntry(FennoCommands::SenderLight, value);
}

bool SensorWindow::bWriteOperationMode(int mode)
{
    return bWriteEntry(FennoCommands::OperationMode, mode);
}

bool SensorWindow::bWriteFilter(int value)
{
    return bWriteEntry(FennoCommands::Filter, value);
}


// ---------------------------------------------------------------------------------------------
// Thresholds, window sizes, teach and assignment values

namespace {

// Every answer of a frame of writes was the echo of its request.
bool allEchoed(const std::vector<AsciiAnswer>& answers)
{
    return std::all_of(answers.begin(), answers.end(), [](const AsciiAnswer& answer) { return answer.bValid(); });
}

} // namespace

bool SensorWindow::bReadThresholdPairs(char output, const std::string& channels, int first)
{
    std::vector<AsciiRequest> requests;
    for (char channel : channels)
        requests.push_back(FennoCommands::oReadThreshold(output, channel));
    const std::vector<AsciiAnswer> answers = m_poExchange->oExchange(requests);
    if (answers.empty() || !answers.front().bMatched())
        return false;
    const unsigned n = unsigned(output - '0');
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string pair = FennoCommands::oPairOf(answers[i]);
        if (!pair.empty())
            m_poThresholds->setFromHexString(n, Utils::ThresholdsData::Component(first + int(i)), pair);
    }
    return true;
}

bool SensorWindow::readThresholds(char output)
{
    if (!bReadThresholdPairs(output, "RGBSL", Utils::ThresholdsData::HueRed))
        return false;
    const int k = output - '1';
    if (m_poOutputCombo->currentIndex() == k)
        slotCurrentOutputChanged(k);
    else
        m_poOutputCombo->setCurrentIndex(k);
    return true;
}

bool SensorWindow::readThresholdsRGB(char output)
{
    if (!bReadThresholdPairs(output, std::string(kColours, sizeof kColours), Utils::ThresholdsData::Red))
        return false;
    const unsigned n = unsigned(output - '0');
    const int k = output - '1';
    if (m_poOutputCombo->currentIndex() != k) {
        m_poOutputCombo->setCurrentIndex(k);
    } else {
        if (m_nFirmwareCode > 18)
            updateRGBThresholds(int(n));
        updateChartThresholds(int(n));
    }
    return true;
}

bool SensorWindow::setThresholds(char output, int kind)
{
    if (m_poTree->nValue(FennoTreeTable::OperationMode) != 1)
        return true;
    using Component = Utils::ThresholdsData::Component;
    const unsigned n = unsigned(output - '0');
    std::vector<AsciiRequest> requests;
    if (kind == 0) {
        for (int c = 0; c < 3; ++c)
            requests.push_back(FennoCommands::oWriteThreshold(
                output, kColours[c], m_poThresholds->toHexString(n, Component(Utils::ThresholdsData::HueRed + c))));
    } else {
        const Component component = kind == 1 ? Utils::ThresholdsData::Saturation : Utils::ThresholdsData::Lightness;
        requests.push_back(FennoCommands::oWriteThreshold(output, kind == 1 ? 'S' : 'L', m_poThresholds->toHexString(n, component)));
    }
    return allEchoed(m_poExchange->oExchange(requests));
}

bool SensorWindow::setThresholdsRGB(char output, int colour)
{
    const unsigned n = unsigned(output - '0');
    const auto component = Utils::ThresholdsData::Component(Utils::ThresholdsData::Red + colour);
    return m_poExchange->oExchange(FennoCommands::oWriteThreshold(output, kColours[colour], m_poThresholds->toHexString(n, component)))
        .bValid();
}

int SensorWindow::nReadWindowSize(char output, char reg)
{
    return FennoCommands::nWindowSizeOf(m_poExchange->oExchange(FennoCommands::oReadWindowSize(output, reg)));
}

bool SensorWindow::bWriteWindowSize(char output, char reg, int value)
{
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteWindowSize(output, reg, value, &problem);
    return request.bValid() && m_poExchange->oExchange(request).bValid();
}

int SensorWindow::nReadRgbWindowSize(char output, char colour)
{
    return FennoCommands::nColourValueOf(m_poExchange->oExchange(FennoCommands::oReadRgbWindowSize(output, colour)));
}

bool SensorWindow::bWriteRgbWindowSize(char output, char reg, char colour, int value)
{
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteRgbWindowSize(output, reg, colour, value, &problem);
    return request.bValid() && m_poExchange->oExchange(request).bValid();
}

bool SensorWindow::bReadHslWindowSizes(char output)
{
    const int k = output - '1';
    QList<QPair<int, int>> values;
    int smallest = -1;
    bool all = true;
    for (int channel = 0; channel < 3; ++channel) {
        const int size = nReadWindowSize(output, char('c' + channel));
        // An unanswered read keeps what the tree shows.
        if (size < 0) {
            all = false;
            continue;
        }
        values << qMakePair(FennoTreeTable::HueWindow1 + 6 * channel + 3 + k, size)
               << qMakePair(FennoTreeTable::HueWindow1 + 6 * channel + k, FennoTreeTable::nChannelItem(size));
        smallest = smallest < 0 ? size : std::min(smallest, size);
    }
    if (all)
        values << qMakePair(FennoTreeTable::WindowSize1 + 3 + k, smallest)
               << qMakePair(FennoTreeTable::WindowSize1 + k, FennoTreeTable::nWindowItem(smallest));
    vSetQuietly(values);
    return all;
}

bool SensorWindow::bReadRgbWindowSizes(char output)
{
    if (m_poTree->nValue(FennoTreeTable::OperationMode) != 0)
        return true;
    const int k = output - '1';
    const bool expert = m_poTree->nValue(FennoTreeTable::ExpertMenu) != 0;
    QList<QPair<int, int>> values;
    bool all = true;
    for (int c = 0; c < 3; ++c) {
        const int size = nReadRgbWindowSize(output, kColours[c]);
        if (size < 0) {
            all = false;
            continue;
        }
        values << qMakePair(FennoTreeTable::RedWindow1 + 9 + 3 * c + k, size)
               << qMakePair(FennoTreeTable::RedWindow1 + 3 * c + k, FennoTreeTable::nChannelItem(size));
        if (c == 2 && !expert)
            values << qMakePair(FennoTreeTable::WindowSize1 + 3 + k, size)
                   << qMakePair(FennoTreeTable::WindowSize1 + k, FennoTreeTable::nWindowItem(size));
    }
    vSetQuietly(values);
    return all;
}

bool SensorWindow::bTeachWindow(char output, int kind)
{
    if (!m_poExchange->oExchange(FennoCommands::oTeachWindow(output, kind)).bValid())
        return false;
    if (!bRgbDetection()) {
        bReadHslWindowSizes(output);
        return readThresholds(output);
    }
    bReadRgbWindowSizes(output);
    return readThresholdsRGB(output);
}

bool SensorWindow::bTeachAssignment(char output)
{
    if (!m_poExchange->oExchange(FennoCommands::oTeachAssignment(output)).bValid())
        return false;
    vReadAssignmentValues(output);
    return true;
}

int SensorWindow::nReadAssignmentValue(char output, char colour)
{
    return FennoCommands::nColourValueOf(m_poExchange->oExchange(FennoCommands::oReadAssignmentValue(output, colour)));
}

void SensorWindow::vReadAssignmentValues(char output)
{
    if (m_nFirmwareCode < 19 || m_poTree->nValue(FennoTreeTable::OperationMode) < 2)
        return;
    const unsigned n = unsigned(output - '0');
    for (int c = 0; c < 3; ++c) {
        const int value = nReadAssignmentValue(output, kColours[c]);
        const int component = Utils::ThresholdsData::Red + c;
        Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(component);
        // An unanswered read keeps the value held.
        if (!marks || value < 0)
            continue;
        // One upper mark per colour, no lower bound.
        m_poThresholds->setHigh(n, Utils::ThresholdsData::Component(component), value, false, false);
        marks->setUpperMark(value);
        m_poThresholds->setLow(n, Utils::ThresholdsData::Component(component), -100000, false, true);
        marks->setLowerMark(-100000);
        marks->enableLowerMark(false);
        marks->setWindowSizeVisible(false);
        if (c == 0)
            marks->showLowerMark(false);
    }
}

bool SensorWindow::bWriteAssignmentValue(char output, char colour, int value)
{
    if (m_nFirmwareCode <= 18 || m_poTree->nValue(FennoTreeTable::OperationMode) <= 1)
        return false;
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteAssignmentValue(output, colour, value, &problem);
    return request.bValid() && m_poExchange->oExchange(request).bValid();
}

void SensorWindow::updateRGBThresholds(int output)
{
    m_poCharts->vShowRgbOutput(*m_poThresholds, output);
}

void SensorWindow::updateChartThresholds(int output)
{
    m_poCharts->vShowHslOutput(*m_poThresholds, output);
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    if (m_nFirmwareCode > 18)
        updateRGBThresholds(index + 1);
    updateChartThresholds(index + 1);
}

void SensorWindow::vRgbMarkMoved(int colour, unsigned int mark, double value, bool fromTree)
{
    if (!m_bConnected)
        return;
    using Component = Utils::ThresholdsData::Component;
    const bool expert = m_poTree->nValue(FennoTreeTable::ExpertMenu) != 0;
    const auto component = Component(Utils::ThresholdsData::Red + colour);
    int output = int(value);
    if (!fromTree) {
        output = m_poOutputCombo->currentIndex() + 1;
        if (mark != 0)
            m_poThresholds->setHigh(unsigned(output), component, value, false, false);
        else
            m_poThresholds->setLow(unsigned(output), component, value, false, false);
    }
    if (output < 1 || output > 3)
        return;
    const int k = output - 1;
    // An assignment value is one upper mark: it alone goes to the sensor.
    if (m_nFirmwareCode > 18 && m_poTree->nValue(FennoTreeTable::OperationMode) > 1) {
        bWriteAssignmentValue(outputChar(k), kColours[colour], int(value));
        return;
    }
    SessionWork::Scope working(work(), SessionWork::oWriting());
    setThresholdsRGB(outputChar(k), colour);
    updateRGBThresholds(output);
    const int half = int((m_poThresholds->high(unsigned(output), component) - m_poThresholds->low(unsigned(output), component)) * 0.5);
    const int window = expert ? FennoTreeTable::RedWindow1 + 3 * colour + k : FennoTreeTable::WindowSize1 + k;
    vSetQuietly({{window, FennoTreeTable::nChannelItem(half)}});
    // The size's own change goes out as a typed one, after the send delay.
    m_poTree->vSetValue(FennoTreeTable::nSizeOf(window), half);
    if (fromTree)
        bWriteRgbWindowSize(outputChar(k), 'b', kColours[colour], half);
}

void SensorWindow::vHslMarkMoved(int component, unsigned int mark, double value, bool fromTree)
{
    using Component = Utils::ThresholdsData::Component;
    const auto own = Component(component);
    int output = int(value);
    if (!fromTree) {
        output = m_poOutputCombo->currentIndex() + 1;
        if (mark != 0)
            m_poThresholds->setHigh(unsigned(output), own, value, false, false);
        else
            m_poThresholds->setLow(unsigned(output), own, value, false, false);
    }
    const unsigned n = unsigned(output);
    const bool hue = component <= Utils::ThresholdsData::HueBlue;
    if (hue) {
        // The other two hue windows take the same width around their own centres.
        const int width = int(m_poThresholds->high(n, own) - m_poThresholds->low(n, own)) / 2;
        for (int other = Utils::ThresholdsData::HueRed; other <= Utils::ThresholdsData::HueBlue; ++other) {
            if (other == component)
                continue;
            const auto moved = Component(other);
            const int centre = int(m_poThresholds->low(n, moved) + (m_poThresholds->high(n, moved) - m_poThresholds->low(n, moved)) * 0.5);
            m_poThresholds->setHigh(n, moved, centre + width, false, false);
            m_poThresholds->setLow(n, moved, centre - width, false, false);
        }
    }
    SessionWork::Scope working(work(), SessionWork::oWriting());
    const int kind = hue ? 0 : component - Utils::ThresholdsData::Saturation + 1;
    if (component == Utils::ThresholdsData::HueRed || !hue) {
        setThresholds(char('0' + output), kind);
        updateChartThresholds(output);
    } else {
        updateChartThresholds(output);
        setThresholds(char('0' + output), kind);
    }
    if (output < 1 || output > 3)
        return;
    const int k = output - 1;
    const double half = (m_poThresholds->high(n, own) - m_poThresholds->low(n, own)) * 0.5;
    if (m_poTree->nValue(FennoTreeTable::ExpertMenu) == 0) {
        m_poTree->vSetValue(FennoTreeTable::WindowSize1 + 3 + k, int(half));
        return;
    }
    const int window = FennoTreeTable::HueWindow1 + 6 * kind + k;
    vSetQuietly({{window, FennoTreeTable::nChannelItem(int(half))}});
    m_poTree->vSetValue(FennoTreeTable::nSizeOf(window), int(half));
    // The second and third hue windows have no register of their own.
    if (fromTree && (component == Utils::ThresholdsData::HueRed || !hue)) {
        const char output3 = outputChar(k);
        if (bWriteWindowSize(output3, char('c' + kind), int(half)) && component == Utils::ThresholdsData::Lightness)
            readThresholds(output3);
    }
}

void SensorWindow::vDataReceived(const QString& text)
{
    if (text.isEmpty())
        return;
    m_oReceiveBuffer += text;
    emit vDataBufferUpdated();
}

} // namespace Core
} // namespace CorvelSensorPlugin
