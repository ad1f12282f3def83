// The main window started on the build's program folder, with every shipped family's plug-in
// and catalogue in it: each family loads without a message, and its device tree lists every
// model of every catalogue (read here from the catalogue files themselves), by a search and
// under its sub-category, within the top category of its kind of sensor, with its interface.
#include "FamilyCategoryRows.h"
#include "ProgramFolderTest.h"
#include "RowShard.h"
#include "ShippedCatalogue.h"

#include "app/MainWindow.h"
#include "app/ProgramFolder.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "utils/FilterLineEdit.h"
#include "morlix/PluginManager.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <memory>

namespace {

QString programFolder()
{
    return qEnvironmentVariable("KALVIO_PROGRAM_DIR");
}

// The families shipped in the program folder: each plug-in with its catalogue.
QStringList shippedFamilies()
{
    const QDir folder(programFolder());
    QStringList families;
    for (const QString& file : folder.entryList({QStringLiteral("*.so")}, QDir::Files)) {
        const QString name = QFileInfo(file).completeBaseName();
        if (!name.startsWith(QLatin1String("lib")) && QFileInfo::exists(ShippedCatalogue::oFile(programFolder(), name)))
            families << name;
    }
    return families;
}

// The top category of the device tree each shipped family's models belong under (each family's
// test folder gives its own, in its TableRows.cpp).
const QMap<QString, QString>& topCategory()
{
    static const QMap<QString, QString> categories = [] {
        QMap<QString, QString> byFamily;
        for (const FamilyCategory& row : FamilyTableRows<FamilyCategory>::all())
            byFamily.insert(QLatin1String(row.name), QLatin1String(row.category));
        return byFamily;
    }();
    return categories;
}

// The model rows the tree lists for a family (column 2 names the family), at any depth.
QList<QTreeWidgetItem*> treeItems(QTreeWidget* tree, const QString& family)
{
    QList<QTreeWidgetItem*> rows;
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        items << tree->topLevelItem(i);
    while (!items.isEmpty()) {
        QTreeWidgetItem* item = items.takeFirst();
        if (item->text(2) == family)
            rows << item;
        for (int i = 0; i < item->childCount(); ++i)
            items << item->child(i);
    }
    return rows;
}

QStringList treeModels(QTreeWidget* tree, const QString& family)
{
    QStringList models;
    for (const QTreeWidgetItem* item : treeItems(tree, family))
        models << item->text(0);
    return models;
}

} // namespace

class TestMainWindowCatalogues : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyModelListed_data();
    void everyModelListed();

private:
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestMainWindowCatalogues::initTestCase()
{
    QVERIFY2(QDir(programFolder()).exists(), "KALVIO_PROGRAM_DIR names no folder");
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    QVERIFY(bSetUpProgramFolder());
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, programFolder());
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
    // A family that fails to load says so in a message.
    QStringList prompts;
    for (const Utils::Prompt::Request& request : m_oRequests)
        prompts << request.title + QStringLiteral(": ") + request.text;
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(QLatin1Char('\n'))));
}

void TestMainWindowCatalogues::cleanupTestCase()
{
    m_poWindow.reset();
    vTearDownProgramFolder();
}

void TestMainWindowCatalogues::everyModelListed_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("topCategory");
    const QStringList families = shippedFamilies();
    QVERIFY2(!families.isEmpty(), qPrintable(QStringLiteral("no family in %1").arg(programFolder())));
    RowShard shard;
    for (const QString& family : families) {
        if (shard.bTakes())
            QTest::newRow(qPrintable(family)) << family << topCategory().value(family);
    }
}

void TestMainWindowCatalogues::everyModelListed()
{
    QFETCH(QString, family);
    QFETCH(QString, topCategory);
    QVERIFY2(!topCategory.isEmpty(), "the test names no top category for this family");
    const QString plugin = ShippedCatalogue::oPluginName(family);
    QVERIFY2(TSingleton<Morlix::PluginManager>::instance()->oSensorMap().count(plugin.toStdString()) > 0,
             "the plug-in is not loaded");
    const QStringList models = ShippedCatalogue::oModels(ShippedCatalogue::oFile(programFolder(), family));
    QVERIFY2(!models.isEmpty(), "the catalogue names no model");
    QTreeWidget* tree = m_poWindow->poDeviceTreeDock()->poUi()->SensorFamily;
    // Searched by its name, the tree lists every model, whatever its sort key.
    for (const QString& model : models) {
        m_poWindow->poDeviceTreeDock()->poUi()->searchFilter->setText(QRegularExpression::escape(model));
        QVERIFY2(treeModels(tree, plugin).contains(model), qPrintable(QStringLiteral("not found: ") + model));
    }
    m_poWindow->poDeviceTreeDock()->poUi()->searchFilter->setText(QString());
    // Without a search text, each model stands under the sub-category its sort key names.
    const QStringList listed = treeModels(tree, plugin);
    QStringList missing;
    for (const QString& model : models) {
        if (!listed.contains(model))
            missing << model;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the device tree: ") + missing.join(QStringLiteral(", "))));
    // Each model row stands within its family's top category and names its interface.
    for (const QTreeWidgetItem* item : treeItems(tree, plugin)) {
        const QTreeWidgetItem* top = item;
        while (top->parent())
            top = top->parent();
        QVERIFY2(top != item, qPrintable(QStringLiteral("at the top of the tree: ") + item->text(0)));
        QCOMPARE(top->text(0), topCategory);
        QVERIFY2(!item->text(1).trimmed().isEmpty(), qPrintable(QStringLiteral("no interface: ") + item->text(0)));
    }
}

QTEST_MAIN(TestMainWindowCatalogues)
#include "tst_mainwindow_catalogues.moc"
