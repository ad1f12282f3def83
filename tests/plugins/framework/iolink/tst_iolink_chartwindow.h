// The IO-Link chart window layer through the test family's chart window, against the simulated
// IO-Link master on a pseudo-terminal: the real direction dialog offers "PC -> Sensor" and its
// choice either writes the tree to the device or reads every parameter from it; a sensor that
// falls silent (while polled, while read) takes the window offline once, with one message; the
// user's "Offline" disconnects.

#pragma once

#include "PromptScript.h"
#include "ScreenClick.h"
#include "SensorWindowBench.h"
#include "TestfamilyChartWindow.h"
#include "TestfamilyValueCodec.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "utils/print/PlotDocument.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using CorvelSensorPlugin::Core::DeviceSession;
using CorvelSensorPlugin::Core::IoLinkChartWindow;
using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::PropertyAccess;
using CorvelSensorPlugin::Core::SensorWindowBase;
using CorvelSensorPlugin::Core::TestfamilyChartWindow;

namespace TstIolinkChartwindowSupport {

// The test family's window with the kit's hooks of the send path and of settings files, each call
// logged; its codec's write frames built as the test says.
class HookWindow : public TestfamilyChartWindow
{
public:
    enum class Frames { Kit, OwnLayout, Refusing, Record, Nothing };

    HookWindow(const Morlix::SensorBasic& sensor, const Policy& policy)
        : TestfamilyChartWindow(sensor, policy)
    {
    }
    bool bTakeEdits = false;
    QStringList oLog;
    using IoLinkChartWindow::BulkScope;
    // A codec in place of the test family's own: the number one higher than the tree's, or a
    // value refused; its conversions counted.
    class OneUpCodec : public CorvelSensorPlugin::Core::IoLinkValueCodec
    {
    public:
        OneUpCodec(const Catalogue* catalogue, bool refuse, int* conversions)
            : IoLinkValueCodec(catalogue)
            , m_bRefuse(refuse)
            , m_pnConversions(conversions)
        {
        }
        bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override
        {
            ++*m_pnConversions;
            if (m_bRefuse) {
                *error = QStringLiteral("not in this codec");
                return false;
            }
            if (!IoLinkValueCodec::bDeviceNumber(id, value, number, error))
                return false;
            ++*number;
            return true;
        }

    private:
        bool m_bRefuse;
        int* m_pnConversions;
    };
    void vUseOneUpCodec(bool refuse)
    {
        vSetValueCodec(std::make_unique<OneUpCodec>(catalogue(), refuse, &nConversions));
    }
    // A codec whose device keeps tens: the number and the value the tree shows are the tens of
    // the value typed; both asked of it counted.
    class TensCodec : public CorvelSensorPlugin::Core::IoLinkValueCodec
    {
    public:
        TensCodec(const Catalogue* catalogue, int* conversions, int* shown)
            : IoLinkValueCodec(catalogue)
            , m_pnConversions(conversions)
            , m_pnShown(shown)
        {
        }
        bool bDeviceNumber(const QString&, const QVariant& value, qint64* number, QString*) const override
        {
            ++*m_pnConversions;
            *number = value.toLongLong() / 10 * 10;
            return true;
        }
        QVariant oShownValue(const QString&, const QVariant& value) const override
        {
            ++*m_pnShown;
            return value.toInt() / 10 * 10;
        }

    private:
        int* m_pnConversions;
        int* m_pnShown;
    };
    void vUseTensCodec() { vSetValueCodec(std::make_unique<TensCodec>(catalogue(), &nConversions, &nShown)); }
    int nShown = 0;
    // The test family's codec whose write frames are built as the test says.
    class FramesCodec : public CorvelSensorPlugin::Core::TestfamilyValueCodec
    {
    public:
        FramesCodec(const Catalogue* catalogue, Frames frames)
            : TestfamilyValueCodec(catalogue)
            , m_eFrames(frames)
        {
        }
        Encoded oWriteFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                            QString* error) const override
        {
            switch (m_eFrames) {
            case Frames::Kit:
                return TestfamilyValueCodec::oWriteFrame(id, value, address, error);
            case Frames::OwnLayout:
                // The number one higher than the tree's.
                return oNumberFrame(id, value, address, error,
                                    [](const IoLinkFrame::Address& to, qint64 number, QString* why) {
                                        return IoLinkFrame::oWriteParameter(to, number + 1, why);
                                    });
            case Frames::Refusing:
                return oNumberFrame(id, value, address, error,
                                    [](const IoLinkFrame::Address&, qint64, QString* why) {
                                        *why = QStringLiteral("not in this layout");
                                        return std::string();
                                    });
            case Frames::Record:
                return oRecordFrame(address, QByteArray::fromHex("0041"));
            case Frames::Nothing:
                return oRecordFrame(address, QByteArray());
            }
            return Encoded();
        }

