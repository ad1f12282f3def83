#include "utils/log/LogViewer.h"

#include "ui_LogViewerUi.h"
#include "utils/log/Log.h"
#include "utils/platform/Prompt.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace Utils {
namespace LoggingSystem {

namespace {
constexpr int kRefreshIntervalMs = 500;

// The colour a log line asks for by its level word; invalid when it names none.
QColor levelColour(const QString& line)
{
    if (line.contains(QLatin1String("ERROR")))
        return QColor(QStringLiteral("red"));
    if (line.contains(QLatin1String("WARNING")))
        return QColor(193, 198, 19);
    if (line.contains(QLatin1String("INFO")))
        return QColor(QStringLiteral("darkblue"));
    return QColor();
}
} // namespace

LogViewer::LogViewer(QWidget* parent, const QString& path)
    : QDockWidget(tr("Log viewer"), parent)
    , m_poUi(new Ui_LogViewerUi)
    , m_oPath(path)
    , m_poTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("LogViewer"));
    m_poUi->setupUi(this);

    QFile file(m_oPath);
    if (file.open(QIODevice::ReadOnly)) {
        // Log text is shown as it is, never as markup.
        m_poUi->textBrowser->setPlainText(QString::fromUtf8(file.readAll()));
        file.close();
    }

    m_poLog = Log::requestInstance();
    connect(m_poLog.data(), &Log::emitLastLogged, this, &LogViewer::appendLog);

    connect(m_poUi->SaveAs, &QPushButton::released, this, &LogViewer::vSaveAs);
    connect(this, &LogViewer::emitAppendText, this, &LogViewer::slotAppendText);
    connect(m_poUi->filterEdit, &Utils::FilterLineEdit::filterChanged, this, &LogViewer::vFilterChanged);
    connect(m_poUi->clearButton, &QPushButton::clicked, this, &LogViewer::buttonClear);

    m_poTimer->setInterval(kRefreshIntervalMs);
    connect(m_poTimer, &QTimer::timeout, this, &LogViewer::readBufer);
    m_poTimer->start();
    show();
}

LogViewer::~LogViewer()
{
    // A log deleted by a forced release is neither disconnected nor released again.
    if (m_poLog) {
        disconnect(m_poLog.data(), &Log::emitLastLogged, this, &LogViewer::appendLog);
        Log::releaseInstance(false);
    }
}

void LogViewer::vFilterChanged(const QString& filter)
{
    m_oFilter = filter;
}

void LogViewer::appendLog(const QString& line)
{
    const QRegularExpression expression(m_oFilter, QRegularExpression::CaseInsensitiveOption);
    if (expression.isValid() && expression.match(line).hasMatch())
        emit emitAppendText(line);
}

void LogViewer::slotAppendText(const QString& line)
{
    m_oBuffer += line;
    m_oBuffer += QLatin1Char('\n');
}

void LogViewer::readBufer()
{
    if (m_oBuffer.isEmpty())
        return;
    m_poTimer->stop();
    const QStringList lines = m_oBuffer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_oBuffer.clear();

    QTextEdit* view = m_poUi->textBrowser;
    QScrollBar* scrollBar = view->verticalScrollBar();
    const bool followEnd = scrollBar->value() == scrollBar->maximum();
    QTextCharFormat format = view->currentCharFormat();
    format.setFontWeight(view->fontWeight());
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QString& line : lines) {
        const QColor colour = levelColour(line);
        // A line without a level word keeps the colour of the line before it.
        if (colour.isValid())
            format.setForeground(colour);
        if (!view->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(line, format);
    }
    cursor.endEditBlock();
    if (followEnd)
        scrollBar->setValue(scrollBar->maximum());
    m_poTimer->start();
}

bool LogViewer::vSaveAs()
{
    const QString suggested = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy-'KalvioLog.txt'"));
    const QString name = Utils::Prompt::getSaveFileName(this, tr("Save As..."), suggested, QStringLiteral("*.txt"));
    if (name.isEmpty())
        return false;
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray text = m_poUi->textBrowser->toPlainText().toUtf8();
        if (file.write(text) == text.size() && file.commit())
            return true;
    }
    Utils::Prompt::warning(this, tr("Save As..."),
                           tr("The log could not be saved to %1:\n%2")
                               .arg(QDir::toNativeSeparators(name), file.errorString()));
    return false;
}

void LogViewer::buttonClear()
{
    const QMessageBox::StandardButton answer =
        Utils::Prompt::warning(this, tr("Clear log"), tr("Are you sure ?"), QMessageBox::No | QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        m_poUi->textBrowser->clear();
}

void LogViewer::closeEvent(QCloseEvent* event)
{
    emit vAboutToClose();
    event->ignore();
}

} // namespace LoggingSystem
} // namespace Utils
