#pragma once

#include <QList>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The Casto variant a product code names: its variant code, the catalogue "sensors" entry it
// matches (by the first character of ID3), the analogue and reduced variants and the limits of
// its measuring range.
class CastoVariant
{
public:
    // One child of the catalogue entry's "sensors" subtree.
    struct Entry
    {
        QString oId3;
        QString oMaxRange;
        QString oMinRange;
    };

    struct Limits
    {
        double dThresholdMax = 0.0;
        double dJumpHeightMin = 0.0;
        double dHysteresisMin = 0.0;
        double dHysteresisMax = 0.0;
        double dThresholdMin = 0.0;
    };

    struct Result
    {
        bool bMatched = false;  // an entry matched: the flags and ranges below apply
        bool bAnalog = false;
        bool bAnalogCurrent = false;  // the analogue output is a current output
        bool bReduced = false;
        bool bHasLimits = false;      // oLimits holds a row of the range table
        Limits oLimits;
        double dMaxRange = 1010.0;
        double dMinRange = 0.0;
        QString oCode;
    };

    // Fewer than 7 characters: no code (false); 7: the last three; 8 or 9: empty; 10 or more:
    // the three after the first four.
    static bool bVariantCode(const QString& productCode, QString* code);
    static Result oResolve(const QString& productCode, const QList<Entry>& entries);
};

} // namespace Core
} // namespace CorvelSensorPlugin
