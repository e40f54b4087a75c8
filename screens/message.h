#pragma once

class QString;
class QWidget;

namespace korvanta {

// A modal message with one OK button, no icon and the program's title; returns after OK.
void showMessage(QWidget* over, const QString& text);

} // namespace korvanta
