#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

// The two explanation pop-ups of the process-data dock: the signal levels with their advice and
// the device state's code with its texts. Both float above the window without holding it, and a
// click anywhere (or their close button) closes them, except while a read of all parameters
// keeps the window busy.
class BrenaPopups : public QObject
{
    Q_OBJECT
public:
    enum { SignalWidth = 330, SignalHeight = 340, StateWidth = 361, StateHeight = 150 };

    explicit BrenaPopups(QWidget* window);

    QWidget* poSignalPopup() const { return m_poSignal; }
    QWidget* poStatePopup() const { return m_poState; }
    QString oStateCode() const;
    QString oStateDescription() const;
    QString oStateNotice() const;

    void vShowSignalStrength(const QPoint& topLeft);
    // code: the device state's code as the dock shows it; description and notice its texts
    // (empty when the state list has none).
    void vShowDeviceState(const QString& code, const QString& description, const QString& notice,
                          const QPoint& topLeft);
    void vHideSignalStrength();
    void vHideDeviceState();
    // The signal pop-up's texts in the current language.
    void vRetranslate();
    // While set, hiding requests are ignored.
    void vSetReadingBusy(bool busy) { m_bReadingBusy = busy; }

    // The pop-ups' upper left corner: beside a floating dock at its own position moved down by
    // dockOffset, else left of the pointer by 0.4 of the dock's width and pointerShift, below it
    // by pointerDrop.
    static QPoint oPosition(bool dockFloating, const QPoint& dockPosition, int dockOffset, int dockWidth,
                            const QPoint& pointer, int pointerShift, int pointerDrop);

public slots:
    // The close button: the device-state pop-up, then the signal pop-up.
    void slotClosing();

private:
    QWidget* poPopup(QWidget* window, const QString& name, const QString& border, QGridLayout** layout);
    QPushButton* poCloseButton(QWidget* parent);

    QWidget* m_poSignal;
    QWidget* m_poState;
    QLabel* m_poSignalHeading = nullptr;
    QList<QLabel*> m_oLevelLabels;
    QLabel* m_poStateHeading = nullptr;
    QLabel* m_poStateCode = nullptr;
    QLabel* m_poStateText = nullptr;
    bool m_bReadingBusy = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
