// The manual's pictures are taken by walking through the program (kalvio-screens): the walk runs
// from within the application's event loop, as the program runs, so that a direction dialog
// answered as soon as it shows ends its own event loop. The tests connect their windows the same
// way (AppLoopRun), answering the dialog with answerWindowDialog.
#include "AppLoopRun.h"
#include "PromptScript.h"
#include "SanitizedDeadline.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using CorvelSensorPlugin::Core::ConnectionSwitchDialog;

namespace {

// The tour of every plug-in's window (as the kalvio_look target runs it, at 1280 x 1024) for one
// family in `languages`, its pictures and lists in `out`; true once it has ended within `ms` (as
// the plain build takes it, see SanitizedDeadline.h).
bool bRunPluginsTour(QProcess& screens, const QString& out, const QString& languages, const QString& family, int ms)
{
    const QString bin = qEnvironmentVariable("KALVIO_BIN_DIR");
    const QString tool = QDir(bin).absoluteFilePath(QStringLiteral("../tools/kalvio-screens"));
    if (!QFileInfo::exists(tool)) {
        qWarning("no %s", qPrintable(tool));
        return false;
    }
    screens.setProcessChannelMode(QProcess::MergedChannels);
    screens.start(tool, {QStringLiteral("--program"), bin, QStringLiteral("--devices"),
                         qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/tools/sim/devices"),
                         QStringLiteral("--out"), out, QStringLiteral("--languages"), languages,
                         QStringLiteral("--tour"), QStringLiteral("plugins"), QStringLiteral("--size"),
                         QStringLiteral("1280x1024"), QStringLiteral("--only"), family});
    return screens.waitForFinished(nDeadlineMs(ms));
}

} // namespace

class TestManualTour : public QObject
{
    Q_OBJECT
private slots:
    void directionDialogAnsweredAsItShows();
    void directionDialogAnsweredDuringAWindowsWait();
    void pluginsTourTakesEachFamilysPicture();
    void pluginsTourTakesSettledWindows_data();
    void pluginsTourTakesSettledWindows();
};

// A window's timer that comes due as the dialog shows clicks "Sensor -> PC", as the walk does
// once it sees the dialog up. The dialog returns that answer; a dialog closed before its own
// loop ran would still be waiting when the guard comes (and is let go by it).
void TestManualTour::directionDialogAnsweredAsItShows()
{
    bool stuck = false;
    int answer = -1;
    const int walked = AppLoopRun::nRun([&answer, &stuck] {
        ConnectionSwitchDialog dialog;
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (dialog.isVisible())
                dialog.sensorToPcButton()->click();
        });
        QTimer::singleShot(5000, &dialog, [&dialog, &stuck] {
            stuck = true;
            dialog.show();
            dialog.done(0);
        });
        answer = dialog.exec();
        return 7;
    });
    QCOMPARE(walked, 7);
    QVERIFY2(!stuck, "the dialog's own event loop did not end on its answer");
    QCOMPARE(answer, 1);
}

// The tests' answer to the dialog (answerWindowDialog) while a window's own request waits in a
// loop of its own as the dialog shows, as a request to the sensor does: the answer may come
// within that wait, and the dialog still returns it.
void TestManualTour::directionDialogAnsweredDuringAWindowsWait()
{
    bool stuck = false;
    int answer = -1;
    AppLoopRun::vRun([&answer, &stuck] {
        ConnectionSwitchDialog dialog;
        answerWindowDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"), {}, &dialog);
        QTimer::singleShot(0, &dialog, [] {
            QEventLoop wait;
            QTimer::singleShot(100, &wait, &QEventLoop::quit);
            wait.exec();
        });
        QTimer::singleShot(5000, &dialog, [&dialog, &stuck] {
            stuck = true;
            dialog.show();
            dialog.done(0);
        });
        answer = dialog.exec();
    });
    QVERIFY2(!stuck, "the dialog's own event loop did not end on its answer");
    QCOMPARE(answer, 1);
}

// The tour of every plug-in's window (the kalvio_look target) finds the families in the
// all-families rows it is built with: one family's window, connected to its simulated device, is
// taken in its language.
void TestManualTour::pluginsTourTakesEachFamilysPicture()
{
    QTemporaryDir out;
    QProcess screens;
    QVERIFY(bRunPluginsTour(screens, out.path(), QStringLiteral("en"), QStringLiteral("IoLinkIskelfamily"), 50000));
    const QByteArray log = screens.readAll();
    QVERIFY2(screens.exitCode() == 0, log.constData());
    QVERIFY2(QFileInfo::exists(out.filePath(QStringLiteral("en/IoLinkIskelfamily.png"))), log.constData());
}

void TestManualTour::pluginsTourTakesSettledWindows_data()
{
    QTest::addColumn<QString>("family");
    // Its chart's quantity labels and its tree's values measured anew in each language.
    QTest::newRow("chart labels") << QStringLiteral("IoLinkVesto2Pfamily");
    QTest::newRow("tree columns") << QStringLiteral("IoLinkPaksofamily");
    // Its setup assistant's pages (Qt Quick), compiled afresh from the plug-in loaded.
    QTest::newRow("assistant pages") << QStringLiteral("IoLinkBrenafamily");
}

// Each language's picture of a family's window is taken once the window has measured its texts
// anew after the language switch: the tour's list of cut texts (fit.txt) stays empty for a
// window that fits, however long the machine takes over the switch, and its list of texts left
// English (english-left.txt) for a window whose texts all have their German.
void TestManualTour::pluginsTourTakesSettledWindows()
{
    QFETCH(QString, family);
    QTemporaryDir out;
    QProcess screens;
    QVERIFY(bRunPluginsTour(screens, out.path(), QStringLiteral("en,de"), family, 100000));
    const QByteArray log = screens.readAll();
    QVERIFY2(screens.exitCode() == 0, log.constData());
    for (const QString language : {"en", "de"})
        QVERIFY2(QFileInfo::exists(out.filePath(language + QLatin1Char('/') + family + QStringLiteral(".png"))),
                 log.constData());
    for (const QString list : {"fit.txt", "english-left.txt"}) {
        QFile file(out.filePath(list));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(list));
        const QByteArray found = file.readAll();
        QVERIFY2(found.isEmpty(), found.constData());
    }
}

QTEST_MAIN(TestManualTour)
#include "tst_manual_tour.moc"
