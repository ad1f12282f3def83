#include "HestaThresholds.h"

#include "CommandDescription.h"
#include "HestaChartPages.h"
#include "HestaModes.h"
#include "SensorWindow.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QComboBox>
#include <QPointer>
#include <QRegExp>
#include <algorithm>
#include <optional>

namespace CorvelSensorPlugin {
namespace Core {

HestaThresholds::HestaThresholds(SensorWindow* window)
    : QObject(window)
    , m_oWindow(*window)
{
}

HestaThresholds::~HestaThresholds() = default;

bool HestaThresholds::bExpertMenu() const
{
    return WindowSessionView::oTreeValue(&m_oWindow, QStringLiteral("ExpertMenu")).toInt() != 0;
}

QString HestaThresholds::oThresholdPrefix(const Tree* thresholds) const
{
    QString prefix = CommandDescription::oSwitchEnumPrefix(
        thresholds, [this](const QString& enumerator) { return m_oWindow.nRealValue(enumerator); });
    if (!prefix.isEmpty())
        prefix += QLatin1Char('.');
    if (m_oWindow.nVersion() >= 18)
        prefix = m_oWindow.nSensorMode() == 1 ? QStringLiteral("switchenum.equalto.value_1.")
                                              : QStringLiteral("switchenum.equalto.value_0.");
    return prefix;
}

bool HestaThresholds::bReadChartThreshold(const Tree& chart, int output)
{
    HestaChartPages* charts = m_oWindow.chartPages();
    const Tree* thresholds = CommandDescription::poOptionalChild(&chart, QStringLiteral("thresholds"));
    if (!thresholds)
        return true;
    const HestaChartPages::ThresholdEntry* entry =
        charts->poEntry(CommandDescription::oTreeValue(&chart, QStringLiteral("id")));
    Utils::ThresholdWindowWidget* marks = entry ? charts->poMarks(entry->component) : nullptr;
    if (!marks)
        return true;
    // The values set here are the sensor's: they start no write.
    TreeHandlingGuard quiet(&m_oWindow);
    Utils::ThresholdMultiManager* manager = charts->thresholds();
    const int component = entry->component;
    const QString p = oThresholdPrefix(thresholds);
    const auto key = [&](const char* path) { return CommandDescription::oTreeValue(thresholds, p + QLatin1String(path)); };
    marks->setReadOnly(key("readOnly") == QLatin1String("true"));
    if (key("visible") == QLatin1String("false")) {
        marks->enableLowerMark(false);
        marks->enableUpperMark(false);
        manager->setHasWindows(output, component, false);
        return true;
    }
    marks->enableLowerMark(true);
    marks->enableUpperMark(true);
    QString command = key("read.command");
    if (command.isEmpty())
        return true;
    const QString expect = key("read.expect");
    const bool hex = key("read.matchType") == QLatin1String("hex");
    bool timed = false;
    const int timeout = key("read.customTimeout").toInt(&timed);
    command = CommandDescription::oExpandIndexFromId(command, QString::number(output));
    QPointer<SensorWindow> self(&m_oWindow);
    const QString answer = m_oWindow.oSendCommand(command, expect, timed ? timeout : -1);
    if (!self || answer.isEmpty())
        return false;
    QRegExp expression(expect);
    if (expression.indexIn(answer) < 0)
        return false;
    const Tree* read = CommandDescription::poOptionalChild(thresholds, p + QStringLiteral("read"));
    if (!read)
        return false;
    QList<unsigned int> values;
    for (const auto& child : *read) {
        if (values.size() >= 4)
            break;
        if (child.first != "matchGroup")
            continue;
        const int group = CommandDescription::oNodeValue(child.second).trimmed().toInt();
        values << expression.cap(group).toUInt(nullptr, hex ? 16 : 10);
    }
    if (values.isEmpty())
        return false;
    if (values.size() == 4) {
        manager->setHasWindows(output, component, true);
        manager->setThresholdConstant(output, component, 32768);
        manager->setFromValues(unsigned(output), component, values.at(0), values.at(1), values.at(2), values.at(3));
    } else {
        manager->setThresholdConstant(output, component, 0);
        manager->setHasWindows(output, component, false);
        manager->setFromValues(unsigned(output), component, values.at(0), values.at(0), values.at(0), values.at(0));
    }
    const int noise = values.size() == 4 ? int(values.at(0)) - int(values.at(1)) : 0;
    // The simple colour view follows the hue, saturation and lightness windows.
    if (!bExpertMenu() && m_oWindow.nSensorMode() == 0) {
        const double high = manager->high(unsigned(output), component);
        const double low = manager->low(unsigned(output), component);
        if (component == 5) {
            charts->hueMarks()->setUpperMark(10000000);
            charts->hueMarks()->setLowerMark(-10000000);
        } else if (component == 6 || component == 7) {
            Utils::ThresholdWindowWidget* simple =
                component == 6 ? charts->saturationMarks() : charts->lightnessMarks();
            simple->setUpperMark(std::min(high / 16, 512.0));
            simple->setLowerMark(std::max(low / 16, 0.0));
            simple->setNoise(noise / 16, -1);
        }
    }
    marks->setNoise(noise, -1);
    return true;
}

bool HestaThresholds::bReadChartThresholds(int output)
{
    QPointer<SensorWindow> self(&m_oWindow);
    const Tree* chartData = nullptr;
    try {
        chartData = &m_oWindow.sensor().chartData();
    } catch (const boost::property_tree::ptree_bad_path&) {
        return true;
    }
    for (const auto& page : *chartData) {
        if (page.first != "tab")
            continue;
        for (const auto& chart : page.second) {
            if (chart.first != "chart")
                continue;
            // The first that fails ends the read; the charts after it keep what they held.
            if (!bReadChartThreshold(chart.second, output) || !self)
                return false;
        }
    }
    updateChartThresholds(1);
    return true;
}

bool HestaThresholds::bWriteChartThreshold(int output, int component)
{
    HestaChartPages* charts = m_oWindow.chartPages();
    const HestaChartPages::ThresholdEntry* entry = charts->poEntryOf(component);
    if (!entry)
        return false;
    const QString p = oThresholdPrefix(entry->thresholds);
    const auto key = [&](const char* path) {
        return CommandDescription::oTreeValue(entry->thresholds, p + QLatin1String(path));
    };
    QString command = CommandDescription::oExpandIndexHex(key("write.command"), output);
    if (command.isEmpty())
        return false;
    const QString text = QString::fromStdString(charts->thresholds()->toHexString(unsigned(output), component));
    const QString parameter = key("write.param1.size").trimmed() == QLatin1String("16") ? text : text.left(4);
    command.replace(QRegExp(QStringLiteral("\\{param[0-9]\\}")), parameter);
    bool timed = false;
    const int timeout = key("write.customTimeout").toInt(&timed);
    return !m_oWindow.oSendCommand(command, key("write.expect"), timed ? timeout : -1).isEmpty();
}

void HestaThresholds::updateChartThresholds(int output)
{
    m_oWindow.chartPages()->vShowThresholds(output);
    // The marks just drawn take the operation mode's rule (hidden zones, out-of-view marks).
    m_oWindow.modes()->vApplyOperationMode();
}

void HestaThresholds::vReadAndShow(int output)
{
    QPointer<SensorWindow> self(&m_oWindow);
    bReadChartThresholds(output);
    if (!self)
        return;
    updateChartThresholds(output);
}

void HestaThresholds::vApplyStoredThresholds()
{
    Utils::ThresholdMultiManager* manager = m_oWindow.chartPages()->thresholds();
    QPointer<SensorWindow> self(&m_oWindow);
    for (auto it = m_oThresholdTexts.constBegin(); it != m_oThresholdTexts.constEnd(); ++it) {
        const QStringList pieces = it.value().split(QLatin1Char(';'), Qt::KeepEmptyParts);
        for (int k = 0; k < pieces.size(); ++k) {
            if (pieces.at(k).isEmpty())
                continue;
            const double value = pieces.at(k).toDouble();
            if (k % 2 == 0) {
                manager->setLow(unsigned(it.key()), k / 2, value);
                continue;
            }
            manager->setHigh(unsigned(it.key()), (k - 1) / 2, value);
            if (m_oWindow.bConnected() && m_oWindow.isOnline()) {
                bWriteChartThreshold(it.key(), (k - 1) / 2);
                if (!self)
                    return;
            }
        }
    }
    updateChartThresholds(1);
}

QVector<QPair<QString, QString>> HestaThresholds::oSettingsAttributes()
{
    QVector<QPair<QString, QString>> attributes;
    HestaChartPages* charts = m_oWindow.chartPages();
    Utils::ThresholdMultiManager* manager = charts->thresholds();
    const auto number = [](double value) { return QString::number(qint64(value)); };
    QPointer<SensorWindow> self(&m_oWindow);
    for (int output = 1; output <= m_oWindow.sensor().outputs(); ++output) {
        // The sensor's thresholds are the ones saved.
        if (m_oWindow.bConnected() && m_oWindow.isOnline()) {
            SessionWork::Scope scope(m_oWindow.work(), SensorWindow::tr("Reading the thresholds"));
            bReadChartThresholds(output);
            if (!self)
                return attributes;
        }
        QString text;
        for (int pair = 0; pair < manager->getComponentCount(); ++pair)
            text += number(manager->low(unsigned(output), pair)) + QLatin1Char(';')
                    + number(manager->high(unsigned(output), pair)) + QLatin1Char(';');
        attributes.append(qMakePair(QStringLiteral("threshold%1").arg(output), text));
    }
    const auto simple = [&](int pair, bool high) {
        const double value = high ? manager->high(1, pair) : manager->low(1, pair);
        return QString::number(qint64(value) / 16);
    };
    attributes.append(qMakePair(QStringLiteral("SATSIMPLELOW"), simple(6, false)));
    attributes.append(qMakePair(QStringLiteral("SATSIMPLEHIGH"), simple(6, true)));
    attributes.append(qMakePair(QStringLiteral("LIGHTSIMPLELOW"), simple(7, false)));
    attributes.append(qMakePair(QStringLiteral("LIGHTSIMPLEHIGH"), simple(7, true)));
    attributes.append(qMakePair(QStringLiteral("HUESIMPLELOW"), number(charts->hueMarks()->getLowerMark())));
    attributes.append(qMakePair(QStringLiteral("HUESIMPLEHIGH"), number(charts->hueMarks()->getUpperMark())));
    return attributes;
}

void HestaThresholds::vTakeSettingsAttributes(const QHash<QString, QString>& attributes)
{
    HestaChartPages* charts = m_oWindow.chartPages();
    m_oThresholdTexts.clear();
    for (int output = 1; output <= m_oWindow.sensor().outputs(); ++output)
        m_oThresholdTexts.insert(output, attributes.value(QStringLiteral("threshold%1").arg(output)));
    const auto mark = [&attributes](const char* name, Utils::ThresholdWindowWidget* widget, bool upper) {
        const QString key = QLatin1String(name);
        if (!attributes.contains(key))
            return;
        const double value = attributes.value(key).toDouble();
        if (upper)
            widget->setUpperMark(value);
        else
            widget->setLowerMark(value);
    };
    mark("SATSIMPLEHIGH", charts->saturationMarks(), true);
    mark("SATSIMPLELOW", charts->saturationMarks(), false);
    mark("LIGHTSIMPLELOW", charts->lightnessMarks(), false);
    mark("LIGHTSIMPLEHIGH", charts->lightnessMarks(), true);
    mark("HUESIMPLELOW", charts->hueMarks(), false);
    mark("HUESIMPLEHIGH", charts->hueMarks(), true);
}

const HestaThresholds::Tree* HestaThresholds::poAffectedList(const Tree* thresholds, const QString& name) const
{
    QString path = name;
    if (m_oWindow.nSensorMode() == 2 && m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), "ExpertMenu")) {
        path += WindowSessionView::oTreeValue(&m_oWindow, QStringLiteral("ExpertMenu")).toInt() == 1
                    ? QStringLiteral(".switchenum.equalto.value_2")
                    : QStringLiteral(".switchenum.equalto.value_0");
    } else {
        const QString prefix = CommandDescription::oSwitchEnumPrefix(
            CommandDescription::poOptionalChild(thresholds, name),
            [this](const QString& enumerator) { return m_oWindow.nRealValue(enumerator); });
        if (!prefix.isEmpty())
            path += QLatin1Char('.') + prefix;
    }
    return CommandDescription::poOptionalChild(thresholds, path);
}

