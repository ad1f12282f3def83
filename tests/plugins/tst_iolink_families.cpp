#include "tst_iolink_families.h"

#include "TestFolder.h"

Morlix::SensorBasic TestIoLinkFamilies::sensor(const QString& family, const QString& model) const
{
    const auto map = m_poManager->oSensorMap();
    const auto it = map.find(family.toStdString());
    if (it != map.end()) {
        for (const Morlix::SensorBasic& entry : it->second) {
            if (entry.name() == model.toStdString())
                return entry;
        }
    }
    return Morlix::SensorBasic();
}

// The sensor's window opened as a double click in the device tree opens it.
FamilyWindow TestIoLinkFamilies::open(const QString& family, const QString& model)
{
    FamilyWindow opened;
    const QList<Morlix::MdiSubWindow*> before = m_poArea->findChildren<Morlix::MdiSubWindow*>();
    opened.instance = m_poManager->poCreateInstance(family, sensor(family, model));
    for (Morlix::MdiSubWindow* sub : m_poArea->findChildren<Morlix::MdiSubWindow*>()) {
        if (!before.contains(sub))
            opened.window = qobject_cast<QMainWindow*>(sub->widget());
    }
    return opened;
}

// The program's side of a window's port choice: a channel opened on the chosen port (the
// window's last one closed first) and closed when the window gives it up.
void TestIoLinkFamilies::vServeChannels(const FamilyWindow& family, Bench& bench, QObject* context)
{
    QObject::connect(family.instance, &Morlix::PluginInterface::vRegisterConnection, context,
                     [&bench](Morlix::PortSettings settings, Morlix::CommunicationInterface** channel,
                              Morlix::PluginInterface*) {
                         bench.channel.reset();
                         auto created = std::make_unique<AppCore::Communication::CommunicationThread>();
                         created->vSetPortSettings(settings);
                         if (!created->bOpenConnection()) {
                             *channel = nullptr;
                             return;
                         }
                         *channel = created.get();
                         bench.channel = std::move(created);
                     });
    QObject::connect(family.instance, &Morlix::PluginInterface::vUnregisterConnection, context,
                     [&bench](Morlix::PluginInterface*) { bench.channel.reset(); });
}

// Picks the simulator's port, answers the direction dialog with `button` (and confirms
// "PC -> Sensor"), and waits until the connect has settled.
void TestIoLinkFamilies::vConnect(const FamilyWindow& family, PromptScript& prompts, const QString& button)
{
    prompts.answerDialog(QStringLiteral("connectionSwitchingDialog"), button);
    if (button == QLatin1String("pcToSensor"))
        prompts.answerButton(QMessageBox::Ok);  // the sensor's settings will be overwritten
    family.vPickPort(2);
    Bench::bRunUntil(bSettled, 60000);
}

// ---- The user's hands: clicks at their place, the real dialogs, closing through the
// ---- sub-window, what the plots draw.
// The MDI area on the screen, as the program shows it.
// The area's view as the program's Window menu sets it: tabbed (its default, closable tabs)
// or cascaded sub-windows.
void TestIoLinkFamilies::vSetView(QMdiArea::ViewMode mode)
{
    m_poArea->setViewMode(mode);
    if (mode == QMdiArea::TabbedView) {
        m_poArea->setTabsMovable(true);
        m_poArea->setTabsClosable(true);
    }
}

void TestIoLinkFamilies::vViewRows()
{
    QTest::addColumn<QMdiArea::ViewMode>("view");
    RowShard shard;
    if (shard.bTakes())
        QTest::newRow("cascaded") << QMdiArea::SubWindowView;
    if (shard.bTakes())
        QTest::newRow("tabbed") << QMdiArea::TabbedView;
}

bool TestIoLinkFamilies::bShowArea()
{
    m_poArea->resize(1400, 900);
    m_poArea->show();
    return QTest::qWaitForWindowExposed(m_poArea.get());
}

// A family window shown in its sub-window.
FamilyWindow TestIoLinkFamilies::shown(const QString& family, const QString& model)
{
    const FamilyWindow opened = open(family, model);
    if (QMdiSubWindow* sub = SubWindowClose::poSubWindow(opened.window)) {
        sub->move(0, 0);
        sub->show();
    }
    return opened;
}

