// Every shipped family's sensor window as the user opens it in Kalvio (device tree, double
// click), in English and German, in a main window of 1280 x 1024 and of 1920 x 1200 with the
// device docks closed: nothing is cut. The parameter tree shows every name whole beside a
// readable value, no tree in the window scrolls sideways or cuts a column of its rows (the
// process data), nor does the chart beside them; the zoom buttons of the charts show their
// icons whole, and the window fits in the area of the device windows. Sizes are compared with
// the widgets' own size hints, never with pixel counts.
#include "LanguagePick.h"
#include "ProgramInFolder.h"
#include "RowShard.h"
#include "ShippedCatalogue.h"
#include "TestFolder.h"
#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/ProgramFolder.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceManagerGui.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "morlix/Globals.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/FilterLineEdit.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <memory>

namespace {

const QStringList kFamilies = QString::fromLatin1(KALVIO_SHIPPED_FAMILIES).split(QLatin1Char(','));

QString oPluginName(const QString& family)
{
    return ShippedCatalogue::oPluginName(family);
}

// The first model of a family's catalogue.
QString oFirstModel(const QString& family)
{
    return ShippedCatalogue::oModels(ShippedCatalogue::oFile(qEnvironmentVariable("KALVIO_BIN_DIR"), family)).value(0);
}

// Characters of a value the parameter tree shows at least (fewer when its widest value is shorter).
const int kReadableCharacters = 12;

QString oSize(const QWidget* widget)
{
    return QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height());
}

// What is cut in a tree: a column narrower than its rows need (the last one stretches and
// counts as cut only when the rows scroll sideways); in a parameter tree, a name cut beside a
// value column of readable width.
QStringList oTreeCuts(const QTreeWidget* tree)
{
    QStringList cuts;
    const QString name = tree->objectName().isEmpty() ? tree->parentWidget()->objectName() : tree->objectName();
    const QHeaderView* header = tree->header();
    const QAbstractItemView* view = tree;
    if (header->length() > tree->viewport()->width() || tree->horizontalScrollBar()->isVisible())
        cuts << QStringLiteral("%1 scrolls sideways (%2 > %3)")
                    .arg(name)
                    .arg(header->length())
                    .arg(tree->viewport()->width());
    if (auto* browser = qobject_cast<const QtTreePropertyBrowser*>(tree->parentWidget())) {
        if (header->sectionSize(0) < view->sizeHintForColumn(0))
            cuts << QStringLiteral("%1: names cut (%2 < %3)")
                        .arg(name)
                        .arg(header->sectionSize(0))
                        .arg(view->sizeHintForColumn(0));
        if (header->sectionSize(1) < browser->readableValueWidth())
            cuts << QStringLiteral("%1: values cut (%2 < %3)")
                        .arg(name)
                        .arg(header->sectionSize(1))
                        .arg(browser->readableValueWidth());
        // Readable as the user reads it: the widest value whole, or at least a dozen characters of it.
        const int readable = qMin(view->sizeHintForColumn(1), kReadableCharacters * tree->fontMetrics().averageCharWidth());
        if (header->sectionSize(1) < readable)
            cuts << QStringLiteral("%1: values unreadable (%2 < %3)").arg(name).arg(header->sectionSize(1)).arg(readable);
        return cuts;
    }
    int last = header->count() - 1;
    while (last > 0 && header->isSectionHidden(last))
        --last;
    for (int column = 0; column < last; ++column) {
        if (!header->isSectionHidden(column) && header->sectionSize(column) < view->sizeHintForColumn(column))
            cuts << QStringLiteral("%1: column %2 cut (%3 < %4)")
                        .arg(name)
                        .arg(column)
                        .arg(header->sectionSize(column))
                        .arg(view->sizeHintForColumn(column));
    }
    return cuts;
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nothingCut_data();
    void nothingCut();
    void tooNarrowScrolls();
    void cleanup();

private:
    void vSwitchLanguage(const QString& code);
    QMdiSubWindow* poOpen(const QString& family, const QString& model);
    QStringList oCuts(QMdiSubWindow* sub) const;

    std::unique_ptr<QTemporaryDir> m_poRoot;  // the program folder, made as the test case starts
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestWindowFit::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
    m_poRoot = poTestFolder();
    QVERIFY(bProgramInFolder(*m_poRoot));
    // Nothing is asked but whether a window may close: yes.
    Utils::Prompt::setHandler([](const Utils::Prompt::Request& request) {
        Utils::Prompt::Answer answer;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        return answer;
    });
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_BIN_DIR"));
    // The parameter trees shown: presentation mode off (Window menu).
    if (m_poWindow->poPresentationAction()->isChecked())
        m_poWindow->poPresentationAction()->trigger();
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestWindowFit::cleanupTestCase()
{
    m_poWindow.reset();
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
}

void TestWindowFit::nothingCut_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    RowShard shard;
    for (const QString& family : kFamilies) {
        const QString model = oFirstModel(family);
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
            for (const QSize& size : {QSize(1280, 1024), QSize(1920, 1200)}) {
                if (!shard.bTakes())
                    continue;
                QTest::addRow("%s %s %s %dx%d", qPrintable(family), qPrintable(model), qPrintable(language),
                              size.width(), size.height())
                    << family << model << language << size;
            }
        }
    }
}

