// The output rules and the process-data decoding of the three laser plug-ins: what the pin
// functions do to each other, which entries each output shows, the custom fields (and what the
// chart of a connected window lets the user do with the threshold they lock), and the measured
// value and status byte each layout takes from the poll's answer.
#include "../BusyWaitsProgram.h"
#include "MarkPointerDrag.h"
#include "TreeHands.h"
#include "plugins/IoLinkHobraGroup/protocol/HobraOutputRules.h"
#include "plugins/IoLinkHobraGroup/protocol/HobraProcessData.h"
#include "utils/charts/PlotMarkerBase.h"

#include <QMap>
#include <QtTest>

#include <memory>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

using namespace CorvelSensorPlugin::Core;
using namespace TestBusyWaitsSupport;

Q_DECLARE_METATYPE(HobraOutputRules::Variant)
Q_DECLARE_METATYPE(HobraProcessData::Layout)

namespace {

// What a plan leaves shown: the last word on each id.
QMap<QString, bool> finalVisibility(const HobraOutputRules::Plan& plan)
{
    QMap<QString, bool> shown;
    for (const auto& entry : plan.oVisibility)
        shown.insert(entry.first, entry.second);
    return shown;
}

QStringList shownOf(const HobraOutputRules::Plan& plan, const QStringList& ids)
{
    const QMap<QString, bool> shown = finalVisibility(plan);
    QStringList result;
    for (const QString& id : ids) {
        if (shown.value(id, false))
            result << id;
    }
    return result;
}

// The program with NSL 200-C behind a simulated master in each answer form.
struct NessaProgram
{
    QTemporaryDir files;
    Program program;
    static QStringList forms() { return {QStringLiteral("flagged"), QStringLiteral("plain")}; }

    bool bStart(QString* problem)
    {
        QStringList entries;
        for (const QString& form : forms()) {
            const QString folder = files.path() + QLatin1Char('/') + form;
            QDir().mkpath(folder);
            const QString device = SimProcess::oDeviceFileWith(QStringLiteral("nessa-laser.json"), folder, {{"answerForm", form}});
            if (device.isEmpty())
                return false;
            entries << QStringLiteral("%1=Nessa:--device %2 --model \"NSL 200-C\"").arg(form, device);
        }
        return program.bStart(entries, problem);
    }
};

// The chart's threshold of a connected NSL 200-C whose switching source the simulator holds
// (source): opened from the device tree, connected "Sensor -> PC" through the port list and the
// direction dialog, then the middle mark dragged by the pointer over the plot's whole height. A
// source of 0 (the tree's threshold locked) sends nothing and moves neither the mark nor the
// tree; another source writes the value at the release.
void vCheckTheChartsThreshold(NessaProgram& nessa, int source)
{
    Program& program = nessa.program;
    for (const QString& form : NessaProgram::forms()) {
        SimProcess& sim = program.sim(form);
        QVERIFY(bKnob(sim, QStringLiteral("set 75 0 %1").arg(source, 2, 16, QLatin1Char('0'))));
        const Row& each = row(QStringLiteral("Nessa"));
        QPointer<QMdiSubWindow> sub =
            poOpenFromDeviceTree(program.window.get(), QLatin1String(each.family), QStringLiteral("NSL 200-C"));
        QVERIFY(sub);
        QPointer<QWidget> window = sub->widget();
        QString problem;
        QVERIFY2(AllFamilies::bConnect(each, window, sim, &problem), qPrintable(problem + program.told.join(QLatin1String(" | "))));
        QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(QLatin1String(" | "))));
        const TreeHands hands = TreeHands::of(window);
        QtProperty* threshold = hands.property(QStringLiteral("SwitchingThresholdA1"));
        QVERIFY(threshold);
        QCOMPARE(threshold->isEnabled(), source != 0);
        // The threshold's line: the one mark the plot shows.
        QList<Utils::PlotMarkerBase*> shownMarks;
        for (Utils::PlotMarkerBase* mark : window->findChildren<Utils::PlotMarkerBase*>()) {
            if (mark->isVisible())
                shownMarks << mark;
        }
        QCOMPARE(shownMarks.size(), 1);
        Utils::PlotMarkerBase* line = shownMarks.first();
        QwtPlot* plot = nullptr;
        for (QWidget* up = line->parentWidget(); up && !plot; up = up->parentWidget())
            plot = qobject_cast<QwtPlot*>(up);
        QVERIFY(plot);
        const double before = line->value();
        const QString shown = threshold->valueText();
        QCOMPARE(before, threshold->valueText().toDouble());
        const int from = int(sim.oLines().size());
        // From the line up over the whole canvas.
        QVERIFY(MarkPointerDrag::bDrag(plot, before, -plot->canvas()->height(), 0.5, 6));
        const int released = int(sim.oLines().size());
        const QRegularExpression write(QStringLiteral("^RX 07 .. 24 1E 00 00 .. .. OK"));
        if (source == 0) {
            // Nothing goes out for longer than the send delay: the drag was not taken at all. The
            // polls after the release, each after its own pause on the same event loop, say that
            // time has passed however busy the machine is.
            QTest::qWait(1500);
            QTRY_VERIFY_WITH_TIMEOUT(sim.oLines().mid(released).filter(QRegularExpression(QStringLiteral("^RX "))).size() >= 12,
                                     60000);
            QVERIFY2(sim.oLines().mid(from).filter(write).isEmpty(), qPrintable(sim.oLines().mid(from).join(QLatin1String(" | "))));
            QCOMPARE(line->value(), before);
            QCOMPARE(threshold->valueText(), shown);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(sim.oLines().mid(from).filter(write).size() == 1,
                                      qPrintable(sim.oLines().mid(from).join(QLatin1String(" | "))), 15000);
            QVERIFY(bWaitWhileUpdating(30000));
            QVERIFY(line->value() > before);
            QVERIFY(threshold->valueText().toDouble() > before);
            QCOMPARE(sim.oLines().mid(from).filter(write).size(), 1);
        }
        QVERIFY(program.bCloseAll());
        program.told.clear();
    }
}

} // namespace

class tst_hobragroup_rules : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<NessaProgram> m_poNessa;

private slots:
    void cleanup()
    {
        // A case that failed half-way leaves no window connected behind it.
        if (m_poNessa) {
            QVERIFY(m_poNessa->program.bCloseAll());
            m_poNessa->program.told.clear();
        }
    }
    void cleanupTestCase() { m_poNessa.reset(); }

    // The conflicts of the pin functions, and the entries each output then shows.
    void pinFunctions_data()
    {
        QTest::addColumn<HobraOutputRules::Variant>("variant");
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<int>("pin1After");
        QTest::addColumn<int>("pin2After");
        QTest::addColumn<bool>("pin1Enabled");
        QTest::addColumn<bool>("pin2Enabled");
        QTest::addColumn<QStringList>("output1");
        QTest::addColumn<QStringList>("output2");
        const QStringList switching1{"NONCA1", "SwitchingThresholdA1", "TeachInMode1", "TEACHBUTTON1", "OnDelay1", "OffDelay1",
                                     "PNPNPN1"};
        const QStringList switching2{"NONCA2", "SwitchingThresholdA2", "TeachInMode2", "TEACHBUTTON2", "OnDelay2", "OffDelay2",
                                     "PNPNPN2"};
        const auto hobra = HobraOutputRules::Variant::Hobra;
        QTest::newRow("Hobra input 1 frees output 2") << hobra << 3 << 4 << 3 << 0 << true << false << QStringList{"InputMode1"}
                                                      << switching2;
        QTest::newRow("Hobra input 2 takes output 1") << hobra << 1 << 3 << 0 << 3 << false << true << switching1
                                                      << QStringList{"InputMode2"};
        QTest::newRow("Hobra warning outputs") << hobra << 1 << 2 << 1 << 2 << true << true
                                               << QStringList{"NONCA1", "OnDelay1", "OffDelay1", "PNPNPN1"}
                                               << QStringList{"NONCA2", "OnDelay2", "OffDelay2", "PNPNPN2"};
        QTest::newRow("Hobra analogue output 2") << hobra << 0 << 4 << 0 << 4 << false << true << switching1
                                                 << QStringList{"PNPNPN2"};
        QTest::newRow("Hobra output 2 off") << hobra << 4 << 5 << 0 << 5 << false << true << switching1 << QStringList();
        QTest::newRow("Mehlo no conflicts") << HobraOutputRules::Variant::Mehlo << 3 << 3 << 3 << 3 << true << true
                                            << QStringList{"InputMode1"} << QStringList{"InputMode2"};
        QTest::newRow("Mehlo output 2 item 5") << HobraOutputRules::Variant::Mehlo << 0 << 5 << 0 << 5 << true << true
                                               << switching1 << QStringList{"PNPNPN2"};
    }
    void pinFunctions()
    {
        QFETCH(HobraOutputRules::Variant, variant);
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        HobraOutputRules::Values values;
        values.eVariant = variant;
        values.nPinFunction1 = pin1;
        values.nPinFunction2 = pin2;
        const HobraOutputRules::Plan plan = HobraOutputRules::oPlan(values);
        QTEST(plan.nPinFunction1, "pin1After");
        QTEST(plan.nPinFunction2, "pin2After");
        QTEST(plan.bPin1Enabled, "pin1Enabled");
        QTEST(plan.bPin2Enabled, "pin2Enabled");
        QTEST(shownOf(plan, HobraOutputRules::oOutput1Ids()), "output1");
        QTEST(shownOf(plan, HobraOutputRules::oOutput2Ids()), "output2");
        // The hysteresis is never shown; the outputs' rows follow their bits only at pin function 0.
        QVERIFY(!finalVisibility(plan).value(QStringLiteral("HysteresisA1"), true));
        QCOMPARE(plan.bOutput1Switching, plan.nPinFunction1 == 0);
        QCOMPARE(plan.bOutput2Switching, plan.nPinFunction2 == 0);
    }

    // The middle mark shows the selected output's threshold while its pin function is 0.
    void middleMark_data()
    {
        QTest::addColumn<int>("pin1");
        QTest::addColumn<int>("pin2");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("mark");
        QTest::newRow("output 1") << 0 << 1 << 0 << "SwitchingThresholdA1";
        QTest::newRow("output 2") << 1 << 0 << 1 << "SwitchingThresholdA2";
        QTest::newRow("output 1 not switching") << 1 << 0 << 0 << "";
        QTest::newRow("output 2 analogue") << 0 << 4 << 1 << "";
    }
    void middleMark()
    {
        QFETCH(int, pin1);
        QFETCH(int, pin2);
        QFETCH(int, selected);
        HobraOutputRules::Values values;
        values.nPinFunction1 = pin1;
        values.nPinFunction2 = pin2;
        values.nSelectedOutput = selected;
        QTEST(HobraOutputRules::oPlan(values).oMarkThreshold, "mark");
    }

    // Custom fields: the switching source shown, the teach lock and NFC hidden (Nessa), output
    // 1's threshold editable only with a source; without them the other way round.
    void customFields_data()
    {
        QTest::addColumn<HobraOutputRules::Variant>("variant");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("source");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("thresholdEnabled");
        // Also on the chart of a connected window, in both answer forms of its master.
        QTest::addColumn<bool>("onChart");
        const auto nessa = HobraOutputRules::Variant::Nessa;
        QTest::newRow("Nessa custom, no source") << nessa << true << 0 << QStringList{"SOURCESWITCHING", "NONCA2"}
                                                 << QStringList{"TeachLoked", "NFC", "TEACHBUTTON1", "SwitchingThresholdA2"}
                                                 << false << true;
        QTest::newRow("Nessa custom, source") << nessa << true << 1 << QStringList{"SOURCESWITCHING"}
                                              << QStringList{"TeachLoked", "NFC"} << true << true;
        QTest::newRow("Nessa plain") << nessa << false << 0 << QStringList{"TeachLoked", "NFC", "TEACHBUTTON1"}
                                     << QStringList{"SOURCESWITCHING"} << true << false;
        QTest::newRow("Mehlo plain") << HobraOutputRules::Variant::Mehlo << false << 0 << QStringList{"NFC"}
                                     << QStringList{"SOURCESWITCHING"} << true << false;
    }
    void customFields()
    {
        QFETCH(HobraOutputRules::Variant, variant);
        QFETCH(bool, custom);
        QFETCH(int, source);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(bool, thresholdEnabled);
        HobraOutputRules::Values values;
        values.eVariant = variant;
        values.bCustomFields = custom;
        values.nSourceSwitching = source;
        const HobraOutputRules::Plan plan = HobraOutputRules::oPlan(values);
        const QMap<QString, bool> visibility = finalVisibility(plan);
        for (const QString& id : shown)
            QVERIFY2(visibility.value(id, false), qPrintable(id));
        for (const QString& id : hidden)
            QVERIFY2(!visibility.value(id, true), qPrintable(id));
        bool enabled = true;
        for (const auto& entry : plan.oEnabled) {
            if (entry.first == QLatin1String("SwitchingThresholdA1"))
                enabled = entry.second;
        }
        QCOMPARE(enabled, thresholdEnabled);
        QCOMPARE(plan.bMarksLockedBySource, custom && source == 0);
        QFETCH(bool, onChart);
        if (!onChart)
            return;
        if (!m_poNessa) {
            m_poNessa = std::make_unique<NessaProgram>();
            QString problem;
            QVERIFY2(m_poNessa->bStart(&problem), qPrintable(problem));
        }
        vCheckTheChartsThreshold(*m_poNessa, source);
    }

    // The test entries follow the test mode; the test result is never editable.
    void testMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("off") << 0;
        QTest::newRow("on") << 1;
    }
    void testMode()
    {
        QFETCH(int, mode);
        HobraOutputRules::Values values;
        values.nTestMode = mode;
        QMap<QString, bool> enabled;
        for (const auto& entry : HobraOutputRules::oPlan(values).oEnabled)
            enabled.insert(entry.first, entry.second);
        for (const QString& id : HobraOutputRules::oTestIds())
            QCOMPARE(enabled.value(id), mode != 0);
        QCOMPARE(enabled.value(QStringLiteral("TestE2ReadOnly"), true), false);
    }

    // The poll's answer: the value and the status byte by layout; other sizes are refused.
    void processData_data()
    {
        QTest::addColumn<HobraProcessData::Layout>("layout");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("status");
        const auto hobra = HobraProcessData::Layout::Hobra;
        QTest::newRow("Hobra 7 bytes") << hobra << QByteArray::fromHex("06 40 a2 00 00 2a 11") << true << 42 << 0x11;
        QTest::newRow("Hobra 6 bytes") << hobra << QByteArray::fromHex("05 40 a2 00 2a 11") << true << 42 << 0x11;
        QTest::newRow("Nessa") << HobraProcessData::Layout::Nessa << QByteArray::fromHex("06 40 a2 00 01 f4 a2") << true << 500
                               << 0xA2;
        QTest::newRow("Mehlo") << HobraProcessData::Layout::Mehlo << QByteArray::fromHex("06 40 a2 00 01 f4 a2") << true << 244
                               << 0xA2;
        QTest::newRow("Nessa 6 bytes") << HobraProcessData::Layout::Nessa << QByteArray::fromHex("05 40 a2 01 f4 a2") << false
                                       << 0 << 0;
        QTest::newRow("5 bytes") << hobra << QByteArray::fromHex("04 40 a2 2a 11") << false << 0 << 0;
        QTest::newRow("8 bytes") << hobra << QByteArray::fromHex("07 40 a2 00 00 00 2a 11") << true << 42 << 0x11;
        QTest::newRow("Nessa 8 bytes") << HobraProcessData::Layout::Nessa << QByteArray::fromHex("07 40 a2 00 00 01 f4 a2")
                                       << true << 500 << 0xA2;
        QTest::newRow("Mehlo 6 bytes") << HobraProcessData::Layout::Mehlo << QByteArray::fromHex("05 40 a2 01 f4 a2") << true
                                       << 244 << 0xA2;
    }
    void processData()
    {
        QFETCH(HobraProcessData::Layout, layout);
        QFETCH(QByteArray, answer);
        const HobraProcessData::Reading reading = HobraProcessData::oDecode(layout, answer);
        QTEST(reading.bValid, "valid");
        QTEST(reading.nValue, "value");
        QTEST(int(reading.nStatus), "status");
    }

    // Hobra alone shows the save state (bit 7); every layout the warnings of bits 1, 3, 4, 5, 6.
    void warningBits_data()
    {
        QTest::addColumn<HobraProcessData::Layout>("layout");
        QTest::addColumn<QList<int>>("bits");
        QTest::newRow("Hobra") << HobraProcessData::Layout::Hobra << QList<int>{7, 6, 5, 4, 3, 1};
        QTest::newRow("Nessa") << HobraProcessData::Layout::Nessa << QList<int>{6, 5, 4, 3, 1};
        QTest::newRow("Mehlo") << HobraProcessData::Layout::Mehlo << QList<int>{6, 5, 4, 3, 1};
    }
    void warningBits()
    {
        QFETCH(HobraProcessData::Layout, layout);
        QList<int> bits;
        for (const IoLinkStatusRows::Bit& bit : HobraProcessData::oWarningTable(layout))
            bits << bit.nBit;
        QTEST(bits, "bits");
    }
};

QTEST_MAIN(tst_hobragroup_rules)
#include "tst_hobragroup_rules.moc"
