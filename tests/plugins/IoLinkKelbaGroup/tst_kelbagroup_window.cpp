// The Kelba, Lumma and Marvo windows offscreen: built with one plug-in's entry points, this
// program tests that plug-in's window (the table `expected` says what differs) from its
// catalogue and against its simulated sensor on a pseudo-terminal: the tree with its hidden
// entries and German texts, identification with the model's ranges, refused sensors, confirmed
// and refused writes, "PC -> Sensor", the output byte, error answers and the factory reset.
#include "DoublesShown.h"
#include "KelbaGroupBench.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QComboBox>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QtTest>
#include <qwt_plot.h>

using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

// What the three plug-ins' windows and simulated sensors differ in.
struct Expected
{
    const char* pcSensor;        // catalogue name
    const char* pcDevice;        // simulated device file
    const char* pcProduct;       // its product name
    const char* pcVariant4;      // its variant whose product name ends in "4"
    bool bVariant4Refused;
    double dMaxRange;            // of the simulated model
    int nErrorWarnings;          // choices left for the simulated model
    QStringList oHidden;         // entries the family hides
    bool bPrintAction;
    const char* pcThresholdWrite;  // 300 to the switching point (index 0x41)
    int nRow11Byte;              // rows 10 and 11 ticked
    bool bTagNotReadyText;       // a tag answered 16 01 is a failed read
};

const Expected& expected()
{
    static const QMap<QString, Expected> table{
        {"IoLinkKelbafamily",
         {"Kelba 100", "kelba-ultrasonic.json", "KLB100", "KLB134", false, 1000.0, 15, {"TeachLoked", "AnalogMode"},
          false, "07 24 41 00 00 01 2C", 0x00, false}},
        {"IoLinkLummafamily",
         {"Lumma 120", "lumma-ultrasonic.json", "LMU-120", "LMU-124", true, 1200.0, 15, {}, true,
          "07 24 41 00 00 01 2C", 0x02, false}},
        {"IoLinkMarvofamily",
         {"Marvo 190", "marvo-ultrasonic.json", "MRV-190", "MRV-194", true, 1900.0, 14,
          {"MultiplexAddress", "MultiplexDevices"}, false, "09 24 41 00 00 00 00 01 2C", 0x02, true}}};
    return *table.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
}

class TestWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    using SensorWindow::updateCheckState;
    // A catalogue size the frames do not carry, put into the window's address.
    void vSetFrameSize(const QString& id, int size)
    {
        CorvelSensorPlugin::Core::ParameterAddress address =
            poAddress(id) ? *poAddress(id) : CorvelSensorPlugin::Core::ParameterAddress();
        address.nSize = size;
        vSetAddress(id, address);
    }
};

struct Bench : KelbaGroupBench<TestWindow>
{
    QVariant value(const char* id) const { return tree().oValue(property(id)); }
};

} // namespace

