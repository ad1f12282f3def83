// Number lists of catalogue entries: the split rules, the baud-rate list of an entry and the
// port rate a connection takes from it.
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "morlix/PortSettings.h"

#include <QtTest>

#include <sstream>

using namespace CorvelSensorPlugin::Core;

Q_DECLARE_METATYPE(std::vector<int>)

class TestCatalogueNumbers : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void baudRates_data();
    void baudRates();
};

void TestCatalogueNumbers::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::newRow("empty text") << "" << std::vector<int>{};
    QTest::newRow("one") << "9600" << std::vector<int>{9600};
    QTest::newRow("three") << "9600;19200;115200" << std::vector<int>{9600, 19200, 115200};
    QTest::newRow("final ';' adds nothing") << "9600;" << std::vector<int>{9600};
    QTest::newRow("empty field is 0") << "9600;;38400" << std::vector<int>{9600, 0, 38400};
    QTest::newRow("leading ';'") << ";5" << std::vector<int>{0, 5};
    QTest::newRow("blanks and signs") << " 12; -3;+4" << std::vector<int>{12, -3, 4};
    QTest::newRow("trailing text ignored") << "12abc;x" << std::vector<int>{12, 0};
    QTest::newRow("blank before a number, blank before a letter") << " 9600; x" << std::vector<int>{9600, 0};
    QTest::newRow("too large is 0") << "99999999999" << std::vector<int>{0};
}

void TestCatalogueNumbers::split()
{
    QFETCH(QString, text);
    QFETCH(std::vector<int>, numbers);
    QCOMPARE(CatalogueNumbers::vectorFromString(text.toStdString()), numbers);
}

void TestCatalogueNumbers::baudRates_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<std::vector<int>>("rates");
    // An entry as the catalogue reader hands it over: the entry's children.
    QTest::newRow("listed") << "<name>A</name><portsettings><baudrate>115200;9600</baudrate></portsettings>"
                            << std::vector<int>{115200, 9600};
    QTest::newRow("no port settings") << "<name>A</name>" << std::vector<int>{};
    QTest::newRow("empty list") << "<name>A</name><portsettings><baudrate></baudrate></portsettings>"
                                << std::vector<int>{};
    QTest::newRow("letters first") << "<name>A</name><portsettings><baudrate>fast;19200</baudrate></portsettings>"
                                   << std::vector<int>{0, 19200};
}

void TestCatalogueNumbers::baudRates()
{
    QFETCH(QString, entry);
    QFETCH(std::vector<int>, rates);
    std::stringstream stream(entry.toStdString());
    Sensor sensor;
    sensor.fromXMLStream(stream);
    QCOMPARE(CatalogueNumbers::baudRates(sensor), rates);

    // The connection's port takes the first rate; without one it keeps the rate it had.
    Morlix::PortSettings settings;
    settings.nBaudRate = 4800;
    QCOMPARE(CatalogueNumbers::bApplyFirstBaudRate(sensor, settings), !rates.empty());
    QCOMPARE(settings.nBaudRate, rates.empty() ? 4800 : rates.front());
}

QTEST_GUILESS_MAIN(TestCatalogueNumbers)
#include "tst_catalogue_numbers.moc"
