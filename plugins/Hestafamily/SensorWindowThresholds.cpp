// The colour sensor window's threshold windows: read and written per output, kept in settings
// files, moved on the charts, and the window sizes a write or a teach sets.
#include "SensorWindow.h"

#include "CommandDescription.h"
#include "HestaChartPages.h"
#include "HestaOutputLeds.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <optional>
#include <QAction>
#include <QComboBox>
#include <QTimer>
#include <QPointer>
#include <QRegExp>
#include <QTabWidget>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Chart thresholds, chart pages in settings files, window sizes

void SensorWindow::vCreateOutputCombo(int index)
{
    if (!m_poOutputBox) {
        m_poOutputBox = new QComboBox(this);
        m_poOutputBox->setObjectName(QStringLiteral("outputBox"));
        // Rebuilt in another language, the box takes the width of the new items.
        m_poOutputBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_poOperationsBar->addWidget(m_poOutputBox);
    }
    for (int i = 1; i <= sensor().outputs(); ++i)
        m_poOutputBox->insertItem(i - 1, tr("Output") + QString::number(i));
    // The choice made here reads no thresholds.
    m_poOutputBox->setCurrentIndex(index);
    connect(m_poOutputBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SensorWindow::slotCurrentOutputChanged);
}

void SensorWindow::vChooseOutputOf(const QString& id)
{
    QRegExp output(QStringLiteral("A([0-9]+)[Custom]*"));
    if (output.indexIn(id) < 0)
        return;
    const int n = output.cap(1).toInt();
    if (n - 1 >= 0 && n - 1 <= 98 && n - 1 < m_poOutputBox->count())
        m_poOutputBox->setCurrentIndex(n - 1);
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    if (!m_bConnected || m_bWritingAll || index < 0)
        return;
    QPointer<SensorWindow> self(this);
    m_poKeepAlive->stop();
    {
        SessionWork::Scope scope(work(), tr("Reading the thresholds"));
        bReadChartThresholds(index + 1);
        if (!self)
            return;
        updateChartThresholds(index + 1);
    }
    if (m_bConnected)
        vSetLiveData(m_poLiveData->isChecked());
}

QString SensorWindow::oThresholdPrefix(const Tree* thresholds) const
{
    QString prefix = CommandDescription::oSwitchEnumPrefix(
        thresholds, [this](const QString& enumerator) { return nRealValue(enumerator); });
    if (!prefix.isEmpty())
        prefix += QLatin1Char('.');
    if (m_nVersion >= 18)
        prefix = m_nSensorMode == 1 ? QStringLiteral("switchenum.equalto.value_1.")
                                    : QStringLiteral("switchenum.equalto.value_0.");
    return prefix;
}

bool SensorWindow::bReadChartThreshold(const Tree& chart, int output)
{
    const Tree* thresholds = CommandDescription::poOptionalChild(&chart, QStringLiteral("thresholds"));
    if (!thresholds)
        return true;
    const HestaChartPages::ThresholdEntry* entry =
        m_poCharts->poEntry(CommandDescription::oTreeValue(&chart, QStringLiteral("id")));
    Utils::ThresholdWindowWidget* marks = entry ? m_poCharts->poMarks(entry->component) : nullptr;
    if (!marks)
        return true;
    // The values set here are the sensor's: they start no write.
    TreeHandlingGuard quiet(this);
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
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
    QPointer<SensorWindow> self(this);
    const QString answer = oSendCommand(command, expect, timed ? timeout : -1);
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
    if (WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() == 0 && m_nSensorMode == 0) {
        const double high = manager->high(unsigned(output), component);
        const double low = manager->low(unsigned(output), component);
        if (component == 5) {
            m_poCharts->hueMarks()->setUpperMark(10000000);
            m_poCharts->hueMarks()->setLowerMark(-10000000);
        } else if (component == 6 || component == 7) {
            Utils::ThresholdWindowWidget* simple =
                component == 6 ? m_poCharts->saturationMarks() : m_poCharts->lightnessMarks();
            simple->setUpperMark(std::min(high / 16, 512.0));
            simple->setLowerMark(std::max(low / 16, 0.0));
            simple->setNoise(noise / 16, -1);
        }
    }
    marks->setNoise(noise, -1);
    return true;
}

