// The roller sensors' plug-in as the program's manager loads it, its shipped catalogue, and the
// window its interface object opens in a sub-window.
#include "SensorWindow.h"

#include "morlix/Globals.h"
#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"

#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>
#include "propertybrowser/QtProperty.h"

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(std::vector<int>)

class TestTornaPlugin : public QObject
{
    Q_OBJECT

private:
    SensorInterface* open(QMdiSubWindow*& sub)
    {
        std::list<Morlix::SensorBasic> list;
        vSensorMap(&list);
        Morlix::SensorBasic model = list.empty() ? Morlix::SensorBasic() : list.front();
        sub = m_poArea->addSubWindow(new QWidget);
        auto* instance = static_cast<SensorInterface*>(poGetInterfaceInstance(&model, sub));
        instance->setParent(sub);
        return instance;
    }

    std::unique_ptr<QMdiArea> m_poArea;

private slots:
    void initTestCase()
    {
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
        m_poArea.reset(new QMdiArea);
    }
    void cleanup()
    {
        qDeleteAll(m_poArea->subWindowList());
        Morlix::Globals::setLanguage("en");
    }

    void pluginAsLoaded()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QStringLiteral(TORNA_PLUGIN_FILE), folder.filePath(QStringLiteral("Tornafamily.so"))));
        Morlix::PluginManager manager;
        manager.vSetMessageHandler([](QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        });
        manager.vSetPluginsPaths({folder.path()});
        manager.vRefreshPluginList();
        const Morlix::PluginCollection plugins = manager.oPluginList();
        QCOMPARE(plugins.size(), 1);
        Morlix::PluginDescriptor* plugin = plugins.first();
        QCOMPARE(plugin->oName(), QStringLiteral("Tornafamily"));
        QCOMPARE(plugin->oVersion(), QStringLiteral("1.0.0"));
        QCOMPARE(plugin->oProtocolType(), QStringLiteral("SERIAL"));
        QCOMPARE(plugin->oDescription(), QStringLiteral("Plugin for handling USB-NFC Torna sensors family"));
        const auto map = manager.oSensorMap();
        QVERIFY(map.count("Tornafamily"));
        QCOMPARE(map.at("Tornafamily").size(), std::size_t(1));

        QLibrary library(folder.filePath(QStringLiteral("Tornafamily.so")));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QVERIFY(library.resolve("scanForSensor"));
    }

    // The entry the simulated reader's tag names (register 11 "0A03"), at the reader's rate, with
    // delays for the poll's time-out.
    void shippedCatalogue()
    {
        const std::list<Morlix::SensorBasic> list = oReadSensorList();
        QCOMPARE(list.size(), std::size_t(1));
        const Sensor entry = oReadSensor(list.front().name());
        QCOMPARE(entry.group(), 10);
        QCOMPARE(entry.type(), std::vector<int>{3});
        QCOMPARE(CatalogueNumbers::baudRates(entry), (std::vector<int>{115200, 57600}));
        QVERIFY(entry.characterDelay() > 0);
        QVERIFY(entry.lineDelay() > 0);
        QVERIFY(SecondBuildEntry::bIsDigital(entry));
        QVERIFY(SecondBuildEntry::poPropertyTreeGui(entry));
        Morlix::Globals::setLanguage("de");
        const Sensor german = oReadSensor(list.front().name());
        QVERIFY(QString::fromStdString(german.description()).startsWith(QStringLiteral("Förderrollensensor")));
    }

    void windowTree_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("braking");
        QTest::newRow("en") << QByteArray("en") << QStringLiteral("Braking mode");
        QTest::newRow("de") << QByteArray("de") << QStringLiteral("Bremsmodus");
    }
    void windowTree()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, braking);
        Morlix::Globals::setLanguage(language.toStdString());
        QMdiSubWindow* sub = nullptr;
        SensorInterface* instance = open(sub);
        auto* window = qobject_cast<SensorWindow*>(instance->poWindow());
        QVERIFY(window);
        // The interface object sizes it 800 x 500, within the window's minimum size.
        QCOMPARE(window->size(), QSize(800, 500).expandedTo(window->minimumSize()));
        QtProperty* property = window->poFindSubProperty(window->data()->poRootProperty, "breakingMode");
        QVERIFY(property);
        QCOMPARE(property->propertyName(), braking);
        QtProperty* model = window->poFindSubProperty(window->data()->poRootProperty, "ModelNumberReadOnly");
        QVERIFY(model);
        QVERIFY(!model->isEnabled());
        QVERIFY(!window->isOnline());
    }

    // The program folder holds the folder the settings files' open dialog starts in.
    void templatesFolder()
    {
        QVERIFY(QFileInfo(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/templates")).isDir());
    }

    // Presentation mode hides the connection diagram and shows it again.
    void presentationMode()
    {
        QMdiSubWindow* sub = nullptr;
        SensorInterface* instance = open(sub);
        auto* window = qobject_cast<SensorWindow*>(instance->poWindow());
        QVERIFY(window);
        instance->vUpdate(true);
        QVERIFY(window->wiringDock()->isHidden());
        instance->vUpdate(false);
        QVERIFY(!window->wiringDock()->isHidden());
    }

    // A picked port is asked for at the entry's first baud rate with its delays; the same port
    // again asks for nothing.
    void portSettings()
    {
        QMdiSubWindow* sub = nullptr;
        SensorInterface* instance = open(sub);
        QList<Morlix::PortSettings> asked;
        connect(instance, &Morlix::PluginInterface::vRegisterConnection, this,
                [&asked](Morlix::PortSettings settings, Morlix::CommunicationInterface**, Morlix::PluginInterface*) {
                    asked << settings;
                });
        instance->vComPortChanged(QStringLiteral("/dev/ttyTorna"));
        instance->vComPortChanged(QStringLiteral("/dev/ttyTorna"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().oPortName, QStringLiteral("/dev/ttyTorna"));
        QCOMPARE(asked.first().nBaudRate, 115200);
        QCOMPARE(asked.first().nCharacterDelay, 2);
        QCOMPARE(asked.first().nLineDelay, 10);
        QCOMPARE(asked.first().nConnectionType, 0);
    }
};

QTEST_MAIN(TestTornaPlugin)
#include "tst_torna_plugin.moc"
