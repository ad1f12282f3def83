// Every plug-in of the program folder in one program, the user's way: each family's window
// opened from the device tree of the main window (found by the tree's search, a double click on
// its row), connected "Sensor -> PC" to its simulated device (the port picked in the window's port
// list, the direction dialog answered; the networked sensor by its address), every value read
// with the window's read action, one value typed (or picked) in the tree's own editor and seen in
// the simulator's log, the window looked at in German (no English text left), and the window
// closed through its sub-window's close button. A settings file saved with a chart's samples
// opens through the main window's File -> Open with the chart as the window's own Open Settings
// draws it; a settings file opened onto the connected sensor goes to it. The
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
// The families of the protocols those leave out, whose File -> Open is held against their own
// Open Settings too: the networked sensor, the register sensor, the Folvarr sensor, the second
// build's serial windows and the first build's switch and analogue windows.
const QStringList kOtherOpenRows{"Dov", "Amsel", "Folvar", "Kemo", "Fyrn", "Ambo", "Orvan"};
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

// The frames of a slash-framed sensor's polls: its last requests after a quiet second (and how
// many requests it had received then).
inline QSet<QString> pollFrames(SimProcess& sim, int* received = nullptr)
{
    QTest::qWait(1000);
    const QStringList before = sim.oLines(QStringLiteral("RX /"));
    QSet<QString> polls;
    for (const QString& line : before.mid(std::max(0, int(before.size()) - 30)))
        polls << frameOf(line);
    if (received)
        *received = before.size();
    return polls;
}

// The log lines of a write reaching the row's simulated device, as a regular expression: an
// IO-Link master's ISDU write (command 24 after the count and check octets), the NFC reader's
// register writes, the networked sensor's requests other than its reads, the Folvarr sensor's
// writes, the register sensor's requests that set a bit, store a value, switch the delay or
// filter, teach or set the teach percentage or window width; the slash-framed sensors' writes
// ("W" or a setting letter after the address) are told from their polls by the poll check.
inline QString writePattern(const Row& row)
{
    const QLatin1String simulator(row.simulator);
    if (simulator == QLatin1String("kalvio-sim-iolink"))
        return QStringLiteral("^RX [0-9A-F]{2} [0-9A-F]{2} 24 ");
    if (simulator == QLatin1String("kalvio-sim-nfc"))
        return QStringLiteral("^RX AT\\+[Ww]");
    if (simulator == QLatin1String("kalvio-sim-dov"))
        return QStringLiteral("^REQ \"(?!get)");
    if (simulator == QLatin1String("kalvio-sim-folvarr"))
        return QStringLiteral("^WRITE ");
    if (simulator == QLatin1String("kalvio-sim-amsel"))
        return QStringLiteral("^RX /([SRDAa12NIMYXT]|%[0-9]|F[^?])");
    return QString();
}

// Every enumerator's item by its caption, sorted: for a window whose trees are built anew in
// another language (the properties themselves replaced).
inline QStringList enumeratorChoices(QWidget* window)
{
    QStringList choices;
    for (QtEnumPropertyManager* enums : window->findChildren<QtEnumPropertyManager*>()) {
        for (QtProperty* property : enums->properties())
            choices << QStringLiteral("%1 = %2").arg(property->propertyName()).arg(enums->value(property));
    }
    std::sort(choices.begin(), choices.end());
    return choices;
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

// A row of the data table for each of this run's rows of `rows` (its index there): every family's
// row, or those and the window variants (AllFamilies::windowRows()).
inline void addEveryRow(const QList<Row>& rows = AllFamilies::rows())
{
    QTest::addColumn<int>("index");
    RowShard shard;
    for (int i = 0; i < rows.size(); ++i) {
        if (shard.bTakes())
            QTest::newRow(rows.at(i).name) << i;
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
    void settingsFileOntoTheConnectedSensor_data();
    void settingsFileOntoTheConnectedSensor();
    void cleanup();

private:
    QMdiSubWindow* poOpen(const Row& row);
    SimProcess* poSim(const Row& row);
    QWidget* poOpenThroughFileMenu();
    void vEditsGoToTheSensor(const Row& row, QWidget* window);
    void vGiveTheRowsValue(const Row& row, QWidget* window, TreeHands& hands);
    // A click on the window's "Print chart view" opens the print dialog (cancelled) or asks the
    // user (the calibration protocol's file).
    bool bPrintActs(QWidget* window);

    std::unique_ptr<QTemporaryDir> m_poRoot;  // the program folder, made as the test case starts
    std::map<QString, std::unique_ptr<SimProcess>> m_oSims;  // by row name
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
    QStringList m_oMessages;
    QString m_oFile;  // the answer of every file dialog
};
