#pragma once

#include <cstddef>
#include <string_view>

namespace korvanta::calc {

struct TextCheck {
    enum Result { fine, invalidUtf8, tooLong };
    Result result = fine;
    std::size_t characters = 0; // counted up to the fault
};

// Checks that `text` is UTF-8 of at most `maxCharacters` characters, reporting whichever fault
// comes first. An incomplete sequence at the end counts as a fault only when `complete`, so
// that the beginning of a longer text can be checked.
TextCheck checkText(std::string_view text, std::size_t maxCharacters, bool complete = true);

} // namespace korvanta::calc
