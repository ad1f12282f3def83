// kalvio-screens: takes the pictures of Kalvio's screens that the user manual shows, from the
// running program against simulated sensors (see ScreenTour).
//   kalvio-screens --program <program folder> --devices <tools/sim/devices> --out <folder>
//                  [--languages en,de] [--size WIDTHxHEIGHT] [--pattern {language}/{name}.png]
//                  [--tour manual|plugins]
// The tour "plugins" takes one connected window of every shipped plug-in instead of the
// manual's screens (<folder>/<language>/<plug-in>.png), and lists in <folder>/english-left.txt
// the texts that another language's window still shows in English.
// The simulators are taken from tools/ beside the program folder. Runs offscreen unless a
// platform is set (QT_QPA_PLATFORM=xcb under Xvfb shows what a user sees). Exits with 1 when a
// picture is missing, after taking all it could; with 3 when it stops at a dialog that stays
// unanswered (named in its output).
#include "AppLoopRun.h"
#include "ScreenTour.h"
#include "ScreensFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "kalvio-screens: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // As the program does: the setup assistant's pages come with a fixed resource date, so a
    // page compiled and cached by an earlier build would be shown instead of the one loaded.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // The windows' fixed pauses between requests pass quicker; answers are awaited as always.
    if (qEnvironmentVariableIsEmpty("KALVIO_TIME_SCALE"))
        qputenv("KALVIO_TIME_SCALE", "0.2");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    QCoreApplication::setOrganizationName(QStringLiteral("Varnholt"));

    ScreenTour::Options options;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments.at(i);
        const QString& value = arguments.at(i + 1);
        if (name == QLatin1String("--program"))
            options.oProgram = QDir(value).absolutePath();
        else if (name == QLatin1String("--devices"))
            options.oDevices = QDir(value).absolutePath();
        else if (name == QLatin1String("--out"))
            options.oOutput = QDir(value).absolutePath();
        else if (name == QLatin1String("--languages"))
            options.oLanguages = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (name == QLatin1String("--only"))
            options.oOnly = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (name == QLatin1String("--pattern"))
            options.oPattern = value;
        else if (name == QLatin1String("--tour") && (value == QLatin1String("manual") || value == QLatin1String("plugins")))
            options.bEveryPlugin = value == QLatin1String("plugins");
        else if (name == QLatin1String("--size")) {
            const QStringList parts = value.split(QLatin1Char('x'));
            if (parts.size() == 2)
                options.oSize = QSize(parts.at(0).toInt(), parts.at(1).toInt());
        } else {
            return fail(QStringLiteral("unknown argument %1").arg(name));
        }
    }
    if (options.oProgram.isEmpty() || options.oDevices.isEmpty() || options.oOutput.isEmpty()
        || !options.oSize.isValid() || options.oLanguages.isEmpty())
        return fail(QStringLiteral("usage: kalvio-screens --program DIR --devices DIR --out DIR "
                                   "[--languages en,de] [--size WxH] [--pattern TEXT] [--tour manual|plugins] [--only FAMILY,...]"));
    if (!QDir().mkpath(options.oOutput))
        return fail(QStringLiteral("cannot make %1").arg(options.oOutput));

    if (!ScreensFolder::bInside()) {
        QTemporaryDir work;
        QString error;
        const int code = ScreensFolder::nRunInside(work.path(), options.oProgram, arguments.mid(1), &error);
        if (code < 0)
            return fail(error);
        return code;
    }

    // Inside: the program's own files (settings, the per-user store) stay in the work folder.
    const QString bin = QCoreApplication::applicationDirPath();
    qputenv("XDG_CONFIG_HOME", QDir(bin).filePath(QStringLiteral("../config")).toUtf8());
    qputenv("KALVIO_BIN_DIR", options.oProgram.toUtf8());
    options.oProgram = bin;
    // The tour runs from the application's event loop, as the program's windows always do.
    ScreenTour tour(options);
    return AppLoopRun::nRun([&tour] {
        tour.vRun();
        return tour.oMissing().isEmpty() ? 0 : 1;
    });
}
