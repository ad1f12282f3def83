#pragma once

#include <QList>
#include <QString>
#include <QTextDocument>
#include <QTextTable>

class QTextBlock;

// The user manual as a text document ready to be laid out on pages: the Markdown text with the
// manual's fonts and spacing, its pictures loaded from a folder (scaled alike, each with its
// alternative text as caption below, except in tables; a picture needs that text, the Markdown
// reader drops one without it), and a table of contents where the text holds the line "[TOC]" (one row per
// heading of level 2 and 3 after it, page numbers to be filled in once the pages are known).
class ManualDocument
{
public:
    // A heading the table of contents lists: its block and its row in the table.
    struct Entry
    {
        int nBlock = 0;  // QTextBlock::blockNumber()
        int nRow = 0;
        int nLevel = 2;
    };

    ManualDocument();

    // Reads the Markdown text; pictures named in it are looked up in `pictures`. A picture that
    // cannot be read leaves an empty frame with its name (and a warning).
    void vLoad(const QString& markdown, const QString& pictures);
    int nMissingPictures() const { return m_nMissing; }

    QTextDocument* poDocument() { return &m_oDocument; }
    QString oTitle() const { return m_oTitle; }
    const QList<Entry>& oEntries() const { return m_oEntries; }
    // Writes the page on which each entry's heading stands into the table of contents.
    void vSetPageNumbers(const QList<int>& pages);

    // Width of the text column (an A4 page less its side margins).
    static constexpr double kTextWidthMm = 170.0;
    // The layout's own unit (a pixel of the screen, which it scales to the paint device) per mm:
    // margins and picture sizes are given in it.
    static double dUnitsPerMm();
    // Whether a block holds a picture.
    static bool bIsPicture(const QTextBlock& block);

private:
    void vStyleBlocks();
    void vStyleTables();
    void vLoadPictures(const QString& folder);
    void vInsertContents();

    QTextDocument m_oDocument;
    QString m_oTitle;
    QList<Entry> m_oEntries;
    QTextTable* m_poContents = nullptr;
    int m_nMissing = 0;
};
