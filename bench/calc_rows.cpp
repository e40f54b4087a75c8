// Writes a CSV of designs for korvanta-calc --csv to standard output, every one of which the
// calculation computes, so that each row goes the whole way through the coefficient lookup:
// springs of every group, the three stacking methods, lengths and strokes spread over their
// ranges. Seeded, so that every run times the same rows.
// Usage: calc_rows ROWS

#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char* argv[]) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 0;
    if (rows <= 0) {
        std::fprintf(stderr, "usage: calc_rows ROWS\n");
        return 2;
    }
    struct Spring {
        const char* Di;
        const char* t;
    };
    // One typed Di and t for each table that the selection can choose.
    constexpr Spring springs[] = {{"8", "0.5"}, {"12", "0.9"}, {"18", "0.9"},  {"20.4", "2"},
                                  {"80", "3"},  {"70", "9"},   {"115", "6.8"}, {"31", "2.5"}};
    constexpr const char* methods[] = {"T", "P", "GP"};
    std::mt19937 random(2073);
    std::uniform_int_distribution<int> spring(0, std::size(springs) - 1), method(0, 2),
        segments(1, 4);
    std::uniform_real_distribution<double> length(60, 300), prestress(0.9, 0.99), stroke(0.5, 5);

    std::printf("Di,t,method,Lo,Lp,stroke,segments\n");
    for (long k = 0; k < rows; ++k) {
        const Spring& s = springs[spring(random)];
        const int m = method(random);
        const double Lo = length(random);
        std::printf("%s,%s,%s,%.2f,%.2f,%.2f,", s.Di, s.t, methods[m], Lo, Lo * prestress(random),
                    stroke(random));
        if (m == 2)
            std::printf("%d", segments(random));
        std::printf("\n");
    }
    return 0;
}
