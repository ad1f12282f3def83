// The colour sensor window's register reads and writes of single entries (the threshold windows,
// window sizes, teach and assignment values are FennoThresholdWindows').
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


void SensorWindow::vDataReceived(const QString& text)
{
    if (text.isEmpty())
        return;
    m_oReceiveBuffer += text;
    emit vDataBufferUpdated();
}

} // namespace Core
} // namespace CorvelSensorPlugin
