// Settings files (.wts) written to and read from real files in a temporary folder.

#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsFile.h"
#include "utils/platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegExp>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using CorvelSensorPlugin::Core::PropertyTreeText;
using CorvelSensorPlugin::Core::SettingsFile;
using LoadResult = SettingsFile::LoadResult;

Q_DECLARE_METATYPE(SettingsFile::LoadResult)

namespace {

bool bWriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the main program takes from a file to choose the plug-in.
QString mainProgramValue(const QByteArray& fileText, const QString& attribute)
{
    QRegExp pattern(QStringLiteral("(%1)=(\\\"(.*)\\\")").arg(attribute), Qt::CaseInsensitive);
    pattern.setMinimal(true);
    return pattern.indexIn(QString::fromUtf8(fileText)) >= 0 ? pattern.cap(3) : QString();
}

// While it lives, file permissions bind this process even when it runs with administrator
// rights: the capabilities that override them are taken out of the effective set (and put back).
class PermissionsBind
{
public:
    PermissionsBind()
    {
        if (syscall(SYS_capget, &m_oHeader, m_oSaved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_oSaved[0], m_oSaved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_bChanged = syscall(SYS_capset, &m_oHeader, reduced) == 0;
    }
    ~PermissionsBind()
    {
        if (m_bChanged)
            syscall(SYS_capset, &m_oHeader, m_oSaved);
    }

private:
    __user_cap_header_struct m_oHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_oSaved[2] = {};
    bool m_bChanged = false;
};

SettingsFile brenaFile()
{
    SettingsFile file(QStringLiteral("IoLinkBrenafamily"), QStringLiteral("SLC 30-1200"));
    PropertyTreeText text;
    text.vAddInt(QStringLiteral("Wiederanlaufsperre"), 1);
    text.vAddInt(QStringLiteral("Strahlkodierung"), 0);
    file.vSetPropertyTreeData(text.text());
    file.vSetChartData(QStringLiteral("chartdata"), QStringLiteral("0"));
    return file;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void documentLayout();
    void roundTripThroughUtf8Folder();
    void keyedElements();
    void readsAnyWhitespaceAndQuoting();
    void chartElementsOfNamedAttributes();
    void propertyElements();
    void parameterTextRules_data();
    void parameterTextRules();
    void numbersFromText_data();
    void numbersFromText();
    void numbersUnderGermanLocale();
    void brokenFilesLoadNothing_data();
    void brokenFilesLoadNothing();
    void otherSensorRefused_data();
    void otherSensorRefused();
    void partialFiles_data();
    void partialFiles();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void failedWriteNamesSystemError();
    void saveReplacesExistingFile();
    void passwordsNeverStored();
    void defaultFileName();

private:
    QString path(const QString& name) const { return m_oDir.filePath(name); }

    QTemporaryDir m_oDir;
    QList<Utils::Prompt::Request> m_oPrompts;
};

void TestSettingsFile::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        m_oPrompts.append(request);
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::Ok;
        answer.accepted = true;
        return answer;
    });
}

void TestSettingsFile::init()
{
    m_oPrompts.clear();
}

void TestSettingsFile::cleanupTestCase()
{
    Utils::Prompt::setHandler(Utils::Prompt::Handler());
}

void TestSettingsFile::documentLayout()
{
    const QString fileName = path(QStringLiteral("layout.wts"));
    SettingsFile file = brenaFile();
    QVERIFY(file.bSave(nullptr, fileName));
    const QByteArray text = readBytes(fileName);
    QCOMPARE(text, QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                              "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"SLC 30-1200\">\n"
                              "    <pluginsettings>\n"
                              "        <propertytreedata data=\"Wiederanlaufsperre=1;Strahlkodierung=0;\"/>\n"
                              "        <chartdata data=\"0\"/>\n"
                              "    </pluginsettings>\n"
                              "</root>\n"));
    QVERIFY(m_oPrompts.isEmpty());

    // Family attributes follow the two identifying ones, which the main program finds first.
    SettingsFile casto(QStringLiteral("IoLinkCastofamily"), QStringLiteral("Casto \"A\""));
    casto.vSetRootAttribute(QStringLiteral("IsAnalog"), QStringLiteral("1"));
    casto.vSetRootAttribute(QStringLiteral("pluginid"), QStringLiteral("IoLinkCastofamily"));
    const QByteArray castoText = casto.toXml();
    QVERIFY(castoText.contains(
        "<root pluginid=\"IoLinkCastofamily\" sensorid=\"Casto &quot;A&quot;\" IsAnalog=\"1\"/>"));
    QCOMPARE(mainProgramValue(castoText, QStringLiteral("pluginid")), QStringLiteral("IoLinkCastofamily"));
    QCOMPARE(mainProgramValue(text, QStringLiteral("sensorid")), QStringLiteral("SLC 30-1200"));
}

