#include "table_snapshot.h"

#include <algorithm>

namespace korvanta::calc {

DataFault TableSnapshot::bind(std::string_view table) {
    bound_ = nullptr;
    rows_ = 0;
    position_ = -1;
    auto found = std::ranges::find(tables_, table, &Table::name);
    if (found == tables_.end()) {
        Table read;
        read.name = table;
        read.fault = file_.bind(table);
        if (read.fault == DataFault::none) {
            for (; file_.hasRow(); file_.moveNext())
                ++read.rows;
        }
        tables_.push_back(std::move(read));
        found = tables_.end() - 1;
    }
    if (found->fault != DataFault::none)
        return found->fault;
    bound_ = &*found;
    rows_ = found->rows;
    position_ = 0;
    return DataFault::none;
}

const TableSnapshot::Column& TableSnapshot::readColumn(std::string_view name) const {
    Column column{.name = std::string(name), .rows = {}};
    column.rows.reserve(std::size_t(bound_->rows));
    if (const DataFault fault = file_.bind(bound_->name); fault != DataFault::none) {
        column.rows.assign(std::size_t(bound_->rows), {0, fault});
    } else {
        for (long row = 0; row < bound_->rows; ++row, file_.moveNext())
            column.rows.push_back(file_.field(name));
    }
    bound_->columns.push_back(std::move(column));
    return bound_->columns.back();
}

namespace {

// Field names are a few letters: compared inline, a table scan that reads one field per row
// spends less on the name than a call of memcmp would.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] != b[k])
            return false;
    }
    return true;
}

} // namespace

FieldReading TableSnapshot::field(std::string_view name) const {
    if (!hasRow())
        return {0, DataFault::noRow};
    for (const Column& column : bound_->columns) {
        if (sameName(column.name, name))
            return column.rows[std::size_t(position_)];
    }
    return readColumn(name).rows[std::size_t(position_)];
}

} // namespace korvanta::calc
