#include "DovSimKeys.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QStringList kSlashReaders{"enc_rshift", "digout_offset", "avg_filter_cnt", "calc_mode", "laser", "max_laser",
                                "regulator", "anaout_offset", "anaout_mode", "pversion", "mac_address", "serial",
                                "hwversion"};
const QStringList kSlashWriters{"regulator", "laser", "freq", "calc_mode", "enc_right_shift", "digout_offset",
                                "anaout_mode", "ip_addr", "netmask_addr", "gateway_addr"};
const QStringList kSlashActions{"peak", "ext_measure_start", "measure_stop", "activate_laser", "deactivate_laser",
                                "clear_encoder", "activate_default"};
const QStringList kBareReaders{"meas_freq", "regulator", "shutter", "max_shutter", "laser_power", "n_sampling",
                               "freq", "ethernet_filter_condition", "exposure_preset", "net_mask", "gateway"};
const QStringList kBareWriters{"meas_freq", "regulator", "max_shutter", "shutter", "laser_power", "n_sampling",
                               "ethernet_filter_condition", "avg_filter_cnt", "calc_mode", "exposure_preset", "freq"};
const QStringList kBareActions{"do_reboot", "compensation_activate", "compensation_deactivate"};

// The user I/O keys: "usrio<n>_<setting>" on the wire, kept as "usr_io<n>_<setting>".
const QRegularExpression kUserIoReader(QStringLiteral("^usrio([1-4])_(pin_function|teach_mode|output_mode|"
                                                      "output_function|input_function|input_load|switch_dist_mm|"
                                                      "switch_res_mm|hysteresis_mm|window_size_mm)$"));
const QRegularExpression kUserIoWriter(QStringLiteral("^usrio([1-4])_(output_mode|output_function|input_function|"
                                                      "input_load|switch_dist_mm|hysteresis_mm|window_size_mm|"
                                                      "switch_res_mm|teach_mode|pin_function)$"));
const QRegularExpression kUserIoTeachIn(QStringLiteral("^usrio([1-4])_teach_in$"));
// The readers and actions whose literal ends in a blank.
const QStringList kBlankEnded{"peak", "ext_measure_start", "measure_stop", "activate_laser", "deactivate_laser",
                              "hwversion", "compensation_activate", "compensation_deactivate", "gateway", "net_mask",
                              "usr_io1_window_size_mm", "usr_io2_window_size_mm", "usr_io3_window_size_mm",
                              "usr_io4_window_size_mm", "usr_io1_hysteresis_mm", "usr_io2_hysteresis_mm",
                              "usr_io3_hysteresis_mm", "usr_io4_hysteresis_mm"};
const QRegularExpression kUserIoState(QStringLiteral("^usr_io([1-4])$"));

QString userIoKey(const QRegularExpressionMatch& match)
{
    return QStringLiteral("usr_io%1_%2").arg(match.captured(1), match.captured(2));
}

// The name under which a writer's value is kept: the one its reader asks for.
QString storedKey(const QString& writerKey)
{
    if (writerKey == QLatin1String("enc_right_shift"))
        return QStringLiteral("enc_rshift");
    if (writerKey == QLatin1String("netmask_addr"))
        return QStringLiteral("net_mask");
    if (writerKey == QLatin1String("gateway_addr"))
        return QStringLiteral("gateway");
    return writerKey;
}

DovSimKeys::Request made(DovSimKeys::Kind kind, const QString& key, const QString& value = QString())
{
    DovSimKeys::Request request;
    request.eKind = kind;
    request.oKey = key;
    request.oValue = value;
    return request;
}

} // namespace

DovSimKeys::Request DovSimKeys::oParse(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const bool slash = text.startsWith(QLatin1String("get /"));
    if (slash)
        text = text.mid(5);
    const int equals = text.indexOf(QLatin1Char('='));
    if (slash) {
        if (equals >= 0) {
            const QString key = text.left(equals);
            const QString value = text.mid(equals + 1);
            const QRegularExpressionMatch io = kUserIoWriter.match(key);
            if (io.hasMatch())
                return made(Kind::Writer, userIoKey(io), value);
            if (kSlashWriters.contains(key))
                return made(Kind::Writer, storedKey(key), value);
            return Request();
        }
        if (text.startsWith(QLatin1String("get_"))) {
            const QString key = text.mid(4);
            const QRegularExpressionMatch io = kUserIoReader.match(key);
            if (io.hasMatch())
                return made(Kind::Reader, userIoKey(io));
            if (kSlashReaders.contains(key) || kUserIoState.match(key).hasMatch())
                return made(Kind::Reader, key);
            return Request();
        }
        if (kSlashActions.contains(text) || kUserIoTeachIn.match(text).hasMatch())
            return made(Kind::Action, text);
        return Request();
    }
    if (text.startsWith(QLatin1String("set_"))) {
        const QString rest = text.mid(4);
        if (equals < 0)
            return kBareActions.contains(rest) ? made(Kind::Action, rest) : Request();
        const QString key = rest.left(equals - 4);
        return kBareWriters.contains(key) ? made(Kind::Writer, key, text.mid(equals + 1)) : Request();
    }
    if (text.startsWith(QLatin1String("get_")) && equals < 0 && kBareReaders.contains(text.mid(4)))
        return made(Kind::Reader, text.mid(4));
    return Request();
}

bool DovSimKeys::bIsWholeReader(const QByteArray& request)
{
    const Request parsed = oParse(request);
    if (parsed.eKind != Kind::Reader && parsed.eKind != Kind::Action)
        return false;
    return request.endsWith(' ') || !kBlankEnded.contains(parsed.oKey);
}
