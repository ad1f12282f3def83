// A plug-in for the main-window tests. It opens a plain window for any sensor and keeps what the
// program tells its instance as dynamic properties of the interface object: "updates" (every
// vUpdate value in order), "exits" (every vActionExit reason) and "opened" (the last file given
// to vActionOpen).
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QVariantList>
#include <list>

namespace {

class RecordingInterface : public Morlix::PluginInterface
{
public:
    explicit RecordingInterface(QMdiSubWindow* window)
    {
        window->setWidget(new QLabel(QStringLiteral("WindowFixturefamily")));
        window->setWindowTitle(QStringLiteral("WF-1"));
        window->show();
    }
    QString oPluginName() override { return QStringLiteral("CorvelSensorPlugin"); }
    QString oPluginGroup() override { return QStringLiteral("CorvelSensors"); }
    QList<QVariant> oPluginInfoList() override { return {}; }
    void vAvailablePortsUpdated(const QStringList&) override {}
    void vUpdate(const QVariant& value) override { vRecord("updates", value); }
    void vActionExit(const QString& reason) override { vRecord("exits", reason); }
    void vActionOpen(const QString& path) override { setProperty("opened", path); }

private:
    void vRecord(const char* name, const QVariant& value)
    {
        QVariantList values = property(name).toList();
        values << value;
        setProperty(name, values);
    }
};

} // namespace

extern "C" {
Q_DECL_EXPORT const char* pcVarnholtKalvioPluginName() { return "WindowFixturefamily"; }
Q_DECL_EXPORT const char* pcPluginVersion() { return "1.0"; }
Q_DECL_EXPORT const char* pcCommunicationType() { return "SERIAL"; }
Q_DECL_EXPORT const char* pcDescription() { return "Main-window test plug-in"; }
Q_DECL_EXPORT Morlix::PluginInterface* poGetInterfaceInstance(Morlix::SensorBasic*, QMdiSubWindow* window)
{
    return window ? new RecordingInterface(window) : nullptr;
}
Q_DECL_EXPORT void vSensorMap(std::list<Morlix::SensorBasic>* out)
{
    out->clear();
    Morlix::SensorBasic sensor;
    sensor.setName("WF-1");
    sensor.setType({1});
    out->push_back(sensor);
}
Q_DECL_EXPORT void vInitialisePlugin() {}
}
