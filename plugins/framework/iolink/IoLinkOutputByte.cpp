#include "plugins/framework/iolink/IoLinkOutputByte.h"

#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkTransport.h"
#include "utils/platform/Pause.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// The family windows' translation context, which holds the row states.
const char* const kContext = "CorvelSensorPlugin::Core::SensorWindow";
} // namespace

IoLinkOutputByte::IoLinkOutputByte(const QVector<Output>& outputs)
    : m_oOutputs(outputs)
{
}

int IoLinkOutputByte::nValue(const QVector<bool>& ticked) const
{
    int value = 0;
    for (int row = 0; row < m_oOutputs.size(); ++row) {
        const Output& output = m_oOutputs.at(row);
        if (output.nBit < 0)
            continue;  // a row that carries no bit
        const bool on = row < ticked.size() && ticked.at(row);
        if (on != output.bSetWhenOff)
            value |= 1 << output.nBit;
    }
    return value & 0xFF;
}

bool IoLinkOutputByte::bIsOutputRow(const QTreeWidgetItem* item)
{
    return item && item->data(CheckColumn, RowRole).toInt() > 0;
}

int IoLinkOutputByte::nFromRows(const QVector<QTreeWidgetItem*>& rows) const
{
    QVector<bool> ticked;
    for (QTreeWidgetItem* row : rows) {
        const bool on = row && row->checkState(CheckColumn) == Qt::Checked;
        ticked.append(on);
        if (row)
            row->setText(StateColumn, on ? QCoreApplication::translate(kContext, "On")
                                         : QCoreApplication::translate(kContext, "Off"));
    }
    return nValue(ticked);
}

bool IoLinkOutputByte::bSend(IoLinkTransport* transport, const IoLinkSchedule& schedule, int value, int pauseMs)
{
    IoLinkExchange exchange(transport, schedule);
    Utils::Platform::Pause::sleep(pauseMs);
    transport->bSendFrame(IoLinkExchange::oFetchFrame(), false);
    Utils::Platform::Pause::sleep(pauseMs);
    bool taken = !transport->oSendFrameAndRead(IoLinkServiceFrames::oCheckStateFrame(value), schedule.dAnswerTimeoutMs, true)
                      .isEmpty();
    Utils::Platform::Pause::sleep(pauseMs);
    taken = exchange.oWrite(IoLinkServiceFrames::oCheckStateCommitFrame()).bDone && taken;
    transport->bSendFrame(IoLinkExchange::oPollFrame(), false);
    return taken;
}

QString IoLinkOutputByte::oNotTakenText()
{
    return tr("The sensor did not take the new output state.");
}

} // namespace Core
} // namespace CorvelSensorPlugin
