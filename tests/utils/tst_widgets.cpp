#include "utils/AbstractWidgetOverlay.h"
#include "utils/ConnectionStatus.h"
#include "utils/FancyLineEdit.h"
#include "utils/FilterLineEdit.h"
#include "utils/IconButton.h"
#include "utils/OutputSelector.h"
#include "utils/ShownNumber.h"

#include <QApplication>
#include <QCommonStyle>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>


namespace {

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

class TestWidgets : public QObject
{
    Q_OBJECT
private slots:

    void connectionStatusIconsAndLanguageChange();

    void fancyLineEditMargins_data();
    void fancyLineEditMargins();
    void fancyLineEditButtonsFollowLayoutDirection();
    void fancyLineEditClickOrMenu();
    void filterLineEditClearButtonAndSignal();
    void iconFadeGoesWithItsButton();
    void overlayDrag();
    void outputSelectorButtonsAreExclusive();
    void shownNumbersFollowTheLocale();
    void shownTextInTheNewLanguage_data();
    void shownTextInTheNewLanguage();
};

// ---------------------------------------------------------------------------------------------
// Connection status label

void TestWidgets::connectionStatusIconsAndLanguageChange()
{
    const QImage yes = QPixmap(QStringLiteral(":/newPrefix/icons/connect_yes")).toImage();
    const QImage no = QPixmap(QStringLiteral(":/newPrefix/icons/connect_no")).toImage();
    QVERIFY(!yes.isNull() && !no.isNull() && yes != no);

    QWidget window;
    new QLabel(QStringLiteral("Offline"), &window);
    auto* status = new Utils::ConnectionStatus(&window);
    // A window finds its status label among its other labels.
    QCOMPARE(window.findChild<Utils::ConnectionStatus*>(), status);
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

void TestWidgets::fancyLineEditMargins_data()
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

void TestWidgets::fancyLineEditMargins()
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

void TestWidgets::fancyLineEditButtonsFollowLayoutDirection()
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

void TestWidgets::fancyLineEditClickOrMenu()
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

void TestWidgets::filterLineEditClearButtonAndSignal()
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

void TestWidgets::iconFadeGoesWithItsButton()
{
    auto edit = std::make_unique<Utils::FilterLineEdit>();
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    Utils::IconButton* clear = iconButton(*edit, 1);
    QTest::keyClick(edit.get(), Qt::Key_A);
    edit->clear();
    // The fade out replaces the fade in still running; both belong to the button.
    QList<QPropertyAnimation*> running;
    for (QPropertyAnimation* fade : clear->findChildren<QPropertyAnimation*>()) {
        if (fade->state() == QAbstractAnimation::Running)
            running << fade;
    }
    QCOMPARE(running.size(), 1);
    QCOMPARE(running.first()->endValue().toFloat(), 0.0f);
    QPointer<QPropertyAnimation> fade = running.first();
    edit.reset();
    QVERIFY(fade.isNull());
}

void TestWidgets::overlayDrag()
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

void TestWidgets::outputSelectorButtonsAreExclusive()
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
// Shown numbers

void TestWidgets::shownNumbersFollowTheLocale()
{
    // A reading shown again and again keeps its text, yet a new language, other decimals or
    // another number make it anew (a number that is not one is never taken for another).
    const QLocale before;
    const auto expected = [](double value, int decimals) {
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        return locale.toString(value, 'f', decimals);
    };
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct
    {
        QLocale locale;
        double value;
        int decimals;
    } steps[] = {{QLocale::c(), 1234.5, 3}, {QLocale::c(), 1234.5, 3}, {QLocale::c(), 1234.5, 1},
                 {german, 1234.5, 1}, {german, 1234.5, 1}, {german, qQNaN(), 2}, {german, qQNaN(), 2},
                 {german, 2.25, 2}, {QLocale::c(), 2.25, 2}, {QLocale::c(), -0.0, 1}, {QLocale::c(), 0.0, 1}};
    for (const auto& step : steps) {
        QLocale::setDefault(step.locale);
        QCOMPARE(Utils::ShownNumber::oFixed(step.value, step.decimals), expected(step.value, step.decimals));
    }
    QLocale::setDefault(german);
    QCOMPARE(Utils::ShownNumber::oFixed(1234.5, 1), QStringLiteral("1234,5"));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(Utils::ShownNumber::oFixed(1234.5, 1), QStringLiteral("1234.5"));
    QLocale::setDefault(before);
}

void TestWidgets::shownTextInTheNewLanguage_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German to English") << "de_DE" << "en_GB" << "353,280" << "353.280";
    QTest::newRow("English to German") << "en_GB" << "de_DE" << "-0.008" << "-0,008";
    QTest::newRow("padded") << "de_DE" << "en_GB" << " 2,5 " << " 2.5 ";
    QTest::newRow("same mark") << "en_GB" << "en_US" << "1.000" << "1.000";
    QTest::newRow("whole number") << "de_DE" << "en_GB" << "64" << "64";
    QTest::newRow("with its unit") << "de_DE" << "en_GB" << "2,5 mm" << "2,5 mm";
    QTest::newRow("a version") << "en_GB" << "de_DE" << "FW 3.4.1" << "FW 3.4.1";
    QTest::newRow("two marks") << "en_GB" << "de_DE" << "3.4.1" << "3.4.1";
    QTest::newRow("a list") << "de_DE" << "en_GB" << "1,2,3" << "1,2,3";
    QTest::newRow("a word") << "de_DE" << "en_GB" << "Aus" << "Aus";
}

// A number shown in one language is rewritten with the decimal mark of the next; texts that are
// not a number alone stay as they are.
void TestWidgets::shownTextInTheNewLanguage()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QLocale before;
    QLocale::setDefault(QLocale(to));
    const QString shown = Utils::ShownNumber::oInCurrentLanguage(text, QLocale(from));
    QLocale::setDefault(before);
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