// The family's simulated device started and the window connected "Sensor -> PC" on it;
// whether it is online.
bool TestIoLinkFamilies::bConnectedOn(const FamilyWindow& window, const QString& device, Bench& bench, PromptScript& prompts,
                                      QObject* context)
{
    if (!window.window
        || !bench.process.bStart(QStringLiteral("kalvio-sim-iolink"),
                                 simArguments(device, SimProcess::oDeviceFile(deviceFile(device)))))
        return false;
    vServeChannels(window, bench, context);
    window.instance->vAvailablePortsUpdated(QStringList{bench.process.oFirstLine()});
    vConnect(window, prompts, QStringLiteral("sensorToPc"));
    return !window.isOffline();
}

// The family window shown and connected on its simulated device; null window when that failed.
FamilyWindow TestIoLinkFamilies::connected(const QString& family, const QString& model, const QString& device, Bench& bench,
                                           PromptScript& prompts, QObject* context)
{
    const FamilyWindow window = shown(family, model);
    return bConnectedOn(window, device, bench, prompts, context) ? window : FamilyWindow();
}

// Every prompt answered as a user who wants the work done: "Yes" where it is offered, else
// "OK"; "No" to a text containing `refused` (when given). The texts asked go to `asked`.
void TestIoLinkFamilies::vAnswerYes(QStringList* asked, const QString& refused)
{
    Utils::Prompt::setHandler([asked, refused](const Utils::Prompt::Request& request) {
        *asked << request.text;
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = !refused.isEmpty() && request.text.contains(refused) ? QMessageBox::No
                        : request.buttons.testFlag(QMessageBox::Yes)        ? QMessageBox::Yes
                                                                            : QMessageBox::Ok;
        return answer;
    });
}

void TestIoLinkFamilies::vFamilyRows()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("sweepChart");
    RowShard shard;
    for (const FamilyRow& row : familyRows())
        if (shard.bTakes())
            QTest::newRow(qPrintable(row.name)) << row.family << row.model << row.device << row.sweepChart();
}

// The action clicked at its place shows a file dialog through the prompt service: to save
// (a single file), or to open (one or several).
bool TestIoLinkFamilies::bClickShowsFileDialog(QAction* action, const PromptScript& prompts)
{
    const int asked = prompts.requests.size();
    if (!ScreenClick::bClickAction(action)
        || !Bench::bRunUntil([&]() { return prompts.requests.size() > asked; }, 5000))
        return false;
    const Kind kind = prompts.requests.at(asked).kind;
    return action->objectName().contains(QLatin1String("Save")) ? kind == Kind::SaveFile
                                                                 : kind == Kind::OpenFile || kind == Kind::OpenFiles;
}

// Open and Save, each clicked where it is enabled (offline, or connected where the family
// has them only then); those clicked are taken from `left`.
QStringList TestIoLinkFamilies::oFileActionsShowDialogs(const FamilyWindow& window, const PromptScript& prompts,
                                                       QStringList* left)
{
    QStringList failed;
    for (const QString& name : QStringList(*left)) {
        QAction* action = window.action(qPrintable(name));
        if (!action || !action->isVisible() || !action->isEnabled())
            continue;
        left->removeAll(name);
        if (!bClickShowsFileDialog(action, prompts))
            failed << name;
    }
    return failed;
}

// The read of every parameter clicked at its place, and the window's close button clicked
// once the master has taken two of its read requests, the question answered with `answer`.
// `from`: the master's log line before the read; `readsAtClose`: its read requests when the
// close was clicked (-1: never). The text of the question asked (empty: none).
QString TestIoLinkFamilies::oCloseDuringRead(const FamilyWindow& window, Bench& bench, PromptScript& prompts,
                                             QMessageBox::StandardButton answer, int* from, int* readsAtClose)
{
    QObject context;
    QAction* read = window.action("actionRead");
    if (read->isCheckable() && read->isChecked())
        read->setChecked(false);  // a read mode the window shows as checked: the click reads
    *from = bench.nFramesReceived();
    *readsAtClose = -1;
    const int asked = prompts.requests.size();
    prompts.answerButton(answer);
    const int start = *from;
    QWidget* closed = window.window;
    vWhen(&context, [&bench, start]() { return readRequests(bench, start) >= 2; }, [&bench, start, readsAtClose, closed]() {
        *readsAtClose = readRequests(bench, start);
        SubWindowClose::bClick(closed);
    });
    ScreenClick::bClickAction(read);
    Bench::bRunUntil([&]() { return *readsAtClose >= 0; }, 30000);
    return prompts.requests.size() > asked ? prompts.requests.at(asked).text : QString();
}

