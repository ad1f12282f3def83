// Every resource the code names exists in what the program carries: its own icon set and the
// resources of every plug-in of the program folder. The sources under plugins/, utils/ and app/
// are read as they stand: each ":/..." or "qrc:/..." literal, each bare icon name ("name.svg",
// put behind the icon folder's prefix by the code), and each pattern ("%1") with the values the
// code fills in. A picture named nowhere in the resources would show as an empty spot.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString sourceDir()
{
    return qEnvironmentVariable("KALVIO_SOURCE_DIR");
}

// The folder every bare icon name of the code lives in.
const char* const kIconFolder = ":/newPrefix/icons/";

// The patterns the code fills in, with every value it puts in (a pattern of several places takes
// its values comma-separated, in the order of the places).
const QMap<QString, QStringList>& patternValues()
{
    static const QMap<QString, QStringList> values{
        // The chart docks' tool-bar icons, by the names the chart profiles give.
        {QStringLiteral(":/icons/icons/%1.svg"),
         {QStringLiteral("Process_data_new-01"), QStringLiteral("dock_intensity"), QStringLiteral("dock_temp"),
          QStringLiteral("dock_frequency")}},
        // The lamps of a sub unit's two outputs.
        {QStringLiteral(":/newPrefix/icons/led_state_1_%1.svg"), {QStringLiteral("1"), QStringLiteral("2")}},
        // The lamps of the four user outputs of the networked sensors.
        {QStringLiteral("led_state_2_%1.svg"),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
        // The language menu's flags.
        {QStringLiteral(":/newPrefix/icons/flag_%1"), {QStringLiteral("de"), QStringLiteral("en")}},
        // The serial windows' output lamps: state (1 dark, 2 lit), then the output, for each of
        // three outputs; and the three states of the colour window's thirteenth lamp.
        {QStringLiteral(":/newPrefix/icons/led_state_%1_%2.svg"),
         {QStringLiteral("1,1"), QStringLiteral("1,2"), QStringLiteral("1,3"), QStringLiteral("2,1"),
          QStringLiteral("2,2"), QStringLiteral("2,3"), QStringLiteral("8,13"), QStringLiteral("9,13"),
          QStringLiteral("10,13")}},
        // The roller sensor's wiring pictures, one per group of models.
        {QStringLiteral(":/torna/icons/wiring_%1.svg"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
    };
    return values;
}

// A literal of the sources with the file and line it stands in.
struct Use
{
    QString text;
    QString where;
};

QList<Use> literals(const QRegularExpression& pattern, int group)
{
    QList<Use> uses;
    for (const char* top : {"plugins", "utils", "app"}) {
        QDirIterator files(sourceDir() + QLatin1Char('/') + QLatin1String(top),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                for (auto it = pattern.globalMatch(lines.at(i)); it.hasNext();) {
                    const QString where =
                        QDir(sourceDir()).relativeFilePath(file.fileName()) + QLatin1Char(':') + QString::number(i + 1);
                    uses.append({it.next().captured(group), where});
                }
            }
        }
    }
    return uses;
}

// The resource a literal names: "qrc:/x" is ":/x"; a bare icon name lives in the icon folder.
QString resourcePath(const QString& text)
{
    if (text.startsWith(QLatin1String("qrc:/")))
        return text.mid(3);
    if (!text.startsWith(QLatin1String(":/")))
        return QLatin1String(kIconFolder) + text;
    return text;
}

} // namespace

class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(sourceDir() + QStringLiteral("/app")));
        // The program's own icon set, then every plug-in's resources as loading it registers them,
        // and those of the libraries a plug-in opens on first use (a family's assistant pages).
        Q_INIT_RESOURCE(icons);
        const QDir bin(qEnvironmentVariable("KALVIO_BIN_DIR"));
        int plugins = 0;
        for (const QString& file : bin.entryList({QStringLiteral("*.so"), QStringLiteral("*.assistant")}, QDir::Files)) {
            if (file.startsWith(QLatin1String("lib")))
                continue;
            QLibrary plugin(bin.filePath(file));
            plugin.setLoadHints(QLibrary::ExportExternalSymbolsHint);
            QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
            ++plugins;
        }
        QVERIFY(plugins > 10);
        QVERIFY(QFile::exists(QStringLiteral(":/newPrefix/icons/led_state_F_2.svg")));
    }

    // Each path the code names in full, and each bare icon name.
    void everyNamedResourceExists()
    {
        static const QRegularExpression path(QStringLiteral("\"((?:qrc)?:/[^\"%]*)\""));
        static const QRegularExpression icon(QStringLiteral("\"([A-Za-z0-9_!().-]+\\.(?:svg|png|jpg))\""));
        QStringList missing;
        int checked = 0;
        for (const Use& use : literals(path, 1) + literals(icon, 1)) {
            // A folder the code puts a name behind, and Qt's own resources, are not ours to check.
            if (use.text.endsWith(QLatin1Char('/')) || use.text.contains(QLatin1String("qt-project.org")))
                continue;
            ++checked;
            if (!QFile::exists(resourcePath(use.text)))
                missing << use.where + QStringLiteral(": ") + use.text;
        }
        QVERIFY(checked > 100);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // Each pattern with every value the code fills in; a pattern not listed here is unknown.
    void everyFilledInResourceExists()
    {
        static const QRegularExpression pattern(
            QStringLiteral("\"((?:qrc)?:/[^\"]*%1[^\"]*|[A-Za-z0-9_!().-]*%1[A-Za-z0-9_!().-]*\\.(?:svg|png|jpg))\""));
        QStringList problems;
        QSet<QString> found;
        for (const Use& use : literals(pattern, 1)) {
            found.insert(use.text);
            if (!patternValues().contains(use.text))
                problems << use.where + QStringLiteral(": unknown pattern ") + use.text;
        }
        for (auto it = patternValues().begin(); it != patternValues().end(); ++it) {
            if (!found.contains(it.key()))
                problems << QStringLiteral("pattern no longer used: ") + it.key();
            for (const QString& value : it.value()) {
                QString filled = it.key();
                for (const QString& part : value.split(QLatin1Char(',')))
                    filled = filled.arg(part);
                const QString name = resourcePath(filled);
                if (!QFile::exists(name))
                    problems << name;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestResourcePaths)
#include "tst_resource_paths.moc"
