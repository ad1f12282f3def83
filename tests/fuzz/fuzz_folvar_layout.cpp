// The Folvar sensor's all-parameters reply read through its layout: the layout chosen for any
// types and version, and every field read from hex text that may be anything. Input: a byte of
// types, a byte of version, then the reply's bytes.
#include "FuzzCheck.h"

#include "plugins/FolvarFamily/protocol/FolvarLayout.h"
#include "plugins/framework/folvarr/FolvarrReply.h"

#include <QString>

#include <cstdint>
#include <vector>

using CorvelSensorPlugin::Core::FolvarLayout;
using CorvelSensorPlugin::Core::FolvarrReply;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 400)
        return 0;
    std::vector<int> types;
    for (int bit = 0; bit < 8; ++bit) {
        if (data[0] & (1 << bit))
            types.push_back(bit + 1);
    }
    const int version = data[1];
    const std::optional<FolvarLayout> layout = FolvarLayout::oChoose(types, version);
    if (!layout)
        return 0;
    QString hex;
    for (size_t i = 2; i < size; ++i)
        hex += QStringLiteral("%1").arg(data[i], 2, 16, QLatin1Char('0'));
    std::vector<FolvarLayout::Field> fields = layout->oTeachFields();
    for (const auto& more : {layout->oErrorFields(), layout->oPinFields(), layout->oSensorFields()})
        fields.insert(fields.end(), more.begin(), more.end());
    for (int output = 1; output <= layout->nOutputs(); ++output) {
        for (int teach = -1; teach <= 3; ++teach) {
            const std::vector<FolvarLayout::Field> own = layout->oOutputFields(output, teach);
            fields.insert(fields.end(), own.begin(), own.end());
        }
    }
    for (const FolvarLayout::Field& field : fields) {
        KALVIO_FUZZ_CHECK(field.nPosition >= 0 && field.nChars > 0);
        (void)FolvarrReply::nHexAt(hex, field.nPosition, field.nChars);
        const std::optional<FolvarLayout::Field> found = layout->oField(field.oId, 0);
        KALVIO_FUZZ_CHECK(!found || found->oId == field.oId);
    }
    for (int output = 1; output <= 3; ++output)
        (void)FolvarLayout::nShownPinFunction(types, output, data[1] & 0x0F);
    return 0;
}
