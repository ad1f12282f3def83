#pragma once

#include "morlix/SensorBasic.h"

#include <QDockWidget>
#include <QString>
#include <list>
#include <map>
#include <string>

class QTreeWidgetItem;

namespace AppCore {
namespace DeviceManagerSystem {

class DeviceManagerUi;

// The dock "Device Manager": every sensor model of the loaded plug-ins in a fixed tree of
// product categories, or as a flat list while a search text is typed. Building the tree hands
// the catalogues to the device manager, which matches found devices against them.
class DeviceManagerGui : public QDockWidget
{
    Q_OBJECT
public:
    explicit DeviceManagerGui(QWidget* parent = nullptr);
    ~DeviceManagerGui() override;

    DeviceManagerUi* poUi() const;
    void vBuildTree();

signals:
    void vAboutToClose();

private slots:
    void vSetAutoScan(bool scan);
    void vManualConnect();
    void vSearchFilterUpdated(QString text);
    void vItemDoubleClicked(QTreeWidgetItem* item, int coulumn);
    void vCurrentTabChanged(int index);
    void changeEvent(QEvent* ev) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString oDescription(const Morlix::SensorBasic& entry, const std::string& language) const;

    DeviceManagerUi* m_poUi;
    QString m_oFilter;
    bool m_bRetranslating;
    bool m_bCatalogueLoaded;
    // The tree was built while hidden: its first column is fitted to the names when it shows.
    bool m_bFitWhenShown;
    std::map<std::string, std::list<Morlix::SensorBasic>> m_oSensorCatalogue;
};

} // namespace DeviceManagerSystem
} // namespace AppCore
