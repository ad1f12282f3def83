#include "app/communication/SerialPortInventory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace AppCore {
namespace Communication {

namespace {

struct udev;
struct udev_device;

// The few entry points of the device manager's library the inventory uses, taken from the copy
// the serial port module has loaded already.
struct DeviceLibrary
{
    void* handle = nullptr;
    udev* (*fnNew)() = nullptr;
    udev* (*fnUnref)(udev*) = nullptr;
    udev_device* (*fnFromSyspath)(udev*, const char*) = nullptr;
    udev_device* (*fnDeviceUnref)(udev_device*) = nullptr;
    udev_device* (*fnParent)(udev_device*) = nullptr;
    const char* (*fnDriver)(udev_device*) = nullptr;
    const char* (*fnDevnode)(udev_device*) = nullptr;
    const char* (*fnSysname)(udev_device*) = nullptr;
    const char* (*fnProperty)(udev_device*, const char*) = nullptr;

    DeviceLibrary()
    {
        handle = ::dlopen("libudev.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!handle)
            return;
        const auto take = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
            return function != nullptr;
        };
        const bool all = take(fnNew, "udev_new") && take(fnUnref, "udev_unref")
            && take(fnFromSyspath, "udev_device_new_from_syspath") && take(fnDeviceUnref, "udev_device_unref")
            && take(fnParent, "udev_device_get_parent") && take(fnDriver, "udev_device_get_driver")
            && take(fnDevnode, "udev_device_get_devnode") && take(fnSysname, "udev_device_get_sysname")
            && take(fnProperty, "udev_device_get_property_value");
        if (!all) {
            ::dlclose(handle);
            handle = nullptr;
        }
    }
    ~DeviceLibrary()
    {
        if (handle)
            ::dlclose(handle);
    }
    DeviceLibrary(const DeviceLibrary&) = delete;
    DeviceLibrary& operator=(const DeviceLibrary&) = delete;
};

// Terminals the module lists without a parent device, by their name.
bool bListedWithoutParent(const QString& name)
{
    return name.startsWith(QLatin1String("rfcomm")) || name.startsWith(QLatin1String("ttyGS"))
        || name.startsWith(QLatin1String("tnt"));
}

// A port of the standard UART driver that the hardware really has (the driver makes a number of
// them whether or not they exist).
bool bRealUartPort(const char* node)
{
    if (!node)
        return false;
    const int fd = ::open(node, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd == -1)
        return false;
    serial_struct info{};
    const int result = ::ioctl(fd, TIOCGSERIAL, &info);
    ::close(fd);
    return result != -1 && info.type != PORT_UNKNOWN;
}

QString oText(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

bool SerialPortInventory::bList(QVector<Port>* ports)
{
    return bListIn(QStringLiteral("/sys/class/tty"), ports);
}

bool SerialPortInventory::bListIn(const QString& classFolder, QVector<Port>* ports)
{
    const QDir folder(classFolder);
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.isEmpty())
        return false;
    QStringList devices;  // the paths of the terminals that have a parent device
    for (const QString& entry : entries) {
        const QByteArray link = QFile::encodeName(folder.filePath(entry));
        char target[4096];
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        if (length <= 0)
            return false;  // not the kernel's links: the module decides
        target[length] = '\0';
        if (QByteArray::fromRawData(target, int(length)).contains("/devices/virtual/")) {
            if (bListedWithoutParent(entry))
                return false;
            continue;
        }
        devices << QString::fromLocal8Bit(link);
    }
    QVector<Port> found;
    if (!devices.isEmpty()) {
        DeviceLibrary library;
        if (!library.handle)
            return false;
        udev* context = library.fnNew();
        if (!context)
            return false;
        for (const QString& path : qAsConst(devices)) {
            udev_device* device = library.fnFromSyspath(context, QFile::encodeName(path).constData());
            if (!device)
                continue;
            Port port;
            port.oName = oText(library.fnSysname(device));
            udev_device* parent = library.fnParent(device);  // belongs to the device
            bool listed = parent != nullptr;
            if (parent) {
                if (oText(library.fnDriver(parent)) == QLatin1String("serial8250"))
                    listed = bRealUartPort(library.fnDevnode(device));
                port.oManufacturer = oText(library.fnProperty(device, "ID_VENDOR")).replace(QLatin1Char('_'), QLatin1Char(' '));
            } else if (bListedWithoutParent(port.oName)) {
                library.fnDeviceUnref(device);
                library.fnUnref(context);
                return false;
            }
            library.fnDeviceUnref(device);
            if (listed)
                found << port;
        }
        library.fnUnref(context);
    }
    *ports = found;
    return true;
}

} // namespace Communication
} // namespace AppCore
