#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace korvanta {

// How the springs of a package are stacked.
enum class StackMethod {
    none, // not chosen yet
    T,    // single springs, each turned against its neighbour
    P,    // springs nested inside one another
    GP,   // groups of nested springs, the groups turned against each other
};

struct MethodInfo {
    StackMethod method;
    std::string_view code; // as the results screen shows it and the report prints it
    bool segmentsAsked;    // whether the package-parameter screen reads a segment count
};

inline constexpr std::array<MethodInfo, 3> stackMethods{{
    {StackMethod::T, "T", false},
    {StackMethod::P, "P", false},
    {StackMethod::GP, "GP", true},
}};

// The method's row of stackMethods; nothing for StackMethod::none.
std::optional<MethodInfo> methodInfo(StackMethod method);

// The method whose code is exactly `code`.
std::optional<StackMethod> methodOfCode(std::string_view code);

} // namespace korvanta
