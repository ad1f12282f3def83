#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/generic/ChartTextForm.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Prompt.h"

#include <QDir>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

bool bStringManager(const SensorWindowData* d, const QtAbstractPropertyManager* manager)
{
    return manager == d->poStringManager || manager == d->poEditStringManager;
}

} // namespace

ChartSettingsFile::ChartSettingsFile(SensorWindowBase* window, SettingsFileChart* chart, Profile profile)
    : m_poWindow(window)
    , m_poChart(chart)
    , m_oProfile(std::move(profile))
    , m_oCheck(window)
{
}

ChartSettingsFile::ChartSettingsFile(SensorWindowBase* window, Profile profile)
    : m_poWindow(window)
    , m_oProfile(std::move(profile))
    , m_oCheck(window)
{
}

bool ChartSettingsFile::bTextManager(const QtAbstractPropertyManager* manager) const
{
    return bStringManager(m_poWindow->data(), manager) || m_oProfile.oTextManagers.contains(manager);
}

bool ChartSettingsFile::bIdentityText(QtProperty* property) const
{
    return bTextManager(property->propertyManager()) && SettingsFileFilter::bSensorText(property->propertyId());
}

void ChartSettingsFile::vKeepTextPositions(Profile& profile, const SensorWindowBase* window)
{
    profile.fTextToFile = [window](QtProperty* property, const QString& text) {
        return QString::number(window->propertyItems().value(property->propertyId()).indexOf(text));
    };
    profile.fTextFromFile = [window](QtProperty* property, const QString& stored) {
        bool number = false;
        const int position = stored.toInt(&number);
        const QStringList choices = window->propertyItems().value(property->propertyId());
        return number && position >= 0 && position < choices.size() ? choices.at(position) : QString();
    };
}

void ChartSettingsFile::vWholeChart(Profile& profile, const QString& element,
                                    std::function<Utils::Charts::GenericChart*()> chart)
{
    profile.oCharts = {{element, 0}};
    profile.fChartText = [chart](const ChartElement&) {
        const Utils::Charts::GenericChart* shown = chart();
        return shown ? shown->dataToString() : std::string();
    };
    profile.fChartReadable = [chart](const ChartElement&, const std::string& samples) {
        const Utils::Charts::GenericChart* shown = chart();
        Utils::Charts::ChartTextForm::Records records;
        return !shown || Utils::Charts::ChartTextForm::bReadRelative(samples, SettingsFileChart::kSampleSeparator,
                                                                     shown->count(), true, records);
    };
    profile.fTakeChartText = [chart](const ChartElement&, const std::string& samples) {
        if (Utils::Charts::GenericChart* shown = chart()) {
            shown->clear();
            shown->setDataFromString(samples, SettingsFileChart::kSampleSeparator);
        }
    };
}

QString ChartSettingsFile::sensorName() const
{
    return QString::fromStdString(m_poWindow->sensor().name());
}

QString ChartSettingsFile::propertyTreeText() const
{
    const SensorWindowData* d = m_poWindow->data();
    PropertyTreeText text;
    for (QtProperty* property : m_poWindow->oCollectSubProperties(d->poRootProperty)) {
        const QString id = property->propertyId();
        if ((m_oProfile.fSaved && !m_oProfile.fSaved(property)) || bIdentityText(property))
            continue;
        const QtAbstractPropertyManager* manager = property->propertyManager();
        if (manager == d->poEnumManager)
            text.vAddInt(id, d->poEnumManager->value(property));
        else if (manager == d->poBoolManager)
            text.vAddBool(id, d->poBoolManager->value(property));
        else if (manager == d->poIntManager || manager == d->poCounterManager)
            text.vAddInt(id, static_cast<const QtIntPropertyManager*>(manager)->value(property));
        else if (manager == d->poDoubleManager)
            text.vAddDouble(id, d->poDoubleManager->value(property), m_oProfile.nDoubleDecimals);
        else if (bTextManager(manager)) {
            const QString value = static_cast<const QtStringPropertyManager*>(manager)->value(property);
            text.vAddText(id, m_oProfile.fTextToFile ? m_oProfile.fTextToFile(property, value) : value);
        }
    }
    return text.text();
}

bool ChartSettingsFile::bWrite(const QString& fileName) const
{
    SettingsFile file(m_oProfile.oPluginId, m_oProfile.oSensorId.isEmpty() ? sensorName() : m_oProfile.oSensorId);
    if (m_oProfile.fRootAttributes) {
        for (const auto& attribute : m_oProfile.fRootAttributes())
            file.vSetRootAttribute(attribute.first, attribute.second);
    }
    if (m_oProfile.fEntryElements)
        file.vSetPropertyElements(m_oProfile.fEntryElements());
    else
        file.vSetPropertyTreeData(propertyTreeText());
    for (const ChartElement& element : m_oProfile.oCharts) {
        if (m_oProfile.fChartAttributes) {
            file.vSetChartAttributes(element.oName, m_oProfile.fChartAttributes(element));
            continue;
        }
        std::string samples;
        if (m_oProfile.fChartText)
            samples = m_oProfile.fChartText(element);
        else if (m_poChart)
            samples = m_poChart->oSettingsChartText(element.nPlot);
        file.vSetChartData(element.oName, QString::fromStdString(samples));
    }
    return file.bSave(m_poWindow, fileName);
}

