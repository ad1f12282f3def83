#include "tst_framework.h"

void tst_framework::valueThatDoesNotFitIsRefused()
{
    FakeChannel channel{Master()};
    Rig rig(&channel);
    rig.plugin->vAvailablePortsUpdated({"/dev/ttyIOL"});
    rig.plugin->vAutoConnect("/dev/ttyIOL");
    const SensorWindowData* d = rig.window->data();
    const size_t before = channel.requests().size();
    // OutputMode has a one-byte value; 300 cannot be written.
    QtProperty* mode = d->poEnumManager->qtProperty("OutputMode");
    rig.window->prepareForDelayChange(mode, 300);
    QTRY_VERIFY(!rig.window->poSendDelayTimer()->isActive());
    QTRY_VERIFY(!rig.window->isBusy());
    // Nothing is written; the parameter is read back (read request, poll, fetch).
    int writes = 0;
    const std::vector<std::string> all = channel.requests();
    for (size_t i = before; i < all.size(); ++i)
        writes += all.at(i).size() > 2 && quint8(all.at(i).at(2)) == 0x24 ? 1 : 0;
    QCOMPARE(writes, 0);
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts.first().contains(QStringLiteral("does not fit")), qPrintable(prompts.first()));
}

void tst_framework::offlineEditsSendNothing()
{
    FakeChannel channel{Master()};
    Rig rig(&channel);
    const SensorWindowData* d = rig.window->data();
    QtProperty* point = d->poIntManager->qtProperty("SwitchPoint");
    d->poIntManager->setValue(point, 11);
    QVERIFY(rig.window->poSendDelayTimer()->isActive());
    QTRY_VERIFY(!rig.window->poSendDelayTimer()->isActive());
    QVERIFY(channel.requests().empty());
    // Values set while tree handling is off are not edits.
    rig.window->enableTreeDataHandling(false);
    d->poIntManager->setValue(point, 12);
    QVERIFY(!rig.window->poSendDelayTimer()->isActive());
    rig.window->enableTreeDataHandling(true);
}

void tst_framework::windowClosedWhileWaiting()
{
    FakeChannel* channel = new FakeChannel(Master());
    Rig rig(channel);
    rig.plugin->vComPortChanged("/dev/ttyIOL");
    QPointer<SensorWindowBase> window = rig.window;
    channel->setHold(true);
    // While the frame is pending, the sub-window closes and deletes the instance, and the
    // program deletes the channel.
    QTimer::singleShot(0, [&rig, channel, window]() {
        QVERIFY(window->isBusy());
        rig.area.closeAllSubWindows();
        delete rig.plugin;
        rig.plugin = nullptr;
        QVERIFY(window);  // kept until the frame has finished
        QVERIFY(window->isHidden());
        delete channel;
    });
    QVERIFY(!window->bSendFrame(IoLinkFrame::oBuild(0x22), false));
    QVERIFY(window);
    QTRY_VERIFY(!window);
}

void tst_framework::windowClosedWhileWaitingFinishesFrame()
{
    FakeChannel channel{Master()};
    auto* rig = new Rig(&channel);
    rig->plugin->vComPortChanged("/dev/ttyIOL");
    QPointer<SensorWindowBase> window = rig->window;
    channel.setHold(true);
    QTimer::singleShot(0, [rig, &channel]() {
        delete rig;  // deletes the instance; the window waits for its frame
        channel.releaseHeld();
    });
    QVERIFY(window->bSendFrame(IoLinkFrame::oWriteParameter(0x41, 0, 6, 1), false));
    QTRY_VERIFY(!window);
}

