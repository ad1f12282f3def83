// The light-curtain window connected through the program's channel to the simulated curtain on
// a pseudo-terminal: identity check, delayed writes with their write result, teach-in,
// parametrization restart, passwords and going offline, checked in the simulator's frame log.

#pragma once

#include "AssistantManager.h"
#include "BrenaBench.h"

#include "BrenaDeviceView.h"
#include "BrenaPopups.h"
#include "BrenaProgress.h"
#include "PromptScript.h"
#include "SanitizedDeadline.h"
#include "TestFiles.h"
#include "TreeHands.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "utils/ConnectionStatus.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/SwitchComponent.h"

#include <QApplication>
#include <QDockWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <QToolBar>

#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

using namespace BrenaTest;

namespace TestBrenaDeviceSupport {
// Frames of one kind (by master command) among the received ones.
inline QStringList withCommand(const QStringList& frames, const char* command)
{
    QStringList found;
    for (const QString& frame : frames) {
        if (frame.section(QLatin1Char(' '), 2, 2) == QLatin1String(command))
            found << frame;
    }
    return found;
}

// The same frames without their check octet (count byte, command, data).
inline QStringList withoutCheck(const QStringList& frames, const char* command)
{
    QStringList bodies;
    for (const QString& frame : withCommand(frames, command))
        bodies << frame.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + frame.section(QLatin1Char(' '), 2);
    return bodies;
}
} // namespace

using namespace TestBrenaDeviceSupport;

class TestBrenaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vPrepare(); }
    void cleanup() { QVERIFY2(!QApplication::overrideCursor(), "the wait cursor stuck"); }
    void connectsToItsOwnFamily_data();
    void connectsToItsOwnFamily();
    void portChosenByTheUserReadsUnderThePopup();
    void failedOrLostConnectionShowsOffline_data();
    void failedOrLostConnectionShowsOffline();
    void readsTheDeviceIntoTheTree();
    void sensorLostDuringTheReadsAfterConnecting();
    void unusableReadsKeepTheValue();
    void beamCountAndProductName();
    void refusesAnotherFamilysDevice();
    void cancelledDirectionSendsNothing();
    void portListRefreshKeepsTheConnection();
    void silentMasterIsProbedFiveTimes();
    void enumerationEditWritesOnce_data();
    void enumerationEditWritesOnce();
    void typedEditWrittenAfterThePauseThenTheStatus_data();
    void typedEditWrittenAfterThePauseThenTheStatus();
    void writeConversions_data();
    void writeConversions();
    void refusedWriteIsReportedAndReadBack();
    void valueTooWideIsRefusedUnsent();
    void teachStartStopAndCancel();
    void parametrizationRestart_data();
    void parametrizationRestart();
    void refusedRestartIsReported();
    void restartNeedsParametrizationState();
    void passwordEntry_data();
    void passwordEntry();
    void passwordTypedIntoTheTree_data();
    void passwordTypedIntoTheTree();
    void statusQueryShowsTheDevice();
    void simpleCurtainIsOnlyPolled();
    void silentCurtainTakesTheWindowOffline();
    void ownStatusQueryUsesTheAllowanceOfMisses();
    void restartedCurtainIsFoundAgain();
    void passwordOnALockedCurtain_data();
    void passwordOnALockedCurtain();
    void factoryReset_data();
    void factoryReset();
    void factoryResetRefused();
    void clearHistoryOnlyAsks();
    void settingsFileRoundTrip();
    void settingsFileOfAnotherModelIsRefused();
    void settingsFileWithRefusedValue_data();
    void settingsFileWithRefusedValue();
    void modelNumberChoosesTheGroups_data();
    void modelNumberChoosesTheGroups();
    void readAllUnderTheProgressPopup_data();
    void readAllUnderTheProgressPopup();
    void cascadingSwitchesTheMutingEntry();
    void writeAllWritesTheEnumerations();
    void newMutingModeResetsItsSettings();
    void offlineSendsTheOfflineFrames_data();
    void offlineSendsTheOfflineFrames();
    void assistantSignalOutputOfASimpleTolvo_data();
    void assistantSignalOutputOfASimpleTolvo();
    void assistantWritesChoices();
    void assistantReachesItsParameters_data();
    void assistantReachesItsParameters();
};