bool TestIoLinkFamilies::bConnectedIn(InLanguage* rig, const QString& family, const QString& model, const QString& device,
                                      const QString& language)
{
    rig->language.vSwitch(language);
    if (!bShowArea())
        return false;
    rig->window = connected(family, model, device, rig->bench, rig->prompts, &rig->context);
    return rig->window.window != nullptr;
}

void TestIoLinkFamilies::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
    Morlix::Globals::vSetPresentationMode(false);
    m_poFolder = poTestFolder();
    QVERIFY(m_poFolder->isValid());
    const QString bin = qEnvironmentVariable("KALVIO_BIN_DIR");
    for (const QString& family : kFamilies) {
        const QString file = bin + QLatin1Char('/') + family + QStringLiteral(".so");
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QVERIFY(QFile::link(file, m_poFolder->filePath(family + QStringLiteral(".so"))));
    }
    m_poArea.reset(new QMdiArea);
    m_poManager.reset(new Morlix::PluginManager);
    m_poManager->vSetMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons) {
        qWarning() << "Unexpected plug-in message" << title << text;
        return QMessageBox::Ok;
    });
    m_poManager->vSetPluginsSpace(m_poArea.get());
    m_poManager->vSetPluginsPaths(QStringList{m_poFolder->path()});
    const auto map = m_poManager->oSensorMap();
    for (const QString& family : kFamilies)
        QVERIFY2(map.count(family.toStdString()), qPrintable(family));
}

void TestIoLinkFamilies::cleanup()
{
    qDeleteAll(m_poArea->findChildren<Morlix::MdiSubWindow*>());
    m_poArea->hide();
    vSetView(QMdiArea::SubWindowView);
}

void TestIoLinkFamilies::cleanupTestCase()
{
    // The windows go before the manager unloads the plug-in code.
    cleanup();
    m_poManager.reset();
    m_poArea.reset();
}

// Every IO-Link family of the program folder has its row, and only those.
void TestIoLinkFamilies::everyFamilyHasItsRow()
{
    QStringList rows;
    for (const FamilyRow& row : familyRows())
        rows << row.family;
    rows.removeDuplicates();  // a family of several models may have a row for each
    rows.sort();
    QStringList families = kFamilies;
    families.sort();
    QCOMPARE(rows, families);
}

// The form's "Calibration protocol" button is shown only by the family that gives it a page.
void TestIoLinkFamilies::calibrationProtocolOnlyWhereItActs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    RowShard shard;
    for (const FamilyRow& row : familyRows())
        if (shard.bTakes())
            QTest::newRow(qPrintable(row.name)) << row.family << row.model;
}

void TestIoLinkFamilies::calibrationProtocolOnlyWhereItActs()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    const FamilyWindow window = open(family, model);
    QVERIFY(window.window);
    // The window's tool bars as they show it: the button of a visible action.
    bool shown = false;
    for (QToolBar* bar : window.window->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->objectName() == QLatin1String("actionPDF") || action->toolTip() == QLatin1String("Calibration protocol"))
                shown = shown || action->isVisible();
        }
    }
    QCOMPARE(shown, family == QLatin1String("IoLinkEskarfamily"));
}

// Each family's tree as its user works it, through the real editors against the family's
// simulated device: a number typed at once and key by key is written once; one beyond its
// limits is refused with a message naming them and sends nothing; a tag takes "Line A 7" as
// those bytes; an entry picked from a list is written.
void TestIoLinkFamilies::userPathOnItsDevice_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("writeAction");
    QTest::addColumn<QStringList>("number");  // id, typed, frame
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("list");  // id, entry, frame
    RowShard shard;
    for (const UserRow& user : userRows()) {
        if (!shard.bTakes())
            continue;
        const FamilyRow* family = poFamilyRow(user.name);
        QVERIFY2(family, qPrintable(user.name));
        QTest::newRow(qPrintable(user.name))
            << family->family << family->model << family->device << family->writeAction()
            << QStringList{user.numberId, user.number, user.numberFrame} << user.tag
            << QStringList{user.list, user.entry, user.listFrame};
    }
}

