#pragma once

#include "plugins/Tornafamily/TornaParameterBlock.h"
#include "plugins/Tornafamily/TornaSignalLevel.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/session/SessionExchange.h"

#include <QMap>
#include <QSet>
#include <QVector>
#include <memory>

class QAction;
class QtBrowserItem;
class QDockWidget;
class QToolBar;

namespace Utils {
class ConnectionStatus;
}

namespace CorvelSensorPlugin {
namespace Core {

class DeviceSession;
class EnumComboBoxItemDelegate;
class HelpPageBox;
class NfcReaderChannel;
class NfcRegisterBlock;
class NfcSessionExchange;
class TornaSenderUi;
class TornaWriteModeBlink;
class WindowSessionView;

// The roller sensor's window: the parameter tree of its catalogue entry, the dock with the
// sensor's connection diagram (hidden in presentation mode), the tool bars with the read and
// write mode and the reader's signal level. The device session connects through the NFC reader
// (reader check, the tag awaited, group and type against the entry) and then polls the reader's
// signal level; the window shows what it reads.
//
// The sensor's parameters are its tag's 16-byte block (TornaParameterBlock): read whole into the
// tree on "Sensor -> PC", in read mode and when a tag arrives in read mode; in write mode an edit
// goes to the tag 300 ms after the last one as the session's confirmed write (the block read,
// the edit patched in, the four registers and the closing command), and a tag arriving with a
// change pending gets the whole tree ("PC -> Sensor" as well).
class SensorWindow : public SensorWindowBase
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    QDockWidget* wiringDock() const { return m_poWiringDock; }
    // The dock with the help page of the selected parameter, and its page box.
    QDockWidget* infoDock() const { return m_poInfoDock; }
    HelpPageBox* infoBox() const { return m_poInfoBox; }
    // The help page of a key ("<key>_<language>.htm", English where the language has none).
    bool bLoadHelpPage(const QString& key);
    DeviceSession* session() const { return m_poSession; }
    NfcSessionExchange* exchange() const { return m_poExchange.get(); }
    bool bConnected() const { return m_bConnected; }
    // The form's actions, in the form's order (their object names are the form's names).
    const QVector<QAction*>& actions() const { return m_oActions; }
    QAction* poAction(const char* name) const;
    // The icon the signal level shows ("" before any poll).
    QString oSignalIcon() const { return m_oSignalIcon; }
    bool bTagPresent() const { return m_bTagPresent; }
    // An edit the sensor has not confirmed yet.
    bool bUnconfirmedEdit() const { return m_bChangePending; }
    // What the last transfer ended with ("Transmission successfully", "writing...").
    QString oCompletionText() const { return m_oCompletionText; }
    // The success sounds given so far (one per confirmed transfer).
    int nSuccessSounds() const { return m_nSuccessSounds; }

    // The tag's block into the tree; false when it did not come whole.
    bool bReadParameterBlock();
    // The whole tree to the tag ("AT+W"); true when the sensor confirmed it.
    bool bWriteAllParameters();
    // The sensor's factory settings, after asking; a tag must lie on the reader.
    bool bRestoreFactorySettings();

    // The device type the window works with: the tag's, or a settings file's (-1 before either).
    int nDeviceType() const { return m_nDeviceType; }
    // Every property id of the tree with 1 (shown) or 0 (hidden), as the settings files keep it:
    // 1 when built, a file's value once one is opened.
    const QMap<QString, int>& visibilityMap() const { return m_oVisibilityMap; }

    // Opens a settings file (asked for when the name is empty): into the tree and, connected,
    // with the sensor in reach, onto it (write mode on). True when the file was applied whole.
    bool bOpenSettings(QString fileName) override;
    // The file opened as the window's own Open Settings opens it (the pause after it, the wake
    // pin's row hidden); also the main window's File -> Open.
    void vOpenSettingsFile(const QString& fileName) override;

public slots:
    // The tree into a settings file named in the save dialog.
    void vSaveSettings();
    // The open action: a file asked for and opened.
    void vLoadSettings();
    // The sensor blinks its lamp ("AT+W32" with code 3); its answer is not awaited.
    bool sendBlinkLed();
    // The sensor takes over its settings (code 5), given 500 ms.
    bool bUpdateProp();
    // The same, then what the potentiometer sets read again (vReadPotiValues).
    bool bUpdatePropAndReload();
    // The potentiometer's function, the distance and the delays read from the tag into the tree,
    // nothing else (a block that does not come whole changes nothing).
    void vReadPotiValues();
    // Every value of the tree through its rules (rows, locks), nothing written; each property
    // followed by a pause of 100 ms.
    void writeAllProperties();
    // Polls with the tag in reach left before the potentiometer's value is read again.
    int nCountdown() const { return m_nCountdown; }
    bool bPotiLock() const { return m_bPotiLock; }

public:
    // The rules an edit sets off, then (online, in write mode) its write behind the send delay.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    // A parameter selected (null: none): every property enabled but the catalogue's read-only
    // ones and the locks; in read mode the selected one is locked and the write-mode icon blinks.
    void vItemSelected(QtBrowserItem* item);
    TornaWriteModeBlink* writeModeBlink() const { return m_poBlink; }
    TornaSenderUi* senderUi() const { return m_poSender; }
    // The tree's editor of the choices: a pin's functions under their input and output headings.
    EnumComboBoxItemDelegate* choiceEditors() const { return m_poChoiceEditors; }

