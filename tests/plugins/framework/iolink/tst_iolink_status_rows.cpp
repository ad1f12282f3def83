// The status byte on the eight status rows: which rows say "On", the pictures of each state and
// rows the dock does not have.
#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>
#include <vector>

using CorvelSensorPlugin::Core::IoLinkStatusRows;

namespace {
// A second language of two texts of the rows' context.
class GermanRows : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "SensorWindow") != 0)
            return QString();
        if (qstrcmp(source, "Flow too low") == 0)
            return QStringLiteral("Strömung zu gering");
        if (qstrcmp(source, "Steady") == 0)
            return QStringLiteral("Stabil");
        return QString();
    }
};
} // namespace

class TestIoLinkStatusRows : public QObject
{
    Q_OBJECT

private slots:
    void lightsTheRowsOfSetBits_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("on");  // rows, the first status row being 4
        QTest::newRow("none") << 0x00 << QList<int>{};
        QTest::newRow("both outputs") << 0x03 << QList<int>{4, 5};
        QTest::newRow("bit 4") << 0x10 << QList<int>{8};
        QTest::newRow("top bit") << 0x80 << QList<int>{11};
        QTest::newRow("all") << 0xff << QList<int>{4, 5, 6, 7, 8, 9, 10, 11};
    }
    void lightsTheRowsOfSetBits()
    {
        QFETCH(int, status);
        QFETCH(QList<int>, on);
        std::vector<std::unique_ptr<QTreeWidgetItem>> rows;
        for (int i = 0; i < 12; ++i)
            rows.emplace_back(new QTreeWidgetItem);
        IoLinkStatusRows::vShow([&rows](int row) { return rows.at(size_t(row)).get(); }, 4, quint8(status));
        for (int row = 0; row < 12; ++row) {
            const bool statusRow = row >= 4;
            const bool lit = on.contains(row);
            QCOMPARE(rows.at(size_t(row))->text(3), !statusRow ? QString() : lit ? QStringLiteral("On") : QStringLiteral("Off"));
            if (statusRow)
                QCOMPARE(rows.at(size_t(row))->data(2, Qt::UserRole + 1).toString(),
                         QLatin1String(IoLinkStatusRows::pcIcon(row - 4, lit)));
        }
    }

    void picturesOfOutputsAndWarnings()
    {
        QCOMPARE(QLatin1String(IoLinkStatusRows::pcIcon(0, false)), QLatin1String(":/newPrefix/icons/led_state_1_1.svg"));
        QCOMPARE(QLatin1String(IoLinkStatusRows::pcIcon(0, true)), QLatin1String(":/newPrefix/icons/led_state_2_1.svg"));
        QCOMPARE(QLatin1String(IoLinkStatusRows::pcIcon(1, false)), QLatin1String(":/newPrefix/icons/led_state_1_2.svg"));
        QCOMPARE(QLatin1String(IoLinkStatusRows::pcIcon(1, true)), QLatin1String(":/newPrefix/icons/led_state_2_2.svg"));
        for (int bit = 2; bit < 8; ++bit) {
            QCOMPARE(QLatin1String(IoLinkStatusRows::pcIcon(bit, false)), QLatin1String(":/newPrefix/icons/led_state_F_2.svg"));
            QCOMPARE(QLatin1String(IoLinkStatusRows::pcIcon(bit, true)), QLatin1String(":/newPrefix/icons/!_galben_cerc_negru.svg"));
        }
    }

    // A family's own table: each bit its row, texts and pictures; the fault bits light the
    // summary row.
    void tableOfAFamily_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("texts");  // rows 0, 1, 2
        QTest::addColumn<bool>("fault");
        QTest::newRow("clear") << 0x00 << QStringList{"Off", "OK", "Off"} << false;
        QTest::newRow("output") << 0x01 << QStringList{"On", "OK", "Off"} << false;
        QTest::newRow("fault") << 0x40 << QStringList{"Off", "Too high", "On"} << true;
        QTest::newRow("both") << 0x41 << QStringList{"On", "Too high", "On"} << true;
    }
    void tableOfAFamily()
    {
        QFETCH(int, status);
        QFETCH(QStringList, texts);
        QFETCH(bool, fault);
        const QVector<IoLinkStatusRows::Bit> table{
            {0, 0, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
            {6, 1, "Too high", ":/newPrefix/icons/temperature_high2_mare.svg", "OK", ":/newPrefix/icons/temperature_ok.svg", true},
            // A row the dock lacks.
            {5, 7, "Error", ":/newPrefix/icons/led_state_F_1_mare.svg", "Off", ":/newPrefix/icons/led_state_F_2.svg", true},
        };
        std::vector<std::unique_ptr<QTreeWidgetItem>> rows;
        for (int i = 0; i < 3; ++i)
            rows.emplace_back(new QTreeWidgetItem);
        const auto rowAt = [&rows](int row) { return row < 3 ? rows.at(size_t(row)).get() : nullptr; };
        QCOMPARE(IoLinkStatusRows::bShow(rowAt, table, quint8(status)), fault);
        IoLinkStatusRows::vShowSummary(rowAt(2), fault);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(rows.at(size_t(row))->text(3), texts.at(row));
        QCOMPARE(rows.at(1)->data(2, Qt::UserRole + 1).toString(),
                 status & 0x40 ? QStringLiteral(":/newPrefix/icons/temperature_high2_mare.svg")
                               : QStringLiteral(":/newPrefix/icons/temperature_ok.svg"));
        QCOMPARE(rows.at(2)->data(2, Qt::UserRole + 1).toString(),
                 fault ? QStringLiteral(":/newPrefix/icons/led_state_F_1_mare.svg") : QStringLiteral(":/newPrefix/icons/led_state_F_2.svg"));
    }

    // A language switch: a row still showing its state's text takes it in the new language and
    // back again; a row shown otherwise since, or never by a state, keeps its text.
    void statesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("state");     // shown by the rows' table; empty: none
        QTest::addColumn<QString>("overwrite"); // set directly afterwards; empty: none
        QTest::addColumn<QString>("german");
        QTest::newRow("state") << "Flow too low" << "" << QStringLiteral("Strömung zu gering");
        QTest::newRow("other state") << "Steady" << "" << QStringLiteral("Stabil");
        QTest::newRow("shown otherwise since") << "Flow too low" << "12.5" << QStringLiteral("12.5");
        QTest::newRow("never a state") << "" << "Steady" << QStringLiteral("Steady");
    }
    void statesFollowTheLanguage()
    {
        QFETCH(QString, state);
        QFETCH(QString, overwrite);
        QFETCH(QString, german);
        QTreeWidgetItem row;
        const QByteArray source = state.toLatin1();
        if (!state.isEmpty())
            IoLinkStatusRows::vShowRow(&row, source.constData(), ":/newPrefix/icons/led_state_F_2.svg");
        if (!overwrite.isEmpty())
            row.setText(3, overwrite);
        const QString english = row.text(3);
        {
            GermanRows translator;
            QCoreApplication::installTranslator(&translator);
            IoLinkStatusRows::vRetranslateRow(&row);
            QCOMPARE(row.text(3), german);
            QCoreApplication::removeTranslator(&translator);
        }
        IoLinkStatusRows::vRetranslateRow(&row);
        QCOMPARE(row.text(3), english);
        IoLinkStatusRows::vRetranslateRow(nullptr);
    }

    void skipsMissingRows()
    {
        // A dock with fewer rows than status bits: only the rows it has change.
        QTreeWidgetItem first;
        IoLinkStatusRows::vShow([&first](int row) { return row == 4 ? &first : nullptr; }, 4, 0xff);
        QCOMPARE(first.text(3), QStringLiteral("On"));
    }
};

QTEST_MAIN(TestIoLinkStatusRows)
#include "tst_iolink_status_rows.moc"
