#pragma once

#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/catalogue/ParameterAddress.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/EnumeratorRealInts.h"
#include "plugins/framework/core/FoundDevice.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorConfiguration.h"
#include "plugins/framework/core/TreeBuildPolicy.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <boost/property_tree/ptree_fwd.hpp>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QDockWidget;
class QLabel;
class QTimer;
class QtBoolPropertyManager;
class QtBrowserItem;
class QtDoublePropertyManager;
class QtEnumPropertyManager;
class QtGroupPropertyManager;
class QtIntPropertyManager;
class QtProperty;
class QtStringPropertyManager;
class QtTreePropertyBrowser;

namespace Morlix {
class SensorBasic;
}
namespace Utils {
class ButtonManager;
class ProgressBarUi;
}

namespace CorvelSensorPlugin {
namespace Core {

class ChannelSender;
class ComboBoxItemDelegate;
class DeviceSession;
class Sensor;
class SessionWork;
struct SensorWindowData;

// The shared part of every family's sensor window (CorvelSensorPlugin::Core::SensorWindow derives
// from it): the parameter tree built from the catalogue, request sending through the channel,
// the value slots that turn edits into delayed writes, port-list handling and the connect path.
// A family adds its own form and requests and overrides the hooks where it differs:
//  - the tree: oTreeDocumentPath, poTreeGuiNodes, vTreeNodeBuilt, vTreeNodeRetranslated,
//    poStringManagerFor, vAdjustEnumeratorNames, vTreeLoaded, vHideCategoryItem;
//  - the connection: bConnectSensor (its identification), bReadAllFromSensor,
//    bWriteAllToSensor, bOffersPcToSensor, nChooseConnectionDirection, vLeavingDevice;
//  - the edits: prepareForDelayChange and sendDelayValue (its rules after a change);
//  - the window: oWindowTitle, vPreparePortSettings, the dock widths, oTimedWork.
// The window's state is private; a family reads it through data(), sensor() and the catalogue
// accessors, and sets its tree policy (vSetTreePolicy()) before the tree is built; what it changes
// of the window's data goes through the vSet... methods below data().
class SensorWindowBase : public QMainWindow
{
    Q_OBJECT
public:
    typedef boost::property_tree::ptree Tree;

