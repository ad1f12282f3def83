#include "app/devicemanager/DeviceManagerGui.h"

#include "app/devicemanager/DeviceManager.h"
#include "app/devicemanager/DeviceManagerUi.h"
#include "morlix/Globals.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "utils/FilterLineEdit.h"
#include "utils/TSingleton.h"
#include "utils/platform/Fonts.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>

namespace AppCore {
namespace DeviceManagerSystem {

namespace {

struct Category
{
    const char* pcText;
    bool bToolTip;
    const char* pcPicture;
    int nWidth;
    int nHeight;
    bool bKeepAspect;
    bool bIcon;
};

const Category kCategories[] = {
    {QT_TRANSLATE_NOOP("AppCore::DeviceManagerSystem::DeviceManagerGui", "Photoelectronic Sensors"), false,
     ":/newPrefix/icons/Untitled.png", 11, 11, false, false},
    {QT_TRANSLATE_NOOP("AppCore::DeviceManagerSystem::DeviceManagerGui", "Fluid sensors"), true,
     ":/newPrefix/icons/Untitled3.png", 14, 9, false, false},
    {QT_TRANSLATE_NOOP("AppCore::DeviceManagerSystem::DeviceManagerGui", "Ultrasonic Sensors"), true,
     ":/newPrefix/icons/Untitled1.png", 11, 11, false, false},
    {QT_TRANSLATE_NOOP("AppCore::DeviceManagerSystem::DeviceManagerGui", "Safety Technology"), true,
     ":/newPrefix/icons/Safety.jpg", 11, 11, false, false},
    {QT_TRANSLATE_NOOP("AppCore::DeviceManagerSystem::DeviceManagerGui", "Industrial RFID"), true,
     ":/newPrefix/icons/rfid.jpg", 14, 14, true, false},
    {QT_TRANSLATE_NOOP("AppCore::DeviceManagerSystem::DeviceManagerGui", "Inductive Sensors"), true,
     ":/newPrefix/icons/inductiv.jpg", 14, 14, true, true},
};

struct SubCategory
{
    int nParent;  // index into kCategories
    const char* pcText;
    const char* pcKey;
};

#define SUB(parent, text, key) {parent, QT_TRANSLATE_NOOP("AppCore::DeviceManagerSystem::DeviceManagerGui", text), key}
const SubCategory kSubCategories[] = {
    SUB(0, "Laser Sensors for Distance Measurement", "Distance"),
    SUB(0, "Reflex Senors Energetic", "Reflex"),
    SUB(0, "Reflex Sensors with Background Suppresion", "ReflexBackground"),
    SUB(0, "Luminiscence Sensors", "Luminiscence"),
    SUB(0, "Color Sensors", "Color"),
    SUB(0, "Print Mark Readers", "PrintMark"),
    SUB(0, "Universal Retro-Reflex Sensors", "RetroReflex"),
    SUB(0, "Sensors for Roller Conveyor Systems", "Conveyor"),
    SUB(0, "Retro-Reflex Sensors for Transparent Objects", "RetroReflexGlass"),
    SUB(0, "Through-Beam Sensors", "ThroughBeam"),
    SUB(0, "Temperature Sensors for Contactless Messurement", "TemperatureRS232"),
    SUB(0, "Fiber-Optic Cable Sensors", "FiberOptics"),
    SUB(0, "Gloss Sensors", "Gloss"),
    SUB(0, "Contrast Sensors", "Contrast"),
    SUB(0, "Evaluation Technology", "Evaluation"),
    SUB(2, "Distance Sensors", "Ultrasonic"),
    SUB(1, "Flow Sensors", "FluidFLow"),
    SUB(1, "Temperature Sensors", "TemperatureIoLink"),
    SUB(1, "Fill-level Sensors", "FillLevelSensor"),
    SUB(1, "Pressure Sensors", "PressureIoLink"),
    SUB(3, "Safety Light Curtain", "SafetyIoLink"),
    SUB(3, "Safety Light Arrays", "SafetyIoLink_MoreBeams"),
    SUB(4, "Industrial RFID Reader", "RFID"),
    SUB(5, "Inductive Sensors", "RingNormal"),
    SUB(5, "Inductive Ring Sensors", "Ring"),
};
#undef SUB

} // namespace

DeviceManagerGui::DeviceManagerGui(QWidget* parent)
    : QDockWidget(parent)
    , m_poUi(new DeviceManagerUi())
    , m_bRetranslating(false)
    , m_bCatalogueLoaded(false)
    , m_bFitWhenShown(false)
{
    setWindowTitle(tr("Device Manager"));
    setObjectName(QStringLiteral("DeviceManager"));
    auto* inner = new QWidget(this);
    m_poUi->setupUi(inner);
    setWidget(inner);
    m_poUi->SensorFamily->setColumnHidden(2, true);
    setMinimumWidth(330);
    // Room for a dozen rows of the tree, whatever the font: a dock sharing its side with the
    // detected devices would otherwise open squeezed to a few rows.
    const int row = qMax(m_poUi->SensorFamily->fontMetrics().height() + 8, 24);
    m_poUi->SensorFamily->setMinimumHeight(row * 12);

    m_poUi->SensorFamily->installEventFilter(this);
    connect(m_poUi->searchFilter, &Utils::FilterLineEdit::filterChanged, this, &DeviceManagerGui::vSearchFilterUpdated);
    connect(m_poUi->SensorFamily, &QTreeWidget::itemDoubleClicked, this, &DeviceManagerGui::vItemDoubleClicked);
    connect(m_poUi->tabWidget, &QTabWidget::currentChanged, this, &DeviceManagerGui::vCurrentTabChanged);
}

DeviceManagerGui::~DeviceManagerGui()
{
    delete m_poUi;
}

DeviceManagerUi* DeviceManagerGui::poUi() const
{
    return m_poUi;
}

QString DeviceManagerGui::oDescription(const Morlix::SensorBasic& entry, const std::string& language) const
{
    const QString plain = QString::fromStdString(entry.description());
    if (language == "en")
        return plain;
    const QMap<QString, QString>& byLanguage = entry.getDescriptionLanguage();
    if (byLanguage.isEmpty())
        return plain;
    return byLanguage.value(QString::fromStdString(language));
}

void DeviceManagerGui::vBuildTree()
{
    QTreeWidget* tree = m_poUi->SensorFamily;
    tree->clear();
    if (!m_bRetranslating && !m_bCatalogueLoaded) {
        m_oSensorCatalogue = TSingleton<Morlix::PluginManager>::instance()->oSensorMap();
        m_bCatalogueLoaded = true;
    }
    const std::string language = Morlix::Globals::getLanguage();

    QHash<QString, QTreeWidgetItem*> subCategories;
    if (m_oFilter.isEmpty()) {
        QList<QTreeWidgetItem*> categories;
        for (const Category& category : kCategories) {
            auto* item = new QTreeWidgetItem(tree);
            const QString text = tr(category.pcText);
            item->setText(0, text);
            item->setFont(0, Utils::Platform::Fonts::font(QStringLiteral("Segoe UI"), 11));
            if (category.bToolTip)
                item->setToolTip(0, text);
            const QPixmap picture = QPixmap(QString::fromLatin1(category.pcPicture))
                                        .scaled(category.nWidth, category.nHeight,
                                                category.bKeepAspect ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
            item->setData(0, Qt::DecorationRole, picture);
            if (category.bIcon)
                item->setIcon(0, QIcon(QString::fromLatin1(category.pcPicture)));
            item->setExpanded(true);
            categories << item;
        }
        for (const SubCategory& sub : kSubCategories) {
            auto* item = new QTreeWidgetItem(categories.at(sub.nParent));
            const QString text = tr(sub.pcText);
            item->setText(0, text);
            item->setToolTip(0, text);
            item->setFont(0, Utils::Platform::Fonts::font(QStringLiteral("Segoe UI"), 10));
            subCategories.insert(QString::fromLatin1(sub.pcKey), item);
        }
    }

    TSingleton<DeviceManager>::instance()->vSetSensorCatalogue(m_oSensorCatalogue);

    const QRegularExpression pattern(m_oFilter, QRegularExpression::CaseInsensitiveOption);
    // The catalogues name a handful of icon files for all their sensors: each is read once.
    QHash<QString, QIcon> icons;
    for (const auto& plugin : m_oSensorCatalogue) {
        const QString pluginName = QString::fromStdString(plugin.first);
        for (const Morlix::SensorBasic& entry : plugin.second) {
            const QString name = QString::fromStdString(entry.name());
            const QString iconFile = QString::fromStdString(entry.icon());
            auto cached = icons.find(iconFile);
            if (cached == icons.end())
                cached = icons.insert(iconFile, QIcon(iconFile));
            const QIcon icon = cached.value();
            if (!m_oFilter.isEmpty()) {
                if (!pattern.isValid())
                    continue;
                if (!pattern.match(name).hasMatch()
                    && !pattern.match(QString::fromStdString(entry.description())).hasMatch())
                    continue;
                const QString description = oDescription(entry, language);
                auto* item = new QTreeWidgetItem(tree);
                item->setText(1, description);
                item->setText(0, name);
                item->setText(2, pluginName);
                item->setIcon(0, icon);
                item->setToolTip(0, description);
            } else {
                QTreeWidgetItem* parent = subCategories.value(QString::fromStdString(entry.sorting()));
                if (!parent)
                    continue;
                auto* item = new QTreeWidgetItem(parent);
                item->setToolTip(0, QString());
                item->setText(0, name);
                item->setText(2, pluginName);
                item->setIcon(0, icon);
                item->setText(1, QString::fromStdString(entry.interface1()));
            }
        }
    }
    // Fitting the column lays out every row: a tree nobody sees yet (the dock is hidden at a
    // first start) is fitted when it shows.
    m_bFitWhenShown = !tree->isVisible();
    if (!m_bFitWhenShown)
        tree->resizeColumnToContents(0);
    tree->sortByColumn(0, Qt::AscendingOrder);
}

bool DeviceManagerGui::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bFitWhenShown && watched == m_poUi->SensorFamily && event->type() == QEvent::Show) {
        m_bFitWhenShown = false;
        m_poUi->SensorFamily->resizeColumnToContents(0);
    }
    return QDockWidget::eventFilter(watched, event);
}

void DeviceManagerGui::vSearchFilterUpdated(QString text)
{
    m_oFilter = text;
    vBuildTree();
}

void DeviceManagerGui::vItemDoubleClicked(QTreeWidgetItem* item, int coulumn)
{
    Q_UNUSED(coulumn);
    if (!item)
        return;
    Morlix::SensorBasic sensor;
    sensor.setName(item->text(0).toLatin1().toStdString());
    qDebug() << item->text(0) << item->text(2);
    Morlix::PluginInterface* instance =
        TSingleton<Morlix::PluginManager>::instance()->poCreateInstance(item->text(2), sensor);
    TSingleton<DeviceManager>::instance()->vRegisterPlugin(instance);
}

void DeviceManagerGui::changeEvent(QEvent* ev)
{
    if (ev->type() == QEvent::LanguageChange) {
        m_poUi->retranslateUi(widget());
        setWindowTitle(tr("Device Manager"));
        m_bRetranslating = true;
        vBuildTree();
        m_bRetranslating = false;
    }
    QDockWidget::changeEvent(ev);
}

void DeviceManagerGui::closeEvent(QCloseEvent* event)
{
    emit vAboutToClose();
    QDockWidget::closeEvent(event);
}

void DeviceManagerGui::vSetAutoScan(bool scan)
{
    if (scan)
        TSingleton<DeviceManager>::instance()->vStartSensorScan(0);
    else
        TSingleton<DeviceManager>::instance()->vStopSensorScan();
    TSingleton<DeviceManager>::instance()->vSetSearching(scan);
}

void DeviceManagerGui::vManualConnect()
{
}

void DeviceManagerGui::vCurrentTabChanged(int index)
{
    Q_UNUSED(index);
}

} // namespace DeviceManagerSystem
} // namespace AppCore
