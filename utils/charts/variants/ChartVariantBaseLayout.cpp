// The chart variants' header, status line, labels, time-line buttons, layout rows and docks.
#include "utils/charts/variants/ChartVariantBase.h"

#include "utils/ComboEntriesWhole.h"
#include "utils/charts/SampleNumber.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLineBase.h"
#include "utils/charts/KPlotMagnifier.h"
#include "utils/charts/KPlotPanner.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotRowLayout.h"
#include "utils/charts/RangeSelector.h"
#include "utils/charts/TimeScaleDraw.h"
#include "utils/charts/TimelinePager.h"

#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_seriesitem.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <cmath>
#include <limits>

namespace Utils {
namespace Charts {

void ChartVariantBase::vEnsureHeader(int plot)
{
    if (!validPlot(plot))
        return;
    if (!m_oStatusIcons.at(plot)) {
        QPushButton* button = new QPushButton(this);
        button->setFixedSize(18, 18);
        button->setFlat(true);
        button->hide();
        m_oStatusIcons[plot] = button;
    }
    if (!m_oStatusLabels.at(plot)) {
        m_oStatusLabels[plot] = new QLabel(QString(), this);
        m_oStatusLabels.at(plot)->hide();
    }
    if (!m_oCustomLabels.at(plot)) {
        m_oCustomLabels[plot] = new QLabel(QString(), this);
        m_oCustomLabels.at(plot)->hide();
    }
    if (!m_oHiddenWidgets.at(plot)) {
        // The plot's own timeline buttons, shown by callers that page a plot independently.
        QWidget* buttons = new QWidget(this);
        QHBoxLayout* layout = new QHBoxLayout(buttons);
        layout->setContentsMargins(0, 0, 0, 0);
        QPushButton* prev = new QPushButton(QStringLiteral("<"), buttons);
        prev->setObjectName(QStringLiteral("prev"));
        QPushButton* next = new QPushButton(QStringLiteral(">"), buttons);
        next->setObjectName(QStringLiteral("next"));
        layout->addWidget(prev);
        layout->addWidget(next);
        buttons->hide();
        m_oHiddenWidgets[plot] = buttons;
    }
}

QPushButton* ChartVariantBase::poTimelineButton(int plot, bool next) const
{
    if (!validPlot(plot) || !m_oHiddenWidgets.at(plot))
        return nullptr;
    return m_oHiddenWidgets.at(plot)->findChild<QPushButton*>(next ? QStringLiteral("next") : QStringLiteral("prev"));
}

void ChartVariantBase::setStatusText(const int& plot, const QString& text)
{
    vEnsureHeader(plot);
    if (validPlot(plot))
        m_oStatusLabels.at(plot)->setText(text);
}

void ChartVariantBase::setStatusIcon(const int& plot, const QIcon& icon)
{
    vEnsureHeader(plot);
    if (validPlot(plot))
        m_oStatusIcons.at(plot)->setIcon(icon);
}

void ChartVariantBase::setStatusMessageVisible(const int& plot, bool visible)
{
    vEnsureHeader(plot);
    if (!validPlot(plot))
        return;
    m_oStatusIcons.at(plot)->setVisible(visible);
    m_oStatusLabels.at(plot)->setVisible(visible);
}

void ChartVariantBase::setCustomLabelsText(const int& plot, QString left, QString right)
{
    vEnsureHeader(plot);
    if (!validPlot(plot))
        return;
    m_oCustomLabels.at(plot)->setText(left);
    m_oStatusLabels.at(plot)->setText(right);
}

void ChartVariantBase::setCustomLabelsVisible(const int& plot, bool right, bool left)
{
    vEnsureHeader(plot);
    if (!validPlot(plot))
        return;
    m_oStatusLabels.at(plot)->setVisible(right);
    m_oCustomLabels.at(plot)->setVisible(left);
}

void ChartVariantBase::setCustomLabelsFont(const int& plot, QString family, int pointSize, bool bold)
{
    vEnsureHeader(plot);
    if (!validPlot(plot))
        return;
    QFont font(family, pointSize);
    font.setWeight(bold ? 75 : 50);
    m_oCustomLabels.at(plot)->setFont(font);
    m_oStatusLabels.at(plot)->setFont(font);
}

QComboBox* ChartVariantBase::addTimelineComboboxToChart(const int& plot, QStringList items, bool hidden)
{
    if (!validPlot(plot))
        return nullptr;
    vEnsureHeader(plot);
    QComboBox* combo = m_oTimelineCombos.at(plot);
    if (!combo) {
        combo = new QComboBox(this);
        m_oTimelineCombos[plot] = combo;
    }
    if (hidden) {
        combo->setStyleSheet(QStringLiteral("QComboBox {border: 0px;}"));
        combo->setMaximumSize(0, 20);
    } else {
        combo->setStyleSheet(QStringLiteral("QComboBox {border: 1px solid grey; border-radius: 3px;}"));
        // As wide as its longest entry, in every language.
        combo->setMaximumSize(QWIDGETSIZE_MAX, 20);
        ComboEntriesWhole::vApply(combo);
    }
    QWidget* holder = new QWidget(this);
    QVBoxLayout* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo);
    combo->show();
    layout->addWidget(m_oHiddenWidgets.at(plot));
    connect(poTimelineButton(plot, false), &QPushButton::clicked, this, &ChartVariantBase::independentActionPrev,
            Qt::UniqueConnection);
    connect(poTimelineButton(plot, true), &QPushButton::clicked, this, &ChartVariantBase::independentActionNext,
            Qt::UniqueConnection);
    if (QVBoxLayout* header = m_oPlotLayouts.at(plot))
        header->insertWidget(0, holder);
    combo->addItems(items);
    return combo;
}

void ChartVariantBase::translateTimelineComboboxToChart(const int& plot, QStringList items)
{
    if (!validPlot(plot) || !m_oTimelineCombos.at(plot))
        return;
    QComboBox* combo = m_oTimelineCombos.at(plot);
    const int index = combo->currentIndex();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(index);
}

void ChartVariantBase::setTimelineButtonsVisible(const int& plot, bool visible)
{
    vEnsureHeader(plot);
    if (validPlot(plot))
        m_oHiddenWidgets.at(plot)->setVisible(visible);
}

void ChartVariantBase::vTimelineButtonsEnableNext(const int& plot, bool enabled)
{
    vEnsureHeader(plot);
    if (QPushButton* button = poTimelineButton(plot, true))
        button->setEnabled(enabled);
}

void ChartVariantBase::vTimelineButtonsEnablePrev(const int& plot, bool enabled)
{
    vEnsureHeader(plot);
    if (QPushButton* button = poTimelineButton(plot, false))
        button->setEnabled(enabled);
}

// ---- layout and docks -----------------------------------------------------------------------

void ChartVariantBase::AddLayoutRow(const int& columns)
{
    m_oLayoutRows << columns;
}

void ChartVariantBase::setLayoutRowVisible(const int& row, bool visible)
{
    if (row >= 0 && row < m_oRowAreas.size())
        m_oRowAreas.at(row)->setVisible(visible);
}

void ChartVariantBase::vBuildScrollLayout(bool withLabels)
{
    const auto header = [this, withLabels](int, int firstPlot) -> QWidget* {
        if (!withLabels)
            return nullptr;
        vEnsureHeader(firstPlot);
        QWidget* labels = new QWidget;
        QHBoxLayout* labelLayout = new QHBoxLayout(labels);
        labelLayout->setContentsMargins(0, 0, 0, 0);
        setCustomLabelsFont(firstPlot, QStringLiteral("Segoe UI"), 12, false);
        labelLayout->addWidget(m_oCustomLabels.at(firstPlot), 0, Qt::AlignLeft);
        labelLayout->addWidget(m_oStatusLabels.at(firstPlot), 0, Qt::AlignRight);
        m_oCustomLabels.at(firstPlot)->hide();
        m_oStatusLabels.at(firstPlot)->hide();
        return labels;
    };
    m_oRowAreas = PlotRowLayout::build(this, m_oLayoutRows, m_oPlots, m_poTimeLine, header);
}

void ChartVariantBase::vBuildDockLayout(int centralPlot)
{
    if (!m_poMainWindow)
        return;
    int row = 0;
    int remaining = m_oLayoutRows.isEmpty() ? 0 : m_oLayoutRows.first();
    for (int i = 0; i < m_oPlots.size(); ++i) {
        Plot* plot = m_oPlots.at(i);
        QWidget* container = plot->embedZoomToolBar();
        if (QHBoxLayout* plotLayout = plot->getPlotContainer()) {
            plotLayout->setContentsMargins(1, 0, 10, 0);
            vEnsureHeader(i);
            QWidget* header = new QWidget;
            QHBoxLayout* headerLayout = new QHBoxLayout(header);
            headerLayout->setContentsMargins(25, 10, 20, 0);
            m_oStatusLabels.at(i)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            headerLayout->addWidget(m_oStatusIcons.at(i));
            setCustomLabelsFont(i, QStringLiteral("Segoe UI"), 10, true);
            headerLayout->addWidget(m_oCustomLabels.at(i), 0, Qt::AlignLeft);
            headerLayout->addWidget(m_oStatusLabels.at(i), 0, Qt::AlignRight);
            m_oCustomLabels.at(i)->hide();
            m_oStatusLabels.at(i)->hide();
            QWidget* holder = new QWidget;
            QVBoxLayout* holderLayout = new QVBoxLayout(holder);
            holderLayout->setContentsMargins(1, 1, 0, 0);
            holderLayout->addWidget(header);
            holderLayout->addWidget(container);
            m_oPlotLayouts[i] = holderLayout;
            if (!m_oTimelineCombos.at(i)) {
                // Kept by the chart until a header takes it, so it is freed with the chart.
                m_oTimelineCombos[i] = new QComboBox(this);
                m_oTimelineCombos[i]->hide();
            }
            container = holder;
        }
        if (i == centralPlot) {
            m_poMainWindow->setCentralWidget(container);
            continue;
        }
        plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QDockWidget* dock = new QDockWidget(plot->title().text(), m_poMainWindow);
        if (m_bDockFixedSize)
            dock->setFixedHeight(300);
        dock->setObjectName(QStringLiteral("DockGraphNo%1").arg(i));
        dock->setMinimumWidth(185);
        dock->setWidget(container);
        m_oDocks << dock;
        if (remaining != 0) {
            --remaining;
            m_poMainWindow->addDockWidget(Qt::TopDockWidgetArea, dock);
        } else {
            ++row;
            // More docks than the rows account for stay in the last row.
            remaining = row < m_oLayoutRows.size() ? m_oLayoutRows.at(row) : 0;
            m_poMainWindow->addDockWidget(Qt::TopDockWidgetArea, dock, Qt::Horizontal);
        }
    }
    QDockWidget* timelineDock = new QDockWidget(m_poMainWindow);
    timelineDock->setObjectName(QStringLiteral("DockTimeLine"));
    timelineDock->setTitleBarWidget(new QWidget(timelineDock));
    timelineDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    timelineDock->setWidget(m_poTimeLine);
    m_poMainWindow->addDockWidget(Qt::BottomDockWidgetArea, timelineDock);
    UpdateMinimumHeights(m_poMainWindow->height());
}

void ChartVariantBase::UpdateMinimumHeightsCustomDocks(int mainWindowHeight)
{
    // Without layout rows the whole height counts as one row.
    const int rows = qMax(1, m_oLayoutRows.size());
    const int h = (mainWindowHeight - m_poTimeLine->height()) / rows;
    for (QDockWidget* dock : m_oDocks)
        dock->setMinimumHeight(qMax(0, h - 40));
}

void ChartVariantBase::UpdateMinimumHeights(int mainWindowHeight)
{
    UpdateMinimumHeightsCustomDocks(mainWindowHeight);
    if (!m_oDocks.isEmpty())
        m_oDocks.last()->setMinimumWidth(224);
}

void ChartVariantBase::setDockVisible(int dock, bool visible)
{
    if (dock >= 0 && dock < m_oDocks.size())
        m_oDocks.at(dock)->setVisible(visible);
}

bool ChartVariantBase::isDockVisible(int dock) const
{
    return dock >= 0 && dock < m_oDocks.size() && m_oDocks.at(dock)->isVisible();
}

QDockWidget* ChartVariantBase::getDockChartItem(int dock) const
{
    return dock >= 0 && dock < m_oDocks.size() ? m_oDocks.at(dock) : nullptr;
}

void ChartVariantBase::setFixedDock(int dock)
{
    if (dock < 0 || dock >= m_oDocks.size())
        return;
    m_oDocks.at(dock)->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_oDocks.at(dock)->setTitleBarWidget(new QWidget(this));
}

void ChartVariantBase::translateDockTitleBarTexts()
{
    for (int i = 0; i < m_oDocks.size(); ++i) {
        const QString name = m_oDocks.at(i)->objectName();
        const int plot = name.mid(int(qstrlen("DockGraphNo"))).toInt();
        m_oDocks.at(i)->setWindowTitle(plotTitle(plot));
    }
}

// ---- timeline paging ------------------------------------------------------------------------

} // namespace Charts
} // namespace Utils
