// The progress dialog of the IO-Link windows: its usual form and the small panel, both with a
// working Cancel.
#include "plugins/framework/iolink/IoLinkProgressDialog.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkProgressDialog;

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
};

QTEST_MAIN(TestIoLinkProgressDialog)
#include "tst_iolink_progress_dialog.moc"
