#pragma once

#include "screen_model.h"

#include <QWidget>
#include <functional>

namespace korvanta {

// A top-level window with a title bar, a minimize and a close box, and no maximize box.
Qt::WindowFlags windowFlagsWithoutMaximize();

void centreOnScreen(QWidget* window);

// Runs `handler` through the screen model when the named button of `form` is clicked.
void onClick(QWidget* form, const char* button, ScreenModel& screens,
             std::function<void()> handler);

} // namespace korvanta
