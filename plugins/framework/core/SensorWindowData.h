#pragma once

#include "morlix/CommunicationInterface.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>

class QComboBox;
class QDockWidget;
class QTimer;
class QtBoolPropertyManager;
class QtDoublePropertyManager;
class QtEnumPropertyManager;
class QtGroupPropertyManager;
class QtIntPropertyManager;
class QtProperty;
class QtStringPropertyManager;
class QtTreePropertyBrowser;

namespace Utils {
class ButtonManager;
}

namespace CorvelSensorPlugin {
namespace Core {

class ComboBoxItemDelegate;

// The private data of a sensor window that the framework reads and writes. The managers and
// widgets are children of the window; the channel belongs to the program.
struct SensorWindowData
{
    QPointer<Morlix::CommunicationInterface> poChannel;  // null while offline
    bool bOnline = false;                                // connected to the sensor
    std::string oLanguage;
    // The plug-in the window belongs to: its catalogue, window-state and settings files.
    QString oPluginName;
    QString oCompleteName;

    QtBoolPropertyManager* poBoolManager = nullptr;
    QtIntPropertyManager* poIntManager = nullptr;
    QtDoublePropertyManager* poDoubleManager = nullptr;
    QtEnumPropertyManager* poEnumManager = nullptr;
    QtGroupPropertyManager* poGroupManager = nullptr;
    Utils::ButtonManager* poButtonManager = nullptr;
    QtStringPropertyManager* poStringManager = nullptr;      // plain texts (line edit)
    QtStringPropertyManager* poEditStringManager = nullptr;  // editor of the item delegate
    // Counters shown in the tree whose edits never reach the value slots (TreeBuildPolicy).
    QtIntPropertyManager* poCounterManager = nullptr;
    // The editor factory of poEditStringManager (item lists per id, TreeBuildPolicy::bItemEditor).
    ComboBoxItemDelegate* poItemDelegate = nullptr;

    QtProperty* poRootProperty = nullptr;
    QStringList oHiddenIds;
    QStringList oCategoryList;

    QComboBox* poPortCombo = nullptr;
    QDockWidget* poPropertyDock = nullptr;
    QtTreePropertyBrowser* poPropertyBrowser = nullptr;

    // The last edit, written when the send-delay timer expires.
    QtProperty* poCurrentProperty = nullptr;
    QVariant oCurrentValue;
    QString oEditedText;  // text of the edit string editor while it is edited

    bool bLoading = false;  // the window sets values itself; edits are not sent
    int nPreviousPortIndex = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin
