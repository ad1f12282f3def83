// Novra's window: its process data, the chart and the outputs' lamps.
#include "plugins/IoLinkNovrafamily/SensorWindow.h"
#include "NovraWindowParts.h"

#include "plugins/IoLinkNovrafamily/NovraChartProfile.h"
#include "plugins/IoLinkNovrafamily/NovraColourChart.h"
#include "plugins/IoLinkNovrafamily/NovraColourMarks.h"
#include "plugins/IoLinkNovrafamily/NovraDeviceCommands.h"
#include "plugins/IoLinkNovrafamily/NovraVisibility.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/colour/ColourWindowDefaults.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"
#include "plugins/framework/widgets/ItemIcon.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QDockWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Rows 9, 10 and 11 of the dock: bit 0 (set while not ticked), bits 1 and 2.
const IoLinkOutputByte& outputRows()
{
    static const IoLinkOutputByte outputs({{0, true}, {1, false}, {2, false}});
    return outputs;
}

const char* const kStatusOn = ":/newPrefix/icons/!_galben_cerc_negru.svg";
const char* const kStatusOff = ":/newPrefix/icons/led_state_F_2.svg";
const char* const kSwitchingOn = ":/newPrefix/icons/led_state_2_1.svg";
const char* const kSwitchingOff = ":/newPrefix/icons/led_state_1_1.svg";
const char* const kTeachInputOn = ":/newPrefix/icons/Check_box_galben_Negru_mare.svg";
const char* const kTeachInputOff = ":/newPrefix/icons/circle_grey.svg";

} // namespace

// ---------------------------------------------------------------------------------------------
// Process data

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    form()->chartToolbar->setEnabled(true);
    const bool fetch = NovraProcessData::bIsFetch(m_nPollCount);
    NovraProcessData::Sample sample;
    if (fetch)
        vTakeTeachStatus(answer);
    else if (isOnline() && NovraProcessData::bDecode(answer, &sample))
        vShowSample(sample, m_dRequestTimeMs);
    m_nPollCount = NovraProcessData::nNext(m_nPollCount);
}

void SensorWindow::vTakeTeachStatus(const QByteArray& answer)
{
    const PropertyAccess tree(this);
    int value = 0;
    if (NovraProcessData::bTeachStatus(answer, &value)) {
        if (QtProperty* status = tree.poProperty(QStringLiteral("TeachStatusReadOnly")))
            vSetPropertyValue(status, value);
    } else if (m_bJumpMode && NovraProcessData::bSignalJump(answer, &value)) {
        for (const char* id : {"PrintMaximumRecordedSignalJumpReadOnly", "DUPLICATContrastMaximumRecordedSignalJumpReadOnly"}) {
            if (QtProperty* jump = tree.poProperty(QLatin1String(id)))
                vSetPropertyValue(jump, value);
        }
    }
}

void SensorWindow::vShowSample(const NovraProcessData::Sample& sample, double timeMs)
{
    m_oSample = sample;
    const int state = IoLinkOutputByte::StateColumn;
    for (int k = 0; k < 4; ++k) {
        if (QTreeWidgetItem* row = poProcessDataItem(NovraChartProfile::RedRow + k))
            row->setText(2, QStringLiteral("  ") + QString::number(sample.anColour[k]));
    }
    const QString text = NovraProcessData::oStateText(sample.nStateCode());
    QTreeWidgetItem* textRow = poProcessDataItem(NovraChartProfile::StateTextRow);
    if (textRow && !text.isEmpty())
        textRow->setText(StateTextColumn, text);
    const auto show = [&](int position, bool on, const char* onIcon, const char* offIcon) {
        if (QTreeWidgetItem* row = poProcessDataItem(position)) {
            ItemIcon::vSet(row, 2, QLatin1String(on ? onIcon : offIcon));
            row->setText(state, on ? tr("On") : tr("Off"));
        }
    };
    show(NovraChartProfile::ErrorRow, sample.bBit(1), kStatusOn, kStatusOff);
    show(NovraChartProfile::SwitchingRow, sample.bBit(0), kSwitchingOn, kSwitchingOff);
    show(NovraChartProfile::WarningRow, sample.bBit(2), kStatusOn, kStatusOff);
    show(NovraChartProfile::TeachInputRow, sample.bBit(NovraProcessData::TeachInputBit), kTeachInputOn, kTeachInputOff);

    vTwoPointFollowUp();
    if (m_oTeach.nChartPause > 0)
        --m_oTeach.nChartPause;
    if (!bStatusChecking() || m_oTeach.nChartPause > 0 || m_oTeach.bDynamicRunning)
        return;
    emit sampleTaken(sample.anColour[0], sample.anColour[1], sample.anColour[2], sample.anColour[3], timeMs);
}

void SensorWindow::vTwoPointFollowUp()
{
    // The teach input dropped while a 2-point teach waited for it.
    TeachState& teach = m_oTeach;
    if (teach.nChartPause != 0 || !teach.bTwoPointPending || m_oSample.bBit(NovraProcessData::TeachInputBit))
        return;
    if (!teach.bStepOneArmed) {
        teach.bTwoPointPending = false;
        vResetTeachStep();
    } else if (teach.nLastPrintClick == 1) {
        teach.bTwoPointPending = false;
        vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
        teach.nTwoPointSteps = 0;
    } else if (teach.nLastPrintClick == 2) {
        teach.bTwoPointPending = false;
        vResetTeachStep();
    }
}

