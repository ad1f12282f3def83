#include "DovLog.h"

#include "utils/platform/FileHold.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QFile>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kLineEnd[] = "\r\n";

} // namespace

DovLog::DovLog(const QString& folder, qint64 sizeLimit)
    : m_nSizeLimit(sizeLimit)
{
    QString place = folder;
    if (place.isEmpty())
        place = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (place.isEmpty())
        place = QDir::tempPath();
    if (!QDir().mkpath(place)) {
        m_oError = QCoreApplication::translate("DovLog", "The folder %1 cannot be created.").arg(place);
        return;
    }
    // The first name no running window holds is this window's (a log of that name that a
    // program left when it ended without closing its windows starts again); every other log that
    // no running window holds goes. The hold lasts as long as the window's file is open.
    const QDir dir(place);
    QString problem;
    for (int number = 1; number <= kMaxLogs && !m_poFile; ++number) {
        auto file = std::make_unique<QFile>(dir.filePath(oName(number)));
        if (!file->open(QIODevice::ReadWrite)) {
            problem = file->errorString();
            continue;
        }
        if (Utils::Platform::FileHold::bTake(*file) && file->resize(0))
            m_poFile = std::move(file);
    }
    if (!m_poFile) {
        m_oError = QCoreApplication::translate("DovLog", "The measurement log cannot be created in %1: %2")
                       .arg(place, problem.isEmpty() ? QCoreApplication::translate("DovLog", "every name is taken") : problem);
        return;
    }
    for (const QString& name : dir.entryList({QStringLiteral("TESK_LOG*.csv")}, QDir::Files)) {
        if (dir.filePath(name) == m_poFile->fileName() || !bIsLogName(name))
            continue;
        QFile left(dir.filePath(name));
        if (left.open(QIODevice::ReadWrite) && Utils::Platform::FileHold::bTake(left))
            left.remove();
    }
}

QString DovLog::oName(int number)
{
    return number == 1 ? QStringLiteral("TESK_LOG.csv") : QStringLiteral("TESK_LOG-%1.csv").arg(number);
}

bool DovLog::bIsLogName(const QString& name)
{
    static const QRegularExpression logName(QStringLiteral("^TESK_LOG(-[1-9][0-9]*)?\\.csv$"));
    return logName.match(name).hasMatch();
}

DovLog::~DovLog()
{
    if (m_poFile)
        m_poFile->remove();
}

bool DovLog::bIsOpen() const
{
    return m_poFile != nullptr;
}

QString DovLog::oFileName() const
{
    return m_poFile ? m_poFile->fileName() : QString();
}

void DovLog::vSetColumns(const QStringList& chartTitles, bool encoder)
{
    QStringList columns{QCoreApplication::translate("DovLog", "Time")};
    columns += chartTitles;
    if (encoder)
        columns << QCoreApplication::translate("DovLog", "Encoder");
    m_oHeader = columns.join(QLatin1Char(',')).toUtf8() + kLineEnd;
}

void DovLog::vWriteHeader()
{
    vWrite(m_oHeader);
}

void DovLog::vTruncate()
{
    m_oLastLines.clear();
    if (!m_poFile)
        return;
    m_poFile->resize(0);
    m_poFile->seek(0);
}

void DovLog::vClear()
{
    vTruncate();
    vWriteHeader();
}

void DovLog::vCheckSize()
{
    if (m_poFile && m_poFile->size() > m_nSizeLimit)
        vClear();
}

void DovLog::vWrite(const QByteArray& lines)
{
    m_oLastLines = lines;
    if (!m_poFile)
        return;
    m_poFile->write(lines);
    m_poFile->flush();
}

QByteArray DovLog::oTime(const QDateTime& time)
{
    return time.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz")).toLatin1();
}

QByteArray DovLog::oDistance(double distance)
{
    return QByteArray::number(distance, 'f', 3);
}

QByteArray DovLog::oRecordLines(const QDateTime& time, int temperature, int rate,
                                const QVector<Record>& records, bool encoder)
{
    const QByteArray stamp = oTime(time);
    QByteArray lines;
    lines.reserve(records.size() * (stamp.size() + 32));
    for (int i = 0; i < records.size(); ++i) {
        const Record& record = records.at(i);
        lines += stamp + ',';
        if (i == 0)
            lines += QByteArray::number(temperature);
        lines += ',' + QByteArray::number(record.nIntensity) + ',';
        if (i == 0)
            lines += QByteArray::number(rate);
        lines += ',' + oDistance(record.dDistance);
        if (encoder)
            lines += ',' + QByteArray::number(record.dEncoder, 'g', 6);
        lines += kLineEnd;
    }
    return lines;
}

QByteArray DovLog::oProfileLines(const QDateTime& time, int temperature, int rate, const QVector<quint16>& profile,
                                 double distance)
{
    QByteArray lines;
    for (int i = 0; i < profile.size(); ++i) {
        if (i == 0)
            lines += oTime(time) + ',' + QByteArray::number(temperature) + ',' + QByteArray::number(profile.at(i)) + ','
                     + QByteArray::number(rate) + ',' + oDistance(distance);
        else
            lines += ",," + QByteArray::number(profile.at(i)) + ",,";
        lines += kLineEnd;
    }
    return lines;
}

QByteArray DovLog::oDistanceLines(const QDateTime& time, int temperature, int rate,
                                  const QVector<double>& distances)
{
    const QByteArray stamp = oTime(time);
    QByteArray lines;
    lines.reserve(distances.size() * (stamp.size() + 16));
    for (int i = 0; i < distances.size(); ++i) {
        if (i == 0)
            lines += stamp + ',' + QByteArray::number(temperature) + ",," + QByteArray::number(rate) + ',';
        else
            lines += stamp + ",,,,";
        lines += oDistance(distances.at(i)) + kLineEnd;
    }
    return lines;
}

} // namespace Core
} // namespace CorvelSensorPlugin
