#pragma once

#include "utils/assistant/AbstractManager.h"

#include <QMap>
#include <QTimer>
#include <QVariant>

namespace Assistant {
class BoxComponent;
class ButtonsComponent;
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
// length of the window's progress pop-up). m_oValues is the device image of the last read.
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
    void vSetDeviceState(int state);
    // Lights the lamps of the signal-strength page for level 1..4; any other level leaves them white.
    void vSetSignalStrength(int level);

    // The page of the given key in the current page list, or null.
    Assistant::Page* poListedPage(const QString& key) const;
    QStringList oPageKeys() const;
    QVariantMap oValues() const;

signals:
    void onEmitSignal(QString name, QVariant value, int nProgress);
    void onEmitResetValSignal(QVariantMap values);
    void updatePageContent(int page);
    void vSignalUpdateScrollArea(int height);

public slots:
    void onButtonsSelectionChanged(uchar selected);
    void onOperatingFunctionsChanged(bool on);
    // Start (0) or stop (1) of a teach-in chosen on the teach page.
    void onTeachSelectionChanged(uchar index);
    // The teach value the window measured, shown on the teach page.
    void vUpdateTeachValue(int value, bool start);
    void onButtonClicked();
    void resetView() override;
    void resetViewClose() override;
    void sendDelayValue();
    void sendDelayValueSpin();
    void sendDelayValuePassChanged();
    void vFinishPassEntered(const QString& text);
    void vFinishPassChanged(const QString& text);
    void vSpinValueChanged(int value);
    void onSignalStrenghtButton();
    void setCurrentPageIndex(uchar index) override;

private:
    using Buttons = QList<Assistant::ButtonsComponent*>;

    Assistant::Page* poNewPage(const QString& key, const QString& title, const QString& question);
    Buttons oButtonRow(Assistant::Page* page, const QString& id, const QStringList& names);
    Assistant::SwitchComponent* poSwitch(Assistant::Page* page, const QString& id, const QString& text);
    Assistant::Page* poBuildPasswordPage(const QString& key, const QString& title);
    Assistant::Page* poBuildSignalStrengthPage();
    Assistant::Page* poBuildHelperPage();
    Assistant::Page* poBuildOperatingFunctionPage();
    Assistant::Page* poBuildMutingPage();
    Assistant::Page* poBuildBlankingPage();
    Assistant::Page* poBuildDisplayPage();
    Assistant::Page* poBuildExpertMenuPage();
    Assistant::Page* poBuildReducedResolutionPage();
    Assistant::Page* poBuildTeachPage();

    void vConnectElementSignals(bool connect);
    // The group of a button-row parameter id, or null.
    Buttons* poGroup(const QString& id);
    static void vSelect(const Buttons& group, int index);
    static int nSelected(const Buttons& group);
    void vInsertPage(Assistant::Page* page, int index);
    void vTakePage(Assistant::Page* page);
    void vRestorePageSelections(Assistant::Page* page);
    void vUpdateTeachPage();
    void vSendPassword(const QString& name, bool wantUnlocked, QTimer& timer);
    bool bUnlocked() const;

    QVariantMap m_oValues;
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
    int m_nDeviceState = -1;
    int m_nPassword = -1;
    int m_nReducedResolution = 0;
    QTimer m_oPassEntryTimer;
    QTimer m_oPassChangeTimer;
    QTimer m_oSpinTimer;

    Assistant::SpacerElement* m_poSpacer20 = nullptr;
    Assistant::SpacerElement* m_poSpacer30 = nullptr;
    Assistant::DescriptionElement* m_poTeachValueText = nullptr;

    Assistant::Page* m_poPasswordEntryPage = nullptr;
    Assistant::Page* m_poSignalStrengthPage = nullptr;
    Assistant::Page* m_poHelperPage = nullptr;
    Assistant::Page* m_poOperatingFunctionPage = nullptr;
    Assistant::Page* m_poMutingPage = nullptr;
    Assistant::Page* m_poBlankingPage = nullptr;
    Assistant::Page* m_poDisplayPage = nullptr;
    Assistant::Page* m_poExpertMenuPage = nullptr;
    Assistant::Page* m_poPasswordChangePage = nullptr;
    Assistant::Page* m_poTeachPage = nullptr;
    Assistant::Page* m_poReducedResolutionPage = nullptr;

    Assistant::SpinBoxComponent* m_poPasswordEntry = nullptr;
    Assistant::SpinBoxComponent* m_poPasswordChange = nullptr;
    Assistant::SpinBoxComponent* m_poReducedResolution = nullptr;
    Assistant::SignalComponent* m_poSignal = nullptr;
    QList<Assistant::SwitchComponent*> m_oOperatingSwitches;
    QList<Assistant::SwitchComponent*> m_oHelperSwitches;
    QList<Assistant::SwitchComponent*> m_oExpertSwitches;
    Buttons m_oMutingButtons;
    Buttons m_oBlankingButtons;
    Buttons m_oDisplayButtons;
    Assistant::ButtonsComponent* m_poTeachButtons = nullptr;
    Assistant::BoxComponent* m_poTeachValueBox = nullptr;
};

} // namespace CorvelSensorPlugin
