// What a newcomer sees: every shipped plug-in's window opened in the program's main window of
// 1280 x 1024 with the detected-devices dock open beside it (as after a search), connected to
// its simulated device "Sensor -> PC" in German (so the busy window on the way shows German),
// then checked in English and in German, and maximised in the window area; the families whose
// docks and charts gave way least once more in a main window of 1600 x 1000. Nothing of it is
// cut, laid over something else or out of the area the user sees (FitCheck); neither is the busy
// window shown on the way, nor the start screen without a window. Run with QT_SCALE_FACTOR=2
// the same holds at double scale, and each button's icon is drawn from the screen's pixels (the
// entries "atDoubleScale" of CTest, English only: KALVIO_FIT_LANGUAGES names the languages).
#include "AllFamilyConnect.h"
#include "AllFamilyRows.h"
#include "DeviceTreeOpen.h"
#include "FitCheck.h"
#include "LanguagePick.h"
#include "ProgramInFolder.h"
#include "RowShard.h"
#include "SimProcess.h"
#include "TestFolder.h"
#include "WhileUpdating.h"
#include "app/MainWindow.h"
#include "app/ProgramFolder.h"
#include "app/StartScreen.h"
#include "app/StartScreenUi.h"
#include "app/communication/ComPortResourceManager.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceManager.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using AllFamilies::Row;

namespace {

// One row of each plug-in: the first of its rows.
QList<int> oOnePerPlugin()
{
    QList<int> rows;
    QSet<QString> seen;
    for (int i = 0; i < AllFamilies::rows().size(); ++i) {
        const QString family = QLatin1String(AllFamilies::rows().at(i).family);
        if (!seen.contains(family)) {
            seen << family;
            rows << i;
        }
    }
    return rows;
}

// What the check still finds in a family's window and is not mended yet (ConnectedFitOpen.txt
// beside this test): a row whose findings all match its lines passes and names them; any other
// finding fails the row.
bool bOpen(const QString& row, const QString& finding)
{
    static const QList<QPair<QString, QRegularExpression>> open = [] {
        QList<QPair<QString, QRegularExpression>> lines;
        QFile file(qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/tests/plugins/ConnectedFitOpen.txt"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                    continue;
                lines << qMakePair(line.section(QLatin1Char('\t'), 0, 0),
                                   QRegularExpression(line.section(QLatin1Char('\t'), 1)));
            }
        }
        return lines;
    }();
    for (const auto& line : open) {
        if ((line.first == row || line.first == QLatin1String("*")) && line.second.match(finding).hasMatch())
            return true;
    }
    return false;
}

} // namespace

class TestConnectedFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startScreenWhole_data();
    void startScreenWhole();
    void connectedWindowFits_data();
    void connectedWindowFits();
    void cleanup();

private:
    QStringList oFindings(QMdiSubWindow* sub) const;
    QWidget* poSeenArea() const;

    std::unique_ptr<QTemporaryDir> m_poRoot;  // the program folder, made as the test case starts
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
    QStringList m_oMessages;
};

void TestConnectedFit::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    m_poRoot = poTestFolder();
    QVERIFY(bProgramInFolder(*m_poRoot));
    // "Yes" where it is offered, else "OK"; every text is kept.
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        m_oMessages << request.text;
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        return answer;
    });
    m_poWindow = poShownMainWindow(QSize(1280, 1024));
    QVERIFY(m_poWindow);
}

void TestConnectedFit::cleanupTestCase()
{
    m_poWindow.reset();
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
}

// The part of the area of the device windows the user sees: the viewport of the scroll area
// around it.
QWidget* TestConnectedFit::poSeenArea() const
{
    auto* scroll = qobject_cast<QScrollArea*>(m_poWindow->centralWidget());
    return scroll ? scroll->viewport() : m_poWindow->mdiArea()->viewport();
}

QStringList TestConnectedFit::oFindings(QMdiSubWindow* sub) const
{
    QStringList found = FitCheck::oFindings(m_poWindow.get()) + FitCheck::oBlurredIcons(m_poWindow.get())
                        + FitCheck::oForeignDecimals(m_poWindow.get());
    if (sub)
        found << FitCheck::oBeyondArea(sub, poSeenArea());
    return found;
}

