// The assistant's selections on its pages, and its helper and expert menu.
#include "AssistantManager.h"
#include "AssistantManagerParts.h"

#include "utils/assistant/BoxComponent.h"
#include "utils/assistant/ButtonComponent.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/CheckBoxComponent.h"
#include "utils/assistant/DescriptionElement.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SignalComponent.h"
#include "utils/assistant/SpacerElement.h"
#include "utils/assistant/SpinBoxComponent.h"
#include "utils/assistant/SwitchComponent.h"
#include "utils/assistant/TitleComponent.h"

#include <QDebug>
#include <QScopedValueRollback>

namespace CorvelSensorPlugin {

using namespace Assistant;

namespace {

constexpr int kUnlocked = 2;
constexpr int kMutingProgress = 140;

const QString kRestartInhibit = QStringLiteral("Wiederanlaufsperre");
const QString kPartialMuting = QStringLiteral("PartiellesMuting");
const QString kFullMutingEnable = QStringLiteral("FullMutingEnable");

} // namespace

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
    wire(m_poReducedResolution, &CheckBoxComponent::spinValueChanged, &AssistantManager::vSpinValueChanged);
    wire(m_poTeachButtons, &ButtonsComponent::selectedChanged, &AssistantManager::onTeachSelectionChanged);
    for (SwitchComponent* element : qAsConst(m_oOperatingSwitches))
        wire(element, &SwitchComponent::statusChanged, &AssistantManager::onOperatingFunctionsChanged);
    for (SwitchComponent* element : qAsConst(m_oHelperSwitches))
        wire(element, &SwitchComponent::statusChanged, &AssistantManager::onHelperChanged);
    for (const Group& group : oGroups()) {
        for (ButtonsComponent* button : qAsConst(*group.rows))
            wire(button, &ButtonsComponent::selectedChanged, &AssistantManager::onButtonsSelectionChanged);
    }
    if (m_bMutingAvailable) {
        for (SwitchComponent* element : qAsConst(m_oMutingModeSwitches))
            wire(element, &SwitchComponent::statusChanged, &AssistantManager::onMutingFunctionsChanged);
    }
}

QList<AssistantManager::Group> AssistantManager::oGroups()
{
    return {{QStringLiteral("Muting"), &m_oMutingButtons, &m_poMutingPage},
            {QStringLiteral("Mode"), &m_oBlankingButtons, &m_poBlankingPage},
            {QStringLiteral("DisplayMode"), &m_oDisplayButtons, &m_poDisplayPage},
            {kSignalOutput, &m_oSignalOutputButtons, &m_poSignalOutputPage},
            {QStringLiteral("Leuchtmelder"), &m_oLightButtons, &m_poLightPage},
            {QStringLiteral("microSD"), &m_oMicroSdButtons, &m_poMicroSdPage}};
}

