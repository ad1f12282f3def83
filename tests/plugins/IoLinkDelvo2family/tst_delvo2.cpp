// The Delvo2 family offline: which product names belong to a sensor and what they say about its
// model, the order of the status requests, the window as the catalogue builds it, and the
// plug-in loaded by the program next to other families.
#include "Delvo2Model.h"
#include "Delvo2OutputByte.h"
#include "Delvo2StatusCycle.h"
#include "PromptRecorder.h"
#include "SensorWindow.h"
#include "ScreenClick.h"
#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate1.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

QString hex(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toHex(' ').toUpper();
}

Morlix::SensorBasic delvoSensor(const char* name = "DLVX618")
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

// Browser items of a property, anywhere in the tree.
void collectItems(QtBrowserItem* item, QtProperty* property, QList<QtBrowserItem*>* found)
{
    if (item->property() == property)
        found->append(item);
    for (QtBrowserItem* child : item->children())
        collectItems(child, property, found);
}

// The property is shown wherever the browser has it.
bool bShown(SensorWindow& window, const char* id)
{
    QtProperty* property = PropertyAccess(&window).poProperty(QString::fromLatin1(id));
    QtTreePropertyBrowser* browser = window.data()->poPropertyBrowser;
    QList<QtBrowserItem*> items;
    for (QtBrowserItem* top : browser->topLevelItems())
        collectItems(top, property, &items);
    if (!property || items.isEmpty())
        return false;
    for (QtBrowserItem* item : items) {
        for (QtBrowserItem* shown = item; shown; shown = shown->parent()) {
            if (!browser->isItemVisible(shown))
                return false;
        }
    }
    return true;
}

} // namespace

