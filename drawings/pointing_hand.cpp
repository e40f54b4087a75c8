#include "drawings.h"
#include "svg_pixmap.h"

#include <QGuiApplication>

namespace korvanta::drawings {

QCursor pointingHand() {
    // The pixmap carries its ratio, so the hot spot stays in device-independent pixels.
    const QPixmap hand = svgPixmap(QStringLiteral(":/drawings/cursors/pointing-hand.svg"),
                                   QSize(32, 32), qGuiApp->devicePixelRatio());
    return QCursor(hand, 12, 1);
}

} // namespace korvanta::drawings
