#include "plugins/amselsensors/protocol/AmselTreeTable.h"

#include <QCoreApplication>

namespace AmselSensorPlugin {
namespace Core {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AmselSensorPlugin::Core::SensorWindow", text);
}

// The models whose response delay steps in 50 ms and more (found anywhere in the name).
const char* const kShortStepModels[] = {"RKS 20-S", "RKS 40-S", "RKS 60-S"};


QStringList translated(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << tr(text);
    return list;
}

QStringList plain(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QLatin1String(text);
    return list;
}

} // namespace

bool AmselTreeTable::bShortStep(const QString& name)
{
    for (const char* model : kShortStepModels) {
        if (name.contains(QLatin1String(model)))
            return true;
    }
    return false;
}

QString AmselTreeTable::oCaption(int key, const SensorData& model)
{
    switch (key) {
    case 0: return tr(" Output");
    case 1: return model.teach.timeTeachSensor ? tr("Readjustment time") : QStringLiteral("Teach modus");
    case 2: return tr(" Operate Sensor");
    case 3: return tr("Enabled");
    case 4: return tr(" Modus");
    case 5: return tr(" Value (ms)");
    case 6: return tr(" Off");
    case 7: return tr(" On");
    case 8: return tr(" Filter");
    case 9: return tr(" Switching point");
    case 14: return tr("Window width");
    default: return QString();
    }
}

std::vector<AmselTreeTable::Entry> AmselTreeTable::oEntries(const SensorData& model, const QString& name)
{
    const bool window = model.tree.IsWM;
    std::vector<Entry> entries;
    const auto add = [&entries](int key, const QString& caption, Kind kind, Parent parent) -> Entry& {
        Entry entry;
        entry.nKey = key;
        entry.oCaption = caption;
        entry.eKind = kind;
        entry.eParent = parent;
        entries.push_back(entry);
        return entries.back();
    };

    Entry& output = add(0, oCaption(0, model), Kind::Enum, Parent::Root);
    output.oItems = window ? translated({"NC", "NO"}) : translated({"NO", "NC"});
    output.nInitial = model.defaults.defaultValueType != 0 ? 1 : 0;

    Entry& teach = add(1, oCaption(1, model), Kind::Enum, Parent::Root);
    if (window)
        teach.oItems = translated({"Two points", "Window", "Dynamic"});
    else if (model.teach.extendedteach && model.teach.specialTeachSensor)
        teach.oItems = plain({"Teach-in 20%", "Teach-in 30%", "Teach-in 40%"});
    else if (model.teach.extendedteach)
        teach.oItems = plain({"Normal", "Minimal", "Maximal"});
    else if (model.teach.timeTeachSensor)
        teach.oItems = plain({"1 min.", "15 min.", "60 min."});
    else
        teach.oItems = plain({"Normal", "Minimal"});
    teach.nInitial = model.defaults.defaultValueTeach != 0 ? 1 : 0;
    teach.eMakes = Parent::TeachMode;

    if (window) {
        add(15, QStringLiteral("DynamicTeach"), Kind::Group, Parent::Root).eMakes = Parent::DynamicTeach;
        add(-1, tr("Dynamic start"), Kind::Button, Parent::DynamicTeach).oId = QStringLiteral("dynamicStart");
        add(-1, tr("Dynamic stop"), Kind::Button, Parent::DynamicTeach).oId = QStringLiteral("dynamicStop");
        add(16, QStringLiteral("TwoPointsTeach"), Kind::Group, Parent::Root).eMakes = Parent::TwoPointsTeach;
        add(-1, tr("Two-point object"), Kind::Button, Parent::TwoPointsTeach).oId = QStringLiteral("twoPointObject");
        add(-1, tr("Two-point background"), Kind::Button, Parent::TwoPointsTeach).oId =
            QStringLiteral("twoPointBackground");
        add(17, QStringLiteral("windowWidthTeach"), Kind::Group, Parent::Root).eMakes = Parent::WindowWidthTeach;
        add(-1, tr("Teach-in"), Kind::Button, Parent::WindowWidthTeach).oId = QStringLiteral("windowTeach");
        add(14, oCaption(14, model), Kind::Enum, Parent::WindowWidthTeach).oItems = plain({"0", "1", "2", "3", "4", "5"});
    }
    if (model.teach.extendedteach) {
        Entry& point = add(9, oCaption(9, model), Kind::Int, Parent::TeachMode);
        point.nMinimum = 6;
        point.nMaximum = 99;
        point.nInitial = 6;
    }
    if (!window)
        add(-1, QStringLiteral("Teach-in"), Kind::Button, Parent::Root).oId = QStringLiteral("teach");

    Entry& operate = add(2, oCaption(2, model), Kind::Enum, Parent::Root);
    operate.oItems = plain({"Digital", "Digital RS232", "Analog RS232"});
    if (model.tree.operateSensorAD)
        operate.oItems << QStringLiteral("Analog/Digital RS232");
    operate.bShown = model.tree.operatingModeVisible;

    add(12, window ? tr("OFF Delay") : tr(" Delay"), Kind::Group, Parent::Root).eMakes = Parent::Delay;
    add(3, oCaption(3, model), Kind::Enum, Parent::Delay).oItems = translated({"No", "Yes"});
    Entry& mode = add(4, oCaption(4, model), Kind::Enum, Parent::Delay);
    mode.oItems = translated({"OFF Delay", "ON Delay"});
    mode.bShown = !window;
    Entry& delay = add(5, oCaption(5, model), Kind::Enum, Parent::Delay);
    delay.oItems = oDelays(model, name).oItems;
    delay.nInitial = model.defaults.DelayValueDefault >= 0 && model.defaults.DelayValueDefault < delay.oItems.size() ? model.defaults.DelayValueDefault : 0;

    const QString delayTip = tr("If the delay is activated, no data from the sensor will be processed. A graphical "
                                "representation in this mode is not possible.");
    for (Entry& entry : entries) {
        if (entry.eMakes == Parent::Delay || entry.eParent == Parent::Delay)
            entry.oToolTip = delayTip;
    }
    if (model.tree.threshold) {
        add(-1, tr(" Threshold"), Kind::Group, Parent::Root).eMakes = Parent::Threshold;
        Entry& on = add(7, oCaption(7, model), Kind::Int, Parent::Threshold);
        on.nMaximum = 255;
        on.nInitial = model.defaults.OFF;
        Entry& off = add(6, oCaption(6, model), Kind::Int, Parent::Threshold);
        off.nMaximum = 255;
        off.nInitial = model.defaults.ON;
    }
    if (model.tree.filter)
        add(8, oCaption(8, model), Kind::Enum, Parent::Root).oItems = translated({"Single-Stage", "2-Stage"});
    return entries;
}

