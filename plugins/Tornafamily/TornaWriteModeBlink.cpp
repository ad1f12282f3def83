#include "plugins/Tornafamily/TornaWriteModeBlink.h"

#include "utils/platform/Pause.h"

#include <QAction>
#include <QIcon>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int kOffMs = 700;
constexpr int kOnMs = 1200;

} // namespace

const char* const TornaWriteModeBlink::kPlainIcon = ":/icons/icons/schreiben.svg";
const char* const TornaWriteModeBlink::kRingedIcon = ":/icons/icons/schreiben2cerc.svg";

TornaWriteModeBlink::TornaWriteModeBlink(QAction* action, QObject* parent)
    : QObject(parent)
    , m_poAction(action)
    , m_poOn(new QTimer(this))
    , m_poOff(new QTimer(this))
{
    m_poOn->setSingleShot(true);
    m_poOn->setInterval(Utils::Platform::Pause::scaled(kOnMs));
    m_poOff->setSingleShot(true);
    m_poOff->setInterval(Utils::Platform::Pause::scaled(kOffMs));
    // Ringed again once, then plain after the off time.
    connect(m_poOn, &QTimer::timeout, this, [this]() {
        vShow(true);
        m_poOff->start();
    });
    connect(m_poOff, &QTimer::timeout, this, [this]() { vShow(false); });
    vShow(false);
}

void TornaWriteModeBlink::vStart()
{
    vShow(true);
    m_poOn->start();
    m_poOff->start();
}

void TornaWriteModeBlink::vStop()
{
    m_poOn->stop();
    m_poOff->stop();
    vShow(false);
}

void TornaWriteModeBlink::vShow(bool ringed)
{
    m_bRinged = ringed;
    m_poAction->setIcon(QIcon(QLatin1String(ringed ? kRingedIcon : kPlainIcon)));
}

} // namespace Core
} // namespace CorvelSensorPlugin
