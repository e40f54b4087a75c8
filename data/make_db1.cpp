// Builds the spring data file db1.mdb from the standard's tables of the three series.
//
//     make_db1 OUTPUT series_A.csv series_B.csv series_C.csv
//
// The same tables give the same bytes: the file is written afresh under a temporary name in one
// transaction with a fixed page size, compacted, and only then renamed over OUTPUT, so that a
// failed build never leaves a half-written data file behind.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Spring {
    double De = 0, Di = 0, t = 0, tprim = 0, h0 = 0, l0 = 0, FN = 0;
    int group = 0;
};

[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error(message);
}

double parseNumber(std::string_view text, const std::string& where) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        fail(where + ": \"" + std::string(text) + "\" is not a number");
    return value;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// One series, in the file's order, which must be ascending in Di: the stored order is the order
// the lookup walks.
std::vector<Spring> readSeries(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        fail(path + ": cannot be read");
    std::string line;
    if (!std::getline(file, line) || line != "De,Di,t,tprim,h0,l0,F_N,group")
        fail(path + ": the first line is not De,Di,t,tprim,h0,l0,F_N,group");

    std::vector<Spring> springs;
    for (int number = 2; std::getline(file, line); ++number) {
        if (line.empty())
            continue;
        const std::string where = path + ":" + std::to_string(number);
        const std::vector<std::string_view> f = splitFields(line);
        if (f.size() != 8)
            fail(where + ": expected 8 fields");
        Spring s;
        s.De = parseNumber(f[0], where);
        s.Di = parseNumber(f[1], where);
        s.t = parseNumber(f[2], where);
        s.h0 = parseNumber(f[4], where);
        s.l0 = parseNumber(f[5], where);
        s.FN = parseNumber(f[6], where);
        const double group = parseNumber(f[7], where);
        if (group != 1 && group != 2 && group != 3)
            fail(where + ": the group is not 1, 2 or 3");
        s.group = int(group);
        if (s.group == 3)
            s.tprim = parseNumber(f[3], where);
        else if (!f[3].empty())
            fail(where + ": tprim is given for a spring outside group 3");
        if (!springs.empty() && s.Di < springs.back().Di)
            fail(where + ": Di is smaller than the row before");
        springs.push_back(s);
    }
    if (springs.empty())
        fail(path + ": no springs");
    return springs;
}

class Database {
public:
    explicit Database(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            fail(path + ": " + sqlite3_errmsg(db_));
    }
    ~Database() { sqlite3_close_v2(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void execute(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql + ": " + sqlite3_errmsg(db_));
    }

    // Inserts rows of numbers into a table whose columns are given in order.
    void insert(const std::string& table, std::size_t columns,
                const std::vector<std::vector<double>>& rows) {
        std::string sql = "INSERT INTO \"" + table + "\" VALUES (";
        for (std::size_t c = 0; c < columns; ++c)
            sql += c ? ",?" : "?";
        sql += ")";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            fail(sql + ": " + sqlite3_errmsg(db_));
        for (const std::vector<double>& row : rows) {
            for (std::size_t c = 0; c < columns; ++c)
                sqlite3_bind_double(statement, int(c + 1), row[c]);
            if (sqlite3_step(statement) != SQLITE_DONE) {
                const std::string message = sqlite3_errmsg(db_);
                sqlite3_finalize(statement);
                fail(sql + ": " + message);
            }
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db_ = nullptr;
};

std::string createTable(const std::string& name, const std::vector<std::string>& fields) {
    std::string sql = "CREATE TABLE \"" + name + "\" (";
    for (std::size_t c = 0; c < fields.size(); ++c)
        sql += (c ? ", \"" : "\"") + fields[c] + "\" REAL";
    return sql + ")";
}

// Table GgRs: the springs of series s in group g. Forces are tabled in N, the program works in kN.
void writeDimensionTables(Database& db, char series, const std::vector<Spring>& springs) {
    for (int group = 1; group <= 3; ++group) {
        const std::string name{'G', char('0' + group), 'R', series};
        std::vector<std::string> fields{"Di", "De", "t", "L0", "h0", "Fn"};
        if (group == 3)
            fields.push_back("tprim");
        std::vector<std::vector<double>> rows;
        for (const Spring& s : springs) {
            if (s.group != group)
                continue;
            rows.push_back({s.Di, s.De, s.t, s.l0, s.h0, s.FN / 1000});
            if (group == 3)
                rows.back().push_back(s.tprim);
        }
        if (rows.empty())
            fail(name + ": no springs");
        db.execute(createTable(name, fields));
        db.insert(name, fields.size(), rows);
    }
}

// One row per diameter ratio from 1.100 to 4.000 in steps of 0.001. Each ratio is a whole count
// of thousandths divided once, so that 1.951 is stored as the double nearest 1951/1000 and not
// as a sum of steps.
void writeCoefficientTable(Database& db) {
    const double pi = std::numbers::pi;
    std::vector<std::vector<double>> rows;
    for (int thousandths = 1100; thousandths <= 4000; ++thousandths) {
        const double delta = thousandths / 1000.0;
        const double lnDelta = std::log(delta);
        const double k1 =
            (1 / pi) * std::pow((delta - 1) / delta, 2) / ((delta + 1) / (delta - 1) - 2 / lnDelta);
        const double k2 = (6 / pi) * ((delta - 1) / lnDelta - 1) / lnDelta;
        const double k3 = (3 / pi) * (delta - 1) / lnDelta;
        rows.push_back({delta, k1, k2, k3, k2 - 2 * k3});
    }
    db.execute(createTable("koeficijenti", {"delta", "k1", "k2", "k3", "k5"}));
    db.insert("koeficijenti", 5, rows);
}

void build(const std::string& output, const std::string (&seriesFiles)[3]) {
    const std::vector<Spring> series[3] = {readSeries(seriesFiles[0]), readSeries(seriesFiles[1]),
                                           readSeries(seriesFiles[2])};
    Database db(output);
    db.execute("PRAGMA page_size = 4096");
    db.execute("PRAGMA journal_mode = MEMORY");
    db.execute("BEGIN");
    for (int s = 0; s < 3; ++s)
        writeDimensionTables(db, char('A' + s), series[s]);
    writeCoefficientTable(db);
    db.execute("COMMIT");
    db.execute("VACUUM");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_db1 OUTPUT series_A.csv series_B.csv series_C.csv\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string partial = output + ".partial";
    std::remove(partial.c_str());
    try {
        build(partial, {argv[2], argv[3], argv[4]});
    } catch (const std::exception& error) {
        std::remove(partial.c_str());
        std::fprintf(stderr, "make_db1: %s\n", error.what());
        return 1;
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::remove(partial.c_str());
        std::perror(("make_db1: " + output).c_str());
        return 1;
    }
    return 0;
}
