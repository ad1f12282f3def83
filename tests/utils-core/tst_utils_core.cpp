#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/AbstractWidgetOverlay.h"
#include "utils/ButtonFactory.h"
#include "utils/ButtonManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/DataEvent.h"
#include "utils/DataFrameSender.h"
#include "utils/FancyLineEdit.h"
#include "utils/FileEditFactory.h"
#include "utils/FilePathManager.h"
#include "utils/FilterLineEdit.h"
#include "utils/IconButton.h"
#include "utils/OutputSelector.h"
#include "utils/ProgressBarUi.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCommonStyle>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// A channel that finishes frames from its own thread, as the program's communication thread does:
// emitFinished is emitted off the GUI thread and so reaches GUI-thread receivers queued.
class ThreadedFakeChannel : public Morlix::CommunicationInterface
{
public:
    ~ThreadedFakeChannel() override { vJoin(); }

    // What the worker does once a frame is appended: emits the given identifiers in order; an
    // identifier of 0 in the list means "wait until the GUI thread has seen the previous one".
    std::function<std::vector<unsigned int>(unsigned int id)> plan = [](unsigned int id) {
        return std::vector<unsigned int>{id};
    };
    QSemaphore seen;

    int appendDataFrame(DataFrame* frame) override
    {
        const unsigned int id = ++m_nLastId;
        for (DataSequence& step : *frame) {
            step.oAnswer = step.oRequest;
            step.nResult = 1;
        }
        vJoin();
        const std::vector<unsigned int> ids = plan(id);
        m_poWorker.reset(QThread::create([this, ids] {
            for (unsigned int each : ids) {
                if (each == 0)
                    seen.acquire();
                else
                    emit emitFinished(each);
            }
        }));
        m_poWorker->start();
        return int(id);
    }
    void vJoin()
    {
        if (m_poWorker)
            m_poWorker->wait();
    }

    void vSetPortSettings(const Morlix::PortSettings& settings) override { m_oSettings = settings; }
    Morlix::PortSettings* poPortSettings() override { return &m_oSettings; }
    bool bOpenConnection() override { return true; }
    void vCloseConnection() override {}

private:
    Morlix::PortSettings m_oSettings;
    unsigned int m_nLastId = 100;
    std::unique_ptr<QThread> m_poWorker;
};

// Ends a wait that would otherwise hang the test and tells that it had to.
struct Watchdog
{
    Watchdog(Utils::ProgressBarUi* waiter, unsigned int id, int ms = 5000)
    {
        QTimer::singleShot(ms, &m_oGuard, [this, waiter, id] {
            fired = true;
            waiter->exit(id);
        });
    }
    QObject m_oGuard;
    bool fired = false;
};

// Answers a sender's requests from a table, later through the event loop (or at once).
class Responder : public QObject
{
public:
    std::map<std::string, std::string> answers;  // request -> answer; missing = no answer
    std::vector<std::string> requests;
    bool synchronous = false;
    Utils::DataFrameSender* sender = nullptr;

    void vOnSend(const std::string& request)
    {
        requests.push_back(request);
        const auto it = answers.find(request);
        if (it == answers.end())
            return;
        const std::string answer = it->second;
        if (synchronous)
            sender->vDataReceived(answer);
        else
            QTimer::singleShot(0, this, [this, answer] { sender->vDataReceived(answer); });
    }
};

class TestOverlay : public Utils::AbstractWidgetOverlay
{
public:
    using AbstractWidgetOverlay::AbstractWidgetOverlay;
    int positionChanges = 0;

protected:
    void vPositionChanged() override { ++positionChanges; }
};

// Puts every text of one context into upper case, as a language switch would change it.
class UpperCaseTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QByteArray(context) == "Utils::ConnectionStatus" ? QString::fromLatin1(sourceText).toUpper()
                                                                  : QString();
    }
    bool isEmpty() const override { return false; }
};

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

Utils::IconButton* iconButton(Utils::FancyLineEdit& edit, int index)
{
    return edit.findChildren<Utils::IconButton*>().at(index);
}

} // namespace

// A style whose class name marks it as Oxygen, which wants wider icon margins.
class OxygenStyle : public QCommonStyle
{
    Q_OBJECT
};

class TestUtilsCore : public QObject
{
    Q_OBJECT
private slots:
    void waiterEndsOnQueuedFinishFromThread_data();
    void waiterEndsOnQueuedFinishFromThread();
    void waiterShowsBusyWindowAndReleasesIt();
    void waiterIdentifierRules();
    void waiterCloseEventEndsOnlyIdentifierZero();

    void connectionStatusIconsAndLanguageChange();

    void fancyLineEditMargins_data();
    void fancyLineEditMargins();
    void fancyLineEditButtonsFollowLayoutDirection();
    void fancyLineEditClickOrMenu();
    void filterLineEditClearButtonAndSignal();
    void overlayDrag();
    void outputSelectorButtonsAreExclusive();