void TestIoLinkFamilies::userPathOnItsDevice()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(bool, writeAction);
    QFETCH(QStringList, number);
    QFETCH(QString, tag);
    QFETCH(QStringList, list);
    PromptScript prompts;
    QObject context;
    const FamilyWindow shown = open(family, model);
    QVERIFY(shown.window);
    m_poArea->resize(1400, 900);
    m_poArea->show();
    shown.window->parentWidget()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_poArea.get()));
    Bench bench;
    QVERIFY(bench.process.bStart(QStringLiteral("kalvio-sim-iolink"),
                                 simArguments(device, SimProcess::oDeviceFile(deviceFile(device)))));
    vServeChannels(shown, bench, &context);
    shown.instance->vAvailablePortsUpdated(QStringList{bench.process.oFirstLine()});
    vConnect(shown, prompts, QStringLiteral("sensorToPc"));
    QVERIFY2(!shown.isOffline(), qPrintable(messages(prompts).join(QLatin1String(" | "))));
    shown.vWriteMode();
    TreeHands hands = TreeHands::of(shown.window);
    const auto written = [&](int from, const QString& frame) {
        if (writeAction)
            shown.vTrigger("actionWritePermanent");
        return bench.bRunUntil([&]() { return bench.writes().mid(from).contains(frame); }, 15000);
    };

    const QString numberId = number.value(0);
    QVariant before;  // what the device holds, before the user types
    if (!numberId.isEmpty()) {
        // Beyond the limits: refused with a message naming them; the tree keeps its value.
        QtProperty* property = shown.property(numberId);
        QVERIFY(property);
        const QString beyond = beyondLimits(property);
        before = shown.value(numberId);
        const int sinceBeyond = bench.writes().size();
        QVERIFY2(hands.type(numberId, beyond), qPrintable(hands.problem()));
        QVERIFY(bench.bRunUntil([&]() { return !messages(prompts).isEmpty(); }, 5000));
        QCOMPARE(messages(prompts).size(), 1);
        const QString said = messages(prompts).first();
        QVERIFY2(said.contains(beyond) && said.contains(property->propertyName()), qPrintable(said));
        QVERIFY2(said.contains(QRegularExpression(QStringLiteral("from -?\\d[\\d.,]* to \\d"))), qPrintable(said));
        QCOMPARE(shown.value(numberId), before);
        prompts.requests.clear();

        // Typed at once: written once, and nothing of the number refused before.
        const int from = bench.writes().size();
        QVERIFY2(hands.type(numberId, number.at(1)), qPrintable(hands.problem()));
        QVERIFY2(written(from, number.at(2)), qPrintable(bench.writes().mid(from).join(" | ")));
        QCOMPARE(sameAddress(bench.writes().mid(sinceBeyond), number.at(2)), QStringList{number.at(2)});
    }

    if (!tag.isEmpty()) {
        // Any text: "Line A 7" reaches the device as those bytes.
        const int from = bench.writes().size();
        QVERIFY2(hands.type(tag, QStringLiteral("Line A 7")), qPrintable(hands.problem()));
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().mid(from).join(" | ").contains("4C 69 6E 65 20 41 20 37"); },
                                 15000),
                 qPrintable(bench.writes().mid(from).join(" | ")));
        QCOMPARE(shown.value(tag).toString(), QStringLiteral("Line A 7"));
    }

    if (!list.value(0).isEmpty()) {
        // An entry picked from its list with the mouse is written.
        QString entry = list.at(1);
        if (entry.isEmpty()) {
            const FamilyRow& row = *std::find_if(familyRows().begin(), familyRows().end(),
                                                 [&family](const FamilyRow& r) { return r.family == family; });
            auto* enums = qobject_cast<QtEnumPropertyManager*>(shown.property(list.at(0))->propertyManager());
            QVERIFY(enums);
            entry = enums->enumNames(shown.property(list.at(0))).value(row.value.toInt());
        }
        const int from = bench.writes().size();
        QVERIFY2(hands.pick(list.at(0), entry), qPrintable(hands.problem()));
        QVERIFY2(written(from, list.at(2)), qPrintable(bench.writes().mid(from).join(" | ")));
        QCOMPARE(shown.property(list.at(0))->valueText(), entry);
    }

    if (!numberId.isEmpty()) {
        // Typed key by key, slower than the window's send delay: written once, as typed (a
        // record family's record holds the choice made before as well).
        const QString frame = sameAddress({list.value(2)}, number.at(2)).isEmpty() ? number.at(2) : list.at(2);
        // The tree is set back behind the device's back: a record family's periodic re-read
        // of the device (its threshold timer) would show the device's value again while the
        // user types, and the typed value would then be no change. That re-read rests here.
        if (QTimer* reread = shown.window->findChild<QTimer*>(QStringLiteral("thresholdTimer")))
            reread->stop();
        QVERIFY(shown.bSetQuietly(numberId, before));
        const int from = bench.writes().size();
        QVERIFY2(hands.type(numberId, number.at(1), Utils::Platform::Pause::scaled(1500)), qPrintable(hands.problem()));
        QVERIFY2(written(from, frame), qPrintable(bench.writes().mid(from).join(" | ")));
        QCOMPARE(sameAddress(bench.writes().mid(from), frame), QStringList{frame});
    }
    QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    cleanup();
}

