// The Pirko, Tervik and Urdon windows connected through the program's channel to the simulated
// distance sensor on a pseudo-terminal: the product name at 0x12 matched by each family's rule,
// the values as the sensor stores them (choices by device code, the teach lock as one bit of four,
// fractions in hundredths, tags), the output rules, the factory reset and the window-state file,
// checked by the simulator's frame log. Each test program is one plug-in; the rows of the other
// families are left out.

#pragma once

#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "TreeHands.h"
#include "TeachReadBackLog.h"
#include "WhileUpdating.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/DeviceSession.h"

#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "PlotReading.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/PlotMarkerBase.h"
#include "plugins/framework/iolink/IoLinkTeachTimer.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QScrollArea>
#include <QDockWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace TestPirkoGroupDeviceSupport {

// The family of this test program: "Pirko", "Tervik" or "Urdon".
inline QString thisFamily()
{
    return QString::fromUtf8(pcVarnholtKalvioPluginName()).mid(6).chopped(6);
}

inline bool forThisFamily(const char* family)
{
    return thisFamily() == QLatin1String(family);
}

// The catalogue's model and the simulated device's model of each family.
inline QString catalogueModel()
{
    if (forThisFamily("Tervik"))
        return QStringLiteral("Tervik 300");
    if (forThisFamily("Urdon"))
        return QStringLiteral("Urdon 40");
    return QStringLiteral("Pirko 150");
}

inline QStringList familyDevice()
{
    if (forThisFamily("Pirko"))
        return {};
    return {"--model", thisFamily()};
}

// The window with the direction dialog answered by the test ("Sensor -> PC").
class DeviceWindow : public SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return m_nDirection; }
    int m_nDirection = 1;
};

inline Morlix::SensorBasic familySensor()
{
    Morlix::SensorBasic sensor;
    sensor.setName(catalogueModel().toStdString());
    return sensor;
}

inline QStringList shownMessages(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.kind == Utils::Prompt::Kind::Message)
            texts << request.text;
    }
    return texts;
}

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QStringList& arguments = familyDevice(), const QStringList& commands = QStringList())
    {
        oSimArguments = arguments;
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("pirko-distance.json"),
                                         commands, [] { return new DeviceWindow(familySensor()); });
    }
    bool bConnectShown()
    {
        vConnect();
        window->resize(1200, 900);
        window->show();
        return window->isOnline() && QTest::qWaitForWindowExposed(window.get()) && bWaitWhileUpdating();
    }
    // Started with these values stored ("INDEX:SUB=HEX" each), then connected.
    bool bConnectWithStored(const QStringList& sets)
    {
        QStringList arguments = familyDevice();
        for (const QString& set : sets)
            arguments << "--set" << set;
        return bStart(arguments) && bConnectShown();
    }
    // Edits go to the sensor: the write toggle clicked when the read toggle is checked.
    bool bWriteMode()
    {
        return !window->form()->actionRead->isChecked() || ScreenClick::bClickAction(window->form()->actionWritePermanent);
    }
    QVariant value(const QString& id) const
    {
        const PropertyAccess tree(window.get());
        return tree.oValue(tree.poProperty(id));
    }
    // The frames of the master's log from `from` on that start with `head` (with check octets).
    QStringList logged(int from, const QString& head)
    {
        return framesLogged().mid(from).filter(QRegularExpression(QLatin1Char('^') + head));
    }
};

} // namespace

using namespace TestPirkoGroupDeviceSupport;

class TestPirkoGroupDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void identifiesByTheFamilysRule_data();
    void identifiesByTheFamilysRule();
    void editsAsTheSensorStoresThem_data();
    void editsAsTheSensorStoresThem();
    void readsAsTheSensorStores_data();
    void readsAsTheSensorStores();
    void teachLockReadBeforeItsFirstWrite_data();
    void teachLockReadBeforeItsFirstWrite();
    void teachInputTakesTheOtherOutputsPin();
    void windowTeachMarks_data();
    void windowTeachMarks();
    void factoryReset_data();
    void factoryReset();
    void windowStateFileOfPirkoOnly();
    void pcToSensorAfterTheOverwriteWarning_data();
    void pcToSensorAfterTheOverwriteWarning();
    void plotTitle();
    void chartDocksAndOutputChoice();
    void readActionLeavesItsToggle();
    void processWordOnRowsAndChart_data();
    void processWordOnRowsAndChart();
    void urdonSkipsFourAnswersAfterATypeWrite();
    void pollsWithoutAnswer_data();
    void pollsWithoutAnswer();
    void teachReadsTheThresholdsBack_data();
    void teachReadsTheThresholdsBack();
    void rangesOfTheIdentifiedModel_data();
    void rangesOfTheIdentifiedModel();
    void draggedSwitchingMark();
    void settingsFileRoundTrip();
    void settingsFilesOfOtherShapes_data();
    void settingsFilesOfOtherShapes();
    void watchdogIdentifiesTheSensorAgain();
    void windowKeptInsideTheRange_data();
    void windowKeptInsideTheRange();
};
