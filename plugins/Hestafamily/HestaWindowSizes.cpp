#include "HestaWindowSizes.h"

#include "HestaThresholds.h"
#include "SensorWindow.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/Prompt.h"

#include <QComboBox>
#include <QPointer>

namespace CorvelSensorPlugin {
namespace Core {

HestaWindowSizes::HestaWindowSizes(SensorWindow* window)
    : QObject(window)
    , m_oWindow(*window)
{
}

HestaWindowSizes::~HestaWindowSizes() = default;

void HestaWindowSizes::vResetWindowSizes(int mode, const QString& value)
{
    vResetWindowSizesOf(mode, value, false);
}

void HestaWindowSizes::vResetHslWindowSizes()
{
    vResetWindowSizesOf(1, QString(), false);
}

void HestaWindowSizes::vResetPlainWindowSizes()
{
    vResetWindowSizesOf(1, QString(), true);
}

void HestaWindowSizes::vResetWindowSizesOf(int mode, const QString& value, bool plain)
{
    TreeHandlingGuard quiet(&m_oWindow);
    QPointer<SensorWindow> self(&m_oWindow);
    const QString colourExpect = QStringLiteral("0M0O0c[0-9A-F]{1}[A-Z]{1}[0-9A-F]{4}");
    const auto reset = [this](const QString& id) {
        if (QtProperty* property = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), id.toStdString()))
            m_oWindow.vSetPropertyValueQuietly(property, 2);
        m_oWindow.vSetPropertyVisible(id + QStringLiteral("Custom"), false);
    };
    for (int output = 1; output <= m_oWindow.sensor().outputs() && self && m_oWindow.bConnected(); ++output) {
        const QString n = QString::number(output, 16);
        const QString number = QString::number(output);
        if (mode == 0) {
            const QStringList letters{"R", "R", "O", "Y", "G", "B", "V"};
            for (const QString& letter : letters) {
                m_oWindow.oSendCommand(QStringLiteral("0O0c") + n + letter + QStringLiteral("0082"), colourExpect);
                if (!self)
                    return;
            }
            for (const char* colour : {"HR", "HO", "HY", "HG", "HB", "HV"})
                reset(QStringLiteral("WindowsSize") + QLatin1String(colour) + QStringLiteral("A") + number);
        } else if (plain) {
            m_oWindow.oSendCommand(QStringLiteral("0O0b") + n + QStringLiteral("0078"),
                                   QStringLiteral("0M0O0b[0-9A-F]{1,2}([0-9A-F]{4})"));
            if (!self)
                return;
            reset(QStringLiteral("WindowsSizeA") + number);
        } else {
            const QString size = mode == 2 ? (value.isEmpty() ? QStringLiteral("003C") : value) : QStringLiteral("0082");
            m_oWindow.oSendCommand(QStringLiteral("0O0c") + n + size, QStringLiteral("0M0O0c[0-9A-F]{1}[0-9A-F]{4}"));
            if (!self)
                return;
            reset((mode == 2 ? QStringLiteral("WindowsSizeA") : QStringLiteral("WindowsSizeHA")) + number);
        }
        for (const char* kind : {"0O0e", "0O0d"}) {
            m_oWindow.oSendCommand(QLatin1String(kind) + n + QStringLiteral("0082"),
                                   QStringLiteral("0M0O0[de]{1,1}[0-9A-F]{1}[0-9A-F]{4}"));
            if (!self)
                return;
        }
        reset(QStringLiteral("WindowsSizeSA") + number);
        reset(QStringLiteral("WindowsSizeLA") + number);
    }
}

int HestaWindowSizes::nWindowSizeOf(int output) const
{
    const QString id = QStringLiteral("WindowsSizeA%1").arg(output);
    QtProperty* size = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), id.toStdString());
    int value = -1;
    if (size && m_oWindow.poEnumManager()->value(size) <= 6)
        value = m_oWindow.nRealValue(id);
    if (value < 0) {
        QtProperty* custom =
            m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), (id + QStringLiteral("Custom")).toStdString());
        value = custom ? m_oWindow.poIntManager()->value(custom) : -1;
    }
    return value;
}

