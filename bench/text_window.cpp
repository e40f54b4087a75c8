// The yardstick for KORVANTA's start-up: the empty window of bare_window.cpp with the splash
// screen's texts on it in their typefaces and sizes, and nothing else, the floor for a first
// frame that shows those texts. A window that measures or draws a text pays for Qt's fonts
// (fontconfig, FreeType, HarfBuzz) before its first frame.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {

struct Text {
    const char* text;
    const char* family;
    double points;
    bool bold, italic;
    int x, y; // twips
};

const Text texts[] = {
    {"Odralina", "Arial", 12, false, true, 1932, 240},
    {"ZANDREL", "Arial", 13.8, true, true, 1320, 600},
    {"MELVORIN", "Arial", 13.8, true, true, 1344, 1080},
    {"PREMA ", "Arial", 10.2, false, false, 3720, 2160},
    {"DIN 2073 standardu", "Arial", 16.2, true, true, 3720, 2520},
    {"Autor", "MS Sans Serif", 7.8, false, false, 5160, 3600},
    {"Halvorek", "Arial", 9, false, false, 5160, 3840},
    {"Designed for Windows 95", "Arial", 7.8, true, false, 5160, 4200},
    {"Version 1.0.0", "Arial", 7.8, true, false, 6240, 4440},
    {"TRAVELSKA", "Arial", 7.8, true, false, 1680, 4800},
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    const auto px = [dpi](int twips) { return qRound(twips * dpi / 1440); };
    window.setFixedSize(px(7320) + 4, px(5208) + 4);
    for (const Text& t : texts) {
        auto* label = new QLabel(QString::fromLatin1(t.text), &window);
        QFont font(QString::fromLatin1(t.family));
        font.setPointSizeF(t.points);
        font.setBold(t.bold);
        font.setItalic(t.italic);
        label->setFont(font);
        label->move(px(t.x), px(t.y));
        label->adjustSize();
    }
    if (screen)
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
