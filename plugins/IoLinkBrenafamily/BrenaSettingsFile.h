#pragma once

#include "plugins/framework/settingsfile/SettingsFile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

class QtProperty;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The light curtain's settings files: the framework's document with the parameter text and one
// "chartdata" element holding the model number the file was written for. A simple device (model
// up to 599, or none read yet) keeps only its restart inhibit and beam coding; a full device every
// parameter. Strings are texts the window keeps no choices for: they are written as "-1" and never
// taken back; those the curtain tells of itself ("...ReadOnly") are not written at all. Passwords
// never enter the file.
//
// Opening checks the whole file first (readable, this plug-in and sensor, complete, written for
// the same model, every number one and within its limits) and only then gives the values to put
// into the tree: a file with a value outside its limits or no number where one belongs is
// reported by the values' names and gives nothing, so nothing of it reaches the curtain.
class BrenaSettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(BrenaSettingsFile)

public:
    enum class Opened {
        Refused,     // unreadable, another sensor's, or another model's: reported to the user
        Incomplete,  // no parameter text: nothing to take, nothing reported
        Partial,     // values refused: reported to the user, nothing to take
        Taken        // values() holds what to put into the tree
    };
    struct Value
    {
        QtProperty* poProperty;
        QVariant oValue;
    };

    // properties: the tree's parameters in tree order.
    BrenaSettingsFile(const SensorWindowBase* window, const QList<QtProperty*>& properties, int modelNumber);

    QString propertyTreeText() const;
    SettingsFile oDocument(const QString& sensorName) const;

    Opened eOpen(QWidget* parent, const QString& fileName, const QString& sensorName);
    const QVector<Value>& values() const { return m_oValues; }

    static QString pluginId() { return QStringLiteral("IoLinkBrenafamily"); }
    static QString chartElement() { return QStringLiteral("chartdata"); }

private:
    bool bSaved(QtProperty* property) const;

    const SensorWindowBase* m_poWindow;
    QList<QtProperty*> m_oProperties;
    int m_nModelNumber;
    QVector<Value> m_oValues;
};

} // namespace Core
} // namespace CorvelSensorPlugin