void HestaThresholds::chartThresholdChanged(int component, unsigned int mark, double position)
{
    if (!m_oWindow.bConnected() || !m_oWindow.isOnline())
        return;
    QPointer<SensorWindow> self(&m_oWindow);
    m_bThresholdsBusy = true;
    m_oWindow.vHoldKeepAlive();
    HestaChartPages* charts = m_oWindow.chartPages();
    Utils::ThresholdMultiManager* manager = charts->thresholds();
    const int output = m_oWindow.outputBox()->currentIndex() + 1;
    const int value = std::min(8190, std::max(0, int(position)));
    // The sensor's windows again, the marks on them, polling as the user has it.
    const auto finish = [this, self, output](bool busy) {
        if (!self)
            return;
        bReadChartThresholds(output);
        if (!self)
            return;
        updateChartThresholds(output);
        m_bThresholdsBusy = busy;
        m_oWindow.vResumeLiveData();
    };
    {
        SessionWork::Scope scope(m_oWindow.work(), SensorWindow::tr("Writing the thresholds"));
        if (mark != 0) {
            manager->setHigh(unsigned(output), component, value);
        } else if (value < manager->high(unsigned(output), component)) {
            manager->setLow(unsigned(output), component, value);
        } else if (manager->high(unsigned(output), component) == 0) {
            // A lower mark on an empty window clears it; nothing is written.
            manager->setHigh(unsigned(output), component, 0);
            manager->setLow(unsigned(output), component, -1);
            if (Utils::ThresholdWindowWidget* marks = charts->poMarks(component)) {
                marks->setUpperMark(0);
                marks->setLowerMark(0);
                marks->enableUpperMark(true);
                marks->enableLowerMark(true);
            }
            m_bThresholdsBusy = false;
            m_oWindow.vResumeLiveData();
            return;
        }
        const double high = manager->high(unsigned(output), component);
        const double low = manager->low(unsigned(output), component);
        const double half = (high - low) / 2;
        const bool expert = bExpertMenu();
        if (m_oWindow.nSensorMode() == 2 && m_oWindow.nVersion() >= 18 && !expert) {
            m_oWindow.oSendCommand(QStringLiteral("0O0b") + QString::number(output, 16) + QString::asprintf("%.4X", int(half)),
                                   QStringLiteral("0M0O0b[0-9A-Fa-f]{1,2}([0-9A-F]{4})"));
            if (!self)
                return;
        }
        if (!bWriteChartThreshold(output, component)) {
            // Not confirmed: the marks go back to what the sensor holds.
            finish(false);
            return;
        }
        if (!self)
            return;
        if (!manager->hasWindows(output, component)) {
            finish(true);
            return;
        }
        const HestaChartPages::ThresholdEntry* entry = charts->poEntryOf(component);
        if (const Tree* list = entry ? poAffectedList(entry->thresholds, QStringLiteral("graphaffected")) : nullptr) {
            const bool firstOnly = m_oWindow.nSensorMode() == 2 && expert
                                   && WindowSessionView::oTreeValue(&m_oWindow, QStringLiteral("ExpertMenu")).toInt() == 1;
            for (const auto& item : *list) {
                const HestaChartPages::ThresholdEntry* affected =
                    charts->poEntry(CommandDescription::oNodeValue(item.second));
                if (!affected)
                    continue;
                const int c = affected->component;
                const double otherHigh = manager->high(unsigned(output), c);
                const double otherLow = manager->low(unsigned(output), c);
                const int centre = int(otherLow + (otherHigh - otherLow) / 2);
                manager->setHigh(unsigned(output), c, centre + int(half));
                manager->setLow(unsigned(output), c, centre - int(half));
                bWriteChartThreshold(output, c);
                if (!self)
                    return;
                if (firstOnly)
                    break;
            }
        }
        vApplyWindowsAffected(output, component, int(half));
        if (!self)
            return;
    }
    finish(false);
}

