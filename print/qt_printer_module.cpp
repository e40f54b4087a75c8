// The entry of the printer module that the program loads at its first print (printer_module.h).
#include "printer_module.h"
#include "qt_printer.h"

extern "C" Q_DECL_EXPORT korvanta::Printer* korvanta_open_default_printer() {
    return new korvanta::QtPrinter;
}
