// The layer rule of the house, read from the include lines of every source file:
//
//   morlix/            includes nothing of ours but itself
//   propertybrowser/   itself only (Qt Widgets)
//   utils/             itself, morlix/, propertybrowser/
//   plugins/framework/ itself, utils/, morlix/, propertybrowser/
//   plugins/<family>/  itself, the framework and the layers below it; never app/, never another family
//   app/               itself, morlix/, utils/; never a plug-in
//   tools/sim/         nothing of the product
//
// Qwt is reached through the chart library (utils/charts/): no plug-in source includes a Qwt
// header.
//
// Tests, benchmarks and the demo programs of tools/ may include what they exercise.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The top-level folders of the product code, each with a rule below.
const QStringList kProductFolders{QStringLiteral("morlix"), QStringLiteral("propertybrowser"),
                                  QStringLiteral("utils"), QStringLiteral("plugins"), QStringLiteral("app"),
                                  QStringLiteral("tools")};
// Top-level folders whose sources may include anything.
const QStringList kFreeFolders{QStringLiteral("tests"), QStringLiteral("bench")};

const QStringList kSourceSuffixes{QStringLiteral("h"),   QStringLiteral("hpp"), QStringLiteral("cpp"),
                                  QStringLiteral("cc"),  QStringLiteral("cxx"), QStringLiteral("c"),
                                  QStringLiteral("inl"), QStringLiteral("ipp")};

QString sourceRoot()
{
    return QDir(qEnvironmentVariable("KALVIO_SOURCE_DIR")).absolutePath();
}

// The layer of a path relative to the source root: "morlix", "propertybrowser", "utils",
// "framework", "family:<name>", "app", "sim", "tool", "test", "bench", or empty when the path
// lies outside the product and test folders.
QString layerOf(const QString& path)
{
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'));
    const QString top = parts.value(0);
    if (top == QLatin1String("morlix") || top == QLatin1String("propertybrowser") || top == QLatin1String("utils")
        || top == QLatin1String("app"))
        return top;
    if (top == QLatin1String("plugins") && parts.size() > 2) {
        const QString folder = parts.at(1);
        if (folder == QLatin1String("framework") || folder == QLatin1String("framework-alt"))
            return QStringLiteral("framework");
        return QStringLiteral("family:") + folder;
    }
    if (top == QLatin1String("tools"))
        return parts.value(1) == QLatin1String("sim") ? QStringLiteral("sim") : QStringLiteral("tool");
    if (top == QLatin1String("tests"))
        return QStringLiteral("test");
    if (top == QLatin1String("bench"))
        return QStringLiteral("bench");
    return QString();
}

// What an include names, as a path relative to the source root, or empty when it is none of
// ours (Qt, Qwt, the standard library, generated files such as ui_*.h and *.moc). An include
// is looked up beside the including file first, then from the top of the tree; one that starts
// with a top-level folder of ours counts as ours even when the file does not exist.
QString includedPath(const QString& root, const QString& file, const QString& include)
{
    const QString beside = QDir::cleanPath(QFileInfo(file).path() + QLatin1Char('/') + include);
    if (!beside.startsWith(QLatin1String("../")) && QFileInfo::exists(QDir(root).filePath(beside)))
        return beside;
    const QString fromTop = QDir::cleanPath(include);
    const QString top = fromTop.section(QLatin1Char('/'), 0, 0);
    if (fromTop.contains(QLatin1Char('/')) && (kProductFolders.contains(top) || kFreeFolders.contains(top)))
        return fromTop;
    return QString();
}

