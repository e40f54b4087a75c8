#include "drawings.h"
#include "svg_pixmap.h"

#include <QImage>
#include <QtTest>

using namespace korvanta::drawings;

Q_DECLARE_METATYPE(Picture)

namespace {

// Dark and light pixels, in parts of the whole. A picture with almost none of either is blank
// (a failed render is all transparent, a lost drawing all white).
struct Tally {
    double dark = 0;
    double light = 0;
};

Tally tally(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 dark = 0, light = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int grey = qGray(line[x]);
            if (qAlpha(line[x]) > 200 && grey < 96)
                ++dark;
            else if (qAlpha(line[x]) < 50 || grey > 200)
                ++light;
        }
    }
    const double all = double(argb.width()) * argb.height();
    return {dark / all, light / all};
}

// Whether every pixel is fully opaque or fully clear, as in an image drawn pixel by pixel.
bool crisp(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (const int a = qAlpha(argb.pixel(x, y)); a != 0 && a != 255)
                return false;
    return true;
}

} // namespace

class DrawingsTest : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void storedAsShown_data();
    void storedAsShown();
    void storedPixelsOfAnotherSize();
    void programIcon_data();
    void programIcon();
    void pointingHandCursor();
};

void DrawingsTest::pictures_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    // The sizes the screens are laid out for.
    const std::tuple<const char*, Picture, QSize> pictures[] = {
        {"dimensions", Picture::dimensions, {458, 236}},
        {"stackT", Picture::stackT, {244, 325}},
        {"stackP", Picture::stackP, {274, 206}},
        {"stackGP", Picture::stackGP, {232, 324}},
        {"loadDiagram", Picture::loadDiagram, {422, 276}},
        {"edgeGroup12", Picture::edgeGroup12, {344, 188}},
        {"edgeGroup3", Picture::edgeGroup3, {374, 216}},
        {"splash", Picture::splash, {264, 340}},
        {"tip", Picture::tip, {32, 32}},
    };
    for (const auto& [name, picture, size] : pictures)
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%s at %gx", name, ratio) << picture << size << ratio;
}

void DrawingsTest::pictures() {
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);

    QCOMPARE(pixelSize(picture), size);
    const QPixmap pixmap = render(picture, ratio);
    QVERIFY2(!pixmap.isNull(), "missing from the resource");
    QCOMPARE(pixmap.size(), size * ratio);
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size));
    const Tally t = tally(pixmap.toImage());
    QVERIFY2(t.dark > 0.01, qPrintable(QStringLiteral("dark %1").arg(t.dark)));
    QVERIFY2(t.light > 0.10, qPrintable(QStringLiteral("light %1").arg(t.light)));
}

void DrawingsTest::storedAsShown_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QString>("source");

    QTest::newRow("dimensions") << Picture::dimensions << ":/drawings/dimensions.svg";
    QTest::newRow("stackGP") << Picture::stackGP << ":/drawings/stackGP.svg";
    QTest::newRow("edgeGroup3") << Picture::edgeGroup3 << ":/drawings/edgeGroup3.svg";
    QTest::newRow("splash") << Picture::splash << ":/drawings/splash.png";
}

// The commonest screen shows each picture from the pixels the build stored (0.8 of the
// drawings' size at 96 dpi); they must be the very pixels it would have drawn itself, row for
// row, in its own colour order.
void DrawingsTest::storedAsShown() {
    QFETCH(Picture, picture);
    QFETCH(QString, source);

    const qreal scale = 0.8;
    const QImage shown = render(picture, 1.0, scale).toImage();
    const QSize device = deviceSize(pixelSize(picture), scale);
    QCOMPARE(shown.size(), device);
    QImage drawn;
    if (source.endsWith(QLatin1String(".svg"))) {
        drawn = svgPixmap(source, pixelSize(picture), scale).toImage();
    } else {
        drawn = readImage(source, "png")
                    .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    drawn.setDevicePixelRatio(1.0);
    const auto format = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(shown.convertToFormat(format), drawn.convertToFormat(format));
}

void DrawingsTest::storedPixelsOfAnotherSize() {
    const QString stored = QStringLiteral(":/drawings/stackP-219x165.argb");
    QVERIFY(!storedPixels(stored, {219, 165}).isNull());
    QVERIFY(storedPixels(stored, {219, 164}).isNull());
    QVERIFY(storedPixels(stored, {0, 0}).isNull());
    QVERIFY(storedPixels(QStringLiteral(":/drawings/none-1x1.argb"), {1, 1}).isNull());
    QVERIFY(storedPixels(QStringLiteral(":/drawings/stackP.svg"), {219, 165}).isNull());
}

void DrawingsTest::programIcon_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("handDrawn");

    QTest::newRow("16, hand-drawn") << 16 << true;
    QTest::newRow("32, hand-drawn") << 32 << true;
    QTest::newRow("64, from the vector") << 64 << false;
}

void DrawingsTest::programIcon() {
    QFETCH(int, size);
    QFETCH(bool, handDrawn);

    const QPixmap pixmap = korvanta::drawings::programIcon().pixmap(QSize(size, size));
    QCOMPARE(pixmap.size(), QSize(size, size));
    const QImage image = pixmap.toImage();
    const Tally t = tally(image);
    QVERIFY2(t.dark > 0.03, "the spanner's outline is missing");
    QVERIFY2(t.light > 0.3, "the ground around the spanner is not clear");
    // A vector scaled down to these sizes would leave half-covered pixels along every edge.
    QCOMPARE(crisp(image), handDrawn);
}

void DrawingsTest::pointingHandCursor() {
    const QCursor cursor = pointingHand();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
    const QPixmap pixmap = cursor.pixmap();
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(32, 32));

    // The fingertip is at the hot spot: its outline there, nothing above it.
    const QImage image = pixmap.toImage();
    const int r = qRound(pixmap.devicePixelRatio());
    QCOMPARE(qAlpha(image.pixel(12 * r, 1 * r)), 255);
    QCOMPARE(qAlpha(image.pixel(12 * r, 0)), 0);
    QVERIFY(tally(image).dark > 0.05);
}

QTEST_MAIN(DrawingsTest)
#include "tst_drawings.moc"
