#include "baked_text.h"

#include "svg_pixmap.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QResource>

namespace korvanta {

// A form's baked labels live in the resource :/baked/FORM.texts: a line for each label,
//   label TAB x TAB y TAB width TAB height TAB ground TAB ink TAB font key TAB text
// (UTF-8, colours as #aarrggbb), an empty line, zero bytes up to a multiple of four, then each
// label's pixels in the order of the lines: premultiplied ARGB, four bytes each, rows from the
// top, without padding.
namespace {

constexpr int fieldCount = 9;

QString resourcePath(const QString& form) {
    return QStringLiteral(":/baked/%1.texts").arg(form);
}

qsizetype padded(qsizetype size) {
    return (size + 3) / 4 * 4;
}

std::vector<BakedText> parse(const uchar* data, qsizetype size) {
    const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
    const qsizetype end = all.indexOf("\n\n");
    if (end < 0)
        return {};
    std::vector<BakedText> texts;
    for (const QByteArray& line : all.left(end).split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() != fieldCount)
            return {};
        bool ok[4] = {};
        const QRect geometry(f[1].toInt(&ok[0]), f[2].toInt(&ok[1]), f[3].toInt(&ok[2]),
                             f[4].toInt(&ok[3]));
        const QColor ground = QColor::fromString(QLatin1StringView(f[5]));
        const QColor ink = QColor::fromString(QLatin1StringView(f[6]));
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || geometry.isEmpty() || !ground.isValid() ||
            !ink.isValid())
            return {};
        texts.push_back({QString::fromUtf8(f[0]),
                         geometry,
                         ground,
                         ink,
                         QString::fromUtf8(f[7]),
                         QString::fromUtf8(f[8]),
                         {}});
    }
    qsizetype at = padded(end + 2);
    for (BakedText& t : texts) {
        const qsizetype bytes = qsizetype(t.geometry.width()) * t.geometry.height() * 4;
        if (at + bytes > size)
            return {};
        t.pixels = drawings::pixelsAt(data + at, t.geometry.size());
        at += bytes;
    }
    if (at != size)
        return {};
    return texts;
}

// Paints the baked pixels in place of the label's own drawing while its text is the baked one.
class BakedPainter : public QObject {
public:
    BakedPainter(QLabel* label, const BakedText& baked)
        : QObject(label), text_(baked.text), pixels_(baked.pixels) {
        setObjectName(QStringLiteral("bakedPainter"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || label->text() != text_)
            return false;
        QPainter(label).drawImage(0, 0, pixels_);
        return true;
    }

private:
    QString text_;
    QImage pixels_;
};

QByteArray colourText(const QColor& colour) {
    return colour.name(QColor::HexArgb).toLatin1();
}

} // namespace

std::vector<BakedText> bakedTexts(const QString& form, double dpi, qreal devicePixelRatio) {
    if (dpi != bakedDpi || devicePixelRatio != 1.0)
        return {};
    const QResource resource(resourcePath(form));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return parse(resource.data(), resource.size());
}

bool showBaked(QLabel* label, const BakedText& baked) {
    const QPalette& palette = label->palette();
    if (label->text() != baked.text || label->font().key() != baked.font ||
        palette.color(QPalette::Window) != baked.ground ||
        palette.color(QPalette::WindowText) != baked.ink)
        return false;
    label->setGeometry(baked.geometry);
    label->installEventFilter(new BakedPainter(label, baked));
    return true;
}

bool bakeTexts(QWidget* form, const std::vector<QLabel*>& labels, const QString& file) {
    const QImage window = form->grab().toImage();
    QByteArray header, pixels;
    for (const QLabel* label : labels) {
        const QRect geometry = label->geometry();
        const QString text = label->text();
        if (geometry.isEmpty() || text.contains('\t') || text.contains('\n'))
            return false;
        const QPalette& palette = label->palette();
        header += QByteArrayList{label->objectName().toUtf8(),
                                 QByteArray::number(geometry.x()),
                                 QByteArray::number(geometry.y()),
                                 QByteArray::number(geometry.width()),
                                 QByteArray::number(geometry.height()),
                                 colourText(palette.color(QPalette::Window)),
                                 colourText(palette.color(QPalette::WindowText)),
                                 label->font().key().toUtf8(),
                                 text.toUtf8()}
                      .join('\t');
        header += '\n';
        pixels += drawings::barePixels(
            window.copy(QRect(label->mapTo(form, QPoint(0, 0)), geometry.size())));
    }
    header += '\n';
    header.append(padded(header.size()) - header.size(), '\0');
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(header + pixels) == header.size() + pixels.size() && out.flush();
}

} // namespace korvanta
