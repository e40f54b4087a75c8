#pragma once

#include <sqlite3.h>

namespace korvanta {

// The SQLite functions that the reader uses. libsqlite3 is loaded at the first open of a data
// file, not with the program: nothing before the input screen's first "&Next..." reads the
// file, and loaded with the program it lengthened its start.
struct Sqlite {
    decltype(&::sqlite3_open_v2) open_v2 = nullptr;
    decltype(&::sqlite3_close_v2) close_v2 = nullptr;
    decltype(&::sqlite3_prepare_v3) prepare_v3 = nullptr;
    decltype(&::sqlite3_finalize) finalize = nullptr;
    decltype(&::sqlite3_step) step = nullptr;
    decltype(&::sqlite3_reset) reset = nullptr;
    decltype(&::sqlite3_column_count) column_count = nullptr;
    decltype(&::sqlite3_column_name) column_name = nullptr;
    decltype(&::sqlite3_column_type) column_type = nullptr;
    decltype(&::sqlite3_column_double) column_double = nullptr;
    decltype(&::sqlite3_column_int64) column_int64 = nullptr;
    decltype(&::sqlite3_column_text) column_text = nullptr;
};

// Null when libsqlite3 cannot be loaded or lacks one of them.
const Sqlite* sqlite();

} // namespace korvanta
