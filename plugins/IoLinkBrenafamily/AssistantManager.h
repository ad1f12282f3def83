#pragma once

#include "utils/assistant/AbstractManager.h"

#include <QMap>
#include <QTimer>
#include <QVariant>

#include <functional>

namespace Assistant {
class BoxComponent;
class ButtonsComponent;
class CheckBoxComponent;
class DescriptionElement;
class Element;
class Page;
class SignalComponent;
class SpacerElement;
class SpinBoxComponent;
class SwitchComponent;
} // namespace Assistant

namespace CorvelSensorPlugin {

// The light curtain's setup assistant: its pages follow the device variant and the user's choices;
// every choice goes to the window at once through onEmitSignal (parameter id or command word, value,
// length of the window's progress pop-up). m_oValues is the device image of the last read; a choice
// is recorded there only when its page is taken out of the list.
class AssistantManager : public Assistant::AbstractManager
{
    Q_OBJECT

public:
    AssistantManager();
    ~AssistantManager() override;

    // Decides which features the device has (muting, blanking, cascading, display, memory card, lamp).
    void setDeviceVariant(const QString& familyCode, const QString& variant, bool variantRead, int sensorNumber,
                          const QString& revision);
    bool buildPages() override;
    // Takes over the device image of the last read and the window's state.
    void setDeviceValues(const QVariantMap& values, bool teachRunning, bool connected, int deviceState);
    void update() override;
    // The muting-settings page after a read: rebuilt for the stored muting type, or taken out.
    void vUpdateMutingPage();
    // The pages after a read: remembers the menu switches, drops what the device lacks.
    void vUpdateMenuPages();
    void vSetDeviceState(int state);
    // Lights the lamps of the signal-strength page for level 1..4; any other level leaves them white.
    void vSetSignalStrength(int level);

    // The page of the given key in the current page list, or null.
    Assistant::Page* poListedPage(const QString& key) const;
    QStringList oPageKeys() const;
    QVariantMap oValues() const;

    // The parameter ids whose device values the assistant shows.
    static QStringList oDeviceValueIds();
    // The tree's "Signalausgang" of a "Tolvo_BASIC" device lacks the muting-enable choice 3: the
    // assistant always counts with it, the tree without it.
    static QVariant oTreeToAssistant(const QString& variant, const QString& id, const QVariant& treeValue);
    static QVariant oAssistantToTree(const QString& variant, const QString& id, const QVariant& assistantValue);
    // The contactor monitoring is "Schutzkontrolle" on the assistant's pages and "EdmEnable" in
    // the catalogue; every other parameter has one id on both sides.
    static QString oTreeId(const QString& assistantId);
    static QString oAssistantId(const QString& treeId);

signals:
    void onEmitSignal(QString name, QVariant value, int nProgress);
    void onEmitResetValSignal(QVariantMap values);
    void updatePageContent(int page);
    void vSignalUpdateScrollArea(int height);

public slots:
    void onButtonsSelectionChanged(uchar selected);
    // Start (0) or stop (1) of a teach-in chosen on the teach page.
    void onTeachSelectionChanged(uchar index);
    void onOperatingFunctionsChanged(bool on);
    void onMutingFunctionsChanged(bool on);
    void onHelperChanged(bool on);
    void onExpertMenuChanged(bool on);
    void onButtonClicked();
    // The teach value the window measured, shown on the teach page.
    void vUpdateTeachValue(int value, bool start);
    void resetView() override;
    void resetViewClose() override;
    void sendDelayValue();
    void sendDelayValueSpin();
    void sendDelayValuePassChanged();
    void vFinishPassEntered(const QString& text);
    void vFinishPassChanged(const QString& text);
    void vSpinValueChanged(int value);
    void vSpinValueChangedFloating(int value);
    void onSignalStrenghtButton();
    void setCurrentPageIndex(uchar index) override;

private:
    using Buttons = QList<Assistant::ButtonsComponent*>;
    using Switches = QList<Assistant::SwitchComponent*>;
    // A choice among values: its button rows (row i = value i) and the page that shows them.
    struct Group
    {
        QString id;
        Buttons* rows;
        Assistant::Page** page;
    };

    Assistant::Page* poNewPage(const QString& key, const QObjectList& elements);
    QObjectList oHead(int top, const QString& title, int gap, const QString& question, int after);
    QObjectList oButtonRows(Buttons& rows, const QString& id, const QStringList& names, const QStringList& help,
                            int spacing, int skip = -1);
    Assistant::SwitchComponent* poSwitch(const QString& id, bool status, const QString& help, const QString& text);
    Assistant::Page* poBuildPasswordPage(bool change);
    Assistant::Page* poBuildSignalStrengthPage();
    Assistant::Page* poBuildHelperPage();
    Assistant::Page* poBuildOperatingFunctionPage();
    Assistant::Page* poBuildMutingPage();
    Assistant::Page* poBuildBlankingPage();
    Assistant::Page* poBuildDisplayPage();
    Assistant::Page* poBuildExpertMenuPage();
    Assistant::Page* poBuildMutingModePage(int mutingType);
    Assistant::Page* poBuildSignalOutputPage();
    Assistant::Page* poBuildLightPage();
    Assistant::Page* poBuildMicroSdPage();
    Assistant::Page* poBuildReducedResolutionPage();
    Assistant::Page* poBuildTeachPage();