    // pluginName: the plug-in the window belongs to, which names its catalogue and its files. The
    // default is evaluated where the window is made, in the family's own code, so each plug-in's
    // windows name their own plug-in (the framework is one library shared by every plug-in). The
    // framework's window classes pass on the name they are given.
    explicit SensorWindowBase(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr,
                              const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
    ~SensorWindowBase() override;

    // The plug-in the window belongs to (see the constructor).
    QString oPluginName() const;

    // The window's data, to read; the accessors below name what a family reads of it.
    const SensorWindowData* data() const { return m_poData.get(); }
    const Sensor& sensor() const { return *m_poSensor; }

    // The managers of the tree's properties and the editors' widgets (children of the window).
    QtBoolPropertyManager* poBoolManager() const;
    QtIntPropertyManager* poIntManager() const;
    QtDoublePropertyManager* poDoubleManager() const;
    QtEnumPropertyManager* poEnumManager() const;
    QtGroupPropertyManager* poGroupManager() const;
    Utils::ButtonManager* poButtonManager() const;
    QtStringPropertyManager* poStringManager() const;
    QtStringPropertyManager* poEditStringManager() const;
    QtIntPropertyManager* poCounterManager() const;
    ComboBoxItemDelegate* poItemDelegate() const;
    QtTreePropertyBrowser* poPropertyBrowser() const;
    QDockWidget* poPropertyDock() const;
    QComboBox* poPortCombo() const;
    // The root of the parameter tree (null before the tree is built).
    QtProperty* poRootProperty() const;
    // The timer whose end writes the edits waiting (sendDelayValue()): the window's own, or that
    // of the session that holds the edits (vHoldEditsIn), which counts the send delay.
    QTimer* poSendDelayTimer() const;
    // The property of the last edit and its value.
    QtProperty* poCurrentProperty() const;
    QVariant oCurrentValue() const;
    // The window sets values itself: the value slots send nothing.
    bool isLoading() const;
    const std::string& oLanguage() const;
    // The text of the item editor while it is edited.
    QString oEditedText() const;
    // The captions of the process-data categories, in their order.
    const QStringList& oCategoryList() const;
    // The ids of the catalogue nodes built hidden.
    const QStringList& oHiddenIds() const;
    int nPreviousPortIndex() const;
    QString oCompleteName() const;

    // What a family or a helper of the window changes of the window's data, each through its own
    // method (SensorWindowBaseState.cpp).
    // The language the tree's texts are read in ("en", "de", ...).
    void vSetLanguage(const std::string& language);
    // The root of a tree the family builds itself (in place of vLoadTreeGui's).
    void vSetRootProperty(QtProperty* root);
    // The property the next send-delay write or read-back is about, and with it its value.
    void vSetCurrentProperty(QtProperty* property);
    void vSetCurrentEdit(QtProperty* property, const QVariant& value);
    // While set, the window sets values itself: the value slots send nothing.
    void vSetLoading(bool loading);
    // The entry of the port selection a refused connect goes back to.
    void vSetPreviousPortIndex(int index);
    // The user's description of the sensor (the interface object's complete name).
    void vSetCompleteName(const QString& name);
    // The text typed into the item editor, taken out (empty afterwards).
    QString oTakeEditedText();
    // The captions of the process-data categories forgotten (vAddGuiCategory adds them again).
    void vClearGuiCategories();
    // A browser a family placed outside the property dock, deleted before the managers it shows.
    void vDeletePropertyBrowser();

    // Channel handed over by the interface object (null: offline).
    void vSetChannel(Morlix::CommunicationInterface* channel);
    Morlix::CommunicationInterface* poChannel() const;
    bool isOnline() const;

    // How the search met the device the window was opened for (none for a window opened by hand).
    const FoundDevice& foundDevice() const { return m_oFound; }
    // The channel is on the port the device was found on: a connect there goes the way the
    // search met it.
    bool bOnFoundPort() const;
    // The rates a connect tries on the channel's port: the found device's rate on its port, else
    // the catalogue's (FoundDevice::oBaudRates).
    std::vector<int> oConnectBaudRates(const std::vector<int>& catalogue) const;
    // The channel switched to rate, its other port settings kept (nothing without a channel).
    void vSetChannelBaudRate(int rate);

    // True while a frame is being awaited or work runs on the stack (SessionWork); the window
    // must then not be deleted.
    bool isBusy() const;
    // Deletes the window once it is idle (at once when it is).
    void vDeleteWhenIdle();
    // Every request the window waits for now is given up (counts as cancelled); the waits return.
    void vEndWaits();
    // The window's requests on its channel, each waited for: the window's own sends and those of
    // a protocol's transport.
    ChannelSender* channelSender() const { return m_poSender; }
    // The work a close of the window would cut short: a close meanwhile asks the user.
    SessionWork* work() const { return m_poWork.get(); }

    // Port selection, automatic connect, presentation mode, settings files.
    virtual void updateComPortList(QStringList ports);
    virtual void vAutoConnect(QString port);
    virtual void vSensorUpdate(QVariant on);
    // The host made the window's sub-window the active one (true) or another one.
    virtual void vWindowActivated(bool active) { Q_UNUSED(active) }
    virtual bool bOpenSettings(QString fileName);
    // Opens a settings file as the window's own Open Settings does, with what follows it there
    // (the chart shown at its newest samples, ...); an empty name asks for one. The program's
    // File -> Open comes here with the file the user chose.
    virtual void vOpenSettingsFile(const QString& fileName) { bOpenSettings(fileName); }

    // Requests.
    bool bSendFrame(const std::string& request, bool showUi);
    // Sends one request and returns the answer, or nothing when none matched `expectedAnswer`
    // (empty: any answer) within `timeoutMs`.
    QByteArray oSendFrameAndRead(const std::string& request, const std::string& expectedAnswer,
                                 double timeoutMs = 3000.0, bool showUi = false);

    // Parameter tree.
    void vLoadTreeGui();
    void vBuildTreeGui(const Tree& node, QtProperty* parent, bool fromDefaults);
    void vRetranslateTreeGui(const Tree& node);
    void vAddGuiCategory(const Tree& node, int index);
    // vAddGuiCategory for every child of "document.guiCategory.default" of the catalogue, with
    // the indexes 0, 1, 2, ... (withIndexes) or -1.
    void vLoadGuiCategories(bool withIndexes);
    bool bLoadStatusDevice();
    QList<QtProperty*> oCollectSubProperties(QtProperty* property) const;
    QtProperty* poFindSubProperty(QtProperty* parent, const std::string& id) const;
    virtual void vSetPropertyVisible(QString id, bool visible);
    void vSetBrowserItemVisible(QtBrowserItem* item, QtProperty* property, bool visible);
    // Whether the row showing the property of id is visible (the last such row the browser
    // made); false for an unknown id or a property without a row below the top level.
    bool bIsPropertyVisible(const QString& id) const;
    // The rows showing the property of id below the top level, as the browser made them; the
    // rows that vSetPropertyVisible shows or hides and bIsPropertyVisible reads.
    QList<QtBrowserItem*> oPropertyRows(const QString& id) const;

    // The configuration step: the properties the choice's tree variant names shown or hidden,
    // then the process-data categories its set turns off hidden (vHideCategoryItem); "default"
    // leaves either as built. False when the variant or the set is missing from the catalogue
    // document: a missing variant leaves the set unapplied too.
    bool bApplySensorConfiguration(const SensorConfiguration::Choice& choice,
                                   SensorConfiguration::MissingVisible missingCategory);
    // The choice of the catalogue entry's "sensors" entry whose "ID3" equals key, applied.
    bool bApplySensorConfiguration(const QString& key);

    const Tree& documentTree() const { return *m_poDocument; }
    const QMap<QString, QString>& addressMap() const { return m_oAddressMap; }
    // The choice texts of each choice string, in the current language (TreeBuildPolicy).
    const QMap<QString, QStringList>& propertyItems() const { return m_oPropertyItems; }
    const TreeBuildPolicy& treeBuildPolicy() const { return m_oTreePolicy; }
    // The catalogue node of a "property" id (TreeBuildPolicy::bLinkedNodes), or null.
    const Tree* poFindTreeNode(const QString& id) const { return m_oNodeMap.value(id, nullptr); }
    // The node whose "items" an enumerator node offers ("itemslike" resolved), or null when
    // "itemslike" names no node.
    const Tree* poItemsNode(const Tree& node) const;
    // The enumerators' device values (TreeBuildPolicy::bRealInts).
    const EnumeratorRealInts& realInts() const { return m_oRealInts; }
    // The device value of an enumerator's item (index -1: its current item); -1 when there is no
    // such enumerator.
    int nRealValue(const QString& id, int index = -1) const;
    // The device address of a parameter, parsed once when the tree was built; null for ids
    // without a complete address (never read or written).
    const ParameterAddress* poAddress(const QString& id) const;
    // What the catalogue's node of id holds, as its entry of the tree was built from it (None for
    // an id the catalogue lacks and for the rows whose manager a family gives).
    PropertyAccess::Kind eCatalogueKind(const QString& id) const;
    const QMap<QString, int>& categoryMap() const { return m_oCategoryMap; }
    const QMap<QString, QString>& statusDescriptions() const { return m_oStatusDescriptions; }
    const QMap<QString, QString>& statusNotices() const { return m_oStatusNotices; }

    // The window's title as updateWindowTitle() sets it (also the tree root's name and the status
    // bar's message): by default the entry's name and the port, "<name> (<port>)".
    virtual QString oWindowTitle() const;
    // The port settings the interface object registers for a selected port, before they go to
    // the program: a family sets its connection type, baud rate or address here.
    virtual void vPreparePortSettings(Morlix::PortSettings&) const {}

    // The family's handler of a changed value: remembers it and starts the send-delay timer.
    virtual void prepareForDelayChange(QtProperty* property, const QVariant& value);

signals:
    void vAboutToClose();
    void vSendData(const QString& data);
    void vComPortSelected(const QString& port);

public slots:
    void sendDataFrame(Morlix::CommunicationInterface::DataFrame* frame, bool showUi);
    // Whether the device on the channel answers the connection check of its protocol. The base
    // knows no protocol and never claims a device: false; a window of a protocol says.
    virtual bool bCheckConnection();

    void intValueChanged(QtProperty* property, int value);
    void doubleValueChanged(QtProperty* property, double value);
    void stringValueChanged(QtProperty* property, const QString& value);
    void enumValueChanged(QtProperty* property, int value);
    void boolValueChanged(QtProperty* property, bool value);
    void buttonClicked(QtProperty* property);
    void comboIndexChangedInt(int index);
    // Shows a choice's text in the current property's row (the edit string manager).
    void comboIndexChangedString(QString text);

    void enableTreeDataHandling(bool enable);
    // Whether the tree's value handlers are connected (edits reach the family's handler).
    bool isTreeDataHandling() const { return m_bTreeDataHandling; }
    // Sets a property's value as the window's own doing: the tree's value handlers do not see it,
    // and they are connected afterwards, also when they were off before. To mute them for a
    // stretch of work, use a TreeHandlingGuard.
    void vSetPropertyValueQuietly(QtProperty* property, const QVariant& value);
    void removeSubProperties(QtProperty* property);
    void updateWindowTitle();

    // The send-delay timer expired: the family writes the edits waiting for it
    // (oTakePendingChanges); the base keeps them in the tree, or ends the delay of the session
    // that holds them (DeviceSession::vSendPending).
    virtual void sendDelayValue();
    // The user picked an entry of the port selection.
    virtual void actionConnectSensor(int state);
    virtual void textEdited(QString text);
    virtual void vTextEditFinished();

protected:
    // The standard construction sequence; a family's constructor calls it once its own form
    // exists: editors and browser, value handling, title, parameter tree, status texts.
    void vInitialiseWindow();

    void changeEvent(QEvent* event) override;
    // A close while work runs first asks whether to stop it (SessionWork); the families'
    // closeEvent sees only the closes that go on.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Work that runs on timers, not on the stack (a teach-in waiting for the sensor): its name
    // for the question a close asks, empty when none runs; and how it stops at once.
    virtual QString oTimedWork() const { return QString(); }
    virtual void vStopTimedWork() {}

    // The "property" nodes below node (key: node's own key) into the id map of linked nodes;
    // vLoadTreeGui maps the whole tree first.
    void vMapTreeNodes(const Tree& node, const std::string& key);

    // Hooks where families differ.
    virtual void vCreatePropertyEditors();
    virtual int nPropertyDockMinimumWidth() const { return 400; }
    // The widest the property dock may be made, unless its names and values need more.
    virtual int nPropertyDockMaximumWidth() const { return QWIDGETSIZE_MAX; }
    // A window without a chart: a white widget with the device's picture centred becomes its
    // central widget; the picture's label.
    QLabel* poCreateDevicePicture(const QString& resource);
    void vFitPropertyDock();
    // The document the parameter tree is read from (the catalogue unless a family keeps its tree
    // in a document of its own) and whether its texts are read with surrounding white space trimmed.
    virtual QString oTreeDocumentPath() const;
    virtual bool bTrimsTreeDocument() const { return true; }
    // The nodes the parameter tree is built from and re-translated by, read again on each call:
    // the document's default tree; a family whose catalogue entries carry their own tree gives
    // the entry's. Null when there is none (no tree, no dock).
    virtual const Tree* poTreeGuiNodes();
    virtual void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type);
    // A family's own manager for the "string" node id (a password, hex data), or null: the
    // property is made there with no value (the device or the user gives it one), unless the
    // node is a plain text ("isString" true).
    virtual QtStringPropertyManager* poStringManagerFor(const QString&) const { return nullptr; }
    virtual void vTreeLoaded() {}
    // Hides the process-data item at a category's position (the configuration step); a window
    // without process-data categories has nothing to hide.
    virtual void vHideCategoryItem(int position) { Q_UNUSED(position) }

