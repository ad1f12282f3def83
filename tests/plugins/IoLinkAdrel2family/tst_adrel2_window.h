// The Adrel2 window offscreen: its docks and 50 process-data rows from the catalogue, and
// connected to the simulated cascade master (4 members) or stand-alone sensor on a
// pseudo-terminal: identification, the sub-unit dock, the process data in rows and chart
// samples, the cascade selection across a language change and the export's columns.

#pragma once

#include "ChartExportPreview.h"
#include "DoublesShown.h"
#include "PromptRecorder.h"
#include "PropertyShown.h"
#include "SensorWindow.h"
#include "SubUnitLineDelegate.h"
#include "SensorToPcWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/ButtonManager.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/charts/variants/GenericChartMultiList.h"
#include "plugins/framework/chartwindow/MultiCurveChart.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

using CorvelSensorPlugin::Core::SensorWindow;

namespace TestAdrel2WindowSupport {

inline Morlix::SensorBasic adrel2Sensor(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

using DeviceWindow = SensorToPcWindow<SensorWindow>;

// The pen colour of a curve of the window's chart.
inline QColor curveColour(SensorWindow* window, int curve)
{
    const QwtPlotItemList items = window->curves()->chart()->poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve);
    return curve < items.size() ? static_cast<QwtPlotCurve*>(items.at(curve))->pen().color() : QColor();
}

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const char* sensorName, const QString& model = QString())
    {
        if (!model.isEmpty())
            oSimArguments << QStringLiteral("--model") << model;
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("adrel2-cascade.json"),
                                         QStringList(), [sensorName] { return new DeviceWindow(adrel2Sensor(sensorName)); });
    }
    int intValue(const char* id) const { return window->data()->poIntManager->value(property(id)); }
    int item(const char* id) const { return window->data()->poEnumManager->value(property(id)); }
    // Edits as the user makes them: through the managers with the value handlers connected.
    void vEditInt(const char* id, int value) { window->data()->poIntManager->setValue(property(id), value); }
    void vEditItem(const char* id, int item) { window->data()->poEnumManager->setValue(property(id), item); }
    void vClick(const char* id) { window->data()->poButtonManager->emitClicked(property(id)); }
    // The frames the simulated master received, from the n-th on ("02 70 22", ...).
    QStringList frames(int from = 0)
    {
        QStringList all;
        for (QString line : process.oLines(QStringLiteral("RX ")))
            if (line.endsWith(QLatin1String(" OK")))
                all << line.mid(3, line.size() - 6);
        return all.mid(from);
    }
    // The write frames to index (the value bytes after the command, address and sub-index).
    QStringList writesTo(int index)
    {
        const QString address = QStringLiteral("%1 %2 00").arg(index & 0xFF, 2, 16, QLatin1Char('0')).arg(index >> 8, 2, 16, QLatin1Char('0')).toUpper();
        QStringList values;
        for (const QString& frame : writes())
            if (frame.mid(6, 8) == address)
                values << frame.mid(15);
        return values;
    }
    QStringList cascadeEntries() const
    {
        QtProperty* selected = property("CascadeSelected");
        return selected ? window->data()->poEnumManager->enumNames(selected) : QStringList();
    }
};

} // namespace

using namespace TestAdrel2WindowSupport;

class TestAdrel2Window : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PromptRecorder> m_poPrompts;

    QString prompts() const
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : m_poPrompts->requests)
            texts << request.text;
        return texts.join('|');
    }

private slots:
    void initTestCase();
    void init() { m_poPrompts.reset(new PromptRecorder); }
    void cleanup();
    void opensOffline();
    void opensInPresentationMode();
    void subUnitLineCell_data();
    void subUnitLineCell();
    void cascadeMaster();
    void subUnitViewFollowsTheSensor();
    void memberCountOutOfRange_data();
    void memberCountOutOfRange();
    void onePollInFlight();
    void steadyLampsLeftAsTheyAre();
    void signalJumpShown();
    void silentSensorGoesOffline();
    void deviceToMasterRowsNamedApart_data();
    void deviceToMasterRowsNamedApart();
    void standAlone();
    void sensorToPcClearsTheChart();
    void foreignSensorRefused();
    void subUnitSwitch();
    void writeAllFollowsTheUnit();
    void draggedSwitchingMark();
    void draggedWindowMarks_data();
    void draggedWindowMarks();
    void tagWrite();
    void fourByteWrite();
    void dynamicTeachLocksItsOutput();
    void settingsFileRoundTrip();
    void editedEntryShowsItsOutput();
    void parameterizationBit();
    void deviceButtonsAndCoupledRestore();
    void factoryDefaultsDisableDeviceValues();
    void outputOnePinFunction();
    void dependenciesOffline();
};
