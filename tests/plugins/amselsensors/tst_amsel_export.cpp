// The register sensor window's chart-data export dialog, the user's way: "Select" answered with a
// path, the delimiter boxes clicked, the preview read, OK or Cancel pressed; the file read back.
#include "PromptScript.h"

#include "plugins/amselsensors/ExportDialog.h"
#include "utils/charts/ValueOverTime.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

qint64 start()
{
    return QDateTime(QDate(2026, 12, 28), QTime(4, 5, 6, 789)).toMSecsSinceEpoch();
}

// samples values 0, 1, ... a millisecond apart, with the chart's two break samples after the
// third.
void fill(Utils::ValueOverTime& series, int samples)
{
    for (int i = 0; i < samples; ++i) {
        series.vAppend(i, double(start() + 10 * i));
        if (i == 2) {
            series.vAppend(-1000, double(start() + 10 * i + 1));
            series.vAppend(-1000, double(start() + 10 * i + 2));
        }
    }
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

class TestAmselExport : public QObject
{
    Q_OBJECT
private slots:
    void delimiter_data()
    {
        QTest::addColumn<QStringList>("clicked");  // boxes clicked, in order
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("header");
        QTest::newRow("comma, as it starts") << QStringList() << "" << "Time,Value";
        QTest::newRow("semicolon instead") << QStringList{"CB_Comma", "CB_Semicolon"} << "" << "Time;Value";
        QTest::newRow("comma and semicolon") << QStringList{"CB_Semicolon"} << "" << "Time,;Value";
        QTest::newRow("tab and a bar") << QStringList{"CB_Comma", "CB_Other", "CB_Tab"} << "|" << "Time\t|Value";
        QTest::newRow("none") << QStringList{"CB_Comma"} << "" << "TimeValue";
        QTest::newRow("other, empty") << QStringList{"CB_Comma", "CB_Other"} << "" << "TimeValue";
    }

    // The delimiter the boxes make, in the preview and in the file; the preview holds ten rows,
    // the file every sample but the chart's break samples.
    void delimiter()
    {
        QFETCH(QStringList, clicked);
        QFETCH(QString, other);
        QFETCH(QString, header);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.csv"));
        Utils::ValueOverTime series;
        fill(series, 25);
        PromptScript prompts;
        prompts.answerFile(path);
        ExportDialog dialog(&series);
        auto* options = dialog.findChild<QGroupBox*>(QStringLiteral("GroupBox"));
        QVERIFY(!options->isEnabled());
        click(dialog.findChild<QPushButton*>(QStringLiteral("PB_Select")));
        QVERIFY(options->isEnabled());
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("LE_Location"))->text(), path);
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("LN_Other")), other);
        for (const QString& name : clicked)
            click(dialog.findChild<QCheckBox*>(name));
        const QStringList preview =
            dialog.findChild<QTextBrowser*>(QStringLiteral("TB_OutputPreview"))->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(preview.first(), header);
        QCOMPARE(preview.size(), 1 + 8);  // ten samples, two of them break samples
        dialog.open();
        click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        const QStringList lines = readAll(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 25);
        QCOMPARE(lines.first(), header);
        const QString delimiter = header.mid(4, header.size() - 9);
        QCOMPARE(lines.at(1), QStringLiteral("28-12-2026 04:05:06.789") + delimiter + QStringLiteral("0"));
        QCOMPARE(lines.at(4), QStringLiteral("28-12-2026 04:05:06.819") + delimiter + QStringLiteral("3"));
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().title, QStringLiteral("Save As..."));
    }

    void selectStartsWhereTheUsersFilesAre_data()
    {
        QTest::addColumn<QString>("folders");  // what the user has
        QTest::newRow("no Documents") << QStringLiteral("no Documents");
        QTest::newRow("Documents") << QStringLiteral("Documents");
        QTest::newRow("a folder used last") << QStringLiteral("a folder used last");
    }

    // "Select..." proposes its file in the folder of the file the user chose last, else in the
    // documents folder where the user has one, else in the home folder.
    void selectStartsWhereTheUsersFilesAre()
    {
        QFETCH(QString, folders);
        QTemporaryDir home;
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        QString expected = home.path();
        if (folders != QLatin1String("no Documents")) {
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
            expected = home.filePath(QStringLiteral("Documents"));
        }
        Utils::ValueOverTime series;
        fill(series, 5);
        PromptScript prompts;
        if (folders == QLatin1String("a folder used last")) {
            expected = home.filePath(QStringLiteral("exports"));
            QVERIFY(QDir().mkpath(expected));
            prompts.answerFile(expected + QStringLiteral("/first.csv"));
            ExportDialog first(&series);
            click(first.findChild<QPushButton*>(QStringLiteral("PB_Select")));
        }
        const int before = prompts.requests.size();
        ExportDialog dialog(&series);
        click(dialog.findChild<QPushButton*>(QStringLiteral("PB_Select")));
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
        QCOMPARE(prompts.requests.size(), before + 1);
        const QFileInfo proposed(prompts.requests.last().directory);
        QCOMPARE(proposed.absolutePath(), expected);
        QVERIFY2(proposed.fileName().endsWith(QLatin1String(".csv")), qPrintable(proposed.filePath()));
    }

    void nothingWritten_data()
    {
        QTest::addColumn<bool>("secondChoiceCancelled");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel pressed") << false << true;
        QTest::newRow("the path given up") << true << false;
    }

    // Cancel, or a path chosen and then given up, writes nothing; the options are disabled again.
    void nothingWritten()
    {
        QFETCH(bool, secondChoiceCancelled);
        QFETCH(bool, cancel);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.csv"));
        Utils::ValueOverTime series;
        fill(series, 3);
        PromptScript prompts;
        prompts.answerFile(path);
        if (secondChoiceCancelled)
            prompts.answers.append(Utils::Prompt::Answer());
        ExportDialog dialog(&series);
        click(dialog.findChild<QPushButton*>(QStringLiteral("PB_Select")));
        if (secondChoiceCancelled) {
            click(dialog.findChild<QPushButton*>(QStringLiteral("PB_Select")));
            QVERIFY(!dialog.findChild<QGroupBox*>(QStringLiteral("GroupBox"))->isEnabled());
            QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("LE_Location"))->text().isEmpty());
        }
        dialog.open();
        click(dialog.findChild<QDialogButtonBox*>()->button(cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok));
        QVERIFY(!QFile::exists(path));
    }

    // An existing file is replaced, not appended to; an empty series gives the header alone.
    void fileReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.csv"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(200, 'x'));
        }
        Utils::ValueOverTime series;
        PromptScript prompts;
        prompts.answerFile(path);
        ExportDialog dialog(&series);
        click(dialog.findChild<QPushButton*>(QStringLiteral("PB_Select")));
        dialog.open();
        click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        QCOMPARE(readAll(path), QStringLiteral("Time,Value\n"));
    }
};

QTEST_MAIN(TestAmselExport)
#include "tst_amsel_export.moc"