// ---- parameter tree ----------------------------------------------------------------------
void tst_framework::treeFromCatalogue()
{
    std::unique_ptr<SensorWindowBase> window(poCreateSensorWindow(sensorNamed("TF-100")));
    const SensorWindowData* d = window->data();
    QtProperty* root = d->poRootProperty;
    QVERIFY(root);
    QCOMPARE(root->propertyId(), QString("root"));
    QCOMPARE(root->propertyName(), QString("TF-100 (Offline)"));
    QCOMPARE(d->poPropertyDock->widget(), static_cast<QWidget*>(d->poPropertyBrowser));
    QCOMPARE(d->poPropertyDock->minimumWidth(), 400);
    QCOMPARE(window->dockWidgetArea(d->poPropertyDock), Qt::LeftDockWidgetArea);

    QStringList top;
    for (QtProperty* p : root->subProperties())
        top << p->propertyId();
    QCOMPARE(top, QStringList({"Settings", "Device"}));
    QStringList settings;
    for (QtProperty* p : root->subProperties().first()->subProperties())
        settings << p->propertyId();
    QCOMPARE(settings, QStringList({"OutputMode", "SwitchPoint", "Unbounded", "Hysteresis", "Inverted"}));

    auto find = [&](const char* id) { return window->poFindSubProperty(root, id); };
    QtProperty* mode = find("OutputMode");
    QCOMPARE(d->poEnumManager->enumNames(mode), QStringList({"Off", "Switching", "Window", "Analogue"}));
    QCOMPARE(d->poEnumManager->value(mode), 2);
    QCOMPARE(d->poIntManager->value(find("SwitchPoint")), 100);  // 150 clamped
    QCOMPARE(d->poIntManager->value(find("Unbounded")), 0);      // no range given: 0..0
    QCOMPARE(d->poDoubleManager->value(find("Hysteresis")), 2.5);
    QCOMPARE(d->poBoolManager->value(find("Inverted")), true);
    QCOMPARE(d->poButtonManager->value(find("FactoryReset")), QString("Reset"));

    // Hidden: not in the tree, listed, its nested node still built below it.
    QVERIFY(!find("ServiceLevel"));
    QVERIFY(!find("ServiceCode"));
    QCOMPARE(d->oHiddenIds, QStringList({"ServiceLevel"}));
    QtProperty* hidden = d->poIntManager->qtProperty("ServiceLevel");
    QVERIFY(hidden);
    QCOMPARE(hidden->subProperties().size(), 1);
    QCOMPARE(hidden->subProperties().first()->propertyId(), QString("ServiceCode"));

    // Strings: which manager, the "readOnly" tip and the enabled state.
    struct StringCase { const char* id; bool plain; bool enabled; };
    for (const StringCase& c : {StringCase{"SerialNumberReadOnly", true, false},
                                StringCase{"FirmwareRevision", true, true},
                                StringCase{"PasswordChange", false, true},
                                StringCase{"LocationTag", false, false}}) {
        QtProperty* p = find(c.id);
        QVERIFY2(p, c.id);
        QtStringPropertyManager* expected = c.plain ? d->poStringManager : d->poEditStringManager;
        QVERIFY2(p->propertyManager() == expected, c.id);
        QCOMPARE(p->statusTip() == "readOnly", c.plain);
        QCOMPARE(p->isEnabled(), c.enabled);
    }
    QCOMPARE(d->poStringManager->value(find("SerialNumberReadOnly")), QString("000000"));
    QCOMPARE(d->poEditStringManager->value(find("LocationTag")), QString("hall"));
    QVERIFY(find("SwitchPoint")->isEnabled());
    QVERIFY(find("ServiceLevel") == nullptr);
    QVERIFY(d->poIntManager->qtProperty("ServiceCode")->isEnabled());

    // Unknown types make nothing, nested nodes included.
    QVERIFY(!find("UnknownType"));
    QVERIFY(!d->poIntManager->qtProperty("BelowUnknown"));
    QVERIFY(!window->addressMap().contains("UnknownType"));

    QCOMPARE(window->addressMap().value("OutputMode"), QString("64;0;6"));
    QCOMPARE(window->addressMap().value("SwitchPoint"), QString("65;1;7"));
    QCOMPARE(window->addressMap().value("ServiceCode"), QString("70;0;7"));
    QVERIFY(!window->addressMap().contains("Settings"));

    QCOMPARE(d->oCategoryList, QStringList({"Outputs", "Information"}));
    QCOMPARE(window->categoryMap().value("Info"), 1);
    QCOMPARE(window->statusDescriptions().value("0x00"), QString("Device OK"));
    QCOMPARE(window->statusNotices().value("0x00"), QString("No action needed"));
    QCOMPARE(window->statusNotices().value("0x1A"), QString());
    QCOMPARE(window->statusDescriptions().size(), 2);

    // Walking, hiding and emptying.
    const QList<QtProperty*> all = window->oCollectSubProperties(root);
    QCOMPARE(all.size(), 2 + 5 + 5);
    QCOMPARE(all.at(0)->propertyId(), QString("Settings"));
    QCOMPARE(all.at(1)->propertyId(), QString("OutputMode"));
    window->vSetPropertyVisible("SwitchPoint", false);
    const QList<QtBrowserItem*> items = d->poPropertyBrowser->items(find("SwitchPoint"));
    QCOMPARE(items.size(), 1);
    QVERIFY(!d->poPropertyBrowser->isItemVisible(items.first()));
    QVERIFY(!window->bIsPropertyVisible("SwitchPoint"));
    QVERIFY(window->bIsPropertyVisible("OutputMode"));
    window->vSetPropertyVisible("SwitchPoint", true);
    QVERIFY(d->poPropertyBrowser->isItemVisible(items.first()));
    QVERIFY(window->bIsPropertyVisible("SwitchPoint"));
    // An id the tree lacks is not visible, whatever was asked before.
    QVERIFY(!window->bIsPropertyVisible("NoSuchId"));
    window->removeSubProperties(root);
    QVERIFY(window->oCollectSubProperties(root).isEmpty());
    QVERIFY(window->oCollectSubProperties(nullptr).isEmpty());
    QVERIFY(d->poIntManager->qtProperty("SwitchPoint"));  // detached, not deleted
}

