// Every IO-Link family's window, loaded from its plug-in file as the program loads it, against its
// simulated device on a pseudo-terminal, whose master answers in either form (byte 2 of an answer
// the command with bit 7 set, or the command as sent). One row per family and form, the same steps
// for each: the window opened offline from the catalogue, connected "Sensor -> PC", one value
// written and confirmed in the master's frame log, a write the device refuses (said once, read
// back), a read of all parameters, the settings saved to a file (without the texts the sensor tells
// of itself), "PC -> Sensor" where the family offers it, the device going silent (offline with
// exactly one message) and the saved file opened in a fresh window, where every editable value
// comes back and a foreign product name in the file is not taken. The windows are driven only
// through what every family window offers: the port selection, the tool-bar actions by name, the
// property tree and the slots of the shared window. A second row per family works the tree with the
// user's hands (TreeHands): numbers typed, a tag typed, a list entry picked with the mouse.

#pragma once

#include "IoLinkFamilyRows.h"
#include "PlotReading.h"
#include "PromptScript.h"
#include "RowShard.h"
#include "ScreenClick.h"
#include "SensorWindowBench.h"
#include "ShippedCatalogue.h"
#include "ShownDialogs.h"
#include "ShownTexts.h"
#include "SimProcess.h"
#include "SubWindowClose.h"
#include "WhenDue.h"
#include "TreeHands.h"
#include "WhileUpdating.h"
#include "app/communication/CommunicationThread.h"
#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/charts/ValueMarkerBase.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QDialog>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMdiArea>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QRegularExpression>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <memory>

#include <qwt_plot.h>
#include <qwt_text.h>

namespace TestIoLinkFamiliesSupport {

using namespace IoLinkFamilies;

using Kind = Utils::Prompt::Kind;
// The simulator, the channel the program opens on its port and the frame log; the window comes
// from the plug-in, so the bench holds none.
using Bench = SensorWindowBench<QMainWindow>;

// The IO-Link families of the program folder, as the build lists them.
const QStringList kFamilies = QStringLiteral(KALVIO_IOLINK_FAMILIES).split(QLatin1Char(','));

// A family window as the program sees it: a main window with the shared form's names.
struct FamilyWindow
{
    QMainWindow* window = nullptr;
    Morlix::PluginInterface* instance = nullptr;

    QComboBox* ports() const { return window->findChild<QComboBox*>(QStringLiteral("portSelection")); }
    bool isOffline() const { return ports()->currentIndex() == 0; }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    void vTrigger(const char* name) const
    {
        QAction* found = action(name);
        QVERIFY2(found, name);
        QVERIFY2(found->isEnabled(), name);
        found->trigger();
    }
    QtProperty* property(const QString& id) const { return TreeHands::of(window).property(id); }
    QVariant value(const QString& id) const
    {
        QtProperty* p = property(id);
        QtAbstractPropertyManager* manager = p ? p->propertyManager() : nullptr;
        if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(manager))
            return doubles->value(p);
        if (auto* ints = qobject_cast<QtIntPropertyManager*>(manager))
            return ints->value(p);
        if (auto* enums = qobject_cast<QtEnumPropertyManager*>(manager))
            return enums->value(p);
        if (auto* bools = qobject_cast<QtBoolPropertyManager*>(manager))
            return bools->value(p);
        if (auto* texts = qobject_cast<QtStringPropertyManager*>(manager))
            return texts->value(p);
        return QVariant();
    }
    // The read-only texts the sensor tells of itself (vendor, product, serial number ...).
    QStringList identityTexts() const
    {
        QStringList ids;
        auto* browser = window->findChild<QtTreePropertyBrowser*>(QStringLiteral("propertyBrowser"));
        QList<QtProperty*> pending = browser ? browser->properties() : QList<QtProperty*>();
        while (!pending.isEmpty()) {
            QtProperty* p = pending.takeFirst();
            pending << p->subProperties();
            if (qobject_cast<QtStringPropertyManager*>(p->propertyManager()) && p->propertyId().contains(QLatin1String("ReadOnly")))
                ids << p->propertyId();
        }
        return ids;
    }
    // Every value of the tree the user can edit, by id (numbers, choices, switches).
    QMap<QString, QVariant> editableValues() const
    {
        QMap<QString, QVariant> all;
        auto* browser = window->findChild<QtTreePropertyBrowser*>(QStringLiteral("propertyBrowser"));
        QList<QtProperty*> pending = browser ? browser->properties() : QList<QtProperty*>();
        while (!pending.isEmpty()) {
            QtProperty* p = pending.takeFirst();
            pending << p->subProperties();
            const QVariant v = qobject_cast<QtStringPropertyManager*>(p->propertyManager()) ? QVariant() : value(p->propertyId());
            if (v.isValid() && p->isEnabled())
                all.insert(p->propertyId(), v);
        }
        return all;
    }
    // An edit as the user makes it: through the property's manager, the window's handlers on.
    bool bEdit(const QString& id, const QVariant& value) const
    {
        QtProperty* p = property(id);
        QtAbstractPropertyManager* manager = p ? p->propertyManager() : nullptr;
        if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(manager))
            doubles->setValue(p, value.toDouble());
        else if (auto* ints = qobject_cast<QtIntPropertyManager*>(manager))
            ints->setValue(p, value.toInt());
        else if (auto* enums = qobject_cast<QtEnumPropertyManager*>(manager))
            enums->setValue(p, value.toInt());
        else if (auto* bools = qobject_cast<QtBoolPropertyManager*>(manager))
            bools->setValue(p, value.toBool());
        else if (auto* texts = qobject_cast<QtStringPropertyManager*>(manager)) {
            // A text chosen from its list: the tree shows it, and the window hears it as its
            // combo box hands it over.
            texts->setValue(p, value.toString());
            return QMetaObject::invokeMethod(window, "stringValueChanged", Qt::DirectConnection, Q_ARG(QtProperty*, p),
                                             Q_ARG(QString, value.toString()));
        } else
            return false;
        return true;
    }
    // A value set as the window's own doing (no edit, nothing written).
    bool bSetQuietly(const QString& id, const QVariant& value) const
    {
        return QMetaObject::invokeMethod(window, "vSetPropertyValueQuietly", Qt::DirectConnection,
                                         Q_ARG(QtProperty*, property(id)), Q_ARG(QVariant, value));
    }
    // Edits go to the sensor: the read action off, the write action on.
    void vWriteMode() const
    {
        if (QAction* read = action("actionRead"); read && read->isChecked())
            read->setChecked(false);
        if (QAction* write = action("actionWritePermanent"); write && write->isCheckable() && !write->isChecked())
            write->setChecked(true);
    }
    // The user picks the port list's entry `index` (0 "Offline", 2 the simulator's port).
    void vPickPort(int index) const
    {
        ports()->setCurrentIndex(index);
        QMetaObject::invokeMethod(window, "actionConnectSensor", Qt::DirectConnection, Q_ARG(int, index));
    }
};

// No progress dialog of a connect, read-all or write-all is shown any more.
inline bool bSettled()
{
    return !bUpdatingShown();
}

// The messages from request `from` on, but the box in which a family tells that a connect from
// the port choice succeeded (its own device tests look at that one).
inline QStringList messages(const PromptScript& prompts, int from = 0)
{
    QStringList texts;
    for (int i = from; i < prompts.requests.size(); ++i) {
        if (prompts.requests.at(i).kind == Kind::Message
            && prompts.requests.at(i).text != QLatin1String("Successfuly connected to sensor"))
            texts << prompts.requests.at(i).text;
    }
    return texts;
}

// A row's simulated device: a file of tools/sim/devices, or "<file>#<model>" for one of the
// models the file describes.
inline QString deviceFile(const QString& device)
{
    return device.section(QLatin1Char('#'), 0, 0);
}

// The simulator's arguments for the row's device, its description at `path`.
inline QStringList simArguments(const QString& device, const QString& path)
{
    QStringList arguments{"--device", path};
    const QString model = device.section(QLatin1Char('#'), 1);
    if (!model.isEmpty())
        arguments << "--model" << model;
    return arguments;
}

