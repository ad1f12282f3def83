// The Casto window offscreen: its tree from the catalogue (hidden ids, micrometre captions, three
// decimals, a language switch that keeps the chosen items), its process-data rows fed with
// answers, and connected to the simulated sensor on a pseudo-terminal: identification of the
// variant, distance and status rows, and the lost sensor.
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/SensorWindowData.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Prompt.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <QtTest>

using CorvelSensorPlugin::Core::SensorWindow;

namespace {

Morlix::SensorBasic castoSensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName("CL 300");
    return sensor;
}

// The window with the direction dialog answered "Sensor -> PC".
class DeviceWindow : public SensorWindow
{
public:
    explicit DeviceWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    int nAskConnectionDirection() override { return 1; }
};

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QStringList& commands = QStringList())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("casto-laser.json"),
                                         commands, [] { return new DeviceWindow(castoSensor()); });
    }
    void vConnect()
    {
        window->data()->poPortCombo->setCurrentIndex(2);
        QMetaObject::invokeMethod(window.get(), "actionConnectSensor", Q_ARG(int, 2));
        (void)bRunUntil([this]() { return !window->bConnectPhase(); }, 30000);
    }
    QString row(int position, int column) const
    {
        QTreeWidgetItem* item = window->poProcessDataItem(position);
        return item ? item->text(column) : QStringLiteral("<no row>");
    }
};

QtProperty* find(SensorWindow* window, const char* id)
{
    return window->poFindSubProperty(window->data()->poRootProperty, id);
}

// Whether the property browser shows the property.
bool isShown(SensorWindow* window, const char* id)
{
    QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser;
    const QList<QtBrowserItem*> items = browser->items(find(window, id));
    return !items.isEmpty() && browser->isItemVisible(items.first());
}

} // namespace

