// The second build's serial window: write-all, the settings files with the chart's samples, the
// export of the chart, the history, the output lamps and the names of the analogue span.
#include "plugins/framework-alt/serial/SecondBuildSerialWindow.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/variants/SimpleTimeChart.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Prompt.h"

#include <QComboBox>
#include <QMessageBox>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

bool SecondBuildSerialWindow::bWriteEveryValue()
{
    QStringList ids = oSettingIds();
    ids.removeAll(QStringLiteral("baudrate"));
    return bWriteTreeValues(ids);
}

void SecondBuildSerialWindow::vAddTreeValues(PropertyTreeText& text) const
{
    const PropertyAccess tree(this);
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        const PropertyAccess::Kind kind = tree.eKind(property);
        if (!PropertyAccess::bHoldsSetting(kind))
            continue;
        const QString id = property->propertyId();
        const QVariant value = tree.oValue(property);
        if (kind == PropertyAccess::Kind::Bool)
            text.vAddBool(id, value.toBool());
        else if (kind == PropertyAccess::Kind::Double)
            text.vAddDouble(id, value.toDouble());
        else
            text.vAddInt(id, value.toInt());
    }
}

void SecondBuildSerialWindow::vApplyTreeValues(const PropertyTreeText& text)
{
    const PropertyAccess tree(this);
    for (const PropertyTreeText::Entry& entry : text.entries()) {
        QtProperty* property = entry.id.isEmpty() ? nullptr : tree.poProperty(entry.id);
        const PropertyAccess::Kind kind = tree.eKind(property);
        if (!PropertyAccess::bHoldsSetting(kind))
            continue;
        if (kind == PropertyAccess::Kind::Bool)
            vSetPropertyValueQuietly(property, entry.bValue());
        else if (kind == PropertyAccess::Kind::Double)
            vSetPropertyValueQuietly(property, entry.dValue());
        else
            vSetPropertyValueQuietly(property, entry.nValue());
    }
}

QString SecondBuildSerialWindow::oParameterText() const
{
    PropertyTreeText text;
    vAddLeadingEntries(text);
    vAddTreeValues(text);
    return text.text();
}

QString SecondBuildSerialWindow::oSettingsChartText() const
{
    std::string samples;
    if (!m_poChart || !m_poChart->dataToString(samples, ';'))
        return QString();
    return QString::fromStdString(samples);
}

QString SecondBuildSerialWindow::oProposedSettingsName() const
{
    return SettingsFile::defaultFileName(QString::fromStdString(sensor().name()));
}

void SecondBuildSerialWindow::vSaveSettings()
{
    const QString fileName = SecondBuildSettingsFile::askSaveFileName(this, QString::fromStdString(sensor().name()));
    if (!fileName.isEmpty())
        bSaveSettingsTo(fileName);
}

bool SecondBuildSerialWindow::bSaveSettingsTo(const QString& fileName)
{
    SettingsFile file(QString::fromLatin1(pcVarnholtKalvioPluginName()), QString::fromStdString(sensor().name()));
    file.vSetPropertyTreeData(oParameterText());
    file.vSetChartData(QStringLiteral("chartdata"), oSettingsChartText());
    return file.bSave(this, fileName);
}

bool SecondBuildSerialWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty()) {
        fileName = Utils::Prompt::getOpenFileName(this, tr("Open Settings"), QString(), tr("Sensor Settings (*.wts)"));
        if (fileName.isEmpty())
            return false;
    }
    if (m_bConnected
        && Utils::Prompt::information(this, tr("Open Settings"), tr("Loaded settings will override the current project !"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    SettingsFile file;
    // The whole file is read and checked before anything goes to the sensor.
    if (file.eOpen(this, fileName, QString::fromLatin1(pcVarnholtKalvioPluginName()), QString::fromStdString(sensor().name()))
        != SettingsFile::LoadResult::Loaded)
        return false;
    if (!file.bComplete({QStringLiteral("chartdata")})) {
        SettingsFile::vReportCorrupted(this);
        return false;
    }
    PropertyTreeText text;
    text.vParse(file.propertyTreeData());
    const QString problem = oSettingsProblem(text);
    if (!problem.isEmpty()) {
        Utils::Prompt::warning(this, tr("Open Settings"), problem, QMessageBox::Ok);
        return false;
    }
    vApplyLeadingEntries(text);
    vApplyTreeValues(text);
    const QString samples = file.chartData(QStringLiteral("chartdata"));
    if (!samples.isEmpty()) {
        vClearChart();
        bChartFromText(samples.toStdString());
        m_poChartBar->setEnabled(true);
    }
    vSettingsLoaded();
    if (m_bConnected)
        return bWriteAll();
    return true;
}

void SecondBuildSerialWindow::vExportDocument()
{
    const QList<const Utils::ValueOverTime*> series = {poChartData()};
    const QList<QString> headers = {tr("Time"), tr("Signal")};
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setPrecision(2);
    dialog.exec();
}

void SecondBuildSerialWindow::vClearHistory()
{
    if (Utils::Prompt::warning(this, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    vClearChart();
    m_poChartBar->setEnabled(false);
}

void SecondBuildSerialWindow::outputLEDTriggered1()
{
    if (m_poOutputCombo)
        m_poOutputCombo->setCurrentIndex(0);
}

void SecondBuildSerialWindow::outputLEDTriggered2()
{
    if (m_poOutputCombo)
        m_poOutputCombo->setCurrentIndex(1);
}

void SecondBuildSerialWindow::outputLEDTriggered3()
{
    if (m_poOutputCombo && m_poOutputCombo->count() > 2)
        m_poOutputCombo->setCurrentIndex(2);
}

IoLinkAnalogPoints::Signal SecondBuildSerialWindow::eNameAnalogSpan(const QString& startId, const QString& endId,
                                                                int mode, int voltageMode,
                                                                IoLinkAnalogPoints::SignalTexts* texts)
{
    const IoLinkAnalogPoints::Signal signal =
        mode == voltageMode ? IoLinkAnalogPoints::Signal::Voltage : IoLinkAnalogPoints::Signal::Current;
    const IoLinkAnalogPoints::SignalTexts captions = IoLinkAnalogPoints::oSignalTexts(signal);
    const PropertyAccess tree(this);
    if (QtProperty* start = tree.poProperty(startId))
        start->setPropertyName(captions.oStart);
    if (QtProperty* end = tree.poProperty(endId))
        end->setPropertyName(captions.oEnd);
    if (texts)
        *texts = captions;
    return signal;
}

} // namespace Core
} // namespace CorvelSensorPlugin
