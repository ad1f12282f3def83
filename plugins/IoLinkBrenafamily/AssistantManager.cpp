#include "AssistantManager.h"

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
constexpr int kGroupProgress = 90;
constexpr int kMutingProgress = 140;
constexpr int kCommandProgress = 190;
const QString kWhite = QStringLiteral("white");
const QString kLit = QStringLiteral("#8ca5cd");
const QString kTolvoBasic = QStringLiteral("Tolvo_BASIC");
const QString kSignalOutput = QStringLiteral("Signalausgang");

// Helper switches: object name (the key of the menu state), label, help.
const QString kHelperOperating = QStringLiteral("ihelperEntryPageOpFct");
const QString kHelperMuting = QStringLiteral("ihelperEntryPageMuting");
const QString kHelperBlanking = QStringLiteral("ihelperEntryPageBlanking");
const QString kHelperDisplay = QStringLiteral("ihelperEntryPageDisplay");
const QString kHelperExpert = QStringLiteral("ihelperEntryageExpertMenu");
const QString kExpertSignal = QStringLiteral("iExpertMenuSignal");
const QString kExpertLamp = QStringLiteral("iExpertMenuLamp");
const QString kExpertReset = QStringLiteral("iExpertMenuReset");
const QString kExpertMicroSd = QStringLiteral("iExpertMenuMicroSD");
const QString kExpertPassword = QStringLiteral("iExpertMenuPassword");

const QString kRestartInhibit = QStringLiteral("Wiederanlaufsperre");
const QString kContactorMonitoring = QStringLiteral("Schutzkontrolle");
const QString kEdmEnable = QStringLiteral("EdmEnable");
const QString kCascading = QStringLiteral("Kaskadierung");
const QString kPartialMuting = QStringLiteral("PartiellesMuting");
const QString kFullMutingEnable = QStringLiteral("FullMutingEnable");

struct Entry
{
    const char* id;
    const char* label;
    const char* help;
};

const Entry kOperating[] = {
    {"Wiederanlaufsperre", "Restart inhibit <br>(RES)",
     "<u>Restart inhibit (RES):</u><br>After reaching into in the safety field, the outputs stay off until the "
     "restart button is pressed, even when the field is free again."},
    {"Schutzkontrolle", "Contactor monitoring <br>(EDM)",
     "<u>Contactor monitoring (EDM):</u><br>Contactor monitoring conducts dynamic monitoring of the contactors "
     "switched by the safety outputs."},
    // The catalogue and the device name the beam coding with a "c".
    {"Strahlcodierung", "Beam coding <br>(CODE)",
     "<u>Beam coding:</u><br>The receiver only reacts to the light beams of the corresponding emitter."},
    {"Kaskadierung", "Cascading <br>(CASC)",
     "<u>Cascading:</u><br>Cascading is used to monitor several safety fields with one pair of curtains."},
};

const Entry kMutingModes[] = {
    {"Mutingdauer", "Muting duration",
     "The maximum duration of a valid muting sequence is limited in order to avoid manipulation. It is either 300 "
     "seconds or 8 hours."},
    {"Bandstopp", "Belt stop",
     "The belt stop signal function permits high system availability: the muting duration stops while the belt "
     "stands."},
    {"MutingEnable", "Muting enable",
     "The muting enable function provides the user with additional safety when working with muting: muting only "
     "starts while the enable signal is present."},
    {"Richtungsvorgabe", "Direction setting",
     "This function can be used to enhance safety during muting: objects may only pass in the set direction."},
    {"MutingendeFreiwerden", "End of muting upon clearing the ESPE",
     "The end muting function makes it possible to deactivate muting as soon as the safety field is free again."},
    {"PartiellesMuting", "Partial muting",
     "In the case of partial muting, only a portion of the protective device is muted; the rest keeps protecting."},
    {"FullMutingEnable", "Full muting enable",
     "In applications in which object height varies, full muting can be enabled for the whole field."},
    {"Lamp", "Gap suppression",
     "The gap suppression function is used to ensure that a brief interruption of a muting signal does not end "
     "muting."},
    {"Override", "Override",
     "The override function makes it possible to transport objects out of the muting area despite interruption of "
     "the safety field."},
};

