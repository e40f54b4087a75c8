#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace korvanta {

// The report's page as a printer takes it: lines of text, each at the left edge of the
// printable area and one line height of its font under the one before, a line that would cross
// the bottom starting the next page. The lines are placed first and drawn whole at the end, so
// that a job can still be dropped at any step before.
class PageLayout {
public:
    void setFontSize(double points) { font_.setPointSizeF(points); }
    void setTypeface(const QString& family) { font_.setFamily(family); }
    // Places the line in the current font, measured for `device`.
    void addLine(const QString& text, QPagedPaintDevice& device);
    // Draws every line with `painter` on `device`; false when a new page cannot be started.
    bool draw(QPainter& painter, QPagedPaintDevice& device) const;
    void clear();

private:
    struct PlacedLine {
        int page;
        QFont font;
        double baseline; // device pixels below the printable area's top edge
        QString text;
    };

    QFont font_;
    int page_ = 0;
    double top_ = 0; // where the next line's top goes, in device pixels
    QList<PlacedLine> lines_;
};

} // namespace korvanta
