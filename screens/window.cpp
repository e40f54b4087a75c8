#include "window.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>

namespace korvanta {

Qt::WindowFlags windowFlagsWithoutMaximize() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void buildForm(QWidget* form, const FormDesign& d) {
    form->setObjectName(QString::fromLatin1(d.name));
    form->setWindowTitle(QString::fromUtf8(d.title));
    design::setWindowFont(form, d.font);
    const design::Scale scale = design::Scale::ofScreen();
    design::build(form, d.controls, scale);
    form->setFixedSize(scale.size(d.width, d.height));
    centreOnScreen(form);
}

void onClick(QWidget* form, const char* button, ScreenModel& screens,
             std::function<void()> handler) {
    auto* control = form->findChild<QAbstractButton*>(QString::fromLatin1(button));
    Q_ASSERT(control);
    QObject::connect(control, &QAbstractButton::clicked, form,
                     [&screens, handler = std::move(handler)] { screens.run(handler); });
}

} // namespace korvanta
