#include "app/TerminationWatch.h"

#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace AppCore {

namespace {

// The pair the signal handler writes one byte into (the only thing it may do safely) and the
// GUI thread reads.
int g_aPair[2] = {-1, -1};

} // namespace

TerminationWatch::TerminationWatch(QObject* parent)
    : QObject(parent)
{
    if (g_aPair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_aPair) != 0) {
        qWarning() << "TerminationWatch: no second watch, or no socket pair; SIGTERM ends the program at once";
        return;
    }
    ::fcntl(g_aPair[0], F_SETFL, ::fcntl(g_aPair[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_aPair[1], F_SETFL, ::fcntl(g_aPair[1], F_GETFL) | O_NONBLOCK);
    m_poNotifier = new QSocketNotifier(g_aPair[1], QSocketNotifier::Read, this);
    connect(m_poNotifier, &QSocketNotifier::activated, this, &TerminationWatch::vTake);
    struct sigaction action = {};
    action.sa_handler = &TerminationWatch::vOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

TerminationWatch::~TerminationWatch()
{
    if (!m_poNotifier)
        return;
    ::signal(SIGTERM, SIG_DFL);
    delete m_poNotifier;
    ::close(g_aPair[0]);
    ::close(g_aPair[1]);
    g_aPair[0] = g_aPair[1] = -1;
}

void TerminationWatch::vOnSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(g_aPair[0], &byte, 1);
    (void)written;
}

void TerminationWatch::vTake()
{
    char bytes[16];
    while (::read(g_aPair[1], bytes, sizeof bytes) > 0) {
    }
    emit requested();
}

} // namespace AppCore
