#include "plugins/framework/recordwindow/RecordDocks.h"

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

const char* const RecordDocks::kNormalIcon = ":/newPrefix/icons/temporaer_schreiben.svg";
const char* const RecordDocks::kMarkedIcon = ":/newPrefix/icons/temporaer_schreiben_cerc.svg";
const char* const RecordDocks::kReadingStyle =
    " QTreeView {selection-color: black; selection-background-color: transparent; show-decoration-selected: 0;}";
const char* const RecordDocks::kWritingStyle =
    " QTreeView {selection-background-color:  #00619E; show-decoration-selected: 1;}";

RecordDocks::RecordDocks(SensorWindowBase* window, QAction* readMode, QAction* writing, QTimer* iconTimer)
    : QObject(window)
    , m_poWindow(window)
    , m_poReadMode(readMode)
    , m_poWriting(writing)
    , m_poIconTimer(iconTimer)
{
    if (QtTreePropertyBrowser* browser = window->data()->poPropertyBrowser)
        connect(browser, &QtTreePropertyBrowser::currentItemChanged, this, &RecordDocks::itemSelected);
    if (m_poIconTimer)
        connect(m_poIconTimer, &QTimer::timeout, this, [this]() { signalWriteModeIcon(false); });
}

void RecordDocks::vEnableEditableProperties(const QList<QtProperty*>& properties)
{
    for (QtProperty* property : properties) {
        if (property->statusTip() != QLatin1String("readOnly"))
            property->setEnabled(true);
    }
}

void RecordDocks::itemSelected(QtBrowserItem* item)
{
    const SensorWindowData* d = m_poWindow->data();
    m_poCurrentProperty = item ? item->property() : nullptr;
    vEnableEditableProperties(m_poWindow->oCollectSubProperties(d->poRootProperty));
    if (!m_poCurrentProperty || m_poCurrentProperty->propertyId() == QLatin1String("root"))
        return;
    if (m_poReadMode && m_poReadMode->isChecked()) {
        // Reading only: the row is shown, not edited.
        d->poPropertyBrowser->setStyleSheet(QLatin1String(kReadingStyle));
        m_poCurrentProperty->setEnabled(false);
        emit writeModeMarkWanted();
    } else {
        d->poPropertyBrowser->setStyleSheet(QLatin1String(kWritingStyle));
        emit rowChosenForWriting();
    }
    emit propertySelected(m_poCurrentProperty);
}

void RecordDocks::signalWriteModeIcon(bool marked)
{
    if (m_poWriting)
        m_poWriting->setIcon(QIcon(QLatin1String(marked ? kMarkedIcon : kNormalIcon)));
}

void RecordDocks::vAttachLiveData(QAction* live, QTimer* queryTimer, std::function<void()> initialiseMaster)
{
    m_poLiveData = live;
    m_poQueryTimer = queryTimer;
    m_oInitialiseMaster = std::move(initialiseMaster);
    connect(live, &QAction::triggered, this, &RecordDocks::actionEnableLiveData);
}

void RecordDocks::actionEnableLiveData()
{
    if (!m_poLiveData)
        return;
    if (m_poQueryTimer && m_poWindow->poChannel())
        m_poQueryTimer->start();
    if (m_poLiveData->isChecked() && m_oInitialiseMaster)
        m_oInitialiseMaster();
}

void RecordDocks::vRetranslatePortSelector(QComboBox* ports, const QString& offline)
{
    if (!ports || ports->count() == 0)
        return;
    const int current = ports->currentIndex();
    const bool blocked = ports->blockSignals(true);
    ports->setItemText(0, offline);
    ports->setItemData(0, QVariant());
    ports->setCurrentIndex(current);
    ports->blockSignals(blocked);
}

} // namespace Core
} // namespace CorvelSensorPlugin
