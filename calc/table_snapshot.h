#pragma once

#include "table_cursor.h"

#include <string>
#include <vector>

namespace korvanta::calc {

// The tables of a data file, each read once through the file's own cursor and then served from
// memory: a run of many designs reads the file once and computes every design on the same
// data, without the file's reader checking the file anew at each bind. A field is read, for
// every row of its table, the first time it is asked for. It moves and reports faults as the
// file's cursor does; a table whose bind failed fails again with the same fault.
class TableSnapshot final : public TableCursor {
public:
    explicit TableSnapshot(TableCursor& file) : file_(file) {}

    DataFault bind(std::string_view table) override;
    void moveFirst() override { position_ = 0; }
    void moveNext() override {
        if (position_ < rows_)
            ++position_;
    }
    void movePrevious() override {
        if (position_ >= 0)
            --position_;
    }
    bool hasRow() const override { return position_ >= 0 && position_ < rows_; }
    FieldReading field(std::string_view name) const override;

private:
    struct Column {
        std::string name;
        std::vector<FieldReading> rows;
    };
    struct Table {
        std::string name;
        DataFault fault = DataFault::none;
        long rows = 0;
        std::vector<Column> columns; // those asked for so far
    };

    const Column& readColumn(std::string_view name) const;

    TableCursor& file_;
    std::vector<Table> tables_;
    // Filled in by field(), which the cursor's interface has const.
    mutable Table* bound_ = nullptr;
    long rows_ = 0; // of the bound table, kept here for the scans that move row by row
    long position_ = -1;
};

} // namespace korvanta::calc
