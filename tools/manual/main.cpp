// Renders the user manual, kept as Markdown text in docs/manual/, into the PDF the program's
// Help menu opens:
//   kalvio-manual <manual.md> <pictures folder> <output.pdf>
// The first heading of the text becomes the document's title; pictures named in the text are
// read from the pictures folder (the program's own screens, taken by kalvio-screens; one that is
// missing leaves an empty frame and a warning); the line "[TOC]" becomes the table of contents.
// Exits with 1 and a message when the text cannot be read or the PDF cannot be written.
#include "ManualDocument.h"
#include "ManualPages.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "kalvio-manual: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need a GUI application, but no display; the offscreen screen's fixed
    // resolution keeps the pages alike wherever they are made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return fail(QStringLiteral("usage: kalvio-manual <manual.md> <pictures folder> <output.pdf>"));

    QFile source(arguments.at(1));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(arguments.at(1), source.errorString()));
    ManualDocument manual;
    manual.vLoad(QString::fromUtf8(source.readAll()), arguments.at(2));

    // Written beside the target and moved over it only when complete.
    QSaveFile output(arguments.at(3));
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(arguments.at(3), output.errorString()));
    {
        QPdfWriter writer(&output);
        const QString title = manual.oTitle().isEmpty() ? QFileInfo(arguments.at(1)).baseName() : manual.oTitle();
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kalvio"));
        writer.setResolution(300);
        // The pages' margins are the document's own.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        ManualPages pages(manual.poDocument(), &writer);
        pages.vPaginate();
        QList<int> numbers;
        for (const ManualDocument::Entry& entry : manual.oEntries())
            numbers << pages.nPageOf(entry.nBlock);
        manual.vSetPageNumbers(numbers);
        if (!pages.bPrint(title))
            return fail(QStringLiteral("cannot paint on %1").arg(arguments.at(3)));
    }
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(arguments.at(3), output.errorString()));
    return 0;
}