AssistantManager::Group AssistantManager::oGroup(const QString& id)
{
    for (const Group& group : oGroups()) {
        if (group.id == id)
            return group;
    }
    return Group{QString(), nullptr, nullptr};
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

SwitchComponent* AssistantManager::poSwitchNamed(const Switches& list, const QString& id) const
{
    for (SwitchComponent* element : list) {
        if (element->objectName() == id)
            return element;
    }
    return nullptr;
}

bool AssistantManager::bStatus(const Switches& list, const QString& id) const
{
    SwitchComponent* element = poSwitchNamed(list, id);
    return element && element->status();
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
    vConnectElementSignals(false);
    if (prefix.contains(QLatin1String("Muting")) && prefix.size() < 7) {
        vSelect(m_oMutingButtons, k);
        if (k > 0) {
            if (bUnlocked()) {
                vRebuildMutingModePage(k);
                vSyncMutingModeSwitches(true);
                vApplyDependency(prefix, k);
            }
        } else {
            vTakePage(m_poMutingModePage);
            vEmitPageContent();
        }
    } else if (prefix.contains(QLatin1String("Mode")) && prefix.size() < 5) {
        vSelect(m_oBlankingButtons, k);
        if (m_bMutingAvailable && m_poMutingModePage) {
            for (const QString& id : {kPartialMuting, kFullMutingEnable}) {
                if (SwitchComponent* element = poSwitchNamed(m_oMutingModeSwitches, id))
                    element->setStatus(false);
            }
        }
        vUpdateTeachPage();
    } else if (const Group group = oGroup(prefix); group.rows) {
        vSelect(*group.rows, k);
    }
    vConnectElementSignals(true);
    if (!prefix.isEmpty())
        emit onEmitSignal(prefix, k, kGroupProgress);
}

void AssistantManager::onTeachSelectionChanged(uchar index)
{
    disconnect(m_poTeachButtons, &ButtonsComponent::selectedChanged, this, &AssistantManager::onTeachSelectionChanged);
    if (index == 3)
        m_poTeachValueBox->setButtonText(QString());
    emit onEmitSignal(QStringLiteral("TeachIn"), int(index), kCommandProgress);
    connect(m_poTeachButtons, &ButtonsComponent::selectedChanged, this, &AssistantManager::onTeachSelectionChanged,
            Qt::UniqueConnection);
}

void AssistantManager::vUpdateTeachValue(int value, bool)
{
    if (m_poTeachPage && m_oContent.contains(m_poTeachPage))
        m_poTeachValueBox->setButtonText(QString::number(value));
}

void AssistantManager::onOperatingFunctionsChanged(bool on)
{
    const QString id = sender() ? sender()->objectName() : QString();
    if (id.isEmpty())
        return;
    emit onEmitSignal(id, on, id == kCascading ? 220 : 150);
    vConnectElementSignals(false);
    vApplyDependency(id, on);
    vConnectElementSignals(true);
}

void AssistantManager::onMutingFunctionsChanged(bool on)
{
    auto* element = qobject_cast<SwitchComponent*>(sender());
    if (!element || m_bSyncingMutingModes)
        return;
    const QString id = element->objectName();
    vConnectElementSignals(false);
    if ((id == kPartialMuting || id == kFullMutingEnable) && m_bBlankingAvailable && nSelected(m_oBlankingButtons) > 0) {
        // Partial muting and blanking exclude each other.
        element->setStatus(false);
    } else {
        emit onEmitSignal(id, on, kMutingProgress);
        vUpdateTeachPage();
    }
    vConnectElementSignals(true);
}

void AssistantManager::vApplyDependency(const QString& id, const QVariant& value)
{
    if (!m_bMutingAvailable)
        return;
    SwitchComponent* cascading = poSwitchNamed(m_oOperatingSwitches, kCascading);
    if (id == kRestartInhibit && !value.toBool()) {
        // Muting needs the restart inhibit.
        m_oValues.insert(QStringLiteral("Muting"), 0);
        vSelect(m_oMutingButtons, 0);
        vRestorePageSelections(m_poMutingPage);
        if (bUnlocked()) {
            vTakePage(m_poMutingModePage);
            for (const QString& mode : qAsConst(m_oMutingModeIds))
                m_oValues.insert(mode, 0);
            vRestorePageSelections(m_poMutingModePage);
            vEmitPageContent();
        }
    } else if (id == QLatin1String("Muting")) {
        m_oValues.insert(kRestartInhibit, true);
        if (SwitchComponent* restart = poSwitchNamed(m_oOperatingSwitches, kRestartInhibit))
            restart->setStatus(true);
        if (cascading && cascading->status())
            vSetCascadeMutingSwitchesHidden(value.toInt() != 0);
    } else if (id == kCascading) {
        // Cascaded curtains know no 4-sensor muting.
        if (m_poMutingPage && m_oMutingButtons.size() >= 5) {
            const QObjectList fourSensor{m_oMutingButtons.at(3), m_oMutingButtons.at(4)};
            if (value.toBool())
                m_poMutingPage->removeElements(fourSensor);
            else
                m_poMutingPage->appendElements(fourSensor);
        }
        const int selected = nSelected(m_oMutingButtons);
        if (selected != 3 && selected != 4) {
            vSetCascadeMutingSwitchesHidden(value.toBool());
        } else if (value.toBool()) {
            vSelect(m_oMutingButtons, 0);
            if (bUnlocked()) {
                vTakePage(m_poMutingModePage);
                vEmitPageContent();
            }
        }
    }
}

void AssistantManager::vSetCascadeMutingSwitchesHidden(bool hidden)
{
    if (!m_bMutingAvailable || !m_poMutingModePage)
        return;
    QObjectList switches;
    for (const QString& id : oTexts({"Bandstopp", "MutingEnable", "FullMutingEnable"})) {
        if (SwitchComponent* element = poSwitchNamed(m_oMutingModeSwitches, id))
            switches << element;
    }
    if (hidden)
        m_poMutingModePage->removeElements(switches);
    else
        m_poMutingModePage->appendElements(switches);
}

void AssistantManager::vRebuildMutingModePage(int mutingType)
{
    vDeletePage(m_poMutingModePage);
    m_poMutingModePage = poBuildMutingModePage(mutingType);
    if (m_poMutingModePage && m_oContent.contains(m_poMutingPage)) {
        vInsertPage(m_poMutingModePage, int(m_oContent.indexOf(m_poMutingPage)) + 1);
        translate();
    }
    vSyncMutingModeSwitches(false);
    vEmitPageContent();
}

void AssistantManager::vSyncMutingModeSwitches(bool reset)
{
    if (!bCurrentInList())
        return;
    // A switch built with its page is connected at once; setting it here sends nothing.
    const QScopedValueRollback<bool> syncing(m_bSyncingMutingModes, true);
    for (int i = 0; i < m_oMutingModeIds.size() && i < m_oMutingModeSwitches.size(); ++i) {
        const QString& id = m_oMutingModeIds.at(i);
        if (reset) {
            m_oValues.insert(id, 0);
            m_oMutingModeSwitches.at(i)->setStatus(false);
        } else {
            m_oMutingModeSwitches.at(i)->setStatus(m_oValues.value(id).toBool());
        }
    }
}

void AssistantManager::vUpdateReducedResolutionPage(bool insert)
{
    if (!insert) {
        vTakePage(m_poReducedResolutionPage);
        return;
    }
    if (!m_poReducedResolutionPage) {
        m_poReducedResolutionPage = poBuildReducedResolutionPage();
        if (m_nSensorNumber >= 611 && m_nSensorNumber <= 622)
            m_poReducedResolution->setSpinTo(4);
        else if (m_nSensorNumber >= 631 && m_nSensorNumber <= 642)
            m_poReducedResolution->setSpinTo(8);
    }
    m_poReducedResolution->setSpinValue(m_oValues.value(QStringLiteral("ReducedResolutionVal")).toInt());
    if (!m_oContent.contains(m_poReducedResolutionPage) && m_oContent.contains(m_poBlankingPage)) {
        vInsertPage(m_poReducedResolutionPage, int(m_oContent.indexOf(m_poBlankingPage)) + 1);
        translate();
    }
}

void AssistantManager::vUpdateTeachPage()
{
    // The teach and reduced-resolution pages are built once and then only taken out and put back.
    QString text;
    if (bUnlocked()) {
        const bool partial = m_bMutingAvailable && m_poMutingModePage && bStatus(m_oMutingModeSwitches, kPartialMuting);
        const QString partialText = QStringLiteral("Teach - in value - Partial muting ");
        if (m_bBlankingAvailable) {
            const int mode = qMax(0, nSelected(m_oBlankingButtons));
            static const QStringList texts{QString(), QStringLiteral("Teach - in value - Reduced resolution"),
                                           QStringLiteral("Teach - in value - Fix blanking"),
                                           QStringLiteral("Teach-in value - Fix blanking with edge tolerance"),
                                           QStringLiteral("Teach-in value - Floating blanking")};
            vUpdateReducedResolutionPage(mode == 1 && m_oRevision != QLatin1String("A"));
            text = mode > 0 ? texts.value(mode) : partial ? partialText : QString();
        } else if (partial) {
            text = partialText;
        }
    }
    vTakePage(m_poTeachPage);
    if (!text.isEmpty()) {
        m_poTeachValueText->setDescription(text);
        if (!m_poTeachPage) {
            vConnectElementSignals(false);
            m_poTeachPage = poBuildTeachPage();
        }
        vInsertPage(m_poTeachPage, int(m_oContent.size()) - 1);
        translate();
    }
    vEmitPageContent();
}

// ---------------------------------------------------------------------------------------------
// Helper and expert menu

void AssistantManager::vShowPage(Page*& page, int index, const std::function<Page*()>& build)
{
    vTakePage(page);
    if (!page)
        page = build();
    vInsertPage(page, index);
    translate();
}

void AssistantManager::vTakeGroupPage(const QString& id)
{
    const Group group = oGroup(id);
    if (!group.rows)
        return;
    vTakePage(*group.page);
    const int selected = nSelected(*group.rows);
    if (selected >= 0)
        m_oValues.insert(id, selected);
}

void AssistantManager::onHelperChanged(bool on)
{
    auto* element = qobject_cast<SwitchComponent*>(sender());
    if (!element)
        return;
    vConnectElementSignals(false);
    vHelperSwitched(element, on, false);
    vConnectElementSignals(true);
    emit updatePageContent(2);
}

// Pages follow a helper switch. From Reset View the pages go to the places that page assigns them.
void AssistantManager::vHelperSwitched(SwitchComponent* element, bool on, bool fromReset)
{
    const int c = m_nCurrentPageIndex;
    const QString id = element->objectName();
    const int o = bStatus(m_oHelperSwitches, kHelperOperating) ? 1 : 0;
    int m = 0;
    if (m_bMutingAvailable && bStatus(m_oHelperSwitches, kHelperMuting))
        m = nSelected(m_oMutingButtons) > 0 ? 2 : 1;
    const int b = m_bBlankingAvailable && bStatus(m_oHelperSwitches, kHelperBlanking) ? 1 : 0;
    const int d = m_bDisplayAvailable && bStatus(m_oHelperSwitches, kHelperDisplay) ? 1 : 0;
    if (id == kHelperOperating) {
        if (on) {
            if (!fromReset)
                vDeletePage(m_poOperatingFunctionPage);
            vShowPage(m_poOperatingFunctionPage, fromReset ? c + 2 : 3,
                      [this] { return poBuildOperatingFunctionPage(); });
        } else {
            for (SwitchComponent* operating : qAsConst(m_oOperatingSwitches))
                m_oValues.insert(operating->objectName(), operating->status());
            vTakePage(m_poOperatingFunctionPage);
        }
        vRestorePageSelections(m_poOperatingFunctionPage);
    } else if (id == kHelperMuting) {
        if (on) {
            vShowPage(m_poMutingPage, fromReset ? c + 1 : c + 1 + o, [this] { return poBuildMutingPage(); });
            vUpdateMutingPage();
            vSyncMutingModeSwitches(false);
            if (SwitchComponent* cascading = poSwitchNamed(m_oOperatingSwitches, kCascading))
                vApplyDependency(kCascading, cascading->status());
        } else {
            vTakeGroupPage(QStringLiteral("Muting"));
            vTakePage(m_poMutingModePage);
            for (SwitchComponent* mode : qAsConst(m_oMutingModeSwitches))
                m_oValues.insert(mode->objectName(), mode->status());
            vRestorePageSelections(m_poMutingModePage);
        }
        vRestorePageSelections(m_poMutingPage);
    } else if (id == kHelperBlanking) {
        if (on)
            vShowPage(m_poBlankingPage, fromReset ? c + 2 : c + 1 + o + m, [this] { return poBuildBlankingPage(); });
        else
            vTakeGroupPage(QStringLiteral("Mode"));
        vRestorePageSelections(m_poBlankingPage);
    } else if (id == kHelperDisplay) {
        if (on)
            vShowPage(m_poDisplayPage, fromReset ? c + 2 : c + 1 + o + m + b, [this] { return poBuildDisplayPage(); });
        else
            vTakeGroupPage(QStringLiteral("DisplayMode"));
        vRestorePageSelections(m_poDisplayPage);
    } else if (id == kHelperExpert) {
        if (on) {
            vShowPage(m_poExpertMenuPage, fromReset ? int(m_oContent.size()) - 2 : c + 1 + o + m + b + d,
                      [this] { return poBuildExpertMenuPage(); });
        } else {
            vTakePage(m_poPasswordChangePage);
            vTakeGroupPage(QStringLiteral("Leuchtmelder"));
            vTakeGroupPage(QStringLiteral("microSD"));
            vTakeGroupPage(kSignalOutput);
            // The expert switches stay connected: each one switched off records its own page.
            for (const QString& expert : {kExpertSignal, kExpertLamp, kExpertMicroSd, kExpertPassword}) {
                if (SwitchComponent* element = poSwitchNamed(m_oExpertSwitches, expert))
                    element->setStatus(false);
            }
            vTakePage(m_poExpertMenuPage);
        }
    }
}

void AssistantManager::onExpertMenuChanged(bool on)
{
    auto* element = qobject_cast<SwitchComponent*>(sender());
    if (!element)
        return;
    const QString id = element->objectName();
    const int c = m_nCurrentPageIndex;
    if (id == kExpertReset) {
        if (on) {
            emit onEmitSignal(QStringLiteral("Reset"), true, kMutingProgress);
            element->setStatus(false);
        }
        return;
    }
    const int s = bStatus(m_oExpertSwitches, kExpertSignal) ? 1 : 0;
    const int l = bStatus(m_oExpertSwitches, kExpertLamp) ? 1 : 0;
    const int sd = bStatus(m_oExpertSwitches, kExpertMicroSd) ? 1 : 0;
    vConnectElementSignals(false);
    Page* restored = nullptr;
    if (id == kExpertSignal) {
        if (on)
            vShowPage(m_poSignalOutputPage, c + 1, [this] { return poBuildSignalOutputPage(); });
        else
            vTakeGroupPage(kSignalOutput);
        restored = m_poSignalOutputPage;
    } else if (id == kExpertLamp) {
        if (on)
            vShowPage(m_poLightPage, c + 1 + s, [this] { return poBuildLightPage(); });
        else
            vTakeGroupPage(QStringLiteral("Leuchtmelder"));
        restored = m_poLightPage;
    } else if (id == kExpertMicroSd) {
        if (on)
            vShowPage(m_poMicroSdPage, c + 1 + s + l, [this] { return poBuildMicroSdPage(); });
        else
            vTakeGroupPage(QStringLiteral("microSD"));
        restored = m_poMicroSdPage;
    } else if (id == kExpertPassword) {
        if (on)
            vShowPage(m_poPasswordChangePage, c + 1 + s + l + sd, [this] { return poBuildPasswordPage(true); });
        else
            vTakePage(m_poPasswordChangePage);
        restored = m_poPasswordChangePage;
    }
    vRestorePageSelections(restored);
    vConnectElementSignals(true);
    emit updatePageContent(c);
}

} // namespace CorvelSensorPlugin
