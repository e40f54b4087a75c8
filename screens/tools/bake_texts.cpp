// Draws the splash screen's labels as the program would on the commonest screen, ahead of time:
// korvanta_bake_texts OUT.texts
// Run on the offscreen platform at 96 dpi. When Arial, the labels' typeface, is neither
// installed nor stood in for by its metric twin Liberation Sans, OUT.texts is left empty and
// the program draws the labels itself, with the typefaces of the machine it runs on.
#include "baked_text.h"
#include "frmSplash.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTextStream>

using namespace korvanta;

namespace {

bool typefacesInstalled(const std::vector<QLabel*>& labels) {
    for (const QLabel* label : labels) {
        const QString wanted = label->font().family(), got = QFontInfo(label->font()).family();
        if (wanted == QLatin1String("Arial") && got != wanted &&
            got != QLatin1String("Liberation Sans"))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (args.size() != 2 || !screen || screen->logicalDotsPerInch() != bakedDpi ||
        screen->devicePixelRatio() != 1.0) {
        QTextStream(stderr) << "usage: korvanta_bake_texts OUT.texts, on a screen of " << bakedDpi
                            << " dpi and one device pixel to a pixel\n";
        return 2;
    }
    Module1 module;
    ScreenModel screens(module, {});
    frmSplash splash(screens); // this tool has no baked texts: the labels draw themselves
    const QList<QLabel*> found = splash.findChildren<QLabel*>();
    const std::vector<QLabel*> labels(found.begin(), found.end());
    if (!typefacesInstalled(labels)) {
        QTextStream(stderr) << "korvanta_bake_texts: Arial and Liberation Sans are missing; the "
                               "program will draw the splash screen's labels itself\n";
        QFile empty(args[1]);
        return empty.open(QIODevice::WriteOnly | QIODevice::Truncate) ? 0 : 1;
    }
    if (!bakeTexts(&splash, labels, args[1])) {
        QTextStream(stderr) << "cannot bake the splash screen's labels to " << args[1] << "\n";
        return 1;
    }
    return 0;
}