// A number typed into the tree, in the program's language, that its field cannot hold as
// typed: a decimal in a field of whole units is refused with a message naming the field and
// everything typed, and nothing goes to the device (Delvo2's distance, Vesto5Q's delay in
// milliseconds); where the family writes its numbers rounded (Adrel1, Irven) it is written
// rounded and the tree shows what was written. Either separator is the decimal mark, and
// numbers show without group separators (Iskel's counting period).
void TestIoLinkFamilies::numbersTypedAsTheFieldHoldsThem_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("frame");    // written; empty: refused, nothing written
    QTest::addColumn<QString>("address");  // a refused write's command and index bytes
    QTest::addColumn<QString>("shown");    // the row's text afterwards (a refusal: as before)
    struct Typed
    {
        const char* name;
        const char* row;  // of familyRows()
        const char* language;
        const char* id;
        const char* typed;
        const char* frame;
        const char* address;
        const char* shown;
    };
    const Typed rows[] = {
        {"Delvo2 13.8 mm", "Delvo2", "en", "HysteresisA1", "13.8", "", "24 44 00", ""},
        {"Delvo2 13,8 mm in German", "Delvo2", "de", "HysteresisA1", "13,8", "", "24 44 00", ""},
        {"Adrel1 13.8 rounded", "Adrel1", "en", "SwitchingThresholdA1", "13.8", "07 24 B1 04 00 00 0E", "", "14"},
        {"Irven 13.8 mm rounded", "Irven", "en", "HysteresisA1", "13.8", "07 24 0A 12 00 00 0E", "", "14"},
        {"Irven 13.8 mm rounded in German", "Irven", "de", "HysteresisA1", "13.8", "07 24 0A 12 00 00 0E", "", "14"},
        {"Vesto5Q 149.5 ms", "Vesto5Q", "en", "OffDelay1", "149.5", "", "24 47 00", ""},
        {"Iskel 2500 ms", "Iskel", "en", "CounterPeriod", "2500", "09 24 72 02 00 00 00 09 C4", "", "2500"},
        {"Iskel 2500 ms in German", "Iskel", "de", "CounterPeriod", "2500", "09 24 72 02 00 00 00 09 C4", "", "2500"},
    };
    RowShard shard;
    for (const Typed& typed : rows) {
        if (!shard.bTakes())
            continue;
        const FamilyRow* family = poFamilyRow(QLatin1String(typed.row));
        QVERIFY2(family, typed.row);
        QTest::newRow(typed.name) << family->family << family->model << family->device
                                  << QString::fromLatin1(typed.language) << QString::fromLatin1(typed.id)
                                  << QString::fromLatin1(typed.typed) << QString::fromLatin1(typed.frame)
                                  << QString::fromLatin1(typed.address) << QString::fromLatin1(typed.shown);
    }
}

