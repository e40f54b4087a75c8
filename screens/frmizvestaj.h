#pragma once

#include "screen_model.h"

#include <QWidget>

namespace korvanta {

// The results screen: every result as the text of a named label, written by the screens before
// it, and the buttons to the picture screens, a new calculation, the report and the end.
class frmizvestaj : public QWidget {
    Q_OBJECT

public:
    static constexpr FormId id = FormId::frmizvestaj;
    explicit frmizvestaj(ScreenModel& screens);

    void setField(const char* label, const QString& text);
    QString field(const QString& label) const;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    ScreenModel& screens_;
};

} // namespace korvanta