// A row hidden through the window is read back as hidden wherever it sits: an item two levels
// below the root, a group one level below it; the rows beside it stay shown, and the root (the
// browser's top level) has no row to read.
void tst_framework::propertyVisibilityRead_data()
{
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("visible");
    QTest::newRow("item, itself") << "SwitchPoint" << "SwitchPoint" << false;
    QTest::newRow("item, its neighbour") << "SwitchPoint" << "Hysteresis" << true;
    QTest::newRow("group, itself") << "Settings" << "Settings" << false;
    QTest::newRow("group, the other group") << "Settings" << "Device" << true;
    QTest::newRow("nothing hidden, an item") << QString() << "Inverted" << true;
    QTest::newRow("the root") << QString() << "root" << false;
}

void tst_framework::propertyVisibilityRead()
{
    QFETCH(QString, hidden);
    QFETCH(QString, read);
    QFETCH(bool, visible);
    std::unique_ptr<SensorWindowBase> window(poCreateSensorWindow(sensorNamed("TF-100")));
    const SensorWindowData* d = window->data();
    if (!hidden.isEmpty())
        window->vSetPropertyVisible(hidden, false);
    QCOMPARE(window->bIsPropertyVisible(read), visible);
    // The window reads what the browser shows for the property's row.
    const QList<QtBrowserItem*> rows = window->oPropertyRows(read);
    QCOMPARE(rows.isEmpty(), read == QLatin1String("root"));
    for (QtBrowserItem* row : rows)
        QCOMPARE(d->poPropertyBrowser->isItemVisible(row), visible);
}

// What a settings file leaves out: the texts the sensor reports of itself (read-only ids)
// and the switches the family names; every other entry, edited texts included, is saved.
void tst_framework::settingsFileLeavesOutSensorTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("withSwitch");  // the family names "Invert" as a switch of the sensor
    QTest::addColumn<bool>("saved");
    QTest::newRow("sensor text") << "SerialNumberReadOnly" << false << false;
    QTest::newRow("sensor text, switch named") << "SerialNumberReadOnly" << true << false;
    QTest::newRow("edited text") << "LocationTag" << true << true;
    QTest::newRow("number") << "SwitchPoint" << true << true;
    QTest::newRow("choice") << "OutputMode" << true << true;
    QTest::newRow("switch") << "Inverted" << false << true;
    QTest::newRow("named switch") << "Inverted" << true << false;
}

