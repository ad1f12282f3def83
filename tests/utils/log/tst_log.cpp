#include "PromptScript.h"
#include "utils/log/Log.h"
#include "utils/log/LogReader.h"
#include "utils/log/LogViewer.h"
#include "utils/log/Probes.h"
#include "utils/log/TemporaryFile.h"
#include "utils/platform/Prompt.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTest>
#include <cstring>
#include <thread>
#include <vector>

using Utils::LoggingSystem::Log;

namespace {

// A concrete log file: takes every log line it is told about.
class LinesFile : public Utils::LoggingSystem::TemporaryFile
{
public:
    using TemporaryFile::TemporaryFile;
    void update(void*) override {}
};

QTextEdit* logText(Utils::LoggingSystem::LogViewer* viewer)
{
    return viewer->findChild<QTextEdit*>(QStringLiteral("textBrowser"));
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private slots:

    // Log and probes
    void logInstanceCounting();
    void logLine_data();
    void logLine();
    void logMessageIsCut();
    void temporaryFile();
    void timingProbes();
    void memoryProbes();

    // Log reader and viewer
    void readerFollowsFile();
    void readerWithoutFile();
    void viewerShowsFileAndColouredLines();
    void viewerFilter_data();
    void viewerFilter();
    void viewerCloseSaveClear();
    void viewerSurvivesForcedLogRelease();
};

// ---------------------------------------------------------------------------------------------
// Log and probes

void TestLog::logInstanceCounting()
{
    QPointer<Log> first = Log::requestInstance();
    QCOMPARE(Log::requestInstance(), first.data());
    Log::releaseInstance(false);
    QVERIFY(first);
    Log::releaseInstance(false);
    QVERIFY(!first);
    Log::releaseInstance(false);  // nothing held: no effect

    QPointer<Log> second = Log::requestInstance();
    QVERIFY(second);
    Log::requestInstance();
    Log::releaseInstance(true);
    QVERIFY(!second);

    // After a forced release the counting starts over.
    QPointer<Log> third = Log::requestInstance();
    Log::releaseInstance(false);
    QVERIFY(!third);
}

void TestLog::logLine_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tail");
    QTest::newRow("error") << 0 << "plain" << " | ERROR | Source | plain";
    QTest::newRow("warning") << 1 << "plain" << " | WARNING | Source | plain";
    QTest::newRow("info, line breaks") << 2 << "a\r\nb" << " | INFO | Source | a  b";
    QTest::newRow("debug") << 3 << "x" << " | DEBUG | Source | x";
    QTest::newRow("unknown level") << 4 << "x" << " |  | Source | x";
    QTest::newRow("markup kept") << 2 << "<b>x</b> äö" << " | INFO | Source | <b>x</b> äö";
}

