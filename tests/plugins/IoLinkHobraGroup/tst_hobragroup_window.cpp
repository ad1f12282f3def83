// A window of the laser group opened offline from its plug-in's catalogue: the configuration of
// the sensor's name (Hobra's "sensors" entry, Nessa's and Mehlo's sensor-list options and model
// values), the process-data rows with their own ids, a settings file's round trip, the language
// change and the window-state file closing writes. The rows of a program are those of its plug-in.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/ConfigFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const QString kPlugin = QString::fromUtf8(pcVarnholtKalvioPluginName());

// The window, telling the edits waiting for the send delay.
class OfflineWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    QStringList pendingEdits()
    {
        QStringList ids;
        for (const auto& change : oTakePendingChanges())
            ids << change.first->propertyId();
        return ids;
    }
};

std::unique_ptr<OfflineWindow> open(const QString& name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name.toStdString());
    return std::unique_ptr<OfflineWindow>(new OfflineWindow(sensor));
}

bool isPlugin(const char* family)
{
    return kPlugin == QLatin1String("IoLink") + QLatin1String(family) + QLatin1String("family");
}

const char* firstSensor()
{
    if (isPlugin("Nessa"))
        return "NSL 100";
    if (isPlugin("Mehlo"))
        return "MHL 50";
    return "HBL 100";
}

const QStringList kCategoryIds{"n0Value", "0Output1", "0Output2", "0SaveState", "0Warning", "0SignalStrength", "0Signal",
                               "0Fault", "0Temperature", "0Error"};

} // namespace

