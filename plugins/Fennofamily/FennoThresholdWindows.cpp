#include "FennoThresholdWindows.h"

#include "FennoColourCharts.h"
#include "FennoCommands.h"
#include "FennoTreeTable.h"
#include "FennoWindowParts.h"
#include "SensorWindow.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QComboBox>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

using namespace FennoWindowParts;

FennoThresholdWindows::FennoThresholdWindows(SensorWindow* window)
    : QObject(window)
    , m_oWindow(*window)
    , m_poModel(std::make_unique<Utils::ThresholdDataManager>())
{
    m_poModel->setOutputs(3);
}

FennoThresholdWindows::~FennoThresholdWindows() = default;

AsciiSessionExchange& FennoThresholdWindows::exchange() const
{
    return *m_oWindow.exchange();
}

void FennoThresholdWindows::vRefresh()
{
    SessionWork::Scope working(m_oWindow.work(), SessionWork::oReading());
    for (int k = 2; k >= 0 && m_oWindow.nFirmwareCode() > 18; --k)
        readThresholdsRGB(outputChar(k));
    for (int k = 2; k >= 0; --k)
        readThresholds(outputChar(k));
    for (int k = 2; k >= 0; --k)
        bReadHslWindowSizes(outputChar(k));
    for (int k = 2; k >= 0 && m_oWindow.nFirmwareCode() >= 19; --k)
        bReadRgbWindowSizes(outputChar(k));
}

namespace {

// Every answer of a frame of writes was the echo of its request.
bool allEchoed(const std::vector<AsciiAnswer>& answers)
{
    return std::all_of(answers.begin(), answers.end(), [](const AsciiAnswer& answer) { return answer.bValid(); });
}

} // namespace

bool FennoThresholdWindows::bReadThresholdPairs(char output, const std::string& channels, int first)
{
    std::vector<AsciiRequest> requests;
    for (char channel : channels)
        requests.push_back(FennoCommands::oReadThreshold(output, channel));
    const std::vector<AsciiAnswer> answers = exchange().oExchange(requests);
    if (answers.empty() || !answers.front().bMatched())
        return false;
    const unsigned n = unsigned(output - '0');
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string pair = FennoCommands::oPairOf(answers[i]);
        if (!pair.empty())
            m_poModel->setFromHexString(n, Utils::ThresholdsData::Component(first + int(i)), pair);
    }
    return true;
}

bool FennoThresholdWindows::readThresholds(char output)
{
    if (!bReadThresholdPairs(output, "RGBSL", Utils::ThresholdsData::HueRed))
        return false;
    const int k = output - '1';
    if (m_oWindow.outputCombo()->currentIndex() == k)
        vShowChosenOutput(k);
    else
        m_oWindow.outputCombo()->setCurrentIndex(k);
    return true;
}

bool FennoThresholdWindows::readThresholdsRGB(char output)
{
    if (!bReadThresholdPairs(output, std::string(kColours, sizeof kColours), Utils::ThresholdsData::Red))
        return false;
    const unsigned n = unsigned(output - '0');
    const int k = output - '1';
    if (m_oWindow.outputCombo()->currentIndex() != k) {
        m_oWindow.outputCombo()->setCurrentIndex(k);
    } else {
        if (m_oWindow.nFirmwareCode() > 18)
            updateRGBThresholds(int(n));
        updateChartThresholds(int(n));
    }
    return true;
}

bool FennoThresholdWindows::setThresholds(char output, int kind)
{
    if (m_oWindow.tree()->nValue(FennoTreeTable::OperationMode) != 1)
        return true;
    using Component = Utils::ThresholdsData::Component;
    const unsigned n = unsigned(output - '0');
    std::vector<AsciiRequest> requests;
    if (kind == 0) {
        for (int c = 0; c < 3; ++c)
            requests.push_back(FennoCommands::oWriteThreshold(
                output, kColours[c], m_poModel->toHexString(n, Component(Utils::ThresholdsData::HueRed + c))));
    } else {
        const Component component = kind == 1 ? Utils::ThresholdsData::Saturation : Utils::ThresholdsData::Lightness;
        requests.push_back(FennoCommands::oWriteThreshold(output, kind == 1 ? 'S' : 'L', m_poModel->toHexString(n, component)));
    }
    return allEchoed(exchange().oExchange(requests));
}

