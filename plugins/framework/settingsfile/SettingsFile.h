#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

// A sensor settings file (".wts"): an XML document whose element "root" names the plug-in
// ("pluginid") and the sensor ("sensorid"), followed by any family attributes, and holds
// "pluginsettings" with the parameter text ("propertytreedata", see PropertyTreeText) and the
// family's chart elements, each with one "data" attribute. Every family writes and reads its
// files through this class, independent of its window.
//
// Saving replaces the file atomically: an old file is only ever replaced by a complete new one.
// Reading parses the whole file before anything is kept, so a file that cannot be read or parsed
// leaves the object empty and nothing can be applied from it.
class SettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    enum class LoadResult {
        Loaded,       // "root" found; see the bHas... members for what it holds
        Unreadable,   // missing or unreadable file
        Malformed,    // not a well-formed XML document (including a cut-off file)
        NoRoot,       // no "root" element
        WrongSensor   // eOpen only: "pluginid" or "sensorid" missing or different
    };

    SettingsFile();
    SettingsFile(const QString& pluginId, const QString& sensorId);
    // After a large file was read, the memory its parse and its entries took goes back to the
    // system once the file is done with (the caller's entries parsed from it are gone by then).
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = default;
    SettingsFile& operator=(const SettingsFile&) = default;

    // Empties the object (no root attributes, no settings).
    void vClear();

    // The two identifying attributes; an absent attribute reads as an empty text.
    QString pluginId() const;
    QString sensorId() const;
    // A family's own attribute of "root", written after "pluginid" and "sensorid" in the order set.
    void vSetRootAttribute(const QString& name, const QString& value);
    bool bHasRootAttribute(const QString& name) const;
    QString rootAttribute(const QString& name) const;
    // True when both identifying attributes are present and equal these texts exactly.
    bool bIsFor(const QString& pluginId, const QString& sensorId) const;

    // "propertytreedata": setting it also creates "pluginsettings".
    void vSetPropertyTreeData(const QString& data);
    bool bHasPluginSettings() const { return m_bPluginSettings; }
    bool bHasPropertyTreeData() const { return m_bPropertyTreeData; }
    QString propertyTreeData() const { return m_oPropertyTreeData; }
    // "propertytreedata" as elements of its own, one <property id="..." value="..."/> per entry in
    // the order given, in place of its "data" (a family that stores its entries so); setting them
    // also creates "pluginsettings". Of a file read, the "id" and "value" of every element inside
    // "propertytreedata", whatever its name, in the file's order (a null text for one it lacks).
    void vSetPropertyElements(const QVector<QPair<QString, QString>>& entries);
    QVector<QPair<QString, QString>> propertyElements() const { return m_oPropertyElements; }

    // A chart element under "pluginsettings" (after "propertytreedata", in the order added);
    // adding a name again replaces its data.
    void vSetChartData(const QString& elementName, const QString& data);
    bool bHasChartData(const QString& elementName) const;
    // The element's "data" (empty when the element or its attribute is absent).
    QString chartData(const QString& elementName) const;
    QStringList chartNames() const;
    // A chart element of named attributes (one per chart page, ...) in place of its "data": set,
    // the element is written with these attributes alone, in this order. Of a file read, every
    // attribute of the element (its "data" too); empty when the element is absent.
    void vSetChartAttributes(const QString& elementName, const QVector<QPair<QString, QString>>& attributes);
    QVector<QPair<QString, QString>> chartAttributes(const QString& elementName) const;

    // Elements under "pluginsettings" that carry their key in an "id" attribute beside "data", for
    // keys that cannot be element names (<visibility id="..." data="..."/>): written after the
    // chart elements, in the order added; an element of a file read that has an "id" is one.
    void vAddKeyedData(const QString& elementName, const QString& key, const QString& data);
    // The (key, data) pairs of the elements of that name, in the file's order.
    QVector<QPair<QString, QString>> keyedData(const QString& elementName) const;

    // True when "pluginsettings", "propertytreedata" and every named chart element were found:
    // only a complete file may be written on to a device.
    bool bComplete(const QStringList& chartElementNames) const;

    // The document text as it is written (UTF-8, indented).
    QByteArray toXml() const;

    // Writes the file atomically. On failure the old file is untouched, errorString() says why
    // and false is returned.
    bool bWrite(const QString& fileName);
    // bWrite, and on failure tells the user.
    bool bSave(QWidget* parent, const QString& fileName);

    // Reads and parses the whole file. On any failure the object is left empty.
    LoadResult eRead(const QString& fileName);
    // eRead followed by the identity check, with the user told about each refusal:
    // unreadable, malformed or rootless file: "The selected settings are corupted" (critical);
    // another plug-in or sensor: "The selected settings are not for the current sensor" (critical).
    // A refused file leaves the object empty.
    LoadResult eOpen(QWidget* parent, const QString& fileName, const QString& pluginId, const QString& sensorId);

    QString errorString() const { return m_oErrorString; }

    // The messages of a refused file, for checks a family makes itself (asWarning: a warning box
    // instead of a critical one).
    static void vReportCorrupted(QWidget* parent, bool asWarning = false);
    static void vReportWrongSensor(QWidget* parent);

    // "<sensor>-settings-dd-MM-yyyy.wts"; path separators in the sensor name become "_".
    static QString defaultFileName(const QString& sensorName, const QDate& date = QDate::currentDate());

private:
    LoadResult eParse(const QByteArray& xml);

    QVector<QPair<QString, QString>> m_oRootAttributes;
    bool m_bPluginSettings = false;
    bool m_bPropertyTreeData = false;
    QString m_oPropertyTreeData;
    bool m_bPropertyElements = false;
    QVector<QPair<QString, QString>> m_oPropertyElements;
    QVector<QPair<QString, QString>> m_oCharts;
    struct KeyedData
    {
        QString oElement;
        QString oKey;
        QString oData;
    };
    QVector<KeyedData> m_oKeyed;
    QVector<QPair<QString, QVector<QPair<QString, QString>>>> m_oChartAttributes;
    QString m_oErrorString;
    qint64 m_nReadBytes = 0;  // the size of the file last read
};

} // namespace Core
} // namespace CorvelSensorPlugin