void TestConnectedFit::startScreenWhole_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = qEnvironmentVariable("KALVIO_FIT_LANGUAGES", QStringLiteral("en,de")).split(QLatin1Char(','));
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Without a window: the start screen's picture with "Connect to Device" and "Open project"
// whole in the area beside the detected-devices dock.
void TestConnectedFit::startScreenWhole()
{
    QFETCH(QString, language);
    vPickLanguage(m_poWindow.get(), language);
    m_poWindow->poDetectedDock()->show();
    QWidget* start = m_poWindow->poStartScreen();
    QVERIFY(start);
    QTRY_VERIFY(start->isVisible());
    QWidget* panel = start->findChild<QWidget*>(QStringLiteral("toolBox"));
    QVERIFY(panel);
    QStringList found;
    const auto look = [&] {
        found = FitCheck::oFindings(start) + FitCheck::oFindings(m_poWindow->poDetectedDock())
                + FitCheck::oBlurredIcons(m_poWindow.get());
        // The panel inside the part of the area the user sees, with a margin to its edges.
        const QWidget* seen = poSeenArea();
        const QRect place(panel->mapTo(seen, QPoint(0, 0)), panel->size());
        if (!seen->rect().adjusted(6, 6, -6, -6).contains(place))
            found << QStringLiteral("the start screen's panel (%1,%2 %3x%4) touches the edge of the %5x%6 area shown")
                         .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                         .arg(seen->width()).arg(seen->height());
        // The buttons and their captions inside the picture's panel.
        const AppCore::StartScreenUi* ui = m_poWindow->poStartScreen()->poUi();
        for (const QWidget* part : {static_cast<QWidget*>(ui->ConnectToDevice), static_cast<QWidget*>(ui->lblDevice),
                                    static_cast<QWidget*>(ui->Open), static_cast<QWidget*>(ui->lblTemplate)}) {
            if (!AppCore::StartScreenUi::oPanel().contains(part->geometry()))
                found << QStringLiteral("%1 (%2,%3 %4x%5) reaches over the edge of the picture's panel")
                             .arg(part->objectName())
                             .arg(part->x()).arg(part->y()).arg(part->width()).arg(part->height());
        }
        return found.isEmpty();
    };
    const bool whole = QTest::qWaitFor(look, 2000);
    const QString shots = qEnvironmentVariable("KALVIO_FIT_SHOTS");
    if (!shots.isEmpty())
        m_poWindow->grab().save(QDir(shots).filePath(QStringLiteral("start-%1.png").arg(language)));
    m_poWindow->poDetectedDock()->hide();
    QVERIFY2(whole, qPrintable(found.join(QLatin1String("\n"))));
}

void TestConnectedFit::connectedWindowFits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");  // the main window's
    // The families whose docks and charts gave way least, once more in a main window of
    // 1600 x 1000.
    static const QSet<QString> wider{QStringLiteral("Casto"), QStringLiteral("Adrel2"), QStringLiteral("Garbo1"),
                                     QStringLiteral("Novra"), QStringLiteral("Ostra"), QStringLiteral("Lirva"),
                                     QStringLiteral("Josta"), QStringLiteral("Zarko")};
    RowShard shard;
    for (int index : oOnePerPlugin()) {
        const QString name = QLatin1String(AllFamilies::rows().at(index).name);
        if (shard.bTakes())
            QTest::newRow(qPrintable(name)) << index << QSize(1280, 1024);
        if (wider.contains(name) && shard.bTakes())
            QTest::newRow(qPrintable(name + QStringLiteral(" at 1600 x 1000"))) << index << QSize(1600, 1000);
    }
}

