#pragma once

#include "design.h"

#include <string>
#include <string_view>

namespace korvanta::calc {

// The 46 lines that the printer gets for a computed pass, each with its trailing blanks removed
// and a line feed after it (UTF-8). The report's labels hold what the results screen shows:
// each caption label its caption, each value label its field's text.
std::string reportText(const Design& design, const Outcome& outcome,
                       std::string_view decimalSeparator);

} // namespace korvanta::calc
