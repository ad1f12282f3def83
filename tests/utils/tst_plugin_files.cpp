// The shipped family plug-ins as files any tool may read: `ldd` lists what each one needs and
// returns normally, and a process without Qt or the framework that opens one with every symbol
// bound at once either has it open or gets the loader's "undefined symbol" error, never a loader
// that gives up on the file and ends the process.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

QStringList shippedPlugins()
{
    const QDir bin(qEnvironmentVariable("KALVIO_BIN_DIR"));
    QStringList files;
    for (const QString& file : bin.entryList({QStringLiteral("*.so")}, QDir::Files)) {
        if (!file.startsWith(QLatin1String("lib")))
            files << bin.filePath(file);
    }
    return files;
}

struct Run
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Nothing of the test's own environment leads the loader to Qt or the framework.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(60000) || !process.waitForFinished(120000)) {
        result.output = process.errorString();
        return result;
    }
    result.status = process.exitStatus();
    result.code = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

} // namespace

class TestPluginFiles : public QObject
{
    Q_OBJECT
private slots:
    void everyFamilyShips();
    void everyLibraryIsNeeded();
    void lddReadsIt_data();
    void lddReadsIt();
    void bareOpenFailsCleanlyOrOpens_data();
    void bareOpenFailsCleanlyOrOpens();
};

void TestPluginFiles::everyFamilyShips()
{
    QCOMPARE(shippedPlugins().size(), 57);
}

// Beside the plug-ins, the program folder holds only the libraries the program or a plug-in is
// linked against: the program loads every library of its folder as it looks for plug-ins, so a
// stray one (a test's helper library) would run its code in every start.
void TestPluginFiles::everyLibraryIsNeeded()
{
    const QDir bin(qEnvironmentVariable("KALVIO_BIN_DIR"));
    QSet<QString> needed;
    const QRegularExpression resolved(QStringLiteral("=> (\\S+)"));
    QStringList linked = shippedPlugins();
    linked << bin.filePath(QStringLiteral("Kalvio"));
    for (const QString& file : linked) {
        const Run ldd = run(QStringLiteral("ldd"), {file});
        for (auto it = resolved.globalMatch(ldd.output); it.hasNext();)
            needed << QFileInfo(it.next().captured(1)).canonicalFilePath();
    }
    for (const QString& file : bin.entryList({QStringLiteral("lib*.so")}, QDir::Files))
        QVERIFY2(needed.contains(QFileInfo(bin.filePath(file)).canonicalFilePath()), qPrintable(file));
}

void TestPluginFiles::lddReadsIt_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : shippedPlugins())
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void TestPluginFiles::lddReadsIt()
{
    QFETCH(QString, file);
    const Run ldd = run(QStringLiteral("ldd"), {file});
    QVERIFY2(ldd.status == QProcess::NormalExit && ldd.code == 0,
             qPrintable(QStringLiteral("exit %1: %2").arg(ldd.code).arg(ldd.output)));
    QVERIFY2(!ldd.output.contains(QLatin1String("Inconsistency")), qPrintable(ldd.output));
    // Whatever it needs is there.
    QVERIFY2(!ldd.output.contains(QLatin1String("not found")), qPrintable(ldd.output));
    QVERIFY2(ldd.output.contains(QLatin1String("libc.so.6")), qPrintable(ldd.output));
}

void TestPluginFiles::bareOpenFailsCleanlyOrOpens_data()
{
    lddReadsIt_data();
}

void TestPluginFiles::bareOpenFailsCleanlyOrOpens()
{
    QFETCH(QString, file);
    const Run open = run(QStringLiteral(KALVIO_PLUGIN_OPEN), {file});
    QVERIFY2(open.status == QProcess::NormalExit,
             qPrintable(QStringLiteral("the process ended: %1").arg(open.output)));
    if (open.code == 0) {
        QCOMPARE(open.output.trimmed(), QStringLiteral("opened"));
        return;
    }
    QVERIFY2(open.code == 1, qPrintable(QStringLiteral("exit %1: %2").arg(open.code).arg(open.output)));
    QVERIFY2(open.output.contains(QLatin1String("undefined symbol")), qPrintable(open.output));
}

QTEST_GUILESS_MAIN(TestPluginFiles)
#include "tst_plugin_files.moc"
