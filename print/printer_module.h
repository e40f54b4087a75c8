#pragma once

#include "printer.h"

#include <QString>
#include <memory>

namespace korvanta {

// The system's default printer (QtPrinter), which lives in a module of its own in the program's
// folder and is loaded at the first print. Null if the module cannot be loaded.
std::unique_ptr<Printer> openDefaultPrinter(const QString& programFolder);

// The module's file and the function it exports, which returns a new printer.
inline constexpr char printerModuleFile[] = "libkorvanta_printer.so";
inline constexpr char printerModuleEntry[] = "korvanta_open_default_printer";

} // namespace korvanta
