#include "utils/charts/ChartTimeLineIndependent.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_scale_draw.h>

namespace {

// Overview labels: local time as "hh:mm:ss".
class OverviewTimeScaleDraw : public QwtScaleDraw
{
public:
    OverviewTimeScaleDraw()
    {
        setTickLength(QwtScaleDiv::MajorTick, 6);
        setTickLength(QwtScaleDiv::MediumTick, 3);
        setTickLength(QwtScaleDiv::MinorTick, 1);
        setLabelRotation(0);
        setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setSpacing(2);
    }
    QwtText label(double value) const override
    {
        return QDateTime::fromMSecsSinceEpoch(qint64(value)).toString("hh:mm:ss");
    }
};

} // namespace

namespace Utils {

ChartTimeLineIndependent::ChartTimeLineIndependent(QWidget* parent)
    : ChartTimeLineBase(parent, false)
{
    vBuild();
}

ChartTimeLineIndependent::~ChartTimeLineIndependent() = default;

void ChartTimeLineIndependent::vBuildForm()
{
    vSetUpTopWidget("TimeLineIndependent", QSize(644, 126), QSize(400, 126), QSize(16777215, 126));

    QGridLayout* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout_2");

    QVBoxLayout* leftColumn = new QVBoxLayout;
    leftColumn->setObjectName("verticalLayout");
    QHBoxLayout* leftRow = new QHBoxLayout;
    leftRow->setObjectName("horizontalLayout");
    m_poFirst = poNavigationButton(this, "PB_First", ":/newPrefix/icons/verticalBar.png", QSize(16, 40), QSize(15, 50));
    m_poPrev = poNavigationButton(this, "PB_Prev", ":/newPrefix/icons/arrow_left.svg", QSize(0, 40), QSize(30, 50));
    m_poPrev->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_poText = new QPlainTextEdit(this);
    m_poText->setObjectName("plainTextEdit");
    m_poText->setEnabled(false);
    m_poText->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_poText->setMaximumSize(35, 40);
    QFont font("Arial", 9);
    font.setWeight(QFont::Normal);
    m_poText->setFont(font);
    m_poText->setFrameShape(QFrame::NoFrame);
    m_poText->setFrameShadow(QFrame::Sunken);
    m_poText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_poText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftRow->addWidget(m_poFirst);
    leftRow->addWidget(m_poPrev);
    leftRow->addWidget(m_poText);
    leftColumn->addLayout(leftRow);
    leftColumn->addItem(new QSpacerItem(17, 21, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(leftColumn, 0, 0);

    m_poFrame = new QFrame(this);
    m_poFrame->setObjectName("TimeLineFrame");
    m_poFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_poFrame->setMinimumSize(0, 60);
    m_poFrame->setMaximumSize(16777215, 60);
    m_poFrame->setFrameShape(QFrame::NoFrame);
    m_poFrame->setFrameShadow(QFrame::Plain);
    grid->addWidget(m_poFrame, 0, 1);

    QVBoxLayout* rightColumn = new QVBoxLayout;
    rightColumn->setObjectName("verticalLayout_2");
    QGridLayout* rightGrid = new QGridLayout;
    rightGrid->setObjectName("gridLayout");
    m_poNext = poNavigationButton(this, "PB_Next", ":/newPrefix/icons/arrow_right.svg", QSize(0, 40), QSize(30, 50));
    m_poNext->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_poNext->setAutoDefault(false);
    m_poLast = poNavigationButton(this, "PB_Last", ":/newPrefix/icons/verticalBar.png", QSize(0, 40), QSize(16, 50));
    rightGrid->addWidget(m_poNext, 0, 0);
    rightGrid->addWidget(m_poLast, 0, 1);
    rightColumn->addLayout(rightGrid);
    rightColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(rightColumn, 0, 2);

    QWidget* zoomRow = new QWidget(this);
    zoomRow->setObjectName("widget");
    zoomRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QHBoxLayout* zoomLayout = new QHBoxLayout(zoomRow);
    zoomLayout->setObjectName("horizontalLayout_2");
    zoomLayout->setSpacing(2);
    zoomLayout->setSizeConstraint(QLayout::SetFixedSize);
    zoomLayout->addItem(new QSpacerItem(38, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_poZoomMinus = poZoomButton(zoomRow, "zoomMinusButton", ":/newPrefix/icons/Zoom_out_new-01.svg");
    m_poReset = poZoomButton(zoomRow, "resetButton", ":/newPrefix/icons/Zoom_reset_Ver.svg");
    m_poZoomPlus = poZoomButton(zoomRow, "zoomPlusButton", ":/newPrefix/icons/Zoom_in_new-01.svg");
    zoomLayout->addWidget(m_poZoomMinus);
    zoomLayout->addWidget(m_poReset);
    zoomLayout->addWidget(m_poZoomPlus);
    grid->addWidget(zoomRow, 1, 0, 1, 2);
}

void ChartTimeLineIndependent::vSetUpAxes()
{
    poPlot().enableAxis(QwtPlot::xBottom, true);
    poPlot().setAxisScaleDraw(QwtPlot::xBottom, new OverviewTimeScaleDraw);
}

void ChartTimeLineIndependent::vRetranslate()
{
    vRetranslateButtons("TimeLineIndependent");
    m_poText->setPlainText(QCoreApplication::translate("TimeLineIndependent", "SP 2\nSP 1"));
}

} // namespace Utils