void TestSettingsFile::roundTripThroughUtf8Folder()
{
    const QString folder = path(QString::fromUtf8("Einstellungen ü 日本"));
    QVERIFY(QDir().mkpath(folder));
    const QString fileName = folder + QString::fromUtf8("/Sensör & 1.wts");

    const QString sensor = QString::fromUtf8("Eskar \"X\" <1> & Ü");
    SettingsFile written(QStringLiteral("IoLinkEskarfamily"), sensor);
    written.vSetRootAttribute(QStringLiteral("FW"), QStringLiteral("1.2"));
    PropertyTreeText values;
    values.vAddInt(QStringLiteral("OutputMode"), 3);
    values.vAddBool(QStringLiteral("Invert"), true);
    values.vAddBool(QStringLiteral("Lock"), false);
    values.vAddInt(QStringLiteral("Offset"), -42);
    values.vAddDouble(QStringLiteral("LowerThresholdA1"), 12.3456);
    values.vAddDouble(QStringLiteral("Small"), -0.001);
    values.vAddText(QStringLiteral("Tag"), QString::fromUtf8("a;b=c%d 100%3B ü\"<&>"));
    values.vAddText(QStringLiteral("EmptyTag"), QString());
    // A sensor's text with line ends of both kinds comes back as it was.
    values.vAddText(QStringLiteral("Lines"), QStringLiteral("first\r\nsecond\rthird\n"));
    written.vSetPropertyTreeData(values.text());
    const QString chart = QStringLiteral("0.000:1.500;1.000:2.250;");
    written.vSetChartData(QStringLiteral("chartdata"), chart);
    written.vSetChartData(QStringLiteral("chartdata2"), QString());
    QVERIFY(written.bWrite(fileName));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList() << QString::fromUtf8("Sensör & 1.wts"));

    SettingsFile read;
    QCOMPARE(read.eOpen(nullptr, fileName, QStringLiteral("IoLinkEskarfamily"), sensor), LoadResult::Loaded);
    QVERIFY(m_oPrompts.isEmpty());
    QCOMPARE(read.rootAttribute(QStringLiteral("FW")), QStringLiteral("1.2"));
    QCOMPARE(read.chartNames(), QStringList() << "chartdata" << "chartdata2");
    QCOMPARE(read.chartData(QStringLiteral("chartdata")), chart);
    QVERIFY(read.bComplete(QStringList() << "chartdata" << "chartdata2"));

    PropertyTreeText readValues;
    readValues.vParse(read.propertyTreeData());
    QCOMPARE(readValues.entries().size(), values.entries().size());
    for (int i = 0; i < values.entries().size(); ++i) {
        QCOMPARE(readValues.entries().at(i).id, values.entries().at(i).id);
        QCOMPARE(readValues.entries().at(i).value, values.entries().at(i).value);
    }
    QCOMPARE(readValues.poFind(QStringLiteral("LowerThresholdA1"))->value, QStringLiteral("12.345600"));
    QCOMPARE(readValues.poFind(QStringLiteral("LowerThresholdA1"))->dValue(), 12.3456);
    QCOMPARE(readValues.poFind(QStringLiteral("Offset"))->nValue(), -42);
    QVERIFY(readValues.poFind(QStringLiteral("Invert"))->bValue());
    QVERIFY(!readValues.poFind(QStringLiteral("Lock"))->bValue());
}

