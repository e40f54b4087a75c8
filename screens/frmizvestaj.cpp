#include "frmizvestaj.h"

#include "design.h"
#include "frmgeo.h"
#include "frmopterecenje.h"
#include "frmprvi.h"
#include "message.h"
#include "messages.h"
#include "print_report.h"
#include "window.h"

#include <QLabel>
#include <array>

namespace korvanta {

namespace {

using namespace design;

// Each line of the screen is a caption label and its value label; a value shows its own name
// until it is written. Labels not set in Arial have the window's font.
Control caption(const char* name, const char* frame, Twips at, const char* text, Font font) {
    return {
        .kind = Kind::Label, .name = name, .at = at, .text = text, .parent = frame, .font = font};
}

Control value(const char* name, const char* frame, Twips at) {
    return caption(name, frame, at, name, msSans78);
}

// clang-format off

const std::array controls{
    Control{.kind = Kind::Frame, .name = "Frame1", .at = {120, 120, 4212, 2532}, .text = "Ulazni podaci", .font = msSans78},
    caption("Label1", "Frame1", {120, 360, 3492, 252}, "Približan spoljašnj prečnik opruge De [mm]:", arial78),
    value("Label3", "Frame1", {3360, 360, 732, 252}),
    caption("Label2", "Frame1", {120, 720, 3492, 252}, "Približna debljina opruge t [mm:", arial78),
    value("Label4", "Frame1", {3360, 720, 732, 252}),
    caption("Label6", "Frame1", {120, 1080, 3492, 252}, "Približna dužina paketa Lo [mm]:", arial78),
    value("Label11", "Frame1", {3360, 1080, 732, 252}),
    caption("Label17", "Frame1", {120, 1320, 2412, 372}, "Dužina paketa u prednapregnutom stanju Lp [mm]", arial78),
    value("Label21", "Frame1", {3360, 1440, 612, 252}),
    caption("Label48", "Frame1", {120, 1800, 3132, 372}, "Maksimalni hod paketa opruga [mm]:", arial78),
    value("Label49", "Frame1", {3360, 1800, 732, 372}),
    caption("Label8", "Frame1", {120, 2160, 3492, 252}, "Broj podsegmenata paketa i:", msSans78),
    value("Label33", "Frame1", {3360, 2160, 612, 252}),

    Control{.kind = Kind::Frame, .name = "Frame3", .at = {4440, 120, 3732, 4092}, .text = "Dimenzije opruge i paketa", .font = arial78},
    caption("Label13", "Frame3", {120, 240, 2412, 252}, "Label13", arial78),
    value("Label39", "Frame3", {2880, 240, 732, 252}),
    caption("Label35", "Frame3", {120, 600, 2412, 252}, "Label35", arial78),
    value("Label40", "Frame3", {2880, 600, 732, 252}),
    caption("Label44", "Frame3", {120, 960, 2412, 252}, "Label44", arial78),
    value("Label45", "Frame3", {2880, 960, 732, 252}),
    caption("Label36", "Frame3", {120, 1320, 2652, 252}, "Label36", msSans78),
    value("Label41", "Frame3", {2880, 1320, 732, 252}),
    caption("Label37", "Frame3", {120, 1680, 2412, 252}, "Label37", arial78),
    value("Label42", "Frame3", {2880, 1680, 732, 252}),
    caption("Label38", "Frame3", {120, 2040, 2412, 252}, "Label38", arial78),
    value("Label43", "Frame3", {2880, 2040, 732, 252}),
    caption("Label34", "Frame3", {120, 2400, 2412, 252}, "Način pakovanja opruga u paket:", arial78),
    value("Label7", "Frame3", {2880, 2400, 732, 252}),
    caption("Label46", "Frame3", {120, 2760, 2412, 252}, "Broj opruga u podsegmentu:", arial78),
    value("Label47", "Frame3", {2880, 2760, 732, 252}),
    caption("Label10", "Frame3", {120, 3120, 2412, 252}, "Stvarna dužina paketa [mm]:", arial78),
    value("Label9", "Frame3", {2880, 3120, 732, 252}),

    Control{.kind = Kind::Frame, .name = "Frame4", .at = {120, 2880, 4212, 1332}, .text = "Frame4", .font = msSans78},
    caption("Label54", "Frame4", {120, 240, 1692, 372}, "Opruga pripada grupi:", msSans78),
    value("Label56", "Frame4", {3240, 240, 852, 252}),
    caption("Label55", "Frame4", {120, 600, 1932, 252}, "Opruga pripada redu:", msSans78),
    value("Label57", "Frame4", {3240, 600, 852, 252}),
    caption("Label58", "Frame4", {120, 960, 2532, 252}, "Redukovana visina opruge t' [mm]:", arial78),
    value("Label59", "Frame4", {3240, 960, 732, 252}),

    Control{.kind = Kind::Frame, .name = "Frame2", .at = {120, 4440, 9252, 3012}, .text = "Opterećenje paketa opruga", .font = arial78},
    caption("Label18", "Frame2", {120, 720, 2772, 372}, "Sila prednaprezanja paketa Fp [kN]:", msSans78),
    caption("Label5", "Frame2", {3120, 720, 852, 372}, "", msSans78),
    value("Label12", "Frame2", {3240, 720, 732, 252}),
    caption("Label14", "Frame2", {120, 1200, 3012, 372}, "Maksimalna sila u paketu Fmax [kN]:", msSans78),
    value("Label19", "Frame2", {3240, 1200, 972, 372}),
    caption("Label15", "Frame2", {120, 1680, 2892, 252}, "Maksimalna sila u jednoj opruzi F [kN]", msSans78),
    value("Label20", "Frame2", {3240, 1680, 972, 372}),
    caption("Label50", "Frame2", {120, 2040, 3612, 372}, "Maksimalno skraćenje paketa Sumax [mm]:", arial78),
    value("Label51", "Frame2", {3240, 2040, 852, 252}),
    caption("Label23", "Frame2", {120, 2400, 2772, 372}, "Napon u tački OM sigma [N/mm2]:", arial78),
    value("Label28", "Frame2", {3240, 2400, 852, 252}),
    caption("Label24", "Frame2", {4440, 720, 2772, 372}, "Napon u tački I sigma I [N/mm2]:", arial78),
    value("Label29", "Frame2", {8280, 720, 852, 252}),
    caption("Label25", "Frame2", {4440, 1080, 2772, 372}, "Napon u tački II sigma II [N/mm2]:", arial78),
    value("Label30", "Frame2", {8280, 1080, 852, 252}),
    caption("Label26", "Frame2", {4440, 1560, 2772, 372}, "Napon u tački III sigma III  [N/mm2]:", arial78),
    value("Label31", "Frame2", {8280, 1560, 852, 252}),
    caption("Label52", "Frame2", {4440, 1920, 2772, 372}, "Maksimalno skraćenje jedne opruge Smax[mm]:", arial78),
    value("Label53", "Frame2", {8280, 1920, 852, 252}),

    Control{.kind = Kind::Button, .name = "Command1", .at = {8280, 360, 1212, 492}, .text = "&Šema opterećenja", .font = arial78, .tab = 5},
    Control{.kind = Kind::Button, .name = "Command5", .at = {8280, 1080, 1212, 492}, .text = "&Geometrijske mere", .font = arial78, .tab = 4},
    Control{.kind = Kind::Button, .name = "Command3", .at = {8280, 1800, 1212, 492}, .text = "&Novi podaci", .font = msSans78, .tab = 2},
    Control{.kind = Kind::Button, .name = "Command2", .at = {8280, 2520, 1212, 492}, .text = "&Print", .font = msSans78, .tab = 1},
    Control{.kind = Kind::Button, .name = "Command4", .at = {8280, 3240, 1212, 492}, .text = "&Kraj", .font = msSans78, .tab = 3},
};
// clang-format on

} // namespace

frmizvestaj::frmizvestaj(ScreenModel& screens)
    : QWidget(nullptr, windowFlagsWithoutMaximize()), screens_(screens) {
    buildForm(this, {"frmizvestaj", "KORVANTA - Izvestaj", msSans78, 9504, 7812, controls});
    onClick(this, "Command1", screens_, [this] { Command1_Click(); });
    onClick(this, "Command2", screens_, [this] { Command2_Click(); });
    onClick(this, "Command3", screens_, [this] { Command3_Click(); });
    onClick(this, "Command4", screens_, [this] { Command4_Click(); });
    onClick(this, "Command5", screens_, [this] { Command5_Click(); });
}

// The fields hold typed texts: one that looks like markup shows as typed, as the report prints it.
void frmizvestaj::setField(const char* label, const QString& text) {
    auto* field = findChild<QLabel*>(QString::fromLatin1(label));
    field->setTextFormat(Qt::PlainText);
    field->setText(text);
}

QString frmizvestaj::field(const QString& label) const {
    const auto* found = findChild<QLabel*>(label);
    return found ? found->text() : QString();
}

void frmizvestaj::Command1_Click() {
    screens_.show<frmopterecenje>();
}

void frmizvestaj::Command5_Click() {
    screens_.show<frmgeo>();
}

void frmizvestaj::Command3_Click() {
    screens_.close<frmizvestaj>();
    screens_.show<frmprvi>();
}

// A failed print keeps the screen and its texts, so that "&Print" can be pressed again.
void frmizvestaj::Command2_Click() {
    const std::unique_ptr<Printer> printer = screens_.environment().openPrinter();
    const bool printed =
        printer && printReport(*printer, [this](const QString& label) { return field(label); });
    if (!printed) {
        showMessage(this, messages::printer);
        return;
    }
    Command4_Click();
}

void frmizvestaj::Command4_Click() {
    screens_.close<frmizvestaj>();
}

} // namespace korvanta
