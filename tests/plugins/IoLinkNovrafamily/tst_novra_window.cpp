// The Novra window offscreen: its tree from the catalogue (the two defaults of "readonly", a
// hidden category, choice strings, the memory-bank selector), and connected to the simulated
// colour sensor on a pseudo-terminal: identification by the product name's first four
// characters, the packed colour and simulation values read (an answer of another length sets
// nothing), confirmed writes of every encoding and frame size after the send delay, the write
// gates, write-all with the memory bank first, the tags, the polling kept off during a read of
// everything, the language change and the window-state file.
#include "NovraBench.h"
#include "ProductNameIdentification.h"
#include "WindowShot.h"
#include "PromptScript.h"
#include "PropertyShown.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>
#include <QtTest>
#include <functional>

using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::NovraCodec;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

// The window with a count of the query cycle's requests made while a read of every parameter runs.
class CountingWindow : public SensorWindow
{
public:
    explicit CountingWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    using SensorWindow::bDeviceNumber;
    bool m_bReadingAll = false;
    int m_nQueriesDuringReadAll = 0;
    int m_nReadAlls = 0;

protected:
    void vBeforeReadAll() override
    {
        m_bReadingAll = true;
        ++m_nReadAlls;
        SensorWindow::vBeforeReadAll();
        vRunInsideBulk();
    }
    void vAfterDeviceWrite(QtProperty* property) override
    {
        SensorWindow::vAfterDeviceWrite(property);
        if (bApplyingPcSettings())
            vRunInsideBulk();
    }
    void vAfterReadAll() override
    {
        SensorWindow::vAfterReadAll();
        m_bReadingAll = false;
    }
    CorvelSensorPlugin::Core::IoLinkQueryCycle::Request oNextRequest() override
    {
        if (m_bReadingAll)
            ++m_nQueriesDuringReadAll;
        const auto request = SensorWindow::oNextRequest();
        m_oRequests << QString::fromLatin1(QByteArray::fromStdString(request.oFrame).toHex(' ').toUpper())
                           + (request.bPostSendPause ? QStringLiteral(" +pause") : QString());
        return request;
    }

public:
    // Every request of the query cycle, as its bytes ("+pause": the channel pauses after it).
    QStringList m_oRequests;
    // Run once, from inside the next read of every parameter or write of the whole tree.
    std::function<void()> m_oInsideBulk;

private:
    void vRunInsideBulk()
    {
        if (!m_oInsideBulk)
            return;
        const std::function<void()> run = m_oInsideBulk;
        m_oInsideBulk = nullptr;
        run();
    }
};

struct Bench : NovraBenchOf<CountingWindow>
{
    // Live data running: the query cycle has made `requests` requests.
    bool bPolled(int requests, int timeoutMs = 20000)
    {
        return bRunUntil([&]() { return window->m_oRequests.size() >= requests; }, timeoutMs);
    }
    // The dock's row ticked or not, as a click on its check box does it.
    void vTick(int row, bool on)
    {
        QTreeWidgetItem* item = window->poProcessDataItem(row);
        item->setCheckState(2, on ? Qt::Checked : Qt::Unchecked);
        emit window->poProcessDataItem(0)->treeWidget()->itemClicked(item, 2);
    }
    // An edit as the user makes it, through the property's manager.
    void vEditValue(const QString& id, const QVariant& value)
    {
        QtProperty* edited = property(id.toLatin1().constData());
        if (value.type() == QVariant::Double)
            window->data()->poDoubleManager->setValue(edited, value.toDouble());
        else if (edited->propertyManager() == window->data()->poEnumManager)
            window->data()->poEnumManager->setValue(edited, value.toInt());
        else if (!value.isValid())
            emit window->data()->poButtonManager->buttonClicked(edited);
        else
            window->data()->poIntManager->setValue(edited, value.toInt());
    }
    void vTypeTag(const char* id, const QString& text)
    {
        QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(property(id)).first());
        window->textEdited(text);
        window->vTextEditFinished();
    }
    QString caption(const char* id) const { return window->data()->poButtonManager->value(property(id)); }
    // Waits for the n-th write of frame; the frames received after it from then on.
    bool bWritten(const QString& frame, int n, int timeoutMs = 10000)
    {
        return bRunUntil([&]() { return writes().count(frame) >= n; }, timeoutMs);
    }
    QStringList promptTexts() const
    {
        QStringList texts;
        for (const auto& request : prompts.requests)
            texts << request.text;
        return texts;
    }
};

} // namespace