// Keys that are no element names travel in an "id" attribute, after the named elements, and are
// read back as such (not as chart elements).
void TestSettingsFile::keyedElements()
{
    const QString fileName = path(QStringLiteral("keyed.wts"));
    SettingsFile written(QStringLiteral("Tornafamily"), QStringLiteral("Torna roller sensor"));
    written.vSetPropertyTreeData(QStringLiteral("jamMonitoring=6;"));
    written.vSetChartData(QStringLiteral("type"), QStringLiteral("3"));
    written.vAddKeyedData(QStringLiteral("visibility"), QString(), QStringLiteral("1"));
    written.vAddKeyedData(QStringLiteral("visibility"), QStringLiteral("2nd row"), QStringLiteral("0"));
    QVERIFY(written.bWrite(fileName));
    QCOMPARE(readBytes(fileName), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                             "<root pluginid=\"Tornafamily\" sensorid=\"Torna roller sensor\">\n"
                                             "    <pluginsettings>\n"
                                             "        <propertytreedata data=\"jamMonitoring=6;\"/>\n"
                                             "        <type data=\"3\"/>\n"
                                             "        <visibility id=\"\" data=\"1\"/>\n"
                                             "        <visibility id=\"2nd row\" data=\"0\"/>\n"
                                             "    </pluginsettings>\n"
                                             "</root>\n"));
    SettingsFile read;
    QCOMPARE(read.eRead(fileName), LoadResult::Loaded);
    QCOMPARE(read.chartNames(), QStringList{QStringLiteral("type")});
    const QVector<QPair<QString, QString>> keyed = read.keyedData(QStringLiteral("visibility"));
    QCOMPARE(keyed.size(), 2);
    QCOMPARE(keyed.at(0), qMakePair(QString(), QStringLiteral("1")));
    QCOMPARE(keyed.at(1), qMakePair(QStringLiteral("2nd row"), QStringLiteral("0")));
    QVERIFY(read.keyedData(QStringLiteral("type")).isEmpty());
}

void TestSettingsFile::readsAnyWhitespaceAndQuoting()
{
    const QString fileName = path(QStringLiteral("compact.wts"));
    QVERIFY(bWriteBytes(fileName, "<?xml version='1.0' encoding='utf-8'?>\r\n"
                                  "<root sensorid='S&#x31;' pluginid=\"P\"><pluginsettings>\r\n"
                                  "<propertytreedata data=\"a=1;b=&#59;\"/><chartdata data='5'></chartdata>"
                                  "</pluginsettings></root>"));
    SettingsFile file;
    QCOMPARE(file.eRead(fileName), LoadResult::Loaded);
    QVERIFY(file.bIsFor(QStringLiteral("P"), QStringLiteral("S1")));
    QCOMPARE(file.propertyTreeData(), QStringLiteral("a=1;b=;"));
    QCOMPARE(file.chartData(QStringLiteral("chartdata")), QStringLiteral("5"));
}

// A chart element of named attributes (one per chart page, thresholds per output) is written with
// those attributes alone, in their order, and read back with every attribute it has.
void TestSettingsFile::chartElementsOfNamedAttributes()
{
    const QString fileName = path(QStringLiteral("attributes.wts"));
    SettingsFile written(QStringLiteral("P"), QStringLiteral("S"));
    written.vSetPropertyTreeData(QStringLiteral("a=1;"));
    written.vSetChartAttributes(QStringLiteral("chartdata"),
                                {qMakePair(QStringLiteral("RGB"), QStringLiteral("1;2;")),
                                 qMakePair(QStringLiteral("HSLSIMPLE"), QString())});
    written.vSetChartData(QStringLiteral("other"), QStringLiteral("5"));
    written.vSetChartAttributes(QStringLiteral("thresholddata"), {qMakePair(QStringLiteral("threshold1"), QStringLiteral("100;300;"))});
    const QByteArray text = written.toXml();
    QVERIFY2(text.contains("<chartdata RGB=\"1;2;\" HSLSIMPLE=\"\"/>"), text.constData());
    QVERIFY(text.contains("<other data=\"5\"/>"));
    QVERIFY(text.contains("<thresholddata threshold1=\"100;300;\"/>"));
    QVERIFY(text.indexOf("<chartdata") < text.indexOf("<other") && text.indexOf("<other") < text.indexOf("<thresholddata"));
    QVERIFY(written.bWrite(fileName));

    SettingsFile read;
    QCOMPARE(read.eRead(fileName), LoadResult::Loaded);
    QVERIFY(read.bComplete(QStringList() << "chartdata" << "other" << "thresholddata"));
    const QVector<QPair<QString, QString>> charts = read.chartAttributes(QStringLiteral("chartdata"));
    QCOMPARE(charts.size(), 2);
    QCOMPARE(charts.at(0), qMakePair(QStringLiteral("RGB"), QStringLiteral("1;2;")));
    QCOMPARE(charts.at(1).first, QStringLiteral("HSLSIMPLE"));
    QCOMPARE(read.chartAttributes(QStringLiteral("other")).size(), 1);
    QCOMPARE(read.chartData(QStringLiteral("other")), QStringLiteral("5"));
    QVERIFY(read.chartAttributes(QStringLiteral("missing")).isEmpty());
    read.vClear();
    QVERIFY(read.chartAttributes(QStringLiteral("chartdata")).isEmpty());
}

