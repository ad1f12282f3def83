// Bytes arriving on a channel. Input: a pattern line, then the bytes, cut into reads by 0xFF.
//  - The answer matcher, fed read by read, agrees with the full expression run over everything
//    received so far (its shortcut for plain-text patterns must never change a result).
// The TCP stream's reassembly into whole packets needs a socket; the channel tests on loopback
// cover it.
#include "FuzzCheck.h"

#include "app/communication/AnswerMatcher.h"

#include <QRegExp>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string::npos)
        return 0;
    // The program's own expected answers are a few dozen characters. Longer expressions only
    // measure how much memory QRegExp takes to compile them (a 1.4 KB one took over 2 GB).
    constexpr std::size_t LongestPattern = 256;
    if (lineEnd > LongestPattern)
        return 0;
    const std::string pattern = input.substr(0, lineEnd);
    std::vector<std::string> reads(1);
    for (std::size_t i = lineEnd + 1; i < input.size(); ++i) {
        if (static_cast<unsigned char>(input[i]) == 0xFF)
            reads.emplace_back();
        else
            reads.back() += input[i];
    }

    AppCore::Communication::AnswerMatcher matcher(pattern);
    QRegExp full(QString::fromUtf8(pattern.c_str()), Qt::CaseSensitive, QRegExp::RegExp);
    std::string buffer;
    for (const std::string& read : reads) {
        const std::size_t newFrom = buffer.size();
        buffer += read;
        const bool matched = matcher.bMatches(buffer, newFrom);
        if (matcher.bIsPlainText()) {
            const bool expected = full.indexIn(QString::fromLatin1(buffer.data(), int(buffer.size())), 0) != -1;
            KALVIO_FUZZ_CHECK(matched == expected);
        }
        if (matched)
            break;
    }
    return 0;
}
