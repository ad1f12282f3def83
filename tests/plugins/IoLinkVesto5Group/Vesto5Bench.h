// The Vesto5Q or Vesto5P window (the plug-in the test program links) on its simulated sensor
// behind the master on a pseudo-terminal, with what its tests ask of the frames and prompts.
#pragma once

#include "IoLinkWindowBench.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtDoublePropertyManager.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace vesto5 {

inline bool isQ()
{
    return QString::fromUtf8(pcVarnholtKalvioPluginName()) == QLatin1String("IoLinkVesto5Qfamily");
}

inline QString hexText(const QString& text)
{
    return QString::fromLatin1(text.toLatin1().toHex());
}

struct Bench : IoLinkWindowBench<CorvelSensorPlugin::Core::SensorWindow>
{
    explicit Bench(const QString& model = QString())
        : IoLinkWindowBench<CorvelSensorPlugin::Core::SensorWindow>(
              isQ() ? QStringLiteral("vesto5q-pressure.json") : QStringLiteral("vesto5p-pressure.json"),
              !model.isEmpty() ? model : isQ() ? QStringLiteral("Vesto5Q 10") : QStringLiteral("Vesto5P 10"))
    {
    }
    // The simulator with its device values `set` ("index:sub=hex" each) and `options`.
    bool bStartWith(const QStringList& set, const QStringList& options = QStringList())
    {
        for (const QString& value : set)
            oSimArguments << QStringLiteral("--set") << value;
        oSimArguments << options;
        if (!bStart())
            return false;
        window->resize(1200, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // Started on the device file's values and connected "Sensor -> PC", the connect's progress over.
    bool bReady(PromptScript* prompts)
    {
        return bStartWith({}) && bConnected(prompts) && bRunUntil([this]() { return !window->bProgressShown(); }, 10000);
    }
    // The product ID the simulated sensor tells: the family's own id with the variant's code.
    static QString productId(const QString& variant)
    {
        return (isQ() ? QStringLiteral("V5QA") : QStringLiteral("V5PA")) + QStringLiteral("-00-") + variant;
    }
    QPair<double, double> limits(const char* id) const
    {
        QtDoublePropertyManager* doubles = window->data()->poDoubleManager;
        return {doubles->minimum(property(id)), doubles->maximum(property(id))};
    }
    // The process-data row of the pressure: the last of the Vesto5Q's five, the Vesto5P's fourth.
    int pressureRow() const { return window->family().nPressureRow; }
};

inline QStringList messages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests)
        if (request.kind == Utils::Prompt::Kind::Message)
            texts << request.text;
    return texts;
}

// Where `wanted` follows in `frames` one after the other; -1 when it does not.
inline int runAt(const QStringList& frames, const QStringList& wanted, int from = 0)
{
    for (int i = from; i + wanted.size() <= frames.size(); ++i) {
        if (frames.mid(i, wanted.size()) == wanted)
            return i;
    }
    return -1;
}

// Where `wanted` follows in `frames` in its order from `from` on, other frames between its own
// (the process-data polls that go on meanwhile); -1 when it does not.
inline int runInOrderAt(const QStringList& frames, const QStringList& wanted, int from = 0)
{
    for (int start = from; start < frames.size(); ++start) {
        if (wanted.isEmpty() || frames.at(start) != wanted.first())
            continue;
        int next = 1;
        for (int i = start + 1; i < frames.size() && next < wanted.size(); ++i) {
            if (frames.at(i) == wanted.at(next))
                ++next;
        }
        if (next == wanted.size())
            return start;
    }
    return -1;
}

// The write frames (master command 0x24) among `frames`.
inline QStringList writes(const QStringList& frames)
{
    QStringList found;
    for (const QString& frame : frames) {
        if (frame.mid(6, 2) == QLatin1String("24"))
            found << frame;
    }
    return found;
}

// The master's start-up and the product ID's fetch.
inline const QStringList& startUp()
{
    static const QStringList frames{"03 51 12 01", "04 73 11 09 03", "02 70 22", "03 70 21 03",
                                    "05 46 26 13 00 00", "02 70 22", "02 70 22", "02 73 27"};
    return frames;
}

} // namespace vesto5
