// The network settings of the networked laser sensors: the dialog's input guard and its checks
// on Save, the writes of a changed address, netmask and gateway to the simulated sensors (the
// "Tolk" takes its address as a packet), the outcome told to the user and the restart after
// which the window connects again.
#include "DovBench.h"
#include "DovNetworkSettings.h"
#include "NetworkSettingsDialog.h"
#include "PromptScript.h"

#include "utils/platform/Pause.h"

#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

int countOf(const QStringList& requests, const QString& prefix)
{
    int count = 0;
    for (const QString& request : requests)
        count += request.startsWith(prefix) ? 1 : 0;
    return count;
}

} // namespace

class TestDovNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typingGuard_data();
    void typingGuard();
    void saveRefusesUnusableSettings_data();
    void saveRefusesUnusableSettings();
    void refusedAddressSendsNothing();
    void changedSettingsWritten();
    void tolkAddressPacket();
    void restartReconnects();

private:
    QTemporaryDir m_oWork;
};

void TestDovNetwork::initTestCase()
{
    QVERIFY(m_oWork.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY(QDir::setCurrent(m_oWork.path()));
    Utils::Platform::Pause::setTimeScale(0.1);
}

void TestDovNetwork::typingGuard_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letter after a digit") << "ipAddress" << "1a" << "1";
    QTest::newRow("300 can be typed") << "ipAddress" << "300" << "300";
    QTest::newRow("no fourth dot") << "ipNetmask" << "1.2.3.4.5" << "1.2.3.45";
    QTest::newRow("gateway") << "ipGateway" << "10.0.x" << "10.0.";
}

void TestDovNetwork::typingGuard()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    NetworkSettingsDialog dialog;
    dialog.vSetValues(QString(), QString(), QString());
    dialog.vSetExtended(true);
    auto* edit = dialog.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void TestDovNetwork::saveRefusesUnusableSettings_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("extended");
    QTest::newRow("300") << "300" << "255.255.255.0" << "" << false;
    QTest::newRow("1..2") << "1..2" << "255.255.255.0" << "" << false;
    QTest::newRow("group above 255") << "256.1.1.1" << "255.255.255.0" << "" << false;
    QTest::newRow("netmask with holes") << "127.0.0.5" << "255.0.255.0" << "127.0.0.1" << true;
    QTest::newRow("gateway in another network") << "127.0.0.5" << "255.255.255.0" << "127.0.1.1" << true;
}

void TestDovNetwork::saveRefusesUnusableSettings()
{
    QFETCH(QString, address);
    QFETCH(QString, netmask);
    QFETCH(QString, gateway);
    QFETCH(bool, extended);
    PromptScript prompts;
    NetworkSettingsDialog dialog;
    dialog.vSetExtended(extended);
    dialog.vSetValues(address, netmask, gateway);
    dialog.saveAction();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().icon, QMessageBox::Critical);

    // A usable address in no network of this computer is only a question.
    PromptScript asked;
    asked.answerButton(QMessageBox::Yes);
    dialog.vSetValues(QStringLiteral("203.0.113.7"), QStringLiteral("255.255.255.0"), QStringLiteral("0.0.0.0"));
    dialog.saveAction();
    QCOMPARE(asked.requests.size(), 1);
    QCOMPARE(asked.requests.first().title, QStringLiteral("Validate IP address"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestDovNetwork::refusedAddressSendsNothing()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(bench.bConnectSensorToPc(window));
    const int before = bench.requests().size();
    PromptScript prompts;
    QVERIFY(!window->networkSettings()->bApply(bench.address, "255.255.255.0", "192.168.0.1", "300",
                                               "255.255.255.0", "192.168.0.1", false));
    QVERIFY(!window->networkSettings()->bWriteIpAddress(QStringLiteral("1..2")));
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().icon, QMessageBox::Critical);
    QCOMPARE(window->ipEdit()->text(), bench.address);
    QTest::qWait(50);
    QCOMPARE(bench.requests().mid(before), QStringList());
}

void TestDovNetwork::changedSettingsWritten()
{
    DovBench bench;
    // Firmware without the extended network commands: changes take effect after a manual restart.
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {QStringLiteral("--firmware"), QStringLiteral("V4.2.0")}));
    SensorWindow* window = bench.window();
    QVERIFY(bench.bConnectSensorToPc(window));
    QVERIFY(!window->identity().bExtendedNetwork());
    const int before = bench.requests().size();
    PromptScript prompts;
    QVERIFY(window->networkSettings()->bApply(bench.address, "255.255.255.0", "192.168.0.1", bench.address,
                                              "255.255.255.0", "127.0.0.254", false));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /gateway_addr=127.0.0.254 \""), 5000));
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().text,
             QStringLiteral("The settings will be active only after manually restarting the sensor"));
    const QStringList sent = bench.requests().mid(before);
    QCOMPARE(countOf(sent, QStringLiteral("get /ip_addr")), 0);
    QCOMPARE(countOf(sent, QStringLiteral("get /netmask_addr")), 0);

    // Address and netmask: both go out, and the window's field takes the new address.
    QVERIFY(window->networkSettings()->bApply(bench.address, "255.255.255.0", "127.0.0.254", "127.0.0.77",
                                              "255.255.0.0", "127.0.0.254", false));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /ip_addr=127.0.0.77 \""), 5000));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"get /netmask_addr=255.255.0.0 \""), 5000));
    QCOMPARE(window->ipEdit()->text(), QStringLiteral("127.0.0.77"));
}

void TestDovNetwork::tolkAddressPacket()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tolk.json")));
    SensorWindow* window = bench.window("Tolk");
    QVERIFY(bench.bConnectSensorToPc(window));
    QVERIFY(window->networkSettings()->bWriteIpAddress(QStringLiteral("192.168.0.50")));
    QVERIFY2(bench.process.bWaitForLine(QStringLiteral("REQ \"\\x22DOVSENSOR\\xc0\\xa8\\x002\\x0b\\xb8d\""), 5000),
             qPrintable(bench.requests().join(QLatin1String(" | "))));
    QVERIFY(!window->networkSettings()->bWriteIpAddress(QStringLiteral("192.168.0")));
}

void TestDovNetwork::restartReconnects()
{
    DovBench bench;
    QVERIFY(bench.bStartSimulator(QStringLiteral("dov-tesk.json")));
    SensorWindow* window = bench.window();
    QVERIFY(bench.bConnectSensorToPc(window));
    QCOMPARE(countOf(bench.requests(), QStringLiteral("get /peak")), 1);
    QVERIFY(window->networkSettings()->bApply(bench.address, "255.255.255.0", "192.168.0.1", bench.address,
                                              "255.255.255.0", "192.168.0.1", true));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("REQ \"set_do_reboot\""), 5000));
    QVERIFY(window->networkSettings()->restartTimer()->isActive());
    // After the (time-scaled) restart pause the window connects again by itself.
    QTRY_COMPARE_WITH_TIMEOUT(countOf(bench.requests(), QStringLiteral("get /peak")), 2, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(window->isSensorConnected(), 10000);
}

QTEST_MAIN(TestDovNetwork)
#include "tst_dov_network.moc"
