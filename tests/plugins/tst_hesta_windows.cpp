// The colour sensor's window in the program's main window, opened from the device tree and
// connected through the port list and the direction dialog, against its simulated sensor: a
// language switch and a cancelled change of port.
#include "BusyWaitsProgram.h"
#include "LanguagePick.h"
#include "PlotReading.h"

#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QTabWidget>
#include <QtTest>
#include <qwt_plot.h>

using namespace TestBusyWaitsSupport;

namespace {

// Every tab title and plot title of a window, in order.
QStringList oTitles(const QWidget* window)
{
    QStringList titles;
    for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            titles << QStringLiteral("tab %1").arg(tabs->tabText(i));
    }
    for (const Utils::Charts::GenericChart* chart : window->findChildren<Utils::Charts::GenericChart*>()) {
        for (int plot = 0; plot < chart->count(); ++plot)
            titles << QStringLiteral("plot %1").arg(chart->plotTitle(plot));
    }
    return titles;
}

// The samples of every plot of a window that has any, by chart and plot.
QMap<QString, int> oSamples(const QWidget* window)
{
    QMap<QString, int> samples;
    int index = 0;
    for (const Utils::Charts::GenericChart* chart : window->findChildren<Utils::Charts::GenericChart*>()) {
        for (int plot = 0; plot < chart->count(); ++plot) {
            const Utils::ValueOverTime* data = chart->getData(plot);
            if (data && data->size() > 0)
                samples[QStringLiteral("chart %1 plot %2").arg(index).arg(plot)] = int(data->size());
        }
        ++index;
    }
    return samples;
}

// Whether every plot of `before` has more samples in `now`.
bool bAllGrew(const QMap<QString, int>& before, const QMap<QString, int>& now)
{
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (now.value(it.key()) <= it.value())
            return false;
    }
    return true;
}

} // namespace

class TestHestaWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    }
    void cancelKeepsTheConnection();
    void languageKeepsTitlesAndPlots();

private:
    // The colour sensor's window (the expert menu on), opened from the device tree and connected
    // "Sensor -> PC" through its port list and the direction dialog.
    bool bHestaConnected(Program& program, Program::Opened** opened, const QStringList& morePorts = {});
    std::unique_ptr<Program::Opened> m_poOpened;
    QObject m_oContext;
    QString m_oProblem;  // what bHestaConnected saw when it failed
};

bool TestHestaWindows::bHestaConnected(Program& program, Program::Opened** opened, const QStringList& morePorts)
{
    QString problem;
    program.morePorts = morePorts;
    if (!program.bStart({QStringLiteral("Hesta")}, &problem)) {
        m_oProblem = QStringLiteral("not started: ") + problem;
        return false;
    }
    SimProcess& sim = program.sim(QStringLiteral("Hesta"));
    if (!bKnob(sim, QStringLiteral("set 1E 1"))) {  // the expert menu on
        m_oProblem = QStringLiteral("the simulator took no knob");
        return false;
    }
    m_poOpened = std::make_unique<Program::Opened>(program.oOpen(QStringLiteral("Hesta")));
    *opened = m_poOpened.get();
    if (!m_poOpened->window) {
        m_oProblem = QStringLiteral("no window opened from the device tree");
        return false;
    }
    if (Program::bConnected(m_poOpened->window, sim, &m_oContext))
        return true;
    QStringList listed;
    if (auto* ports = m_poOpened->window->findChild<QComboBox*>(QStringLiteral("portSelection"))) {
        for (int i = 0; i < ports->count(); ++i)
            listed << ports->itemText(i);
    }
    m_oProblem = QStringLiteral("not connected to %1, the port list: %2; told: %3")
                     .arg(sim.oFirstLine(), listed.join(QLatin1Char(',')), program.told.join(QLatin1String(" | ")));
    return false;
}

// With the expert menu on, the language switched to German and back through the Language menu:
// every tab and plot title is as before, and every plot goes on drawing the sensor's values.
void TestHestaWindows::languageKeepsTitlesAndPlots()
{
    Program program;
    Program::Opened* opened = nullptr;
    QVERIFY2(bHestaConnected(program, &opened), qPrintable(m_oProblem));
    QWidget* window = opened->window;
    QTRY_VERIFY_WITH_TIMEOUT(!oSamples(window).isEmpty(), 20000);
    const QStringList titles = oTitles(window);
    QVERIFY2(titles.contains(QStringLiteral("tab HSL")), qPrintable(titles.join(QLatin1String(" | "))));
    QMap<QString, int> samples = oSamples(window);
    QTRY_VERIFY_WITH_TIMEOUT(bAllGrew(samples, oSamples(window)), 20000);
    vPickLanguage(program.window.get(), QStringLiteral("de"));
    QTRY_VERIFY_WITH_TIMEOUT(oTitles(window) != titles, 10000);
    vPickLanguage(program.window.get(), QStringLiteral("en"));
    // The plots go on: each gains samples twice over after the switch, and draws them.
    for (int round = 0; round < 2; ++round) {
        samples = oSamples(window);
        QTRY_VERIFY2_WITH_TIMEOUT(bAllGrew(samples, oSamples(window)),
                                  qPrintable(QStringLiteral("%1 -> %2").arg(QStringList(samples.keys()).join(QLatin1Char(',')))
                                                 .arg(QStringList(oSamples(window).keys()).join(QLatin1Char(',')))),
                                  20000);
    }
    for (QwtPlot* plot : PlotReading::oShownPlots(window))
        QVERIFY(PlotReading(plot).nPoints() > 0);
    QTRY_COMPARE_WITH_TIMEOUT(oTitles(window), titles, 10000);
    QVERIFY(bOnline(window));
}

// Connected, the user picks another port and cancels the direction dialog: the window stays on
// its port, connected, with its title, and goes on polling its sensor.
void TestHestaWindows::cancelKeepsTheConnection()
{
    // Another sensor's port in the system's list.
    SimProcess other;
    QVERIFY(other.bStart(QStringLiteral("kalvio-sim-slash"), AllFamilies::simArguments(row(QStringLiteral("Hesta")))));
    Program program;
    Program::Opened* opened = nullptr;
    QVERIFY2(bHestaConnected(program, &opened, {other.oFirstLine()}), qPrintable(m_oProblem));
    QWidget* window = opened->window;
    QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle().contains(QLatin1String("Baud")), 20000);
    const QString title = window->windowTitle();
    auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
    const int held = ports->currentIndex();
    QTRY_VERIFY_WITH_TIMEOUT(ports->findText(other.oFirstLine()) > 0, 20000);
    QVERIFY(bWaitWhileUpdating(30000));
    bool asked = false;
    answerWindowDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("cancel"), [&asked](QDialog*) { asked = true; },
                       &m_oContext);
    const int index = ports->findText(other.oFirstLine());
    ports->setCurrentIndex(index);
    QTimer::singleShot(0, ports, [ports, index] { emit ports->activated(index); });
    QTRY_VERIFY_WITH_TIMEOUT(asked, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(ports->currentIndex(), held, 20000);
    QVERIFY(bWaitWhileUpdating(30000));
    QCOMPARE(ports->currentText(), opened->sim.oFirstLine());
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(bOnline(window));
    // Its polls go on, and none went to the other port.
    const int before = received(opened->sim);
    QTRY_VERIFY_WITH_TIMEOUT(received(opened->sim) > before + 5, 20000);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(received(other), 0);
    other.vWrite("quit");
}

QTEST_MAIN(TestHestaWindows)
#include "tst_hesta_windows.moc"
