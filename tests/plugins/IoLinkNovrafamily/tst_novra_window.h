// The Novra window offscreen: its tree from the catalogue (the two defaults of "readonly", a
// hidden category, choice strings, the memory-bank selector), and connected to the simulated
// colour sensor on a pseudo-terminal: identification by the product name's first four
// characters, the packed colour and simulation values read (an answer of another length sets
// nothing), confirmed writes of every encoding and frame size after the send delay, the write
// gates, write-all with the memory bank first, the tags, the polling kept off during a read of
// everything, the language change and the window-state file.

#pragma once

#include "NovraBench.h"
#include "ProductNameIdentification.h"
#include "WindowShot.h"
#include "PromptScript.h"
#include "PropertyShown.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraCodec.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>
#include <QtTest>
#include <functional>

using CorvelSensorPlugin::Core::IoLinkFrame;
using CorvelSensorPlugin::Core::NovraCodec;
using CorvelSensorPlugin::Core::SensorWindow;

namespace TstNovraWindowSupport {

// The window with a count of the query cycle's requests made while a read of every parameter runs.
class CountingWindow : public SensorWindow
{
public:
    explicit CountingWindow(const Morlix::SensorBasic& sensor)
        : SensorWindow(sensor)
    {
    }
    using SensorWindow::codec;
    bool m_bReadingAll = false;
    int m_nQueriesDuringReadAll = 0;
    int m_nReadAlls = 0;

protected:
    void vBeforeReadAll() override
    {
        m_bReadingAll = true;
        ++m_nReadAlls;
        SensorWindow::vBeforeReadAll();
        vRunInsideBulk();
    }
    void vAfterDeviceWrite(QtProperty* property) override
    {
        SensorWindow::vAfterDeviceWrite(property);
        if (bApplyingPcSettings())
            vRunInsideBulk();
    }
    void vAfterReadAll() override
    {
        SensorWindow::vAfterReadAll();
        m_bReadingAll = false;
    }
    CorvelSensorPlugin::Core::IoLinkQueryCycle::Request oNextRequest() override
    {
        if (m_bReadingAll)
            ++m_nQueriesDuringReadAll;
        const auto request = SensorWindow::oNextRequest();
        m_oRequests << QString::fromLatin1(QByteArray::fromStdString(request.oFrame).toHex(' ').toUpper())
                           + (request.bPostSendPause ? QStringLiteral(" +pause") : QString());
        return request;
    }

public:
    // Every request of the query cycle, as its bytes ("+pause": the channel pauses after it).
    QStringList m_oRequests;
    // Run once, from inside the next read of every parameter or write of the whole tree.
    std::function<void()> m_oInsideBulk;

private:
    void vRunInsideBulk()
    {
        if (!m_oInsideBulk)
            return;
        const std::function<void()> run = m_oInsideBulk;
        m_oInsideBulk = nullptr;
        run();
    }
};

struct Bench : NovraBenchOf<CountingWindow>
{
    // Live data running: the query cycle has made `requests` requests.
    bool bPolled(int requests, int timeoutMs = 20000)
    {
        return bRunUntil([&]() { return window->m_oRequests.size() >= requests; }, timeoutMs);
    }
    // The dock's row ticked or not, as a click on its check box does it.
    void vTick(int row, bool on)
    {
        QTreeWidgetItem* item = window->poProcessDataItem(row);
        item->setCheckState(2, on ? Qt::Checked : Qt::Unchecked);
        emit window->poProcessDataItem(0)->treeWidget()->itemClicked(item, 2);
    }
    // An edit as the user makes it, through the property's manager.
    void vEditValue(const QString& id, const QVariant& value)
    {
        QtProperty* edited = property(id.toLatin1().constData());
        if (value.type() == QVariant::Double)
            window->data()->poDoubleManager->setValue(edited, value.toDouble());
        else if (edited->propertyManager() == window->data()->poEnumManager)
            window->data()->poEnumManager->setValue(edited, value.toInt());
        else if (!value.isValid())
            emit window->data()->poButtonManager->buttonClicked(edited);
        else
            window->data()->poIntManager->setValue(edited, value.toInt());
    }
    void vTypeTag(const char* id, const QString& text)
    {
        QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser;
        browser->setCurrentItem(browser->items(property(id)).first());
        window->textEdited(text);
        window->vTextEditFinished();
    }
    QString caption(const char* id) const { return window->data()->poButtonManager->value(property(id)); }
    // Waits for the n-th write of frame; the frames received after it from then on.
    bool bWritten(const QString& frame, int n, int timeoutMs = 10000)
    {
        return bRunUntil([&]() { return writes().count(frame) >= n; }, timeoutMs);
    }
    QStringList promptTexts() const
    {
        QStringList texts;
        for (const auto& request : prompts.requests)
            texts << request.text;
        return texts;
    }
};

} // namespace

using namespace TstNovraWindowSupport;

class tst_novra_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { Morlix::Globals::setLanguage("en"); }
    void freshWindowFromTheCatalogue();
    void languageChangeKeepsTheBankSelection();
    void sensorToPcIdentifiesAndReads();
    void identifiesByFourCharacters_data();
    void identifiesByFourCharacters();
    void writesEachEncoding_data();
    void writesEachEncoding();
    void writeGatesKeepTheEdit_data();
    void writeGatesKeepTheEdit();
    void writeAllSendsTheMemoryBankFirst();
    void tagsGoOutWholeOrNotAtAll_data();
    void tagsGoOutWholeOrNotAtAll();
    void wrongLengthKeepsTheValues_data();
    void wrongLengthKeepsTheValues();
    void refusedWriteIsReadBack();
    void refusesWhatTheFrameCannotCarry();
    void readAllRereadsUnavailableTextsAndKeepsPollingOff();
    void otherTextsCarryNoNumber_data();
    void otherTextsCarryNoNumber();
    void pollCycleReadsOncePerTwentyEight();
    void jumpModeReadsTheSignalJump();
    void decodesTheProcessData_data();
    void decodesTheProcessData();
    void liveDataOffKeepsTheRowsGoing();
    void outputByteCarriesOutputsAndBank_data();
    void outputByteCarriesOutputsAndBank();
    void threeSilentPollsGoOffline();
    void twoPointTeachReadsBackOnce();
    void teachButtonsReadTheirGroupBack_data();
    void teachButtonsReadTheirGroupBack();
    void teachButtonsSendZeroWhileTheTreeIsWritten_data();
    void teachButtonsSendZeroWhileTheTreeIsWritten();
    void readBacksRestWhileTheTreeIsTransferred_data();
    void readBacksRestWhileTheTreeIsTransferred();
    void dockTwoPointTeachFollowsTheTeachInput_data();
    void dockTwoPointTeachFollowsTheTeachInput();
    void dynamicTeachLocksForItsDuration();
    void dockTeachClicksArePerWindow();
    void testModeRefreshesTheSimulation_data();
    void testModeRefreshesTheSimulation();
    void memoryBankRefreshesTheTree();
    void treeFollowsTheVisibilityRules();
    void productNameShownAfterEveryConnect_data();
    void productNameShownAfterEveryConnect();
    void answeredPollRefillsTheAllowance();
    void windowStateOnDestruction();
};