bool FennoThresholdWindows::setThresholdsRGB(char output, int colour)
{
    const unsigned n = unsigned(output - '0');
    const auto component = Utils::ThresholdsData::Component(Utils::ThresholdsData::Red + colour);
    return exchange().oExchange(FennoCommands::oWriteThreshold(output, kColours[colour], m_poModel->toHexString(n, component)))
        .bValid();
}

int FennoThresholdWindows::nReadWindowSize(char output, char reg)
{
    return FennoCommands::nWindowSizeOf(exchange().oExchange(FennoCommands::oReadWindowSize(output, reg)));
}

bool FennoThresholdWindows::bWriteWindowSize(char output, char reg, int value)
{
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteWindowSize(output, reg, value, &problem);
    return request.bValid() && exchange().oExchange(request).bValid();
}

int FennoThresholdWindows::nReadRgbWindowSize(char output, char colour)
{
    return FennoCommands::nColourValueOf(exchange().oExchange(FennoCommands::oReadRgbWindowSize(output, colour)));
}

bool FennoThresholdWindows::bWriteRgbWindowSize(char output, char reg, char colour, int value)
{
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteRgbWindowSize(output, reg, colour, value, &problem);
    return request.bValid() && exchange().oExchange(request).bValid();
}

bool FennoThresholdWindows::bReadHslWindowSizes(char output)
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
    m_oWindow.vSetQuietly(values);
    return all;
}

bool FennoThresholdWindows::bReadRgbWindowSizes(char output)
{
    if (m_oWindow.tree()->nValue(FennoTreeTable::OperationMode) != 0)
        return true;
    const int k = output - '1';
    const bool expert = m_oWindow.tree()->nValue(FennoTreeTable::ExpertMenu) != 0;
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
    m_oWindow.vSetQuietly(values);
    return all;
}

bool FennoThresholdWindows::bTeachWindow(char output, int kind)
{
    if (!exchange().oExchange(FennoCommands::oTeachWindow(output, kind)).bValid())
        return false;
    if (!m_oWindow.bRgbDetection()) {
        bReadHslWindowSizes(output);
        return readThresholds(output);
    }
    bReadRgbWindowSizes(output);
    return readThresholdsRGB(output);
}

bool FennoThresholdWindows::bTeachAssignment(char output)
{
    if (!exchange().oExchange(FennoCommands::oTeachAssignment(output)).bValid())
        return false;
    vReadAssignmentValues(output);
    return true;
}

int FennoThresholdWindows::nReadAssignmentValue(char output, char colour)
{
    return FennoCommands::nColourValueOf(exchange().oExchange(FennoCommands::oReadAssignmentValue(output, colour)));
}

void FennoThresholdWindows::vReadAssignmentValues(char output)
{
    if (m_oWindow.nFirmwareCode() < 19 || m_oWindow.tree()->nValue(FennoTreeTable::OperationMode) < 2)
        return;
    const unsigned n = unsigned(output - '0');
    for (int c = 0; c < 3; ++c) {
        const int value = nReadAssignmentValue(output, kColours[c]);
        const int component = Utils::ThresholdsData::Red + c;
        Utils::ThresholdWindowWidget* marks = m_oWindow.charts()->poMarks(component);
        // An unanswered read keeps the value held.
        if (!marks || value < 0)
            continue;
        // One upper mark per colour, no lower bound.
        m_poModel->setHigh(n, Utils::ThresholdsData::Component(component), value, false, false);
        marks->setUpperMark(value);
        m_poModel->setLow(n, Utils::ThresholdsData::Component(component), -100000, false, true);
        marks->setLowerMark(-100000);
        marks->enableLowerMark(false);
        marks->setWindowSizeVisible(false);
        if (c == 0)
            marks->showLowerMark(false);
    }
}

bool FennoThresholdWindows::bWriteAssignmentValue(char output, char colour, int value)
{
    if (m_oWindow.nFirmwareCode() <= 18 || m_oWindow.tree()->nValue(FennoTreeTable::OperationMode) <= 1)
        return false;
    QString problem;
    const AsciiRequest request = FennoCommands::oWriteAssignmentValue(output, colour, value, &problem);
    return request.bValid() && exchange().oExchange(request).bValid();
}

void FennoThresholdWindows::updateRGBThresholds(int output)
{
    m_oWindow.charts()->vShowRgbOutput(*m_poModel, output);
}

void FennoThresholdWindows::updateChartThresholds(int output)
{
    m_oWindow.charts()->vShowHslOutput(*m_poModel, output);
}

