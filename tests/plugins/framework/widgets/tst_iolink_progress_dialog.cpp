// The progress dialog of the IO-Link windows: its usual form and the small panel, both with a
// working Cancel; while shown, the user's clicks reach nothing of the program's window but the
// sensor window's close button; its texts in the language installed after it was made.
#include "ScreenClick.h"
#include "SubWindowClose.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkProgressDialog;

namespace {

// The dialog's texts as the German catalogue has them.
class GermanTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "CorvelSensorPlugin::Core::IoLinkProgressDialog")
            return QString();
        if (QByteArray(source) == "updating...")
            return QStringLiteral("wird aktualisiert...");
        if (QByteArray(source) == "Cancel")
            return QStringLiteral("Abbrechen");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestIoLinkProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void forms_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QSize>("size");
        QTest::newRow("usual") << false << QSize(270, 90);
        QTest::newRow("small panel") << true << QSize(270, 60);
    }
    void forms()
    {
        QFETCH(bool, compact);
        QWidget parent;
        IoLinkProgressDialog dialog(&parent, QStringLiteral("updating..."));
        if (compact)
            dialog.vSetCompact();
        dialog.vStart(100);
        QTEST(dialog.size(), "size");
        QPushButton* cancel = dialog.cancelButton();
        QVERIFY(cancel->isVisible());
        auto* bar = dialog.findChild<QProgressBar*>();
        QVERIFY(bar->isVisible());
        // Bar and button lie inside the panel, side by side in the small one.
        QVERIFY(dialog.rect().contains(cancel->geometry()));
        QVERIFY(dialog.rect().contains(bar->geometry()));
        if (compact) {
            QCOMPARE(cancel->size(), QSize(23, 20));
            QVERIFY(cancel->geometry().left() >= bar->geometry().right());
        }
        QSignalSpy cancelled(&dialog, &IoLinkProgressDialog::cancelRequested);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(dialog.bCancelled());
        dialog.vSetValue(50);
        QCOMPARE(dialog.nValue(), 50);
    }

    // Shown, the dialog keeps the clicks of the program's window from it as a modal dialog
    // does, except the close button of the sensor window's sub-window; hidden, it keeps nothing.
    void keepsInputButTheClose()
    {
        QMdiArea area;
        area.resize(900, 700);
        auto* window = new QMainWindow;
        auto* button = new QPushButton(QStringLiteral("Read"), window);
        window->setCentralWidget(button);
        QPointer<QMdiSubWindow> sub = area.addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        sub->resize(400, 300);
        sub->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QSignalSpy clicked(button, &QPushButton::clicked);

        auto* dialog = new IoLinkProgressDialog(window, QStringLiteral("updating..."));
        dialog->vStart(100);
        QVERIFY(ScreenClick::bClick(button));
        QCOMPARE(clicked.count(), 0);
        // The dialog's own Cancel still works.
        QVERIFY(ScreenClick::bClick(dialog->cancelButton()));
        QVERIFY(dialog->bCancelled());

        dialog->hide();
        QVERIFY(ScreenClick::bClick(button));
        QCOMPARE(clicked.count(), 1);

        dialog->vStart(100);
        QVERIFY(SubWindowClose::bClick(window));
        QTRY_VERIFY(sub.isNull());
    }

    // A dialog made in English says "updating..." and "Cancel" in German once German is
    // installed, and in English again after; a caller's own label stays as it was given.
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::newRow("usual") << false;
        QTest::newRow("small panel") << true;
    }
    void textsFollowTheLanguage()
    {
        QFETCH(bool, compact);
        QWidget parent;
        IoLinkProgressDialog dialog(&parent);
        IoLinkProgressDialog own(&parent, QStringLiteral("Teaching..."));
        if (compact)
            dialog.vSetCompact();
        dialog.vStart(100);
        auto* label = dialog.findChild<QLabel*>();
        QCOMPARE(label->text(), QStringLiteral("updating..."));
        const auto cancelText = [&]() {
            return compact ? dialog.cancelButton()->toolTip() : dialog.cancelButton()->text();
        };
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
        GermanTexts german;
        QCoreApplication::installTranslator(&german);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(label->text(), QStringLiteral("wird aktualisiert..."));
        QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
        QCOMPARE(own.findChild<QLabel*>()->text(), QStringLiteral("Teaching..."));
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(label->text(), QStringLiteral("updating..."));
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestIoLinkProgressDialog)
#include "tst_iolink_progress_dialog.moc"
