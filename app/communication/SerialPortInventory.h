#pragma once

#include <QString>
#include <QVector>

// The serial ports of the system, as the serial port module lists them, found with less work.
//
// The module asks the device manager's library about every terminal the kernel knows (several
// dozen virtual consoles on every machine), each looked up through many file system calls. A
// terminal without a parent device (what the kernel keeps under devices/virtual) is never listed
// unless its name is one of the few kinds the module takes without a parent (Bluetooth, gadget and
// null-modem terminals); the inventory leaves those out by their link in the terminal class
// folder and asks the library about the others alone, as the module does, with the module's
// checks. Where it cannot be sure (the library is not loaded, a terminal of such a kind exists),
// it says so and the caller asks the module.
//
// Usage:
//   QVector<SerialPortInventory::Port> ports;
//   if (!SerialPortInventory::bList(&ports)) { ...QSerialPortInfo::availablePorts()... }
namespace AppCore {
namespace Communication {

class SerialPortInventory
{
public:
    struct Port
    {
        QString oName;          // "ttyUSB0"
        QString oManufacturer;  // the device's vendor name, underscores as spaces ("FTDI")
    };

    // The ports in *ports; false (and *ports untouched) when the module must be asked instead.
    static bool bList(QVector<Port>* ports);
    // The terminal class folder is read from `classFolder` (tests give a folder of their own).
    static bool bListIn(const QString& classFolder, QVector<Port>* ports);
};

} // namespace Communication
} // namespace AppCore
