#pragma once

#include "plugins/framework/settingsfile/SettingsEntryCheck.h"
#include "plugins/framework/settingsfile/SettingsFileChart.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QPair>
#include <QVariant>
#include <QVector>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class QtAbstractPropertyManager;
class QtProperty;

namespace Utils {
namespace Charts {
class GenericChart;
}
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The settings files (".wts") of a chart family's window: the framework's settings file with the
// parameter text of the whole tree and the samples of the family's charts, one element each.
// The family's profile names its plug-in, its chart elements, which tree entries are saved and
// any root attributes of its own.
//
// Opening is done in two steps so that nothing is touched before the whole file has been
// checked: eRead reads the file, checks that it is for this sensor and turns every entry into a
// value for its property; bApply then puts those values into the tree and the samples into the
// chart. An entry whose value lies outside the limits its property has now, or is no number where
// one belongs, is not taken (SettingsEntryCheck; the limits are never widened for a file), and the
// load then counts as partial. What the sensor tells of itself, the texts whose id names them
// read-only ("...ReadOnly": vendor, product, serial number ...), is neither saved nor taken.
class ChartSettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(ChartSettingsFile)

public:
    enum class Outcome {
        Refused,   // unreadable, malformed, another sensor's file or a broken chart text: nothing to apply
        Partial,   // applicable, but elements are missing or entries were refused
        Complete   // every element found and every entry taken
    };

    // A chart element: the samples of one plot of the window's chart; of a multi-curve chart
    // (a profile with curves) the samples of every curve.
    struct ChartElement
    {
        QString oName;  // e.g. "chartdata"
        int nPlot = 0;  // the plot of the window's chart whose samples it holds
    };

    struct Profile
    {
        QString oPluginId;
        // Every one is needed for a complete file.
        QVector<ChartElement> oCharts;
        // Whether a tree entry goes into the file; empty: every entry with a value.
        std::function<bool(QtProperty*)> fSaved;
        // Whether a file's entry is taken into the tree (the device's own values, such as a
        // counter, are not); empty: every entry.
        std::function<bool(QtProperty*)> fTaken;
        // Whether a text entry fits its property (e.g. the bytes of its device field); a text
        // that does not is refused like a number outside its limits. Empty: every text fits.
        std::function<bool(QtProperty*, const QString&)> fTextFits;
        // The family's own attributes of "root", written after "pluginid" and "sensorid".
        std::function<QVector<QPair<QString, QString>>()> fRootAttributes;
        // The family's attributes of "root" taken from a file that is read: the names looked
        // for, and what bApply hands over (the ones the file has), before the entries are set.
        QStringList oReadRootAttributes;
        std::function<void(const QHash<QString, QString>&)> fTakeRootAttributes;
        // Run by bApply before the file's entries are set (a reader's preparation of the tree).
        std::function<void()> fBeforeEntries;
        // The items an enumerator will have once fBeforeEntries has prepared the tree for a file
        // with these root attributes, for the check of the file's entries; below 0, or empty:
        // its present items.
        std::function<int(QtProperty*, const QHash<QString, QString>&)> fItemsForFile;
        // Decimals of the floating-point entries written (a family whose tree shows whole numbers
        // writes them without a decimal point).
        int nDoubleDecimals = 6;
        // The "sensorid" written; empty: the window's sensor name.
        QString oSensorId;
        // Further "sensorid"s a file may carry to be taken (a family's master files, ...);
        // the window's sensor name is always taken.
        QStringList oOtherSensorIds;
        // How a text entry is stored (a family that keeps a text's position in its choices);
        // empty: the text itself.
        std::function<QString(QtProperty*, const QString&)> fTextToFile;
        // The text a stored entry gives its property; a null text leaves the property as it is.
        // Empty: the stored text itself.
        std::function<QString(QtProperty*, const QString&)> fTextFromFile;
        // A family whose charts are its own (not the window's chart): the text of an element,
        // whether a text can be taken for it, and taking it. Empty: the window's chart.
        std::function<std::string(const ChartElement&)> fChartText;
        std::function<bool(const ChartElement&, const std::string&)> fChartReadable;
        std::function<void(const ChartElement&, const std::string&)> fTakeChartText;
        // A family whose chart elements hold named attributes (SettingsFile::vSetChartAttributes)
        // instead of one text: the attributes of an element written, and bApply's hand-over of
        // every attribute of each element the file has. Set, they replace the text hooks above.
        std::function<QVector<QPair<QString, QString>>(const ChartElement&)> fChartAttributes;
        std::function<void(const ChartElement&, const QHash<QString, QString>&)> fTakeChartAttributes;
        // A family that stores its entries as elements of their own (SettingsFile::
        // vSetPropertyElements) instead of the parameter text: the entries written (id and value,
        // in order), and bApply's hand-over of every entry of a file read (the texts as they
        // stand, nothing checked), before its chart elements. Set, they replace the tree's entries
        // and their checks in their direction.
        std::function<QVector<QPair<QString, QString>>()> fEntryElements;
        std::function<void(const QVector<QPair<QString, QString>>&)> fTakeEntryElements;
        // Text managers of the family's own (editors of their own) whose entries are saved and
        // read like the tree's texts.
        QList<const QtAbstractPropertyManager*> oTextManagers;
        // The entry whose value picks the unit the file's other values are shown in (a unit
        // mode). It is read and checked first, wherever it stands in the file; the numbers are
        // then checked against the limits fUnitLimits gives for the file's unit, and bApply sets
        // it and runs fUnitTaken before any other entry, so a value in another unit than the
        // tree's is neither refused nor clipped on its way in. Empty: no unit entry.
        QString oUnitEntry;
        // The limits a number property has while the unit entry holds `unit`; false: the limits
        // it has now.
        std::function<bool(QtProperty*, const QVariant& unit, double* minimum, double* maximum)> fUnitLimits;
        // Run by bApply once the unit entry is in the tree (the family's limits follow it).
        std::function<void(const QVariant& unit)> fUnitTaken;
    };

