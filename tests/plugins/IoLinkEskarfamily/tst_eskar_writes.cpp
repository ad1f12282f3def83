// Writing Eskar parameters. The value conversion and the service frames are checked as tables;
// everything else runs against the simulated Eskar sensor on a pseudo-terminal through the
// program's own channel and is judged by the simulator's frame log: the delayed write of an edit,
// the chart mark written at once, write-all, factory reset, tags, output-state frames, the
// write-mode icon, crossing detection-range values and refused values whose read-back fails.

#include "EskarBench.h"
#include "EskarTestSetup.h"
#include "TreeHands.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "EskarWriteConversion.h"
#include "morlix/Globals.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/session/DeviceSession.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Prompt.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

using CorvelSensorPlugin::Core::IoLinkServiceFrames;
using CorvelSensorPlugin::Core::EskarWriteConversion;
using EskarTest::Bench;
using Kind = EskarWriteConversion::Kind;

namespace {

QString hex(const std::string& frame)
{
    return QString::fromLatin1(QByteArray(frame.data(), int(frame.size())).toHex(' ').toUpper());
}

// The index of a logged write frame ("count 24 index-low index-high sub value ...").
int writtenIndex(const QString& frame)
{
    const QStringList bytes = frame.split(QLatin1Char(' '));
    return bytes.size() > 3 ? bytes.at(2).toInt(nullptr, 16) | bytes.at(3).toInt(nullptr, 16) << 8 : -1;
}

} // namespace

