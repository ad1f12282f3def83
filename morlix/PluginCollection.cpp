#include "morlix/PluginCollection.h"

#include "morlix/PluginDescriptor.h"

namespace Morlix {

void PluginCollection::vAddPlugin(PluginDescriptor* plugin)
{
    append(plugin);
}

bool PluginCollection::vRemovePlugin(PluginDescriptor* plugin)
{
    if (!plugin)
        return false;
    removeOne(plugin);
    if (m_bAutoDelete)
        delete plugin;
    return true;
}

void PluginCollection::vSetAutoDeletePtr(bool on)
{
    m_bAutoDelete = on;
}

bool PluginCollection::bAutoDeletePtr() const
{
    return m_bAutoDelete;
}

PluginDescriptor* PluginCollection::poFindPlugin(const QString& name, const QString& version) const
{
    if (name.isEmpty())
        return nullptr;
    for (PluginDescriptor* plugin : *this) {
        if (plugin->oName() == name && (version.isEmpty() || plugin->oVersion() == version))
            return plugin;
    }
    return nullptr;
}

} // namespace Morlix