    // The family checks its catalogue's tree section before building it: an incomplete one is
    // reported once and leaves the tree empty.
    virtual bool bChecksTreeGui() const { return false; }
    virtual void vAdjustEnumeratorNames(QtProperty* property, QStringList& names);
    // The texts of an enumerator's item list in the window's language ("items", or another
    // list of the node a family chooses for some models).
    QStringList oEnumeratorNames(const Tree& node, const char* list = "items") const;
    // The enumerator offers the node's item list `list` in the window's language instead of the
    // one it has, keeping its item; a node without that list changes nothing.
    void vUseItemList(QtProperty* property, const Tree& node, const char* list);
    virtual void vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type);
    virtual void vSetObservationGroupsExpanded(bool expanded);
    virtual int nAskConnectionDirection();
    // The direction dialog, and for "PC -> Sensor" the confirmation: 1 "Sensor -> PC",
    // 2 "PC -> Sensor" (confirmed), 0 when the user cancelled either.
    virtual int nChooseConnectionDirection();
    // The direction dialog offers "PC -> Sensor" (bWriteAllToSensor) for this family.
    virtual bool bOffersPcToSensor() const { return false; }
    // Style-sheet rules a family adds to the direction dialog's (none by default).
    virtual QString oConnectionDialogStyle() const { return QString(); }
    // A window that stays connected while the direction dialog is open (Cancel keeps it);
    // else the connection is given up before the dialog.
    virtual bool bAsksBeforeDisconnect() const { return false; }
    virtual bool bConnectSensor();
    virtual bool bReadAllFromSensor();
    virtual bool bWriteAllToSensor();

