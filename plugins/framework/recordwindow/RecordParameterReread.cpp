#include "plugins/framework/recordwindow/RecordParameterReread.h"

#include "plugins/framework/recordwindow/RecordImageDecoder.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int kConfigOctet = 4;
constexpr int kSwitchingPointOctet = 6;
constexpr int kUpdatePauseMs = 20;
constexpr int kUpdatePolls = 6;
constexpr int kRefreshPauseMs = 90;
constexpr int kRefreshPolls = 2;
} // namespace

IoLinkMasterSequences::Sequence RecordParameterReread::oSequence(Kind kind)
{
    if (kind == Kind::Threshold)
        return IoLinkMasterSequences::oIndex1ReRead(kRefreshPauseMs, kRefreshPolls);
    IoLinkMasterSequences::Sequence sequence{{IoLinkMasterSequences::oHex("02 52 25"), kUpdatePauseMs},
                                             {IoLinkMasterSequences::oPollFrame(), kUpdatePauseMs},
                                             {IoLinkMasterSequences::oIndex1ReadFrame(), kUpdatePauseMs}};
    for (int i = 0; i < kUpdatePolls; ++i)
        sequence.append({IoLinkMasterSequences::oPollFrame(), kUpdatePauseMs});
    return sequence;
}

RecordParameterReread::Values RecordParameterReread::oDecode(const QByteArray& answer, const RecordLayout& layout,
                                                             Kind kind)
{
    Values values;
    if (answer.isEmpty() || quint8(answer.at(0)) != 0x13 || !layout.bSwitchingPointOctet())
        return values;
    if (answer.size() > kSwitchingPointOctet)
        values.nSwitchingPoint = quint8(answer.at(kSwitchingPointOctet));
    if (kind == Kind::Threshold || answer.size() <= kConfigOctet)
        return values;
    const int config = quint8(answer.at(kConfigOctet));
    auto bits = [&layout, config](RecordLayout::Role role) {
        const RecordLayout::Field* field = layout.poRoleField(role);
        return field && field->nFrom >= 0 ? RecordImageDecoder::nBits(config, field->nFrom, field->nCount) : -1;
    };
    values.nThresholdItem = bits(RecordLayout::Role::Threshold);
    values.nLastTeachFailed = bits(RecordLayout::Role::TeachResult);
    return values;
}

} // namespace Core
} // namespace CorvelSensorPlugin