class tst_kelbagroup_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }
    void cleanup() { Morlix::Globals::setLanguage("en"); }

    // The built plug-in loads with every symbol resolved and shows only its entry points, under
    // its own name.
    void pluginLoads()
    {
        const QString name = QString::fromLatin1(pcVarnholtKalvioPluginName());
        QLibrary library(qEnvironmentVariable("KALVIO_BIN_DIR") + QLatin1Char('/') + name + QStringLiteral(".so"));
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        using Text = const char* (*)();
        const auto text = [&](const char* symbol) {
            auto function = reinterpret_cast<Text>(library.resolve(symbol));
            return function ? QString::fromLatin1(function()) : QString();
        };
        QCOMPARE(text("pcVarnholtKalvioPluginName"), name);
        QCOMPARE(text("pcCommunicationType"), QStringLiteral("SERIAL"));
        QVERIFY(library.resolve("poGetInterfaceInstance"));
        QVERIFY(!library.resolve("_ZN18CorvelSensorPlugin4Core12SensorWindow15bIdentifySensorEv"));
    }

    // Offline from the catalogue: the categories, one address per entry, hidden entries built but
    // not shown (their addresses kept), the family's hidden entries and print action, and German texts.
    void opensFromCatalogue()
    {
        PromptScript prompts;
        TestWindow window(KelbaGroupCase::oSensor());
        QStringList shown;
        for (QtProperty* category : window.data()->poRootProperty->subProperties())
            shown << category->propertyId();
        QCOMPARE(shown, (QStringList{"Identification", "Measurement", "PinFunction", "Output1Settings",
                                     "Output2Settings", "WarningSettings", "ServiceSettings"}));
        const PropertyAccess tree(&window);
        QVERIFY(!tree.poProperty(QStringLiteral("MasterCommand")));
        QVERIFY(window.addressMap().contains(QStringLiteral("MasterCommand")));
        QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("MasterCommand")));
        // Every entry has its own address on the sensor.
        QHash<QString, QString> owners;  // "index;sub-index" of the address text "index;sub-index;size"
        for (auto it = window.addressMap().cbegin(); it != window.addressMap().cend(); ++it) {
            const QString address = it.value().section(QLatin1Char(';'), 0, 1);
            QVERIFY2(!owners.contains(address), qPrintable(owners.value(address) + " and " + it.key() + " at " + address));
            owners.insert(address, it.key());
        }
        for (const QString& id : expected().oHidden) {
            QtProperty* property = tree.poProperty(id);
            QVERIFY2(property, qPrintable(id));
            QVERIFY2(window.data()->poPropertyBrowser->items(property).isEmpty()
                         || !window.data()->poPropertyBrowser->isItemVisible(
                             window.data()->poPropertyBrowser->items(property).first()),
                     qPrintable(id));
        }
        QCOMPARE(window.form()->actionPrint_chart_view->isVisible(), expected().bPrintAction);
        // The two "readonly" defaults of an int: absent is editable, yet spared by re-enabling.
        QtProperty* hours = tree.poProperty(QStringLiteral("OperatingHoursReadOnly"));
        QVERIFY(hours->isEnabled());
        QCOMPARE(hours->statusTip(), QStringLiteral("readOnly"));
        QCOMPARE(window.nProcessDataItemCount(), 15);
        QCOMPARE(window.poProcessDataItem(10)->checkState(2), Qt::Checked);
        // The catalogue's numbers show whole millimetres ("400", not "400.00").
        QVERIFY2(shownWithDecimals(&window).isEmpty(), qPrintable(shownWithDecimals(&window).join(" | ")));
        QCOMPARE(tree.poProperty(QStringLiteral("MesurementUnit"))->propertyName(), QStringLiteral("Measurement unit"));
        // Rows 6 and 7 name the error/warning sources chosen (the sensor's choice 0 until read).
        QCOMPARE(window.poProcessDataItem(6)->toolTip(0), QStringLiteral("None"));
        QCOMPARE(window.poProcessDataItem(7)->toolTip(0), QStringLiteral("None"));
        QCOMPARE(window.poProcessDataItem(8)->toolTip(0), QStringLiteral("None"));
        QCOMPARE(window.poProcessDataItem(9)->toolTip(0), QStringLiteral("None"));

        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(tree.poProperty(QStringLiteral("MesurementUnit"))->propertyName(), QStringLiteral("Maßeinheit"));
        QCOMPARE(tree.poProperty(QStringLiteral("Output1Settings"))->propertyName(), QStringLiteral("Ausgang 1"));
        QCOMPARE(window.data()->poEnumManager->enumNames(tree.poProperty(QStringLiteral("ErrorWarning1"))).at(1),
                 QStringLiteral("Temperatur zu hoch"));
        QVERIFY(window.poProcessDataItem(0)->text(0).startsWith(QStringLiteral("Abstand")));
        QCOMPARE(window.poProcessDataItem(6)->toolTip(0), QStringLiteral("Keine"));
        QCOMPARE(window.poProcessDataItem(9)->toolTip(0), QStringLiteral("Keine"));
        QCOMPARE(tree.poProperty(QStringLiteral("ErrorWarning4"))->propertyName(), QStringLiteral("Verschmutzungswarnung"));
        QVERIFY(prompts.requests.isEmpty());
    }

    // "Sensor -> PC": identified, the model's ranges applied (its error/warning choices cut) and
    // the tree read from the sensor.
    void sensorToPcIdentifiesAndReads()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY2(kelbaGroupWarnings(prompts).isEmpty(), qPrintable(kelbaGroupWarnings(prompts).join(QLatin1Char('|'))));
        QCOMPARE(bench.window->oIdentityAnswer(), QString::fromLatin1(expected().pcProduct));
        QVERIFY(bench.window->oModel().bFound);
        QtProperty* threshold = bench.property("SwitchingThresholdA1");
        QCOMPARE(bench.window->data()->poDoubleManager->maximum(threshold), expected().dMaxRange);
        // The device holds the middle of the range plus 50 mm.
        QCOMPARE(bench.value("SwitchingThresholdA1").toDouble(), expected().dMaxRange / 2 + 50);
        QCOMPARE(bench.value("SerialNumberReadOnly").toString(), QStringLiteral("23051234"));
        QCOMPARE(bench.value("OperatingHoursReadOnly").toInt(), 1234);
        QCOMPARE(bench.window->data()->poEnumManager->enumNames(bench.property("ErrorWarning1")).size(),
                 expected().nErrorWarnings);
        QVERIFY(bench.window->form()->sensorOperationsToolbar->isEnabled());
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 2);
        // A picture of the connected window for a look by eye, when a folder is given.
        QVERIFY(bench.bSaveShot("connected"));
    }

    // A sensor of another type, or the "...4" variant where the family refuses it: the mismatch
    // warning, and the window stays offline.
    void refusedSensors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("refused");
        QTest::newRow("foreign product name")
            << QStringList{"--set", "18:0=" + hexText(QStringLiteral("XQZ100"))} << true;
        QTest::newRow("name ending in 4")
            << QStringList{"--model", QString::fromLatin1(expected().pcVariant4)} << expected().bVariant4Refused;
    }
    void refusedSensors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QStringList(), arguments));
        QCOMPARE(bench.bConnected(&prompts), !refused);
        QCOMPARE(kelbaGroupWarnings(prompts).join(QLatin1Char('|')).contains(QLatin1String("does not match")), refused);
        if (refused) {
            QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
            QCOMPARE(bench.window->data()->poPortCombo->currentText(), QStringLiteral("Offline"));
        }
    }

    // Kelba's analog variant: no second switching output (hidden, never written), the analog
    // mode shown, the output selector off.
    void kelbaAnalogVariant()
    {
        if (expected().bVariant4Refused)
            QSKIP("only the Kelba family serves its analog variant ending in 4");
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QStringList(), {"--model", expected().pcVariant4}));
        QVERIFY(bench.bConnected(&prompts));
        QVERIFY(bench.window->oModel().bAnalogOutput);
        QVERIFY(!bench.window->bSecondOutput());
        QVERIFY(bench.isShown("AnalogMode"));
        QVERIFY(!bench.isShown("PinFunctionA2"));
        QVERIFY(!bench.window->outputCombo()->isEnabled());
        // Group 2 lacks the choice at 12.
        QCOMPARE(bench.window->data()->poEnumManager->enumNames(bench.property("ErrorWarning2")).size(), 15);
        QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("HysteresisA1")), 300.0);
        // The analog end points: within the model's range, and the chart's axis between them.
        QCOMPARE(bench.window->data()->poDoubleManager->minimum(bench.property("analog10V")), 30.0);
        QCOMPARE(bench.window->data()->poDoubleManager->maximum(bench.property("analog10V")), 1300.0);
        QVERIFY(bench.isShown("ANALOGTEACHBUTTON2"));
        QCOMPARE(bench.window->poChartPlot(0)->axisInterval(QwtPlot::yLeft).maxValue(), 1000.0);
        // Its 10 V point taught: the point (not the missing second output's thresholds) comes
        // back, and the axis ends there.
        QVERIFY(bench.bCommand("distance mm 840"));
        const int taught = bench.nFramesReceived();
        bench.window->data()->poButtonManager->emitClicked(bench.property("ANALOGTEACHBUTTON2"));
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("TEACH 105 840")));
        QVERIFY(bench.bRunUntil([&]() { return bench.value("analog10V").toDouble() == 840.0; }, 10000));
        QCOMPARE(bench.window->poChartPlot(0)->axisInterval(QwtPlot::yLeft).maxValue(), 840.0);
        QVERIFY(!bench.framesReceived(taught).contains(QStringLiteral("05 26 55 00 00")));
        QCOMPARE(bench.window->outputCombo()->currentIndex(), 0);
        const int from = bench.writes().size();
        bench.window->writeAllSettings();
        const QStringList written = bench.writes().mid(from);
        QVERIFY(!written.isEmpty());
        for (const QString& frame : written)
            QVERIFY2(!frame.startsWith(QLatin1String("06 24 50")) && !frame.contains(QLatin1String(" 24 55 00 00")),
                     qPrintable(frame));
    }

    // An edit goes out in the frame of its size and counts once the sensor confirmed it; a write
    // the sensor refuses is reported and read back.
    void writesConfirmed()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        bench.window->form()->actionWritePermanent->setChecked(true);
        bench.vEdit("SwitchingThresholdA1", 300.0);
        bench.window->sendDelayValue();
        QVERIFY(bench.writes().contains(QString::fromLatin1(expected().pcThresholdWrite)));
        QVERIFY2(kelbaGroupWarnings(prompts).isEmpty(), qPrintable(kelbaGroupWarnings(prompts).join(QLatin1Char('|'))));
        QCOMPARE(bench.value("SwitchingThresholdA1").toDouble(), 300.0);

        QVERIFY(bench.bCommand("writeerror 65 0 23"));
        bench.vEdit("SwitchingThresholdA1", 320.0);
        bench.window->sendDelayValue();
        QCOMPARE(kelbaGroupWarnings(prompts).size(), 1);
        // Read back: the sensor still holds 300.
        QCOMPARE(bench.value("SwitchingThresholdA1").toDouble(), 300.0);
    }

    // A parameter whose size is not one of the frames' 6, 7 or 9 is never written: the write is
    // refused with a message.
    void unsupportedFrameSizeRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("three value bytes") << 8;
        QTest::newRow("five value bytes") << 10;
    }
    void unsupportedFrameSizeRefused()
    {
        QFETCH(int, size);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        bench.window->form()->actionWritePermanent->setChecked(true);
        bench.window->vSetFrameSize(QStringLiteral("SwitchingThresholdA1"), size);
        const int from = bench.nFramesReceived();
        bench.vEdit("SwitchingThresholdA1", 300.0);
        bench.window->sendDelayValue();
        for (const QString& frame : bench.framesReceived(from))
            QVERIFY2(!frame.contains(QLatin1String(" 24 41 00 ")), qPrintable(frame));
        QCOMPARE(kelbaGroupWarnings(prompts).size(), 1);
        QVERIFY2(kelbaGroupWarnings(prompts).first().contains(QString::number(size)), qPrintable(kelbaGroupWarnings(prompts).first()));
    }

    // A tag longer than its 32 bytes in UTF-8 is refused with a message; nothing is sent.
    void longTagRefused()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        const int from = bench.writes().size();
        QtProperty* tag = bench.property("AppSpecificTag");
        QVERIFY(!bench.window->bWriteTag(tag, QString(20, QChar(0x00E4))));
        QCOMPARE(kelbaGroupWarnings(prompts).size(), 1);
        QCOMPARE(bench.writes().mid(from), QStringList());
        QVERIFY(bench.window->bWriteTag(tag, QStringLiteral("Line 4")));
        QVERIFY(bench.writes().mid(from).value(0).contains(QLatin1String(" 24 18 00 00 4C 69 6E 65 20 34")));
    }

    // "PC -> Sensor": every writable entry of the tree goes to the sensor, the unit last.
    void pcToSensorWritesUnitLast()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts, false, QStringLiteral("pcToSensor")));
        QVERIFY2(kelbaGroupWarnings(prompts).isEmpty(), qPrintable(kelbaGroupWarnings(prompts).join(QLatin1Char('|'))));
        const QStringList written = bench.writes();
        QVERIFY(!written.isEmpty());
        // The unit, inside its parameter download, after every other value.
        QCOMPARE(written.mid(written.size() - 2), (QStringList{"06 24 49 00 00 00", "06 24 02 00 00 05"}));
        // Every addressed entry the tree may write: values and the tag, never the sensor's own.
        QStringList indexes;
        for (const QString& frame : written)
            indexes << frame.section(QLatin1Char(' '), 2, 3);
        for (const char* index : {"3C 00", "41 00", "4A 00", "4B 00", "50 00", "55 00", "78 00", "18 00"})
            QVERIFY2(indexes.contains(QLatin1String(index)), index);
        for (const char* index : {"12 00", "15 00", "01 01"})
            QVERIFY2(!indexes.contains(QLatin1String(index)), index);
        // The device now holds the tree's values.
        QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline(); }, 1000));
    }

    // The output rows: ticking row 12 with row 10 ticked sends 0x08; row 11 sets bit 1 (Kelba:
    // no bit).
    void outputByte()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        QTreeWidgetItem* row12 = bench.window->poProcessDataItem(12);
        row12->setCheckState(2, Qt::Checked);
        bench.window->updateCheckState(row12, 2);
        QVERIFY(bench.framesReceived().contains(QStringLiteral("03 23 08")));
        QCOMPARE(row12->text(3), QStringLiteral("On"));
        row12->setCheckState(2, Qt::Unchecked);
        QTreeWidgetItem* row11 = bench.window->poProcessDataItem(11);
        row11->setCheckState(2, Qt::Checked);
        const int from = bench.nFramesReceived();
        bench.window->updateCheckState(row11, 2);
        QVERIFY(bench.framesReceived(from).contains(
            QStringLiteral("03 23 %1").arg(expected().nRow11Byte, 2, 16, QLatin1Char('0')).toUpper()));
    }

    // Error answers keep the value shown and are read again at the end of the read-all.
    void errorAnswersKeepValues_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("id");
        QTest::newRow("tag, index not available") << "readerror 24 0 11" << "AppSpecificTag";
        QTest::newRow("tag, not available now") << "readerror 24 0 20" << "AppSpecificTag";
        if (expected().bTagNotReadyText)
            QTest::newRow("tag, text not ready") << "texterror 24 0" << "AppSpecificTag";
        QTest::newRow("number, no such index") << "readerror 74 0 11" << "FilterSettings";
    }
    void errorAnswersKeepValues()
    {
        QFETCH(QString, knob);
        QFETCH(QString, id);
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        const QByteArray name = id.toLatin1();
        bench.window->vSetPropertyValueQuietly(bench.property(name.constData()),
                                               id == QLatin1String("AppSpecificTag") ? QVariant(QStringLiteral("kept"))
                                                                                     : QVariant(2));
        const QVariant before = bench.value(name.constData());
        QVERIFY(bench.bCommand((knob + QLatin1String(" 1")).toLatin1()));
        QVERIFY(!bench.window->bReadParameter(id, false));
        QCOMPARE(bench.value(name.constData()), before);
        // A read-all reads it again after the others: the device's value arrives.
        QVERIFY(bench.bCommand((knob + QLatin1String(" 1")).toLatin1()));
        bench.window->bReadAllParameters();
        QVERIFY(bench.value(name.constData()) != before);
    }

    // An answer without the value's bytes is a failed read: the value shown stays, and the other
    // entries still read.
    void shortAnswerKeepsValue()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        bench.window->vSetPropertyValueQuietly(bench.property("FilterSettings"), QVariant(2));
        const QVariant before = bench.value("FilterSettings");
        QVERIFY(bench.bCommand("set 74 0 xx"));  // no hex digit: the device answers no value byte
        QVERIFY(!bench.window->bReadParameter(QStringLiteral("FilterSettings"), false));
        QCOMPARE(bench.value("FilterSettings"), before);
        bench.window->vSetPropertyValueQuietly(bench.property("SwitchingThresholdA1"), QVariant(123.0));
        QVERIFY(bench.window->bReadParameter(QStringLiteral("SwitchingThresholdA1"), false));
        QCOMPARE(bench.value("SwitchingThresholdA1").toDouble(), expected().dMaxRange / 2 + 50);
        QVERIFY(bench.window->isOnline());
    }

    // The factory reset: confirmed, the restore command goes out, every value is read back.
    void factoryRestore()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnected(&prompts));
        bench.window->form()->actionWritePermanent->setChecked(true);
        bench.vEdit("SwitchingThresholdA1", 300.0);
        bench.window->sendDelayValue();
        QCOMPARE(bench.value("SwitchingThresholdA1").toDouble(), 300.0);
        const int from = bench.nFramesReceived();
        prompts.answerButton(QMessageBox::Ok);
        bench.window->vRestoreFactorySettings();
        const QStringList frames = bench.framesReceived(from);
        const int reset = frames.indexOf(QStringLiteral("06 24 02 00 00 82"));
        QVERIFY(reset >= 0);
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESET")));
        // Read back after it: the switching point's read request follows.
        QVERIFY(frames.mid(reset).contains(QStringLiteral("05 26 41 00 00")));
        QCOMPARE(bench.value("SwitchingThresholdA1").toDouble(), expected().dMaxRange / 2 + 50);
        QVERIFY2(kelbaGroupWarnings(prompts).size() == 1, qPrintable(kelbaGroupWarnings(prompts).join(QLatin1Char('|'))));
    }

    // A factory reset of a sensor that showed inches: the tree, its captions and the chart's
    // axis are in millimetres again.
    void factoryRestoreBackToMillimetres()
    {
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart({"set 73 0 01"}));  // not the sensor's factory value
        QVERIFY(bench.bConnected(&prompts));
        QCOMPARE(bench.window->nTreeUnit(), 1);
        QVERIFY(bench.property("SwitchingThresholdA1")->propertyName().endsWith(QLatin1String(" (inch)")));
        prompts.answerButton(QMessageBox::Ok);
        bench.window->vRestoreFactorySettings();
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESET")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nTreeUnit() == 0; }, 10000));
        for (const char* id : {"SwitchingThresholdA1", "HysteresisA1", "SwitchingThresholdA2", "HysteresisA2"})
            QVERIFY2(bench.property(id)->propertyName().endsWith(QLatin1String(" (mm)")), id);
        QCOMPARE(bench.value("SwitchingThresholdA1").toDouble(), expected().dMaxRange / 2 + 50);
        QCOMPARE(bench.window->poChartPlot(0)->axisInterval(QwtPlot::yLeft).maxValue(), expected().dMaxRange);
    }

    // A factory restore of a wide model shown in millimetres, with the family's progress length:
    // Marvo's chart takes its fixed scales (value axis 0 to 1900, timeline 2 to 1950); Kelba and
    // Lumma keep those of the model's range.
    void factoryRestoreScales()
    {
        struct Ends
        {
            double dSignal;    // the value axis runs from 0
            double dTimeline;  // the timeline from 2
            int nProgress;     // the restore's progress steps
        };
        static const QMap<QString, Ends> cases{{"IoLinkKelbafamily", {2500.0, 2500.0, 470}},
                                               {"IoLinkLummafamily", {3500.0, 1250.0, 470}},
                                               {"IoLinkMarvofamily", {1900.0, 1950.0, 770}}};
        const Ends& wanted = *cases.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
        PromptScript prompts;
        Bench bench;
        QVERIFY(bench.bStart(QStringList(), KelbaGroupCase::oWideModel()));
        QVERIFY(bench.bConnected(&prompts));
        QCOMPARE(bench.window->dMaxRange(), KelbaGroupCase::oCurrent().dWideRange);
        QCOMPARE(bench.signalScale().maxValue(), KelbaGroupCase::oCurrent().dWideRange);
        prompts.answerButton(QMessageBox::Ok);
        bench.window->vRestoreFactorySettings();
        QVERIFY(bench.process.bWaitForLine(QStringLiteral("RESET")));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline() && !bench.window->bConnectPhase(); }, 10000));
        QCOMPARE(bench.window->nTreeUnit(), 0);
        QVERIFY(bench.property("SwitchingThresholdA1")->propertyName().endsWith(QLatin1String(" (mm)")));
        QCOMPARE(bench.signalScale().minValue(), 0.0);
        QCOMPARE(bench.signalScale().maxValue(), wanted.dSignal);
        QCOMPARE(bench.timelineScale().minValue(), 2.0);
        QCOMPARE(bench.timelineScale().maxValue(), wanted.dTimeline);
        QCOMPARE(bench.window->nProgressLength(), wanted.nProgress);
    }
};

QTEST_MAIN(tst_kelbagroup_window)
#include "tst_kelbagroup_window.moc"
