#pragma once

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

// The SVG at path drawn into size device-independent pixels at devicePixelRatio, on a
// transparent ground. Null if the file is missing or not an SVG.
QPixmap svgPixmap(const QString& path, QSize size, qreal devicePixelRatio);

} // namespace korvanta::drawings
