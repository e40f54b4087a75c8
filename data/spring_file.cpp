#include "spring_file.h"

#include "sqlite_library.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvanta {

namespace {

// Only a file that SpringFile::open() opened gets this far, and only once SQLite was loaded.
const Sqlite& sql() {
    return *sqlite();
}

// The key of each table, the field its rows ascend in, comes first.
constexpr std::array<std::string_view, 6> springFields{"Di", "De", "t", "L0", "h0", "Fn"};
constexpr std::array<std::string_view, 7> group3Fields{"Di", "De", "t", "L0", "h0", "Fn", "tprim"};
constexpr std::array<std::string_view, 5> coefficientFields{"delta", "k1", "k2", "k3", "k5"};

struct Table {
    std::string_view name;
    std::span<const std::string_view> fields;
    const char* query; // fixed text: nothing read from outside ever reaches SQL
};

constexpr std::array<Table, 10> tables{{
    {"G1RA", springFields, R"(SELECT * FROM "G1RA" ORDER BY rowid)"},
    {"G1RB", springFields, R"(SELECT * FROM "G1RB" ORDER BY rowid)"},
    {"G1RC", springFields, R"(SELECT * FROM "G1RC" ORDER BY rowid)"},
    {"G2RA", springFields, R"(SELECT * FROM "G2RA" ORDER BY rowid)"},
    {"G2RB", springFields, R"(SELECT * FROM "G2RB" ORDER BY rowid)"},
    {"G2RC", springFields, R"(SELECT * FROM "G2RC" ORDER BY rowid)"},
    {"G3RA", group3Fields, R"(SELECT * FROM "G3RA" ORDER BY rowid)"},
    {"G3RB", group3Fields, R"(SELECT * FROM "G3RB" ORDER BY rowid)"},
    {"G3RC", group3Fields, R"(SELECT * FROM "G3RC" ORDER BY rowid)"},
    {"koeficijenti", coefficientFields, R"(SELECT * FROM "koeficijenti" ORDER BY rowid)"},
}};

std::size_t tableIndex(std::string_view name) {
    return std::size_t(std::ranges::find(tables, name, &Table::name) - tables.begin());
}

// A file that cannot be reached or read at all, as against one that was read and found wrong.
// SQLITE_READONLY comes from a journal left by a writer that died: only a rollback, a write,
// would make the file readable again.
DataFault faultOf(int code) {
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
        return DataFault::fileMissing;
    default:
        return DataFault::notADatabase;
    }
}

// SQLite checks a file only on its first read, and takes an empty file for a database without
// tables. The header also tells a file in write-ahead-log mode, which SQLite would read only by
// creating -wal and -shm files beside it; the data file never uses that mode.
DataFault checkHeader(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return DataFault::fileMissing;
    unsigned char header[20] = {};
    const std::size_t got = std::fread(header, 1, sizeof header, file);
    const bool unreadable = std::ferror(file);
    std::fclose(file);
    if (unreadable)
        return DataFault::fileMissing;
    constexpr std::string_view magic{"SQLite format 3\0", 16};
    const bool rollbackJournal = header[18] == 1 && header[19] == 1;
    if (got < sizeof header || std::string_view(reinterpret_cast<char*>(header), 16) != magic ||
        !rollbackJournal)
        return DataFault::notADatabase;
    return DataFault::none;
}

// The whole file, or nothing when it cannot be read: one read of the size the file has.
std::optional<std::string> contentsOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<std::string> contents;
    if (::fstat(fd, &status) == 0 && status.st_size >= 0) {
        std::string bytes(std::size_t(status.st_size), '\0');
        std::size_t got = 0;
        ssize_t n = 1;
        while (got < bytes.size() && (n = ::read(fd, bytes.data() + got, bytes.size() - got)) > 0)
            got += std::size_t(n);
        char more;
        if (n >= 0 && got == bytes.size() && ::read(fd, &more, 1) == 0)
            contents = std::move(bytes);
    }
    ::close(fd);
    return contents;
}

template <class Statement> int prepare(sqlite3* db, const char* text, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sql().prepare_v3(db, text, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return prepared;
}

bool isNamed(sqlite3_stmt* statement, int column, std::string_view name) {
    const char* columnName = sql().column_name(statement, column);
    return columnName && columnName == name;
}

bool isNumber(sqlite3_stmt* statement, int column) {
    const int type = sql().column_type(statement, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// Reads the fields of every row in order into `values`, checking that each is a number and that
// the key does not descend. Gives the row count through `count`.
DataFault readRows(sqlite3_stmt* statement, std::span<const std::string_view> fields,
                   std::vector<double>& values, long& count) {
    // The table's own column of each field; other columns are not read.
    std::array<int, group3Fields.size()> columns{};
    const int columnCount = sql().column_count(statement);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        int c = 0;
        while (c < columnCount && !isNamed(statement, c, fields[f]))
            ++c;
        if (c == columnCount)
            return DataFault::fieldMissing;
        columns[f] = c;
    }

    values.clear();
    long rows = 0;
    int stepped;
    while ((stepped = sql().step(statement)) == SQLITE_ROW) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (!isNumber(statement, columns[f]))
                return DataFault::notANumber;
            values.push_back(sql().column_double(statement, columns[f]));
        }
        const std::size_t key = values.size() - fields.size();
        if (rows > 0 && values[key] < values[key - fields.size()])
            return DataFault::outOfOrder;
        ++rows;
    }
    if (stepped != SQLITE_DONE)
        return faultOf(stepped);
    if (rows == 0)
        return DataFault::emptyTable;
    count = rows;
    return DataFault::none;
}

} // namespace