// A family that stores its entries as elements of their own: one <property id value/> each, in
// their order, in place of the parameter text (none: the element empty); read back from every
// element inside the first "propertytreedata", whatever its name, an attribute it lacks a null text.
void TestSettingsFile::propertyElements()
{
    SettingsFile written(QStringLiteral("P"), QStringLiteral("S"));
    written.vSetPropertyElements({qMakePair(QStringLiteral("64"), QStringLiteral("2")),
                                  qMakePair(QStringLiteral("3"), QStringLiteral("a&b"))});
    written.vSetChartAttributes(QStringLiteral("expertmenu"), {qMakePair(QStringLiteral("expert"), QStringLiteral("1"))});
    QCOMPARE(written.toXml(), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                         "<root pluginid=\"P\" sensorid=\"S\">\n"
                                         "    <pluginsettings>\n"
                                         "        <propertytreedata>\n"
                                         "            <property id=\"64\" value=\"2\"/>\n"
                                         "            <property id=\"3\" value=\"a&amp;b\"/>\n"
                                         "        </propertytreedata>\n"
                                         "        <expertmenu expert=\"1\"/>\n"
                                         "    </pluginsettings>\n"
                                         "</root>\n"));
    SettingsFile none(QStringLiteral("P"), QStringLiteral("S"));
    none.vSetPropertyElements({});
    QVERIFY(none.toXml().contains("    <pluginsettings>\n        <propertytreedata/>\n    </pluginsettings>\n"));

    const QString fileName = path(QStringLiteral("elements.wts"));
    QVERIFY(bWriteBytes(fileName, "<root pluginid='P' sensorid='S'><pluginsettings>"
                                  "<propertytreedata data='x=1;'><property id='7' value='1'/><entry id='8'/>"
                                  "<property value='3'/></propertytreedata>"
                                  "<propertytreedata><property id='9' value='9'/></propertytreedata>"
                                  "</pluginsettings></root>"));
    SettingsFile read;
    QCOMPARE(read.eRead(fileName), LoadResult::Loaded);
    QVERIFY(read.bComplete({}));
    QCOMPARE(read.propertyTreeData(), QStringLiteral("x=1;"));
    const QVector<QPair<QString, QString>> entries = read.propertyElements();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0), qMakePair(QStringLiteral("7"), QStringLiteral("1")));
    QCOMPARE(entries.at(1).first, QStringLiteral("8"));
    QVERIFY(entries.at(1).second.isNull());
    QVERIFY(entries.at(2).first.isNull());
    QCOMPARE(entries.at(2).second, QStringLiteral("3"));
    read.vClear();
    QVERIFY(read.propertyElements().isEmpty());
}

void TestSettingsFile::parameterTextRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number");

    QTest::newRow("index") << "Muting=2;" << true << "2" << 2;
    QTest::newRow("digits then letters") << "Muting=2x;" << true << "2x" << 2;
    QTest::newRow("empty value") << "Muting=;" << true << "" << 0;
    QTest::newRow("no equals sign") << "Muting;" << true << "" << 0;
    QTest::newRow("second equals sign ends value") << "Muting=1=5;" << true << "1" << 1;
    QTest::newRow("empty parts") << ";;Other=4;;Muting=7;;" << true << "7" << 7;
    QTest::newRow("no final separator") << "Muting=7" << true << "7" << 7;
    QTest::newRow("leading space and sign") << "Muting= -3;" << true << " -3" << -3;
    QTest::newRow("plus sign") << "Muting=+4;" << true << "+4" << 4;
    QTest::newRow("too large") << "Muting=99999999999;" << true << "99999999999" << std::numeric_limits<int>::max();
    QTest::newRow("too small") << "Muting=-99999999999;" << true << "-99999999999" << std::numeric_limits<int>::min();
    QTest::newRow("smallest int") << "Muting=-2147483648;" << true << "-2147483648" << std::numeric_limits<int>::min();
    QTest::newRow("unknown id only") << "Other=1;" << false << "" << 0;
    QTest::newRow("empty text") << "" << false << "" << 0;
    QTest::newRow("escaped separators") << "Muting=a%3Bb%3dc%25;" << true << "a;b=c%" << 0;
    QTest::newRow("other percent signs kept") << "Muting=100%;%41" << true << "100%" << 100;
}