    // "Torna" and the model number the tag gave, then the port in brackets.
    QString oWindowTitle() const override;
    // The wiring picture of the model's group (the first group's before a model was read).
    QString oWiringPicture() const { return m_oWiringPicture; }
    // The wiring picture of a model number: the family's nine numbers in three groups of three;
    // "" for any other number.
    static QString oWiringPictureFor(const QString& modelNumber);
    // The copy of a wiring picture with its texts in a language (its name with "_de" before the
    // ending for German); the picture itself where the language has none.
    static QString oWiringPictureIn(const QString& picture, const QString& language);

    // The rows the device type has (TornaDeviceTypes); the model variant 7305 has no block
    // forwarding and its braking mode follows the extra pin functions.
    void vApplySensorType(int deviceType);

    // The automatic connect: no question, then the block read as "Sensor -> PC" does.
    void vAutoConnect(QString port) override;

    // Presentation mode (true) hides the connection diagram; the parameter tree stays.
    void vSensorUpdate(QVariant on) override;
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;

protected:
    void changeEvent(QEvent* event) override;
    const Tree* poTreeGuiNodes() override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    // The direction dialog with the animation of the sensor brought to the reader; "PC -> Sensor"
    // offered.
    int nAskConnectionDirection() override;
    bool bOffersPcToSensor() const override { return true; }
    bool bConnectSensor() override;
    // What follows a found sensor in either direction: the signal-level poll.
    bool bReadAllFromSensor() override;
    bool bWriteAllToSensor() override;

private:
    void vCreateForm();
    void vShowWiringPicture(const QString& picture);
    void vRetranslate();
    void vShowOnline(bool online);
    void vShowSignal(const QVariant& level);
    // What follows a connect's identification "Sensor -> PC" (the automatic connect's as well):
    // the device type's rows, read mode, the block read, the poll started.
    bool bReadAfterConnect();
    // A connect's end: "Successfuly connected to sensor"; no reader or another sensor found.
    void vTellConnected();
    void vTellNotFound(bool other, bool stopped);
    void vOnTagArrived();
    // The tag's model number and type read again (three tries); a type other than the window's
    // becomes the window's, its rows applied unless a settings file is being loaded. False when
    // the tag gave no identity.
    bool bReadIdentityAgain();
    // The session's confirmed write of one edit and its device commands.
    SessionExchange::Reply oWriteParameter(const QString& id, const QVariant& value);
    SessionExchange::Reply oCommand(SessionExchange::Command command);
    TornaParameterBlock::Context oBlockContext() const;
    void vApplyEffects(const TornaParameterBlock::Effects& effects);
    // The rules of an edit that hold offline as well.
    void vApplyRules(const QString& id, int value);
    void vTransferDone(bool confirmed);
    // A transfer to the tag begins: the progress window for writing, "writing..." as its text.
    void vStartWriting();
    // Every property enabled (or disabled); the catalogue's read-only ones and a jam monitoring
    // that block forwarding locks stay disabled.
    void vEnableTreeProperties(bool enabled);
    // The choice made in the editor of the property edited last becomes its value (an edit).
    void vChoiceMade(int index);
    // The parameter the potentiometer takes over is locked; with the extra pin functions the
    // braking mode is off and locked.
    void vApplyPotiFunction();
    void vApplyBreakingModeLock();
    // The Infobox dock (with its tool bars for a digital entry).
    void vCreateInfoBox();
    // The valve wiring's page for an edit or selection of the valve wiring or the output
    // function, while the interconnected valves are shown.
    void vShowValveExplanation(const QString& id);
    bool bPotiDevice() const;

    std::unique_ptr<NfcReaderChannel> m_poReader;
    std::unique_ptr<NfcSessionExchange> m_poExchange;
    std::unique_ptr<NfcRegisterBlock> m_poBlock;
    std::unique_ptr<WindowSessionView> m_poView;
    DeviceSession* m_poSession = nullptr;
    TornaSignalLevel m_oSignal;
    QString m_oSignalIcon;
    QVector<QAction*> m_oActions;
    QDockWidget* m_poWiringDock = nullptr;
    QDockWidget* m_poInfoDock = nullptr;
    HelpPageBox* m_poInfoBox = nullptr;
    QToolBar* m_poFileBar = nullptr;
    QToolBar* m_poOperationsBar = nullptr;
    QToolBar* m_poSignalBar = nullptr;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
    bool m_bConnected = false;
    // The reader's requests show the busy waiter (not while the tag is written or reset).
    bool m_bRunnerUi = true;
    int m_nSuccessSounds = 0;
    bool m_bTagPresent = false;
    bool m_bChangePending = false;
    bool m_bWakeOnBzPin = false;
    // A settings file is being loaded: its device type rules the rows, not the tag's.
    bool m_bSettingsLoaded = false;
    int m_nDeviceType = -1;
    int m_nCountdown = 7;
    // A parameter follows the potentiometer: read mode reads it again now and then.
    bool m_bPotiLock = false;
    QMap<QString, int> m_oVisibilityMap;
    // The jam monitoring time the tree held before a block-forwarding edit cleared it (-1: none),
    // for that edit's write.
    int m_nJamBeforeForwarding = -1;
    QString m_oCompletionText;
    // The English of m_oCompletionText (null: none), for its words in a new language.
    const char* m_pcCompletionSource = nullptr;
    QString m_oWiringPicture;
    TornaWriteModeBlink* m_poBlink = nullptr;
    TornaSenderUi* m_poSender = nullptr;
    EnumComboBoxItemDelegate* m_poChoiceEditors = nullptr;
    // Properties the catalogue makes read-only.
    QSet<QString> m_oReadOnlyIds;
};

} // namespace Core
} // namespace CorvelSensorPlugin