void TestWindowFit::vSwitchLanguage(const QString& code)
{
    vPickLanguage(m_poWindow.get(), code);
}

// As the user opens a model: found by the device tree's search, a double click on its row.
QMdiSubWindow* TestWindowFit::poOpen(const QString& family, const QString& model)
{
    m_poWindow->poDeviceTreeDock()->show();
    AppCore::DeviceManagerSystem::DeviceManagerUi* ui = m_poWindow->poDeviceTreeDock()->poUi();
    ui->searchFilter->setText(QRegularExpression::escape(model) + QLatin1Char('$'));
    // The row found afresh on every look: the tree is built again while it filters.
    QTreeWidget* tree = ui->SensorFamily;
    const QString plugin = oPluginName(family);
    const auto row = [tree, plugin, model]() -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == model && (*it)->text(2) == plugin
                && tree->viewport()->rect().contains(tree->visualItemRect(*it)))
                return *it;
        return nullptr;
    };
    if (QTest::qWaitFor([&row] { return row() != nullptr; })) {
        const QPoint at = tree->visualItemRect(row()).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    ui->searchFilter->setText(QString());
    // The device docks closed: the window has the main window's width.
    m_poWindow->poDeviceTreeDock()->hide();
    m_poWindow->poDetectedDock()->hide();
    const QList<QMdiSubWindow*> windows = m_poWindow->mdiArea()->subWindowList();
    return windows.isEmpty() ? nullptr : windows.last();
}

QStringList TestWindowFit::oCuts(QMdiSubWindow* sub) const
{
    QStringList cuts;
    QWidget* window = sub->widget();
    const QWidget* area = m_poWindow->mdiArea()->viewport();
    if (sub->width() > area->width())
        cuts << QStringLiteral("the window (%1) is wider than the area (%2)").arg(oSize(sub), oSize(area));
    for (const QTreeWidget* tree : window->findChildren<QTreeWidget*>()) {
        if (tree->isVisible() && tree->viewport()->width() > 0)
            cuts << oTreeCuts(tree);
    }
    // The chart shows its plots side by side in its area: it never scrolls sideways.
    for (const QScrollArea* chart : window->findChildren<QScrollArea*>(QStringLiteral("chartArea"))) {
        if (chart->isVisible() && chart->widget()
            && (chart->horizontalScrollBar()->isVisible()
                || chart->widget()->minimumSizeHint().width() > chart->viewport()->width()))
            cuts << QStringLiteral("the chart scrolls sideways (%1 > %2)")
                        .arg(chart->widget()->minimumSizeHint().width())
                        .arg(chart->viewport()->width());
    }
    // A list is as wide as its entries need (a list of no width is one the chart keeps out of
    // sight; one in a tree's row follows the tree's column).
    for (const QComboBox* combo : window->findChildren<QComboBox*>()) {
        const QWidget* holder = combo->parentWidget() ? combo->parentWidget()->parentWidget() : nullptr;
        const bool inRow = qobject_cast<const QAbstractItemView*>(holder) != nullptr;
        if (combo->isVisible() && !inRow && combo->width() > 0 && combo->width() < combo->sizeHint().width())
            cuts << QStringLiteral("list %1 (%2) narrower than its entries (%3)")
                        .arg(combo->objectName(), oSize(combo))
                        .arg(combo->sizeHint().width());
        // Each of its entries whole in the field the style leaves for text beside the arrow (the
        // label is drawn a pixel inside the field on either side).
        if (combo->isVisible() && !inRow && combo->width() > 0) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const int room = field.width() - 2;
            for (int i = 0; i < combo->count(); ++i) {
                const int text = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
                if (room < text)
                    cuts << QStringLiteral("list %1 cuts \"%2\" (%3 < %4)")
                                .arg(combo->objectName(), combo->itemText(i))
                                .arg(room)
                                .arg(text);
            }
        }
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        const bool zoom = name.startsWith(QLatin1String("zoom")) || name == QLatin1String("resetButton");
        if (zoom && button->isVisible()
            && (button->width() < button->iconSize().width() || button->height() < button->iconSize().height()))
            cuts << QStringLiteral("%1 (%2) smaller than its icon").arg(name, oSize(button));
        // A reset icon as large as the zoom icons beside it (the icons are square).
        const auto* in = button->parentWidget()->findChild<QPushButton*>(QStringLiteral("zoomInButton"));
        if (name == QLatin1String("zoomResetButton") && in && button->iconSize() != in->iconSize())
            cuts << QStringLiteral("%1 squeezes its icon").arg(name);
    }
    return cuts;
}