class TestCastoWindow : public QObject
{
    Q_OBJECT

private:
    QStringList m_oPrompts;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            m_oPrompts << request.text;
            Utils::Prompt::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
    }
    void init() { m_oPrompts.clear(); }
    void cleanup() { Morlix::Globals::setLanguage("en"); }

    void showsTheCatalogueTree()
    {
        SensorWindow window(castoSensor());
        QtProperty* root = window.data()->poRootProperty;
        QStringList shown;
        for (QtProperty* category : root->subProperties())
            shown << category->propertyId();
        QCOMPARE(shown, (QStringList{"Identification", "Measurement", "Output1Settings", "Output2Settings"}));
        // Hidden ids are built but not shown.
        QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("MasterCommand")));
        for (QtProperty* property : find(&window, "Identification")->subProperties())
            QVERIFY(property->propertyId() != QLatin1String("MasterCommand"));
        QtProperty* near = find(&window, "DetectionRangeNear");
        QVERIFY(near);
        QCOMPARE(near->propertyName(), QString::fromUtf8("Detection range near (\u00b5m)"));
        QCOMPARE(window.data()->poDoubleManager->decimals(near), 3);
        QCOMPARE(window.data()->poDoubleManager->decimals(find(&window, "SwitchingThresholdA1")), 3);
        // Without an analogue variant the analogue settings stay hidden.
        QVERIFY(!isShown(&window, "AnalogMode"));
        QVERIFY(!isShown(&window, "AnalogSubt"));
        QVERIFY(isShown(&window, "PinFunctionA2"));
    }

    void languageSwitchKeepsItemsAndMicrometres()
    {
        SensorWindow window(castoSensor());
        QtProperty* pin = find(&window, "PinFunctionA1");
        QtEnumPropertyManager* enums = window.data()->poEnumManager;
        window.enableTreeDataHandling(false);
        enums->setValue(pin, 3);
        window.enableTreeDataHandling(true);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(enums->value(pin), 3);
        QCOMPARE(enums->enumNames(pin).at(3), QStringLiteral("Lerneingang"));
        QCOMPARE(find(&window, "DetectionRangeNear")->propertyName(),
                 QString::fromUtf8("Erfassungsbereich nah (\u00b5m)"));
    }

    void makesTheRowsOfTheCategories()
    {
        SensorWindow window(castoSensor());
        for (int row = 0; row < 13; ++row)
            QVERIFY2(window.poProcessDataItem(row), qPrintable(QString::number(row)));
        QVERIFY(!window.poProcessDataItem(13));
        QCOMPARE(window.chart()->getData(2) != nullptr, true);
    }

    void statusBitsLightTheirRows_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<int>>("lit");
        QTest::newRow("outputs") << "03" << QList<int>{4, 5};
        QTest::newRow("one warning") << "10" << QList<int>{8};
        QTest::newRow("top bit") << "80" << QList<int>{11};
        QTest::newRow("none") << "00" << QList<int>{};
    }
    void statusBitsLightTheirRows()
    {
        QFETCH(QString, status);
        QFETCH(QList<int>, lit);
        // Offline: the status rows change, the value row does not.
        SensorWindow window(castoSensor());
        window.vShowProcessData(QStringLiteral("000000000012d687ff") + status);
        for (int row = 4; row <= 11; ++row)
            QCOMPARE(window.poProcessDataItem(row)->text(3), lit.contains(row) ? QStringLiteral("On") : QStringLiteral("Off"));
        QVERIFY(window.poProcessDataItem(0)->text(2) != QLatin1String("1234.567"));
    }

    void exposureRowShowsMicroseconds()
    {
        SensorWindow window(castoSensor());
        window.vShowExposureTime(QStringLiteral("0000000000000006"));
        QCOMPARE(window.poProcessDataItem(1)->text(2), QStringLiteral("1.0000"));
    }

    void connectsAndShowsTheDistance()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 0012d687")}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oProductName(), QStringLiteral("CLP3300"));
        QCOMPARE(bench.window->oVariant().oCode, QStringLiteral("300"));
        QCOMPARE(bench.window->dMaxRange(), 650.0);
        // Fractional parameters come in micrometres.
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 200.0);
        QCOMPARE(bench.doubleValue("HysteresisA1"), 2.0);
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 2) == QLatin1String("1234.567"); }, 10000));
        QCOMPARE(bench.row(0, 3), QStringLiteral(" mm"));
        const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
        QVERIFY(values && values->size() > 0);
        QCOMPARE(values->oLast().y(), 1234.567);

        QVERIFY(bench.bCommand("status 03"));
        QVERIFY(bench.bRunUntil([&]() { return bench.row(4, 3) == QLatin1String("On"); }, 10000));
        QCOMPARE(bench.row(5, 3), QStringLiteral("On"));
        for (int row = 6; row <= 11; ++row)
            QCOMPARE(bench.row(row, 3), QStringLiteral("Off"));
        QVERIFY(m_oPrompts.isEmpty());
    }

    void specialValueAddsOneSample()
    {
        Bench bench;
        QVERIFY(bench.bStart({QStringLiteral("distance 7ffffffc")}));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bRunUntil([&]() { return bench.row(0, 3) == QLatin1String("No data"); }, 10000));
        const Utils::ValueOverTime* values = bench.window->chart()->getData(0);
        const int samples = values->size();
        QTest::qWait(300);  // several more answers with the same code
        QCOMPARE(values->size(), samples);
        QCOMPARE(values->oLast().y(), 32764999999.0);
    }

    void silentSensorGoesOfflineWithOneWarning()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bench.bCommand("silent 1"));
        QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 20000));
        QVERIFY(bench.bRunUntil([&]() { return !m_oPrompts.isEmpty(); }, 5000));
        QTest::qWait(500);
        QCOMPARE(m_oPrompts.size(), 1);
        QCOMPARE(bench.window->data()->poPortCombo->currentText(), QStringLiteral("Offline"));
    }

    void foreignSensorIsRefused()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--model", "foreign"};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(!bench.window->isOnline());
        QCOMPARE(m_oPrompts.size(), 1);
    }

    void drawsTheSignalCurve()
    {
        Bench bench;
        bench.oSimArguments = QStringList{"--set", "75:0=01"};  // object information on
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oCalibrationTable().size(), 1024);
        QVERIFY(bench.bRunUntil([&]() {
            const Utils::ValueOverTime* curve = bench.window->chart()->getData(2);
            return curve && curve->size() > 0;
        }, 30000));
        const Utils::ValueOverTime* curve = bench.window->chart()->getData(2);
        // Distances inside the measuring range, signals of signed bytes.
        for (int i = 0; i < curve->size(); ++i) {
            QVERIFY(curve->pxData()[i] > 0.0 && curve->pxData()[i] < bench.window->dMaxRange());
            QVERIFY(curve->pyData()[i] >= -128.0 && curve->pyData()[i] <= 127.0);
        }
        QVERIFY(m_oPrompts.isEmpty());
    }

    void identifiesTheVariant_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("analog");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<int>("layout");
        QTest::newRow("analogue") << "CL 300 analogue" << true << false << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Distance32);
        QTest::newRow("reduced") << "CL 300 reduced" << false << true << int(CorvelSensorPlugin::Core::CastoDecoder::Layout::Signal);
    }
    void identifiesTheVariant()
    {
        QFETCH(QString, model);
        QFETCH(bool, analog);
        QFETCH(bool, reduced);
        QFETCH(int, layout);
        Bench bench;
        bench.oSimArguments = QStringList{"--model", model};
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QCOMPARE(bench.window->oVariant().bAnalog, analog);
        QCOMPARE(bench.window->oVariant().bReduced, reduced);
        QCOMPARE(int(bench.window->eLayout()), layout);
        QCOMPARE(isShown(bench.window.get(), "AnalogMode"), analog);
        QCOMPARE(isShown(bench.window.get(), "PinFunctionA2"), !analog);
    }
};

QTEST_MAIN(TestCastoWindow)
#include "tst_casto_window.moc"
