// Draws a line drawing as the program would draw it on the commonest screen, ahead of time:
// korvanta_prerender IN.svg WIDTH HEIGHT RATIO OUT.argb
// WIDTH x HEIGHT is the drawing's size in device-independent pixels, RATIO the device pixels to
// each; OUT.argb holds its bare pixels. When a typeface that the drawing names is not installed
// here, OUT.argb is left empty and
// the program draws the drawing itself, with the typefaces of the machine it runs on.
#include "svg_pixmap.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace {

bool typefacesInstalled(const QString& svgPath) {
    QFile svg(svgPath);
    if (!svg.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(svg.readAll());
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& m : family.globalMatch(text)) {
        if (QFontInfo(QFont(m.captured(1))).family() != m.captured(1))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool okWidth = false, okHeight = false, okRatio = false;
    const int width = args.size() == 6 ? args[2].toInt(&okWidth) : 0;
    const int height = args.size() == 6 ? args[3].toInt(&okHeight) : 0;
    const double ratio = args.size() == 6 ? args[4].toDouble(&okRatio) : 0;
    if (!okWidth || !okHeight || !okRatio || width <= 0 || height <= 0 || ratio <= 0) {
        QTextStream(stderr) << "usage: korvanta_prerender IN.svg WIDTH HEIGHT RATIO OUT.argb\n";
        return 2;
    }
    const QString in = args[1], out = args[5];
    if (!typefacesInstalled(in)) {
        QTextStream(stderr) << "korvanta_prerender: a typeface of " << in
                            << " is missing; the program will draw it itself\n";
        QFile empty(out);
        return empty.open(QIODevice::WriteOnly | QIODevice::Truncate) ? 0 : 1;
    }
    const QPixmap pixmap = korvanta::drawings::svgPixmap(in, QSize(width, height), ratio);
    if (pixmap.isNull() || !korvanta::drawings::storePixels(pixmap.toImage(), out)) {
        QTextStream(stderr) << "cannot draw " << in << " to " << out << "\n";
        return 1;
    }
    return 0;
}
