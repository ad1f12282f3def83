#include "plugins/framework/core/SensorWindowBase.h"
#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "plugins/framework/catalogue/AddressRange.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/widgets/DockWidth.h"
#include "plugins/framework/widgets/NarrowWindowDocks.h"
#include "plugins/framework/core/ChannelSender.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeGuiCheck.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtCheckBoxFactory.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtDoubleSpinBoxFactory.h"
#include "propertybrowser/QtEnumEditorFactory.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtLineEditFactory.h"
#include "propertybrowser/QtSpinBoxFactory.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonFactory.h"
#include "utils/ButtonManager.h"
#include "utils/ProgressBarUi.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <initializer_list>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int kSendDelayMs = 400;

} // namespace

SensorWindowBase::SensorWindowBase(const Morlix::SensorBasic& sensor, QWidget* parent, const QString& pluginName)
    : QMainWindow(parent)
    , m_poData(new SensorWindowData)
    , m_poSensor(new Sensor)
    , m_oFound(sensor)
    , m_poDocument(new Tree)
{
    m_poData->oPluginName = pluginName;
    *m_poSensor = oReadSensor(sensor.name(), pluginName);
    m_poData->oLanguage = m_poSensor->language();

    m_poData->poBoolManager = new QtBoolPropertyManager(this);
    m_poData->poIntManager = new QtIntPropertyManager(this);
    m_poData->poDoubleManager = new QtDoublePropertyManager(this);
    m_poData->poEnumManager = new QtEnumPropertyManager(this);
    m_poData->poGroupManager = new QtGroupPropertyManager(this);
    m_poData->poButtonManager = new Utils::ButtonManager(this);
    m_poData->poStringManager = new QtStringPropertyManager(this);
    m_poData->poEditStringManager = new QtStringPropertyManager(this);
    m_poData->poCounterManager = new QtIntPropertyManager(this);

    m_poData->poPortCombo = new QComboBox(this);
    m_poData->poPortCombo->setObjectName(QStringLiteral("portSelection"));
    m_poData->poPortCombo->setMinimumWidth(150);
    connect(m_poData->poPortCombo, QOverload<int>::of(&QComboBox::activated), this,
            &SensorWindowBase::actionConnectSensor);

    m_poData->poPropertyDock = new QDockWidget(tr("Property tree"), this);
    m_poData->poPropertyDock->setObjectName(QStringLiteral("propertyTree"));
    // The centre's chart keeps its least width before the docks beside it keep theirs.
    NarrowWindowDocks::vWatch(this);

    m_poSendDelay = new QTimer(this);
    m_poSendDelay->setSingleShot(true);
    m_poSendDelay->setInterval(Utils::Platform::Pause::scaled(kSendDelayMs));
    connect(m_poSendDelay, &QTimer::timeout, this, &SensorWindowBase::sendDelayValue);

    m_poWork.reset(new SessionWork(this));
    SessionWork::Hooks hooks;
    hooks.fTimedWork = [this]() { return oTimedWork(); };
    hooks.fStopTimedWork = [this]() { vStopTimedWork(); };
    hooks.fEnded = [this]() { vDeleteIfIdle(); };
    // The user chose to stop the work and close: the sub-window closes as its close button
    // closes it (a window released for deletion meanwhile just goes).
    hooks.fCloseDue = [this]() {
        setProperty(Morlix::MdiSubWindow::closePendingProperty(), false);
        if (m_bDeleteWhenIdle)
            return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            if (!sub->isHidden())
                sub->close();
        } else {
            close();
        }
    };
    // The question goes through the prompt service, with the window's title; "No" is the default.
    hooks.fAskStop = [this](const QString& question) {
        return Utils::Prompt::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::No)
               == QMessageBox::Yes;
    };
    m_poWork->vSetHooks(hooks);
    m_poSender = new ChannelSender(this, m_poWork.get(), [this]() { return poChannel(); }, [this]() { vDeleteIfIdle(); });

    setMinimumSize(850, 500);
}

