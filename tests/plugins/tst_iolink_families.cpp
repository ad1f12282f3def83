// Every IO-Link family's window, loaded from its plug-in file as the program loads it, against its
// simulated device on a pseudo-terminal, whose master answers in either form (byte 2 of an answer
// the command with bit 7 set, or the command as sent). One row per family and form, the same steps
// for each: the window opened offline from the catalogue, connected "Sensor -> PC", one value
// written and confirmed in the master's frame log, a write the device refuses (said once, read
// back), a read of all parameters, the settings saved to a file (without the texts the sensor tells
// of itself), "PC -> Sensor" where the family offers it, the device going silent (offline with
// exactly one message) and the saved file opened in a fresh window, where every editable value
// comes back and a foreign product name in the file is not taken. The windows are driven only
// through what every family window offers: the port selection, the tool-bar actions by name, the
// property tree and the slots of the shared window. A second row per family works the tree with the
// user's hands (TreeHands): numbers typed, a tag typed, a list entry picked with the mouse.
#include "PlotReading.h"
#include "PromptScript.h"
#include "RowShard.h"
#include "ScreenClick.h"
#include "SensorWindowBench.h"
#include "ShownDialogs.h"
#include "ShownTexts.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "WhenDue.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueMarkerBase.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QDialog>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMdiArea>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QRegularExpression>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <memory>

#include <qwt_plot.h>
#include <qwt_text.h>

namespace {

using Kind = Utils::Prompt::Kind;
// The simulator, the channel the program opens on its port and the frame log; the window comes
// from the plug-in, so the bench holds none.
using Bench = SensorWindowBench<QMainWindow>;

// The IO-Link families of the program folder, as the build lists them.
const QStringList kFamilies = QStringLiteral(KALVIO_IOLINK_FAMILIES).split(QLatin1Char(','));

// A family window as the program sees it: a main window with the shared form's names.
struct FamilyWindow
{
    QMainWindow* window = nullptr;
    Morlix::PluginInterface* instance = nullptr;

    QComboBox* ports() const { return window->findChild<QComboBox*>(QStringLiteral("portSelection")); }
    bool isOffline() const { return ports()->currentIndex() == 0; }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    void vTrigger(const char* name) const
    {
        QAction* found = action(name);
        QVERIFY2(found, name);
        QVERIFY2(found->isEnabled(), name);
        found->trigger();
    }
    QtProperty* property(const QString& id) const { return TreeHands::of(window).property(id); }
    QVariant value(const QString& id) const
    {
        QtProperty* p = property(id);
        QtAbstractPropertyManager* manager = p ? p->propertyManager() : nullptr;
        if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(manager))
            return doubles->value(p);
        if (auto* ints = qobject_cast<QtIntPropertyManager*>(manager))
            return ints->value(p);
        if (auto* enums = qobject_cast<QtEnumPropertyManager*>(manager))
            return enums->value(p);
        if (auto* bools = qobject_cast<QtBoolPropertyManager*>(manager))
            return bools->value(p);
        if (auto* texts = qobject_cast<QtStringPropertyManager*>(manager))
            return texts->value(p);
        return QVariant();
    }
    // The read-only texts the sensor tells of itself (vendor, product, serial number ...).
    QStringList identityTexts() const
    {
        QStringList ids;
        auto* browser = window->findChild<QtTreePropertyBrowser*>(QStringLiteral("propertyBrowser"));
        QList<QtProperty*> pending = browser ? browser->properties() : QList<QtProperty*>();
        while (!pending.isEmpty()) {
            QtProperty* p = pending.takeFirst();
            pending << p->subProperties();
            if (qobject_cast<QtStringPropertyManager*>(p->propertyManager()) && p->propertyId().contains(QLatin1String("ReadOnly")))
                ids << p->propertyId();
        }
        return ids;
    }
    // Every value of the tree the user can edit, by id (numbers, choices, switches).
    QMap<QString, QVariant> editableValues() const
    {
        QMap<QString, QVariant> all;
        auto* browser = window->findChild<QtTreePropertyBrowser*>(QStringLiteral("propertyBrowser"));
        QList<QtProperty*> pending = browser ? browser->properties() : QList<QtProperty*>();
        while (!pending.isEmpty()) {
            QtProperty* p = pending.takeFirst();
            pending << p->subProperties();
            const QVariant v = qobject_cast<QtStringPropertyManager*>(p->propertyManager()) ? QVariant() : value(p->propertyId());
            if (v.isValid() && p->isEnabled())
                all.insert(p->propertyId(), v);
        }
        return all;
    }
    // An edit as the user makes it: through the property's manager, the window's handlers on.
    bool bEdit(const QString& id, const QVariant& value) const
    {
        QtProperty* p = property(id);
        QtAbstractPropertyManager* manager = p ? p->propertyManager() : nullptr;
        if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(manager))
            doubles->setValue(p, value.toDouble());
        else if (auto* ints = qobject_cast<QtIntPropertyManager*>(manager))
            ints->setValue(p, value.toInt());
        else if (auto* enums = qobject_cast<QtEnumPropertyManager*>(manager))
            enums->setValue(p, value.toInt());
        else if (auto* bools = qobject_cast<QtBoolPropertyManager*>(manager))
            bools->setValue(p, value.toBool());
        else if (auto* texts = qobject_cast<QtStringPropertyManager*>(manager)) {
            // A text chosen from its list: the tree shows it, and the window hears it as its
            // combo box hands it over.
            texts->setValue(p, value.toString());
            return QMetaObject::invokeMethod(window, "stringValueChanged", Qt::DirectConnection, Q_ARG(QtProperty*, p),
                                             Q_ARG(QString, value.toString()));
        } else
            return false;
        return true;
    }
    // A value set as the window's own doing (no edit, nothing written).
    bool bSetQuietly(const QString& id, const QVariant& value) const
    {
        return QMetaObject::invokeMethod(window, "vSetPropertyValueQuietly", Qt::DirectConnection,
                                         Q_ARG(QtProperty*, property(id)), Q_ARG(QVariant, value));
    }
    // Edits go to the sensor: the read action off, the write action on.
    void vWriteMode() const
    {
        if (QAction* read = action("actionRead"); read && read->isChecked())
            read->setChecked(false);
        if (QAction* write = action("actionWritePermanent"); write && write->isCheckable() && !write->isChecked())
            write->setChecked(true);
    }
    // The user picks the port list's entry `index` (0 "Offline", 2 the simulator's port).
    void vPickPort(int index) const
    {
        ports()->setCurrentIndex(index);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Qt::DirectConnection, Q_ARG(int, index));
    }
};

// No progress dialog of a connect, read-all or write-all is shown any more.
bool bSettled()
{
    return !bUpdatingShown();
}

// The messages from request `from` on, but the box in which a family tells that a connect from
// the port choice succeeded (its own device tests look at that one).
QStringList messages(const PromptScript& prompts, int from = 0)
{
    QStringList texts;
    for (int i = from; i < prompts.requests.size(); ++i) {
        if (prompts.requests.at(i).kind == Kind::Message
            && prompts.requests.at(i).text != QLatin1String("Successfuly connected to sensor"))
            texts << prompts.requests.at(i).text;
    }
    return texts;
}

// How a family departs from the usual window; a row without any of these offers "PC -> Sensor",
// opens settings files offline, saves and opens them, has ten or more values the user edits, writes
// each edit as it is made and runs on a simulated device that holds every parameter.
enum RowFlag : unsigned {
    NoPcToSensor = 1u << 0,       // the direction dialog lacks "PC -> Sensor"
    OpenOnlyConnected = 1u << 1,  // settings files open only while connected (never offline)
    DeviceLacks = 1u << 2,        // the simulated device lacks some of the catalogue's parameters: a
                                  // write of the whole tree ends with one summary of what it refused
    NoSettingsFiles = 1u << 3,    // the window neither saves nor opens settings files (steps left out)
    LiveDataOff = 1u << 4,        // "PC -> Sensor" leaves the live data off until the user switches it on
    FewValues = 1u << 5,          // fewer than ten values the user edits (the settings file's check)
    WriteAction = 1u << 6,        // edits stay in the tree until the write action sends them
    SweepChart = 1u << 7,         // the live chart is a sweep drawn anew as a whole (it does not grow)
};

// What a family contributes: its window's catalogue entry, its simulated device, the value
// written (as the tree shows it; an enumeration by its item) with the write frame the master
// receives (count byte and bytes from the command on, no check octet), and what the family or its
// simulated device lacks by design.
// A row's simulated device: a file of tools/sim/devices, or "<file>#<model>" for one of the
// models the file describes.
QString deviceFile(const QString& device)
{
    return device.section(QLatin1Char('#'), 0, 0);
}

// The simulator's arguments for the row's device, its description at `path`.
QStringList simArguments(const QString& device, const QString& path)
{
    QStringList arguments{"--device", path};
    const QString model = device.section(QLatin1Char('#'), 1);
    if (!model.isEmpty())
        arguments << "--model" << model;
    return arguments;
}

struct FamilyRow
{
    QString name;
    QString family;
    QString model;
    QString device;  // tools/sim/devices (deviceFile())
    QString id;
    QVariant value;
    QString frame;
    unsigned flags = 0;  // RowFlag values

    bool pcToSensor() const { return !(flags & NoPcToSensor); }
    bool openOffline() const { return !(flags & OpenOnlyConnected); }
    bool deviceLacks() const { return flags & DeviceLacks; }
    bool settingsFiles() const { return !(flags & NoSettingsFiles); }
    bool liveDataOff() const { return flags & LiveDataOff; }
    bool manyValues() const { return !(flags & FewValues); }
    bool writeAction() const { return flags & WriteAction; }
    bool sweepChart() const { return flags & SweepChart; }
};

