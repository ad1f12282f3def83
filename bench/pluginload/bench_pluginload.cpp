// Loads a folder tree of 60 fixture plug-in copies into a fresh plug-in manager and reports the time.
#include "morlix/PluginManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString source =
        QDir(qEnvironmentVariable("KALVIO_TEST_PLUGIN_DIR")).filePath(QStringLiteral("loader/FixtureA.so"));
    if (!QFile::exists(source)) {
        std::printf("BENCH plugin_load_60 skipped: %s missing\n", qPrintable(source));
        return 0;
    }
    QTemporaryDir dir;
    QDir root(dir.path());
    for (int i = 0; i < 60; ++i) {
        const QString sub = QStringLiteral("family%1").arg(i / 10);
        root.mkpath(sub);
        QFile::copy(source, root.filePath(QStringLiteral("%1/Plugin%2.so").arg(sub).arg(i)));
    }
    Morlix::PluginManager manager;
    QElapsedTimer timer;
    timer.start();
    manager.vSetPluginsPaths(QStringList() << root.path());
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("BENCH plugin_load_60 %.1f ms target < 300\n", ms);
    return 0;
}