    // Texts kept as their positions in the window's choices of their id (propertyItems()): -1
    // for a text the choices lack; a stored position the choices lack leaves the text as it is.
    static void vKeepTextPositions(Profile& profile, const SensorWindowBase* window);
    // Every plot of the chart `chart` gives (null: none now) in the one element `element`, a
    // column each; a text that is not one of that chart's makes the file a broken one.
    static void vWholeChart(Profile& profile, const QString& element, std::function<Utils::Charts::GenericChart*()> chart);

    // The file of a window without a chart of its own: the parameter text and the chart elements
    // the profile's own chart hooks give.
    ChartSettingsFile(SensorWindowBase* window, Profile profile);
    // The file of a window with a chart (SettingsFileChart): the chart elements hold its samples
    // unless the profile's chart hooks say otherwise.
    ChartSettingsFile(SensorWindowBase* window, SettingsFileChart* chart, Profile profile);
    template <class Window, typename std::enable_if<std::is_base_of<SettingsFileChart, Window>::value, int>::type = 0>
    ChartSettingsFile(Window* window, Profile profile)
        : ChartSettingsFile(window, static_cast<SettingsFileChart*>(window), std::move(profile))
    {
    }

    // The parameter text of the window's tree, in tree order.
    QString propertyTreeText() const;

    // Asks for the file (suggesting "<sensor>-settings-dd-MM-yyyy.wts") and writes it atomically.
    // False when cancelled or when the write failed.
    bool bSave();
    // Writes the file atomically; a failure is reported to the user and returns false.
    bool bWrite(const QString& fileName) const;

    // The file dialog of opening; empty when cancelled.
    QString askOpenFileName() const;

    // Reads and checks fileName; a refused file is reported to the user.
    Outcome eRead(const QString& fileName);
    // Tells the user why the last eRead was partial: the refused entries with their reasons, or
    // (nothingTaken, when the window takes nothing from the file) that it is incomplete. Missing
    // elements of a file the window takes in part are not reported.
    void vReportPartial(bool nothingTaken) const;
    // Puts what eRead found into the tree and the chart; true when the chart was filled. The
    // caller keeps the value handlers disconnected around it. What eRead kept of the file is
    // let go (a second bApply takes nothing).
    bool bApply();

private:
    struct Assignment
    {
        QtProperty* poProperty;
        QVariant oValue;
    };

    QString sensorName() const;
    // Lets go of what eRead kept of the file.
    void vRelease();

    bool bTextManager(const QtAbstractPropertyManager* manager) const;
    // A text the sensor tells of itself (its id names it read-only): never in a file.
    bool bIdentityText(QtProperty* property) const;

    SensorWindowBase* m_poWindow;
    SettingsFileChart* m_poChart = nullptr;  // null: a window without a chart
    Profile m_oProfile;
    QVector<Assignment> m_oAssignments;
    // The well-formed chart elements found: their plots and samples.
    std::vector<std::pair<int, std::string>> m_oChartTexts;
    // The entries of the file read (fTakeEntryElements profiles).
    QVector<QPair<QString, QString>> m_oEntryElements;
    // The attributes of the chart elements found (fChartAttributes profiles).
    QVector<QPair<QString, QHash<QString, QString>>> m_oChartAttributes;
    SettingsEntryCheck m_oCheck;  // the entries refused, with their reasons
    QHash<QString, QString> m_oRootAttributes;  // of the file read, named by the profile
    QtProperty* m_poUnitProperty = nullptr;     // the unit entry taken from the file read
    QVariant m_oUnit;
};

} // namespace Core
} // namespace CorvelSensorPlugin
