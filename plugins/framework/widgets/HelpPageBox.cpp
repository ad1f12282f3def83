#include "plugins/framework/widgets/HelpPageBox.h"

#include "utils/platform/Fonts.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QStyle>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kEnglish[] = "en";
const char kPageSuffix[] = ".htm";

QString pagePath(const QString& folder, const QString& key, const QString& language)
{
    return folder + key + QLatin1Char('_') + language + QLatin1String(kPageSuffix);
}

// A 16 x 16 swatch of the colour in the middle of a tool bar's icon box, drawn at the box's size
// and at twice it, so that a screen of twice the pixels shows it sharp and as large.
QIcon swatch(const QColor& colour)
{
    constexpr int kSide = 16;
    const int box = qMax(kSide, QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize));
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(box * scale, box * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const int edge = (box - kSide) / 2 * scale;
        painter.fillRect(edge, edge, kSide * scale, kSide * scale, colour);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

HelpPageBox::HelpPageBox(const QString& folder, QWidget* parent)
    : QTextEdit(parent)
    , m_oFolder(folder)
{
    setObjectName(QStringLiteral("infoBox"));
    setReadOnly(true);
    setFont(Utils::Platform::Fonts::font(QStringLiteral("MS Shell Dlg 2"), 9));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

HelpPageBox::~HelpPageBox() = default;

QString HelpPageBox::oPagePath(const QString& folder, const QString& key, const QString& language)
{
    const QString own = pagePath(folder, key, language);
    if (QFile::exists(own))
        return own;
    const QString english = pagePath(folder, key, QLatin1String(kEnglish));
    return QFile::exists(english) ? english : QString();
}

bool HelpPageBox::bLoadPage(const QString& key, const QString& language)
{
    const QString path = oPagePath(m_oFolder, key, language);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QTextCodec* codec = Qt::codecForHtml(bytes);
    const QString text = codec->toUnicode(bytes);
    if (Qt::mightBeRichText(text))
        setHtml(text);
    else
        setPlainText(QString::fromLocal8Bit(bytes));
    m_oShownPage = path;
    return true;
}

bool HelpPageBox::bLoadFirstPage(const QStringList& keys, const QString& language)
{
    for (const QString& key : keys) {
        if (bLoadPage(key, language))
            return true;
    }
    return false;
}

bool HelpPageBox::bWritePdf(const QString& fileName)
{
    QString name = fileName;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    document()->print(&printer);
    // The printer tells no failure of its own: a file that is not there, or empty, was not written.
    const QFileInfo written(name);
    return written.exists() && written.size() > 0;
}

void HelpPageBox::savePDF()
{
    const QString fileName = Utils::Prompt::getSaveFileName(window(), QStringLiteral("Save PDF"), QString(),
                                                            QStringLiteral("*.pdf"));
    if (fileName.isEmpty())
        return;
    if (!bWritePdf(fileName))
        Utils::Prompt::warning(window(), tr("Save as PDF"),
                               tr("The page could not be saved to %1.").arg(QDir::toNativeSeparators(fileName)));
}

void HelpPageBox::printFile()
{
    QPrinter printer(QPrinter::HighResolution);
    if (Utils::Prompt::getPrinter(window(), tr("Print Document"), &printer, textCursor().hasSelection()))
        print(&printer);
}

QToolBar* HelpPageBox::createInfoToolbar()
{
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("infoToolbar"));
    vKeep(bar, QT_TR_NOOP("Info Actions"));
    auto* pdf = new QAction(QIcon(QStringLiteral(":/newPrefix/icons/pdf_print_4.2.svg")), QString(), bar);
    pdf->setObjectName(QStringLiteral("actionSavePdf"));
    vKeep(pdf, QT_TR_NOOP("&Save as PDF"), QT_TR_NOOP("Save as PDF"));
    connect(pdf, &QAction::triggered, this, &HelpPageBox::savePDF);
    auto* print = new QAction(QIcon(QStringLiteral(":/newPrefix/icons/file_print.svg")), QString(), bar);
    print->setObjectName(QStringLiteral("actionPrintInfo"));
    vKeep(print, QT_TR_NOOP("&Print info"), QT_TR_NOOP("Print info"));
    connect(print, &QAction::triggered, this, &HelpPageBox::printFile);
    bar->addAction(pdf);
    bar->addAction(print);
    return bar;
}

QAction* HelpPageBox::poFormatAction(const char* theme, const char* fallback, const char* text, QObject* parent)
{
    auto* action = new QAction(QIcon::fromTheme(QLatin1String(theme), QIcon(QLatin1String(fallback))), QString(), parent);
    vKeep(action, text);
    return action;
}

void HelpPageBox::vKeep(QObject* object, const char* text, const char* statusTip)
{
    m_oTranslated.push_back(Translated{object, text, statusTip});
    vRetranslate();
}

void HelpPageBox::vRetranslate()
{
    for (const Translated& kept : m_oTranslated) {
        if (auto* action = qobject_cast<QAction*>(kept.object)) {
            action->setText(tr(kept.text));
            if (kept.statusTip)
                action->setStatusTip(tr(kept.statusTip));
        } else if (auto* bar = qobject_cast<QToolBar*>(kept.object)) {
            bar->setWindowTitle(tr(kept.text));
        }
    }
}

void HelpPageBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        vRetranslate();
    QTextEdit::changeEvent(event);
}

