// Settings files of the second framework build from anywhere: the reader checks plug-in and
// sensor and reads its elements, or refuses the file with a message, never anything worse.
#include "FuzzCheck.h"
#include "NoFamilyEntryPoints.h"

#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <unistd.h>

using CorvelSensorPlugin::Core::SecondBuildSettingsFile;

KALVIO_NO_FAMILY_ENTRY_POINTS("FolvarFamily")

namespace {

QString scratchPath()
{
    const QString shm = QStringLiteral("/dev/shm");
    const QString folder = QDir(shm).exists() ? shm : QDir::tempPath();
    return folder + QStringLiteral("/kalvio-fuzz-second-%1.wts").arg(::getpid());
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_second_settings";
    static char* argv[] = {name, nullptr};
    static QApplication* application = qApp ? nullptr : new QApplication(argc, argv);
    (void)application;
    static const bool prepared = [] {
        qInstallMessageHandler(quiet);
        // A refused file is told in a message box: answered at once.
        Utils::Prompt::setHandler([](const Utils::Prompt::Request&) {
            Utils::Prompt::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
        return true;
    }();
    (void)prepared;
    static const QString path = scratchPath();
    {
        QFile file(path);
        KALVIO_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QMap<QString, int> visibility{{QStringLiteral("1A"), 1}, {QStringLiteral("teach"), 1}};
    SecondBuildSettingsFile::Content content;
    if (SecondBuildSettingsFile::bRead(nullptr, path, QStringLiteral("FolvarFamily"), QStringLiteral("FV 60-3"),
                                       visibility, &content)) {
        for (auto it = content.oVisibility.cbegin(); it != content.oVisibility.cend(); ++it)
            KALVIO_FUZZ_CHECK(visibility.contains(it.key()));
        KALVIO_FUZZ_CHECK(content.bParameterText || content.oParameterText.isEmpty());
    }
    QFile::remove(path);
    return 0;
}
