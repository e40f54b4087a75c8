#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace korvanta::drawings {

// size in device pixels at the given ratio.
QSize deviceSize(QSize size, qreal devicePixelRatio);

// The SVG at path drawn into size device-independent pixels at devicePixelRatio, on a
// transparent ground. Null if the file is missing or not an SVG.
QPixmap svgPixmap(const QString& path, QSize size, qreal devicePixelRatio);

} // namespace korvanta::drawings
