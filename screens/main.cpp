#include "frmSplash.h"
#include "qt_printer.h"
#include "screen_model.h"

#include <QApplication>
#include <QLocale>
#include <fontconfig/fontconfig.h>
#include <thread>

using namespace korvanta;

int main(int argc, char* argv[]) {
    // Reading the font configuration is the largest part of the splash screen's first frame;
    // it needs no display, so it runs while Qt loads its platform plugin and connects to one.
    // fontconfig is thread-safe: should Qt reach it first, it only does the same work twice.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.join();
    // The screen model decides when the program ends, not the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    Module1 module;
    ScreenModel screens(module, {
                                    QCoreApplication::applicationDirPath() + "/db1.mdb",
                                    QLocale::system().decimalPoint(),
                                    [] { return std::make_unique<QtPrinter>(); },
                                });
    QObject::connect(&screens, &ScreenModel::ended, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    screens.show<frmSplash>();
    return QApplication::exec();
}
