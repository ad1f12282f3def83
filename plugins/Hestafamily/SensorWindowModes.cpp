// The colour sensor window's operation modes: the window sizes they reset, the chart pages and
// titles they call for, and what follows an enumerator's write.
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

#include <QAction>
#include <QComboBox>
#include <QTimer>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Window-size resets, operation modes, chart pages and titles

void SensorWindow::vResetWindowSizes(int mode, const QString& value)
{
    vResetWindowSizesOf(mode, value, false);
}

void SensorWindow::vResetHslWindowSizes()
{
    vResetWindowSizesOf(1, QString(), false);
}

void SensorWindow::vResetPlainWindowSizes()
{
    vResetWindowSizesOf(1, QString(), true);
}

void SensorWindow::vResetWindowSizesOf(int mode, const QString& value, bool plain)
{
    TreeHandlingGuard quiet(this);
    QPointer<SensorWindow> self(this);
    const QString colourExpect = QStringLiteral("0M0O0c[0-9A-F]{1}[A-Z]{1}[0-9A-F]{4}");
    const auto reset = [this](const QString& id) {
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString()))
            vSetPropertyValueQuietly(property, 2);
        vSetPropertyVisible(id + QStringLiteral("Custom"), false);
    };
    for (int output = 1; output <= sensor().outputs() && self && m_bConnected; ++output) {
        const QString n = QString::number(output, 16);
        const QString number = QString::number(output);
        if (mode == 0) {
            const QStringList letters{"R", "R", "O", "Y", "G", "B", "V"};
            for (const QString& letter : letters) {
                oSendCommand(QStringLiteral("0O0c") + n + letter + QStringLiteral("0082"), colourExpect);
                if (!self)
                    return;
            }
            for (const char* colour : {"HR", "HO", "HY", "HG", "HB", "HV"})
                reset(QStringLiteral("WindowsSize") + QLatin1String(colour) + QStringLiteral("A") + number);
        } else if (plain) {
            oSendCommand(QStringLiteral("0O0b") + n + QStringLiteral("0078"), QStringLiteral("0M0O0b[0-9A-F]{1,2}([0-9A-F]{4})"));
            if (!self)
                return;
            reset(QStringLiteral("WindowsSizeA") + number);
        } else {
            const QString size = mode == 2 ? (value.isEmpty() ? QStringLiteral("003C") : value) : QStringLiteral("0082");
            oSendCommand(QStringLiteral("0O0c") + n + size, QStringLiteral("0M0O0c[0-9A-F]{1}[0-9A-F]{4}"));
            if (!self)
                return;
            reset((mode == 2 ? QStringLiteral("WindowsSizeA") : QStringLiteral("WindowsSizeHA")) + number);
        }
        for (const char* kind : {"0O0e", "0O0d"}) {
            oSendCommand(QLatin1String(kind) + n + QStringLiteral("0082"),
                         QStringLiteral("0M0O0[de]{1,1}[0-9A-F]{1}[0-9A-F]{4}"));
            if (!self)
                return;
        }
        reset(QStringLiteral("WindowsSizeSA") + number);
        reset(QStringLiteral("WindowsSizeLA") + number);
    }
}

void SensorWindow::vShowModePage(QWidget* page, const QString& title)
{
    if (!page)
        return;
    // Only the HSL Simple page comes and goes with the mode; every catalogue page stays a tab,
    // each under a title of its own.
    if (page == m_poCharts->hslPage()) {
        m_poCharts->vShowHslPage(true);
        return;
    }
    m_poCharts->vShowHslPage(false);
    QTabWidget* tabs = m_poCharts->tabs();
    if (tabs->indexOf(page) < 0)
        tabs->addTab(page, title);
    else
        tabs->setTabText(tabs->indexOf(page), title);
}

void SensorWindow::vSetModePageTitle(const QString& title)
{
    // The mode's title goes to the colour page (the last catalogue page).
    QTabWidget* tabs = m_poCharts->tabs();
    const int index = m_poCharts->pages().isEmpty() ? -1 : tabs->indexOf(m_poCharts->pages().last().widget);
    if (index >= 0)
        tabs->setTabText(index, title);
}

