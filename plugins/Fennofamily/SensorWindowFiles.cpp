// The colour sensor window's settings files, chart history, export and factory reset.
#include "SensorWindow.h"

#include "FennoColourCharts.h"
#include "FennoCommands.h"
#include "FennoThresholdWindows.h"
#include "FennoTreeTable.h"
#include "FennoWindowParts.h"
#include "HSLManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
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
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>

#include <tinyxml2.h>

namespace CorvelSensorPlugin {
namespace Core {

using namespace FennoWindowParts;

// ---------------------------------------------------------------------------------------------
// Settings files, chart history, export, factory reset

namespace {

// Per threshold component (1 to 8): the middle part of its lower and of its upper bound's
// attribute, and whether the attribute starts with "Out" or "OUT".
struct ThresholdNames
{
    const char* lower;
    const char* upper;
    const char* head;
};

const ThresholdNames kThresholdNames[] = {{"HUE_LOWER", "HUE_UPPER", "Out"},
                                          {"HUE_GREEN_LOWER", "HUE_GREEN_UPPERR", "OUT"},
                                          {"HUE_BLUE_LOWER", "HUE_BLUE_UPPER", "OUT"},
                                          {"SAT_LOWER", "SAT_UPPER", "Out"},
                                          {"LIGHT_LOWER", "LIGHT_UPPER", "Out"},
                                          {"RED_LOWER", "RED_UPPER", "Out"},
                                          {"GREEN_LOWER", "GREEN_UPPER", "Out"},
                                          {"BLUE_LOWER", "BLUE_UPPER", "Out"}};

// The attribute of a component's (1 to 8) lower or upper bound of an output (1 to 3).
QString thresholdName(int component, bool upper, int output)
{
    const ThresholdNames& names = kThresholdNames[component - 1];
    return QStringLiteral("%1%2_%3").arg(QLatin1String(names.head)).arg(output).arg(QLatin1String(upper ? names.upper : names.lower));
}

const QString kExpertMenuElement = QStringLiteral("expertmenu");
const QString kChartElement = QStringLiteral("chartdata");

// An integer attribute as the XML library reads one (a leading number, "0x" hexadecimal); a text
// without one (or none at all) gives `otherwise`.
int number(const QString& text, int otherwise)
{
    int value = otherwise;
    if (!text.isEmpty())
        tinyxml2::XMLUtil::ToInt(text.toUtf8().constData(), &value);
    return value;
}

} // namespace

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    // The plug-in's name, "pluginid", is that of its export.
    ChartSettingsFile::Profile profile = SerialSensorWindow::oSettingsProfile();
    profile.oCharts = {{kExpertMenuElement, 0}, {kChartElement, 0}};
    // Entries on the tree (or holding others) that have a value, by identifier; buttons repeat
    // their identifier, the expert menu's element carries the operation mode.
    profile.fEntryElements = [this]() {
        QVector<QPair<QString, QString>> entries;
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
            entries << qMakePair(QString::number(entry), QString::number(value));
        }
        return entries;
    };
    profile.fTakeEntryElements = [this](const QVector<QPair<QString, QString>>& entries) {
        for (const auto& stored : entries) {
            const int entry = number(stored.first, -1);
            const int value = number(stored.second, 0);
            if (!m_poTree->poProperty(entry))
                continue;
            if (entry == FennoTreeTable::ExpertMenu)
                m_nOperationMode = value;
            if (m_poTree->bIsEnum(entry) || m_poTree->bIsInt(entry))
                m_poTree->vSetValue(entry, value);
        }
    };
    // The expert menu's switch; the three charts' texts and the thresholds (the colour ones only
    // on the newer sensors).
    profile.fChartAttributes = [this](const ChartSettingsFile::ChartElement& element) {
        QVector<QPair<QString, QString>> attributes;
        if (element.oName == kExpertMenuElement) {
            attributes << qMakePair(QStringLiteral("expert"), QString::number(m_poTree->nValue(FennoTreeTable::ExpertMenu) != 0 ? 1 : 0));
            return attributes;
        }
        attributes << qMakePair(QStringLiteral("data_hsl"), QString::fromStdString(m_poCharts->hslExpertChart()->dataToString()))
                   << qMakePair(QStringLiteral("data_hsl_simple"), QString::fromStdString(m_poCharts->hslChart()->dataToString()))
                   << qMakePair(QStringLiteral("data_rgb"), QString::fromStdString(m_poCharts->rgbChart()->dataToString()));
        const int components = m_nFirmwareCode > 18 ? 8 : 5;
        for (int component = 1; component <= components; ++component) {
            for (bool upper : {false, true}) {
                for (int output = 1; output <= 3; ++output) {
                    const auto which = Utils::ThresholdsData::Component(component);
                    const double value = upper ? m_poThresholdWindows->model()->high(unsigned(output), which)
                                               : m_poThresholdWindows->model()->low(unsigned(output), which);
                    // The C locale's form, whatever the user's locale.
                    attributes << qMakePair(thresholdName(component, upper, output),
                                            QString::fromLatin1(QByteArray::number(value, 'g', 17)));
                }
            }
        }
        return attributes;
    };
    profile.fTakeChartAttributes = [this](const ChartSettingsFile::ChartElement& element,
                                          const QHash<QString, QString>& attributes) {
        if (element.oName == kExpertMenuElement) {
            m_nExpertMenuFromFile = number(attributes.value(QStringLiteral("expert")), -1);
            return;
        }
        const std::pair<Utils::Charts::GenericChart*, const char*> charts[] = {
            {m_poCharts->hslExpertChart(), "data_hsl"}, {m_poCharts->rgbChart(), "data_rgb"}, {m_poCharts->hslChart(), "data_hsl_simple"}};
        for (const auto& chart : charts) {
            chart.first->clear();
            const QString text = attributes.value(QLatin1String(chart.second));
            if (!text.isEmpty())
                chart.first->setDataFromString(text.toStdString(), ';');
        }
        m_poChartBar->setEnabled(true);
        for (int component = 1; component <= 8; ++component) {
            for (bool upper : {false, true}) {
                for (int output = 1; output <= 3; ++output) {
                    const auto found = attributes.find(thresholdName(component, upper, output));
                    bool ok = false;
                    const double value = found == attributes.end() ? 0.0 : found.value().toUtf8().toDouble(&ok);
                    if (ok)
                        m_poCharts->vSetStored(component, upper, output, value);
                }
            }
        }
    };
    return profile;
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
    // Another sensor's or plug-in's file, or one that cannot be read, is told and changes nothing.
    ChartSettingsFile file(this, oSettingsProfile());
    m_nExpertMenuFromFile = -1;
    const ChartSettingsFile::Outcome outcome = file.eRead(path);
    if (outcome == ChartSettingsFile::Outcome::Refused)
        return false;
    const bool complete = outcome == ChartSettingsFile::Outcome::Complete;
    m_bLoadingSettings = true;
    {
        TreeHandlingGuard guard(this);
        file.bApply();
    }
    updateTreeStructure();
    vSetEntryValue(FennoTreeTable::OperationMode, m_nOperationMode);
    m_poChartSelector->setTabEnabled(kHslTab, m_nOperationMode == 0);
    m_poChartSelector->setTabEnabled(kRgbTab, m_nOperationMode == 2);
    if (m_nExpertMenuFromFile >= 0)
        vSetEntryValue(FennoTreeTable::ExpertMenu, m_nExpertMenuFromFile);
    updateTreeStructure();
    if (!m_bConnected)
        return complete;
    if (!complete) {
        // A file loaded in part writes nothing: the tree shows the sensor's settings again.
        Utils::Prompt::warning(this, tr("Opening settings..."),
                                         tr("The selected settings are incomplete; nothing was written to the sensor."));
        readAllProperties();
        return false;
    }
    if (m_nFirmwareCode > 18 && m_nOperationMode <= 2)
        m_bRgbThresholdsPending = true;
    m_poCharts->vApplyStoredThresholds(m_poThresholdWindows->model());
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
    m_poCharts->vApplyStoredThresholds(m_poThresholdWindows->model());
    m_poOutputCombo->setCurrentIndex(0);
    m_poThresholdWindows->updateChartThresholds(1);
    m_poThresholdWindows->updateRGBThresholds(1);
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
                m_poThresholdWindows->bWriteWindowSize(outputChar(k), char('c' + channel), m_poTree->nValue(FennoTreeTable::nSizeOf(window)));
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
                m_poThresholdWindows->bWriteRgbWindowSize(outputChar(k), 'c', colour, 16);
        }
        for (int k = 0; k < 3; ++k)
            m_poThresholdWindows->bReadRgbWindowSizes(outputChar(k));
    }
    m_poView->vCloseProgress();
}

} // namespace Core
} // namespace CorvelSensorPlugin
