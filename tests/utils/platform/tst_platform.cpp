#include "utils/Observable.h"
#include "utils/Observer.h"
#include "utils/TSingleton.h"
#include "utils/platform/ConfigFolder.h"
#include "utils/platform/ExtraPorts.h"
#include "utils/platform/Fonts.h"
#include "utils/platform/Pause.h"
#include "utils/platform/ProcessMemory.h"
#include "utils/platform/Prompt.h"
#include "utils/platform/WebAddress.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QPrinter>
#include <QSemaphore>
#include <QtTest>

#include <vector>

namespace {
std::vector<char> calls;

// Counts the socket notifiers' activations the application delivers.
struct NotifierCount : QObject
{
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::SockAct)
            ++nCount;
        return QObject::eventFilter(watched, event);
    }
    int nCount = 0;
};

struct Recorder : Utils::Observer
{
    explicit Recorder(char n) : name(n) {}
    void update(void* source) override
    {
        calls.push_back(name);
        last = source;
    }
    char name;
    void* last = nullptr;
};

// The watched class has another base before its Observable part.
struct Base
{
    virtual ~Base() = default;
    int filler = 7;
};
struct Watched : Base, Utils::Observable
{
};

struct Counter
{
    static int made;
    Counter() { ++made; }
};
int Counter::made = 0;
} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void observerOrderAndUniqueness();
    void observableCopyAndAssign();
    void observerMayDetachWhileNotified();
    void pauseScales();
    void pauseServesTheOtherTimers();
    void pauseEndsNoEarlierWhenWokenMeanwhile();
    void pausesWithinPausesEachEndOnce();
    void extraPorts_data();
    void extraPorts();
    void promptGoesThroughHandler();
    void promptGoesWithItsParent_data();
    void promptGoesWithItsParent();
    void fontsMapMissingFamilies();
    void singletonIsMadeOnce();
    void processMemoryIsRead();
    void configFolderTakesOverOldFilesOnce();
    void webPagesAreHttpOnly_data();
    void webPagesAreHttpOnly();
};

void TestPlatform::observerOrderAndUniqueness()
{
    Recorder p('P'), q('Q'), r('R');
    Watched w;
    calls.clear();
    w.attach(nullptr);
    w.notify();
    QVERIFY(calls.empty());

    w.attach(&p);
    w.attach(&p);
    w.attach(&q);
    w.attach(&r);
    w.notify();
    QCOMPARE(std::string(calls.begin(), calls.end()), std::string("PQR"));
    QCOMPARE(p.last, static_cast<void*>(static_cast<Utils::Observable*>(&w)));

    calls.clear();
    w.detach(&q);
    w.attach(&q);
    Recorder stranger('S');
    w.detach(&stranger);
    w.notify();
    QCOMPARE(std::string(calls.begin(), calls.end()), std::string("PRQ"));
}

void TestPlatform::observableCopyAndAssign()
{
    Recorder p('P'), q('Q'), r('R');
    Utils::Observable a;
    a.attach(&p);
    a.attach(&q);
    Utils::Observable copy(a);
    calls.clear();
    copy.notify();
    QCOMPARE(std::string(calls.begin(), calls.end()), std::string("PQ"));

    Utils::Observable other;
    other.attach(&r);
    copy = other;
    calls.clear();
    copy.notify();
    QCOMPARE(std::string(calls.begin(), calls.end()), std::string("R"));

    Utils::Observable& self = copy;
    copy = self;
    calls.clear();
    copy.notify();
    QCOMPARE(std::string(calls.begin(), calls.end()), std::string("R"));
}

void TestPlatform::observerMayDetachWhileNotified()
{
    struct Detacher : Utils::Observer
    {
        Utils::Observable* from = nullptr;
        Utils::Observer* victim = nullptr;
        void update(void*) override
        {
            calls.push_back('D');
            from->detach(victim);
            from->detach(this);
        }
    };
    Utils::Observable w;
    Recorder after('A');
    Detacher d;
    d.from = &w;
    d.victim = &after;
    w.attach(&d);
    w.attach(&after);
    calls.clear();
    w.notify();
    QCOMPARE(std::string(calls.begin(), calls.end()), std::string("D"));
    calls.clear();
    w.notify();
    QVERIFY(calls.empty());
}

