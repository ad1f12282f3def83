// The light-curtain window offscreen, without a device: its own form, what the constructor
// builds from the catalogue, presentation mode, the masked password editors and the window-state
// file written when the window goes.
#include "BrenaBench.h"

#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QTranslator>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <memory>

using namespace BrenaTest;
using CorvelSensorPlugin::Brena::Ui_SensorWindow;

namespace {
QStringList visibleActions(QToolBar* bar)
{
    QStringList names;
    for (QAction* action : bar->actions()) {
        if (action->isVisible() && !action->isSeparator() && !action->objectName().isEmpty())
            names << action->objectName();
    }
    return names;
}

bool bShown(SensorWindow* window, const char* id)
{
    QtProperty* property = PropertyAccess(window).poProperty(QString::fromLatin1(id));
    const QList<QtBrowserItem*> items = window->data()->poPropertyBrowser->items(property);
    return !items.isEmpty() && window->data()->poPropertyBrowser->isItemVisible(items.first());
}
} // namespace

class TestBrenaWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vPrepare(); }

    void ownForm()
    {
        QMainWindow window;
        Ui_SensorWindow form;
        form.setupUi(&window);
        QCOMPARE(window.objectName(), QStringLiteral("SensorWindow"));
        QCOMPARE(window.size(), QSize(915, 625));
        QCOMPARE(window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), 17);
        QCOMPARE(window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly).size(), 5);
        QCOMPARE(visibleActions(form.fileToolBar), QStringList({"actionOpen_Settings", "actionSave_Settings"}));
        QCOMPARE(visibleActions(form.sensorOperationsToolbar), QStringList({"actionDefaultSettings", "actionRead"}));
        QCOMPARE(visibleActions(form.parametrizationToolBar),
                 QStringList({"actionCance_SaveRestart", "action_CancelRestart"}));
        QVERIFY(!form.parametrizationToolBar->isEnabled());
        QCOMPARE(form.parametrizationToolBar->iconSize(), QSize(28, 28));
        QCOMPARE(form.fileToolBar->iconSize(), QSize(25, 25));
        QCOMPARE(form.actionRead->text(), QStringLiteral("Output 1"));
        QCOMPARE(form.actionRead->toolTip(), QStringLiteral("read"));
        QCOMPARE(form.actionWritePermanent->toolTip(), QStringLiteral("write "));
        QCOMPARE(form.actionCance_SaveRestart->toolTip(), QStringLiteral("Save & Restart"));
        // Shown as "Cancel & Restart", not with an underlined shortcut letter.
        QCOMPARE(form.action_CancelRestart->text(), QStringLiteral("Cancel && Restart"));
        QCOMPARE(form.actionCance_SaveRestart->iconText(), QStringLiteral("Save && Restart"));
        QCOMPARE(form.action_CancelRestart->toolTip(), QStringLiteral("Cancel & Restart"));
        QVERIFY(form.actionWriting->isChecked());
        QVERIFY(window.styleSheet().contains(QLatin1String(":/icons/icons/arrow_down.png")));
        QCOMPARE(window.statusBar(), form.statusBar);
        // A second retranslation leaves every state as it was.
        const bool writingChecked = form.actionWriting->isChecked();
        form.retranslateUi(&window);
        QCOMPARE(form.actionWriting->isChecked(), writingChecked);
        QVERIFY(!form.actionExportChartData->isVisible());
        QVERIFY(!form.parametrizationToolBar->isEnabled());
    }

    void windowFromCatalogue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("beams");
        QTest::addColumn<bool>("blankingShown");
        QTest::newRow("Brena") << "Brena" << 15 << true;
        QTest::newRow("Tolvo") << "Tolvo" << 4 << false;
    }
    void windowFromCatalogue()
    {
        QFETCH(QString, name);
        const QByteArray sensorName = name.toLatin1();
        SensorWindow window(sensor(sensorName.constData()));
        QTEST(window.nBeamCount(), "beams");
        QVERIFY(window.data()->poRootProperty);
        QVERIFY(PropertyAccess(&window).poProperty(QStringLiteral("SensorNumberReadOnly")));
        QFETCH(bool, blankingShown);
        QCOMPARE(bShown(&window, "Blanking"), blankingShown);
        QCOMPARE(bShown(&window, "Mode"), blankingShown);
        QVERIFY(bShown(&window, "Wiederanlaufsperre"));
        QVERIFY(window.bIsPropertyVisible(QStringLiteral("Muting")));
        QVERIFY(!window.bIsPropertyVisible(QStringLiteral("TeachSettings")));
        QVERIFY(!window.bIsPropertyVisible(QStringLiteral("NoSuchId")));
        for (const char* hidden : {"TeachSettings", "ParametrizationEnd", "DisplayScreenReadOnly",
                                   "ReducedResolutionVal", "FloatingBlankingValReadOnly"})
            QVERIFY2(!bShown(&window, hidden), hidden);
        // Offline: the working tool bars and the file actions wait for a connection, the port
        // selection stands on "Offline", the categories are locked.
        QVERIFY(!window.form()->teachInToolBar->isEnabled());
        QVERIFY(!window.form()->parametrizationToolBar->isEnabled());
        QVERIFY(!window.form()->sensorOperationsToolbar->isEnabled());
        QVERIFY(!window.form()->actionSave_Settings->isEnabled());
        QVERIFY(!window.poConnectionStatus()->isConnected());
        QCOMPARE(window.data()->poPortCombo->currentIndex(), 0);
        QCOMPARE(window.data()->poPortCombo->itemText(0), QStringLiteral("Offline"));
        QVERIFY(!PropertyAccess(&window).poProperty(QStringLiteral("MutingSettings"))->isEnabled());
        QVERIFY(!PropertyAccess(&window).poProperty(QStringLiteral("PasswordChange"))->isEnabled());
        QVERIFY(PropertyAccess(&window).poProperty(QStringLiteral("PasswordEntry"))->isEnabled());
        // The teach tool bar.
        QCOMPARE(window.poTeachButton()->text(), QStringLiteral("Start"));
        QCOMPARE(window.poTeachButton()->accessibleName(), QStringLiteral("Start"));
        QVERIFY(window.poTeachValueEdit()->isReadOnly());
        QCOMPARE(window.poTeachValueEdit()->width(), 60);
        QCOMPARE(window.poTeachButton()->parentWidget(), window.form()->teachInToolBar);
    }

    void offlineSlotsDoNothing()
    {
        SensorWindow window(sensor("Brena"));
        window.vSlotTeach();
        window.vSlotCancelTeach();
        window.vParamSaveRestart();
        window.vParamCancelRestart();
        QCOMPARE(window.poTeachButton()->accessibleName(), QStringLiteral("Start"));
        QVERIFY(!window.data()->poSendDelayTimer->isActive());
        QVERIFY(!QApplication::overrideCursor());
    }

    void offlineEditEndsItsWaitCursor()
    {
        // Without a device nothing is written, yet the wait cursor of the edit must not stay.
        SensorWindow window(sensor("Brena"));
        PropertyAccess(&window).vSetValue(PropertyAccess(&window).poProperty(QStringLiteral("Strahlcodierung")), 2);
        PropertyAccess(&window).vSetValue(PropertyAccess(&window).poProperty(QStringLiteral("Strahlcodierung")), 1);
        QVERIFY(QApplication::overrideCursor());
        QTRY_VERIFY(!window.data()->poSendDelayTimer->isActive());
        QVERIFY(!QApplication::overrideCursor());
    }

    void germanTexts()
    {
        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&german);
        SensorWindow window(sensor("Brena"));
        QCoreApplication::removeTranslator(&german);
        QStringList labels;
        for (QLabel* label : window.form()->teachInToolBar->findChildren<QLabel*>())
            labels << label->text().trimmed();
        QVERIFY2(labels.contains(QStringLiteral("Einlernen")), qPrintable(labels.join(QLatin1Char('|'))));
        QCOMPARE(window.form()->actionCance_SaveRestart->text(), QStringLiteral("Speichern && Neustart"));
        QCOMPARE(window.form()->actionSave_Settings->text(), QStringLiteral("Einstellungen speichern"));
    }

    void passwordsAreMasked()
    {
        SensorWindow window(sensor("Brena"));
        for (const char* id : {"PasswordEntry", "PasswordChange"}) {
            QtProperty* property = PropertyAccess(&window).poProperty(QString::fromLatin1(id));
            QVERIFY2(property, id);
            auto* manager = static_cast<QtStringPropertyManager*>(property->propertyManager());
            QCOMPARE(manager->echoMode(property), QLineEdit::Password);
        }
    }

    void presentationMode()
    {
        SensorWindow window(sensor("Brena"));
        window.show();
        window.vSensorUpdate(true);
        QVERIFY(window.data()->poPropertyDock->isHidden());
        window.vSensorUpdate(false);
        QVERIFY(!window.data()->poPropertyDock->isHidden());
    }

    void closingTheAssistantReenablesTheTree()
    {
        SensorWindow window(sensor("Brena"));
        window.data()->poPropertyDock->setEnabled(false);
        QDockWidget assistant;
        assistant.setObjectName(QStringLiteral("assistant"));
        assistant.show();
        assistant.close();
        QVERIFY(window.data()->poPropertyDock->isEnabled());
    }

    void windowStateWrittenWhenDestroyed()
    {
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/IoLinkBrenafamily.ini");
        QFile::remove(path);
        {
            SensorWindow window(sensor("Brena"));
        }
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
        QFile::remove(path);
    }
};

QTEST_MAIN(TestBrenaWindow)
#include "tst_brena_window.moc"