SensorWindowBase::~SensorWindowBase()
{
    // Wake every wait still open so that no nested loop keeps running for a window that is gone
    // (their requests count as cancelled).
    vEndWaits();
    m_poSendDelay->stop();
    // Browser first, then the managers, while the window's data still exists: nothing of the
    // tree may call back into a half-destroyed window.
    SensorWindowData* d = m_poData.get();
    delete d->poPropertyDock;
    d->poPropertyDock = nullptr;
    d->poPropertyBrowser = nullptr;
    QObject* managers[] = {d->poBoolManager, d->poIntManager, d->poDoubleManager, d->poEnumManager,
                           d->poGroupManager, d->poButtonManager, d->poStringManager, d->poEditStringManager,
                           d->poCounterManager};
    for (QObject* manager : managers) {
        disconnect(manager, nullptr, this, nullptr);
        delete manager;
    }
    d->poRootProperty = nullptr;
    d->poPortCombo->disconnect(this);
}

QString SensorWindowBase::oPluginName() const
{
    return m_poData->oPluginName;
}

void SensorWindowBase::vInitialiseWindow()
{
    vCreatePropertyEditors();
    if (m_poData->poPortCombo->parentWidget() == this) {
        QToolBar* bar = findChild<QToolBar*>(QStringLiteral("connectionToolBar"));
        if (!bar) {
            bar = new QToolBar(this);
            bar->setObjectName(QStringLiteral("connectionToolBar"));
            addToolBar(Qt::TopToolBarArea, bar);
        }
        bar->addWidget(m_poData->poPortCombo);
    }
    updateComPortList(QStringList());
    enableTreeDataHandling(true);
    updateWindowTitle();
    vLoadTreeGui();
    bLoadStatusDevice();
}

void SensorWindowBase::vCreatePropertyEditors()
{
    SensorWindowData* d = m_poData.get();
    d->poPropertyBrowser = new QtTreePropertyBrowser(d->poPropertyDock);
    d->poPropertyBrowser->setObjectName(QStringLiteral("propertyBrowser"));
    // Names whole beside readable values; the dock grows with them (another language too).
    d->poPropertyBrowser->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    connect(d->poPropertyBrowser, &QtTreePropertyBrowser::sizeHintChanged, this, &SensorWindowBase::vFitPropertyDock);
    auto* spinBoxFactory = new QtSpinBoxFactory(d->poPropertyBrowser);
    auto* doubleSpinBoxFactory = new QtDoubleSpinBoxFactory(d->poPropertyBrowser);
    auto* checkBoxFactory = new QtCheckBoxFactory(d->poPropertyBrowser);
    auto* enumFactory = new QtEnumEditorFactory(d->poPropertyBrowser);
    auto* lineEditFactory = new QtLineEditFactory(d->poPropertyBrowser);
    auto* buttonFactory = new Utils::ButtonFactory(d->poPropertyBrowser);
    // Texts take any text; the window refuses what the device cannot hold.
    auto* editFactory = new ComboBoxItemDelegate(d->poPropertyBrowser, ComboBoxItemDelegate::Mode::Text);
    d->poItemDelegate = editFactory;
    d->poPropertyBrowser->setFactoryForManager(d->poIntManager, spinBoxFactory);
    d->poPropertyBrowser->setFactoryForManager(d->poCounterManager, spinBoxFactory);
    d->poPropertyBrowser->setFactoryForManager(d->poDoubleManager, doubleSpinBoxFactory);
    d->poPropertyBrowser->setFactoryForManager(d->poBoolManager, checkBoxFactory);
    d->poPropertyBrowser->setFactoryForManager(d->poEnumManager, enumFactory);
    d->poPropertyBrowser->setFactoryForManager(d->poStringManager, lineEditFactory);
    d->poPropertyBrowser->setFactoryForManager(d->poButtonManager, buttonFactory);
    d->poPropertyBrowser->setFactoryForManager(d->poEditStringManager, editFactory);
    connect(editFactory, &ComboBoxItemDelegate::textEdited, this, &SensorWindowBase::textEdited);
    connect(editFactory, &ComboBoxItemDelegate::editingFinished, this, &SensorWindowBase::vTextEditFinished);
    // A choice in a list editor is a change of the property being edited.
    connect(editFactory, &ComboBoxItemDelegate::comboIndexChangedInt, this, [this, editFactory](int index) {
        QtProperty* edited = PropertyAccess(this).poProperty(editFactory->lastPropertyId());
        if (!edited || index < 0)
            return;
        m_poData->poCurrentProperty = edited;
        comboIndexChangedInt(index);
    });
    connect(editFactory, &ComboBoxItemDelegate::comboIndexChangedString, this, [this](const QString& text) {
        if (!text.isEmpty())
            comboIndexChangedString(text);
    });
    connect(spinBoxFactory, &QtSpinBoxFactory::valueRefused, this, &SensorWindowBase::vRefuseTypedValue);
    connect(doubleSpinBoxFactory, &QtDoubleSpinBoxFactory::valueRefused, this, &SensorWindowBase::vRefuseTypedValue);
    connect(spinBoxFactory, &QtSpinBoxFactory::decimalsRefused, this, &SensorWindowBase::vRefuseTypedDecimals);
    connect(doubleSpinBoxFactory, &QtDoubleSpinBoxFactory::decimalsRefused, this, &SensorWindowBase::vRefuseTypedDecimals);
    doubleSpinBoxFactory->setRoundsTypedDecimals(m_oTreePolicy.bRoundTypedDecimals);
}