// Every family's row (each family's test folder gives its own, in its TableRows.cpp).
inline const QList<FamilyRow>& familyRows()
{
    return FamilyTableRows<FamilyRow>::all();
}

// The row of familyRows() named `name`; null when there is none.
inline const FamilyRow* poFamilyRow(const QString& name)
{
    for (const FamilyRow& row : familyRows()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

// Every family's user row (in its folder's TableRows.cpp).
inline const QList<UserRow>& userRows()
{
    return FamilyTableRows<UserRow>::all();
}

// The write frames of `frames` to the address of `frame` (its index and sub-index).
inline QStringList sameAddress(const QStringList& frames, const QString& frame)
{
    QStringList same;
    for (const QString& candidate : frames) {
        if (candidate.mid(3, 11) == frame.mid(3, 11))
            same << candidate;
    }
    return same;
}

// A number beyond the property's limits, as the user would type it.
inline QString beyondLimits(QtProperty* property)
{
    double maximum = 0.0;
    if (auto* doubles = qobject_cast<QtDoublePropertyManager*>(property->propertyManager()))
        maximum = doubles->maximum(property);
    else if (auto* ints = qobject_cast<QtIntPropertyManager*>(property->propertyManager()))
        maximum = ints->maximum(property);
    return QString::number(qint64(std::floor(qAbs(maximum))) * 10 + 9);
}

// The English texts the German catalogues translate into something else: such a text still
// shown after the switch to German is English left in German mode. A text with placeholders
// ("Object %1") stands for every text it makes.
class EnglishTexts
{
public:
    EnglishTexts()
    {
        // The program's files, the framework's and each family's (plugins/<family>/translations).
        const QString source = qEnvironmentVariable("KALVIO_SOURCE_DIR");
        QStringList folders{QStringLiteral("/app/translations")};
        for (const QString& plugin : QDir(source + QStringLiteral("/plugins")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << QStringLiteral("/plugins/") + plugin + QStringLiteral("/translations");
        for (const QString& folder : folders) {
            const QDir dir(source + folder);
            for (const QString& file : dir.entryList({QStringLiteral("*_de.ts")}, QDir::Files))
                vRead(dir.filePath(file));
        }
    }
    bool bContains(const QString& text) const
    {
        if (m_oPlain.contains(text) || m_oPlain.contains(text.trimmed()))
            return true;
        for (const QRegularExpression& pattern : m_oPatterns) {
            if (pattern.match(text).hasMatch())
                return true;
        }
        return false;
    }

private:
    void vRead(const QString& path)
    {
        QFile ts(path);
        if (!ts.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&ts);
        QString source;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                if (!type.isEmpty() || text.isEmpty() || text == source)
                    continue;
                static const QRegularExpression placeholder(QStringLiteral("%\\d"));
                if (!source.contains(placeholder)) {
                    m_oPlain.insert(source);
                    continue;
                }
                // Each placeholder stands for a word or a number (the texts' own words around it).
                QString pattern = QRegularExpression::escape(source.trimmed());
                pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".+"));
                m_oPatterns << QRegularExpression(QStringLiteral("^\\s*") + pattern + QStringLiteral("\\s*$"),
                                                  QRegularExpression::DotMatchesEverythingOption);
            }
        }
    }

    QSet<QString> m_oPlain;
    QList<QRegularExpression> m_oPatterns;
};

// The frames of a read of every parameter (read requests), from the master's log line `from` on.
inline int readRequests(Bench& bench, int from)
{
    int reads = 0;
    for (const QString& frame : bench.framesReceived(from))
        reads += frame.startsWith(QLatin1String("05 26 ")) ? 1 : 0;
    return reads;
}

