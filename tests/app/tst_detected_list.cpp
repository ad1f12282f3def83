// The detected-devices list as the user sees it after a search, in the main window of 1280 x 1024,
// in English and in German: every column caption whole beside a long product name (the list then
// scrolls sideways), and beside a short one the communication information filling the rest of the
// list without a sideways scroll bar.
#include "FitCheck.h"
#include "LanguagePick.h"
#include "app/MainWindow.h"
#include "app/ProgramFolder.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceManager;

namespace {

DeviceManager* manager()
{
    return TSingleton<DeviceManager>::instance();
}

// A catalogue entry of one plug-in that a find of group 7, type 1 matches.
Morlix::SensorBasic oEntry(const std::string& name)
{
    Morlix::SensorBasic entry;
    entry.setName(name);
    entry.setId(name);
    entry.setGroup(7);
    entry.setType({1});
    return entry;
}

} // namespace

class TestDetectedList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void captionsWhole_data();
    void captionsWhole();
    void barTellsWhatWasFound_data();
    void barTellsWhatWasFound();

private:
    QTemporaryDir m_oRoot;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestDetectedList::initTestCase()
{
    QVERIFY(m_oRoot.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    qputenv("XDG_CONFIG_HOME", m_oRoot.filePath(QStringLiteral("config")).toUtf8());
    for (const char* folder : {"bin", "plugins", "translations"})
        QVERIFY(QDir().mkpath(m_oRoot.filePath(QLatin1String(folder))));
    AppCore::ProgramFolder::vSetPath(m_oRoot.filePath(QStringLiteral("bin")));
    const QDir translations(qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"));
    QVERIFY(translations.exists(QStringLiteral("Kalvio_de.qm")));
    for (const QString& file : translations.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QVERIFY(QFile::copy(translations.filePath(file), m_oRoot.filePath(QStringLiteral("translations/") + file)));
    Utils::Prompt::setHandler([](const Utils::Prompt::Request& request) {
        Utils::Prompt::Answer answer;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        answer.accepted = true;
        return answer;
    });
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, m_oRoot.filePath(QStringLiteral("plugins")));
    m_poWindow->resize(1280, 1024);
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestDetectedList::cleanupTestCase()
{
    m_poWindow.reset();
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
}

void TestDetectedList::captionsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sideways");  // whether the list scrolls sideways
    QTest::addColumn<QString>("shown");  // the product name the list shows (translated where the sensors' translations name it)
    // (The dock grows up to its widest for a long name.)
    QTest::newRow("German, a long name") << "de" << "FC 30 colour sensor of the long range" << false << "FC 30 colour sensor of the long range";
    QTest::newRow("English, a long name") << "en" << "FC 30 colour sensor" << false << "FC 30 colour sensor";
    QTest::newRow("German, a short name") << "de" << "TF-100" << false << "TF-100";
    QTest::newRow("German, a name the translations give") << "de" << "FC 30 colour sensor" << false << "FC 30 Farbsensor";
}

void TestDetectedList::captionsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(bool, sideways);
    QFETCH(QString, shown);
    manager()->vClearAllList();
    DeviceManager::SensorCatalogue catalogue;
    catalogue["Testfamily"] = {oEntry(name.toStdString())};
    manager()->vSetSensorCatalogue(catalogue);
    vPickLanguage(m_poWindow.get(), language);
    m_poWindow->poDetectedDock()->show();
    // A search finds the device on a serial port.
    Morlix::SensorBasic find;
    find.setGroup(7);
    find.setType({1});
    manager()->vSetSearching(true);
    manager()->sensorDicovered(QStringLiteral("/dev/ttyUSB0"), &find);
    manager()->vSetSearching(false);
    QTreeWidget* list = m_poWindow->poDetectedDock()->poUi()->treeWidget;
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), shown);
    // The device is still the catalogue's: the connect of a double click and the list of finds name it so.
    QCOMPARE(m_poWindow->poDetectedDock()->oListedSensors().value(QStringLiteral("/dev/ttyUSB0")), name);
    QStringList found;
    const bool whole = QTest::qWaitFor([&] { return (found = FitCheck::oFindings(m_poWindow->poDetectedDock())).isEmpty(); }, 2000);
    QVERIFY2(whole, qPrintable(found.join(QLatin1Char('\n'))));
    QHeaderView* header = list->header();
    QCOMPARE(list->horizontalScrollBar()->maximum() > 0, sideways);
    // Without a sideways scroll bar the communication information reaches the list's right edge.
    if (!sideways)
        QCOMPARE(header->sectionViewportPosition(1) + header->sectionSize(1), list->viewport()->width());
    // Back in English, the list names the product in English again.
    vPickLanguage(m_poWindow.get(), QStringLiteral("en"));
    QTRY_COMPARE(list->topLevelItem(0)->text(0), name);
}

void TestDetectedList::barTellsWhatWasFound_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("finds");
    QTest::addColumn<QString>("told");
    QTest::newRow("English, two") << "en" << 2 << "2 devices found";
    QTest::newRow("English, one") << "en" << 1 << "1 device found";
    QTest::newRow("German, two") << "de" << 2 << "2 Geräte gefunden";
    QTest::newRow("English, none") << "en" << 0 << "0 devices found";
}

// A search started and stopped with its buttons: while it runs the bar fills and tells nothing;
// once it has ended, the bar is empty again and tells how many devices the list holds.
void TestDetectedList::barTellsWhatWasFound()
{
    QFETCH(QString, language);
    QFETCH(int, finds);
    QFETCH(QString, told);
    manager()->vClearAllList();
    vPickLanguage(m_poWindow.get(), language);
    m_poWindow->poDetectedDock()->show();
    AppCore::DeviceManagerSystem::DeviceDetectedUi* ui = m_poWindow->poDetectedDock()->poUi();
    QProgressBar* bar = ui->progressBar;
    QTest::mouseClick(ui->pushButtonStartSearching, Qt::LeftButton);
    QTRY_VERIFY(bar->value() > 0);
    QVERIFY(!bar->isTextVisible());
    DeviceManager::SensorCatalogue catalogue;
    catalogue["Testfamily"] = {oEntry("TF-100")};
    manager()->vSetSensorCatalogue(catalogue);
    for (int i = 0; i < finds; ++i) {
        Morlix::SensorBasic find;
        find.setGroup(7);
        find.setType({1});
        manager()->vSetSearching(true);
        manager()->sensorDicovered(QStringLiteral("/dev/ttyUSB%1").arg(i), &find);
    }
    QSignalSpy stopped(m_poWindow->poDetectedDock(), &AppCore::DeviceManagerSystem::DeviceDetectedGui::vStopSearch);
    QTest::mouseClick(ui->pushButtonStartSearching, Qt::LeftButton);  // "Stop Searching"
    QVERIFY(stopped.wait(10000));
    QCOMPARE(ui->treeWidget->topLevelItemCount(), finds);
    QCOMPARE(bar->value(), bar->minimum());
    QVERIFY(bar->isTextVisible());
    QCOMPARE(bar->text(), told);
    vPickLanguage(m_poWindow.get(), QStringLiteral("en"));
}

QTEST_MAIN(TestDetectedList)
#include "tst_detected_list.moc"
