// The Eskar window's ".wts" settings files, as real files on disk: a saved file reopened in a
// fresh window gives the same tree and Distance samples; files of another sensor, broken files
// and files that load only in part are handled without touching what they must not; opening
// while connected to the simulated sensor writes every parameter in address order, and a file
// that fails or loads in part writes nothing.

#include "EskarBench.h"
#include "morlix/Globals.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <algorithm>

using CorvelSensorPlugin::Core::ChartSettingsFile;
using CorvelSensorPlugin::Core::SensorWindow;
using CorvelSensorPlugin::Core::SensorWindowData;
using EskarTest::Bench;

namespace {

const char* const kSamples = "1700000000000.000:12.500;1700000000100.000:13.250;1700000000200.000:-0.001;";
const QString kTag = QString::fromUtf8("a;b=c 100% \xC3\xBC");

QtProperty* prop(SensorWindow& window, const char* id)
{
    return window.poFindSubProperty(window.data()->poRootProperty, id);
}

QString treeText(SensorWindow& window)
{
    return ChartSettingsFile(&window, window.oSettingsProfile()).propertyTreeText();
}

QString chartText(SensorWindow& window)
{
    return QString::fromStdString(window.chart()->dataToString(0));
}

double doubleValue(SensorWindow& window, const char* id)
{
    return window.data()->poDoubleManager->value(prop(window, id));
}

QString tagValue(SensorWindow& window)
{
    QtProperty* tag = prop(window, "FunctionTag");
    return static_cast<QtStringPropertyManager*>(tag->propertyManager())->value(tag);
}

// A window whose tree and chart differ from a fresh one in values of every kind.
void vFillWindow(SensorWindow& window)
{
    SensorWindowData* d = window.data();
    window.enableTreeDataHandling(false);
    d->poEnumManager->setValue(prop(window, "SensorMode"), 1);
    d->poBoolManager->setValue(prop(window, "TeachLoked"), true);
    d->poIntManager->setValue(prop(window, "OnDelay1"), 1234);
    d->poDoubleManager->setValue(prop(window, "SwitchingThresholdA1"), 412.345);
    QtProperty* tag = prop(window, "FunctionTag");
    static_cast<QtStringPropertyManager*>(tag->propertyManager())->setValue(tag, kTag);
    window.enableTreeDataHandling(true);
    window.chart()->setDataFromString(0, kSamples, ';');
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void vWriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The file text with the entry of id given another value text.
QByteArray withEntry(QByteArray xml, const char* id, const char* value)
{
    const QRegularExpression entry(QStringLiteral("%1=[^;\"]*;").arg(QLatin1String(id)));
    QString text = QString::fromUtf8(xml);
    Q_ASSERT(text.contains(entry));
    text.replace(entry, QStringLiteral("%1=%2;").arg(QLatin1String(id), QLatin1String(value)));
    return text.toUtf8();
}

QByteArray withoutElement(const QByteArray& xml, const char* element)
{
    QString text = QString::fromUtf8(xml);
    text.remove(QRegularExpression(QStringLiteral("<%1 [^>]*/>").arg(QLatin1String(element))));
    return text.toUtf8();
}

} // namespace

class TestEskarFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        // Numbers in the files never follow the user's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            requests << request;
            Utils::Prompt::Answer answer;
            answer.button = nextButton;
            answer.files = nextFiles;
            answer.accepted = !nextFiles.isEmpty();
            return answer;
        });
        QVERIFY(dir.isValid());
        // A name outside Latin-1: paths are handed on as they are.
        path = dir.filePath(QString::fromUtf8("eskar-\xE2\x82\xAC.wts"));

        // The file of a window with values of every kind, written once for all tests.
        SensorWindow source(EskarTest::eskarSensor());
        vFillWindow(source);
        sourceTree = treeText(source);
        nextFiles = QStringList{path};
        const QString start = Utils::Prompt::dialogFolder();
        source.form()->actionSave_Settings->trigger();
        saved = readFile(path);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().kind, Utils::Prompt::Kind::SaveFile);
        QCOMPARE(requests.first().title, QStringLiteral("Save As..."));
        QCOMPARE(requests.first().filter, QStringLiteral("*.wts"));
        // The proposed file lies where the user's files are (the documents folder, where the user has one).
        QCOMPARE(requests.first().directory,
                 QDir(start)
                     .filePath(QStringLiteral("ESL 320-M12")
                               + QDate::currentDate().toString(QStringLiteral("-settings-dd-MM-yyyy.wts"))));
    }
    void init()
    {
        requests.clear();
        nextButton = QMessageBox::Ok;
        nextFiles.clear();
    }

    void savedFileLayout()
    {
        const QString text = QString::fromUtf8(saved);
        QVERIFY(text.contains(QStringLiteral("<root pluginid=\"IoLinkEskarfamily\" sensorid=\"ESL 320-M12\">")));
        QVERIFY(text.indexOf(QLatin1String("<propertytreedata ")) < text.indexOf(QLatin1String("<chartdata ")));
        QVERIFY(text.contains(QStringLiteral("SensorMode=1;")));
        QVERIFY(text.contains(QStringLiteral("TeachLoked=1;")));
        QVERIFY(text.contains(QStringLiteral("OnDelay1=1234;")));
        QVERIFY(text.contains(QStringLiteral("SwitchingThresholdA1=412.345000;")));
        // ";", "=" and "%" of a text are escaped; the rest of the text is kept as it is.
        QVERIFY(text.contains(QStringLiteral("FunctionTag=a%3Bb%3Dc 100%25 ") + QChar(0xFC) + QLatin1Char(';')));
        // Texts the sensor keeps read-only are not stored.
        QVERIFY(!text.contains(QStringLiteral("SerialNumberReadOnly=")));
        QVERIFY(!text.contains(QStringLiteral("FirmwareRevisionReadOnly=")));
        QVERIFY(text.contains(QStringLiteral("<chartdata data=\"") + QLatin1String(kSamples) + QLatin1Char('"')));
    }

    void reopenedOfflineGivesTheSameTreeAndSamples()
    {
        SensorWindow target(EskarTest::eskarSensor());
        QVERIFY(treeText(target) != sourceTree);
        QVERIFY(target.bOpenSettings(path));
        QVERIFY(requests.isEmpty());
        QCOMPARE(treeText(target), sourceTree);
        QCOMPARE(tagValue(target), kTag);
        QCOMPARE(chartText(target), QString::fromLatin1(kSamples));
        QCOMPARE(target.chart()->getData(0)->size(), 3);
        QVERIFY(target.form()->chartToolbar->isEnabled());

        // Through the window's action, with the file chosen in the dialog.
        SensorWindow viaAction(EskarTest::eskarSensor());
        nextFiles = QStringList{path};
        viaAction.form()->actionOpen_Settings->trigger();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().kind, Utils::Prompt::Kind::OpenFiles);
        QCOMPARE(requests.first().filter, QStringLiteral("Sensor Settings (*.wts)"));
        QCOMPARE(treeText(viaAction), sourceTree);

        // The dialog cancelled: nothing read.
        requests.clear();
        nextFiles.clear();
        SensorWindow cancelled(EskarTest::eskarSensor());
        const QString before = treeText(cancelled);
        QVERIFY(!cancelled.bOpenSettings());
        QCOMPARE(requests.size(), 1);
        QCOMPARE(treeText(cancelled), before);
    }

    void saveFailureIsReported()
    {
        SensorWindow window(EskarTest::eskarSensor());
        const QString target = dir.filePath(QStringLiteral("missing/eskar.wts"));
        nextFiles = QStringList{target};
        QVERIFY(!ChartSettingsFile(&window, window.oSettingsProfile()).bSave());
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().icon, QMessageBox::Warning);
        QVERIFY(!QFile::exists(target));
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const QString corrupted = QStringLiteral("The selected settings are corupted");
        const QString otherSensor = QStringLiteral("The selected settings are not for the current sensor");
        QByteArray other = saved;
        other.replace("sensorid=\"ESL 320-M12\"", "sensorid=\"ESL 310-M12\"");
        QTest::newRow("another sensor") << other << otherSensor;
        other = saved;
        other.replace("pluginid=\"IoLinkEskarfamily\"", "pluginid=\"IoLinkBrenafamily\"");
        QTest::newRow("another plug-in") << other << otherSensor;
        other = saved;
        other.replace(" sensorid=\"ESL 320-M12\"", "");
        QTest::newRow("no sensor name") << other << otherSensor;
        QTest::newRow("cut off") << saved.left(saved.size() / 2) << corrupted;
        QTest::newRow("no root") << QByteArray("<?xml version=\"1.0\"?>\n<settings/>\n") << corrupted;
        QTest::newRow("empty") << QByteArray() << corrupted;
        other = saved;
        other.replace(kSamples, "1:2:3;");
        QTest::newRow("broken samples") << other << corrupted;
        QTest::newRow("missing file") << QByteArray("-") << corrupted;
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString file = dir.filePath(QStringLiteral("refused.wts"));
        QFile::remove(file);
        if (content != "-")
            vWriteFile(file, content);

        SensorWindow window(EskarTest::eskarSensor());
        window.chart()->setDataFromString(0, "5.000:1.000;", ';');
        const QString tree = treeText(window);
        QVERIFY(!window.bOpenSettings(file));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().icon, QMessageBox::Critical);
        QCOMPARE(requests.first().title, QStringLiteral("Opening settings..."));
        QCOMPARE(requests.first().text, message);
        QCOMPARE(treeText(window), tree);
        QCOMPARE(chartText(window), QStringLiteral("5.000:1.000;"));
    }

    void partialFilesOffline()
    {
        const QString file = dir.filePath(QStringLiteral("partial.wts"));

        // Without the samples: the parameters are taken, the result says the file was incomplete.
        vWriteFile(file, withoutElement(saved, "chartdata"));
        {
            SensorWindow window(EskarTest::eskarSensor());
            window.chart()->setDataFromString(0, "5.000:1.000;", ';');
            QVERIFY(!window.bOpenSettings(file));
            QVERIFY(requests.isEmpty());
            QCOMPARE(treeText(window), sourceTree);
            QCOMPARE(chartText(window), QStringLiteral("5.000:1.000;"));
        }
        // Without parameters: the samples are taken.
        vWriteFile(file, withoutElement(saved, "propertytreedata"));
        {
            SensorWindow window(EskarTest::eskarSensor());
            const QString tree = treeText(window);
            QVERIFY(!window.bOpenSettings(file));
            QCOMPARE(treeText(window), tree);
            QCOMPARE(chartText(window), QString::fromLatin1(kSamples));
        }
        // Values outside the limits the window has are refused, never let in by widening them.
        vWriteFile(file, withEntry(withEntry(saved, "SSC1DistanceWindow", "2000.000000"), "SensorMode", "99"));
        {
            SensorWindow window(EskarTest::eskarSensor());
            QtProperty* distance = prop(window, "SSC1DistanceWindow");
            const double value = doubleValue(window, "SSC1DistanceWindow");
            const double maximum = window.data()->poDoubleManager->maximum(distance);
            QVERIFY(!window.bOpenSettings(file));
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().icon, QMessageBox::Warning);
            QVERIFY2(requests.first().text.contains(distance->propertyName()), qPrintable(requests.first().text));
            QCOMPARE(doubleValue(window, "SSC1DistanceWindow"), value);
            QCOMPARE(window.data()->poDoubleManager->maximum(distance), maximum);
            QCOMPARE(window.data()->poEnumManager->value(prop(window, "SensorMode")), 0);
            QCOMPARE(doubleValue(window, "SwitchingThresholdA1"), 412.345);  // the rest is taken
        }
    }

    void toleratedEntries()
    {
        // Unknown ids, empty parts and password entries are passed over; a number is read from
        // the leading digits of its text.
        QByteArray content = withEntry(saved, "OnDelay1", "77x");
        content.replace("SensorMode=1;", "NoSuchId=5;;DevicePassword=1234;SensorMode=1;");
        const QString file = dir.filePath(QStringLiteral("tolerated.wts"));
        vWriteFile(file, content);
        SensorWindow window(EskarTest::eskarSensor());
        QVERIFY(window.bOpenSettings(file));
        QVERIFY(requests.isEmpty());
        QCOMPARE(window.data()->poIntManager->value(prop(window, "OnDelay1")), 77);
        QCOMPARE(window.data()->poEnumManager->value(prop(window, "SensorMode")), 1);
    }

    void openingWhileConnected()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        SensorWindow& window = *bench.window;
        const QString file = dir.filePath(QStringLiteral("connected.wts"));
        QVERIFY(ChartSettingsFile(&window, window.oSettingsProfile()).bWrite(file));
        const QByteArray connected = withEntry(readFile(file), "SwitchingThresholdA1", "300.000000");
        const double value = bench.doubleValue("SwitchingThresholdA1");
        QVERIFY(value != 300.0);
        const double maximum = window.data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA1"));
        QCOMPARE(maximum, 660.0);  // the model's limit
        requests.clear();

        // Every way of not loading the file completely: nothing reaches the sensor.
        const int before = bench.writes().size();
        auto nothingWritten = [&] {
            QVERIFY(bench.bCommand("status 03"));  // every frame sent so far is in the log
            QCOMPARE(bench.writes().size(), before);
            QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), value);
        };
        vWriteFile(file, connected);
        nextButton = QMessageBox::Cancel;
        QVERIFY(!window.bOpenSettings(file));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().title, QStringLiteral("Open Settings"));
        QCOMPARE(requests.first().text, QStringLiteral("Loaded settings will override the current project"));
        nothingWritten();
        nextButton = QMessageBox::Ok;

        struct Case
        {
            QByteArray content;
            const char* message;
        };
        const Case cases[] = {
            {withoutElement(connected, "chartdata"), "The selected settings are corupted"},
            {withEntry(connected, "SwitchingThresholdA1", "900.000000"), "outside the limits"},
            {withEntry(connected, "SwitchingThresholdA1", "abc"), "are not valid numbers"},
            {connected.left(connected.size() / 3), "The selected settings are corupted"},
        };
        for (const Case& refused : cases) {
            requests.clear();
            vWriteFile(file, refused.content);
            QVERIFY(!window.bOpenSettings(file));
            QCOMPARE(requests.size(), 2);  // the notice, then the reason
            QVERIFY2(requests.last().text.contains(QLatin1String(refused.message)), qPrintable(requests.last().text));
            nothingWritten();
            QCOMPARE(window.data()->poDoubleManager->maximum(bench.property("SwitchingThresholdA1")), maximum);
        }

        // The complete file: taken, then every parameter written in the address map's order.
        requests.clear();
        vWriteFile(file, connected);
        QVERIFY(window.bOpenSettings(file));
        QCOMPARE(bench.doubleValue("SwitchingThresholdA1"), 300.0);
        QVERIFY(bench.bCommand("status 03"));
        const QStringList writes = bench.writes().mid(before);

        QMap<QPair<int, int>, QString> ids;
        for (auto it = window.addressMap().constBegin(); it != window.addressMap().constEnd(); ++it) {
            const QStringList fields = it.value().split(QLatin1Char(';'));
            ids.insert(qMakePair(fields.value(0).toInt(), fields.value(1).toInt()), it.key());
        }
        QStringList order;
        QString threshold;
        for (const QString& frame : writes) {
            const QStringList bytes = frame.split(QLatin1Char(' '));
            const int index = bytes.at(2).toInt(nullptr, 16) | bytes.at(3).toInt(nullptr, 16) << 8;
            const QString id = ids.value(qMakePair(index, bytes.at(4).toInt(nullptr, 16)));
            QVERIFY2(!id.isEmpty(), qPrintable(frame));
            order << id;
            if (id == QLatin1String("SwitchingThresholdA1"))
                threshold = bytes.mid(5).join(QLatin1Char(' '));
        }
        QVERIFY2(order.size() >= 30, qPrintable(order.join(',')));
        QVERIFY2(std::is_sorted(order.begin(), order.end()), qPrintable(order.join(',')));
        QCOMPARE(order.removeDuplicates(), 0);
        QCOMPARE(threshold, QStringLiteral("00 04 93 E0"));  // 300 mm in micrometres
        for (const char* skipped : {"LaserClass", "InputMode1", "SSC1JumpHeightMaxNoLimit"})
            QVERIFY(!order.contains(QLatin1String(skipped)));
        for (const Utils::Prompt::Request& request : requests)
            QVERIFY2(request.title != QLatin1String("Opening settings..."), qPrintable(request.text));
    }

    // A family's profile: its own root attributes come after the identity, each chart element
    // holds one plot's samples, and a file lacking one of them loads only in part.
    void profileRootAttributesAndChartElements()
    {
        SensorWindow window(EskarTest::eskarSensor());
        window.chart()->setDataFromString(0, kSamples, ';');
        ChartSettingsFile::Profile profile = window.oSettingsProfile();
        profile.fRootAttributes = [] {
            return QVector<QPair<QString, QString>>{{QStringLiteral("variant"), QStringLiteral("reduced")}};
        };
        profile.oCharts.append({QStringLiteral("signaldata"), 1});
        const QString file = dir.filePath(QStringLiteral("profile.wts"));
        QVERIFY(ChartSettingsFile(&window, profile).bWrite(file));
        const QByteArray text = readFile(file);
        QVERIFY2(text.contains("<root pluginid=\"IoLinkEskarfamily\" sensorid=\"ESL 320-M12\" variant=\"reduced\">"),
                 text.constData());
        QVERIFY(text.indexOf("<chartdata ") < text.indexOf("<signaldata "));

        requests.clear();
        ChartSettingsFile both(&window, profile);
        QCOMPARE(both.eRead(file), ChartSettingsFile::Outcome::Complete);
        vWriteFile(file, withoutElement(text, "signaldata"));
        ChartSettingsFile lacking(&window, profile);
        QCOMPARE(lacking.eRead(file), ChartSettingsFile::Outcome::Partial);
        // The window's own profile knows no second element: the same file is complete for it.
        QCOMPARE(ChartSettingsFile(&window, window.oSettingsProfile()).eRead(file), ChartSettingsFile::Outcome::Complete);
        QVERIFY(requests.isEmpty());
    }

    // A sensor that falls silent while a settings file's values are written to it: the window
    // goes offline within seconds, with one message saying what was not written.
    void silentWhileApplyingGoesOffline()
    {
        Bench bench;
        QVERIFY(bench.bStart());
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        SensorWindow& window = *bench.window;
        const QString file = dir.filePath(QStringLiteral("silent.wts"));
        QVERIFY(ChartSettingsFile(&window, window.oSettingsProfile()).bWrite(file));
        requests.clear();
        QVERIFY(bench.bCommand("silentafter 40"));
        QElapsedTimer clock;
        clock.start();
        window.bOpenSettings(file);
        QVERIFY(!window.isOnline());
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(requests.size(), 2);  // the notice, then what was not written
        QVERIFY2(requests.last().text.contains(QStringLiteral("parameters were not written")),
                 qPrintable(requests.last().text));
        QVERIFY2(requests.last().text.contains(QStringLiteral("stay written")), qPrintable(requests.last().text));
    }

private:
    QTemporaryDir dir;
    QString path;
    QByteArray saved;
    QString sourceTree;
    QList<Utils::Prompt::Request> requests;
    QMessageBox::StandardButton nextButton = QMessageBox::Ok;
    QStringList nextFiles;
};

QTEST_MAIN(TestEskarFiles)
#include "tst_eskar_files.moc"