void SensorWindow::vShowColourPageAfterReset()
{
    vShowModePage(m_poCharts->pages().isEmpty() ? nullptr : m_poCharts->pages().last().widget,
                  QStringLiteral("ROYGBV"));
    vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
}

void SensorWindow::vApplyOperationMode()
{
    TreeHandlingGuard guard(this);
    const int expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt();
    const int mode = WindowSessionView::oTreeValue(this, oOperationModeId()).toInt();
    const int count = m_poCharts->nComponents();
    int limit = 4095;
    const auto channels = [this, count](bool shown) {
        for (int i = 0; i <= count - 3; ++i) {
            Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(i);
            marks->setBothWindowZoneVisible(shown);
            if (shown)
                continue;
            marks->setLowerMark(-100000.0);
            marks->enableLowerMark(false);
            marks->setNoise(0, -1);
        }
    };
    const auto lastTwo = [this, count](double lower, double upper) {
        for (int i = std::max(0, count - 2); i < count; ++i) {
            m_poCharts->poMarks(i)->setLowerMark(lower);
            m_poCharts->poMarks(i)->setUpperMark(upper);
        }
    };
    QWidget* colourPage = m_poCharts->pages().isEmpty() ? nullptr : m_poCharts->pages().last().widget;
    const int lastPageMode = m_nPageMode;
    m_nPageMode = -1;
    if (m_nVersion < 18) {
        m_nSensorMode = mode == 1 ? 1 : 0;
        if (m_nSensorMode == 1) {
            lastTwo(-1000001.0, -1000000.0);
            channels(false);
            for (int i = 0; i <= count - 3; ++i)
                m_poCharts->poMarks(i)->setLowerMark(-1000000.0);
        } else {
            channels(true);
        }
    } else if (mode == 0) {
        m_nSensorMode = 2;
        channels(true);
        if (expert == 0)
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        for (int n = 1; n <= sensor().outputs(); ++n)
            vSetPropertyVisible(QStringLiteral("TEACHASSIGNMENTA%1").arg(n), false);
    } else if (mode == 1) {
        m_nSensorMode = 0;
        channels(true);
        // The page is swapped when the mode changes; the marks' redraws apply the same mode again
        // and would each cost another page.
        m_nPageMode = expert == 0 ? 0 : 1;
        const bool swap = m_nPageMode != lastPageMode;
        if (expert == 0) {
            if (swap)
                vShowModePage(m_poCharts->hslPage(), tr("HSL"));
            limit = 255;
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        } else if (swap) {
            vShowModePage(colourPage, tr("HSL"));
        }
    } else {
        m_nSensorMode = 1;
        lastTwo(-100001.0, 1000000.0);
        channels(false);
        if (expert == 0)
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
    }
    if (m_nVersion >= 18) {
        for (int n = 1; n <= sensor().outputs(); ++n) {
            if (QtProperty* custom = poFindSubProperty(data()->poRootProperty, QStringLiteral("WindowsSizeA%1Custom").arg(n).toStdString()))
                data()->poIntManager->setMaximum(custom, limit);
        }
    }
    for (int i = 0; i < count; ++i)
        m_poCharts->poMarks(i)->setReadOnly(false);
    Utils::Charts::GenericChart* sixth = m_poCharts->poChartOfSource(6);
    if (sixth)
        sixth->setLayoutRowVisible(2, m_nSensorMode != 1);
    for (int n = 1; n <= sensor().outputs(); ++n) {
        for (int i = std::max(0, count - 2); i < count; ++i)
            m_poCharts->thresholds()->setHasWindows(n, i, m_nSensorMode != 1);
    }
    vUpdateOutputVisibility();
    vApplyModeTitles();
}

void SensorWindow::vApplyModeTitles()
{
    vSetModePageTitle(m_nSensorMode == 1 ? QStringLiteral("ROYGBV") : QStringLiteral("HSL"));
    vUpdateChartTitles();
}

