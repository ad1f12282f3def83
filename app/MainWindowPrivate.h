// The main window's own state: its actions, the IO-Link master's selector and indicator, and how
// far its closing has come.
#pragma once

#include "app/MainWindow.h"

#include <QList>
#include <QSerialPortInfo>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QShortcut;
class QSignalMapper;

namespace Utils {
namespace Platform {
class DocumentOpener;
} // namespace Platform
} // namespace Utils

namespace AppCore {

struct MainWindow::Private
{
    StartScreen* poStartScreen = nullptr;
    QShortcut* poLogShortcut = nullptr;
    QAction* poCloseAction = nullptr;
    QAction* poCloseAllAction = nullptr;
    QAction* poTabbedAction = nullptr;
    QAction* poPresentationAction = nullptr;
    QAction* poTileAction = nullptr;
    QAction* poCascadeAction = nullptr;
    QAction* poNextAction = nullptr;
    QAction* poPreviousAction = nullptr;
    QAction* poSeparatorAction = nullptr;
    QAction* poExitAction = nullptr;
    QSignalMapper* poWindowMapper = nullptr;
    // Opens the operating instructions; one at a time.
    Utils::Platform::DocumentOpener* poManualOpener = nullptr;
    QComboBox* poMasterSelector = nullptr;
    QLabel* poMasterLabel = nullptr;
    QLabel* poMasterIndicator = nullptr;
    QList<QSerialPortInfo> oMasterPorts;
    QStringList oMasterPortNames;
    bool bFirstFocus = true;
    bool bMasterReachable = false;
    bool bClosed = false;
    // The user confirmed closing the program; its windows are still closing.
    bool bCloseConfirmed = false;
    // The system asked the program to end (SIGTERM): the windows close without a question.
    bool bEndAsked = false;
};

} // namespace AppCore
