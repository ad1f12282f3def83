// The generic live chart: its plot rows and docks, titles, status and labels.
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/generic/GenericChartPrivate.h"

namespace Utils {
namespace Charts {

// ---------------------------------------------------------------- layout and docks

void GenericChart::AddLayoutRow(const int& columns)
{
    d->layoutRows.append(columns);
}

void GenericChart::vSetLabels(bool bSetVisible)
{
    m_bLabels = bSetVisible;
}

void GenericChart::UpdateLayout()
{
    if (d->hostLost)
        return;
    if (m_poDockHost) {
        updateLayoutUsingDockableItems();
        return;
    }
    QList<Plot*> plots;
    for (const QPointer<Plot>& plot : d->plots)
        plots << plot.data();
    const auto header = [this](int row, int) -> QWidget* {
        if (!m_bLabels)
            return nullptr;
        QWidget* labels = new QWidget;
        QHBoxLayout* labelLayout = new QHBoxLayout(labels);
        labelLayout->setContentsMargins(0, 0, 0, 0);
        while (d->chartLabels.size() <= row)
            d->chartLabels.append(new QLabel(QString()));
        while (d->statusTextLabels.size() <= row)
            d->statusTextLabels.append(new QLabel);
        setCustomLabelsFont(row, "Segoe UI", 12, false);
        labelLayout->addWidget(d->chartLabels[row], 0, Qt::AlignLeft);
        labelLayout->addWidget(d->statusTextLabels[row], 0, Qt::AlignRight);
        d->chartLabels[row]->hide();
        d->statusTextLabels[row]->hide();
        return labels;
    };
    d->rowScrollAreas =
        PlotRowLayout::build(this, d->layoutRows, plots, d->timeline, header, PlotRowLayout::StopWithoutTimeline);
}

void GenericChart::updateLayoutUsingDockableItems()
{
    if (!m_poDockHost)
        return;
    if (d->centralFirst)
        vSetCentralWidget();
    else
        vBuildDockLayout(false);
}

void GenericChart::vSetCentralWidget()
{
    vBuildDockLayout(true);
}

QWidget* GenericChart::poPlotContainer(int k, QWidget* containerParent)
{
    Plot* plot = d->plots[k];
    QWidget* plotWidget = plot->embedZoomToolBar();
    QHBoxLayout* own = plot->getPlotContainer();
    if (!own)
        return plotWidget;
    own->setContentsMargins(1, 0, 10, 0);
    QWidget* header = new QWidget;
    QHBoxLayout* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(25, 10, 20, 0);
    while (d->statusIconButtons.size() <= k) {
        QPushButton* button = new QPushButton(header);
        button->setFixedSize(18, 18);
        button->setFlat(true);
        button->hide();
        d->statusIconButtons.append(button);
    }
    while (d->chartLabels.size() <= k)
        d->chartLabels.append(new QLabel(QString()));
    while (d->statusTextLabels.size() <= k)
        d->statusTextLabels.append(new QLabel);
    QLabel* status = d->statusTextLabels[k];
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(status->sizePolicy().hasHeightForWidth());
    status->setSizePolicy(policy);
    headerLayout->addWidget(d->statusIconButtons[k], 0);
    setCustomLabelsFont(k, "Segoe UI", 10, true);
    headerLayout->addWidget(d->chartLabels[k], 0, Qt::AlignLeft);
    headerLayout->addWidget(status, 0, Qt::AlignRight);
    status->hide();
    d->chartLabels[k]->hide();

    QWidget* container = new QWidget(containerParent);
    QVBoxLayout* containerLayout = new QVBoxLayout(container);
    while (d->plotContainerLayouts.size() <= k)
        d->plotContainerLayouts.append(nullptr);
    d->plotContainerLayouts[k] = containerLayout;
    containerLayout->setContentsMargins(1, 1, 0, 0);
    containerLayout->addWidget(header);
    containerLayout->addWidget(plotWidget);

    while (d->timelineComboBoxes.size() <= k)
        d->timelineComboBoxes.append(new QComboBox);
    while (d->timelineButtonBoxes.size() <= k) {
        QWidget* box = new QWidget;
        box->hide();
        d->timelineButtonBoxes.append(box);
    }
    while (int(d->timelineButtonForms.size()) <= k)
        d->timelineButtonForms.emplace_back(new IndependentTimeLineForm);
    return container;
}

void GenericChart::vBuildDockLayout(bool centralFirst)
{
    // Without declared rows every plot counts as one row.
    int row = 0;
    int left = d->layoutRows.value(0, count());
    const int central = centralFirst ? 0 : count() - 1;
    for (int k = 0; k < count(); ++k) {
        QWidget* container = poPlotContainer(k, centralFirst ? nullptr : m_poDockHost);
        if (k == central) {
            m_poDockHost->setCentralWidget(container);
            if (!centralFirst)
                break;
            continue;
        }
        d->plots[k]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QDockWidget* dock = new QDockWidget(m_poDockHost);
        dock->setWindowTitle(plotTitle(k));
        if (d->docksFixedSize)
            dock->setFixedHeight(300);
        dock->setObjectName(QString("DockGraphNo%1").arg(k, 0, 10, QLatin1Char(' ')));
        dock->setMinimumWidth(185);
        dock->setWidget(container);
        d->docks.append(dock);
        d->dockPlots.append(k);
        if (left != 0) {
            --left;
            m_poDockHost->addDockWidget(Qt::TopDockWidgetArea, dock);
        } else {
            left = d->layoutRows.value(++row, 0);
            m_poDockHost->addDockWidget(Qt::TopDockWidgetArea, dock, Qt::Horizontal);
        }
    }
    QDockWidget* timelineDock = new QDockWidget(m_poDockHost);
    // Named, so that a window keeping its layout keeps the timeline's place too.
    timelineDock->setObjectName(QStringLiteral("DockTimeline"));
    timelineDock->setTitleBarWidget(new QWidget);
    timelineDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    timelineDock->setWidget(d->timeline);
    m_poDockHost->addDockWidget(Qt::BottomDockWidgetArea, timelineDock);
    UpdateMinimumHeights(m_poDockHost->height());
}

void GenericChart::setLayoutRowVisible(const int& row, bool visible)
{
    if (row >= 0 && row < d->layoutRows.size() && row < d->rowScrollAreas.size())
        d->rowScrollAreas[row]->setVisible(visible);
}

void GenericChart::UpdateMinimumHeights(int mainWindowHeight)
{
    const int rows = qMax(1, d->layoutRows.size());
    const int h = (mainWindowHeight - d->timeline->height()) / rows;
    for (QDockWidget* dock : d->docks)
        if (dock)
            dock->setMinimumHeight(qMax(0, h - 40));
}

void GenericChart::vUpdateMinimumHeightsCustom(int mainWindowHeight, int minWidth, int visibleDocks, int nFaktor,
                                               int nWide)
{
    if (d->docks.isEmpty())
        return;
    const int rows = qMax(1, d->layoutRows.size());
    const int h = (mainWindowHeight - d->timeline->height()) / rows;
    const int n = visibleDocks > 1 ? visibleDocks : d->docks.size();
    const int f = visibleDocks > 1 ? nWide : nFaktor;
    const int w = minWidth / n - f;
    for (QDockWidget* dock : d->docks) {
        if (!dock)
            continue;
        dock->setMinimumHeight(qMax(0, h - 40));
        dock->setMinimumWidth(qMax(0, w));
    }
}

void GenericChart::UpdateMinimumHeightsCustomDocks(int mainWindowHeight, int minWidth, int visibleDocks, int nFaktor)
{
    vUpdateMinimumHeightsCustom(mainWindowHeight, minWidth, visibleDocks, nFaktor, 260);
}

void GenericChart::UpdateMinimumHeightsCustomDocksTervik(int mainWindowHeight, int minWidth, int visibleDocks,
                                                         int nFaktor)
{
    vUpdateMinimumHeightsCustom(mainWindowHeight, minWidth, visibleDocks, nFaktor, 360);
}

void GenericChart::UpdateMinimumHeightsWidthsCustomDocks(int mainWindowHeight, int minWidth, int visibleDocks,
                                                         int nFaktor)
{
    UpdateMinimumHeightsCustomDocksTervik(mainWindowHeight, minWidth, visibleDocks, nFaktor);
}

void GenericChart::setDockVisible(int dock, bool visible)
{
    if (QDockWidget* item = getDockChartItem(dock))
        item->setVisible(visible);
}

bool GenericChart::isDockVisible(int dock) const
{
    QDockWidget* item = getDockChartItem(dock);
    return item && item->isVisible();
}

QDockWidget* GenericChart::getDockChartItem(int dock) const
{
    return d->docks.value(dock).data();
}

void GenericChart::setFixedDock(int dock)
{
    QDockWidget* item = getDockChartItem(dock);
    if (!item)
        return;
    item->setFeatures(QDockWidget::NoDockWidgetFeatures);
    item->setTitleBarWidget(new QWidget(this));
}

void GenericChart::setDockFixedSize(bool on)
{
    d->docksFixedSize = on;
}

bool GenericChart::getIsDockFixedSize() const
{
    return d->docksFixedSize;
}

void GenericChart::translateDockTitleBarTexts()
{
    for (int i = 0; i < d->docks.size(); ++i)
        if (d->docks[i])
            d->docks[i]->setWindowTitle(plotTitle(d->dockPlots[i]));
}

// ---------------------------------------------------------------- titles, status and labels

void GenericChart::setPlotTitle(const int& plot, const std::string& title, bool small, const std::string& axisTitle,
                                bool sized)
{
    if (!bValid(plot))
        return;
    Plot* p = d->plots[plot];
    QwtText titleText(QString::fromStdString(title));
    QwtText axisText(QString::fromStdString(axisTitle));
    QFont font("Segoe UI");
    font.setPointSize(small ? 10 : 12);
    if (sized) {
        font.setWeight(small ? 75 : 50);
    } else {
        font.setPixelSize(16);
        font.setWeight(50);
    }
    titleText.setFont(font);
    // A plot narrower than its title (a chart giving way to the docks beside it) shows the title
    // on more lines, never cut.
    titleText.setRenderFlags(Qt::AlignCenter | Qt::TextWordWrap);
    p->setTitle(titleText);
    if (!axisTitle.empty()) {
        font.setWeight(50);
        font.setPixelSize(16);
        axisText.setFont(font);
        axisText.setRenderFlags(Qt::AlignRight | Qt::AlignVCenter);
        p->setAxisTitle(QwtPlot::xBottom, axisText);
        titleText.setFont(font);
        p->setTitle(titleText);
    }
}

QString GenericChart::plotTitle(const int& plot) const
{
    return bValid(plot) ? d->plots[plot]->title().text() : QString();
}

QString GenericChart::getChartName(const int& plot) const
{
    return plotTitle(plot);
}

void GenericChart::setStatusText(const int& plot, const QString& text)
{
    if (QLabel* label = bValid(plot) ? d->statusTextLabels.value(plot).data() : nullptr)
        label->setText(text);
}

void GenericChart::setStatusIcon(const int& plot, const QIcon& icon)
{
    if (QPushButton* button = bValid(plot) ? d->statusIconButtons.value(plot).data() : nullptr)
        button->setIcon(icon);
}

void GenericChart::setStatusMessageVisible(const int& plot, bool visible)
{
    if (!bValid(plot))
        return;
    if (QLabel* label = d->statusTextLabels.value(plot).data())
        label->setVisible(visible);
    if (QPushButton* button = d->statusIconButtons.value(plot).data())
        button->setVisible(visible);
}

void GenericChart::setCustomLabelsText(const int& plot, QString chartText, QString statusText)
{
    QLabel* chart = d->chartLabels.value(plot).data();
    QLabel* status = d->statusTextLabels.value(plot).data();
    if (chart && status) {
        chart->setText(chartText);
        status->setText(statusText);
    }
}

void GenericChart::setCustomLabelsVisible(const int& plot, bool statusVisible, bool chartVisible)
{
    QLabel* chart = d->chartLabels.value(plot).data();
    QLabel* status = d->statusTextLabels.value(plot).data();
    if (chart && status) {
        status->setVisible(statusVisible);
        chart->setVisible(chartVisible);
    }
}

void GenericChart::setCustomLabelsFont(const int& plot, QString family, int pointSize, bool bold)
{
    QLabel* chart = d->chartLabels.value(plot).data();
    QLabel* status = d->statusTextLabels.value(plot).data();
    if (!chart || !status)
        return;
    const QFont font(family, pointSize, bold ? 75 : 50, false);
    chart->setFont(font);
    status->setFont(font);
}

} // namespace Charts
} // namespace Utils
