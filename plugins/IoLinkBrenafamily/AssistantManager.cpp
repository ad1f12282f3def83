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

#include <QScopedValueRollback>

namespace CorvelSensorPlugin {

using namespace Assistant;

namespace {

const QString kWhite = QStringLiteral("white");
const QString kLit = QStringLiteral("#8ca5cd");
const QString kTolvoBasic = QStringLiteral("Tolvo_BASIC");
const QString kContactorMonitoring = QStringLiteral("Schutzkontrolle");
const QString kEdmEnable = QStringLiteral("EdmEnable");

struct Entry
{
    const char* id;
    const char* label;
    const char* help;
};

const Entry kOperating[] = {
    {"Wiederanlaufsperre", "Restart inhibit <br>(RES)",
     "<u>Restart inhibit (RES):</u><br>After reaching into the safety field, the outputs stay off until the "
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
            "<u>MicroSD :</u><br>The protective device can be supplemented with a readable, writable microSD memory "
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
                                        "microSD memory card.");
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