QStringList oTexts(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* text : texts)
        out << QString::fromUtf8(text);
    return out;
}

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
    m_poSeparator = new Element(Element::Separator, this);
    m_poTeachValueText = new DescriptionElement(this, QStringLiteral("Teach - in value"));
    for (int k = 0; k < 5; ++k)
        m_oExpertSeparators << new Element(Element::Separator, this);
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
        if (variant == kTolvoBasic) {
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
    qDebug() << familyCode << variant << sensorNumber << revision;
    qDebug() << "STOP";
}

QStringList AssistantManager::oDeviceValueIds()
{
    QStringList ids;
    for (const Entry& entry : kOperating)
        ids << QString::fromUtf8(entry.id);
    for (const Entry& entry : kMutingModes)
        ids << QString::fromUtf8(entry.id);
    ids << oTexts({"Muting", "MutingCustom", "Mode", "DisplayMode", "Signalausgang", "Leuchtmelder", "microSD",
                   "ReducedResolutionVal"});
    return ids;
}

QVariant AssistantManager::oTreeToAssistant(const QString& variant, const QString& id, const QVariant& treeValue)
{
    if (variant == kTolvoBasic && id == kSignalOutput && treeValue.toInt() > 2)
        return treeValue.toInt() + 1;
    return treeValue;
}

QVariant AssistantManager::oAssistantToTree(const QString& variant, const QString& id, const QVariant& assistantValue)
{
    if (variant == kTolvoBasic && id == kSignalOutput && assistantValue.toInt() > 2)
        return assistantValue.toInt() - 1;
    return assistantValue;
}

QString AssistantManager::oTreeId(const QString& assistantId)
{
    return assistantId == kContactorMonitoring ? kEdmEnable : assistantId;
}

QString AssistantManager::oAssistantId(const QString& treeId)
{
    return treeId == kEdmEnable ? kContactorMonitoring : treeId;
}

// ---------------------------------------------------------------------------------------------
// Page builders

Page* AssistantManager::poNewPage(const QString& key, const QObjectList& elements)
{
    auto* page = new Page(this);
    page->setObjectName(key);
    page->setMinimumSize(QSize(380, 500));
    page->setElements(elements);
    return page;
}

// The head most pages share: spacer, title, spacer, question, spacer (a height of 0 leaves one out).
QObjectList AssistantManager::oHead(int top, const QString& title, int gap, const QString& question, int after)
{
    const auto spacer = [this](int height) -> QObject* { return height == 30 ? m_poSpacer30 : m_poSpacer20; };
    QObjectList elements;
    if (top)
        elements << spacer(top);
    elements << new TitleComponent(this, title, QString(), QString());
    if (gap)
        elements << spacer(gap);
    if (!question.isEmpty())
        elements << new DescriptionElement(this, question);
    if (after)
        elements << spacer(after);
    return elements;
}

// The rows of a choice: made on the first build, reused (with their selection) on later ones. The
// row of value `skip` stays in the list but is neither named nor placed.
QObjectList AssistantManager::oButtonRows(Buttons& rows, const QString& id, const QStringList& names,
                                          const QStringList& help, int spacing, int skip)
{
    QObjectList placed;
    for (int k = 0; k < names.size(); ++k) {
        if (rows.size() <= k)
            rows << new ButtonsComponent(this, 255, QStringList{names.at(k)}, help.value(k), 1, uchar(spacing));
        if (k == skip) {
            rows.at(k)->setObjectName(QString());
            continue;
        }
        rows.at(k)->setObjectName(id + QString::number(k));
        placed << rows.at(k);
    }
    return placed;
}

SwitchComponent* AssistantManager::poSwitch(const QString& id, bool status, const QString& help, const QString& text)
{
    auto* element = new SwitchComponent(this, status, help, text);
    element->setObjectName(id);
    return element;
}

Page* AssistantManager::poBuildPasswordPage(bool change)
{
    const QString help = QStringLiteral("<u>Password:</u><br>The 4-place device password must first be entered in "
                                        "order to enter and save changes");
    auto* field = new SpinBoxComponent(this, 0, 0, 9999, 0, change ? help + QLatin1Char('.') : help,
                                       QStringLiteral("Password"));
    field->setObjectName(change ? QStringLiteral("PasswordChange") : QStringLiteral("PasswordEntry"));
    (change ? m_poPasswordChange : m_poPasswordEntry) = field;
    connect(field, &SpinBoxComponent::emitButtonClicked, this, &AssistantManager::onButtonClicked);
    QObjectList elements = change ? oHead(30, QStringLiteral("Create password"), 20,
                                          QStringLiteral("Please enter your new password"), 30)
                                  : oHead(30, QStringLiteral("Password entry"), 20,
                                          QStringLiteral("Please enter your device password."), 30);
    elements << field << m_poSeparator;
    return poNewPage(change ? QStringLiteral("PASSWORD_CHANGE") : QStringLiteral("PASSWORD_ENTRY"), elements);
}

