#pragma once

#include <QPushButton>

namespace korvanta {

// A command button whose caption wraps onto a second line when it is wider than the button.
class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvanta
