#pragma once

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// Where the shell operations of one family's chart window differ from the others': the port
// choice and its direction dialog, the automatic connect, the presentation mode and the
// re-translation. Every IO-Link chart window runs the same operations; a family's policy names
// its row of this table.
struct IoLinkShellVariant
{
    // Presentation mode also hides the observation dock and the chart's dock items and folds the
    // observation group (true); otherwise only the property dock goes and the charts stay as they
    // are. Either way "Measurement Value" stays open and the status and output groups fold.
    bool bPresentationHidesCharts = true;
    // The chart starts empty after a connect has read the sensor's settings ("Sensor -> PC" and
    // the automatic connect).
    bool bClearChartOnRead = false;
    // The chart's threshold marks can be dragged once a connect succeeded.
    bool bThresholdsWritableOnConnect = true;
    // The observation dock's title follows a language change (windows that show that dock).
    bool bObservationDock = true;
    // The steps a progress dialog returns to when it ends (the next one without its own length,
    // as the automatic connect's, has them); 0: the kit's 1000.
    int nProgressSteps = 0;
    // The steps of the progress dialog of a "PC -> Sensor" connect; 0: those of nProgressSteps.
    int nPcToSensorProgressSteps = 0;
    // The live data starts after a "PC -> Sensor" connect has written the tree (true); otherwise
    // it stays off until the user switches it on.
    bool bLiveDataAfterPcToSensor = true;
    // After printing, a connected window identifies its sensor once more (true); otherwise
    // printing sends nothing.
    bool bIdentifiesAfterPrinting = true;
    // The chart tool bar's "Print chart view" is shown and prints the family's printed plots,
    // each through its print dialog; otherwise the form keeps it hidden.
    bool bPrintChartView = false;
    // The chart tool bar is usable from the window's opening on, offline too (an empty chart
    // prints and exports empty); otherwise it waits for the first answered query. Clearing the
    // history greys it either way until the next answer.
    bool bChartBarFromStart = false;
    // The selector below the process-data tree (a colour window's channel or memory bank): its
    // item texts, untranslated (in the context of IoLinkDockSelector); none when empty. A language change rebuilds
    // its items in the new language (true) or leaves them as they are.
    QStringList oDockSelectorItems;
    bool bDockSelectorRetranslated = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
