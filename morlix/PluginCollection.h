#pragma once

#include "morlix/MorlixGlobal.h"

#include <QList>
#include <QString>

namespace Morlix {

class PluginDescriptor;

// The loaded plug-ins in loading order. Copies share the descriptors; destroying a
// collection frees its list only, unless auto-delete is on for removals.
class MORLIX_EXPORT PluginCollection : public QList<PluginDescriptor*>
{
public:
    PluginCollection() = default;
    PluginCollection(const PluginCollection& other) = default;
    PluginCollection& operator=(const PluginCollection& other) = default;
    virtual ~PluginCollection() = default;

    void vAddPlugin(PluginDescriptor* plugin);
    bool vRemovePlugin(PluginDescriptor* plugin);
    void vSetAutoDeletePtr(bool on);
    bool bAutoDeletePtr() const;
    // First descriptor of that name (and version, unless it is empty); null for an empty name.
    PluginDescriptor* poFindPlugin(const QString& name, const QString& version) const;

private:
    bool m_bAutoDelete = false;
};

} // namespace Morlix
