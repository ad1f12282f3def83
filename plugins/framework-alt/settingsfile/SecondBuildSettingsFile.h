#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The settings files (".wts") of the second build's parameter-tree windows, on the framework's
// settings file: "pluginsettings" holds the parameter text ("propertytreedata"), the device type
// ("type"), the template flag ("template", 0 when written) and one element per entry of the
// window's visibility map, named by its property id, with "data" 1 (shown) or 0 (hidden), in the
// map's order. An id that is no element name is written as <visibility id="..." data="..."/>.
//
// The parameter text has "id=value;" for every enumeration (its index), bool (1 or 0), integer and
// double (six decimals, "." whatever the locale) below the window's root, in tree order; texts,
// groups and buttons have none. The family may leave entries out by id; an id it names as carried
// is also left out right after a left-out enumeration or integer.
class SecondBuildSettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SecondBuildSettingsFile)

public:
    // What a file read holds of the second build's elements.
    struct Content
    {
        bool bPluginSettings = false;
        bool bParameterText = false;
        QString oParameterText;
        bool bType = false;
        int nType = 0;      // 0 when absent or not a number
        int nTemplate = 0;  // 0 when absent
        // The entries of the window's map the file names, with the file's values.
        QMap<QString, int> oVisibility;
    };

    struct LeftOut
    {
        // Whether the family leaves an entry out by its id; empty: none.
        std::function<bool(const QString& id)> fById;
        QStringList oCarriedIds;
    };

    static QString oParameterText(const SensorWindowBase* window, const LeftOut& leftOut = LeftOut());

    // The save dialog ("Save As...", "<sensor>-settings-dd-MM-yyyy.wts", "*.wts"); empty: cancelled.
    static QString askSaveFileName(QWidget* parent, const QString& sensorName);
    // The open dialog in the program folder's "templates"; empty: cancelled.
    static QString askOpenFileName(QWidget* parent);
    // The folder the open dialog starts in.
    static QString templatesFolder();

    // Writes the file (replacing an old one whole); a failure is told to the user.
    static bool bSave(QWidget* parent, const QString& fileName, const QString& pluginId, const QString& sensorId,
                      const QString& parameterText, int deviceType, const QMap<QString, int>& visibility);

    // Reads the file and checks its plug-in and sensor; a file that cannot be read, is cut or has
    // no root is told as corrupted, another plug-in's or sensor's as not for this sensor; false
    // then, with nothing read.
    static bool bRead(QWidget* parent, const QString& fileName, const QString& pluginId, const QString& sensorId,
                      const QMap<QString, int>& visibility, Content* content);

    // The parameter text into the window's tree, each entry through its property's kind (a text
    // shows "-"); pieces without "=" and ids the tree lacks are skipped. The caller keeps the
    // tree's value handlers off. enumerationSet runs after each enumeration is set.
    static void vApply(SensorWindowBase* window, const QString& parameterText,
                       const std::function<void(QtProperty* property, int value)>& enumerationSet =
                           std::function<void(QtProperty*, int)>());

    // Whether a property id can be an element's name.
    static bool bElementName(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin
