// The roller sensor's window connected through the program's serial channel to the simulated NFC
// reader and tag on a pseudo-terminal, the user's way: the port picked in the port list, the
// direction dialog answered "Sensor -> PC". The reader check at the first catalogue rate, the tag
// awaited, the signal-level poll and its icon; a tag of another sensor. The parameter block read
// into the tree, an edit in write mode written as one confirmed transaction, a change kept for
// the next tag, the factory reset without a tag.

#pragma once

#include "DirectionDialogAnswer.h"
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "ScreenClick.h"
#include "SimWindowRig.h"
#include "SubWindowClose.h"
#include "TornaSenderUi.h"
#include "TornaSignalLevel.h"
#include "TreeHands.h"
#include "WhenDue.h"

#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/nfc/NfcSessionExchange.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "utils/platform/Pause.h"

#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;
using AppCore::Communication::CommunicationThread;

namespace TestTornaDeviceSupport {

const char kModel[] = "Torna roller sensor";  // group 10, type 3, first rate 115200

struct Rig : SimWindowRig<SensorWindow>
{
    bool bStart(const QStringList& knobs = {})
    {
        return bOpen(QStringLiteral("kalvio-sim-nfc"), QStringLiteral("torna-roller.json"), QString::fromUtf8(kModel), knobs);
    }
    // The direction dialog as it was shown: animated, running.
    bool bAnimated = false;
    void vPickPort(const QString& button = QStringLiteral("sensorToPc"))
    {
        answerConnectionDialog([this, button](ConnectionSwitchDialog* dialog) {
            bAnimated = dialog->movie() && dialog->movie()->state() == QMovie::Running && dialog->movie()->isValid();
            if (auto* chosen = dialog->findChild<QPushButton*>(button))
                QMetaObject::invokeMethod(chosen, "click", Qt::QueuedConnection);
        });
        combo()->setFocus();
        QTest::keyClick(combo(), Qt::Key_Down);
    }
    // Connected "Sensor -> PC", the block read.
    bool bConnect(PromptScript& prompts)
    {
        prompts.answerButton(QMessageBox::Ok);
        vPickPort();
        return QTest::qWaitFor([this]() { return window->bConnected() && window->isOnline(); }, 40000)
               && sim.bWaitForLine(QStringLiteral("RX AT+R36\\r"), 10000)
               && QTest::qWaitFor([&prompts]() { return prompts.messages().contains(oConnectedText()); }, 10000);
    }
    static QString oConnectedText() { return QStringLiteral("Successfuly connected to sensor"); }
    int value(const char* id) const { return PropertyAccess(window).nValue(QLatin1String(id)); }
    // "" when the tree shows the simulated tag's block (torna-roller.json) as read, else the first
    // entry that differs.
    QString oBlockDifference() const
    {
        const QList<QPair<const char*, int>> shown{{"switchOnDelay", 1},   {"brakingDelay", 2},
                                                   {"loadingDelay", 3},    {"offloadingDelay", 4},
                                                   {"automaticRollerShutdown", 5}, {"jamMonitoring", 6},
                                                   {"switchingDistance", 50}, {"pin2Function", 2},
                                                   {"blockForwarding", 0}, {"individualForwarding", 1},
                                                   {"breakingMode", 1},    {"valveMonitoring", 1}};
        for (const auto& entry : shown) {
            if (value(entry.first) != entry.second)
                return QStringLiteral("%1 is %2, not %3").arg(QLatin1String(entry.first)).arg(value(entry.first)).arg(entry.second);
        }
        return QString();
    }
    // An edit as the tree's editor makes it.
    void vEdit(const char* id, int value)
    {
        QtProperty* property = PropertyAccess(window).poProperty(QLatin1String(id));
        if (auto* manager = qobject_cast<QtIntPropertyManager*>(property->propertyManager()))
            manager->setValue(property, value);
        else if (auto* choices = qobject_cast<QtEnumPropertyManager*>(property->propertyManager()))
            choices->setValue(property, value);
    }
    // The requests the reader received from line `from` of the log on, without the rate.
    QStringList oReceived(int from = 0)
    {
        QStringList requests;
        for (const QString& line : sim.oLines(QStringLiteral("RX ")).mid(from))
            requests << line.mid(3).section(QStringLiteral(" @"), 0, 0);
        return requests;
    }
    // The window on the screen, for the tree's editors.
    bool bShow()
    {
        area.resize(1000, 700);
        area.show();
        window->parentWidget()->showMaximized();
        return QTest::qWaitForWindowExposed(&area);
    }
    void vWriteMode() { window->poAction("actionWrite_Mode")->trigger(); }
    // The factory reset's button in the operations tool bar clicked, as shown and enabled.
    bool bClickFactoryReset()
    {
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"));
        QWidget* button = bar ? bar->widgetForAction(window->poAction("actionDefaultSettings")) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    // The simulator's arrival time of a received line ("... t=<ms>", with the knob "stamps 1").
    static int nStamp(const QString& line) { return line.section(QStringLiteral(" t="), 1).section(QLatin1Char(' '), 0, 0).toInt(); }
    // File -> Save into fileName (the save dialog answered); what the file holds.
    QByteArray oSaveSettings(PromptScript& prompts, const QString& fileName)
    {
        prompts.answers.clear();
        prompts.answerFile(fileName);
        window->poAction("actionSave_Settings")->trigger();
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Counts the dialogs shown while it lives, but one.
struct DialogsShown : QObject
{
    explicit DialogsShown(QWidget* except)
        : m_poExcept(except)
    {
        qApp->installEventFilter(this);
    }
    ~DialogsShown() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched != m_poExcept && qobject_cast<QDialog*>(watched))
            ++nShown;
        return false;
    }
    int nShown = 0;
    QWidget* m_poExcept;
};

} // namespace

using namespace TestTornaDeviceSupport;

class TestTornaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connectAndPoll();
    void silentReaderAtConnect_data();
    void silentReaderAtConnect();
    void readerFallsSilent_data();
    void readerFallsSilent();
    void levelAboveSix();
    void otherSensor();
    void readBlock();
    void lateAnswerIsNotTheNextRead_data();
    void lateAnswerIsNotTheNextRead();
    void deviceTypeRows();
    void settingsFiles();
    void potentiometerReread_data();
    void potentiometerReread();
    void autoConnectAndCommands();
    void forwardingLocksJamMonitoring();
    void blockForwardingAfterJamTime();
    void partialSettingsFile();
    void gatedByTheVisibilityMap_data();
    void gatedByTheVisibilityMap();
    void connectPcToSensor();
    void writeEdit_data();
    void writeEdit();
    void pinFunctionEditor_data();
    void pinFunctionEditor();
    void changeWaitsForTheTag_data();
    void changeWaitsForTheTag();
    void factoryReset_data();
    void factoryReset();
    void closeDuringTheTagWait();
    void closeDuringASilentBlockRead();
    void factoryResetWithoutTag();
};
