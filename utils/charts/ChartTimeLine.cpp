#include "utils/charts/ChartTimeLine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <qwt_plot.h>

namespace Utils {

ChartTimeLine::ChartTimeLine(QWidget* parent)
    : ChartTimeLineBase(parent, true)
{
    vBuild();
}

ChartTimeLine::~ChartTimeLine() = default;

void ChartTimeLine::vBuildForm()
{
    vSetUpTopWidget("timeLine", QSize(431, 100), QSize(400, 100), QSize(16777215, 120));

    QVBoxLayout* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_6");
    outer->setContentsMargins(0, 20, 0, 0);

    QHBoxLayout* row = new QHBoxLayout;
    row->setObjectName("horizontalLayout");
    row->setSpacing(0);
    m_poFirst = poNavigationButton(this, "PB_First", ":/newPrefix/icons//verticalBar.png", QSize(16, 40), QSize(15, 50));
    m_poFirst->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_poPrev = poNavigationButton(this, "PB_Prev", ":/newPrefix/icons/arrow_left.svg", QSize(0, 40), QSize(30, 50));
    m_poPrev->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_poFrame = new QFrame(this);
    m_poFrame->setObjectName("TimeLineFrame");
    m_poFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_poFrame->setFrameShape(QFrame::NoFrame);
    m_poFrame->setFrameShadow(QFrame::Plain);
    m_poNext = poNavigationButton(this, "PB_Next", ":/newPrefix/icons/arrow_right.svg", QSize(0, 40), QSize(30, 50));
    m_poNext->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_poNext->setAutoDefault(false);
    m_poNext->setDefault(false);
    m_poLast = poNavigationButton(this, "PB_Last", ":/newPrefix/icons/verticalBar.png", QSize(0, 40), QSize(16, 50));
    row->addWidget(m_poFirst);
    row->addWidget(m_poPrev);
    row->addWidget(m_poFrame);
    row->addWidget(m_poNext);
    row->addWidget(m_poLast);
    outer->addLayout(row);

    QWidget* zoomRow = new QWidget(this);
    zoomRow->setObjectName("widget");
    zoomRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QHBoxLayout* zoomLayout = new QHBoxLayout(zoomRow);
    zoomLayout->setObjectName("horizontalLayout_2");
    zoomLayout->setSpacing(2);
    zoomLayout->setSizeConstraint(QLayout::SetFixedSize);
    zoomLayout->addItem(new QSpacerItem(38, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_poZoomMinus = poZoomButton(zoomRow, "zoomMinusButton", ":/newPrefix/icons/Zoom_in_new-01.svg");
    m_poReset = poZoomButton(zoomRow, "resetButton", ":/newPrefix/icons/Zoom_reset_Ver.svg");
    m_poZoomPlus = poZoomButton(zoomRow, "zoomPlusButton", ":/newPrefix/icons/Zoom_out_new-01.svg");
    zoomLayout->addWidget(m_poZoomMinus);
    zoomLayout->addWidget(m_poReset);
    zoomLayout->addWidget(m_poZoomPlus);
    outer->addWidget(zoomRow);
}

void ChartTimeLine::vSetUpAxes()
{
    poPlot().enableAxis(QwtPlot::xBottom, false);
}

void ChartTimeLine::vRetranslate()
{
    vRetranslateButtons("timeLine");
}

} // namespace Utils