    void waiterKnowsFinishBeforeExec_data();
    void waiterKnowsFinishBeforeExec();
    void frameSender_data();
    void frameSender();
    void frameSenderResumesAtFailedStep();
    void frameSenderLateAnswerIgnored();
    void dataEventCarriesBytes();

    void buttonManagerHoldsOnlyItsProperties();
    void buttonAndFileRowsEditInBrowser();
    void buttonEditorsOfOneProperty();
    void filePathManagerHoldsPathAndFilter();
    void filePathEditorTypingAndChoosing();
};

// ---------------------------------------------------------------------------------------------
// Busy waiter

enum Scenario { FinishDuringExec, FinishBeforeExec, OtherIdentifierFirst };
Q_DECLARE_METATYPE(Scenario)

// A channel that reports the finish inside appendDataFrame, before the wait begins: the wait
// ends at once on that identifier, and only on that one.
void TestUtilsCore::waiterKnowsFinishBeforeExec_data()
{
    QTest::addColumn<bool>("showUi");
    QTest::addColumn<int>("expected");
    QTest::newRow("loop") << false << 0;
    QTest::newRow("window") << true << 1;
}

void TestUtilsCore::waiterKnowsFinishBeforeExec()
{
    QFETCH(bool, showUi);
    QFETCH(int, expected);
    QWidget window;
    Utils::ProgressBarUi waiter(&window);
    waiter.setModal(showUi);
    waiter.setShowUi(showUi);
    waiter.exit(41);  // another frame's finish
    waiter.exit(42);
    Watchdog watchdog(&waiter, 42, 2000);
    QCOMPARE(waiter.exec(42), expected);
    QVERIFY2(!watchdog.fired, "the wait missed the finish reported before it began");
}

void TestUtilsCore::waiterEndsOnQueuedFinishFromThread_data()
{
    QTest::addColumn<bool>("showUi");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<int>("expected");
    QTest::newRow("loop, finish while waiting") << false << FinishDuringExec << 0;
    QTest::newRow("loop, finish before exec") << false << FinishBeforeExec << 0;
    QTest::newRow("loop, other identifier first") << false << OtherIdentifierFirst << 0;
    QTest::newRow("window, finish while waiting") << true << FinishDuringExec << 1;
    QTest::newRow("window, finish before exec") << true << FinishBeforeExec << 1;
    QTest::newRow("window, other identifier first") << true << OtherIdentifierFirst << 1;
}

void TestUtilsCore::waiterEndsOnQueuedFinishFromThread()
{
    QFETCH(bool, showUi);
    QFETCH(Scenario, scenario);
    QFETCH(int, expected);

    QWidget window;
    ThreadedFakeChannel channel;
    QList<unsigned int> seenIds;
    connect(&channel, &Morlix::CommunicationInterface::emitFinished, this, [&](unsigned int id) {
        seenIds << id;
        channel.seen.release();
    });
    if (scenario == OtherIdentifierFirst)
        channel.plan = [](unsigned int id) { return std::vector<unsigned int>{id + 7, 0, id}; };

    // The calling order of the request sending: connect before the frame is appended.
    auto* waiter = new Utils::ProgressBarUi(&window);
    waiter->setModal(showUi);
    waiter->setShowUi(showUi);
    QVERIFY(connect(&channel, SIGNAL(emitFinished(unsigned int)), waiter, SLOT(exit(unsigned int))));
    Morlix::CommunicationInterface::DataFrame frame(1);
    frame.front().oRequest = "req";
    const int id = channel.appendDataFrame(&frame);
    if (scenario == FinishBeforeExec)
        channel.vJoin();  // the finish is already queued when the wait begins

    Watchdog watchdog(waiter, unsigned(id));
    const int result = waiter->exec(id);
    QVERIFY2(!watchdog.fired, "the wait did not end on its identifier");
    QCOMPARE(result, expected);
    const QList<unsigned int> expectedIds = scenario == OtherIdentifierFirst
                                                ? QList<unsigned int>{unsigned(id) + 7, unsigned(id)}
                                                : QList<unsigned int>{unsigned(id)};
    QCOMPARE(seenIds, expectedIds);
    delete waiter;
}

void TestUtilsCore::waiterShowsBusyWindowAndReleasesIt()
{
    QWidget window;
    window.show();
    Utils::ProgressBarUi waiter(&window);
    QPointer<QDialog> busy;
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        busy = window.findChild<QDialog*>();
        QVERIFY(busy);
        QCOMPARE(busy->objectName(), QStringLiteral("DataFrameSenderUi"));
        QCOMPARE(busy->windowType(), Qt::ToolTip);
        QCOMPARE(busy->windowModality(), Qt::WindowModal);
        QVERIFY(busy->isVisible());
        QCOMPARE(busy->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Updating..."));
        QVERIFY(busy->styleSheet().contains(QLatin1String("QWidget#DataFrameSenderUi")));
        checked = true;
        waiter.exit(3);
    });
    Watchdog watchdog(&waiter, 3);
    QCOMPARE(waiter.exec(3), 1);
    QVERIFY(!watchdog.fired);
    QVERIFY(checked);
    QTRY_VERIFY(busy.isNull());
}