void FennoThresholdWindows::vShowChosenOutput(int index)
{
    if (m_oWindow.nFirmwareCode() > 18)
        updateRGBThresholds(index + 1);
    updateChartThresholds(index + 1);
}

void FennoThresholdWindows::vRgbMarkMoved(int colour, unsigned int mark, double value, bool fromTree)
{
    if (!m_oWindow.bConnected())
        return;
    using Component = Utils::ThresholdsData::Component;
    const bool expert = m_oWindow.tree()->nValue(FennoTreeTable::ExpertMenu) != 0;
    const auto component = Component(Utils::ThresholdsData::Red + colour);
    int output = int(value);
    if (!fromTree) {
        output = m_oWindow.outputCombo()->currentIndex() + 1;
        if (mark != 0)
            m_poModel->setHigh(unsigned(output), component, value, false, false);
        else
            m_poModel->setLow(unsigned(output), component, value, false, false);
    }
    if (output < 1 || output > 3)
        return;
    const int k = output - 1;
    // An assignment value is one upper mark: it alone goes to the sensor.
    if (m_oWindow.nFirmwareCode() > 18 && m_oWindow.tree()->nValue(FennoTreeTable::OperationMode) > 1) {
        bWriteAssignmentValue(outputChar(k), kColours[colour], int(value));
        return;
    }
    SessionWork::Scope working(m_oWindow.work(), SessionWork::oWriting());
    setThresholdsRGB(outputChar(k), colour);
    updateRGBThresholds(output);
    const int half = int((m_poModel->high(unsigned(output), component) - m_poModel->low(unsigned(output), component)) * 0.5);
    const int window = expert ? FennoTreeTable::RedWindow1 + 3 * colour + k : FennoTreeTable::WindowSize1 + k;
    m_oWindow.vSetQuietly({{window, FennoTreeTable::nChannelItem(half)}});
    // The size's own change goes out as a typed one, after the send delay.
    m_oWindow.tree()->vSetValue(FennoTreeTable::nSizeOf(window), half);
    if (fromTree)
        bWriteRgbWindowSize(outputChar(k), 'b', kColours[colour], half);
}

void FennoThresholdWindows::vHslMarkMoved(int component, unsigned int mark, double value, bool fromTree)
{
    using Component = Utils::ThresholdsData::Component;
    const auto own = Component(component);
    int output = int(value);
    if (!fromTree) {
        output = m_oWindow.outputCombo()->currentIndex() + 1;
        if (mark != 0)
            m_poModel->setHigh(unsigned(output), own, value, false, false);
        else
            m_poModel->setLow(unsigned(output), own, value, false, false);
    }
    const unsigned n = unsigned(output);
    const bool hue = component <= Utils::ThresholdsData::HueBlue;
    if (hue) {
        // The other two hue windows take the same width around their own centres.
        const int width = int(m_poModel->high(n, own) - m_poModel->low(n, own)) / 2;
        for (int other = Utils::ThresholdsData::HueRed; other <= Utils::ThresholdsData::HueBlue; ++other) {
            if (other == component)
                continue;
            const auto moved = Component(other);
            const int centre = int(m_poModel->low(n, moved) + (m_poModel->high(n, moved) - m_poModel->low(n, moved)) * 0.5);
            m_poModel->setHigh(n, moved, centre + width, false, false);
            m_poModel->setLow(n, moved, centre - width, false, false);
        }
    }
    SessionWork::Scope working(m_oWindow.work(), SessionWork::oWriting());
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
    const double half = (m_poModel->high(n, own) - m_poModel->low(n, own)) * 0.5;
    if (m_oWindow.tree()->nValue(FennoTreeTable::ExpertMenu) == 0) {
        m_oWindow.tree()->vSetValue(FennoTreeTable::WindowSize1 + 3 + k, int(half));
        return;
    }
    const int window = FennoTreeTable::HueWindow1 + 6 * kind + k;
    m_oWindow.vSetQuietly({{window, FennoTreeTable::nChannelItem(int(half))}});
    m_oWindow.tree()->vSetValue(FennoTreeTable::nSizeOf(window), int(half));
    // The second and third hue windows have no register of their own.
    if (fromTree && (component == Utils::ThresholdsData::HueRed || !hue)) {
        const char output3 = outputChar(k);
        if (bWriteWindowSize(output3, char('c' + kind), int(half)) && component == Utils::ThresholdsData::Lightness)
            readThresholds(output3);
    }
}

