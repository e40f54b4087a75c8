#pragma once

#include "table_cursor.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace korvanta {

// A connection to the spring data file db1.mdb. The file is opened read-only and shared, so it
// works on a read-only file or folder and never leaves a journal beside it. A bind reads the
// whole table, checks it and keeps it in memory; the moves and reads that follow touch no file.
// A table read once is read again only when the file has changed since, because reading all
// 2901 coefficient rows through SQLite costs over a millisecond and the package screen binds
// them on every press. Every screen opens a connection of its own, so the tables last read are
// also kept for the next connection, which takes them when it finds the file's bytes unchanged.
// The program reads the file from its one thread only.
class SpringFile : public TableCursor {
public:
    SpringFile() = default;
    SpringFile(const SpringFile&) = delete;
    SpringFile& operator=(const SpringFile&) = delete;

    // Drops any earlier connection, then connects to the file at `path`: fileMissing when it
    // does not exist or cannot be read, notADatabase when it is not an SQLite database in
    // rollback-journal mode.
    DataFault open(const std::string& path);

    // Only the ten tables of the data file can be bound. Faults: tableMissing, fieldMissing,
    // notANumber, emptyTable, outOfOrder (in Di, or in delta for the coefficients), and
    // notADatabase for a damaged file. After a fault there is no current row.
    DataFault bind(std::string_view table) override;
    void moveFirst() override;
    void moveNext() override;
    void movePrevious() override;
    bool hasRow() const override;
    FieldReading field(std::string_view name) const override;

private:
    static constexpr std::size_t tableCount = 10;

    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    struct Rows {
        std::vector<double> values; // row after row, one value per field
        long count = 0;
    };
    using Tables = std::array<std::shared_ptr<const Rows>, tableCount>; // those read and found good
    struct Kept; // the tables last read by any connection

    long rowCount() const { return bound_ ? bound_->count : 0; }
    void close();
    DataFault catchUp();
    DataFault read(std::size_t table);
    Kept* keptForThisFile();

    // Declared before the statements, so that they are finalized before the connection closes.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement dataVersion_;
    std::array<Statement, tableCount> statements_; // one per table, prepared on its first bind
    std::array<bool, tableCount> present_{};       // which tables the file holds
    Tables tables_;
    std::optional<long long> readVersion_; // the file's version when present_ and tables_ were read
    std::string path_;
    std::optional<unsigned long> keptGeneration_; // of the kept tables that match this file

    std::span<const std::string_view> fields_; // of the bound table; empty when none is bound
    const Rows* bound_ = nullptr;
    long position_ = -1; // -1 before the first row, the row count past the last
};

} // namespace korvanta
