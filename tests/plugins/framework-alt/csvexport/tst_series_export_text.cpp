// The chart-data export of one series: the delimiter of the check boxes, the CSV text with local
// date and time and whole-number values, and the preview of at most ten rows.
#include "plugins/framework-alt/csvexport/SeriesExportText.h"

#include "utils/charts/ValueOverTime.h"

#include <QDateTime>
#include <QtTest>

using CorvelSensorPlugin::Core::SeriesExportText;

namespace {

// 28-12-2026 04:05:06.789 local time, and a millisecond later per sample.
qint64 start()
{
    return QDateTime(QDate(2026, 12, 28), QTime(4, 5, 6, 789)).toMSecsSinceEpoch();
}

void fill(Utils::ValueOverTime& series, int samples)
{
    for (int i = 0; i < samples; ++i)
        series.vAppend(i + 0.4, double(start() + i) + 0.9);
}

} // namespace

class TestSeriesExportText : public QObject
{
    Q_OBJECT

private slots:
    void delimiter_data()
    {
        QTest::addColumn<QString>("boxes");  // t , ; s o: the checked boxes
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no box") << "" << "|" << "";
        QTest::newRow("tab and semicolon") << "t;" << "" << "\t;";
        QTest::newRow("all, in their order") << "o s;,t" << "|" << "\t,; |";
        QTest::newRow("other unchecked") << "," << "|" << ",";
        QTest::newRow("other as Latin-1") << "o" << QString::fromUtf8("\xc3\xa4") << QString::fromUtf8("\xc3\xa4");
    }
    void delimiter()
    {
        QFETCH(QString, boxes);
        QFETCH(QString, other);
        QFETCH(QString, expected);
        SeriesExportText::Boxes checked;
        checked.bTab = boxes.contains(QLatin1Char('t'));
        checked.bComma = boxes.contains(QLatin1Char(','));
        checked.bSemicolon = boxes.contains(QLatin1Char(';'));
        checked.bSpace = boxes.contains(QLatin1Char('s'));
        checked.bOther = boxes.contains(QLatin1Char('o'));
        checked.oOther = other;
        QCOMPARE(SeriesExportText::oDelimiter(checked), expected);
    }

    void text_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<int>("lines");
        QTest::newRow("all of 25") << 25 << -1 << ";" << 26;
        QTest::newRow("3 of 25") << 25 << 3 << ";" << 4;
        QTest::newRow("more rows than samples") << 3 << 8 << ";" << 4;
        QTest::newRow("no samples") << 0 << -1 << ";" << 1;
        QTest::newRow("empty delimiter") << 2 << -1 << "" << 3;
    }
    void text()
    {
        QFETCH(int, samples);
        QFETCH(int, rows);
        QFETCH(QString, delimiter);
        QFETCH(int, lines);
        Utils::ValueOverTime series;
        fill(series, samples);
        const QString text = QString::fromUtf8(SeriesExportText::oExportData(series, delimiter, rows));
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        const QStringList got = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(got.size(), lines);
        QCOMPARE(got.first(), QStringLiteral("Time") + delimiter + QStringLiteral("Value"));
        if (lines > 1)
            QCOMPARE(got.at(1), QStringLiteral("28-12-2026 04:05:06.789") + delimiter + QStringLiteral("0"));
        if (lines > 2)
            QCOMPARE(got.at(2), QStringLiteral("28-12-2026 04:05:06.790") + delimiter + QStringLiteral("1"));
    }

    void preview_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("rows");
        QTest::newRow("25 samples") << 25 << 10;
        QTest::newRow("10 samples") << 10 << 10;
        QTest::newRow("3 samples") << 3 << 3;
    }
    void preview()
    {
        QFETCH(int, samples);
        QFETCH(int, rows);
        Utils::ValueOverTime series;
        fill(series, samples);
        const QStringList got = SeriesExportText::oPreview(series, QStringLiteral("\t")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(got.size(), rows + 1);
        QCOMPARE(got.last(), QStringLiteral("28-12-2026 04:05:06.%1\t%2").arg(789 + rows - 1).arg(rows - 1));
    }

    // The two break samples the chart puts around a pause are left out; the rows around them stay.
    void breakSamplesLeftOut()
    {
        Utils::ValueOverTime series;
        series.vAppend(5, double(start()));
        series.vAppend(-1000, double(start() + 1));
        series.vAppend(-1000, double(start() + 2));
        series.vAppend(7, double(start() + 3));
        QCOMPARE(QString::fromUtf8(SeriesExportText::oExportData(series, QStringLiteral(";"), -1)),
                 QStringLiteral("Time;Value\n28-12-2026 04:05:06.789;5\n28-12-2026 04:05:06.792;7\n"));
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rounded up") << 41.6 << "42";
        QTest::newRow("rounded down") << 41.4 << "41";
        QTest::newRow("negative") << -3.4 << "-3";
    }
    void wholeNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        Utils::ValueOverTime series;
        series.vAppend(value, double(start()));
        QCOMPARE(QString::fromUtf8(SeriesExportText::oExportData(series, QStringLiteral(","), -1)).section(QLatin1Char('\n'), 1, 1),
                 QStringLiteral("28-12-2026 04:05:06.789,") + shown);
    }
};

QTEST_MAIN(TestSeriesExportText)
#include "tst_series_export_text.moc"
