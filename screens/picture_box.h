#pragma once

#include <QFrame>
#include <QPixmap>

namespace korvanta {

// A box that shows a fixed drawing from its top left corner and reports a click on it. When it
// can take the focus, Space and Enter choose it as a click does.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    bool pressed_ = false;
};

} // namespace korvanta
