// The roller sensor window's tree rules, the user's way (the tree's editors on a shown window,
// offline): the braking delay offers the braking mode, block forwarding locks the jam
// monitoring; a selection keeps the catalogue's read-only items and the locks; in read mode a
// selected parameter is locked and the write-mode icon blinks. The wiring pictures by model.
#include "SensorWindow.h"
#include "TornaSenderUi.h"
#include "TornaWriteModeBlink.h"
#include "PromptScript.h"
#include "TreeHands.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/widgets/HelpPageBox.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QLabel>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <memory>

using namespace CorvelSensorPlugin::Core;

namespace {

std::unique_ptr<SensorWindow> shownWindow()
{
    Morlix::SensorBasic sensor;
    sensor.setName("Torna roller sensor");
    auto window = std::make_unique<SensorWindow>(sensor);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// The info box's dock: 300 pixels high at least, as wide as its two tool bars in one row at
// least, and at least 550 pixels wide only where the window has the room.
void vInfoBoxSizes(SensorWindow* window)
{
    int bars = 0;
    for (QToolBar* bar : window->infoDock()->findChildren<QToolBar*>())
        bars += bar->sizeHint().width();
    QVERIFY(bars > 0);
    QCOMPARE(window->infoDock()->minimumHeight(), 300);
    QVERIFY2(window->infoDock()->minimumWidth() >= bars, qPrintable(QString::number(window->infoDock()->minimumWidth())));
    QVERIFY2(window->infoDock()->minimumWidth() < 550, qPrintable(QString::number(window->infoDock()->minimumWidth())));
}

// The texts an SVG picture writes.
QStringList svgTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll());
    QStringList texts;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("<text[^>]*>([^<]*)</text>")).globalMatch(svg);
    while (it.hasNext())
        texts << it.next().captured(1);
    return texts;
}

void select(SensorWindow* window, const QString& id)
{
    QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser;
    QtProperty* property = PropertyAccess(window).poProperty(id);
    browser->setCurrentItem(browser->items(property).value(0));
}

} // namespace

class TestTornaRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
    }

    // A new window without a kept layout: the file tool bar with the three docks' toggles, the
    // actions as icons, the wiring picture left of the help page with the first group's picture,
    // and the rows no sensor has shown yet hidden.
    void formAsBuilt()
    {
        QFile::remove(WindowStateFile::oFamilyPath(QStringLiteral("Tornafamily")));
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        auto* files = window->findChild<QToolBar*>(QStringLiteral("fileToolBar"));
        QVERIFY(files);
        QDockWidget* tree = window->data()->poPropertyDock;
        for (QDockWidget* dock : {tree, window->infoDock(), window->wiringDock()}) {
            QVERIFY2(files->actions().contains(dock->toggleViewAction()), qPrintable(dock->objectName()));
            QVERIFY2(!dock->toggleViewAction()->icon().isNull(), qPrintable(dock->objectName()));
        }
        QCOMPARE(window->infoDock()->windowTitle(), QStringLiteral("Infobox"));
        QCOMPARE(window->wiringDock()->windowTitle(), QStringLiteral("Connection Diagramm"));
        for (QDockWidget* dock : {window->infoDock(), window->wiringDock()})
            QVERIFY(!dock->toggleViewAction()->icon().pixmap(25, 25).isNull());
        QCOMPARE(window->toolButtonStyle(), Qt::ToolButtonIconOnly);
        for (const char* name : {"actionOpen_Settings", "actionSave_Settings", "actionDefaultSettings", "actionRead_Mode",
                                 "actionWrite_Mode", "actionOutput_1"})
            QVERIFY2(!window->poAction(name)->icon().isNull(), name);
        QCOMPARE(window->dockWidgetArea(tree), Qt::LeftDockWidgetArea);
        QCOMPARE(window->dockWidgetArea(window->wiringDock()), Qt::LeftDockWidgetArea);
        QCOMPARE(window->dockWidgetArea(window->infoDock()), Qt::RightDockWidgetArea);
        QCOMPARE(window->oWiringPicture(), QStringLiteral(":/torna/icons/wiring_1.svg"));
        auto* picture = qobject_cast<QLabel*>(window->wiringDock()->widget());
        QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
        for (const char* id : {"pin2ModeOutput", "pin4Mode", "pin2SensorLinking", "pin4SensorLinking", "breakingMode",
                               "potiFunction", "pinWakeOnBzPin"})
            QVERIFY2(!window->bIsPropertyVisible(QLatin1String(id)), id);
        QVERIFY(window->bIsPropertyVisible(QStringLiteral("pin4ModeOutput")));
    }

    // The dock layout a window leaves, in the family's file in the user's configuration folder,
    // is the next window's.
    void layoutKept()
    {
        const QString file = WindowStateFile::oFamilyPath(QStringLiteral("Tornafamily"));
        QFile::remove(file);
        QVERIFY(file.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                || file.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        {
            std::unique_ptr<SensorWindow> window = shownWindow();
            QVERIFY(window);
            window->addDockWidget(Qt::BottomDockWidgetArea, window->infoDock());
            window->wiringDock()->hide();
        }
        QVERIFY(QFileInfo(file).isFile());
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        QCOMPARE(window->dockWidgetArea(window->infoDock()), Qt::BottomDockWidgetArea);
        QVERIFY(window->wiringDock()->isHidden());
        QFile::remove(file);
    }

    // Steps typed ("id=text") or picked ("id:entry"), then the rows and values they leave:
    // "id+" shown, "id-" hidden, "id!" disabled, "id." enabled, "id=n" value n.
    void rules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("braking delay 3 shows braking mode") << QStringList{"brakingDelay=3"} << QStringList{"breakingMode+"};
        QTest::newRow("braking delay 0 hides it") << QStringList{"brakingDelay=3", "brakingDelay=0"}
                                                  << QStringList{"breakingMode-"};
        QTest::newRow("block forwarding zeroes and locks jam monitoring")
            << QStringList{"jamMonitoring=5", "blockForwarding:Block forwarding"}
            << QStringList{"jamMonitoring=0", "jamMonitoring!", "blockForwarding=1"};
        QTest::newRow("block forwarding off frees it")
            << QStringList{"jamMonitoring=5", "blockForwarding:Block forwarding", "blockForwarding:Off"}
            << QStringList{"jamMonitoring.", "jamMonitoring=0"};
        QTest::newRow("pin 2 output") << QStringList{"pin2Function:Jam"}
                                      << QStringList{"pin2Mode-", "pin2ModeOutput+", "pin2SensorLinking-"};
        QTest::newRow("pin 4 sensor linking") << QStringList{"pin4Function:Sensor linking"}
                                              << QStringList{"pin4Mode+", "pin4ModeOutput-", "pin4SensorLinking+"};
        QTest::newRow("pin 4 off") << QStringList{"pin4Function:Sensor linking", "pin4Function:Off"}
                                   << QStringList{"pin4Mode-", "pin4ModeOutput-", "pin4SensorLinking-"};
    }
    void rules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        for (const QString& step : steps) {
            TreeHands hands = TreeHands::of(window.get());
            const bool typed = step.contains(QLatin1Char('='));
            const QString id = step.section(typed ? QLatin1Char('=') : QLatin1Char(':'), 0, 0);
            const QString text = step.section(typed ? QLatin1Char('=') : QLatin1Char(':'), 1);
            QVERIFY2(typed ? hands.type(id, text) : hands.pick(id, text), qPrintable(hands.problem()));
        }
        const PropertyAccess tree(window.get());
        for (const QString& check : expected) {
            const QChar kind = check.contains(QLatin1Char('=')) ? QLatin1Char('=') : check.at(check.size() - 1);
            const QString id = check.section(QRegularExpression(QStringLiteral("[=+\\-!.]")), 0, 0);
            if (kind == QLatin1Char('='))
                QTRY_COMPARE(tree.nValue(id), check.section(QLatin1Char('='), 1).toInt());
            else if (kind == QLatin1Char('+') || kind == QLatin1Char('-'))
                QTRY_COMPARE(window->bIsPropertyVisible(id), kind == QLatin1Char('+'));
            else
                QTRY_COMPARE(tree.poProperty(id)->isEnabled(), kind == QLatin1Char('.'));
        }
        // Offline nothing is written, the change waits for the sensor.
        QVERIFY(window->bUnconfirmedEdit());
    }

    // The tree's values through their rules at once (values set by the window itself, whose
    // rules did not run): the rows follow, nothing waits to be written.
    void replayTree()
    {
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        const PropertyAccess tree(window.get());
        window->vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("brakingDelay")), 0);
        window->vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("pin2Function")), 2);
        window->vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("jamMonitoring")), 5);
        window->vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("blockForwarding")), 1);
        // Rows a new window hides, shown as a file or a sensor may leave them.
        window->vSetPropertyVisible(QStringLiteral("breakingMode"), true);
        window->vSetPropertyVisible(QStringLiteral("pin2ModeOutput"), true);
        QVERIFY(window->bIsPropertyVisible(QStringLiteral("breakingMode")));
        QVERIFY(window->bIsPropertyVisible(QStringLiteral("pin2ModeOutput")));
        QVERIFY(QMetaObject::invokeMethod(window.get(), "writeAllProperties"));
        QVERIFY(!window->bIsPropertyVisible(QStringLiteral("breakingMode")));
        QVERIFY(!window->bIsPropertyVisible(QStringLiteral("pin2ModeOutput")));
        QVERIFY(window->bIsPropertyVisible(QStringLiteral("pin2Mode")));
        QVERIFY(!tree.poProperty(QStringLiteral("jamMonitoring"))->isEnabled());
        QCOMPARE(tree.nValue(QStringLiteral("jamMonitoring")), 0);
        QVERIFY(!window->bUnconfirmedEdit());
    }

    // The progress window shows its text in the language chosen while it is up; the completion
    // text, once shown, stays.
    void senderUiRetranslated_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("german");
        QTest::newRow("writing") << true << QStringLiteral("schreiben...");
        QTest::newRow("connecting")
            << false
            << QStringLiteral("Verbindung zum Sensor wird aufgebaut. Bitte halten Sie den USB-Stick näher an den Sensor!");
    }
    void senderUiRetranslated()
    {
        QFETCH(bool, writing);
        QFETCH(QString, german);
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        TornaSenderUi* sender = window->senderUi();
        writing ? sender->vShowWriting() : sender->vShowConnecting();
        const QString english = sender->label()->text();
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&translator);
        const std::shared_ptr<void> restore(nullptr, [&translator](void*) { QCoreApplication::removeTranslator(&translator); });
        QTRY_COMPARE(sender->label()->text(), german);
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(sender->label()->text(), english);
        sender->vHideNow();
    }

    // The info box shows the selected parameter's page in the user's language (English where
    // there is none), the overview for an item without a page and for no selection.
    // The tool bar's texts follow the language: each of them in German once its catalogue is in.
    void toolBarRetranslated_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("german");
        QTest::newRow("save") << "actionSave_Settings" << QStringLiteral("Einstellungen speichern");
        QTest::newRow("open") << "actionOpen_Settings" << QStringLiteral("Einstellungen öffnen");
        QTest::newRow("read mode") << "actionRead_Mode" << QStringLiteral("Lesemodus");
        QTest::newRow("signal strength") << "actionOutput_1" << QStringLiteral("Signalstärke");
    }
    void toolBarRetranslated()
    {
        QFETCH(QString, action);
        QFETCH(QString, german);
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        auto* entry = window->findChild<QAction*>(action);
        QVERIFY(entry);
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&translator);
        const std::shared_ptr<void> restore(nullptr, [&translator](void*) { QCoreApplication::removeTranslator(&translator); });
        QTRY_COMPARE(entry->text(), german);
    }

    void helpPages_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << QByteArray("de") << "pin2Function" << "pin2Function_de" << "Was Pin 2 tut";
        QTest::newRow("English") << QByteArray("en") << "pin2Function" << "pin2Function_en" << "What pin 2 does";
        QTest::newRow("French falls back to English") << QByteArray("fr") << "jamMonitoring" << "jamMonitoring_en"
                                                     << "reported as a jam";
        QTest::newRow("a category: the overview") << QByteArray("de") << "Delays" << "default_de" << "Förderrollensensor";
        QTest::newRow("no selection: the overview") << QByteArray("en") << "" << "default_en" << "Conveyor-roller sensor";
    }
    void helpPages()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, id);
        QFETCH(QString, page);
        QFETCH(QString, text);
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        Morlix::Globals::setLanguage(language.toStdString());
        const std::shared_ptr<void> restore(nullptr, [](void*) { Morlix::Globals::setLanguage("en"); });
        QVERIFY(window->infoDock()->isVisibleTo(window.get()));
        if (!id.isEmpty()) {
            select(window.get(), QStringLiteral("jamMonitoring"));
            select(window.get(), id);
        } else {
            select(window.get(), QStringLiteral("pin2Function"));
            window->data()->poPropertyBrowser->setCurrentItem(nullptr);
        }
        QCOMPARE(window->infoBox()->oShownPage(), QStringLiteral(":/icons/HTMLfiles/%1.htm").arg(page));
        QVERIFY2(window->infoBox()->toPlainText().contains(text), qPrintable(window->infoBox()->toPlainText()));
        // With a folder given, a picture of the window for a look by eye.
        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            window->resize(1100, 650);
            QVERIFY(window->grab().save(shots + QStringLiteral("/torna-help-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))));
        }
    }

    // A language change shows the selected parameter's page in the new language; the docks keep
    // their smallest sizes.
    void helpPageFollowsLanguage()
    {
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        select(window.get(), QStringLiteral("loadingDelay"));
        QCOMPARE(window->infoBox()->oShownPage(), QStringLiteral(":/icons/HTMLfiles/loadingDelay_en.htm"));
        Morlix::Globals::setLanguage("de");
        const std::shared_ptr<void> restore(nullptr, [](void*) { Morlix::Globals::setLanguage("en"); });
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window.get(), &change);
        QCOMPARE(window->infoBox()->oShownPage(), QStringLiteral(":/icons/HTMLfiles/loadingDelay_de.htm"));
        vInfoBoxSizes(window.get());
        QCOMPARE(window->wiringDock()->minimumSize(), QSize(156, 105));
    }

    // Beside the detected-devices dock (a window of 899 pixels) the info box gives way to the
    // parameter tree, down to its tool bars in one row, and fills its 550 pixels again in a
    // window with the room.
    void infoBoxGivesWay()
    {
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        vInfoBoxSizes(window.get());
        window->resize(899, 700);
        QTRY_VERIFY(window->width() <= 899);
        QVERIFY(window->data()->poPropertyDock->width() >= 400);
        for (QToolBar* bar : window->infoDock()->findChildren<QToolBar*>()) {
            QVERIFY2(bar->width() >= bar->sizeHint().width(), qPrintable(bar->objectName()));
            const QList<QToolButton*> extension = bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY(extension.isEmpty() || !extension.first()->isVisible());
        }
        window->resize(1400, 700);
        QTRY_VERIFY(window->infoDock()->width() >= 550);
    }

    // While the interconnected valves are shown, the valve wiring and the output function show
    // the wiring's page; hidden, they show their own.
    void valvePages()
    {
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        TreeHands hands = TreeHands::of(window.get());
        QVERIFY2(hands.pick(QStringLiteral("VentilExpalin"), QStringLiteral("Two valves")), qPrintable(hands.problem()));
        QCOMPARE(window->infoBox()->oShownPage(), QStringLiteral(":/icons/HTMLfiles/VentilExplainOrderNrNC2_en.htm"));
        QVERIFY2(hands.pick(QStringLiteral("NONCoutput"), QStringLiteral("Normally closed")), qPrintable(hands.problem()));
        QCOMPARE(window->infoBox()->oShownPage(), QStringLiteral(":/icons/HTMLfiles/VentilExplainNO2_en.htm"));
        window->vSetPropertyVisible(QStringLiteral("withInterconnectedValves"), false);
        select(window.get(), QStringLiteral("pin2Function"));
        select(window.get(), QStringLiteral("NONCoutput"));
        QCOMPARE(window->infoBox()->oShownPage(), QStringLiteral(":/icons/HTMLfiles/NONCoutput_en.htm"));
    }

    // The digital entry's info box has its tool bars; "Save as PDF" writes the page shown.
    void pageAsPdf()
    {
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        select(window.get(), QStringLiteral("brakingDelay"));
        QTemporaryDir folder;
        PromptScript prompts;
        prompts.answerFile(folder.filePath(QStringLiteral("braking")));
        QAction* save = window->infoDock()->findChild<QAction*>(QStringLiteral("actionSavePdf"));
        QVERIFY(save);
        QVERIFY(window->infoDock()->findChild<QToolBar*>(QStringLiteral("formatToolbar")));
        save->trigger();
        QFile file(folder.filePath(QStringLiteral("braking.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
    }

    // The family's nine model numbers in three wiring pictures.
    void wiringPictures_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("picture");
        QTest::newRow("below") << "4709" << QString();
        QTest::newRow("first") << "4710" << ":/torna/icons/wiring_1.svg";
        QTest::newRow("third") << "4712" << ":/torna/icons/wiring_1.svg";
        QTest::newRow("fourth") << "4713" << ":/torna/icons/wiring_2.svg";
        QTest::newRow("last") << "4718" << ":/torna/icons/wiring_3.svg";
        QTest::newRow("above") << "4719" << QString();
        QTest::newRow("no number") << "47x1" << QString();
    }
    void wiringPictures()
    {
        QFETCH(QString, model);
        QFETCH(QString, picture);
        QCOMPARE(SensorWindow::oWiringPictureFor(model), picture);
        if (!picture.isEmpty())
            QVERIFY(QFile::exists(picture));
    }

    // Each wiring picture has a German copy whose texts carry none of the English words.
    void wiringPicturesGerman_data()
    {
        QTest::addColumn<QString>("picture");
        for (const char* model : {"4710", "4713", "4718"})
            QTest::newRow(model) << SensorWindow::oWiringPictureFor(QLatin1String(model));
    }
    void wiringPicturesGerman()
    {
        QFETCH(QString, picture);
        const QString german = SensorWindow::oWiringPictureIn(picture, QStringLiteral("de"));
        QVERIFY2(german != picture, qPrintable(german));
        QCOMPARE(SensorWindow::oWiringPictureIn(picture, QStringLiteral("fr")), picture);
        const QStringList englishWords = svgTexts(picture).filter(QRegularExpression(QStringLiteral("Linking|pins|Output")));
        QVERIFY(!englishWords.isEmpty());
        const QStringList texts = svgTexts(german);
        QCOMPARE(texts.size(), svgTexts(picture).size());
        for (const char* word : {"Linking", "pins", "Output"})
            QVERIFY2(!texts.join(QLatin1Char(' ')).contains(QLatin1String(word)), qPrintable(texts.join(QLatin1String(" | "))));
        QVERIFY2(texts.contains(QStringLiteral("M12, 4-polig")), qPrintable(texts.join(QLatin1String(" | "))));
    }

    // The window switched to German shows the German wiring picture, and the English one again
    // once switched back.
    void wiringPictureFollowsLanguage()
    {
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        auto* label = qobject_cast<QLabel*>(window->wiringDock()->widget());
        QVERIFY(label);
        const QString english = window->oWiringPicture();
        const QImage shownEnglish = label->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shownEnglish, QIcon(english).pixmap(240, 140).toImage());
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        Morlix::Globals::setLanguage("de");
        QCoreApplication::installTranslator(&translator);
        const std::shared_ptr<void> restore(nullptr, [&translator](void*) {
            Morlix::Globals::setLanguage("en");
            QCoreApplication::removeTranslator(&translator);
        });
        QTRY_COMPARE(window->wiringDock()->windowTitle(), QStringLiteral("Anschlussbild"));
        const QImage german = QIcon(SensorWindow::oWiringPictureIn(english, QStringLiteral("de"))).pixmap(240, 140).toImage();
        QVERIFY(german != shownEnglish);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), german);
        QCOMPARE(window->oWiringPicture(), english);
        Morlix::Globals::setLanguage("en");
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(window->wiringDock()->windowTitle(), QStringLiteral("Connection Diagramm"));
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), QIcon(english).pixmap(240, 140).toImage());
    }

    // Selecting an item enables the tree again, but never the catalogue's read-only items or a
    // locked jam monitoring.
    void selectionKeepsReadOnly()
    {
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        const PropertyAccess tree(window.get());
        TreeHands hands = TreeHands::of(window.get());
        QVERIFY2(hands.type("jamMonitoring", "2"), qPrintable(hands.problem()));
        QVERIFY2(hands.pick("blockForwarding", "Block forwarding"), qPrintable(hands.problem()));
        for (const char* id : {"pinWakeOnBzPin", "ModelNumberReadOnly", "switchOnDelay", "jamMonitoring"}) {
            select(window.get(), QLatin1String(id));
            QVERIFY(!tree.poProperty("pinWakeOnBzPin")->isEnabled());
            QVERIFY(!tree.poProperty("ModelNumberReadOnly")->isEnabled());
            QVERIFY(!tree.poProperty("jamMonitoring")->isEnabled());
            QVERIFY(tree.poProperty("switchOnDelay")->isEnabled());
        }
    }

    // In read mode the selected parameter is locked and the write-mode icon blinks, ending plain.
    void readModeSelection()
    {
        std::unique_ptr<SensorWindow> window = shownWindow();
        QVERIFY(window);
        // Offline the window is in write mode.
        QVERIFY(window->poAction("actionWrite_Mode")->isChecked());
        window->poAction("actionRead_Mode")->setChecked(true);
        // A category locks nothing.
        select(window.get(), QStringLiteral("Delays"));
        QVERIFY(PropertyAccess(window.get()).poProperty("Delays")->isEnabled());
        // The icons the action shows, in their order (a slow machine may have shown more than
        // one of them by the time the selection is made).
        QList<bool> shown;
        TornaWriteModeBlink* blink = window->writeModeBlink();
        connect(window->poAction("actionWrite_Mode"), &QAction::changed, blink, [&shown, blink]() {
            if (shown.isEmpty() || shown.last() != blink->bRinged())
                shown << blink->bRinged();
        });
        select(window.get(), QStringLiteral("switchOnDelay"));
        QVERIFY(!PropertyAccess(window.get()).poProperty("switchOnDelay")->isEnabled());
        const QList<bool> blinked{true, false, true, false};
        QTRY_COMPARE(shown, blinked);
    }
};

QTEST_MAIN(TestTornaRules)
#include "tst_torna_rules.moc"
