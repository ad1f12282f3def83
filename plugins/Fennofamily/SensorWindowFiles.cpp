// The colour sensor window's settings files, chart history, export and factory reset.
#include "SensorWindow.h"

#include "FennoColourCharts.h"
#include "FennoCommands.h"
#include "FennoSettingsFile.h"
#include "FennoTreeTable.h"
#include "FennoWindowParts.h"
#include "HSLManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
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
#include "utils/csvexport/ExportDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

using namespace FennoWindowParts;

// ---------------------------------------------------------------------------------------------
// Settings files, chart history, export, factory reset

namespace {

const char kPluginId[] = "CorvelSensors";

} // namespace

void SensorWindow::vSaveSettings()
{
    const QString proposed = QString::fromStdString(sensor().name())
                             + QDate::currentDate().toString(QStringLiteral("'-settings-'dd-MM-yyyy'.wts'"));
    const QString path = Utils::Prompt::getSaveFileName(this, tr("Save As..."), proposed, QStringLiteral("*.wts"));
    if (path.isEmpty())
        return;
    FennoSettingsFile file;
    // Entries on the tree (or holding others) that have a value; buttons repeat their identifier,
    // the expert menu's element carries the operation mode.
    const QList<int> attached = m_poTree->oAttachedBelow(FennoTreeTable::Root);
    for (int entry : m_poTree->properties().keys()) {
        QtProperty* property = m_poTree->poProperty(entry);
        if (!property->hasValue() || (!attached.contains(entry) && property->subProperties().isEmpty()))
            continue;
        int value = entry;
        if (entry == FennoTreeTable::ExpertMenu)
            value = m_nOperationMode;
        else if (m_poTree->bIsEnum(entry) || m_poTree->bIsInt(entry))
            value = m_poTree->nValue(entry);
        file.oEntries << qMakePair(entry, value);
    }
    file.nExpert = m_poTree->nValue(FennoTreeTable::ExpertMenu) != 0 ? 1 : 0;
    file.oCharts.insert(QStringLiteral("data_hsl"), QString::fromStdString(m_poCharts->hslExpertChart()->dataToString()));
    file.oCharts.insert(QStringLiteral("data_rgb"), QString::fromStdString(m_poCharts->rgbChart()->dataToString()));
    file.oCharts.insert(QStringLiteral("data_hsl_simple"), QString::fromStdString(m_poCharts->hslChart()->dataToString()));
    const int components = m_nFirmwareCode > 18 ? 8 : 5;
    for (int component = 1; component <= components; ++component) {
        for (bool upper : {false, true}) {
            for (int output = 1; output <= 3; ++output) {
                const auto which = Utils::ThresholdsData::Component(component);
                file.oThresholds << qMakePair(FennoSettingsFile::oThresholdName(component, upper, output),
                                              upper ? m_poThresholds->high(unsigned(output), which)
                                                    : m_poThresholds->low(unsigned(output), which));
            }
        }
    }
    QString error;
    if (!file.bSave(path, QLatin1String(kPluginId), QString::fromStdString(sensor().name()), &error))
        Utils::Prompt::critical(this, tr("Save As..."), tr("The settings could not be saved: %1").arg(error));
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    QString path = fileName;
    if (path.isEmpty()) {
        path = Utils::Prompt::getOpenFileName(this, tr("Open Settings"), QString(), tr("Sensor Settings (*.wts)"));
        if (path.isEmpty()) {
            m_bLoadingSettings = false;
            return false;
        }
    }
    if (m_bConnected
        && Utils::Prompt::information(this, tr("Open Settings"), tr("Loaded settings will override the current project"),
                                                QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    FennoSettingsFile file;
    const FennoSettingsFile::Load load = file.eLoad(path, QLatin1String(kPluginId), QString::fromStdString(sensor().name()));
    if (load != FennoSettingsFile::Load::Loaded) {
        Utils::Prompt::critical(this, tr("Opening settings..."),
                                          load == FennoSettingsFile::Load::WrongSensor
                                              ? tr("The selected settings are not for the current sensor")
                                              : tr("The selected settings are corupted"));
        return false;
    }
    m_bLoadingSettings = true;
    {
        TreeHandlingGuard guard(this);
        for (const auto& entry : file.oEntries) {
            if (!m_poTree->poProperty(entry.first))
                continue;
            if (entry.first == FennoTreeTable::ExpertMenu)
                m_nOperationMode = entry.second;
            if (m_poTree->bIsEnum(entry.first) || m_poTree->bIsInt(entry.first))
                m_poTree->vSetValue(entry.first, entry.second);
        }
        if (file.bChartData) {
            const std::pair<Utils::Charts::GenericChart*, const char*> charts[] = {
                {m_poCharts->hslExpertChart(), "data_hsl"}, {m_poCharts->rgbChart(), "data_rgb"}, {m_poCharts->hslChart(), "data_hsl_simple"}};
            for (const auto& chart : charts) {
                chart.first->clear();
                const QString text = file.oCharts.value(QLatin1String(chart.second));
                if (!text.isEmpty())
                    chart.first->setDataFromString(text.toStdString(), ';');
            }
            m_poChartBar->setEnabled(true);
            for (const auto& threshold : file.oThresholds) {
                for (int component = 1; component <= 8; ++component) {
                    for (int output = 1; output <= 3; ++output) {
                        for (bool upper : {false, true}) {
                            if (FennoSettingsFile::oThresholdName(component, upper, output) == threshold.first)
                                m_poCharts->vSetStored(component, upper, output, threshold.second);
                        }
                    }
                }
            }
        }
    }
    updateTreeStructure();
    vSetEntryValue(FennoTreeTable::OperationMode, m_nOperationMode);
    m_poChartSelector->setTabEnabled(kHslTab, m_nOperationMode == 0);
    m_poChartSelector->setTabEnabled(kRgbTab, m_nOperationMode == 2);
    if (file.bExpertMenu && file.nExpert >= 0)
        vSetEntryValue(FennoTreeTable::ExpertMenu, file.nExpert);
    updateTreeStructure();
    if (!m_bConnected)
        return file.bComplete();
    if (!file.bComplete()) {
        // A file loaded in part writes nothing: the tree shows the sensor's settings again.
        Utils::Prompt::warning(this, tr("Opening settings..."),
                                         tr("The selected settings are incomplete; nothing was written to the sensor."));
        readAllProperties();
        return false;
    }
    if (m_nFirmwareCode > 18 && m_nOperationMode <= 2)
        m_bRgbThresholdsPending = true;
    m_poCharts->vApplyStoredThresholds(m_poThresholds.get());
    writeAllProperties();
    setNewWindowsSizes();
    m_poOperationsBar->setEnabled(m_bConnected);
    m_poOutputCombo->setCurrentIndex(0);
    return true;
}

void SensorWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void SensorWindow::vOpenSettingsFile(const QString& fileName)
{
    m_bLoadingSettings = true;
    const bool opened = bOpenSettings(fileName);
    m_poCharts->vApplyStoredThresholds(m_poThresholds.get());
    m_poOutputCombo->setCurrentIndex(0);
    updateChartThresholds(1);
    updateRGBThresholds(1);
    for (QWidget* page : {m_poChartSelector->widget(kRgbTab), m_poSimpleHslPage, m_poCharts->expertPage()})
        page->setEnabled(m_bConnected);
    if (!m_bConnected || !opened)
        return;
    if (m_nFirmwareCode >= 19) {
        if (m_poTree->nValue(FennoTreeTable::OperationMode) == 2) {
            bWriteOperationMode(2);
            vWriteAssignmentValues();
        }
        return;
    }
    m_poCharts->vUseOlderFirmwareLook();
    m_poAdvancedBar->show();
    vHideRgbMarks();
}

void SensorWindow::setNewWindowsSizes()
{
    if (m_poTree->nValue(FennoTreeTable::OperationMode) != 1)
        return;
    QList<QPair<int, int>> sizes;
    for (int channel = 0; channel < 3; ++channel) {
        for (int k = 0; k < 3; ++k) {
            const int window = FennoTreeTable::HueWindow1 + 6 * channel + k;
            const int item = m_poTree->nValue(window);
            if (item == FennoTreeTable::kUserDefined)
                bWriteWindowSize(outputChar(k), char('c' + channel), m_poTree->nValue(FennoTreeTable::nSizeOf(window)));
            else if (FennoTreeTable::nChannelPreset(item) > 0)
                sizes << qMakePair(FennoTreeTable::nSizeOf(window), FennoTreeTable::nChannelPreset(item));
        }
    }
    vSetQuietly(sizes);
}

void SensorWindow::vClearHistory()
{
    if (Utils::Prompt::message(this, QMessageBox::Warning, tr("Clear chart history"),
                                         tr("Do you really want to clear chart history ?"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (m_poChartSelector->currentIndex() != kHslTab) {
        m_poCharts->rgbChart()->clear();
    } else {
        m_poCharts->hslExpertChart()->clear();
        m_poCharts->hslChart()->clear();
    }
    m_poChartBar->setEnabled(false);
}

void SensorWindow::vExportDocument()
{
    const bool hsl = m_poChartSelector->currentIndex() == kHslTab;
    Utils::Charts::GenericChart* chart = hsl ? m_poCharts->hslChart() : m_poCharts->rgbChart();
    QList<QString> headers{tr("Time")};
    headers << (hsl ? QList<QString>{tr("Hue"), tr("Saturation"), tr("Lightness")}
                    : QList<QString>{tr("Red"), tr("Green"), tr("Blue")});
    QList<const Utils::ValueOverTime*> series;
    for (int plot = 0; plot < 3; ++plot)
        series << chart->getData(plot);
    Utils::ExportDialog dialog(&series, &headers, this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setModal(true);
    dialog.exec();
}

void SensorWindow::vRestoreFactorySettings()
{
    m_poSession->bFactoryReset();
    m_bLoadingSettings = false;
}

void SensorWindow::vReadAfterFactoryReset()
{
    readAllProperties();
    if (m_nFirmwareCode > 18 && m_bConnected) {
        // The colour windows start from the default size again.
        for (int k = 0; k < 3; ++k) {
            for (char colour : kColours)
                bWriteRgbWindowSize(outputChar(k), 'c', colour, 16);
        }
        for (int k = 0; k < 3; ++k)
            bReadRgbWindowSizes(outputChar(k));
    }
    m_poView->vCloseProgress();
}

} // namespace Core
} // namespace CorvelSensorPlugin