void TestSettingsFile::parameterTextRules()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, value);
    QFETCH(int, number);

    PropertyTreeText parsed;
    parsed.vParse(text);
    for (const PropertyTreeText::Entry& entry : parsed.entries())
        QVERIFY(!entry.id.isEmpty());
    const PropertyTreeText::Entry* entry = parsed.poFind(QStringLiteral("Muting"));
    QCOMPARE(entry != nullptr, found);
    if (entry) {
        QCOMPARE(entry->value, value);
        QCOMPARE(entry->nValue(), number);
    }
}

void TestSettingsFile::numbersFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("isNumber");  // a number to take, not a malformed entry

    QTest::newRow("written form") << "12.500000" << 12.5 << true;
    QTest::newRow("comma is not a decimal point") << "12,5" << 12.0 << true;
    QTest::newRow("exponent and trailing text") << "  -1.5e3x" << -1500.0 << true;
    QTest::newRow("exponent without digits") << "1e" << 1.0 << true;
    QTest::newRow("leading point") << ".5" << 0.5 << true;
    QTest::newRow("trailing point") << "5." << 5.0 << true;
    QTest::newRow("no number") << "abc" << 0.0 << false;
    QTest::newRow("sign only") << "-" << 0.0 << false;
    QTest::newRow("point only") << "." << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("infinity") << "inf" << std::numeric_limits<double>::infinity() << true;
    QTest::newRow("negative infinity") << "-INF" << -std::numeric_limits<double>::infinity() << true;
    QTest::newRow("overflow") << "1e999" << std::numeric_limits<double>::infinity() << true;
    QTest::newRow("underflow") << "1e-999" << 0.0 << true;
}

void TestSettingsFile::numbersFromText()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(bool, isNumber);
    QCOMPARE(PropertyTreeText::dToDouble(text), number);
    QCOMPARE(PropertyTreeText::bStartsWithNumber(text, true), isNumber);
}

void TestSettingsFile::numbersUnderGermanLocale()
{
    // The C library's locale is what printf-style conversions follow; make a German one available.
    QTemporaryDir locales;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"), QStringList() << "-i" << "de_DE" << "-f" << "UTF-8"
                                                                     << locales.filePath("de_DE.UTF-8"));
        localedef.waitForFinished(60000);
        qputenv("LOCPATH", QFile::encodeName(locales.path()));
    }
    const bool cLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (cLocale) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%f", 12.5);
        QCOMPARE(QByteArray(buffer), QByteArray("12,500000"));
    } else {
        qWarning("no German C library locale available; checking the Qt locale only");
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    PropertyTreeText values;
    values.vAddDouble(QStringLiteral("Distance"), 12.5);
    values.vAddDouble(QStringLiteral("Large"), 1234567.25);
    // A family whose tree shows whole numbers writes them without a decimal point.
    values.vAddDouble(QStringLiteral("Whole"), 1234.0, 0);
    values.vAddInt(QStringLiteral("Count"), -1234567);
    QCOMPARE(values.text(), QStringLiteral("Distance=12.500000;Large=1234567.250000;Whole=1234;Count=-1234567;"));

    const QString fileName = path(QStringLiteral("german.wts"));
    SettingsFile written(QStringLiteral("P"), QStringLiteral("S"));
    written.vSetPropertyTreeData(values.text());
    QVERIFY(written.bWrite(fileName));
    SettingsFile read;
    QCOMPARE(read.eRead(fileName), LoadResult::Loaded);
    PropertyTreeText readValues;
    readValues.vParse(read.propertyTreeData());
    const double distance = readValues.poFind(QStringLiteral("Distance"))->dValue();
    const double large = readValues.poFind(QStringLiteral("Large"))->dValue();
    const double whole = readValues.poFind(QStringLiteral("Whole"))->dValue();
    const int count = readValues.poFind(QStringLiteral("Count"))->nValue();

    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    QCOMPARE(distance, 12.5);
    QCOMPARE(large, 1234567.25);
    QCOMPARE(whole, 1234.0);
    QCOMPARE(count, -1234567);
}