void TestPlatform::pauseScales()
{
    // The test environment sets KALVIO_TIME_SCALE=0.1.
    QCOMPARE(Utils::Platform::Pause::timeScale(), 0.1);
    QCOMPARE(Utils::Platform::Pause::scaled(500), 50);
    QCOMPARE(Utils::Platform::Pause::scaled(0), 0);
    QCOMPARE(Utils::Platform::Pause::scaled(3), 1);  // a pause never vanishes
    Utils::Platform::Pause::setTimeScale(1.0);
    QCOMPARE(Utils::Platform::Pause::scaled(500), 500);
    Utils::Platform::Pause::setTimeScale(-2.0);
    QCOMPARE(Utils::Platform::Pause::timeScale(), 1.0);
    Utils::Platform::Pause::setTimeScale(0.1);

    QElapsedTimer t;
    t.start();
    bool fired = false;
    Utils::Platform::Pause::singleShot(1000, this, [&fired] { fired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fired, 5000);
    QVERIFY(t.elapsed() < 900);
}

// A pause on the GUI thread lasts its scaled time while the program goes on: a timer of another
// window fires meanwhile at its own pace. On another thread the pause holds that thread alone.
void TestPlatform::pauseServesTheOtherTimers()
{
    int fired = 0;
    QTimer other;
    other.setInterval(10);
    connect(&other, &QTimer::timeout, this, [&fired] { ++fired; });
    other.start();
    QElapsedTimer t;
    t.start();
    Utils::Platform::Pause::sleep(3000);  // 300 ms at the test scale
    const qint64 took = t.elapsed();
    other.stop();
    QVERIFY2(took >= 295, qPrintable(QString::number(took)));
    QVERIFY2(fired >= 5, qPrintable(QString::number(fired)));

    int firedInThread = 0;
    qint64 tookInThread = 0;
    QThread* worker = QThread::create([&] {
        QTimer own;
        own.setInterval(10);
        QObject::connect(&own, &QTimer::timeout, [&firedInThread] { ++firedInThread; });
        own.start();
        QElapsedTimer inThread;
        inThread.start();
        Utils::Platform::Pause::sleep(1000);
        tookInThread = inThread.elapsed();
    });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY2(tookInThread >= 95, qPrintable(QString::number(tookInThread)));
    QCOMPARE(firedInThread, 0);  // that thread's own events wait: nothing of it runs meanwhile
}

// A pause ends once its time is up and not before, however the events worked meanwhile fall:
// each round wakes the GUI thread 2.5 ms into a pause of 5 ms (an event posted from another
// thread at that time). How late pauses end is a figure of the read-all benchmark, not of a test.
void TestPlatform::pauseEndsNoEarlierWhenWokenMeanwhile()
{
    constexpr int Rounds = 11;
    Utils::Platform::Pause::setTimeScale(1.0);
    int woken = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer clock;
        QSemaphore started;
        QThread* waker = QThread::create([&] {
            started.acquire();
            const qint64 dueUs = 2500 - clock.nsecsElapsed() / 1000;
            if (dueUs > 0)
                QThread::usleep(static_cast<unsigned long>(dueUs));
            QMetaObject::invokeMethod(this, [&woken] { ++woken; }, Qt::QueuedConnection);
        });
        waker->start();
        clock.start();
        started.release();
        Utils::Platform::Pause::sleep(5);
        const qint64 elapsed = clock.nsecsElapsed();
        QVERIFY(waker->wait(10000));
        delete waker;
        QVERIFY2(elapsed >= 5000000, qPrintable(QStringLiteral("a pause of 5 ms ended after %1 ns").arg(elapsed)));
    }
    Utils::Platform::Pause::setTimeScale(0.1);
    QTRY_COMPARE(woken, Rounds);
}

