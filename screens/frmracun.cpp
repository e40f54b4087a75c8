#include "frmracun.h"

#include "design.h"
#include "frmizvestaj.h"
#include "frmpaket.h"
#include "frmprvi.h"
#include "window.h"

#include <QLabel>
#include <QLineEdit>
#include <array>

namespace korvanta {

namespace {

using namespace design;

// clang-format off
const std::array controls{
    Control{.kind = Kind::Frame, .name = "Frame1", .at = {120, 600, 5772, 3372}, .text = "Stvarne dimenzije opruge i maksimalna sila u opruzi", .font = msSans78},
    Control{.kind = Kind::Label, .name = "Label1", .at = {240, 360, 2772, 372}, .text = "Spoljašnji prečnik opruge De [mm]:", .parent = "Frame1"},
    Control{.kind = Kind::TextBox, .name = "Text1", .at = {3720, 360, 1812, 372}, .text = "Text1", .parent = "Frame1", .font = msSans78, .tab = 0},
    Control{.kind = Kind::Label, .name = "Label2", .at = {240, 840, 2772, 372}, .text = "Unutrašnji  prečnik opruge Di [mm]:", .parent = "Frame1"},
    Control{.kind = Kind::TextBox, .name = "Text2", .at = {3720, 840, 1812, 372}, .text = "Text2", .parent = "Frame1", .font = msSans78, .tab = 1},
    Control{.kind = Kind::Label, .name = "Label3", .at = {240, 1320, 2772, 372}, .text = "Debljina opruge t [mm]:", .parent = "Frame1", .font = arial78},
    Control{.kind = Kind::TextBox, .name = "Text3", .at = {3720, 1320, 1812, 372}, .text = "Text3", .parent = "Frame1", .font = msSans78, .tab = 2},
    Control{.kind = Kind::Label, .name = "Label4", .at = {240, 1800, 2772, 372}, .text = "Visina opruge lo [mm]:", .parent = "Frame1", .font = arial78},
    Control{.kind = Kind::TextBox, .name = "Text4", .at = {3720, 1800, 1812, 372}, .text = "Text4", .parent = "Frame1", .font = msSans78, .tab = 3},
    Control{.kind = Kind::Label, .name = "Label5", .at = {240, 2280, 2772, 372}, .text = "Visina ho [mm]:", .parent = "Frame1", .font = arial78},
    Control{.kind = Kind::TextBox, .name = "Text5", .at = {3720, 2280, 1812, 372}, .text = "Text5", .parent = "Frame1", .font = msSans78, .tab = 4},
    Control{.kind = Kind::Label, .name = "Label6", .at = {240, 2760, 2772, 372}, .text = "Maksimalna sila u opruzi Fn [kN]:", .parent = "Frame1", .font = msSans78},
    Control{.kind = Kind::TextBox, .name = "Text6", .at = {3720, 2760, 1812, 372}, .text = "Text6", .parent = "Frame1", .font = msSans78, .tab = 5},
    Control{.kind = Kind::Button, .name = "cmdcancel", .at = {600, 4200, 2052, 612}, .text = "&Novi podaci", .font = arial78, .toolTip = "Unosenje novi vrednosti", .tab = 7},
    Control{.kind = Kind::Button, .name = "paket", .at = {3720, 4200, 1932, 612}, .text = "&Proračun paketa opruga", .toolTip = "Proracun paketa opruga", .tab = 6},
};
// clang-format on

// What "&Proračun paketa opruga" carries into the results screen, in this order: a caption of
// this screen's label or the text of its box.
struct Copy {
    const char* field;
    const char* source;
};
constexpr std::array copies{
    Copy{"Label13", "Label1"}, Copy{"Label35", "Label2"}, Copy{"Label36", "Label4"},
    Copy{"Label37", "Label5"}, Copy{"Label38", "Label6"}, Copy{"Label39", "Text1"},
    Copy{"Label40", "Text2"},  Copy{"Label41", "Text4"},  Copy{"Label42", "Text5"},
    Copy{"Label43", "Text6"},  Copy{"Label44", "Label3"}, Copy{"Label45", "Text3"},
};

} // namespace

frmracun::frmracun(ScreenModel& screens)
    : QWidget(nullptr, windowFlagsWithoutMaximize()), screens_(screens) {
    buildForm(this, {"frmracun", "Dimenzije opruge prema DIN 2073 Standardu", arial78, 6024, 5040,
                     controls});
    onClick(this, "cmdcancel", screens_, [this] { cmdcancel_Click(); });
    onClick(this, "paket", screens_, [this] { paket_Click(); });
}

void frmracun::showSpring(const Module1& m) {
    const std::array<std::pair<const char*, double>, 6> boxes{{{"Text1", m.De},
                                                               {"Text2", m.Di},
                                                               {"Text3", m.t},
                                                               {"Text4", m.L0},
                                                               {"Text5", m.h0},
                                                               {"Text6", m.Fn}}};
    for (const auto& [box, value] : boxes)
        findChild<QLineEdit*>(QString::fromLatin1(box))->setText(numberText(screens_, value));
}

void frmracun::cmdcancel_Click() {
    screens_.close<frmracun>();
    screens_.show<frmprvi>();
}

void frmracun::paket_Click() {
    frmizvestaj& results = screens_.open<frmizvestaj>();
    for (const Copy& copy : copies) {
        const QString source = QString::fromLatin1(copy.source);
        const QString text = source.startsWith(QLatin1String("Text"))
                                 ? findChild<QLineEdit*>(source)->text()
                                 : findChild<QLabel*>(source)->text();
        results.setField(copy.field, text);
    }
    screens_.close<frmracun>();
    screens_.show<frmpaket>();
}

} // namespace korvanta
