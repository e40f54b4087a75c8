#include "svg_pixmap.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace korvanta::drawings {

QSize deviceSize(QSize size, qreal devicePixelRatio) {
    return (QSizeF(size) * devicePixelRatio).toSize();
}

QImage readImage(const QString& path, const char* format) {
    if (!QFile::exists(path)) // a picture the build made for other screens only: no warning
        return {};
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap svgPixmap(const QString& path, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(deviceSize(size, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace korvanta::drawings