SessionExchange::Reply FennoThresholdWindows::oApplyWindowSize(int entry, int value)
{
    CodedTree& tree = *m_oWindow.tree();
    const bool rgb = m_oWindow.bRgbDetection();
    // The output's "Windows Size" and its "Size".
    if (entry < FennoTreeTable::WindowSize1 + 6) {
        const bool preset = entry < FennoTreeTable::WindowSize1 + 3;
        const int k = (entry - FennoTreeTable::WindowSize1) % 3;
        const char output = outputChar(k);
        int size = value;
        if (preset) {
            size = FennoTreeTable::nWindowPreset(value);
            if (rgb && size < 0)
                size = value;
            if (!rgb && size < 1)
                return done();
        }
        QList<QPair<int, int>> follow;
        if (preset && !rgb)
            follow << qMakePair(FennoTreeTable::WindowSize1 + 3 + k, size);
        if (rgb) {
            for (int c = 0; c < 3; ++c) {
                follow << qMakePair(FennoTreeTable::RedWindow1 + 9 + 3 * c + k, size);
                if (!preset)
                    follow << qMakePair(FennoTreeTable::RedWindow1 + 3 * c + k, FennoTreeTable::nChannelItem(size));
            }
            m_oWindow.vSetQuietly(follow);
            bool written = true;
            for (char colour : kColours)
                written = bWriteRgbWindowSize(output, 'c', colour, size) && written;
            return done(written && readThresholdsRGB(output));
        }
        // The output's size is each of its channels' size.
        for (int channel = 0; channel < 3; ++channel) {
            follow << qMakePair(FennoTreeTable::HueWindow1 + 3 + 6 * channel + k, size);
            follow << qMakePair(FennoTreeTable::HueWindow1 + 6 * channel + k, FennoTreeTable::nChannelItem(size));
        }
        if (!preset)
            follow << qMakePair(FennoTreeTable::WindowSize1 + k, FennoTreeTable::nWindowItem(size));
        m_oWindow.vSetQuietly(follow);
        return done(bWriteWindowSize(output, 'b', size) && readThresholds(output));
    }
    // H, S and L: 20 to 37, each channel a preset row and a size row of three outputs.
    if (entry < FennoTreeTable::NpnPnp1) {
        if (rgb)
            return done(entry - FennoTreeTable::HueWindow1 < 3 || (entry - FennoTreeTable::HueWindow1) % 6 < 3);
        const int channel = (entry - FennoTreeTable::HueWindow1) / 6;
        const bool preset = (entry - FennoTreeTable::HueWindow1) % 6 < 3;
        const int k = (entry - FennoTreeTable::HueWindow1) % 3;
        const int sizeEntry = FennoTreeTable::HueWindow1 + 6 * channel + 3 + k;
        if (preset) {
            // The size row's own change follows, through the send delay.
            const int size = FennoTreeTable::nChannelPreset(value);
            if (size >= 1)
                tree.vSetValue(sizeEntry, size);
            return done();
        }
        int smallest = value;
        for (int other = 0; other < 3; ++other) {
            if (other != channel)
                smallest = std::min(smallest, tree.nValue(FennoTreeTable::HueWindow1 + 6 * other + 3 + k));
        }
        m_oWindow.vSetQuietly({{FennoTreeTable::WindowSize1 + 3 + k, smallest},
                     {FennoTreeTable::WindowSize1 + k, FennoTreeTable::nWindowItem(smallest)},
                     {FennoTreeTable::HueWindow1 + 6 * channel + k, FennoTreeTable::nChannelItem(value)}});
        const char output = outputChar(k);
        return done(bWriteWindowSize(output, char('c' + channel), value) && readThresholds(output));
    }
    // R, G and B: 68 to 76 the presets, 77 to 85 the sizes (colour by three, output within).
    if (!rgb)
        return done();
    const bool preset = entry < FennoTreeTable::RedWindow1 + 9;
    const int index = (entry - FennoTreeTable::RedWindow1) % 9;
    const int k = index % 3;
    const char colour = kColours[index / 3];
    int size = value;
    if (preset) {
        size = FennoTreeTable::nChannelPreset(value);
        if (size < 1)
            return done();
        tree.vSetValue(FennoTreeTable::RedWindow1 + 9 + index, size);
    } else {
        m_oWindow.vSetQuietly({{FennoTreeTable::RedWindow1 + index, FennoTreeTable::nChannelItem(value)}});
    }
    const char output = outputChar(k);
    return done(bWriteRgbWindowSize(output, 'c', colour, size) && readThresholdsRGB(output));
}

