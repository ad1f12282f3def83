#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QComboBox;
class QMainWindow;
class QTimer;
class QtBrowserItem;
class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The record window's reactions around its docks: selecting a row of the parameter tree (in
// reading mode the row is greyed, not edited, and the window is asked to mark the write mode), the re-enabling
// of every editable parameter, the write-mode icon, the port selector's offline entry after a
// language change, the live-data switch and the device picture that fills a window without a chart.
class RecordDocks : public QObject
{
    Q_OBJECT
public:
    static const char* const kNormalIcon;
    static const char* const kMarkedIcon;
    static const char* const kReadingStyle;
    static const char* const kWritingStyle;

    // readMode: checked while the window only reads; writing: the action carrying the write-mode
    // icon; iconTimer: single shot, its time-out restores the normal icon.
    RecordDocks(SensorWindowBase* window, QAction* readMode, QAction* writing, QTimer* iconTimer);

    // Every property not marked "readOnly" (status tip) enabled; the marked ones left as they are.
    static void vEnableEditableProperties(const QList<QtProperty*>& properties);
    // Entry 0 becomes the offline text again; the chosen entry stays chosen.
    static void vRetranslatePortSelector(QComboBox* ports, const QString& offline);

    QtProperty* poCurrentProperty() const { return m_poCurrentProperty; }

    // The live-data switch of a chart window: its check mark is the wish for live data (chart
    // samples are taken while it is checked and the window is connected); queryTimer times the
    // next poll; initialiseMaster sets the master up anew.
    void vAttachLiveData(QAction* live, QTimer* queryTimer, std::function<void()> initialiseMaster);

public slots:
    void itemSelected(QtBrowserItem* item);
    // The marked (true) or the normal write-mode icon.
    void signalWriteModeIcon(bool marked = false);
    // The live-data action was triggered: with a channel the poll is timed again (in either
    // state); switching it on also sets the master up anew, channel or not.
    void actionEnableLiveData();

signals:
    // A row other than the root was selected (after the styling).
    void propertySelected(QtProperty* property);
    // A row was chosen in reading mode: the window marks the write-mode icon (its one path for
    // every mark, so a mark already shown is not flashed again).
    void writeModeMarkWanted();
    // A row was chosen while the window writes (a family may show its switching point anew).
    void rowChosenForWriting();

private:
    SensorWindowBase* m_poWindow;
    QAction* m_poReadMode;
    QAction* m_poWriting;
    QTimer* m_poIconTimer;
    QtProperty* m_poCurrentProperty = nullptr;
    QAction* m_poLiveData = nullptr;
    QTimer* m_poQueryTimer = nullptr;
    std::function<void()> m_oInitialiseMaster;
};

} // namespace Core
} // namespace CorvelSensorPlugin
