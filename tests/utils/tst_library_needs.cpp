// What the program folder's libraries bring into a process when they are loaded. The QML engine
// and Qt Quick serve only the setup assistant's pages of the one family that shows them, from a
// library of that family's own opened with its first dock: the support library, the framework
// and every family plug-in, that one included, load without them, so the program's start does
// not pay for them. A shipped family
// plug-in links none of the libraries the framework brings, the C and C++ runtime aside (the
// program has them all loaded from its start), and loads into a process that has them with every
// symbol it uses found.
#include "ElfNeeded.h"

#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <QtTest>

#include <dlfcn.h>
#include <link.h>

namespace {

// The file names of every shared object mapped into this process.
QStringList loadedObjects()
{
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<QStringList*>(data)->append(QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName());
            return 0;
        },
        &names);
    return names;
}

} // namespace

class TestLibraryNeeds : public QObject
{
    Q_OBJECT
private slots:
    void withoutQml_data();
    void withoutQml();
    void shippedFamiliesNeedNothingTheFrameworkBrings();
};

void TestLibraryNeeds::withoutQml_data()
{
    QTest::addColumn<QString>("file");
    // In this order, each one loads what the one before it loads too.
    QTest::newRow("support library") << QStringLiteral("libutils.so");
    QTest::newRow("framework") << QStringLiteral("libkalvioframework.so");
    QTest::newRow("family without assistant pages") << QStringLiteral("Ambofamily.so");
    // The family with the pages has them in a library of its own, opened with its first dock.
    QTest::newRow("family with assistant pages") << QStringLiteral("IoLinkBrenafamily.so");
}

void TestLibraryNeeds::withoutQml()
{
    QFETCH(QString, file);
    QLibrary library(QDir(qEnvironmentVariable("KALVIO_BIN_DIR")).filePath(file));
    // The program has its libraries loaded for all to use, the family plug-ins it opens included.
    if (file.startsWith(QLatin1String("lib")))
        library.setLoadHints(QLibrary::ExportExternalSymbolsHint);
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    const QStringList loaded = loadedObjects();
    QVERIFY2(loaded.contains(file), qPrintable(loaded.join(QLatin1Char(' '))));
    for (const QString& name : loaded) {
        QVERIFY2(!name.startsWith(QLatin1String("libQt5Qml")) && !name.startsWith(QLatin1String("libQt5Quick")),
                 qPrintable(file + QStringLiteral(" brought ") + name));
    }
}

void TestLibraryNeeds::shippedFamiliesNeedNothingTheFrameworkBrings()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' instrumentation keeps calls the shipped build leaves out, so the sanitized
    // framework brings libraries (Qt's network and SVG modules) the shipped one does not.
    QSKIP("the shipped build's libraries are checked in the build without the sanitizers");
#endif
    const QDir bin(qEnvironmentVariable("KALVIO_BIN_DIR"));
    // As the program has it: the framework and what it brings are where every plug-in looks.
    QVERIFY2(::dlopen(bin.filePath(QStringLiteral("libkalvioframework.so")).toLocal8Bit().constData(),
                      RTLD_NOW | RTLD_GLOBAL),
             ::dlerror());
    const QStringList brought = loadedObjects();
    QVERIFY(brought.contains(QStringLiteral("libQt5Widgets.so.5")));
    const QStringList runtime{QStringLiteral("libc.so.6"), QStringLiteral("libm.so.6"),
                              QStringLiteral("libstdc++.so.6"), QStringLiteral("libgcc_s.so.1")};
    int families = 0;
    for (const QString& file : bin.entryList({QStringLiteral("*.so")}, QDir::Files)) {
        if (file.startsWith(QLatin1String("lib")))
            continue;
        ++families;
        ElfNeeded plugin;
        QVERIFY2(plugin.bRead(bin.filePath(file).toStdString()), qPrintable(file));
        for (const std::string& needed : plugin.oNeeded()) {
            // The compiler links the C and C++ runtime into every file it links, and the
            // sanitizers' runtimes in a sanitized build.
            const QString name = QString::fromStdString(needed);
            if (runtime.contains(name) || name.startsWith(QLatin1String("libasan.")) || name.startsWith(QLatin1String("libubsan.")))
                continue;
            QVERIFY2(!brought.contains(QString::fromStdString(needed)),
                     qPrintable(file + QStringLiteral(" needs ") + QString::fromStdString(needed)));
        }
        void* handle = ::dlopen(bin.filePath(file).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(handle, ::dlerror());
        QVERIFY2(::dlsym(handle, "pcVarnholtKalvioPluginName"), qPrintable(file));
    }
    QCOMPARE(families, 57);
}

QTEST_GUILESS_MAIN(TestLibraryNeeds)
#include "tst_library_needs.moc"