void TestLog::logLine()
{
    QFETCH(int, level);
    QFETCH(QString, message);
    QFETCH(QString, tail);
    Log* log = Log::requestInstance();
    QSignalSpy lines(log, &Log::emitLastLogged);
    log->vLog(Log::TLogLevel(level), "Source", "%s", message.toUtf8().constData());
    Log::releaseInstance(false);
    QCOMPARE(lines.count(), 1);
    const QString line = lines.first().first().toString();
    const QRegularExpression head(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\| \\d\\d\\.\\d\\d\\.\\d{4}"));
    QVERIFY2(head.match(line).hasMatch(), qPrintable(line));
    QCOMPARE(line.mid(25), tail);
}

void TestLog::logMessageIsCut()
{
    Log* log = Log::requestInstance();
    QSignalSpy lines(log, &Log::emitLastLogged);
    const std::string longAscii(150000, 'x');
    log->vLog(Log::eInfo, "S", "%s", longAscii.c_str());
    log->vLog(Log::eInfo, "S", "%d|%.2f|%s", 42, 1.5, "ok");
    // Two-byte characters: the cut must not split one.
    std::string longUtf8;
    for (int i = 0; i < 60000; ++i)
        longUtf8 += "\xC3\xA4";
    log->vLog(Log::eInfo, "S", "%s", longUtf8.c_str());
    Log::releaseInstance(false);

    QCOMPARE(lines.count(), 3);
    const QString prefix = QStringLiteral(" | INFO | S | ");
    const QString first = lines.at(0).first().toString();
    QCOMPARE(first.size() - (first.indexOf(prefix) + prefix.size()), 99999);
    QVERIFY(first.endsWith(QLatin1Char('x')));
    QVERIFY(lines.at(1).first().toString().endsWith(QStringLiteral("42|1.50|ok")));
    const QString third = lines.at(2).first().toString();
    const QString message = third.mid(third.indexOf(prefix) + prefix.size());
    QCOMPARE(message.toUtf8().size(), 99998);
    QCOMPARE(message, QString(49999, QChar(0xE4)));
}

void TestLog::temporaryFile()
{
    QPointer<Log> log = Log::requestInstance();
    QString path;
    {
        LinesFile file(Log::requestInstance());
        path = file.fileName();
        QVERIFY(file.isOpen());
        QCOMPARE(QFileInfo(path).absolutePath(), QCoreApplication::applicationDirPath());
        QVERIFY2(QFileInfo(path).fileName().startsWith(QCoreApplication::applicationName() + "-log-"),
                 qPrintable(path));
        QVERIFY(file.openMode() & QIODevice::Unbuffered);
        QCOMPARE(file.write("line\n"), qint64(5));
        QVERIFY(QFile::exists(path));
        file.close();
        QVERIFY(file.open());
        QVERIFY(file.openMode() & QIODevice::ReadWrite);
    }
    QVERIFY(!QFile::exists(path));
    QVERIFY(log);  // the file gave back only its own reference
    Log::releaseInstance(false);
    QVERIFY(!log);

    LinesFile withoutLog;  // holds no log: nothing to give back
    QVERIFY(withoutLog.isOpen());
}

void TestLog::timingProbes()
{
    const quint64 frequency = quint64(1000000000);  // the platform clock counts nanoseconds
    QCOMPARE(GetTimeMs(12345, 12345), 0u);
    QCOMPARE(GetTimeUs(12345, 12345), 0u);
    QCOMPARE(GetTimeMs(0, 1000 * frequency), 1000u);
    QCOMPARE(GetTimeUs(0, 1000 * frequency), 1000000u);
    // Stamps that wrapped around between start and stop.
    QCOMPARE(GetTimeMs(quint64(0) - 500 * frequency, 1500 * frequency), 2000u);

    quint64 start = 0;
    quint64 stop = 0;
    vStartTimer(&start);
    vStartTimer(nullptr);  // a null pointer is ignored
    vStartTimer(&start);
    QElapsedTimer elapsed;
    elapsed.start();
    QTRY_VERIFY(elapsed.elapsed() >= 30);
    vStopTimer(&stop);
    vStopTimer(nullptr);
    const quint32 ms = GetTimeMs(start, stop);
    const quint32 us = GetTimeUs(start, stop);
    QVERIFY2(ms >= 30 && ms <= quint32(elapsed.elapsed()) + 5, qPrintable(QString::number(ms)));
    QVERIFY(us / 1000 >= ms && us / 1000 <= ms + 1);
    const quint32 since = ulTimestampUs();
    QVERIFY(since >= us);
}

void TestLog::memoryProbes()
{
    const double usage = GetMemoryUsageBytes();
    QVERIFY(usage > 0);
    QVERIFY(GetMemoryGapBytes() >= 0);
    QVERIFY(qAbs(GetMemoryUsageKBytes() * 1024 - GetMemoryUsageBytes()) < 1024 * 1024);

    GetMemoryUsageBytes();
    std::vector<char> block(32 * 1024 * 1024);
    std::memset(block.data(), 1, block.size());
    const double gap = GetMemoryGapBytes();
    QVERIFY2(gap >= 16.0 * 1024 * 1024, qPrintable(QString::number(gap)));
    QVERIFY(qAbs(GetMemoryGapKBytes() - gap / 1024) < 1024);
}

// ---------------------------------------------------------------------------------------------
// Log reader and viewer

void TestLog::readerFollowsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("follow.log"));
    QFile writer(path);
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    writer.write("first\nzweite \xC3\xA4\n");

    Utils::LoggingSystem::LogReader reader;
    QSignalSpy lines(&reader, &Utils::LoggingSystem::LogReader::vDataAvailable);
    QVERIFY(reader.bSetLogFilePath(path));
    QVERIFY(reader.isRunning());
    QTRY_COMPARE(lines.count(), 2);
    QCOMPARE(lines.at(0).first().toString(), QStringLiteral("first\n"));
    QCOMPARE(lines.at(1).first().toString(), QString::fromUtf8("zweite \xC3\xA4\n"));

    // A line written in two parts is published once, whole.
    writer.write("third ");
    writer.flush();
    QTest::qWait(50);
    QCOMPARE(lines.count(), 2);
    writer.write("part\n");
    QTRY_COMPARE(lines.count(), 3);
    QCOMPARE(lines.at(2).first().toString(), QStringLiteral("third part\n"));

    // Following another file.
    const QString other = dir.filePath(QStringLiteral("other.log"));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    otherFile.write("other\n");
    otherFile.close();
    QVERIFY(reader.bSetLogFilePath(other));
    QTRY_COMPARE(lines.count(), 4);
    QCOMPARE(lines.at(3).first().toString(), QStringLiteral("other\n"));
}

