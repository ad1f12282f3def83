// The family's window against the simulated networked sensors over the program's TCP channel:
// connecting in both ways (direction dialog, automatic connection from the search), the
// identification of a "TESK" from its first peak packet, the read of all values, the probes of
// the "Tolk" and DOV models, failed connections, and the request bytes that reach the sensor.

#pragma once

#include "DirectionDialogAnswer.h"
#include "DovBench.h"
#include "DovChart.h"
#include "DovDispatcher.h"
#include "DovLiveData.h"
#include "DovPackets.h"
#include "DovStream.h"
#include "PromptScript.h"
#include "ScreenClick.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdMultiManager.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "propertybrowser/QtIntPropertyManager.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QLoggingCategory>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <QImage>
#include <memory>
#include <qwt_plot.h>
#include <qwt_scale_map.h>
#include <qwt_scale_div.h>
#include <qwt_plot_canvas.h>

using namespace CorvelSensorPlugin::Core;

namespace TestDovDeviceSupport {

// The last request of the read of all values.
const QString kLastReadAll = QStringLiteral("REQ \"get /get_usrio4_switch_res_mm\"");

inline bool shown(SensorWindow* window, const char* id)
{
    QtProperty* property = PropertyAccess(window).poProperty(QLatin1String(id));
    if (!property)
        return false;
    const QList<QtBrowserItem*> items = window->data()->poPropertyBrowser->items(property);
    return !items.isEmpty() && window->data()->poPropertyBrowser->isItemVisible(items.first());
}

inline QVariant value(SensorWindow* window, const char* id)
{
    return PropertyAccess(window).oValue(PropertyAccess(window).poProperty(QLatin1String(id)));
}

// The requests without those of the status poll (peak packets, user-I/O states, Tolk status).
inline QStringList withoutPolls(QStringList requests)
{
    requests.removeAll(QStringLiteral("get /peak "));
    requests.removeAll(QStringLiteral("\\x1d"));
    for (int io = 1; io <= 4; ++io)
        requests.removeAll(QStringLiteral("get /get_usr_io%1").arg(io));
    return requests;
}

// Connects from sensor to PC with the direction dialog answered.
inline bool connectSensorToPc(SensorWindow* window, const QString& address)
{
    window->ipEdit()->setText(address);
    answerConnectionDialog([](ConnectionSwitchDialog* dialog) {
        if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("sensorToPc")))
            button->click();
    });
    window->actionConnectSensor();
    return window->isSensorConnected();
}

} // namespace

using namespace TestDovDeviceSupport;

class TestDovDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void teskConnectsAndReadsAll();
    void teskIdentification_data();
    void teskIdentification();
    void requestBytesOnTheWire();
    void disconnectAtOnce();
    void tolkConnectsOnlyWithItsStatus();
    void tolkWriters();
    void tolkWithoutStatusAnswer();
    void dovProbe();
    void failedConnections_data();
    void failedConnections();
    void autoConnect();
    void autoConnectRefusesNonIpv4();
    void peakPolling();
    void peakPollLostGoesOffline();
    void clearHistoryAsksFirst();
    void continuousStream_data();
    void continuousStream();
    void switchingOutputsEndAsTheLastPacket_data();
    void switchingOutputsEndAsTheLastPacket();
    void streamWatchdogGivesUp();
    void readAllStopsWhenTheSensorIsLost_data();
    void readAllStopsWhenTheSensorIsLost();
    void readWhileStreamingTakesItsOwnAnswer();
    void garbageStreamGoesOffline();
    void garbageStreamGoesOffline_data();
    void restartedStreamDropsWhatWasBuffered();
    void pauseInTheStreamDrawnAsAGap();
    void laserEntriesKeptAcrossLanguageChange();
    void olderSensorReaders();
    void maxExposureTimeRead_data();
    void maxExposureTimeRead();
    void laserWrites_data();
    void laserWrites();
    void tolkLimitsFromTheFirstStatus();
    void placeholdersAfterDisconnecting();

private:
    // A copy of a device file of tools/sim/devices with some of its parameters changed.
    QString oDevice(const QString& base, const QJsonObject& parameters, const QJsonObject& top = {});

    std::unique_ptr<QTemporaryDir> m_poWork;  // the working folder, made as the test case starts
};