// The rule an include from one layer into another breaks; empty when it keeps the rules.
QString brokenRule(const QString& from, const QString& to)
{
    if (to.isEmpty() || from == to || from == QLatin1String("test") || from == QLatin1String("bench")
        || from == QLatin1String("tool"))
        return QString();
    if (from == QLatin1String("sim"))
        return QStringLiteral("the simulators in tools/sim/ include nothing of the product");
    if (to == QLatin1String("test") || to == QLatin1String("bench") || to == QLatin1String("tool")
        || to == QLatin1String("sim"))
        return QStringLiteral("product code never includes tests, benchmarks or tools");
    if (from == QLatin1String("morlix"))
        return QStringLiteral("morlix/ includes nothing of ours but itself");
    if (from == QLatin1String("propertybrowser"))
        return QStringLiteral("propertybrowser/ depends on Qt only");

    static const QHash<QString, QStringList> kMayUse{
        {QStringLiteral("utils"), {QStringLiteral("morlix"), QStringLiteral("propertybrowser")}},
        {QStringLiteral("framework"), {QStringLiteral("morlix"), QStringLiteral("propertybrowser"), QStringLiteral("utils")}},
        {QStringLiteral("app"), {QStringLiteral("morlix"), QStringLiteral("utils")}},
    };
    const bool family = from.startsWith(QLatin1String("family:"));
    if (family) {
        if (to == QLatin1String("app"))
            return QStringLiteral("a plug-in never includes app/");
        if (to.startsWith(QLatin1String("family:")))
            return QStringLiteral("no family includes another family");
        return QString();  // the framework and the layers below it
    }
    if (kMayUse.value(from).contains(to))
        return QString();
    if (from == QLatin1String("utils"))
        return QStringLiteral("utils/ may use morlix/ and propertybrowser/ only");
    if (from == QLatin1String("framework"))
        return to == QLatin1String("app") ? QStringLiteral("a plug-in never includes app/")
                                          : QStringLiteral("the framework never includes a family");
    if (from == QLatin1String("app"))
        return QStringLiteral("app/ may use morlix/ and utils/ only, never a plug-in");
    return QStringLiteral("no rule lets %1 include %2").arg(from, to);
}

// Qwt headers are named "qwt_<name>.h" (or "qwt.h"), with or without their folder.
bool isQwtHeader(const QString& include)
{
    static const QRegularExpression kQwt(QStringLiteral("^(qwt/)?qwt(_[a-z0-9_]+)?\\.h$"));
    return kQwt.match(include.trimmed().remove(QLatin1Char('<')).remove(QLatin1Char('>'))).hasMatch();
}

// The rule one include line of a file breaks; empty when it keeps the rules.
QString brokenIncludeRule(const QString& root, const QString& file, const QString& include)
{
    const QString from = layerOf(file);
    if ((from == QLatin1String("framework") || from.startsWith(QLatin1String("family:"))) && isQwtHeader(include))
        return QStringLiteral("plug-ins reach Qwt through the chart library (utils/charts/)");
    return brokenRule(from, layerOf(includedPath(root, file, include)));
}

struct IncludeLine
{
    int line;
    QString text;
};

QList<IncludeLine> includeLines(const QString& path)
{
    static const QRegularExpression kInclude(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^\">]+)[\">]"));
    QList<IncludeLine> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QRegularExpressionMatch match = kInclude.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            lines.append({number, match.captured(1)});
    }
    return lines;
}

// Every broken rule of one source file, as "file:line: includes "x": rule".
QStringList violations(const QString& root, const QString& file)
{
    QStringList found;
    for (const IncludeLine& include : includeLines(QDir(root).filePath(file))) {
        const QString rule = brokenIncludeRule(root, file, include.text);
        if (!rule.isEmpty())
            found << QStringLiteral("%1:%2: includes \"%3\": %4").arg(file).arg(include.line).arg(include.text, rule);
    }
    return found;
}

bool isBuildFolder(const QString& path)
{
    return QFileInfo::exists(QDir(path).filePath(QStringLiteral("CMakeCache.txt")));
}

bool holdsSources(const QString& folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (kSourceSuffixes.contains(QFileInfo(it.next()).suffix()))
            return true;
    }
    return false;
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void tree_data();
    void tree();
    void everySourceFolderHasARule();
};