void TestConnectedFit::connectedWindowFits()
{
    QFETCH(int, index);
    QFETCH(QSize, size);
    const Row& row = AllFamilies::rows().at(index);
    m_oMessages.clear();
    m_poWindow->resize(size);
    // Its simulated device, listed as a port plugged in now: the port list is scanned again.
    SimProcess sim;
    QVERIFY2(sim.bStart(QLatin1String(row.simulator), AllFamilies::simArguments(row)), row.name);
    const QByteArray ports = qgetenv("KALVIO_EXTRA_PORTS");
    if (!row.bNetwork()) {
        qputenv("KALVIO_EXTRA_PORTS", (sim.oFirstLine() + (row.bFtdi() ? QStringLiteral("=FTDI") : QString())).toLocal8Bit());
        TSingleton<AppCore::DeviceManagerSystem::DeviceManager>::instance()->poPortInventory()->vRescan();
    }
    // The window closed while its device still answers.
    const auto restore = qScopeGuard([this, &sim, ports] {
        m_poWindow->mdiArea()->closeAllSubWindows();
        (void)QTest::qWaitFor([this] { return m_poWindow->mdiArea()->subWindowList().isEmpty(); }, 20000);
        qputenv("KALVIO_EXTRA_PORTS", ports);
        sim.vWrite("quit");
    });
    // Connected in the last language checked (German where both are): the busy window on the
    // way shows that language's texts; the window then follows every language switch.
    const QStringList languages = qEnvironmentVariable("KALVIO_FIT_LANGUAGES", QStringLiteral("en,de")).split(QLatin1Char(','));
    vPickLanguage(m_poWindow.get(), languages.last());

    // What the small windows on the way show (the busy window), looked at while they are up.
    QStringList popups;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [this, &popups] { popups << FitCheck::oPopupFindings(m_poWindow.get()); });
    watch.start(20);

    QMdiSubWindow* sub = poOpenFromDeviceTree(m_poWindow.get(), QLatin1String(row.family), QLatin1String(row.model));
    QVERIFY2(sub, row.model);
    // As after a search: the detected devices listed beside the window.
    m_poWindow->poDetectedDock()->show();
    m_poWindow->mdiArea()->setActiveSubWindow(sub);
    QString problem;
    QVERIFY2(AllFamilies::bConnect(row, sub->widget(), sim, &problem),
             qPrintable(problem + QStringLiteral(" | ") + m_oMessages.join(QStringLiteral(" | "))));
    QVERIFY(bWaitWhileUpdating(30000));

    QStringList report;
    // Once its rows are in and measured, in each language.
    for (const QString& language : languages) {
        vPickLanguage(m_poWindow.get(), language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QVERIFY(bWaitWhileUpdating(30000));
        QStringList found;
        (void)QTest::qWaitFor([&] { return (found = oFindings(sub)).isEmpty(); }, 2500);
        for (const QString& line : found)
            report << language + QLatin1Char(' ') + line;
        // To look at: KALVIO_FIT_SHOTS names a folder for a picture of each main window checked.
        const QString shots = qEnvironmentVariable("KALVIO_FIT_SHOTS");
        if (!shots.isEmpty())
            m_poWindow->grab().save(QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(row.name), language)));
    }
    // Maximised in the window area, in the language last picked.
    sub->showMaximized();
    QTRY_VERIFY(sub->isMaximized() && sub->size() == m_poWindow->mdiArea()->viewport()->size());
    {
        QStringList found;
        (void)QTest::qWaitFor([&] { return (found = oFindings(sub)).isEmpty(); }, 2500);
        for (const QString& line : found)
            report << QStringLiteral("maximised ") + line;
    }
    sub->showNormal();
    vPickLanguage(m_poWindow.get(), QStringLiteral("en"));
    watch.stop();
    popups.removeDuplicates();
    for (const QString& line : popups)
        report << QStringLiteral("pop-up ") + line;
    QStringList open;
    for (const QString& line : report) {
        if (bOpen(QLatin1String(row.name), line))
            open << line;
    }
    if (!open.isEmpty())
        qWarning("still open in %s:\n%s", row.name, qPrintable(open.join(QLatin1Char('\n'))));
    for (const QString& line : open)
        report.removeAll(line);
    QVERIFY2(report.isEmpty(), qPrintable(QLatin1Char('\n') + report.join(QLatin1Char('\n'))));
}

void TestConnectedFit::cleanup()
{
    m_poWindow->resize(1280, 1024);
    vPickLanguage(m_poWindow.get(), QStringLiteral("en"));
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_VERIFY2_WITH_TIMEOUT(m_poWindow->mdiArea()->subWindowList().isEmpty(),
                              qPrintable(m_oMessages.join(QStringLiteral(" | "))), 20000);
    m_poWindow->poDetectedDock()->hide();
}

QTEST_MAIN(TestConnectedFit)
#include "tst_connected_fit.moc"