void TestUtilsCore::waiterIdentifierRules()
{
    Utils::ProgressBarUi waiter(nullptr);
    waiter.setShowUi(false);

    // Before any wait only the bits of -1 match; that match starts nothing.
    waiter.exit(5);
    waiter.exit(4294967295u);

    // A later wait still waits: exit with another identifier does not end it.
    bool wrongIgnored = false;
    QTimer::singleShot(0, this, [&] {
        waiter.exit(8);
        QTimer::singleShot(0, this, [&] {
            wrongIgnored = true;
            waiter.exit(9);
        });
    });
    Watchdog watchdog(&waiter, 9);
    QCOMPARE(waiter.exec(9), 0);
    QVERIFY(!watchdog.fired);
    QVERIFY(wrongIgnored);

    // One waiter serves one wait: a second exec returns at once, keeping the new identifier.
    QCOMPARE(waiter.exec(11), 0);
    waiter.exit(11);  // matches and resets, nothing to end
}

void TestUtilsCore::waiterCloseEventEndsOnlyIdentifierZero()
{
    Utils::ProgressBarUi zero(nullptr);
    zero.setShowUi(false);
    QTimer::singleShot(0, this, [&] { QCoreApplication::postEvent(&zero, new QCloseEvent); });
    Watchdog watchdogZero(&zero, 0);
    QCOMPARE(zero.exec(0), 0);
    QVERIFY(!watchdogZero.fired);

    Utils::ProgressBarUi other(nullptr);
    other.setShowUi(false);
    bool closeSeen = false;
    QTimer::singleShot(0, this, [&] {
        QCloseEvent close;
        QVERIFY(QCoreApplication::sendEvent(&other, &close));
        closeSeen = true;
        QTimer::singleShot(0, this, [&] { other.exit(4); });
    });
    Watchdog watchdogOther(&other, 4);
    QCOMPARE(other.exec(4), 0);
    QVERIFY(!watchdogOther.fired);
    QVERIFY(closeSeen);
}

// ---------------------------------------------------------------------------------------------
// Connection status label

void TestUtilsCore::connectionStatusIconsAndLanguageChange()
{
    const QImage yes = QPixmap(QStringLiteral(":/newPrefix/icons/connect_yes")).toImage();
    const QImage no = QPixmap(QStringLiteral(":/newPrefix/icons/connect_no")).toImage();
    QVERIFY(!yes.isNull() && !no.isNull() && yes != no);

    QWidget window;
    auto* status = new Utils::ConnectionStatus(&window);
    QCOMPARE(status->isConnected(), false);
    QCOMPARE(status->toolTip(), QStringLiteral("Sensor disconnected"));
    QCOMPARE(status->pixmap(Qt::ReturnByValue).toImage(), no);
    QCOMPARE(status->maximumSize(), QSize(20, 20));
    QVERIFY(status->hasScaledContents());
    QCOMPARE(status->frameStyle(), 48);

    status->setConnected(true);
    QCOMPARE(status->isConnected(), true);
    QCOMPARE(status->toolTip(), QStringLiteral("Sensor Connected"));
    QCOMPARE(status->pixmap(Qt::ReturnByValue).toImage(), yes);

    UpperCaseTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(status->toolTip(), QStringLiteral("SENSOR CONNECTED"));
    QCOMPARE(status->pixmap(Qt::ReturnByValue).toImage(), yes);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(status->toolTip(), QStringLiteral("Sensor Connected"));
}

// ---------------------------------------------------------------------------------------------
// Line edits, icon button, overlay, output selector

void TestUtilsCore::fancyLineEditMargins_data()
{
    QTest::addColumn<int>("pixmapWidth");
    QTest::addColumn<bool>("oxygen");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("leftVisible");
    QTest::addColumn<bool>("rightVisible");
    QTest::addColumn<int>("marginLeft");
    QTest::addColumn<int>("marginRight");
    QTest::newRow("none shown") << 16 << false << false << false << false << 0 << 0;
    QTest::newRow("right shown") << 16 << false << false << false << true << 0 << 24;
    QTest::newRow("both shown") << 10 << false << false << true << true << 18 << 18;
    QTest::newRow("oxygen, small pixmap") << 8 << true << false << true << false << 24 << 0;
    QTest::newRow("oxygen, large pixmap") << 20 << true << false << false << true << 0 << 28;
    QTest::newRow("right to left, Left side") << 16 << false << true << true << false << 0 << 24;
    QTest::newRow("right to left, Right side") << 12 << false << true << false << true << 20 << 0;
}