// A pause begun while another one runs (a timer's work that pauses) ends at its own time; the
// outer one, whose time ran out meanwhile, ends as soon as the inner one is over. Each pause's
// end is told once: an end not taken would wake the inner pause's loop at every pass.
void TestPlatform::pausesWithinPausesEachEndOnce()
{
    NotifierCount notifiers;
    qApp->installEventFilter(&notifiers);
    QElapsedTimer clock;
    qint64 innerEnded = -1;
    QTimer::singleShot(10, this, [&] {
        Utils::Platform::Pause::sleep(600);  // 60 ms at the test scale, beyond the outer pause
        innerEnded = clock.elapsed();
    });
    clock.start();
    Utils::Platform::Pause::sleep(300);
    const qint64 outerEnded = clock.elapsed();
    qApp->removeEventFilter(&notifiers);
    QVERIFY2(innerEnded >= 70, qPrintable(QString::number(innerEnded)));
    QVERIFY2(outerEnded >= innerEnded, qPrintable(QStringLiteral("%1 / %2").arg(outerEnded).arg(innerEnded)));
    QVERIFY2(notifiers.nCount <= 2, qPrintable(QString::number(notifiers.nCount)));
}

void TestPlatform::extraPorts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("makers");
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
    QTest::newRow("two, one master") << "/dev/pts/5,/dev/pts/7=FTDI" << QStringList{"/dev/pts/5", "/dev/pts/7"}
                                     << QStringList{"", "FTDI"};
    QTest::newRow("blanks and empty items") << " /dev/pts/1 ,, =FTDI, /dev/x = FTDI "
                                            << QStringList{"/dev/pts/1", "/dev/x"} << QStringList{"", "FTDI"};
}

void TestPlatform::extraPorts()
{
    QFETCH(QString, text);
    QStringList paths, makers;
    for (const auto& port : Utils::Platform::ExtraPorts::parse(text)) {
        paths << port.path;
        makers << port.manufacturer;
    }
    QTEST(paths, "paths");
    QTEST(makers, "makers");
}

void TestPlatform::promptGoesThroughHandler()
{
    QList<Utils::Prompt::Request> seen;
    Utils::Prompt::setHandler([&seen](const Utils::Prompt::Request& r) {
        seen << r;
        Utils::Prompt::Answer a;
        if (r.kind == Utils::Prompt::Kind::Message)
            a.button = QMessageBox::No;
        else if (r.kind == Utils::Prompt::Kind::Text)
            a.text = "secret", a.accepted = true;
        else if (r.kind == Utils::Prompt::Kind::SaveFile)
            a.files << "/tmp/out.csv";
        else if (r.kind == Utils::Prompt::Kind::Colour && r.title == "Pick")
            a.text = "#80102030", a.accepted = true;
        return a;
    });
    QCOMPARE(Utils::Prompt::question(nullptr, "T", "Sure?"), QMessageBox::No);
    QCOMPARE(seen.last().icon, QMessageBox::Question);
    QCOMPARE(seen.last().buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(Utils::Prompt::getSaveFileName(nullptr, "Save", "/tmp", "CSV (*.csv)"), QString("/tmp/out.csv"));
    QCOMPARE(seen.last().filter, QString("CSV (*.csv)"));
    QCOMPARE(Utils::Prompt::getOpenFileName(nullptr, "Open"), QString());
    bool ok = false;
    QCOMPARE(Utils::Prompt::getText(nullptr, "Password", "Enter", QLineEdit::Password, QString(), &ok),
             QString("secret"));
    QVERIFY(ok);
    QCOMPARE(seen.last().echoMode, QLineEdit::Password);
    // A colour: the initial one handed over, the chosen one returned; cancelled: invalid.
    QCOMPARE(Utils::Prompt::getColour(nullptr, "Pick", QColor(0, 0, 255)), QColor(16, 32, 48, 128));
    QCOMPARE(seen.last().directory, QString("#ff0000ff"));
    QVERIFY(!Utils::Prompt::getColour(nullptr, "Cancel", Qt::red).isValid());
    // The print dialog: its title, the printer to set up and the selection offered.
    QPrinter printer;
    QVERIFY(!Utils::Prompt::getPrinter(nullptr, "Print Document", &printer, true));
    QCOMPARE(seen.last().kind, Utils::Prompt::Kind::Print);
    QCOMPARE(seen.last().title, QString("Print Document"));
    QCOMPARE(seen.last().printer, &printer);
    QVERIFY(seen.last().printSelection);
    Utils::Prompt::setHandler(nullptr);
    QVERIFY(!Utils::Prompt::hasHandler());
}

void TestPlatform::promptGoesWithItsParent_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("message") << int(Utils::Prompt::Kind::Message);
    QTest::newRow("open file") << int(Utils::Prompt::Kind::OpenFile);
    QTest::newRow("open files") << int(Utils::Prompt::Kind::OpenFiles);
    QTest::newRow("save file") << int(Utils::Prompt::Kind::SaveFile);
    QTest::newRow("directory") << int(Utils::Prompt::Kind::Directory);
    QTest::newRow("text") << int(Utils::Prompt::Kind::Text);
    QTest::newRow("colour") << int(Utils::Prompt::Kind::Colour);
    QTest::newRow("print") << int(Utils::Prompt::Kind::Print);
}