void SensorWindow::vResetTeachStep()
{
    QtProperty* button = PropertyAccess(this).poProperty(kTwoPointButton);
    if (!button)
        return;
    TreeHandlingGuard quiet(this);
    vSetButtonCaption("TEACHBUTTON3", QLatin1String(kStepOne));
    vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
    m_oTeach.nTwoPointSteps = 0;
    if (m_oTeach.bTeachActive)
        vStartTeachTimer(2000, button);
}

int SensorWindow::nOutputValue() const
{
    const QVector<QTreeWidgetItem*> rows{poProcessDataItem(NovraChartProfile::FirstOutputRow),
                                         poProcessDataItem(NovraChartProfile::FirstOutputRow + 1),
                                         poProcessDataItem(NovraChartProfile::TeachOutputRow)};
    const int bank = poDockSelector() ? qMax(0, poDockSelector()->nCurrent()) : 0;
    return outputRows().nFromRows(rows) | (bank & 0x0F) << 4;
}

void SensorWindow::vOutputRowClicked(QTreeWidgetItem* item, int)
{
    if (!IoLinkOutputByte::bIsOutputRow(item))
        return;
    TreeHandlingGuard quiet(this);
    const int value = nOutputValue();
    QTreeWidgetItem* teach = poProcessDataItem(NovraChartProfile::TeachOutputRow);
    const bool teaching = teach && teach->checkState(IoLinkOutputByte::CheckColumn) == Qt::Checked;
    if (!teaching)
        m_oTeach.bTeachActive = false;
    if (isOnline()) {
        vSendCheckStateFrames(value);
        if (teaching)
            vDockTeachStep();
    }
}

void SensorWindow::vDockTeachStep()
{
    TeachState& teach = m_oTeach;
    teach.bTeachActive = true;
    const PropertyAccess tree(this);
    QtProperty* mode = tree.poProperty(kOperatingMode);
    if (mode && nTreeValue(kOperatingMode) != 0) {
        vStartTeachTimer(3000, mode);
        return;
    }
    const bool input = m_oSample.bBit(NovraProcessData::TeachInputBit);
    const int teachMode = nTreeValue(QStringLiteral("SSC1TeachMode"));
    if (teachMode == 0) {
        teach.nLastPrintClick = ++teach.nPrintClicks;
        if (teach.nPrintClicks == 1) {
            teach.nChartPause = ChartPauseAfterTeach;
            if (++teach.nTwoPointSteps == 1) {
                teach.bStepOneArmed = true;
                teach.bTwoPointPending = true;
                vSetTeachGroupEnabled(true, QStringLiteral("2PointPrint"));
            }
        } else if (teach.nPrintClicks == 2 && input) {
            vSetTeachGroupEnabled(false, QStringLiteral("2PointPrint"));
            vStartTeachTimer(2000, mode);
            teach.nPrintClicks = 0;
            teach.bTwoPointPending = false;
            teach.bStepOneArmed = false;
            teach.nTwoPointSteps = 0;
        } else if (teach.nPrintClicks == 2) {
            teach.nTwoPointSteps = 1;
            teach.bTwoPointPending = true;
            vSetTeachGroupEnabled(true, QStringLiteral("2PointPrint"));
            teach.bStepOneArmed = true;
            teach.nPrintClicks = 1;
        }
    } else if (teachMode == 1) {
        ++teach.nDynamicClicks;
        if (teach.nDynamicClicks == 1 || (teach.nDynamicClicks == 2 && !input)) {
            vStartDynamicTeach();
            teach.nDynamicClicks = 1;
        } else if (teach.nDynamicClicks == 2) {
            teach.bDynamicRunning = false;
            m_poDynamicTeachTimer->stop();
            teach.nChartPause = ChartPauseAfterTeach;
            vStartTeachTimer(2000, mode);
            vSetTeachGroupEnabled(true, QStringLiteral("DynamicPrint"));
            teach.nDynamicClicks = 0;
        }
    }
}

void SensorWindow::vDockSelectorChosen(int index)
{
    if (!isOnline())
        return;
    vSendCheckStateFrames(nOutputValue());
    if (index >= 0)
        vStartBankTimer(PropertyAccess(this).poProperty(kMemoryBanks));
}

void SensorWindow::vRetranslateDocks()
{
    IoLinkChartWindow::vRetranslateDocks();
    if (m_poColourTool)
        m_poColourTool->vRetranslate();
    // The state texts of the rows follow with the next sample.
    if (QTreeWidgetItem* row = poProcessDataItem(NovraChartProfile::StateTextRow)) {
        const QString text = NovraProcessData::oStateText(m_oSample.nStateCode());
        row->setText(StateTextColumn, isOnline() && !text.isEmpty() ? text : QStringLiteral("- / -"));
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