void TestIoLinkFamilies::numbersTypedAsTheFieldHoldsThem()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, frame);
    QFETCH(QString, address);
    QFETCH(QString, shown);
    InLanguage rig;
    QVERIFY2(bConnectedIn(&rig, family, model, device, language), qPrintable(messages(rig.prompts).join(" | ")));
    PromptScript& prompts = rig.prompts;
    Bench& bench = rig.bench;
    const FamilyWindow& window = rig.window;
    window.vWriteMode();
    prompts.requests.clear();
    TreeHands hands = TreeHands::of(window.window);
    QTreeWidgetItem* row = hands.row(id);
    QVERIFY2(row, qPrintable(id));
    const QString before = row->text(1);
    const int from = bench.writes().size();
    QVERIFY2(hands.type(id, typed), qPrintable(hands.problem()));
    if (!frame.isEmpty()) {
        QVERIFY2(bench.bRunUntil([&]() { return bench.writes().mid(from).contains(frame); }, 15000),
                 qPrintable(bench.writes().mid(from).join(" | ")));
        QCOMPARE(sameAddress(bench.writes().mid(from), frame), QStringList{frame});
        QVERIFY2(messages(prompts).isEmpty(), qPrintable(messages(prompts).join(" | ")));
    } else {
        QVERIFY(bench.bRunUntil([&]() { return !messages(prompts).isEmpty(); }, 5000));
        const QString said = messages(prompts).first();
        QString asTyped = typed;
        asTyped.replace(QRegularExpression(QStringLiteral("[.,]")), QString(QLocale().decimalPoint()));
        QVERIFY2(said.contains(asTyped) && said.contains(hands.property(id)->propertyName()), qPrintable(said));
        // Longer than the window's send delay: a write of the refused number would be out.
        (void)bench.bRunUntil([]() { return false; }, Utils::Platform::Pause::scaled(1500));
        for (const QString& written : bench.writes().mid(from))
            QVERIFY2(!written.mid(3).startsWith(address), qPrintable(written));
        QCOMPARE(messages(prompts).size(), 1);
    }
    QCOMPARE(hands.row(id)->text(1), shown.isEmpty() ? before : shown);
    QVERIFY(window.isOffline() == false);
    cleanup();
}

// The numbers beside the tree, in the process-data dock and the plots' value boxes, show the
// decimal mark of the program's language, as the tree's numbers do: in German every decimal
// value reads with a comma, in English with a point.
void TestIoLinkFamilies::numbersBesideTheTreeInTheLanguage_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("language");
    const char* const names[] = {"Eskar", "Casto", "Ubrin", "Vesto5Q"};
    RowShard shard;
    for (const char* name : names) {
        const FamilyRow* family = poFamilyRow(QLatin1String(name));
        QVERIFY2(family, name);
        for (const char* language : {"en", "de"}) {
            if (shard.bTakes())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(language))))
                    << family->family << family->model << family->device << QString::fromLatin1(language);
        }
    }
}

void TestIoLinkFamilies::numbersBesideTheTreeInTheLanguage()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QFETCH(QString, device);
    QFETCH(QString, language);
    InLanguage rig;
    QVERIFY2(bConnectedIn(&rig, family, model, device, language), qPrintable(messages(rig.prompts).join(" | ")));
    Bench& bench = rig.bench;
    const FamilyWindow& window = rig.window;
    auto* dock = window.window->findChild<QDockWidget*>(QStringLiteral("processdata"));
    QVERIFY(dock);
    QTreeWidget* rows = dock->findChild<QTreeWidget*>();
    QVERIFY(rows);
    static const QRegularExpression decimal(QStringLiteral("^\\s*-?\\d+([.,])\\d+\\s*$"));
    const QString mark(QLocale().decimalPoint());
    static const QRegularExpression inBox(QStringLiteral("\\d([.,])\\d"));
    const auto values = [rows]() {
        QStringList found;
        for (QTreeWidgetItemIterator it(rows); *it; ++it) {
            for (int column = 1; column < (*it)->columnCount(); ++column) {
                if (decimal.match((*it)->text(column)).hasMatch())
                    found << (*it)->text(column);
            }
        }
        return found;
    };
    QVERIFY2(bench.bRunUntil([&]() { return !values().isEmpty(); }, 15000), "no decimal value in the dock");
    for (const QString& value : values())
        QVERIFY2(decimal.match(value).captured(1) == mark, qPrintable(value));
    for (Utils::ValueMarkerBase* box : window.window->findChildren<Utils::ValueMarkerBase*>()) {
        for (auto it = inBox.globalMatch(box->oDisplayText()); it.hasNext();)
            QVERIFY2(it.next().captured(1) == mark, qPrintable(box->oDisplayText()));
    }
    cleanup();
}

