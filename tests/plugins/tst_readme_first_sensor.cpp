// The README's way to a first sensor, followed on the simulated devices that `./kalvio.sh start`
// starts by default (the IO-Link master's sensor and the serial sensor): the model of each device
// file as the README's table names it; the search first (File -> Detect Devices, "Start
// Searching", a double click on the sensor found), then the device tree (File -> Connect to
// Device, the model typed into its search, a double click, the port picked in the window's port
// list). Each ends with a window connected to its sensor.

#include "BusyWaitsProgram.h"
#include "DetectedConnectAll.h"
#include "DetectedListOpen.h"
#include "MenuPick.h"

#include <QFile>

using namespace TestBusyWaitsSupport;

namespace {

QString oReadme()
{
    QFile file(qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/README.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The model the README's table names for a device file ("`eskar-laser.json`: "ESL 320-M12"").
QString oModelOf(const QString& readme, const QString& deviceFile)
{
    const QRegularExpression entry(QLatin1Char('`') + QRegularExpression::escape(deviceFile) + QStringLiteral("`: \"([^\"]+)\""));
    return entry.match(readme).captured(1);
}

// A File menu item chosen with the pointer.
bool bChooseInFileMenu(AppCore::MainWindow* main, const QString& text)
{
    QMenu* menu = main->poUi()->menuFile;
    return bPickFromMenu(main->menuBar(), menu, poMenuItem(menu, text));
}

} // namespace

class TestReadmeFirstSensor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        m_poProgram = std::make_unique<Program>();
        QString problem;
        QVERIFY2(m_poProgram->bStart({QStringLiteral("Eskar"), QStringLiteral("Fenno")}, &problem), qPrintable(problem));
    }
    void cleanup()
    {
        QVERIFY(m_poProgram->bCloseAll());
        m_poProgram->told.clear();
    }
    void cleanupTestCase() { m_poProgram.reset(); }
    void readmesWayToAFirstSensor_data();
    void readmesWayToAFirstSensor();
    void searchBesideAnOpenWindow_data();
    void searchBesideAnOpenWindow();

private:
    void vOpenTheReadmesWay(const QString& way, const QString& row, const QString& model, QObject* context, QPointer<QWidget>* window);

    std::unique_ptr<Program> m_poProgram;
};

void TestReadmeFirstSensor::readmesWayToAFirstSensor_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("row");  // the simulated device's row (its device file is the start's default)
    for (const char* way : {"search", "device tree"})
        for (const char* row : {"Eskar", "Fenno"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(way), QLatin1String(row))))
                << QString::fromLatin1(way) << QString::fromLatin1(row);
}

void TestReadmeFirstSensor::readmesWayToAFirstSensor()
{
    QFETCH(QString, way);
    QFETCH(QString, row);
    Program& program = *m_poProgram;
    const Row& each = ::row(row);
    SimProcess& sim = program.sim(row);
    const QString readme = oReadme();
    QVERIFY(!readme.isEmpty());
    // The README's steps name what the program shows.
    for (const char* step : {"(File → Detect Devices shows it where\nit is closed) press \"Start Searching\"",
                             "double-click the\nsensor it found", "File → Connect to Device (it shows the device\ntree), type the model"})
        QVERIFY2(readme.contains(QString::fromUtf8(step)), step);
    const QString model = oModelOf(readme, QLatin1String(each.device));
    QVERIFY2(!model.isEmpty(), each.device);
    QObject context;

    QPointer<QWidget> window;
    vOpenTheReadmesWay(way, row, model, &context, &window);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(window->windowTitle().contains(model), qPrintable(window->windowTitle()));
    QVERIFY2(bOnline(window), qPrintable(window->windowTitle()));
    // Live: the window keeps talking to its sensor.
    const int from = received(sim);
    QVERIFY(QTest::qWaitFor([&] { return received(sim) > from + 2; }, 30000));
}

// A search while the Eskar window holds its sensor's port: the port is the window's, the search
// leaves it alone (no probe talks into the live connection, nothing is told of the port) and
// finds the other sensor; the window stays connected.
void TestReadmeFirstSensor::searchBesideAnOpenWindow_data()
{
    QTest::addColumn<QString>("way");  // how the window was opened
    QTest::newRow("opened from a search") << QStringLiteral("search");
    QTest::newRow("opened from the device tree") << QStringLiteral("device tree");
}

