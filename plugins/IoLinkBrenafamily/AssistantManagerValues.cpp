// The assistant's device values: shown, checked and sent, and its reset view, save and cancel.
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

// ---------------------------------------------------------------------------------------------
// Device values

void AssistantManager::setDeviceValues(const QVariantMap& values, bool teachRunning, bool connected, int deviceState)
{
    m_oValues = values;
    m_bTeachRunning = teachRunning;
    m_bConnected = connected;
    m_nDeviceState = deviceState;
    m_bButtonClicked = false;
    if (poSwitchNamed(m_oOperatingSwitches, kCascading) && m_oValues.value(kCascading).toBool()) {
        vConnectElementSignals(false);
        vApplyDependency(kCascading, true);
        const int custom = m_oValues.value(QStringLiteral("MutingCustom")).toInt();
        if (m_bMutingAvailable && custom > 0) {
            vSelect(m_oMutingButtons, custom);
            m_oValues.insert(QStringLiteral("Muting"), custom);
        }
        vConnectElementSignals(true);
    }
}

void AssistantManager::vSetDeviceState(int state)
{
    m_nDeviceState = state;
}

void AssistantManager::update()
{
    if (!bCurrentInList())
        return;
    vConnectElementSignals(false);
    for (SwitchComponent* element : qAsConst(m_oOperatingSwitches))
        element->setStatus(m_oValues.value(element->objectName()).toBool());
    for (const Group& group : oGroups()) {
        if ((group.rows == &m_oMutingButtons && !m_bMutingAvailable) ||
            (group.rows == &m_oBlankingButtons && !m_bBlankingAvailable))
            continue;
        vSelect(*group.rows, m_oValues.value(group.id).toInt());
    }
    if (m_bBlankingAvailable && m_oRevision != QLatin1String("A")) {
        const bool reduced = m_oValues.value(QStringLiteral("Mode")).toInt() == 1;
        vUpdateReducedResolutionPage(reduced && bUnlocked());
        vEmitPageContent();
    }
    for (SwitchComponent* element : qAsConst(m_oMutingModeSwitches))
        element->setStatus(m_oValues.value(element->objectName()).toBool());
    if (m_poTeachButtons)
        m_poTeachButtons->setSelected(m_bTeachRunning ? 0 : 1);
    vUpdateTeachPage();
    vConnectElementSignals(true);
}

void AssistantManager::vUpdateMutingPage()
{
    if (!m_bMutingAvailable)
        return;
    const int muting = m_oValues.value(QStringLiteral("Muting")).toInt();
    vConnectElementSignals(false);
    if (muting <= 0) {
        vTakePage(m_poMutingModePage);
        vEmitPageContent();
    } else {
        vRebuildMutingModePage(muting);
    }
    vConnectElementSignals(true);
}

void AssistantManager::vUpdateMenuPages()
{
    vConnectElementSignals(false);
    m_oMenuStates.clear();
    for (const QString& id : {kExpertSignal, kExpertLamp, kExpertMicroSd, kExpertPassword})
        m_oMenuStates.insert(id, bStatus(m_oExpertSwitches, id));
    const auto rebuildHelperPage = [this] {
        if (!m_poHelperPage)
            return;
        vDeletePage(m_poHelperPage);
        m_poHelperPage = poBuildHelperPage();
        vInsertPage(m_poHelperPage, 2);
        translate();
    };
    if (m_bBlankingAvailable) {
        m_oMenuStates.insert(kHelperBlanking, bStatus(m_oHelperSwitches, kHelperBlanking));
    } else if (m_poBlankingPage || m_poReducedResolutionPage || poSwitchNamed(m_oHelperSwitches, kHelperBlanking)) {
        vTakePage(m_poBlankingPage);
        vTakePage(m_poReducedResolutionPage);
        vEmitPageContent();
        if (poSwitchNamed(m_oHelperSwitches, kHelperBlanking))
            rebuildHelperPage();
    }
    if (m_bMutingAvailable && poSwitchNamed(m_oHelperSwitches, kHelperMuting)) {
        m_oMenuStates.insert(kHelperMuting, bStatus(m_oHelperSwitches, kHelperMuting));
    } else if (m_bMutingAvailable) {
        if (!m_poMutingPage)
            m_poMutingPage = poBuildMutingPage();
        vEmitPageContent();
        rebuildHelperPage();
        m_oMenuStates.insert(kHelperMuting, bStatus(m_oHelperSwitches, kHelperMuting));
    } else if (m_poMutingPage) {
        vTakePage(m_poMutingModePage);
        vTakePage(m_poMutingPage);
        vEmitPageContent();
        rebuildHelperPage();
    }
    m_oMenuStates.insert(kHelperOperating, bStatus(m_oHelperSwitches, kHelperOperating));
    m_oMenuStates.insert(kHelperDisplay, bStatus(m_oHelperSwitches, kHelperDisplay));
    m_oMenuStates.insert(kHelperExpert, bStatus(m_oHelperSwitches, kHelperExpert));
    if (m_bMutingAvailable) {
        if (m_oValues.value(kCascading).toInt() == 1) {
            const QVariant muting = m_oValues.value(QStringLiteral("Muting"));
            vApplyDependency(QStringLiteral("Muting"), muting);
            if (muting.toInt() == 0) {
                vTakePage(m_poMutingModePage);
                vEmitPageContent();
            }
        } else {
            vApplyDependency(kCascading, false);
        }
    }
    vUpdateTeachPage();
    // What a device learnt to lack after the pages were built leaves them.
    SwitchComponent* cascading = poSwitchNamed(m_oOperatingSwitches, kCascading);
    if (!m_bCascadingAvailable && cascading && m_oOperatingSwitches.indexOf(cascading) > 0 &&
        m_oOperatingSwitches.size() > 2) {
        m_oOperatingSwitches.removeAll(cascading);
        if (m_poOperatingFunctionPage)
            m_poOperatingFunctionPage->removeElements(QObjectList{cascading});
        vEmitPageContent();
    }
    if (!m_bLampAvailable && m_oExpertSwitches.size() >= 3) {
        const QList<QPair<QString, int>> absent{{kExpertLamp, 1}, {kExpertMicroSd, 3}};
        for (const auto& entry : absent) {
            SwitchComponent* element = poSwitchNamed(m_oExpertSwitches, entry.first);
            if (!element)
                continue;
            m_oExpertSwitches.removeAll(element);
            if (m_poExpertMenuPage)
                m_poExpertMenuPage->removeElements(QObjectList{element, m_oExpertSeparators.at(entry.second)});
        }
        vEmitPageContent();
    }
    if (!m_bDisplayAvailable && m_poDisplayPage) {
        vDeletePage(m_poDisplayPage);
        vEmitPageContent();
    }
    vConnectElementSignals(true);
}

