#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QVector>

#include <memory>

class QFile;

namespace CorvelSensorPlugin {
namespace Core {

// The measurement log of one window: a comma-separated file "TESK_LOG.csv" in a folder the user
// may write to (the per-user data folder), holding the measurements of the window's present life,
// which the user can open while the window lives. Each window owns its file and holds it while it
// lives: a second window's is "TESK_LOG-2.csv", and so on; a window removes its own when it goes,
// and a new one removes every log no running window holds (one left by a program that was
// killed). Above the size limit the log starts over with its header line.
class DovLog
{
public:
    static constexpr qint64 kSizeLimit = 650000000;
    // The windows whose logs can live side by side.
    static constexpr int kMaxLogs = 999;

    // One line of a continuous packet in its 150-record layout.
    struct Record
    {
        int nIntensity = 0;
        double dDistance = 0;
        double dEncoder = 0;
    };

    // The folder defaults to the per-user application data folder.
    explicit DovLog(const QString& folder = QString(), qint64 sizeLimit = kSizeLimit);
    ~DovLog();
    DovLog(const DovLog&) = delete;
    DovLog& operator=(const DovLog&) = delete;

    bool bIsOpen() const;
    QString oFileName() const;
    QString oError() const { return m_oError; }
    // The text last written (header or packet lines).
    QByteArray oLastLines() const { return m_oLastLines; }

    // "Time", the chart titles and, on the encoder axis, "Encoder".
    void vSetColumns(const QStringList& chartTitles, bool encoder);
    // Appends the header line (the columns may have changed).
    void vWriteHeader();
    // Empties the log and writes the header line.
    void vClear();
    // Empties the log without a header line.
    void vTruncate();
    // Restarts the log when it grew beyond its limit.
    void vCheckSize();
    // Writes the lines of one packet with one write call.
    void vWrite(const QByteArray& lines);

    static QByteArray oTime(const QDateTime& time);
    // The lines of a continuous packet of 150 records: all with the same time; only the first
    // carries temperature and rate; on the encoder axis every line ends with the position.
    static QByteArray oRecordLines(const QDateTime& time, int temperature, int rate,
                                   const QVector<Record>& records, bool encoder);
    // The lines of a peak packet's line profile: the first with time, temperature, the first
    // sample, rate and distance; one line ",," + sample + ",," for each further sample.
    static QByteArray oProfileLines(const QDateTime& time, int temperature, int rate,
                                    const QVector<quint16>& profile, double distance);
    // The lines of a continuous packet of 450 distances.
    static QByteArray oDistanceLines(const QDateTime& time, int temperature, int rate,
                                     const QVector<double>& distances);
    static QByteArray oDistance(double distance);

private:
    // The file name of the log of that number ("TESK_LOG.csv", "TESK_LOG-2.csv", ...), and whether
    // a name is one of them.
    static QString oName(int number);
    static bool bIsLogName(const QString& name);

    std::unique_ptr<QFile> m_poFile;
    qint64 m_nSizeLimit;
    QByteArray m_oHeader;
    QByteArray m_oLastLines;
    QString m_oError;
};

} // namespace Core
} // namespace CorvelSensorPlugin
