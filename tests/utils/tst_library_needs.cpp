// What the program folder's libraries bring into a process when they are loaded. The QML engine
// and Qt Quick serve only the setup assistant's pages of the one family that shows them: the
// support library, the framework and a family without such pages load without them, so neither
// the program's start nor the loading of every other plug-in pays for them.
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <QtTest>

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
};

void TestLibraryNeeds::withoutQml_data()
{
    QTest::addColumn<QString>("file");
    // In this order, each one loads what the one before it loads too.
    QTest::newRow("support library") << QStringLiteral("libutils.so");
    QTest::newRow("framework") << QStringLiteral("libkalvioframework.so");
    QTest::newRow("family without assistant pages") << QStringLiteral("Ambofamily.so");
}

void TestLibraryNeeds::withoutQml()
{
    QFETCH(QString, file);
    QLibrary library(QDir(qEnvironmentVariable("KALVIO_BIN_DIR")).filePath(file));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    const QStringList loaded = loadedObjects();
    QVERIFY2(loaded.contains(file), qPrintable(loaded.join(QLatin1Char(' '))));
    for (const QString& name : loaded) {
        QVERIFY2(!name.startsWith(QLatin1String("libQt5Qml")) && !name.startsWith(QLatin1String("libQt5Quick")),
                 qPrintable(file + QStringLiteral(" brought ") + name));
    }
}

QTEST_GUILESS_MAIN(TestLibraryNeeds)
#include "tst_library_needs.moc"
