// The Quenna, Ulvar16, Ulvar16Teach and Lirva windows offscreen (no simulated device yet): built
// with one plug-in's entry points, this program checks that plug-in: its exports as the program's
// plug-in manager reads them from the built file, and a window of its model opened through the
// entry point: size, port selector, the tree from the family's document (hidden rows, German
// texts with English fallback, combo boxes for listed texts, the plain editor for a text without
// a list), the centre of the window (Lirva's device picture), the rows chosen in the tree and the
// window-state file written on closing.
#include "PromptScript.h"
#include "RecordRows.h"
#include "morlix/Globals.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/recordwindow/RecordDocks.h"
#include "plugins/framework/recordwindow/RecordImageDecoder.h"
#include "plugins/framework/recordwindow/RecordImageWriter.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"

#include <QAction>
#include <QDockWidget>
#include <QComboBox>
#include <QLabel>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <memory>

using namespace CorvelSensorPlugin::Core;

// The program's compiled-in pictures, which the windows show (the program registers them at start).
static void vInitProgramIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

// What the four plug-ins' windows differ in.
struct Expected
{
    const char* pcModel;
    QStringList oListed;   // texts edited in a combo box of their items
    QStringList oHidden;   // rows hidden once the window is built
    bool bChart;
    int nCategories;       // rows of the process-data view the document lists
    int nProcessDockWidth; // the process-data dock's narrowest width
};

const Expected& expected()
{
    static const QMap<QString, Expected> table{
        {"IoLinkQuennafamily",
         {"QN 110", {"PinFunctionA2", "TeachMode", "Hysteresis"}, {"CalRegistry", "Hysteresis", "SwitchingPointSource", "Teach-in2"}, true, 8, 240}},
        {"IoLinkUlvar16family", {"UV 16-200", {"PinFunctionA2", "Hysteresis"}, {"CalRegistry"}, true, 9, 240}},
        {"IoLinkUlvar16Teachfamily",
         {"UV 16-T400", {"TeachMode", "Yelmo_TeachMode"}, {"CalRegistry", "SwitchingPointSource"}, true, 7, 240}},
        {"IoLinkLirvafamily",
         {"LV 30", {"PinFunctionA2", "EmittedLight", "TeachLocked"}, {"CalRegistry", "SwitchingPointSource", "TEACHBUTTON2"}, false, 8, 320}},
    };
    return *table.find(QString::fromLatin1(pcVarnholtKalvioPluginName()));
}

QString pluginName()
{
    return QString::fromLatin1(pcVarnholtKalvioPluginName());
}

} // namespace

