// The device tests' own terminals (tests/fixtures/own-terminals.sh): two programs of the same run,
// each in terminals of its own, both open their /dev/pts/0 through QSerialPort, which leaves a
// lock file named after the terminal in the serial ports' lock folder.
#include <QProcess>
#include <QSerialPort>
#include <QTest>

#include <pty.h>
#include <unistd.h>

namespace {

// A terminal of this program's own: its controller end stays open, so the terminal can be opened.
struct Terminal
{
    int nController = -1;
    int nTerminal = -1;
    QString oName;
    Terminal()
    {
        char name[64] = {};
        if (openpty(&nController, &nTerminal, name, nullptr, nullptr) == 0)
            oName = QString::fromLatin1(name);
    }
    ~Terminal()
    {
        if (nTerminal >= 0)
            ::close(nTerminal);
        if (nController >= 0)
            ::close(nController);
    }
};

} // namespace

class TestOwnTerminals : public QObject
{
    Q_OBJECT
private slots:
    // Another program of the run holds its /dev/pts/0 open; this one opens its own.
    void bothOpenTheirFirstTerminal()
    {
        const Terminal mine;
        if (mine.oName != QLatin1String("/dev/pts/0"))
            QSKIP("no terminals of its own here (run it through own-terminals.sh with the rights for it)");
        QProcess other;
        other.setProgram(QStringLiteral("sh"));
        other.setArguments({QStringLiteral(KALVIO_OWN_TERMINALS_SCRIPT), QCoreApplication::applicationFilePath(),
                            QStringLiteral("--hold")});
        other.start();
        QVERIFY(other.waitForStarted());
        QVERIFY2(other.waitForReadyRead(30000) && other.readLine().trimmed() == "HELD",
                 qPrintable(QString::fromLocal8Bit(other.readAllStandardError())));
        QSerialPort port;
        port.setPortName(mine.oName);
        const bool opened = port.open(QIODevice::ReadWrite);
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(30000));
        QVERIFY2(opened, qPrintable(port.errorString()));
    }
};

// "--hold": opens the first terminal of its own through QSerialPort, says "HELD" and keeps it
// open until its standard input closes.
int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--hold") == 0) {
        QCoreApplication app(argc, argv);
        const Terminal terminal;
        QSerialPort port;
        port.setPortName(terminal.oName);
        if (terminal.oName != QLatin1String("/dev/pts/0") || !port.open(QIODevice::ReadWrite)) {
            fprintf(stderr, "could not hold %s: %s\n", qPrintable(terminal.oName), qPrintable(port.errorString()));
            return 1;
        }
        printf("HELD\n");
        fflush(stdout);
        char byte;
        while (::read(STDIN_FILENO, &byte, 1) > 0) {
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestOwnTerminals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_own_terminals.moc"