void SensorWindowBase::vRefuseTypedValue(QtProperty* property, const QString& typed, const QString& minimum,
                                         const QString& maximum)
{
    const QString text = tr("\"%1\" takes values from %2 to %3. %4 lies outside these limits and was not taken.")
                             .arg(property ? property->propertyName() : QString(), minimum, maximum, typed);
    // Said once the editor has finished the key or the focus change that ended the typing.
    QTimer::singleShot(0, this, [this, text]() { Utils::Prompt::warning(this, windowTitle(), text); });
}

void SensorWindowBase::vRefuseTypedDecimals(QtProperty* property, const QString& typed, int decimals)
{
    const QString name = property ? property->propertyName() : QString();
    const QString text = decimals <= 0
                             ? tr("\"%1\" takes whole numbers only. %2 was not taken.").arg(name, typed)
                             : tr("\"%1\" takes numbers with at most %2 decimals. %3 was not taken.")
                                   .arg(name, QString::number(decimals), typed);
    QTimer::singleShot(0, this, [this, text]() { Utils::Prompt::warning(this, windowTitle(), text); });
}

// ---------------------------------------------------------------------------------------------
// Channel and connection

void SensorWindowBase::vSetChannel(Morlix::CommunicationInterface* channel)
{
    m_poData->poChannel = channel;
    if (!channel)
        m_poData->bOnline = false;
}

Morlix::CommunicationInterface* SensorWindowBase::poChannel() const
{
    return m_poData->poChannel.data();
}

bool SensorWindowBase::isOnline() const
{
    return m_poData->bOnline;
}

bool SensorWindowBase::bOnFoundPort() const
{
    Morlix::CommunicationInterface* channel = poChannel();
    return channel && channel->poPortSettings() && m_oFound.bOn(channel->poPortSettings()->oPortName);
}

std::vector<int> SensorWindowBase::oConnectBaudRates(const std::vector<int>& catalogue) const
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel || !channel->poPortSettings())
        return catalogue;
    return m_oFound.oBaudRates(channel->poPortSettings()->oPortName, catalogue);
}

void SensorWindowBase::vSetChannelBaudRate(int rate)
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel || !channel->poPortSettings())
        return;
    Morlix::PortSettings settings = *channel->poPortSettings();
    settings.nBaudRate = rate;
    channel->vSetPortSettings(settings);
}

bool SensorWindowBase::isBusy() const
{
    // A pause of the GUI thread may be this window's own: its code waits below it.
    return m_poSender->nActive() > 0 || m_poWork->bRunning() || Utils::Platform::Pause::bPausing();
}