void TestSettingsFile::brokenFilesLoadNothing_data()
{
    QTest::addColumn<QByteArray>("content");  // null: the path is a folder; "missing": no file
    QTest::addColumn<LoadResult>("result");

    const QByteArray good = brenaFile().toXml();
    QTest::newRow("cut in half") << good.left(good.size() / 2) << LoadResult::Malformed;
    QTest::newRow("cut before end tag") << good.left(good.indexOf("</root>")) << LoadResult::Malformed;
    QTest::newRow("cut inside attribute") << good.left(good.indexOf("Strahl")) << LoadResult::Malformed;
    QTest::newRow("one byte short") << good.left(good.lastIndexOf('>')) << LoadResult::Malformed;
    QTest::newRow("empty file") << QByteArray("") << LoadResult::Malformed;
    QTest::newRow("plain text") << QByteArray("pluginid=\"IoLinkBrenafamily\" sensorid=\"SLC 30-1200\"")
                                << LoadResult::Malformed;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << LoadResult::Malformed;
    QTest::newRow("no root element") << QByteArray("<?xml version=\"1.0\"?><settings pluginid=\"x\"/>")
                                     << LoadResult::NoRoot;
    QTest::newRow("missing file") << QByteArray("missing") << LoadResult::Unreadable;
    QTest::newRow("folder") << QByteArray() << LoadResult::Unreadable;
}

void TestSettingsFile::brokenFilesLoadNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(LoadResult, result);

    const QString fileName = path(QStringLiteral("broken-%1.wts").arg(QTest::currentDataTag()));
    if (content.isNull())
        QVERIFY(QDir().mkpath(fileName));
    else if (content != "missing")
        QVERIFY(bWriteBytes(fileName, content));

    // The object held a good file before: a failed read leaves nothing of either behind.
    const QString goodName = path(QStringLiteral("good.wts"));
    SettingsFile good = brenaFile();
    QVERIFY(good.bWrite(goodName));
    SettingsFile file;
    QCOMPARE(file.eRead(goodName), LoadResult::Loaded);

    QCOMPARE(file.eOpen(nullptr, fileName, QStringLiteral("IoLinkBrenafamily"), QStringLiteral("SLC 30-1200")),
             result);
    QVERIFY(file.pluginId().isEmpty());
    QVERIFY(!file.bHasPluginSettings());
    QVERIFY(!file.bHasPropertyTreeData());
    QVERIFY(file.propertyTreeData().isEmpty());
    QVERIFY(file.chartNames().isEmpty());
    QVERIFY(!file.bComplete(QStringList()));

    QCOMPARE(m_oPrompts.size(), 1);
    QCOMPARE(m_oPrompts.at(0).icon, QMessageBox::Critical);
    QCOMPARE(m_oPrompts.at(0).title, QStringLiteral("Opening settings..."));
    QCOMPARE(m_oPrompts.at(0).text, QStringLiteral("The selected settings are corupted"));
    QCOMPARE(m_oPrompts.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestSettingsFile::otherSensorRefused_data()
{
    QTest::addColumn<QByteArray>("rootTag");
    QTest::addColumn<LoadResult>("result");

    QTest::newRow("same sensor") << QByteArray("<root pluginid=\"IoLinkBrenafamily\" sensorid=\"SLC 30-1200\">")
                                 << LoadResult::Loaded;
    QTest::newRow("other family") << QByteArray("<root pluginid=\"IoLinkDelvo2family\" sensorid=\"SLC 30-1200\">")
                                  << LoadResult::WrongSensor;
    QTest::newRow("sensor in other case")
        << QByteArray("<root pluginid=\"IoLinkBrenafamily\" sensorid=\"slc 30-1200\">") << LoadResult::WrongSensor;
    QTest::newRow("trailing space") << QByteArray("<root pluginid=\"IoLinkBrenafamily \" sensorid=\"SLC 30-1200\">")
                                    << LoadResult::WrongSensor;
    QTest::newRow("no sensorid") << QByteArray("<root pluginid=\"IoLinkBrenafamily\">") << LoadResult::WrongSensor;
    QTest::newRow("no pluginid") << QByteArray("<root sensorid=\"SLC 30-1200\">") << LoadResult::WrongSensor;
}

void TestSettingsFile::otherSensorRefused()
{
    QFETCH(QByteArray, rootTag);
    QFETCH(LoadResult, result);

    const QString fileName = path(QStringLiteral("identity.wts"));
    QVERIFY(bWriteBytes(fileName, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + rootTag
                                      + "<pluginsettings><propertytreedata data=\"Muting=1;\"/></pluginsettings></root>"));
    SettingsFile file;
    QCOMPARE(file.eOpen(nullptr, fileName, QStringLiteral("IoLinkBrenafamily"), QStringLiteral("SLC 30-1200")),
             result);
    if (result == LoadResult::Loaded) {
        QVERIFY(m_oPrompts.isEmpty());
        QCOMPARE(file.propertyTreeData(), QStringLiteral("Muting=1;"));
        return;
    }
    QVERIFY(!file.bHasPropertyTreeData());
    QCOMPARE(m_oPrompts.size(), 1);
    QCOMPARE(m_oPrompts.at(0).icon, QMessageBox::Critical);
    QCOMPARE(m_oPrompts.at(0).title, QStringLiteral("Opening settings..."));
    QCOMPARE(m_oPrompts.at(0).text, QStringLiteral("The selected settings are not for the current sensor"));
}

void TestSettingsFile::partialFiles_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("pluginSettings");
    QTest::addColumn<bool>("propertyTree");
    QTest::addColumn<bool>("complete");

    QTest::newRow("complete") << QByteArray("<pluginsettings><propertytreedata data=\"\"/><chartdata data=\"612\"/>"
                                            "</pluginsettings>")
                              << true << true << true;
    QTest::newRow("no chart") << QByteArray("<pluginsettings><propertytreedata data=\"a=1;\"/></pluginsettings>")
                              << true << true << false;
    QTest::newRow("chart without data") << QByteArray("<pluginsettings><propertytreedata data=\"a=1;\"/>"
                                                      "<chartdata/></pluginsettings>")
                                        << true << true << true;
    QTest::newRow("no parameters") << QByteArray("<pluginsettings><chartdata data=\"1\"/></pluginsettings>")
                                   << true << false << false;
    QTest::newRow("no plug-in settings") << QByteArray("<other/>") << false << false << false;
}

