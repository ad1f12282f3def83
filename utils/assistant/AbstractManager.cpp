#include "utils/assistant/AbstractManager.h"

#include "utils/assistant/DescriptionElement.h"
#include "utils/assistant/Element.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SpacerElement.h"
#include "utils/assistant/TitleComponent.h"

namespace Assistant {

namespace {
// The page at index of the content list, or null.
const Page* pageAt(const QObjectList& content, int index)
{
    return index < content.size() ? qobject_cast<const Page*>(content.at(index)) : nullptr;
}
} // namespace

AbstractManager::AbstractManager(bool isDefault, QObject* parent)
    : QObject(parent)
    , m_bIsDefault(isDefault)
{
}

AbstractManager::~AbstractManager() = default;

void AbstractManager::update()
{
}

QObjectList AbstractManager::content() const
{
    return m_oContent;
}

uchar AbstractManager::currentPageIndex() const
{
    return m_nCurrentPageIndex;
}

bool AbstractManager::isDefault() const
{
    return m_bIsDefault;
}

bool AbstractManager::isDefaultText() const
{
    return m_bIsDefaultText;
}

uchar AbstractManager::nisDefaultText() const
{
    return m_nIsDefaultText;
}

QString AbstractManager::getForceTranslate() const
{
    return QString();
}

QString AbstractManager::toolTip() const
{
    return QString(QChar(0x0001));
}

void AbstractManager::updateMinimumSize(uchar index)
{
    const Page* page = pageAt(m_oContent, index);
    if (!page)
        return;
    m_bPasswordPage = false;
    const QString name = page->objectName();
    if (name == QLatin1String("PASSWORD_CHANGE")) {
        m_nIsDefaultText = 1;
        m_bPasswordPage = true;
    } else if (name == QLatin1String("PASSWORD_ENTRY")) {
        m_bPasswordPage = true;
    } else if (name == QLatin1String("SAVE")) {
        m_nIsDefaultText = 2;
    } else if (name == QLatin1String("TEACH_PAGE")) {
        m_nIsDefaultText = 3;
    } else {
        m_nIsDefaultText = 0;
    }
    emit minimumSizeChanged(page->minimumSize());
}

void AbstractManager::clearContent()
{
    m_oContent.clear();
}

void AbstractManager::resetView()
{
    const Page* page = pageAt(m_oContent, m_nCurrentPageIndex);
    if (!page)
        return;
    const QObjectList elements = page->elements();
    for (QObject* object : elements) {
        if (auto* element = qobject_cast<Element*>(object))
            element->restore();
    }
}

void AbstractManager::resetViewClose()
{
}

void AbstractManager::translate()
{
    emit languageChanged();
    const QObjectList pages = m_oContent;
    for (QObject* object : pages) {
        const Page* page = qobject_cast<const Page*>(object);
        if (!page)
            continue;
        const QObjectList elements = page->elements();
        for (QObject* entry : elements) {
            if (auto* element = qobject_cast<Element*>(entry))
                element->translate();
        }
    }
}

void AbstractManager::setDefaltText(bool isDefaultText)
{
    m_bIsDefaultText = isDefaultText;
}

void AbstractManager::keyPressed(int)
{
}

void AbstractManager::onElementClicked()
{
}

void AbstractManager::setCurrentPageIndex(uchar index)
{
    if (index == m_nCurrentPageIndex)
        return;
    m_nCurrentPageIndex = index;
    updateMinimumSize(index);
}

void AbstractManager::buildLastPageContent(const QString&, const QString&)
{
    auto* page = new Page(this);
    page->setObjectName(QStringLiteral("SAVE"));
    page->setElements(QObjectList{
        new SpacerElement(40, this),
        new TitleComponent(this, QStringLiteral("Save"), QString(), QString()),
        new SpacerElement(30, this),
        new DescriptionElement(this, QStringLiteral("Do you want to save the settings ?")),
        new SpacerElement(40, this),
    });
    m_oContent.append(page);
}

bool AbstractManager::sendRequest(Modules::Request&, int)
{
    return true;
}

void AbstractManager::sendDelayedRequest()
{
}

} // namespace Assistant