SessionExchange::Reply FennoThresholdWindows::oApplyTeach(int entry)
{
    using Component = Utils::ThresholdsData::Component;
    for (int k = 0; k < 3; ++k) {
        const char output = outputChar(k);
        if (entry == FennoTreeTable::nAssignmentTeach(k))
            return done(bTeachAssignment(output));
        if (entry == FennoTreeTable::nWindowTeach(k))
            return done(bTeachWindow(output, 0));
        if (entry == FennoTreeTable::nTeachNok(k))
            return done(bTeachWindow(output, 2));
        if (entry != FennoTreeTable::nTeachOk(k))
            continue;
        if (!bTeachWindow(output, 1))
            return done(false);
        const unsigned n = unsigned(k + 1);
        if (m_oWindow.bRgbDetection()) {
            // The taught windows' half-widths become the colour window sizes.
            bool written = true;
            for (int c = 0; c < 3; ++c) {
                const Component component = Component(Utils::ThresholdsData::Red + c);
                const int width = int(m_poModel->high(n, component) - m_poModel->low(n, component));
                written = bWriteRgbWindowSize(output, 'c', kColours[c], width) && written;
                bReadRgbWindowSizes(output);
            }
            const bool read = readThresholdsRGB(output);
            m_oWindow.updateTreeStructure();
            return done(written && read);
        }
        if (m_oWindow.nFirmwareCode() >= 19 && m_oWindow.tree()->nValue(FennoTreeTable::OperationMode) == 2)
            return done();
        // The taught hue windows' sizes go to the tree and the sensor, as a drag of their marks.
        vHslMarkMoved(Utils::ThresholdsData::HueRed, ~0u, double(n), true);
        if (m_oWindow.tree()->nValue(FennoTreeTable::ExpertMenu) != 0) {
            vHslMarkMoved(Utils::ThresholdsData::Saturation, ~0u, double(n), true);
            vHslMarkMoved(Utils::ThresholdsData::Lightness, ~0u, double(n), true);
        } else {
            m_oWindow.vSetQuietly({{FennoTreeTable::WindowSize1 + k, FennoTreeTable::kUserDefined}});
        }
        return done();
    }
    return done(false);
}

void FennoThresholdWindows::vApplyModeDefaults(int mode)
{
    using Component = Utils::ThresholdsData::Component;
    TreeHandlingGuard guard(&m_oWindow);
    if (mode == 0) {
        for (int c = 0; c < 3; ++c) {
            Utils::ThresholdWindowWidget* marks = m_oWindow.charts()->poMarks(Utils::ThresholdsData::Red + c);
            if (!marks)
                continue;
            for (int k = 0; k < 3; ++k) {
                m_oWindow.tree()->vSetValue(FennoTreeTable::RedWindow1 + 3 * c + k, 2);
                marks->setLowerMark(220);
                marks->setUpperMark(254);
                const Component component = Component(Utils::ThresholdsData::Red + c);
                m_poModel->setHigh(unsigned(k + 1), component, 254, false, false);
                m_poModel->setLow(unsigned(k + 1), component, 220, false, false);
                bWriteRgbWindowSize(outputChar(k), 'c', kColours[c], 17);
                setThresholdsRGB(outputChar(k), c);
            }
        }
    } else if (mode == 1) {
        for (int k = 0; k < 3; ++k) {
            m_oWindow.tree()->vSetValue(FennoTreeTable::HueWindow1 + k, 2);
            bWriteWindowSize(outputChar(k), 'c', 17);
            for (int component = Utils::ThresholdsData::HueRed; component <= Utils::ThresholdsData::HueBlue; ++component) {
                m_poModel->setHigh(unsigned(k + 1), Component(component), 254, false, false);
                m_poModel->setLow(unsigned(k + 1), Component(component), 220, false, false);
            }
            if (Utils::ThresholdWindowWidget* marks = m_oWindow.charts()->poMarks(Utils::ThresholdsData::HueRed + k)) {
                marks->setUpperMark(254);
                marks->setLowerMark(220);
            }
            setThresholds(outputChar(k), 0);
        }
    }
    m_oWindow.updateTreeStructure();
}

} // namespace Core
} // namespace CorvelSensorPlugin