void TestWindowFit::nothingCut()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QVERIFY2(!model.isEmpty(), qPrintable(family));
    vSwitchLanguage(language);
    m_poWindow->resize(size);
    QMdiSubWindow* sub = poOpen(family, model);
    QVERIFY2(sub, qPrintable(model));
    // Once the window's rows are measured (the trees fit their columns when the rows are in).
    QStringList cuts;
    const bool whole = QTest::qWaitFor([&] { return (cuts = oCuts(sub)).isEmpty(); }, 3000);
    // To look at: KALVIO_FIT_SHOTS names a folder for a picture of each main window checked (of
    // one with cuts as well).
    const QString shots = qEnvironmentVariable("KALVIO_FIT_SHOTS");
    if (!shots.isEmpty())
        m_poWindow->grab().save(QDir(shots).filePath(
            QStringLiteral("fit-%1-%2-%3x%4.png").arg(family, language).arg(size.width()).arg(size.height())));
    QVERIFY2(whole, qPrintable(cuts.join(QLatin1String("; "))));
}

// A window wider than the room beside the device docks: the area of the device windows scrolls
// to it, nothing of it is out of reach (its process data at the right edge included).
void TestWindowFit::tooNarrowScrolls()
{
    vSwitchLanguage(QStringLiteral("en"));
    // The narrowest main window: less room beside the docks than the window's docks need.
    m_poWindow->resize(m_poWindow->minimumSize().width(), 1024);
    const QString family = QStringLiteral("IoLinkEskarfamily");
    QMdiSubWindow* sub = poOpen(family, oFirstModel(family));
    QVERIFY(sub);
    m_poWindow->poDeviceTreeDock()->show();
    m_poWindow->poDetectedDock()->show();
    auto* scroll = qobject_cast<QScrollArea*>(m_poWindow->centralWidget());
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->viewport()->width() < sub->minimumSizeHint().expandedTo(sub->minimumSize()).width());
    QWidget* area = m_poWindow->mdiArea()->viewport();
    QTRY_VERIFY2(area->width() >= sub->width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(area->width()).arg(sub->width())));
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    // Scrolled to its right edge, the process data shows whole.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    auto* dock = sub->widget()->findChild<QWidget*>(QStringLiteral("processdata"));
    QVERIFY(dock && dock->isVisible());
    QTRY_VERIFY(
        scroll->viewport()->rect().contains(QRect(dock->mapTo(scroll->viewport(), QPoint(0, 0)), dock->size())));
}

void TestWindowFit::cleanup()
{
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_VERIFY(m_poWindow->mdiArea()->subWindowList().isEmpty());
}

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"

