// One pass through the wizard with arbitrary typed texts, making the calls of the input screen's
// "&Next..." and then of the package-parameter screen's "&Next", in their order, on the real
// db1.mdb. Every pass must end in a refusal or in numbers that a label can show, and the data
// file must stay as it was.
//
// Input: lines separated by '\n'. The first byte of the first line picks the stacking method
// ('T', 'P', 'G' for "GP", any other byte by its value modulo 3, "T" for an empty line); the next
// six lines are the texts typed for Di, t, Lo, Lp, the stroke and the segment count. Missing lines
// are empty boxes.

#include "forces.h"
#include "geometry.h"
#include "lookup.h"
#include "number_text.h"
#include "selection.h"
#include "spring_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <sys/stat.h>

using namespace korvanta;

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_pass: %s\n", what);
        std::abort();
    }
}

struct Typed {
    std::string method;
    std::string_view Di, t, Lo, Lp, stroke, segments;
};

Typed split(std::string_view data) {
    std::array<std::string_view, 7> lines{};
    for (std::string_view& line : lines) {
        const std::size_t end = std::min(data.find('\n'), data.size());
        line = data.substr(0, end);
        data.remove_prefix(std::min(end + 1, data.size()));
    }
    static constexpr std::array<const char*, 3> methods{"T", "P", "GP"};
    const unsigned char first = lines[0].empty() ? 'T' : static_cast<unsigned char>(lines[0][0]);
    const std::string method = first == 'T'   ? "T"
                               : first == 'P' ? "P"
                               : first == 'G' ? "GP"
                                              : methods[first % 3];
    return {method, lines[1], lines[2], lines[3], lines[4], lines[5], lines[6]};
}

// Each screen keeps its connection from its load on, across any number of presses; so do these.
struct DataFile {
    std::string path;
    struct stat before {};
    SpringFile input;   // frmprvi's Data1
    SpringFile package; // frmduzina's Data1
};

DataFile& dataFile() {
    static DataFile file;
    return file;
}

void requireUnchanged(const DataFile& file) {
    struct stat now {};
    require(stat(file.path.c_str(), &now) == 0, "the data file is gone");
    require(now.st_size == file.before.st_size &&
                now.st_mtim.tv_sec == file.before.st_mtim.tv_sec &&
                now.st_mtim.tv_nsec == file.before.st_mtim.tv_nsec,
            "the data file was written");
    for (const char* companion : {"-journal", "-wal", "-shm"})
        require(stat((file.path + companion).c_str(), &now) != 0, "a file beside the data file");
}

// The numbers the screens write into a label or a box.
void requireShowable(std::initializer_list<double> values) {
    for (double value : values)
        require(std::isfinite(value), "a screen would show a number that is not finite");
}

// cmdgrupa_click: false when the input screen stops with a message or silently.
bool inputScreen(Module1& m, const Typed& typed) {
    const TypedValue Di = checkTypedValue(typed.Di, DiLow, DiHigh);
    if (Di.kind == TypedValue::Empty)
        return false;
    if (Di.kind == TypedValue::Accepted)
        m.Di = Di.number;
    const TypedValue t = checkTypedValue(typed.t, tLow, tHigh);
    if (t.kind == TypedValue::Empty)
        return false;
    if (t.kind == TypedValue::Accepted)
        m.tApprox = t.number;
    if (Di.kind != TypedValue::Accepted || t.kind != TypedValue::Accepted)
        return false;

    const std::optional<Selection> selection = selectTable(m.Di, m.tApprox);
    if (!selection)
        return false;
    m.K4 = selection->K4;
    if (lookupSpring(m, dataFile().input, selection->tableCode).refusal != Refusal::none)
        return false;
    requireShowable({m.De, m.Di, m.t, m.L0, m.h0, m.Fn, m.tprim});
    return true;
}

// Command2_Click, on a copy of the shared values as the screen makes it.
void packageScreen(const Module1& m, const Typed& typed) {
    Module1 trial = m;
    trial.stackMethod = typed.method;
    PackageInput input{readNumber(typed.Lo), readNumber(typed.Lp), readNumber(typed.stroke), 0};
    if (trial.stackMethod == "GP") // the segment box is disabled for "T" and "P"
        input.segments = readNumber(typed.segments);
    if (computePackageGeometry(trial, input) != Refusal::none)
        return;
    const CoefficientResult row = lookupCoefficients(dataFile().package, trial.delta);
    if (row.refusal != Refusal::none)
        return;
    if (computeForcesAndStresses(trial, row.k) != Refusal::none)
        return;
    requireShowable({trial.n, trial.packLength, trial.Fp, trial.Fmax, trial.F, trial.Lp,
                     trial.sigmaOM, trial.sigmaI, trial.sigmaII, trial.sigmaIII, trial.Sumax,
                     trial.Smax});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    DataFile& file = dataFile();
    const char* given = std::getenv("KORVANTA_DB1");
    file.path =
        given
            ? given
            : (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "db1.mdb").string();
    require(stat(file.path.c_str(), &file.before) == 0, "no data file");
    require(file.input.open(file.path) == DataFault::none &&
                file.package.open(file.path) == DataFault::none,
            "the data file does not open");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Typed typed = split({reinterpret_cast<const char*>(data), size});
    Module1 m; // as at the start of the program
    if (inputScreen(m, typed))
        packageScreen(m, typed);
    requireUnchanged(dataFile());
    return 0;
}
