#include "drawings.h"

#include "svg_pixmap.h"

#include <QImage>
#include <QPixmapCache>

namespace korvanta::drawings {

namespace {

struct Entry {
    const char* path;
    QSize size;
};

Entry entry(Picture picture) {
    switch (picture) {
    case Picture::dimensions:
        return {":/drawings/dimensions.svg", {458, 236}};
    case Picture::stackT:
        return {":/drawings/stackT.svg", {244, 325}};
    case Picture::stackP:
        return {":/drawings/stackP.svg", {274, 206}};
    case Picture::stackGP:
        return {":/drawings/stackGP.svg", {232, 324}};
    case Picture::loadDiagram:
        return {":/drawings/loadDiagram.svg", {422, 276}};
    case Picture::edgeGroup12:
        return {":/drawings/edgeGroup12.svg", {344, 188}};
    case Picture::edgeGroup3:
        return {":/drawings/edgeGroup3.svg", {374, 216}};
    case Picture::splash:
        // A rendered photograph, stored at twice its size so that it stays sharp on a dense
        // screen and scales down cleanly on an ordinary one.
        return {":/drawings/splash.png", {264, 340}};
    case Picture::tip:
        return {":/drawings/tip.svg", {32, 32}};
    }
    return {"", {}};
}

// Any screen but the commonest gets the photograph scaled from the large one.
QImage scaledPhoto(const QString& path, QSize device) {
    QImage photo = prerendered(path, device);
    if (photo.isNull()) {
        photo = readImage(path, "png");
        if (!photo.isNull() && photo.size() != device)
            photo = photo.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return photo;
}

} // namespace

QSize pixelSize(Picture picture) {
    return entry(picture).size;
}

// The screens that show a line drawing are built afresh each time they open, and drawing one
// costs milliseconds; each is drawn once per size and ratio and kept, with the ratio it is shown
// at, so that no screen has to copy it to change that. The photograph is shown once.
QPixmap render(Picture picture, qreal devicePixelRatio, qreal scale) {
    const Entry e = entry(picture);
    const QString path = QString::fromLatin1(e.path);
    const qreal drawnRatio = scale * devicePixelRatio;
    if (path.endsWith(QLatin1String(".png"))) {
        QPixmap pixmap = QPixmap::fromImage(scaledPhoto(path, deviceSize(e.size, drawnRatio)));
        pixmap.setDevicePixelRatio(devicePixelRatio);
        return pixmap;
    }
    const QString key = QStringLiteral("%1@%2x%3").arg(path).arg(scale).arg(devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = svgPicture(path, e.size, drawnRatio);
        pixmap.setDevicePixelRatio(devicePixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace korvanta::drawings