void HestaThresholds::vApplyWindowsAffected(int output, int component, int halfWidth)
{
    const HestaChartPages::ThresholdEntry* entry = m_oWindow.chartPages()->poEntryOf(component);
    if (!entry)
        return;
    std::optional<TreeHandlingGuard> quiet;
    if (m_oWindow.nSensorMode() == 2 && m_oWindow.nVersion() >= 18 && !bExpertMenu())
        quiet.emplace(&m_oWindow);
    const Tree* list = poAffectedList(entry->thresholds, QStringLiteral("windowsaffected"));
    if (!list)
        return;
    QPointer<SensorWindow> self(&m_oWindow);
    for (const auto& item : *list) {
        const QString id = CommandDescription::oExpandIndexDecimal(CommandDescription::oNodeValue(item.second), output);
        QtProperty* property = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), id.toStdString());
        if (!property || property->propertyManager() != m_oWindow.poEnumManager())
            continue;
        const int index = m_oWindow.realInts().nIndexOfRealValue(id, halfWidth);
        if (index >= 0) {
            m_oWindow.poEnumManager()->setValue(property, index);
        } else {
            if (QtProperty* custom = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), (id + QStringLiteral("Custom")).toStdString()))
                m_oWindow.vSetPropertyValueQuietly(custom, halfWidth);
            m_oWindow.vSetPropertyVisible(id + QStringLiteral("Custom"), true);
            m_oWindow.poEnumManager()->setValue(property, m_oWindow.realInts().nLastEnumIndex(id));
        }
        if (!self)
            return;
    }
}

