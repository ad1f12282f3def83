#include "NetworkSettingsDialog.h"

#include "DovNetwork.h"
#include "utils/platform/Prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QLineEdit* addRow(QVBoxLayout* rows, QWidget* parent, const char* labelName, const QString& label,
                  const char* editName)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label, parent);
    caption->setObjectName(QLatin1String(labelName));
    caption->setMinimumWidth(90);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(editName));
    row->addWidget(caption);
    row->addWidget(edit);
    rows->addLayout(row);
    return edit;
}

} // namespace

NetworkSettingsDialog::NetworkSettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("networkSettingsDialog"));
    setWindowTitle(tr("Network Settings"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QVBoxLayout;
    m_poIpAddress = addRow(rows, this, "label", tr("IP Address:"), "ipAddress");
    m_poIpAddress->setToolTip(tr("You can change the sensor IP address from this field"));
    m_poNetmask = addRow(rows, this, "label_2", tr("Netmask:"), "ipNetmask");
    m_poGateway = addRow(rows, this, "label_3", tr("Gateway:"), "ipGateway");
    m_poNetmask->setEnabled(false);
    m_poGateway->setEnabled(false);
    layout->addLayout(rows);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    m_poRestart = new QPushButton(tr("Restart"), this);
    m_poRestart->setObjectName(QStringLiteral("buttonRestart"));
    m_poSave = new QPushButton(tr("Save"), this);
    m_poSave->setObjectName(QStringLiteral("buttonSave"));
    m_poCancel = new QPushButton(tr("Cancel"), this);
    m_poCancel->setObjectName(QStringLiteral("buttonCancel"));
    for (QPushButton* button : {m_poRestart, m_poSave, m_poCancel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    setFixedSize(285, 205);
    m_poCancel->setFocus();

    connect(m_poIpAddress, &QLineEdit::textEdited, this, &NetworkSettingsDialog::ipTextEdited);
    connect(m_poNetmask, &QLineEdit::textEdited, this, &NetworkSettingsDialog::netmaskTextEdited);
    connect(m_poGateway, &QLineEdit::textEdited, this, &NetworkSettingsDialog::gatewayTextEdited);
    connect(m_poCancel, &QPushButton::clicked, this, &NetworkSettingsDialog::cancelAction);
    connect(m_poSave, &QPushButton::clicked, this, &NetworkSettingsDialog::saveAction);
    connect(m_poRestart, &QPushButton::clicked, this, &NetworkSettingsDialog::restartAction);
}

void NetworkSettingsDialog::vSetValues(const QString& address, const QString& netmask, const QString& gateway)
{
    m_oIpAddress = address;
    m_oNetmask = netmask;
    m_oGateway = gateway;
    m_poIpAddress->setText(address);
    m_poNetmask->setText(netmask);
    m_poGateway->setText(gateway);
}

void NetworkSettingsDialog::vSetExtended(bool editable)
{
    m_poNetmask->setEnabled(editable);
    m_poGateway->setEnabled(editable);
}

void NetworkSettingsDialog::vSetRestartOffered(bool offered)
{
    m_poRestart->setVisible(offered);
}

bool NetworkSettingsDialog::validateIPField(const QString& text) const
{
    return DovNetwork::bIsTypedAddress(text);
}

void NetworkSettingsDialog::vGuard(QLineEdit* edit, QString* kept, const QString& text)
{
    if (validateIPField(text))
        *kept = text;
    else
        edit->setText(*kept);
}

void NetworkSettingsDialog::ipTextEdited(const QString& text)
{
    vGuard(m_poIpAddress, &m_oIpAddress, text);
}

void NetworkSettingsDialog::netmaskTextEdited(const QString& text)
{
    vGuard(m_poNetmask, &m_oNetmask, text);
}

void NetworkSettingsDialog::gatewayTextEdited(const QString& text)
{
    vGuard(m_poGateway, &m_oGateway, text);
}

void NetworkSettingsDialog::cancelAction()
{
    reject();
}

void NetworkSettingsDialog::saveAction()
{
    // Only what the sensor can use is written: an incomplete address would restart it out of reach.
    const bool extended = m_poNetmask->isEnabled();
    const QString refusal =
        extended ? DovNetwork::oRefusal(m_oIpAddress, m_oNetmask, m_oGateway)
                 : DovNetwork::oRefusal(m_oIpAddress, QStringLiteral("255.255.255.255"), QStringLiteral("0.0.0.0"));
    if (!refusal.isEmpty()) {
        Utils::Prompt::critical(this, tr("Validate IP address"), refusal);
        return;
    }
    if (!DovNetwork::bIsReachable(m_oIpAddress) &&
        Utils::Prompt::information(this, tr("Validate IP address"),
                                   tr("The IP address you entered will not be accessible from your connected "
                                      "network interfaces. Are you sure you want to continue ?"),
                                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    accept();
}

void NetworkSettingsDialog::restartAction()
{
    m_bRestart = false;
    if (Utils::Prompt::information(this, QStringLiteral("Kalvio2"),
                                   tr("The sensor will restart. Are you sure you want to continue ?"),
                                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_bRestart = true;
    accept();
}

} // namespace Core
} // namespace CorvelSensorPlugin
