#pragma once

#include "app/devicemanager/CatalogueMatch.h"
#include "morlix/AbstractDevice.h"
#include "morlix/SensorBasic.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <string>

// One serial probe of a device search: a thread that offers its port to every loaded
// plug-in's scanForSensor in turn and reports the first find whose group is not 0. Given the
// catalogues of the search, it reports the first find that names one of their entries instead:
// a find that names none (a device behind an IO-Link master that one plug-in's probe names by a
// text no catalogue holds) lets the next plug-in's probe try the port, and only when no probe's
// find names an entry is the first find of a group other than 0 reported.
//
// Usage (device manager, GUI thread):
//   auto* probe = new AppCore::DeviceManagerSystem::ProtocolScanner(portName); // starts now
//   connect(probe, &ProtocolScanner::sensorDiscovered, this, &DeviceManager::onFound);
//       // queued; the description arrives by value, keep or copy it freely
//   ...
//   probe->vSetCatalogue(catalogue);  // optional, before the creator's event loop runs again
//   ...
//   probe->vStop();      // stop probing (a running scanForSensor finishes first)
//   probe->vRelease();   // disconnect, stop, and delete itself once its thread has ended;
//                        // never blocks the GUI thread. Do not `delete` a running probe.
//
// The plug-ins come from TSingleton<Morlix::PluginManager>, unless a list of scan functions
// is given with the second constructor (tests and callers that hold their own list).
// Q_DECLARE_METATYPE(Morlix::SensorBasic) is made at the end of this header.
namespace AppCore {
namespace Communication {
class SerialPortDevice;
}

namespace DeviceManagerSystem {

class ProtocolScanner : public QThread
{
    Q_OBJECT
public:
    typedef Morlix::SensorBasic* (*ScanFunction)(AppCore::Communication::AbstractDevice* device);

    explicit ProtocolScanner(const std::string& portName);
    // Probes with the given scan functions (null entries are skipped) instead of the
    // plug-in manager's list.
    ProtocolScanner(const std::string& portName, const QList<ScanFunction>& scanFunctions);
    ~ProtocolScanner() override;

    void vCreateDevice();
    // The catalogues the finds are matched against (never changed while the probe runs); to be
    // given before the creator's event loop runs again, which starts the thread.
    void vSetCatalogue(std::shared_ptr<const CatalogueMatch::Catalogue> catalogue);
    const std::string& oPortName() const { return m_oPortName; }
    // True while the port is offered to the plug-ins (a probe that found nothing and waits in its
    // event loop is done).
    bool bProbing() const { return m_bProbing; }

    // Clears the active flag and ends the event loop of a probe that found nothing.
    void vStop();
    // Disconnects every receiver, stops, and deletes the probe once its thread has finished.
    void vRelease();
    // Stops every released probe and waits until its thread has ended: no plug-in code runs in
    // a probe afterwards (called before the plug-ins go).
    static void vEndReleasedProbes();

signals:
    void sensorDiscovered(QString port, Morlix::SensorBasic sensor);

public slots:
    void vConnectionTimeout();

protected:
    void run() override;

private:
    void vStart();
    // Offers the port to each plug-in in turn; true when the probe is done (found, or stopped).
    bool bProbePlugins();
    // The scan function of the plug-in at index (may be null); false past the list's end.
    bool bScanFunctionAt(int index, ScanFunction* function) const;

    bool m_bTimedOut = false;
    std::unique_ptr<Morlix::SensorBasic> m_poResult;
    std::shared_ptr<const CatalogueMatch::Catalogue> m_poCatalogue;
    std::unique_ptr<AppCore::Communication::SerialPortDevice> m_poDevice;
    std::string m_oPortName;
    std::atomic<bool> m_bActive{false};
    std::atomic<bool> m_bProbing{false};
    bool m_bUseOwnList = false;
    QList<ScanFunction> m_oOwnFunctions;
};

} // namespace DeviceManagerSystem
} // namespace AppCore

Q_DECLARE_METATYPE(Morlix::SensorBasic)