void TestLog::readerWithoutFile()
{
    Utils::LoggingSystem::LogReader missing(QStringLiteral("/nonexistent/kalvio/none.log"));
    QVERIFY(!missing.isRunning());

    Utils::LoggingSystem::LogReader reader;
    QVERIFY(!reader.isRunning());
    QVERIFY(!reader.bSetLogFilePath(QStringLiteral("/nonexistent/kalvio/none.log")));
    QVERIFY(!reader.isRunning());
    QSignalSpy lines(&reader, &Utils::LoggingSystem::LogReader::vDataAvailable);
    reader.start();
    QVERIFY(reader.isRunning());
    QTest::qWait(20);
    QCOMPARE(lines.count(), 0);
}

void TestLog::viewerShowsFileAndColouredLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.log"));
    QFile start(path);
    QVERIFY(start.open(QIODevice::WriteOnly));
    start.write("<b>old</b> \xC3\xA4");
    start.close();

    QMainWindow window;
    auto* viewer = new Utils::LoggingSystem::LogViewer(&window, path);
    QCOMPARE(viewer->objectName(), QStringLiteral("LogViewer"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Log View "));
    QVERIFY(!viewer->isHidden());
    QTextEdit* text = logText(viewer);
    QVERIFY(text && text->isReadOnly());
    QCOMPARE(text->toPlainText(), QString::fromUtf8("<b>old</b> \xC3\xA4"));
    const QColor before = text->textColor();

    // Lines published on another thread reach the view through queued signals.
    Log* log = Log::requestInstance();
    std::thread producer([log] {
        log->vLog(Log::eError, "T", "broken <i>x</i>");
        log->vLog(Log::eDebug, "T", "detail");
        log->vLog(Log::eWarning, "T", "careful");
        log->vLog(Log::eInfo, "T", "fine");
    });
    producer.join();
    Log::releaseInstance(false);
    QTRY_COMPARE(text->document()->blockCount(), 5);

    const QList<QColor> expected{QColor("red"), QColor("red"), QColor(193, 198, 19), QColor("darkblue")};
    QTextBlock block = text->document()->firstBlock().next();
    for (const QColor& colour : expected) {
        QVERIFY(block.isValid());
        QCOMPARE(block.begin().fragment().charFormat().foreground().color(), colour);
        block = block.next();
    }
    QVERIFY(text->document()->findBlockByNumber(1).text().endsWith(QStringLiteral("broken <i>x</i>")));
    QCOMPARE(text->textColor(), before);
}

void TestLog::viewerFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("none") << "" << QStringList{"ERROR", "WARNING", "INFO"};
    QTest::newRow("case-insensitive") << "warn" << QStringList{"WARNING"};
    QTest::newRow("expression") << "error|info" << QStringList{"ERROR", "INFO"};
    QTest::newRow("invalid expression") << "(" << QStringList{};
}