    private:
        Frames m_eFrames;
    };
    void vUseFrames(Frames frames) { vSetValueCodec(std::make_unique<FramesCodec>(catalogue(), frames)); }
    int nConversions = 0;
    qint64 nWrittenNumber = -1;

protected:
    void vBeforePendingWrites(const Changes& changes) override { oLog << QStringLiteral("before ") + ids(changes); }
    bool bTakesPendingChanges(const Changes& changes) override
    {
        oLog << QStringLiteral("takes ") + ids(changes);
        return bTakeEdits;
    }
    void vAfterEdit(QtProperty* property, const QVariant&, CorvelSensorPlugin::Core::IoLinkParameters::Outcome outcome) override
    {
        oLog << QStringLiteral("write %1 %2").arg(property->propertyId()).arg(int(outcome));
    }
    void vAfterPendingWrites(const Changes& changes) override { oLog << QStringLiteral("after ") + ids(changes); }
    void vAfterWrite(QtProperty*, qint64 number) override { nWrittenNumber = number; }
    void vApplyLoadedRules() override { oLog << QStringLiteral("loaded rules"); }
    void vAfterWriteAll() override
    {
        oLog << QStringLiteral("write-all, live data %1").arg(int(form()->actionEnable_live_data->isChecked()));
    }

private:
    static QString ids(const Changes& changes)
    {
        QStringList names;
        for (const auto& change : changes)
            names << change.first->propertyId();
        return names.join(QLatin1Char(','));
    }
};

// The window on the simulated test family sensor (tools/sim/devices/iolink-testfamily.json:
// "SwitchPoint" 50, "OutputMode" 1, "Inverted" true).
struct Bench : SensorWindowBench<TestfamilyChartWindow>
{
    bool bStart(const IoLinkChartWindow::Policy& policy = TestfamilyChartWindow::oTestfamilyPolicy())
    {
        return SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"),
                                         {}, [policy] {
                                             Morlix::SensorBasic sensor;
                                             sensor.setName("TF-100");
                                             return new TestfamilyChartWindow(sensor, policy);
                                         });
    }
    // The port picked in the window's port selection, as a user picks it.
    void vPickPort(int index)
    {
        window->data()->poPortCombo->setCurrentIndex(index);
        window->actionConnectSensor(index);
    }
    // Started and connected "Sensor -> PC" through the direction dialog, with the live data
    // answered at least once.
    bool bConnected(PromptScript* prompts,
                    const IoLinkChartWindow::Policy& policy = TestfamilyChartWindow::oTestfamilyPolicy())
    {
        if (!bStart(policy))
            return false;
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        vPickPort(2);
        return window->isOnline() && bRunUntil([this]() { return window->nAnswers() > 0; }, 10000);
    }
    // Reads of a parameter's index the simulator took.
    int reads(const QString& index)
    {
        const QRegularExpression read(QStringLiteral("^RX 05 .. 26 %1 00 00 ").arg(index));
        return process.oLines(QStringLiteral("RX ")).filter(read).size();
    }
    QVariant value(const char* id) const { return PropertyAccess(window.get()).oValue(property(id)); }
    // A value put into the tree without the value handlers (no edit is scheduled).
    void vSet(const char* id, const QVariant& value)
    {
        window->enableTreeDataHandling(false);
        PropertyAccess(window.get()).vSetValue(property(id), value);
        window->enableTreeDataHandling(true);
    }
    // Started with the hook window and connected "Sensor -> PC", in write mode.
    HookWindow* poConnectedHooks(PromptScript* prompts, const IoLinkChartWindow::Policy& policy)
    {
        if (!SensorWindowBench::bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("iolink-testfamily.json"),
                                       {}, [policy] {
                                           Morlix::SensorBasic sensor;
                                           sensor.setName("TF-100");
                                           return new HookWindow(sensor, policy);
                                       }))
            return nullptr;
        prompts->answerDialog(QStringLiteral("connectionSwitchingDialog"), QStringLiteral("sensorToPc"));
        vPickPort(2);
        if (!window->isOnline() || !bRunUntil([this]() { return window->nAnswers() > 0; }, 10000))
            return nullptr;
        window->form()->actionRead->setChecked(false);
        window->form()->actionWritePermanent->setChecked(true);
        return static_cast<HookWindow*>(window.get());
    }
    // Parameter writes the simulator took, as frames.
    QStringList writes()
    {
        QStringList frames;
        for (const QString& line : process.oLines(QStringLiteral("RX "))) {
            const QStringList octets = line.mid(3).split(QLatin1Char(' '));
            if (line.endsWith(QLatin1String(" OK")) && octets.size() > 3 && octets.at(2) == QLatin1String("24"))
                frames << line.mid(3, line.size() - 6);
        }
        return frames;
    }
};

