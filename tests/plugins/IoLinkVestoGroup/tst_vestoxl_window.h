// The level sensor's window offscreen from its catalogue, and connected to the simulated sensor
// on a pseudo-terminal: the records read whole into the tree, an edit written as its whole record
// (confirmed by the master), values that do not fit refused, a short or missing read that keeps
// the tree, the tags, the visibility rules, and the identity check before the whole tree is
// written ("PC -> Sensor", a settings file, the write action).

#pragma once

#include "PromptRecorder.h"
#include "SensorWindowBench.h"
#include "VestoxLWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "PropertyShown.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

using CorvelSensorPlugin::Core::ChartSettingsFile;
using CorvelSensorPlugin::Core::SensorWindowData;
using CorvelSensorPlugin::Core::VestoxLWindow;

namespace TestVestoxLWindowSupport {

inline Morlix::SensorBasic vestoSensor(const char* name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

// The window with the direction dialog answered as the test says.
class DeviceWindow : public VestoxLWindow
{
public:
    explicit DeviceWindow(const Morlix::SensorBasic& sensor, int direction)
        : VestoxLWindow(sensor)
        , m_nDirection(direction)
    {
    }
    int nAskConnectionDirection() override { return m_nDirection; }
    using VestoxLWindow::bOpenSettings;
    using VestoxLWindow::vDeviceRecord;
    using VestoxLWindow::vWriteChartThreshold;
    using VestoxLWindow::vSettingsLoaded;

private:
    int m_nDirection;
};

struct Bench : SensorWindowBench<DeviceWindow>
{
    bool bStart(const QString& device = QStringLiteral("vestoxl-level.json"), int direction = 1,
                const char* model = "VXL 50")
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), device, {},
                                         [=] { return new DeviceWindow(vestoSensor(model), direction); });
    }
    // Connected ("Sensor -> PC" unless the window says otherwise) and in write mode.
    bool bConnectForWrites()
    {
        vConnect();
        if (!window->isOnline())
            return false;
        window->form()->actionRead->setChecked(false);
        window->form()->actionWritePermanent->setChecked(true);
        return true;
    }
    QString text(const char* id) const
    {
        QtProperty* p = property(id);
        if (!p)
            return QStringLiteral("<none>");
        const SensorWindowData* d = window->data();
        if (d->poEnumManager->properties().contains(p))
            return QString::number(d->poEnumManager->value(p));
        if (d->poIntManager->properties().contains(p))
            return QString::number(d->poIntManager->value(p));
        if (d->poDoubleManager->properties().contains(p))
            return QString::number(d->poDoubleManager->value(p));
        if (d->poStringManager->properties().contains(p))
            return d->poStringManager->value(p);
        if (d->poEditStringManager->properties().contains(p))
            return d->poEditStringManager->value(p);
        return QStringLiteral("<kind?>");
    }
    // An edit as the user makes it, by the property's kind.
    void vEditAny(const char* id, const QVariant& value)
    {
        QtProperty* p = property(id);
        const SensorWindowData* d = window->data();
        if (d->poEnumManager->properties().contains(p))
            d->poEnumManager->setValue(p, value.toInt());
        else if (d->poIntManager->properties().contains(p))
            d->poIntManager->setValue(p, value.toInt());
        else
            d->poDoubleManager->setValue(p, value.toDouble());
    }
    // The tag editor's text finished for the tag of id.
    void vEditTag(const char* id, const QString& value)
    {
        QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(property(id)).first());
        QMetaObject::invokeMethod(window.get(), "textEdited", Q_ARG(QString, value));
        QMetaObject::invokeMethod(window.get(), "vTextEditFinished");
    }
};

// The most samples a curve of the plot holds.
inline int curveSamples(QwtPlot* plot)
{
    int most = 0;
    if (!plot)
        return most;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        most = qMax(most, int(static_cast<QwtPlotCurve*>(item)->dataSize()));
    return most;
}

} // namespace

using namespace TestVestoxLWindowSupport;

class TestVestoxLWindow : public QObject
{
    Q_OBJECT

private:
    // Every message answered with OK; their texts in order.
    std::unique_ptr<PromptRecorder> m_poPrompts;
    QStringList prompts() const
    {
        QStringList texts;
        for (const Utils::Prompt::Request& request : m_poPrompts->requests)
            texts << request.text;
        return texts;
    }
    bool bPrompted(const QString& part) const { return !prompts().filter(part).isEmpty(); }

private slots:
    void initTestCase();
    void init() { m_poPrompts->requests.clear(); }
    void cleanupTestCase() { m_poPrompts.reset(); }

    void treeFromCatalogue();
    void processDataDock_data();
    void processDataDock();
    void visibilityRules_data();
    void visibilityRules();
    void sensorToPcReadsRecords();
    void editWritesItsRecord_data();
    void editWritesItsRecord();
    void noRecordSendsNothing();
    void readKeepsTreeWithoutRecord_data();
    void readKeepsTreeWithoutRecord();
    void triggerTypeReadBack_data();
    void triggerTypeReadBack();
    void frequencyMarks();
    void tagsWrittenAsTheirRecords_data();
    void tagsWrittenAsTheirRecords();
    void pcToSensorChecksIdentity_data();
    void pcToSensorChecksIdentity();
    void writeActionAndFileCheckIdentity();
    void liveProcessData_data();
    void liveProcessData();
    void sweepAndLedColour();
    void silentPolls_data();
    void silentPolls();
    void teachButtons_data();
    void teachButtons();
    void writeAllOrder();
    void settingsFileRoundTrip();
    void brokenSettingsFileSendsNothing_data();
    void brokenSettingsFileSendsNothing();
    void sweepOnDemand_data();
    void sweepOnDemand();
    void progressLengths_data();
    void progressLengths();
};
