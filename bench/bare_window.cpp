// The second reference for KORVANTA's start-up: an empty Qt Widgets window of the splash
// screen's size, frameless and centred like it, and nothing else.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    // The splash's client area of 7320 x 5208 twips at the screen's logical dpi, and its
    // two-pixel border on each side.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    window.setFixedSize(qRound(7320 * dpi / 1440) + 4, qRound(5208 * dpi / 1440) + 4);
    if (screen)
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
