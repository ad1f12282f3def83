// A sensor window of the family on a simulated networked sensor, connected as the program
// connects it: the interface object registers the window's TCP connection, and the program's
// channel (created here as the device manager creates it) talks to the simulator on a loopback
// address at port 3000.
#pragma once

#include "DirectionDialogAnswer.h"
#include "SensorWindow.h"
#include "SimProcess.h"
#include "app/communication/CommunicationThread.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/plugin/SensorInterface.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTcpServer>
#include <QTest>

#include <map>
#include <memory>

struct DovBench
{
    SimProcess process;
    std::unique_ptr<CorvelSensorPlugin::Core::SensorInterface> plugin;
    std::map<Morlix::PluginInterface*, std::unique_ptr<AppCore::Communication::CommunicationThread>> channels;
    QList<Morlix::PortSettings> registrations;
    int unregistrations = 0;
    QString address;

    // Starts the simulator with a device file of tools/sim/devices on a free loopback address.
    bool bStartSimulator(const QString& device, const QStringList& extra = {})
    {
        QStringList arguments{"--device", SimProcess::oDeviceFile(device), "--address", "auto"};
        arguments << extra;
        if (!process.bStart(QStringLiteral("kalvio-sim-dov"), arguments))
            return false;
        const QString line = process.oFirstLine();
        if (!line.startsWith(QLatin1String("READY ")) || !line.endsWith(QLatin1String(":3000")))
            return false;
        address = line.mid(6).section(QLatin1Char(':'), 0, 0);
        return true;
    }

    // A copy in `folder` of the simulated TESK whose measuring range runs from 0 to 50 mm (the
    // device file of tools/sim/devices starts it at 25 mm); empty when it cannot be written.
    static QString oTeskFromZero(const QString& folder)
    {
        QFile source(SimProcess::oDeviceFile(QStringLiteral("dov-tesk.json")));
        if (!source.open(QIODevice::ReadOnly))
            return QString();
        QJsonObject device = QJsonDocument::fromJson(source.readAll()).object();
        device.insert(QStringLiteral("rangeStart"), 0);
        const QString path = QDir(folder).filePath(QStringLiteral("tesk-from-zero.json"));
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(QJsonDocument(device).toJson()) <= 0)
            return QString();
        return path;
    }

    // A loopback address where nothing listens on port 3000.
    static QString oDeadAddress()
    {
        for (int host = 250; host > 2; --host) {
            const QString candidate = QStringLiteral("127.0.0.%1").arg(host);
            QTcpServer probe;
            if (probe.listen(QHostAddress(candidate), 3000))
                return candidate;
        }
        return QString();
    }

    // The window of catalogue sensor `name` inside its interface object.
    CorvelSensorPlugin::Core::SensorWindow* window(const char* name = "TESK")
    {
        if (!plugin) {
            Morlix::SensorBasic sensor;
            sensor.setName(name);
            plugin = std::make_unique<CorvelSensorPlugin::Core::SensorInterface>(sensor, nullptr);
            QObject::connect(plugin.get(), &Morlix::PluginInterface::vRegisterConnection, plugin.get(),
                             [this](const Morlix::PortSettings& settings, Morlix::CommunicationInterface** channel,
                                    Morlix::PluginInterface* owner) {
                                 registrations << settings;
                                 auto created = std::make_unique<AppCore::Communication::CommunicationThread>();
                                 created->vSetPortSettings(settings);
                                 created->bOpenConnection();
                                 *channel = created.get();
                                 channels[owner] = std::move(created);
                             },
                             Qt::DirectConnection);
            QObject::connect(plugin.get(), &Morlix::PluginInterface::vUnregisterConnection, plugin.get(),
                             [this](Morlix::PluginInterface* owner) {
                                 ++unregistrations;
                                 channels.erase(owner);
                             },
                             Qt::DirectConnection);
        }
        return static_cast<CorvelSensorPlugin::Core::SensorWindow*>(plugin->poWindow());
    }

    // Connects window from sensor to PC at `at` (the simulator's address when empty), the
    // direction dialog answered; true when it is connected.
    bool bConnectSensorToPc(CorvelSensorPlugin::Core::SensorWindow* window, const QString& at = QString())
    {
        window->ipEdit()->setText(at.isEmpty() ? address : at);
        answerConnectionDialog([](CorvelSensorPlugin::Core::ConnectionSwitchDialog* dialog) {
            if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("sensorToPc")))
                button->click();
        });
        window->actionConnectSensor();
        return window->isSensorConnected();
    }

    // The requests the simulator received, as it logs them (non-printable bytes as \xNN).
    QStringList requests()
    {
        QStringList out;
        for (const QString& line : process.oLines(QStringLiteral("REQ ")))
            out << line.mid(5, line.size() - 6);
        return out;
    }

    // What the simulated sensor holds under `key` (its reader's name, "n_sampling"); a null text
    // when it does not answer.
    QString oSensorValue(const QString& key)
    {
        const QString prefix = QStringLiteral("VALUE %1=").arg(key);
        const int before = process.oLines(prefix).size();
        process.vWrite("value " + key.toLatin1());
        if (!QTest::qWaitFor([&]() { return process.oLines(prefix).size() > before; }, 5000))
            return QString();
        const QStringList lines = process.oLines(prefix);
        return lines.size() > before ? lines.last().mid(prefix.size()) : QString();
    }

    // The requests the simulated sensor refused (keys its protocol table does not name).
    QStringList refused() { return process.oLines(QStringLiteral("REFUSED ")); }

    ~DovBench()
    {
        plugin.reset();
        channels.clear();
        process.vWrite("quit");
    }
};
