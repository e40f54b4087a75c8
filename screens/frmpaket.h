#pragma once

#include "screen_model.h"

#include <QWidget>

namespace korvanta {

// The stacking-method screen: a click on one of three drawings chooses how the springs stack.
class frmpaket : public QWidget {
    Q_OBJECT

public:
    static constexpr FormId id = FormId::frmpaket;
    explicit frmpaket(ScreenModel& screens);

private:
    void picture1_click();
    void picture2_click();
    void picture3_click();
    void cmdcancel_Click();
    void choose(const char* stackMethod, bool segmentsAsked);

    ScreenModel& screens_;
};

} // namespace korvanta
