#include "StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <ctime>
#include <link.h>
#include <unistd.h>

StartupProbe::StartupProbe(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bSeen || event->type() != QEvent::Expose)
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || window->parent() || !window->isExposed())
        return false;
    m_bSeen = true;
    // The exposure paints the window once it is handled: the report comes after it.
    QPointer<QWindow> shown(window);
    QTimer::singleShot(0, this, [this, shown]() { vReport(shown); });
    return false;
}

namespace {

// The libraries of the program's own folder mapped into the process (its plug-ins among them).
int dl_collect(dl_phdr_info* info, size_t, void* data)
{
    if (info->dlpi_name && info->dlpi_name[0])
        static_cast<QStringList*>(data)->append(QString::fromLocal8Bit(info->dlpi_name));
    return 0;
}

QStringList programFolderLibraries()
{
    QStringList mapped;
    dl_iterate_phdr(dl_collect, &mapped);
    const QString folder = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    QSet<QString> names;
    for (const QString& path : mapped) {
        const QFileInfo file(path);
        if (file.canonicalPath() == folder)
            names.insert(file.fileName());
    }
    QStringList sorted = names.values();
    sorted.sort();
    return sorted;
}

} // namespace

void StartupProbe::vReport(QObject* window)
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    QString name = QStringLiteral("(closed again)");
    if (auto* shown = qobject_cast<QWindow*>(window))
        name = shown->objectName() + QLatin1Char(' ') + shown->title();  // "MainWindowWindow Kalvio2"
    QFile file(qEnvironmentVariable("KALVIO_STARTUP_PROBE_FILE"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec) + ' ' + name.toUtf8() + '\n');
        file.write(programFolderLibraries().join(QLatin1Char(' ')).toUtf8() + '\n');
        file.close();
    }
    ::_exit(0);
}
