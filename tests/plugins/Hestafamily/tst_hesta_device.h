// The colour family's window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered. The identity check at each catalogue rate
// (last to first), the mode query, every described property read into the tree or written
// from it, and the refusals.

#pragma once

#include "HestaChartPages.h"
#include "HestaOutputLeds.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/ButtonManager.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Pause.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QComboBox>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace TestHestaDeviceSupport {

const char kModel[] = "HC 30-R3";  // catalogue rates 9600;19200;38400;57600, group 5, type 18
typedef SlashWindowRig<SensorWindow> Rig;

inline QVariant treeValue(SensorWindow* window, const char* id)
{
    QtProperty* property = window->poFindSubProperty(window->data()->poRootProperty, id);
    if (!property)
        return QVariant();
    const SensorWindowData* d = window->data();
    if (property->propertyManager() == d->poEnumManager)
        return d->poEnumManager->value(property);
    if (property->propertyManager() == d->poDoubleManager)
        return d->poDoubleManager->value(property);
    return d->poIntManager->value(property);
}

// The object names of the chart pages in their tab order.
inline QStringList tabPages(SensorWindow* window)
{
    QTabWidget* tabs = window->chartPages()->tabs();
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName();
    return pages;
}

// The tab titles, each once: no two tabs share one.
inline bool bTitlesDistinct(SensorWindow* window)
{
    QTabWidget* tabs = window->chartPages()->tabs();
    QSet<QString> titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles.size() == tabs->count();
}

// The title of the tab of the page named `page`; empty when it is no tab.
inline QString tabTitle(SensorWindow* window, const QString& page)
{
    QTabWidget* tabs = window->chartPages()->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->objectName() == page)
            return tabs->tabText(i);
    }
    return QString();
}

} // namespace

using namespace TestHestaDeviceSupport;

class TestHestaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sensorToPc();
    void connectRefused_data();
    void connectRefused();
    void pcToSensorWritesEveryDescribedProperty();
    void unansweredReadKeepsTheValue();
    void treeEditGoesOut();
    void pickWhileConnected_data();
    void pickWhileConnected();
    void integerBurstWritesOnce();
    void filterTakesWholeNumbers_data();
    void filterTakesWholeNumbers();
    void expertMenuWarning_data();
    void expertMenuWarning();
    void enumeratorItemShowsAndHides();
    void affectedReadBack_data();
    void affectedReadBack();
    void versionVisibility_data();
    void versionVisibility();
    void hiddenPropertiesAreNotWritten();
    void liveData();
    void thresholdsFollowTheOutput();
    void outputParameterChoosesTheOutput();
    void outputLeds();
    void dragMarks_data();
    void dragMarks();
    void writeFollowUps_data();
    void writeFollowUps();
    void negativeWindowSizeRefused();
    void coupledWindows_data();
    void coupledWindows();
    void operationModes_data();
    void operationModes();
    void postActionReadsThresholds();
    void expertMenuResetsWindowSizes_data();
    void expertMenuResetsWindowSizes();
    void missedStatusPolls();
    void keepAlive();
    void settingsFileGoesToTheSensor();
    void factoryReset_data();
    void factoryReset();

private:
    static bool bConnect(Rig& rig, PromptScript& prompts);
    // The window shown and active, as the user sees it (TreeHands clicks on the screen).
    static bool bShow(Rig& rig);
    // Connected Sensor -> PC to the simulator's colour sensor, the window shown.
    static bool bConnectShown(Rig& rig, PromptScript& prompts);
};
