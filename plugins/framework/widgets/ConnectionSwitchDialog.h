#pragma once

#include <QDialog>

class QGridLayout;
class QPushButton;

namespace CorvelSensorPlugin {
namespace Core {

// Asks, when a port is picked while offline, in which direction the settings are brought in
// line. exec() returns 1 for "Sensor -> PC", 2 for "PC -> Sensor" (only when offered) and 0 for
// "Cancel" or Escape.
class ConnectionSwitchDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConnectionSwitchDialog(bool offerPcToSensor = false);
    ~ConnectionSwitchDialog() override;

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

    QGridLayout* m_poGridLayout = nullptr;
    QPushButton* m_poPcToSensor = nullptr;
    QPushButton* m_poSensorToPc = nullptr;
    QPushButton* m_poCancel = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