void SensorWindowBase::vDeleteWhenIdle()
{
    if (!isBusy()) {
        deleteLater();
        return;
    }
    m_bDeleteWhenIdle = true;
    hide();
    setParent(nullptr);
    vDeleteIfIdle();
}

void SensorWindowBase::vDeleteIfIdle()
{
    // A request's wait or the work still running: their ends come back here.
    if (!m_bDeleteWhenIdle || m_poSender->nActive() > 0 || m_poWork->bRunning())
        return;
    if (Utils::Platform::Pause::bPausing()) {
        if (!m_bDeleteAfterPauses) {
            m_bDeleteAfterPauses = true;
            Utils::Platform::Pause::vAfterPauses(this, [this]() {
                m_bDeleteAfterPauses = false;
                vDeleteIfIdle();
            });
        }
        return;
    }
    deleteLater();
}

void SensorWindowBase::vSetOnline(bool online)
{
    m_poData->bOnline = online && m_poData->poChannel;
    if (!m_poData->bOnline && m_poSession)
        m_poSession->vDisconnect();
}

void SensorWindowBase::vTellNoSensor(const QString& title, bool other)
{
    // The user stopped the connect to close the window, or ended the wait of one of its requests:
    // the unanswered request is no silent sensor.
    if (m_poWork->bEndedByUser())
        return;
    if (other)
        Utils::Prompt::warning(this, title, DeviceSession::oNoMatchText(), QMessageBox::Ok);
    else
        Utils::Prompt::critical(this, title, DeviceSession::oSilentAtConnectText(), QMessageBox::Ok);
}

void SensorWindowBase::vDisconnect()
{
    if (m_poData->bOnline && m_poData->poChannel)
        vLeavingDevice();
    m_poData->bOnline = false;
    poSendDelayTimer()->stop();
    if (m_poSession)
        m_poSession->vDisconnect();
    emit vComPortSelected(QString());
}

void SensorWindowBase::vConnectThrough(DeviceSession* session, std::function<void()> resetReadAll,
                                       std::function<bool()> liveRule)
{
    m_poSession = session;
    DeviceSession::ViewSteps steps;
    steps.fOpen = [this](SessionView::Direction) {
        emit vComPortSelected(m_poData->poPortCombo->currentText());
        return true;
    };
    steps.fFind = [this]() { return bFindChosenDevice(); };
    steps.fTransfer = [this](SessionView::Direction direction) {
        if (!m_bTransferOnConnect)
            return;
        if (direction == SessionView::Direction::SensorToPc)
            bReadAllFromSensor();
        else
            bWriteAllToSensor();
    };
    // An automatic connect transfers nothing here: the family's own steps follow it.
    steps.fLiveAfterTransfer = [this, liveRule = std::move(liveRule)]() {
        return m_bTransferOnConnect && (!liveRule || liveRule());
    };
    steps.fReadAll = std::move(resetReadAll);
    session->vSetViewSteps(std::move(steps));
}

void SensorWindowBase::vHoldEditsIn(DeviceSession* session)
{
    m_poEditSession = session;
}

void SensorWindowBase::vNoteSessionEdit(QtProperty* property)
{
    m_oSessionEdited.insert(property->propertyId(), property);
}

QList<QPair<QtProperty*, QVariant>> SensorWindowBase::oSessionChanges(const QList<QPair<QString, QVariant>>& edits)
{
    QList<QPair<QtProperty*, QVariant>> changes;
    for (const auto& edit : edits) {
        QtProperty* property = m_oSessionEdited.take(edit.first);
        if (!property)
            property = PropertyAccess(this).poProperty(edit.first);
        if (property)
            changes.append(qMakePair(property, edit.second));
    }
    return changes;
}

bool SensorWindowBase::bFindChosenDevice()
{
    QPointer<SensorWindowBase> self(this);
    const bool found = bConnectSensor();
    if (!self || !found)
        return false;
    vSetOnline(true);
    m_poData->nPreviousPortIndex = m_poData->poPortCombo->currentIndex();
    updateWindowTitle();
    m_bDeviceFound = true;
    return true;
}