bool ChartSettingsFile::bSave()
{
    const QString fileName = Utils::Prompt::getSaveFileName(m_poWindow, tr("Save As..."),
                                                            SettingsFile::defaultFileName(sensorName()), QStringLiteral("*.wts"));
    return !fileName.isEmpty() && bWrite(fileName);
}

QString ChartSettingsFile::askOpenFileName() const
{
    const QStringList files = Utils::Prompt::getOpenFileNames(m_poWindow, QString(), QString(), tr("Sensor Settings (*.wts)"));
    return files.isEmpty() ? QString() : files.first();
}

ChartSettingsFile::Outcome ChartSettingsFile::eRead(const QString& fileName)
{
    m_oAssignments.clear();
    m_oCheck.vClear();
    m_oChartTexts.clear();
    m_oChartAttributes.clear();
    m_oEntryElements.clear();
    m_oRootAttributes.clear();
    m_poUnitProperty = nullptr;
    m_oUnit = QVariant();

    SettingsFile file;
    if (m_oProfile.oOtherSensorIds.isEmpty()) {
        if (file.eOpen(m_poWindow, fileName, m_oProfile.oPluginId, sensorName()) != SettingsFile::LoadResult::Loaded)
            return Outcome::Refused;
    } else {
        if (file.eRead(fileName) != SettingsFile::LoadResult::Loaded) {
            SettingsFile::vReportCorrupted(m_poWindow);
            return Outcome::Refused;
        }
        if (!file.bIsFor(m_oProfile.oPluginId, sensorName())
            && !(file.pluginId() == m_oProfile.oPluginId && m_oProfile.oOtherSensorIds.contains(file.sensorId()))) {
            SettingsFile::vReportWrongSensor(m_poWindow);
            return Outcome::Refused;
        }
    }
    for (const QString& name : m_oProfile.oReadRootAttributes) {
        if (file.bHasRootAttribute(name))
            m_oRootAttributes.insert(name, file.rootAttribute(name));
    }
    if (m_oProfile.fItemsForFile) {
        m_oCheck.vSetItemCounts([this](QtProperty* property) { return m_oProfile.fItemsForFile(property, m_oRootAttributes); });
    }

    QStringList chartNames;
    for (int k = 0; k < m_oProfile.oCharts.size(); ++k) {
        const ChartElement& element = m_oProfile.oCharts.at(k);
        chartNames << element.oName;
        if (!file.bHasChartData(element.oName))
            continue;
        if (m_oProfile.fChartAttributes) {
            QHash<QString, QString> attributes;
            for (const auto& attribute : file.chartAttributes(element.oName))
                attributes.insert(attribute.first, attribute.second);
            m_oChartAttributes.append(qMakePair(element.oName, attributes));
            continue;
        }
        // A chart text that cannot be read makes the file a broken one: nothing is taken from it.
        const std::string samples = file.chartData(element.oName).toStdString();
        Utils::Charts::ChartTextForm::Records records;
        const bool readable = m_oProfile.fChartReadable ? m_oProfile.fChartReadable(element, samples)
                              : m_poChart ? m_poChart->bSettingsChartReadable(samples)
                                          : Utils::Charts::ChartTextForm::bReadAbsolute(samples, SettingsFileChart::kSampleSeparator, records);
        if (!readable) {
            m_oChartTexts.clear();
            SettingsFile::vReportCorrupted(m_poWindow);
            return Outcome::Refused;
        }
        m_oChartTexts.emplace_back(element.nPlot, samples);
    }

    if (m_oProfile.fTakeEntryElements) {
        m_oEntryElements = file.propertyElements();
    } else if (file.bHasPropertyTreeData()) {
        const SensorWindowData* d = m_poWindow->data();
        PropertyTreeText text;
        text.vParse(file.propertyTreeData());
        // One value per property of the tree, the file's last (as taking them in turn would leave
        // it), at the place of its first: a file that repeats its entries is kept no bigger than
        // the tree.
        QHash<const QtProperty*, int> assigned;
        const auto assign = [this, &assigned](QtProperty* property, const QVariant& value) {
            const auto found = assigned.constFind(property);
            if (found != assigned.constEnd()) {
                m_oAssignments[found.value()].oValue = value;
                return;
            }
            assigned.insert(property, m_oAssignments.size());
            m_oAssignments.append(Assignment{property, value});
        };
        const auto taken = [&](const PropertyTreeText::Entry& entry) -> QtProperty* {
            QtProperty* property = m_poWindow->poFindSubProperty(d->poRootProperty, entry.id.toLatin1().toStdString());
            if (!property || bIdentityText(property) || (m_oProfile.fTaken && !m_oProfile.fTaken(property)))
                return nullptr;
            return property;
        };
        // The unit entry first: the numbers after it are checked in the file's unit.
        if (!m_oProfile.oUnitEntry.isEmpty()) {
            for (const PropertyTreeText::Entry& entry : text.entries()) {
                QtProperty* property = entry.id == m_oProfile.oUnitEntry ? taken(entry) : nullptr;
                if (!property)
                    continue;
                m_oUnit = m_oCheck.oValue(property, entry.value);
                if (m_oUnit.isValid()) {
                    m_poUnitProperty = property;
                    assign(property, m_oUnit);
                }
                break;
            }
        }
        for (const PropertyTreeText::Entry& entry : text.entries()) {
            if (!m_oProfile.oUnitEntry.isEmpty() && entry.id == m_oProfile.oUnitEntry)
                continue;
            QtProperty* property = taken(entry);
            if (!property)
                continue;
            const bool text = bTextManager(property->propertyManager());
            double minimum = 0.0;
            double maximum = 0.0;
            const bool unitLimits = m_poUnitProperty && m_oProfile.fUnitLimits
                                    && m_oProfile.fUnitLimits(property, m_oUnit, &minimum, &maximum);
            QVariant value;
            if (text && m_oProfile.fTextFromFile) {
                value = m_oProfile.fTextFromFile(property, entry.value);
                if (value.toString().isNull())
                    continue;
            } else if (text) {
                value = entry.value;
            } else if (unitLimits) {
                value = m_oCheck.oValue(property, entry.value, minimum, maximum);
            } else {
                value = m_oCheck.oValue(property, entry.value);
            }
            if (value.isValid() && text && m_oProfile.fTextFits && !m_oProfile.fTextFits(property, entry.value))
                m_oCheck.vRefuse(property);
            else if (value.isValid())
                assign(property, value);
        }
    }

    const bool complete = file.bComplete(chartNames) && !m_oCheck.bRefused();
    return complete ? Outcome::Complete : Outcome::Partial;
}

