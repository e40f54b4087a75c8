#include "svg_pixmap.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <cstring>
#include <memory>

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

QImage storedPixels(const QString& path, QSize size) {
    const QResource resource(path);
    const qint64 bytes = qint64(size.width()) * 4 * size.height();
    if (!resource.isValid() || size.isEmpty() || resource.uncompressedSize() != bytes)
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return pixelsAt(resource.data(), size);
    // Unpacked once, the pixels go to the image as they are, without a second copy.
    auto pixels = std::make_unique<QByteArray>(resource.uncompressedData());
    uchar* data = reinterpret_cast<uchar*>(pixels->data());
    if (pixels->size() != bytes)
        return {};
    if (reinterpret_cast<quintptr>(data) % 4 != 0)
        return pixelsAt(data, size); // a copy of its own
    return QImage(
        data, size.width(), size.height(), size.width() * 4, QImage::Format_ARGB32_Premultiplied,
        [](void* unpacked) { delete static_cast<QByteArray*>(unpacked); }, pixels.release());
}

QImage prerendered(const QString& path, QSize device) {
    return storedPixels(QStringLiteral("%1-%2x%3.argb")
                            .arg(path.chopped(4)) // without ".svg" or ".png"
                            .arg(device.width())
                            .arg(device.height()),
                        device);
}

// The image can show the pixels where they are, as long as its rows start on four-byte
// boundaries as QImage needs.
QImage pixelsAt(const uchar* data, QSize size) {
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const auto format = QImage::Format_ARGB32_Premultiplied;
    if (reinterpret_cast<quintptr>(data) % 4 == 0)
        return QImage(data, size.width(), size.height(), bytesPerLine, format);
    QImage copy(size, format);
    if (!copy.isNull())
        std::memcpy(copy.bits(), data, size_t(bytesPerLine * size.height()));
    return copy;
}

QByteArray barePixels(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    QByteArray bytes;
    bytes.reserve(bytesPerLine * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), bytesPerLine);
    return bytes;
}

bool storePixels(const QImage& image, const QString& path) {
    const QByteArray bytes = barePixels(image);
    QFile file(path);
    return !image.isNull() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// Through Qt's SVG image plugin, which brings in Qt SVG only when a picture is first drawn:
// linked to the program, it would load with it and lengthen its start.
QPixmap svgPixmap(const QString& path, QSize size, qreal devicePixelRatio) {
    QImageReader reader(path, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(deviceSize(size, devicePixelRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap svgPicture(const QString& path, QSize size, qreal devicePixelRatio) {
    QImage stored = prerendered(path, deviceSize(size, devicePixelRatio));
    if (stored.isNull())
        return svgPixmap(path, size, devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(std::move(stored));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace korvanta::drawings