bool SensorWindowBase::bConnectChosenPort(int direction, bool transfer)
{
    m_bDeviceFound = false;
    if (!m_poSession) {
        emit vComPortSelected(m_poData->poPortCombo->currentText());
        return bFindChosenDevice();
    }
    QPointer<SensorWindowBase> self(this);
    m_bTransferOnConnect = transfer;
    m_poSession->bConnect(direction == 2 ? SessionView::Direction::PcToSensor : SessionView::Direction::SensorToPc);
    return self && m_bDeviceFound;
}

void SensorWindowBase::updateComPortList(QStringList ports)
{
    QComboBox* combo = m_poData->poPortCombo;
    const QString previous = combo->currentText();
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    combo->insertItem(0, tr("Offline"));
    combo->insertSeparator(1);
    combo->insertItems(2, ports);
    // The remembered entry again (never the separator); a fresh window starts "Offline".
    int index = previous.isEmpty() ? 0 : -1;
    for (int i = 0; i < combo->count() && !previous.isEmpty(); ++i) {
        if (i != 1 && combo->itemText(i) == previous) {
            index = i;
            break;
        }
    }
    combo->setCurrentIndex(index);
    combo->blockSignals(blocked);
}

void SensorWindowBase::vAutoConnect(QString port)
{
    SessionWork::Scope working(m_poWork.get(), SessionWork::oConnecting());
    vDisconnect();
    QComboBox* combo = m_poData->poPortCombo;
    // Index 0 is "Offline": a port the list does not hold is never connected to.
    const int found = combo->findText(port);
    if (found <= 0) {
        combo->setCurrentIndex(0);
        m_poData->nPreviousPortIndex = 0;
        updateWindowTitle();
        return;
    }
    combo->setCurrentIndex(found);
    QPointer<SensorWindowBase> self(this);
    const bool connected = bConnectChosenPort(1, false);
    if (self && !connected) {
        vDisconnect();
        combo->setCurrentIndex(0);
        m_poData->nPreviousPortIndex = 0;
        updateWindowTitle();
    }
}

void SensorWindowBase::vSensorUpdate(QVariant on)
{
    const bool presentation = on.toBool();
    m_poData->poPropertyDock->setVisible(!presentation);
    vSetObservationGroupsExpanded(!presentation);
}

void SensorWindowBase::vSetObservationGroupsExpanded(bool)
{
}

bool SensorWindowBase::bOpenSettings(QString)
{
    return false;
}

int SensorWindowBase::nAskConnectionDirection()
{
    ConnectionSwitchDialog::Look look;
    look.bOfferPcToSensor = bOffersPcToSensor();
    look.oExtraStyle = oConnectionDialogStyle();
    ConnectionSwitchDialog dialog(look);
    dialog.exec();
    return dialog.result();
}

