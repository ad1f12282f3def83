#pragma once

#include "plugins/IoLinkOstraGroup/RfidStatusDock.h"
#include "plugins/IoLinkOstraGroup/protocol/OstraGroupFamily.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkCountdown.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkParameters.h"
#include "plugins/framework/iolink/IoLinkPolledWindow.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkChannelTransport.h"
#include "plugins/framework/session/SessionExchange.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QTimer;
class Ui_SensorWindow;

namespace CorvelSensorPlugin {
namespace Core {

class ComboBoxItemDelegate;
class DeviceSession;
class IoLinkTimedProgress;
class OstraSessionExchange;
class RfidProcessControl;
class WindowSessionView;
class ZarkoWindowPart;

// The window of the Ostra RFID read/write head and of the Zarko multi-beam devices: the shared
// sensor window with its parameter tree (password and hex-data entries with editors of their
// own) and no chart. It connects through the IO-Link master (connection check, start command,
// the device's product name matched on its 1st and 4th characters), reads the parameters and
// then polls every 55 ms; Ostra's cycle also reads index 0x43 and fetches the tag information
// it holds. Edits are written 500 ms after the last one. The two plug-ins differ only by their
// OstraGroupFamily entry. Its bulk reads and writes, and the edits of the send delay, run
// through its device session (DeviceSession over IoLinkSessionExchange), and a lost head goes
// offline there, once.
class SensorWindow : public IoLinkPolledWindow, private IoLinkParameters::FrameHost
{
    Q_OBJECT
public:
    // The poll cycle's countdown: the read of 0x43 and the fetch of its answer at these values;
    // the first cycle starts at CycleStart, every later one at CycleRestart (ten polls).
    enum { CycleStart = 20, CycleRestart = 9, TagReadStep = 9, TagFetchStep = 3 };
    static constexpr int kSendDelayMs = 500;
    static constexpr int kTagInformationBytes = 19;
    // The password's entry, a member of the security record.
    static inline const QString PasswordId = QStringLiteral("Password");
    // The devices store their fractional entries (0 decimals in the tree) as whole numbers.
    static constexpr double DeviceScale = 1.0;

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    const OstraGroupFamily& oFamily() const { return m_oFamily; }
    Ui_SensorWindow* ui() const { return m_poUi.get(); }
    IoLinkTimedProgress* progress() const { return m_poProgress; }
    QtStringPropertyManager* passwordManager() const { return m_poPasswordManager; }
    QtStringPropertyManager* hexDataManager() const { return m_poHexDataManager; }
    ComboBoxItemDelegate* passwordEditor() const { return m_poPasswordEditor; }
    ComboBoxItemDelegate* hexDataEditor() const { return m_poHexDataEditor; }
    // The Zarko window's channel panel, dock and rules (null in the Ostra window).
    ZarkoWindowPart* zarko() const { return m_poZarko; }
    // The current connection was made "PC -> Sensor".
    bool bSettingsFromPc() const { return m_bSettingsFromPc; }
    // A connect (check, identification, the reads or writes after it) is under way.
    bool bConnecting() const { return m_bConnecting; }
    // The last decoded answers of the poll: process data, tag information (empty: none yet).
    QByteArray oProcessData() const { return m_oProcessData; }
    QByteArray oTagInformation() const { return m_oTagInformation; }
    // The RFID head's process-data panel and status dock (Ostra only, else null).
    RfidProcessControl* rfid() const { return m_poRfid; }
    // A password was typed since the connection and not yet written: only then does write-all
    // send the security record.
    bool bPasswordPending() const { return m_oPendingPassword.has_value(); }

    // The connected device is this window's: its product name, read through the master, has the
    // catalogue id's 1st and 4th characters.
    bool bIdentifySensor();
    // Whether a product name is the id's device by those characters (a text of fewer than three
    // characters never is; a 4th missing on both sides matches).
    static bool bSameDevice(const QString& productName, const QString& sensorId);