Page* AssistantManager::poBuildSignalStrengthPage()
{
    m_poSignal = new SignalComponent(this, QString(), QString(), QString());
    auto* button = new ButtonComponent(this, QStringLiteral("Signal strength indicator"), QString(), QString(), false);
    button->setObjectName(QStringLiteral("ButtonSignal"));
    connect(button, &Element::elementClicked, this, &AssistantManager::onSignalStrenghtButton);
    QObjectList elements = oHead(20, QStringLiteral("Signal strength"), 20,
                                 QStringLiteral("Check the alignment of your device and make any necessary changes."),
                                 30);
    elements << m_poSignal << m_poSpacer20 << button;
    Page* page = poNewPage(QStringLiteral("SignalStrenght"), elements);
    vSetSignalStrength(0);
    return page;
}

Page* AssistantManager::poBuildHelperPage()
{
    m_oHelperSwitches.clear();
    QObjectList elements = oHead(20, QStringLiteral("Settings functions"), 20,
                                 QStringLiteral("Which settings functions should be used?"), 30);
    elements << m_poSeparator;
    const auto add = [&](const QString& id, const char* label, const char* help) {
        SwitchComponent* element = poSwitch(id, true, QString::fromUtf8(help), QString::fromUtf8(label));
        m_oHelperSwitches << element;
        elements << element << m_poSeparator;
    };
    add(kHelperOperating, "Operating function",
        "<u>Operating function :</u><br> Basic settings for use can be entered under operating functions.");
    if (m_bMutingAvailable)
        add(kHelperMuting, "Muting",
            "<u>Muting :</u><br>Muting is a function which temporarily and safely shunts out the protective function "
            "so that material can pass through the safety field.");
    if (m_bBlankingAvailable)
        add(kHelperBlanking, "Blanking",
            "<u>Blanking :</u><br>Blanking is required for applications in which objects protrude into the safety "
            "field as part of the process.");
    if (m_bDisplayAvailable)
        add(kHelperDisplay, "Display",
            "<u>Display :</u><br>The display can be adjusted such that it does not interfere with running operations "
            "(e.g. at manual workstations). ");
    add(kHelperExpert, "Expert Menu", "<u>Expert Menu :</u><br>Settings used in the expert menu");
    for (SwitchComponent* element : qAsConst(m_oHelperSwitches))
        connect(element, &SwitchComponent::statusChanged, this, &AssistantManager::onHelperChanged);
    return poNewPage(QStringLiteral("SETUP:HELPER:PAGE"), elements);
}

Page* AssistantManager::poBuildOperatingFunctionPage()
{
    m_oOperatingSwitches.clear();
    QObjectList elements = oHead(30, QStringLiteral("Operating functions"), 20,
                                 QStringLiteral("Which operating functions should be used?"), 20);
    for (const Entry& entry : kOperating) {
        const QString id = QString::fromUtf8(entry.id);
        if (id == kCascading && !m_bCascadingAvailable)
            break;
        elements << m_poSeparator;
        SwitchComponent* element = poSwitch(id, false, QString::fromUtf8(entry.help), QString::fromUtf8(entry.label));
        m_oOperatingSwitches << element;
        elements << element;
    }
    return poNewPage(QStringLiteral("SETUP:OPERATING_FUNCTION:PAGE"), elements);
}

