// The switching sensors' window as the user has it in the program: the main window started from a
// program folder of its own with every plug-in the build made, the model opened from the device
// tree (found by its search, a double click), the simulated sensor's pseudo-terminal listed as a
// port, picked in the window's port list and the direction dialog answered. Every message box is
// answered as the user who goes on answers it (Yes where offered, else OK) and kept.
#pragma once

#include "PromptRecorder.h"
#include "SimProcess.h"

#include "utils/platform/Prompt.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

class QComboBox;
class QMdiSubWindow;
class QwtPlot;

namespace AppCore {
class MainWindow;
}
namespace CorvelSensorPlugin {
namespace Core {
class SerialSensorWindow;
}
}
namespace Utils {
class PlotMarkerBase;
}

// The program, once for a test program.
class KemoProgram
{
public:
    KemoProgram();
    ~KemoProgram();

    // The main window shown (1280 x 1024, the parameter trees shown); false when it could not be.
    bool bStart();
    AppCore::MainWindow* main() const { return m_poMain.get(); }
    // The message boxes asked for so far, in their order.
    const QList<Utils::Prompt::Request>& requests() const { return m_oPrompts.requests; }
    // Their texts from position `from` on.
    QStringList oTexts(int from = 0) const;

private:
    std::unique_ptr<QTemporaryDir> m_poRoot;  // the program folder, made as the program starts
    PromptRecorder m_oPrompts;
    std::unique_ptr<AppCore::MainWindow> m_poMain;
};

// One model's window of the program on a simulated sensor of its own; closed, with the sensor's
// port taken away again, when it goes.
class KemoWindow
{
public:
    explicit KemoWindow(KemoProgram& program);
    ~KemoWindow();

    // The simulator started on the device file with its arguments, the commands `setup` given to
    // it (each confirmed), its port listed, and the model opened from the device tree, maximised.
    bool bOpen(const QString& model, const QString& device, const QStringList& setup = {},
               const QStringList& arguments = {});
    // Its port picked in the window's port list (again, when it is picked already) and the
    // direction dialog answered with `button` ("sensorToPc", "pcToSensor"); true once the window
    // said it is connected and no "updating..." pop-up is up.
    bool bConnect(const QString& button = QStringLiteral("sensorToPc"));
    // A simulator command, confirmed.
    bool bKnob(const QString& line);
    // The value the simulator holds in a register (its "get" command).
    QString oRegister(const QString& name);

    CorvelSensorPlugin::Core::SerialSensorWindow* window() const;
    QMdiSubWindow* sub() const { return m_poSub; }
    // A tree value: a choice's item, a number, a switch.
    QVariant oValue(const QString& id) const;
    double dValue(const QString& id) const { return oValue(id).toDouble(); }
    // The plot of the chart, and its lower (0) or upper (1) threshold mark.
    QwtPlot* plot() const;
    Utils::PlotMarkerBase* poMark(int which) const;
    QComboBox* outputs() const;

    // The frames the simulator received from log line `from` on (the "RX" lines).
    QStringList oReceived(int from = 0);
    // Of those, the ones whose frame is that of `payload` (the frame as AsciiFrame makes it).
    QStringList oReceivedFrames(const char* payload, int from = 0);
    // Every line received from `from` on whose payload begins with one of `heads`, as that head,
    // in the order received.
    QStringList oHeads(const QStringList& heads, int from = 0);
    int nLines() { return sim.oLines().size(); }

    SimProcess sim;

private:
    bool bConnectNow(const QString& button);

    KemoProgram& m_oProgram;
    QByteArray m_oPorts;
    QPointer<QMdiSubWindow> m_poSub;
};

// The frame of a payload as it goes over the line, and the simulator's log line of it received.
QString oFrame(const char* payload);
QString oRx(const char* payload);