class tst_novra_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }
    void cleanup() { Morlix::Globals::setLanguage("en"); }

    void freshWindowFromTheCatalogue()
    {
        PromptScript prompts;
        SensorWindow window(novraSensor());
        QCOMPARE(window.windowTitle(), QStringLiteral("NCS 2 (Offline)"));
        QVERIFY(!window.bApplyingPcSettings());
        QtProperty* root = window.data()->poRootProperty;
        // The error counter is no entry at all; a hidden category hides its children.
        QVERIFY(!window.poFindSubProperty(root, "CrashCounter"));
        QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("Factory")));
        QVERIFY(!window.data()->oHiddenIds.contains(QStringLiteral("FactoryCalibrationReadOnly")));
        QVERIFY(!bPropertyShown(&window, "FactoryCalibrationReadOnly"));
        QVERIFY(window.addressMap().contains(QStringLiteral("FactoryCalibrationReadOnly")));
        QVERIFY(!bPropertyShown(&window, "DeviceAccessLocks"));
        // "readonly" absent: enabled with the status tip; "true": disabled with it; "false": neither.
        QtProperty* colourMode = window.poFindSubProperty(root, "ConfigurationModeColorReadOnly");
        QVERIFY(colourMode->isEnabled());
        QCOMPARE(colourMode->statusTip(), QStringLiteral("readOnly"));
        QtProperty* printMode = window.poFindSubProperty(root, "ConfigurationModePintReadOnly");
        QVERIFY(!printMode->isEnabled());
        QCOMPARE(printMode->statusTip(), QStringLiteral("readOnly"));
        QtProperty* contrast = window.poFindSubProperty(root, "SwitchingPointContrast");
        QVERIFY(contrast->isEnabled());
        QVERIFY(contrast->statusTip().isEmpty());
        // The catalogue's spelling of the blue threshold; fractions with three decimals.
        QVERIFY(window.poFindSubProperty(root, "WindowThresholdsBLUENLowReadOnly"));
        QCOMPARE(window.data()->poDoubleManager->decimals(window.poFindSubProperty(root, "BrightnessCorrection")), 3);
        QVERIFY(window.data()->poPropertyDock->minimumWidth() >= 340);
        // The memory-bank selector below the process data.
        QVERIFY(window.poDockSelector());
        QCOMPARE(window.poDockSelector()->poCombo()->count(), 11);
        QCOMPARE(window.poDockSelector()->poCombo()->itemText(0), QStringLiteral("No selection"));
        QCOMPARE(window.poDockSelector()->poCombo()->itemText(4), QStringLiteral("Bank 3"));
        QVERIFY(!window.form()->actionPrint_chart_view->isVisible());
        QCOMPARE(window.data()->poSendDelayTimer->interval(), Utils::Platform::Pause::scaled(400));
        QVERIFY(prompts.requests.isEmpty());
    }

    // A language change keeps the bank selection and the port choice, and shows a choice text in
    // the new language at the same position.
    void languageChangeKeepsTheBankSelection()
    {
        PromptScript prompts;
        SensorWindow window(novraSensor());
        QtProperty* unit = window.poFindSubProperty(window.data()->poRootProperty, "DisplayUnit");
        window.data()->poEditStringManager->setValue(unit, QStringLiteral("Percent"));
        QComboBox* banks = window.poDockSelector()->poCombo();
        banks->setCurrentIndex(4);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(banks->count(), 11);
        QCOMPARE(banks->currentIndex(), 4);
        QCOMPARE(window.data()->poEditStringManager->value(unit), QStringLiteral("Prozent"));
        QCOMPARE(window.data()->poPortCombo->currentIndex(), 0);
    }

    void sensorToPcIdentifiesAndReads()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oProductName(), QStringLiteral("NCS2-RGB-M18"));
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
        // One answer of three words: the switching-point colours.
        QCOMPARE(bench.nInt("SwitchingPointColorRed"), 500);
        QCOMPARE(bench.nInt("SwitchingPointColorGreen"), 100);
        QCOMPARE(bench.nInt("SwitchingPointColorBlue"), 1000);
        // Three bytes: the window sizes.
        QCOMPARE(bench.nInt("WindowSizeColorRed"), 10);
        QCOMPARE(bench.nInt("WindowSizeColorGreen"), 20);
        QCOMPARE(bench.nInt("WindowSizeColorBlue"), 30);
        // Four words FF FF 00 10 FF FF 02 00: 0xFFFF is a component not simulated.
        QCOMPARE(bench.nInt("SimulationMeasurementValueR"), 0xFFFF);
        QCOMPARE(bench.nInt("SimulationMeasurementValueG"), 16);
        QCOMPARE(bench.nInt("SimulationMeasurementValueB"), 0xFFFF);
        QCOMPARE(bench.nInt("SimulationMeasurementValueL"), 512);
        QCOMPARE(bench.nItem("SimulationDistanceValueRED"), 0);
        QCOMPARE(bench.nItem("SimulationDistanceValueGREEN"), 1);
        QCOMPARE(bench.nItem("SimulationDistanceValueLIGHT"), 1);
        // Device codes back to items; the register 1011 shows its bit 2 (0).
        QCOMPARE(bench.nItem("PinFunctionA1"), 3);
        QCOMPARE(bench.nItem("PinFunctionA2"), 2);
        QCOMPARE(bench.nItem("PinFunctionA3"), 1);
        QCOMPARE(bench.nItem("SSC1TeachModeContrast"), 1);
        QCOMPARE(bench.nItem("SensorParameterization"), 0);
        QCOMPARE(bench.window->nParameterization(), 11);
        QCOMPARE(bench.window->data()->poDoubleManager->value(bench.property("BrightnessCorrection")), 1.5);
        // The identification: texts and the configuration and window thresholds.
        QCOMPARE(bench.text("FirmwareRevisionReadOnly"), QStringLiteral("FW 2.1.0"));
        QCOMPARE(bench.text("SerialNumberReadOnly"), QStringLiteral("25030042"));
        QCOMPARE(bench.text("ProductNameReadOnly"), QStringLiteral("NCS2-RGB-M18"));
        QCOMPARE(bench.nInt("ConfigurationModeColorReadOnly"), 3);
        QCOMPARE(bench.nInt("WindowThresholdsBLUENLowReadOnly"), 950);
        QCOMPARE(bench.nInt("WindowThresholdsContrastHighReadOnly"), 768);
        // A parameter is read once for all the entries it carries.
        const QStringList frames = bench.framesReceived();
        QCOMPARE(frames.count(QStringLiteral("05 26 64 00 00")), 1);
        QCOMPARE(frames.count(QStringLiteral("05 26 65 00 00")), 1);
        QCOMPARE(frames.count(QStringLiteral("05 26 83 00 00")), 1);
        QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->chartToolbar->isEnabled(); }, 10000));

        vSaveWindowShot(bench.window.get(), "novra-connected.png");
    }

    // Identification compares the first four characters only: ten rounds of a foreign name, then
    // the warning and "Offline".
    void identifiesByFourCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same four, other rest") << "NCS2-XYZ" << true;
        QTest::newRow("wrong prefix") << "NKS1-CT-M18" << false;
    }
    void identifiesByFourCharacters()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        Bench bench;
        vCheckProductNameIdentification(bench, name, accepted);
        if (QTest::currentTestFailed())
            return;
        if (accepted) {
            // "Offline": the identification of the sensor that was there is no longer shown.
            bench.window->data()->poPortCombo->setCurrentIndex(0);
            bench.window->actionConnectSensor(0);
            QVERIFY(!bench.window->isOnline());
            for (const char* id : {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                                   "HardwareRevisionReadOnly", "ProductNameReadOnly"})
                QCOMPARE(bench.text(id), QStringLiteral("-"));
        }
        QCOMPARE(bench.window->windowTitle(), QStringLiteral("NCS 2 (Offline)"));
    }

    // Each encoding and frame size through the confirmed write path, sent once the send delay
    // has run out: the frame the master received (with its check octet where given), confirmed,
    // with no word to the user.
    void writesEachEncoding_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("frame");
        QTest::newRow("pin 2 item 2 as code 5") << "PinFunctionA2" << QVariant(2) << "06 24 6F 00 00 05";
        QTest::newRow("pin 5 item 1 as code 7") << "PinFunctionA3" << QVariant(1) << "06 24 70 00 00 07";
        QTest::newRow("pin 4 item 3 as code 5") << "PinFunctionA1" << QVariant(3) << "06 24 6E 00 00 05";
        QTest::newRow("pin 4 item 2 as code 2") << "PinFunctionA1" << QVariant(2) << "06 24 6E 00 00 02";
        QTest::newRow("contrast teach mode item 0 as code 2") << "SSC1TeachModeContrast" << QVariant(0) << "06 24 4B 00 00 02";
        QTest::newRow("parameterisation bit into 1011") << "SensorParameterization" << QVariant(1) << "06 24 41 00 00 0F";
        QTest::newRow("-1.25 as -125 in two bytes") << "BrightnessCorrection" << QVariant(-1.25) << "07 24 4C 00 00 FF 83";
        QTest::newRow("0.5 as 50") << "BrightnessCorrection" << QVariant(0.5) << "07 24 4C 00 00 00 32";
        QTest::newRow("size 9") << "OffDelay" << QVariant(70000) << "09 24 4D 00 00 00 01 11 70";
        QTest::newRow("size 8: window sizes") << "WindowSizeColorBlue" << QVariant(99) << "08 24 65 00 00 0A 14 63";
        QTest::newRow("size 11: switching points") << "SwitchingPointColorGreen" << QVariant(600)
                                                   << "0B 24 64 00 00 01 F4 02 58 03 E8";
        QTest::newRow("size 13: simulated value") << "SimulationMeasurementValueL" << QVariant(300)
                                                  << "0D 24 83 00 00 FF FF 00 10 FF FF 01 2C";
        QTest::newRow("size 13: green switched off") << "SimulationDistanceValueGREEN" << QVariant(0)
                                                     << "0D 24 83 00 00 FF FF FF FF FF FF 02 00";
        QTest::newRow("teach button") << "TEACHBUTTONCOLOR1" << QVariant() << "06 24 8C 00 00 01";
    }
    void writesEachEncoding()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(QString, frame);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QtProperty* edited = bench.property(id.toLatin1().constData());
        QVERIFY(edited);
        // The pin functions start from another item than the sensor's.
        if (id.startsWith(QLatin1String("PinFunction")))
            bench.window->vSetPropertyValueQuietly(edited, 0);
        const int results = bench.framesReceived().count(QStringLiteral("02 25"));
        bench.vEditValue(id, value);
        // Nothing before the send delay has run out.
        QVERIFY(bench.window->data()->poSendDelayTimer->isActive());
        QVERIFY(!bench.writes().contains(frame));
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().contains(frame); }, 10000),
                 qPrintable(bench.writes().join('\n')));
        // Confirmed: the master's write result follows, and nobody is told of a problem.
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived().count(QStringLiteral("02 25")) > results; }, 5000));
        QTest::qWait(100);
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // Outside write mode an edit stays in the tree: nothing goes out and the write icon flashes.
    void writeGatesKeepTheEdit_data()
    {
        QTest::addColumn<bool>("readChecked");
        QTest::addColumn<bool>("writeChecked");
        QTest::newRow("write action unchecked") << false << false;
        QTest::newRow("read action checked") << true << true;
    }
    void writeGatesKeepTheEdit()
    {
        QFETCH(bool, readChecked);
        QFETCH(bool, writeChecked);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.window->form()->actionRead->setChecked(readChecked);
        bench.window->form()->actionWritePermanent->setChecked(writeChecked);
        const int writes = bench.writes().size();
        bench.vEditValue(QStringLiteral("PinFunctionA2"), 0);
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        QCOMPARE(bench.window->oWriteModeIcon(), QStringLiteral(":/icons/icons/schreiben2cerc.svg"));
        QTest::qWait(300);
        QCOMPARE(bench.writes().size(), writes);
        QCOMPARE(bench.nItem("PinFunctionA2"), 0);
        QVERIFY(bench.bRunUntil([&]() { return bench.window->oWriteModeIcon() == QStringLiteral(":/icons/icons/schreiben.svg"); },
                                5000));
    }

    // Write-all sends the memory bank first and never a test, simulation, input-mode or teach
    // parameter, nor a value of the device's own.
    void writeAllSendsTheMemoryBankFirst()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        const int before = bench.writes().size();
        bench.window->form()->actionWritePermanent->setChecked(false);
        bench.window->form()->actionWritePermanent->trigger();
        const QStringList writes = bench.writes().mid(before);
        QVERIFY2(!writes.isEmpty(), "nothing written");
        QCOMPARE(writes.first(), QStringLiteral("06 24 78 00 00 00"));
        QStringList indexes;
        for (const QString& write : writes)
            indexes << write.split(' ').value(2);
        for (const char* never : {"82", "83", "8C", "4E", "5A", "5B", "5C", "5D", "5E", "5F", "60", "61", "50", "51", "52"})
            QVERIFY2(!indexes.contains(QLatin1String(never)), never);
        QVERIFY(indexes.contains(QStringLiteral("40")));  // the operating mode
        QCOMPARE(indexes.count(QStringLiteral("64")), 1);  // one frame for the three colours
        QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // A tag goes out as its 32-byte field through the kit's tag service, the memory-bank name at
    // index 0x0401; a text longer than the field is refused and nothing is sent.
    void tagsGoOutWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("frame");  // as logged, with the check octet; empty: refused
        const QString zeros = QStringLiteral(" 00").repeated(29);
        QTest::newRow("function tag") << "FunctionTag" << "ABC" << QStringLiteral("25 7C 24 19 00 00 41 42 43") + zeros;
        QTest::newRow("bank name") << "MemBankName" << "ABC" << QStringLiteral("25 ") + QStringLiteral("XX") + QStringLiteral(" 24 01 04 00 41 42 43") + zeros;
        QTest::newRow("33 bytes") << "LocationTag" << QString(33, QLatin1Char('x')) << QString();
    }
    void tagsGoOutWholeOrNotAtAll()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(QString, frame);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        const int before = bench.nFramesReceived();
        bench.vTypeTag(id.toLatin1().constData(), text);
        if (frame.isEmpty()) {
            QCOMPARE(bench.prompts.requests.size(), 1);
            QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("33 bytes")));
            QTest::qWait(100);
            for (const QString& sent : bench.framesReceived(before))
                QVERIFY2(!sent.startsWith(QLatin1String("25 24")), qPrintable(sent));
            return;
        }
        QVERIFY(bench.bRunUntil([&]() {
            for (const QString& logged : bench.framesLogged()) {
                if (QRegularExpression(QStringLiteral("^") + QString(frame).replace(QStringLiteral("XX"), QStringLiteral("[0-9A-F]{2}")) + QStringLiteral("$"))
                        .match(logged)
                        .hasMatch())
                    return true;
            }
            return false;
        }, 10000));
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
        QCOMPARE(bench.text(id.toLatin1().constData()), text);
    }

    // An answer of another length than the parameter's sets nothing (no part of it either), and
    // neither does a device error.
    void wrongLengthKeepsTheValues_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("id");
        QTest::newRow("switching points, four bytes") << "set 100 0 01F40064" << "SwitchingPointColorRed";
        QTest::newRow("switching points, index not available") << "readerror 100 0 11" << "SwitchingPointColorRed";
        QTest::newRow("window sizes, two bytes") << "set 101 0 0102" << "WindowSizeColorRed";
        QTest::newRow("simulation, six bytes") << "set 131 0 000100020003" << "SimulationMeasurementValueR";
        QTest::newRow("threshold, one byte") << "set 94 0 07" << "WindowThresholdsBLUENLowReadOnly";
    }
    void wrongLengthKeepsTheValues()
    {
        QFETCH(QString, command);
        QFETCH(QString, id);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        const QStringList ids{"SwitchingPointColorRed", "SwitchingPointColorGreen", "SwitchingPointColorBlue",
                              "WindowSizeColorRed", "WindowSizeColorBlue", "SimulationMeasurementValueG",
                              "SimulationMeasurementValueL", "WindowThresholdsBLUENLowReadOnly"};
        QList<int> before;
        for (const QString& entry : ids)
            before << bench.nInt(entry.toLatin1().constData());
        QVERIFY(bench.bCommand(command.toLatin1()));
        QVERIFY(!bench.window->bReadParameter(id, false));
        for (int k = 0; k < ids.size(); ++k)
            QCOMPARE(bench.nInt(ids.at(k).toLatin1().constData()), before.at(k));
    }

    // A write counts only when the sensor confirmed it: a refusal is told and read back.
    void refusedWriteIsReadBack()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("writeerror 111 0 23")}));
        QVERIFY(bench.bConnectForWrites());
        bench.vEditValue(QStringLiteral("PinFunctionA2"), 0);
        QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
        QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("80 23"))
                || bench.prompts.requests.first().text.contains(QLatin1String("refused")));
        QVERIFY(bench.bRunUntil([&]() { return bench.nItem("PinFunctionA2") == 2; }, 5000));
    }

    // Values the write cannot carry are refused with a message and nothing goes out: a fraction
    // that is no whole number of hundredths; a frame size with no layout is refused and logged.
    void refusesWhatTheFrameCannotCarry()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.vEditValue(QStringLiteral("BrightnessCorrection"), 3.456);
        QVERIFY(bench.bRunUntil([&]() { return !bench.prompts.requests.isEmpty(); }, 10000));
        QVERIFY(bench.prompts.requests.first().text.contains(QLatin1String("was not written")));
        for (const QString& write : bench.writes())
            QVERIFY2(write.split(' ').value(2) != QLatin1String("4C"), qPrintable(write));
        QCOMPARE(bench.window->data()->poDoubleManager->value(bench.property("BrightnessCorrection")), 1.5);

        IoLinkFrame::Address address;
        address.nIndex = 77;
        address.nSize = 10;
        QString error;
        QTest::ignoreMessage(QtWarningMsg, "Parameter 77/0: frame size 10 has no value layout, not written");
        QVERIFY(NovraCodec::oWriteFrame(address, 5, &error).empty());
        QVERIFY(error.contains(QLatin1String("10")));
    }

    // A text the sensor cannot give now is read once more at the end of a read of everything;
    // the polling stays off until that read has ended, however short the progress bar.
    void readAllRereadsUnavailableTextsAndKeepsPollingOff()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QVERIFY(bench.bCommand("readerror 1025 0 11"));
        const int from = bench.nFramesReceived();
        bench.window->m_nQueriesDuringReadAll = 0;
        bench.window->form()->actionRead->trigger();
        QCOMPARE(bench.framesReceived(from).count(QStringLiteral("05 26 01 04 00")), 2);
        QCOMPARE(bench.window->m_nQueriesDuringReadAll, 0);
        QVERIFY(bench.window->form()->actionWritePermanent->isChecked());
        QVERIFY(!bench.window->form()->actionRead->isChecked());
    }

    // A text other than the four tags has no number to write: nothing goes out and nothing is
    // refused.
    void otherTextsCarryNoNumber_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("choice text") << "DisplayUnit" << QVariant(QStringLiteral("Percent"));
        QTest::newRow("device text") << "SerialNumberReadOnly" << QVariant(QStringLiteral("12345"));
    }
    void otherTextsCarryNoNumber()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        PromptScript prompts;
        CountingWindow window(novraSensor());
        QtProperty* property = window.poFindSubProperty(window.data()->poRootProperty, id.toStdString());
        QVERIFY(property);
        qint64 number = -1;
        QString error;
        QVERIFY(!window.bDeviceNumber(property, value, &number, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(number, qint64(-1));
    }

    // The query cycle from the countdown's start value 40: the 21st request reads the teach
    // status (index 496), the 25th fetches it with the channel's pause after sending; every 28
    // requests later the same; all others are process-data polls. The frame log shows the same
    // order, and the fetched status (lead 04, five bytes) goes into the tree.
    void pollCycleReadsOncePerTwentyEight()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("set 496 0 0001")}));
        bench.window->m_oRequests.clear();
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bPolled(54));
        const QStringList requests = bench.window->m_oRequests.mid(0, 54);
        const QString read = QStringLiteral("05 73 26 F0 01 00");
        const QString fetch = QStringLiteral("02 73 27 +pause");
        for (int k = 0; k < requests.size(); ++k) {
            const QString expected = k == 20 || k == 48 ? read : k == 24 || k == 52 ? fetch : QStringLiteral("02 70 22");
            QVERIFY2(requests.at(k) == expected, qPrintable(QStringLiteral("request %1: %2").arg(k + 1).arg(requests.at(k))));
        }
        const QStringList frames = bench.framesReceived();
        const int at = frames.lastIndexOf(QStringLiteral("05 26 F0 01 00"));
        QVERIFY(at > 20);
        QCOMPARE(frames.mid(at - 3, 8), (QStringList{"02 22", "02 22", "02 22", "05 26 F0 01 00", "02 22", "02 22",
                                                     "02 22", "02 27"}));
        QVERIFY(bench.bRunUntil([&]() { return bench.nItem("TeachStatusReadOnly") == 1; }, 5000));
        QVERIFY(bench.prompts.requests.isEmpty());
    }

    // In a jump mode the poll reads index 703 and shows the last two bytes of its eight-byte
    // answer as the largest recorded signal jump.
    void jumpModeReadsTheSignalJump()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("set 64 0 00"), QStringLiteral("set 74 0 02")}));
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.window->bJumpMode());
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived().contains(QStringLiteral("05 26 BF 02 00")); }, 20000));
        QVERIFY(bench.bRunUntil([&]() { return bench.nInt("PrintMaximumRecordedSignalJumpReadOnly") == 300; }, 5000));
        QCOMPARE(bench.nInt("DUPLICATContrastMaximumRecordedSignalJumpReadOnly"), 300);
    }

    // The 13-byte process data: red, green, blue and lightness words into rows 0-3, the status
    // byte into the state text (15 keeps it) and the rows of bits 3 to 0.
    void decodesTheProcessData_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("rows");  // rows 0-8: value column for 0-4, state column for 5-8
        QTest::newRow("green / low, warning and switching")
            << "08 01 90 00 C8 00 64 01 2C 35"
            << QStringList{"  400", "  200", "  100", "  300", "Green / Low", "Off", "On", "Off", "On"};
        QTest::newRow("0xF5 keeps the text; rows 8 and 6 on")
            << "08 03 FF 00 00 02 00 00 01 F5"
            << QStringList{"  1023", "  0", "  512", "  1", "- / -", "Off", "On", "Off", "On"};
        QTest::newRow("colour / high, teach input and error")
            << "08 00 01 00 02 00 03 00 04 EA"
            << QStringList{"  1", "  2", "  3", "  4", "Color / High", "On", "Off", "On", "Off"};
    }
    void decodesTheProcessData()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, rows);
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("pollanswer ") + data}));
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bPolled(3));
        for (int k = 0; k < rows.size(); ++k) {
            const int column = k < 5 ? 2 : 3;
            QVERIFY2(bench.bRunUntil([&]() { return bench.row(k, column) == rows.at(k); }, 3000),
                     qPrintable(QStringLiteral("row %1: %2").arg(k).arg(bench.row(k, column))));
        }
        // The state text row has no state of its own; each bit's row a picture there is.
        QVERIFY(bench.row(4, 3).isEmpty());
        for (int k = 5; k <= 8; ++k)
            QVERIFY2(!bench.window->poProcessDataItem(k)->icon(2).pixmap(16, 16).isNull(), qPrintable(QString::number(k)));
    }

    // The live data off: the rows still follow the sensor, the chart and colour tool get nothing.
    void liveDataOffKeepsTheRowsGoing()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QSignalSpy samples(bench.window.get(), &SensorWindow::sampleTaken);
        QVERIFY(samples.wait(5000));
        bench.window->form()->actionEnable_live_data->setChecked(false);
        bench.window->actionEnableLiveData();
        QVERIFY(bench.bCommand("pollanswer 08 00 07 00 00 00 00 00 00 00"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QStringLiteral("  7"); }, 5000));
        samples.clear();
        const int requests = bench.window->m_oRequests.size();
        QVERIFY(bench.bPolled(requests + 10));
        QCOMPARE(samples.count(), 0);
        QVERIFY(bench.window->isOnline());
    }

    // The Master-to-Device byte: the bank selector's index in bits 7-4, row 9 sets bit 0 while
    // not ticked, rows 10 and 11 bits 1 and 2; it goes to the master as 03 [check] 23 [byte].
    void outputByteCarriesOutputsAndBank_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<bool>("row9");
        QTest::addColumn<bool>("row10");
        QTest::addColumn<QString>("frame");
        QTest::newRow("bank 9, rows 9 and 10") << 10 << true << true << "03 4C 23 A2";
        QTest::newRow("no selection, nothing ticked") << 0 << false << false << "03 70 23 01";
        QTest::newRow("bank 0, row 9") << 1 << true << false << "03 75 23 10";
    }
    void outputByteCarriesOutputsAndBank()
    {
        QFETCH(int, bank);
        QFETCH(bool, row9);
        QFETCH(bool, row10);
        QFETCH(QString, frame);
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        bench.window->poDockSelector()->vSetCurrent(bank);
        bench.vTick(10, row10);
        bench.vTick(9, row9);
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesLogged().contains(frame); }, 5000),
                 qPrintable(bench.framesLogged().filter(QStringLiteral(" 23 ")).join('\n')));
        QCOMPARE(bench.window->nOutputValue(), QString(frame).right(2).toInt(nullptr, 16));
        QVERIFY(bench.prompts.requests.isEmpty());
    }

    // Three polls in a row without an answer take the window offline with one warning; two do
    // not.
    void threeSilentPollsGoOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bPolled(3));
        QVERIFY(bench.bCommand("silent 1"));
        const int requests = bench.window->m_oRequests.size();
        QVERIFY(bench.bPolled(requests + 3, 10000));
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        QCOMPARE(bench.window->m_oRequests.size(), requests + 3);
        QCOMPARE(bench.prompts.requests.size(), 1);
        QCOMPARE(bench.prompts.requests.first().text,
                 QStringLiteral("The sensor did not respond, please make sure it is properly connected."));
        QTest::qWait(300);
        QCOMPARE(bench.prompts.requests.size(), 1);
        QCOMPARE(bench.window->data()->poPortCombo->currentIndex(), 0);
    }

    // Two presses of the 2-point button write code 2 twice: the first locks the group and asks
    // for step 2, the second unlocks it, asks for step 1 again and reads the print-mark values
    // back once, 3 s (scaled) after it.
    void twoPointTeachReadsBackOnce()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("set 64 0 00")}));
        QVERIFY(bench.bConnectForWrites());
        const QString code2 = QStringLiteral("06 24 8C 00 00 02");
        const QString readSwitchingPoint = QStringLiteral("05 26 42 00 00");
        QCOMPARE(bench.nInt("SwitchingPoint"), 512);
        bench.vEditValue(QStringLiteral("TEACHBUTTON3"), QVariant());
        QVERIFY(bench.bWritten(code2, 1));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nTwoPointSteps() == 1; }, 5000));
        QCOMPARE(bench.caption("TEACHBUTTON3"), QStringLiteral("Teach Step: Do Step 2"));
        QVERIFY(!bench.property("SensorOperatingMode")->isEnabled());
        QVERIFY(!bench.property("SSC1TeachMode")->isEnabled());
        QVERIFY(!bench.window->poTeachTimer()->isActive());
        const int second = bench.nFramesReceived();
        bench.vEditValue(QStringLiteral("TEACHBUTTON3"), QVariant());
        QVERIFY(bench.bWritten(code2, 2));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->nTwoPointSteps() == 0; }, 5000));
        QCOMPARE(bench.caption("TEACHBUTTON3"), QStringLiteral("Teach Step: Do Step 1"));
        QVERIFY(bench.property("SensorOperatingMode")->isEnabled());
        QCOMPARE(bench.window->poTeachTimer()->interval(), Utils::Platform::Pause::scaled(3000));
        QVERIFY(!bench.framesReceived(second).contains(readSwitchingPoint));
        // The sensor taught 500; the read-back brings it, once.
        QVERIFY(bench.bRunUntil([&]() { return bench.nInt("SwitchingPoint") == 500; }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->actionEnable_live_data->isChecked(); }, 5000));
        QTest::qWait(Utils::Platform::Pause::scaled(3000) + 200);
        QCOMPARE(bench.framesReceived(second).count(readSwitchingPoint), 2);  // the list names it twice
        QCOMPARE(bench.writes().count(code2), 2);
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // Each teach button, and the edits that change what was taught: the frame written, the delay
    // of the read-back, a read of its group and one that must not be made (the contrast jump
    // reads its jump entries, not the window). A change of the operating mode identifies the
    // sensor before the read-back.
    void teachButtonsReadTheirGroupBack_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("preset");    // the tree's value before the edit; -1: a button
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QStringList>("reads");  // in this order
        QTest::addColumn<QString>("notRead");
        const QString none = QStringLiteral("--");
        QTest::newRow("colour: window sizes") << "TEACHBUTTONCOLOR1" << -1 << 0 << "06 24 8C 00 00 01" << 1500
                                              << QStringList{"05 26 65 00 00"} << none;
        QTest::newRow("contrast: 2000 ms, window thresholds") << "TEACHBUTTONCONTRAST1" << -1 << 0 << "06 24 8C 00 00 01"
                                                              << 2000 << QStringList{"05 26 61 00 00"} << none;
        QTest::newRow("print-mark jump: print group") << "TEACHBUTTONJUMPPRINT" << -1 << 0 << "06 24 8C 00 00 01" << 2000
                                                      << QStringList{"05 26 42 00 00"} << none;
        QTest::newRow("contrast jump") << "DUPLICATTEACHBUTTONJUMPPRINT" << -1 << 0 << "06 24 8C 00 00 01" << 2000
                                       << QStringList{"05 26 61 00 00"} << none;
        QTest::newRow("end of the dynamic teach") << "TEACHBUTTON2" << -1 << 0 << "06 24 8C 00 00 04" << 3000
                                                  << QStringList{"05 26 42 00 00"} << none;
        QTest::newRow("operating mode to colour") << "SensorOperatingMode" << 0 << 2 << "06 24 40 00 00 02" << 1200
                                                  << QStringList{"05 26 12 00 00", "05 26 65 00 00"} << none;
        QTest::newRow("print teach mode") << "SSC1TeachMode" << 0 << 1 << "06 24 4A 00 00 01" << 1400
                                          << QStringList{"05 26 42 00 00"} << none;
        QTest::newRow("contrast teach mode to the jump") << "SSC1TeachModeContrast" << 1 << 0 << "06 24 4B 00 00 02"
                                                         << 1400 << QStringList{"05 26 67 00 00"} << "05 26 61 00 00";
    }
    void teachButtonsReadTheirGroupBack()
    {
        QFETCH(QString, id);
        QFETCH(int, preset);
        QFETCH(int, value);
        QFETCH(QString, write);
        QFETCH(int, delayMs);
        QFETCH(QStringList, reads);
        QFETCH(QString, notRead);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        if (preset >= 0)
            bench.window->vSetPropertyValueQuietly(bench.property(id.toLatin1().constData()), preset);
        const int before = bench.nFramesReceived();
        bench.vEditValue(id, preset >= 0 ? QVariant(value) : QVariant());
        QVERIFY(bench.bWritten(write, 1));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->poTeachTimer()->isActive(); }, 5000));
        QCOMPARE(bench.window->poTeachTimer()->interval(), Utils::Platform::Pause::scaled(delayMs));
        // The read-back ends with the teach status and the live data on again.
        QVERIFY(bench.bRunUntil([&]() {
            return Bench::bInOrder(bench.framesReceived(before), QStringList{write} + reads + QStringList{"05 26 F0 01 00"})
                   && bench.window->form()->actionEnable_live_data->isChecked();
        }, 10000));
        QVERIFY(!bench.framesReceived(before).contains(notRead));
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // A teach button pressed while the tree of the PC is written whole goes out with the code 0
    // and starts nothing: no step, no timer, no read-back.
    void teachButtonsSendZeroWhileTheTreeIsWritten_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("colour teach") << "TEACHBUTTONCOLOR1";
        QTest::newRow("2-point step") << "TEACHBUTTON3";
        QTest::newRow("start of the dynamic teach") << "TEACHBUTTON1";
    }
    void teachButtonsSendZeroWhileTheTreeIsWritten()
    {
        QFETCH(QString, id);
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("devicestate 08")}));
        QVERIFY(bench.bConnectForWrites());
        const int from = bench.nFramesReceived();
        // The tree's own handling rests meanwhile: the press reaches the send-delay path directly.
        bench.window->m_oInsideBulk = [&]() {
            bench.window->prepareForDelayChange(bench.property(id.toLatin1().constData()), QString());
            bench.window->sendDelayValue();
        };
        bench.window->form()->actionWritePermanent->setChecked(false);
        bench.window->form()->actionWritePermanent->trigger();
        QVERIFY(!bench.window->m_oInsideBulk);
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(QStringLiteral("06 24 8C 00 00 00")); },
                                5000));
        QVERIFY(!bench.window->poTeachTimer()->isActive());
        QVERIFY(!bench.window->poDynamicTeachTimer()->isActive());
        QVERIFY(!bench.window->bDynamicTeachRunning());
        QCOMPARE(bench.window->nTwoPointSteps(), 0);
        QCOMPARE(bench.caption("TEACHBUTTON3"), QStringLiteral("Teach Step: Do Step 1"));
        for (const char* locked : {"SensorOperatingMode", "SSC1TeachMode", "DynamicTeachDuration"})
            QVERIFY2(bench.property(locked)->isEnabled(), locked);
        // No read-back of the colour or print group follows, however long a timer would run.
        QTest::qWait(Utils::Platform::Pause::scaled(3000) + 200);
        for (const char* read : {"05 26 65 00 00", "05 26 42 00 00"})
            QVERIFY2(!bench.framesReceived(from).contains(QLatin1String(read)), read);
        for (const QString& write : bench.writes())
            QVERIFY2(!write.startsWith(QLatin1String("06 24 8C")) || write == QLatin1String("06 24 8C 00 00 00"),
                     qPrintable(write));
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // The teach and bank read-backs run only on a connected window that is not reading or
    // writing its whole tree: a timer expiring then does nothing and leaves the polling alone.
    void readBacksRestWhileTheTreeIsTransferred_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("armedBy");  // the edit that makes the timer's property
        QTest::addColumn<QString>("during");   // "read", "write" or "offline"
        QTest::newRow("teach, read of everything") << "slotUpdatingTeachValues" << "TEACHBUTTONCOLOR1" << "read";
        QTest::newRow("teach, write of the tree") << "slotUpdatingTeachValues" << "TEACHBUTTONCOLOR1" << "write";
        QTest::newRow("teach, offline") << "slotUpdatingTeachValues" << "TEACHBUTTONCOLOR1" << "offline";
        QTest::newRow("test mode, read of everything") << "slotUpdatingBankMemValues" << "TestMode" << "read";
        QTest::newRow("test mode, write of the tree") << "slotUpdatingBankMemValues" << "TestMode" << "write";
    }
    void readBacksRestWhileTheTreeIsTransferred()
    {
        QFETCH(QString, slot);
        QFETCH(QString, armedBy);
        QFETCH(QString, during);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        // The timer's property is set; the timer itself is stopped and run by hand below.
        const bool button = armedBy.startsWith(QLatin1String("TEACH"));
        const int from = bench.nFramesReceived();
        bench.vEditValue(armedBy, button ? QVariant() : QVariant(1));
        QTimer* timer = button ? bench.window->poTeachTimer() : bench.window->poBankTimer();
        QVERIFY(bench.bRunUntil([&]() { return timer->isActive(); }, 5000));
        timer->stop();
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(from).size() > 2; }, 5000));

        QAction* live = bench.window->form()->actionEnable_live_data;
        int toggles = -1;
        bool liveBefore = false;
        const auto expire = [&]() {
            liveBefore = live->isChecked();
            QSignalSpy spy(live, &QAction::toggled);
            QVERIFY(QMetaObject::invokeMethod(bench.window.get(), slot.toLatin1().constData(), Qt::DirectConnection));
            toggles = spy.count();
        };
        if (during == QLatin1String("offline")) {
            bench.window->data()->poPortCombo->setCurrentIndex(0);
            bench.window->actionConnectSensor(0);
            QVERIFY(!bench.window->isOnline());
            expire();
        } else {
            bench.window->m_oInsideBulk = expire;
            if (during == QLatin1String("read")) {
                bench.window->form()->actionRead->trigger();
            } else {
                bench.window->form()->actionWritePermanent->setChecked(false);
                bench.window->form()->actionWritePermanent->trigger();
            }
            QVERIFY(!bench.window->m_oInsideBulk);
        }
        QCOMPARE(toggles, 0);
        QCOMPARE(live->isChecked(), during == QLatin1String("offline") ? liveBefore : live->isChecked());
        QVERIFY(!bench.window->poTeachTimer()->isActive());
        QVERIFY(!bench.window->poBankTimer()->isActive());
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // The dock drives the 2-point print teach (teach mode 0, row 11 ticked) while the sensor's
    // teach input is set. One click: step 1, the group locked until the input drops, then the
    // group unlocked and the counter 0 without a read-back. A second click with the input still
    // set ends the teach at once: the group unlocked and the read-back 2 s (scaled) later; the
    // input dropping afterwards changes nothing.
    void dockTwoPointTeachFollowsTheTeachInput_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::newRow("one click") << 1;
        QTest::newRow("two clicks") << 2;
    }
    void dockTwoPointTeachFollowsTheTeachInput()
    {
        QFETCH(int, clicks);
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("set 64 0 00"), QStringLiteral("devicestate 08")}));
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.window->oSample().bBit(3); }, 5000));
        QCOMPARE(bench.nItem("SSC1TeachMode"), 0);
        bench.vTick(11, true);
        QCOMPARE(bench.window->nTwoPointSteps(), 1);
        QVERIFY(!bench.property("SSC1TeachMode")->isEnabled());
        QVERIFY(!bench.property("SensorOperatingMode")->isEnabled());
        if (clicks == 2) {
            bench.vTick(11, false);
            bench.vTick(11, true);
            QCOMPARE(bench.window->nTwoPointSteps(), 0);
            QVERIFY(bench.property("SSC1TeachMode")->isEnabled());
            QVERIFY(bench.window->poTeachTimer()->isActive());
            QCOMPARE(bench.window->poTeachTimer()->interval(), Utils::Platform::Pause::scaled(2000));
            QVERIFY(bench.bRunUntil([&]() { return !bench.window->poTeachTimer()->isActive(); }, 10000));
        }
        // Well past the chart pause of the step, the input still set: nothing changes.
        QVERIFY(bench.bPolled(bench.window->m_oRequests.size() + 30));
        QCOMPARE(bench.window->nTwoPointSteps(), clicks == 1 ? 1 : 0);
        QCOMPARE(bench.property("SSC1TeachMode")->isEnabled(), clicks == 2);
        // The input drops.
        QVERIFY(bench.bCommand("devicestate 00"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->oSample().bBit(3); }, 5000));
        QVERIFY(bench.bRunUntil([&]() { return bench.property("SSC1TeachMode")->isEnabled(); }, 5000));
        QVERIFY(bench.property("SensorOperatingMode")->isEnabled());
        QCOMPARE(bench.window->nTwoPointSteps(), 0);
        QVERIFY(!bench.window->poTeachTimer()->isActive());
        QCOMPARE(bench.caption("TEACHBUTTON3"), QStringLiteral("Teach Step: Do Step 1"));
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // The dynamic teach: its start runs the duration's single-shot timer (5 s, scaled) and locks
    // its group; its end stops the timer, unlocks the group and reads back after 3 s.
    void dynamicTeachLocksForItsDuration()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        QCOMPARE(bench.nInt("DynamicTeachDuration"), 5);
        bench.vEditValue(QStringLiteral("TEACHBUTTON1"), QVariant());
        QVERIFY(bench.bWritten(QStringLiteral("06 24 8C 00 00 03"), 1));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->bDynamicTeachRunning(); }, 5000));
        QTimer* dynamic = bench.window->poDynamicTeachTimer();
        QVERIFY(dynamic->isActive());
        QVERIFY(dynamic->isSingleShot());
        QCOMPARE(dynamic->interval(), Utils::Platform::Pause::scaled(5000));
        for (const char* id : {"DynamicTeachDuration", "DynamicTeachStrategy", "SSC1TeachMode", "SensorOperatingMode"})
            QVERIFY2(!bench.property(id)->isEnabled(), id);
        bench.vEditValue(QStringLiteral("TEACHBUTTON2"), QVariant());
        QVERIFY(bench.bWritten(QStringLiteral("06 24 8C 00 00 04"), 1));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->bDynamicTeachRunning(); }, 5000));
        QVERIFY(!dynamic->isActive());
        QVERIFY(bench.property("DynamicTeachDuration")->isEnabled());
        QCOMPARE(bench.window->poTeachTimer()->interval(), Utils::Platform::Pause::scaled(3000));
    }

    // The dock's teach clicks are counted per window: a second window's click is its own first
    // step, whatever the first window did (with a count shared by both, the second window would
    // take it for the first one's second step and end a teach it never began).
    void dockTeachClicksArePerWindow()
    {
        Bench first;
        Bench second;
        QVERIFY(first.bStart({QStringLiteral("set 64 0 00")}));
        QVERIFY(second.bStart({QStringLiteral("set 64 0 00"), QStringLiteral("devicestate 08")}));
        first.vConnectSensorToPc();
        second.vConnectSensorToPc();
        QVERIFY(first.window->isOnline());
        QVERIFY(second.window->isOnline());
        // The second sensor's teach input is set.
        QVERIFY(second.bRunUntil([&]() { return second.window->oSample().bBit(3); }, 5000));
        first.vTick(11, true);
        QCOMPARE(first.window->nTwoPointSteps(), 1);
        QVERIFY(!first.property("SSC1TeachMode")->isEnabled());
        second.vTick(11, true);
        QCOMPARE(second.window->nTwoPointSteps(), 1);
        QVERIFY(!second.property("SSC1TeachMode")->isEnabled());
        QVERIFY(!second.window->poTeachTimer()->isActive());
    }

    // TestMode written on: 700 ms (scaled) later the simulated values are read and every listed
    // simulation switch but the fatal error is off in the tree (nothing of it written). Written
    // off: no refresh.
    void testModeRefreshesTheSimulation_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("on") << 1;
        QTest::newRow("off") << 0;
    }
    void testModeRefreshesTheSimulation()
    {
        QFETCH(int, mode);
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        bench.window->vSetPropertyValueQuietly(bench.property("TestMode"), 1 - mode);
        for (const char* id : {"TestA1", "SimulationFatalError", "SimulationPowerFault"})
            bench.window->vSetPropertyValueQuietly(bench.property(id), 1);
        QCOMPARE(bench.nItem("SimulationDistanceValueGREEN"), 1);
        const int before = bench.nFramesReceived();
        bench.vEditValue(QStringLiteral("TestMode"), mode);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 82 00 00 0") + QString::number(mode), 1));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->isOnline() && !bench.window->data()->poSendDelayTimer->isActive(); }, 5000));
        QTest::qWait(50);
        const QString simulation = QStringLiteral("05 26 83 00 00");
        if (mode == 0) {
            QVERIFY(!bench.window->poBankTimer()->isActive());
            QTest::qWait(Utils::Platform::Pause::scaled(700) + 300);
            QVERIFY(!bench.framesReceived(before).contains(simulation));
            QCOMPARE(bench.nItem("TestA1"), 1);
            return;
        }
        QCOMPARE(bench.window->poBankTimer()->interval(), Utils::Platform::Pause::scaled(700));
        QVERIFY(bench.bRunUntil([&]() { return bench.framesReceived(before).contains(simulation); }, 10000));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->actionEnable_live_data->isChecked(); }, 5000));
        for (const char* id : {"SimulationDistanceValueGREEN", "SimulationDistanceValueLIGHT", "TestA1",
                               "SimulationPowerFault"})
            QVERIFY2(bench.nItem(id) == 0, id);
        QCOMPARE(bench.nItem("SimulationFatalError"), 1);
        QCOMPARE(bench.nInt("SimulationMeasurementValueG"), 16);
        // The switches shown by the test mode; a simulated value only with its switch on.
        QVERIFY(bPropertyShown(bench.window.get(), "TestA1"));
        QVERIFY(!bPropertyShown(bench.window.get(), "SimulationMeasurementValueG"));
        for (const QString& write : bench.writes())
            QVERIFY2(write.split(' ').value(2) != QLatin1String("96"), qPrintable(write));
    }

    // A bank written: the selector shows it, and 700 ms (scaled) later the bank's name and every
    // setting are read.
    void memoryBankRefreshesTheTree()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        QVERIFY(bench.bConnectForWrites());
        const int before = bench.nFramesReceived();
        bench.vEditValue(QStringLiteral("MemoryBanks"), 2);
        QVERIFY(bench.bWritten(QStringLiteral("06 24 78 00 00 02"), 1));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->poDockSelector()->nCurrent() == 3; }, 5000));
        QVERIFY(bench.bRunUntil([&]() {
            const QStringList frames = bench.framesReceived(before);
            return Bench::bInOrder(frames, {"06 24 78 00 00 02", "05 26 01 04 00", "05 26 64 00 00"})
                   && Bench::bInOrder(frames, {"06 24 78 00 00 02", "05 26 01 04 00", "05 26 83 00 00"});
        }, 20000));
        QVERIFY(bench.bRunUntil([&]() { return bench.window->form()->actionEnable_live_data->isChecked(); }, 10000));
        QVERIFY2(bench.prompts.requests.isEmpty(), qPrintable(bench.promptTexts().join('\n')));
    }

    // The tree follows the visibility rules: an edit offline, and the connected sensor's values.
    void treeFollowsTheVisibilityRules()
    {
        PromptScript prompts;
        SensorWindow window(novraSensor());
        auto* enums = window.data()->poEnumManager;
        QtProperty* mode = window.poFindSubProperty(window.data()->poRootProperty, "SensorOperatingMode");
        enums->setValue(mode, 0);
        QVERIFY(bPropertyShown(&window, "SSC1ChannelPrintMark"));
        QVERIFY(!bPropertyShown(&window, "SSC1ChannelColorMode"));
        enums->setValue(mode, 2);
        QVERIFY(!bPropertyShown(&window, "SSC1ChannelPrintMark"));
        QVERIFY(bPropertyShown(&window, "SSC1ChannelColorMode"));
        QVERIFY(!window.bJumpMode());
        enums->setValue(window.poFindSubProperty(window.data()->poRootProperty, "PinFunctionA1"), 3);
        QVERIFY(!bPropertyShown(&window, "Output1Settings"));
        QVERIFY(!bPropertyShown(&window, "TestA1"));
    }

    // The product name the identification read is in the tree after every connect, in either
    // direction, and "-" in between.
    void productNameShownAfterEveryConnect_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::newRow("sensor to PC") << "sensorToPc";
        QTest::newRow("PC to sensor") << "pcToSensor";
    }
    void productNameShownAfterEveryConnect()
    {
        QFETCH(QString, direction);
        Bench bench;
        QVERIFY(bench.bStart());
        for (int round = 0; round < 2; ++round) {
            bench.prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), direction);
            if (direction == QLatin1String("pcToSensor"))
                bench.prompts.answerButton(QMessageBox::Ok);  // the sensor's values are overwritten
            bench.vConnect();
            QVERIFY(bench.window->isOnline());
            QCOMPARE(bench.text("ProductNameReadOnly"), QStringLiteral("NCS2-RGB-M18"));
            bench.window->data()->poPortCombo->setCurrentIndex(0);
            bench.window->actionConnectSensor(0);
            QVERIFY(!bench.window->isOnline());
            QCOMPARE(bench.text("ProductNameReadOnly"), QStringLiteral("-"));
        }
    }

    // Two missed polls, then answers: the allowance is full again, so that it takes three more
    // misses in a row to take the window offline (not the next single one).
    void answeredPollRefillsTheAllowance()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnectSensorToPc();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bPolled(3));
        const auto silentFor = [&](int frames) {
            const int from = bench.nFramesReceived();
            return bench.bRunUntil([&]() { return bench.nFramesReceived() >= from + frames; }, 15000);
        };
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(silentFor(2));
        QVERIFY(bench.bCommand("silent 0"));
        const int requests = bench.window->m_oRequests.size();
        QVERIFY(bench.bPolled(requests + 3));
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(silentFor(3));  // the third request went out: two misses behind it
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.prompts.requests.isEmpty());
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 10000));
        QCOMPARE(bench.prompts.requests.size(), 1);
    }

    // Going, the window leaves its geometry in the family's INI file.
    void windowStateOnDestruction()
    {
        // In the user's configuration folder, never the program folder.
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/IoLinkNovrafamily.ini");
        const QString programFolder = CorvelSensorPlugin::Core::oProgramFolder() + QStringLiteral("/IoLinkNovrafamily.ini");
        QFile::remove(path);
        QFile::remove(programFolder);
        {
            PromptScript prompts;
            SensorWindow window(novraSensor());
        }
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
        QVERIFY(settings.contains(QStringLiteral("SensorWindow/state")));
        QVERIFY(!QFile::exists(programFolder));
    }
};

QTEST_MAIN(tst_novra_window)
#include "tst_novra_window.moc"