void SensorWindow::vUpdateChartTitles()
{
    const int mode = WindowSessionView::oTreeValue(this, oOperationModeId()).toInt();
    static const char* const kColours[] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Orange"), QT_TR_NOOP("Yellow"),
                                           QT_TR_NOOP("Green"), QT_TR_NOOP("Blue"), QT_TR_NOOP("Violett")};
    static const char* const kHues[] = {QT_TR_NOOP("Hue R"), QT_TR_NOOP("Hue O"), QT_TR_NOOP("Hue Y"),
                                        QT_TR_NOOP("Hue G"), QT_TR_NOOP("Hue B"), QT_TR_NOOP("Hue V")};
    QStringList titles;
    for (int k = 0; k < 6; ++k)
        titles << tr(mode == 1 ? kColours[k] : kHues[k]);
    if (mode == 1 && m_nVersion < 18)
        titles << QStringLiteral(" ") << QStringLiteral(" ");
    else
        titles << tr("Saturation") << tr("Lightness");
    if (m_nVersion >= 18 && mode == 0)
        vSetModePageTitle(QStringLiteral("ROYGBVSL"));
    for (int k = 0; k < titles.size(); ++k) {
        if (Utils::Charts::GenericChart* chart = m_poCharts->poChartOfSource(k))
            chart->setPlotTitle(m_poCharts->nPlotOfSource(k), titles.at(k).toStdString(), true, std::string(), true);
    }
}

void SensorWindow::vUpdateColorToolTabs()
{
    if ((m_bConnected && !m_bInSync) || m_poCharts->tabs()->count() == 0)
        return;
    const int expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt();
    const int mode = WindowSessionView::oTreeValue(this, QStringLiteral("OPERATIONMODE1")).toInt();
    Utils::Charts::GenericChart* sixth = m_poCharts->poChartOfSource(6);
    QWidget* colourPage = m_poCharts->pages().isEmpty() ? nullptr : m_poCharts->pages().last().widget;
    const auto row = [sixth](bool shown) {
        if (sixth)
            sixth->setLayoutRowVisible(2, shown);
    };
    if (expert == 0) {
        if (mode == 1) {
            vShowModePage(m_poCharts->hslPage(), tr("HSL"));
            vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        } else if (mode == 2) {
            row(false);
            vSetModePageTitle(QStringLiteral("ROYGBV"));
        } else {
            vSetModePageTitle(QStringLiteral("ROYGBVSL"));
            row(true);
            vShowModePage(colourPage, tr("HSL"));
        }
        return;
    }
    row(mode != 2);
    vSetModePageTitle(mode == 2 ? QStringLiteral("ROYGBV") : QStringLiteral("HSL"));
    vShowModePage(colourPage, tr("HSL"));
}

void SensorWindow::vRunPostActions(const Tree* node)
{
    const Tree* actions = CommandDescription::poOptionalChild(node, QStringLiteral("write.postactions"));
    if (!actions)
        return;
    QPointer<SensorWindow> self(this);
    for (const auto& action : *actions) {
        if (CommandDescription::oNodeValue(action.second) != QLatin1String("readThresholds"))
            continue;
        const int output = m_poOutputBox->currentIndex() + 1;
        bReadChartThresholds(output);
        if (!self)
            return;
        updateChartThresholds(output);
    }
}

void SensorWindow::vAfterEnumeratorWrite(const QString& id)
{
    QPointer<SensorWindow> self(this);
    vApplyOperationMode();
    if (id.contains(QLatin1String("OPERATIONMODE"))) {
        m_bThresholdsBusy = false;
        bReadChartThresholds(1);
        if (!self)
            return;
    }
    if (id == QLatin1String("ExpertMenu") && m_nVersion >= 18) {
        bReadChartThresholds(1);
        if (!self)
            return;
        m_poOutputBox->setCurrentIndex(0);
        if (Utils::Charts::GenericChart* chart = m_poCharts->poChartOfSource(0))
            chart->vResetTimelineZoom();
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
