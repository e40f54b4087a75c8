#include "drawings.h"
#include "svg_pixmap.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

namespace korvanta::drawings {

namespace {

// Serves the hand-drawn pixels at the two sizes they were drawn for and the vector drawn at any
// other size. The spanner is grey already, so the disabled and selected modes show it as it is.
class ProgramIconEngine : public QIconEngine {
public:
    // Every window the program opens asks for all five sizes; each is drawn once and kept.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QString key =
            QStringLiteral("korvanta-icon@%1x%2").arg(size.width()).arg(size.height());
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        if (size == QSize(16, 16))
            pixmap = QPixmap::fromImage(
                readImage(QStringLiteral(":/drawings/icons/korvanta-16.png"), "png"));
        else if (size == QSize(32, 32))
            pixmap = QPixmap::fromImage(
                readImage(QStringLiteral(":/drawings/icons/korvanta-32.png"), "png"));
        else
            pixmap = svgPixmap(QStringLiteral(":/drawings/icons/korvanta.svg"), size, 1.0);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(deviceSize(rect.size(), ratio), mode, state));
    }

    // The sizes a window system is offered for its title bars, task bars and switchers.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

} // namespace korvanta::drawings
