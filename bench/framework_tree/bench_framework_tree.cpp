// Prints the time to build a parameter tree of 2000 catalogue nodes and to re-apply its texts in
// another language. The generated catalogue is written next to the program (its program folder).
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

class BenchWindow : public SensorWindowBase
{
public:
    explicit BenchWindow(const Morlix::SensorBasic& sensor)
        : SensorWindowBase(sensor)
    {
        vInitialiseWindow();
    }
};

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new BenchWindow(sensor);
}

} // namespace Core
} // namespace CorvelSensorPlugin

namespace {

void writeCatalogue(const QString& path, int nodes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<document><documentId>IoLinkBenchfamily</documentId>"
           "<sensorList><sensor><name>BENCH</name><type>1</type><group>1</group></sensor></sensorList>"
           "<treeGui><default>\n";
    const char* types[] = {"int", "enumerator", "double", "bool", "string", "action"};
    const int perCategory = 19;
    int made = 0;
    for (int c = 0; made < nodes; ++c) {
        out << "<node><type>category</type><id>C" << c << "</id><text><en>Category " << c
            << "</en><de>Kategorie " << c << "</de></text>\n";
        ++made;
        for (int p = 0; p < perCategory && made < nodes; ++p, ++made) {
            const QString type = QString::fromLatin1(types[p % 6]);
            out << "<property><type>" << type << "</type><id>P" << c << '_' << p << "</id>"
                << "<text><en>Parameter " << p << "</en><de>Parameter " << p << " (de)</de></text>"
                << "<min>0</min><max>1000</max><defaultvalue>" << p << "</defaultvalue>"
                << "<readonly>false</readonly><index>" << (64 + p) << "</index><subIndex>0</subIndex><size>7</size>";
            if (type == QLatin1String("enumerator"))
                out << "<items><i><en>Off</en><de>Aus</de></i><i><en>On</en><de>An</de></i><i><en>Auto</en></i></items>";
            if (type == QLatin1String("action"))
                out << "<caption><text><en>Run</en><de>Start</de></text></caption>";
            out << "</property>\n";
        }
        out << "</node>\n";
    }
    out << "</default></treeGui></document>\n";
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    writeCatalogue(CorvelSensorPlugin::Core::oCataloguePath(), 2000);

    Morlix::SensorBasic sensor;
    sensor.setName("BENCH");
    std::vector<double> build;
    std::vector<double> language;
    for (int run = 0; run < 5; ++run) {
        Morlix::Globals::setLanguage("en");
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<CorvelSensorPlugin::Core::SensorWindowBase> window(
            CorvelSensorPlugin::Core::poCreateSensorWindow(sensor));
        build.push_back(timer.nsecsElapsed() / 1e6);

        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        timer.restart();
        QApplication::sendEvent(window.get(), &change);
        language.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("BENCH framework_tree_build_2000_nodes %.1f ms target < 200\n", median(build));
    std::printf("BENCH framework_tree_language_change_2000_nodes %.1f ms target < 100\n", median(language));
    return 0;
}