    // The edits waiting for the send-delay timer, taken out: the last value of each property, in
    // the order the properties were first edited. (A window whose session holds its edits takes
    // them from there.)
    virtual QList<QPair<QtProperty*, QVariant>> oTakePendingChanges();
    // Whether an edit of id waits for the send-delay timer (the tree shows it, the sensor has it
    // not yet). (A window whose session holds its edits asks the session.)
    virtual bool bChangePending(const QString& id) const;

    // Goes offline and gives the channel up.
    void vDisconnect();
    // What a family does with its device before the window gives the connection up (the channel
    // is still there); nothing by default.
    virtual void vLeavingDevice() {}
    // A connect that found no sensor of the window's, told in a box titled `title`: another
    // device as a warning, none that answered as a critical one; nothing once the user stopped the
    // connect to close the window.
    void vTellNoSensor(const QString& title, bool other);
    void vSetOnline(bool online);
    // The connect and the automatic connect run through session, which then holds the window's
    // connection state: the family's bConnectSensor() is its find step, its bReadAllFromSensor()
    // or bWriteAllToSensor() the transfer of the direction chosen (an automatic connect transfers
    // nothing: the family's vAutoConnect goes on as it does); resetReadAll is the factory reset's
    // read of every parameter (empty: the session's own). A connect of the user's ends with live
    // data on, unless the family's transfer switched it or its liveRule says no.
    void vConnectThrough(DeviceSession* session, std::function<void()> resetReadAll = {},
                         std::function<bool()> liveRule = {});
    // From now on session holds the edits of the tree: each one goes to it (DeviceSession::vEdit,
    // which starts its send delay), poSendDelayTimer(), oTakePendingChanges() and bChangePending()
    // are its, and the end of the delay is the session's (sendDelayValue() ends it now; the
    // family's rules are its DeviceSession::EditRules).
    void vHoldEditsIn(DeviceSession* session);
    // An edit of property handed to a session (the window's, or one the family keeps itself),
    // and the session's edits (DeviceSession::oTakeEdits(), or as its EditRules see them) as
    // changes of the tree: each id with the property that was edited, in their order.
    void vNoteSessionEdit(QtProperty* property);
    QList<QPair<QtProperty*, QVariant>> oSessionChanges(const QList<QPair<QString, QVariant>>& edits);

