// The plug-in manager dialog lists the loaded plug-ins and, after them, the plug-in files that
// did not load, each with its reason.
#include "app/pluginsystem/PluginManagerGui.h"
#include "morlix/PluginManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using AppCore::PluginSystem::PluginManagerGui;

class TestPluginView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void noRejectionNoProblemColumnText();

private:
    // Copies fixtures into a fresh plug-in folder: "<fixture>:<file in the folder>".
    void vPopulate(const QStringList& entries);
    QString oFixture(const QString& name) const
    {
        return QDir(qEnvironmentVariable("KALVIO_FIXTURE_PLUGINS")).filePath(name + QStringLiteral(".so"));
    }
    QTreeWidgetItem* poRowOfFile(QTreeWidget* tree, const QString& path) const;

    QTemporaryDir m_oFolder;
};

void TestPluginView::initTestCase()
{
    QVERIFY(m_oFolder.isValid());
    vPopulate({"FixtureA:FixtureA.so", "FixtureA:sub/FixtureACopy.so", "FixtureA_v2:FixtureA_v2.so",
               "FixtureNoFactory:FixtureNoFactory.so", "FixtureNotPlugin:libhelper.so"});
}

void TestPluginView::vPopulate(const QStringList& entries)
{
    QDir root(m_oFolder.path());
    for (const QString& entry : entries) {
        const QString target = root.filePath(entry.section(':', 1));
        QVERIFY(root.mkpath(QFileInfo(target).path()));
        QVERIFY(QFile::copy(oFixture(entry.section(':', 0, 0)), target));
    }
}

QTreeWidgetItem* TestPluginView::poRowOfFile(QTreeWidget* tree, const QString& path) const
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(3) == path)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

void TestPluginView::rows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");  // a part of the Problem column; empty: none

    QTest::newRow("loaded") << "FixtureA.so" << true << "FixtureA" << "";
    QTest::newRow("second version") << "FixtureA_v2.so" << true << "FixtureA" << "";
    QTest::newRow("missing factory") << "FixtureNoFactory.so" << true << "FixtureNoFactory"
                                     << "Not loaded: The plug-in lacks the entry point(s) poGetInterfaceInstance";
    QTest::newRow("duplicate") << "sub/FixtureACopy.so" << true << "FixtureA" << "is loaded already from";
    QTest::newRow("a library that is no plug-in") << "libhelper.so" << false << "" << "";
}

void TestPluginView::rows()
{
    QFETCH(QString, file);
    QFETCH(bool, listed);
    QFETCH(QString, name);
    QFETCH(QString, problem);

    Morlix::PluginManager manager;
    manager.vSetPluginsPaths({m_oFolder.path()});
    QWidget parent;
    PluginManagerGui dialog(&manager, &parent);
    QTreeWidget* tree = dialog.poView()->categoryWidget;
    QCOMPARE(tree->columnCount(), 5);
    QCOMPARE(tree->headerItem()->text(3), QStringLiteral("Path"));
    QCOMPARE(tree->headerItem()->text(PluginManagerGui::kProblemColumn), QStringLiteral("Problem"));
    QCOMPARE(tree->topLevelItemCount(), 4);

    QTreeWidgetItem* row = poRowOfFile(tree, QDir(m_oFolder.path()).filePath(file));
    QCOMPARE(row != nullptr, listed);
    if (!row)
        return;
    QCOMPARE(row->text(0), name);
    const QString shown = row->text(PluginManagerGui::kProblemColumn);
    if (problem.isEmpty()) {
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        QVERIFY(row->icon(0).isNull());
        return;
    }
    QVERIFY2(shown.contains(problem), qPrintable(shown));
    QVERIFY(!row->icon(0).isNull());
    QCOMPARE(row->toolTip(0), shown);
}

void TestPluginView::noRejectionNoProblemColumnText()
{
    // A folder of good plug-ins: the list is the loaded plug-ins alone, as before.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(oFixture("FixtureA"), QDir(folder.path()).filePath("FixtureA.so")));
    Morlix::PluginManager manager;
    manager.vSetPluginsPaths({folder.path()});
    PluginManagerGui dialog(&manager);
    QTreeWidget* tree = dialog.poView()->categoryWidget;
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("FixtureA"));
    QCOMPARE(tree->topLevelItem(0)->text(2), QStringLiteral("Fixture plug-in FixtureA 1.0"));
    QVERIFY(tree->topLevelItem(0)->text(PluginManagerGui::kProblemColumn).isEmpty());
}

QTEST_MAIN(TestPluginView)
#include "tst_pluginview.moc"
