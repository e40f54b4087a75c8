#include "printer_module.h"

#include <QLibrary>

namespace korvanta {

// Once loaded, the module stays for the rest of the run: QLibrary unloads only when asked.
std::unique_ptr<Printer> openDefaultPrinter(const QString& programFolder) {
    QLibrary module(programFolder + '/' + QLatin1String(printerModuleFile));
    using Open = Printer* (*)();
    const auto open = reinterpret_cast<Open>(module.resolve(printerModuleEntry));
    return std::unique_ptr<Printer>(open ? open() : nullptr);
}

} // namespace korvanta