    void vConnectElementSignals(bool connect);
    QList<Group> oGroups();
    Group oGroup(const QString& id);
    static void vSelect(const Buttons& group, int index);
    static int nSelected(const Buttons& group);
    Assistant::SwitchComponent* poSwitchNamed(const Switches& list, const QString& id) const;
    bool bStatus(const Switches& list, const QString& id) const;
    bool bCurrentInList() const;

    void vInsertPage(Assistant::Page* page, int index);
    void vTakePage(Assistant::Page* page);
    // Takes the page out, deletes it with the elements that are its own and clears the reference.
    void vDeletePage(Assistant::Page*& page);
    void vEmitPageContent();
    void vRestorePageSelections(Assistant::Page* page);
    void vApplyDependency(const QString& id, const QVariant& value);
    void vSetCascadeMutingSwitchesHidden(bool hidden);
    void vRebuildMutingModePage(int mutingType);
    void vSyncMutingModeSwitches(bool reset);
    void vUpdateTeachPage();
    void vUpdateReducedResolutionPage(bool insert);
    // Takes a page out and records its choice in m_oValues.
    void vTakeGroupPage(const QString& id);
    // Puts a page at index, building it first when it is missing.
    void vShowPage(Assistant::Page*& page, int index, const std::function<Assistant::Page*()>& build);
    void vHelperSwitched(Assistant::SwitchComponent* element, bool on, bool fromReset);
    void vSendPassword(const QString& name, bool wantUnlocked, QTimer& timer);
    bool bUnlocked() const;

    QVariantMap m_oValues;
    QMap<QString, bool> m_oMenuStates;
    QString m_oVariant = QStringLiteral("Tolvo_BASIC");
    QString m_oFamilyCode;
    QString m_oRevision = QStringLiteral("A");
    int m_nSensorNumber = 0;
    bool m_bMutingAvailable = false;
    bool m_bBlankingAvailable = false;
    bool m_bCascadingAvailable = true;
    bool m_bDisplayAvailable = true;
    bool m_bMicroSdAvailable = true;
    bool m_bLampAvailable = true;
    bool m_bTeachRunning = false;
    bool m_bConnected = false;
    bool m_bButtonClicked = false;
    // The muting-mode switches are being set to the values: their changes are no user's choice.
    bool m_bSyncingMutingModes = false;
    int m_nDeviceState = -1;
    int m_nPassword = -1;
    int m_nReducedResolution = 0;
    QTimer m_oPassEntryTimer;
    QTimer m_oPassChangeTimer;
    QTimer m_oSpinTimer;

    Assistant::SpacerElement* m_poSpacer20 = nullptr;
    Assistant::SpacerElement* m_poSpacer30 = nullptr;
    Assistant::Element* m_poSeparator = nullptr;
    QList<Assistant::Element*> m_oExpertSeparators;
    QList<Assistant::Element*> m_oMutingModeSeparators;
    Assistant::DescriptionElement* m_poTeachValueText = nullptr;

    Assistant::Page* m_poPasswordEntryPage = nullptr;
    Assistant::Page* m_poSignalStrengthPage = nullptr;
    Assistant::Page* m_poHelperPage = nullptr;
    Assistant::Page* m_poOperatingFunctionPage = nullptr;
    Assistant::Page* m_poMutingPage = nullptr;
    Assistant::Page* m_poBlankingPage = nullptr;
    Assistant::Page* m_poDisplayPage = nullptr;
    Assistant::Page* m_poExpertMenuPage = nullptr;
    Assistant::Page* m_poMutingModePage = nullptr;
    Assistant::Page* m_poSignalOutputPage = nullptr;
    Assistant::Page* m_poLightPage = nullptr;
    Assistant::Page* m_poMicroSdPage = nullptr;
    Assistant::Page* m_poPasswordChangePage = nullptr;
    Assistant::Page* m_poTeachPage = nullptr;
    Assistant::Page* m_poReducedResolutionPage = nullptr;

    Assistant::SpinBoxComponent* m_poPasswordEntry = nullptr;
    Assistant::SpinBoxComponent* m_poPasswordChange = nullptr;
    Assistant::CheckBoxComponent* m_poReducedResolution = nullptr;
    Assistant::SignalComponent* m_poSignal = nullptr;
    Switches m_oOperatingSwitches;
    Switches m_oHelperSwitches;
    Switches m_oExpertSwitches;
    Switches m_oMutingModeSwitches;
    QStringList m_oMutingModeIds;
    Buttons m_oMutingButtons;
    Buttons m_oBlankingButtons;
    Buttons m_oDisplayButtons;
    Buttons m_oSignalOutputButtons;
    Buttons m_oLightButtons;
    Buttons m_oMicroSdButtons;
    Assistant::ButtonsComponent* m_poTeachButtons = nullptr;
    Assistant::BoxComponent* m_poTeachValueBox = nullptr;
};

} // namespace CorvelSensorPlugin
