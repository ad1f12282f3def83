#pragma once

#include <QList>
#include <QString>

class QPagedPaintDevice;
class QTextBlock;
class QTextDocument;

// Lays a text document out on A4 pages of a paint device (a PDF writer) and prints it there: a
// heading never stands alone at a page's foot, nor a picture apart from its caption (they move
// to the next page with what follows them), a table that fits on a page is not split, and each
// page has its number at its foot.
class ManualPages
{
public:
    ManualPages(QTextDocument* document, QPagedPaintDevice* device);

    // Lays the document out on the pages (margins, page size), nothing moved yet.
    void vLayOut();
    // Moves headings and pictures to the next page where they would stand apart from the text
    // that follows them.
    void vKeepTogether();
    // Both.
    void vPaginate();
    // The page (from 1) where a block's first lines end (all of a picture; a table's first row).
    int nPageOfFirstLines(int blockNumber) const;
    int nPageCount() const;
    // The page (from 1) on which a block starts.
    int nPageOf(int blockNumber) const;
    // Prints every page; false when the device cannot be painted on.
    bool bPrint(const QString& title);

private:
    bool bKeepsWithNext(const QTextBlock& block) const;
    bool bCrossesPage(double top, double bottom) const;
    double dTop(const QTextBlock& block) const;
    double dFirstLinesBottom(const QTextBlock& block) const;

    QTextDocument* m_poDocument;
    QPagedPaintDevice* m_poDevice;
    double m_dPageHeight = 0;
    double m_dTopMargin = 0;
};
