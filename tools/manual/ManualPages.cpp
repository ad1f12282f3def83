#include "ManualPages.h"

#include "ManualDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>

namespace {

const double kSideMarginMm = 20.0;
const double kTopMarginMm = 18.0;
const double kBottomMarginMm = 22.0;

} // namespace

ManualPages::ManualPages(QTextDocument* document, QPagedPaintDevice* device)
    : m_poDocument(document)
    , m_poDevice(device)
{
}

void ManualPages::vPaginate()
{
    vLayOut();
    vKeepTogether();
}

void ManualPages::vLayOut()
{
    const double perMm = ManualDocument::dUnitsPerMm();
    m_poDocument->documentLayout()->setPaintDevice(m_poDevice);
    const QSizeF page(m_poDevice->width(), m_poDevice->height());
    m_poDocument->setPageSize(page);
    m_dPageHeight = page.height();
    m_dTopMargin = kTopMarginMm * m_poDevice->logicalDpiY() / 25.4;
    QTextFrameFormat root = m_poDocument->rootFrame()->frameFormat();
    root.setLeftMargin(kSideMarginMm * perMm);
    root.setRightMargin(kSideMarginMm * perMm);
    root.setTopMargin(kTopMarginMm * perMm);
    root.setBottomMargin(kBottomMarginMm * perMm);
    m_poDocument->rootFrame()->setFrameFormat(root);
}

void ManualPages::vKeepTogether()
{
    // Front to back: a run of blocks that keep with their next one (headings, pictures) starts
    // on the page where the text after them starts (a whole table where it fits on a page: the
    // layout also loses the text after a table that runs over a page's foot), else it moves to
    // the next page. A table after other text moves by itself.
    QSet<QTextTable*> placed;
    for (QTextBlock block = m_poDocument->begin(); block.isValid(); block = block.next()) {
        if (QTextTable* table = QTextCursor(block).currentTable()) {
            if (table->parentFrame() == m_poDocument->rootFrame() && !placed.contains(table)) {
                placed.insert(table);
                if (bCrossesPage(dTop(block), dFirstLinesBottom(block))) {
                    QTextTableFormat format = table->format();
                    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                    table->setFormat(format);
                }
            }
            continue;
        }
        if (!bKeepsWithNext(block))
            continue;
        const QTextBlock start = block;
        QTextBlock next = block.next();
        while (next.isValid() && bKeepsWithNext(next))
            next = next.next();
        if (!next.isValid())
            break;
        if (bCrossesPage(dTop(start), dFirstLinesBottom(next))) {
            QTextCursor cursor(start);
            QTextBlockFormat format = start.blockFormat();
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
        if (QTextTable* table = QTextCursor(next).currentTable())
            placed.insert(table);
        block = next.previous();
    }
}

// Whether something from `top` to `bottom` runs over a page's foot and would not: it does not
// start at a page's top already.
bool ManualPages::bCrossesPage(double top, double bottom) const
{
    const int page = int(std::floor(top / m_dPageHeight));
    const bool atPageTop = top - page * m_dPageHeight <= m_dTopMargin + 1;
    return !atPageTop && int(std::floor(bottom / m_dPageHeight)) != page;
}

bool ManualPages::bKeepsWithNext(const QTextBlock& block) const
{
    if (QTextCursor(block).currentTable())
        return false;
    return block.blockFormat().headingLevel() > 0 || ManualDocument::bIsPicture(block);
}

double ManualPages::dTop(const QTextBlock& block) const
{
    return m_poDocument->documentLayout()->blockBoundingRect(block).top();
}

// Where the first two lines of a block end (all of a picture; all of a table that fits on a
// page, else its first row).
double ManualPages::dFirstLinesBottom(const QTextBlock& block) const
{
    QAbstractTextDocumentLayout* layout = m_poDocument->documentLayout();
    if (QTextTable* table = QTextCursor(block).currentTable()) {
        const QRectF whole = layout->frameBoundingRect(table);
        if (whole.height() < m_dPageHeight - 3 * m_dTopMargin)
            return whole.bottom();
        const QTextBlock first = m_poDocument->findBlock(table->cellAt(0, 0).firstPosition());
        return layout->blockBoundingRect(first).bottom();
    }
    const QRectF rect = layout->blockBoundingRect(block);
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0 || ManualDocument::bIsPicture(block))
        return rect.bottom();
    const QTextLine last = lines->lineAt(qMin(1, lines->lineCount() - 1));
    return rect.top() + last.rect().bottom();
}

int ManualPages::nPageCount() const
{
    return m_poDocument->pageCount();
}

int ManualPages::nPageOfFirstLines(int blockNumber) const
{
    const QTextBlock block = m_poDocument->findBlockByNumber(blockNumber);
    return int(std::floor(dFirstLinesBottom(block) / m_dPageHeight)) + 1;
}

int ManualPages::nPageOf(int blockNumber) const
{
    const QTextBlock block = m_poDocument->findBlockByNumber(blockNumber);
    return int(std::floor(dTop(block) / m_dPageHeight)) + 1;
}

bool ManualPages::bPrint(const QString& title)
{
    QPainter painter;
    if (!painter.begin(m_poDevice))
        return false;
    const double perMm = m_poDevice->logicalDpiY() / 25.4;
    const double width = m_poDevice->width();
    const int pages = nPageCount();
    QFont footer(QStringLiteral("DejaVu Sans"));
    footer.setPointSizeF(8);
    footer.setStyleStrategy(QFont::PreferAntialias);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            m_poDevice->newPage();
        painter.save();
        const QRectF view(0, page * m_dPageHeight, width, m_dPageHeight);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        m_poDocument->documentLayout()->draw(&painter, context);
        painter.restore();

        // The foot: a rule, the title on the left and the page number on the right.
        painter.save();
        painter.setFont(QFont(footer, m_poDevice));
        painter.setPen(QColor(0x55, 0x55, 0x55));
        const double y = m_dPageHeight - kBottomMarginMm * perMm + 7 * perMm;
        const double left = kSideMarginMm * perMm;
        const double right = width - kSideMarginMm * perMm;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        const QRectF text(left, y + 1.5 * perMm, right - left, 6 * perMm);
        if (page > 0)
            painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, title);
        painter.drawText(text, Qt::AlignRight | Qt::AlignTop, QString::number(page + 1));
        painter.restore();
    }
    return painter.end();
}