// An editor open while the program changes its language follows its row: a button shows the
// row's new caption, a number the new decimal mark.
void TestIoLinkFamilies::openEditorFollowsItsRowInAnotherLanguage_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    const char* const rows[][4] = {{"Eskar", "TEACHBUTTON1", "Teach", "Einlernen"},
                                   {"Delvo2", "TEACHBUTTON1", "Teach", "Einlernen"},
                                   {"Irven", "TEACHBUTTON1", "Teach", "Einlernen"},
                                   {"Eskar", "Offset", "0.00", "0,00"}};
    RowShard shard;
    for (const auto& row : rows) {
        const FamilyRow* family = poFamilyRow(QLatin1String(row[0]));
        QVERIFY2(family, row[0]);
        if (shard.bTakes())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row[0]), QLatin1String(row[1]))))
                << family->family << family->model << QString::fromLatin1(row[1]) << QString::fromUtf8(row[2])
                << QString::fromUtf8(row[3]);
    }
}

void TestIoLinkFamilies::openEditorFollowsItsRowInAnotherLanguage()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QFETCH(QString, id);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QVERIFY(bShowArea());
    const FamilyWindow window = shown(family, model);
    QVERIFY(window.window);
    window.window->parentWidget()->showMaximized();
    TreeHands hands = TreeHands::of(window.window);
    QPointer<QWidget> editor = hands.open(id);
    QVERIFY2(editor, qPrintable(hands.problem()));
    const auto text = [&editor]() {
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(editor.data()))
            return spinBox->text();
        auto* button = editor ? editor->findChild<QAbstractButton*>() : nullptr;
        return button ? button->text() : QString();
    };
    QCOMPARE(text(), english);
    Language language;
    language.vSwitch(QStringLiteral("de"));
    QVERIFY2(editor && !editor->isHidden(), "the editor closed with the language switch");
    QCOMPARE(text(), german);
    language.vSwitch(QStringLiteral("en"));
    QCOMPARE(text(), english);
    cleanup();
}

// A yes/no row of a catalogue tree shows its check mark alone: no "False" or "Falsch" beside
// it, in the row or in its open check box.
void TestIoLinkFamilies::yesNoRowsShowNoText_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("language");
    const char* const rows[][2] = {{"Eskar", "en"}, {"Eskar", "de"}, {"Casto", "en"}, {"Delvo2", "de"},
                                   {"Irven", "en"}, {"Irven", "de"}, {"Pelda", "en"}, {"Casto", "de"}};
    RowShard shard;
    for (const auto& row : rows) {
        const FamilyRow* family = poFamilyRow(QLatin1String(row[0]));
        QVERIFY2(family, row[0]);
        if (shard.bTakes())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row[0]), QLatin1String(row[1]))))
                << family->family << family->model << QString::fromLatin1(row[1]);
    }
}

void TestIoLinkFamilies::yesNoRowsShowNoText()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QFETCH(QString, language);
    Language switched;
    switched.vSwitch(language);
    QVERIFY(bShowArea());
    const FamilyWindow window = shown(family, model);
    QVERIFY(window.window);
    window.window->parentWidget()->showMaximized();
    TreeHands hands = TreeHands::of(window.window);
    QStringList shown;
    QString first;
    QList<QtProperty*> pending = hands.browser()->properties();
    while (!pending.isEmpty()) {
        QtProperty* property = pending.takeFirst();
        pending << property->subProperties();
        QTreeWidgetItem* row = hands.row(property->propertyId());
        if (!qobject_cast<QtBoolPropertyManager*>(property->propertyManager()) || !row || row->isHidden())
            continue;
        if (first.isEmpty() && property->isEnabled())
            first = property->propertyId();
        if (!row->text(1).isEmpty())
            shown << property->propertyId() + QStringLiteral(": ") + row->text(1);
    }
    QVERIFY2(!first.isEmpty(), "no yes/no row the user edits");
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1String(" | "))));
    auto* box = qobject_cast<QCheckBox*>(hands.open(first));
    QVERIFY2(box, qPrintable(hands.problem()));
    QCOMPARE(box->text(), QString());
    cleanup();
}

QTEST_MAIN(TestIoLinkFamilies)