Page* AssistantManager::poBuildMutingPage()
{
    if (!m_bMutingAvailable)
        return nullptr;
    const QString head = QStringLiteral("<b><u>Muting:</u></b><br><br>");
    const QStringList names = oTexts({"Off", "Cross muting", "2-sensor linear muting",
                                      "4-sensor linear muting (sequence monitoring)",
                                      "4-sensor linear muting (time monitoring)"});
    const QStringList help{
        head + QStringLiteral("Muting is a function which temporarily and safely shunts out the protective function "
                              "while material passes through the safety field."),
        head + QStringLiteral("<u>Cross muting</u><br>Cross muting makes it possible to move objects through the "
                              "safety field with two crossed muting sensors."),
        head + QStringLiteral("<u>2-sensor linear muting</u><br>2-sensor linear muting makes it possible to move "
                              "objects out of a danger zone with two sensors in a row."),
        head + QStringLiteral("<u>4-sensor linear muting (sequence monitoring)</u><br>Four sensors in a row; the "
                              "order in which they are interrupted is monitored."),
        head + QStringLiteral("<u>4-sensor linear muting (time monitoring)</u><br>Four sensors in a row; the time "
                              "between the sensors of a pair is monitored."),
    };
    QObjectList elements = oHead(20, QStringLiteral("Muting"), 20, QStringLiteral("Which type of muting should be used?"),
                                 20);
    elements << oButtonRows(m_oMutingButtons, QStringLiteral("Muting"), names, help, 5);
    return poNewPage(QStringLiteral("SETUP:MUTING_SENDING:PAGE"), elements);
}

Page* AssistantManager::poBuildBlankingPage()
{
    if (!m_bBlankingAvailable)
        return nullptr;
    const QString head = QStringLiteral("<b><u>Blanking:</u></b><br><br>");
    const QStringList names = oTexts({"Off", "Reduced resolution", "Fix Blanking", "Fix blanking with edge tolerance",
                                      "Floating blanking"});
    const QStringList help{
        head + QStringLiteral("Blanking is required for applications in which objects protrude into the safety "
                              "field as part of the process."),
        head + QStringLiteral("<u>Reduced resolution</u><br>This function electronically reduces the resolution: a "
                              "set number of interrupted beams anywhere in the field is tolerated."),
        head + QStringLiteral("<u>Fix Blanking</u><br>If a fixed object is always at the same place in the field, "
                              "its beams can be blanked."),
        head + QStringLiteral("<u>Fix blanking with edge tolerance</u><br>Like fix blanking; the object's edges may "
                              "move by one beam."),
        head + QStringLiteral("<u>Floating blanking</u><br>The floating blanking function tolerates an object of a "
                              "taught size anywhere in the field."),
    };
    QObjectList elements = oHead(20, QStringLiteral("Blanking"), 20,
                                 QStringLiteral("Which mode of operation should be used for blanking?"), 20);
    elements << oButtonRows(m_oBlankingButtons, QStringLiteral("Mode"), names, help, 5);
    return poNewPage(QStringLiteral("SETUP:BLANKING:PAGE"), elements);
}

Page* AssistantManager::poBuildDisplayPage()
{
    QObjectList elements = oHead(30, QStringLiteral("Display Settings"), 30,
                                 QStringLiteral("Which display setting should be used ?"), 30);
    elements << oButtonRows(m_oDisplayButtons, QStringLiteral("DisplayMode"),
                            oTexts({"Standard", "Energy saving mode"}), {}, 10);
    return poNewPage(QStringLiteral("SETUP:DISPLAY:PAGE"), elements);
}

Page* AssistantManager::poBuildExpertMenuPage()
{
    m_oExpertSwitches.clear();
    QObjectList elements = oHead(20, QStringLiteral("Expert menu"), 20,
                                 QStringLiteral("Which settings should be used in the expert menu?"), 20);
    elements << m_poSeparator;
    const auto add = [&](int position, const QString& id, bool status, const char* label, const char* help) {
        SwitchComponent* element = poSwitch(id, status, QString::fromUtf8(help), QString::fromUtf8(label));
        connect(element, &SwitchComponent::statusChanged, this, &AssistantManager::onExpertMenuChanged);
        m_oExpertSwitches << element;
        elements << element << m_oExpertSeparators.at(position);
    };
    add(0, kExpertSignal, false, "Signal output",
        "<u>Signal output :</u><br> Pin 6 is the IO-Link output at the receiver's system connector. It can also "
        "report a chosen state.");
    if (m_bLampAvailable)
        add(1, kExpertLamp, false, "Lamp",
            "<u>Lamp :</u><br> Depending on how the parameters are configured, the sensor and the situation, the "
            "various statuses of the protective device are displayed.");
    add(2, kExpertReset, false, "Reset to default settings",
        "<u>Reset to default settings :</u><br> Do you want to reset the device to its default settings?");
    if (m_bMicroSdAvailable)
        add(3, kExpertMicroSd, false, "MicroSD (CARD)",
            "<u>MicroSD :</u><br>The protective device can be supplemented with a readable, writable mircoSD memory "
            "card.");
    add(4, kExpertPassword, true, "Password settings",
        "<u>Create password :</u><br> Password protection prevents unauthorized or inadvertent changes to the "
        "protective device.");
    elements << m_poSpacer20;
    return poNewPage(QStringLiteral("SETUP:EXPERT_MENU:PAGE"), elements);
}

