// Dov's window: the requests of single values and of the whole tree, and their answers.
#include "SensorWindow.h"

#include "DovBusyOverlay.h"
#include "DovChart.h"
#include "DovCommand.h"
#include "DovDispatcher.h"
#include "DovTreeReader.h"
#include "DovTreeWriter.h"
#include "DovLaserEntries.h"
#include "DovMeasurementSettings.h"
#include "DovMeasurement.h"
#include "DovUserIo.h"
#include "DovLiveData.h"
#include "DovLog.h"
#include "DovOutputLamps.h"
#include "DovNetworkSettings.h"
#include "DovSettingsFile.h"
#include "DovPacket.h"
#include "DovRateTable.h"
#include "DovSessionExchange.h"
#include "DovStreamWatch.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "morlix/Globals.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Requests

double SensorWindow::dTimeoutFor(std::size_t requestLength, double allowanceMs) const
{
    return DovCommand::dTimeout(sensor().characterDelay(), sensor().lineDelay(), requestLength, allowanceMs);
}

bool SensorWindow::bSendCommand(const std::string& request, const std::string& expectedAnswer, std::string* answer)
{
    // Not even a stop of the stream: the sensor restarts, its stream stopped before the reset.
    if (m_bSensorRestarting)
        return false;
    return bExchange(request, expectedAnswer, answer);
}

bool SensorWindow::bExchange(const std::string& request, const std::string& expectedAnswer, std::string* answer)
{
    // A reader takes only its own answer: the stream pauses while it waits.
    const bool reader = !expectedAnswer.empty();
    if (reader)
        m_poStream->vPause(true);
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& step = frame.front();
    step.oRequest = request;
    step.oExpectedAnswer = expectedAnswer;
    step.dTimeout = dTimeoutFor(request.size(), DovCommand::kAnswerAllowanceMs);
    step.nCharDelay = sensor().characterDelay();
    step.nPostSendPause = 0;
    QPointer<SensorWindow> self(this);
    sendDataFrame(&frame, m_poOverlay->bShowsRequestWaiter());
    if (reader)
        m_poTreeReader->vTakeReaderAnswer(step.nResult == 1);
    if (answer)
        *answer = step.oAnswer;
    if (reader && self)
        m_poStream->vPause(false);
    return step.nResult == 1;
}

bool SensorWindow::bWriteRegulator(int value)
{
    return bSendCommand(DovCommand::oRequest("get /regulator=", value, true), std::string());
}

bool SensorWindow::bSetRegulator(int value)
{
    return bSendCommand(DovCommand::oRequest("set_regulator=", value), std::string());
}

bool SensorWindow::bSetMeasuringFrequency(int hertz)
{
    return bSendCommand(DovCommand::oRequest("set_meas_freq=", hertz, true), std::string());
}

bool SensorWindow::bWriteAndReadBack(const std::string& literal, double value, const DovReader& readBack)
{
    if (!bSendCommand(DovCommand::oRequest(literal, value), std::string()))
        return false;
    m_poTreeReader->bRead(readBack);
    return true;
}

bool SensorWindow::bSetMaxShutter(double value)
{
    return bWriteAndReadBack("set_max_shutter=", value,
                             {QStringLiteral("maximum shutter"), "get_max_shutter",
                              QStringLiteral("OK:get_max_shutter=(.*)"), 15, DovReader::Conversion::Number,
                              QStringLiteral("MaxShutterNEW"), QString()});
}

bool SensorWindow::bSetShutter(double value)
{
    return bWriteAndReadBack("set_shutter=", value,
                             {QStringLiteral("shutter"), "get_shutter", QStringLiteral("OK:get_shutter=(.*)"), 15,
                              DovReader::Conversion::Number, QStringLiteral("FixedShutterNEW"), QString()});
}

bool SensorWindow::bSetLaserPower(double value)
{
    return bWriteAndReadBack("set_laser_power=", value,
                             {QStringLiteral("laser power"), "get_laser_power", QStringLiteral("OK:laser_power=(.*)"),
                              15, DovReader::Conversion::Number, QStringLiteral("FixedLaserPowerNEW"), QString()});
}

bool SensorWindow::bStopMeasurement()
{
    return bSendCommand(DovCommand::oRequest("get /measure_stop", true), std::string());
}

bool SensorWindow::bWriteEncoderShift(int shift)
{
    return bSendCommand(DovCommand::oRequest("get /enc_right_shift=", shift, true), std::string());
}

bool SensorWindow::bWriteTolkRate(int entry)
{
    const int rate = DovCommand::nTolkRateByte(entry);
    if (rate < 0)
        return true;
    return bSendCommand(DovCommand::oTolkRate(rate), std::string());
}

} // namespace Core
} // namespace CorvelSensorPlugin
