#pragma once

#include <cmath>
#include <numbers>

// The standard's calculation coefficients for the diameter ratio delta = De/Di.
struct StandardCoefficients {
    double k1, k2, k3, k5;
};

inline StandardCoefficients standardCoefficients(double delta) {
    const double pi = std::numbers::pi, ln = std::log(delta);
    const double k1 = (1 / pi) * ((delta - 1) / delta) * ((delta - 1) / delta) /
                      ((delta + 1) / (delta - 1) - 2 / ln);
    const double k2 = (6 / pi) * ((delta - 1) / ln - 1) / ln;
    const double k3 = (3 / pi) * (delta - 1) / ln;
    return {k1, k2, k3, k2 - 2 * k3};
}

// The force of one spring at deflection s, in N (lengths in mm), for E = 206000 N/mm2, mu = 0.3.
inline double standardForce(double De, double Di, double t, double h0, double s) {
    const double E = 206000, mu = 0.3;
    const double k1 = standardCoefficients(De / Di).k1;
    return 4 * E / (1 - mu * mu) * std::pow(t, 4) / (k1 * De * De) * (s / t) *
           ((h0 / t - s / t) * (h0 / t - s / (2 * t)) + 1);
}
