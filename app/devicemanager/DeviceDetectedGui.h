#pragma once

#include <QDockWidget>
#include <QMap>
#include <QString>

class QTimer;
class QTreeWidgetItem;

namespace AppCore {
namespace DeviceManagerSystem {

class DeviceDetectedUi;
class LineItemDelegate;

// The dock "Detected Devices": interface choice, start and stop of a device search on its
// timeline, the recognised devices, connecting, clearing and changing a network device's address.
class DeviceDetectedGui : public QDockWidget
{
    Q_OBJECT
public:
    explicit DeviceDetectedGui(QWidget* parent = nullptr);
    ~DeviceDetectedGui() override;

    DeviceDetectedUi* poUi() const;
    void vUpdateSensorList();
    QMap<QString, QString> oListedSensors() const;
    // Enables "Connect to all " and "Clear list" when the list holds a device.
    void vUpdateButtons();
    // Prepares the timeline of a search with `ports` serial ports.
    void vPrepareSearch(int ports);
    // Automatic search state: counter back to 0, automatic mark on, interface restored at the
    // next language change.
    void vResetAutoSearch();
    // Ends the timeline without reporting (the program is closing).
    void vHaltSearch();

signals:
    void vAboutToClose();
    void vStartSearch();
    void vStopSearch();
    void vConnectAll();
    void vClearAll();
    void showMessageBox();

public slots:
    void vUpdateProgressBar();

private slots:
    void vSetAutoScan(bool scan = true);
    void vItemDoubleClicked(QTreeWidgetItem* item, int coulumn);
    void onCustomContextMenuRequested(QPoint pos);
    void vFinishEdit();
    void vCurrentTabChanged(int index);
    void changeEvent(QEvent* ev) override;
    void searchingButtonClicked();
    void setEditItem(QString text);
    void message();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The list's viewport resized: its columns fitted again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void vStartProbes();
    // The product names as wide as the widest; the communication information fills the rest of
    // the list but never gets narrower than its caption (and its texts): the list then scrolls
    // sideways.
    void vFitColumns();
    int nPortCount() const;
    // The bar's text once a search has ended: how many devices the list holds.
    void vShowFoundCount();

    DeviceDetectedUi* m_poUi;
    bool m_bEditing;
    int m_nInterfaceIndex;
    bool m_bRestoreInterface;
    QString m_oOldAddress;
    QString m_oNewAddress;
    LineItemDelegate* m_poDelegate;
    int m_nStartTick;
    int m_nPortCount;
    // The user stopped the search (the bar was set full): it ends without waiting for the probes.
    bool m_bStopAsked = false;
    QTimer* m_poTick;
};

} // namespace DeviceManagerSystem
} // namespace AppCore