void AssistantManager::vRestorePageSelections(Page* page)
{
    if (!page)
        return;
    if (page == m_poOperatingFunctionPage && bCurrentInList()) {
        for (SwitchComponent* element : qAsConst(m_oOperatingSwitches))
            element->setStatus(m_oValues.value(element->objectName()).toBool());
    }
    for (const Group& group : oGroups()) {
        if (page != *group.page || (group.rows == &m_oMutingButtons && !m_bMutingAvailable))
            continue;
        vSelect(*group.rows, m_oValues.value(group.id).toInt());
    }
    if (page == m_poMutingModePage) {
        for (SwitchComponent* element : qAsConst(m_oMutingModeSwitches))
            element->setStatus(m_oValues.value(element->objectName()).toBool());
    }
    if (page == m_poBlankingPage || page == m_poMutingModePage)
        vUpdateTeachPage();
    if (page == m_poTeachPage && m_poTeachButtons)
        m_poTeachButtons->setSelected(m_bTeachRunning ? 0 : 1);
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
    SwitchComponent* cascading = poSwitchNamed(m_oOperatingSwitches, kCascading);
    const auto cascadingDependencies = [&] {
        if (!cascading || !cascading->status())
            return;
        vApplyDependency(kCascading, true);
        if (m_bMutingAvailable)
            vApplyDependency(QStringLiteral("Muting"), m_oValues.value(QStringLiteral("Muting")));
    };
    QVariantMap differences;
    const auto compareSwitches = [&](const Switches& list) {
        for (SwitchComponent* element : list) {
            const QVariant stored = m_oValues.value(element->objectName());
            if (element->status() != stored.toBool())
                differences.insert(element->objectName(), stored);
        }
    };
    // The teach page only confirms: its buttons stay cleared.
    bool restore = page != m_poTeachPage;
    if (page == m_poOperatingFunctionPage) {
        compareSwitches(m_oOperatingSwitches);
        cascadingDependencies();
    } else if (page == m_poReducedResolutionPage) {
        differences.insert(QStringLiteral("ReducedResolutionVal"), m_oValues.value(QStringLiteral("ReducedResolutionVal")));
    } else if (page == m_poMutingModePage) {
        compareSwitches(m_oMutingModeSwitches);
    } else if (page == m_poExpertMenuPage) {
        restore = false;
        // Switch changes run the expert-menu handler, which takes or puts back the expert pages.
        vConnectElementSignals(true);
        for (const QString& id : {kExpertSignal, kExpertLamp, kExpertMicroSd, kExpertPassword}) {
            if (SwitchComponent* element = poSwitchNamed(m_oExpertSwitches, id))
                element->setStatus(m_oMenuStates.value(id, element->status()));
        }
        vConnectElementSignals(false);
    } else if (page == m_poHelperPage) {
        restore = false;
        for (SwitchComponent* element : qAsConst(m_oHelperSwitches)) {
            const bool stored = m_oMenuStates.value(element->objectName(), element->status());
            if (element->status() == stored)
                continue;
            element->setStatus(stored);
            vHelperSwitched(element, stored, true);
        }
        emit updatePageContent(2);
    }
    for (const Group& group : oGroups()) {
        if (page != *group.page)
            continue;
        const QVariant stored = m_oValues.value(group.id);
        if (nSelected(*group.rows) != stored.toInt())
            differences.insert(group.id, stored);
    }
    if (restore)
        vRestorePageSelections(page);
    if (page == m_poMutingPage) {
        const int stored = m_oValues.value(QStringLiteral("Muting")).toInt();
        if (stored > 0) {
            vRebuildMutingModePage(stored);
            vSyncMutingModeSwitches(false);
        } else {
            vTakePage(m_poMutingModePage);
            vEmitPageContent();
        }
        cascadingDependencies();
    }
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

} // namespace CorvelSensorPlugin
