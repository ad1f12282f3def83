// The light-curtain window offscreen, without a device: its own form, what the constructor
// builds from the catalogue, presentation mode, the masked password editors and the window-state
// file written when the window goes.
#include "AssistantDock.h"
#include "AssistantLoader.h"
#include "AssistantUnavailableDock.h"
#include "AssistantManager.h"
#include "BrenaBench.h"
#include "BrenaDeviceView.h"
#include "BrenaPopups.h"
#include "BrenaProgress.h"
#include "DelegateTexts.h"
#include "FitCheck.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "PromptScript.h"
#include "TestFiles.h"
#include "ScreenClick.h"

#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/assistant/ButtonsComponent.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QTranslator>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <QToolBar>
#include <memory>

using namespace BrenaTest;
// The shared form in the light curtain's layout.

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
        Ui_SensorWindow form(Ui_SensorWindow::Layout::Curtain);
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
        QVERIFY(!window.connectionStatus()->isConnected());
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
        QVERIFY(!window.poSendDelayTimer()->isActive());
        QVERIFY(!QApplication::overrideCursor());
    }

    void offlineEditEndsItsWaitCursor()
    {
        // Without a device nothing is written, yet the wait cursor of the edit must not stay.
        SensorWindow window(sensor("Brena"));
        PropertyAccess(&window).vSetValue(PropertyAccess(&window).poProperty(QStringLiteral("Strahlcodierung")), 2);
        PropertyAccess(&window).vSetValue(PropertyAccess(&window).poProperty(QStringLiteral("Strahlcodierung")), 1);
        QVERIFY(QApplication::overrideCursor());
        QTRY_VERIFY(!window.poSendDelayTimer()->isActive());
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
        using View = CorvelSensorPlugin::Core::BrenaDeviceView;
        const View* view = window.poDeviceView();
        window.vSensorUpdate(true);
        QVERIFY(window.data()->poPropertyDock->isHidden());
        // Only the process data stays open.
        QVERIFY(view->poGroup(View::ProcessGroup)->isExpanded());
        for (int group : {View::DeviceStateGroup, View::OutputGroup, View::InputGroup})
            QVERIFY2(!view->poGroup(group)->isExpanded(), qPrintable(view->poGroup(group)->text(0)));
        window.vSensorUpdate(false);
        QVERIFY(!window.data()->poPropertyDock->isHidden());
        for (int group : {View::DeviceStateGroup, View::ProcessGroup, View::OutputGroup, View::InputGroup})
            QVERIFY2(view->poGroup(group)->isExpanded(), qPrintable(view->poGroup(group)->text(0)));
    }

    void explanationPopups()
    {
        using View = CorvelSensorPlugin::Core::BrenaDeviceView;
        SensorWindow window(sensor("Brena"));
        window.show();
        CorvelSensorPlugin::Core::BrenaPopups* popups = window.poPopups();
        QTreeWidgetItem* signalRow = window.poDeviceView()->poRow(View::SignalRow);
        QTreeWidgetItem* stateRow = window.poDeviceView()->poRow(View::StateRow);
        // The signal levels open without a device, from the help icon only.
        window.vShowExplanations(signalRow, 0);
        QVERIFY(!popups->poSignalPopup()->isVisible());
        window.vShowExplanations(signalRow, 2);
        QVERIFY(popups->poSignalPopup()->isVisible());
        QCOMPARE(popups->poSignalPopup()->size(), QSize(330, 340));
        QCOMPARE(popups->poSignalPopup()->findChildren<QLabel*>(QRegularExpression("^signalLevel")).size(), 5);
        // The device state's explanation needs a device and a code.
        window.poDeviceView()->vSetStateText(QStringLiteral("E010"));
        window.vShowExplanations(stateRow, 2);
        QVERIFY(!popups->poStatePopup()->isVisible());
        // Its close button closes both; while a read runs, nothing closes them.
        popups->vSetReadingBusy(true);
        popups->slotClosing();
        QVERIFY(popups->poSignalPopup()->isVisible());
        popups->vSetReadingBusy(false);
        QTest::mouseClick(popups->poSignalPopup()->findChild<QPushButton*>(QStringLiteral("closeButton")),
                          Qt::LeftButton);
        QVERIFY(!popups->poSignalPopup()->isVisible());
        // A click anywhere closes them when the button is released.
        window.vShowSignalStrengthUi(true);
        QVERIFY(popups->poSignalPopup()->isVisible());
        QTest::mouseRelease(window.form()->fileToolBar, Qt::LeftButton);
        QVERIFY(!popups->poSignalPopup()->isVisible());
    }

    void assistantValuesTakenForMuting()
    {
        SensorWindow window(sensor("Brena"));
        const PropertyAccess access(&window);
        const auto set = [&](const char* id, int value) {
            window.vSetPropertyValueQuietly(access.poProperty(QString::fromLatin1(id)), value);
        };
        const auto value = [&](const char* id) { return access.oValue(access.poProperty(QString::fromLatin1(id))).toInt(); };
        // A restart inhibit chosen clears both muting entries and shows the muting settings.
        set("Muting", 2);
        set("MutingCustom", 1);
        window.vSetPropertyVisible(QStringLiteral("MutingSettings"), false);
        window.vTakeAssistantValue(QStringLiteral("Wiederanlaufsperre"), 1);
        QCOMPARE(value("Muting"), 0);
        QCOMPARE(value("MutingCustom"), 0);
        QVERIFY(window.bIsPropertyVisible(QStringLiteral("MutingSettings")));
        // A muting mode is the custom muting too only on a cascaded device.
        set("Kaskadierung", 0);
        window.vTakeAssistantValue(QStringLiteral("Muting"), 2);
        QCOMPARE(value("MutingCustom"), 0);
        set("Kaskadierung", 1);
        window.vTakeAssistantValue(QStringLiteral("Muting"), 2);
        QCOMPARE(value("MutingCustom"), 2);
        // Nothing of it reached the send delay.
        QVERIFY(!window.poSendDelayTimer()->isActive());
    }

    void deviceStatePopupShowsTheCode()
    {
        SensorWindow window(sensor("Brena"));
        CorvelSensorPlugin::Core::BrenaPopups* popups = window.poPopups();
        popups->vShowDeviceState(QStringLiteral("E010"), QStringLiteral("Short"), QStringLiteral("What to do"),
                                 QPoint(10, 20));
        QVERIFY(popups->poStatePopup()->isVisible());
        QCOMPARE(popups->poStatePopup()->size(), QSize(361, 150));
        QCOMPARE(popups->oStateCode(), QStringLiteral("E010"));
        QCOMPARE(popups->oStateDescription(), QStringLiteral("Short"));
        QCOMPARE(popups->oStateNotice(), QStringLiteral("What to do"));
        window.slotClosing();
        QVERIFY(!popups->poStatePopup()->isVisible());
    }

    void popupPosition_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("beside a floating dock") << true << QPoint(500, 300 + 21);
        // 0.4 of a 390 wide dock and 165 left of the pointer, 21 below it.
        QTest::newRow("at the pointer") << false << QPoint(1000 - 156 - 165, 400 + 21);
    }
    void popupPosition()
    {
        QFETCH(bool, floating);
        QTEST(CorvelSensorPlugin::Core::BrenaPopups::oPosition(floating, QPoint(500, 300), 21, 390, QPoint(1000, 400),
                                                               165, 21),
              "position");
    }

    void progressPopup()
    {
        SensorWindow window(sensor("Brena"));
        window.show();
        CorvelSensorPlugin::Core::BrenaProgress* progress = window.poProgress();
        QSignalSpy finished(progress, &CorvelSensorPlugin::Core::BrenaProgress::finished);
        // A window without a device: the short run of 150 steps, to its end.
        QCOMPARE(window.nProgressMaximum(), 150);
        window.vShowDataFrameSenderUi(true);
        QVERIFY(progress->bShown());
        QCOMPARE(progress->nMaximum(), 150);
        QVERIFY(!progress->poDialog()->cancelButton()->isVisible());
        QTRY_VERIFY(!progress->bShown());
        QCOMPARE(progress->nValue(), 150);
        QCOMPARE(finished.size(), 1);

        // The bar keeps to the clock: a program too busy to step it meanwhile finds it at its end
        // the next time it comes to it.
        window.vShowDataFrameSenderUi(true);
        QVERIFY(progress->bShown());
        QThread::msleep(ulong(150 * Utils::Platform::Pause::scaled(CorvelSensorPlugin::Core::BrenaProgress::StepMs) + 50));
        QCoreApplication::processEvents();
        QVERIFY(!progress->bShown());
        QCOMPARE(progress->nValue(), 150);
        QCOMPARE(finished.size(), 2);

        // A sequence of requests holds a full bar until it ends.
        progress->vStart(3);
        progress->vHold();
        QVERIFY(progress->poDialog()->cancelButton()->isVisible());
        QTRY_COMPARE(progress->nValue(), 3);
        QTest::qWait(20);
        QVERIFY(progress->bShown());
        progress->vRelease();
        QVERIFY(!progress->bShown());
        QCOMPARE(finished.size(), 3);

        // Cancel while a sequence runs: it reads the cancel and ends the hold.
        progress->vStart(1000);
        progress->vHold();
        progress->poDialog()->cancelButton()->click();
        QVERIFY(progress->bCancelled());
        QVERIFY(progress->bShown());
        progress->vRelease();
        QVERIFY(!progress->bShown());
        // Hiding ends the pop-up at once.
        window.vShowDataFrameSenderUi(true);
        window.vShowDataFrameSenderUi(false);
        QVERIFY(!progress->bShown());
        QCOMPARE(finished.size(), 5);
    }

    void languageChangeRereadsTheCatalogue()
    {
        using View = CorvelSensorPlugin::Core::BrenaDeviceView;
        SensorWindow window(sensor("Brena"));
        QCOMPARE(window.poDeviceView()->processRows().at(14)->text(0), QStringLiteral("Last interrupted beam"));
        QSignalSpy pages(window.poAssistantManager(), &CorvelSensorPlugin::AssistantManager::doSetCurrentPage);
        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        Morlix::Globals::setLanguage("de");
        // The program announces the new language to its windows.
        QCoreApplication::installTranslator(&german);
        QCoreApplication::sendPostedEvents(&window, QEvent::LanguageChange);
        const QString row14 = window.poDeviceView()->processRows().at(14)->text(0);
        const QString tree = PropertyAccess(&window).poProperty(QStringLiteral("Signalausgang"))->propertyName();
        const QString group = window.poDeviceView()->poGroup(View::DeviceStateGroup)->text(0);
        const QString save = window.form()->actionCance_SaveRestart->text();
        const QString level = window.poPopups()->poSignalPopup()->findChild<QLabel*>(QStringLiteral("signalLevel0"))->text();
        const QString updating = window.poProgress()->poDialog()->findChild<QLabel*>()->text();
        QCoreApplication::removeTranslator(&german);
        Morlix::Globals::setLanguage("en");
        QCOMPARE(tree, QStringLiteral("Signalausgang"));
        QVERIFY2(row14 != QLatin1String("Last interrupted beam") && !row14.isEmpty(), qPrintable(row14));
        QCOMPARE(save, QStringLiteral("Speichern && Neustart"));
        QCOMPARE(level, QStringLiteral("<b>Kein Signal</b><br>Ausrichtung erforderlich"));
        QCOMPARE(updating, QStringLiteral("wird aktualisiert..."));
        QVERIFY2(group != QLatin1String("Device State"), qPrintable(group));
        // The assistant's page is built again: one page on and back. Once the swipe view has
        // created its pages it answers each move with the same page (a repeat, not a move), so
        // repeats are folded.
        QList<int> moves;
        for (const QList<QVariant>& page : pages)
            if (moves.isEmpty() || moves.last() != page.at(0).toInt())
                moves << page.at(0).toInt();
        QCOMPARE(moves, (QList<int>{1, 0}));
        // And back in English.
        QCoreApplication::sendPostedEvents(&window, QEvent::LanguageChange);
        QCOMPARE(window.poDeviceView()->processRows().at(14)->text(0), QStringLiteral("Last interrupted beam"));
        QCOMPARE(window.poDeviceView()->poGroup(View::DeviceStateGroup)->text(0), QStringLiteral("Device State"));
    }

    void toolBarActionsHavePictures()
    {
        // The pictures of the family's own actions come with the plug-in (the program brings the
        // common ones).
        SensorWindow window(sensor("Brena"));
        for (const char* id : {"actionCance_SaveRestart", "action_CancelRestart", "actionDefaultSettings", "actionRead"}) {
            QAction* action = window.findChild<QAction*>(QString::fromLatin1(id));
            QVERIFY2(action && !action->icon().pixmap(16, 16).isNull(), id);
        }
        QVERIFY(!window.data()->poPropertyDock->toggleViewAction()->icon().pixmap(16, 16).isNull());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cancelTeachButton"))->icon().pixmap(16, 16).isNull());
    }

    // Opening the assistant from its tool-bar button brings its tab to the front, over the tree
    // it shares its place with (and which waits meanwhile).
    void assistantOpensInFront()
    {
        SensorWindow window(sensor("Brena"));
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDockWidget* tree = window.data()->poPropertyDock;
        QDockWidget* assistant = window.poAssistantDock();
        QVERIFY(!tree->visibleRegion().isEmpty());
        QVERIFY(ScreenClick::bClickAction(assistant->toggleViewAction(), window.form()->fileToolBar));
        QTRY_VERIFY(!assistant->visibleRegion().isEmpty());
        QVERIFY(tree->visibleRegion().isEmpty());
        QVERIFY(!tree->isEnabled());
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
        // In the user's configuration folder, never the program folder.
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/IoLinkBrenafamily.ini");
        const QString programFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/IoLinkBrenafamily.ini");
        QFile::remove(path);
        QFile::remove(programFolder);
        {
            SensorWindow window(sensor("Brena"));
        }
        QVERIFY(!QFile::exists(programFolder));
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/geometry")).toByteArray().isEmpty());
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
        QFile::remove(path);
    }
    void beamRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("beamHeight");
        QTest::addColumn<int>("marginHeight");
        QTest::newRow("15 beams") << "Brena" << 20 << 40 << 40;
        QTest::newRow("4 beams") << "Tolvo" << 9 << 200 << 40;
    }
    void beamRows()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, beamHeight);
        QFETCH(int, marginHeight);
        const QByteArray sensorName = name.toLatin1();
        SensorWindow window(sensor(sensorName.constData()));
        QTreeWidget* beams = window.poDeviceView()->poBeamTree();
        QCOMPARE(beams->topLevelItemCount(), rows);
        const int n = rows - 5;
        // Row 3 is the highest beam, row n + 2 beam 1; all red until a status says otherwise.
        QCOMPARE(beams->topLevelItem(3)->toolTip(1), QString::number(n));
        QCOMPARE(beams->topLevelItem(n + 2)->toolTip(1), QStringLiteral("1"));
        QCOMPARE(beams->topLevelItem(3)->sizeHint(0).height(), beamHeight);
        QCOMPARE(beams->topLevelItem(0)->sizeHint(0).height(), marginHeight);
        for (int beam = 1; beam <= n; ++beam)
            QVERIFY(!window.poDeviceView()->bBeamClear(beam));
        QVERIFY(beams->topLevelItem(1)->toolTip(1).isEmpty());
    }

    void processDataRows()
    {
        SensorWindow window(sensor("Brena"));
        const CorvelSensorPlugin::Core::BrenaDeviceView* view = window.poDeviceView();
        QCOMPARE(view->poProcessDock()->objectName(), QStringLiteral("processdata"));
        QCOMPARE(view->processRows().size(), 21);
        // Rows 19 and 20 are the device-state rows: the state text and the signal icon.
        QCOMPARE(view->processRows().at(19)->parent()->text(0), QStringLiteral("Device State"));
        QCOMPARE(view->processRows().at(20)->data(2, 999).toString(), QStringLiteral("CUSTOM_ICONS"));
        QCOMPARE(view->processRows().at(0)->parent()->text(0), QStringLiteral("Output State"));
        QCOMPARE(view->processRows().at(8)->parent()->text(0), QStringLiteral("Input State"));
        // Process captions "a;b" show a for process-data type 0.
        QCOMPARE(view->processRows().at(14)->text(0), QStringLiteral("Last interrupted beam"));
        QCOMPARE(view->nSignalLevel(), 0);
    }

    // The device-state row draws its text in a box of its own inside its cell: a text wider than
    // that box is drawn whole where the cell has the room, not elided in the box; the fit check
    // reads what the delegate draws.
    void deviceStateDrawnWhole()
    {
        using View = CorvelSensorPlugin::Core::BrenaDeviceView;
        SensorWindow window(sensor("Brena"));
        View* view = window.poDeviceView();
        view->poProcessDock()->setMinimumWidth(700);
        window.resize(1500, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString state = QStringLiteral("Wiederanlauf gesperrt");
        view->vSetStateText(state);
        QTreeWidget* tree = view->poProcessTree();
        QTreeWidgetItem* row = view->poRow(View::StateRow);
        QTreeWidgetItem* group = row->parent();
        const QModelIndex index = tree->model()->index(group->indexOfChild(row), 1,
                                                       tree->model()->index(tree->indexOfTopLevelItem(group), 0));
        QTRY_VERIFY(tree->visualRect(index).width() > tree->fontMetrics().horizontalAdvance(state) + 40);
        QStyleOptionViewItem option;
        option.initFrom(tree->viewport());
        option.font = tree->font();
        option.fontMetrics = tree->fontMetrics();
        option.rect = tree->visualRect(index);
        option.widget = tree;
        option.textElideMode = tree->textElideMode();
        QString drawn;
        for (const DelegateTexts::Drawn& part : DelegateTexts::oDrawn(tree, index, option))
            drawn += part.text;
        QCOMPARE(drawn, state);
        const QStringList found = FitCheck::oFindings(tree).filter(QStringLiteral("cut by its delegate"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void settingsFileOfAWindowWithoutDevice()
    {
        // No model read: only the restart inhibit and the beam coding, and model 0.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("offline.wts"));
        PromptScript prompts;
        SensorWindow window(sensor("Brena"));
        prompts.answerFile(path);
        window.form()->actionSave_Settings->trigger();
        const QString xml = oRead(path);
        QVERIFY(xml.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>")));
        QVERIFY(xml.contains(QLatin1String("<propertytreedata data=\"Wiederanlaufsperre=0;Strahlcodierung=0;\"/>")));
        QVERIFY(xml.contains(QLatin1String("<chartdata data=\"0\"/>")));
        // It opens in another window of the sensor.
        SensorWindow other(sensor("Brena"));
        QVERIFY(other.bOpenSettings(path));
        QCOMPARE(prompts.requests.size(), 1);
    }

    void settingsFileRefusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");  // empty: refused without one
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        QTest::newRow("not XML") << QByteArray("no settings here") << "The selected settings are corupted";
        QTest::newRow("no root") << head + "<other/>" << "The selected settings are corupted";
        QTest::newRow("another plug-in")
            << head + "<root pluginid=\"IoLinkEskarfamily\" sensorid=\"Brena\"><pluginsettings>"
                      "<propertytreedata data=\"Wiederanlaufsperre=1;\"/></pluginsettings></root>"
            << "The selected settings are not for the current sensor";
        QTest::newRow("sensor in other case")
            << head + "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"brena\"><pluginsettings>"
                      "<propertytreedata data=\"Wiederanlaufsperre=1;\"/></pluginsettings></root>"
            << "The selected settings are not for the current sensor";
        QTest::newRow("no parameter text")
            << head + "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings/></root>" << "";
        QTest::newRow("another model")
            << head + "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings>"
                      "<propertytreedata data=\"Wiederanlaufsperre=1;\"/><chartdata data=\"612\"/></pluginsettings></root>"
            << "The selected settings are corupted";
        // A value the curtain cannot take: the file gives nothing, and the user is told which.
        QTest::newRow("value outside its limits")
            << head + "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings>"
                      "<propertytreedata data=\"Wiederanlaufsperre=1;ResponseDelay=5000;\"/></pluginsettings></root>"
            << "These values lie outside the limits of the current sensor: Response delay [ms]. Nothing was loaded.";
        QTest::newRow("no number")
            << head + "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings>"
                      "<propertytreedata data=\"Wiederanlaufsperre=1;ResponseDelay=abc;\"/></pluginsettings></root>"
            << "These values are not valid numbers: Response delay [ms]. Nothing was loaded.";
    }
    void settingsFileRefusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("refused.wts"));
        vWrite(path, content);
        PromptScript prompts;
        SensorWindow window(sensor("Brena"));
        const QVariant before = PropertyAccess(&window).oValue(PropertyAccess(&window).poProperty("Wiederanlaufsperre"));
        QVERIFY(!window.bOpenSettings(path));
        QCOMPARE(prompts.requests.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(prompts.requests.first().text, message);
        QCOMPARE(PropertyAccess(&window).oValue(PropertyAccess(&window).poProperty("Wiederanlaufsperre")), before);
    }

    void settingsFileEntriesAndPasswords()
    {
        // Values by atoi, unknown ids skipped, a password in a file ignored.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("entries.wts"));
        vWrite(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<root pluginid=\"IoLinkBrenafamily\" sensorid=\"Brena\"><pluginsettings>"
                     "<propertytreedata data=\"Wiederanlaufsperre=1x;Unknown=3;PasswordChange=1234;Strahlcodierung=;\"/>"
                     "</pluginsettings></root>");
        PromptScript prompts;
        SensorWindow window(sensor("Brena"));
        const PropertyAccess access(&window);
        QVERIFY(window.bOpenSettings(path));
        QCOMPARE(access.oValue(access.poProperty("Wiederanlaufsperre")).toInt(), 1);
        QCOMPARE(access.oValue(access.poProperty("Strahlcodierung")).toInt(), 0);
        QCOMPARE(access.oValue(access.poProperty("PasswordChange")).toString(), QString());
        QCOMPARE(prompts.requests.size(), 0);
    }

    void failedSaveIsReported()
    {
        // The chosen name is a folder: nothing is written over it and the user is told.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("taken.wts"));
        QVERIFY(QDir().mkpath(path));
        PromptScript prompts;
        SensorWindow window(sensor("Brena"));
        prompts.answerFile(path);
        window.form()->actionSave_Settings->trigger();
        QCOMPARE(prompts.requests.size(), 2);
        QVERIFY(prompts.requests.last().text.startsWith(QLatin1String("The settings could not be saved")));
        QVERIFY(QFileInfo(path).isDir());
    }

    // Without the assistant's library (a folder that lacks it) the window still gets its dock,
    // under the same title, saying why there are no pages; the window's calls of it do nothing.
    void assistantLibraryMissing()
    {
        QTemporaryDir empty;
        CorvelSensorPlugin::AssistantManager manager;
        QWidget parent;
        CorvelSensorPlugin::AssistantPanel* panel =
            CorvelSensorPlugin::AssistantLoader::poCreate(&manager, &parent, empty.path());
        QVERIFY(panel);
        QDockWidget* dock = panel->poDock();
        QCOMPARE(dock->parentWidget(), &parent);
        QCOMPARE(dock->objectName(), QStringLiteral("assistant"));
        QCOMPARE(dock->windowTitle(), QStringLiteral("Assistant"));
        auto* reason = dock->findChild<QLabel*>(QStringLiteral("assistantUnavailable"));
        QVERIFY(reason);
        QVERIFY2(reason->text().contains(QLatin1String(CorvelSensorPlugin::AssistantLoader::kLibraryName)),
                 qPrintable(reason->text()));
        QCOMPARE(CorvelSensorPlugin::AssistantLoader::oLastError().isEmpty(), false);
        panel->vOpen();
        panel->vRefreshPages();
        panel->vSetMinimumContentHeight(600);
        QVERIFY(!dock->toggleViewAction()->icon().isNull());
        // The library beside the program serves again at the next dock.
        CorvelSensorPlugin::AssistantPanel* pages = CorvelSensorPlugin::AssistantLoader::poCreate(&manager, &parent);
        QVERIFY2(CorvelSensorPlugin::AssistantLoader::oLastError().isEmpty(),
                 qPrintable(CorvelSensorPlugin::AssistantLoader::oLastError()));
        QVERIFY(pages->poDock()->findChild<QQuickWidget*>());
    }

    // The assistant dock: hidden at first; opening shows the welcome page, OK the assistant's pages;
    // "don't show again" opens the pages directly, for this window only.
    void assistantDock()
    {
        PromptRecorder prompts;
        SensorWindow window(sensor("Brena"));
        // The dock with the pages, from the assistant's library beside this program.
        QVERIFY2(CorvelSensorPlugin::AssistantLoader::oLastError().isEmpty(),
                 qPrintable(CorvelSensorPlugin::AssistantLoader::oLastError()));
        auto* dock = static_cast<CorvelSensorPlugin::AssistantDock*>(window.poAssistant());
        QVERIFY(dock);
        QCOMPARE(window.poAssistantDock(), static_cast<QDockWidget*>(dock));
        QVERIFY(dock->isHidden());
        QCOMPARE(dock->poWelcomeView()->status(), QQuickWidget::Ready);
        QCOMPARE(dock->poAssistantView()->status(), QQuickWidget::Ready);
        QVERIFY(window.form()->fileToolBar->actions().contains(dock->toggleViewAction()));
        window.show();
        dock->toggleViewAction()->trigger();
        QVERIFY(dock->isVisible());
        QCOMPARE(dock->poStack()->currentIndex(), 0);
        QVERIFY(!window.data()->poPropertyDock->isEnabled());
        QQuickItem* welcome = dock->poWelcomeView()->rootObject();
        QVERIFY(QMetaObject::invokeMethod(welcome->findChild<QObject*>("okBtn"), "clicked"));
        QCOMPARE(dock->poStack()->currentIndex(), 1);

        QQuickItem* pages = dock->poAssistantView()->rootObject();
        QCOMPARE(pages->property("pageName").toString(), QStringLiteral("PASSWORD_ENTRY"));
        QVERIFY(QMetaObject::invokeMethod(pages->findChild<QObject*>("nextBtn"), "clicked"));
        QCOMPARE(pages->property("pageName").toString(), QStringLiteral("SignalStrenght"));
        QCOMPARE(int(window.poAssistantManager()->currentPageIndex()), 1);

        // A choice without a device is refused with a message.
        window.poAssistantManager()->findChild<Assistant::ButtonsComponent*>("Muting1")->setSelected(0);
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(prompts.requests.first().text.startsWith(QStringLiteral("Function not available!")));

        QObject* box = welcome->findChild<QObject*>("checkBox");
        box->setProperty("checked", true);
        QVERIFY(QMetaObject::invokeMethod(box, "clicked"));
        dock->toggleViewAction()->trigger();
        QVERIFY(!dock->isVisible());
        QVERIFY(window.data()->poPropertyDock->isEnabled());
        dock->toggleViewAction()->trigger();
        QCOMPARE(dock->poStack()->currentIndex(), 1);
        SensorWindow second(sensor("Brena"));
        second.poAssistant()->vOpen();
        QCOMPARE(static_cast<CorvelSensorPlugin::AssistantDock*>(second.poAssistant())->poStack()->currentIndex(), 0);
    }
};

QTEST_MAIN(TestBrenaWindow)
#include "tst_brena_window.moc"