void HestaThresholds::vCentreOnWindowSize(int size)
{
    HestaChartPages* charts = m_oWindow.chartPages();
    const int output = m_oWindow.outputBox()->currentIndex() + 1;
    Utils::ThresholdMultiManager* manager = charts->thresholds();
    QPointer<SensorWindow> self(&m_oWindow);
    for (int i = 0; i <= charts->nComponents() - 3; ++i) {
        const double low = manager->low(unsigned(output), i);
        const double high = manager->high(unsigned(output), i);
        const int centre = int(low + (high - low) * 0.5);
        const int newLow = std::max(0, centre - size);
        const int newHigh = centre + size;
        if (Utils::ThresholdWindowWidget* marks = charts->poMarks(i)) {
            marks->setLowerMark(newLow);
            marks->setUpperMark(newHigh);
        }
        manager->setLow(unsigned(output), i, newLow);
        manager->setHigh(unsigned(output), i, newHigh);
        bWriteChartThreshold(output, i);
        if (!self)
            return;
    }
}

void HestaThresholds::vCoupledWindowChanged(int own, int other, unsigned int mark, double position)
{
    if (!m_oWindow.bConnected() || !m_oWindow.isOnline())
        return;
    QPointer<SensorWindow> self(&m_oWindow);
    HestaChartPages* charts = m_oWindow.chartPages();
    Utils::ThresholdMultiManager* manager = charts->thresholds();
    const unsigned int output = unsigned(m_oWindow.outputBox()->currentIndex() + 1);
    m_oWindow.vHoldKeepAlive();
    {
        SessionWork::Scope scope(m_oWindow.work(), SensorWindow::tr("Writing the thresholds"));
        if (mark == 1)
            manager->setHigh(output, own, int(position) * 16);
        else
            manager->setLow(output, own, int(position) * 16);
        if (!bWriteChartThreshold(int(output), own) || !self)
            return;
        const int half = int((manager->high(output, own) - manager->low(output, own)) / 2);
        const QString id = QStringLiteral("WindowsSizeA%1").arg(output);
        {
            TreeHandlingGuard guard(&m_oWindow);
            if (QtProperty* custom = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), (id + QStringLiteral("Custom")).toStdString()))
                m_oWindow.vSetPropertyValueQuietly(custom, half / 16);
            m_oWindow.vSetPropertyVisible(id + QStringLiteral("Custom"), true);
            if (QtProperty* size = m_oWindow.poFindSubProperty(m_oWindow.poRootProperty(), id.toStdString()))
                m_oWindow.vSetPropertyValueQuietly(size, 7);
        }
        // The coupled window keeps its centre; its low end stops at 0.
        const double otherLow = manager->low(output, other);
        const int centre = int(otherLow + (manager->high(output, other) - otherLow) / 2);
        manager->setHigh(output, other, centre + half);
        manager->setLow(output, other, std::max(0, centre - half));
        Utils::ThresholdWindowWidget* coupled = own == 6 ? charts->lightnessMarks() : charts->saturationMarks();
        const int h = half / 16;
        coupled->setUpperMark(h + centre / 16);
        coupled->setLowerMark(std::max(0, centre / 16 - h));
        bWriteChartThreshold(int(output), other);
        if (!self)
            return;
    }
    m_oWindow.vResumeLiveData();
}

} // namespace Core
} // namespace CorvelSensorPlugin