class tst_quennagroup_window : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMdiArea> m_poArea;

    // A window of the family's model, opened as the program opens it.
    RecordSensorWindow* open(QMdiSubWindow*& sub)
    {
        const std::list<Morlix::SensorBasic> entries = [] {
            std::list<Morlix::SensorBasic> list;
            vSensorMap(&list);
            return list;
        }();
        Morlix::SensorBasic model;
        for (const Morlix::SensorBasic& entry : entries) {
            if (entry.name() == expected().pcModel)
                model = entry;
        }
        sub = m_poArea->addSubWindow(new QWidget);
        auto* instance = static_cast<SensorInterface*>(poGetInterfaceInstance(&model, sub));
        instance->setParent(sub);
        return qobject_cast<RecordSensorWindow*>(instance->poWindow());
    }

    // A window of the family's model with its switching point and the point's source.
    RecordSensorWindow* openWithPoint(QtProperty*& point, QtProperty*& source)
    {
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        point = window->poFindSubProperty(window->data()->poRootProperty, "SwitchingPoint");
        source = window->poFindSubProperty(window->data()->poRootProperty, "SwitchingPointSource");
        return window;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        vInitProgramIcons();
        Morlix::Globals::setLanguage("en");
        Morlix::Globals::vSetPresentationMode(false);
        m_poArea.reset(new QMdiArea);
    }
    void cleanup()
    {
        qDeleteAll(m_poArea->subWindowList());
        Morlix::Globals::setLanguage("en");
    }

    // The built plug-in as the program's plug-in manager loads it: its name, version and
    // communication type, and its catalogue's model.
    void pluginManagerLoadsIt()
    {
        const QString file = qEnvironmentVariable("KALVIO_BIN_DIR") + QLatin1Char('/') + pluginName() + QStringLiteral(".so");
        QLibrary library(file);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        using Text = const char* (*)();
        const auto name = reinterpret_cast<Text>(library.resolve("pcVarnholtKalvioPluginName"));
        const auto version = reinterpret_cast<Text>(library.resolve("pcPluginVersion"));
        const auto type = reinterpret_cast<Text>(library.resolve("pcCommunicationType"));
        QVERIFY(name && version && type && library.resolve("vInitialisePlugin"));
        QCOMPARE(QString::fromLatin1(name()), pluginName());
        QCOMPARE(QString::fromLatin1(version()), QStringLiteral("1.0.0"));
        QCOMPARE(QString::fromLatin1(type()), QStringLiteral("SERIAL"));

        QTemporaryDir folder;
        QVERIFY(QFile::link(file, folder.filePath(pluginName() + QStringLiteral(".so"))));
        Morlix::PluginManager manager;
        manager.vSetPluginsSpace(m_poArea.get());
        manager.vSetPluginsPaths(QStringList{folder.path()});
        const auto map = manager.oSensorMap();
        const auto found = map.find(pluginName().toStdString());
        QVERIFY(found != map.end());
        QCOMPARE(found->second.size(), size_t(1));
        QCOMPARE(QString::fromStdString(found->second.front().name()), QLatin1String(expected().pcModel));
    }

    // The window of a new interface object: at least 850 x 500 offline, "Offline" and a separator
    // in the port selector, its title from the catalogue name, the form of its family.
    void windowOpens()
    {
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        QVERIFY(window);
        QCOMPARE(sub->widget(), window);
        QVERIFY(window->width() >= 850);
        QVERIFY(window->height() >= 500);
        auto* ports = window->findChild<QComboBox*>(QStringLiteral("portSelection"));
        QCOMPARE(ports->itemText(0), QStringLiteral("Offline"));
        QCOMPARE(ports->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
        QCOMPARE(window->windowTitle(), QLatin1String(expected().pcModel) + QStringLiteral(" (Offline)"));
        QCOMPARE(window->form()->actionEnable_live_data->isVisible(), expected().bChart);
        QCOMPARE(window->family().oPluginName, pluginName());
        // The process-data dock on the right, headerless, at least the family's width.
        auto* dock = window->findChild<QDockWidget*>(QStringLiteral("processdata"));
        QVERIFY(dock);
        QCOMPARE(dock->minimumWidth(), expected().nProcessDockWidth);
        QCOMPARE(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        QVERIFY(window->poProcessDataItem(0)->treeWidget()->isHeaderHidden());
        QCOMPARE(window->form()->fileToolBar->actions().last(), dock->toggleViewAction());

        // The complete name the program hands over is kept; the title stays the catalogue name.
        auto* instance = sub->findChild<SensorInterface*>();
        QVERIFY(instance);
        const QString title = window->windowTitle();
        instance->vSetCompleteNameDescription(QStringLiteral("Sensor at the conveyor"));
        QCOMPARE(window->data()->oCompleteName, QStringLiteral("Sensor at the conveyor"));
        QCOMPARE(window->windowTitle(), title);
        // Presentation mode hides the property dock, and shows it again after.
        instance->vUpdate(true);
        QVERIFY(window->data()->poPropertyDock->isHidden());
        instance->vUpdate(false);
        QVERIFY(!window->data()->poPropertyDock->isHidden());
    }

    // The tree from the family's document: listed texts edit in combo boxes, the text without a
    // list in the plain editor, hidden rows hidden, categories of the process-data view there.
    void treeFromItsDocument()
    {
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        SensorWindowData* d = window->data();
        QVERIFY(window->addressMap().size() > 10);
        QCOMPARE(window->addressMap().value(QStringLiteral("SwitchingPoint")), QStringLiteral("1;3;1;7.0"));
        for (const QString& id : expected().oListed) {
            QVERIFY2(d->poItemDelegate->hasItems(id), qPrintable(id));
            QWidget parent;
            QtProperty* property = window->poFindSubProperty(d->poRootProperty, id.toStdString());
            QVERIFY2(property, qPrintable(id));
            std::unique_ptr<QWidget> editor(static_cast<QtAbstractEditorFactoryBase*>(d->poItemDelegate)->createEditor(property, &parent));
            QVERIFY2(qobject_cast<QComboBox*>(editor.get()), qPrintable(id));
        }
        // The device's texts the window never reads or writes cannot be typed into.
        for (const char* id : {"ProductName", "UserTag"}) {
            QtProperty* text = window->poFindSubProperty(d->poRootProperty, id);
            QVERIFY2(text && !text->isEnabled(), id);
            QCOMPARE(text->propertyManager(), d->poStringManager);
            QVERIFY(!d->poItemDelegate->hasItems(QLatin1String(id)));
        }
        for (const QString& id : expected().oHidden)
            QVERIFY2(!window->bIsPropertyVisible(id) && window->poFindSubProperty(d->poRootProperty, id.toStdString()), qPrintable(id));
        QVERIFY(window->bIsPropertyVisible(QStringLiteral("SwitchingPoint")));
        const auto categories = window->documentTree().get_child_optional("document.guiCategory.default");
        QVERIFY(categories);
        QCOMPARE(int(categories->size()), expected().nCategories);
        QVERIFY(window->documentTree().get_child_optional("document.treeGui.basic"));
    }

    // The mouse resting on a process-data row shows the row's status tip (the category ids in
    // text order, row by row) in the window's status bar.
    void processRowsShowTheirStatusTips()
    {
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        // Wide enough for the process data beside the chart, with room below its rows.
        m_poArea->resize(1800, 800);
        m_poArea->show();
        sub->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_poArea.get()));
        QStringList ids;
        for (const auto& category : *window->documentTree().get_child_optional("document.guiCategory.default"))
            ids << QString::fromStdString(category.second.get<std::string>("id"));
        ids.removeDuplicates();
        ids.sort();
        QTreeWidget* view = window->poProcessDataTree();
        QStatusBar* bar = window->statusBar();
        int shown = 0;
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = view->topLevelItem(row);
            QCOMPARE(item->statusTip(0), ids.value(row));
            if (item->isHidden())
                continue;
            // Away from the rows first, so that each row is entered anew.
            QTest::mouseMove(view->viewport(), QPoint(2, view->viewport()->height() - 2));
            QTest::mouseMove(view->viewport(), view->visualItemRect(item).center());
            QTRY_COMPARE(bar->currentMessage(), ids.value(row));
            ++shown;
        }
        QVERIFY(shown > 3);
        m_poArea->hide();
    }

    // The write action shows its picture on the tool bar, plain and marked (a change waiting for
    // the write), never the action's icon text.
    void writeActionShowsItsIcon()
    {
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        QAction* writing = window->form()->actionWriting;
        auto* button = qobject_cast<QToolButton*>(window->form()->sensorOperationsToolbar->widgetForAction(writing));
        QVERIFY(button);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        const QImage plain = button->icon().pixmap(QSize(22, 22)).toImage();
        QVERIFY(!plain.isNull());
        window->vMarkWriteMode();
        const QImage marked = button->icon().pixmap(QSize(22, 22)).toImage();
        QVERIFY(!marked.isNull());
        QVERIFY(marked != plain);
    }

    // German captions where the document has them, English where it has none; a language change
    // keeps the chosen position of a listed text.
    void germanAndLanguageChange()
    {
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        SensorWindowData* d = window->data();
        const QString listed = expected().oListed.first();
        QtProperty* property = window->poFindSubProperty(d->poRootProperty, listed.toStdString());
        const QStringList english = window->propertyItems().value(listed);
        window->vSetPropertyValueQuietly(property, english.at(1));
        QTreeWidget* view = window->poProcessDataTree();
        QStringList tips;
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            tips << view->topLevelItem(row)->statusTip(0);
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&translator);
        Morlix::Globals::setLanguage("de");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        QCoreApplication::removeTranslator(&translator);
        const QStringList german = window->propertyItems().value(listed);
        QVERIFY(german.at(1) != english.at(1));
        QCOMPARE(d->poEditStringManager->value(property), german.at(1));
        QCOMPARE(window->poFindSubProperty(d->poRootProperty, "SwitchingPoint")->propertyName(), QStringLiteral("Schaltpunkt"));
        // German captions and items as written, umlauts and all.
        const QMap<QString, QString> captions{{"UserTag", "Benutzerkennung"},
                                              {"DeviceInfo", "Geräteinformation"},
                                              {"WriteCounter", "Schreibzähler"},
                                              {"SwitchOffDelay", "Ausschaltverzögerung"}};
        for (auto it = captions.constBegin(); it != captions.constEnd(); ++it)
            QCOMPARE(window->poFindSubProperty(d->poRootProperty, it.key().toStdString())->propertyName(), it.value());
        QCOMPARE(d->poEnumManager->enumNames(window->poFindSubProperty(d->poRootProperty, "OutputLogic")),
                 (QStringList{"Schließer", "Öffner"}));
        QCOMPARE(d->poEnumManager->enumNames(window->poFindSubProperty(d->poRootProperty, "OperatingModeSpeedMode")).last(),
                 QStringLiteral("Hohe Auflösung"));
        // The process-data rows: German captions with the five blanks after them, the status tips
        // (the category ids in text order) kept, the starting states in German.
        QStringList rows;
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            const QString caption = view->topLevelItem(row)->text(0);
            QVERIFY2(caption.endsWith(QLatin1String("     ")) && !caption.trimmed().isEmpty(), qPrintable(caption));
            rows << caption.trimmed();
            QCOMPARE(view->topLevelItem(row)->statusTip(0), tips.value(row));
        }
        QStringList sorted = tips;
        sorted.sort();
        QCOMPARE(tips, sorted);
        QVERIFY2(rows.contains(QStringLiteral("Temperatur")), qPrintable(rows.join(QLatin1String(", "))));
        QVERIFY(window->poProcessDataItem(1)->text(1) == QLatin1String("Aus")
                || window->poProcessDataItem(1)->text(1) == QLatin1String("OK"));
        // Quenna's teach result in German.
        if (QtProperty* teach = window->poFindSubProperty(d->poRootProperty, "LastTeachState"))
            QCOMPARE(d->poStringManager->value(teach), QStringLiteral("Erfolgreich"));

        const QString shots = qEnvironmentVariable("KALVIO_SHOT_DIR");
        if (!shots.isEmpty()) {
            const QString family = pluginName().mid(6).chopped(6).toLower();
            QCoreApplication::installTranslator(&translator);
            QCoreApplication::sendEvent(window, &change);
            window->resize(1000, 600);
            m_poArea->resize(1100, 700);
            m_poArea->show();
            sub->showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(m_poArea.get()));
            QVERIFY(window->grab().save(shots + QStringLiteral("/quenna-%1-de.png").arg(family)));
            QCoreApplication::removeTranslator(&translator);
            Morlix::Globals::setLanguage("en");
            QCoreApplication::sendEvent(window, &change);
            window->resize(1000, 600);
            m_poArea->resize(1100, 700);
            m_poArea->show();
            sub->showMaximized();
            QTest::qWait(500);
            QVERIFY(window->grab().save(shots + QStringLiteral("/quenna-%1.png").arg(family)));
        }
    }

    // A window opened while German is set is German from the start: every listed text shows one
    // of its German items, Quenna's teach result "Erfolgreich". A settings file opened offline
    // keeps them German, and the teach result (a file knows none) shows "-".
    void germanFromTheStart()
    {
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations/KalvioSensors_de.qm")));
        QCoreApplication::installTranslator(&translator);
        Morlix::Globals::setLanguage("de");
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        SensorWindowData* d = window->data();
        auto english = [window, d]() {
            QStringList found;
            const QMap<QString, QStringList> items = window->propertyItems();
            for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
                QtProperty* property = window->poFindSubProperty(d->poRootProperty, it.key().toStdString());
                auto* manager = property ? qobject_cast<QtStringPropertyManager*>(property->propertyManager()) : nullptr;
                if (!manager || it.key() == QLatin1String("LastTeachState"))
                    continue;
                const QString text = manager->value(property);
                if (!text.isEmpty() && !it.value().contains(text))
                    found << it.key() + QLatin1String(": ") + text;
            }
            return found;
        };
        QtProperty* teach = window->poFindSubProperty(d->poRootProperty, "LastTeachState");
        const QStringList opened = english();
        const QString teachOpened = teach ? d->poStringManager->value(teach) : QString();

        PromptScript prompts;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Einstellungen.wts"));
        prompts.answerFile(path);
        window->form()->actionSave_Settings->trigger();
        prompts.answerButton(QMessageBox::Ok);
        const bool loaded = window->bOpenSettings(path);
        const QStringList afterLoad = english();
        const QString teachLoaded = teach ? d->poStringManager->value(teach) : QString();
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(opened, QStringList());
        if (teach)
            QCOMPARE(teachOpened, QStringLiteral("Erfolgreich"));
        QVERIFY(loaded);
        QCOMPARE(afterLoad, QStringList());
        if (teach)
            QCOMPARE(teachLoaded, QStringLiteral("-"));
    }

    // The switching point follows its source (editable unless taught; Ulvar16's model with the
    // fixed source: the source locked, the point editable), and the refresh leaves the value
    // handling as it found it.
    void switchingPointRefresh_data()
    {
        QTest::addColumn<bool>("handling");
        QTest::newRow("handling on") << true;
        QTest::newRow("handling off") << false;
    }
    void switchingPointRefresh()
    {
        QFETCH(bool, handling);
        QtProperty* point = nullptr;
        QtProperty* source = nullptr;
        RecordSensorWindow* window = openWithPoint(point, source);
        SensorWindowData* d = window->data();
        QVERIFY(point && source);
        window->enableTreeDataHandling(handling);
        window->vRefreshSwitchingPoint();
        QCOMPARE(window->isTreeDataHandling(), handling);
        const QString family = pluginName();
        if (family == QLatin1String("IoLinkUlvar16family")) {
            QVERIFY(point->isEnabled());
            QVERIFY(!source->isEnabled());
        } else if (family != QLatin1String("IoLinkLirvafamily")) {
            // The source's first item: the point is taught.
            QCOMPARE(d->poEditStringManager->value(source), window->propertyItems().value(QStringLiteral("SwitchingPointSource")).first());
            QVERIFY(!point->isEnabled());
            window->vSetPropertyValueQuietly(source, window->propertyItems().value(QStringLiteral("SwitchingPointSource")).value(1));
            window->enableTreeDataHandling(handling);
            window->vRefreshSwitchingPoint();
            QVERIFY(point->isEnabled());
            QCOMPARE(window->isTreeDataHandling(), handling);
        }
    }

    // Lirva's window shows the device's picture in its centre (from the group's resources); the
    // chart families show their chart there.
    void centreOfTheWindow()
    {
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        QWidget* centre = window->centralWidget();
        QVERIFY(centre);
        QCOMPARE(centre->objectName() == QLatin1String("devicePicture"), !expected().bChart);
        QCOMPARE(window->poChart() != nullptr, expected().bChart);
        if (expected().bChart)
            return;
        auto* label = centre->findChild<QLabel*>();
        QVERIFY(label);
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QPixmap(QStringLiteral(":/newPrefix/icons/LirvaUniv.jpg")).size());
        QVERIFY(picture.width() >= 200 && picture.height() >= 150);
    }

    // A row chosen for writing: Ulvar16 shows the switching point's editability anew (its model
    // with the fixed source locks the source again); the other families only re-enable every
    // editable row. A row chosen in reading mode refreshes nothing.
    void chosenRowRefreshesTheSwitchingPoint_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::newRow("writing") << false;
        QTest::newRow("reading") << true;
    }
    void chosenRowRefreshesTheSwitchingPoint()
    {
        QFETCH(bool, reading);
        QtProperty* point = nullptr;
        QtProperty* source = nullptr;
        RecordSensorWindow* window = openWithPoint(point, source);
        SensorWindowData* d = window->data();
        QVERIFY(point && source);
        source->setEnabled(true);
        QtBrowserItem* row = nullptr;
        QList<QtBrowserItem*> open = d->poPropertyBrowser->topLevelItems();
        while (!open.isEmpty() && !row) {
            QtBrowserItem* next = open.takeFirst();
            if (next->property() == point)
                row = next;
            open += next->children();
        }
        QVERIFY(row);
        window->form()->actionRead->setChecked(reading);
        d->poPropertyBrowser->setCurrentItem(row);
        QCOMPARE(window->poDocks()->poCurrentProperty(), point);
        const bool locked = !reading && pluginName() == QLatin1String("IoLinkUlvar16family");
        QCOMPARE(source->isEnabled(), !locked);
        // Lirva's catalogue keeps the switching point read-only.
        QCOMPARE(point->isEnabled(), !reading && pluginName() != QLatin1String("IoLinkLirvafamily"));
    }

    // Every editable row of the record is a field the record carries: written alone at each of its
    // values, read back as that value; written all together (one at a time set back to its
    // first value, and through the group write), no field disturbs another. A row the record
    // cannot carry (an editable fraction, a field the family never reads back) is named.
    void everyRecordFieldRoundTrips()
    {
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        const QMap<QString, QStringList> items = window->oRecordItems();
        const RecordImageWriter writer = window->oWriter();
        const RecordImageDecoder decoder(window->family().oLayout, window->addressMap(), items);
        using Field = RecordImageWriter::Field;
        QStringList notCarried;
        QList<Field> fields;
        for (const QString& id : recordRows(window, &notCarried))
            fields.append(Field{id, window->addressMap().value(id), RecordImageWriter::Kind::List, 0});
        QVERIFY(fields.size() >= 4);
        QByteArray blank(RecordImageWriter::RecordOctets, '\0');
        blank[0] = char(0x13);
        auto decoded = [&](const QByteArray& image, const QString& id) {
            return decoder.oDecode(image, false, window->bYelmoKeys()).oValues.value(id).toString();
        };
        for (const Field& field : fields) {
            const QStringList list = items.value(field.id);
            for (int value = 0; value < list.size(); ++value) {
                QByteArray image = blank;
                Field row = field;
                row.nValue = value;
                QString error;
                QVERIFY2(writer.bPatch(&image, row, &error), qPrintable(field.id + QLatin1Char(' ') + error));
                if (decoded(image, field.id) != list.at(value))
                    notCarried << QStringLiteral("%1=%2").arg(field.id).arg(value);
            }
        }
        QVERIFY2(notCarried.isEmpty(), qPrintable(notCarried.join(QStringLiteral(", "))));

        // All at their last value, then each set back to its first one: the others keep theirs.
        QByteArray all = blank;
        QList<Field> last = fields;
        for (Field& field : last) {
            field.nValue = items.value(field.id).size() - 1;
            QVERIFY(writer.bPatch(&all, field, nullptr));
        }
        QStringList disturbed;
        for (const Field& field : last) {
            QByteArray image = all;
            Field first = field;
            first.nValue = 0;
            QVERIFY(writer.bPatch(&image, first, nullptr));
            for (const Field& other : last) {
                const QString want = items.value(other.id).value(other.id == field.id ? 0 : other.nValue);
                if (decoded(image, other.id) != want)
                    disturbed << field.id + QStringLiteral(" -> ") + other.id;
            }
        }
        QVERIFY2(disturbed.isEmpty(), qPrintable(disturbed.join(QStringLiteral(", "))));

        // The group write of the whole tree over a record the device sent.
        RecordImageWriter::Groups groups;
        QString error;
        QVERIFY2(writer.bAssemble(last, &groups, &error), qPrintable(error));
        QByteArray grouped = blank;
        RecordImageWriter::vApply(&grouped, writer.oMerged(grouped, groups), RecordImageWriter::Temporary);
        QStringList lost;
        for (const Field& field : last) {
            if (decoded(grouped, field.id) != items.value(field.id).value(field.nValue))
                lost << field.id;
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
    }

    // Closing the window writes the plug-in's window-state file in the user's configuration folder
    // with the state under "SensorWindow".
    void closingWritesTheState()
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/')
            + pluginName() + QStringLiteral(".ini");
        QFile::remove(path);
        QMdiSubWindow* sub = nullptr;
        RecordSensorWindow* window = open(sub);
        QCOMPARE(window->oStatePath(), path);
        delete sub;
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(QStringLiteral("SensorWindow/state")).toByteArray().isEmpty());
    }
};

QTEST_MAIN(tst_quennagroup_window)
#include "tst_quennagroup_window.moc"