Page* AssistantManager::poBuildMutingModePage(int mutingType)
{
    if (!m_bMutingAvailable)
        return nullptr;
    m_oMutingModeIds.clear();
    m_oMutingModeSwitches.clear();
    QStringList labels;
    QStringList help;
    for (const Entry& entry : kMutingModes) {
        m_oMutingModeIds << QString::fromUtf8(entry.id);
        labels << QString::fromUtf8(entry.label);
        help << QStringLiteral("<b><u>Muting settings:</u></b><br><br><u>") + labels.constLast() +
                    QStringLiteral("</u><br>") + QString::fromUtf8(entry.help);
    }
    QStringList removed;
    if (mutingType == 1)
        removed = oTexts({"Richtungsvorgabe"});
    else if (mutingType == 2)
        removed = oTexts({"MutingendeFreiwerden", "Richtungsvorgabe"});
    else if (mutingType == 3 || mutingType == 4)
        removed = oTexts({"FullMutingEnable", "MutingEnable", "Bandstopp"});
    for (const QString& id : qAsConst(removed)) {
        const int position = m_oMutingModeIds.indexOf(id);
        if (position < 0)
            continue;
        m_oMutingModeIds.removeAt(position);
        labels.removeAt(position);
        help.removeAt(position);
    }
    QObjectList elements{new TitleComponent(this, QStringLiteral("Muting settings"), QString(), QString()),
                         new DescriptionElement(this, QStringLiteral("Which type of muting should be used?"))};
    for (int i = 0; i < m_oMutingModeIds.size(); ++i) {
        SwitchComponent* element = poSwitch(m_oMutingModeIds.at(i), false, help.at(i), labels.at(i));
        connect(element, &SwitchComponent::statusChanged, this, &AssistantManager::onMutingFunctionsChanged);
        m_oMutingModeSwitches << element;
        while (m_oMutingModeSeparators.size() <= i)
            m_oMutingModeSeparators << new Element(Element::Separator, this);
        elements << element << m_oMutingModeSeparators.at(i);
    }
    return poNewPage(QStringLiteral("SETUP:MUTING_MODE:PAGE"), elements);
}

Page* AssistantManager::poBuildSignalOutputPage()
{
    QObjectList elements = oHead(0, QStringLiteral("Signal output"), 20,
                                 QStringLiteral("Which signal output functions should be used?"), 0);
    elements << oButtonRows(m_oSignalOutputButtons, kSignalOutput,
                            oTexts({"Off", "Acknowledgement", "OSSD", "Muting enable", "Weak signal",
                                    "Synchronous running", "Betriebsbereitschaft (RDY)"}),
                            {}, 5, m_bMutingAvailable ? -1 : 3);
    return poNewPage(QStringLiteral("SETUP:SIGNAL:PAGE"), elements);
}

Page* AssistantManager::poBuildLightPage()
{
    QObjectList elements =
        oHead(30, QStringLiteral("Lamp"), 20,
              QStringLiteral("For which switching states should the indicator lamp provide information?"), 20);
    elements << oButtonRows(m_oLightButtons, QStringLiteral("Leuchtmelder"), oTexts({"Muting activ", "All"}), {}, 5);
    return poNewPage(QStringLiteral("SETUP:LIGHT:PAGE"), elements);
}

Page* AssistantManager::poBuildMicroSdPage()
{
    const QString card = QStringLiteral("</u><br>The protective device can be supplemented with a readable, writable "
                                        "mircoSD memory card.");
    const QStringList names = oTexts({"Save device configuration to memory card",
                                      "Copy configuration from memory card to device"});
    const QStringList help{QStringLiteral("<b><u>Save:</u></b><br><br><u>") + names.at(0) + card,
                           QStringLiteral("<b><u>Copy:</u></b><br><br><u>") + names.at(1) + card};
    QObjectList elements =
        oHead(30, QStringLiteral("microSD (CARD)"), 20,
              QStringLiteral("What operation should be performed with the microSD memory card?"), 20);
    elements << oButtonRows(m_oMicroSdButtons, QStringLiteral("microSD"), names, help, 5);
    return poNewPage(QStringLiteral("SETUP:MICROSD:PAGE"), elements);
}

