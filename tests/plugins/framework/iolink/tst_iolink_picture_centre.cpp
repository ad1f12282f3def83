// A chart window without plots, through the test family's chart window: with a device picture in
// its policy the picture (a real file) fills the centre, no chart is made, the chart tool bar and
// the chart's actions are hidden and the process-data dock keeps its rows; without a picture the
// window keeps its chart and its actions.
#include "TestfamilyChartWindow.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkPictureCentre.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkChartWindow;
using CorvelSensorPlugin::Core::IoLinkPictureCentre;
using CorvelSensorPlugin::Core::TestfamilyChartWindow;

namespace {

class PictureWindow : public TestfamilyChartWindow
{
public:
    using TestfamilyChartWindow::TestfamilyChartWindow;
    using TestfamilyChartWindow::poChartPlot;
};

Morlix::SensorBasic testSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("TF-100");
    return sensor;
}

} // namespace

class tst_iolink_picture_centre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QVERIFY(m_oFolder.isValid());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        m_oPicture = m_oFolder.filePath(QStringLiteral("device.png"));
        QVERIFY(image.save(m_oPicture));
    }

    void centreByPolicy_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("device picture") << true;
        QTest::newRow("chart") << false;
    }
    void centreByPolicy()
    {
        QFETCH(bool, picture);
        IoLinkChartWindow::Policy policy = TestfamilyChartWindow::oTestfamilyPolicy();
        if (picture)
            policy.oDevicePicture = m_oPicture;
        PictureWindow window(testSensor(), policy);
        QWidget* centre = window.centralWidget();
        QVERIFY(centre);
        QCOMPARE(centre->objectName() == QLatin1String("devicePicture"), picture);
        QLabel* label = centre->findChild<QLabel*>();
        if (picture) {
            QVERIFY(label);
            QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(40, 30));
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QVERIFY(!window.poChartPlot(0));
        } else {
            QVERIFY(window.poChartPlot(0));
        }
        QCOMPARE(window.form()->chartToolbar->isHidden(), picture);
        const QList<QAction*> chartActions = IoLinkPictureCentre::oChartActions(*window.form());
        QVERIFY(chartActions.contains(window.form()->actionEnable_live_data));
        if (picture) {
            for (QAction* action : chartActions)
                QVERIFY2(!action->isVisible(), qPrintable(action->objectName()));
        } else {
            QVERIFY(window.form()->actionEnable_live_data->isVisible());
        }
        // The settings actions and the process-data dock are the same either way.
        QVERIFY(window.form()->actionSave_Settings->isVisible());
        QTreeWidget* rows = window.findChild<QTreeWidget*>(QStringLiteral("processdataTree"));
        QVERIFY(rows && rows->topLevelItemCount() > 0);
    }

private:
    QTemporaryDir m_oFolder;
    QString m_oPicture;
};

QTEST_MAIN(tst_iolink_picture_centre)
#include "tst_iolink_picture_centre.moc"
