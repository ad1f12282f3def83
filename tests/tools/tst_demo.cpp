// tools/demo.sh, which `./kalvio.sh start` ends with: it starts the simulated devices, prints their
// ports last (after everything else it says) and tells in one line when there is no display, then
// starts the program with the ports listed. The program is a stand-in here that notes what it
// was given and ends.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestDemo : public QObject
{
    Q_OBJECT
private slots:
    void portsLast_data();
    void portsLast();
    void buildProgress_data();
    void buildProgress();
    void startBuildsTheProgramOnly();
    void startBuildsTheManualsAfterTheProgram();
};

void TestDemo::portsLast_data()
{
    QTest::addColumn<bool>("display");  // whether the desktop has a display
    QTest::newRow("without a display") << false;
    QTest::newRow("on a desktop") << true;
}

void TestDemo::portsLast()
{
    QFETCH(bool, display);
    // A build folder whose program is the stand-in, with the build's simulators.
    QTemporaryDir build;
    QVERIFY(QDir(build.path()).mkpath(QStringLiteral("bin")));
    const QString tools = QDir(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../tools")).absolutePath();
    QVERIFY(QFile::link(tools, build.filePath(QStringLiteral("tools"))));
    const QString noted = build.filePath(QStringLiteral("noted.txt"));
    const QString program = build.filePath(QStringLiteral("bin/Kalvio"));
    {
        QFile stand(program);
        QVERIFY(stand.open(QIODevice::WriteOnly));
        stand.write(QStringLiteral("#!/bin/sh\nprintf 'ports=%s\\ndisplay=%s\\nruntime=%s\\n' \"$KALVIO_EXTRA_PORTS\" \"$DISPLAY\" "
                                   "\"$(stat -c %a \"$XDG_RUNTIME_DIR\")\" > '%1'\n")
                        .arg(noted)
                        .toUtf8());
    }
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("KALVIO_EXTRA_PORTS"));
    environment.remove(QStringLiteral("KALVIO_DEMO_DEVICE"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (display)
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
    else
        environment.remove(QStringLiteral("DISPLAY"));
    QProcess demo;
    demo.setProcessEnvironment(environment);
    demo.start(QStringLiteral("bash"), {qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/tools/demo.sh"), build.path()});
    QVERIFY(demo.waitForFinished(120000));
    QCOMPARE(demo.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(demo.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // The last lines are the ports, one per simulated device, each a pseudo-terminal the program
    // was given (the networked sensor, where it runs, by its address).
    const int heading = lines.indexOf(QRegularExpression(QStringLiteral(".*pick the port in the window's port list:$")));
    QVERIFY2(heading > 0, qPrintable(lines.join(QLatin1Char('\n'))));
    QFile given(noted);
    QVERIFY(given.open(QIODevice::ReadOnly));
    const QStringList seen = QString::fromUtf8(given.readAll()).split(QLatin1Char('\n'));
    const QString ports = seen.value(0).section(QLatin1Char('='), 1);
    // (What the program says on its standard output comes after them; the stand-in says nothing.)
    const QStringList listed = lines.mid(heading + 1);
    QStringList kinds;
    // Each with the model to open, as the README's table names it for the device file.
    static const QRegularExpression row(QStringLiteral("^  (.+?) +(/dev/pts/[0-9]+|10\\.200\\.79\\.50) +(\\S+\\.json) +(\\S.*)$"));
    for (const QString& line : listed) {
        const QRegularExpressionMatch match = row.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        kinds << match.captured(1);
        QVERIFY2(!match.captured(4).startsWith(QLatin1String("(")), qPrintable(line));
        if (match.captured(2).startsWith(QLatin1String("/dev/")))
            QVERIFY2(ports.split(QLatin1Char(',')).contains(match.captured(2))
                         || ports.split(QLatin1Char(',')).contains(match.captured(2) + QStringLiteral("=FTDI")),
                     qPrintable(ports));
    }
    for (const char* kind : {"IO-Link master", "serial sensor", "NFC reader", "register sensor", "Folvarr sensor"})
        QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
    QCOMPARE(ports.split(QLatin1Char(',')).size(), 5);

    // Without a runtime folder of the user's the program gets one of its own (Qt would say so
    // after the ports).
    QCOMPARE(seen.value(2), QStringLiteral("runtime=700"));

    // Without a display one line says so, which virtual display the program runs on, and how to
    // see the program.
    const QStringList told = lines.filter(QStringLiteral("No display"));
    if (display) {
        QVERIFY(told.isEmpty());
        QCOMPARE(seen.value(1), QStringLiteral("display=:4711"));
    } else {
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().contains(QStringLiteral("nobody can see")));
        QVERIFY(told.first().contains(QStringLiteral("VNC")));
        QVERIFY(lines.indexOf(told.first()) < heading);
        QVERIFY(seen.value(1).startsWith(QStringLiteral("display=:")));
        // The line names the virtual display the program was given.
        const QString given = seen.value(1).section(QLatin1Char('='), 1);
        QVERIFY2(told.first().contains(QStringLiteral("virtual display ") + given + QLatin1Char(' ')),
                 qPrintable(given + QStringLiteral(" | ") + told.first()));
    }
}

void TestDemo::buildProgress_data()
{
    QTest::addColumn<bool>("terminal");    // whether the start runs on a terminal
    QTest::addColumn<QByteArray>("build"); // what the build prints
    QTest::addColumn<QStringList>("shown");  // the lines shown, each rewritten line ended by a carriage return
    const QByteArray steps = "[1/4] Building CXX object app/CMakeFiles/Kalvio.dir/main.cpp.o\n"
                             "In file included from app/main.cpp:3:\n"
                             "app/main.cpp:7:5: warning: unused variable 'x'\n"
                             "[2/4] Building CXX object morlix/CMakeFiles/Morlix.dir/Globals.cpp.o\n"
                             "[3/4] Linking CXX shared library bin/libMorlix.so\n"
                             "[4/4] Linking CXX executable bin/Kalvio\n";
    QTest::newRow("into a log") << false << steps
                                << QStringList{"Building:  25 % (1 of 4 steps)", "Building:  50 % (2 of 4 steps)",
                                               "Building:  75 % (3 of 4 steps)", "Building: 100 % (4 of 4 steps)"};
    QTest::newRow("on a terminal") << true << steps
                                   << QStringList{"\rBuilding:  25 % (1 of 4 steps)\rBuilding:  50 % (2 of 4 steps)"
                                                  "\rBuilding:  75 % (3 of 4 steps)\rBuilding: 100 % (4 of 4 steps)"};
    QTest::newRow("nothing to build") << false << QByteArray("[0/2] Re-checking globbed directories...\nninja: no work to do.\n")
                                      << QStringList{"Building: nothing to do, everything is up to date."};
}

// scripts/build-progress.sh, through which the start shows its build: how far it is, never the
// steps themselves nor the compiler's words (those stay in the build's log).
void TestDemo::buildProgress()
{
    QFETCH(bool, terminal);
    QFETCH(QByteArray, build);
    QFETCH(QStringList, shown);
    QProcess progress;
    progress.start(QStringLiteral("bash"), {qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/scripts/build-progress.sh"),
                                            terminal ? QStringLiteral("1") : QStringLiteral("0")});
    QVERIFY(progress.waitForStarted(10000));
    progress.write(build);
    progress.closeWriteChannel();
    QVERIFY(progress.waitForFinished(30000));
    QCOMPARE(progress.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(progress.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), shown);
}

// What the start builds (the target kalvio_program): the program, its plug-ins and the
// simulators, made of none of the tests', the fuzz targets' or the manual's sources.
void TestDemo::startBuildsTheProgramOnly()
{
#ifndef KALVIO_NINJA
    QSKIP("the build is not made with Ninja");
#else
    QProcess ninja;
    ninja.start(QStringLiteral(KALVIO_NINJA), {QStringLiteral("-C"), QStringLiteral(KALVIO_BUILD_ROOT), QStringLiteral("-t"),
                                               QStringLiteral("inputs"), QStringLiteral("kalvio_program")});
    QVERIFY(ninja.waitForFinished(120000));
    QCOMPARE(ninja.exitCode(), 0);
    const QStringList inputs = QString::fromUtf8(ninja.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString source = qEnvironmentVariable("KALVIO_SOURCE_DIR");
    for (const char* part : {"/tests/", "/fuzz/", "/tools/manual/", "/bench/"}) {
        const QStringList found = inputs.filter(source + QLatin1String(part));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
    for (const char* needed : {"/app/main.cpp", "/plugins/IoLinkEskarfamily/SensorWindow.cpp", "/plugins/AmboWessaGroup/SensorWindow.cpp",
                               "/tools/sim/iolink/", "/tools/sim/kora/", "/app/translations/Kalvio_de.ts"})
        QVERIFY2(!inputs.filter(source + QLatin1String(needed)).isEmpty(), needed);
#endif
}

// `./kalvio.sh start` builds the operating instructions that Help opens, after the program (their
// pictures are taken of the program once it is built), and only then starts the demo. The build
// tool, the install step and the demo are stand-ins that note how they were called.
void TestDemo::startBuildsTheManualsAfterTheProgram()
{
    QTemporaryDir bin;
    const QString noted = bin.filePath(QStringLiteral("noted.txt"));
    const auto standIn = [&](const QString& name, const QString& body) {
        const QString path = bin.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body.toUtf8());
        file.close();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };
    // The build tool notes its arguments and says it has nothing to do.
    standIn(QStringLiteral("cmake"), QStringLiteral("#!/bin/sh\necho \"cmake $*\" >> '%1'\n"
                                                    "case \"$*\" in *--build*) echo 'ninja: no work to do.';; esac\n")
                                         .arg(noted));
    // The shell runs every script but the install step and the demo, which are noted.
    standIn(QStringLiteral("bash"), QStringLiteral("#!/bin/sh\ncase \"$1\" in\n"
                                                   "  */install-deps.sh|*/demo.sh) echo \"script $*\" >> '%1';;\n"
                                                   "  *) exec /bin/bash \"$@\";;\nesac\n")
                                        .arg(noted));
    QTemporaryDir build;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("KALVIO_BUILD_DIR"), build.path());
    QProcess start;
    start.setProcessEnvironment(environment);
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(QStringLiteral("/bin/bash"), {qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/kalvio.sh"),
                                              QStringLiteral("start")});
    QVERIFY(start.waitForFinished(60000));
    const QString output = QString::fromUtf8(start.readAll());
    QCOMPARE(start.exitCode(), 0);
    QFile file(noted);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList calls = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto at = [&](const QString& what) {
        for (int i = 0; i < calls.size(); ++i)
            if (calls.at(i).contains(what))
                return i;
        return -1;
    };
    const int program = at(QStringLiteral("--target kalvio_program"));
    const int manuals = at(QStringLiteral("--target kalvio_manuals"));
    const int demo = at(QStringLiteral("/tools/demo.sh"));
    QVERIFY2(program >= 0 && manuals > program && demo > manuals, qPrintable(calls.join(QLatin1Char('\n')) + QLatin1Char('\n') + output));
    QVERIFY2(calls.at(manuals).contains(QStringLiteral("--build ") + build.path()), qPrintable(calls.at(manuals)));
}

QTEST_GUILESS_MAIN(TestDemo)
#include "tst_demo.moc"