Page* AssistantManager::poBuildReducedResolutionPage()
{
    m_poReducedResolution = new CheckBoxComponent(
        this, 0, 0, 8, 1,
        QStringLiteral("<u>Reduced resolution :</u><br> This function electronically reduces the resolution of the "
                       "protective device: up to the set number of beams may be interrupted."),
        QStringLiteral("Reduced resolution"));
    m_poReducedResolution->setObjectName(QStringLiteral("ReducedResolutionVal"));
    QObjectList elements = oHead(20, QStringLiteral("Reduced resolution"), 20, QStringLiteral("Please enter the value"), 0);
    elements << m_poReducedResolution << m_poSeparator;
    return poNewPage(QStringLiteral("reducedResolutionPage"), elements);
}

Page* AssistantManager::poBuildTeachPage()
{
    m_poTeachValueBox = new BoxComponent(
        this, QString(),
        QStringLiteral("<u>Teach-in value:</u><br>The number of interrupted beams is saved here as a value.<br>Select "
                       "Start in order to start the teach-in process.<br>Select Stop in order to end the teach-in "
                       "process."),
        QStringLiteral("Teach-in value"));
    m_poTeachValueBox->setObjectName(QStringLiteral("TeachValue"));
    // Named so that tests and the window can find it; the name carries no group digit.
    m_poTeachButtons = new ButtonsComponent(this, 255, oTexts({"Start", "Stop"}), QString(), 2, 15);
    m_poTeachButtons->setObjectName(QStringLiteral("TeachIn"));
    QObjectList elements = oHead(20, QStringLiteral("Teach-In"), 20, QString(), 0);
    elements << m_poTeachValueText << m_poSpacer20 << m_poTeachValueBox << m_poSeparator << m_poTeachButtons;
    return poNewPage(QStringLiteral("TEACH_PAGE"), elements);
}

bool AssistantManager::buildPages()
{
    vConnectElementSignals(false);
    m_poPasswordEntryPage = poBuildPasswordPage(false);
    m_poSignalStrengthPage = poBuildSignalStrengthPage();
    m_poHelperPage = poBuildHelperPage();
    m_poOperatingFunctionPage = poBuildOperatingFunctionPage();
    m_poMutingPage = poBuildMutingPage();
    m_poBlankingPage = poBuildBlankingPage();
    m_poDisplayPage = poBuildDisplayPage();
    m_poExpertMenuPage = poBuildExpertMenuPage();
    m_poPasswordChangePage = poBuildPasswordPage(true);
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

// ---------------------------------------------------------------------------------------------
// The page list

void AssistantManager::vInsertPage(Page* page, int index)
{
    if (!page || m_oContent.contains(page))
        return;
    m_oContent.insert(qBound(0, index, int(m_oContent.size())), page);
}

void AssistantManager::vTakePage(Page* page)
{
    if (page)
        m_oContent.removeAll(page);
}

void AssistantManager::vDeletePage(Page*& page)
{
    if (!page)
        return;
    vTakePage(page);
    // Shared spacers and separators, the persistent button rows and the teach text stay.
    QObjectList shared{m_poSpacer20, m_poSpacer30, m_poSeparator, m_poTeachValueText};
    for (Element* element : qAsConst(m_oExpertSeparators))
        shared << element;
    for (Element* element : qAsConst(m_oMutingModeSeparators))
        shared << element;
    for (const Group& group : oGroups()) {
        for (ButtonsComponent* row : qAsConst(*group.rows))
            shared << row;
    }
    const QObjectList elements = page->elements();
    for (QObject* element : elements) {
        if (shared.contains(element))
            continue;
        // Out of reach at once (no more finds by name), deleted once QML has let go of it.
        element->setObjectName(QString());
        element->setParent(nullptr);
        element->deleteLater();
    }
    page->setObjectName(QString());
    page->setParent(nullptr);
    page->deleteLater();
    page = nullptr;
}

void AssistantManager::vEmitPageContent()
{
    emit updatePageContent(m_nCurrentPageIndex);
}

bool AssistantManager::bCurrentInList() const
{
    return m_nCurrentPageIndex < m_oContent.size();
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

void AssistantManager::vSpinValueChangedFloating(int)
{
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
