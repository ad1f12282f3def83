#include "app/MainWindow.h"
#include "app/TerminationWatch.h"
#include "utils/platform/ProcessMemory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>

namespace {
// The start-up's own line, for whoever follows it (QT_LOGGING_RULES="kalvio.startup.debug=true").
Q_LOGGING_CATEGORY(lcStartup, "kalvio.startup", QtInfoMsg)
} // namespace

int main(int argc, char** argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // First of all, before anything sizeable is allocated: blocks of a mebibyte and more (the
    // point arrays of every chart replot) get mappings of their own, so that a window drawing
    // a long stream keeps its heap from creeping up over hours.
    Utils::Platform::ProcessMemory::vMapLargeBlocks();
    // High-DPI scaling stays off; Qt reads this attribute only before the application exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
    // The setup assistant's pages are compiled into the plug-ins with a fixed resource date, so
    // Qt's cache of compiled QML could not tell a rebuilt page from the one it cached: always
    // compile the pages from the plug-in that is loaded.
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    // The real command line is never looked at. The platform plug-in is left to the environment
    // (a desktop, Xvfb or QT_QPA_PLATFORM=offscreen).
    static int fixedArgc = 1;
    static char appName[] = "Appname";
    static char* fixedArgv[] = {appName, nullptr};
    QApplication app(fixedArgc, fixedArgv);
    // Debug output is for whoever asks for it: the program's own categories ("kalvio.*") are
    // quiet by default, and so is what is written without a category. QT_LOGGING_RULES (or
    // QT_LOGGING_CONF) switches them on, for example "kalvio.*.debug=true;default.debug=true".
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    QCoreApplication::setOrganizationName(QStringLiteral("Varnholt"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("varnholt.example"));
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");

    int rc = 0;
    {
        AppCore::MainWindow window;
        // Ended by the system (a logout): the windows close and go, as when the user closes.
        AppCore::TerminationWatch termination;
        QObject::connect(&termination, &AppCore::TerminationWatch::requested, &window, &AppCore::MainWindow::vEndAsAsked);
        window.show();
        qCDebug(lcStartup) << "Main window shown";
        rc = app.exec();
    }
    return rc;
}