// The tables of the file whose bytes were `contents`. A new generation begins whenever a
// connection finds other bytes; a connection takes only tables of the generation it matched.
struct SpringFile::Kept {
    std::string contents;
    unsigned long generation = 0;
    Tables tables;
};

SpringFile::Kept* SpringFile::keptForThisFile() {
    static Kept kept;
    if (keptGeneration_ != kept.generation) {
        std::optional<std::string> contents = contentsOf(path_);
        if (!contents)
            return nullptr;
        if (*contents != kept.contents) {
            kept.contents = std::move(*contents);
            ++kept.generation;
            kept.tables = {};
        }
        keptGeneration_ = kept.generation;
    }
    return &kept;
}

void SpringFile::CloseDatabase::operator()(sqlite3* db) const {
    sql().close_v2(db);
}

void SpringFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sql().finalize(statement);
}

void SpringFile::close() {
    fields_ = {};
    bound_ = nullptr;
    position_ = -1;
    statements_ = {};
    dataVersion_.reset();
    db_.reset();
    present_ = {};
    tables_ = {};
    readVersion_.reset();
    path_.clear();
    keptGeneration_.reset();
}

DataFault SpringFile::open(const std::string& path) {
    close();
    if (const DataFault fault = checkHeader(path); fault != DataFault::none)
        return fault;
    if (!sqlite())
        return DataFault::fileMissing;
    sqlite3* raw = nullptr;
    const int opened =
        sql().open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    path_ = path;
    if (opened != SQLITE_OK) {
        close();
        return faultOf(opened);
    }
    const int prepared = prepare(db_.get(), "PRAGMA data_version", dataVersion_);
    const DataFault fault = prepared == SQLITE_OK ? catchUp() : faultOf(prepared);
    if (fault != DataFault::none)
        close();
    return fault;
}

DataFault SpringFile::catchUp() {
    sqlite3_stmt* const version = dataVersion_.get();
    const int steppedVersion = sql().step(version);
    const long long now = sql().column_int64(version, 0);
    sql().reset(version);
    if (steppedVersion != SQLITE_ROW)
        return faultOf(steppedVersion);
    if (readVersion_ == now)
        return DataFault::none;

    present_ = {};
    tables_ = {};
    readVersion_.reset();
    keptGeneration_.reset();
    Statement schema;
    const int prepared =
        prepare(db_.get(), "SELECT name FROM sqlite_schema WHERE type = 'table'", schema);
    if (prepared != SQLITE_OK)
        return faultOf(prepared);
    int stepped;
    while ((stepped = sql().step(schema.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sql().column_text(schema.get(), 0));
        if (const std::size_t k = tableIndex(name ? name : ""); k < tables.size())
            present_[k] = true;
    }
    if (stepped != SQLITE_DONE)
        return faultOf(stepped);
    readVersion_ = now;
    return DataFault::none;
}

DataFault SpringFile::bind(std::string_view table) {
    fields_ = {};
    bound_ = nullptr;
    position_ = -1;

    const std::size_t k = tableIndex(table);
    if (k == tables.size())
        return DataFault::tableMissing;
    if (!db_)
        return DataFault::fileMissing;
    if (const DataFault fault = catchUp(); fault != DataFault::none)
        return fault;
    if (!present_[k])
        return DataFault::tableMissing;
    if (!tables_[k]) {
        if (const DataFault fault = read(k); fault != DataFault::none)
            return fault;
    }
    fields_ = tables[k].fields;
    bound_ = tables_[k].get();
    position_ = 0;
    return DataFault::none;
}

DataFault SpringFile::read(std::size_t table) {
    Kept* const kept = keptForThisFile();
    if (kept && kept->tables[table]) {
        tables_[table] = kept->tables[table];
        return DataFault::none;
    }
    Statement& statement = statements_[table];
    if (!statement) {
        if (const int prepared = prepare(db_.get(), tables[table].query, statement);
            prepared != SQLITE_OK)
            return faultOf(prepared);
    }
    auto rows = std::make_shared<Rows>();
    const DataFault fault =
        readRows(statement.get(), tables[table].fields, rows->values, rows->count);
    sql().reset(statement.get()); // ends the read, releasing the file's shared lock
    if (fault != DataFault::none)
        return fault;
    tables_[table] = rows;
    if (kept)
        kept->tables[table] = std::move(rows);
    return DataFault::none;
}

void SpringFile::moveFirst() {
    position_ = 0;
}

void SpringFile::moveNext() {
    if (position_ < rowCount())
        ++position_;
}

void SpringFile::movePrevious() {
    if (position_ >= 0)
        --position_;
}

bool SpringFile::hasRow() const {
    return position_ >= 0 && position_ < rowCount();
}

FieldReading SpringFile::field(std::string_view name) const {
    if (!hasRow())
        return {0, DataFault::noRow};
    const auto found = std::ranges::find(fields_, name);
    if (found == fields_.end())
        return {0, DataFault::fieldMissing};
    const auto f = std::size_t(found - fields_.begin());
    return {bound_->values[std::size_t(position_) * fields_.size() + f], DataFault::none};
}

} // namespace korvanta