bool SensorWindow::bReadChartThresholds(int output)
{
    QPointer<SensorWindow> self(this);
    const Tree* chartData = nullptr;
    try {
        chartData = &sensor().chartData();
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

bool SensorWindow::bWriteChartThreshold(int output, int component)
{
    const HestaChartPages::ThresholdEntry* entry = m_poCharts->poEntryOf(component);
    if (!entry)
        return false;
    const QString p = oThresholdPrefix(entry->thresholds);
    const auto key = [&](const char* path) {
        return CommandDescription::oTreeValue(entry->thresholds, p + QLatin1String(path));
    };
    QString command = CommandDescription::oExpandIndexHex(key("write.command"), output);
    if (command.isEmpty())
        return false;
    const QString text = QString::fromStdString(m_poCharts->thresholds()->toHexString(unsigned(output), component));
    const QString parameter = key("write.param1.size").trimmed() == QLatin1String("16") ? text : text.left(4);
    command.replace(QRegExp(QStringLiteral("\\{param[0-9]\\}")), parameter);
    bool timed = false;
    const int timeout = key("write.customTimeout").toInt(&timed);
    return !oSendCommand(command, key("write.expect"), timed ? timeout : -1).isEmpty();
}

void SensorWindow::updateChartThresholds(int output)
{
    m_poCharts->vShowThresholds(output);
    // The marks just drawn take the operation mode's rule (hidden zones, out-of-view marks).
    vApplyOperationMode();
}

void SensorWindow::vApplyStoredThresholds()
{
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    QPointer<SensorWindow> self(this);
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
            if (m_bConnected && isOnline()) {
                bWriteChartThreshold(it.key(), (k - 1) / 2);
                if (!self)
                    return;
            }
        }
    }
    updateChartThresholds(1);
}

