// The list of needed libraries of an ELF file, read and trimmed as the build trims the shipped
// plug-ins' lists: on copies of a family plug-in as built (a test family, which the build leaves
// as linked).
#include "ElfNeeded.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPluginNeeds : public QObject
{
    Q_OBJECT
private slots:
    void removesTheNamedEntriesOnly_data();
    void removesTheNamedEntriesOnly();
    void leavesOtherFilesAlone_data();
    void leavesOtherFilesAlone();
};

void TestPluginNeeds::removesTheNamedEntriesOnly_data()
{
    // Which of the entries the plug-in has are named for removal (by their places).
    QTest::addColumn<QList<int>>("places");
    QTest::addColumn<bool>("unknownToo");
    QTest::newRow("the first") << QList<int>{0} << false;
    QTest::newRow("the first and the third") << QList<int>{0, 2} << false;
    QTest::newRow("the last") << QList<int>{-1} << false;
    QList<int> every;
    for (int place = 0; place < 32; ++place)
        every << place;
    QTest::newRow("every one") << every << false;
    QTest::newRow("none it names") << QList<int>{} << true;
    QTest::newRow("one and one it does not name") << QList<int>{1} << true;
}

// The entries named go, every other entry keeps its place and its value, and the file stays a
// library the loader opens; trimming it again changes nothing.
void TestPluginNeeds::removesTheNamedEntriesOnly()
{
    QFETCH(QList<int>, places);
    QFETCH(bool, unknownToo);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QStringLiteral("Copyfamily.so"));
    QVERIFY(QFile::copy(QStringLiteral(KALVIO_TEST_PLUGIN_FILE), copy));
    const QByteArray before = contents(copy);

    ElfNeeded original;
    QVERIFY2(original.bRead(copy.toStdString()), original.oError().c_str());
    const std::vector<std::string> needed = original.oNeeded();
    QVERIFY(needed.size() > 5);
    QVERIFY(std::find(needed.begin(), needed.end(), "libkalvioframework.so") != needed.end());
    std::set<std::string> drop;
    for (int place : places) {
        if (place < int(needed.size()))
            drop.insert(needed.at(place < 0 ? needed.size() - 1 : size_t(place)));
    }
    if (unknownToo)
        drop.insert("libnothing.so.1");
    std::vector<std::string> expected;
    std::vector<std::string> expectedRemoved;
    for (const std::string& name : needed)
        (drop.count(name) ? expectedRemoved : expected).push_back(name);

    std::vector<std::string> removed;
    QVERIFY2(original.bRemoveNeeded(drop, &removed), original.oError().c_str());
    QCOMPARE(removed, expectedRemoved);
    const QByteArray after = contents(copy);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after == before, expectedRemoved.empty());

    ElfNeeded trimmed;
    QVERIFY2(trimmed.bRead(copy.toStdString()), trimmed.oError().c_str());
    QCOMPARE(trimmed.oNeeded(), expected);
    QCOMPARE(trimmed.oSoname(), original.oSoname());
    std::vector<std::string> again;
    QVERIFY(trimmed.bRemoveNeeded(drop, &again));
    QVERIFY(again.empty());
    QCOMPARE(contents(copy), after);
    QVERIFY(QFileInfo(copy).isExecutable());

    // The loader still reads the whole dynamic section: in a process that has the framework and
    // what it brings loaded for all (as the program has), the plug-in opens and every symbol it
    // uses resolves, the ones the removed entries gave included.
    const QByteArray framework = QStringLiteral(KALVIO_FRAMEWORK_FILE).toLocal8Bit();
    QVERIFY2(::dlopen(framework.constData(), RTLD_NOW | RTLD_GLOBAL), ::dlerror());
    void* plugin = ::dlopen(copy.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(plugin, ::dlerror());
    QVERIFY(::dlsym(plugin, "poGetInterfaceInstance"));
}

void TestPluginNeeds::leavesOtherFilesAlone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("a text") << QByteArray("not a library\n");
    QTest::newRow("an empty file") << QByteArray();
    QTest::newRow("an ELF header cut short") << QByteArray("\x7f" "ELF\x02\x01\x01", 7);
}

void TestPluginNeeds::leavesOtherFilesAlone()
{
    QFETCH(QByteArray, text);
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("file.so"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    ElfNeeded library;
    QVERIFY(!library.bRead(path.toStdString()));
    QVERIFY(!library.oError().empty());
    QCOMPARE(contents(path), text);
}

QTEST_GUILESS_MAIN(TestPluginNeeds)
#include "tst_pluginneeds.moc"
