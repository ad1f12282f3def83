// The pieces the sensor-window forms share: style sheet, actions and tool bars.
#include "plugins/framework/widgets/SensorFormStyle.h"

#include <QAction>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>

using CorvelSensorPlugin::Core::SensorFormStyle;

class TestSensorFormStyle : public QObject
{
    Q_OBJECT
private slots:
    void styleSheet()
    {
        const QString sheet = SensorFormStyle::oStyleSheet();
        QVERIFY(sheet.contains(QLatin1String("image: url(:/icons/icons/arrow_down.png)")));
        QVERIFY(sheet.contains(QLatin1String("#toolBox")));
        QVERIFY(sheet.contains(QLatin1String("QComboBox QAbstractItemView")));
        // Qt takes it without complaint.
        QMainWindow window;
        window.setStyleSheet(sheet);
        QCOMPARE(window.styleSheet(), sheet);
    }

    void actionAndToolBar()
    {
        QMainWindow window;
        QAction* action = SensorFormStyle::poAction(&window, "actionRead", ":/newPrefix/icons/Reading_new-01.svg");
        QCOMPARE(action->parent(), &window);
        QCOMPARE(action->objectName(), QStringLiteral("actionRead"));
        QToolBar* bar = SensorFormStyle::poToolBar(&window, "fileToolBar");
        QCOMPARE(bar->objectName(), QStringLiteral("fileToolBar"));
        QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
        QVERIFY(!bar->isFloatable());
        QCOMPARE(bar->contextMenuPolicy(), Qt::NoContextMenu);
    }
};

QTEST_MAIN(TestSensorFormStyle)
#include "tst_sensor_form_style.moc"
