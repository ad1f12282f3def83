#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace CorvelSensorPlugin {
namespace Core {

// The sensor's address, netmask and gateway as the user changes them. Typing keeps only texts
// that can become an address; Save takes only a complete address (and, where they can be
// changed, a valid netmask and a gateway in its network), asks when no interface of this
// computer reaches the address, and Restart asks before the sensor is restarted.
class NetworkSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NetworkSettingsDialog(QWidget* parent = nullptr);

    // Fills the three fields (and what they keep).
    void vSetValues(const QString& address, const QString& netmask, const QString& gateway);
    // Netmask and gateway can be changed (TESK sensors); otherwise they are shown only.
    void vSetExtended(bool editable);
    void vSetRestartOffered(bool offered);

    QString getIpAddress() const { return m_oIpAddress; }
    QString getNetmask() const { return m_oNetmask; }
    QString getGateway() const { return m_oGateway; }
    bool restartWanted() const { return m_bRestart; }

    bool validateIPField(const QString& text) const;

public slots:
    void cancelAction();
    void saveAction();
    void restartAction();
    void ipTextEdited(const QString& text);
    void netmaskTextEdited(const QString& text);
    void gatewayTextEdited(const QString& text);

private:
    void vGuard(QLineEdit* edit, QString* kept, const QString& text);

    QLineEdit* m_poIpAddress;
    QLineEdit* m_poNetmask;
    QLineEdit* m_poGateway;
    QPushButton* m_poRestart;
    QPushButton* m_poSave;
    QPushButton* m_poCancel;
    QString m_oIpAddress;
    QString m_oNetmask;
    QString m_oGateway;
    bool m_bRestart = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
