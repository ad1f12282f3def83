#include "AssistantManager.h"

#include "utils/assistant/BoxComponent.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/DescriptionElement.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SignalComponent.h"
#include "utils/assistant/SpacerElement.h"
#include "utils/assistant/SpinBoxComponent.h"
#include "utils/assistant/SwitchComponent.h"
#include "utils/assistant/TitleComponent.h"

namespace CorvelSensorPlugin {

using namespace Assistant;

namespace {
constexpr int kUnlocked = 2;
constexpr int kGroupProgress = 90;
constexpr int kCommandProgress = 190;
const QString kWhite = QStringLiteral("white");
const QString kLit = QStringLiteral("#8ca5cd");
const QStringList kOperatingIds{QStringLiteral("Wiederanlaufsperre"), QStringLiteral("Schutzkontrolle"),
                                QStringLiteral("Strahlcodierung"), QStringLiteral("Kaskadierung")};
} // namespace

AssistantManager::AssistantManager()
    : AbstractManager(false, nullptr)
{
    m_bPasswordPage = true;
    m_oSpinTimer.setInterval(400);
    m_oSpinTimer.setSingleShot(true);
    connect(&m_oSpinTimer, &QTimer::timeout, this, &AssistantManager::sendDelayValueSpin);
    m_oPassEntryTimer.setInterval(300);
    m_oPassEntryTimer.setSingleShot(true);
    connect(&m_oPassEntryTimer, &QTimer::timeout, this, &AssistantManager::sendDelayValue);
    m_oPassChangeTimer.setInterval(300);
    m_oPassChangeTimer.setSingleShot(true);
    connect(&m_oPassChangeTimer, &QTimer::timeout, this, &AssistantManager::sendDelayValuePassChanged);
    m_poSpacer20 = new SpacerElement(20, this);
    m_poSpacer30 = new SpacerElement(30, this);
    m_poTeachValueText = new DescriptionElement(this, QStringLiteral("Teach - in value"));
}

// Pages and elements have the manager as parent and go with it.
AssistantManager::~AssistantManager() = default;

void AssistantManager::setDeviceVariant(const QString& familyCode, const QString& variant, bool variantRead,
                                        int sensorNumber, const QString& revision)
{
    m_bMutingAvailable = true;
    m_bBlankingAvailable = true;
    if (familyCode.startsWith(QLatin1String("Tolvo"))) {
        m_bBlankingAvailable = false;
        if (variant == QLatin1String("Tolvo_BASIC")) {
            m_bMutingAvailable = false;
            m_bCascadingAvailable = false;
            m_bDisplayAvailable = false;
            m_bMicroSdAvailable = false;
            m_bLampAvailable = false;
        }
    } else if (familyCode.startsWith(QLatin1String("Brena"))) {
        if (variantRead && variant != QLatin1String("Brena_ADVANCED"))
            m_bBlankingAvailable = false;
    }
    m_oFamilyCode = familyCode;
    m_oVariant = variant;
    m_nSensorNumber = sensorNumber;
    m_oRevision = revision;
}

// ---------------------------------------------------------------------------------------------
// Pages

Page* AssistantManager::poNewPage(const QString& key, const QString& title, const QString& question)
{
    auto* page = new Page(this);
    page->setObjectName(key);
    page->setMinimumSize(QSize(380, 500));
    QObjectList elements{m_poSpacer20, new TitleComponent(this, title, QString(), QString()), m_poSpacer30};
    if (!question.isEmpty())
        elements << new DescriptionElement(this, question) << m_poSpacer20;
    page->setElements(elements);
    return page;
}

AssistantManager::Buttons AssistantManager::oButtonRow(Page* page, const QString& id, const QStringList& names)
{
    Buttons group;
    QObjectList rows;
    for (int k = 0; k < names.size(); ++k) {
        auto* row = new ButtonsComponent(this, k == 0 ? 0 : 255, QStringList{names.at(k)}, QString(), 1, 5);
        row->setObjectName(id + QString::number(k));
        group << row;
        rows << row;
    }
    page->appendElements(rows);
    return group;
}

SwitchComponent* AssistantManager::poSwitch(Page* page, const QString& id, const QString& text)
{
    auto* element = new SwitchComponent(this, false, QString(), text);
    element->setObjectName(id);
    page->appendElements(QObjectList{element});
    return element;
}

Page* AssistantManager::poBuildPasswordPage(const QString& key, const QString& title)
{
    Page* page = poNewPage(key, title, QStringLiteral("Please enter the password."));
    auto* field = new SpinBoxComponent(this, 0, 0, 9999, 1, QString(), QStringLiteral("Password"));
    field->setObjectName(key == QLatin1String("PASSWORD_ENTRY") ? QStringLiteral("PasswordEntry")
                                                                 : QStringLiteral("PasswordChange"));
    page->appendElements(QObjectList{field});
    (key == QLatin1String("PASSWORD_ENTRY") ? m_poPasswordEntry : m_poPasswordChange) = field;
    return page;
}

Page* AssistantManager::poBuildSignalStrengthPage()
{
    Page* page = poNewPage(QStringLiteral("SignalStrenght"), QStringLiteral("Signal strength"),
                           QStringLiteral("Align the transmitter and the receiver until all lamps light."));
    m_poSignal = new SignalComponent(this, QStringLiteral("Signal strength indicator"), QString(), QString());
    connect(m_poSignal, &Element::elementClicked, this, &AssistantManager::onSignalStrenghtButton);
    page->appendElements(QObjectList{m_poSignal});
    vSetSignalStrength(0);
    return page;
}

Page* AssistantManager::poBuildHelperPage()
{
    Page* page = poNewPage(QStringLiteral("SETUP:HELPER:PAGE"), QStringLiteral("Setup"),
                           QStringLiteral("Which functions do you want to set up?"));
    m_oHelperSwitches.clear();
    m_oHelperSwitches << poSwitch(page, QStringLiteral("ihelperEntryPageOpFct"), QStringLiteral("Operating functions"));
    if (m_bMutingAvailable)
        m_oHelperSwitches << poSwitch(page, QStringLiteral("ihelperEntryPageMuting"), QStringLiteral("Muting"));
    if (m_bBlankingAvailable)
        m_oHelperSwitches << poSwitch(page, QStringLiteral("ihelperEntryPageBlanking"), QStringLiteral("Blanking"));
    m_oHelperSwitches << poSwitch(page, QStringLiteral("ihelperEntryPageDisplay"), QStringLiteral("Display"));
    m_oHelperSwitches << poSwitch(page, QStringLiteral("ihelperEntryageExpertMenu"), QStringLiteral("Expert menu"));
    return page;
}

Page* AssistantManager::poBuildOperatingFunctionPage()
{
    Page* page = poNewPage(QStringLiteral("SETUP:OPERATING_FUNCTION:PAGE"), QStringLiteral("Operating functions"),
                           QString());
    const QStringList texts{QStringLiteral("Restart inhibit"), QStringLiteral("Contactor monitoring"),
                            QStringLiteral("Beam coding"), QStringLiteral("Cascading")};
    m_oOperatingSwitches.clear();
    for (int i = 0; i < kOperatingIds.size(); ++i) {
        if (i == 3 && !m_bCascadingAvailable)
            break;
        m_oOperatingSwitches << poSwitch(page, kOperatingIds.at(i), texts.at(i));
    }
    return page;
}

Page* AssistantManager::poBuildMutingPage()
{
    if (!m_bMutingAvailable)
        return nullptr;
    Page* page = poNewPage(QStringLiteral("SETUP:MUTING_SENDING:PAGE"), QStringLiteral("Muting"),
                           QStringLiteral("Which type of muting should be used?"));
    m_oMutingButtons = oButtonRow(page, QStringLiteral("Muting"),
                                  {QStringLiteral("Off"), QStringLiteral("Cross muting"),
                                   QStringLiteral("2-sensor linear muting"),
                                   QStringLiteral("4-sensor linear muting (sequence monitoring)"),
                                   QStringLiteral("4-sensor linear muting (time monitoring)")});
    return page;
}

Page* AssistantManager::poBuildBlankingPage()
{
    if (!m_bBlankingAvailable)
        return nullptr;
    Page* page = poNewPage(QStringLiteral("SETUP:BLANKING:PAGE"), QStringLiteral("Blanking"),
                           QStringLiteral("Which mode of operation should be used for blanking?"));
    m_oBlankingButtons = oButtonRow(page, QStringLiteral("Mode"),
                                    {QStringLiteral("Off"), QStringLiteral("Reduced resolution"),
                                     QStringLiteral("Fix Blanking"), QStringLiteral("Fix blanking with edge tolerance"),
                                     QStringLiteral("Floating blanking")});
    return page;
}

Page* AssistantManager::poBuildDisplayPage()
{
    Page* page = poNewPage(QStringLiteral("SETUP:DISPLAY:PAGE"), QStringLiteral("Display"), QString());
    m_oDisplayButtons = oButtonRow(page, QStringLiteral("DisplayMode"),
                                   {QStringLiteral("Standard"), QStringLiteral("Energy saving mode")});
    return page;
}

Page* AssistantManager::poBuildExpertMenuPage()
{
    Page* page = poNewPage(QStringLiteral("SETUP:EXPERT_MENU:PAGE"), QStringLiteral("Expert menu"), QString());
    m_oExpertSwitches.clear();
    m_oExpertSwitches << poSwitch(page, QStringLiteral("iExpertMenuSignal"), QStringLiteral("Signal output"));
    if (m_bLampAvailable) {
        m_oExpertSwitches << poSwitch(page, QStringLiteral("iExpertMenuLamp"), QStringLiteral("Indicator lamp"));
        m_oExpertSwitches << poSwitch(page, QStringLiteral("iExpertMenuMicroSD"), QStringLiteral("microSD"));
    }
    m_oExpertSwitches << poSwitch(page, QStringLiteral("iExpertMenuPassword"), QStringLiteral("Change password"));
    m_oExpertSwitches << poSwitch(page, QStringLiteral("iExpertMenuReset"), QStringLiteral("Factory settings"));
    return page;
}

Page* AssistantManager::poBuildReducedResolutionPage()
{
    Page* page = poNewPage(QStringLiteral("reducedResolutionPage"), QStringLiteral("Reduced resolution"),
                           QStringLiteral("How many beams may be interrupted?"));
    m_poReducedResolution = new SpinBoxComponent(this, 0, 0, 16, 1, QString(), QStringLiteral("Beams"));
    m_poReducedResolution->setObjectName(QStringLiteral("ReducedResolutionVal"));
    if (m_nSensorNumber >= 611 && m_nSensorNumber <= 622)
        m_poReducedResolution->setSpinTo(4);
    else if (m_nSensorNumber >= 631 && m_nSensorNumber <= 642)
        m_poReducedResolution->setSpinTo(8);
    m_poReducedResolution->setSpinValue(m_oValues.value(QStringLiteral("ReducedResolutionVal")).toInt());
    page->appendElements(QObjectList{m_poReducedResolution});
    return page;
}

Page* AssistantManager::poBuildTeachPage()
{
    Page* page = poNewPage(QStringLiteral("TEACH_PAGE"), QStringLiteral("Teach-In"), QString());
    m_poTeachButtons = new ButtonsComponent(this, 255, {QStringLiteral("Start"), QStringLiteral("Stop")}, QString(), 2, 10);
    m_poTeachButtons->setObjectName(QStringLiteral("TeachIn"));
    m_poTeachValueBox = new BoxComponent(this, QString(), QString(), QStringLiteral("Teach-in value"));
    m_poTeachValueBox->setObjectName(QStringLiteral("TeachValue"));
    page->appendElements(QObjectList{m_poTeachValueText, m_poTeachButtons, m_poTeachValueBox});
    return page;
}

bool AssistantManager::buildPages()
{
    vConnectElementSignals(false);
    m_poPasswordEntryPage = poBuildPasswordPage(QStringLiteral("PASSWORD_ENTRY"), QStringLiteral("Password"));
    m_poSignalStrengthPage = poBuildSignalStrengthPage();
    m_poHelperPage = poBuildHelperPage();
    m_poOperatingFunctionPage = poBuildOperatingFunctionPage();
    m_poMutingPage = poBuildMutingPage();
    m_poBlankingPage = poBuildBlankingPage();
    m_poDisplayPage = poBuildDisplayPage();
    m_poExpertMenuPage = poBuildExpertMenuPage();
    m_poPasswordChangePage = poBuildPasswordPage(QStringLiteral("PASSWORD_CHANGE"), QStringLiteral("Change password"));
    const QList<QPair<Page*, int>> order{{m_poPasswordEntryPage, 0}, {m_poSignalStrengthPage, 1}, {m_poHelperPage, 2},
                                         {m_poOperatingFunctionPage, 3}, {m_poMutingPage, 4}, {m_poBlankingPage, 5},
                                         {m_poDisplayPage, 6}, {m_poExpertMenuPage, 7}, {m_poPasswordChangePage, 9}};
    for (const auto& entry : order)
        vInsertPage(entry.first, entry.second);
    buildLastPageContent(QStringLiteral("Do you want to save the settings"),
                         QStringLiteral("qrc:/images/device_camera_inverted.svg"));
    vConnectElementSignals(true);
    emit contentChanged(m_oContent);
    return false;
}

void AssistantManager::vInsertPage(Page* page, int index)
{
    if (!page || m_oContent.contains(page))
        return;
    m_oContent.insert(qBound(0, index, int(m_oContent.size())), page);
}

void AssistantManager::vTakePage(Page* page)
{
    if (page && m_oContent.removeAll(page) > 0)
        emit updatePageContent(m_nCurrentPageIndex);
}

Page* AssistantManager::poListedPage(const QString& key) const
{
    for (QObject* object : m_oContent) {
        if (object->objectName() == key)
            return qobject_cast<Page*>(object);
    }
    return nullptr;
}

QStringList AssistantManager::oPageKeys() const
{
    QStringList keys;
    for (QObject* object : m_oContent)
        keys << object->objectName();
    return keys;
}

QVariantMap AssistantManager::oValues() const
{
    return m_oValues;
}

// ---------------------------------------------------------------------------------------------
// Selections

void AssistantManager::vConnectElementSignals(bool on)
{
    const auto wire = [this, on](auto* sender, auto signal, auto slot) {
        if (!sender)
            return;
        if (on)
            connect(sender, signal, this, slot, Qt::UniqueConnection);
        else
            disconnect(sender, signal, this, slot);
    };
    wire(m_poPasswordEntry, &SpinBoxComponent::vTextChanged, &AssistantManager::vFinishPassEntered);
    wire(m_poPasswordChange, &SpinBoxComponent::vTextChanged, &AssistantManager::vFinishPassChanged);
    wire(m_poReducedResolution, &SpinBoxComponent::spinValueChanged, &AssistantManager::vSpinValueChanged);
    wire(m_poTeachButtons, &ButtonsComponent::selectedChanged, &AssistantManager::onTeachSelectionChanged);
    for (SwitchComponent* element : qAsConst(m_oOperatingSwitches))
        wire(element, &SwitchComponent::statusChanged, &AssistantManager::onOperatingFunctionsChanged);
    for (const Buttons* group : {&m_oMutingButtons, &m_oBlankingButtons, &m_oDisplayButtons}) {
        for (ButtonsComponent* button : *group)
            wire(button, &ButtonsComponent::selectedChanged, &AssistantManager::onButtonsSelectionChanged);
    }
}

AssistantManager::Buttons* AssistantManager::poGroup(const QString& id)
{
    if (id == QLatin1String("Muting"))
        return &m_oMutingButtons;
    if (id == QLatin1String("Mode"))
        return &m_oBlankingButtons;
    if (id == QLatin1String("DisplayMode"))
        return &m_oDisplayButtons;
    return nullptr;
}

void AssistantManager::vSelect(const Buttons& group, int index)
{
    for (ButtonsComponent* button : group)
        button->setSelected(255);
    if (index >= 0 && index < group.size())
        group.at(index)->setSelected(0);
}

int AssistantManager::nSelected(const Buttons& group)
{
    for (int k = 0; k < group.size(); ++k) {
        if (group.at(k)->selected() == 0)
            return k;
    }
    return -1;
}

bool AssistantManager::bUnlocked() const
{
    return m_nDeviceState == kUnlocked;
}

void AssistantManager::onButtonsSelectionChanged(uchar)
{
    const QString name = sender() ? sender()->objectName() : QString();
    if (name.isEmpty())
        return;
    const QString prefix = name.left(name.size() - 1);
    const int k = name.right(1).toInt();
    Buttons* group = poGroup(prefix);
    if (!group)
        return;
    vConnectElementSignals(false);
    vSelect(*group, k);
    if (group == &m_oBlankingButtons)
        vUpdateTeachPage();
    vConnectElementSignals(true);
    emit onEmitSignal(prefix, k, kGroupProgress);
}

void AssistantManager::onOperatingFunctionsChanged(bool on)
{
    const QString id = sender() ? sender()->objectName() : QString();
    if (id.isEmpty())
        return;
    emit onEmitSignal(id, on, id == QLatin1String("Kaskadierung") ? 220 : 150);
}

void AssistantManager::onTeachSelectionChanged(uchar index)
{
    if (index == 3)
        m_poTeachValueBox->setButtonText(QString());
    emit onEmitSignal(QStringLiteral("TeachIn"), int(index), kCommandProgress);
}

void AssistantManager::vUpdateTeachValue(int value, bool)
{
    if (m_poTeachPage && m_oContent.contains(m_poTeachPage))
        m_poTeachValueBox->setButtonText(QString::number(value));
}

void AssistantManager::vUpdateTeachPage()
{
    // Both pages are built once and then only taken out of the list and put back.
    vTakePage(m_poTeachPage);
    if (!bUnlocked() || !m_bBlankingAvailable)
        return;
    const int mode = qMax(0, nSelected(m_oBlankingButtons));
    static const QStringList texts{QString(), QStringLiteral("Teach - in value - Reduced resolution"),
                                   QStringLiteral("Teach - in value - Fix blanking"),
                                   QStringLiteral("Teach-in value - Fix blanking with edge tolerance"),
                                   QStringLiteral("Teach-in value - Floating blanking")};
    if (mode == 1) {
        if (m_oRevision != QLatin1String("A")) {
            if (!m_poReducedResolutionPage)
                m_poReducedResolutionPage = poBuildReducedResolutionPage();
            vInsertPage(m_poReducedResolutionPage, int(m_oContent.indexOf(m_poBlankingPage)) + 1);
        }
    } else {
        vTakePage(m_poReducedResolutionPage);
    }
    if (mode > 0) {
        m_poTeachValueText->setDescription(texts.at(mode));
        if (!m_poTeachPage) {
            m_poTeachPage = poBuildTeachPage();
            vConnectElementSignals(false);
        }
        vInsertPage(m_poTeachPage, int(m_oContent.size()) - 1);
        translate();
    }
    emit updatePageContent(m_nCurrentPageIndex);
}

// ---------------------------------------------------------------------------------------------
// Device values

void AssistantManager::setDeviceValues(const QVariantMap& values, bool teachRunning, bool connected, int deviceState)
{
    m_oValues = values;
    m_bTeachRunning = teachRunning;
    m_bConnected = connected;
    m_nDeviceState = deviceState;
    m_bButtonClicked = false;
}

void AssistantManager::vSetDeviceState(int state)
{
    m_nDeviceState = state;
}

void AssistantManager::update()
{
    if (m_nCurrentPageIndex >= m_oContent.size())
        return;
    vConnectElementSignals(false);
    for (Page* page : {m_poOperatingFunctionPage, m_poMutingPage, m_poBlankingPage, m_poDisplayPage})
        vRestorePageSelections(page);
    vConnectElementSignals(true);
}

void AssistantManager::vRestorePageSelections(Page* page)
{
    if (!page)
        return;
    if (page == m_poOperatingFunctionPage) {
        for (SwitchComponent* element : qAsConst(m_oOperatingSwitches))
            element->setStatus(m_oValues.value(element->objectName()).toBool());
    }
    const QList<QPair<Page*, QString>> groups{
        {m_poMutingPage, QStringLiteral("Muting")}, {m_poBlankingPage, QStringLiteral("Mode")},
        {m_poDisplayPage, QStringLiteral("DisplayMode")}};
    for (const auto& entry : groups) {
        if (page == entry.first)
            vSelect(*poGroup(entry.second), m_oValues.value(entry.second).toInt());
    }
    if (page == m_poBlankingPage)
        vUpdateTeachPage();
    if (page == m_poReducedResolutionPage && m_poReducedResolution)
        m_poReducedResolution->setSpinValue(m_oValues.value(QStringLiteral("ReducedResolutionVal")).toInt());
}

// ---------------------------------------------------------------------------------------------
// Reset view, save and cancel

void AssistantManager::resetView()
{
    Page* page = qobject_cast<Page*>(m_oContent.value(m_nCurrentPageIndex));
    if (page && page == m_poSignalStrengthPage)
        vSetSignalStrength(0);
    if (!page || !bUnlocked())
        return;
    vConnectElementSignals(false);
    if (page == m_oContent.constLast()) {
        emit onEmitSignal(QStringLiteral("Save"), 1, kCommandProgress);
        setCurrentPageIndex(0);
        vConnectElementSignals(true);
        return;
    }
    if (page == m_poTeachPage) {
        emit onEmitSignal(QStringLiteral("TeachIn"), 3, kCommandProgress);
        m_poTeachValueBox->setButtonText(QString());
        m_poTeachButtons->setSelected(255);
    }
    QVariantMap differences;
    if (page == m_poOperatingFunctionPage) {
        for (SwitchComponent* element : qAsConst(m_oOperatingSwitches)) {
            const QVariant stored = m_oValues.value(element->objectName());
            if (element->status() != stored.toBool())
                differences.insert(element->objectName(), stored);
        }
    } else if (page == m_poReducedResolutionPage) {
        differences.insert(QStringLiteral("ReducedResolutionVal"), m_oValues.value(QStringLiteral("ReducedResolutionVal")));
    }
    const QList<QPair<Page*, QString>> groups{
        {m_poMutingPage, QStringLiteral("Muting")}, {m_poBlankingPage, QStringLiteral("Mode")},
        {m_poDisplayPage, QStringLiteral("DisplayMode")}};
    for (const auto& entry : groups) {
        if (page != entry.first)
            continue;
        const QVariant stored = m_oValues.value(entry.second);
        if (nSelected(*poGroup(entry.second)) != stored.toInt())
            differences.insert(entry.second, stored);
    }
    vRestorePageSelections(page);
    if (!differences.isEmpty())
        emit onEmitResetValSignal(differences);
    vConnectElementSignals(true);
}

void AssistantManager::resetViewClose()
{
    if (!bUnlocked() || m_oContent.isEmpty() || m_nCurrentPageIndex != m_oContent.size() - 1)
        return;
    vConnectElementSignals(false);
    emit onEmitSignal(QStringLiteral("SaveCancel"), 1, kCommandProgress);
    setCurrentPageIndex(0);
    vConnectElementSignals(true);
}

void AssistantManager::setCurrentPageIndex(uchar index)
{
    AbstractManager::setCurrentPageIndex(index);
    emit doSetCurrentPage(index);
}

// ---------------------------------------------------------------------------------------------
// Delayed sends and the signal lamps

void AssistantManager::vFinishPassEntered(const QString& text)
{
    m_nPassword = text.toInt();
    m_oPassEntryTimer.start();
}

void AssistantManager::vFinishPassChanged(const QString& text)
{
    m_nPassword = text.toInt();
    m_oPassChangeTimer.start();
}

void AssistantManager::vSendPassword(const QString& name, bool wantUnlocked, QTimer& timer)
{
    timer.stop();
    if (bUnlocked() == wantUnlocked && m_bPasswordPage && !m_bButtonClicked && m_nPassword >= 0) {
        emit onEmitSignal(name, m_nPassword, kCommandProgress);
        m_nPassword = -1; // the manager keeps no password once it has been handed on
    }
    m_bButtonClicked = false;
}

void AssistantManager::sendDelayValue()
{
    vSendPassword(QStringLiteral("PasswordEntry"), false, m_oPassEntryTimer);
}

void AssistantManager::sendDelayValuePassChanged()
{
    vSendPassword(QStringLiteral("PasswordChange"), true, m_oPassChangeTimer);
}

void AssistantManager::onButtonClicked()
{
    m_bButtonClicked = true;
}

void AssistantManager::vSpinValueChanged(int value)
{
    if (!bUnlocked())
        return;
    m_nReducedResolution = value;
    m_oSpinTimer.start();
}

void AssistantManager::sendDelayValueSpin()
{
    m_oSpinTimer.stop();
    if (!m_bButtonClicked)
        emit onEmitSignal(QStringLiteral("ReducedResolutionVal"), m_nReducedResolution, kGroupProgress);
    m_bButtonClicked = false;
}

void AssistantManager::onSignalStrenghtButton()
{
    emit onEmitSignal(QStringLiteral("SignalStrenght"), 1, kCommandProgress);
}

void AssistantManager::vSetSignalStrength(int level)
{
    if (!m_poSignal)
        return;
    m_poSignal->setBackgroundColor(kWhite);
    m_poSignal->setBackgroundColor1(kWhite);
    m_poSignal->setBackgroundColor2(kWhite);
    m_poSignal->setBackgroundColor3(kWhite);
    if (level < 1 || level > 4)
        return;
    m_poSignal->setBackgroundColor3(kLit);
    if (level >= 2)
        m_poSignal->setBackgroundColor1(kLit);
    if (level >= 3)
        m_poSignal->setBackgroundColor(kLit);
    if (level >= 4)
        m_poSignal->setBackgroundColor2(kLit);
}

} // namespace CorvelSensorPlugin
