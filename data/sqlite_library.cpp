#include "sqlite_library.h"

#include <dlfcn.h>
#include <type_traits>

namespace korvanta {

// Loaded once and kept for the rest of the run.
const Sqlite* sqlite() {
    static const Sqlite* const loaded = []() -> const Sqlite* {
        void* library = ::dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Sqlite s;
        bool complete = true;
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                ::dlsym(library, name));
            complete = complete && function;
        };
        resolve(s.open_v2, "sqlite3_open_v2");
        resolve(s.close_v2, "sqlite3_close_v2");
        resolve(s.prepare_v3, "sqlite3_prepare_v3");
        resolve(s.finalize, "sqlite3_finalize");
        resolve(s.step, "sqlite3_step");
        resolve(s.reset, "sqlite3_reset");
        resolve(s.column_count, "sqlite3_column_count");
        resolve(s.column_name, "sqlite3_column_name");
        resolve(s.column_type, "sqlite3_column_type");
        resolve(s.column_double, "sqlite3_column_double");
        resolve(s.column_int64, "sqlite3_column_int64");
        resolve(s.column_text, "sqlite3_column_text");
        return complete ? &s : nullptr;
    }();
    return loaded;
}

} // namespace korvanta
