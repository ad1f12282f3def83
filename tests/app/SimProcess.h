#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// A simulator from tools/ run by a test: started with its arguments, its first output line
// awaited, every later line of its log kept.
class SimProcess : public QObject
{
    Q_OBJECT
public:
    explicit SimProcess(QObject* parent = nullptr);
    ~SimProcess() override;

    // Starts tools/<program> of the build; false when it is missing or gives no first line.
    bool bStart(const QString& program, const QStringList& arguments);
    QString oFirstLine() const { return m_oFirstLine; }
    QStringList oLines();
    // Lines that start with `prefix`.
    QStringList oLines(const QString& prefix);
    // Waits (processing events) until a line starting with `prefix` has come, at most `ms`.
    bool bWaitForLine(const QString& prefix, int ms = 5000);
    void vWrite(const QByteArray& line);

    // The build's tools folder (next to the program folder).
    static QString oToolPath(const QString& program);
    // A simulated device's description in tools/sim/devices of the sources.
    static QString oDeviceFile(const QString& name);
    // True inside the test network namespace made by in-netns.sh: every interface but the
    // loopback one holds only addresses of 10.200.79.0/24, and both veth ends are running.
    static bool bInTestNamespace();

private:
    void vRead();

    QProcess m_oProcess;
    QString m_oFirstLine;
    QStringList m_oLines;
    QByteArray m_oBuffer;
};