void TestLayers::initTestCase()
{
    QVERIFY2(QFileInfo(QDir(sourceRoot()).filePath(QStringLiteral("CMakeLists.txt"))).isFile(),
             "KALVIO_SOURCE_DIR does not name the source tree");
}

void TestLayers::rules_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("include");
    QTest::addColumn<QString>("rule");  // empty: allowed

    const QString eskar = QStringLiteral("plugins/IoLinkEskarfamily/SensorWindow.cpp");
    const QString framework = QStringLiteral("plugins/framework/SensorWindowBase.cpp");
    const QString sim = QStringLiteral("tools/sim/iolink/IoLinkMasterSim.cpp");

    // Allowed.
    QTest::newRow("family uses its own folder") << eskar << "plugins/IoLinkEskarfamily/protocol/EskarFrames.h" << "";
    QTest::newRow("family uses a file beside it") << eskar << "SensorWindow.h" << "";
    QTest::newRow("family uses the framework") << eskar << "plugins/framework/SensorWindowBase.h" << "";
    QTest::newRow("family uses utils") << eskar << "utils/platform/Sleep.h" << "";
    QTest::newRow("family uses morlix") << eskar << "morlix/SensorBasic.h" << "";
    QTest::newRow("framework uses propertybrowser") << framework << "propertybrowser/QtProperty.h" << "";
    QTest::newRow("utils uses morlix") << "utils/Observer.cpp" << "morlix/Globals.h" << "";
    QTest::newRow("utils uses a generated form") << "utils/log/LogViewer.cpp" << "ui_LogViewerUi.h" << "";
    QTest::newRow("app uses utils") << "app/MainWindow.cpp" << "utils/TSingleton.h" << "";
    QTest::newRow("app uses morlix") << "app/MainWindow.cpp" << "morlix/PluginManager.h" << "";
    QTest::newRow("sim uses a file beside it") << sim << "SimDeviceModel.h" << "";
    QTest::newRow("sim uses Qt") << sim << "QtCore/QObject" << "";
    QTest::newRow("test uses app") << "tests/app/tst_mainwindow.cpp" << "app/MainWindow.h" << "";
    QTest::newRow("test uses a family") << "tests/plugins/eskar/tst_eskar.cpp" << "plugins/IoLinkEskarfamily/SensorWindow.h" << "";

    // Broken.
    const QString noApp = QStringLiteral("a plug-in never includes app/");
    QTest::newRow("family uses app") << eskar << "app/MainWindow.h" << noApp;
    QTest::newRow("family uses app, angle brackets") << eskar << "<app/MainWindow.h>" << noApp;
    QTest::newRow("family reaches app by ../") << eskar << "../../app/MainWindow.h" << noApp;
    QTest::newRow("framework uses app") << framework << "app/communication/SerialPortDevice.h" << noApp;
    QTest::newRow("family uses another family") << eskar << "plugins/IoLinkOtherfamily/SensorWindow.h"
                                                << "no family includes another family";
    QTest::newRow("framework uses a family") << framework << "plugins/IoLinkEskarfamily/SensorWindow.h"
                                             << "the framework never includes a family";
    QTest::newRow("utils uses the framework") << "utils/Observer.cpp" << "plugins/framework/SensorWindowBase.h"
                                              << "utils/ may use morlix/ and propertybrowser/ only";
    QTest::newRow("utils uses app") << "utils/Observer.cpp" << "app/MainWindow.h"
                                    << "utils/ may use morlix/ and propertybrowser/ only";
    QTest::newRow("morlix uses utils") << "morlix/PluginManager.cpp" << "utils/TSingleton.h"
                                       << "morlix/ includes nothing of ours but itself";
    QTest::newRow("propertybrowser uses morlix") << "propertybrowser/QtProperty.cpp" << "morlix/Globals.h"
                                                 << "propertybrowser/ depends on Qt only";
    QTest::newRow("app uses the framework") << "app/MainWindow.cpp" << "plugins/framework/SensorWindowBase.h"
                                            << "app/ may use morlix/ and utils/ only, never a plug-in";
    QTest::newRow("app uses a family") << "app/MainWindow.cpp" << "plugins/IoLinkEskarfamily/SensorWindow.h"
                                       << "app/ may use morlix/ and utils/ only, never a plug-in";
    QTest::newRow("sim uses morlix") << sim << "morlix/Globals.h"
                                     << "the simulators in tools/sim/ include nothing of the product";
    QTest::newRow("product uses a test") << "app/MainWindow.cpp" << "tests/app/SimProcess.h"
                                         << "product code never includes tests, benchmarks or tools";

    const QString noQwt = QStringLiteral("plug-ins reach Qwt through the chart library (utils/charts/)");
    QTest::newRow("family uses Qwt") << eskar << "<qwt_plot.h>" << noQwt;
    QTest::newRow("family uses Qwt by its folder") << eskar << "<qwt/qwt_scale_draw.h>" << noQwt;
    QTest::newRow("family uses Qwt, quotes") << eskar << "qwt_text.h" << noQwt;
    QTest::newRow("framework uses Qwt") << framework << "<qwt.h>" << noQwt;
    QTest::newRow("family uses the chart library") << eskar << "utils/charts/DeviationPlot.h" << "";
    QTest::newRow("utils uses Qwt") << "utils/charts/Plot.cpp" << "<qwt_plot.h>" << "";
    QTest::newRow("test uses Qwt") << "tests/plugins/eskar/tst_eskar.cpp" << "<qwt_plot.h>" << "";
}