void TestReadmeFirstSensor::searchBesideAnOpenWindow()
{
    QFETCH(QString, way);
    Program& program = *m_poProgram;
    AppCore::MainWindow* main = program.window.get();
    SimProcess& eskar = program.sim(QStringLiteral("Eskar"));
    QObject context;
    QPointer<QWidget> window;
    vOpenTheReadmesWay(way, QStringLiteral("Eskar"), oModelOf(oReadme(), QLatin1String(::row(QStringLiteral("Eskar")).device)),
                       &context, &window);
    if (QTest::currentTestFailed())
        return;
    program.told.clear();

    if (!main->poDetectedDock()->isVisible())
        QVERIFY(bChooseInFileMenu(main, QStringLiteral("Detect Devices")));
    QTRY_VERIFY(main->poDetectedDock()->isVisible());
    QVERIFY(DetectedConnectAll::bSearchToItsEnd(main, 180000));
    const QStringList listed = DetectedConnectAll::oListed();
    QStringList found;
    const auto finds = TSingleton<AppCore::DeviceManagerSystem::DeviceManager>::instance()->oFoundSensors();
    for (auto it = finds.cbegin(); it != finds.cend(); ++it)
        found << it.key() + QLatin1Char('=') + QString::fromStdString(it->name()) + QLatin1Char('/') + QString::fromStdString(it->customDescription());
    const QString seen = QStringLiteral("told: ") + program.told.join(QLatin1String(" | ")) + QStringLiteral("; listed: ")
                         + listed.join(QLatin1String(", ")) + QStringLiteral("; found: ") + found.join(QLatin1String(", "));
    QVERIFY2(program.told.filter(QStringLiteral("IO-Link device")).isEmpty(), qPrintable(seen));
    const auto at = [](const QString& port) { return QRegularExpression(QLatin1Char('@') + QRegularExpression::escape(port) + QLatin1Char('$')); };
    QVERIFY2(listed.filter(at(eskar.oFirstLine())).isEmpty(), qPrintable(seen));
    QVERIFY2(!listed.filter(at(program.sim(QStringLiteral("Fenno")).oFirstLine())).isEmpty(), qPrintable(seen));
    QVERIFY2(window && bOnline(window), qPrintable(seen));
    const int from = received(eskar);
    QVERIFY(QTest::qWaitFor([&] { return received(eskar) > from + 2; }, 30000));
}

// The README's way to the window of `row`'s sensor (`way`: "search" or "device tree"), with
// that window connected to its sensor.
void TestReadmeFirstSensor::vOpenTheReadmesWay(const QString& way, const QString& row, const QString& model, QObject* context,
                                               QPointer<QWidget>* window)
{
    Program& program = *m_poProgram;
    AppCore::MainWindow* main = program.window.get();
    const Row& each = ::row(row);
    SimProcess& sim = program.sim(row);
    // Both docks closed, as a window opened before leaves them: the File menu shows them.
    main->poDetectedDock()->hide();
    main->poDeviceTreeDock()->hide();
    if (way == QLatin1String("search")) {
        QVERIFY(bChooseInFileMenu(main, QStringLiteral("Detect Devices")));
        QTRY_VERIFY(main->poDetectedDock()->isVisible());
        // A search of every interface, to its end.
        answerWindowDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"), {}, context, true);
        QVERIFY(DetectedConnectAll::bSearchToItsEnd(main, 180000));
        QTreeWidget* list = main->poDetectedDock()->poUi()->treeWidget;
        QStringList found;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            found << list->topLevelItem(i)->text(0) + QLatin1Char('@') + list->topLevelItem(i)->text(1);
        QVERIFY2(!list->findItems(model, Qt::MatchExactly, 0).isEmpty(), qPrintable(model + QLatin1String(" | ") + found.join(QLatin1String(", "))));
        const int before = main->mdiArea()->subWindowList().size();
        poOpenFromDetectedList(main, 0, model);
        QTRY_VERIFY_WITH_TIMEOUT(main->mdiArea()->subWindowList().size() > before, 20000);
        *window = main->mdiArea()->subWindowList().last()->widget();
        QVERIFY(*window);
        // The window connects by itself, to the port the sensor was found on.
        QTRY_VERIFY_WITH_TIMEOUT(*window && bOnline(*window), 60000);
        QVERIFY(bWaitWhileUpdating(60000));
        auto* ports = (*window)->findChild<QComboBox*>(QStringLiteral("portSelection"));
        QCOMPARE(ports->currentText(), sim.oFirstLine());
    } else {
        QVERIFY(bChooseInFileMenu(main, QStringLiteral("Connect to Device")));
        QTRY_VERIFY(main->poDeviceTreeDock()->isVisible());
        QMdiSubWindow* sub = poOpenFromDeviceTree(main, QLatin1String(each.family), model);
        QVERIFY2(sub, qPrintable(model));
        *window = sub->widget();
        // The port the start printed, picked in the window's port list; "Sensor -> PC".
        QVERIFY2(Program::bConnected(*window, sim, context), qPrintable(program.told.join(QLatin1String(" | "))));
    }
}

QTEST_MAIN(TestReadmeFirstSensor)
#include "tst_readme_first_sensor.moc"