QVector<QPair<QString, QString>> SensorWindow::oChartAttributes(const QString& element)
{
    QVector<QPair<QString, QString>> attributes;
    if (element == QLatin1String("chartdata")) {
        QList<HestaChartPages::Page> pages = m_poCharts->pages();
        // Sensor mode 1 keeps no colour-tool charts.
        if (m_nSensorMode == 1)
            pages = pages.mid(0, std::max(0, pages.size() - 2));
        for (const HestaChartPages::Page& page : pages)
            attributes.append(qMakePair(page.id, QString::fromStdString(page.chart->dataToString())));
        if (m_nVersion >= 18)
            attributes.append(qMakePair(QStringLiteral("HSLSIMPLE"),
                                        QString::fromStdString(m_poCharts->hslChart()->dataToString())));
        return attributes;
    }
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    const auto number = [](double value) { return QString::number(qint64(value)); };
    QPointer<SensorWindow> self(this);
    for (int output = 1; output <= sensor().outputs(); ++output) {
        // The sensor's thresholds are the ones saved.
        if (m_bConnected && isOnline()) {
            SessionWork::Scope scope(work(), tr("Reading the thresholds"));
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
    attributes.append(qMakePair(QStringLiteral("HUESIMPLELOW"), number(m_poCharts->hueMarks()->getLowerMark())));
    attributes.append(qMakePair(QStringLiteral("HUESIMPLEHIGH"), number(m_poCharts->hueMarks()->getUpperMark())));
    return attributes;
}

void SensorWindow::vTakeChartAttributes(const QString& element, const QHash<QString, QString>& attributes)
{
    if (element == QLatin1String("chartdata")) {
        for (const HestaChartPages::Page& page : m_poCharts->pages()) {
            page.chart->clear();
            if (attributes.contains(page.id))
                page.chart->setDataFromString(attributes.value(page.id).toStdString(), ';');
        }
        m_poCharts->hslChart()->clear();
        if (attributes.contains(QStringLiteral("HSLSIMPLE")))
            m_poCharts->hslChart()->setDataFromString(attributes.value(QStringLiteral("HSLSIMPLE")).toStdString(), ';');
        m_poChartBar->setEnabled(true);
        return;
    }
    m_oThresholdTexts.clear();
    for (int output = 1; output <= sensor().outputs(); ++output)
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
    mark("SATSIMPLEHIGH", m_poCharts->saturationMarks(), true);
    mark("SATSIMPLELOW", m_poCharts->saturationMarks(), false);
    mark("LIGHTSIMPLELOW", m_poCharts->lightnessMarks(), false);
    mark("LIGHTSIMPLEHIGH", m_poCharts->lightnessMarks(), true);
    mark("HUESIMPLELOW", m_poCharts->hueMarks(), false);
    mark("HUESIMPLEHIGH", m_poCharts->hueMarks(), true);
}

void SensorWindow::vClearHistory()
{
    QPointer<SensorWindow> self(this);
    const QMessageBox::StandardButton answer =
        Utils::Prompt::warning(this, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No);
    if (!self || answer != QMessageBox::Yes)
        return;
    for (const HestaChartPages::Page& page : m_poCharts->pages())
        page.chart->clear();
    m_poChartBar->setEnabled(false);
    if (m_nVersion >= 18)
        m_poCharts->hslChart()->clear();
}

const SensorWindow::Tree* SensorWindow::poAffectedList(const Tree* thresholds, const QString& name) const
{
    QString path = name;
    if (m_nSensorMode == 2 && poFindSubProperty(data()->poRootProperty, "ExpertMenu")) {
        path += WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() == 1
                    ? QStringLiteral(".switchenum.equalto.value_2")
                    : QStringLiteral(".switchenum.equalto.value_0");
    } else {
        const QString prefix =
            CommandDescription::oSwitchEnumPrefix(CommandDescription::poOptionalChild(thresholds, name),
                                                  [this](const QString& enumerator) { return nRealValue(enumerator); });
        if (!prefix.isEmpty())
            path += QLatin1Char('.') + prefix;
    }
    return CommandDescription::poOptionalChild(thresholds, path);
}

void SensorWindow::chartThresholdChanged(int component, unsigned int mark, double position)
{
    if (!m_bConnected || !isOnline())
        return;
    QPointer<SensorWindow> self(this);
    m_bThresholdsBusy = true;
    m_poKeepAlive->stop();
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    const int output = m_poOutputBox->currentIndex() + 1;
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
        if (m_bConnected)
            vSetLiveData(m_poLiveData->isChecked());
    };
    {
        SessionWork::Scope scope(work(), tr("Writing the thresholds"));
        if (mark != 0) {
            manager->setHigh(unsigned(output), component, value);
        } else if (value < manager->high(unsigned(output), component)) {
            manager->setLow(unsigned(output), component, value);
        } else if (manager->high(unsigned(output), component) == 0) {
            // A lower mark on an empty window clears it; nothing is written.
            manager->setHigh(unsigned(output), component, 0);
            manager->setLow(unsigned(output), component, -1);
            if (Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(component)) {
                marks->setUpperMark(0);
                marks->setLowerMark(0);
                marks->enableUpperMark(true);
                marks->enableLowerMark(true);
            }
            m_bThresholdsBusy = false;
            if (m_bConnected)
                vSetLiveData(m_poLiveData->isChecked());
            return;
        }
        const double high = manager->high(unsigned(output), component);
        const double low = manager->low(unsigned(output), component);
        const double half = (high - low) / 2;
        const bool expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
        if (m_nSensorMode == 2 && m_nVersion >= 18 && !expert) {
            oSendCommand(QStringLiteral("0O0b") + QString::number(output, 16) + QString::asprintf("%.4X", int(half)),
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
        const HestaChartPages::ThresholdEntry* entry = m_poCharts->poEntryOf(component);
        if (const Tree* list = entry ? poAffectedList(entry->thresholds, QStringLiteral("graphaffected")) : nullptr) {
            const bool firstOnly = m_nSensorMode == 2 && expert
                                   && WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() == 1;
            for (const auto& item : *list) {
                const HestaChartPages::ThresholdEntry* affected =
                    m_poCharts->poEntry(CommandDescription::oNodeValue(item.second));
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

void SensorWindow::vApplyWindowsAffected(int output, int component, int halfWidth)
{
    const HestaChartPages::ThresholdEntry* entry = m_poCharts->poEntryOf(component);
    if (!entry)
        return;
    const bool expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
    std::optional<TreeHandlingGuard> quiet;
    if (m_nSensorMode == 2 && m_nVersion >= 18 && !expert)
        quiet.emplace(this);
    const Tree* list = poAffectedList(entry->thresholds, QStringLiteral("windowsaffected"));
    if (!list)
        return;
    QPointer<SensorWindow> self(this);
    for (const auto& item : *list) {
        const QString id = CommandDescription::oExpandIndexDecimal(CommandDescription::oNodeValue(item.second), output);
        QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
        if (!property || property->propertyManager() != data()->poEnumManager)
            continue;
        const int index = realInts().nIndexOfRealValue(id, halfWidth);
        if (index >= 0) {
            data()->poEnumManager->setValue(property, index);
        } else {
            if (QtProperty* custom = poFindSubProperty(data()->poRootProperty, (id + QStringLiteral("Custom")).toStdString()))
                vSetPropertyValueQuietly(custom, halfWidth);
            vSetPropertyVisible(id + QStringLiteral("Custom"), true);
            data()->poEnumManager->setValue(property, realInts().nLastEnumIndex(id));
        }
        if (!self)
            return;
    }
}

// ---------------------------------------------------------------------------------------------
// Follow-ups of a write: window sizes, teach read-back, centring

void SensorWindow::vFollowWrite(QtProperty* property)
{
    const QString id = property->propertyId();
    const int n = m_poOutputBox->currentIndex() + 1;
    const bool expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
    QPointer<SensorWindow> self(this);
    if (property->propertyManager() == data()->poEnumManager) {
        if (m_nVersion >= 18 && id.left(12) == QLatin1String("WindowsSizeA") && !expert
            && (m_nSensorMode == 0 || m_nSensorMode == 2))
            bWriteWindowSize(m_nSensorMode == 0);
        return;
    }
    const bool size = id.contains(QLatin1String("TEACHWIN")) || id.contains(QLatin1String("WindowsSize"));
    const bool teach = id.contains(QLatin1String("TEACHOK")) || id.contains(QLatin1String("TEACHNOK"));
    bool thresholds = teach || id.contains(QLatin1String("TEACHASSIGNMENTA"));
    if (size && !m_bThresholdsBusy) {
        if (!expert && m_nVersion >= 18 && (m_nSensorMode == 0 || m_nSensorMode == 2))
            bWriteWindowSize(m_nSensorMode == 0);
        if (!self)
            return;
        thresholds = true;
    }
    if (thresholds) {
        bReadChartThresholds(n);
        if (!self)
            return;
        updateChartThresholds(n);
    }
    if (const Tree* node = poFindTreeNode(id))
        vRefreshAffectedIds(*node, n);
    if (!self)
        return;
    if (size && m_nSensorMode == 2 && m_nVersion >= 18 && !expert)
        vApplyWindowSizeToThresholds();
    if (self && teach)
        vReadBackWindowSizes(id);
}

int SensorWindow::nWindowSizeOf(int output) const
{
    const QString id = QStringLiteral("WindowsSizeA%1").arg(output);
    QtProperty* size = poFindSubProperty(data()->poRootProperty, id.toStdString());
    int value = -1;
    if (size && data()->poEnumManager->value(size) <= 6)
        value = nRealValue(id);
    if (value < 0) {
        QtProperty* custom = poFindSubProperty(data()->poRootProperty, (id + QStringLiteral("Custom")).toStdString());
        value = custom ? data()->poIntManager->value(custom) : -1;
    }
    return value;
}

bool SensorWindow::bWriteWindowSize(bool scaled)
{
    const int output = m_poOutputBox->currentIndex() + 1;
    const int value = nWindowSizeOf(output);
    if (value < 0) {
        // Four hexadecimal digits carry no negative size.
        Utils::Prompt::warning(this, windowTitle(),
                               tr("The window size %1 of output %2 cannot be sent: it must not be negative.")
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
    QPointer<SensorWindow> self(this);
    for (const auto& request : requests) {
        const QString prefix = QLatin1String(request.prefix);
        oSendCommand(prefix + n + QString::asprintf("%.4X", request.value),
                     QStringLiteral("0M") + prefix + QStringLiteral("[0-9A-Fa-f]{1,2}([0-9A-F]{4})"));
        if (!self)
            return false;
    }
    return true;
}

void SensorWindow::vReadBackWindowSize(const QString& id)
{
    QtProperty* size = poFindSubProperty(data()->poRootProperty, id.toStdString());
    if (!size)
        return;
    qint64 read = -1;
    if (!bReadPropertyValue(id, &read))
        read = -1;
    const int value = int(read);
    if (value != 0) {
        const int index = realInts().nIndexOfRealValue(id, value);
        if (index >= 0) {
            vSetPropertyValueQuietly(size, index);
            vSetPropertyVisible(id + QStringLiteral("Custom"), false);
            if (index != 7)
                return;
        }
    }
    vSetPropertyVisible(id + QStringLiteral("Custom"), true);
    vSetPropertyValueQuietly(size, 7);
    if (QtProperty* custom = poFindSubProperty(data()->poRootProperty, (id + QStringLiteral("Custom")).toStdString()))
        vSetPropertyValueQuietly(custom, value);
}

void SensorWindow::vReadBackWindowSizes(const QString& id)
{
    if (m_nVersion < 18)
        return;
    TreeHandlingGuard quiet(this);
    QPointer<SensorWindow> self(this);
    const int output = m_poOutputBox->currentIndex() + 1;
    const QString number = QString::number(output);
    const bool ok = id.contains(QLatin1String("TEACHOK"));
    const auto select = [this](const QString& size, int index) {
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, size.toStdString()))
            vSetPropertyValueQuietly(property, index);
        vSetPropertyVisible(size + QStringLiteral("Custom"), false);
    };
    if (WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0) {
        if (m_nSensorMode == 2) {
            for (const char* colour : {"HRA", "HOA", "HYA", "HGA", "HBA", "HVA"}) {
                vReadBackWindowSize(QStringLiteral("WindowsSize") + QLatin1String(colour) + number);
                if (!self)
                    return;
            }
        } else if (m_nSensorMode == 0) {
            select(QStringLiteral("WindowsSizeHA") + number, ok ? 6 : 0);
            oSendCommand(QStringLiteral("0O0c") + QString::number(output, 16) + (ok ? QStringLiteral("0514") : QStringLiteral("003C")),
                         QStringLiteral("0M0O0c[0-9A-F]{1,2}([0-9A-F]{4})"));
            if (!self)
                return;
            bReadChartThresholds(output);
            if (!self)
                return;
            updateChartThresholds(output);
        }
        for (const char* kind : {"SA", "LA"}) {
            vReadBackWindowSize(QStringLiteral("WindowsSize") + QLatin1String(kind) + number);
            if (!self)
                return;
        }
    } else if (m_nSensorMode == 2) {
        vReadBackWindowSize(QStringLiteral("WindowsSizeA") + number);
    } else if (m_nSensorMode == 0) {
        select(QStringLiteral("WindowsSizeA") + number, ok ? 6 : 0);
        bWriteWindowSize(true);
        if (self)
            bReadChartThresholds(output);
    }
}

void SensorWindow::vApplyWindowSizeToThresholds()
{
    const int output = m_poOutputBox->currentIndex() + 1;
    const int size = nWindowSizeOf(output);
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    QPointer<SensorWindow> self(this);
    for (int i = 0; i <= m_poCharts->nComponents() - 3; ++i) {
        const double low = manager->low(unsigned(output), i);
        const double high = manager->high(unsigned(output), i);
        const int centre = int(low + (high - low) * 0.5);
        const int newLow = std::max(0, centre - size);
        const int newHigh = centre + size;
        if (Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(i)) {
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

void SensorWindow::vCoupledWindowChanged(int own, int other, unsigned int mark, double position)
{
    if (!m_bConnected || !isOnline())
        return;
    QPointer<SensorWindow> self(this);
    Utils::ThresholdMultiManager* manager = m_poCharts->thresholds();
    const unsigned int output = unsigned(m_poOutputBox->currentIndex() + 1);
    m_poKeepAlive->stop();
    {
        SessionWork::Scope scope(work(), tr("Writing the thresholds"));
        if (mark == 1)
            manager->setHigh(output, own, int(position) * 16);
        else
            manager->setLow(output, own, int(position) * 16);
        if (!bWriteChartThreshold(int(output), own) || !self)
            return;
        const int half = int((manager->high(output, own) - manager->low(output, own)) / 2);
        const QString id = QStringLiteral("WindowsSizeA%1").arg(output);
        {
            TreeHandlingGuard guard(this);
            if (QtProperty* custom = poFindSubProperty(data()->poRootProperty, (id + QStringLiteral("Custom")).toStdString()))
                vSetPropertyValueQuietly(custom, half / 16);
            vSetPropertyVisible(id + QStringLiteral("Custom"), true);
            if (QtProperty* size = poFindSubProperty(data()->poRootProperty, id.toStdString()))
                vSetPropertyValueQuietly(size, 7);
        }
        // The coupled window keeps its centre; its low end stops at 0.
        const double otherLow = manager->low(output, other);
        const int centre = int(otherLow + (manager->high(output, other) - otherLow) / 2);
        manager->setHigh(output, other, centre + half);
        manager->setLow(output, other, std::max(0, centre - half));
        Utils::ThresholdWindowWidget* coupled = own == 6 ? m_poCharts->lightnessMarks() : m_poCharts->saturationMarks();
        const int h = half / 16;
        coupled->setUpperMark(h + centre / 16);
        coupled->setLowerMark(std::max(0, centre / 16 - h));
        bWriteChartThreshold(int(output), other);
        if (!self)
            return;
    }
    if (m_bConnected)
        vSetLiveData(m_poLiveData->isChecked());
}

} // namespace Core
} // namespace CorvelSensorPlugin