void TestSettingsFile::partialFiles()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, pluginSettings);
    QFETCH(bool, propertyTree);
    QFETCH(bool, complete);

    const QString fileName = path(QStringLiteral("partial.wts"));
    QVERIFY(bWriteBytes(fileName, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root pluginid=\"P\" sensorid=\"S\">"
                                      + body + "</root>"));
    SettingsFile file;
    QCOMPARE(file.eRead(fileName), LoadResult::Loaded);
    QCOMPARE(file.bHasPluginSettings(), pluginSettings);
    QCOMPARE(file.bHasPropertyTreeData(), propertyTree);
    QCOMPARE(file.bComplete(QStringList() << "chartdata"), complete);
    if (file.bHasChartData(QStringLiteral("chartdata")) && file.chartData(QStringLiteral("chartdata")).isEmpty())
        QCOMPARE(PropertyTreeText::nToInt(file.chartData(QStringLiteral("chartdata"))), 0);
}

void TestSettingsFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");

    QTest::newRow("read-only folder") << "readonly" << "settings.wts";
    // The old file's name just fits; the temporary file beside it cannot be created.
    QTest::newRow("no room for temporary file") << "longname" << QString(250, QLatin1Char('n')) + ".wts";
}

void TestSettingsFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);

    const QString folderPath = path(folder);
    QVERIFY(QDir().mkpath(folderPath));
    const QString fileName = folderPath + '/' + name;
    const QByteArray old = brenaFile().toXml();
    QVERIFY(bWriteBytes(fileName, old));
    const QFile::Permissions permissions = QFile::permissions(folderPath);
    bool saved = true;
    QString error;
    QStringList left;
    {
        PermissionsBind bind;
        if (folder == QLatin1String("readonly"))
            QVERIFY(QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folderPath + "/probe");
        const bool writable = probe.open(QIODevice::WriteOnly);
        if (writable)
            probe.remove();
        if (!writable || folder != QLatin1String("readonly")) {
            SettingsFile file(QStringLiteral("IoLinkBrenafamily"), QStringLiteral("Other"));
            file.vSetPropertyTreeData(QStringLiteral("Muting=2;"));
            saved = file.bSave(nullptr, fileName);
            error = file.errorString();
            left = QDir(folderPath).entryList(QDir::Files | QDir::Hidden);
        }
        QFile::setPermissions(folderPath, permissions);
        if (writable && folder == QLatin1String("readonly"))
            QSKIP("folder permissions do not bind this process");
    }

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(fileName), old);
    QCOMPARE(left, QStringList() << name);
    QCOMPARE(m_oPrompts.size(), 1);
    QCOMPARE(m_oPrompts.at(0).icon, QMessageBox::Warning);
    QCOMPARE(m_oPrompts.at(0).title, QStringLiteral("Save As..."));
    QVERIFY(m_oPrompts.at(0).text.contains(error));
}