void tst_framework::settingsFileLeavesOutSensorTexts()
{
    QFETCH(QString, id);
    QFETCH(bool, withSwitch);
    QFETCH(bool, saved);
    std::unique_ptr<SensorWindowBase> window(poCreateSensorWindow(sensorNamed("TF-100")));
    QtProperty* property = window->poFindSubProperty(window->data()->poRootProperty, id.toStdString());
    QVERIFY(property);
    const QStringList switches = withSwitch ? QStringList{QStringLiteral("Invert")} : QStringList{};
    QCOMPARE(SettingsFileFilter::fWithoutSensorTexts(window.get(), switches)(property), saved);
}

void tst_framework::languageChange()
{
    std::unique_ptr<SensorWindowBase> window(poCreateSensorWindow(sensorNamed("TF-100")));
    const SensorWindowData* d = window->data();
    QtProperty* root = d->poRootProperty;
    QtProperty* mode = window->poFindSubProperty(root, "OutputMode");
    QtProperty* point = window->poFindSubProperty(root, "SwitchPoint");
    d->poEnumManager->setValue(mode, 3);
    d->poIntManager->setValue(point, 55);
    window->poSendDelayTimer()->stop();

    Morlix::Globals::setLanguage("de");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window.get(), &change);
    QCOMPARE(point->propertyName(), QString("Schaltpunkt"));
    QCOMPARE(window->poFindSubProperty(root, "Device")->propertyName(), QString::fromUtf8("Gerät"));
    QCOMPARE(window->poFindSubProperty(root, "Unbounded")->propertyName(), QString("Unbounded"));  // no German text
    QCOMPARE(d->poEnumManager->enumNames(mode), QStringList({"Aus", "Schaltend", "Window", "Analog"}));
    QCOMPARE(d->poEnumManager->value(mode), 3);
    QCOMPARE(d->poIntManager->value(point), 55);
    QCOMPARE(d->poButtonManager->value(window->poFindSubProperty(root, "FactoryReset")),
             QString::fromUtf8("Zurücksetzen"));
    QCOMPARE(d->oCategoryList, QStringList({QString::fromUtf8("Ausgänge"), "Information"}));
    QCOMPARE(window->statusDescriptions().value("0x1A"), QString("Kurzschluss"));
    QVERIFY(!window->poSendDelayTimer()->isActive());  // re-applying texts writes nothing

    Morlix::Globals::setLanguage("en");
    QApplication::sendEvent(window.get(), &change);
    QCOMPARE(point->propertyName(), QString("Switch point"));
    QCOMPARE(d->poEnumManager->value(mode), 3);
}

// ---- connect path, dialog, delegates -----------------------------------------------------
void tst_framework::connectionDirection()
{
    FakeChannel channel{Master()};
    Rig rig(&channel);
    rig.plugin->vAvailablePortsUpdated({"/dev/ttyIOL"});
    QComboBox* combo = rig.window->data()->poPortCombo;
    auto answerDialog = [](const char* button) {
        answerConnectionDialog([button](ConnectionSwitchDialog* dialog) {
            dialog->findChild<QPushButton*>(button)->click();
        });
    };
    // Cancel: back to the previous choice, no channel asked for.
    combo->setCurrentIndex(2);
    answerDialog("cancel");
    rig.window->actionConnectSensor(2);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(rig.registrations, 0);
    // Sensor -> PC: connects.
    combo->setCurrentIndex(2);
    answerDialog("sensorToPc");
    rig.window->actionConnectSensor(2);
    QVERIFY(rig.window->isOnline());
    QCOMPARE(rig.registeredPorts, QStringList({"/dev/ttyIOL"}));
    // Offline again.
    combo->setCurrentIndex(0);
    rig.window->actionConnectSensor(0);
    QVERIFY(!rig.window->isOnline());
    QCOMPARE(rig.unregistrations, 1);
}

