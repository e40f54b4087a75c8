#pragma once

#include "module1.h"
#include "screen_model.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace korvanta {
class Printer;
}

// Answers every message box as a user would: reads its text and presses OK. What it read is
// taken by the test, so that an unexpected message fails the test instead of hanging it.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer();
    QStringList take();

private:
    void answer();
    QTimer timer_;
    QStringList seen_;
};

// The whole program on the offscreen platform, with its own shared values and screen model.
class Program {
public:
    explicit Program(const QString& decimalSeparator = ".", const QString& dataFile = {});
    ~Program();

    korvanta::Module1 module;
    std::function<std::unique_ptr<korvanta::Printer>()> openPrinter;
    korvanta::ScreenModel screens;
    MessageAnswerer messages;

    // The form with that name if it is open (visible or hidden).
    QWidget* form(const QString& name) const;
    template <class W = QWidget> W* control(const QString& formName, const QString& name) const {
        QWidget* f = form(formName);
        return f ? f->findChild<W*>(name) : nullptr;
    }
    QString text(const QString& formName, const QString& name) const;
    QStringList visibleForms() const;

    // What a user does: type into a box (after emptying it), click a control.
    void type(const QString& formName, const QString& box, const QString& text);
    void click(const QString& formName, const QString& name);
    void key(const QString& formName, Qt::Key key);
    void closeBox(const QString& formName);

    // The wizard from the splash screen to the results screen.
    void toInput();
    void toDimensions(const QString& Di, const QString& t);
    void toPackage(const char* picture);
    void toResults(const QString& Lo, const QString& Lp, const QString& stroke,
                   const QString& segments = {});
};

QString defaultDataFile();