void ChartSettingsFile::vReportPartial(bool nothingTaken) const
{
    if (m_oCheck.bRefused()) {
        m_oCheck.vReport(m_poWindow, nothingTaken);
    } else if (nothingTaken) {
        SettingsFile::vReportCorrupted(m_poWindow);
    }
}

bool ChartSettingsFile::bApply()
{
    if (m_oProfile.fTakeRootAttributes)
        m_oProfile.fTakeRootAttributes(m_oRootAttributes);
    if (m_oProfile.fBeforeEntries)
        m_oProfile.fBeforeEntries();
    const PropertyAccess tree(m_poWindow);
    for (const Assignment& assignment : m_oAssignments) {
        QtAbstractPropertyManager* manager = assignment.poProperty->propertyManager();
        if (m_oProfile.oTextManagers.contains(manager))
            static_cast<QtStringPropertyManager*>(manager)->setValue(assignment.poProperty, assignment.oValue.toString());
        else
            tree.vSetValue(assignment.poProperty, assignment.oValue);
        if (assignment.poProperty == m_poUnitProperty && m_oProfile.fUnitTaken)
            m_oProfile.fUnitTaken(m_oUnit);
    }
    if (m_oProfile.fTakeEntryElements)
        m_oProfile.fTakeEntryElements(m_oEntryElements);
    bool filled = false;
    if (m_oProfile.fChartAttributes) {
        for (const ChartElement& element : m_oProfile.oCharts) {
            for (const auto& attributes : m_oChartAttributes) {
                if (attributes.first == element.oName && m_oProfile.fTakeChartAttributes)
                    m_oProfile.fTakeChartAttributes(element, attributes.second);
            }
        }
        filled = !m_oChartAttributes.isEmpty();
    } else if (m_oProfile.fTakeChartText) {
        for (const ChartElement& element : m_oProfile.oCharts) {
            for (const auto& samples : m_oChartTexts) {
                if (samples.first == element.nPlot)
                    m_oProfile.fTakeChartText(element, samples.second);
            }
        }
        filled = !m_oChartTexts.empty();
    } else if (!m_oChartTexts.empty() && m_poChart) {
        filled = m_poChart->bTakeSettingsChartTexts(m_oChartTexts);
    }
    // The tree and the chart hold what the window shows now: the file's own copy goes.
    vRelease();
    return filled;
}

void ChartSettingsFile::vRelease()
{
    m_oAssignments = QVector<Assignment>();
    std::vector<std::pair<int, std::string>>().swap(m_oChartTexts);
    m_oEntryElements = QVector<QPair<QString, QString>>();
    m_oChartAttributes = QVector<QPair<QString, QHash<QString, QString>>>();
}

} // namespace Core
} // namespace CorvelSensorPlugin
