#include "tests/plugins/testfamily/SensorWindow.h"

#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/SensorInterface.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/Prompt.h"

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : SensorWindowBase(sensor)
    , m_oTransport(this)
    , m_oParameters(this, this)
{
    setObjectName(QStringLiteral("SensorWindow"));
    vInitialiseWindow();
    vLoadGuiCategories(true);
}

SensorWindow::~SensorWindow() = default;

IoLinkSchedule SensorWindow::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.bFetchWriteAnswer = false;
    return schedule;
}

double SensorWindow::dScale(const QString& id)
{
    return id == QLatin1String("Hysteresis") ? 0.1 : 0.0;
}

void SensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    if (!isOnline())
        return;
    IoLinkExchange exchange(&m_oTransport, oSchedule());
    for (const auto& change : changes) {
        m_oParameters.eWrite(exchange, change.first, change.second);
        if (!isOnline())
            return;
    }
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    return IoLinkValue::bToDevice(PropertyAccess(this).eKind(property), value, dScale(property->propertyId()),
                                  number, error);
}

bool SensorWindow::bReadParameter(const QString& id)
{
    IoLinkExchange exchange(&m_oTransport, oSchedule());
    return m_oParameters.bReadPlain(exchange, PropertyAccess(this).poProperty(id), dScale(id), false);
}

void SensorWindow::vSetPropertyValue(QtProperty* property, const QVariant& value)
{
    enableTreeDataHandling(false);
    PropertyAccess(this).vSetValue(property, value);
    enableTreeDataHandling(true);
}

void SensorWindow::vReportWriteProblem(const QString& text)
{
    Utils::Prompt::warning(this, windowTitle(), text);
}

} // namespace Core
} // namespace CorvelSensorPlugin
