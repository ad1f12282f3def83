// Loads the program folder as built (every shipped family's plug-in beside the program) into a
// fresh plug-in manager, as the program does at its start, and reports the time. The families
// found are named on the error output; a family whose plug-in is not taken fails the benchmark.
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The manager names every file it takes on the debug output.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const QString bin = qEnvironmentVariableIsEmpty("KALVIO_BIN_DIR") ? QStringLiteral(KALVIO_BUILD_BIN_DIR)
                                                                       : qEnvironmentVariable("KALVIO_BIN_DIR");
    // A family ships as its plug-in with its catalogue beside it.
    QStringList families;
    for (const QFileInfo& file : QDir(bin).entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
        if (QFileInfo::exists(QDir(bin).filePath(file.completeBaseName() + QStringLiteral(".xml"))))
            families << file.absoluteFilePath();
    }
    if (families.isEmpty()) {
        std::printf("BENCH plugin_load_program_folder skipped: no family plug-ins in %s\n", qPrintable(bin));
        return 0;
    }
    Morlix::PluginManager manager;
    QElapsedTimer timer;
    timer.start();
    manager.vSetPluginsPaths(QStringList() << QDir(bin).canonicalPath());
    const double ms = timer.nsecsElapsed() / 1e6;

    QStringList loaded;
    for (Morlix::PluginDescriptor* plugin : manager.oPluginList())
        loaded << QFileInfo(plugin->oFilePath()).canonicalFilePath();
    int missing = 0;
    for (const QString& family : families) {
        if (!loaded.contains(QFileInfo(family).canonicalFilePath())) {
            std::fprintf(stderr, "bench_pluginload: %s was not loaded\n", qPrintable(family));
            ++missing;
        }
    }
    std::fprintf(stderr, "bench_pluginload: %d plug-ins loaded from %s, %d family plug-ins beside the program\n",
                 loaded.size(), qPrintable(bin), families.size());
    if (missing > 0) {
        std::printf("BENCH plugin_load_program_folder failed: %d of %d families not loaded\n", missing,
                    families.size());
        return 1;
    }
    std::printf("BENCH plugin_load_program_folder %.1f ms target < 300\n", ms);
    return 0;
}
