// Tree changes of a connected networked laser sensor reaching the simulated sensor: parked
// lengths written and read back, quick edits sent once, window marks dragged, every item
// written from PC to sensor, and the tree rules of an offline window.

#pragma once

#include "DovBench.h"
#include "PromptScript.h"
#include "TreeHands.h"
#include "DovDispatcher.h"
#include "DovReaders.h"
#include "DovTreeWriter.h"
#include "DovBusyOverlay.h"
#include "DovChart.h"
#include "DovLiveData.h"
#include "DovMeasurement.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/platform/Pause.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QAction>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace TestDovTreeSupport {

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer typing into the editor, the send delay's write and the read-back
// take several times as long as in the plain build.
constexpr int kAppliedWaitMs = 20000;
#else
constexpr int kAppliedWaitMs = 5000;
#endif

inline QtProperty* item(SensorWindow* window, const QString& id)
{
    return PropertyAccess(window).poProperty(id);
}

inline QVariant value(SensorWindow* window, const QString& id)
{
    return PropertyAccess(window).oValue(item(window, id));
}

inline bool shown(SensorWindow* window, const QString& id)
{
    QtProperty* property = item(window, id);
    const QList<QtBrowserItem*> rows = property ? window->data()->poPropertyBrowser->items(property)
                                                : QList<QtBrowserItem*>();
    return !rows.isEmpty() && window->data()->poPropertyBrowser->isItemVisible(rows.first());
}

// A user's edit: through the tree's managers with the value handlers connected.
inline void edit(SensorWindow* window, const QString& id, const QVariant& to)
{
    QtProperty* property = item(window, id);
    QVERIFY2(property, qPrintable(id));
    if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(property->propertyManager()))
        doubles->setValue(property, to.toDouble());
    else if (auto* enums = qobject_cast<QtEnumPropertyManager*>(property->propertyManager()))
        enums->setValue(property, to.toInt());
    else
        PropertyAccess(window).vSetValue(property, to);
}

// What the user types into the real editor of the item's row, then Return.
inline void type(SensorWindow* window, const QString& id, const QString& text)
{
    TreeHands hands = TreeHands::of(window);
    QVERIFY2(hands.type(id, text), qPrintable(hands.problem()));
}

// Output n made a switching output in teach mode `teach`, quietly (as read from the sensor).
inline void setSwitchingOutput(SensorWindow* window, int n, int teach, double point, double width)
{
    PropertyAccess tree(window);
    const QString output = QStringLiteral("A%1").arg(n);
    window->enableTreeDataHandling(false);
    tree.vSetItem(output + QStringLiteral("PinFunction"), 0);
    tree.vSetItem(output + QStringLiteral("TeachMode"), teach);
    tree.vSetDouble(output + QStringLiteral("SwitchingPoint"), point);
    tree.vSetDouble(output + QStringLiteral("WindowWidth"), width);
    window->enableTreeDataHandling(true);
}

// Each request shows its own waiter once the overlay of the connection has gone; with
// `overlay` a long overlay stays up meanwhile (as while the pin function goes out in a batch).
inline bool bRequestWaiters(SensorWindow* window, bool overlay)
{
    window->overlay()->vShow(1);
    if (!QTest::qWaitFor([window] { return window->overlay()->bShowsRequestWaiter(); }, 5000))
        return false;
    if (overlay)
        window->overlay()->vShow(100000);
    return true;
}

} // namespace

using namespace TestDovTreeSupport;

class TestDovTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void switchingPointWrittenAndReadBack();
    void quickEditsMakeOneRequest();
    void typedDecimalsReachTheSensor_data();
    void typedDecimalsReachTheSensor();
    void typedValueBeyondItsLimits();
    void userTypesAndPicks();
    void windowMarkDragSendsWidthAndCentre();
    void pcToSensorWritesEveryItem();
    void pcToSensorConnection_data();
    void pcToSensorConnection();
    void encoderStepAndInverter();
    void outputSelectorMovesTheMarks();
    void markDraggedOnTheChart();
    void pinFunctionBringsItsOutputToTheChart_data();
    void pinFunctionBringsItsOutputToTheChart();
    void pinFunctionShowsOrHidesTheMarks_data();
    void pinFunctionShowsOrHidesTheMarks();
    void readersLeaveTheTreeAsTheyFoundIt_data();
    void readersLeaveTheTreeAsTheyFoundIt();
    void olderRowsOnTheWire_data();
    void olderRowsOnTheWire();
    void offlinePinFunctionVisibility_data();
    void offlinePinFunctionVisibility();
    void activationShowsTheNewestData_data();
    void activationShowsTheNewestData();
    void outputLedsPerModel_data();
    void outputLedsPerModel();
    void treeFromMeasurementHead_data();
    void treeFromMeasurementHead();
    void manualSensorConfig_data();
    void manualSensorConfig();

private:
    // Connects a window of the bench to the simulated TESK whose range starts at 0 mm.
    SensorWindow* connectedTesk(DovBench& bench);

    std::unique_ptr<QTemporaryDir> m_poWork;  // the working folder, made as the test case starts
    QString m_oDevice;
};