QToolBar* HelpPageBox::createFormatToolbar()
{
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("formatToolbar"));
    vKeep(bar, QT_TR_NOOP("Format Actions"));
    QAction* undo = poFormatAction("edit-undo", ":/newPrefix/icons/editundo.svg", QT_TR_NOOP("&Undo"), this);
    undo->setEnabled(document()->isUndoAvailable());
    connect(document(), &QTextDocument::undoAvailable, undo, &QAction::setEnabled);
    connect(undo, &QAction::triggered, this, &QTextEdit::undo);
    QAction* redo = poFormatAction("edit-redo", ":/newPrefix/icons/editredo.svg", QT_TR_NOOP("&Redo"), this);
    redo->setEnabled(document()->isRedoAvailable());
    connect(document(), &QTextDocument::redoAvailable, redo, &QAction::setEnabled);
    connect(redo, &QAction::triggered, this, &QTextEdit::redo);
    bar->addAction(undo);
    bar->addAction(redo);

    m_poBold = poFormatAction("format-text-bold", ":/newPrefix/icons/textbold.svg", QT_TR_NOOP("&Bold"), this);
    m_poItalic = poFormatAction("format-text-italic", ":/newPrefix/icons/textitalic.svg", QT_TR_NOOP("&Italic"), this);
    m_poUnderline = poFormatAction("format-text-underline", ":/newPrefix/icons/textunder.svg", QT_TR_NOOP("&Underline"), this);
    QFont bold;
    bold.setBold(true);
    m_poBold->setFont(bold);
    QFont italic;
    italic.setItalic(true);
    m_poItalic->setFont(italic);
    QFont underline;
    underline.setUnderline(true);
    m_poUnderline->setFont(underline);
    for (QAction* action : {m_poBold, m_poItalic, m_poUnderline}) {
        action->setCheckable(true);
        bar->addAction(action);
    }
    connect(m_poBold, &QAction::triggered, this, &HelpPageBox::textBold);
    connect(m_poItalic, &QAction::triggered, this, &HelpPageBox::textItalic);
    connect(m_poUnderline, &QAction::triggered, this, &HelpPageBox::textUnderline);

    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    m_poAlignLeft = poFormatAction("format-justify-left", ":/newPrefix/icons/textleft.svg", QT_TR_NOOP("&Left"), group);
    m_poAlignCenter = poFormatAction("format-justify-center", ":/newPrefix/icons/textcenter.svg", QT_TR_NOOP("C&enter"), group);
    m_poAlignRight = poFormatAction("format-justify-right", ":/newPrefix/icons/textright.svg", QT_TR_NOOP("&Right"), group);
    m_poAlignJustify = poFormatAction("format-justify-fill", ":/newPrefix/icons/textjustify.svg", QT_TR_NOOP("&Justify"), group);
    const bool leftToRight = QApplication::isLeftToRight();
    for (QAction* action : {leftToRight ? m_poAlignLeft : m_poAlignRight, m_poAlignCenter,
                            leftToRight ? m_poAlignRight : m_poAlignLeft, m_poAlignJustify}) {
        action->setCheckable(true);
        bar->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, &HelpPageBox::textAlign);

    m_poColor = new QAction(swatch(Qt::black), QString(), this);
    vKeep(m_poColor, QT_TR_NOOP("&Color..."));
    connect(m_poColor, &QAction::triggered, this, &HelpPageBox::textColor);
    bar->addAction(m_poColor);
    return bar;
}

void HelpPageBox::mergeFormatOnWordOrSelection(const QTextCharFormat& format)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    mergeCurrentCharFormat(format);
}

void HelpPageBox::textBold()
{
    QTextCharFormat format;
    format.setFontWeight(m_poBold && m_poBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void HelpPageBox::textItalic()
{
    QTextCharFormat format;
    format.setFontItalic(m_poItalic && m_poItalic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void HelpPageBox::textUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(m_poUnderline && m_poUnderline->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void HelpPageBox::textColor()
{
    const QColor colour = Utils::Prompt::getColour(window(), QString(), QTextEdit::textColor());
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    mergeFormatOnWordOrSelection(format);
    colorChanged(colour);
}

void HelpPageBox::colorChanged(const QColor& colour)
{
    if (m_poColor)
        m_poColor->setIcon(swatch(colour));
}

void HelpPageBox::textAlign(QAction* action)
{
    if (action == m_poAlignLeft)
        setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (action == m_poAlignCenter)
        setAlignment(Qt::AlignHCenter);
    else if (action == m_poAlignRight)
        setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (action == m_poAlignJustify)
        setAlignment(Qt::AlignJustify);
}

} // namespace Core
} // namespace CorvelSensorPlugin