void tst_framework::dialogResults_data()
{
    QTest::addColumn<bool>("offerPcToSensor");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("animated");
    QTest::newRow("sensor to pc") << false << "sensorToPc" << 1 << false;
    QTest::newRow("cancel") << false << "cancel" << 0 << false;
    QTest::newRow("escape") << false << "" << 0 << false;
    QTest::newRow("pc to sensor") << true << "pcToSensor" << 2 << false;
    QTest::newRow("animated: pc to sensor") << true << "pcToSensor" << 2 << true;
    QTest::newRow("animated: sensor to pc") << true << "sensorToPc" << 1 << true;
    QTest::newRow("animated: cancel") << true << "cancel" << 0 << true;
}

void tst_framework::dialogResults()
{
    QFETCH(bool, offerPcToSensor);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(bool, animated);
    ConnectionSwitchDialog::Look look;
    look.bOfferPcToSensor = offerPcToSensor;
    // Any GIF does: the roller sensor's.
    if (animated)
        look.oAnimation = qEnvironmentVariable("KALVIO_SOURCE_DIR") + "/plugins/Tornafamily/icons/NFC-conect_v3.gif";
    ConnectionSwitchDialog dialog(look);
    QCOMPARE(bool(dialog.movie()), animated);
    if (animated) {
        // The animation runs at the left of the three buttons, in the frameless style.
        QCOMPARE(dialog.movie()->state(), QMovie::Running);
        QVERIFY(dialog.movie()->isValid());
        QCOMPARE(dialog.animationLabel()->movie(), dialog.movie());
        QCOMPARE(dialog.size(), QSize(286, 141));
        QCOMPARE(dialog.maximumSize(), QSize(300, 200));
        QCOMPARE(dialog.styleSheet().size(), 439);
        auto* grid = dialog.findChild<QGridLayout*>("gridLayout");
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(dialog.animationLabel()), &row, &column, &rows, &columns);
        QCOMPARE(QList<int>({row, column, rows, columns}), QList<int>({0, 0, 3, 1}));
        grid->getItemPosition(grid->indexOf(dialog.cancelButton()), &row, &column, &rows, &columns);
        QCOMPARE(QList<int>({row, column}), QList<int>({2, 1}));
    }
    QCOMPARE(dialog.objectName(), QString("connectionSwitchingDialog"));
    QVERIFY(dialog.windowFlags() & Qt::SplashScreen);
    QCOMPARE(bool(dialog.findChild<QPushButton*>("pcToSensor")), offerPcToSensor);
    answerConnectionDialog([button](ConnectionSwitchDialog* shown) {
        if (button.isEmpty())
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->findChild<QPushButton*>(button)->click();
    });
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.sensorToPcButton()->text(), QString("Sensor -> PC"));
}

