// The program as started from the program folder writes no debug output unless asked: the
// plug-in manager's lines ("Plug-in loaded: ...") and what is written without a category come
// only with QT_LOGGING_RULES.
#include "ProgramProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

class TestDebugOutput : public QObject
{
    Q_OBJECT
private slots:
    void onlyWhenAsked_data();
    void onlyWhenAsked();
};

void TestDebugOutput::onlyWhenAsked_data()
{
    QTest::addColumn<QString>("rules");   // QT_LOGGING_RULES besides the start-up's own line
    QTest::addColumn<int>("loaded");      // the "Plug-in loaded" lines expected
    const int shipped = QString::fromLatin1(KALVIO_SHIPPED_FAMILIES).split(QLatin1Char(','), Qt::SkipEmptyParts).size();
    QTest::newRow("nothing asked") << QString() << 0;
    QTest::newRow("the program's own categories") << QStringLiteral("kalvio.*.debug=true") << shipped;
    QTest::newRow("the plug-ins only") << QStringLiteral("kalvio.plugins.debug=true") << shipped;
}

// Kalvio is started as a user starts it; once its main window shows (its start-up line, the one
// thing asked for in every row), it is ended and what it wrote is read.
void TestDebugOutput::onlyWhenAsked()
{
    QFETCH(QString, rules);
    QFETCH(int, loaded);
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("kalvio.startup.debug=true") + (rules.isEmpty() ? QString() : QLatin1Char(';') + rules));
    environment.remove(QStringLiteral("QT_LOGGING_CONF"));
    QProcess kalvio;
    QByteArray output;
    QVERIFY2(bStartProgram(kalvio, environment, &output), qPrintable(kalvio.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(output.contains("Main window shown"), 60000);
    kalvio.kill();
    kalvio.waitForFinished(10000);
    output += kalvio.readAll();

    const QString text = QString::fromUtf8(output);
    QCOMPARE(text.count(QStringLiteral("Plug-in loaded:")), loaded);
}

QTEST_GUILESS_MAIN(TestDebugOutput)
#include "tst_debug_output.moc"
