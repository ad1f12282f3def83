#pragma once

#include "DovReaders.h"

#include <QList>
#include <QMap>
#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// What the window reads from a networked laser sensor: one reader's value put into its tree
// item, the read sequences run as bulk sequences of the window's device session, the number
// readers of variant "1" sensors, and the texts read that no tree item shows.
class DovTreeReader
{
public:
    explicit DovTreeReader(SensorWindow* window);

    // Sends the reader and puts the value into its tree item. False when unanswered; the item
    // then keeps its value.
    bool bRead(const DovReader& reader);
    void vReadSequence(const QList<DovReader>& readers);
    // The number readers of variant "1" sensors: -1 (nothing sent) for other variants, 0 when
    // unanswered.
    int nGetRegulator();
    int nGetMeasuringFrequency();
    int nGetShutter();
    int nGetMaxShutter();
    // The maximum exposure time entry of variant "1" sensors from their regulation and shutter.
    bool bReadMaxExposureTime();
    // Texts read that no tree item shows ("gateway", "network mask").
    QString oReadText(const QString& name) const { return m_oReadTexts.value(name); }
    // The window's sender tells whether the last request of a reader was answered.
    void vTakeReaderAnswer(bool answered) { m_bCommandUnanswered = !answered; }

private:
    // A number reader of variant "1" sensors (15 characters, integer).
    int nReadNumber(const std::string& request, const QString& pattern);

    SensorWindow* m_poWindow;
    QMap<QString, QString> m_oReadTexts;
    // The last command of a reader went unanswered (no answer matched its pattern).
    bool m_bCommandUnanswered = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
