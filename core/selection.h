#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvanta {

struct TypedValue {
    enum Kind { Empty, Rejected, Accepted };
    Kind kind = Empty;
    double number = 0; // the number read, for Rejected and Accepted
};

// Empty for the empty text only (a blank is not empty); otherwise the number the text begins
// with, Rejected when it lies outside [low, high].
TypedValue checkTypedValue(std::string_view text, double low, double high);

// The range checks of the input screen, bounds included.
inline constexpr double DiLow = 4.2, DiHigh = 127;
inline constexpr double tLow = 0.2, tHigh = 14;

struct Selection {
    std::string tableCode; // "G", group digit, "R", series letter
    double K4 = 0;         // series factor
};

// The standard's group and series for an approximate Di and t; nothing when no group fits.
std::optional<Selection> selectTable(double Di, double tApprox);

inline char groupDigit(std::string_view tableCode) {
    return tableCode.size() > 1 ? tableCode[1] : '\0';
}
inline char seriesLetter(std::string_view tableCode) {
    return tableCode.size() > 3 ? tableCode[3] : '\0';
}

} // namespace korvanta
