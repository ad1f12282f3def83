#pragma once

#include "plugins/IoLinkOstraGroup/zarko/ZarkoBeamStates.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"

#include <QObject>
#include <QVariant>
#include <functional>
#include <optional>

class QTimer;
class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkParameters;
class SensorWindowBase;
class ZarkoChannelPanel;
class ZarkoProcessDock;

// What the Zarko window has beyond the shared Ostra/Zarko window: the channel panel as central
// widget and its process-data dock, fed from every 22-byte poll answer; the outputs of the dock
// sent to the device; the parameter rules of ZarkoParameterRules on the window's write and read
// path; the module rows enabled by "NrModules" and the beam lamps limited by "NrBeams"; and,
// 2.5 s after a height button was written, "SSC2Byte0" read back.
class ZarkoWindowPart : public QObject
{
    Q_OBJECT
public:
    enum { TeachDelayMs = 2500 };

    struct Hooks
    {
        std::function<bool(const QString&)> fReadParameter;  // one parameter read into the tree
        std::function<void(int)> fSendOutputs;                // the output byte to the device
        std::function<bool()> fPolling;                        // connected and polling
    };

    ZarkoWindowPart(SensorWindowBase* window, Hooks hooks);

    ZarkoChannelPanel* panel() const { return m_poPanel; }
    ZarkoProcessDock* dock() const { return m_poDock; }
    QTimer* teachTimer() const { return m_poTeachTimer; }
    int nBeamCount() const { return m_nBeamCount; }

    // A poll's answer (the whole 22 bytes; other lengths are dropped).
    void vTakeProcessData(const QByteArray& answer);

    // The write path (IoLinkParameters::FrameHost): records (switching channels, tags) and numbers.
    bool bDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error);
    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error);
    // After a confirmed write: a height button arms the read-back, "EmittedLight" resets the
    // module rows.
    void vWritten(QtProperty* property);
    // A read's answer into the tree; false without a usable answer.
    bool bTakeRead(IoLinkParameters& parameters, QtProperty* property, const IoLinkFrame::Address& address,
                   const IoLinkAnswer::Fetched& fetched);
    // Whether a read-all or write-all handles id: a record once through its lead member, value
    // entries, and (writing) the tags but no other text.
    bool bInBulk(const QString& id, bool write) const;

    // The module rows "NrModules" allows (after a read of all parameters).
    void vUpdateModuleRows();
    // Offline: no beam count, lamps grey, rows enabled, status lamps off.
    void vOffline();
    void vRetranslate();

private:
    void vTeachTimeout();
    // The tag editor of id was left: what was typed goes to the device.
    void vTagEdited(const QString& id);

    SensorWindowBase* m_poWindow;
    Hooks m_oHooks;
    ZarkoChannelPanel* m_poPanel = nullptr;
    ZarkoProcessDock* m_poDock = nullptr;
    QTimer* m_poTeachTimer = nullptr;
    ZarkoBeamStates m_oStates;
    int m_nBeamCount = 0;
    std::optional<QString> m_oTagText;  // typed into the open tag editor
};

} // namespace Core
} // namespace CorvelSensorPlugin
