#pragma once

#include "app/communication/AnswerMatcher.h"

#include <cstdint>
#include <string>
#include <vector>

// What a request's reader is handed when the answer's bytes arrive in two reads, split at every
// offset: the channel stops reading at the first read after which the pattern matches, so the
// reader sees the bytes up to there (matched), or all of them when the pattern never matched.
// Each distinct arrival once (most splits hand over the same bytes).
struct FuzzArrival
{
    std::string oText;
    bool bMatched = false;
};

inline std::vector<FuzzArrival> oArrivals(const std::string& pattern, const std::string& bytes)
{
    std::vector<FuzzArrival> arrivals;
    const auto add = [&arrivals](const std::string& text, bool matched) {
        for (const FuzzArrival& arrival : arrivals) {
            if (arrival.bMatched == matched && arrival.oText.size() == text.size())
                return;
        }
        arrivals.push_back({text, matched});
    };
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        AppCore::Communication::AnswerMatcher matcher(pattern);
        const std::string first = bytes.substr(0, split);
        if (matcher.bMatches(first, 0)) {
            add(first, true);
            continue;
        }
        add(bytes, matcher.bMatches(bytes, split));
    }
    return arrivals;
}

// The pieces of an input separated by 0xFF (the answers to requests in turn).
inline std::vector<std::string> oPieces(const uint8_t* data, size_t size)
{
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF)
            pieces.emplace_back();
        else
            pieces.back() += char(data[i]);
    }
    return pieces;
}