void TestUtilsCore::fancyLineEditMargins()
{
    QFETCH(int, pixmapWidth);
    QFETCH(bool, oxygen);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, leftVisible);
    QFETCH(bool, rightVisible);
    QFETCH(int, marginLeft);
    QFETCH(int, marginRight);

    OxygenStyle oxygenStyle;
    Utils::FancyLineEdit edit;
    if (oxygen)
        edit.setStyle(&oxygenStyle);
    edit.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QPixmap pixmap(pixmapWidth, 10);
    pixmap.fill(Qt::red);
    edit.setButtonPixmap(Utils::FancyLineEdit::Left, pixmap);
    edit.setButtonPixmap(Utils::FancyLineEdit::Right, pixmap);
    edit.setButtonVisible(Utils::FancyLineEdit::Left, leftVisible);
    edit.setButtonVisible(Utils::FancyLineEdit::Right, rightVisible);
    QCOMPARE(edit.isButtonVisible(Utils::FancyLineEdit::Left), leftVisible);
    QCOMPARE(edit.buttonPixmap(Utils::FancyLineEdit::Right).width(), pixmapWidth);
    QCOMPARE(edit.textMargins(), QMargins(marginLeft, 0, marginRight, 0));
}

void TestUtilsCore::fancyLineEditButtonsFollowLayoutDirection()
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        Utils::FancyLineEdit edit;
        edit.setLayoutDirection(direction);
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::blue);
        edit.setButtonPixmap(Utils::FancyLineEdit::Left, pixmap);
        edit.setButtonVisible(Utils::FancyLineEdit::Left, true);
        edit.resize(200, 24);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const QRect left = iconButton(edit, 0)->geometry();
        QCOMPARE(left.height(), edit.height());
        QCOMPARE(left.width(), 24 + 4);
        if (direction == Qt::LeftToRight)
            QCOMPARE(left.left(), 0);
        else
            QCOMPARE(left.right(), edit.width() - 1);
    }
}

void TestUtilsCore::fancyLineEditClickOrMenu()
{
    Utils::FancyLineEdit edit;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    edit.setButtonPixmap(Utils::FancyLineEdit::Left, pixmap);
    edit.setButtonVisible(Utils::FancyLineEdit::Left, true);
    edit.setButtonPixmap(Utils::FancyLineEdit::Right, pixmap);
    edit.setButtonVisible(Utils::FancyLineEdit::Right, true);
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    QSignalSpy sides(&edit, &Utils::FancyLineEdit::buttonClicked);
    QSignalSpy lefts(&edit, &Utils::FancyLineEdit::leftButtonClicked);
    QSignalSpy rights(&edit, &Utils::FancyLineEdit::rightButtonClicked);
    QTest::mouseClick(iconButton(edit, 1), Qt::LeftButton);
    QCOMPARE(sides.count(), 1);
    QCOMPARE(sides.at(0).at(0).value<Utils::FancyLineEdit::Side>(), Utils::FancyLineEdit::Right);
    QCOMPARE(rights.count(), 1);
    QCOMPARE(lefts.count(), 0);

    // A side with a menu opens it and emits nothing.
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    edit.setButtonMenu(Utils::FancyLineEdit::Left, &menu);
    QCOMPARE(edit.buttonMenu(Utils::FancyLineEdit::Left), &menu);
    int menuShown = 0;
    auto closeMenuWhenShown = [&] {
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(menu.isVisible());
            ++menuShown;
            menu.close();
        });
    };
    closeMenuWhenShown();
    QTest::mouseClick(iconButton(edit, 0), Qt::LeftButton);
    QCOMPARE(menuShown, 1);
    QCOMPARE(sides.count(), 1);
    QCOMPARE(lefts.count(), 0);

    // Reaching the button by Tab opens the menu when the trigger is on.
    edit.setMenuTabFocusTrigger(Utils::FancyLineEdit::Left, true);
    QVERIFY(edit.hasMenuTabFocusTrigger(Utils::FancyLineEdit::Left));
    QCOMPARE(iconButton(edit, 0)->focusPolicy(), Qt::TabFocus);
    closeMenuWhenShown();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QVERIFY(QApplication::sendEvent(iconButton(edit, 0), &focusIn));
    QCOMPARE(menuShown, 2);
}

