#pragma once

#include <QtGlobal>

#include <array>
#include <string>

namespace Utils {

// The 16-character device text of a threshold: four groups of four hexadecimal digits.
namespace ThresholdText {

// Each group printed upper case with at least four digits; a negative group gives the
// eight digits of its 32-bit two's complement.
std::string format(qint64 group1, qint64 group2, qint64 group3, qint64 group4);

// Reads the four groups of a text of exactly 16 characters. False when the length is
// wrong or a group holds a character that is not a hexadecimal digit.
bool parse(const std::string& text, std::array<qint64, 4>& groups);

// A bound truncated to an integer as the device text carries it (kept within 32 bits).
qint64 truncated(double value);

} // namespace ThresholdText
} // namespace Utils