void tst_framework::lineEditor()
{
    QtStringPropertyManager manager;
    QtProperty* plain = manager.addProperty("Code");
    plain->setPropertyId("TeachCode");
    QtProperty* password = manager.addProperty("Password");
    password->setPropertyId("PasswordChange");
    manager.setValue(plain, "12");
    ComboBoxItemDelegate numeric;
    numeric.addPropertyManager(&manager);
    QWidget parent;
    std::unique_ptr<QWidget> editor(editorOf(numeric, plain, &parent));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(line);
    QVERIFY(!line->hasFrame());
    QCOMPARE(line->echoMode(), QLineEdit::Normal);
    int pos = 0;
    QString text = "9999";
    QCOMPARE(line->validator()->validate(text, pos), QValidator::Acceptable);
    text = "0";
    QCOMPARE(line->validator()->validate(text, pos), QValidator::Acceptable);
    text = "12a";
    QCOMPARE(line->validator()->validate(text, pos), QValidator::Invalid);
    // Beyond 9999 a number is typed in full, never cut: the window refuses it whole.
    text = "5000000000";
    QCOMPARE(line->validator()->validate(text, pos), QValidator::Acceptable);

    QSignalSpy edited(&numeric, &ComboBoxItemDelegate::textEdited);
    QSignalSpy finished(&numeric, &ComboBoxItemDelegate::editingFinished);
    QTest::keyClicks(line, "4x2");
    QCOMPARE(line->text(), QString("42"));
    QCOMPARE(edited.last().first().toString(), QString("42"));
    QCOMPARE(manager.value(plain), QString("12"));  // not written back
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);

    std::unique_ptr<QWidget> secret(editorOf(numeric, password, &parent));
    QCOMPARE(qobject_cast<QLineEdit*>(secret.get())->echoMode(), QLineEdit::Password);

    // Texts: any text, however long, reported whole (the window refuses what its field
    // cannot hold); a property the manager masks is a secret of digits, masked.
    ComboBoxItemDelegate texts(nullptr, ComboBoxItemDelegate::Mode::Text);
    texts.addPropertyManager(&manager);
    std::unique_ptr<QWidget> tag(editorOf(texts, plain, &parent));
    auto* tagLine = qobject_cast<QLineEdit*>(tag.get());
    QCOMPARE(tagLine->text(), QString("12"));
    QSignalSpy tagEdited(&texts, &ComboBoxItemDelegate::textEdited);
    const QString longText = QStringLiteral("Line A 7, hall south, conveyor 12, station 4");
    tagLine->selectAll();
    QTest::keyClicks(tagLine, longText);
    QCOMPARE(tagLine->text(), longText);
    QCOMPARE(tagEdited.last().first().toString(), longText);
    manager.setEchoMode(plain, QLineEdit::Password);
    std::unique_ptr<QWidget> masked(editorOf(texts, plain, &parent));
    auto* maskedLine = qobject_cast<QLineEdit*>(masked.get());
    QCOMPARE(maskedLine->echoMode(), QLineEdit::Password);
    QTest::keyClicks(maskedLine, "7a9");
    QCOMPARE(maskedLine->text(), QString("79"));
}

void tst_framework::outputTableImages_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // Cell rectangle 100..199; last row 5; image path "mid.png".
    QTest::newRow("row 4 col 0") << 4 << 0 << ":/newPrefix/icons/capac_jos4.png" << 150 << 200;
    QTest::newRow("row 5 col 0") << 5 << 0 << ":/newPrefix/icons/capac_jos5.png" << 150 << 204;
    QTest::newRow("row 4 col 4") << 4 << 4 << ":/newPrefix/icons/cover1.png" << 100 << 139;
    QTest::newRow("row 5 col 4") << 5 << 4 << ":/newPrefix/icons/cover2.png" << 100 << 139;
    QTest::newRow("row 1 col 0") << 1 << 0 << ":/newPrefix/icons/capac.png" << 149 << 201;
    QTest::newRow("row 1 col 4") << 1 << 4 << ":/newPrefix/icons/capac.png" << 99 << 141;
    QTest::newRow("row 3 col 0") << 3 << 0 << "mid.png" << 150 << 199;
    QTest::newRow("row 3 col 4") << 3 << 4 << "mid.png" << 100 << 139;
    QTest::newRow("row 0 col 0") << 0 << 0 << "" << 100 << 199;
    QTest::newRow("row 3 col 2") << 3 << 2 << "" << 100 << 199;
}

void tst_framework::outputTableImages()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, image);
    QFETCH(int, left);
    QFETCH(int, right);
    CMyDelegate delegate;
    delegate.m_nLastRow = 5;
    delegate.m_oImagePath = "mid.png";
    QRect rect(QPoint(100, 0), QPoint(199, 19));
    QCOMPARE(delegate.oImageFor(row, column, &rect), image);
    QCOMPARE(rect.left(), left);
    QCOMPARE(rect.right(), right);
}