// The real dialog is up when its parent window goes (closed and deleted from the dialog's own
// event loop): the dialog goes with it and the prompt returns as cancelled.
void TestPlatform::promptGoesWithItsParent()
{
    QFETCH(int, kind);
    Utils::Prompt::setHandler(nullptr);
    auto* window = new QWidget;
    window->show();
    QPointer<QWidget> guard(window);
    QPointer<QWidget> shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !guard)
            return;
        shown = modal;
        delete guard.data();
    });
    watch.start(5);
    bool answered = true;
    switch (Utils::Prompt::Kind(kind)) {
    case Utils::Prompt::Kind::Message:
        answered = Utils::Prompt::question(window, "T", "Sure?") != QMessageBox::NoButton;
        break;
    case Utils::Prompt::Kind::OpenFile:
        answered = !Utils::Prompt::getOpenFileName(window, "Open", QDir::tempPath()).isEmpty();
        break;
    case Utils::Prompt::Kind::OpenFiles:
        answered = !Utils::Prompt::getOpenFileNames(window, "Open", QDir::tempPath()).isEmpty();
        break;
    case Utils::Prompt::Kind::SaveFile:
        answered = !Utils::Prompt::getSaveFileName(window, "Save", QDir::tempPath()).isEmpty();
        break;
    case Utils::Prompt::Kind::Directory:
        answered = !Utils::Prompt::getExistingDirectory(window, "Folder", QDir::tempPath()).isEmpty();
        break;
    case Utils::Prompt::Kind::Text: {
        bool ok = true;
        Utils::Prompt::getText(window, "Name", "Enter", QLineEdit::Normal, "x", &ok);
        answered = ok;
        break;
    }
    case Utils::Prompt::Kind::Colour:
        answered = Utils::Prompt::getColour(window, "Pick", Qt::red).isValid();
        break;
    case Utils::Prompt::Kind::Print: {
        QPrinter printer;
        answered = Utils::Prompt::getPrinter(window, "Print", &printer, true);
        break;
    }
    }
    QVERIFY(!guard);
    QVERIFY(!shown);
    QVERIFY(!answered);
}

void TestPlatform::fontsMapMissingFamilies()
{
    const QStringList installed = QFontDatabase().families();
    const QString mapped = Utils::Platform::Fonts::family("Segoe UI");
    if (!installed.contains("Segoe UI"))
        QVERIFY(mapped != "Segoe UI");
    QCOMPARE(Utils::Platform::Fonts::family("Some Own Family"), QString("Some Own Family"));
    QCOMPARE(Utils::Platform::Fonts::font("Tahoma", 9).pointSize(), 9);
}

void TestPlatform::singletonIsMadeOnce()
{
    QVERIFY(!TSingleton<Counter>::exists());
    Counter* a = TSingleton<Counter>::instance();
    QCOMPARE(TSingleton<Counter>::instance(), a);
    QCOMPARE(Counter::made, 1);
    TSingleton<Counter>::deleteInstance();
    QVERIFY(!TSingleton<Counter>::exists());
}

void TestPlatform::processMemoryIsRead()
{
    QVERIFY(Utils::Platform::ProcessMemory::privateBytes() > 0);
}