int SensorWindowBase::nChooseConnectionDirection()
{
    const int direction = nAskConnectionDirection();
    if (direction == 2) {
        // An information box with the program's name as its title.
        const QMessageBox::StandardButton answer = Utils::Prompt::message(
            this, QMessageBox::Information, tr("Kalvio"), tr("Sensor settings will be overwritten with the ones from PC"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        return answer == QMessageBox::Ok ? 2 : 0;
    }
    return direction == 1 ? 1 : 0;
}

bool SensorWindowBase::bConnectSensor()
{
    return bCheckConnection();
}

bool SensorWindowBase::bReadAllFromSensor()
{
    return true;
}

bool SensorWindowBase::bWriteAllToSensor()
{
    return true;
}

void SensorWindowBase::actionConnectSensor(int state)
{
    QComboBox* combo = m_poData->poPortCombo;
    if (state <= 1) {
        // "Offline" (or the separator): give the connection up.
        if (m_poData->bOnline || m_poData->poChannel)
            vDisconnect();
        combo->setCurrentIndex(0);
        m_poData->nPreviousPortIndex = 0;
        updateWindowTitle();
        return;
    }
    if (m_poData->bOnline && !bAsksBeforeDisconnect())
        vDisconnect();

    const int direction = nChooseConnectionDirection();
    if (direction != 1 && direction != 2) {
        combo->setCurrentIndex(m_poData->nPreviousPortIndex);
        if (m_poData->bOnline)
            updateWindowTitle();
        return;
    }
    if (m_poData->bOnline)
        vDisconnect();

    QPointer<SensorWindowBase> self(this);
    SessionWork::Scope working(m_poWork.get(), SessionWork::oConnecting());
    const bool connected = bConnectChosenPort(direction, true);
    if (!self)
        return;
    if (!connected) {
        vDisconnect();
        combo->setCurrentIndex(0);
        m_poData->nPreviousPortIndex = 0;
        updateWindowTitle();
        return;
    }
    // A session has made the transfer.
    if (m_poSession)
        return;
    if (direction == 1)
        bReadAllFromSensor();
    else
        bWriteAllToSensor();
}

// ---------------------------------------------------------------------------------------------
// Requests

void SensorWindowBase::sendDataFrame(Morlix::CommunicationInterface::DataFrame* frame, bool showUi)
{
    m_poSender->vSend(frame, showUi);
}

void SensorWindowBase::vEndWaits()
{
    m_poSender->vEndWaits();
}

bool SensorWindowBase::bSendFrame(const std::string& request, bool showUi)
{
    return m_poSender->bSendFrame(request, showUi && m_poData && m_poData->bOnline);
}

QByteArray SensorWindowBase::oSendFrameAndRead(const std::string& request, const std::string& expectedAnswer,
                                                double timeoutMs, bool showUi)
{
    return m_poSender->oSendFrameAndRead(request, expectedAnswer, timeoutMs, showUi);
}

bool SensorWindowBase::bCheckConnection()
{
    return false;
}

const ParameterAddress* SensorWindowBase::poAddress(const QString& id) const
{
    const auto found = m_oAddresses.constFind(id);
    return found == m_oAddresses.constEnd() ? nullptr : &found.value();
}

PropertyAccess::Kind SensorWindowBase::eCatalogueKind(const QString& id) const
{
    return m_oKinds.value(id, PropertyAccess::Kind::None);
}

void SensorWindowBase::sendDelayValue()
{
    // A session that holds the edits ends its send delay itself (its rules around the write). A
    // family without a device write path keeps its edits in the tree: a family with one writes
    // them through its protocol's kit.
    if (m_poEditSession) {
        m_poEditSession->vSendPending();
        return;
    }
    oTakePendingChanges();
}

QList<QPair<QtProperty*, QVariant>> SensorWindowBase::oTakePendingChanges()
{
    if (m_poEditSession)
        return oSessionChanges(m_poEditSession->oTakeEdits());
    QList<QPair<QtProperty*, QVariant>> changes;
    changes.swap(m_oPendingChanges);
    return changes;
}

bool SensorWindowBase::bChangePending(const QString& id) const
{
    if (m_poEditSession)
        return m_poEditSession->bEditPending(id);
    for (const QPair<QtProperty*, QVariant>& change : m_oPendingChanges) {
        if (change.first && change.first->propertyId() == id)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Value slots

void SensorWindowBase::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (m_poData->bLoading || !property)
        return;
    m_poData->poCurrentProperty = property;
    m_poData->oCurrentValue = value;
    if (m_poEditSession) {
        // The session keeps each id's last value and starts the send delay.
        vNoteSessionEdit(property);
        m_poEditSession->vEdit(property->propertyId(), value);
        return;
    }
    // Several properties edited within the delay are all written, each with its last value.
    auto pending = std::find_if(m_oPendingChanges.begin(), m_oPendingChanges.end(),
                                [property](const QPair<QtProperty*, QVariant>& change) { return change.first == property; });
    if (pending != m_oPendingChanges.end())
        pending->second = value;
    else
        m_oPendingChanges.append(qMakePair(property, value));
    poSendDelayTimer()->start();
}

void SensorWindowBase::intValueChanged(QtProperty* property, int value)
{
    TreeHandlingGuard quiet(this);
    prepareForDelayChange(property, value);
}

void SensorWindowBase::doubleValueChanged(QtProperty* property, double value)
{
    TreeHandlingGuard quiet(this);
    prepareForDelayChange(property, value);
}

void SensorWindowBase::enumValueChanged(QtProperty* property, int value)
{
    TreeHandlingGuard quiet(this);
    prepareForDelayChange(property, value);
}

void SensorWindowBase::buttonClicked(QtProperty* property)
{
    TreeHandlingGuard quiet(this);
    prepareForDelayChange(property, QString());
}

void SensorWindowBase::boolValueChanged(QtProperty* property, bool value)
{
    TreeHandlingGuard quiet(this);
    prepareForDelayChange(property, value);
}

void SensorWindowBase::stringValueChanged(QtProperty* property, const QString& value)
{
    m_poData->poCurrentProperty = property;
    prepareForDelayChange(property, value);
}

void SensorWindowBase::comboIndexChangedInt(int index)
{
    prepareForDelayChange(m_poData->poCurrentProperty, index);
}

void SensorWindowBase::comboIndexChangedString(QString text)
{
    SensorWindowData* d = m_poData.get();
    if (!d->poCurrentProperty)
        return;
    QtProperty* property =
        poFindSubProperty(d->poRootProperty, d->poCurrentProperty->propertyId().toLatin1().toStdString());
    if (property)
        d->poEditStringManager->setValue(property, text);
}

void SensorWindowBase::textEdited(QString text)
{
    m_poData->oEditedText = text;
}

void SensorWindowBase::vTextEditFinished()
{
}

void SensorWindowBase::vConnectTreeSignals(bool on)
{
    SensorWindowData* d = m_poData.get();
    if (on) {
        connect(d->poBoolManager, &QtBoolPropertyManager::valueChanged, this, &SensorWindowBase::boolValueChanged,
                Qt::UniqueConnection);
        connect(d->poIntManager, &QtIntPropertyManager::valueChanged, this, &SensorWindowBase::intValueChanged,
                Qt::UniqueConnection);
        connect(d->poDoubleManager, &QtDoublePropertyManager::valueChanged, this,
                &SensorWindowBase::doubleValueChanged, Qt::UniqueConnection);
        connect(d->poEnumManager, &QtEnumPropertyManager::valueChanged, this, &SensorWindowBase::enumValueChanged,
                Qt::UniqueConnection);
        connect(d->poButtonManager, &Utils::ButtonManager::buttonClicked, this, &SensorWindowBase::buttonClicked,
                Qt::UniqueConnection);
    } else {
        disconnect(d->poBoolManager, &QtBoolPropertyManager::valueChanged, this,
                   &SensorWindowBase::boolValueChanged);
        disconnect(d->poIntManager, &QtIntPropertyManager::valueChanged, this, &SensorWindowBase::intValueChanged);
        disconnect(d->poDoubleManager, &QtDoublePropertyManager::valueChanged, this,
                   &SensorWindowBase::doubleValueChanged);
        disconnect(d->poEnumManager, &QtEnumPropertyManager::valueChanged, this,
                   &SensorWindowBase::enumValueChanged);
        disconnect(d->poButtonManager, &Utils::ButtonManager::buttonClicked, this, &SensorWindowBase::buttonClicked);
    }
}

void SensorWindowBase::enableTreeDataHandling(bool enable)
{
    if (!m_poData->poBoolManager)
        return;
    // Connecting twice would hand every change to the handlers twice.
    m_bTreeDataHandling = enable;
    vConnectTreeSignals(enable);
}

void SensorWindowBase::vSetPropertyValueQuietly(QtProperty* property, const QVariant& value)
{
    // It ends with the handlers connected, whatever they were before: the readers that mute the
    // tree and then take one value after another rely on that (a reading that sets a double's
    // decimals first, a teach's read-back between its own off and on).
    TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
    PropertyAccess(this).vSetValue(property, value);
}

} // namespace Core
} // namespace CorvelSensorPlugin