void tst_framework::stateDelegate()
{
    QStandardItemModel model(3, 1);
    model.setData(model.index(0, 0), "CUSTOM", 99);
    model.setData(model.index(1, 0), "CUSTOM", 99);
    model.setData(model.index(2, 0), "CUSTOM", 99);
    StateOfDeviceMyDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 20);
    option.state = QStyle::State_HasFocus | QStyle::State_Enabled;
    const QStyleOptionViewItem row0 = delegate.oAdjustedOption(option, model.index(0, 0));
    QVERIFY(!(row0.state & QStyle::State_HasFocus));
    QCOMPARE(row0.rect.left(), (299 + 51) / 2 - 145);
    QCOMPARE(row0.rect.right(), row0.rect.left() + 139);
    const QStyleOptionViewItem row1 = delegate.oAdjustedOption(option, model.index(1, 0));
    QCOMPARE(row1.rect.left(), (299 + 51) / 2 - 110);
    QCOMPARE(row1.decorationPosition, QStyleOptionViewItem::Right);
    QCOMPARE(row1.decorationSize, QSize(70, 20));
    const QStyleOptionViewItem row2 = delegate.oAdjustedOption(option, model.index(2, 0));
    QCOMPARE(row2.rect, option.rect);
    QVERIFY(!(row2.state & QStyle::State_HasFocus));
    model.setData(model.index(0, 0), "OTHER", 99);
    QCOMPARE(delegate.oAdjustedOption(option, model.index(0, 0)).rect, option.rect);
    QImage image(300, 60, QImage::Format_ARGB32);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
}

// The progress dialog: its Cancel button and Escape both ask once, the dialog stays shown until
// the window closes it, and a new start forgets the cancel.
void tst_framework::progressDialogCancels()
{
    CorvelSensorPlugin::Core::IoLinkProgressDialog dialog(nullptr, QStringLiteral("updating..."));
    QSignalSpy asked(&dialog, &CorvelSensorPlugin::Core::IoLinkProgressDialog::cancelRequested);
    dialog.vStart(280);
    QCOMPARE(dialog.nMaximum(), 280);
    QCOMPARE(dialog.nValue(), 0);
    QVERIFY(!dialog.bCancelled());
    QVERIFY(dialog.cancelButton()->isVisible());
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QVERIFY(dialog.bCancelled());
    QCOMPARE(asked.count(), 1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(asked.count(), 1);
    QVERIFY(dialog.isVisible());

    dialog.vStart(760);
    QVERIFY(!dialog.bCancelled());
    QCOMPARE(dialog.nMaximum(), 760);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.bCancelled());
    QCOMPARE(asked.count(), 2);
    QVERIFY(dialog.isVisible());
}

// The progress dialog counts every step; its bar is redrawn only when the filled length has
// moved by a few pixels, and always at the start and the end. Steps beyond the bar are ignored.
void tst_framework::progressDialogSteps_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("more steps than pixels") << 1400;
    QTest::newRow("about one step a pixel") << 250;
    QTest::newRow("fewer steps than pixels") << 7;
}

void tst_framework::progressDialogSteps()
{
    QFETCH(int, length);
    CorvelSensorPlugin::Core::IoLinkProgressDialog dialog(nullptr, QStringLiteral("updating..."));
    dialog.vStart(length);
    auto* bar = dialog.findChild<QProgressBar*>();
    QVERIFY(bar);
    QSignalSpy redrawn(bar, &QProgressBar::valueChanged);
    const int width = bar->width();
    QVERIFY(width > 0);
    for (int value = 1; value <= length; ++value) {
        dialog.vSetValue(value);
        QCOMPARE(dialog.nValue(), value);
        // The drawn length is never more than a few pixels behind.
        const qint64 behind = qint64(value) * width / length - qint64(bar->value()) * width / length;
        QVERIFY2(behind >= 0 && behind < 5, qPrintable(QString::number(behind)));
    }
    QCOMPARE(bar->value(), length);
    QVERIFY2(redrawn.count() <= qMin(length, width / 5 + 2), qPrintable(QString::number(redrawn.count())));
    dialog.vSetValue(length + 1);
    QCOMPARE(dialog.nValue(), length);
    dialog.vSetMaximum(length / 2);
    QCOMPARE(dialog.nValue(), length / 2);
    QCOMPARE(bar->value(), length / 2);
    dialog.vStart(length);
    QCOMPARE(dialog.nValue(), 0);
    QCOMPARE(bar->value(), 0);
}