void TestLog::viewerFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    Utils::LoggingSystem::LogViewer viewer(nullptr, QString());
    auto* edit = viewer.findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    QVERIFY(edit);
    edit->setText(QStringLiteral("something"));
    edit->setText(filter);
    QSignalSpy passed(&viewer, &Utils::LoggingSystem::LogViewer::emitAppendText);
    Log* log = Log::requestInstance();
    log->vLog(Log::eError, "F", "one");
    log->vLog(Log::eWarning, "F", "two");
    log->vLog(Log::eInfo, "F", "three");
    Log::releaseInstance(false);
    QStringList levels;
    for (const QList<QVariant>& args : passed)
        levels << args.first().toString().section(QStringLiteral(" | "), 2, 2);
    QCOMPARE(levels, shown);
}

void TestLog::viewerCloseSaveClear()
{
    QTemporaryDir dir;
    QMainWindow window;
    auto* viewer = new Utils::LoggingSystem::LogViewer(&window, QString());
    window.addDockWidget(Qt::BottomDockWidgetArea, viewer);
    window.show();
    QTextEdit* text = logText(viewer);

    QSignalSpy closing(viewer, &Utils::LoggingSystem::LogViewer::vAboutToClose);
    QVERIFY(!viewer->close());
    QVERIFY(!viewer->close());
    QCOMPARE(closing.count(), 2);
    QVERIFY(viewer->isVisible());

    Log* log = Log::requestInstance();
    log->vLog(Log::eInfo, "S", "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC");
    Log::releaseInstance(false);
    QTRY_VERIFY(!text->toPlainText().isEmpty());
    QCOMPARE(text->document()->blockCount(), 1);

    // Saving over a longer file leaves only the new text, as UTF-8.
    const QString target = dir.filePath(QStringLiteral("saved.txt"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'z'));
    old.close();
    PromptScript prompts;
    prompts.answerFile(target);
    QVERIFY(viewer->vSaveAs());
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, Utils::Prompt::Kind::SaveFile);
    // The suggested name in the folder where the user's files are.
    QCOMPARE(QFileInfo(prompts.requests.first().directory).fileName(),
             QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("-KalvioLog.txt"));
    QVERIFY2(QFileInfo(prompts.requests.first().directory).isAbsolute(), qPrintable(prompts.requests.first().directory));
    QCOMPARE(prompts.requests.first().filter, QStringLiteral("*.txt"));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), text->toPlainText().toUtf8());
    saved.close();

    // Cancelled: nothing written. Unwritable: reported, old file untouched.
    QVERIFY(!viewer->vSaveAs());
    QCOMPARE(prompts.requests.size(), 2);
    prompts.answerFile(dir.filePath(QStringLiteral("missing/sub/saved.txt")));
    QVERIFY(!viewer->vSaveAs());
    QCOMPARE(prompts.requests.size(), 4);
    QCOMPARE(prompts.requests.last().kind, Utils::Prompt::Kind::Message);
    QCOMPARE(prompts.requests.last().icon, QMessageBox::Warning);

    // Clear asks first.
    prompts.answerButton(QMessageBox::No);
    viewer->findChild<QPushButton*>(QStringLiteral("clearButton"))->click();
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Clear log"));
    QCOMPARE(prompts.requests.last().text, QStringLiteral("Are you sure ?"));
    QCOMPARE(prompts.requests.last().buttons, QMessageBox::No | QMessageBox::Yes);
    QVERIFY(!text->toPlainText().isEmpty());
    prompts.answerButton(QMessageBox::Yes);
    viewer->findChild<QPushButton*>(QStringLiteral("clearButton"))->click();
    QVERIFY(text->toPlainText().isEmpty());
}

void TestLog::viewerSurvivesForcedLogRelease()
{
    QPointer<Log> log;
    {
        Utils::LoggingSystem::LogViewer viewer(nullptr, QString());
        log = Log::requestInstance();
        Log::releaseInstance(false);
        QVERIFY(log);  // the viewer holds it
        Log::releaseInstance(true);
        QVERIFY(!log);
        log = Log::requestInstance();  // a new holder of a new log
    }
    QVERIFY(log);  // the viewer did not give back a reference it no longer held
    Log::releaseInstance(false);
    QVERIFY(!log);

    {
        Utils::LoggingSystem::LogViewer viewer(nullptr, QString());
        log = Log::requestInstance();
        Log::releaseInstance(false);
    }
    QVERIFY(!log);  // the viewer's own reference is given back
}

QTEST_MAIN(TestLog)
#include "tst_log.moc"
