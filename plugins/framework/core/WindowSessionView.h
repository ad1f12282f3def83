#pragma once

#include "plugins/framework/session/SessionView.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// A sensor window as the view of its device session, for windows that keep their widgets to
// themselves: the questions and messages go through the prompt service (a lost device under the
// window's connection title, the rest under its window title), names and values are the tree's,
// and what else the view does is the window's, through hooks. An empty hook does nothing (a
// progress nobody cancels, no ids, no live display).
class WindowSessionView : public SessionView
{
public:
    struct Hooks
    {
        std::function<void(int steps)> fShowProgress;
        std::function<void()> fCloseProgress;
        std::function<bool()> fCancelled;
        // Empty: "Sensor -> PC", the only direction offered.
        std::function<Direction()> fChooseDirection;
        std::function<QStringList()> fReadIds;
        std::function<QStringList()> fWriteIds;
        // Empty: the value into the tree as it is.
        std::function<void(const QString& id, const QVariant& value)> fSetValue;
        std::function<void(bool online)> fShowOnline;
        std::function<void(bool on)> fSetLiveDisplay;
        std::function<void(const QVariant& data)> fTakeLiveData;
        // The title of a lost device's message, in the window's language ("Connecting to sensor").
        std::function<QString()> fConnectionTitle;
    };

    WindowSessionView(SensorWindowBase* window, Hooks hooks);

    // The lookups and the question of any window that is its own session's view: the name the
    // user knows for id (id itself when the tree has no such row), the tree's value of id, and
    // a question with OK and Cancel (true on OK).
    static QString oTreeName(const SensorWindowBase* window, const QString& id);
    static QVariant oTreeValue(const SensorWindowBase* window, const QString& id);
    static bool bAsk(SensorWindowBase* window, const QString& title, const QString& question);

    void vShowProgress(int steps) override;
    void vCloseProgress() override;
    bool bProgressCancelled() const override;
    Direction eChooseDirection() override;
    bool bConfirm(const QString& title, const QString& question) override;
    void vTell(Note note, const QString& text) override;
    QStringList oReadIds() const override;
    QStringList oWriteIds() const override;
    QString oName(const QString& id) const override;
    QVariant oValue(const QString& id) const override;
    void vSetValue(const QString& id, const QVariant& value) override;
    void vShowOnline(bool online) override;
    void vSetLiveDisplay(bool on) override;
    void vTakeLiveData(const QVariant& data) override;

private:
    SensorWindowBase* m_poWindow;
    Hooks m_oHooks;
};

} // namespace Core
} // namespace CorvelSensorPlugin
