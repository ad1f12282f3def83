// Renders the user manual, kept as Markdown text in docs/manual/, into the PDF the program's
// Help menu opens:  kalvio-manual <manual.md> <output.pdf>
// The first heading of the text becomes the document's title. Exits with 1 and a message when
// the text cannot be read or the PDF cannot be written.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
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
    // Fonts and painting need a GUI application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: kalvio-manual <manual.md> <output.pdf>"));

    QFile source(arguments.at(1));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(arguments.at(1), source.errorString()));
    const QString text = QString::fromUtf8(source.readAll());

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setDefaultStyleSheet(QStringLiteral("h1 { color: #1b4f7a; } h2 { color: #1b4f7a; } code { color: #31363b; }"));
    document.setMarkdown(text);
    const QRegularExpressionMatch title = QRegularExpression(QStringLiteral("^# (.+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(text);

    // Written beside the target and moved over it only when complete.
    QSaveFile output(arguments.at(2));
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(arguments.at(2), output.errorString()));
    {
        QPdfWriter writer(&output);
        writer.setTitle(title.hasMatch() ? title.captured(1).trimmed() : QFileInfo(arguments.at(1)).baseName());
        writer.setCreator(QStringLiteral("Kalvio"));
        writer.setResolution(300);
        // The document keeps a margin of 2 cm of its own when it prints; the page adds none.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(arguments.at(2), output.errorString()));
    return 0;
}
