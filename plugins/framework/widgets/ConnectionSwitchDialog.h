#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QGridLayout;
class QLabel;
class QMovie;
class QPushButton;

namespace CorvelSensorPlugin {
namespace Core {

// Asks, when a port is picked while offline, in which direction the settings are brought in
// line. exec() returns 1 for "Sensor -> PC", 2 for "PC -> Sensor" (only when offered) and 0 for
// "Cancel" or Escape.
//
// With an animation (a sensor brought to its reader) the dialog shows it running at the left of
// the three buttons, in its own frameless style.
class ConnectionSwitchDialog : public QDialog
{
    Q_OBJECT
public:
    struct Look
    {
        bool bOfferPcToSensor = false;
        // A GIF resource; empty: no animation.
        QString oAnimation;
        // Style-sheet rules of a family's own behind the dialog's (empty: none).
        QString oExtraStyle;
    };

    explicit ConnectionSwitchDialog(bool offerPcToSensor = false);
    explicit ConnectionSwitchDialog(const Look& look);
    ~ConnectionSwitchDialog() override;

    // The animation and its label (null without one).
    QMovie* movie() const { return m_poMovie.get(); }
    QLabel* animationLabel() const { return m_poAnimation; }

    QPushButton* pcToSensorButton() const { return m_poPcToSensor; }
    QPushButton* sensorToPcButton() const { return m_poSensorToPc; }
    QPushButton* cancelButton() const { return m_poCancel; }

protected slots:
    virtual void vPcToSensor();
    virtual void vSensorToPc();
    virtual void vCancel();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QGridLayout* m_poOuterLayout = nullptr;
    QGridLayout* m_poGridLayout = nullptr;
    QLabel* m_poAnimation = nullptr;
    std::unique_ptr<QMovie> m_poMovie;
    QPushButton* m_poPcToSensor = nullptr;
    QPushButton* m_poSensorToPc = nullptr;
    QPushButton* m_poCancel = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