// The window in the program's languages: the German catalogues installed (and the windows told,
// as the program's language menu does) or removed again.
class Language
{
public:
    void vSwitch(const QString& code)
    {
        for (QTranslator* translator : m_oTranslators)
            QCoreApplication::removeTranslator(translator);
        qDeleteAll(m_oTranslators);
        m_oTranslators.clear();
        Morlix::Globals::setLanguage(code.toStdString());
        QLocale::setDefault(QLocale(code));
        if (code != QLatin1String("en")) {
            const QDir folder(qEnvironmentVariable("KALVIO_BIN_DIR") + QStringLiteral("/../translations"));
            for (const QString& file : folder.entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")})) {
                auto* translator = new QTranslator;
                if (translator->load(folder.filePath(file))) {
                    QCoreApplication::installTranslator(translator);
                    m_oTranslators << translator;
                } else {
                    delete translator;
                }
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~Language() { vSwitch(QStringLiteral("en")); }

private:
    QList<QTranslator*> m_oTranslators;
};

// The file of a family's shipped catalogue.
inline QString catalogueFile(const QString& family)
{
    return ShippedCatalogue::oFile(qEnvironmentVariable("KALVIO_BIN_DIR"), family);
}

// The English texts of a family's catalogue that differ from their German ones and that German
// keeps nowhere else in the catalogue (ShownTexts::oCatalogueKept has those it keeps).
inline QSet<QString> catalogueSources(const QString& family)
{
    QFile file(catalogueFile(family));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString xml = QString::fromUtf8(file.readAll());
    static const QRegularExpression pair(QStringLiteral("<en>([^<]*)</en>\\s*<de>([^<]*)</de>"));
    QSet<QString> differing;
    for (auto it = pair.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString english = match.captured(1).trimmed();
        if (english != match.captured(2).trimmed())
            differing.insert(english);
    }
    return differing - ShownTexts::oCatalogueKept(catalogueFile(family));
}

// Texts the user reads on the window still in English although a German text exists: tool-bar
// texts and tool tips, the docks (shown, or hidden where the user can show them) with their
// titles and every row's texts (catalogue captions, states, groups), the plots' titles, axis
// titles and value boxes, the labels and buttons of the window's dialogs made before (the
// progress dialog), and the messages the window gave.
inline QStringList englishLeft(QMainWindow* window, const QString& family, const QStringList& messages = QStringList())
{
    static const EnglishTexts translated;
    const QSet<QString> ownTexts = catalogueSources(family);
    const QSet<QString> keptTexts = ShownTexts::oCatalogueKept(catalogueFile(family));
    QStringList left;
    const auto check = [&](const QString& where, const QString& text) {
        if (keptTexts.contains(text.trimmed()))
            return;
        if (translated.bContains(text) || ownTexts.contains(text.trimmed()))
            left << where + QStringLiteral(": ") + text;
    };
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->isVisible() || action->associatedWidgets().isEmpty())
            continue;
        for (const QString& text : {action->text(), action->toolTip()})
            check(action->objectName(), text);
    }
    for (QDockWidget* dock : window->findChildren<QDockWidget*>()) {
        // A hidden dock counts when the user can show it: its toggle is on a tool bar or menu.
        QAction* toggle = dock->toggleViewAction();
        if (dock->isHidden() && (!toggle->isVisible() || toggle->associatedWidgets().isEmpty()))
            continue;
        check(dock->objectName(), dock->windowTitle());
        for (QTreeWidget* rows : dock->findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(rows); *it; ++it) {
                for (int column = 0; column < (*it)->columnCount(); ++column)
                    check(dock->objectName() + QStringLiteral(" row"), (*it)->text(column));
            }
        }
    }
    for (QwtPlot* plot : window->findChildren<QwtPlot*>()) {
        check(QStringLiteral("plot title"), plot->title().text());
        for (int axis : {QwtPlot::yLeft, QwtPlot::yRight, QwtPlot::xBottom})
            check(QStringLiteral("axis title"), plot->axisTitle(axis).text());
    }
    for (Utils::ValueMarkerBase* box : window->findChildren<Utils::ValueMarkerBase*>())
        check(QStringLiteral("value box"), box->oDisplayText());
    for (QDialog* dialog : window->findChildren<QDialog*>()) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            check(dialog->objectName() + QStringLiteral(" label"), label->text());
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            check(dialog->objectName() + QStringLiteral(" button"), button->text());
            check(dialog->objectName() + QStringLiteral(" button"), button->toolTip());
        }
    }
    for (const QString& message : messages)
        check(QStringLiteral("message"), message);
    left.removeDuplicates();
    return left;
}

} // namespace

