// Scales a photograph as the program scales it at run time and writes its bare pixels:
// korvanta_scale_photo IN WIDTH HEIGHT OUT.argb
#include "svg_pixmap.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int width = argc == 5 ? std::atoi(argv[2]) : 0,
              height = argc == 5 ? std::atoi(argv[3]) : 0;
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: korvanta_scale_photo IN WIDTH HEIGHT OUT.argb\n");
        return 2;
    }
    const QImage photo(QString::fromLocal8Bit(argv[1]));
    const QImage scaled =
        photo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (photo.isNull() ||
        !korvanta::drawings::storePixels(scaled, QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "cannot scale %s to %s\n", argv[1], argv[4]);
        return 1;
    }
    return 0;
}
