// Every plug-in of the program folder in one process, as the program holds them: the main window
// loads all of them, and one window of each is opened from the device tree (found by the tree's
// search, a double click on its row) and stays open beside the others. The framework is one
// library that every plug-in links: it is loaded once, and every window is a window of that one
// framework (its class seen from here). Each window still belongs to its own plug-in: it names
// that plug-in (its catalogue and its files carry the name), its class comes from that plug-in's
// file (or is the framework's own), and its tree holds its own family's parameter. Were a
// plug-in's symbols to answer for another's, a window would show the other family, name the
// other plug-in, or have its class from the other plug-in's file.
#include "AllFamilyRows.h"
#include "DeviceTreeOpen.h"
#include "ShippedCatalogue.h"
#include "TreeHands.h"
#include "app/MainWindow.h"
#include "app/ProgramFolder.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "utils/platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>
#include <link.h>
#include <memory>

using CorvelSensorPlugin::Core::SensorWindowBase;

namespace {

const QStringList kFamilies = QString::fromLatin1(KALVIO_SHIPPED_FAMILIES).split(QLatin1Char(','));
const QString kFrameworkLibrary = QStringLiteral("libkalvioframework.so");

QString programFolder()
{
    return QDir(qEnvironmentVariable("KALVIO_BIN_DIR")).canonicalPath();
}

// The file (its canonical path) that holds the address, as the dynamic loader mapped it.
QString oFileHolding(const void* address)
{
    Dl_info info{};
    if (!::dladdr(address, &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

// The canonical paths of every object the process has loaded.
QStringList oLoadedObjects()
{
    QStringList objects;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<QStringList*>(data)->append(
                    QFileInfo(QFile::decodeName(info->dlpi_name)).canonicalFilePath());
            return 0;
        },
        &objects);
    return objects;
}

// The first row of every shipped plug-in: its model and one parameter of its own family.
QList<AllFamilies::Row> oOneRowEach()
{
    QList<AllFamilies::Row> rows;
    QStringList seen;
    for (const AllFamilies::Row& row : AllFamilies::rows()) {
        if (seen.contains(QLatin1String(row.family)))
            continue;
        seen << QLatin1String(row.family);
        rows << row;
    }
    return rows;
}

} // namespace

class TestPluginsTogether : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void frameworkLoadedOnce();
    void oneWindowOfEach();

private:
    QTemporaryDir m_oRoot;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestPluginsTogether::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
    QVERIFY(m_oRoot.isValid());
    qputenv("XDG_CONFIG_HOME", m_oRoot.filePath(QStringLiteral("config")).toUtf8());
    QVERIFY(QDir().mkpath(m_oRoot.filePath(QStringLiteral("bin"))));
    AppCore::ProgramFolder::vSetPath(m_oRoot.filePath(QStringLiteral("bin")));
    // Whatever is asked (a window that may close): yes, else OK.
    Utils::Prompt::setHandler([](const Utils::Prompt::Request& request) {
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        return answer;
    });
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_BIN_DIR"));
    m_poWindow->resize(1920, 1200);
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestPluginsTogether::cleanupTestCase()
{
    m_poWindow.reset();
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
}

// The program has loaded every shipped plug-in from its folder, and the framework library once:
// from the program folder, the one copy that this test program links as well.
void TestPluginsTogether::frameworkLoadedOnce()
{
    const QStringList objects = oLoadedObjects();
    const QString folder = programFolder();
    for (const QString& family : kFamilies)
        QVERIFY2(objects.contains(QDir(folder).filePath(family + QStringLiteral(".so"))), qPrintable(family));
    QStringList frameworks;
    for (const QString& object : objects) {
        if (QFileInfo(object).fileName() == kFrameworkLibrary)
            frameworks << object;
    }
    QCOMPARE(frameworks, QStringList{QDir(folder).filePath(kFrameworkLibrary)});
    QCOMPARE(oFileHolding(&SensorWindowBase::staticMetaObject), frameworks.first());
}

// One window of each plug-in, all open at once, each its own plug-in's.
void TestPluginsTogether::oneWindowOfEach()
{
    const QList<AllFamilies::Row> rows = oOneRowEach();
    QStringList families;
    for (const AllFamilies::Row& row : rows)
        families << QLatin1String(row.family);
    families.sort();
    QStringList shipped = kFamilies;
    shipped.sort();
    QCOMPARE(families, shipped);

    const QString folder = programFolder();
    const QString framework = QDir(folder).filePath(kFrameworkLibrary);
    QMap<QString, QPointer<SensorWindowBase>> windows;  // by family
    QMap<const QMetaObject*, QString> ownClasses;       // a plug-in's own window class: its family
    for (const AllFamilies::Row& row : rows) {
        const QString family = QLatin1String(row.family);
        QMdiSubWindow* sub = poOpenFromDeviceTree(m_poWindow.get(), family, QLatin1String(row.model));
        QVERIFY2(sub, row.model);
        // A window of the one framework: its class is known to this program.
        auto* window = qobject_cast<SensorWindowBase*>(sub->widget());
        QVERIFY2(window, qPrintable(family + QStringLiteral(": not a window of the framework library")));
        QCOMPARE(window->oPluginName(), ShippedCatalogue::oPluginName(family));
        // Its class from its own plug-in's file, or the framework's own window.
        const QString holder = oFileHolding(window->metaObject());
        const QString own = QDir(folder).filePath(family + QStringLiteral(".so"));
        QVERIFY2(holder == own || holder == framework,
                 qPrintable(QStringLiteral("%1: %2 comes from %3").arg(family, window->metaObject()->className(), holder)));
        if (holder == own) {
            QVERIFY2(!ownClasses.contains(window->metaObject()),
                     qPrintable(family + QStringLiteral(" shares its window class with ") + ownClasses.value(window->metaObject())));
            ownClasses.insert(window->metaObject(), family);
        }
        // Its own family's parameter in its tree.
        QVERIFY2(TreeHands::of(window).property(QLatin1String(row.id)),
                 qPrintable(QStringLiteral("%1: no %2 in the tree").arg(family, QLatin1String(row.id))));
        windows.insert(family, window);
    }

    // All of them open together, each still its own.
    QCOMPARE(m_poWindow->mdiArea()->subWindowList().size(), rows.size());
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        QVERIFY2(it.value(), qPrintable(it.key()));
        QCOMPARE(it.value()->oPluginName(), ShippedCatalogue::oPluginName(it.key()));
    }
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_VERIFY_WITH_TIMEOUT(m_poWindow->mdiArea()->subWindowList().isEmpty(), 30000);
}

QTEST_MAIN(TestPluginsTogether)
#include "tst_plugins_together.moc"
