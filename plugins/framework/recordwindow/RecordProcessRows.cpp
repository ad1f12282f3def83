#include "plugins/framework/recordwindow/RecordProcessRows.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Row = RecordStatusWord::Row;

const char* const kBox = "Check_box_albastru_50_Negru_mare.svg";
const char* const kGrey = "circle_grey.svg";

QList<Row> rows(const QList<QPair<const char*, const char*>>& table)
{
    QList<Row> list;
    for (const auto& entry : table)
        list.append({list.size(), QLatin1String(entry.first), QLatin1String(entry.second)});
    return list;
}

} // namespace

QList<RecordStatusWord::Row> RecordProcessRows::oInitialRows(RecordImageDecoder::Rules family)
{
    switch (family) {
    case RecordImageDecoder::Rules::Ulvar16Teach:
        return rows({{" 0", ""},
                     {"Off", "led_state_1_1.svg"},
                     {"OK", "save_ok.svg"},
                     {"Off", "contamination_ok.svg"},
                     {"No", kBox},
                     {"OK", "temperature_ok.svg"},
                     {"Off", kBox}});
    case RecordImageDecoder::Rules::Lirva:
        return rows({{"Off", "led_state_1_1.svg"},
                     {"Off", "led_state_1_2.svg"},
                     {"Off", kGrey},
                     {"OK", kGrey},
                     {"No", kGrey},
                     {"Off", kBox},
                     {"OK", "temperature_ok.svg"},
                     {"OK", "save_ok.svg"},
                     {"Off", "contamination_ok.svg"}});
    case RecordImageDecoder::Rules::Quenna:
    case RecordImageDecoder::Rules::Ulvar16:
        break;
    }
    return rows({{" 0", ""},
                 {"Off", "led_state_1_1.svg"},
                 {"OK", "save_ok.svg"},
                 {"Off", "led_state_F_2.svg"},
                 {"Off", "contamination_ok.svg"},
                 {"OK", kBox},
                 {"No", kBox},
                 {"OK", "temperature_ok.svg"},
                 {"Off", kBox}});
}

bool RecordProcessRows::bShown(const boost::optional<std::string>& visible)
{
    return !visible || *visible == "true";
}

} // namespace Core
} // namespace CorvelSensorPlugin