class TestEskarWrites : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { EskarTest::vPrepareEskarTests(&prompts); }
    void init() { prompts.clear(); }

    void conversion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("lockBits");
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<QVariant>("shown");  // invalid: the property keeps the edited value

        const int d = int(Kind::Double), e = int(Kind::Enum), b = int(Kind::Bool);
        QTest::newRow("threshold in um, cut") << d << "LowerThresholdA1" << QVariant(12.3456) << 0 << qint64(12345) << QVariant();
        QTest::newRow("decimal input keeps its unit") << d << "HysteresisA1" << QVariant(4.35) << 0 << qint64(4350) << QVariant();
        QTest::newRow("raised to the lowest") << d << "Offset" << QVariant(-2000000.0) << 0 << qint64(-999999000) << QVariant(-999999.0);
        QTest::newRow("desired below minimum") << d << "DesiredValue" << QVariant(10.7) << 0 << qint64(50000) << QVariant(50.0);
        QTest::newRow("desired zero") << d << "DesiredValue" << QVariant(0.0) << 0 << qint64(0) << QVariant(0.0);
        QTest::newRow("near below range") << d << "DetectionRangeNear" << QVariant(20.0) << 0 << qint64(0) << QVariant(0.0);
        QTest::newRow("far beyond range") << d << "DetectionRangeFar" << QVariant(700.5) << 0 << qint64(30000) << QVariant(30000.0);
        QTest::newRow("far in mm, unscaled") << d << "DetectionRangeFar" << QVariant(500.7) << 0 << qint64(500) << QVariant();
        QTest::newRow("sensitivity code") << e << "Sensitivity" << QVariant(2) << 0 << qint64(4) << QVariant();
        QTest::newRow("error warning code") << e << "ErrorWarning3" << QVariant(7) << 0 << qint64(17) << QVariant();
        QTest::newRow("unknown error warning") << e << "ErrorWarning1" << QVariant(14) << 0 << qint64(0) << QVariant();
        QTest::newRow("pin three") << e << "PinFunctionA3" << QVariant(1) << 0 << qint64(4) << QVariant();
        QTest::newRow("device language") << e << "LanguageDevice" << QVariant(2) << 0 << qint64(5) << QVariant();
        QTest::newRow("simulated too close") << e << "SimulationDistanceValue" << QVariant(1) << 0
                                             << qint64(qint32(0x80000008u)) << QVariant();
        QTest::newRow("simulated no data") << e << "SimulationDistanceValue" << QVariant(3) << 0
                                           << qint64(qint32(0x80000004u)) << QVariant();
        QTest::newRow("teach lock set") << b << "TeachLoked" << QVariant(true) << 9 << qint64(13) << QVariant();
        QTest::newRow("teach lock, bit 4 dropped") << b << "TeachLoked" << QVariant(true) << 17 << qint64(5) << QVariant();
        QTest::newRow("teach lock cleared") << e << "TeachLoked" << QVariant(0) << 15 << qint64(11) << QVariant();
        QTest::newRow("no jump maximum") << b << "SSC1JumpHeightMaxNoLimit" << QVariant(false) << 0
                                         << qint64(0xFFFFFFFFLL) << QVariant();
        QTest::newRow("teach button") << int(Kind::Button) << "TEACHBUTTON13" << QVariant(QString()) << 0 << qint64(2) << QVariant();
        QTest::newRow("analogue teach without output") << e << "analogTeachMode" << QVariant(1) << 0 << qint64(0) << QVariant();
    }

    void conversion()
    {
        QFETCH(int, kind);
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(int, lockBits);
        QFETCH(qint64, sent);
        QFETCH(QVariant, shown);
        EskarWriteConversion::Context context;
        context.nTeachLockBits = lockBits;
        context.dMeasuringMinimum = 50.0;
        context.dMeasuringMaximum = 660.0;
        const EskarWriteConversion::Result result = EskarWriteConversion::oConvert(Kind(kind), id, value, context);
        QVERIFY(result.bSend);
        QCOMPARE(result.nValue, sent);
        QCOMPARE(result.bShow, shown.isValid());
        if (shown.isValid())
            QCOMPARE(result.dShown, shown.toDouble());
    }

    void conversionSideEffects()
    {
        EskarWriteConversion::Context context;
        context.dJumpMinimum = 0.5;
        context.dJumpMaximum = 400.0;
        // The "no limit" switch hides or re-limits its height.
        EskarWriteConversion::Result result =
            EskarWriteConversion::oConvert(Kind::Enum, QStringLiteral("SSC2JumpHeightMinNoLimit"), 1, context);
        QCOMPARE(result.oDependent, QStringLiteral("SSC2JumpHeightMin"));
        QCOMPARE(result.nDependentVisible, 1);
        QCOMPARE(result.nDependentLimit, -1);
        QCOMPARE(result.dDependentLimit, 0.5);
        QCOMPARE(result.nValue, qint64(500));
        result = EskarWriteConversion::oConvert(Kind::Enum, QStringLiteral("SSC1JumpHeightMaxNoLimit"), 0, context);
        QCOMPARE(result.nDependentVisible, 0);
        QCOMPARE(result.nDependentLimit, 0);
        // A jump height beyond the model's limit takes the limit as its maximum.
        result = EskarWriteConversion::oConvert(Kind::Double, QStringLiteral("SSC1JumpHeightMax"), 500.0, context);
        QCOMPARE(result.nLimit, 1);
        QCOMPARE(result.dLimit, 400.0);
        QCOMPARE(result.nValue, qint64(400000));
        result = EskarWriteConversion::oConvert(Kind::Enum, QStringLiteral("HysteresisMode2"), 0, context);
        QCOMPARE(result.oDependent, QStringLiteral("HysteresisA2"));
        QCOMPARE(result.nDependentVisible, 0);
        // Texts never become numbers.
        QVERIFY(!EskarWriteConversion::oConvert(Kind::Text, QStringLiteral("SensorNumberReadOnly"), QString("x"), context)
                     .bSend);
    }

    void serviceFrames()
    {
        QCOMPARE(hex(IoLinkServiceFrames::oFactoryResetFrame()), QStringLiteral("06 6B 24 02 00 00 82"));
        QCOMPARE(hex(IoLinkServiceFrames::oTagPrepareFrame()), QStringLiteral("02 52 25"));
        QCOMPARE(hex(IoLinkServiceFrames::oCheckStateCommitFrame()), QStringLiteral("06 4C 24 00 00 01 98"));
        const std::string state = IoLinkServiceFrames::oCheckStateFrame(5);
        QCOMPARE(int(state.size()), 4);
        QCOMPARE(hex(state).mid(6), QStringLiteral("23 05"));

        // "ABC" into the location tag: the text, zero-filled to 32 bytes, under index 0x1A.
        const std::string tag = IoLinkServiceFrames::oTagFrame(QStringLiteral("LocationTag"), QStringLiteral("ABC"));
        QCOMPARE(int(tag.size()), 38);
        QCOMPARE(hex(tag), QStringLiteral("25 4C 24 1A 00 00 41 42 43 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                          "00 00 00 00 00 00 00 00 00 00 00 00"));
        QCOMPARE(hex(tag.substr(0, 3)), QStringLiteral("25 4C 24"));
        QCOMPARE(quint8(IoLinkServiceFrames::oTagFrame(QStringLiteral("FunctionTag"), QString()).at(3)), quint8(0x19));
        QCOMPARE(quint8(IoLinkServiceFrames::oTagFrame(QStringLiteral("AppSpecificTag"), QString()).at(3)), quint8(0x18));

        // 32 bytes fit; 16 two-byte characters and one more do not, and nothing is cut.
        const QString twoByte(16, QChar(0x00E9));
        QVERIFY(!IoLinkServiceFrames::oTagFrame(QStringLiteral("FunctionTag"), twoByte).empty());
        QString error;
        QVERIFY(IoLinkServiceFrames::oTagFrame(QStringLiteral("FunctionTag"), twoByte + QLatin1Char('x'), &error).empty());
        QVERIFY(error.contains(QStringLiteral("33 bytes")));
        QVERIFY(IoLinkServiceFrames::oTagFrame(QStringLiteral("SensorNumberReadOnly"), QStringLiteral("x")).empty());
    }

    // The edit: LowerThresholdA1 (61;0;9) = 12.3456 goes out after the send delay; a
    // dragged middle mark writes SwitchingThresholdA1 at once.
    void editIsDelayedAndDraggedMarkIsNot()
    {
        Bench bench;
        QVERIFY2(bConnected(bench), qPrintable(prompts.join(QLatin1Char('|'))));
        QTimer* delay = bench.window->poSendDelayTimer();

        int before = bench.writes().size();
        QElapsedTimer clock;
        clock.start();
        bench.vEdit("LowerThresholdA1", 12.3456);
        QVERIFY(delay->isActive());
        QCOMPARE(bench.writes().size(), before);
        QTRY_COMPARE(bench.writes().size(), before + 1);
        QVERIFY(clock.elapsed() >= delay->interval());
        QVERIFY(bench.process.oLines(QStringLiteral("RX 09 61 24 3D 00 00 00 00 30 39 OK")).size() == 1);

        before = bench.writes().size();
        // The live data is on after a drag, also when it was off before.
        QMetaObject::invokeMethod(bench.window.get(), "enableStatusChecking", Q_ARG(bool, false));
        bench.window->form()->actionEnable_live_data->setChecked(false);
        emit bench.window->poThresholdWidget(0)->emitValueChanged(2u, 321.5);
        // Written inside the drag's handling: no delay pending afterwards.
        QVERIFY(!delay->isActive());
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 321.5);
        QTRY_COMPARE(bench.writes().size(), before + 1);
        QCOMPARE(bench.writes().last(), QStringLiteral("09 24 6C 00 00 00 04 E7 DC"));
        QTRY_VERIFY(bench.window->form()->actionEnable_live_data->isChecked());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // Values typed into the tree's own editors: the session holds each edit (the tree shows it, the
    // sensor has it not yet) until its send delay has run out, then it is written once, with the
    // value typed last.
    void typedEditsAreHeldByTheSessionAndWrittenOnce()
    {
        Bench bench;
        QVERIFY2(bConnected(bench), qPrintable(prompts.join(QLatin1Char('|'))));
        bench.window->resize(1200, 900);
        bench.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
        CorvelSensorPlugin::Core::DeviceSession* session = bench.window->session();
        QTimer* delay = bench.window->poSendDelayTimer();
        QCOMPARE(delay, session->poSendDelayTimer());
        TreeHands hands = TreeHands::of(bench.window.get());
        const auto typeInto = [&hands](const QString& id, const QString& text) {
            QWidget* editor = hands.open(id);
            if (!editor)
                return false;
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
                spin->selectAll();
            else if (auto* line = editor->findChild<QLineEdit*>())
                line->selectAll();
            return hands.type(id, text);
        };
        const QString point = QStringLiteral("SwitchingThresholdA1");
        const QString frame = QStringLiteral("09 24 6C 00 00 00 04 E7 DC");
        const QString hysteresis = QStringLiteral("HysteresisA1");
        // A delay longer than any wait below: what the session holds meanwhile can be looked at.
        const int interval = delay->interval();
        delay->setInterval(600000);
        QVERIFY2(typeInto(point, QStringLiteral("321.5")), qPrintable(hands.problem()));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 321.5);
        QVERIFY(delay->isActive());
        QVERIFY(session->bEditsPending());
        QVERIFY(bench.window->bEditWaits(point));
        QVERIFY(!bench.window->bEditWaits(hysteresis));
        QVERIFY(!bench.writes().contains(frame));
        // The delay runs out on the session's own timer: the edit goes out once.
        delay->start(interval);
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().contains(frame), 30000);
        QVERIFY(!session->bEditsPending());
        QVERIFY(!bench.window->bEditWaits(point));
        // A later edit's write comes after it; the first one is not written again.
        const int before = bench.writes().size();
        QVERIFY2(typeInto(hysteresis, QStringLiteral("5")), qPrintable(hands.problem()));
        QVERIFY(bench.window->bEditWaits(hysteresis));
        QTRY_VERIFY_WITH_TIMEOUT(bench.writes().size() > before && !session->bEditsPending(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!delay->isActive() && !bench.window->bEditWaits(hysteresis), 30000);
        QCOMPARE(bench.writes().count(frame), 1);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

    // Write-all sends the value parameters and the tags of the tree in the address map's order,
    // never texts, buttons, read-only values or the skipped switches; live data comes back.
    // Connected "PC -> Sensor": what the tree holds (here an edit made offline) is written, then
    // the live data starts.
    void connectPcToSensorWritesTheTree()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vEdit("LowerThresholdA1", 12.3456);
        bench.window->nDirection = 2;
        bench.vConnect();
        QVERIFY2(bench.window->isOnline(), qPrintable(prompts.join(QLatin1Char('|'))));
        QVERIFY(prompts.contains(QStringLiteral("Sensor settings will be overwritten with the ones from PC")));
        QCOMPARE(bench.process.oLines(QStringLiteral("RX 09 61 24 3D 00 00 00 00 30 39 OK")).size(), 1);
        QVERIFY(bench.window->bLiveData());
        QTRY_VERIFY_WITH_TIMEOUT(bench.process.oLines(QStringLiteral("RX 02 70 22")).size() > 20, 10000);
    }

    void writeAllSendsOnlyWhatItShould()
    {
        Bench bench;
        QVERIFY2(bConnected(bench), qPrintable(prompts.join(QLatin1Char('|'))));
        auto* window = bench.window.get();
        auto* d = window->data();
        QVERIFY(window->form()->actionEnable_live_data->isChecked());

        static const char* const skipped[] = {"ReadOnly", "InputMode", "RESETBUTTON", "LaserClass", "TEACHBUTTON",
                                              "DesiredBUTTON", "TEACHREFERENCEBUTTON", "JumpHeightMinNoLimit",
                                              "JumpHeightMaxNoLimit"};
        QList<int> expected;
        QSet<int> never;
        for (auto it = window->addressMap().constBegin(); it != window->addressMap().constEnd(); ++it) {
            const int index = it.value().section(QLatin1Char(';'), 0, 0).toInt();
            QtProperty* property = window->poFindSubProperty(d->poRootProperty, it.key().toStdString());
            const auto* address = window->poAddress(it.key());
            bool send = property != nullptr && address && !address->bReadOnly;
            for (const char* part : skipped)
                send = send && !it.key().contains(QLatin1String(part));
            if (send && property->propertyManager() != d->poBoolManager && property->propertyManager() != d->poIntManager
                && property->propertyManager() != d->poDoubleManager && property->propertyManager() != d->poEnumManager)
                send = IoLinkServiceFrames::bIsTag(it.key());
            if (send && it.key() == QLatin1String("Bluetooth"))
                send = window->oModelOptions().bBluetooth;
            if (send)
                expected << index;
            else
                never << index;
        }
        QVERIFY(expected.contains(24) && expected.contains(25) && expected.contains(26));
        QVERIFY(never.contains(80));   // LaserClass
        QVERIFY(never.contains(113));  // TEACHBUTTON1
        QVERIFY(never.contains(21));   // SerialNumberReadOnly
        QVERIFY(never.contains(178));  // CrashCounter, the sensor's own count

        // Two parameters the sensor refuses (the characteristic and the analogue mode).
        QVERIFY(expected.contains(101) && expected.contains(134));
        QVERIFY(bench.bCommand("writeerror 101 0 17"));
        QVERIFY(bench.bCommand("writeerror 134 0 17"));
        const int before = bench.writes().size();
        window->vWriteAllSettings(true);
        QTRY_COMPARE(bench.writes().size(), before + expected.size());
        QList<int> written;
        for (const QString& frame : bench.writes().mid(before))
            written << writtenIndex(frame);
        QCOMPARE(written, expected);
        // A tag goes out as its 32-byte field.
        for (const QString& frame : bench.writes().mid(before))
            if (writtenIndex(frame) == 25)
                QCOMPARE(frame.split(' ').size(), 38 - 1);
        // The refusals come as one message.
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QStringLiteral("Not every parameter was written")));
        QCOMPARE(prompts.first().count(QStringLiteral("The sensor refused")), 2);
        QVERIFY(window->form()->actionEnable_live_data->isChecked());
        QVERIFY(window->form()->actionWritePermanent->isChecked());
    }

    void factoryResetThenReadsAll()
    {
        Bench bench;
        // LowerThresholdA1 at 100 mm.
        QVERIFY2(bConnected(bench, {"set 61 0 00 01 86 A0"}), qPrintable(prompts.join(QLatin1Char('|'))));
        QCOMPARE(bench.doubleValue("LowerThresholdA1"), 100.0);

        const int lines = bench.process.oLines().size();
        QVERIFY(bench.window->bFactoryReset());
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
        // The simulated sensor is back at its defaults, and the tree shows them.
        QCOMPARE(bench.doubleValue("LowerThresholdA1"), 200.0);
        QTRY_VERIFY(bench.process.oLines().size() > lines);
        const QStringList after = bench.process.oLines().mid(lines);
        const int reset = after.indexOf(QStringLiteral("RX 06 6B 24 02 00 00 82 OK"));
        QVERIFY(reset >= 0);
        QVERIFY(after.mid(reset).contains(QStringLiteral("RESET")));
        int reads = 0;
        for (const QString& line : after.mid(reset))
            reads += line.startsWith(QLatin1String("RX 05 ")) && line.contains(QLatin1String(" 26 ")) ? 1 : 0;
        QVERIFY2(reads >= 50, qPrintable(QString::number(reads)));
        QVERIFY(bench.window->form()->actionEnable_live_data->isChecked());
    }

    void tagsAreWrittenWhole()
    {
        Bench bench;
        QVERIFY2(bConnected(bench), qPrintable(prompts.join(QLatin1Char('|'))));
        auto* window = bench.window.get();
        auto* d = window->data();
        QtProperty* tag = bench.property("LocationTag");
        QVERIFY(tag);
        auto* strings = static_cast<QtStringPropertyManager*>(tag->propertyManager());
        const QList<QtBrowserItem*> items = d->poPropertyBrowser->items(tag);
        QVERIFY(!items.isEmpty());
        d->poPropertyBrowser->setCurrentItem(items.first());

        int before = bench.writes().size();
        window->textEdited(QStringLiteral("ABC"));
        window->vTextEditFinished();
        QCOMPARE(strings->value(tag), QStringLiteral("ABC"));
        QTRY_COMPARE(bench.writes().size(), before + 1);
        QCOMPARE(bench.writes().last(),
                 QStringLiteral("25 24 1A 00 00 41 42 43") + QStringLiteral(" 00").repeated(29));
        QVERIFY(bench.process.oLines(QStringLiteral("RX 02 52 25 OK")).size() >= 1);
        QVERIFY(window->bReadParameter(QStringLiteral("LocationTag"), false));
        QCOMPARE(strings->value(tag), QStringLiteral("ABC"));
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));

        // 20 characters, 40 bytes: refused, the tag keeps its text, nothing goes out.
        before = bench.writes().size();
        window->textEdited(QString(20, QChar(0x00FC)));
        window->vTextEditFinished();
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(QStringLiteral("40 bytes")), qPrintable(prompts.first()));
        QCOMPARE(strings->value(tag), QStringLiteral("ABC"));
        // A later write shows that nothing came in between.
        window->vSendCheckStateFrames(3);
        QTRY_VERIFY(bench.process.oLines(QStringLiteral("RX 06 4C 24 00 00 01 98 OK")).size() == 1);
        QCOMPARE(bench.writes().size(), before + 1);
        QCOMPARE(bench.process.oLines(QStringLiteral("RX 03 ")).filter(QStringLiteral(" 23 03 OK")).size(), 1);
        QCOMPARE(prompts.size(), 1);
    }

    // Clicks on the process-data dock: only the output rows' boxes send the output byte (laser
    // row inverted, bits 1, 3 and 4), each row shows its state; offline only the texts change.
    void outputRowsSendTheOutputByte()
    {
        using Rows = CorvelSensorPlugin::Core::ChartSensorWindow;
        Bench bench;
        QVERIFY2(bConnected(bench), qPrintable(prompts.join(QLatin1Char('|'))));
        auto* window = bench.window.get();
        QTreeWidgetItem* laser = window->poProcessDataItem(Rows::kFirstOutputRow);
        QVERIFY(laser);
        QTreeWidget* tree = laser->treeWidget();
        const auto bytesSent = [&bench]() {
            QStringList bytes;
            for (const QString& line : bench.process.oLines(QStringLiteral("RX 03 "))) {
                if (line.section(QLatin1Char(' '), 3, 3) == QLatin1String("23"))
                    bytes.append(line.section(QLatin1Char(' '), 4, 4));
            }
            return bytes;
        };
        const struct
        {
            int nRow;
            int nColumn;
            bool bTick;
            const char* pcSent;  // the bytes sent so far
        } kClicks[] = {
            {Rows::kFirstStatusRow, 2, true, ""},       // a status row
            {Rows::kFirstOutputRow + 1, 3, true, ""},   // the text column: ticked, not sent
            {Rows::kFirstOutputRow, 2, false, "03"},    // laser off
            {Rows::kFirstOutputRow + 3, 2, true, "03 13"},
            {Rows::kFirstOutputRow, 2, true, "03 13 12"},
        };
        for (const auto& click : kClicks) {
            QTreeWidgetItem* item = window->poProcessDataItem(click.nRow);
            QVERIFY(item);
            item->setCheckState(2, click.bTick ? Qt::Checked : Qt::Unchecked);
            emit tree->itemClicked(item, click.nColumn);
            const QStringList expected = QString::fromLatin1(click.pcSent).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QTRY_COMPARE(bytesSent(), expected);
        }
        QCOMPARE(laser->text(3), QStringLiteral("On"));
        QCOMPARE(window->poProcessDataItem(Rows::kFirstOutputRow + 3)->text(3), QStringLiteral("On"));
        QCOMPARE(window->poProcessDataItem(Rows::kFirstOutputRow + 1)->text(3), QStringLiteral("On"));
        QCOMPARE(window->poProcessDataItem(Rows::kFirstOutputRow + 2)->text(3), QStringLiteral("Off"));
        QCOMPARE(bench.process.oLines(QStringLiteral("RX 06 4C 24 00 00 01 98 OK")).size(), 3);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));

        window->data()->poPortCombo->setCurrentIndex(0);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Q_ARG(int, 0));
        QVERIFY(!window->isOnline());
        laser->setCheckState(2, Qt::Unchecked);
        emit tree->itemClicked(laser, 2);
        QCOMPARE(laser->text(3), QStringLiteral("Off"));
        QCOMPARE(bytesSent().size(), 3);
    }

    // A value the sensor refuses and then cannot read back returns to the value last read.
    void refusedValueWithFailedReadBackIsRestored()
    {
        Bench bench;
        // HysteresisA1 kept in two bytes: the four-byte write is refused as too long.
        QVERIFY2(bConnected(bench, {"set 63 0 07 D0"}), qPrintable(prompts.join(QLatin1Char('|'))));
        const double read = bench.doubleValue("HysteresisA1");
        QVERIFY(read != 5.0);
        QVERIFY(bench.bCommand("readerror 63 0 20 3"));
        const int before = bench.writes().size();
        bench.vEdit("HysteresisA1", 5.0);
        QTRY_COMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(QStringLiteral("refused")), qPrintable(prompts.first()));
        QVERIFY2(prompts.first().contains(QStringLiteral("could not be read back")), qPrintable(prompts.first()));
        QCOMPARE(bench.doubleValue("HysteresisA1"), read);
        QCOMPARE(bench.writes().mid(before), QStringList{QStringLiteral("09 24 3F 00 00 00 00 13 88")});
    }

    // A refused write is reported and read back however the master tells the refusal: in its
    // write result (0x25), in the fetch after the write, or both.
    void refusalConventions_data()
    {
        QTest::addColumn<QString>("convention");
        QTest::addColumn<QString>("code");
        for (const char* convention : {"both", "result", "fetch"})
            for (const char* code : {"23", "41"})
                QTest::newRow(qPrintable(QStringLiteral("%1, 80 %2").arg(convention, code)))
                    << QString::fromLatin1(convention) << QString::fromLatin1(code);
    }
    void refusalConventions()
    {
        QFETCH(QString, convention);
        QFETCH(QString, code);
        Bench bench;
        QVERIFY2(bConnected(bench, {"refusal " + convention}), qPrintable(prompts.join(QLatin1Char('|'))));
        const double held = bench.doubleValue("HysteresisA1");
        QVERIFY(held != 5.0);
        QVERIFY(bench.bCommand(QStringLiteral("writeerror 63 0 %1").arg(code).toLatin1()));
        const int before = bench.writes().size();
        bench.vEdit("HysteresisA1", 5.0);
        QTRY_COMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(QStringLiteral("refused")), qPrintable(prompts.first()));
        QVERIFY2(prompts.first().contains(QStringLiteral("80 ") + code.toUpper()), qPrintable(prompts.first()));
        QTRY_COMPARE(bench.doubleValue("HysteresisA1"), held);
        QCOMPARE(bench.writes().mid(before), QStringList{QStringLiteral("09 24 3F 00 00 00 00 13 88")});
        // The master's write result was asked for.
        QVERIFY(!bench.process.oLines(QStringLiteral("RX 02 52 25 OK")).isEmpty());
    }

    // Crossing detection-range values are put back and never sent; outside write mode the
    // write action flashes and nothing is sent.
    void keptEdits()
    {
        Bench bench;
        QVERIFY2(bConnected(bench), qPrintable(prompts.join(QLatin1Char('|'))));
        auto* window = bench.window.get();
        QTimer* delay = window->poSendDelayTimer();
        const double near = bench.doubleValue("DetectionRangeNear");
        bench.vSetRange("DetectionRangeNear", 0.0, 70000.0);
        bench.vEdit("DetectionRangeNear", 30000.0);
        QCOMPARE(bench.doubleValue("DetectionRangeNear"), near);
        QVERIFY(!delay->isActive());

        window->form()->actionWritePermanent->setChecked(false);
        const int before = bench.writes().size();
        bench.vEdit("HysteresisA2", 3.0);
        QTRY_COMPARE(window->oWriteModeIcon(), QStringLiteral(":/icons/icons/schreiben2cerc.svg"));
        QTRY_COMPARE(window->oWriteModeIcon(), QStringLiteral(":/icons/icons/schreiben.svg"));
        QCOMPARE(bench.doubleValue("HysteresisA2"), 3.0);

        // Back in write mode the next edit is written, and only it.
        window->form()->actionWritePermanent->setChecked(true);
        bench.vEdit("HysteresisA2", 4.0);
        QTRY_COMPARE(bench.writes().size(), before + 1);
        QCOMPARE(bench.writes().last(), QStringLiteral("09 24 40 00 00 00 00 0F A0"));
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
    }

private:
    // The simulated sensor, started with commands, connected "Sensor -> PC"; true once the
    // connect phase has ended (the chart tool bar comes on), from when on edits are written.
    static bool bConnected(Bench& bench, const QStringList& commands = QStringList())
    {
        if (!bench.bStart(commands))
            return false;
        bench.vConnect();
        return bench.window->isOnline()
               && QTest::qWaitFor([&bench]() { return bench.window->form()->chartToolbar->isEnabled(); }, 30000);
    }

    QStringList prompts;
};

QTEST_MAIN(TestEskarWrites)
#include "tst_eskar_writes.moc"
