#include "frmprvi.h"

#include "design.h"
#include "frmizvestaj.h"
#include "frmracun.h"
#include "lookup.h"
#include "message.h"
#include "messages.h"
#include "selection.h"
#include "window.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace korvanta {

namespace {

using namespace design;

constexpr Font arial12{"Arial", 12};

// clang-format off
const std::array controls{
    Control{.kind = Kind::Label, .name = "Label2", .at = {960, 240, 4932, 372}, .text = "PRORAČUN PREMA DIN 2073 STANDARDU", .font = arial12},
    Control{.kind = Kind::Frame, .name = "Frame1", .at = {960, 840, 5052, 1692}, .text = "Ulazni podaci"},
    Control{.kind = Kind::Label, .name = "Label1", .at = {240, 360, 3252, 372}, .text = "&Približan unutrašnji prečnik opruge Di [mm]:", .parent = "Frame1", .font = arial78, .tab = 5},
    Control{.kind = Kind::TextBox, .name = "Text1", .at = {3600, 360, 1332, 288}, .parent = "Frame1", .tab = 0},
    Control{.kind = Kind::Label, .name = "Label3", .at = {240, 840, 2412, 372}, .text = "&Približna debljina opruge t [mm]:", .parent = "Frame1", .font = arial78, .tab = 3},
    Control{.kind = Kind::TextBox, .name = "Text2", .at = {3600, 840, 1332, 288}, .parent = "Frame1", .tab = 4},
    Control{.kind = Kind::Frame, .name = "Frame2", .at = {480, 2640, 5772, 3252}, .text = "Dimenzije opruge"},
    Control{.kind = Kind::Picture, .name = "Picture1", .at = {120, 240, 5532, 2892}, .parent = "Frame2", .picture = drawings::Picture::dimensions},
    Control{.kind = Kind::Button, .name = "cmdcancel", .at = {1440, 6120, 1452, 492}, .text = "&Cancel", .toolTip = "Prekid rada", .tab = 2},
    Control{.kind = Kind::Button, .name = "cmdgrupa", .at = {3960, 6120, 1452, 492}, .text = "&Next...", .font = arial78, .toolTip = "Izbor grupe i tipa", .tab = 1},
};
// clang-format on

} // namespace

frmprvi::frmprvi(ScreenModel& screens)
    : QWidget(nullptr, windowFlagsWithoutMaximize()), screens_(screens) {
    buildForm(this, {"frmprvi", "KORVANTA - Ulazni podaci", msSans78, 6756, 6828, controls});

    Text1 = findChild<QLineEdit*>(QStringLiteral("Text1"));
    Text2 = findChild<QLineEdit*>(QStringLiteral("Text2"));
    onClick(this, "cmdgrupa", screens_, [this] { cmdgrupa_click(); });
    onClick(this, "cmdcancel", screens_, [this] { cmdcancel_Click(); });
    Form_Load();
}

void frmprvi::Form_Load() {
    data1Fault_ = Data1.open(screens_.environment().dataFile.toStdString());
    Text1->setText(QString());
    Text2->setText(QString());
}

// The range checks: a message and an emptied box for each value out of range; false when the
// action ends here.
bool frmprvi::checkTypedValues() {
    Module1& m = screens_.module();
    const TypedValue Di = checkTypedValue(Text1->text().toStdString(), DiLow, DiHigh);
    if (Di.kind == TypedValue::Empty)
        return false;
    if (Di.kind == TypedValue::Rejected) {
        showMessage(this, messages::DiOutOfRange);
        Text1->setText(QString());
    } else {
        m.Di = Di.number;
    }

    const TypedValue t = checkTypedValue(Text2->text().toStdString(), tLow, tHigh);
    if (t.kind == TypedValue::Empty)
        return false;
    if (t.kind == TypedValue::Rejected) {
        showMessage(this, messages::tOutOfRange);
        Text2->setText(QString());
    } else {
        m.tApprox = t.number;
    }
    return Di.kind == TypedValue::Accepted && t.kind == TypedValue::Accepted;
}

void frmprvi::cmdgrupa_click() {
    if (!checkTypedValues())
        return;
    Module1& m = screens_.module();
    const std::optional<Selection> selection = selectTable(m.Di, m.tApprox);
    if (!selection) {
        showMessage(this, messages::noGroup);
        screens_.close<frmprvi>();
        screens_.show<frmprvi>();
        return;
    }
    tableCode = selection->tableCode;
    m.K4 = selection->K4;

    // The file may have been put right since the screen opened.
    if (data1Fault_ != DataFault::none)
        data1Fault_ = Data1.open(screens_.environment().dataFile.toStdString());
    const LookupResult found = data1Fault_ == DataFault::none
                                   ? lookupSpring(m, Data1, tableCode)
                                   : LookupResult{Refusal::badData, data1Fault_};
    if (found.refusal != Refusal::none) {
        showMessage(this, messages::refusal(found.refusal));
        if (found.refusal == Refusal::noSpring)
            Text1->setText(QString());
        return;
    }

    fillLaterScreens();
    screens_.close<frmprvi>();
    screens_.show<frmracun>();
}

void frmprvi::fillLaterScreens() {
    const Module1& m = screens_.module();
    screens_.open<frmracun>().showSpring(m);

    frmizvestaj& results = screens_.open<frmizvestaj>();
    results.setField("Label3", Text1->text());
    results.setField("Label4", Text2->text());
    results.setField("Label59", QString());
    results.setField("Label56", QString(QChar::fromLatin1(groupDigit(tableCode))));
    results.setField("Label57", QString(QChar::fromLatin1(seriesLetter(tableCode))));
    if (groupDigit(tableCode) == '3')
        results.setField("Label59", numberText(screens_, m.tprim));
}

// Ends the program: the screens that an earlier pass filled in advance go with it.
void frmprvi::cmdcancel_Click() {
    screens_.close<frmprvi>();
    screens_.end();
}

} // namespace korvanta