// The test family's window identifying its sensor by the product name, once.
class IdentifyingWindow : public TestfamilyChartWindow
{
public:
    explicit IdentifyingWindow(const Morlix::SensorBasic& sensor)
        : TestfamilyChartWindow(sensor, oPolicy())
    {
    }

protected:
    bool bIdentifySensor() override
    {
        const CorvelSensorPlugin::Core::IoLinkAnswer::Fetched fetched = oReadProductName();
        return fetched.bOk() && CorvelSensorPlugin::Core::IoLinkAnswer::oText(fetched.oValue).startsWith("TF");
    }

private:
    static Policy oPolicy()
    {
        Policy policy = oTestfamilyPolicy();
        policy.oConnect.nIdentifyAttempts = 1;
        return policy;
    }
};

// The test family's window counting its identifications, with the policy's flags for what
// follows printing and "PC -> Sensor".
class CountingWindow : public TestfamilyChartWindow
{
public:
    CountingWindow(const Morlix::SensorBasic& sensor, bool identifiesAfterPrinting, bool readsBack)
        : TestfamilyChartWindow(sensor, oPolicy(identifiesAfterPrinting, readsBack))
    {
    }
    int nIdentifications() const { return m_nIdentifications; }

protected:
    bool bIdentifySensor() override
    {
        ++m_nIdentifications;
        return true;
    }

private:
    static Policy oPolicy(bool identifiesAfterPrinting, bool readsBack)
    {
        Policy policy = oTestfamilyPolicy();
        policy.oShell.bIdentifiesAfterPrinting = identifiesAfterPrinting;
        policy.oConnect.bReadBackAfterPcToSensor = readsBack;
        return policy;
    }
    int m_nIdentifications = 0;
};

// The test family's window with ids that write-all writes last.
class OrderedWindow : public TestfamilyChartWindow
{
public:
    OrderedWindow(const Morlix::SensorBasic& sensor, const QStringList& last)
        : TestfamilyChartWindow(sensor)
        , m_oLast(last)
    {
    }
    QStringList oWrittenLast() const override { return m_oLast; }

private:
    QStringList m_oLast;
};

inline QString spaced(const std::string& frame)
{
    return QString::fromLatin1(QByteArray::fromStdString(frame).toHex(' ').toUpper());
}

// The warnings shown, by their texts.
inline QStringList warnings(const PromptScript& prompts)
{
    QStringList texts;
    for (const Utils::Prompt::Request& request : prompts.requests) {
        if (request.icon == QMessageBox::Warning)
            texts << request.text;
    }
    return texts;
}

} // namespace

using namespace TstIolinkChartwindowSupport;

class tst_iolink_chartwindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void directions_data();
    void directions();
    void readBackAndPrinting_data();
    void readBackAndPrinting();
    void writtenLast_data();
    void writtenLast();
    void sensorFallsSilent_data();
    void sensorFallsSilent();
    void connectionCheck_data();
    void connectionCheck();
    void unmatchedSensor_data();
    void unmatchedSensor();
    void userGoesOffline();
    void connectPhaseOfAFamily_data();
    void connectPhaseOfAFamily();
    void progressKeepsToTheClock();
    void textEditOfAddressedText_data();
    void textEditOfAddressedText();
    void failedReadReadAgain_data();
    void failedReadReadAgain();
    void writeAllPollsAndProblems_data();
    void writeAllPollsAndProblems();
    void writeAllOffline_data();
    void writeAllOffline();
    void identificationAfterRead_data();
    void identificationAfterRead();
    void writeFrameHook_data();
    void writeFrameHook();
    void pendingWriteHooks_data();
    void pendingWriteHooks();
    void codecWritePath_data();
    void codecWritePath();
    void codecShowsWhatGoesOut_data();
    void codecShowsWhatGoesOut();
    void editsWaitWhileBusy_data();
    void editsWaitWhileBusy();
    void settingsDialogsStartWhereTheUserKeepsFiles();
    void settingsFileLoad_data();
    void settingsFileLoad();
};
