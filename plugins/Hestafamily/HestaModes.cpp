#include "HestaModes.h"

#include "HestaChartPages.h"
#include "SensorWindow.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QTabWidget>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

HestaModes::HestaModes(SensorWindow* window)
    : QObject(window)
    , m_oWindow(*window)
{
}

HestaModes::~HestaModes() = default;

QWidget* HestaModes::poColourPage() const
{
    HestaChartPages* charts = m_oWindow.chartPages();
    return charts->pages().isEmpty() ? nullptr : charts->pages().last().widget;
}

void HestaModes::vShowModePage(QWidget* page, const QString& title)
{
    if (!page)
        return;
    HestaChartPages* charts = m_oWindow.chartPages();
    // Only the HSL Simple page comes and goes with the mode; every catalogue page stays a tab,
    // each under a title of its own.
    if (page == charts->hslPage()) {
        charts->vShowHslPage(true);
        return;
    }
    charts->vShowHslPage(false);
    QTabWidget* tabs = charts->tabs();
    if (tabs->indexOf(page) < 0)
        tabs->addTab(page, title);
    else
        tabs->setTabText(tabs->indexOf(page), title);
}

void HestaModes::vSetModePageTitle(const QString& title)
{
    // The mode's title goes to the colour page (the last catalogue page).
    QTabWidget* tabs = m_oWindow.chartPages()->tabs();
    QWidget* page = poColourPage();
    const int index = page ? tabs->indexOf(page) : -1;
    if (index >= 0)
        tabs->setTabText(index, title);
}

void HestaModes::vShowColourPageAfterReset()
{
    vShowModePage(poColourPage(), QStringLiteral("ROYGBV"));
    m_oWindow.vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
}

void HestaModes::vApplyOperationMode()
{
    TreeHandlingGuard guard(&m_oWindow);
    HestaChartPages* charts = m_oWindow.chartPages();
    const int version = m_oWindow.nVersion();
    const int outputs = m_oWindow.sensor().outputs();
    const int expert = WindowSessionView::oTreeValue(&m_oWindow, QStringLiteral("ExpertMenu")).toInt();
    const int mode = WindowSessionView::oTreeValue(&m_oWindow, m_oWindow.oOperationModeId()).toInt();
    const int count = charts->nComponents();
    int limit = 4095;
    const auto channels = [charts, count](bool shown) {
        for (int i = 0; i <= count - 3; ++i) {
            Utils::ThresholdWindowWidget* marks = charts->poMarks(i);
            marks->setBothWindowZoneVisible(shown);
            if (shown)
                continue;
            marks->setLowerMark(-100000.0);
            marks->enableLowerMark(false);
            marks->setNoise(0, -1);
        }
    };
    const auto lastTwo = [charts, count](double lower, double upper) {
        for (int i = std::max(0, count - 2); i < count; ++i) {
            charts->poMarks(i)->setLowerMark(lower);
            charts->poMarks(i)->setUpperMark(upper);
        }
    };
    QWidget* colourPage = poColourPage();
    const int lastPageMode = m_nPageMode;
    m_nPageMode = -1;
    if (version < 18) {
        m_nSensorMode = mode == 1 ? 1 : 0;
        if (m_nSensorMode == 1) {
            lastTwo(-1000001.0, -1000000.0);
            channels(false);
            for (int i = 0; i <= count - 3; ++i)
                charts->poMarks(i)->setLowerMark(-1000000.0);
        } else {
            channels(true);
        }
    } else if (mode == 0) {
        m_nSensorMode = 2;
        channels(true);
        if (expert == 0)
            m_oWindow.vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        for (int n = 1; n <= outputs; ++n)
            m_oWindow.vSetPropertyVisible(QStringLiteral("TEACHASSIGNMENTA%1").arg(n), false);
    } else if (mode == 1) {
        m_nSensorMode = 0;
        channels(true);
        // The page is swapped when the mode changes; the marks' redraws apply the same mode again
        // and would each cost another page.
        m_nPageMode = expert == 0 ? 0 : 1;
        const bool swap = m_nPageMode != lastPageMode;
        if (expert == 0) {
            if (swap)
                vShowModePage(charts->hslPage(), SensorWindow::tr("HSL"));
            limit = 255;
            m_oWindow.vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        } else if (swap) {
            vShowModePage(colourPage, SensorWindow::tr("HSL"));
        }
    } else {
        m_nSensorMode = 1;
        lastTwo(-100001.0, 1000000.0);
        channels(false);
        if (expert == 0)
            m_oWindow.vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
    }
    if (version >= 18) {
        for (int n = 1; n <= outputs; ++n) {
            if (QtProperty* custom = m_oWindow.poFindSubProperty(
                    m_oWindow.poRootProperty(), QStringLiteral("WindowsSizeA%1Custom").arg(n).toStdString()))
                m_oWindow.poIntManager()->setMaximum(custom, limit);
        }
    }
    for (int i = 0; i < count; ++i)
        charts->poMarks(i)->setReadOnly(false);
    Utils::Charts::GenericChart* sixth = charts->poChartOfSource(6);
    if (sixth)
        sixth->setLayoutRowVisible(2, m_nSensorMode != 1);
    for (int n = 1; n <= outputs; ++n) {
        for (int i = std::max(0, count - 2); i < count; ++i)
            charts->thresholds()->setHasWindows(n, i, m_nSensorMode != 1);
    }
    m_oWindow.vUpdateOutputVisibility();
    vApplyModeTitles();
}