void TestUtilsCore::filterLineEditClearButtonAndSignal()
{
    Utils::FilterLineEdit edit;
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.placeholderText(), QStringLiteral("Filter"));
    Utils::IconButton* clear = iconButton(edit, 1);
    QCOMPARE(clear->toolTip(), QStringLiteral("Clear text"));
    QVERIFY(!edit.buttonPixmap(Utils::FancyLineEdit::Right).isNull());
    QVERIFY(edit.isButtonVisible(Utils::FancyLineEdit::Right));
    QVERIFY(edit.hasAutoHideButton(Utils::FancyLineEdit::Right));
    QCOMPARE(clear->iconOpacity(), 0.0f);

    QSignalSpy filter(&edit, &Utils::FilterLineEdit::filterChanged);
    QTest::keyClick(&edit, Qt::Key_A);
    QTRY_COMPARE(clear->iconOpacity(), 1.0f);
    QTest::keyClick(&edit, Qt::Key_B);
    QCOMPARE(filter.count(), 2);
    QCOMPARE(filter.at(1).at(0).toString(), QStringLiteral("ab"));
    edit.setText(QStringLiteral("ab"));
    QCOMPARE(filter.count(), 2);

    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(edit.text(), QString());
    QCOMPARE(filter.count(), 3);
    QCOMPARE(filter.at(2).at(0).toString(), QString());
    QTRY_COMPARE(clear->iconOpacity(), 0.0f);
}

