// The plug-in framework on its test family: IO-Link frames, the catalogue reader, the exports of
// the built plug-in, the interface object, request sending through a threaded channel, the
// parameter tree, the connection-direction dialog and the delegates.

#pragma once

#include "FakeChannel.h"

#include "morlix/AbstractDevice.h"
#include "morlix/Globals.h"
#include "morlix/PluginExports.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/widgets/CMyDelegate.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "DirectionDialogAnswer.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/widgets/StateOfDeviceMyDelegate.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/settingsfile/SettingsFileFilter.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLibrary>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QValidator>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QtTest>
#include <boost/property_tree/ptree.hpp>
#include <functional>
#include <memory>

using namespace CorvelSensorPlugin::Core;
using Morlix::CommunicationInterface;

extern "C" Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device);

namespace TstFrameworkSupport {

inline std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(char(v));
    return s;
}

inline QString hex(const std::string& s)
{
    return QString::fromLatin1(QByteArray(s.data(), int(s.size())).toHex(' ').toUpper());
}

inline QWidget* editorOf(QtAbstractEditorFactoryBase& factory, QtProperty* property, QWidget* parent)
{
    return factory.createEditor(property, parent);
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

inline Morlix::SensorBasic sensorNamed(const std::string& name)
{
    Morlix::SensorBasic sensor;
    sensor.setName(name);
    return sensor;
}

// An IO-Link master as the fake channel's responder: four bytes for the connection check, "OK"
// for a parameter write, an "ERROR" text for writes to index 0x7F, a write result (0x25) with the
// code `writeResult`, and 5 bytes when asked to.
struct Master
{
    int checkAnswerLength = 4;
    int writeResult = 0;
    std::string operator()(const std::string& request) const
    {
        if (request == IoLinkExchange::oConnectionCheckFrame())
            return checkAnswerLength == 4 ? IoLinkFrame::oBuild(IoLinkFrame::ConnectionCheck, std::string(1, '\0'))
                                          : std::string(size_t(checkAnswerLength), '\x11');
        if (request.size() > 2 && quint8(request[2]) == 0x25) {
            const std::string code(1, char(writeResult));
            return std::string(1, '\x03') + char(0x40 | IoLinkFrame::nChecksum(0x25, code.data(), 1)) + '\x25' + code;
        }
        if (request.size() > 3 && quint8(request[2]) == 0x24 && quint8(request[3]) == 0x7F)
            return "ERROR 12";
        if (request.size() > 2 && quint8(request[2]) == 0x24)
            return "OK";
        if (request.size() > 2 && quint8(request[2]) == 0x26)
            return bytes({0x04, 0x00, 0x2A});
        return std::string();
    }
};

// A byte transport for the serial probe.
class FakeDevice : public AppCore::Communication::AbstractDevice
{
public:
    QByteArray answer;
    bool opens = true;
    std::string written;
    Morlix::PortSettings settings;
    void vSetPortSettings(const Morlix::PortSettings& s) override { settings = s; }
    Morlix::PortSettings* poPortSettings() override { return &settings; }
    bool bOpen() override { return opens; }
    void vClose() override {}
    int nHardwareDevicesCount() override { return -1; }
    qint64 nWriteData(const std::string& data) override
    {
        written += data;
        pending = answer;
        return qint64(data.size());
    }
    qint64 nWriteBytes(const QByteArray& data) override { return nWriteData(data.toStdString()); }
    std::string oReadData() override { return oReadBytes().toStdString(); }
    QByteArray oReadBytes() override
    {
        QByteArray out = pending;
        pending.clear();
        return out;
    }
    QByteArray pending;
};

} // namespace

using namespace TstFrameworkSupport;

class tst_framework : public QObject
{
    Q_OBJECT

private:
    // A test family window inside an MDI sub-window, connected through its interface object to
    // the given channel when the program is asked for one.
    struct Rig
    {
        QMdiArea area;
        QMdiSubWindow* sub = nullptr;
        SensorInterface* plugin = nullptr;
        QPointer<SensorWindowBase> window;
        FakeChannel* channel = nullptr;
        int registrations = 0;
        int unregistrations = 0;
        QStringList registeredPorts;
        bool refuse = false;

        explicit Rig(FakeChannel* fake)
            : channel(fake)
        {
            sub = new QMdiSubWindow(&area);
            Morlix::SensorBasic sensor = sensorNamed("TF-100");
            plugin = new SensorInterface(sensor, sub);
            window = plugin->poWindow();
            QObject::connect(plugin, &Morlix::PluginInterface::vRegisterConnection, plugin,
                             [this](Morlix::PortSettings settings, CommunicationInterface** out, Morlix::PluginInterface*) {
                                 ++registrations;
                                 registeredPorts << settings.oPortName;
                                 if (!refuse)
                                     *out = channel;
                             });
            QObject::connect(plugin, &Morlix::PluginInterface::vUnregisterConnection, plugin,
                             [this](Morlix::PluginInterface*) { ++unregistrations; });
        }
        ~Rig()
        {
            delete plugin;
        }
    };

private slots:
    void initTestCase();
    void cleanup();
    void masterFrame_data();
    void masterFrame();
    void writeFrame_data();
    void writeFrame();
    void catalogueList();
    void catalogueEntry();
    void brokenCatalogues_data();
    void brokenCatalogues();
    void entryWithoutNameEndsSearch();
    void catalogueInTheResolvedFolder();
    void pluginExports();
    void communicationType_data();
    void communicationType();
    void connectionTypeFor_data();
    void connectionTypeFor();
    void serialProbe_data();
    void serialProbe();
    void portChoices();
    void portListKeepsChoice();
    void connectionCheck_data();
    void connectionCheck();
    void sendFrame();
    void quickEditsWriteOnce();
    void autoConnectToMissingPortRegistersNothing();
    void valueThatDoesNotFitIsRefused();
    void offlineEditsSendNothing();
    void windowClosedWhileWaiting();
    void windowClosedWhileWaitingFinishesFrame();
    void treeFromCatalogue();
    void propertyVisibilityRead_data();
    void propertyVisibilityRead();
    void settingsFileLeavesOutSensorTexts_data();
    void settingsFileLeavesOutSensorTexts();
    void languageChange();
    void connectionDirection();
    void dialogResults_data();
    void dialogResults();
    void lineEditor();
    void outputTableImages_data();
    void outputTableImages();
    void stateDelegate();
    void progressDialogCancels();
    void progressDialogSteps_data();
    void progressDialogSteps();

private:
    QStringList prompts;
    QMessageBox::StandardButton promptButton = QMessageBox::Ok;
};
