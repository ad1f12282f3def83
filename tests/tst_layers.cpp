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
//
// Inside plugins/framework/, between its folders:
//
//   every source lies in a folder of the framework; its root holds only the build files
//   the neutral base (core/, catalogue/, plugin/, widgets/) includes nothing of iolink/: the
//                    base window, the catalogue, the plug-in's entry points and the shared
//                    editors serve every protocol
//   session/         includes no widget header: nothing of Qt Widgets (a header the QtWidgets
//                    module ships, by its name or as QtWidgets/...), no Qwt header, nothing of
//                    propertybrowser/, no generated form (ui_*.h), and no header of ours that
//                    reaches one of these through its own includes
//   settingsfile/    includes nothing of chartwindow/: the chart window uses the settings file,
//                    and gives it its chart through SettingsFileChart
//   no two folders of the framework include each other, directly or through further folders
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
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

const QString kFrameworkPrefix = QStringLiteral("plugins/framework/");
const QString kRoot = QStringLiteral("<root>");
// The folders of the neutral base.
const QStringList kBaseFolders{QStringLiteral("core"), QStringLiteral("catalogue"), QStringLiteral("plugin"),
                               QStringLiteral("widgets")};

// The folder of the framework a path relative to the source root lies in: its first folder
// below plugins/framework/, kRoot for a file at the framework's root; empty for a path outside
// the framework.
QString frameworkFolderOf(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(kFrameworkPrefix))
        return QString();
    const QString inside = clean.mid(kFrameworkPrefix.size());
    if (inside.contains(QLatin1Char('/')))
        return inside.section(QLatin1Char('/'), 0, 0);
    return kRoot;
}