void TestPlatform::configFolderTakesOverOldFilesOnce()
{
    QTemporaryDir root;
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    const QString old = root.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(old));
    auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    // The user's configuration folder of the application, made when missing.
    const QString folder = Utils::Platform::ConfigFolder::oPath();
    QVERIFY(folder.startsWith(root.filePath(QStringLiteral("config/"))));
    QVERIFY(QFileInfo(folder).isDir());
    // A file the folder lacks and nobody kept before: its path, nothing made.
    const QString fresh = Utils::Platform::ConfigFolder::oFile(QStringLiteral("fresh.ini"), old);
    QCOMPARE(fresh, QDir(folder).filePath(QStringLiteral("fresh.ini")));
    QVERIFY(!QFile::exists(fresh));
    // An old file of the program folder: copied once, writable, the old one left as it was.
    const QString kept = QDir(old).filePath(QStringLiteral("kept.ini"));
    QVERIFY(write(kept, "[a]\nb=1\n"));
    QVERIFY(QFile::setPermissions(kept, QFileDevice::ReadOwner));
    const QString taken = Utils::Platform::ConfigFolder::oFile(QStringLiteral("kept.ini"), old);
    QCOMPARE(taken, QDir(folder).filePath(QStringLiteral("kept.ini")));
    QCOMPARE(read(taken), QByteArray("[a]\nb=1\n"));
    QVERIFY(QFileInfo(taken).permissions() & QFileDevice::WriteOwner);
    QVERIFY(write(taken, "[a]\nb=2\n"));
    QCOMPARE(Utils::Platform::ConfigFolder::oFile(QStringLiteral("kept.ini"), old), taken);
    QCOMPARE(read(taken), QByteArray("[a]\nb=2\n"));
    QCOMPARE(read(kept), QByteArray("[a]\nb=1\n"));
    qputenv("XDG_CONFIG_HOME", config);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"

void TestPlatform::webPagesAreHttpOnly_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("segment");
    QTest::addColumn<QString>("page");  // empty: refused, nothing opened
    QTest::newRow("number") << "https://maker.example/product/" << "SLV-12" << "https://maker.example/product/SLV-12";
    QTest::newRow("http") << "http://maker.example/product/" << " 4711 " << "http://maker.example/product/4711";
    QTest::newRow("no number") << "https://maker.example/product/" << "" << "https://maker.example/product/";
    QTest::newRow("segment stays one") << "https://maker.example/product/" << "../a/b?c#d%"
                                       << "https://maker.example/product/..%2Fa%2Fb%3Fc%23d%25";
    QTest::newRow("space and umlaut") << "https://maker.example/product/" << "Sä 1" << "https://maker.example/product/S%C3%A4%201";
    QTest::newRow("file") << "file:///etc/" << "passwd" << "";
    QTest::newRow("scheme of a program") << "javascript:alert(1)//" << "x" << "";
    QTest::newRow("no host") << "https:///product/" << "x" << "";
    QTest::newRow("no prefix") << "" << "x" << "";
}

void TestPlatform::webPagesAreHttpOnly()
{
    QFETCH(QString, prefix);
    QFETCH(QString, segment);
    QFETCH(QString, page);
    QList<QUrl> opened;
    Utils::Platform::WebAddress::setRecorder([&opened](const QUrl& url) { opened << url; });
    const QUrl url = Utils::Platform::WebAddress::oPage(prefix, segment);
    QCOMPARE(url.toString(QUrl::FullyEncoded), page);
    QCOMPARE(Utils::Platform::WebAddress::bOpen(url), !page.isEmpty());
    // The address as it was built, and nothing else, reaches the browser.
    QCOMPARE(opened, page.isEmpty() ? QList<QUrl>() : QList<QUrl>{url});
    QVERIFY(!Utils::Platform::WebAddress::bOpen(QUrl(QStringLiteral("file:///etc/passwd"))));
    QCOMPARE(opened.size(), page.isEmpty() ? 0 : 1);
    Utils::Platform::WebAddress::setRecorder(Utils::Platform::WebAddress::Recorder());
}
