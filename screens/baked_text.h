#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace korvanta {

// A label as the build drew it on the commonest screen (96 dpi, one device pixel to a pixel):
// where it sat in its parent, what it showed and how, and its pixels. A label that shows these
// pixels in place of drawing its text needs no font at all, and a window of such labels reaches
// the screen before fontconfig, FreeType and HarfBuzz have started.
struct BakedText {
    QString label;
    QRect geometry;
    QColor ground; // the colour behind the text
    QColor ink;    // the text's colour
    QString font;  // QFont::key()
    QString text;
    QImage pixels;
};

inline constexpr double bakedDpi = 96;

// The baked labels of the form, none unless the screen is the one the build drew them for.
std::vector<BakedText> bakedTexts(const QString& form, double dpi, qreal devicePixelRatio);

// Places the label as baked and shows the pixels in place of its own drawing, for as long as
// its text stays as baked. False, and the label left as it was, unless its text, font and
// colours are those that the build drew.
bool showBaked(QLabel* label, const BakedText& baked);

// Draws the labels of form (a top-level window, built and sized) and writes them to file as
// bakedTexts reads them.
bool bakeTexts(QWidget* form, const std::vector<QLabel*>& labels, const QString& file);

} // namespace korvanta
