#include "ManualDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTableFormat>
#include <QUrl>
#include <QVector>
#include <cstdio>

namespace {

const char* const kFamily = "DejaVu Sans";
const QColor kHeadingColour(0x1b, 0x4f, 0x7a);
// Pictures are screen grabs, all shown at one scale: a window 1280 pixels wide fills the text
// column, and a dialog keeps its size next to it.
const double kPictureMmPerPixel = ManualDocument::kTextWidthMm / 1280.0;
// No picture taller than this part of the text column's width (a page holds it with its text).
const double kMaxHeightOfWidth = 1.05;

QImage oPlaceholder(const QString& name)
{
    QImage image(1280, 480, QImage::Format_RGB32);
    image.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 4));
    painter.drawRect(image.rect().adjusted(2, 2, -2, -2));
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(28);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    return image;
}

} // namespace

bool ManualDocument::bIsPicture(const QTextBlock& block)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            return true;
    }
    return false;
}

double ManualDocument::dUnitsPerMm()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInchY() : 96.0) / 25.4;
}

ManualDocument::ManualDocument()
{
    QFont font(QString::fromLatin1(kFamily), 10);
    m_oDocument.setDefaultFont(font);
}

void ManualDocument::vLoad(const QString& markdown, const QString& pictures)
{
    m_oDocument.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    vStyleBlocks();
    vStyleTables();
    vLoadPictures(pictures);
    vInsertContents();
}

void ManualDocument::vStyleTables()
{
    for (QTextFrame* frame : m_oDocument.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0xb0, 0xb8, 0xc0));
        format.setCellSpacing(0);
        format.setCellPadding(4);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
        // The heading row shaded.
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat shade = cell.format();
            shade.setBackground(QColor(0xe4, 0xec, 0xf3));
            cell.setFormat(shade);
        }
    }
}

void ManualDocument::vStyleBlocks()
{
    for (QTextBlock block = m_oDocument.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level > 0) {
            if (level == 1 && m_oTitle.isEmpty())
                m_oTitle = block.text().trimmed();
            static const double sizes[] = {0, 22, 15, 12, 11, 10, 10};
            static const double above[] = {0, 0, 16, 12, 8, 6, 6};
            // The size replaces the importer's relative one (which would win over any size).
            QList<QPair<QTextFragment, QTextCharFormat>> fragments;
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
                fragments << qMakePair(it.fragment(), it.fragment().charFormat());
            for (auto& fragment : fragments) {
                QTextCharFormat& characters = fragment.second;
                characters.clearProperty(QTextFormat::FontSizeAdjustment);
                characters.setFontFamily(QString::fromLatin1(kFamily));
                characters.setFontPointSize(sizes[qMin(level, 6)]);
                characters.setFontWeight(QFont::Bold);
                characters.setForeground(kHeadingColour);
                QTextCursor part(&m_oDocument);
                part.setPosition(fragment.first.position());
                part.setPosition(fragment.first.position() + fragment.first.length(), QTextCursor::KeepAnchor);
                part.setCharFormat(characters);
            }
            format.setTopMargin(above[qMin(level, 6)]);
            format.setBottomMargin(level == 1 ? 10 : 5);
            cursor.setBlockFormat(format);
        } else if (!block.textList() && !cursor.currentTable()) {
            format.setBottomMargin(6);
            format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
            cursor.setBlockFormat(format);
        }
    }
}

