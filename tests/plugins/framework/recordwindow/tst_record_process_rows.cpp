// The process-data view before the first poll: each family's starting rows, and which category
// rows the document's "visible" entry shows.
#include "plugins/framework/recordwindow/RecordProcessRows.h"
#include "GroupFamilies.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class tst_record_process_rows : public QObject
{
    Q_OBJECT

private slots:
    void initialRows_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("Quenna value") << QStringLiteral("Quenna") << 9 << 0 << " 0" << "";
        QTest::newRow("Quenna pin 2") << QStringLiteral("Quenna") << 9 << 3 << "Off" << "led_state_F_2.svg";
        QTest::newRow("Quenna last") << QStringLiteral("Quenna") << 9 << 8 << "Off" << "Check_box_albastru_50_Negru_mare.svg";
        QTest::newRow("Ulvar16 as Quenna") << QStringLiteral("Ulvar16") << 9 << 7 << "OK" << "temperature_ok.svg";
        QTest::newRow("Ulvar16Teach signal") << QStringLiteral("Ulvar16Teach") << 7 << 3 << "Off" << "contamination_ok.svg";
        QTest::newRow("Ulvar16Teach last") << QStringLiteral("Ulvar16Teach") << 7 << 6 << "Off" << "Check_box_albastru_50_Negru_mare.svg";
        QTest::newRow("Lirva first") << QStringLiteral("Lirva") << 9 << 0 << "Off" << "led_state_1_1.svg";
        QTest::newRow("Lirva middle") << QStringLiteral("Lirva") << 9 << 3 << "OK" << "circle_grey.svg";
        QTest::newRow("Lirva last") << QStringLiteral("Lirva") << 9 << 8 << "Off" << "contamination_ok.svg";
    }
    void initialRows()
    {
        QFETCH(QString, family);
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        const QList<RecordStatusWord::Row> rows = groupFamily(family).oInitialRows;
        QCOMPARE(rows.size(), count);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i).nRow, i);
        QCOMPARE(rows.at(row).oText, text);
        QCOMPARE(rows.at(row).oIcon, icon);
    }

    void shown_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<bool>("shown");
        QTest::newRow("missing") << false << "" << true;
        QTest::newRow("true") << true << "true" << true;
        QTest::newRow("capitalised") << true << "True" << false;
        QTest::newRow("digit") << true << "1" << false;
        QTest::newRow("empty") << true << "" << false;
        QTest::newRow("false") << true << "false" << false;
    }
    void shown()
    {
        QFETCH(bool, present);
        QFETCH(QString, visible);
        QFETCH(bool, shown);
        const boost::optional<std::string> entry = present ? boost::optional<std::string>(visible.toStdString()) : boost::none;
        QCOMPARE(RecordProcessRows::bShown(entry), shown);
    }
};

QTEST_MAIN(tst_record_process_rows)
#include "tst_record_process_rows.moc"
