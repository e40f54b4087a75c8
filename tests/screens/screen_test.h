#pragma once

#include <QObject>

// The base of every test of the screens: after each test function no window is left, on view
// or hidden, so that no test hands a screen or a message box on to the next. A test that has
// clean-up of its own after each function puts it in tidyUp(), which runs first; QtTest finds
// the inherited cleanup() slot.
class ScreenTest : public QObject {
    Q_OBJECT

protected:
    virtual void tidyUp() {}

private slots:
    void cleanup();
};