void ManualDocument::vLoadPictures(const QString& folder)
{
    const double maxWidth = kTextWidthMm * dUnitsPerMm();
    // Blocks are collected first: a caption added after a picture is a block of its own.
    QList<QTextBlock> pictureBlocks;
    for (QTextBlock block = m_oDocument.begin(); block.isValid(); block = block.next()) {
        if (bIsPicture(block))
            pictureBlocks << block;
    }
    for (const QTextBlock& block : pictureBlocks) {
        QString caption;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid())
                continue;
            const QString name = picture.name();
            const QString path = QDir(folder).filePath(QFileInfo(name).fileName());
            QImage image(path);
            if (image.isNull()) {
                // An empty frame holds its place; the manual's test finds it missing.
                std::fprintf(stderr, "kalvio-manual: warning: the picture %s cannot be read\n", qPrintable(path));
                image = oPlaceholder(name);
                ++m_nMissing;
            }
            m_oDocument.addResource(QTextDocument::ImageResource, QUrl(name), image);
            double width = image.width() * kPictureMmPerPixel * dUnitsPerMm();
            double height = image.height() * kPictureMmPerPixel * dUnitsPerMm();
            const double shrink = qMin(1.0, qMin(maxWidth / width, maxWidth * kMaxHeightOfWidth / height));
            picture.setWidth(width * shrink);
            picture.setHeight(height * shrink);
            QTextCursor cursor(&m_oDocument);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
            if (caption.isEmpty())
                caption = picture.property(QTextFormat::ImageAltText).toString();
        }
        QTextCursor cursor(block);
        // A picture in a table (a button beside its description) stands as it is, its
        // alternative text unshown.
        if (cursor.currentTable())
            continue;
        QTextBlockFormat centred = block.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        centred.setLineHeight(100, QTextBlockFormat::SingleHeight);
        centred.setTopMargin(4);
        centred.setBottomMargin(caption.isEmpty() ? 8 : 2);
        cursor.setBlockFormat(centred);
        if (caption.isEmpty())
            continue;
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat below = centred;
        below.setTopMargin(0);
        below.setBottomMargin(10);
        below.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        QTextCharFormat small;
        small.setFontFamily(QString::fromLatin1(kFamily));
        small.setFontPointSize(8.5);
        small.setFontItalic(true);
        small.setForeground(QColor(0x44, 0x44, 0x44));
        cursor.insertBlock(below, small);
        cursor.insertText(caption);
    }
}

void ManualDocument::vInsertContents()
{
    QTextBlock marker;
    for (QTextBlock block = m_oDocument.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed() == QLatin1String("[TOC]")) {
            marker = block;
            break;
        }
    }
    if (!marker.isValid())
        return;

    QList<QTextBlock> headings;
    for (QTextBlock block = marker.next(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 2 || level == 3)
            headings << block;
    }
    // The first heading after the contents opens a new page.
    if (!headings.isEmpty()) {
        QTextCursor cursor(headings.first());
        QTextBlockFormat format = headings.first().blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
    }

    QTextCursor cursor(marker);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QTextTableFormat table;
    table.setBorder(0);
    table.setCellPadding(1.5);
    table.setCellSpacing(0);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                     QTextLength(QTextLength::PercentageLength, 10)});
    m_poContents = cursor.insertTable(qMax(1, int(headings.size())), 2, table);
    for (int row = 0; row < headings.size(); ++row) {
        const QTextBlock& heading = headings.at(row);
        const int level = heading.blockFormat().headingLevel();
        QTextCharFormat text;
        text.setFontFamily(QString::fromLatin1(kFamily));
        text.setFontPointSize(level == 2 ? 10.5 : 9.5);
        text.setFontWeight(level == 2 ? QFont::Bold : QFont::Normal);
        QTextCursor name = m_poContents->cellAt(row, 0).firstCursorPosition();
        QTextBlockFormat indent;
        indent.setLeftMargin(level == 2 ? 0 : 14);
        indent.setTopMargin(level == 2 ? 4 : 0);
        name.setBlockFormat(indent);
        name.insertText(heading.text().trimmed(), text);
        QTextCursor page = m_poContents->cellAt(row, 1).firstCursorPosition();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        right.setTopMargin(level == 2 ? 4 : 0);
        page.setBlockFormat(right);
        page.insertText(QStringLiteral("00"), text);
    }
    // The headings once more, now that the table stands before them.
    int row = 0;
    for (QTextBlock block = m_oDocument.findBlock(m_poContents->lastPosition()).next(); block.isValid();
         block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level != 2 && level != 3)
            continue;
        Entry entry;
        entry.nBlock = block.blockNumber();
        entry.nRow = row++;
        entry.nLevel = level;
        m_oEntries << entry;
    }
}

void ManualDocument::vSetPageNumbers(const QList<int>& pages)
{
    if (!m_poContents)
        return;
    for (int i = 0; i < m_oEntries.size() && i < pages.size(); ++i) {
        const QTextTableCell cell = m_poContents->cellAt(m_oEntries.at(i).nRow, 1);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        const QTextCharFormat format = cursor.charFormat();
        cursor.insertText(QString::number(pages.at(i)), format);
    }
}
