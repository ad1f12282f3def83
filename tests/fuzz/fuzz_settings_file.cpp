// Settings files (.wts) from anywhere: reading never fails badly, and a file that loads is
// saved and loaded again to exactly the same document (save -> load round trip).
#include "FuzzCheck.h"

#include "plugins/framework/settingsfile/SettingsFile.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <unistd.h>

using CorvelSensorPlugin::Core::SettingsFile;

namespace {

QString scratchPath()
{
    const QString shm = QStringLiteral("/dev/shm");
    const QString folder = QDir(shm).exists() ? shm : QDir::tempPath();
    return folder + QStringLiteral("/kalvio-fuzz-%1.wts").arg(::getpid());
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    (void)silenced;
    static const QString path = scratchPath();
    {
        QFile file(path);
        KALVIO_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    SettingsFile loaded;
    const SettingsFile::LoadResult result = loaded.eRead(path);
    if (result != SettingsFile::LoadResult::Loaded) {
        // A refused file leaves the object empty.
        KALVIO_FUZZ_CHECK(!loaded.bHasPluginSettings() && !loaded.bHasPropertyTreeData());
        KALVIO_FUZZ_CHECK(loaded.chartNames().isEmpty());
        QFile::remove(path);
        return 0;
    }
    const QByteArray saved = loaded.toXml();
    KALVIO_FUZZ_CHECK(loaded.bWrite(path));
    SettingsFile again;
    KALVIO_FUZZ_CHECK(again.eRead(path) == SettingsFile::LoadResult::Loaded);
    KALVIO_FUZZ_CHECK(again.toXml() == saved);
    KALVIO_FUZZ_CHECK(again.bHasPluginSettings() == loaded.bHasPluginSettings());
    KALVIO_FUZZ_CHECK(again.bHasPropertyTreeData() == loaded.bHasPropertyTreeData());
    KALVIO_FUZZ_CHECK(again.chartNames() == loaded.chartNames());
    QFile::remove(path);
    return 0;
}
