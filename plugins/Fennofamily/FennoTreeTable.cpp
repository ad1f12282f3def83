#include "FennoTreeTable.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

const std::vector<CodedTree::Entry>& FennoTreeTable::oEntries()
{
    using K = CodedTree::Kind;
    // identifier, English name, kind, items (index 0 first), minimum, maximum, default
    static const std::vector<CodedTree::Entry> entries{
        {0, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Sensor"), K::Group, {}, 0, 0, 0},
        {1, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Pin Function"), K::Group, {}, 0, 0, 0},
        {2, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "IOConfig"), K::Group, {}, 0, 0, 0},
        {3, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "A1"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Deactivated"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Switching Output"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Error Output"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Dirty Output")}, 0, 0, 1},
        {4, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "A2"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Deactivated"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Switching Output"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Error Output"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Dirty Output")}, 0, 0, 1},
        {5, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "A3"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Deactivated"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Switching Output"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Error Output"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Dirty Output"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "ISender Light"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "IExt TAx"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "ITrigger")}, 0, 0, 1},
        {6, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "A1"), K::Group, {}, 0, 0, 0},
        {7, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "A2"), K::Group, {}, 0, 0, 0},
        {8, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "A3"), K::Group, {}, 0, 0, 0},
        {9, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Window Teach"), K::Button, {}, 0, 0, 0},
        {10, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach sample"), K::Group, {}, 0, 0, 0},
        {11, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach Ok"), K::Button, {}, 0, 0, 0},
        {12, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach Nok"), K::Button, {}, 0, 0, 0},
        {13, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Assignment Teach"), K::Button, {}, 0, 0, 0},
        {14, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {15, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User Defined")}, 0, 0, 2},
        {16, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {17, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {18, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {19, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {20, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size H"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {21, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size H"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {22, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size H"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {23, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {24, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {25, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {26, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size S"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {27, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size S"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {28, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size S"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {29, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {30, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {31, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {32, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size L"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {33, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size L"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {34, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size L"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {35, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {36, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {37, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {38, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NPN/PNP"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "PNP"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NPN"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "PushPull")}, 0, 0, 2},
        {39, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NPN/PNP"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "PNP"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NPN"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "PushPull")}, 0, 0, 2},
        {40, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NPN/PNP"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "PNP"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NPN"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "PushPull")}, 0, 0, 2},
        {41, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NO/NC"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Normal Open"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Normal Closed")}, 0, 0, 0},
        {42, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NO/NC"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Normal Open"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Normal Closed")}, 0, 0, 0},
        {43, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "NO/NC"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Normal Open"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Normal Closed")}, 0, 0, 0},
        {44, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "ON Delay"), K::Int, {}, 0, 10000, 0},
        {45, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "ON Delay"), K::Int, {}, 0, 10000, 0},
        {46, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "ON Delay"), K::Int, {}, 0, 10000, 0},
        {47, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "OFF Delay"), K::Int, {}, 0, 10000, 0},
        {48, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "OFF Delay"), K::Int, {}, 0, 10000, 0},
        {49, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "OFF Delay"), K::Int, {}, 0, 10000, 0},
        {50, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Impulse"), K::Int, {}, 0, 10000, 0},
        {51, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Impulse"), K::Int, {}, 0, 10000, 0},
        {52, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Impulse"), K::Int, {}, 0, 10000, 0},
        {53, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Window Teach"), K::Button, {}, 0, 0, 0},
        {54, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach sample"), K::Group, {}, 0, 0, 0},
        {55, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach Ok"), K::Button, {}, 0, 0, 0},
        {56, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach Nok"), K::Button, {}, 0, 0, 0},
        {57, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Assignment Teach"), K::Button, {}, 0, 0, 0},
        {58, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Window Teach"), K::Button, {}, 0, 0, 0},
        {59, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach sample"), K::Group, {}, 0, 0, 0},
        {60, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach Ok"), K::Button, {}, 0, 0, 0},
        {61, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach Nok"), K::Button, {}, 0, 0, 0},
        {62, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Assignment Teach"), K::Button, {}, 0, 0, 0},
        {63, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Input Mode"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Ub active"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "0V active")}, 0, 0, 0},
        {64, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Expert menu"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "No"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Yes")}, 0, 0, 0},
        {65, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Operation Mode"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Detection RGB"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Detection HSL"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Assignment")}, 0, 0, 0},
        {66, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Filter"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "1 sample"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "2 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "4 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "8 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "16 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "32 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "64 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "128 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "256 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "512 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "1024 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "2048 samples"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "4096 samples")}, 0, 0, 6},
        {67, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Sender Light"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Off"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Normal"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "High"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Low")}, 0, 0, 1},
        {68, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size R"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {69, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size R"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {70, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size R"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {71, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size G"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {72, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size G"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {73, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size G"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {74, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size B"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {75, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size B"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {76, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Windows Size B"), K::Enum, {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Smallest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Small"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Medium"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Very large"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Largest"), QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "User defined")}, 0, 0, 2},
        {77, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {78, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {79, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {80, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {81, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {82, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {83, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {84, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
        {85, QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Size"), K::Int, {}, 3, 255, 3},
    };
    return entries;
}

namespace {

int perOutput(int output, int first, int second, int third)
{
    return output == 0 ? first : output == 1 ? second : third;
}

} // namespace

int FennoTreeTable::nWindowTeach(int output)
{
    return perOutput(output, 9, 53, 58);
}

int FennoTreeTable::nTeachSample(int output)
{
    return perOutput(output, 10, 54, 59);
}

int FennoTreeTable::nTeachOk(int output)
{
    return perOutput(output, 11, 55, 60);
}

int FennoTreeTable::nTeachNok(int output)
{
    return perOutput(output, 12, 56, 61);
}

int FennoTreeTable::nAssignmentTeach(int output)
{
    return perOutput(output, 13, 57, 62);
}

int FennoTreeTable::nSizeOf(int window)
{
    if (window >= WindowSize1 && window < WindowSize1 + 3)
        return window + 3;
    if (window >= HueWindow1 && window < NpnPnp1 && (window - HueWindow1) % 6 < 3)
        return window + 3;
    if (window >= RedWindow1 && window < RedWindow1 + 9)
        return window + 9;
    return -1;
}

QStringList FennoTreeTable::oOlderModeItems()
{
    static const char* const items[] = {QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Detection"),
                                        QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Assignment")};
    return {QLatin1String(items[0]), QLatin1String(items[1])};
}

namespace {

const int kWindowPresets[] = {5, 8, 16, 26, 35, 50, 70};
const int kChannelPresets[] = {5, 8, 17, 26, 50, 100, 255};

int presetOf(const int (&presets)[7], int item)
{
    return item >= 0 && item < 7 ? presets[item] : -1;
}

int itemOf(const int (&presets)[7], int size)
{
    for (int item = 0; item < 7; ++item) {
        if (presets[item] == size)
            return item;
    }
    return FennoTreeTable::kUserDefined;
}

} // namespace

int FennoTreeTable::nWindowPreset(int item)
{
    return presetOf(kWindowPresets, item);
}

int FennoTreeTable::nChannelPreset(int item)
{
    return presetOf(kChannelPresets, item);
}

int FennoTreeTable::nWindowItem(int size)
{
    return itemOf(kWindowPresets, size);
}

int FennoTreeTable::nChannelItem(int size)
{
    return itemOf(kChannelPresets, size);
}

const char* FennoTreeTable::pTeachText()
{
    return QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::SensorWindow", "Teach-in");
}

} // namespace Core
} // namespace CorvelSensorPlugin