void TestSettingsFile::failedWriteNamesSystemError()
{
    // A file size limit below the document makes the write stop short, as a full disk would.
    const QString fileName = path(QStringLiteral("limited.wts"));
    const QByteArray old = brenaFile().toXml();
    QVERIFY(bWriteBytes(fileName, old));
    SettingsFile file(QStringLiteral("IoLinkBrenafamily"), QStringLiteral("Other"));
    file.vSetPropertyTreeData(QStringLiteral("Note=%1;").arg(QString(20000, QLatin1Char('n'))));
    QVERIFY(file.toXml().size() > 20000);

    bool saved = true;
    {
        struct Limit
        {
            rlimit oOld{};
            void (*pOldHandler)(int) = SIG_DFL;
            Limit()
            {
                pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
                getrlimit(RLIMIT_FSIZE, &oOld);
                rlimit limited = oOld;
                limited.rlim_cur = 4096;
                setrlimit(RLIMIT_FSIZE, &limited);
            }
            ~Limit()
            {
                setrlimit(RLIMIT_FSIZE, &oOld);
                std::signal(SIGXFSZ, pOldHandler);
            }
        } limit;
        saved = file.bSave(nullptr, fileName);
    }
    QVERIFY(!saved);
    // The system's reason, not "Unknown error".
    QCOMPARE(file.errorString(), qt_error_string(EFBIG));
    QCOMPARE(readBytes(fileName), old);
    QCOMPARE(m_oPrompts.size(), 1);
    QVERIFY2(m_oPrompts.at(0).text.contains(qt_error_string(EFBIG)), qPrintable(m_oPrompts.at(0).text));
}

void TestSettingsFile::saveReplacesExistingFile()
{
    const QString fileName = path(QStringLiteral("replace.wts"));
    QVERIFY(bWriteBytes(fileName, QByteArray(20000, 'x')));
    SettingsFile file = brenaFile();
    QVERIFY(file.bSave(nullptr, fileName));
    QCOMPARE(readBytes(fileName), file.toXml());
    QCOMPARE(QFileInfo(fileName).size(), qint64(file.toXml().size()));
    QVERIFY(m_oPrompts.isEmpty());
}

void TestSettingsFile::passwordsNeverStored()
{
    const QStringList secret = QStringList() << "AccessCode";
    PropertyTreeText values(secret);
    values.vAddInt(QStringLiteral("PasswordEntry"), 4711);
    values.vAddText(QStringLiteral("DevicePassword"), QStringLiteral("geheim"));
    values.vAddText(QStringLiteral("AccessCode"), QStringLiteral("8080"));
    values.vAddInt(QStringLiteral("passwordenable"), 1);  // switches protection on and off: no secret
    values.vAddInt(QStringLiteral("Muting"), 2);
    QCOMPARE(values.text(), QStringLiteral("passwordenable=1;Muting=2;"));

    const QString fileName = path(QStringLiteral("password.wts"));
    SettingsFile written(QStringLiteral("IoLinkBrenafamily"), QStringLiteral("S"));
    written.vSetPropertyTreeData(values.text());
    QVERIFY(written.bWrite(fileName));
    const QByteArray bytes = readBytes(fileName);
    for (const char* text : {"Password", "4711", "geheim", "AccessCode", "8080"})
        QVERIFY2(!bytes.contains(text), text);

    // A file from elsewhere that carries passwords: they are not taken over.
    QVERIFY(bWriteBytes(fileName, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"S\"><pluginsettings>"
                                  "<propertytreedata data=\"PasswordEntry=4711;Muting=1;AccessCode=9;"
                                  "PasswordChange=5;\"/></pluginsettings></root>"));
    SettingsFile read;
    QCOMPARE(read.eRead(fileName), LoadResult::Loaded);
    PropertyTreeText readValues(secret);
    readValues.vParse(read.propertyTreeData());
    QCOMPARE(readValues.entries().size(), 1);
    QCOMPARE(readValues.entries().at(0).id, QStringLiteral("Muting"));
}

void TestSettingsFile::defaultFileName()
{
    QCOMPARE(SettingsFile::defaultFileName(QStringLiteral("S"), QDate(2024, 3, 5)),
             QStringLiteral("S-settings-05-03-2024.wts"));
    QCOMPARE(SettingsFile::defaultFileName(QStringLiteral("X"), QDate(2026, 12, 15)),
             QStringLiteral("X-settings-15-12-2026.wts"));
    QCOMPARE(SettingsFile::defaultFileName(QStringLiteral("../a\\b"), QDate(2026, 12, 15)),
             QStringLiteral(".._a_b-settings-15-12-2026.wts"));
}

QTEST_MAIN(TestSettingsFile)
#include "tst_framework_settingsfile.moc"
