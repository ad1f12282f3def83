// The Kelba, Lumma and Marvo windows' changes against their simulated sensors on a
// pseudo-terminal (frame log): a burst of edits written once after the send delay, the
// operating modes' device numbers and Marvo's multiplex entries, choices read back through the
// inverse of their write (Marvo's pin 2), Lumma's teach-lock word, the measuring unit inside a
// parameter download, and each family's polls before a fetch.
#include "KelbaGroupBench.h"
#include "TreeHands.h"
#include "morlix/Globals.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "utils/ButtonManager.h"
#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

const KelbaGroupCase& current()
{
    return KelbaGroupCase::oCurrent();
}

// The frames between the read request of index and the fetch that follows it (count byte and
// command on, as the bench gives them).
QStringList betweenReadAndFetch(const QStringList& frames, int index)
{
    const QString request = QStringLiteral("05 26 %1 00 00").arg(index, 2, 16, QLatin1Char('0')).toUpper();
    const int from = frames.indexOf(request);
    const int to = frames.indexOf(QStringLiteral("02 27"), from);  // the fetch
    return from < 0 || to < 0 ? QStringList{QStringLiteral("<no read>")} : frames.mid(from + 1, to - from - 1);
}

} // namespace

class tst_kelbagroup_changes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Three edits of a switching point within the send delay: one write, of the last value.
    void burstWritesOnce()
    {
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        const int from = bench.writes().size();
        for (double value : {300.0, 310.0, 320.0})
            bench.vEdit("SwitchingThresholdA1", value);
        const QString last = KelbaGroupCase::oWrite(0x41, 320, current().nValueBytes);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().mid(from).contains(last); }, 5000));
        // Twice the (scaled) send delay more: nothing else goes out.
        (void)bench.bRunUntil([]() { return false; }, 100);
        QCOMPARE(bench.writes().mid(from), QStringList{last});
        QVERIFY(kelbaGroupWarnings(prompts, true).isEmpty());
    }

    // A distance edit goes to the sensor in whole millimetres: in millimetres 350.4 writes 350
    // and the tree shows 350; in inches a shown 13.8 writes 351 (350.52 mm, rounded) and stays.
    void distanceWrittenWhole_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("edit");
        QTest::addColumn<int>("written");
        QTest::addColumn<double>("shown");
        QTest::newRow("350.4 mm") << 0 << 350.4 << 350 << 350.0;
        QTest::newRow("13.8 inch") << 1 << 13.8 << 351 << 13.8;
    }
    void distanceWrittenWhole()
    {
        QFETCH(int, unit);
        QFETCH(double, edit);
        QFETCH(int, written);
        QFETCH(double, shown);
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart(QStringList(), unit == 1 ? QStringList{"--set", "73:0=01"} : QStringList()));
        QVERIFY(bench.bEditing(&prompts));
        QCOMPARE(bench.window->nTreeUnit(), unit);
        const int from = bench.writes().size();
        bench.vEdit("SwitchingThresholdA2", edit);
        const QString frame = KelbaGroupCase::oWrite(0x55, written, current().nValueBytes);
        QVERIFY(bench.bRunUntil([&]() { return bench.writes().mid(from).contains(frame); }, 5000));
        QCOMPARE(bench.tree().dValue(QStringLiteral("SwitchingThresholdA2")), shown);
        QVERIFY(kelbaGroupWarnings(prompts, true).isEmpty());
    }

    // The same distance typed into the tree's editor as the user types it, in the tree's
    // language: in inches "13.8" writes 351 once, and so does "13,8" in German. Either separator
    // is the decimal mark: "12.5" in German is 12.5 inch (317.5 mm, 318 written), "5,5" in English
    // 5.5 inch (139.7 mm, 140 written), never 125 or 55.
    void distanceTypedByTheUser_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("written");
        QTest::addColumn<double>("shown");
        QTest::newRow("13.8 inch") << "en_GB" << "13.8" << 351 << 13.8;
        QTest::newRow("13,8 inch in German") << "de_DE" << "13,8" << 351 << 13.8;
        QTest::newRow("12.5 inch in German") << "de_DE" << "12.5" << 318 << 12.5;
        QTest::newRow("5,5 inch in English") << "en_GB" << "5,5" << 140 << 5.5;
    }
    void distanceTypedByTheUser()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(int, written);
        QFETCH(double, shown);
        QLocale::setDefault(QLocale(language));
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart(QStringList(), QStringList{"--set", "73:0=01"}));
        QVERIFY(bench.bEditing(&prompts));
        QCOMPARE(bench.window->nTreeUnit(), 1);
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        const int from = bench.writes().size();
        TreeHands hands = TreeHands::of(bench.window.get());
        const bool done = hands.type(QStringLiteral("SwitchingThresholdA2"), typed);
        QLocale::setDefault(QLocale::c());
        QVERIFY2(done, qPrintable(hands.problem()));
        const QString frame = KelbaGroupCase::oWrite(0x55, written, current().nValueBytes);
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().mid(from).contains(frame); }, 5000),
                 qPrintable(bench.writes().mid(from).join(" | ")));
        QCOMPARE(bench.writes().mid(from).filter(frame.left(14)), QStringList{frame});
        QCOMPARE(bench.tree().dValue(QStringLiteral("SwitchingThresholdA2")), shown);
        QVERIFY(kelbaGroupWarnings(prompts, true).isEmpty());
    }

    // The application tag typed into the tree as the user types it: any text goes out as its
    // UTF-8 bytes; a text longer than the tag's 32 bytes is refused whole with a message, and
    // nothing is sent.
    void tagTypedByTheUser_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("plain") << "Line A 7" << true;
        QTest::newRow("beyond ASCII") << QStringLiteral("Halle Süd ✓") << true;
        QTest::newRow("33 characters") << "Line A 7, hall south, conveyor 12" << false;
        QTest::newRow("32 characters, 35 bytes") << QStringLiteral("Förderband Süd, Halle 7, Tür 12a") << false;
    }
    void tagTypedByTheUser()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        const QString before = bench.tree().oValue(bench.property("AppSpecificTag")).toString();
        const int from = bench.writes().size();
        TreeHands hands = TreeHands::of(bench.window.get());
        QVERIFY2(hands.type(QStringLiteral("AppSpecificTag"), typed), qPrintable(hands.problem()));
        const QByteArray bytes = typed.toUtf8();
        if (sent) {
            const QString frame = QStringLiteral("25 24 18 00 00 ")
                                  + QString::fromLatin1((bytes + QByteArray(32 - bytes.size(), '\0')).toHex(' ').toUpper());
            QVERIFY2(bench.bRunUntil([&]() { return bench.writes().mid(from).contains(frame); }, 5000),
                     qPrintable(bench.writes().mid(from).join(" | ")));
            QCOMPARE(bench.tree().oValue(bench.property("AppSpecificTag")).toString(), typed);
            QVERIFY(kelbaGroupWarnings(prompts, true).isEmpty());
        } else {
            QVERIFY(bench.bRunUntil([&]() { return !kelbaGroupWarnings(prompts, true).isEmpty(); }, 5000));
            QVERIFY2(kelbaGroupWarnings(prompts, true).first().contains(QStringLiteral("%1 bytes").arg(bytes.size())),
                     qPrintable(kelbaGroupWarnings(prompts, true).first()));
            QVERIFY(bench.writes().mid(from).filter(QStringLiteral("24 18 00")).isEmpty());
            QCOMPARE(bench.tree().oValue(bench.property("AppSpecificTag")).toString(), before);
        }
    }

    // Each family's operating modes have their device numbers; Marvo's modes 4 and 5 show their
    // multiplex entry, and a read of 6 shows mode 5 with its entry.
    void operatingModes()
    {
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        const int item = current().bMarvo ? 5 : current().bLumma ? 4 : 2;
        const int wire = current().bMarvo ? 6 : 5;
        bench.vChoose("OperatingMode", item);
        bench.window->sendDelayValue();
        QVERIFY(bench.writes().contains(KelbaGroupCase::oWrite(0x4D, wire, 1)));
        QVERIFY2(kelbaGroupWarnings(prompts, true).isEmpty(), qPrintable(kelbaGroupWarnings(prompts, true).join('|')));
        QCOMPARE(bench.tree().nValue(QStringLiteral("OperatingMode")), item);
        if (!current().bMarvo)
            return;
        QVERIFY(bench.isShown("MultiplexAddress"));
        QVERIFY(!bench.isShown("MultiplexDevices"));
        bench.vChoose("OperatingMode", 4);
        bench.window->sendDelayValue();
        QVERIFY(bench.writes().contains(KelbaGroupCase::oWrite(0x4D, 5, 1)));
        QVERIFY(!bench.isShown("MultiplexAddress"));
        QVERIFY(bench.isShown("MultiplexDevices"));
        bench.vChoose("OperatingMode", 1);
        bench.window->sendDelayValue();
        QVERIFY(!bench.isShown("MultiplexAddress"));
        QVERIFY(!bench.isShown("MultiplexDevices"));
        QVERIFY(bench.bCommand("set 77 0 06"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("OperatingMode"), false));
        QCOMPARE(bench.tree().nValue(QStringLiteral("OperatingMode")), 5);
        QVERIFY(bench.isShown("MultiplexAddress"));
    }

    // Offline, Marvo's mode 4 shows its multiplex entry at once, without a frame.
    void offlineModeShowsMultiplex()
    {
        if (!current().bMarvo)
            QSKIP("Marvo's multiplex entries");
        PromptScript prompts;
        CorvelSensorPlugin::Core::SensorWindow window(KelbaGroupCase::oSensor());
        CorvelSensorPlugin::Core::SensorWindow* shown = &window;
        const auto visible = [shown](const char* id) {
            QtTreePropertyBrowser* browser = shown->data()->poPropertyBrowser;
            const auto items = browser->items(shown->poFindSubProperty(shown->data()->poRootProperty, id));
            return !items.isEmpty() && browser->isItemVisible(items.first());
        };
        QVERIFY(!visible("MultiplexDevices"));
        window.data()->poEnumManager->setValue(window.poFindSubProperty(window.data()->poRootProperty, "OperatingMode"), 4);
        QVERIFY(visible("MultiplexDevices"));
        QVERIFY(!visible("MultiplexAddress"));
    }

    // An edit of an output's entry shows that output in the chart; a button and the error/warning
    // choices belong to no output and leave the chart as it is.
    void editedOutputShownInChart_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("shown");
        QTest::newRow("output 2's switching point") << "SwitchingThresholdA2" << 0 << 1;
        QTest::newRow("output 1's hysteresis") << "HysteresisA1" << 1 << 0;
        QTest::newRow("output 2's error/warning") << "ErrorWarning2" << 0 << 0;
        QTest::newRow("output 2's teach button") << "TEACHBUTTON2" << 0 << 0;
    }
    void editedOutputShownInChart()
    {
        QFETCH(QString, id);
        QFETCH(int, from);
        QFETCH(int, shown);
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        QComboBox* outputs = bench.window->outputCombo();
        QVERIFY(outputs);
        outputs->setCurrentIndex(from);
        const QByteArray name = id.toLatin1();
        const CorvelSensorPlugin::Core::PropertyAccess tree = bench.tree();
        if (tree.eKind(bench.property(name.constData())) == CorvelSensorPlugin::Core::PropertyAccess::Kind::Button)
            bench.window->data()->poButtonManager->emitClicked(bench.property(name.constData()));
        else if (tree.eKind(bench.property(name.constData())) == CorvelSensorPlugin::Core::PropertyAccess::Kind::Enum)
            bench.vChoose(name.constData(), 1);
        else
            bench.vEdit(name.constData(), bench.doubleValue(name.constData()) + 10.0);
        bench.window->sendDelayValue();
        QCOMPARE(outputs->currentIndex(), shown);
        QVERIFY(kelbaGroupWarnings(prompts, true).isEmpty());
    }

    // A written distance simulation gives the simulated distance the family's start value
    // (Kelba: the model's range end; Marvo only for its choices 2 and 3).
    void simulatedDistanceStarts()
    {
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        const int choice = current().bMarvo ? 3 : 1;  // (Marvo's sensor holds 0, its choice 2)
        const double start = current().bMarvo ? 500.0 : current().bLumma ? 1200.0 : 1000.0;
        bench.vEdit("SimulationMeasurementValue", 300.0);
        bench.window->sendDelayValue();
        bench.vChoose("SimulationDistanceValue", choice);
        bench.window->sendDelayValue();
        QVERIFY2(bench.writes().contains(KelbaGroupCase::oWrite(0x7A, 500, 2)),
                 qPrintable(bench.writes().join(QLatin1Char('|'))));
        QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), start);
        if (current().bMarvo) {
            bench.vChoose("SimulationDistanceValue", 0);
            bench.window->sendDelayValue();
            QCOMPARE(bench.doubleValue("SimulationMeasurementValue"), start);  // choice 0 leaves it
        }
        QVERIFY(kelbaGroupWarnings(prompts, true).isEmpty());
    }

    // While the read action is checked the chart's marks cannot be dragged.
    void marksFixedWhileReading()
    {
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        Utils::ThresholdWindowWidgetUniversal* marks = bench.window->poThresholdWidget(0);
        QVERIFY(marks);
        const auto movable = [marks]() {
            return marks->poMark(Utils::ThresholdWindowWidget::MiddleMark)->bMovable();
        };
        QVERIFY(movable());
        bench.window->form()->actionRead->setChecked(true);
        QVERIFY(!movable());
        bench.window->form()->actionRead->setChecked(false);
        QVERIFY(movable());
    }

    // The temperature mode takes output rows of the process-data dock: Kelba's 10, 12 and 13, the
    // others' 10 to 13; row 14 is disabled without it.
    void temperatureModeRows()
    {
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        const auto disabled = [&bench]() {
            QList<int> rows;
            for (int row = 10; row <= 14; ++row) {
                if (bench.window->poProcessDataItem(row)->isDisabled())
                    rows << row;
            }
            return rows;
        };
        QCOMPARE(disabled(), QList<int>{14});
        QVERIFY(!bench.isShown("TemperatureValueSign"));
        bench.vChoose("TemperatureMode", 1);
        bench.window->sendDelayValue();
        QVERIFY(bench.writes().contains(KelbaGroupCase::oWrite(0x4E, 1, 1)));
        QCOMPARE(disabled(), current().bLumma || current().bMarvo ? (QList<int>{10, 11, 12, 13}) : (QList<int>{10, 12, 13}));
        QVERIFY(bench.isShown("TemperatureValueSign"));
        bench.vChoose("TemperatureMode", 0);
        bench.window->sendDelayValue();
        QCOMPARE(disabled(), QList<int>{14});
    }

    // The process-data rows 6 and 7 name the chosen error/warning sources in their tool tips,
    // after a read as after a write.
    void errorWarningToolTips()
    {
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart({"set 67 0 11"}));  // ErrorWarning1: 17, choice 5
        QVERIFY(bench.bEditing(&prompts));
        const auto name = [&bench](const char* id) {
            const QStringList names = bench.window->data()->poEnumManager->enumNames(bench.property(id));
            return names.value(bench.tree().nValue(QLatin1String(id)));
        };
        QCOMPARE(bench.tree().nValue(QStringLiteral("ErrorWarning1")), 5);
        QCOMPARE(bench.window->poProcessDataItem(6)->toolTip(0), name("ErrorWarning1"));
        bench.vChoose("ErrorWarning2", 3);
        bench.window->sendDelayValue();
        QVERIFY(bench.writes().contains(KelbaGroupCase::oWrite(0x57, 6, 1)));
        QVERIFY(!name("ErrorWarning2").isEmpty());
        QCOMPARE(bench.window->poProcessDataItem(7)->toolTip(0), name("ErrorWarning2"));
    }

    // Rows 8 and 9 name the sources "ErrorWarning3" and "ErrorWarning4" choose, read (28 shows
    // choice 6) as written (choice 3 goes out as 6).
    void errorWarningToolTipsOfRows8And9_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("row");
        QTest::newRow("echo warning") << "ErrorWarning3" << 0x6A << 8;
        QTest::newRow("soiling warning") << "ErrorWarning4" << 0x6B << 9;
    }
    void errorWarningToolTipsOfRows8And9()
    {
        QFETCH(QString, id);
        QFETCH(int, index);
        QFETCH(int, row);
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart({QStringLiteral("set %1 0 1C").arg(index)}));
        QVERIFY(bench.bEditing(&prompts));
        const QByteArray key = id.toLatin1();
        const auto name = [&]() {
            const QStringList names = bench.window->data()->poEnumManager->enumNames(bench.property(key.constData()));
            return names.value(bench.tree().nValue(id));
        };
        QCOMPARE(bench.tree().nValue(id), 6);
        QCOMPARE(bench.window->poProcessDataItem(row)->toolTip(0), name());
        bench.vChoose(key.constData(), 3);
        bench.window->sendDelayValue();
        QVERIFY(bench.writes().contains(KelbaGroupCase::oWrite(index, 6, 1)));
        QCOMPARE(bench.window->poProcessDataItem(row)->toolTip(0), name());
        QCOMPARE(name(), QStringLiteral("Supply voltage too high"));
        QCOMPARE(warningCount(prompts), 0);
    }

    // A pin function read and written back keeps the sensor's value: Marvo's pin 2 reads through
    // the inverse of its write (10 shows choice 3, which writes 10 again).
    void pinFunctionReadBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("wire");
        if (current().bMarvo) {
            QTest::newRow("Marvo 10") << "0A" << 3 << 10;
            QTest::newRow("Marvo 3") << "03" << 0 << 3;
        } else if (current().bLumma) {
            QTest::newRow("Lumma 4 as it is") << "04" << 4 << 4;
        } else {
            QTest::newRow("Kelba 6") << "06" << 3 << 6;
        }
    }
    void pinFunctionReadBack()
    {
        QFETCH(QString, stored);
        QFETCH(int, item);
        QFETCH(int, wire);
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        QVERIFY(bench.bCommand(QByteArray("set 80 0 ") + stored.toLatin1()));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("PinFunctionA2"), false));
        QCOMPARE(bench.tree().nValue(QStringLiteral("PinFunctionA2")), item);
        const int from = bench.writes().size();
        bench.window->writeAllSettings();
        QVERIFY(bench.writes().mid(from).contains(KelbaGroupCase::oWrite(0x50, wire, 1)));
    }

    // Lumma's teach lock: bit 2 of the word read; a write keeps the word's bits 0, 1 and 3.
    void teachLockWord()
    {
        if (!current().bLumma)
            QSKIP("Lumma's teach lock");
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart({QStringLiteral("set 76 0 1B")}));
        QVERIFY(bench.bEditing(&prompts));
        QCOMPARE(bench.tree().nValue(QStringLiteral("TeachLoked")), 0);
        QCOMPARE(bench.window->oRules().nTeachLockWord(), 27);
        bench.vChoose("TeachLoked", 1);
        bench.window->sendDelayValue();
        QVERIFY(bench.writes().contains(KelbaGroupCase::oWrite(0x4C, 15, 1)));
        bench.vChoose("TeachLoked", 0);
        bench.window->sendDelayValue();
        QVERIFY(bench.writes().contains(KelbaGroupCase::oWrite(0x4C, 11, 1)));
        QVERIFY(bench.bCommand("set 76 0 04"));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("TeachLoked"), false));
        QCOMPARE(bench.tree().nValue(QStringLiteral("TeachLoked")), 1);
        QVERIFY(kelbaGroupWarnings(prompts, true).isEmpty());
    }

    // The measuring unit goes to the sensor inside a parameter download (the simulated sensor
    // takes it nowhere else): start, the unit, store.
    void unitInsideDownload()
    {
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        const int from = bench.writes().size();
        bench.vChoose("MesurementUnit", 1);
        bench.window->sendDelayValue();
        const QStringList written = bench.writes().mid(from);
        const int start = written.indexOf(QStringLiteral("06 24 02 00 00 03"));
        const int unit = written.indexOf(QStringLiteral("06 24 49 00 00 01"));
        const int store = written.indexOf(QStringLiteral("06 24 02 00 00 05"));
        QVERIFY2(start >= 0 && start < unit && unit < store, qPrintable(written.join('|')));
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("DOWNLOAD STORE")));
        QVERIFY2(kelbaGroupWarnings(prompts, true).isEmpty(), qPrintable(kelbaGroupWarnings(prompts, true).join('|')));
        // Read back, the sensor holds the new unit.
        QVERIFY(bench.window->bReadParameter(QStringLiteral("MesurementUnit"), false));
        QCOMPARE(bench.tree().nValue(QStringLiteral("MesurementUnit")), 1);
    }

    // The polls between a read request and its fetch: Marvo three, Lumma two more for each long
    // text's name (its simulated sensor answers those only then), one otherwise.
    void pollsBeforeFetch_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("polls");
        const int plain = current().bMarvo ? 3 : 1;
        QTest::newRow("switching point") << "SwitchingThresholdA1" << 0x41 << plain;
        QTest::newRow("serial number") << "SerialNumberReadOnly" << 0x15 << (current().bLumma ? 3 : plain);
        QTest::newRow("application tag") << "AppSpecificTag" << 0x18 << (current().bLumma ? 3 : plain);
    }
    void pollsBeforeFetch()
    {
        QFETCH(QString, id);
        QFETCH(int, index);
        QFETCH(int, polls);
        PromptScript prompts;
        KelbaGroupBench<> bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bEditing(&prompts));
        const int from = bench.nFramesReceived();
        QVERIFY(bench.window->bReadParameter(id, false));
        QStringList expected;
        for (int k = 0; k < polls; ++k)
            expected << QStringLiteral("02 22");  // a poll
        QCOMPARE(betweenReadAndFetch(bench.framesReceived(from), index), expected);
    }
};

QTEST_MAIN(tst_kelbagroup_changes)
#include "tst_kelbagroup_changes.moc"
