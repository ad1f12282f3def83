#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

// The teach timer of an IO-Link window: a write that makes the sensor teach itself (a teach
// button, a test write, ...) starts it, and once the family's period has passed the values the
// sensor taught are due to be read back. A start while it runs starts the period over for the
// latest write; a write no rule names leaves it as it is.
class IoLinkTeachTimer : public QObject
{
    Q_OBJECT
public:
    // A write of an id equal to oId (with bContains: an id containing it) starts the timer and
    // has oReadBack read back when it is due. The first rule that fits counts.
    struct Rule
    {
        QString oId;
        bool bContains = false;
        QStringList oReadBack;
        // The rule's own period (a quicker teach of the sensor); 0: the timer's.
        int nPeriodMs = 0;
    };

    // periodMs goes through the platform's time scale when the timer starts.
    IoLinkTeachTimer(int periodMs, QVector<Rule> rules, QObject* parent);

    // The ids a write of id has read back; empty when no rule names it.
    QStringList oReadBackOf(const QString& id) const;
    // After a write of id: the period starts (over) when a rule names id; true then.
    bool bStart(const QString& id);
    void vStop();
    bool bPending() const;
    // The id whose write started the running period; empty when none runs.
    QString oStartedBy() const { return m_oStartedBy; }
    int nPeriodMs() const { return m_nPeriodMs; }
    // The timer itself, for the question a close asks while a teach-in waits.
    QTimer* poTimer() const { return m_poTimer; }

signals:
    // The period after the write of startedBy has passed: ids are to be read back.
    void readBackDue(const QString& startedBy, const QStringList& ids);

private:
    void vDue();
    // The first rule that fits id; null when none does.
    const Rule* poRule(const QString& id) const;

    int m_nPeriodMs;
    QVector<Rule> m_oRules;
    QTimer* m_poTimer;
    QString m_oStartedBy;
};

} // namespace Core
} // namespace CorvelSensorPlugin