class TestDelvo2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
    }

    void sameSensor_data()
    {
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << "DLVX618" << "DLVX618" << true;
        QTest::newRow("other model of the family") << "DLVX617" << "DLVX618" << true;
        QTest::newRow("fourth character free") << "DLVS618" << "DLVX618" << true;
        QTest::newRow("fifth character differs") << "DLVX718" << "DLVX618" << false;
        QTest::newRow("other family") << "QRZX618" << "DLVX618" << false;
        QTest::newRow("short names agree") << "DLV" << "DLVX618" << true;
        QTest::newRow("too short") << "DL" << "DLVX618" << false;
        QTest::newRow("nothing read") << "" << "DLVX618" << false;
    }

    void sameSensor()
    {
        QFETCH(QString, productName);
        QFETCH(QString, expected);
        QFETCH(bool, same);
        QCOMPARE(Delvo2Model::bSameSensor(productName, expected), same);
    }

    void modelFromProductName_data()
    {
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("longRange");
        QTest::addColumn<int>("maxRange");
        QTest::addColumn<int>("minRange");
        QTest::addColumn<int>("objMaxRange");
        QTest::addColumn<double>("axisStep");
        QTest::newRow("long range") << "DLVX618" << "618" << true << 100000 << 200 << 100001 << 30000.0;
        QTest::newRow("short range") << "DLVS610" << "610" << false << 10000 << 50 << 10001 << 2000.0;
        QTest::newRow("six characters") << "DLVX61" << "" << true << 100000 << 200 << 100001 << 30000.0;
    }

    void modelFromProductName()
    {
        QFETCH(QString, productName);
        QFETCH(QString, code);
        QFETCH(bool, longRange);
        QFETCH(int, maxRange);
        QFETCH(int, minRange);
        QFETCH(int, objMaxRange);
        QFETCH(double, axisStep);
        QCOMPARE(Delvo2Model::oModelCode(productName), code);
        QCOMPARE(Delvo2Model::bLongRange(productName), longRange);
        const Delvo2Model::Ranges ranges = Delvo2Model::oRanges(longRange);
        QCOMPARE(ranges.nMaxRange, maxRange);
        QCOMPARE(ranges.nMinRange, minRange);
        QCOMPARE(ranges.nObjMaxRange, objMaxRange);
        QCOMPARE(ranges.nObjMinRange, minRange);
        QCOMPARE(Delvo2Model::dSignalAxisStep(objMaxRange), axisStep);
        QCOMPARE(Delvo2Model::dSignalAxisStep(13001), 3000.0);
    }

    void modelEntries()
    {
        boost::property_tree::ptree models;
        auto add = [&models](const char* id3, const char* analog, const char* bluetooth, const char* pin) {
            boost::property_tree::ptree entry;
            entry.put("ID3", id3);
            if (analog)
                entry.put("analogOutput", analog);
            if (bluetooth)
                entry.put("bluetooth", bluetooth);
            if (pin)
                entry.put("A2PinFct", pin);
            models.add_child("sensor", entry);
        };
        add("618", "1", "1", "1");
        add("610", "0", "0", nullptr);
        add("618", "0", "0", "0");  // a later entry of the same code is never taken
        const Delvo2Model::Entry longRange = Delvo2Model::oEntry(models, QStringLiteral("618"));
        QVERIFY(longRange.bFound);
        QVERIFY(longRange.bAnalogOutput);
        QVERIFY(longRange.bBluetooth);
        QVERIFY(longRange.bNoSecondPin);
        const Delvo2Model::Entry shortRange = Delvo2Model::oEntry(models, QStringLiteral("610"));
        QVERIFY(shortRange.bFound);
        QVERIFY(!shortRange.bAnalogOutput);
        QVERIFY(!shortRange.bBluetooth);
        QVERIFY(!shortRange.bNoSecondPin);
        QVERIFY(!Delvo2Model::oEntry(models, QStringLiteral("999")).bFound);
        QVERIFY(!Delvo2Model::oEntry(models, QString()).bFound);
    }

    void statusCycle_data()
    {
        QTest::addColumn<bool>("objectInfo");
        QTest::addColumn<int>("parameterAt");
        QTest::addColumn<int>("objectAt");
        // Positions in a run of 17 requests from a fresh counter (the reset step is position 0).
        QTest::newRow("object information off") << false << -1 << -1;
        QTest::newRow("object information on") << true << 5 << 9;
    }

    void statusCycle()
    {
        QFETCH(bool, objectInfo);
        QFETCH(int, parameterAt);
        QFETCH(int, objectAt);
        QCOMPARE(hex(Delvo2StatusCycle::oPollFrame()), QStringLiteral("02 70 22"));
        QCOMPARE(hex(Delvo2StatusCycle::oObjectRequestFrame()), QStringLiteral("05 52 26 11 12 00"));
        QCOMPARE(hex(Delvo2StatusCycle::oObjectFetchFrame()), QStringLiteral("02 73 27"));
        Delvo2StatusCycle cycle;
        for (int run = 0; run < 2; ++run) {
            for (int position = 0; position < 17; ++position) {
                const int before = cycle.nStep();
                const QString frame = hex(cycle.oNextFrame(objectInfo));
                QString expected = QStringLiteral("02 70 22");
                if (position == parameterAt)
                    expected = QStringLiteral("05 52 26 11 12 00");
                else if (position == objectAt)
                    expected = QStringLiteral("02 73 27");
                QCOMPARE(frame, expected);
                QCOMPARE(cycle.nStep(), position == 0 ? 16 : before - 1);
            }
            QCOMPARE(cycle.nStep(), 0);
        }
        // An edit restarts the count at 20: three polls go before the object request.
        cycle.vSetStep(Delvo2StatusCycle::EditStart);
        QStringList frames;
        for (int i = 0; i < 9; ++i)
            frames << hex(cycle.oNextFrame(objectInfo));
        QCOMPARE(frames.at(8) == QLatin1String("05 52 26 11 12 00"), objectInfo);
    }

    void statusCycleAfterWrite_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("step");
        QTest::newRow("object information on") << "ObjectInfo" << 1 << 20;
        QTest::newRow("object information off") << "ObjectInfo" << 0 << 0;
        QTest::newRow("other parameter") << "ThresholdA1" << 0 << 20;
        QTest::newRow("other enumeration") << "TestMode" << 1 << 20;
    }

    void statusCycleAfterWrite()
    {
        QFETCH(QString, id);
        QFETCH(int, index);
        QFETCH(int, step);
        Delvo2StatusCycle cycle;
        cycle.vSetStep(7);
        cycle.vRestartAfterWrite(id.toStdString(), index);
        QCOMPARE(cycle.nStep(), step);
    }

    void outputByte_data()
    {
        QTest::addColumn<QVector<bool>>("checked");
        QTest::addColumn<int>("value");
        QTest::newRow("none: the first row's bit is inverted") << QVector<bool>(5, false) << 0x01;
        QTest::newRow("first") << QVector<bool>{true, false, false, false, false} << 0x00;
        QTest::newRow("second") << QVector<bool>{false, true, false, false, false} << 0x03;
        QTest::newRow("third is bit 3") << QVector<bool>{false, false, true, false, false} << 0x09;
        QTest::newRow("fourth is bit 4") << QVector<bool>{false, false, false, true, false} << 0x11;
        QTest::newRow("fifth is bit 7") << QVector<bool>{false, false, false, false, true} << 0x81;
        QTest::newRow("all") << QVector<bool>(5, true) << 0x9A;
        QTest::newRow("missing rows count as unchecked") << QVector<bool>() << 0x01;
    }

    void outputByte()
    {
        QFETCH(QVector<bool>, checked);
        QFETCH(int, value);
        QCOMPARE(Delvo2OutputByte::nValue(checked), value);
    }

    void windowFromCatalogue()
    {
        SensorWindow window(delvoSensor());
        Ui_SensorWindow* form = window.form();
        QCOMPARE(form->layout(), Ui_SensorWindow::Layout::Shared);
        QVERIFY(form->actionWriting && form->actionRead_Thresholds);
        QVERIFY(!form->actionPDF);
        QVERIFY(form->actionWritePermanent->isChecked());
        QVERIFY(!form->actionRead->isChecked());
        QVERIFY(!form->chartToolbar->isEnabled());
        QVERIFY(!form->sensorOperationsToolbar->isEnabled());
        QCOMPARE(window.windowTitle(), QStringLiteral("DLVX618 (Offline)"));
        // 600 high at least; as narrow as its docks and chart need, which fits beside the
        // detected-devices dock of a main window 1280 pixels wide.
        QCOMPARE(window.minimumHeight(), 600);
        QVERIFY2(window.minimumSizeHint().expandedTo(window.minimumSize()).width() < 899,
                 qPrintable(QString::number(window.minimumSizeHint().width())));

        // Four plots: speed, signal and intensity each in a dock with a tool-bar entry, distance
        // in the centre; then the two dock trees.
        Utils::Charts::GenericChart* chart = window.chart();
        for (int plot = 0; plot < SensorWindow::PlotCount; ++plot)
            QVERIFY(chart->poPlot(plot));
        for (int plot = 0; plot < SensorWindow::ChartDocks; ++plot) {
            QDockWidget* dock = chart->getDockChartItem(plot);
            QVERIFY(dock);
            QVERIFY(form->fileToolBar->actions().contains(dock->toggleViewAction()));
        }
        QVERIFY(!chart->getDockChartItem(SensorWindow::ChartDocks));
        QCOMPARE(chart->getDockChartItem(SensorWindow::SpeedPlot)->windowTitle(), QStringLiteral(" Speed"));
        QCOMPARE(chart->getDockChartItem(SensorWindow::IntensityPlot)->windowTitle(), QStringLiteral("Intensity"));
        QVERIFY(window.findChild<QDockWidget*>(QStringLiteral("processdata")));
        QVERIFY(window.findChild<QDockWidget*>(QStringLiteral("observation")));
        QVERIFY(window.poProcessDataItem(0));
        QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Distance"));
        QVERIFY(window.outputCombo());
        // Speed and intensity are measured values; the observation dock holds the object information.
        QTreeWidgetItem* distance = window.poProcessDataItem(0);
        for (int row : {1, 2})
            QCOMPARE(window.poProcessDataItem(row)->parent(), distance->parent());
        QCOMPARE(window.poProcessDataItem(1)->text(3), QStringLiteral("mm/s"));
        auto* observation = window.findChild<QTreeWidget*>(QStringLiteral("observationTree"));
        QVERIFY(observation);
        QCOMPARE(observation->topLevelItem(0)->text(0), QStringLiteral("Object information"));

        // The tree: every catalogue parameter with its address; the kit's read-only marks.
        PropertyAccess access(&window);
        for (const char* id : {"SwitchingThresholdA1", "DetectionRangeFar", "MesurementUnit", "LocationTag", "CrashCounter",
                               "ErrorWarning4"})
            QVERIFY2(access.bHas(QString::fromLatin1(id)), id);
        QCOMPARE(window.addressMap().value(QStringLiteral("DetectionRangeFar")), QStringLiteral("73;0;8"));
        QCOMPARE(window.poAddress(QStringLiteral("DetectionRangeFar"))->nValueBytes(), 3);
        QCOMPARE(access.poProperty(QStringLiteral("CrashCounter"))->statusTip(), QStringLiteral("readOnly"));
        QCOMPARE(access.poProperty(QStringLiteral("SwitchOnDelay"))->statusTip(), QString());
        QCOMPARE(access.poProperty(QStringLiteral("SerialNumberReadOnly"))->statusTip(), QStringLiteral("readOnly"));
        // Free texts ("isString") are the user's: not marked, editable.
        QCOMPARE(access.poProperty(QStringLiteral("LocationTag"))->statusTip(), QString());
        QVERIFY(access.poProperty(QStringLiteral("LocationTag"))->isEnabled());
        QCOMPARE(window.data()->poEnumManager->enumNames(access.poProperty(QStringLiteral("MesurementUnit"))).size(), 4);
        // The flags of a status word are check boxes at their word's address.
        QVERIFY(access.poProperty(QStringLiteral("BOOLAnalogError"))->isEnabled());
        QCOMPARE(window.addressMap().value(QStringLiteral("BOOLErrTooFar")),
                 window.addressMap().value(QStringLiteral("ErrSignalWarning")));

        // Hidden by the catalogue or by the window: no visible browser item.
        QtTreePropertyBrowser* browser = window.data()->poPropertyBrowser;
        for (const char* id : {"AnalogMode", "TeachStatus", "AnalogSubt", "MeasuringDataChannel"}) {
            QList<QtBrowserItem*> items;
            for (QtBrowserItem* top : browser->topLevelItems())
                collectItems(top, access.poProperty(QString::fromLatin1(id)), &items);
            QVERIFY2(!items.isEmpty(), id);
            for (QtBrowserItem* item : items)
                QVERIFY2(!browser->isItemVisible(item), id);
        }
        QVERIFY(window.data()->oHiddenIds.contains(QStringLiteral("BOOLSpeedMesure")));
    }

    // The file tool bar as the window's Parts lay it out, each button doing its work when the user
    // clicks it: the output selector, Open, Save and the tree's toggle, each chart dock's toggle
    // after a spacer, then the toggles of the observation and process-data docks.
    void fileToolBar()
    {
        PromptRecorder prompts;
        SensorWindow window(delvoSensor());
        Ui_SensorWindow* form = window.form();
        QDockWidget* tree = window.data()->poPropertyDock;
        Utils::Charts::GenericChart* chart = window.chart();
        const QHash<QAction*, QString> names{
            {form->actionExportChartData, "export"},
            {form->actionOpen_Settings, "open"},
            {form->actionSave_Settings, "save"},
            {tree->toggleViewAction(), "tree"},
            {chart->getDockChartItem(0)->toggleViewAction(), "dock 0"},
            {chart->getDockChartItem(1)->toggleViewAction(), "dock 1"},
            {chart->getDockChartItem(2)->toggleViewAction(), "dock 2"},
            {window.findChild<QDockWidget*>(QStringLiteral("observation"))->toggleViewAction(), "observation"},
            {window.findChild<QDockWidget*>(QStringLiteral("processdata"))->toggleViewAction(), "process data"}};
        QStringList entries;
        for (QAction* action : form->fileToolBar->actions()) {
            QWidget* widget = form->fileToolBar->widgetForAction(action);
            if (action->isSeparator())
                entries << "|";
            else if (widget == window.outputCombo())
                entries << "output";
            else if (names.contains(action))
                entries << names.value(action);
            else
                entries << QString("spacer %1x%2").arg(widget->maximumWidth()).arg(widget->maximumHeight());
        }
        QCOMPARE(entries, (QStringList{"|", "export", "output", "spacer 5x12", "open", "save", "tree", "spacer 2x12",
                                       "dock 0", "spacer 2x12", "dock 1", "spacer 2x12", "dock 2", "observation",
                                       "process data"}));
        QVERIFY(!form->outuptsComboToolBar->isVisibleTo(&window));

        window.resize(1300, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(ScreenClick::bClickAction(form->actionOpen_Settings, form->fileToolBar));
        QCOMPARE(prompts.count(Utils::Prompt::Kind::OpenFiles), 1);
        QVERIFY(ScreenClick::bClickAction(form->actionSave_Settings, form->fileToolBar));
        QCOMPARE(prompts.count(Utils::Prompt::Kind::SaveFile), 1);
        QVERIFY(tree->isVisible());
        QVERIFY(ScreenClick::bClickAction(tree->toggleViewAction(), form->fileToolBar));
        QVERIFY(!tree->isVisible());
        QVERIFY(ScreenClick::bClickAction(tree->toggleViewAction(), form->fileToolBar));
        QVERIFY(tree->isVisible());
    }

    // The chart as the window builds it, before any model is known: the plots' value axes, the
    // signal plot's distance axis, the curves' pens, and the distance leading the time axis.
    void chartAsBuilt()
    {
        SensorWindow window(delvoSensor());
        Utils::Charts::GenericChart* chart = window.chart();
        const auto range = [chart](int plot, int axis) {
            const QwtScaleDiv& scale = chart->poPlot(plot)->axisScaleDiv(axis);
            return QPointF(scale.lowerBound(), scale.upperBound());
        };
        QCOMPARE(range(SensorWindow::DistancePlot, QwtPlot::yLeft), QPointF(0, 10005));
        QCOMPARE(range(SensorWindow::SpeedPlot, QwtPlot::yLeft), QPointF(-4000, 4000));
        QCOMPARE(range(SensorWindow::IntensityPlot, QwtPlot::yLeft), QPointF(0, 255));
        QCOMPARE(range(SensorWindow::SignalPlot, QwtPlot::yLeft), QPointF(0, 300));
        QCOMPARE(range(SensorWindow::SignalPlot, QwtPlot::xBottom), QPointF(0, 10001));
        const auto pen = [chart](int plot) {
            const QwtPlotItemList curves = chart->poPlot(plot)->itemList(QwtPlotItem::Rtti_PlotCurve);
            return curves.isEmpty() ? QColor() : static_cast<QwtPlotCurve*>(curves.first())->pen().color();
        };
        QCOMPARE(pen(SensorWindow::DistancePlot), QColor(0, 0, 188));
        QCOMPARE(pen(SensorWindow::SpeedPlot), QColor(110, 110, 188));
        QCOMPARE(pen(SensorWindow::IntensityPlot), QColor(110, 110, 188));
        QCOMPARE(chart->timeSignal(), int(SensorWindow::DistancePlot));
    }

    void languageChangeKeepsValues()
    {
        SensorWindow window(delvoSensor());
        PropertyAccess access(&window);
        QtProperty* unit = access.poProperty(QStringLiteral("MesurementUnit"));
        window.enableTreeDataHandling(false);
        window.data()->poEnumManager->setValue(unit, 2);
        window.enableTreeDataHandling(true);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        Morlix::Globals::setLanguage("en");
        QCOMPARE(unit->propertyName(), QString::fromUtf8("Maßeinheit"));
        QCOMPARE(window.data()->poEnumManager->value(unit), 2);
        QCOMPARE(window.data()->poEnumManager->enumNames(unit).value(1), QStringLiteral("Zoll"));
        // Without a known model nothing is trimmed.
        QCOMPARE(window.data()->poEnumManager->enumNames(unit).size(), 4);
        QCOMPARE(window.poProcessDataItem(0)->text(0), QStringLiteral("Abstand"));
        QCOMPARE(window.findChild<QTreeWidget*>(QStringLiteral("observationTree"))->topLevelItem(0)->text(0),
                 QStringLiteral("Object information"));
    }

    void tagEditOfflineOnlyShown()
    {
        SensorWindow window(delvoSensor());
        PropertyAccess access(&window);
        QtProperty* tag = access.poProperty(QStringLiteral("LocationTag"));
        window.vSetCurrentProperty(tag);
        // Leaving the editor without a change does nothing.
        window.vTextEditFinished();
        QCOMPARE(access.oValue(tag).toString(), QStringLiteral("***"));
        window.textEdited(QStringLiteral("Dock 3"));
        window.vTextEditFinished();
        QCOMPARE(access.oValue(tag).toString(), QStringLiteral("Dock 3"));
        QVERIFY(!window.isOnline());
    }

    void checkBoxEditorSendsNothingOffline()
    {
        SensorWindow window(delvoSensor());
        QVERIFY(window.checkBoxDelegate());
        QtProperty* bit = PropertyAccess(&window).poProperty(QStringLiteral("BOOLAnalogError"));
        QVERIFY(bit);
        // A toggle without a selected bool property changes nothing.
        window.vStateChanged(2);
        QCOMPARE(PropertyAccess(&window).nValue(QStringLiteral("BOOLAnalogError")), 0);
    }

    void switchingMarkFollowsTheOutputSelector()
    {
        SensorWindow window(delvoSensor());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PropertyAccess access(&window);
        access.vSetDouble(QStringLiteral("SwitchingThresholdA1"), 1500.0);
        access.vSetDouble(QStringLiteral("SwitchingThresholdA2"), 4000.0);
        window.outputCombo()->setCurrentIndex(1);
        QVERIFY(window.switchingMarks()->isMiddleMarkVisible());
        QCOMPARE(window.switchingMarks()->getMiddleMark(), 4000.0);
        window.outputCombo()->setCurrentIndex(0);
        QCOMPARE(window.switchingMarks()->getMiddleMark(), 1500.0);
    }

    void pinFunctionsExcludeEachOther()
    {
        // A teach input on output 2 turns output 1 off and locks it; nothing is sent offline.
        SensorWindow window(delvoSensor());
        PropertyAccess access(&window);
        access.vSetItem(QStringLiteral("PinFunctionA1"), 1);
        access.vSetItem(QStringLiteral("PinFunctionA2"), 4);
        window.vUpdateOutputDependencies();
        QCOMPARE(access.nValue(QStringLiteral("PinFunctionA1")), 0);
        QVERIFY(!access.poProperty(QStringLiteral("PinFunctionA1"))->isEnabled());
        access.vSetItem(QStringLiteral("PinFunctionA2"), 2);
        window.vUpdateOutputDependencies();
        QVERIFY(access.poProperty(QStringLiteral("PinFunctionA1"))->isEnabled());
    }

    // The teach-in mode of each output decides its entries; the distance plot shows the window
    // of the output the selector shows, as absolute positions around the switching point.
    void teachInModeShowsItsEntriesAndMarks()
    {
        SensorWindow window(delvoSensor());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PropertyAccess access(&window);
        QVERIFY(bShown(window, "SwitchingThresholdA1"));
        QVERIFY(!bShown(window, "LowerThresholdA1"));
        QVERIFY(!bShown(window, "SSC1JumpHeightMin"));

        access.vSetDouble(QStringLiteral("SwitchingThresholdA1"), 500.0);
        access.vSetDouble(QStringLiteral("LowerThresholdA1"), 20.0);
        access.vSetDouble(QStringLiteral("UpperThresholdA1"), 30.0);
        access.vSetItem(QStringLiteral("TeachInMode1"), 2);
        window.vUpdateOutputDependencies();
        QVERIFY(bShown(window, "LowerThresholdA1"));
        QVERIFY(bShown(window, "UpperThresholdA1"));
        Utils::ThresholdWindowWidgetGeneric* marks = window.switchingMarks();
        QVERIFY(marks->isLowerMarkVisible() && marks->isUpperMarkVisible() && marks->isMiddleMarkVisible());
        QCOMPARE(marks->getLowerMark(), 480.0);
        QCOMPARE(marks->getUpperMark(), 530.0);
        QCOMPARE(marks->getMiddleMark(), 500.0);

        // Output 2 (a switching point) in the selector: output 1's entries stay, its window's
        // marks go.
        access.vSetItem(QStringLiteral("TeachInMode2"), 1);
        window.outputCombo()->setCurrentIndex(1);
        QVERIFY(bShown(window, "LowerThresholdA1"));
        QVERIFY(!marks->isLowerMarkVisible());
        QVERIFY(!marks->isUpperMarkVisible());
        window.outputCombo()->setCurrentIndex(0);

        // The distance jump: the jump's entries instead of the switching point, and no marks.
        access.vSetItem(QStringLiteral("TeachInMode1"), 3);
        window.vUpdateOutputDependencies();
        QVERIFY(!bShown(window, "SwitchingThresholdA1"));
        QVERIFY(bShown(window, "SSC1JumpHeightMin"));
        QVERIFY(bShown(window, "SSC1JumpDirection"));
        QVERIFY(!marks->isMiddleMarkVisible());
        // Back to the window: the switching point it lies around shows again.
        access.vSetItem(QStringLiteral("TeachInMode1"), 2);
        window.vUpdateOutputDependencies();
        QVERIFY(bShown(window, "SwitchingThresholdA1"));
        QVERIFY(!bShown(window, "SSC1JumpHeightMin"));
    }

    // Pin 3's input settings show while it is an input; the outputs' settings by pin function.
    void pinFunctionsShowTheirSettings()
    {
        SensorWindow window(delvoSensor());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PropertyAccess access(&window);
        QVERIFY(bShown(window, "InputMode3"));
        QVERIFY(bShown(window, "TEACHBUTTON13"));
        QVERIFY(bShown(window, "TEACHBUTTON23"));
        access.vSetItem(QStringLiteral("PinFunctionA3"), 2);
        window.vUpdateOutputDependencies();
        QVERIFY(!bShown(window, "InputMode3"));
        QVERIFY(bShown(window, "PinFunctionA3"));
        QVERIFY(bShown(window, "NONCA1"));
        QVERIFY(!bShown(window, "InputMode1"));
        access.vSetItem(QStringLiteral("PinFunctionA1"), 3);
        window.vUpdateOutputDependencies();
        QVERIFY(!bShown(window, "NONCA1"));
        QVERIFY(bShown(window, "InputMode1"));
        access.vSetItem(QStringLiteral("PinFunctionA1"), 5);
        window.vUpdateOutputDependencies();
        QVERIFY(!bShown(window, "InputMode1"));
        QVERIFY(bShown(window, "PinFunctionA1"));
    }

    // The test mode shows the simulation entries; the simulated distance's value shows while it
    // is on and starts at 500 mm (in inches when they are shown).
    void testModeShowsTheSimulation()
    {
        SensorWindow window(delvoSensor());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PropertyAccess access(&window);
        QVERIFY(bShown(window, "TestMode"));
        QVERIFY(!bShown(window, "SimulationDistanceValue"));
        QVERIFY(!bShown(window, "SimulationWarning"));
        access.vSetItem(QStringLiteral("TestMode"), 1);
        QTRY_VERIFY(bShown(window, "SimulationDistanceValue"));
        QVERIFY(bShown(window, "SimulationWarning"));
        QVERIFY(bShown(window, "TestA2"));
        QVERIFY(!bShown(window, "SimulationMeasurementValue"));
        // Without a model with analog output its simulation stays hidden.
        QVERIFY(!bShown(window, "SimulationAnalogOutput"));
        access.vSetDouble(QStringLiteral("SimulationMeasurementValue"), 1234.0);
        access.vSetItem(QStringLiteral("SimulationDistanceValue"), 1);
        QTRY_VERIFY(bShown(window, "SimulationMeasurementValue"));
        QCOMPARE(access.dValue(QStringLiteral("SimulationMeasurementValue")), 500.0);
        access.vSetItem(QStringLiteral("TestMode"), 0);
        QTRY_VERIFY(!bShown(window, "SimulationDistanceValue"));
        QVERIFY(!bShown(window, "SimulationMeasurementValue"));
    }

    // The distances' captions name the unit they are shown in, also after a language change.
    void captionsFollowTheUnit()
    {
        SensorWindow window(delvoSensor());
        PropertyAccess access(&window);
        QtProperty* switching = access.poProperty(QStringLiteral("SwitchingThresholdA1"));
        QCOMPARE(switching->propertyName(), QStringLiteral("Switching point 1 (mm)"));
        window.vShowUnit(1);
        QCOMPARE(switching->propertyName(), QStringLiteral("Switching point 1 (inch)"));
        QCOMPARE(access.poProperty(QStringLiteral("analog10V"))->propertyName(), QStringLiteral("Analog output 10 V (inch)"));
        QCOMPARE(access.poProperty(QStringLiteral("SwitchOnDelay"))->propertyName(), QStringLiteral("Switch-on delay (ms)"));
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        Morlix::Globals::setLanguage("en");
        QCOMPARE(switching->propertyName(), QStringLiteral("Schaltpunkt 1 (inch)"));
        QCoreApplication::sendEvent(&window, &change);
        window.vShowUnit(0);
        QCOMPARE(switching->propertyName(), QStringLiteral("Switching point 1 (mm)"));
    }

    void printsTheDistancePlot()
    {
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("printed.pdf"));
        QString document;
        Utils::PlotDocument::setPrintDialogHandler([&](QPrinter* printer) {
            document = printer->docName();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(output);
            return true;
        });
        SensorWindow window(delvoSensor());
        window.form()->actionPrint_chart_view->trigger();
        Utils::PlotDocument::setPrintDialogHandler(nullptr);
        QCOMPARE(document, QStringLiteral("Distance"));
        QFile printed(output);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
    }

    void presentationMode()
    {
        SensorWindow window(delvoSensor());
        window.show();
        // Every dock in use: speed and intensity (unit 3), the signal plot (object information).
        PropertyAccess(&window).vSetItem(QStringLiteral("MesurementUnit"), 3);
        PropertyAccess(&window).vSetItem(QStringLiteral("ObjectInfo"), 1);
        window.vSensorUpdate(true);
        QVERIFY(!window.data()->poPropertyDock->isVisible());
        for (int plot = 0; plot < SensorWindow::ChartDocks; ++plot)
            QVERIFY(!window.chart()->getDockChartItem(plot)->isVisible());
        window.vSensorUpdate(false);
        QVERIFY(window.data()->poPropertyDock->isVisible());
        for (int plot = 0; plot < SensorWindow::ChartDocks; ++plot)
            QVERIFY(window.chart()->getDockChartItem(plot)->isVisible());
        // In millimetres without object information the chart docks stay hidden after it.
        PropertyAccess(&window).vSetItem(QStringLiteral("MesurementUnit"), 0);
        PropertyAccess(&window).vSetItem(QStringLiteral("ObjectInfo"), 0);
        window.vSensorUpdate(true);
        window.vSensorUpdate(false);
        for (int plot = 0; plot < SensorWindow::ChartDocks; ++plot)
            QVERIFY(!window.chart()->getDockChartItem(plot)->isVisible());
    }

    // The unit decides which measured values show: speed in units 2 and 3, intensity in unit 3;
    // the object information shows the observation dock and the signal plot.
    void unitAndObjectViews_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("intensity");
        QTest::newRow("millimetres") << 0 << false << false;
        QTest::newRow("inches") << 1 << false << false;
        QTest::newRow("with speed") << 2 << true << false;
        QTest::newRow("with speed and intensity") << 3 << true << true;
    }
    void unitAndObjectViews()
    {
        QFETCH(int, unit);
        QFETCH(bool, speed);
        QFETCH(bool, intensity);
        SensorWindow window(delvoSensor());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PropertyAccess access(&window);
        access.vSetItem(QStringLiteral("MesurementUnit"), unit);
        Utils::Charts::GenericChart* chart = window.chart();
        QCOMPARE(!window.poProcessDataItem(SensorWindow::SpeedRow)->isHidden(), speed);
        QCOMPARE(!window.poProcessDataItem(SensorWindow::IntensityRow)->isHidden(), intensity);
        QCOMPARE(chart->getDockChartItem(SensorWindow::SpeedPlot)->isVisible(), speed);
        QCOMPARE(chart->getDockChartItem(SensorWindow::SpeedPlot)->toggleViewAction()->isVisible(), speed);
        QCOMPARE(chart->getDockChartItem(SensorWindow::IntensityPlot)->isVisible(), intensity);
        QCOMPARE(chart->getDockChartItem(SensorWindow::IntensityPlot)->toggleViewAction()->isVisible(), intensity);
        if (speed)
            QCOMPARE(window.poProcessDataItem(SensorWindow::SpeedRow)->text(2), QStringLiteral("0"));

        auto* observation = window.findChild<QDockWidget*>(QStringLiteral("observation"));
        QVERIFY(!observation->isVisible());
        QVERIFY(!chart->getDockChartItem(SensorWindow::SignalPlot)->isVisible());
        access.vSetItem(QStringLiteral("ObjectInfo"), 1);
        QVERIFY(observation->isVisible());
        QVERIFY(chart->getDockChartItem(SensorWindow::SignalPlot)->isVisible());
        window.poProcessDataItem(16)->setText(3, QStringLiteral("1000.0 mm"));
        access.vSetItem(QStringLiteral("ObjectInfo"), 0);
        QVERIFY(!observation->isVisible());
        QVERIFY(window.poProcessDataItem(16)->text(3).isEmpty());
    }

    void loadsNextToAnotherFamily()
    {
        QVERIFY(QFileInfo::exists(QStringLiteral(DELVO2_PLUGIN_FILE)));
        QVERIFY(QFileInfo::exists(QStringLiteral(ESKAR_PLUGIN_FILE)));
        QVERIFY(QFileInfo::exists(QStringLiteral(BRENA_PLUGIN_FILE)));
        QTemporaryDir folder;
        for (const QString& file : {QStringLiteral(DELVO2_PLUGIN_FILE), QStringLiteral(ESKAR_PLUGIN_FILE),
                                    QStringLiteral(BRENA_PLUGIN_FILE)})
            QVERIFY(QFile::link(file, folder.path() + QLatin1Char('/') + QFileInfo(file).fileName()));
        QMdiArea area;
        auto manager = std::make_unique<Morlix::PluginManager>();
        manager->vSetMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons) {
            qWarning() << "Unexpected plug-in message" << title << text;
            return QMessageBox::Ok;
        });
        manager->vSetPluginsSpace(&area);
        manager->vSetPluginsPaths(QStringList() << folder.path());
        const auto map = manager->oSensorMap();
        const auto delvo = map.find("IoLinkDelvo2family");
        QVERIFY(delvo != map.end());
        QVERIFY(map.count("IoLinkEskarfamily"));
        QStringList names;
        for (const Morlix::SensorBasic& sensor : delvo->second)
            names << QString::fromStdString(sensor.name());
        QCOMPARE(names, (QStringList{"DLVX618", "DLVS610"}));

        auto open = [&](const char* plugin, const std::string& name) -> QMainWindow* {
            const QList<Morlix::MdiSubWindow*> before = area.findChildren<Morlix::MdiSubWindow*>();
            Morlix::SensorBasic chosen;
            for (const Morlix::SensorBasic& sensor : map.at(plugin)) {
                if (sensor.name() == name)
                    chosen = sensor;
            }
            Morlix::PluginInterface* instance = manager->poCreateInstance(QString::fromLatin1(plugin), chosen);
            if (!instance)
                return nullptr;
            // Activation reaches the window; offline (no live data) it changes nothing.
            instance->setWindowActive(true);
            instance->setWindowActive(false);
            for (Morlix::MdiSubWindow* sub : area.findChildren<Morlix::MdiSubWindow*>()) {
                if (!before.contains(sub))
                    return qobject_cast<QMainWindow*>(sub->widget());
            }
            return nullptr;
        };
        QMainWindow* delvoWindow = open("IoLinkDelvo2family", "DLVX618");
        QMainWindow* eskarWindow = open("IoLinkEskarfamily", "ESC 140-M08");
        QMainWindow* brenaWindow = open("IoLinkBrenafamily", "Brena");
        QVERIFY(delvoWindow && eskarWindow && brenaWindow);
        // Brena's window has a class and a form of the same names as Delvo2's; each plug-in uses
        // its own: its own meta-objects, its own form's actions and tool bars, its own tree.
        QCOMPARE(QString::fromLatin1(brenaWindow->metaObject()->className()),
                 QString::fromLatin1(delvoWindow->metaObject()->className()));
        QVERIFY(brenaWindow->metaObject() != delvoWindow->metaObject());
        QVERIFY(brenaWindow->metaObject()->superClass() != delvoWindow->metaObject()->superClass());
        QVERIFY(brenaWindow->findChild<QAction*>(QStringLiteral("actionCance_SaveRestart")));
        QVERIFY(!delvoWindow->findChild<QAction*>(QStringLiteral("actionCance_SaveRestart")));
        QVERIFY(delvoWindow->findChild<QToolBar*>(QStringLiteral("outuptsComboToolBar")));
        QVERIFY(!brenaWindow->findChild<QToolBar*>(QStringLiteral("outuptsComboToolBar")));
        QVERIFY(!brenaWindow->findChild<Utils::Charts::GenericChart*>());
        QVERIFY(brenaWindow->windowTitle().startsWith(QLatin1String("Brena")));
        // Each window is its own family's, with its own form and catalogue.
        QVERIFY(delvoWindow->findChild<QAction*>(QStringLiteral("actionWriting")));
        QVERIFY(!delvoWindow->findChild<QAction*>(QStringLiteral("actionPDF")));
        QVERIFY(eskarWindow->findChild<QAction*>(QStringLiteral("actionPDF")));
        QVERIFY(delvoWindow->windowTitle().startsWith(QLatin1String("DLVX618")));
        QVERIFY(eskarWindow->windowTitle().startsWith(QLatin1String("ESC 140-M08")));
        QCOMPARE(delvoWindow->findChild<Utils::Charts::GenericChart*>()->poPlot(3) != nullptr, true);
        qDeleteAll(area.findChildren<Morlix::MdiSubWindow*>());
    }
};

QTEST_MAIN(TestDelvo2)
#include "tst_delvo2.moc"