void HestaModes::vApplyModeTitles()
{
    vSetModePageTitle(m_nSensorMode == 1 ? QStringLiteral("ROYGBV") : QStringLiteral("HSL"));
    vUpdateChartTitles();
}

void HestaModes::vUpdateChartTitles()
{
    HestaChartPages* charts = m_oWindow.chartPages();
    const int version = m_oWindow.nVersion();
    const int mode = WindowSessionView::oTreeValue(&m_oWindow, m_oWindow.oOperationModeId()).toInt();
    static const char* const kColours[] = {
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Red"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Orange"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Yellow"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Green"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Blue"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Violett")};
    static const char* const kHues[] = {
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Hue R"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Hue O"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Hue Y"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Hue G"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Hue B"),
        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Hue V")};
    QStringList titles;
    for (int k = 0; k < 6; ++k)
        titles << SensorWindow::tr(mode == 1 ? kColours[k] : kHues[k]);
    if (mode == 1 && version < 18)
        titles << QStringLiteral(" ") << QStringLiteral(" ");
    else
        titles << SensorWindow::tr("Saturation") << SensorWindow::tr("Lightness");
    if (version >= 18 && mode == 0)
        vSetModePageTitle(QStringLiteral("ROYGBVSL"));
    for (int k = 0; k < titles.size(); ++k) {
        if (Utils::Charts::GenericChart* chart = charts->poChartOfSource(k))
            chart->setPlotTitle(charts->nPlotOfSource(k), titles.at(k).toStdString(), true, std::string(), true);
    }
}

void HestaModes::vUpdateColorToolTabs()
{
    HestaChartPages* charts = m_oWindow.chartPages();
    if ((m_oWindow.bConnected() && !m_oWindow.bInSync()) || charts->tabs()->count() == 0)
        return;
    const int expert = WindowSessionView::oTreeValue(&m_oWindow, QStringLiteral("ExpertMenu")).toInt();
    const int mode = WindowSessionView::oTreeValue(&m_oWindow, QStringLiteral("OPERATIONMODE1")).toInt();
    Utils::Charts::GenericChart* sixth = charts->poChartOfSource(6);
    QWidget* colourPage = poColourPage();
    const auto row = [sixth](bool shown) {
        if (sixth)
            sixth->setLayoutRowVisible(2, shown);
    };
    if (expert == 0) {
        if (mode == 1) {
            vShowModePage(charts->hslPage(), SensorWindow::tr("HSL"));
            m_oWindow.vSetPropertyVisible(QStringLiteral("OPERATIONMODE1"), false);
        } else if (mode == 2) {
            row(false);
            vSetModePageTitle(QStringLiteral("ROYGBV"));
        } else {
            vSetModePageTitle(QStringLiteral("ROYGBVSL"));
            row(true);
            vShowModePage(colourPage, SensorWindow::tr("HSL"));
        }
        return;
    }
    row(mode != 2);
    vSetModePageTitle(mode == 2 ? QStringLiteral("ROYGBV") : QStringLiteral("HSL"));
    vShowModePage(colourPage, SensorWindow::tr("HSL"));
}

} // namespace Core
} // namespace CorvelSensorPlugin
