#include "DovSettingsFile.h"

#include "DovLiveData.h"

#include "DovChart.h"
#include "DovTreeWriter.h"
#include "DovUserIo.h"
#include "SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QCoreApplication>
#include <QPointer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kPeakChart[] = "peakchartdata";
const char kEncoderChart[] = "encoderchartdata";
const char kChart[] = "chartdata";

QString tr(const char* text)
{
    return QCoreApplication::translate("SensorWindow", text);
}

QString pluginId()
{
    return QStringLiteral(KALVIO_PLUGIN_NAME);
}

} // namespace

DovSettingsFile::DovSettingsFile(SensorWindow* window)
    : m_poWindow(window)
    , m_poReconnectTimer(new QTimer(window))
{
    m_poReconnectTimer->setSingleShot(true);
    m_poReconnectTimer->setInterval(Utils::Platform::Pause::scaled(kReconnectMs));
    QObject::connect(m_poReconnectTimer, &QTimer::timeout, window, [window]() {
        QApplication::restoreOverrideCursor();
        window->vAutoConnect(window->ipEdit()->text());
    });
}

bool DovSettingsFile::bRestoreFactorySettings()
{
    if (!m_poWindow->isSensorConnected())
        return false;
    if (!m_poWindow->poSession()->bAskFactoryReset())
        return false;
    // The sensor restarts: its polls, its stream and the stream's watchdog rest until the
    // window connects again.
    m_poWindow->enableStatusChecking(false);
    if (!m_poWindow->bFactoryReset())
        return false;
    if (Morlix::CommunicationInterface* channel = m_poWindow->poChannel())
        channel->setContinousMeasureState(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_poReconnectTimer->start();
    return true;
}

QString DovSettingsFile::oPropertyTreeText() const
{
    PropertyAccess tree(m_poWindow);
    PropertyTreeText text;
    for (QtProperty* property : m_poWindow->oCollectSubProperties(m_poWindow->poRootProperty())) {
        const QString id = property->propertyId();
        switch (tree.eKind(property)) {
        case PropertyAccess::Kind::Enum:
        case PropertyAccess::Kind::Int:
            text.vAddInt(id, tree.nValue(property));
            break;
        case PropertyAccess::Kind::Bool:
            text.vAddBool(id, tree.nValue(property) != 0);
            break;
        case PropertyAccess::Kind::Double:
            text.vAddDouble(id, tree.oValue(property).toDouble());
            break;
        default:
            break;
        }
    }
    return text.text();
}

bool DovSettingsFile::bSave(QString fileName)
{
    const QString sensorName = QString::fromStdString(m_poWindow->sensor().name());
    if (fileName.isEmpty())
        fileName = Utils::Prompt::getSaveFileName(m_poWindow, tr("Save As..."),
                                                  SettingsFile::defaultFileName(sensorName), QStringLiteral("*.wts"));
    if (fileName.isEmpty())
        return false;
    DovChart* chart = m_poWindow->chartPanel();
    const bool tesk = m_poWindow->eModel() == DovModel::Tesk;
    const int distanceMode = chart->distanceTimelineCombo() ? chart->distanceTimelineCombo()->currentIndex() : 0;
    {
        // The file carries the chart's modes in their tree items.
        TreeHandlingGuard quiet(m_poWindow);
        PropertyAccess tree(m_poWindow);
        // "Measurement type" lists the peak line first, continuous measurement second.
        tree.vSetItem(QStringLiteral("MeasurmentType"), chart->acquisitionMode() == DovChart::PeakLine ? 0 : 1);
        tree.vSetItem(QStringLiteral("IntensityTimelineMode"), chart->intensityTimelineMode());
        tree.vSetItem(QStringLiteral("DistanceTimelineMode"), distanceMode);
    }
    SettingsFile file(pluginId(), sensorName);
    file.vSetPropertyTreeData(oPropertyTreeText());
    file.vSetChartData(QLatin1String(kChart), QString::fromStdString(chart->chart()->dataToString()));
    if (tesk && chart->acquisitionMode() == DovChart::PeakLine)
        file.vSetChartData(QLatin1String(kPeakChart), QString::fromStdString(chart->chart()->dataToString(1)));
    if (tesk && distanceMode != 0)
        file.vSetChartData(QLatin1String(kEncoderChart), QString::fromStdString(chart->chart()->dataToString(3)));
    return file.bSave(m_poWindow, fileName);
}

bool DovSettingsFile::bOpen(QString fileName)
{
    if (fileName.isEmpty())
        fileName = Utils::Prompt::getOpenFileName(m_poWindow, tr("Open Settings"), QString(),
                                                  tr("Sensor Settings (*.wts)"));
    if (fileName.isEmpty())
        return false;
    const bool connected = m_poWindow->isSensorConnected();
    if (connected &&
        Utils::Prompt::information(m_poWindow, tr("Open Settings"), tr("Loaded settings will override the current project"),
                                   QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    SettingsFile file;
    const QString sensorName = QString::fromStdString(m_poWindow->sensor().name());
    if (file.eOpen(m_poWindow, fileName, pluginId(), sensorName) != SettingsFile::LoadResult::Loaded)
        return false;

    const bool tesk = m_poWindow->eModel() == DovModel::Tesk;
    DovChart* chart = m_poWindow->chartPanel();
    PropertyAccess tree(m_poWindow);
    bool complete = file.bHasPropertyTreeData();
    {
        TreeHandlingGuard quiet(m_poWindow);
        PropertyTreeText text;
        text.vParse(file.propertyTreeData());
        int measurementType = -1;
        for (const PropertyTreeText::Entry& entry : text.entries()) {
            QtProperty* property = tree.poProperty(entry.id);
            if (!property)
                continue;
            switch (tree.eKind(property)) {
            case PropertyAccess::Kind::Enum:
            case PropertyAccess::Kind::Int:
            case PropertyAccess::Kind::Bool:
                tree.vSetValue(property, entry.nValue());
                break;
            case PropertyAccess::Kind::Double:
                tree.vSetValue(property, entry.dValue());
                break;
            default:
                break;
            }
            int output = 0;
            DovUserIo::Setting setting = DovUserIo::Setting::OutputMode;
            if (tesk && !connected && DovUserIo::bParseItem(entry.id, &output, &setting)) {
                if (setting == DovUserIo::Setting::PinFunction) {
                    m_poWindow->treeWriter()->vShowOutputItems(output);
                    m_poWindow->treeWriter()->vApplyPinFunctionVisibility(output, entry.nValue());
                } else if (setting == DovUserIo::Setting::TeachMode && entry.nValue() == 1) {
                    tree.vShow(DovUserIo::oItem(output, DovUserIo::Setting::Reserve), false);
                    tree.vShow(DovUserIo::oItem(output, DovUserIo::Setting::WindowWidth), true);
                }
            }
            if (entry.id == QLatin1String("MeasurmentType"))
                measurementType = entry.nValue();
            if (tesk && entry.id == QLatin1String("EncoderStep"))
                m_poWindow->liveData()->encoder().vSetStep(entry.dValue());
        }
        if (tesk && measurementType >= 0) {
            const bool peakLine = measurementType == 0;
            const int intensity = peakLine ? 1 : tree.nValue(QStringLiteral("IntensityTimelineMode"), 0);
            chart->vChangeIntensityTimeline(intensity);
            if (chart->intensityTimelineCombo())
                chart->intensityTimelineCombo()->setCurrentIndex(intensity);
            const int distance = tree.nValue(QStringLiteral("DistanceTimelineMode"), 0);
            if (chart->distanceTimelineCombo() && !peakLine)
                chart->distanceTimelineCombo()->setCurrentIndex(distance);
        }
    }

    if (file.bHasChartData(QLatin1String(kChart))) {
        chart->chart()->clear();
        chart->chart()->setDataFromString(file.chartData(QLatin1String(kChart)).toStdString(), ';');
    } else {
        complete = false;
    }
    if (tesk && chart->acquisitionMode() == DovChart::PeakLine) {
        if (file.bHasChartData(QLatin1String(kPeakChart))) {
            chart->chart()->clear(1);
            chart->chart()->setDataFromString(1, file.chartData(QLatin1String(kPeakChart)).toStdString(), ';');
        } else {
            complete = false;
        }
    }
    if (tesk && chart->distanceTimelineCombo() && chart->distanceTimelineCombo()->currentIndex() != 0) {
        if (file.bHasChartData(QLatin1String(kEncoderChart))) {
            chart->chart()->clear(3);
            chart->chart()->setDataFromString(3, file.chartData(QLatin1String(kEncoderChart)).toStdString(), ';');
        } else {
            complete = false;
        }
    }

    if (!connected)
        return complete;
    // Only a whole file is written on to the sensor.
    if (!complete)
        Utils::Prompt::warning(m_poWindow, tr("Opening settings..."),
                               tr("The selected settings are incomplete; nothing was written to the sensor."));
    QPointer<SensorWindow> self(m_poWindow);
    QStringList failed;
    const bool applied = m_poWindow->poSession()->bApplySettingsFile(complete, [&]() {
        failed = m_poWindow->treeWriter()->oWriteAll();
        return failed.isEmpty();
    });
    if (!self || !complete)
        return false;
    // A write-all stopped by a close has been told by the session.
    if (!failed.isEmpty() && !m_poWindow->work()->bStopRequested()) {
        Utils::Prompt::critical(m_poWindow, tr("Opening settings..."),
                                tr("These settings could not be written to the sensor: %1").arg(failed.join(QLatin1String(", "))));
        return false;
    }
    return applied;
}

} // namespace Core
} // namespace CorvelSensorPlugin
