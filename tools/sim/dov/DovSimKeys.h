#pragma once

#include <QByteArray>
#include <QString>

// The key table of the command protocol as the sensor knows it: which texts are readers,
// writers and actions, in the slash form ("get /<key>=", "get /get_<key>", "get /<action>") and
// the bare form of the newer sensors ("set_<key>=", "get_<key>", "set_<action>"). A request the
// table does not name is refused, as the sensor refuses a key it does not have.
class DovSimKeys
{
public:
    enum class Kind { Refused, Reader, Writer, Action };

    struct Request
    {
        Kind eKind = Kind::Refused;
        // The value the request reads or writes, under the name the sensor keeps it
        // ("usr_io2_switch_dist_mm", "n_sampling"); the action's name for actions.
        QString oKey;
        // The value a writer carries.
        QString oValue;
    };

    static Request oParse(const QByteArray& request);
    // True when the request is a whole reader or action as the window sends it: with its trailing
    // blank where the table's literal has one ("get /peak ", "get_gateway ").
    static bool bIsWholeReader(const QByteArray& request);
};
