#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace CorvelSensorPlugin {
namespace Core {

// What a window shows of its device session: the progress, the prompts (through the prompt
// service), the property values in and out and the live display. The session decides; the view
// shows and answers.
class SessionView
{
public:
    enum class Direction { SensorToPc, PcToSensor, Cancelled };
    // Lost: the device stopped answering and the session went offline (the window says so as a
    // connection problem). Refused: a connect found no device, or another one (the window says so
    // as its connect's).
    enum class Note { Information, Warning, Lost, Refused };

    virtual ~SessionView() = default;

    // The progress of a connect or a bulk sequence, with steps steps; shown again it starts over.
    virtual void vShowProgress(int steps) = 0;
    virtual void vCloseProgress() = 0;
    // The user cancelled the progress shown.
    virtual bool bProgressCancelled() const = 0;

    // "Sensor -> PC" or "PC -> Sensor" for a connect, or the choice cancelled.
    virtual Direction eChooseDirection() = 0;
    // A question with OK and Cancel; true on OK.
    virtual bool bConfirm(const QString& title, const QString& question) = 0;
    virtual void vTell(Note note, const QString& text) = 0;

    // The parameters read-all reads and write-all writes, in order.
    virtual QStringList oReadIds() const = 0;
    virtual QStringList oWriteIds() const = 0;
    // The name of id the user knows, for messages.
    virtual QString oName(const QString& id) const = 0;
    virtual QVariant oValue(const QString& id) const = 0;
    // A value the device gave for id.
    virtual void vSetValue(const QString& id, const QVariant& value) = 0;

    // Connected or not (tool bars, lamp, title).
    virtual void vShowOnline(bool online) = 0;
    virtual void vSetLiveDisplay(bool on) = 0;
    // The data of an answered poll.
    virtual void vTakeLiveData(const QVariant& data) = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