    // The program's automatic connect: "Sensor -> PC" without asking, whatever was chosen before.
    void vAutoConnect(QString port) override;
    // A settings file into the tree; written on to a connected sensor when it loaded whole.
    // True only for a whole file.
    bool bOpenSettings(QString fileName) override;

public slots:
    void actionConnectSensor(int state) override;
    // The tool bar's read action: every parameter read from the device.
    void vReadAllFromToolbar();
    // The file tool bar: the tree into a settings file, a settings file into the tree.
    void vSaveSettings();
    void vLoadSettings();
    // The password and hex-data editors: the text typed, the editing finished.
    void textEdited1(QString text);
    void vTextEditFinished1();
    void textEdited2(QString text);
    void vTextEditFinished2();
    // The tag editor: the text typed, the editing finished (the tag's record written).
    void textEdited(QString text) override;
    void vTextEditFinished() override;
    // The tool bar's write action: checked, every record written; unchecked, edits stay in the tree.
    void vWriteModeToggled(bool on);
    // Restores the head's factory settings after the user's confirmation, then reads it.
    void vRestoreFactorySettings();

protected:
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    int nPropertyDockMinimumWidth() const override { return m_oFamily.nDockWidth; }
    QtStringPropertyManager* poStringManagerFor(const QString& id) const override;
    // The password is shown masked in the tree as well; int entries not called writable carry
    // the status tip "readOnly".
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    int nChooseConnectionDirection() override;
    bool bOffersPcToSensor() const override { return true; }
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    bool bWriteAllToSensor() override;
    // Closing: the progress stopped, a connected head let go.
    void vWindowClosing() override;
    // A language change: the form's texts as well as the tree's.
    void changeEvent(QEvent* event) override;
    // Presentation mode collapses the process-data dock's headings (and hides the tree's dock).
    void vSetObservationGroupsExpanded(bool expanded) override;

private:
    // The poll.
    bool bMayQuery() const override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;
    // What a lost head's warning says (the poll's misses used up).
    static QString oLostText();
    // The write path.
    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    std::string oWriteFrame(QtProperty* property, const QVariant& value, const IoLinkFrame::Address& address,
                            QString* error) override;
    bool bReadParameter(const QString& id) override;
    void vSetPropertyValue(QtProperty* property, const QVariant& value) override;
    void vReportWriteProblem(const QString& text) override;
    // The bytes of the record an edit of property goes out in: true with them in data (data empty:
    // not written, refused when error says why); false: the property is written alone.
    bool bDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error);

    IoLinkExchange oExchange() { return IoLinkExchange(&m_oTransport, m_oSchedule); }
    ChartSettingsFile::Profile oSettingsProfile();
    // Every value parameter read (or written) in tree order; false when the device was lost.
    bool bTransferAll(bool write);
    // Every parameter read, then what the reads decide (Zarko's module rows).
    bool bReadPass();
    // Offline: the poll stopped, the head told (Ostra), the channel given up.
    void vGoOffline();
    // The session, holding the window's connection as it is now (the connect is the window's).
    DeviceSession* poSession();
    void vShowConnected(bool connected);
    // A read's answer into the tree: a record sets all its members, the tag information its
    // eight entries, anything else as the kit reads it; false when it did not fit.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched);
    // Whether read-all reads id, write-all writes it (a record once, through its lead).
    bool bReadByReadAll(const QString& id) const;
    bool bWrittenByWriteAll(const QString& id) const;
    // The action buttons: the head's command through the session, then (DEVICEBUTTON, once the
    // head took it) everything read.
    void vHandleButton(const QString& id);
    // The session's write of one edit: a button's command, or the value through the write path
    // (which tells and reads back what the head did not take).
    SessionExchange::Reply oWriteEdit(const QString& id, const QVariant& value);
    void vShowTagInformation(const QByteArray& answer);
    // An edit kept in the tree only (read mode, or writing switched off): the read icon flashes.
    void vSignalWriteModeIcon(bool on);
    void vNameCheckBox(QtProperty* property);
    // A tree value of any entry, the password and hex-data entries included.
    QVariant oTreeValue(QtProperty* property) const;
    void vSetTreeValue(QtProperty* property, const QVariant& value);
    // The typed password is dropped and the tree's entry emptied.
    void vForgetPassword();
    // The process-data panel and the status dock from the catalogue's categories (Ostra).
    void vCreateProcessDataPanel();
    // The status categories of the catalogue in the current language.
    QList<RfidStatusDock::Category> oStatusCategories() const;

    OstraGroupFamily m_oFamily;
    std::unique_ptr<Ui_SensorWindow> m_poUi;
    IoLinkSchedule m_oSchedule;
    IoLinkChannelTransport m_oTransport;
    IoLinkParameters m_oParameters;
    IoLinkCountdown m_oCountdown;
    IoLinkTimedProgress* m_poProgress = nullptr;
    QtStringPropertyManager* m_poPasswordManager = nullptr;
    QtStringPropertyManager* m_poHexDataManager = nullptr;
    ComboBoxItemDelegate* m_poPasswordEditor = nullptr;
    ComboBoxItemDelegate* m_poHexDataEditor = nullptr;
    ZarkoWindowPart* m_poZarko = nullptr;
    bool m_bSettingsFromPc = false;
    bool m_bConnecting = false;
    int m_nLastStep = 0;  // the countdown's value of the request built last
    QByteArray m_oProcessData;
    QByteArray m_oTagInformation;
    RfidProcessControl* m_poRfid = nullptr;
    QTimer* m_poWriteIconTimer = nullptr;
    bool m_bButtonRunning = false;
    std::optional<QString> m_oPendingPassword;  // never logged, saved or shown unmasked
    // The text typed into the open password or hex-data editor; unset while nothing was typed.
    std::optional<QString> m_oPasswordText;
    std::optional<QString> m_oHexText;
    std::optional<QString> m_oTagText;
    std::unique_ptr<OstraSessionExchange> m_poSessionExchange;
    std::unique_ptr<WindowSessionView> m_poSessionView;
    DeviceSession* m_poSession = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin
