// Every plug-in of the program folder in one program, the user's way: each family's window
// opened from the device tree of the main window (found by the tree's search, a double click on
// its row), connected "Sensor -> PC" to its simulated device (the port picked in the window's port
// list, the direction dialog answered; the networked sensor by its address), every value read
// with the window's read action, one value typed (or picked) in the tree's own editor and seen in
// the simulator's log, the window looked at in German (no English text left), and the window
// closed through its sub-window's close button. A settings file saved with a chart's samples
// opens through the main window's File -> Open with the chart as the window's own Open Settings
// draws it. The
// simulators of a run's rows are started before the main window, so the program lists their
// pseudo-terminals (KALVIO_EXTRA_PORTS) as it lists real ports.

#pragma once

#include "AllFamilyConnect.h"
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "DeviceTreeOpen.h"
#include "LanguagePick.h"
#include "ProgramInFolder.h"
#include "RowShard.h"
#include "SanitizedDeadline.h"
#include "ScreenClick.h"
#include "ShippedCatalogue.h"
#include "ShownDialogs.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "PromptScript.h"
#include "PlotReading.h"
#include <qwt_plot.h>
#include <qwt_text.h>
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "morlix/MdiSubWindow.h"
#include "utils/FilterLineEdit.h"
#include "utils/platform/Prompt.h"
#include "utils/print/PlotDocument.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QApplication>
#include <QUrl>
#include <QToolButton>
#include <QTimer>
#include <QToolBar>
#include <QPointer>
#include <QDesktopServices>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

using AllFamilies::Row;

namespace TestAllFamiliesSupport {

// The families whose settings files are opened with their charts: one of each window kind with
// a chart, the kit's (one plot, two plots) and the record window's.
const QStringList kChartRows{"Pelda", "Vesto2Q", "Quenna"};
// The families whose window's own Open Settings does more than take the file.
const QStringList kOwnOpenRows{"Hesta", "Fenno", "Brena", "Torna", "Ostra", "Tamsa"};
// The families whose charts are read for their marks.
const QStringList kMarkRows{"Pelda", "Selva", "Pirko", "Tervik", "Obrel"};

// Every plug-in the build ships (the program folder's plug-ins without the three libraries).
const QStringList kFamilies = QString::fromLatin1(KALVIO_SHIPPED_FAMILIES).split(QLatin1Char(','));

// The lines of `sim`'s log from line `from` on that `pattern` matches.
inline QStringList matching(SimProcess& sim, int from, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    QStringList found;
    const QStringList lines = sim.oLines();
    for (int i = from; i < lines.size(); ++i) {
        if (expression.match(lines.at(i)).hasMatch())
            found << lines.at(i);
    }
    return found;
}

// The frame of a slash-framed simulator's log line ("RX <frame> @<rate> [mark]").
inline QString frameOf(const QString& line)
{
    return line.section(QLatin1Char(' '), 1, 1);
}

// The window's action `name` clicked where it is on the screen, once the window has taken what
// its opening posted (a window just opened is still being laid out and activated); false when
// it is not shown or not usable.
inline bool clicked(QWidget* window, const char* name)
{
    auto* action = window->findChild<QAction*>(QLatin1String(name));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return action && action->isVisible() && action->isEnabled() && ScreenClick::bClickAction(action);
}

// Every enumerator's index in the window's trees.
inline QHash<QtProperty*, int> enumeratorItems(QWidget* window)
{
    QHash<QtProperty*, int> items;
    for (QtEnumPropertyManager* enums : window->findChildren<QtEnumPropertyManager*>()) {
        for (QtProperty* property : enums->properties())
            items.insert(property, enums->value(property));
    }
    return items;
}

// A row of the data table for each of this run's families (its index in AllFamilies::rows()).
inline void addEveryRow()
{
    QTest::addColumn<int>("index");
    RowShard shard;
    for (int i = 0; i < AllFamilies::rows().size(); ++i) {
        if (shard.bTakes())
            QTest::newRow(AllFamilies::rows().at(i).name) << i;
    }
}

// Takes note of the pages the program asks a browser to show.
class UrlsAsked : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> oUrls;
public slots:
    void vAsked(const QUrl& url) { oUrls << url; }
};

} // namespace

using namespace TestAllFamiliesSupport;

class TestAllFamilies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPluginHasItsRow();
    void eachFamilyOnItsDevice_data();
    void eachFamilyOnItsDevice();
    void fileOpenShowsTheChart_data();
    void fileOpenShowsTheChart();
    void chartShowsItsOwnMarks_data();
    void chartShowsItsOwnMarks();
    void fileOpenAsTheWindowOpens_data();
    void fileOpenAsTheWindowOpens();
    void everyToolButtonClicked_data();
    void everyToolButtonClicked();
    void actionsOfEachWindow_data();
    void actionsOfEachWindow();
    void cleanup();

private:
    QMdiSubWindow* poOpen(const Row& row);
    SimProcess* poSim(const Row& row);
    QWidget* poOpenThroughFileMenu();
    // A click on the window's "Print chart view" opens the print dialog (cancelled) or asks the
    // user (the calibration protocol's file).
    bool bPrintActs(QWidget* window);

    QTemporaryDir m_oRoot;
    std::map<QString, std::unique_ptr<SimProcess>> m_oSims;  // by row name
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
    QStringList m_oMessages;
    QString m_oFile;  // the answer of every file dialog
};
