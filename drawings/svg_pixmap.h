#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace korvanta::drawings {

// size in device pixels at the given ratio.
QSize deviceSize(QSize size, qreal devicePixelRatio);

// The image at path, read as `format` alone. Left to guess, Qt would load and ask every image
// format plugin before its own readers, some milliseconds and a megabyte of memory.
QImage readImage(const QString& path, const char* format);

// A picture that the build stored as its bare pixels (premultiplied ARGB, four bytes each, rows
// from the top, without padding), with no image format to decode: shown straight from the
// program's own data if stored as they are, unpacked once if compressed. Null unless the
// resource at path holds exactly `size` such pixels.
QImage storedPixels(const QString& path, QSize size);

// The pixels that the build stored of the picture at path (an SVG or PNG resource) for a
// screen of `device` pixels, named after that size: path without its extension, then
// "-WxH.argb". Null if the build stored none of that size.
QImage prerendered(const QString& path, QSize device);

// Such pixels where they lie in compiled-in data, which lives as long as the program.
QImage pixelsAt(const uchar* data, QSize size);

// The image's pixels as storedPixels() and pixelsAt() read them.
QByteArray barePixels(const QImage& image);

// Writes image as storedPixels reads it.
bool storePixels(const QImage& image, const QString& path);

// The SVG at path drawn into size device-independent pixels at devicePixelRatio, on a
// transparent ground. Null if the file is missing or not an SVG.
QPixmap svgPixmap(const QString& path, QSize size, qreal devicePixelRatio);

// The SVG at path as svgPixmap() draws it, taken from the pixels the build stored for that many
// device pixels where it stored them (prerendered()), drawn now where it did not.
QPixmap svgPicture(const QString& path, QSize size, qreal devicePixelRatio);

} // namespace korvanta::drawings
