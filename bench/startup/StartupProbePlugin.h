#pragma once

#include <QGenericPlugin>

// The generic plug-in that puts a StartupProbe into the program at its start.
class StartupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QGenericPluginFactoryInterface" FILE "StartupProbe.json")
public:
    QObject* create(const QString& name, const QString& spec) override;
};
