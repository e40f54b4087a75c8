#pragma once

#include <QString>
#include <random>

namespace korvanta::testing {

// What a user might type into a box, drawn at random: a plausible value for that box now and
// then, so that a pass reaches the end, and otherwise numbers with commas, exponents and signs,
// blanks, letters of other scripts, markup, and texts of thousands of characters.
class UserTexts {
public:
    explicit UserTexts(std::mt19937_64& random) : random_(random) {}

    // A text for the box `box` of the form `form`. `first` is what the form's first box reads
    // (Di on the input screen, Lo on the package-parameter screen), so that a plausible t, Lp
    // and stroke can be drawn to go with it.
    QString next(const QString& form, const QString& box, double first);

private:
    QString plausible(const QString& form, const QString& box, double first);
    QString number(double low, double high);
    QString special();
    QString junk(int length);
    QString longText();
    int below(int n);
    bool chance(double p);

    std::mt19937_64& random_;
};

} // namespace korvanta::testing