using namespace TestIoLinkFamiliesSupport;

class TestIoLinkFamilies : public QObject
{
    Q_OBJECT

private:
    // The plug-in folder, made as the test case starts: links to the program folder's plug-ins.
    std::unique_ptr<QTemporaryDir> m_poFolder;
    std::unique_ptr<QMdiArea> m_poArea;
    std::unique_ptr<Morlix::PluginManager> m_poManager;

    Morlix::SensorBasic sensor(const QString& family, const QString& model) const;

    FamilyWindow open(const QString& family, const QString& model);

    static void vServeChannels(const FamilyWindow& family, Bench& bench, QObject* context);

    static void vConnect(const FamilyWindow& family, PromptScript& prompts, const QString& button);

    void vSetView(QMdiArea::ViewMode mode);
    static void vViewRows();
    bool bShowArea();
    FamilyWindow shown(const QString& family, const QString& model);
    static bool bConnectedOn(const FamilyWindow& window, const QString& device, Bench& bench, PromptScript& prompts,
                             QObject* context);
    FamilyWindow connected(const QString& family, const QString& model, const QString& device, Bench& bench,
                           PromptScript& prompts, QObject* context);
    static void vAnswerYes(QStringList* asked, const QString& refused = QString());
    static void vFamilyRows();
    static bool bClickShowsFileDialog(QAction* action, const PromptScript& prompts);
    static QStringList oFileActionsShowDialogs(const FamilyWindow& window, const PromptScript& prompts,
                                              QStringList* left);

    static QString oCloseDuringRead(const FamilyWindow& window, Bench& bench, PromptScript& prompts,
                                    QMessageBox::StandardButton answer, int* from, int* readsAtClose);

    // A family window shown and connected on its simulated device while the program runs in a
    // language; English again once it goes.
    struct InLanguage
    {
        Language language;
        PromptScript prompts;
        QObject context;
        Bench bench;
        FamilyWindow window;
    };
    bool bConnectedIn(InLanguage* rig, const QString& family, const QString& model, const QString& device,
                      const QString& language);

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void everyFamilyHasItsRow();

    void calibrationProtocolOnlyWhereItActs_data();
    void calibrationProtocolOnlyWhereItActs();

    void userPathOnItsDevice_data();
    void userPathOnItsDevice();

    void numbersTypedAsTheFieldHoldsThem_data();
    void numbersTypedAsTheFieldHoldsThem();

    void numbersBesideTheTreeInTheLanguage_data();
    void numbersBesideTheTreeInTheLanguage();

    void openEditorFollowsItsRowInAnotherLanguage_data();
    void openEditorFollowsItsRowInAnotherLanguage();

    void yesNoRowsShowNoText_data();
    void yesNoRowsShowNoText();

    void familyWindowOnItsDevice_data();
    void familyWindowOnItsDevice();

    // Every visible tool-bar button of every family window is the widget at its own place and
    // takes a click there: its action is triggered (nothing lies over the tool bars).
    void toolBarButtonsTakeTheirClicks_data() { vFamilyRows(); }
    void toolBarButtonsTakeTheirClicks();

    // Each family window as the user meets it on its simulated device: Open and Save clicked at
    // their place show their file dialogs; the live curve grows where the window has a chart; a
    // close during the read of every parameter asks to stop it: "No" keeps the window and the
    // read goes on to its end, "Yes" stops the read at its next request and closes the window.
    void filesCurveAndCloseOnItsDevice_data() { vFamilyRows(); }
    void filesCurveAndCloseOnItsDevice();

    void brenaClosedDuringReadAllNeverCrashes();

    // A record window whose sensor refuses to store the settings on closing asks "Close
    // anyway?": "No" keeps the window, connected.
    void noKeepsTheWindow_data() { vViewRows(); }
    void noKeepsTheWindow();

    // A record window whose sensor has fallen silent, closed and asked to store the settings
    // first: the store ends at the first request nobody answers, the window says so once and
    // closes at once (not after minutes of retries and three messages).
    void silentRecordWindowClosesAtOnce_data() { vViewRows(); }
    void silentRecordWindowClosesAtOnce();
};