// The header names the QtWidgets module ships ("QWidget", "qwidget.h", ...).
const QSet<QString>& qtWidgetsHeaders()
{
    static const QSet<QString> kHeaders = [] {
        QSet<QString> names;
        const QDir folder(QLibraryInfo::location(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets"));
        for (const QString& name : folder.entryList(QDir::Files))
            names.insert(name);
        return names;
    }();
    return kHeaders;
}

// Whether an include line of `file` names a widget header: see the rule of session/ above.
// Headers of ours are followed through their own includes (each once).
bool isWidgetHeader(const QString& root, const QString& file, const QString& include, QSet<QString>* seen)
{
    const QString name = include.trimmed();
    if (name == QLatin1String("QtWidgets") || name.startsWith(QLatin1String("QtWidgets/"))
        || (!name.contains(QLatin1Char('/')) && qtWidgetsHeaders().contains(name)))
        return true;
    if (isQwtHeader(name))
        return true;
    if (QFileInfo(name).fileName().startsWith(QLatin1String("ui_")))
        return true;
    const QString ours = includedPath(root, file, name);
    if (ours.isEmpty())
        return false;
    if (layerOf(ours) == QLatin1String("propertybrowser"))
        return true;
    if (seen->contains(ours))
        return false;
    seen->insert(ours);
    for (const auto& line : includeLines(QDir(root).filePath(ours))) {
        if (isWidgetHeader(root, ours, line.text, seen))
            return true;
    }
    return false;
}

// The rule between the framework's folders one include line of a framework file breaks; empty
// when it keeps them.
QString brokenFrameworkRule(const QString& root, const QString& file, const QString& include)
{
    const QString from = frameworkFolderOf(file);
    if (from.isEmpty())
        return QString();
    if (from == QLatin1String("session")) {
        QSet<QString> seen;
        if (isWidgetHeader(root, file, include, &seen))
            return QStringLiteral("session/ includes no widget header");
    }
    const QString to = frameworkFolderOf(includedPath(root, file, include));
    if (kBaseFolders.contains(from) && to == QLatin1String("iolink"))
        return QStringLiteral("the neutral base includes nothing of iolink/");
    if (from == QLatin1String("settingsfile") && to == QLatin1String("chartwindow"))
        return QStringLiteral("settingsfile/ includes nothing of chartwindow/");
    return QString();
}

// The name of a framework folder in messages: "<root>" for the framework's root, "name/" otherwise.
QString folderName(const QString& folder)
{
    return folder == kRoot ? kRoot : folder + QLatin1Char('/');
}

// Every include cycle between folders, given which folder includes which: each as
// "a/ -> b/ -> a/", the shortest way round from its first folder in name order, once.
QStringList folderCycles(const QMap<QString, QSet<QString>>& includes)
{
    QStringList cycles;
    QSet<QString> reported;
    for (auto start = includes.constBegin(); start != includes.constEnd(); ++start) {
        // Breadth first from the folder until the way leads back to it.
        QMap<QString, QString> cameFrom;
        QStringList queue;
        // By value: the queue grows while one of its entries is visited.
        const auto visit = [&](const QString at) {
            QStringList next = includes.value(at).values();
            std::sort(next.begin(), next.end());
            for (const QString& folder : next) {
                if (!cameFrom.contains(folder)) {
                    cameFrom.insert(folder, at);
                    queue << folder;
                }
            }
        };
        visit(start.key());
        for (int i = 0; i < queue.size() && !cameFrom.contains(start.key()); ++i)
            visit(queue.at(i));
        if (!cameFrom.contains(start.key()))
            continue;
        QStringList path{start.key()};
        for (QString at = cameFrom.value(start.key()); at != start.key(); at = cameFrom.value(at))
            path.prepend(at);
        path.prepend(start.key());
        QStringList members = path.mid(1);
        std::sort(members.begin(), members.end());
        const QString key = members.join(QLatin1Char(','));
        if (reported.contains(key))
            continue;
        reported.insert(key);
        QStringList names;
        for (const QString& folder : path)
            names << folderName(folder);
        cycles << names.join(QStringLiteral(" -> "));
    }
    return cycles;
}

// The rule one include line of a file breaks; empty when it keeps the rules.
QString brokenIncludeRule(const QString& root, const QString& file, const QString& include)
{
    const QString from = layerOf(file);
    if ((from == QLatin1String("framework") || from.startsWith(QLatin1String("family:"))) && isQwtHeader(include))
        return QStringLiteral("plug-ins reach Qwt through the chart library (utils/charts/)");
    const QString layers = brokenRule(from, layerOf(includedPath(root, file, include)));
    return layers.isEmpty() ? brokenFrameworkRule(root, file, include) : layers;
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
    void widgetHeadersKnown();
    void folderCycles_data();
    void folderCycles();
    void frameworkFolders();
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
    QTest::newRow("family uses the framework") << eskar << "plugins/framework/core/SensorWindowBase.h" << "";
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
    QTest::newRow("utils uses the framework") << "utils/Observer.cpp" << "plugins/framework/core/SensorWindowBase.h"
                                              << "utils/ may use morlix/ and propertybrowser/ only";
    QTest::newRow("utils uses app") << "utils/Observer.cpp" << "app/MainWindow.h"
                                    << "utils/ may use morlix/ and propertybrowser/ only";
    QTest::newRow("morlix uses utils") << "morlix/PluginManager.cpp" << "utils/TSingleton.h"
                                       << "morlix/ includes nothing of ours but itself";
    QTest::newRow("propertybrowser uses morlix") << "propertybrowser/QtProperty.cpp" << "morlix/Globals.h"
                                                 << "propertybrowser/ depends on Qt only";
    QTest::newRow("app uses the framework") << "app/MainWindow.cpp" << "plugins/framework/core/SensorWindowBase.h"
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

    // Between the framework's folders.
    const QString session = QStringLiteral("plugins/framework/session/DeviceSession.cpp");
    const QString noWidgets = QStringLiteral("session/ includes no widget header");
    QTest::newRow("session uses Qt Core") << session << "<QObject>" << "";
    QTest::newRow("session uses a timer") << session << "<QTimer>" << "";
    QTest::newRow("session uses Qt Gui") << session << "<QColor>" << "";
    QTest::newRow("session uses the contract") << session << "morlix/CommunicationInterface.h" << "";
    QTest::newRow("session uses a widget-free header") << session << "plugins/framework/settingsfile/SettingsFileChart.h" << "";
    QTest::newRow("session uses the base's address") << session << "plugins/framework/catalogue/ParameterAddress.h" << "";
    QTest::newRow("session uses QWidget") << session << "<QWidget>" << noWidgets;
    QTest::newRow("session uses a dialog by its module") << session << "<QtWidgets/QDialog>" << noWidgets;
    QTest::newRow("session uses the whole module") << session << "<QtWidgets>" << noWidgets;
    QTest::newRow("session uses a message box") << session << "<QMessageBox>" << noWidgets;
    QTest::newRow("session uses a tree item") << session << "<QTreeWidgetItem>" << noWidgets;
    QTest::newRow("session uses a lower-case widget header") << session << "<qprogressdialog.h>" << noWidgets;
    QTest::newRow("session uses a form") << session << "ui_SensorWindow.h" << noWidgets;
    QTest::newRow("session uses propertybrowser") << session << "propertybrowser/QtProperty.h" << noWidgets;
    QTest::newRow("session reaches a widget through the base") << session << "plugins/framework/core/SensorWindowBase.h" << noWidgets;
    QTest::newRow("session reaches a widget through the chart window") << session
        << "plugins/framework/chartwindow/ChartSensorWindow.h" << noWidgets;
    QTest::newRow("session uses Qwt") << session << "<qwt_plot.h>" << noQwt;
    const QString sessionHeader = QStringLiteral("plugins/framework/session/SessionView.h");
    QTest::newRow("a session header uses QWidget") << sessionHeader << "<QWidget>" << noWidgets;
    QTest::newRow("a session header uses a form") << sessionHeader << "ui_SensorWindow.h" << noWidgets;
    QTest::newRow("a session header reaches a widget through the base") << sessionHeader
        << "plugins/framework/core/SensorWindowBase.h" << noWidgets;
    QTest::newRow("a session header uses the exchange") << sessionHeader << "SessionExchange.h" << "";

    const QString base = QStringLiteral("plugins/framework/core/SensorWindowBase.cpp");
    const QString noIoLink = QStringLiteral("the neutral base includes nothing of iolink/");
    QTest::newRow("base uses the base") << base << "plugins/framework/core/SensorWindowData.h" << "";
    QTest::newRow("base uses a file beside it") << base << "PropertyAccess.h" << "";
    QTest::newRow("base uses the catalogue") << base << "plugins/framework/catalogue/ParameterAddress.h" << "";
    QTest::newRow("catalogue uses iolink") << "plugins/framework/catalogue/SensorCatalogue.cpp"
                                           << "plugins/framework/iolink/IoLinkFrame.h" << noIoLink;
    QTest::newRow("an editor uses iolink by ../") << "plugins/framework/widgets/ComboBoxItemDelegate.cpp"
                                                  << "../iolink/IoLinkValue.h" << noIoLink;
    QTest::newRow("base uses iolink") << base << "plugins/framework/iolink/IoLinkExchange.h" << noIoLink;
    QTest::newRow("base uses iolink beside it") << base << "../iolink/IoLinkSchedule.h" << noIoLink;
    QTest::newRow("base uses the IO-Link frame") << base << "plugins/framework/iolink/IoLinkFrame.h" << noIoLink;
    QTest::newRow("the base's header uses iolink") << "plugins/framework/core/SensorWindowBase.h"
                                                   << "plugins/framework/iolink/IoLinkQueryCycle.h" << noIoLink;
    QTest::newRow("the session view's header uses the kit") << "plugins/framework/core/WindowSessionView.h"
                                                            << "plugins/framework/iolink/IoLinkChartWindow.h" << noIoLink;
    QTest::newRow("interface object uses the kit") << "plugins/framework/plugin/SensorInterface.cpp"
                                                   << "plugins/framework/iolink/IoLinkChartWindow.h" << noIoLink;
    QTest::newRow("iolink uses the base") << "plugins/framework/iolink/IoLinkExchange.cpp"
                                          << "plugins/framework/core/SensorWindowBase.h" << "";

    const QString noChartWindow = QStringLiteral("settingsfile/ includes nothing of chartwindow/");
    const QString settings = QStringLiteral("plugins/framework/settingsfile/ChartSettingsFile.cpp");
    QTest::newRow("settings file uses the chart window") << settings << "plugins/framework/chartwindow/ChartSensorWindow.h"
                                                        << noChartWindow;
    QTest::newRow("settings file uses the chart window by ../") << settings << "../chartwindow/MultiCurveChart.h"
                                                               << noChartWindow;
    QTest::newRow("settings file uses its chart interface") << settings << "SettingsFileChart.h" << "";
    QTest::newRow("chart window uses the settings file") << "plugins/framework/chartwindow/ChartSensorWindow.cpp"
                                                        << "plugins/framework/settingsfile/ChartSettingsFile.h" << "";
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

void TestLayers::widgetHeadersKnown()
{
    // The rule of session/ knows the widget headers from the Qt it is built with.
    QVERIFY2(qtWidgetsHeaders().contains(QStringLiteral("QWidget")) && qtWidgetsHeaders().contains(QStringLiteral("QDialog")),
             qPrintable(QLibraryInfo::location(QLibraryInfo::HeadersPath)));
    QVERIFY(!qtWidgetsHeaders().contains(QStringLiteral("QObject")));
}

void TestLayers::folderCycles_data()
{
    // Edges "a > b" (folder a includes folder b), and the cycles expected.
    QTest::addColumn<QStringList>("edges");
    QTest::addColumn<QStringList>("cycles");
    QTest::newRow("none") << QStringList{"chartwindow > settingsfile", "chartwindow > core", "settingsfile > core"}
                          << QStringList();
    QTest::newRow("two folders") << QStringList{"chartwindow > settingsfile", "settingsfile > chartwindow"}
                                 << QStringList{"chartwindow/ -> settingsfile/ -> chartwindow/"};
    QTest::newRow("through a third") << QStringList{"iolink > chartwindow", "chartwindow > settingsfile", "settingsfile > iolink",
                                                    "iolink > core"}
                                     << QStringList{"chartwindow/ -> settingsfile/ -> iolink/ -> chartwindow/"};
    QTest::newRow("the base") << QStringList{"core > iolink", "iolink > core"}
                              << QStringList{"core/ -> iolink/ -> core/"};
    QTest::newRow("two apart") << QStringList{"a > b", "b > a", "c > d", "d > c", "b > c"}
                               << QStringList{"a/ -> b/ -> a/", "c/ -> d/ -> c/"};
}

void TestLayers::folderCycles()
{
    QFETCH(QStringList, edges);
    QFETCH(QStringList, cycles);
    QMap<QString, QSet<QString>> includes;
    for (const QString& edge : edges) {
        const QStringList ends = edge.split(QStringLiteral(" > "));
        QCOMPARE(ends.size(), 2);
        includes[ends.at(0)].insert(ends.at(1));
    }
    QCOMPARE(::folderCycles(includes), cycles);
}

void TestLayers::frameworkFolders()
{
    // Which folder of the framework includes which, from every include line of its sources.
    const QDir root(sourceRoot());
    QMap<QString, QSet<QString>> includes;
    QMap<QString, QString> example;  // "a>b": a file and its include line
    QStringList atRoot;
    QDirIterator it(root.filePath(QStringLiteral("plugins/framework")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = root.relativeFilePath(it.next());
        if (!kSourceSuffixes.contains(QFileInfo(path).suffix()))
            continue;
        const QString from = frameworkFolderOf(path);
        if (from == kRoot)
            atRoot << path;
        for (const IncludeLine& include : includeLines(root.filePath(path))) {
            const QString to = frameworkFolderOf(includedPath(root.path(), path, include.text));
            if (to.isEmpty() || to == from)
                continue;
            includes[from].insert(to);
            example.insert(from + QLatin1Char('>') + to, QStringLiteral("%1:%2").arg(path).arg(include.line));
        }
    }
    QVERIFY2(includes.size() > 3, "the framework's folders were not found");
    QVERIFY2(atRoot.isEmpty(), qPrintable(QStringLiteral("sources at the framework's root, outside its folders:\n")
                                          + atRoot.join(QLatin1Char('\n'))));
    const QStringList cycles = ::folderCycles(includes);
    QStringList shown;
    for (const QString& cycle : cycles) {
        const QStringList names = cycle.split(QStringLiteral(" -> "));
        QStringList where;
        for (int i = 0; i + 1 < names.size(); ++i) {
            const auto strip = [](QString name) { return name == kRoot ? name : name.chopped(1); };
            where << example.value(strip(names.at(i)) + QLatin1Char('>') + strip(names.at(i + 1)));
        }
        shown << cycle + QStringLiteral(" (") + where.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    QVERIFY2(cycles.isEmpty(), qPrintable(QStringLiteral("include cycles between the framework's folders:\n")
                                          + shown.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLayers)
#include "tst_layers.moc"