const QList<FamilyRow>& familyRows()
{
    static const QList<FamilyRow> rows{
        {"Eskar", "IoLinkEskarfamily", "ESL 320-M12", "eskar-laser.json", "LowerThresholdA1", 12.345,
         "09 24 3D 00 00 00 00 30 39"},
        {"Casto", "IoLinkCastofamily", "CL 300", "casto-laser.json", "SwitchingThresholdA2", 12.5,
         "09 24 3D 00 00 00 00 30 D4"},
        // The light curtain takes its settings one by one (no "PC -> Sensor") and opens settings
        // files only while connected and being parametrised.
        {"Brena", "IoLinkBrenafamily", "Brena", "brena-curtain.json", "MutingTimeLimit", 12.5,
         "07 24 5A 00 00 04 E2", NoPcToSensor | OpenOnlyConnected},
        {"Delvo2", "IoLinkDelvo2family", "DLVX618", "delvo2-laser.json", "SwitchOnDelay", 55,
         "07 24 57 00 00 00 37"},
        {"Garbo1", "IoLinkGarbo1family", "Garbo1 350", "garbo1-ultrasonic.json", "PinFunctionA3", 1,
         "06 24 20 12 00 04"},
        {"Irven", "IoLinkIrvenfamily", "Irven 350", "irven-ultrasonic.json", "FilterSettings", 2,
         "06 24 07 13 00 02"},
        {"Adrel1", "IoLinkAdrel1family", "Adrel1 OLA31", "adrel1-ultrasonic.json", "SSC1JumpTimeOffset", 70000,
         "09 24 C2 04 00 00 01 11 70"},
        {"Adrel2", "IoLinkAdrel2family", "UCS 2Ma", "adrel2-cascade.json", "MasterHysteresisA1", 33,
         "07 24 6B 10 00 00 21"},
        {"Kelba", "IoLinkKelbafamily", "Kelba 100", "kelba-ultrasonic.json", "SwitchingThresholdA1", 300.0,
         "07 24 41 00 00 01 2C"},
        {"Lumma", "IoLinkLummafamily", "Lumma 120", "lumma-ultrasonic.json", "SwitchingThresholdA1", 300.0,
         "07 24 41 00 00 01 2C"},
        {"Marvo", "IoLinkMarvofamily", "Marvo 190", "marvo-ultrasonic.json", "SwitchingThresholdA1", 300.0,
         "09 24 41 00 00 00 00 01 2C"},
        // The record-window families write the whole parameter record: the switching point in its
        // octet 3, every other octet as the device holds it.
        {"Quenna", "IoLinkQuennafamily", "QN 110", "quenna-reflex.json", "SwitchingPoint", 120,
         "15 24 01 00 00 02 00 78 00 07 00 00 2A 00 00 00 00 00 30 39 00", FewValues},
        {"Ulvar16", "IoLinkUlvar16family", "UV 16-200", "quenna-ulvar16.json", "SwitchingPoint", 120,
         "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00", FewValues},
        {"Ulvar16Teach", "IoLinkUlvar16Teachfamily", "UV 16-T400", "quenna-ulvar16teach.json", "SwitchingPoint", 120,
         "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00", FewValues},
        // Lirva reads back only texts chosen from a list: its emitted light, bit 3 of octet 3.
        {"Lirva", "IoLinkLirvafamily", "LV 30", "quenna-lirva.json", "EmittedLight", QStringLiteral("Infrared"),
         "15 24 01 00 00 01 00 00 08 03 00 00 00 00 00 00 00 00 30 3A 00", FewValues},
        // UlvarSmall's settings are bit fields of its page: the key lock is bit 5 of page byte 2.
        {"UlvarSmall", "IoLinkUlvarSmallfamily", "US 12", "ulvarsmall.json", "KeyLock", QStringLiteral("Locked"),
         "15 24 01 00 00 01 00 60 00 07 00 00 00 00 00 00 00 00 30 39 00", FewValues},
        // The RFID head (its settings in records) and the multi-beam devices.
        {"Ostra", "IoLinkOstrafamily", "Ostra RW-1", "ostra-rfid.json", "Alarm1Threshold", 300,
         "11 24 42 00 00 01 00 00 01 2C 00 00 00 00 01 F4 01"},
        {"Zarko", "IoLinkZarkofamily", "Zarko MB-8", "zarko-multibeam.json", "OffDelay", 300,
         "07 24 44 00 00 01 2C"},
        // The colour sensor lacks one tag; "PC -> Sensor" leaves its live data off.
        {"Josta", "IoLinkJostafamily", "JCS 8", "josta-colour.json", "SwitchingDelay", 300,
         "07 24 46 00 00 01 2C", LiveDataOff},
        // The level sensors write whole records: the frequency window 1 with its maximum.
        {"VestoxL", "IoLinkVestoxLfamily", "VXL 50", "vestoxl-level.json", "FrequencyMin1", 12.3,
         "09 24 43 00 00 00 7B 03 84", SweepChart},
        // The level switch writes its records of one byte per value with the write action only.
        {"VestoPSL", "IoLinkVestoPSLfamily", "VPS 20", "vestopsl-level.json", "FrequencyMin1", 12,
         "07 24 40 00 00 0C 5A", WriteAction | SweepChart},
        // The second colour family: contrast, print-mark and colour sensors.
        {"Novra", "IoLinkNovrafamily", "NCS 2", "novra-colour.json", "SwitchingPointContrast", 300,
         "07 24 46 00 00 01 2C"},
        // The laser family that identifies its sensors by the product ID.
        {"Pelda", "IoLinkPeldafamily", "PLD 30", "pelda-laser.json", "SwitchingThresholdA1", 300,
         "07 24 3C 00 00 01 2C"},
        // Two taught switching outputs and an analogue output, identified by a variant's name.
        {"Obrel", "IoLinkObrelfamily", "OBL 300", "obrel-analog.json", "1delayOn", 300, "07 24 7A 00 00 01 2C"},
        // The distance sensors of one simulated device: Pirko its first model, Tervik and Urdon the
        // others; choices by their device codes, Urdon's fractions in hundredths.
        {"Pirko", "IoLinkPirkofamily", "Pirko 150", "pirko-distance.json", "SwitchingThresholdA1", 300,
         "07 24 3C 00 00 01 2C"},
        {"Tervik", "IoLinkTervikfamily", "Tervik 300", "pirko-distance.json#Tervik", "PinFunctionA3", 1,
         "06 24 42 00 00 03"},
        {"Urdon", "IoLinkUrdonfamily", "Urdon 40", "pirko-distance.json#Urdon", "ZeroOffset", 12.34,
         "07 24 50 00 00 04 D2"},
        // The print-mark family: a switch-on delay in microseconds, all 32 bits of its field.
        {"Selva", "IoLinkSelvafamily", "SLV 20-PM", "selva-printmark.json", "OnDelay1", 70000,
         "09 24 45 00 00 00 01 11 70"},
        // The pressure sensor: pressures in steps of 0.0001 bar, identified by its product ID's start.
        {"Vesto2Q", "IoLinkVesto2Qfamily", "Vesto2Q 3", "vesto2q-pressure.json", "ThresholdsPressure1A1", 2.5,
         "07 24 3C 00 00 61 A8"},
        {"Vesto2P", "IoLinkVesto2Pfamily", "Vesto2P 3", "vesto2p-pressure.json", "ThresholdsPressure1A1", 1.23,
         "07 24 3C 00 00 30 0C"},
        // The second build's pressure sensors: pressures in counts of 1/1000 bar.
        {"Vesto5Q", "IoLinkVesto5Qfamily", "Vesto5Q 10", "vesto5q-pressure.json", "ThresholdsPressure1A1", 1.5,
         "07 24 3C 00 00 05 DC"},
        {"Vesto5P", "IoLinkVesto5Pfamily", "Vesto5P 10", "vesto5p-pressure.json", "ThresholdsPressure1A1", 1.5,
         "07 24 3C 00 00 05 DC"},
        // The five plug-ins of one window on one device file, a model of it per plug-in.
        {"Ruvel", "IoLinkRuvelfamily", "RVL 40", "ruvel-group.json", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
        {"Kivra", "IoLinkKivrafamily", "KVR 9", "ruvel-group.json#KVR 9", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
        {"Mokra", "IoLinkMokrafamily", "MKR 2", "ruvel-group.json#MKR 2", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
        {"Nirvo", "IoLinkNirvofamily", "NRV 1", "ruvel-group.json#NRV 1", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
        {"Pakso", "IoLinkPaksofamily", "PKS 1", "ruvel-group.json#PKS 1", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
        // The three laser plug-ins of one window, a device file each.
        {"Hobra", "IoLinkHobrafamily", "HBL 100", "hobra-laser.json", "SwitchingThresholdA1", 1000, "07 24 1E 00 00 03 E8"},
        {"Nessa", "IoLinkNessafamily", "NSL 100", "nessa-laser.json", "SwitchingThresholdA1", 1000, "07 24 1E 00 00 03 E8"},
        {"Mehlo", "IoLinkMehlofamily", "MHL 50", "mehlo-laser.json", "SwitchingThresholdA1", 1000, "07 24 1E 00 00 03 E8"},

        // The ring sensor without a chart: a counting period in milliseconds, all 32 bits of its field;
        // its two values are editable only when their access entry says so (eight values to edit).
        {"Iskel", "IoLinkIskelfamily", "IRK 30", "iskel-ring.json", "CounterPeriod", 70000,
         "09 24 72 02 00 00 01 11 70", FewValues},
        // The flow sensor, and the temperature-only model of its device file: flows in cm/s,
        // temperatures in hundredths of a degree Celsius.
        {"Vesto", "IoLinkVestofamily", "Vesto F 400", "vesto-flow.json", "ThresholdsFlow1A1", 300,
         "07 24 52 00 00 01 2C"},
        {"Vesto T", "IoLinkVestofamily", "Vesto T 150", "vesto-flow.json#temperature", "analogTemp10V", 120.0,
         "07 24 59 00 00 2E E0"},
        // The ultrasonic sensor whose tree is its catalogue entry's: a temperature in hundredths.
        {"Ubrin", "IoLinkUbrinfamily", "Ubrin 1000", "ubrin-ultrasonic.json", "TemperatureValueSign", 12.3,
         "07 24 41 00 00 04 CE"},
    };
    return rows;
}

// The row of familyRows() named `name`; null when there is none.
const FamilyRow* poFamilyRow(const QString& name)
{
    for (const FamilyRow& row : familyRows()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

// What a family's user does in its tree, as a user does it (the real editors, typed into and
// clicked): a number typed (`number`, as the tree shows it) writes `numberFrame` once, typed key
// by key as well; a number beyond its limits is refused with a message; the tag `tag` takes
// "Line A 7"; the entry `entry` picked from the list of `list` writes `listFrame`. An empty id:
// the family has no such row (no number the user types, no tag it writes).
struct UserRow
{
    QString name;  // of familyRows()
    QString numberId;
    QString number;
    QString numberFrame;
    QString tag;
    QString list;
    QString entry;
    QString listFrame;
};

const QList<UserRow>& userRows()
{
    static const QList<UserRow> rows{
        {"Eskar", "SwitchingThresholdA1", "123.456", "09 24 6C 00 00 00 01 E2 40", "AppSpecificTag", "Sensitivity", "High",
         "06 24 47 00 00 04"},
        {"Casto", "SwitchingThresholdA2", "12.5", "09 24 3D 00 00 00 00 30 D4", "AppSpecificTag", "ObjectInfo", "On",
         "06 24 4B 00 00 01"},
        // The light curtain has passwords, no tags.
        {"Brena", "ResponseDelay", "456", "07 24 79 00 00 01 C8", "", "Strahlcodierung", "Code A", "06 24 45 00 00 01"},
        {"Delvo2", "SwitchOnDelay", "55", "07 24 57 00 00 00 37", "AppSpecificTag", "ObjectInfo", "On", "06 24 4F 00 00 01"},
        // The row of familyRows() names the choice by its position.
        {"Garbo1", "OffDelay1", "456", "07 24 23 12 00 01 C8", "AppSpecificTag", "PinFunctionA3", "", "06 24 20 12 00 04"},
        {"Irven", "OnDelay1", "456", "07 24 03 12 00 01 C8", "AppSpecificTag", "FilterSettings", "", "06 24 07 13 00 02"},
        {"Adrel1", "OnDelay1", "456", "07 24 B8 04 00 01 C8", "AppSpecificTag", "DisplayOrientation", "Rotated",
         "06 24 EB 03 00 01"},
        {"Adrel2", "MasterHysteresisA1", "33", "07 24 6B 10 00 00 21", "AppSpecificTag", "DisplayOrientation", "Rotated",
         "06 24 30 10 00 01"},
        {"Kelba", "SwitchingThresholdA1", "300", "07 24 41 00 00 01 2C", "AppSpecificTag", "FilterSettings", "Strong",
         "06 24 4A 00 00 02"},
        {"Lumma", "SwitchingThresholdA1", "300", "07 24 41 00 00 01 2C", "AppSpecificTag", "FilterSettings", "Strong",
         "06 24 4A 00 00 02"},
        {"Marvo", "SwitchingThresholdA1", "300", "09 24 41 00 00 00 00 01 2C", "AppSpecificTag", "FilterSettings", "Strong",
         "06 24 4A 00 00 02"},
        // The record families: every write is the whole record; no tag is written.
        {"Quenna", "SwitchingPoint", "120", "15 24 01 00 00 02 00 78 00 07 00 00 2A 00 00 00 00 00 30 39 00", "",
         "SwitchOffDelay", "100 ms", "15 24 01 00 00 02 00 78 40 07 00 00 2A 00 00 00 00 00 30 39 00"},
        {"Ulvar16", "SwitchingPoint", "120", "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00", "",
         "SwitchOffDelay", "100 ms", "15 24 01 00 00 01 00 78 40 03 00 00 00 00 00 00 00 00 30 3A 00"},
        {"Ulvar16Teach", "SwitchingPoint", "120", "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00", "",
         "SwitchOffDelay", "100 ms", "15 24 01 00 00 01 00 78 40 03 00 00 00 00 00 00 00 00 30 3A 00"},
        // Lirva has no number the user types.
        {"Lirva", "", "", "", "", "EmittedLight", "Infrared",
         "15 24 01 00 00 01 00 00 08 03 00 00 00 00 00 00 00 00 30 3A 00"},
        {"UlvarSmall", "", "", "", "", "KeyLock", "Locked",
         "15 24 01 00 00 01 00 60 00 07 00 00 00 00 00 00 00 00 30 39 00"},
        {"Ostra", "Alarm1Threshold", "300", "11 24 42 00 00 01 00 00 01 2C 00 00 00 00 01 F4 01", "AppSpecificTag", "RSSI",
         "Low", "09 24 40 00 00 01 01 02 01"},
        {"Zarko", "OffDelay", "300", "07 24 44 00 00 01 2C", "ApplicationSpecificTag", "ResponseTime", "Slow",
         "06 24 40 00 00 02"},
        {"Josta", "SwitchingDelay", "300", "07 24 46 00 00 01 2C", "AppSpecificTag", "SensorParameterization", "On",
         "06 24 41 00 00 0F"},
        {"VestoxL", "FrequencyMin1", "12.3", "09 24 43 00 00 00 7B 03 84", "AppSpecificTag", "NONCA1", "Normally closed",
         "07 24 45 00 00 01 02"},
        // The level switch has no tag; its writes wait for the write action.
        {"VestoPSL", "FrequencyMin1", "12", "07 24 40 00 00 0C 5A", "", "NONCA1", "Normally open", "08 24 42 00 00 00 02 05"},
        {"Novra", "OffDelay", "300", "09 24 4D 00 00 00 00 01 2C", "AppSpecificTag", "SensorParameterization", "On",
         "06 24 41 00 00 0F"},
        {"Pelda", "SwitchingThresholdA1", "300", "07 24 3C 00 00 01 2C", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 44 00 00 01"},
        {"Obrel", "1delayOn", "300", "07 24 7A 00 00 01 2C", "AppSpecificTag", "1operateOutputs", "Normally closed",
         "06 24 78 00 00 01"},
        {"Pirko", "SwitchingThresholdA1", "300", "07 24 3C 00 00 01 2C", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 45 00 00 01"},
        {"Tervik", "SwitchingThresholdA2", "300", "07 24 43 00 00 01 2C", "AppSpecificTag", "PinFunctionA3",
         "Push-pull output", "06 24 42 00 00 03"},
        {"Urdon", "ZeroOffset", "12.34", "07 24 50 00 00 04 D2", "AppSpecificTag", "OperatingMode", "Fast",
         "06 24 44 00 00 03"},
        // Its keys' lock is one bit of a byte: the device's other bits (0x0B) go back with it.
        {"Selva", "SwitchingPoint", "300", "07 24 3C 00 00 01 2C", "AppSpecificTag", "SensorParameterization", "On",
         "06 24 3D 00 00 0F"},
        {"Iskel", "CounterPeriod", "70000", "09 24 72 02 00 00 01 11 70", "AppSpecificTag", "SwitchingMode",
         "Normally closed", "06 24 75 02 00 01"},
        {"Vesto2Q", "ThresholdsPressure1A1", "2.5", "07 24 3C 00 00 61 A8", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 44 00 00 01"},
        {"Vesto2P", "ThresholdsPressure1A1", "1.23", "07 24 3C 00 00 30 0C", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 44 00 00 01"},
        {"Vesto5Q", "ThresholdsPressure1A1", "1.5", "07 24 3C 00 00 05 DC", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 44 00 00 01"},
        {"Vesto5P", "ThresholdsPressure1A1", "1.5", "07 24 3C 00 00 05 DC", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 44 00 00 01"},
        {"Ruvel", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
         "06 24 4A 00 00 01"},
        {"Kivra", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
         "06 24 4A 00 00 01"},
        {"Mokra", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
         "06 24 4A 00 00 01"},
        {"Nirvo", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
         "06 24 4A 00 00 01"},
        {"Pakso", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
         "06 24 4A 00 00 01"},
        {"Vesto", "ThresholdsFlow1A1", "300", "07 24 52 00 00 01 2C", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 42 00 00 01"},
        {"Vesto T", "analogTemp10V", "120", "07 24 59 00 00 2E E0", "AppSpecificTag", "AnalogMode", "Voltage 0-10 V",
         "06 24 45 00 00 00"},
        // Its sensors have no tag.
        {"Ubrin", "SwitchingPointA1", "300", "07 24 50 00 00 01 2C", "", "NONCA1", "Normally closed", "06 24 4C 00 00 01"},
        {"Hobra", "SwitchingThresholdA1", "1000", "07 24 1E 00 00 03 E8", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 20 00 00 01"},
        {"Nessa", "SwitchingThresholdA1", "1000", "07 24 1E 00 00 03 E8", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 20 00 00 01"},
        {"Mehlo", "SwitchingThresholdA1", "1000", "07 24 1E 00 00 03 E8", "AppSpecificTag", "NONCA1", "Normally closed",
         "06 24 20 00 00 01"},
    };
    return rows;
}

// The write frames of `frames` to the address of `frame` (its index and sub-index).
QStringList sameAddress(const QStringList& frames, const QString& frame)
{
    QStringList same;
    for (const QString& candidate : frames) {
        if (candidate.mid(3, 11) == frame.mid(3, 11))
            same << candidate;
    }
    return same;
}

// A number beyond the property's limits, as the user would type it.
QString beyondLimits(QtProperty* property)
{
    double maximum = 0.0;
    if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(property->propertyManager()))
        maximum = doubles->maximum(property);
    else if (auto* ints = qobject_cast<QtIntPropertyManager*>(property->propertyManager()))
        maximum = ints->maximum(property);
    return QString::number(qint64(std::floor(qAbs(maximum))) * 10 + 9);
}

// The English texts the German catalogues translate into something else: such a text still
// shown after the switch to German is English left in German mode. A text with placeholders
// ("Object %1") stands for every text it makes.
class EnglishTexts
{
public:
    EnglishTexts()
    {
        // The program's files, the framework's and each family's (plugins/<family>/translations).
        const QString source = qEnvironmentVariable("KALVIO_SOURCE_DIR");
        QStringList folders{QStringLiteral("/app/translations")};
        for (const QString& plugin : QDir(source + QStringLiteral("/plugins")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << QStringLiteral("/plugins/") + plugin + QStringLiteral("/translations");
        for (const QString& folder : folders) {
            const QDir dir(source + folder);
            for (const QString& file : dir.entryList({QStringLiteral("*_de.ts")}, QDir::Files))
                vRead(dir.filePath(file));
        }
    }
    bool bContains(const QString& text) const
    {
        if (m_oPlain.contains(text) || m_oPlain.contains(text.trimmed()))
            return true;
        for (const QRegularExpression& pattern : m_oPatterns) {
            if (pattern.match(text).hasMatch())
                return true;
        }
        return false;
    }

private:
    void vRead(const QString& path)
    {
        QFile ts(path);
        if (!ts.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&ts);
        QString source;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                if (!type.isEmpty() || text.isEmpty() || text == source)
                    continue;
                static const QRegularExpression placeholder(QStringLiteral("%\\d"));
                if (!source.contains(placeholder)) {
                    m_oPlain.insert(source);
                    continue;
                }
                // Each placeholder stands for a word or a number (the texts' own words around it).
                QString pattern = QRegularExpression::escape(source.trimmed());
                pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".+"));
                m_oPatterns << QRegularExpression(QStringLiteral("^\\s*") + pattern + QStringLiteral("\\s*$"),
                                                  QRegularExpression::DotMatchesEverythingOption);
            }
        }
    }

    QSet<QString> m_oPlain;
    QList<QRegularExpression> m_oPatterns;
};

// The frames of a read of every parameter (read requests), from the master's log line `from` on.
int readRequests(Bench& bench, int from)
{
    int reads = 0;
    for (const QString& frame : bench.framesReceived(from))
        reads += frame.startsWith(QLatin1String("05 26 ")) ? 1 : 0;
    return reads;
}

// The window in the program's languages: the German catalogues installed (and the windows told,
// as the program's language menu does) or removed again.
class Language
{
public:
    void vSwitch(const QString& code)
    {
        for (QTranslator* translator : m_oTranslators)
            QCoreApplication::removeTranslator(translator);
        qDeleteAll(m_oTranslators);
        m_oTranslators.clear();
        Morlix::Globals::setLanguage(code.toStdString());
        QLocale::setDefault(QLocale(code));
        if (code != QLatin1String("en")) {
            const QDir folder(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"));
            for (const QString& file : folder.entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")})) {
                auto* translator = new QTranslator;
                if (translator->load(folder.filePath(file))) {
                    QCoreApplication::installTranslator(translator);
                    m_oTranslators << translator;
                } else {
                    delete translator;
                }
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~Language() { vSwitch(QStringLiteral("en")); }

private:
    QList<QTranslator*> m_oTranslators;
};

// The English texts of a family's catalogue whose German text differs wherever they occur.
// The English texts of a family's catalogue that differ from their German ones (same: false), or
// those German keeps as they are (same: true; a name such as "Override" is German too).
QSet<QString> catalogueSources(const QString& family, bool same = false)
{
    QFile file(qEnvironmentVariable("KALVIO_BIN_DIR") + QLatin1Char('/') + family + QStringLiteral(".xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString xml = QString::fromUtf8(file.readAll());
    static const QRegularExpression pair(QStringLiteral("<en>([^<]*)</en>\\s*<de>([^<]*)</de>"));
    QSet<QString> differing;
    QSet<QString> kept;
    for (auto it = pair.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString english = match.captured(1).trimmed();
        (english == match.captured(2).trimmed() ? kept : differing).insert(english);
    }
    return same ? kept : differing - kept;
}

// Texts the user reads on the window still in English although a German text exists: tool-bar
// texts and tool tips, the docks (shown, or hidden where the user can show them) with their
// titles and every row's texts (catalogue captions, states, groups), the plots' titles, axis
// titles and value boxes, the labels and buttons of the window's dialogs made before (the
// progress dialog), and the messages the window gave.
QStringList englishLeft(QMainWindow* window, const QString& family, const QStringList& messages = QStringList())
{
    static const EnglishTexts translated;
    const QSet<QString> ownTexts = catalogueSources(family);
    const QSet<QString> keptTexts = catalogueSources(family, true);
    QStringList left;
    const auto check = [&](const QString& where, const QString& text) {
        if (keptTexts.contains(text.trimmed()))
            return;
        if (translated.bContains(text) || ownTexts.contains(text.trimmed()))
            left << where + QStringLiteral(": ") + text;
    };
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->isVisible() || action->associatedWidgets().isEmpty())
            continue;
        for (const QString& text : {action->text(), action->toolTip()})
            check(action->objectName(), text);
    }
    for (QDockWidget* dock : window->findChildren<QDockWidget*>()) {
        // A hidden dock counts when the user can show it: its toggle is on a tool bar or menu.
        QAction* toggle = dock->toggleViewAction();
        if (dock->isHidden() && (!toggle->isVisible() || toggle->associatedWidgets().isEmpty()))
            continue;
        check(dock->objectName(), dock->windowTitle());
        for (QTreeWidget* rows : dock->findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(rows); *it; ++it) {
                for (int column = 0; column < (*it)->columnCount(); ++column)
                    check(dock->objectName() + QStringLiteral(" row"), (*it)->text(column));
            }
        }
    }
    for (QwtPlot* plot : window->findChildren<QwtPlot*>()) {
        check(QStringLiteral("plot title"), plot->title().text());
        for (int axis : {QwtPlot::yLeft, QwtPlot::yRight, QwtPlot::xBottom})
            check(QStringLiteral("axis title"), plot->axisTitle(axis).text());
    }
    for (Utils::ValueMarkerBase* box : window->findChildren<Utils::ValueMarkerBase*>())
        check(QStringLiteral("value box"), box->oDisplayText());
    for (QDialog* dialog : window->findChildren<QDialog*>()) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            check(dialog->objectName() + QStringLiteral(" label"), label->text());
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            check(dialog->objectName() + QStringLiteral(" button"), button->text());
            check(dialog->objectName() + QStringLiteral(" button"), button->toolTip());
        }
    }
    for (const QString& message : messages)
        check(QStringLiteral("message"), message);
    left.removeDuplicates();
    return left;
}

} // namespace

class TestIoLinkFamilies : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_oFolder;  // the plug-in folder: links to the program folder's plug-ins
    std::unique_ptr<QMdiArea> m_poArea;
    std::unique_ptr<Morlix::PluginManager> m_poManager;

    Morlix::SensorBasic sensor(const QString& family, const QString& model) const
    {
        const auto map = m_poManager->oSensorMap();
        const auto it = map.find(family.toStdString());
        if (it != map.end()) {
            for (const Morlix::SensorBasic& entry : it->second) {
                if (entry.name() == model.toStdString())
                    return entry;
            }
        }
        return Morlix::SensorBasic();
    }

    // The sensor's window opened as a double click in the device tree opens it.
    FamilyWindow open(const QString& family, const QString& model)
    {
        FamilyWindow opened;
        const QList<Morlix::MdiSubWindow*> before = m_poArea->findChildren<Morlix::MdiSubWindow*>();
        opened.instance = m_poManager->poCreateInstance(family, sensor(family, model));
        for (Morlix::MdiSubWindow* sub : m_poArea->findChildren<Morlix::MdiSubWindow*>()) {
            if (!before.contains(sub))
                opened.window = qobject_cast<QMainWindow*>(sub->widget());
        }
        return opened;
    }

    // The program's side of a window's port choice: a channel opened on the chosen port (the
    // window's last one closed first) and closed when the window gives it up.
    static void vServeChannels(const FamilyWindow& family, Bench& bench, QObject* context)
    {
        QObject::connect(family.instance, &Morlix::PluginInterface::vRegisterConnection, context,
                         [&bench](Morlix::PortSettings settings, Morlix::CommunicationInterface** channel,
                                  Morlix::PluginInterface*) {
                             bench.channel.reset();
                             auto created = std::make_unique<AppCore::Communication::CommunicationThread>();
                             created->vSetPortSettings(settings);
                             if (!created->bOpenConnection()) {
                                 *channel = nullptr;
                                 return;
                             }
                             *channel = created.get();
                             bench.channel = std::move(created);
                         });
        QObject::connect(family.instance, &Morlix::PluginInterface::vUnregisterConnection, context,
                         [&bench](Morlix::PluginInterface*) { bench.channel.reset(); });
    }

    // Picks the simulator's port, answers the direction dialog with `button` (and confirms
    // "PC -> Sensor"), and waits until the connect has settled.
    static void vConnect(const FamilyWindow& family, PromptScript& prompts, const QString& button)
    {
        prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
        if (button == QLatin1String("pcToSensor"))
            prompts.answerButton(QMessageBox::Ok);  // the sensor's settings will be overwritten
        family.vPickPort(2);
        Bench::bRunUntil(bSettled, 60000);
    }

    // ---- The user's hands: clicks at their place, the real dialogs, closing through the
    // ---- sub-window, what the plots draw.

    // The MDI area on the screen, as the program shows it.
    // The area's view as the program's Window menu sets it: tabbed (its default, closable tabs)
    // or cascaded sub-windows.
    void vSetView(QMdiArea::ViewMode mode)
    {
        m_poArea->setViewMode(mode);
        if (mode == QMdiArea::TabbedView) {
            m_poArea->setTabsMovable(true);
            m_poArea->setTabsClosable(true);
        }
    }
    static void vViewRows()
    {
        QTest::addColumn<QMdiArea::ViewMode>("view");
        RowShard shard;
        if (shard.bTakes())
            QTest::newRow("cascaded") << QMdiArea::SubWindowView;
        if (shard.bTakes())
            QTest::newRow("tabbed") << QMdiArea::TabbedView;
    }
    bool bShowArea()
    {
        m_poArea->resize(1400, 900);
        m_poArea->show();
        return QTest::qWaitForWindowExposed(m_poArea.get());
    }
    // A family window shown in its sub-window.
    FamilyWindow shown(const QString& family, const QString& model)
    {
        const FamilyWindow opened = open(family, model);
        if (QMdiSubWindow* sub = SubWindowClose::poSubWindow(opened.window)) {
            sub->move(0, 0);
            sub->show();
        }
        return opened;
    }
    // The family's simulated device started and the window connected "Sensor -> PC" on it;
    // whether it is online.
    static bool bConnectedOn(const FamilyWindow& window, const QString& device, Bench& bench, PromptScript& prompts,
                             QObject* context)
    {
        if (!window.window
            || !bench.process.bStart(QStringLiteral("kalvio-sim-iolink"),
                                     simArguments(device, SimProcess::oDeviceFile(deviceFile(device)))))
            return false;
        vServeChannels(window, bench, context);
        window.instance->vAvailablePortsUpdated(QStringList{bench.process.oFirstLine()});
        vConnect(window, prompts, QStringLiteral("sensorToPc"));
        return !window.isOffline();
    }
    // The family window shown and connected on its simulated device; null window when that failed.
    FamilyWindow connected(const QString& family, const QString& model, const QString& device, Bench& bench,
                           PromptScript& prompts, QObject* context)
    {
        const FamilyWindow window = shown(family, model);
        return bConnectedOn(window, device, bench, prompts, context) ? window : FamilyWindow();
    }
    // Every prompt answered as a user who wants the work done: "Yes" where it is offered, else
    // "OK"; "No" to a text containing `refused` (when given). The texts asked go to `asked`.
    static void vAnswerYes(QStringList* asked, const QString& refused = QString())
    {
        Utils::Prompt::setHandler([asked, refused](const Utils::Prompt::Request& request) {
            *asked << request.text;
            Utils::Prompt::Answer answer;
            answer.accepted = true;
            answer.button = !refused.isEmpty() && request.text.contains(refused) ? QMessageBox::No
                            : request.buttons.testFlag(QMessageBox::Yes)        ? QMessageBox::Yes
                                                                                : QMessageBox::Ok;
            return answer;
        });
    }
    static void vFamilyRows()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("sweepChart");
        RowShard shard;
        for (const FamilyRow& row : familyRows())
            if (shard.bTakes())
                QTest::newRow(qPrintable(row.name)) << row.family << row.model << row.device << row.sweepChart();
    }
    // The action clicked at its place shows a file dialog through the prompt service: to save
    // (a single file), or to open (one or several).
    static bool bClickShowsFileDialog(QAction* action, const PromptScript& prompts)
    {
        const int asked = prompts.requests.size();
        if (!ScreenClick::bClickAction(action)
            || !Bench::bRunUntil([&]() { return prompts.requests.size() > asked; }, 5000))
            return false;
        const Kind kind = prompts.requests.at(asked).kind;
        return action->objectName().contains(QLatin1String("Save")) ? kind == Kind::SaveFile
                                                                     : kind == Kind::OpenFile || kind == Kind::OpenFiles;
    }
    // Open and Save, each clicked where it is enabled (offline, or connected where the family
    // has them only then); those clicked are taken from `left`.
    static QStringList oFileActionsShowDialogs(const FamilyWindow& window, const PromptScript& prompts,
                                              QStringList* left)
    {
        QStringList failed;
        for (const QString& name : QStringList(*left)) {
            QAction* action = window.action(qPrintable(name));
            if (!action || !action->isVisible() || !action->isEnabled())
                continue;
            left->removeAll(name);
            if (!bClickShowsFileDialog(action, prompts))
                failed << name;
        }
        return failed;
    }

    // The read of every parameter clicked at its place, and the window's close button clicked
    // once the master has taken two of its read requests, the question answered with `answer`.
    // `from`: the master's log line before the read; `readsAtClose`: its read requests when the
    // close was clicked (-1: never). The text of the question asked (empty: none).
    static QString oCloseDuringRead(const FamilyWindow& window, Bench& bench, PromptScript& prompts,
                                    QMessageBox::StandardButton answer, int* from, int* readsAtClose)
    {
        QObject context;
        QAction* read = window.action("actionRead");
        if (read->isCheckable() && read->isChecked())
            read->setChecked(false);  // a read mode the window shows as checked: the click reads
        *from = bench.nFramesReceived();
        *readsAtClose = -1;
        const int asked = prompts.requests.size();
        prompts.answerButton(answer);
        const int start = *from;
        QWidget* closed = window.window;
        vWhen(&context, [&bench, start]() { return readRequests(bench, start) >= 2; }, [&bench, start, readsAtClose, closed]() {
            *readsAtClose = readRequests(bench, start);
            SubWindowClose::bClick(closed);
        });
        ScreenClick::bClickAction(read);
        Bench::bRunUntil([&]() { return *readsAtClose >= 0; }, 30000);
        return prompts.requests.size() > asked ? prompts.requests.at(asked).text : QString();
    }

    // A family window shown and connected on its simulated device while the program runs in a
    // language; English again once it goes.
    struct InLanguage
    {
        Language language;
        PromptScript prompts;
        QObject context;
        Bench bench;
        FamilyWindow window;
    };
    bool bConnectedIn(InLanguage* rig, const QString& family, const QString& model, const QString& device,
                      const QString& language)
    {
        rig->language.vSwitch(language);
        if (!bShowArea())
            return false;
        rig->window = connected(family, model, device, rig->bench, rig->prompts, &rig->context);
        return rig->window.window != nullptr;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
        QVERIFY(m_oFolder.isValid());
        const QString bin = qEnvironmentVariable("KALVIO_BIN_DIR");
        for (const QString& family : kFamilies) {
            const QString file = bin + QLatin1Char('/') + family + QStringLiteral(".so");
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
            QVERIFY(QFile::link(file, m_oFolder.filePath(family + QStringLiteral(".so"))));
        }
        m_poArea.reset(new QMdiArea);
        m_poManager.reset(new Morlix::PluginManager);
        m_poManager->vSetMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons) {
            qWarning() << "Unexpected plug-in message" << title << text;
            return QMessageBox::Ok;
        });
        m_poManager->vSetPluginsSpace(m_poArea.get());
        m_poManager->vSetPluginsPaths(QStringList{m_oFolder.path()});
        const auto map = m_poManager->oSensorMap();
        for (const QString& family : kFamilies)
            QVERIFY2(map.count(family.toStdString()), qPrintable(family));
    }
    void cleanup()
    {
        qDeleteAll(m_poArea->findChildren<Morlix::MdiSubWindow*>());
        m_poArea->hide();
        vSetView(QMdiArea::SubWindowView);
    }
    void cleanupTestCase()
    {
        // The windows go before the manager unloads the plug-in code.
        cleanup();
        m_poManager.reset();
        m_poArea.reset();
    }

    // Every IO-Link family of the program folder has its row, and only those.
    void everyFamilyHasItsRow()
    {
        QStringList rows;
        for (const FamilyRow& row : familyRows())
            rows << row.family;
        rows.removeDuplicates();  // a family of several models may have a row for each
        rows.sort();
        QStringList families = kFamilies;
        families.sort();
        QCOMPARE(rows, families);
    }

    // The form's "Calibration protocol" button is shown only by the family that gives it a page.
    void calibrationProtocolOnlyWhereItActs_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        RowShard shard;
        for (const FamilyRow& row : familyRows())
            if (shard.bTakes())
                QTest::newRow(qPrintable(row.name)) << row.family << row.model;
    }
    void calibrationProtocolOnlyWhereItActs()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        const FamilyWindow window = open(family, model);
        QVERIFY(window.window);
        // The window's tool bars as they show it: the button of a visible action.
        bool shown = false;
        for (QToolBar* bar : window.window->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (action->objectName() == QLatin1String("actionPDF") || action->toolTip() == QLatin1String("Calibration protocol"))
                    shown = shown || action->isVisible();
            }
        }
        QCOMPARE(shown, family == QLatin1String("IoLinkEskarfamily"));
    }

    // Each family's tree as its user works it, through the real editors against the family's
    // simulated device: a number typed at once and key by key is written once; one beyond its
    // limits is refused with a message naming them and sends nothing; a tag takes "Line A 7" as
    // those bytes; an entry picked from a list is written.
    void userPathOnItsDevice_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("writeAction");
        QTest::addColumn<QStringList>("number");  // id, typed, frame
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("list");  // id, entry, frame
        RowShard shard;
        for (const UserRow& user : userRows()) {
            if (!shard.bTakes())
                continue;
            const FamilyRow* family = poFamilyRow(user.name);
            QVERIFY2(family, qPrintable(user.name));
            QTest::newRow(qPrintable(user.name))
                << family->family << family->model << family->device << family->writeAction()
                << QStringList{user.numberId, user.number, user.numberFrame} << user.tag
                << QStringList{user.list, user.entry, user.listFrame};
        }
    }
    void userPathOnItsDevice()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, device);
        QFETCH(bool, writeAction);
        QFETCH(QStringList, number);
        QFETCH(QString, tag);
        QFETCH(QStringList, list);
        PromptScript prompts;
        QObject context;
        const FamilyWindow shown = open(family, model);
        QVERIFY(shown.window);
        m_poArea->resize(1400, 900);
        m_poArea->show();
        shown.window->parentWidget()->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_poArea.get()));
        Bench bench;
        QVERIFY(bench.process.bStart(QStringLiteral("kalvio-sim-iolink"),
                                     simArguments(device, SimProcess::oDeviceFile(deviceFile(device)))));
        vServeChannels(shown, bench, &context);
        shown.instance->vAvailablePortsUpdated(QStringList{bench.process.oFirstLine()});
        vConnect(shown, prompts, QStringLiteral("sensorToPc"));
        QVERIFY2(!shown.isOffline(), qPrintable(messages(prompts).join(QLatin1String(" | "))));
        shown.vWriteMode();
        TreeHands hands = TreeHands::of(shown.window);
        const auto written = [&](int from, const QString& frame) {
            if (writeAction)
                shown.vTrigger("actionWritePermanent");
            return bench.bRunUntil([&]() { return bench.writes().mid(from).contains(frame); }, 15000);
        };

        const QString numberId = number.value(0);
        QVariant before;  // what the device holds, before the user types
        if (!numberId.isEmpty()) {
            // Beyond the limits: refused with a message naming them; the tree keeps its value.
            QtProperty* property = shown.property(numberId);
            QVERIFY(property);
            const QString beyond = beyondLimits(property);
            before = shown.value(numberId);
            const int sinceBeyond = bench.writes().size();
            QVERIFY2(hands.type(numberId, beyond), qPrintable(hands.problem()));
            QVERIFY(bench.bRunUntil([&]() { return !messages(prompts).isEmpty(); }, 5000));
            QCOMPARE(messages(prompts).size(), 1);
            const QString said = messages(prompts).first();
            QVERIFY2(said.contains(beyond) && said.contains(property->propertyName()), qPrintable(said));
            QVERIFY2(said.contains(QRegularExpression(QStringLiteral("from -?\\d[\\d.,]* to \\d"))), qPrintable(said));
            QCOMPARE(shown.value(numberId), before);
            prompts.requests.clear();

            // Typed at once: written once, and nothing of the number refused before.
            const int from = bench.writes().size();
            QVERIFY2(hands.type(numberId, number.at(1)), qPrintable(hands.problem()));
            QVERIFY2(written(from, number.at(2)), qPrintable(bench.writes().mid(from).join(" | ")));
            QCOMPARE(sameAddress(bench.writes().mid(sinceBeyond), number.at(2)), QStringList{number.at(2)});
        }

        if (!tag.isEmpty()) {
            // Any text: "Line A 7" reaches the device as those bytes.
            const int from = bench.writes().size();
            QVERIFY2(hands.type(tag, QStringLiteral("Line A 7")), qPrintable(hands.problem()));
            QVERIFY2(bench.bRunUntil([&]() { return bench.writes().mid(from).join(" | ").contains("4C 69 6E 65 20 41 20 37"); },
                                     15000),
                     qPrintable(bench.writes().mid(from).join(" | ")));
            QCOMPARE(shown.value(tag).toString(), QStringLiteral("Line A 7"));
        }

        if (!list.value(0).isEmpty()) {
            // An entry picked from its list with the mouse is written.
            QString entry = list.at(1);
            if (entry.isEmpty()) {
                const FamilyRow& row = *std::find_if(familyRows().begin(), familyRows().end(),
                                                     [&family](const FamilyRow& r) { return r.family == family; });
                auto* enums = qobject_cast<QtEnumPropertyManager*>(shown.property(list.at(0))->propertyManager());
                QVERIFY(enums);
                entry = enums->enumNames(shown.property(list.at(0))).value(row.value.toInt());
            }
            const int from = bench.writes().size();
            QVERIFY2(hands.pick(list.at(0), entry), qPrintable(hands.problem()));
            QVERIFY2(written(from, list.at(2)), qPrintable(bench.writes().mid(from).join(" | ")));
            QCOMPARE(shown.property(list.at(0))->valueText(), entry);
        }

        if (!numberId.isEmpty()) {
            // Typed key by key, slower than the window's send delay: written once, as typed (a
            // record family's record holds the choice made before as well).
            const QString frame = sameAddress({list.value(2)}, number.at(2)).isEmpty() ? number.at(2) : list.at(2);
            // The tree is set back behind the device's back: a record family's periodic re-read
            // of the device (its threshold timer) would show the device's value again while the
            // user types, and the typed value would then be no change. That re-read rests here.
            if (QTimer* reread = shown.window->findChild<QTimer*>(QStringLiteral("thresholdTimer")))
                reread->stop();
            QVERIFY(shown.bSetQuietly(numberId, before));
            const int from = bench.writes().size();
            QVERIFY2(hands.type(numberId, number.at(1), Utils::Platform::Pause::scaled(1500)), qPrintable(hands.problem()));
            QVERIFY2(written(from, frame), qPrintable(bench.writes().mid(from).join(" | ")));
            QCOMPARE(sameAddress(bench.writes().mid(from), frame), QStringList{frame});
        }
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
        cleanup();
    }

    // A number typed into the tree, in the program's language, that its field cannot hold as
    // typed: a decimal in a field of whole units is refused with a message naming the field and
    // everything typed, and nothing goes to the device (Delvo2's distance, Vesto5Q's delay in
    // milliseconds); where the family writes its numbers rounded (Adrel1, Irven) it is written
    // rounded and the tree shows what was written. Either separator is the decimal mark, and
    // numbers show without group separators (Iskel's counting period).
    void numbersTypedAsTheFieldHoldsThem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("frame");    // written; empty: refused, nothing written
        QTest::addColumn<QString>("address");  // a refused write's command and index bytes
        QTest::addColumn<QString>("shown");    // the row's text afterwards (a refusal: as before)
        struct Typed
        {
            const char* name;
            const char* row;  // of familyRows()
            const char* language;
            const char* id;
            const char* typed;
            const char* frame;
            const char* address;
            const char* shown;
        };
        const Typed rows[] = {
            {"Delvo2 13.8 mm", "Delvo2", "en", "HysteresisA1", "13.8", "", "24 44 00", ""},
            {"Delvo2 13,8 mm in German", "Delvo2", "de", "HysteresisA1", "13,8", "", "24 44 00", ""},
            {"Adrel1 13.8 rounded", "Adrel1", "en", "SwitchingThresholdA1", "13.8", "07 24 B1 04 00 00 0E", "", "14"},
            {"Irven 13.8 mm rounded", "Irven", "en", "HysteresisA1", "13.8", "07 24 0A 12 00 00 0E", "", "14"},
            {"Irven 13.8 mm rounded in German", "Irven", "de", "HysteresisA1", "13.8", "07 24 0A 12 00 00 0E", "", "14"},
            {"Vesto5Q 149.5 ms", "Vesto5Q", "en", "OffDelay1", "149.5", "", "24 47 00", ""},
            {"Iskel 2500 ms", "Iskel", "en", "CounterPeriod", "2500", "09 24 72 02 00 00 00 09 C4", "", "2500"},
            {"Iskel 2500 ms in German", "Iskel", "de", "CounterPeriod", "2500", "09 24 72 02 00 00 00 09 C4", "", "2500"},
        };
        RowShard shard;
        for (const Typed& typed : rows) {
            if (!shard.bTakes())
                continue;
            const FamilyRow* family = poFamilyRow(QLatin1String(typed.row));
            QVERIFY2(family, typed.row);
            QTest::newRow(typed.name) << family->family << family->model << family->device
                                      << QString::fromLatin1(typed.language) << QString::fromLatin1(typed.id)
                                      << QString::fromLatin1(typed.typed) << QString::fromLatin1(typed.frame)
                                      << QString::fromLatin1(typed.address) << QString::fromLatin1(typed.shown);
        }
    }
    void numbersTypedAsTheFieldHoldsThem()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, device);
        QFETCH(QString, language);
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(QString, frame);
        QFETCH(QString, address);
        QFETCH(QString, shown);
        InLanguage rig;
        QVERIFY2(bConnectedIn(&rig, family, model, device, language), qPrintable(messages(rig.prompts).join(" | ")));
        PromptScript& prompts = rig.prompts;
        Bench& bench = rig.bench;
        const FamilyWindow& window = rig.window;
        window.vWriteMode();
        prompts.requests.clear();
        TreeHands hands = TreeHands::of(window.window);
        QTreeWidgetItem* row = hands.row(id);
        QVERIFY2(row, qPrintable(id));
        const QString before = row->text(1);
        const int from = bench.writes().size();
        QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
        if (!frame.isEmpty()) {
            QVERIFY2(bench.bRunUntil([&]() { return bench.writes().mid(from).contains(frame); }, 15000),
                     qPrintable(bench.writes().mid(from).join(" | ")));
            QCOMPARE(sameAddress(bench.writes().mid(from), frame), QStringList{frame});
            QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
        } else {
            QVERIFY(bench.bRunUntil([&]() { return !messages(prompts).isEmpty(); }, 5000));
            const QString said = messages(prompts).first();
            QString asTyped = typed;
            asTyped.replace(QRegularExpression(QStringLiteral("[.,]")), QString(QLocale().decimalPoint()));
            QVERIFY2(said.contains(asTyped) && said.contains(hands.property(id)->propertyName()), qPrintable(said));
            // Longer than the window's send delay: a write of the refused number would be out.
            (void)bench.bRunUntil([]() { return false; }, Utils::Platform::Pause::scaled(1500));
            for (const QString& written : bench.writes().mid(from))
                QVERIFY2(!written.mid(3).startsWith(address), qPrintable(written));
            QCOMPARE(messages(prompts).size(), 1);
        }
        QCOMPARE(hands.row(id)->text(1), shown.isEmpty() ? before : shown);
        QVERIFY(window.isOffline() == false);
        cleanup();
    }

    // The numbers beside the tree, in the process-data dock and the plots' value boxes, show the
    // decimal mark of the program's language, as the tree's numbers do: in German every decimal
    // value reads with a comma, in English with a point.
    void numbersBesideTheTreeInTheLanguage_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("language");
        const char* const names[] = {"Eskar", "Casto", "Ubrin", "Vesto5Q"};
        RowShard shard;
        for (const char* name : names) {
            const FamilyRow* family = poFamilyRow(QLatin1String(name));
            QVERIFY2(family, name);
            for (const char* language : {"en", "de"}) {
                if (shard.bTakes())
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(language))))
                        << family->family << family->model << family->device << QString::fromLatin1(language);
            }
        }
    }
    void numbersBesideTheTreeInTheLanguage()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, device);
        QFETCH(QString, language);
        InLanguage rig;
        QVERIFY2(bConnectedIn(&rig, family, model, device, language), qPrintable(messages(rig.prompts).join(" | ")));
        Bench& bench = rig.bench;
        const FamilyWindow& window = rig.window;
        auto* dock = window.window->findChild<QDockWidget*>(QStringLiteral("processdata"));
        QVERIFY(dock);
        QTreeWidget* rows = dock->findChild<QTreeWidget*>();
        QVERIFY(rows);
        static const QRegularExpression decimal(QStringLiteral("^\\s*-?\\d+([.,])\\d+\\s*$"));
        const QString mark(QLocale().decimalPoint());
        static const QRegularExpression inBox(QStringLiteral("\\d([.,])\\d"));
        const auto values = [rows]() {
            QStringList found;
            for (QTreeWidgetItemIterator it(rows); *it; ++it) {
                for (int column = 1; column < (*it)->columnCount(); ++column) {
                    if (decimal.match((*it)->text(column)).hasMatch())
                        found << (*it)->text(column);
                }
            }
            return found;
        };
        QVERIFY2(bench.bRunUntil([&]() { return !values().isEmpty(); }, 15000), "no decimal value in the dock");
        for (const QString& value : values())
            QVERIFY2(decimal.match(value).captured(1) == mark, qPrintable(value));
        for (Utils::ValueMarkerBase* box : window.window->findChildren<Utils::ValueMarkerBase*>()) {
            for (auto it = inBox.globalMatch(box->oDisplayText()); it.hasNext();)
                QVERIFY2(it.next().captured(1) == mark, qPrintable(box->oDisplayText()));
        }
        cleanup();
    }

    // An editor open while the program changes its language follows its row: a button shows the
    // row's new caption, a number the new decimal mark.
    void openEditorFollowsItsRowInAnotherLanguage_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        const char* const rows[][4] = {{"Eskar", "TEACHBUTTON1", "Teach", "Einlernen"},
                                       {"Delvo2", "TEACHBUTTON1", "Teach", "Einlernen"},
                                       {"Irven", "TEACHBUTTON1", "Teach", "Einlernen"},
                                       {"Eskar", "Offset", "0.00", "0,00"}};
        RowShard shard;
        for (const auto& row : rows) {
            const FamilyRow* family = poFamilyRow(QLatin1String(row[0]));
            QVERIFY2(family, row[0]);
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row[0]), QLatin1String(row[1]))))
                    << family->family << family->model << QString::fromLatin1(row[1]) << QString::fromUtf8(row[2])
                    << QString::fromUtf8(row[3]);
        }
    }
    void openEditorFollowsItsRowInAnotherLanguage()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, id);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QVERIFY(bShowArea());
        const FamilyWindow window = shown(family, model);
        QVERIFY(window.window);
        window.window->parentWidget()->showMaximized();
        TreeHands hands = TreeHands::of(window.window);
        QPointer<QWidget> editor = hands.open(id);
        QVERIFY2(editor, qPrintable(hands.problem()));
        const auto text = [&editor]() {
            if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(editor.data()))
                return spinBox->text();
            auto* button = editor ? editor->findChild<QAbstractButton*>() : nullptr;
            return button ? button->text() : QString();
        };
        QCOMPARE(text(), english);
        Language language;
        language.vSwitch(QStringLiteral("de"));
        QVERIFY2(editor && !editor->isHidden(), "the editor closed with the language switch");
        QCOMPARE(text(), german);
        language.vSwitch(QStringLiteral("en"));
        QCOMPARE(text(), english);
        cleanup();
    }

    // A yes/no row of a catalogue tree shows its check mark alone: no "False" or "Falsch" beside
    // it, in the row or in its open check box.
    void yesNoRowsShowNoText_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("language");
        const char* const rows[][2] = {{"Eskar", "en"}, {"Eskar", "de"}, {"Casto", "en"}, {"Delvo2", "de"},
                                       {"Irven", "en"}, {"Irven", "de"}, {"Pelda", "en"}, {"Casto", "de"}};
        RowShard shard;
        for (const auto& row : rows) {
            const FamilyRow* family = poFamilyRow(QLatin1String(row[0]));
            QVERIFY2(family, row[0]);
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row[0]), QLatin1String(row[1]))))
                    << family->family << family->model << QString::fromLatin1(row[1]);
        }
    }
    void yesNoRowsShowNoText()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, language);
        Language switched;
        switched.vSwitch(language);
        QVERIFY(bShowArea());
        const FamilyWindow window = shown(family, model);
        QVERIFY(window.window);
        window.window->parentWidget()->showMaximized();
        TreeHands hands = TreeHands::of(window.window);
        QStringList shown;
        QString first;
        QList<QtProperty*> pending = hands.browser()->properties();
        while (!pending.isEmpty()) {
            QtProperty* property = pending.takeFirst();
            pending << property->subProperties();
            QTreeWidgetItem* row = hands.row(property->propertyId());
            if (!qobject_cast<QtBoolPropertyManager*>(property->propertyManager()) || !row || row->isHidden())
                continue;
            if (first.isEmpty() && property->isEnabled())
                first = property->propertyId();
            if (!row->text(1).isEmpty())
                shown << property->propertyId() + QStringLiteral(": ") + row->text(1);
        }
        QVERIFY2(!first.isEmpty(), "no yes/no row the user edits");
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1String(" | "))));
        auto* box = qobject_cast<QCheckBox*>(hands.open(first));
        QVERIFY2(box, qPrintable(hands.problem()));
        QCOMPARE(box->text(), QString());
        cleanup();
    }

    void familyWindowOnItsDevice_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("pcToSensor");
        QTest::addColumn<bool>("openOffline");
        QTest::addColumn<bool>("deviceLacks");
        QTest::addColumn<bool>("settingsFiles");
        QTest::addColumn<bool>("liveDataOff");
        QTest::addColumn<bool>("manyValues");
        QTest::addColumn<bool>("writeAction");
        QTest::addColumn<QString>("answerForm");
        // Each family against both forms of the master's answers: byte 2 the command with bit 7
        // set (the simulator's default) and the command as it was sent.
        RowShard shard;
        for (const QString& form : {QStringLiteral("flagged"), QStringLiteral("plain")}) {
            for (const FamilyRow& row : familyRows()) {
                if (row.device.isEmpty() || !shard.bTakes())
                    continue;  // a family without a simulated device yet, or another run's row
                const QString name = form == QLatin1String("flagged") ? row.name : row.name + QStringLiteral(" plain");
                QTest::newRow(qPrintable(name)) << row.family << row.model << row.device << row.id << row.value
                                                << row.frame << row.pcToSensor() << row.openOffline() << row.deviceLacks()
                                                << row.settingsFiles() << row.liveDataOff() << row.manyValues()
                                                << row.writeAction() << form;
            }
        }
    }
    void familyWindowOnItsDevice()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, device);
        QFETCH(QString, id);
        QFETCH(QVariant, value);
        QFETCH(QString, frame);
        QFETCH(bool, pcToSensor);
        QFETCH(bool, openOffline);
        QFETCH(bool, deviceLacks);
        QFETCH(bool, settingsFiles);
        QFETCH(bool, liveDataOff);
        QFETCH(bool, manyValues);
        QFETCH(bool, writeAction);
        QFETCH(QString, answerForm);
        // The read of the written parameter: its index and sub-index after the read command.
        const QString read = QStringLiteral("05 26 ") + frame.mid(6, 8);
        QTemporaryDir files;
        const QString settingsFile = files.filePath(QStringLiteral("settings.wts"));
        PromptScript prompts;
        QObject context;

        // Offline from the catalogue.
        const FamilyWindow first = open(family, model);
        QVERIFY(first.window);
        QVERIFY2(first.window->windowTitle().startsWith(model), qPrintable(first.window->windowTitle()));
        QVERIFY(first.isOffline());
        QVERIFY2(first.property(id), qPrintable(id));
        const QVariant offlineValue = first.value(id);
        QVERIFY(offlineValue.isValid());
        QVERIFY2(offlineValue != value, "the row's value must differ from the catalogue's");

        // The simulated device on its pseudo-terminal, its port in the window's list.
        Bench bench;
        const QString copied = SimProcess::oDeviceFileWith(deviceFile(device), files.path(), {{"answerForm", answerForm}});
        QVERIFY(!copied.isEmpty());
        QVERIFY(bench.process.bStart(QStringLiteral("kalvio-sim-iolink"), simArguments(device, copied)));
        const QString port = bench.process.oFirstLine();
        vServeChannels(first, bench, &context);
        first.instance->vAvailablePortsUpdated(QStringList{port});

        // Connected "Sensor -> PC": the direction dialog offers what the family has.
        vConnect(first, prompts, QStringLiteral("sensorToPc"));
        QVERIFY2(!first.isOffline(), qPrintable(messages(prompts).join(QLatin1String(" | "))));
        QCOMPARE(first.ports()->currentText(), port);
        QCOMPARE(prompts.dialogButtons.size(), 1);
        QCOMPARE(prompts.dialogButtons.first().contains(QStringLiteral("pcToSensor")), pcToSensor);
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(QLatin1String(" | "))));

        // One value written: the write frame, then the master's write result and its fetch.
        first.vWriteMode();
        int from = bench.nFramesReceived();
        QVERIFY(first.bEdit(id, value));
        if (writeAction)
            first.vTrigger("actionWritePermanent");
        QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(frame); }, 15000),
                 qPrintable(bench.writes().join(QLatin1String(" | "))));
        QVERIFY(bench.bRunUntil([&]() { return Bench::bInOrder(bench.framesReceived(from), {frame, "02 25", "02 27"}); },
                                5000));
        QCOMPARE(bench.writes().count(frame), 1);
        QCOMPARE(first.value(id), value);
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(QLatin1String(" | "))));

        // A write the device refuses is said once, and the tree shows again what the device holds.
        const QStringList address = frame.split(QLatin1Char(' ')).mid(2, 3);
        const QByteArray refuse = QStringLiteral("writeerror %1 %2 ")
                                      .arg((address.at(1) + address.at(0)).toInt(nullptr, 16))
                                      .arg(address.at(2).toInt(nullptr, 16))
                                      .toLatin1();
        QVERIFY(bench.bCommand(refuse + "23"));
        int asked = prompts.requests.size();
        QVERIFY(first.bEdit(id, offlineValue));
        if (writeAction)
            first.vTrigger("actionWritePermanent");
        QVERIFY(bench.bRunUntil([&]() { return !messages(prompts, asked).isEmpty(); }, 15000));
        QVERIFY(bench.bRunUntil([&]() { return first.value(id) == value; }, 15000));
        QVERIFY(!bench.bRunUntil([&]() { return messages(prompts, asked).size() > 1; }, 500));
        QVERIFY2(messages(prompts, asked).first().contains(QLatin1String("80 23")), qPrintable(messages(prompts, asked).first()));
        QVERIFY(!first.isOffline());
        QVERIFY(bench.bCommand(refuse + "0"));

        // Read all: the tree shows again what the device holds.
        QVERIFY(first.bSetQuietly(id, offlineValue));
        QCOMPARE(first.value(id), offlineValue);
        from = bench.nFramesReceived();
        first.vTrigger("actionRead");
        QVERIFY(bench.bRunUntil(bSettled, 60000));
        QVERIFY2(bench.framesReceived(from).contains(read), qPrintable(bench.framesReceived(from).join(" | ")));
        QCOMPARE(first.value(id), value);
        QVERIFY(!first.isOffline());
        QVERIFY2(messages(prompts, asked + 1).isEmpty(), qPrintable(messages(prompts, asked + 1).join(" | ")));

        // In German no text of the tool bar, the docks, the plots or the dialogs made before the
        // switch stays English where a German one exists (the rows' states at once, before the
        // next process data). With a folder given, a picture of the connected window in each
        // language for a look by eye.
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            m_poArea->resize(1400, 900);
            m_poArea->show();
            first.window->parentWidget()->showMaximized();
        }
        // Nor does any text the window shows stand as it stood in English while it reads as
        // English words, whether or not a translations file knows it (ShownTexts).
        {
            Language language;
            QList<ShownTexts::Text> english;
            QSet<QString> fixed = ShownTexts::oDeviceTexts(copied) + catalogueSources(family, true);
            fixed << model << port;
            for (const QString& code : {QStringLiteral("en"), QStringLiteral("de")}) {
                language.vSwitch(code);
                if (code == QLatin1String("en")) {
                    english = ShownTexts::oCollect(first.window);
                } else {
                    QStringList left = englishLeft(first.window, family);
                    left << ShownTexts::oEnglishLeft(english, ShownTexts::oCollect(first.window), fixed);
                    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
                }
                if (!shots.isEmpty()) {
                    // Time for the live values and the chart to draw.
                    bench.bRunUntil([]() { return false; }, 1500);
                    // The families of one device file are told apart by their own names.
                    const QString name = device.contains(QLatin1Char('#'))
                                             ? family.mid(6).section(QLatin1String("family"), 0, 0).toLower()
                                             : QFileInfo(device).baseName().section(QLatin1Char('-'), 0, 0);
                    QVERIFY(first.window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, name, code)));
                }
            }
        }
        if (!shots.isEmpty())
            m_poArea->hide();

        // The settings to a file.
        const QMap<QString, QVariant> saved = first.editableValues();
        if (settingsFiles) {
            asked = prompts.requests.size();
            prompts.answerFile(settingsFile);
            first.vTrigger("actionSave_Settings");
            QVERIFY(QFileInfo(settingsFile).size() > 0);
            QVERIFY2(messages(prompts, asked).isEmpty(), qPrintable(messages(prompts, asked).join(" | ")));
            // What the sensor tells of itself stays out of the file.
            QFile saved(settingsFile);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            const QByteArray xml = saved.readAll();
            for (const QString& identity : first.identityTexts())
                QVERIFY2(!xml.contains(identity.toUtf8() + '='), qPrintable(identity));
        }

        if (pcToSensor) {
            // Offline, then connected "PC -> Sensor": the tree goes to the device, the value with it.
            first.vPickPort(0);
            QVERIFY(first.isOffline());
            from = bench.nFramesReceived();
            asked = prompts.requests.size();
            vConnect(first, prompts, QStringLiteral("pcToSensor"));
            QVERIFY2(!first.isOffline(), qPrintable(messages(prompts).join(QLatin1String(" | "))));
            QCOMPARE(prompts.dialogButtons.size(), 2);
            QVERIFY2(bench.framesReceived(from).contains(frame), qPrintable(bench.writes().join(QLatin1String(" | "))));
            // The confirmation, then nothing but what the device refused.
            const QStringList said = messages(prompts, asked);
            QVERIFY2(said.size() == (deviceLacks ? 2 : 1), qPrintable(said.join(" | ")));
            for (const QString& line : said.mid(1).join(QLatin1Char('\n')).split(QLatin1Char('\n')).mid(1))
                QVERIFY2(line.startsWith(QLatin1String("The sensor refused")), qPrintable(line));
            QCOMPARE(first.value(id), value);
            if (liveDataOff) {
                // The live data waits for the user.
                QVERIFY(!first.action("actionEnable_live_data")->isChecked());
                first.vTrigger("actionEnable_live_data");
            }
        }

        if (settingsFiles && !openOffline) {
            // Opened while connected: the file's values go into the tree and to the device.
            QVERIFY(first.bSetQuietly(id, offlineValue));
            from = bench.nFramesReceived();
            const int beforeOpen = prompts.requests.size();
            prompts.answerFile(settingsFile);
            prompts.answerButton(QMessageBox::Ok);  // the file's settings override the sensor's
            first.vTrigger("actionOpen_Settings");
            QVERIFY(bench.bRunUntil(bSettled, 60000));
            QCOMPARE(first.value(id), value);
            QVERIFY2(bench.bRunUntil([&]() { return bench.framesReceived(from).contains(frame); }, 15000),
                     qPrintable(bench.writes().join(QLatin1String(" | "))));
            QVERIFY2(messages(prompts, beforeOpen).size() == 1, qPrintable(messages(prompts, beforeOpen).join(" | ")));
            QVERIFY(!first.isOffline());
        }

        // The device goes silent: offline, with exactly one message, said in German in German
        // mode, as is everything the window shows then.
        {
            Language language;
            language.vSwitch(QStringLiteral("de"));
            const int beforeSilence = prompts.requests.size();
            QVERIFY(bench.bCommand("silent 1"));
            QVERIFY(bench.bRunUntil([&]() { return first.isOffline(); }, 30000));
            QVERIFY(bench.bRunUntil([&]() { return !messages(prompts, beforeSilence).isEmpty(); }, 10000));
            // Time for a second message, which must not come.
            QVERIFY(!bench.bRunUntil([&]() { return messages(prompts, beforeSilence).size() > 1; }, 1500));
            QCOMPARE(messages(prompts, beforeSilence).size(), 1);
            const QStringList left = englishLeft(first.window, family, messages(prompts, beforeSilence));
            QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
        }
        QCOMPARE(first.ports()->currentText(), QStringLiteral("Offline"));

        // The file opened in a fresh window offline: the written value comes back.
        const FamilyWindow second = open(family, model);
        QVERIFY(second.window);
        QCOMPARE(second.value(id), offlineValue);
        QCOMPARE(second.action("actionOpen_Settings")->isEnabled(), openOffline);
        if (settingsFiles && openOffline) {
            // The file edited to name another product and vendor: the window never shows them.
            const QStringList identities = second.identityTexts();
            {
                QFile edited(settingsFile);
                QVERIFY(edited.open(QIODevice::ReadOnly));
                QByteArray xml = edited.readAll();
                edited.close();
                QByteArray foreign;
                for (const QString& identity : identities)
                    foreign += identity.toUtf8() + "=FOREIGN9;";
                xml.replace("<propertytreedata data=\"", "<propertytreedata data=\"" + foreign);
                QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QVERIFY(edited.write(xml) == xml.size());
            }
            const int beforeOpen = prompts.requests.size();
            prompts.answerFile(settingsFile);
            second.vTrigger("actionOpen_Settings");
            QCOMPARE(second.value(id), value);
            for (const QString& identity : identities)
                QVERIFY2(second.value(identity) != QStringLiteral("FOREIGN9"), qPrintable(identity));
            // And so does every other value the user could edit when the file was saved.
            QStringList differing;
            for (auto it = saved.begin(); it != saved.end(); ++it) {
                if (second.value(it.key()) != it.value())
                    differing << QStringLiteral("%1: %2 saved, %3 opened")
                                     .arg(it.key(), it.value().toString(), second.value(it.key()).toString());
            }
            QVERIFY2(saved.size() >= (manyValues ? 10 : 1), qPrintable(QString::number(saved.size())));
            QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String(" | "))));
            QVERIFY2(messages(prompts, beforeOpen).isEmpty(), qPrintable(messages(prompts, beforeOpen).join(" | ")));
        }
        QVERIFY(second.isOffline());

        // The windows go before the channel and the simulator.
        cleanup();
    }

    // Every visible tool-bar button of every family window is the widget at its own place and
    // takes a click there: its action is triggered (nothing lies over the tool bars).
    void toolBarButtonsTakeTheirClicks_data() { vFamilyRows(); }
    void toolBarButtonsTakeTheirClicks()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QVERIFY(bShowArea());
        const FamilyWindow window = shown(family, model);
        QVERIFY(window.window);
        QVERIFY(ScreenClick::oToolButtons(window.window).size() >= 3);
        const QStringList missed = ScreenClick::oButtonsMissingClicks(window.window);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String(" | "))));
        cleanup();
        m_poArea->hide();
    }

    // Each family window as the user meets it on its simulated device: Open and Save clicked at
    // their place show their file dialogs; the live curve grows where the window has a chart; a
    // close during the read of every parameter asks to stop it: "No" keeps the window and the
    // read goes on to its end, "Yes" stops the read at its next request and closes the window.
    void filesCurveAndCloseOnItsDevice_data() { vFamilyRows(); }
    void filesCurveAndCloseOnItsDevice()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, device);
        QFETCH(bool, sweepChart);
        QVERIFY(bShowArea());
        PromptScript prompts;
        QObject context;
        const FamilyWindow window = shown(family, model);
        QVERIFY(window.window);
        QPointer<QMdiSubWindow> sub = SubWindowClose::poSubWindow(window.window);
        QVERIFY(sub);

        // Save and Open clicked: their file dialogs, offline or, where the family has them only
        // then, connected.
        QStringList files{QStringLiteral("actionSave_Settings"), QStringLiteral("actionOpen_Settings")};
        QStringList failed = oFileActionsShowDialogs(window, prompts, &files);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1String(", "))));

        Bench bench;
        QVERIFY2(bConnectedOn(window, device, bench, prompts, &context),
                 qPrintable(messages(prompts).join(QLatin1String(" | "))));
        failed = oFileActionsShowDialogs(window, prompts, &files);
        QVERIFY2(failed.isEmpty() && files.isEmpty(), qPrintable((failed + files).join(QLatin1String(", "))));

        // The live curve grows (a sweep is drawn).
        if (sweepChart) {
            QVERIFY(Bench::bRunUntil([&]() { return PlotReading::nPointsShown(window.window) > 0; }, 10000));
        } else if (!PlotReading::oShownPlots(window.window).isEmpty()) {
            const int drawn = PlotReading::nPointsShown(window.window);
            QVERIFY2(Bench::bRunUntil([&]() { return PlotReading::nPointsShown(window.window) > drawn + 2; }, 10000),
                     qPrintable(QStringLiteral("%1 points, %2 before").arg(PlotReading::nPointsShown(window.window)).arg(drawn)));
        }

        // The read of every parameter, its answers a little slower, closed while it runs: "No" in
        // the cascaded view (the sub-window's close button) and in the tabbed view (its tab's
        // close button), then "Yes" in the tabbed view.
        QVERIFY(bench.bCommand("delay 15"));
        QVERIFY(window.action("actionRead") && window.action("actionRead")->isEnabled());
        int from = 0;
        int readsAtClose = -1;
        const int before = prompts.requests.size();
        QString asked;
        for (QMdiArea::ViewMode view : {QMdiArea::SubWindowView, QMdiArea::TabbedView}) {
            vSetView(view);
            asked = oCloseDuringRead(window, bench, prompts, QMessageBox::No, &from, &readsAtClose);
            QVERIFY(readsAtClose >= 0);
            QVERIFY2(asked.contains(QLatin1String("Stop it and close the window?")), qPrintable(asked));
            QVERIFY(Bench::bRunUntil(bSettled, 60000));
            QVERIFY(sub);
            QVERIFY(sub->isVisible());
            QVERIFY(!window.isOffline());
            // The read went on to its end.
            QVERIFY2(readRequests(bench, from) > readsAtClose, qPrintable(QString::number(readRequests(bench, from))));
        }

        asked = oCloseDuringRead(window, bench, prompts, QMessageBox::Yes, &from, &readsAtClose);
        QVERIFY(readsAtClose >= 0);
        QVERIFY2(asked.contains(QLatin1String("Stop it and close the window?")), qPrintable(asked));
        // (QTRY's waits also run the deletions the program's own event loop runs.)
        QTRY_VERIFY_WITH_TIMEOUT(sub.isNull(), 30000);
        // The request in flight ends; no other is made.
        QVERIFY2(readRequests(bench, from) <= readsAtClose + 1,
                 qPrintable(QStringLiteral("%1 reads, %2 at the close").arg(readRequests(bench, from)).arg(readsAtClose)));
        // Nothing was reported as cancelled or lost.
        for (const QString& said : messages(prompts, before))
            QVERIFY2(!said.contains(QLatin1String("cancelled")) && !said.contains(QLatin1String("stopped answering")),
                     qPrintable(said));
        cleanup();
        m_poArea->hide();
    }

    // The light curtain closed again and again while it connects "Sensor -> PC" and reads every
    // parameter, at another moment each time, its real dialogs answered as the user answers them
    // ("Yes" to stopping the work and closing): each time the window goes, and Kalvio lives on.
    void brenaClosedDuringReadAllNeverCrashes()
    {
        QVERIFY(bShowArea());
        PromptScript direction;  // the direction dialog (a window's own dialog) only
        ShownDialogs dialogs;
        dialogs.vAnswer(QStringLiteral("Stop it and close the window?"), QMessageBox::Yes);
        Bench bench;
        QVERIFY(bench.process.bStart(QStringLiteral("kalvio-sim-iolink"),
                                     QStringList{"--device", SimProcess::oDeviceFile(QStringLiteral("brena-curtain.json"))}));
        for (int round = 0; round < 20; ++round) {
            // Closed in the cascaded view and in the tabbed view by turns.
            vSetView(round % 2 ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
            QObject context;
            const FamilyWindow window = shown(QStringLiteral("IoLinkBrenafamily"), QStringLiteral("Brena"));
            QVERIFY(window.window);
            QPointer<QMdiSubWindow> sub = SubWindowClose::poSubWindow(window.window);
            vServeChannels(window, bench, &context);
            window.instance->vAvailablePortsUpdated(QStringList{bench.process.oFirstLine()});
            // Closed once the master has taken a number of frames that grows with each round.
            const int from = bench.nFramesReceived();
            const int frames = 3 + 9 * round;
            bool clicked = false;
            vWhen(&context, [&]() { return bench.nFramesReceived() - from >= frames; }, [&]() {
                clicked = true;
                SubWindowClose::bClick(window.window);
            });
            direction.answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
            window.vPickPort(2);
            QVERIFY2(Bench::bRunUntil([&]() { return clicked; }, 60000), qPrintable(QString::number(round)));
            QTRY_VERIFY2_WITH_TIMEOUT(sub.isNull(), qPrintable(QStringLiteral("round %1: %2")
                                                                   .arg(round)
                                                                   .arg(dialogs.texts().join(QLatin1String(" | ")))),
                                      30000);
        }
        cleanup();
        m_poArea->hide();
    }

    // A record window whose sensor refuses to store the settings on closing asks "Close
    // anyway?": "No" keeps the window, connected.
    void noKeepsTheWindow_data() { vViewRows(); }
    void noKeepsTheWindow()
    {
        QFETCH(QMdiArea::ViewMode, view);
        vSetView(view);
        QVERIFY(bShowArea());
        PromptScript prompts;
        QObject context;  // the channels' and the bench's connections
        Bench bench;
        const FamilyWindow window = connected(QStringLiteral("IoLinkQuennafamily"), QStringLiteral("QN 110"),
                                              QStringLiteral("quenna-reflex.json"), bench, prompts, &context);
        QPointer<QMdiSubWindow> sub = SubWindowClose::poSubWindow(window.window);
        QVERIFY(sub);
        QVERIFY(bench.bCommand("writeerror 1 0 23"));
        // Store before closing: yes; the refusal is told; close anyway: no.
        QStringList asked;
        vAnswerYes(&asked, QStringLiteral("Close anyway?"));
        QVERIFY(SubWindowClose::bClick(window.window));
        QVERIFY2(Bench::bRunUntil([&]() { return asked.join(QString()).contains(QLatin1String("Close anyway?")); }, 30000),
                 qPrintable(asked.join(QLatin1String(" | "))));
        Bench::bRunUntil([]() { return false; }, 300);
        QVERIFY(sub);
        QVERIFY(sub->isVisible());
        QVERIFY(window.window->isVisible());
        QVERIFY(!window.isOffline());
        Utils::Prompt::setHandler(nullptr);
        cleanup();
        m_poArea->hide();
    }

    // A record window whose sensor has fallen silent, closed and asked to store the settings
    // first: the store ends at the first request nobody answers, the window says so once and
    // closes at once (not after minutes of retries and three messages).
    void silentRecordWindowClosesAtOnce_data() { vViewRows(); }
    void silentRecordWindowClosesAtOnce()
    {
        QFETCH(QMdiArea::ViewMode, view);
        vSetView(view);
        QVERIFY(bShowArea());
        PromptScript prompts;
        QObject context;
        Bench bench;
        const FamilyWindow window = connected(QStringLiteral("IoLinkQuennafamily"), QStringLiteral("QN 110"),
                                              QStringLiteral("quenna-reflex.json"), bench, prompts, &context);
        QPointer<QMdiSubWindow> sub = SubWindowClose::poSubWindow(window.window);
        QVERIFY(sub);
        // The live data off: nothing notices the silence before the close.
        QAction* live = window.action("actionEnable_live_data");
        if (live->isChecked())
            QVERIFY(ScreenClick::bClickAction(live));
        QVERIFY(!live->isChecked());
        QVERIFY(bench.bCommand("silent 1"));
        QStringList asked;
        vAnswerYes(&asked);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(SubWindowClose::bClick(window.window));
        QTRY_VERIFY_WITH_TIMEOUT(sub.isNull(), 30000);
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        // The question whether to store, and that the sensor did not answer.
        QVERIFY2(asked.size() <= 2, qPrintable(asked.join(QLatin1String(" | "))));
        Utils::Prompt::setHandler(nullptr);
        cleanup();
        m_poArea->hide();
    }
};

QTEST_MAIN(TestIoLinkFamilies)
#include "tst_iolink_families.moc"
