#include "plugins/IoLinkOstraGroup/zarko/ZarkoChannelPanel.h"

#include "plugins/IoLinkOstraGroup/zarko/ZarkoBeamStates.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoLampDelegate.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QString LitLamp = QStringLiteral(":/newPrefix/icons/circle_yellow.svg");
const QString DarkLamp = QStringLiteral(":/newPrefix/icons/circle_grey.svg");

// The program's lamp picture; a drawn lamp where the program has none.
QIcon lampIcon(bool lit)
{
    const QString path = lit ? LitLamp : DarkLamp;
    if (QFile::exists(path))
        return QIcon(path);
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1.5));
    painter.setBrush(lit ? QColor(255, 214, 0) : QColor(200, 200, 200));
    painter.drawEllipse(QRectF(4, 4, 24, 24));
    return QIcon(picture);
}

// Room beside a caption in its column (the cell's own margins).
constexpr int CaptionMargin = 8;

QFont captionFont()
{
    QFont font(QStringLiteral("Times"), 11);
    font.setBold(true);
    return font;
}

} // namespace

ZarkoChannelPanel::ZarkoChannelPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("zarkoChannelPanel"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 7, 0, 0);

    m_poTree = new QTreeWidget(this);
    m_poDelegate = new ZarkoLampDelegate(m_poTree);
    m_poTree->setItemDelegate(m_poDelegate);
    m_poTree->setAlternatingRowColors(true);
    m_poTree->setColumnCount(Columns);
    m_poTree->setHeaderHidden(true);
    m_poTree->setIconSize(QSize(32, 32));
    m_poTree->setFrameShadow(QFrame::Plain);
    m_poTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_poTree->setIndentation(1);
    m_poTree->setUniformRowHeights(false);
    m_poTree->setFocusPolicy(Qt::NoFocus);
    m_poTree->setStyleSheet(QStringLiteral("QTreeView{border: none;}"));
    // The panel sizes the columns itself (vSplitChannels): the header is hidden, and a hidden
    // header never stretches its sections to a viewport that became narrower.
    m_poTree->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_poTree->header()->setStretchLastSection(false);
    m_poTree->viewport()->installEventFilter(this);
    layout->addWidget(m_poTree);

    for (int r = 0; r < Rows; ++r) {
        auto* item = new QTreeWidgetItem(m_poTree);
        if (r >= ZarkoBeamStates::FirstModuleRow) {
            item->setFont(0, captionFont());
            for (int column = 1; column < Columns; ++column)
                vSetLamp(r, column, false);
        } else if (r == 0) {
            for (int column = 1; column < Columns; ++column)
                item->setFont(column, captionFont());
        }
    }
    vRetranslate();
}

QTreeWidgetItem* ZarkoChannelPanel::row(int row) const
{
    return m_poTree->topLevelItem(row);
}

bool ZarkoChannelPanel::bLit(int row, int column) const
{
    const QTreeWidgetItem* item = this->row(row);
    return item && item->data(column, LitRole).toBool();
}

void ZarkoChannelPanel::vSetLamp(int row, int column, bool lit)
{
    QTreeWidgetItem* item = this->row(row);
    if (!item)
        return;
    item->setIcon(column, lampIcon(lit));
    item->setData(column, LitRole, lit);
}

void ZarkoChannelPanel::vShowBeams(const ZarkoBeamStates& states, int beamCount)
{
    for (int beam = 0; beam < qMin(beamCount, int(ZarkoBeamStates::MaxBeams)); ++beam)
        vSetLamp(ZarkoBeamStates::nRow(beam), ZarkoBeamStates::nColumn(beam), states.bBeam(beam));
}

void ZarkoChannelPanel::vEnableModules(int modules)
{
    for (int module = 1; module <= ZarkoBeamStates::Modules; ++module) {
        const int r = module + ZarkoBeamStates::FirstModuleRow - 1;
        for (int column = 1; column < Columns; ++column)
            vSetLamp(r, column, false);
        row(r)->setDisabled(module > modules || modules > ZarkoBeamStates::Modules);
    }
}

void ZarkoChannelPanel::vReset()
{
    vEnableModules(ZarkoBeamStates::Modules);
}

void ZarkoChannelPanel::vRetranslate()
{
    for (int column = 1; column < Columns; ++column)
        row(0)->setText(column, tr("CH ") + QString::number(column));
    // The fixed caption column as wide as its widest caption drawn shifted by the delegate.
    const QFontMetrics metrics(captionFont());
    int width = 0;
    for (int r = ZarkoBeamStates::FirstModuleRow; r < Rows; ++r) {
        row(r)->setText(0, tr("Module ") + QString::number(r - 1));
        width = qMax(width, metrics.horizontalAdvance(row(r)->text(0)));
    }
    m_poTree->header()->resizeSection(0, width + ZarkoLampDelegate::Shift + CaptionMargin);
    // A channel's column never narrower than its caption or its lamps: the channels share the
    // room beyond that, and a narrower panel scrolls sideways instead of cutting them.
    const QAbstractItemView* view = m_poTree;
    m_nChannelWidth = 0;
    for (int column = 1; column < Columns; ++column)
        m_nChannelWidth = qMax(m_nChannelWidth, view->sizeHintForColumn(column));
    vSplitChannels();
}

bool ZarkoChannelPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (m_poTree && watched == m_poTree->viewport() && event->type() == QEvent::Resize)
        vSplitChannels();
    return QWidget::eventFilter(watched, event);
}

void ZarkoChannelPanel::vSplitChannels()
{
    QHeaderView* header = m_poTree->header();
    const int room = (m_poTree->viewport()->width() - header->sectionSize(0)) / (Columns - 1);
    const int width = qMax(m_nChannelWidth, room);
    for (int column = 1; column < Columns; ++column) {
        if (header->sectionSize(column) != width)
            header->resizeSection(column, width);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