bool HestaWindowSizes::bWriteWindowSize(bool scaled)
{
    const int output = m_oWindow.outputBox()->currentIndex() + 1;
    const int value = nWindowSizeOf(output);
    if (value < 0) {
        // Four hexadecimal digits carry no negative size.
        Utils::Prompt::warning(&m_oWindow, m_oWindow.windowTitle(),
                               SensorWindow::tr("The window size %1 of output %2 cannot be sent: it must not be negative.")
                                   .arg(value)
                                   .arg(output));
        return false;
    }
    const QString n = QString::number(output, 16);
    const int wide = scaled ? 16 * value : value;
    const struct
    {
        const char* prefix;
        int value;
    } requests[] = {{"0O0b", value}, {"0O0d", wide}, {"0O0e", wide}};
    QPointer<SensorWindow> self(&m_oWindow);
    for (const auto& request : requests) {
        const QString prefix = QLatin1String(request.prefix);
        m_oWindow.oSendCommand(prefix + n + QString::asprintf("%.4X", request.value),
                               QStringLiteral("0M") + prefix + QStringLiteral("[0-9A-Fa-f]{1,2}([0-9A-F]{4})"));
        if (!self)
            return false;
    }
    return true;
}

void HestaWindowSizes::vReadBackWindowSize(const QString& id)
{
    QtProperty* size = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), id.toStdString());
    if (!size)
        return;
    qint64 read = -1;
    if (!m_oWindow.bReadPropertyValue(id, &read))
        read = -1;
    const int value = int(read);
    if (value != 0) {
        const int index = m_oWindow.realInts().nIndexOfRealValue(id, value);
        if (index >= 0) {
            m_oWindow.vSetPropertyValueQuietly(size, index);
            m_oWindow.vSetPropertyVisible(id + QStringLiteral("Custom"), false);
            if (index != 7)
                return;
        }
    }
    m_oWindow.vSetPropertyVisible(id + QStringLiteral("Custom"), true);
    m_oWindow.vSetPropertyValueQuietly(size, 7);
    if (QtProperty* custom = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), (id + QStringLiteral("Custom")).toStdString()))
        m_oWindow.vSetPropertyValueQuietly(custom, value);
}

void HestaWindowSizes::vReadBackWindowSizes(const QString& id)
{
    if (m_oWindow.nVersion() < 18)
        return;
    TreeHandlingGuard quiet(&m_oWindow);
    QPointer<SensorWindow> self(&m_oWindow);
    const int output = m_oWindow.outputBox()->currentIndex() + 1;
    const QString number = QString::number(output);
    const bool ok = id.contains(QLatin1String("TEACHOK"));
    const auto select = [this](const QString& size, int index) {
        if (QtProperty* property = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), size.toStdString()))
            m_oWindow.vSetPropertyValueQuietly(property, index);
        m_oWindow.vSetPropertyVisible(size + QStringLiteral("Custom"), false);
    };
    if (WindowSessionView::oTreeValue(&m_oWindow, QStringLiteral("ExpertMenu")).toInt() != 0) {
        if (m_oWindow.nSensorMode() == 2) {
            for (const char* colour : {"HRA", "HOA", "HYA", "HGA", "HBA", "HVA"}) {
                vReadBackWindowSize(QStringLiteral("WindowsSize") + QLatin1String(colour) + number);
                if (!self)
                    return;
            }
        } else if (m_oWindow.nSensorMode() == 0) {
            select(QStringLiteral("WindowsSizeHA") + number, ok ? 6 : 0);
            m_oWindow.oSendCommand(QStringLiteral("0O0c") + QString::number(output, 16)
                                       + (ok ? QStringLiteral("0514") : QStringLiteral("003C")),
                                   QStringLiteral("0M0O0c[0-9A-F]{1,2}([0-9A-F]{4})"));
            if (!self)
                return;
            m_oWindow.thresholds()->vReadAndShow(output);
            if (!self)
                return;
        }
        for (const char* kind : {"SA", "LA"}) {
            vReadBackWindowSize(QStringLiteral("WindowsSize") + QLatin1String(kind) + number);
            if (!self)
                return;
        }
    } else if (m_oWindow.nSensorMode() == 2) {
        vReadBackWindowSize(QStringLiteral("WindowsSizeA") + number);
    } else if (m_oWindow.nSensorMode() == 0) {
        select(QStringLiteral("WindowsSizeA") + number, ok ? 6 : 0);
        bWriteWindowSize(true);
        if (self)
            m_oWindow.thresholds()->bReadChartThresholds(output);
    }
}

void HestaWindowSizes::vApplyWindowSizeToThresholds()
{
    const int output = m_oWindow.outputBox()->currentIndex() + 1;
    m_oWindow.thresholds()->vCentreOnWindowSize(nWindowSizeOf(output));
}

} // namespace Core
} // namespace CorvelSensorPlugin
