#include "plugins/amselsensors/protocol/AmselCommand.h"

#include <cstring>

namespace AmselSensorPlugin {
namespace Core {

AmselCommand::Arity AmselCommand::eArity(char letter)
{
    if (letter != '\0' && std::strchr("PSRDF", letter))
        return Arity::One;
    if (letter != '\0' && std::strchr("WTAaNIMYX12", letter))
        return Arity::None;
    if (letter == '%')
        return Arity::Percent;
    return Arity::Unknown;
}

QByteArray AmselCommand::oEncode(char letter, const QByteArray& argument)
{
    bool fits = false;
    switch (eArity(letter)) {
    case Arity::None:
        fits = argument.isEmpty();
        break;
    case Arity::One:
        fits = argument.size() == 1;
        break;
    case Arity::Percent:
        fits = argument == "?"
               || (argument.size() == 2 && argument.at(0) >= '0' && argument.at(0) <= '9' && argument.at(1) >= '0'
                   && argument.at(1) <= '9');
        break;
    case Arity::Unknown:
        break;
    }
    if (!fits)
        return QByteArray();
    QByteArray request("/");
    request.append(letter);
    request.append(argument);
    return request;
}

QByteArray AmselCommand::oSelect(int address)
{
    if (address < 0x20 || address > 0x3F)
        return QByteArray();
    return oEncode('P', QByteArray(1, char(address + 0x10)));
}

QByteArray AmselCommand::oStore(int value)
{
    return oStoreByte(value + 0x30);
}

QByteArray AmselCommand::oStoreByte(int byte)
{
    return oEncode('D', QByteArray(1, char(byte & 0xFF)));
}

QByteArray AmselCommand::oBit(bool set, int bit)
{
    if (bit < 0 || bit > 9)
        return QByteArray();
    return oEncode(set ? 'S' : 'R', QByteArray(1, char('0' + bit)));
}

} // namespace Core
} // namespace AmselSensorPlugin
