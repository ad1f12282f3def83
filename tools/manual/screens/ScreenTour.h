#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QMenu;
class QTimer;
class QMdiSubWindow;
class QWidget;
class MissedTranslations;
class SimProcess;

namespace AppCore {
class MainWindow;
}

// Walks through Kalvio as a new user does, against simulated sensors, and saves a picture of
// each screen the manual shows: the main window at its first start, the device tree, a search
// and what it found, the connection-direction dialog, a chart window (Eskar), a record window
// (Quenna), the networked sensor's window (Dov), a sensor window in presentation mode and one
// window of each group of serial, NFC and register families, each connected to its simulator.
// Its other tour (Options::bEveryPlugin) takes one connected window of every shipped plug-in.
class ScreenTour : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString oProgram;      // the program folder (plug-ins, catalogues)
        QString oDevices;      // the simulated devices' files (tools/sim/devices)
        QString oOutput;       // where the pictures go
        // A picture's file in the output folder: {language} and {name} stand for its language
        // and its name ("main-window", "search", ...).
        QString oPattern = QStringLiteral("{language}/{name}.png");
        // Each screen is taken in every language (switched in the Language menu).
        QStringList oLanguages = {QStringLiteral("en")};
        QSize oSize = QSize(1280, 900);
        // Instead of the manual's screens: one window of every shipped plug-in, connected to its
        // simulated device, named after the plug-in; the texts left English in German listed.
        bool bEveryPlugin = false;
        // That tour for these plug-ins only (their family names, as in the pictures' names);
        // empty: every one.
        QStringList oOnly;
    };

    explicit ScreenTour(const Options& options);
    ~ScreenTour() override;

    // Runs the tour; the names of the pictures that could not be taken are in oMissing().
    void vRun();
    QStringList oMissing() const { return m_oMissing; }
    QStringList oSaved() const { return m_oSaved; }

private:
    bool bStartSimulators();
    void vMainWindow();
    void vDeviceTree();
    void vSearch();
    void vChartWindow();
    void vRecordWindow();
    void vNetworkWindow();
    void vFamilyWindows();
    void vEveryPlugin();
    // A family window to take: the model opened from the device tree (the row of `plugin` where
    // given), connected to `simulator` (its port picked in the window's port list, or for a
    // networked sensor its address typed), its picture saved as `name`.
    struct FamilyScreen
    {
        QString name;
        QString model;
        QString plugin;
        SimProcess* simulator = nullptr;
        bool network = false;
        // Taken beside the detected-devices dock, in the place the program gives the window (not
        // maximized over the whole area).
        bool besideDock = false;
        // Called in each language once its picture is taken, with the window still connected.
        std::function<void(const QString& language)> taken;
    };
    // Takes the window of `screen`; then offline and closed.
    void vFamilyWindow(const FamilyScreen& screen);
    bool bConnectFamily(QWidget* window, const FamilyScreen& screen);
    void vSwitchLanguage(const QString& code);
    void vShowDocks(bool show);
    void vToolButtons(QWidget* window, const QString& prefix);
    void vMenu(const QString& name, QMenu* menu);
    QWidget* poSensorWindow(QMdiSubWindow* sub) const;

    // Opens the window of the sensor found at `where` (a port or an address) the way the user
    // does, with a double click on its row; the new sub-window, or none.
    QMdiSubWindow* poOpenFound(const QString& where);
    // Picks entry `index` of a sensor window's port list (0: "Offline"); the direction dialog
    // that asks, when it comes, goes to `dialog` before it is answered "Sensor -> PC".
    void vPickPort(QWidget* window, int index, const std::function<void(QDialog*)>& dialog);
    static int nPortIndex(QWidget* window, const QString& port);
    void vAnswerDirection(const std::function<void(QDialog*)>& dialog);
    // Saves `widget` in every language, the current one last; `taken` is told each language
    // after its picture.
    void vShot(const QString& name, QWidget* widget,
               const std::function<void(const QString& language)>& taken = nullptr);
    void vSkip(const QString& name, const QString& why);
    // Keeps the tour going past a dialog that nobody answers: a direction dialog still up after
    // its answer was due is answered "Sensor -> PC", any other dialog up for long is told. A
    // dialog that stays all the same (a direction dialog 30 s, any other but an "updating..."
    // pop-up 50 s) stops the tour.
    void vWatchDialogs();
    // Names the step, the window and `dialog` that has waited `seconds`, and ends the program
    // (exit code 3) with its simulators.
    [[noreturn]] void vStopAt(QWidget* dialog, double seconds);
    // Runs the event loop until done() holds, at most `ms`; done()'s last result.
    static bool bWaitFor(const std::function<bool()>& done, int ms);
    // Lets the windows draw for `ms` (live charts filling).
    static void vDwell(int ms);
    // Waits, as the user does, while a sensor window's "updating..." pop-up is up (it keeps the
    // program's input), then dwells `ms` more.
    static void vDwellAfterUpdating(int ms);

    Options m_oOptions;
    QElapsedTimer m_oClock; // since the tour began, for its log
    std::unique_ptr<SimProcess> m_poEskar;
    std::unique_ptr<SimProcess> m_poQuenna;
    std::unique_ptr<SimProcess> m_poDov;
    std::unique_ptr<SimProcess> m_poDiscovery;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
    QStringList m_oSaved;
    QStringList m_oMissing;
    QPointer<QTimer> m_poDirectionPoll;
    QString m_oAt = QStringLiteral("main-window"); // the picture the tour is at, for its log
    QList<QPointer<SimProcess>> m_oSimulators;     // every simulator started, told to quit at a stop
    std::unique_ptr<MissedTranslations> m_poMissed;
};
