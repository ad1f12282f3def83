#include "HestaOutputVisibility.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QString kWA = QStringLiteral("WindowsSizeA");
const QString kHA = QStringLiteral("WindowsSizeHA");
const QString kSA = QStringLiteral("WindowsSizeSA");
const QString kLA = QStringLiteral("WindowsSizeLA");
const QString kTeachWindow = QStringLiteral("TEACHWINDOWA");
const QString kTeachSample = QStringLiteral("TEACHSAMPLEA");
const QString kTeachAssignment = QStringLiteral("TEACHASSIGNMENTA");
const QString kPinTest = QStringLiteral("PINTESTA");

QStringList timing()
{
    return {QStringLiteral("OFFDELAYA"), QStringLiteral("ONDELAYA"), QStringLiteral("IMPULSEA")};
}

// An output that switches no window: the window and teach entries hidden, the pin test only
// for the first two functions.
void vNoWindow(int function, HestaOutputVisibility* visibility)
{
    if (function <= 2)
        visibility->oShown << kPinTest;
    visibility->oHidden << kWA << kHA << kSA << kLA << kTeachWindow << kTeachSample << kTeachAssignment;
    if (function > 2)
        visibility->oHidden << kPinTest;
}

} // namespace

QStringList HestaOutputVisibility::oColourSizes()
{
    return {QStringLiteral("WindowsSizeHRA"), QStringLiteral("WindowsSizeHYA"), QStringLiteral("WindowsSizeHGA"),
            QStringLiteral("WindowsSizeHBA"), QStringLiteral("WindowsSizeHVA"), QStringLiteral("WindowsSizeHOA")};
}

HestaOutputVisibility HestaOutputVisibility::oFor(const Context& context)
{
    HestaOutputVisibility v;
    const bool window = context.bWindowSize && context.nFunction == 1;
    const QStringList colours = oColourSizes();
    if (context.bExpert && context.bNewer) {
        if (window && context.nMode == 0) {
            v.oShown << kSA << kLA << kPinTest << colours;
            v.oHidden << kWA << kHA << kTeachAssignment;
        } else if (window && context.nMode == 1) {
            v.oShown << kHA << kSA << kLA << kPinTest;
            v.oHidden << kWA << colours << kTeachAssignment;
        } else if (window) {
            v.oShown << kTeachAssignment << kPinTest;
            v.oHidden << kWA << kHA << kSA << kLA << colours;
        }
    } else if (context.bExpert) {
        if (window && context.nMode == 0) {
            v.oShown << kHA << kSA << kLA << kPinTest;
            v.oHidden << kWA;
        } else if (window) {
            v.oShown << kPinTest;
            v.oHidden << kHA << kSA << kLA;
        } else {
            vNoWindow(context.nFunction, &v);
        }
    } else if (context.bNewer) {
        if (window && (context.nMode == 0 || context.nMode == 1)) {
            v.oShown << kWA;
            v.oHidden << kHA << kSA << kLA << kPinTest << colours << kTeachAssignment;
        } else if (window) {
            v.oHidden << kWA << kHA << kSA << kLA << kPinTest << colours;
        }
    } else {
        if (window && context.nMode == 0) {
            v.oShown << kWA << kPinTest;
            v.oHidden << kHA << kSA << kLA;
        } else if (context.nFunction != 1) {
            vNoWindow(context.nFunction, &v);
        }
    }
    // The timing entries are expert settings.
    if (context.bExpert)
        v.oShown << timing();
    else
        v.oHidden << timing();
    return v;
}

} // namespace Core
} // namespace CorvelSensorPlugin