void TestLayers::rules()
{
    QFETCH(QString, file);
    QFETCH(QString, include);
    QFETCH(QString, rule);
    // The include as a line of a source file, with quotes unless the row gives angle brackets.
    const QString line = include.startsWith(QLatin1Char('<')) ? QStringLiteral("#include %1\n").arg(include)
                                                              : QStringLiteral("#include \"%1\"\n").arg(include);

    // Planted in a file of a scratch tree at the same place; the rest of the tree is looked up
    // in the real sources.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString planted = scratch.filePath(file);
    QVERIFY(QDir().mkpath(QFileInfo(planted).path()));
    QFile out(planted);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray("// planted\n") + line.toUtf8());
    out.close();

    const QList<IncludeLine> lines = includeLines(planted);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().line, 2);
    const QString broken = brokenIncludeRule(sourceRoot(), file, lines.first().text);
    QCOMPARE(broken, rule);
}

void TestLayers::tree_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString& folder : kProductFolders)
        QTest::newRow(qPrintable(folder)) << folder;
}

void TestLayers::tree()
{
    QFETCH(QString, folder);
    const QDir root(sourceRoot());
    QVERIFY2(root.exists(folder), qPrintable(QStringLiteral("missing source folder %1").arg(folder)));

    QStringList broken;
    int files = 0;
    QDirIterator it(root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!kSourceSuffixes.contains(QFileInfo(path).suffix()))
            continue;
        ++files;
        broken << violations(root.path(), root.relativeFilePath(path));
    }
    QVERIFY2(files > 0, qPrintable(QStringLiteral("no source file in %1").arg(folder)));
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("\n") + broken.join(QLatin1Char('\n'))));
}

void TestLayers::everySourceFolderHasARule()
{
    // A new top-level folder of sources must be given a rule here before it is used.
    const QDir root(sourceRoot());
    QStringList unruled;
    for (const QFileInfo& folder : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = folder.fileName();
        if (kProductFolders.contains(name) || kFreeFolders.contains(name) || isBuildFolder(folder.filePath()))
            continue;
        if (holdsSources(folder.filePath()))
            unruled << name;
    }
    QVERIFY2(unruled.isEmpty(), qPrintable(QStringLiteral("source folders without a layer rule: ")
                                           + unruled.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestLayers)
#include "tst_layers.moc"