AmselTreeTable::Delays AmselTreeTable::oDelays(const SensorData& model, const QString& name)
{
    Delays delays;
    const auto items = [](std::initializer_list<const char*> numbers) {
        QStringList list;
        for (const char* number : numbers)
            list << tr(number);
        return list;
    };
    if (model.tree.IsWM) {
        delays.oItems = items({"0 ms", "10 ms", "20 ms", "40 ms", "100 ms", "200 ms", "500 ms", "1000 ms", "2000 ms"});
        delays.oCodes = plain({"48;48 ", "48;14 ", "49;236", "51;168", "56;222", "65;140", "91;151", "134;254", "221;204"});
    } else if (bShortStep(name)) {
        delays.oItems = items({"0 ms", "50 ms", "100 ms", "200 ms", "500 ms", "1000 ms", "2500 ms", "5000 ms"});
        delays.oCodes = plain({"48;48 ", "48;148", "48;248", "49;192", "51;24", "55;0", "67;184", "87;64"});
    } else {
        delays.oItems = items({"0 ms", "10 ms", "20 ms", "40 ms", "100 ms", "200 ms", "500 ms", "1000 ms", "2000 ms", "5000 ms"});
        delays.oCodes = model.tree.delayValueCustom
                            ? plain({"48;48 ", "48;98", "48;148", "48;248", "49;36", "51;24", "57;244", "67;184", "87;64", "145;216"})
                            : plain({"48;48 ", "48;148", "48;248", "49;192", "51;24", "55;0", "67;184", "87;64", "126;80", "243;128"});
    }
    return delays;
}

} // namespace Core
} // namespace AmselSensorPlugin