    // What a family or a test changes of the window's catalogue state before the tree is built
    // (the entry read from a family catalogue of its own, a document or categories of its own).
    void vSetSensor(const Sensor& sensor);
    void vSetDocument(const Tree& document);
    void vSetCategoryMap(const QMap<QString, int>& categories);
    // The choice texts of one choice string (propertyItems()).
    void vSetPropertyItems(const QString& id, const QStringList& items);
    // The device address of a parameter (poAddress()).
    void vSetAddress(const QString& id, const ParameterAddress& address);

    // Set by the family before the tree is built (from treeBuildPolicy(), which holds what the
    // window's class chose).
    void vSetTreePolicy(const TreeBuildPolicy& policy);

private:
    TreeBuildPolicy m_oTreePolicy;
    // A window released for deletion goes once no wait, work or pause of the GUI thread holds it.
    void vDeleteIfIdle();
    // A number typed beyond a property's limits was refused by its editor: the user is told.
    void vRefuseTypedValue(QtProperty* property, const QString& typed, const QString& minimum, const QString& maximum);
    // A number typed with more decimals than its property holds (none for an integer) was refused.
    void vRefuseTypedDecimals(QtProperty* property, const QString& typed, int decimals);
    QString oCaption(const Tree& node, const std::string& prefix) const;
    QString oButtonCaption(const Tree& node) const;
    bool bChoiceString(const Tree& node, const QString& type) const;
    // Why a node's bit range is unusable (TreeBuildPolicy::bAddressRange); empty when it is fine.
    QString oRangeProblem(const Tree& node) const;
    // Why a number node's size is not one the policy allows (TreeBuildPolicy::oNumberSizes);
    // empty when it is.
    QString oSizeProblem(const Tree& node) const;
    void vRetranslateChoiceString(QtProperty* property, const Tree& node, const QString& id);
    void vConnectTreeSignals(bool connect);
    // Finds a property by id below the root; during a retranslation through an index built once.
    QtProperty* poPropertyById(const std::string& id) const;
    void vIndexProperties(QtProperty* parent);
    // The port chosen is opened and its device looked for (through the session when there is
    // one, which then also transfers when transfer is set): true when the device was found.
    bool bConnectChosenPort(int direction, bool transfer);
    // The family's connect; once it found the device the window is online on the chosen port.
    bool bFindChosenDevice();

