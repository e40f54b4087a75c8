#pragma once

#include <QWidget>

namespace korvanta {

// A frame as the forms were designed with: an etched border whose caption sits on its top line,
// so that the controls inside keep the positions of the design.
class CaptionFrame : public QWidget {
    Q_OBJECT

public:
    CaptionFrame(const QString& caption, QWidget* parent = nullptr);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace korvanta