void TestUtilsCore::overlayDrag()
{
    QWidget host;
    host.resize(300, 300);
    auto* overlay = new TestOverlay(&host);
    overlay->setGeometry(50, 60, 40, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    sendMouse(overlay, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, QPoint(25, 15), Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, QPoint(25, 15), Qt::NoButton);
    QCOMPARE(overlay->pos(), QPoint(50, 60));
    QCOMPARE(overlay->positionChanges, 0);

    overlay->vSetMoveable(true);
    QVERIFY(overlay->bMoveable());
    QVERIFY(overlay->hasMouseTracking());
    QCOMPARE(overlay->cursor().shape(), Qt::OpenHandCursor);
    sendMouse(overlay, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    QCOMPARE(overlay->cursor().shape(), Qt::ClosedHandCursor);
    sendMouse(overlay, QEvent::MouseMove, QPoint(25, 15), Qt::LeftButton);
    QCOMPARE(overlay->pos(), QPoint(70, 70));  // the grab point stays under the cursor
    sendMouse(overlay, QEvent::MouseMove, QPoint(5, 5), Qt::LeftButton);
    QCOMPARE(overlay->pos(), QPoint(70, 70));
    QCOMPARE(overlay->positionChanges, 2);
    sendMouse(overlay, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
    QCOMPARE(overlay->cursor().shape(), Qt::OpenHandCursor);
    sendMouse(overlay, QEvent::MouseMove, QPoint(30, 30), Qt::NoButton);
    QCOMPARE(overlay->pos(), QPoint(70, 70));

    overlay->vSetMoveable(false);
    QVERIFY(!overlay->hasMouseTracking());
}

void TestUtilsCore::outputSelectorButtonsAreExclusive()
{
    Utils::OutputSelector selector;
    QCOMPARE(selector.objectName(), QStringLiteral("OutputSelectorUi"));
    auto* first = selector.findChild<QPushButton*>(QStringLiteral("pushButton_2"));
    auto* second = selector.findChild<QPushButton*>(QStringLiteral("pushButton"));
    auto* third = selector.findChild<QPushButton*>(QStringLiteral("pushButton_3"));
    QVERIFY(first && second && third);
    QCOMPARE(first->text(), QStringLiteral("Output 1"));
    QCOMPARE(second->text(), QStringLiteral("Output 2"));
    QCOMPARE(third->text(), QStringLiteral("Output 3"));
    QVERIFY(first->isChecked());
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QTest::mouseClick(third, Qt::LeftButton);
    QVERIFY(third->isChecked());
    QVERIFY(!first->isChecked() && !second->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Frame-sequence sender

typedef std::vector<std::string> Strings;
Q_DECLARE_METATYPE(Strings)

void TestUtilsCore::frameSender_data()
{
    QTest::addColumn<bool>("showUi");
    QTest::addColumn<bool>("synchronous");
    QTest::addColumn<Strings>("requests");
    QTest::addColumn<Strings>("patterns");
    QTest::addColumn<Strings>("replies");  // "" = no reply
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("sent");
    QTest::addColumn<Strings>("stored");

    const Strings three{"r1", "r2", "r3"};
    const Strings threePatterns{"A1", "B\\d+", "C."};
    const Strings threeReplies{"xxA1", "B42yy", "Cz"};
    const Strings threeStored{"A1", "B42", "Cz"};
    QTest::newRow("empty list") << false << false << Strings{} << Strings{} << Strings{} << 1 << 0 << 0 << Strings{};
    QTest::newRow("three steps") << false << false << three << threePatterns << threeReplies << 1 << 0 << 3
                                 << threeStored;
    QTest::newRow("three steps, busy window")
        << true << false << three << threePatterns << threeReplies << 1 << 0 << 3 << threeStored;
    QTest::newRow("answered synchronously")
        << false << true << three << threePatterns << threeReplies << 1 << 0 << 3 << threeStored;
    QTest::newRow("capture group stores whole match") << false << false << Strings{"q"} << Strings{"v=(\\d+);"}
                                                      << Strings{"ok v=17; end"} << 1 << 0 << 1
                                                      << Strings{"v=17;"};
    QTest::newRow("case-sensitive mismatch") << false << false << Strings{"q1", "q2"} << Strings{"OK", "OK"}
                                             << Strings{"OK", "ok"} << 0 << 2 << 2 << Strings{"OK", "old"};
    QTest::newRow("mismatch, answered synchronously")
        << false << true << Strings{"q1"} << Strings{"OK"} << Strings{"no"} << 0 << 2 << 1 << Strings{"old"};
    QTest::newRow("time-out on second step") << false << false << Strings{"q1", "q2", "q3"}
                                             << Strings{".*", ".*", ".*"} << Strings{"a", "", "c"} << 0 << 1 << 2
                                             << Strings{"a", "old", "old"};
    QTest::newRow("time-out, busy window") << true << false << Strings{"q1"} << Strings{".*"} << Strings{""} << 0
                                           << 1 << 1 << Strings{"old"};
}

void TestUtilsCore::frameSender()
{
    QFETCH(bool, showUi);
    QFETCH(bool, synchronous);
    QFETCH(Strings, requests);
    QFETCH(Strings, patterns);
    QFETCH(Strings, replies);
    QFETCH(int, result);
    QFETCH(int, cause);
    QFETCH(int, sent);
    QFETCH(Strings, stored);

    QWidget window;
    Utils::DataSequenceList list;
    Responder responder;
    for (size_t i = 0; i < requests.size(); ++i) {
        Utils::DataSequence step;
        step.oRequest = requests[i];
        step.oExpectedAnswer = patterns[i];
        step.oAnswer = "old";
        step.nTimeout = 100;
        list.push_back(step);
        if (!replies[i].empty())
            responder.answers[requests[i]] = replies[i];
    }
    Utils::DataFrameSender sender(&list, &window);
    sender.setShowUi(showUi);
    QCOMPARE(sender.isShowUi(), showUi);
    responder.sender = &sender;
    responder.synchronous = synchronous;
    connect(&sender, &Utils::DataFrameSender::vSendData, &responder, &Responder::vOnSend);
    QSignalSpy finished(&sender, &Utils::DataFrameSender::vFinished);

    QCOMPARE(sender.nStart(), result);
    QCOMPARE(sender.eErrorCause(), cause);
    QVERIFY(sender.bIsFinished());
    if (!requests.empty())
        QCOMPARE(sender.bSucceded(), result == 1);
    QCOMPARE(responder.requests, Strings(requests.begin(), requests.begin() + sent));
    Strings answers;
    for (const Utils::DataSequence& step : list)
        answers.push_back(step.oAnswer);
    QCOMPARE(answers, stored);
    QCOMPARE(finished.count(), 0);
}

void TestUtilsCore::frameSenderResumesAtFailedStep()
{
    Utils::DataSequenceList list(3);
    int n = 0;
    for (Utils::DataSequence& step : list) {
        step.oRequest = "q" + std::to_string(++n);
        step.oExpectedAnswer = "ok";
        step.nTimeout = 1000;
    }
    Utils::DataFrameSender sender(&list, nullptr);
    Responder responder;
    responder.sender = &sender;
    responder.answers = {{"q1", "ok"}, {"q2", "bad"}, {"q3", "ok"}};
    connect(&sender, &Utils::DataFrameSender::vSendData, &responder, &Responder::vOnSend);

    QCOMPARE(sender.nStart(), 0);
    QCOMPARE(sender.eErrorCause(), 2);
    responder.answers["q2"] = "ok";
    responder.requests.clear();
    QCOMPARE(sender.nStart(), 1);
    QCOMPARE(responder.requests, (Strings{"q2", "q3"}));
    responder.requests.clear();
    QCOMPARE(sender.nStart(), 1);
    QVERIFY(responder.requests.empty());
}

void TestUtilsCore::frameSenderLateAnswerIgnored()
{
    Utils::DataSequenceList list(1);
    list.front().oRequest = "q";
    list.front().oExpectedAnswer = ".+";
    list.front().nTimeout = 30;
    Utils::DataFrameSender sender(&list, nullptr);
    QCOMPARE(sender.nStart(), 0);
    QCOMPARE(sender.eErrorCause(), 1);
    sender.vDataReceived("late");
    QCOMPARE(list.front().oAnswer, std::string());
    QCOMPARE(sender.eErrorCause(), 1);
    QVERIFY(!sender.bSucceded());

    // Without a list a run has nothing to do.
    Utils::DataFrameSender empty(nullptr, nullptr);
    QSignalSpy sends(&empty, &Utils::DataFrameSender::vSendData);
    QCOMPARE(empty.nStart(), 1);
    QVERIFY(empty.bIsFinished());
    QCOMPARE(sends.count(), 0);
}

void TestUtilsCore::dataEventCarriesBytes()
{
    const std::string bytes("a\0b\xff", 4);
    const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    Utils::DataEvent event(bytes, type);
    QCOMPARE(event.type(), type);
    QCOMPARE(event.data(), bytes);
    Utils::DataEvent copy(event);
    event.setData("other");
    QCOMPARE(copy.data(), bytes);
    QCOMPARE(copy.type(), type);
    copy = event;
    QCOMPARE(copy.data(), std::string("other"));
}

// ---------------------------------------------------------------------------------------------
// Push-button and file-path property editors

namespace {
// Every signal of a manager in the order it came.
QStringList* recordSignals(QtAbstractPropertyManager* manager, QStringList* log)
{
    QObject::connect(manager, &QtAbstractPropertyManager::propertyChanged, manager,
                     [log](QtProperty* p) { *log << QStringLiteral("changed ") + p->propertyName(); });
    if (auto* buttons = qobject_cast<Utils::ButtonManager*>(manager)) {
        QObject::connect(buttons, &Utils::ButtonManager::valueChanged, manager, [log](QtProperty* p, const QString& v) {
            *log << QStringLiteral("value %1=%2").arg(p->propertyName(), v);
        });
        QObject::connect(buttons, &Utils::ButtonManager::buttonClicked, manager,
                         [log](QtProperty* p) { *log << QStringLiteral("clicked ") + p->propertyName(); });
    }
    if (auto* files = qobject_cast<Utils::FilePathManager*>(manager)) {
        QObject::connect(files, &Utils::FilePathManager::valueChanged, manager, [log](QtProperty* p, const QString& v) {
            *log << QStringLiteral("value %1=%2").arg(p->propertyName(), v);
        });
        QObject::connect(files, &Utils::FilePathManager::filterChanged, manager, [log](QtProperty* p, const QString& f) {
            *log << QStringLiteral("filter %1=%2").arg(p->propertyName(), f);
        });
    }
    return log;
}

// Answers file dialogs through the prompt service while it lives.
struct FileDialogAnswer
{
    explicit FileDialogAnswer(const QString& file)
    {
        Utils::Prompt::setHandler([this, file](const Utils::Prompt::Request& request) {
            requests << request;
            Utils::Prompt::Answer answer;
            if (!file.isEmpty()) {
                answer.files << file;
                answer.accepted = true;
            }
            return answer;
        });
    }
    ~FileDialogAnswer() { Utils::Prompt::setHandler(nullptr); }
    QList<Utils::Prompt::Request> requests;
};
} // namespace

void TestUtilsCore::buttonManagerHoldsOnlyItsProperties()
{
    Utils::ButtonManager manager;
    Utils::ButtonManager other;
    QStringList log;
    recordSignals(&manager, &log);
    recordSignals(&other, &log);
    QtProperty* teach = manager.addProperty(QStringLiteral("teach"));
    QtProperty* foreign = other.addProperty(QStringLiteral("foreign"));

    QCOMPARE(manager.value(teach), QString());
    QCOMPARE(teach->valueText(), QString());
    manager.setValue(teach, QStringLiteral("Start"));
    manager.setValue(teach, QStringLiteral("Start"));
    QCOMPARE(teach->valueText(), QStringLiteral("Start"));
    manager.setValue(foreign, QStringLiteral("x"));
    manager.emitClicked(foreign);
    QCOMPARE(other.value(foreign), QString());
    manager.emitClicked(teach);
    QCOMPARE(log, (QStringList{"changed teach", "value teach=Start", "changed teach", "clicked teach"}));

    delete teach;
    log.clear();
    QCOMPARE(manager.value(teach), QString());
    manager.setValue(teach, QStringLiteral("gone"));
    manager.emitClicked(teach);
    QVERIFY(log.isEmpty());
}

void TestUtilsCore::buttonAndFileRowsEditInBrowser()
{
    QtTreePropertyBrowser browser;
    Utils::ButtonManager buttons;
    Utils::ButtonFactory buttonFactory;
    Utils::FilePathManager files;
    Utils::FileEditFactory fileFactory;
    browser.setFactoryForManager(&buttons, &buttonFactory);
    browser.setFactoryForManager(&files, &fileFactory);
    QtProperty* teach = buttons.addProperty(QStringLiteral("teach"));
    buttons.setValue(teach, QStringLiteral("Start"));
    QtProperty* path = files.addProperty(QStringLiteral("path"));
    files.setValue(path, QStringLiteral("/tmp/a.wts"));
    QtBrowserItem* teachItem = browser.addProperty(teach);
    QtBrowserItem* pathItem = browser.addProperty(path);
    browser.resize(400, 200);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));

    QStringList log;
    recordSignals(&buttons, &log);
    browser.editItem(teachItem);
    QPushButton* button = nullptr;
    QTRY_VERIFY((button = browser.findChild<QPushButton*>()) != nullptr && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Start"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(log, (QStringList{"changed teach", "clicked teach"}));

    log.clear();
    recordSignals(&files, &log);
    browser.editItem(pathItem);
    QLineEdit* field = nullptr;
    QTRY_VERIFY((field = browser.findChild<QLineEdit*>()) != nullptr && field->isVisible());
    QCOMPARE(field->text(), QStringLiteral("/tmp/a.wts"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("/b"));
    QCOMPARE(files.value(path), QStringLiteral("/b"));
    QCOMPARE(log, (QStringList{"changed path", "value path=/", "changed path", "value path=/b"}));
}

void TestUtilsCore::buttonEditorsOfOneProperty()
{
    Utils::ButtonManager manager;
    auto* factory = new Utils::ButtonFactory;
    factory->addPropertyManager(&manager);
    QtProperty* reset = manager.addProperty(QStringLiteral("reset"));
    QStringList log;
    recordSignals(&manager, &log);

    QWidget host;
    QPointer<QWidget> first = factory->createEditor(reset, &host);
    QPointer<QWidget> second = factory->createEditor(reset, &host);
    QVERIFY(first && second);
    QCOMPARE(first->findChild<QPushButton*>()->text(), QString());

    // One editor goes: the other keeps reporting its clicks.
    delete first;
    QTest::mouseClick(second->findChild<QPushButton*>(), Qt::LeftButton);
    QCOMPARE(log, (QStringList{"changed reset", "clicked reset"}));

    // Editors still open when the factory goes are deleted with it.
    delete factory;
    QVERIFY(second.isNull());
}

void TestUtilsCore::filePathManagerHoldsPathAndFilter()
{
    Utils::FilePathManager manager;
    QStringList log;
    recordSignals(&manager, &log);
    QtProperty* path = manager.addProperty(QStringLiteral("path"));
    QCOMPARE(manager.value(path), QString());
    QCOMPARE(manager.filter(path), QString());

    manager.setFilter(path, QStringLiteral("Settings (*.wts)"));
    manager.setFilter(path, QStringLiteral("Settings (*.wts)"));
    manager.setValue(path, QStringLiteral("/x.wts"));
    manager.setValue(path, QStringLiteral("/x.wts"));
    QCOMPARE(path->valueText(), QStringLiteral("/x.wts"));
    QCOMPARE(log, (QStringList{"changed path", "filter path=Settings (*.wts)", "changed path", "value path=/x.wts"}));

    Utils::FilePathManager other;
    QtProperty* foreign = other.addProperty(QStringLiteral("foreign"));
    log.clear();
    manager.setValue(foreign, QStringLiteral("/y"));
    manager.setFilter(foreign, QStringLiteral("*"));
    QVERIFY(log.isEmpty());
    QCOMPARE(other.value(foreign), QString());
}

void TestUtilsCore::filePathEditorTypingAndChoosing()
{
    Utils::FilePathManager manager;
    Utils::FileEditFactory factory;
    factory.addPropertyManager(&manager);
    QtProperty* path = manager.addProperty(QStringLiteral("path"));
    manager.setValue(path, QStringLiteral("/old"));
    manager.setFilter(path, QStringLiteral("Logs (*.log)"));
    QStringList log;
    recordSignals(&manager, &log);

    QWidget host;
    QWidget* editor = factory.createEditor(path, &host);
    auto* field = editor->findChild<QLineEdit*>();
    auto* choose = editor->findChild<QPushButton*>();
    QCOMPARE(field->text(), QStringLiteral("/old"));
    QCOMPARE(choose->text(), QStringLiteral("..."));

    // Setting the path from the program reports nothing.
    QMetaObject::invokeMethod(editor, "setFilePath", Q_ARG(QString, QStringLiteral("/shown")));
    QCOMPARE(field->text(), QStringLiteral("/shown"));
    QVERIFY(log.isEmpty());

    {
        FileDialogAnswer cancel{QString()};
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(cancel.requests.size(), 1);
        QVERIFY(cancel.requests.at(0).kind == Utils::Prompt::Kind::OpenFile);
        QCOMPARE(cancel.requests.at(0).filter, QStringLiteral("Logs (*.log)"));
        QCOMPARE(field->text(), QStringLiteral("/shown"));
        QCOMPARE(manager.value(path), QStringLiteral("/old"));
        QVERIFY(log.isEmpty());
    }
    {
        FileDialogAnswer chosen{QStringLiteral("/data/run 1.log")};
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(field->text(), QStringLiteral("/data/run 1.log"));
        QCOMPARE(manager.value(path), QStringLiteral("/data/run 1.log"));
        QCOMPARE(log, (QStringList{"changed path", "value path=/data/run 1.log"}));
    }
}

QTEST_MAIN(TestUtilsCore)
#include "tst_utils_core.moc"
