#include "plugins/framework/core/WindowSessionView.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "propertybrowser/QtProperty.h"
#include "utils/platform/Prompt.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

WindowSessionView::WindowSessionView(SensorWindowBase* window, Hooks hooks)
    : m_poWindow(window)
    , m_oHooks(std::move(hooks))
{
}

void WindowSessionView::vShowProgress(int steps)
{
    if (m_oHooks.fShowProgress)
        m_oHooks.fShowProgress(steps);
}

void WindowSessionView::vCloseProgress()
{
    if (m_oHooks.fCloseProgress)
        m_oHooks.fCloseProgress();
}

bool WindowSessionView::bProgressCancelled() const
{
    return m_oHooks.fCancelled && m_oHooks.fCancelled();
}

SessionView::Direction WindowSessionView::eChooseDirection()
{
    return m_oHooks.fChooseDirection ? m_oHooks.fChooseDirection() : Direction::SensorToPc;
}

QString WindowSessionView::oTreeName(const SensorWindowBase* window, const QString& id)
{
    const QtProperty* property = PropertyAccess(window).poProperty(id);
    return property ? property->propertyName() : id;
}

QVariant WindowSessionView::oTreeValue(const SensorWindowBase* window, const QString& id)
{
    const PropertyAccess tree(window);
    return tree.oValue(tree.poProperty(id));
}

bool WindowSessionView::bAsk(SensorWindowBase* window, const QString& title, const QString& question)
{
    return Utils::Prompt::warning(window, title, question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool WindowSessionView::bConfirm(const QString& title, const QString& question)
{
    return bAsk(m_poWindow, title, question);
}

void WindowSessionView::vTell(Note note, const QString& text)
{
    switch (note) {
    case Note::Lost:
    case Note::Refused:
        Utils::Prompt::warning(m_poWindow, m_oHooks.fConnectionTitle ? m_oHooks.fConnectionTitle() : m_poWindow->windowTitle(),
                               text, QMessageBox::Ok);
        break;
    case Note::Warning:
        Utils::Prompt::warning(m_poWindow, m_poWindow->windowTitle(), text, QMessageBox::Ok);
        break;
    case Note::Information:
        Utils::Prompt::information(m_poWindow, m_poWindow->windowTitle(), text, QMessageBox::Ok);
        break;
    }
}

QStringList WindowSessionView::oReadIds() const
{
    return m_oHooks.fReadIds ? m_oHooks.fReadIds() : QStringList();
}

QStringList WindowSessionView::oWriteIds() const
{
    return m_oHooks.fWriteIds ? m_oHooks.fWriteIds() : QStringList();
}

QString WindowSessionView::oName(const QString& id) const
{
    return oTreeName(m_poWindow, id);
}

QVariant WindowSessionView::oValue(const QString& id) const
{
    return oTreeValue(m_poWindow, id);
}

void WindowSessionView::vSetValue(const QString& id, const QVariant& value)
{
    if (m_oHooks.fSetValue) {
        m_oHooks.fSetValue(id, value);
        return;
    }
    const PropertyAccess tree(m_poWindow);
    if (QtProperty* property = tree.poProperty(id); property && value.isValid())
        tree.vSetValue(property, value);
}

void WindowSessionView::vShowOnline(bool online)
{
    if (m_oHooks.fShowOnline)
        m_oHooks.fShowOnline(online);
}

void WindowSessionView::vSetLiveDisplay(bool on)
{
    if (m_oHooks.fSetLiveDisplay)
        m_oHooks.fSetLiveDisplay(on);
}

void WindowSessionView::vTakeLiveData(const QVariant& data)
{
    if (m_oHooks.fTakeLiveData)
        m_oHooks.fTakeLiveData(data);
}

} // namespace Core
} // namespace CorvelSensorPlugin