    std::unique_ptr<SensorWindowData> m_poData;
    std::unique_ptr<Sensor> m_poSensor;
    FoundDevice m_oFound;
    std::unique_ptr<Tree> m_poDocument;
    QMap<QString, QString> m_oAddressMap;
    QMap<QString, QStringList> m_oPropertyItems;
    QMap<QString, const Tree*> m_oNodeMap;
    EnumeratorRealInts m_oRealInts;
    QHash<QString, ParameterAddress> m_oAddresses;
    QHash<QString, PropertyAccess::Kind> m_oKinds;
    QMap<QString, int> m_oCategoryMap;
    QMap<QString, QString> m_oStatusDescriptions;
    QMap<QString, QString> m_oStatusNotices;

    // The window's requests on its channel and their waits (a child of the window).
    ChannelSender* m_poSender = nullptr;
    QList<QPair<QtProperty*, QVariant>> m_oPendingChanges;
    // The session that holds the edits (vHoldEditsIn; null: the window's own list and timer);
    // the property of each id edited.
    DeviceSession* m_poEditSession = nullptr;
    QHash<QString, QtProperty*> m_oSessionEdited;
    // The window's own send-delay timer (a child of it), which counts the edits while no session
    // holds them.
    QTimer* m_poSendDelay = nullptr;
    QHash<QByteArray, QtProperty*> m_oPropertyIndex;
    bool m_bUsePropertyIndex = false;
    bool m_bTreeDataHandling = false;
    bool m_bDeleteWhenIdle = false;
    // Its deletion waits for the end of the GUI thread's pauses.
    bool m_bDeleteAfterPauses = false;
    std::unique_ptr<SessionWork> m_poWork;
    // A child of the window (null: the window connects without a session).
    DeviceSession* m_poSession = nullptr;
    bool m_bTransferOnConnect = false;
    bool m_bDeviceFound = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
