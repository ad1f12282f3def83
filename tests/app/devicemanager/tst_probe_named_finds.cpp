// A serial probe of the search given the catalogues of the loaded plug-ins: whatever the order of
// the plug-ins' probes, the port's find is the first that names a catalogue entry. A find that
// names none (an IO-Link device's text that no catalogue holds as an identifier) lets the next
// probe try; only when no find names an entry is the first find of a group other than 0 reported.
#include "app/devicemanager/CatalogueMatch.h"
#include "app/devicemanager/ProtocolScanner.h"
#include "morlix/SensorBasic.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using AppCore::DeviceManagerSystem::CatalogueMatch;
using AppCore::DeviceManagerSystem::ProtocolScanner;

namespace {

Morlix::SensorBasic* poText(const char* identifier)
{
    auto* found = new Morlix::SensorBasic;
    found->setId(identifier);
    found->setGroup(10001);
    found->setType({0});
    found->setFirmwareVersion({0});
    found->setCcustomDescription("CorvelResponse");
    return found;
}

// The curtain's product name as a probe reads it, its catalogue identifier, another unknown text.
Morlix::SensorBasic* scanProductName(AppCore::Communication::AbstractDevice*) { return poText("Brena SLC curtain"); }
Morlix::SensorBasic* scanIdentifier(AppCore::Communication::AbstractDevice*) { return poText("Brena"); }
Morlix::SensorBasic* scanOtherText(AppCore::Communication::AbstractDevice*) { return poText("ZZ-77"); }
// A level sensor by its IO-Link device bytes.
Morlix::SensorBasic* scanDeviceBytes(AppCore::Communication::AbstractDevice*)
{
    auto* found = new Morlix::SensorBasic;
    found->setGroup(47);
    found->setType({1});
    found->setFirmwareVersion({1});
    found->setCcustomDescription("ioLinkResponse");
    return found;
}
Morlix::SensorBasic* scanGroup0(AppCore::Communication::AbstractDevice*) { return new Morlix::SensorBasic; }
Morlix::SensorBasic* scanNothing(AppCore::Communication::AbstractDevice*) { return nullptr; }

std::shared_ptr<const CatalogueMatch::Catalogue> catalogue()
{
    Morlix::SensorBasic curtain;
    curtain.setId("Brena");
    curtain.setName("Brena");
    curtain.setGroup(11);
    curtain.setType({1, 2});
    Morlix::SensorBasic level;
    level.setId("VXL 50");
    level.setName("VXL 50");
    level.setGroup(47);
    level.setType({1});
    return std::make_shared<const CatalogueMatch::Catalogue>(
        CatalogueMatch::Catalogue{{"IoLinkBrenafamily", {curtain}}, {"IoLinkVestoxLfamily", {level}}});
}

} // namespace

Q_DECLARE_METATYPE(QList<ProtocolScanner::ScanFunction>)

class TestProbeNamedFinds : public QObject
{
    Q_OBJECT
private slots:
    void firstNamedFindIsReported_data();
    void firstNamedFindIsReported();
};

void TestProbeNamedFinds::firstNamedFindIsReported_data()
{
    QTest::addColumn<QList<ProtocolScanner::ScanFunction>>("probes");
    QTest::addColumn<bool>("withCatalogue");
    QTest::addColumn<QString>("reported");  // identifier|group of the find reported
    QTest::addColumn<QString>("listedUnder");  // the plug-in the catalogues give it ("" none)
    using List = QList<ProtocolScanner::ScanFunction>;
    QTest::newRow("product name first, identifier later") << List{scanNothing, scanProductName, scanGroup0, scanIdentifier}
                                                          << true << "Brena|10001" << "IoLinkBrenafamily";
    QTest::newRow("identifier first") << List{scanIdentifier, scanProductName} << true << "Brena|10001"
                                      << "IoLinkBrenafamily";
    QTest::newRow("unknown text, then device bytes") << List{scanOtherText, scanDeviceBytes} << true << "|47"
                                                     << "IoLinkVestoxLfamily";
    QTest::newRow("device bytes, then a text") << List{scanDeviceBytes, scanIdentifier} << true << "|47"
                                               << "IoLinkVestoxLfamily";
    QTest::newRow("no probe names an entry: the first find") << List{scanProductName, scanGroup0, scanOtherText} << true
                                                             << "Brena SLC curtain|10001" << "";
    QTest::newRow("without catalogues: the first of a group") << List{scanGroup0, scanProductName, scanIdentifier} << false
                                                              << "Brena SLC curtain|10001" << "";
}

void TestProbeNamedFinds::firstNamedFindIsReported()
{
    QFETCH(QList<ProtocolScanner::ScanFunction>, probes);
    QFETCH(bool, withCatalogue);
    QFETCH(QString, reported);
    QFETCH(QString, listedUnder);
    const std::shared_ptr<const CatalogueMatch::Catalogue> plugins = catalogue();
    QPointer<ProtocolScanner> probe = new ProtocolScanner("/nonexistent/ttyN", probes);
    if (withCatalogue)
        probe->vSetCatalogue(plugins);
    QSignalSpy found(probe.data(), &ProtocolScanner::sensorDiscovered);
    QVERIFY(found.wait(5000));
    QTRY_VERIFY(probe->isFinished());
    QCOMPARE(found.count(), 1);
    const auto sensor = found.at(0).at(1).value<Morlix::SensorBasic>();
    QCOMPARE(QString::fromStdString(sensor.id()) + QLatin1Char('|') + QString::number(sensor.group()), reported);
    QString key;
    const bool named = CatalogueMatch::bMatch(*plugins, found.at(0).at(0).toString(), sensor, &key, nullptr);
    QCOMPARE(named ? key : QString(), listedUnder);
    probe->vRelease();
    QTRY_VERIFY(!probe);
}

QTEST_MAIN(TestProbeNamedFinds)
#include "tst_probe_named_finds.moc"
