#include "SimProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTest>

SimProcess::SimProcess(QObject* parent)
    : QObject(parent)
{
    m_oProcess.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_oProcess, &QProcess::readyReadStandardOutput, this, &SimProcess::vRead);
}

SimProcess::~SimProcess()
{
    if (m_oProcess.state() != QProcess::NotRunning) {
        m_oProcess.kill();
        m_oProcess.waitForFinished(3000);
    }
}

QString SimProcess::oToolPath(const QString& program)
{
    return QDir::cleanPath(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../tools/") + program);
}

QString SimProcess::oDeviceFile(const QString& name)
{
    return qEnvironmentVariable("KALVIO_SOURCE_DIR") + QStringLiteral("/tools/sim/devices/") + name;
}

bool SimProcess::bStart(const QString& program, const QStringList& arguments)
{
    const QString path = oToolPath(program);
    if (!QFileInfo(path).isExecutable())
        return false;
    m_oProcess.start(path, arguments);
    if (!m_oProcess.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(5000);
    while (m_oFirstLine.isEmpty() && !deadline.hasExpired() && m_oProcess.state() == QProcess::Running) {
        m_oProcess.waitForReadyRead(100);
        vRead();
    }
    return !m_oFirstLine.isEmpty();
}

void SimProcess::vRead()
{
    m_oBuffer += m_oProcess.readAllStandardOutput();
    int end;
    while ((end = m_oBuffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_oBuffer.left(end));
        m_oBuffer.remove(0, end + 1);
        if (m_oFirstLine.isEmpty())
            m_oFirstLine = line;
        else
            m_oLines << line;
    }
}

QStringList SimProcess::oLines()
{
    vRead();
    return m_oLines;
}

QStringList SimProcess::oLines(const QString& prefix)
{
    QStringList found;
    for (const QString& line : oLines())
        if (line.startsWith(prefix))
            found << line;
    return found;
}

bool SimProcess::bWaitForLine(const QString& prefix, int ms)
{
    QDeadlineTimer deadline(ms);
    while (oLines(prefix).isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_oProcess.waitForReadyRead(20);
    }
    return true;
}

void SimProcess::vWrite(const QByteArray& line)
{
    m_oProcess.write(line + '\n');
    m_oProcess.waitForBytesWritten(1000);
}

bool SimProcess::bInTestNamespace()
{
    const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(QStringLiteral("10.200.79.0/24"));
    QDeadlineTimer deadline(5000);
    for (;;) {
        int running = 0;
        bool foreign = false;
        for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
            if (iface.flags() & QNetworkInterface::IsLoopBack)
                continue;
            for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
                const QHostAddress ip = entry.ip();
                if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isInSubnet(subnet))
                    foreign = true;
            }
            if ((iface.flags() & QNetworkInterface::IsUp) && (iface.flags() & QNetworkInterface::IsRunning)
                && iface.name().startsWith(QLatin1String("kv")))
                ++running;
            else if (iface.flags() & QNetworkInterface::IsUp)
                foreign = true;
        }
        if (foreign)
            return false;
        if (running == 2)
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
}