class tst_hobragroup_window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    // Per model: the entries and rows its configuration hides or shows, and the values it sets
    // (never handed on as edits).
    void configuration_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hiddenRows");
        QTest::addColumn<QStringList>("values");  // id=item
        if (isPlugin("Hobra")) {
            QTest::newRow("plain") << "HBL 100" << QStringList() << QStringList{"test", "ZeroPoint", "TeachLoked"}
                                   << QStringList() << QStringList();
            // The "sensors" entry whose ID3 is the name, not the one of another name.
            QTest::newRow("sensors entry") << "HBL 50" << QStringList{"test", "ZeroPoint"} << QStringList{"TeachLoked"}
                                           << QStringList{"0SaveState"} << QStringList();
        } else if (isPlugin("Nessa")) {
            QTest::newRow("plain") << "NSL 100" << QStringList{"SOURCESWITCHING"} << QStringList{"TeachLoked", "NFC"}
                                   << QStringList() << QStringList();
            QTest::newRow("custom fields") << "NSL 200-C" << QStringList{"TeachLoked", "NFC"}
                                           << QStringList{"SOURCESWITCHING"} << QStringList() << QStringList();
            QTest::newRow("no laser row") << "NSL 300" << QStringList{"SOURCESWITCHING"} << QStringList{"TeachLoked"}
                                          << QStringList{"0Error"} << QStringList();
        } else {
            QTest::newRow("plain") << "MHL 50" << QStringList{"SOURCESWITCHING"} << QStringList{"NFC"} << QStringList()
                                   << QStringList{"PNPNPN1=0", "PNPNPN2=0", "TeachInMode1=0"};
            QTest::newRow("push-pull") << "MHL 50-PP" << QStringList() << QStringList() << QStringList()
                                       << QStringList{"PNPNPN1=2", "PNPNPN2=2", "TeachInMode1=0"};
            QTest::newRow("teach mode") << "MHL 80-T" << QStringList() << QStringList() << QStringList{"0Error"}
                                        << QStringList{"PNPNPN1=0", "TeachInMode1=1"};
        }
    }
    void configuration()
    {
        QFETCH(QString, sensor);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hiddenRows);
        QFETCH(QStringList, values);
        const auto window = open(sensor);
        for (const QString& id : hidden)
            QVERIFY2(!window->bIsPropertyVisible(id), qPrintable(id));
        for (const QString& id : shown)
            QVERIFY2(window->bIsPropertyVisible(id), qPrintable(id));
        for (int row = 0; row < kCategoryIds.size(); ++row) {
            QTreeWidgetItem* item = window->poProcessDataItem(row);
            QVERIFY(item);
            // Each row's status tip is its own category id.
            QCOMPARE(item->statusTip(0), kCategoryIds.at(row));
            QCOMPARE(item->isHidden(), hiddenRows.contains(kCategoryIds.at(row)));
        }
        const PropertyAccess tree(window.get());
        for (const QString& value : values)
            QCOMPARE(tree.nValue(value.section('=', 0, 0)), value.section('=', 1).toInt());
        QCOMPARE(window->pendingEdits(), QStringList());
    }

    // Nessa's models of the second list offer output 2's four custom items; in German too.
    void secondItemList_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<int>("items");
        if (isPlugin("Nessa")) {
            QTest::newRow("second list") << "NSL 200-C" << 4;
            QTest::newRow("first list") << "NSL 100" << 6;
        } else {
            QTest::newRow("first list") << firstSensor() << 6;
        }
    }
    void secondItemList()
    {
        QFETCH(QString, sensor);
        QFETCH(int, items);
        const auto window = open(sensor);
        QtProperty* pin2 = PropertyAccess(window.get()).poProperty(QStringLiteral("PinFunctionA2"));
        QVERIFY(pin2);
        QCOMPARE(window->data()->poEnumManager->enumNames(pin2).size(), items);
        window->data()->poEnumManager->setValue(pin2, 2);
        QCOMPARE(window->pendingEdits().size(), 1);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window.get(), &change);
        Morlix::Globals::setLanguage("en");
        // The same position, the list of the new language, nothing handed on.
        QCOMPARE(window->data()->poEnumManager->enumNames(pin2).size(), items);
        QCOMPARE(window->data()->poEnumManager->value(pin2), 2);
        QCOMPARE(window->pendingEdits(), QStringList());
    }

    // A settings file brings back what it saved: a fraction, a choice, a number and a text with
    // the file's separators.
    void settingsRoundTrip()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("laser.wts"));
        const auto window = open(QString::fromLatin1(firstSensor()));
        const PropertyAccess tree(window.get());
        tree.vSetValue(tree.poProperty(QStringLiteral("ZeroPoint")), 12.5);
        tree.vSetValue(tree.poProperty(QStringLiteral("NONCA1")), 1);
        tree.vSetValue(tree.poProperty(QStringLiteral("SwitchingThresholdA1")), 1000);
        tree.vSetValue(tree.poProperty(QStringLiteral("AppSpecificTag")), QStringLiteral("Hall 7; gate=2 %"));
        window->pendingEdits();
        {
            PromptScript prompts;
            prompts.answerFile(path);
            window->vSaveSettings();
        }
        QVERIFY(QFile::exists(path));
        tree.vSetValue(tree.poProperty(QStringLiteral("ZeroPoint")), 3.25);
        tree.vSetValue(tree.poProperty(QStringLiteral("NONCA1")), 0);
        tree.vSetValue(tree.poProperty(QStringLiteral("SwitchingThresholdA1")), 7);
        tree.vSetValue(tree.poProperty(QStringLiteral("AppSpecificTag")), QStringLiteral("other"));
        QVERIFY(window->bOpenSettings(path));
        QCOMPARE(tree.oValue(tree.poProperty(QStringLiteral("AppSpecificTag"))).toString(), QStringLiteral("Hall 7; gate=2 %"));
        QCOMPARE(tree.dValue(QStringLiteral("ZeroPoint")), 12.5);
        QCOMPARE(tree.nValue(QStringLiteral("NONCA1")), 1);
        QCOMPARE(tree.nValue(QStringLiteral("SwitchingThresholdA1")), 1000);
    }

    // Closing writes "<plug-in>.ini" with the window's layout.
    void stateFile()
    {
        const QString path = Utils::Platform::ConfigFolder::oFile(kPlugin + QStringLiteral(".ini"), oProgramFolder());
        QFile::remove(path);
        {
            const auto window = open(QString::fromLatin1(firstSensor()));
            window->show();
            QVERIFY(window->close());
        }
        QVERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("geometry"));
        QVERIFY(text.contains("state"));
    }
};

QTEST_MAIN(tst_hobragroup_window)
#include "tst_hobragroup_window.moc"
