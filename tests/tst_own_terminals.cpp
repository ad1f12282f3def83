// The device tests' own terminals (tests/fixtures/own-terminals.sh): two programs of the same run,
// each in terminals of its own, both open their /dev/pts/0 through QSerialPort, which leaves a
// lock file named after the terminal in the serial ports' lock folder.
#include "PtyPeer.h"

#include <QProcess>
#include <QSerialPort>
#include <QTest>

#include <unistd.h>

class TestOwnTerminals : public QObject
{
    Q_OBJECT
private slots:
    // Another program of the run holds its /dev/pts/0 open; this one opens its own.
    void bothOpenTheirFirstTerminal()
    {
        // A terminal of this program's own (its other end stays open while it lives).
        const PtyPeer mine;
        if (mine.path() != QLatin1String("/dev/pts/0"))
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
        port.setPortName(mine.path());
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
        const PtyPeer terminal;
        QSerialPort port;
        port.setPortName(terminal.path());
        if (terminal.path() != QLatin1String("/dev/pts/0") || !port.open(QIODevice::ReadWrite)) {
            fprintf(stderr, "could not hold %s: %s\n", qPrintable(terminal.path()), qPrintable(port.errorString()));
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
