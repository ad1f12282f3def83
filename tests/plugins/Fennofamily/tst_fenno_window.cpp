// The colour sensor's window offline: its form, the window-state file all its windows share,
// and a language change.
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/ConfigFolder.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <memory>

#include <qwt_plot.h>

using namespace CorvelSensorPlugin::Core;

class TestFennoWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void offlineForm();
    void stateFileShared();
    void presentationMode_data();
    void presentationMode();
    void german();
    void advancedHslPageWhole_data();
    void advancedHslPageWhole();

private:
    static std::unique_ptr<SensorWindow> newWindow();
    static QString statePath() { return Utils::Platform::ConfigFolder::oFile(QStringLiteral("corvelSettings.ini"), oProgramFolder()); }
};

void TestFennoWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void TestFennoWindow::init()
{
    QFile::remove(statePath());
    Morlix::Globals::setLanguage("en");
}

std::unique_ptr<SensorWindow> TestFennoWindow::newWindow()
{
    Morlix::SensorBasic sensor;
    sensor.setName("FC 30 colour sensor");
    return std::make_unique<SensorWindow>(sensor);
}

void TestFennoWindow::offlineForm()
{
    std::unique_ptr<SensorWindow> window = newWindow();
    QCOMPARE(window->objectName(), QStringLiteral("SensorWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("FC 30 colour sensor (Offline)"));
    QCOMPARE(window->nFirmwareCode(), 20);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("HSL"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("RGB"));
    QVERIFY(!tabs->isTabEnabled(0));
    QCOMPARE(tabs->currentIndex(), 1);
    QComboBox* ports = window->data()->poPortCombo;
    QCOMPARE(ports->itemText(0), QStringLiteral("Offline"));
    QCOMPARE(ports->count(), 2);  // and the separator
    for (const char* bar : {"fileToolBar", "sensorOperationsToolbar1", "chartToolbar", "connectionToolBar", "advancedToolbar"})
        QVERIFY2(window->findChild<QToolBar*>(QLatin1String(bar)), bar);
    QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar1"))->isEnabled());
    QVERIFY(window->findChild<QToolBar*>(QStringLiteral("advancedToolbar"))->isHidden());
    // The catalogue entry's port timing.
    QCOMPARE(window->sensor().characterDelay(), 2);
    QCOMPARE(window->sensor().lineDelay(), 100);
}

// The advanced HSL page in a window as wide as the screen and as wide as it is inside the
// program's main window: the three hue plots side by side in its first row, saturation and
// lightness each in a row of its own below, every plot whole in sight (no row scrolled sideways).
void TestFennoWindow::advancedHslPageWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("1280 pixels") << 1280;
    QTest::newRow("1000 pixels") << 1000;
    QTest::newRow("880 pixels") << 880;
}

void TestFennoWindow::advancedHslPageWhole()
{
    QFETCH(int, width);
    std::unique_ptr<SensorWindow> window = newWindow();
    window->resize(width, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* advanced = window->findChild<QCheckBox*>(QStringLiteral("advancedMode"));
    QVERIFY(advanced);
    if (!advanced->isChecked())
        QTest::mouseClick(advanced, Qt::LeftButton, Qt::NoModifier, QPoint(8, advanced->height() / 2));
    QTRY_VERIFY(advanced->isChecked());
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartSelector"));
    auto* page = window->findChild<QWidget*>(QStringLiteral("hslTab"));
    QVERIFY(tabs && page);
    tabs->setTabEnabled(tabs->indexOf(page), true);
    tabs->setCurrentWidget(page);
    QTRY_VERIFY(page->isVisible());
    QCoreApplication::processEvents();
    Utils::Charts::GenericChart* chart = page->findChild<Utils::Charts::GenericChart*>();
    QVERIFY(chart);
    QList<QRect> places;
    for (int k = 0; k < 5; ++k) {
        QwtPlot* plot = chart->poPlot(k);
        QVERIFY(plot->isVisibleTo(page));
        QRect place(plot->mapTo(page, QPoint(0, 0)), plot->size());
        QVERIFY2(page->rect().contains(place), qPrintable(QStringLiteral("a plot at %1,%2 %3x%4 of a page %5x%6")
                                                              .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                                              .arg(page->width()).arg(page->height())));
        // Nothing of the plot is scrolled out of its row.
        for (QWidget* above = plot->parentWidget(); above && above != page; above = above->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(above)) {
                const QRect inView(plot->mapTo(area->viewport(), QPoint(0, 0)), plot->size());
                QVERIFY2(area->viewport()->rect().contains(inView), "a plot scrolled out of its row");
            }
        }
        places << place;
    }
    QCOMPARE(places.size(), 5);
    std::sort(places.begin(), places.end(), [](const QRect& a, const QRect& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    QCOMPARE(places.at(1).y(), places.at(0).y());
    QCOMPARE(places.at(2).y(), places.at(0).y());
    QVERIFY(places.at(3).y() > places.at(0).bottom());
    QVERIFY(places.at(4).y() > places.at(3).bottom());
}

void TestFennoWindow::stateFileShared()
{
    {
        QSettings state(statePath(), QSettings::IniFormat);
        state.setValue(QStringLiteral("SensorWindow/expert_graphs"), 1);
    }
    std::unique_ptr<SensorWindow> first = newWindow();
    QVERIFY(first->findChild<QCheckBox*>(QStringLiteral("advancedMode"))->isChecked());
    std::unique_ptr<SensorWindow> second = newWindow();
    second->findChild<QCheckBox*>(QStringLiteral("advancedMode"))->setChecked(false);
    first.reset();
    second.reset();
    QSettings state(statePath(), QSettings::IniFormat);
    QVERIFY(state.contains(QStringLiteral("SensorWindow/geometry")));
    QVERIFY(state.contains(QStringLiteral("SensorWindow/state")));
    QCOMPARE(state.value(QStringLiteral("SensorWindow/expert_graphs")).toInt(), 0);
}

void TestFennoWindow::presentationMode_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("program in presentation mode") << true;
    QTest::newRow("switched on later") << false;
}

// The tree and colour-tool docks hide in presentation mode, also in a window opened in it.
void TestFennoWindow::presentationMode()
{
    QFETCH(bool, atStart);
    Morlix::Globals::vSetPresentationMode(atStart);
    std::unique_ptr<SensorWindow> window = newWindow();
    Morlix::Globals::vSetPresentationMode(false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* colour = window->findChild<QDockWidget*>(QStringLiteral("colorTool"));
    QVERIFY(colour);
    QVERIFY(!colour->widget()->isEnabled());  // until a sensor is connected
    QCOMPARE(colour->isVisible(), !atStart);
    QCOMPARE(window->data()->poPropertyDock->isVisible(), !atStart);
    window->vSensorUpdate(true);
    QVERIFY(!colour->isVisible());
    QVERIFY(!window->data()->poPropertyDock->isVisible());
    window->vSensorUpdate(false);
    QVERIFY(colour->isVisible());
    QVERIFY(window->data()->poPropertyDock->isVisible());
}

void TestFennoWindow::german()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")));
    std::unique_ptr<SensorWindow> window = newWindow();
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(window->findChild<QCheckBox*>(QStringLiteral("advancedMode"))->text(), QStringLiteral("Erweiterter Modus"));
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("outputSelection"))->itemText(1), QStringLiteral("Ausgang 2"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionRead_Thresholds"))->text(),
             QStringLiteral("Schaltschwellen lesen"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestFennoWindow)
#include "tst_fenno_window.moc"
