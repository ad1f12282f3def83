#pragma once

#include <QCoreApplication>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMainWindow;
class QSplitter;
class QToolBar;
class QToolButton;

namespace AmselSensorPlugin {
namespace Core {

// The register sensor window's form: the splitter with the tree's frame on the left and, on the
// right, the sensor space (the hidden chart tools, the output LED, "Connection :" with the port
// combo, and the chart's frame), the actions and the two tool bars. The texts are those of the
// window's translation context and are set again on a language change.
class SensorWindowForm
{
    Q_DECLARE_TR_FUNCTIONS(AmselSensorPlugin::Core::SensorWindow)
public:
    // Builds the form on window; combo is the port list the window already has.
    void vSetup(QMainWindow* window, QComboBox* combo);
    void vRetranslate();

    QSplitter* poSplitter = nullptr;
    QFrame* poTreeFrame = nullptr;
    QFrame* poSensorSpace = nullptr;
    QFrame* poChartFrame = nullptr;
    QToolButton* poTeachButton = nullptr;
    QToolButton* poClearHistoryButton = nullptr;
    QToolButton* poPrintButton = nullptr;
    QToolButton* poExportViewButton = nullptr;
    QLabel* poOutputLed = nullptr;
    QLabel* poConnectionLabel = nullptr;
    QComboBox* poConnectionBox = nullptr;

    QAction* poSaveSettings = nullptr;
    QAction* poOpenSettings = nullptr;
    QAction* poOutputLedAction = nullptr;
    QAction* poPinOut = nullptr;
    QAction* poPrintDocument = nullptr;
    QAction* poClearHistory = nullptr;
    QAction* poExportChartView = nullptr;
    QAction* poReadAll = nullptr;
    QAction* poDefaultSettings = nullptr;
    QAction* poExportChartData = nullptr;
    QAction* poEnableLiveData = nullptr;

    QToolBar* poFileToolBar = nullptr;
    QToolBar* poOperationsToolBar = nullptr;
};

} // namespace Core
} // namespace AmselSensorPlugin
