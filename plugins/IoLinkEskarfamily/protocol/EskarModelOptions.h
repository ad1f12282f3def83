#pragma once

#include "plugins/framework/core/IoLinkParameterLimit.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The options of the Eskar model identified by its product name: the model code, the kind of
// the second output, display, Bluetooth and laser class, the signal profile, the measuring
// range from the catalogue's "sensors" list and the model constants; and the editing limits
// that the read of all parameters sets from them.
//
// For the window: oApplied is the decision half of vApplySensorRanges (the window applies the
// visibility list in order, the flags, the ranges to its charts, and sets the linearity request
// when bWordList is set); oEditingLimits is the limit table of vReadAllParameters.
class EskarModelOptions
{
public:
    // One child of the catalogue's "sensors" list.
    struct RangeEntry
    {
        QString oId3;
        QString oMaxRange;
        QString oMinRange;
    };

    struct Options
    {
        QString oModelCode;
        bool bAnalogOutput = false;
        bool bAnalogSimulation = false;
        bool bAnalogTeach = false;
        bool bBluetooth = false;
        bool bWordList = false;
        bool bLaserClass = false;
        int nPdfAction = -1;  // 1 shown, 0 hidden, -1 left as it is
        bool bPdfDisabled = false;
        bool bBluetoothEntry0 = false;  // "Bluetooth" shows entry 0 (set in the tree, never sent)
        double dMaximumRange = 1010.0;
        double dMinimumRange = 50.0;
        double dJumpMaximum = 10001.0;
        double dThirdLimit = 1000.0;
        double dJumpMinimum = 0.0;
        double dResolution = 0.002;
        double dWindowMinimum = 0.002;
        // Properties to show (true) or hide (false), applied in this order.
        QVector<QPair<QString, bool>> oVisibility;
    };

    using Limit = IoLinkParameterLimit;

    // The model code: of 7 characters the last three, of 8 or 9 none, of 10 or more
    // characters 5 to 7 (counted from 1). False for fewer than 7 characters.
    static bool bModelCode(const QString& productName, QString* code);
    // The model line from the product name's third character: 1, 2, or 0 for neither.
    static int nModelLine(const QString& productName);

    // The options after an identity check. `previous` are the options before; a product name
    // that is too short or has no matching "sensors" child leaves them, apart from the analog-
    // output and analog-teach flags, which are cleared in any case. `recognised` tells which.
    static Options oApplied(const QString& productName, const QVector<RangeEntry>& sensors, const Options& previous,
                            bool* recognised = nullptr);

    static QVector<Limit> oEditingLimits(const Options& options);
    // Whether the sensor number read from the device names the model whose "Bluetooth" the
    // read of all parameters hides.
    static bool bHidesBluetooth(const QString& sensorNumber);
};

} // namespace Core
} // namespace CorvelSensorPlugin
