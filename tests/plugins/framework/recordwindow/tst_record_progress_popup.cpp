// The record window's "updating..." popup: its shape (a translucent splash of 270 x 60 on top of
// its window that keeps the window's input, the bold label, the 248-pixel bar without text, the
// small button hidden), its run of 10 ms steps up to the length it was shown with, its end
// (hidden, completed(), the default length for the next run) and an early hide.
#include "utils/BusyInputGuard.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "utils/platform/Pause.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class tst_record_progress_popup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Utils::Platform::Pause::setTimeScale(0.1); }

    void itsShape()
    {
        QMainWindow window;
        RecordProgressPopup progress(&window);
        QVERIFY(!progress.popup());
        QCOMPARE(progress.nSteps(), RecordProgressPopup::kDefaultSteps);
        progress.vShow(40);
        IoLinkProgressDialog* popup = progress.popup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->objectName(), QStringLiteral("DataFrameSenderUi"));
        QCOMPARE(popup->parentWidget(), &window);
        // It keeps the user's input from the window while shown (as a modal dialog would, the
        // window's close button excepted).
        QVERIFY(popup->findChild<Utils::BusyInputGuard*>() && popup->findChild<Utils::BusyInputGuard*>()->bActive());
        QVERIFY(popup->windowFlags().testFlag(Qt::SplashScreen));
        QVERIFY(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(qAbs(popup->windowOpacity() - 0.75) < 0.01);
        QCOMPARE(popup->size(), QSize(270, 60));
        QVERIFY(popup->styleSheet().startsWith(QLatin1String("QWidget#DataFrameSenderUi\n {\n")));
        auto* label = popup->findChild<QLabel*>();
        QCOMPARE(label->text(), QStringLiteral("updating..."));
        QVERIFY(label->font().bold());
        QProgressBar* bar = progress.bar();
        QCOMPARE(bar->width(), 248);
        QCOMPARE(bar->height(), 20);
        QVERIFY(!bar->isTextVisible());
        QCOMPARE(bar->styleSheet(), QStringLiteral("QProgressBar::chunk{background-color: #00619E;margin: 0.8px}"));
        QCOMPARE(bar->maximum(), 40);
        QVERIFY(!progress.button()->isVisible());
        QCOMPARE(progress.button()->size(), QSize(23, 20));
    }

    // The steps run by themselves; at the end the popup hides, says so once, and the next run
    // without a length of its own takes the default one. A run hidden early says nothing.
    void runsItsSteps_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("props update") << 30;
        QTest::newRow("read all") << 90;
        QTest::newRow("write all") << 170;
    }
    void runsItsSteps()
    {
        QFETCH(int, steps);
        QMainWindow window;
        RecordProgressPopup progress(&window);
        QSignalSpy shown(&progress, &RecordProgressPopup::shown);
        QSignalSpy completed(&progress, &RecordProgressPopup::completed);
        progress.vShow(steps);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(0).toInt(), steps);
        QCOMPARE(progress.nSteps(), steps);
        QVERIFY(completed.wait(10000));
        QCOMPARE(completed.size(), 1);
        QVERIFY(!progress.bShown());
        QCOMPARE(progress.nBarValue(), steps);
        QCOMPARE(progress.nBarMaximum(), steps);
        QCOMPARE(progress.nSteps(), RecordProgressPopup::kDefaultSteps);

        // A run shown while another is up takes that one's length.
        progress.vShow(steps);
        progress.vShow();
        QCOMPARE(progress.nBarMaximum(), steps);
        progress.vHide();
        QVERIFY(!progress.bShown());
        QCOMPARE(progress.nSteps(), RecordProgressPopup::kDefaultSteps);
        progress.vShow();
        QCOMPARE(progress.nBarMaximum(), RecordProgressPopup::kDefaultSteps);
        progress.vHide();
        QTest::qWait(50);
        QCOMPARE(completed.size(), 1);
    }
};

QTEST_MAIN(tst_record_progress_popup)
#include "tst_record_progress_popup.moc"
