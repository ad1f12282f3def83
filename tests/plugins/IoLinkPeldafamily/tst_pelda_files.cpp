// The Pelda settings files through the window's tool bar, their dialogs answered as the user
// answers them: the round trip of what was typed and picked and of the distance samples (texts
// with the file's separators, numbers under another locale), a file of another model refused,
// and the factory reset on the simulated sensor.
#include "PeldaBench.h"
#include "ScreenClick.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QAction>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

Utils::Prompt::Answer fileAnswer(const QString& path)
{
    Utils::Prompt::Answer answer;
    answer.files = QStringList{path};
    answer.accepted = true;
    return answer;
}

Utils::Prompt::Answer buttonAnswer(QMessageBox::StandardButton button)
{
    Utils::Prompt::Answer answer;
    answer.button = button;
    return answer;
}

struct ShownBench : PeldaBench
{
    bool bShown(const char* model)
    {
        if (!bStart(model))
            return false;
        window->resize(1300, 1000);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    QVariant value(const char* id) const { return PropertyAccess(window.get()).oValue(property(id)); }
    int samples() const { return window->chart()->getData(0)->size(); }
};

const char* const kTag = "Hall 7; gate=2 %";

} // namespace

class TestPeldaFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A file saved through the tool bar from a PLD 30 window with typed and picked values.
    QString savedFile(PromptScript& prompts)
    {
        ShownBench bench;
        if (!bench.bShown("PLD 30"))
            return QString();
        TreeHands hands = TreeHands::of(bench.window.get());
        if (!hands.type(QStringLiteral("SwitchingThresholdA1"), QStringLiteral("345"))
            || !hands.pick(QStringLiteral("NONCA1"), QStringLiteral("Normally closed"))
            || !hands.type(QStringLiteral("AppSpecificTag"), QString::fromUtf8(kTag))) {
            qWarning() << hands.problem();
            return QString();
        }
        for (int k = 0; k < 3; ++k)
            bench.window->chart()->vAppendDataRealTime(0, 200.0 + k, 5000.0 + k);
        const QString path = dir.filePath(QStringLiteral("pelda.wts"));
        prompts.answers << fileAnswer(path);
        bench.window->form()->actionSave_Settings->setEnabled(true);
        if (!ScreenClick::bClickAction(bench.window->form()->actionSave_Settings))
            return QString();
        return QFile::exists(path) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QVERIFY(dir.isValid());
        // Numbers in files are the C locale's, whatever the user's.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void roundTripThroughTheToolBar()
    {
        PromptScript prompts;
        const QString path = savedFile(prompts);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("pluginid=\"IoLinkPeldafamily\""), content.constData());
        QVERIFY2(content.contains("sensorid=\"PLD 30\""), content.constData());
        QVERIFY2(content.contains("SwitchingThresholdA1=345;"), content.constData());
        // Texts keep the file's separators apart (percent-encoded); the sensor's texts stay out.
        QVERIFY2(content.contains("AppSpecificTag=Hall 7%3B gate%3D2 %25;"), content.constData());
        QVERIFY(!content.contains("SerialNumberReadOnly="));
        QVERIFY(!content.contains("FirmwareRevisionReadOnly="));
        QVERIFY(content.contains("<chartdata"));

        ShownBench bench;
        QVERIFY(bench.bShown("PLD 30"));
        prompts.answers << fileAnswer(path);
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionOpen_Settings));
        QVERIFY(bWaitWhileUpdating());
        QCOMPARE(bench.value("SwitchingThresholdA1").toInt(), 345);
        QCOMPARE(bench.value("NONCA1").toInt(), 1);
        QCOMPARE(bench.value("AppSpecificTag").toString(), QString::fromUtf8(kTag));
        QCOMPARE(bench.samples(), 3);
        // Offline nothing goes to the sensor.
        QVERIFY(bench.received().filter(QStringLiteral(" 24 ")).isEmpty());
        QVERIFY(bench.messages(prompts).isEmpty());
    }

    // A file of another model of the family is refused; the tree stays as it was.
    void otherModelsFileRefused()
    {
        PromptScript prompts;
        const QString path = savedFile(prompts);
        QVERIFY(!path.isEmpty());
        ShownBench bench;
        QVERIFY(bench.bShown("PLD 30-S"));
        const QVariant before = bench.value("SwitchingThresholdA1");
        prompts.answers << fileAnswer(path);
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionOpen_Settings));
        QCOMPARE(bench.messages(prompts).size(), 1);
        QVERIFY2(bench.messages(prompts).first().contains(QLatin1String("not for the current sensor")),
                 qPrintable(bench.messages(prompts).first()));
        QCOMPARE(bench.value("SwitchingThresholdA1"), before);
        QCOMPARE(bench.samples(), 0);
    }

    // Closed, the window leaves its geometry and tool-bar layout in the family's INI file in the
    // user's configuration folder.
    void windowStateOnClosing()
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                             + QStringLiteral("/IoLinkPeldafamily.ini");
        QFile::remove(path);
        {
            PromptScript prompts;
            ShownBench bench;
            QVERIFY(bench.bShown("PLD 30"));
            QVERIFY(bench.window->close());
            bench.window.reset();
        }
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
    }

    // The factory reset asks, sends the system command and reads every parameter again, then the
    // distance update once more.
    void factoryReset()
    {
        PromptScript prompts;
        ShownBench bench;
        QVERIFY(bench.bShown("PLD 30"));
        bench.vConnect();
        QVERIFY(bench.window->isOnline());
        QVERIFY(bWaitWhileUpdating());
        // The sensor's threshold moved away from its factory value meanwhile.
        QVERIFY(bench.bCommand("set 60 0 01F4"));
        const int from = bench.received().size();
        prompts.answers << buttonAnswer(QMessageBox::Ok);
        QVERIFY(ScreenClick::bClickAction(bench.window->form()->actionDefaultSettings));
        QVERIFY(bWaitWhileUpdating());
        const QStringList after = bench.received().mid(from);
        QVERIFY2(after.contains(QStringLiteral("06 6B 24 02 00 00 82")), qPrintable(after.join(" | ")));
        const QString threshold = QStringLiteral("05 62 26 3C 00 00");  // the read of index 60
        QVERIFY(PeldaBench::bInOrder(after, {"06 6B 24 02 00 00 82", threshold}));
        const QString distanceUpdate = QStringLiteral("05 5E 26 53 00 00");  // the read of index 83
        const QStringList reads = after.filter(QRegularExpression(QStringLiteral("^05 .. 26 ")));
        QVERIFY2(reads.count(distanceUpdate) == 2 && reads.last() == distanceUpdate, qPrintable(reads.join(" | ")));
        QCOMPARE(bench.value("SwitchingThresholdA1").toInt(), 120);
        QCOMPARE(bench.messages(prompts).size(), 1);  // the question
        QVERIFY(bench.window->isOnline());
    }
};

QTEST_MAIN(TestPeldaFiles)
#include "tst_pelda_files.moc"
