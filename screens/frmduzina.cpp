#include "frmduzina.h"

#include "design.h"
#include "forces.h"
#include "frmizvestaj.h"
#include "frmpaket.h"
#include "geometry.h"
#include "lookup.h"
#include "message.h"
#include "messages.h"
#include "number_text.h"
#include "window.h"

#include <QLineEdit>
#include <array>

namespace korvanta {

namespace {

using namespace design;

// clang-format off
const std::array controls{
    Control{.kind = Kind::Label, .name = "Label3", .at = {240, 360, 3252, 252}, .text = "&Potrebna dužina paketa Lo [mm]:", .font = arial78, .tab = 9},
    Control{.kind = Kind::TextBox, .name = "Text1", .at = {4680, 240, 1572, 372}, .text = "Text1", .tab = 0},
    Control{.kind = Kind::Label, .name = "Label1", .at = {240, 720, 4212, 492}, .text = "&Potrebna dužina paketa u prednapregnutom stanju Lp [mm]:", .font = arial78, .tab = 2},
    Control{.kind = Kind::TextBox, .name = "Text3", .at = {4680, 720, 1572, 372}, .text = "Text3", .tab = 8},
    Control{.kind = Kind::Label, .name = "Label2", .at = {240, 1200, 3372, 492}, .text = "&Broj segmenata i", .tab = 3},
    Control{.kind = Kind::TextBox, .name = "Text2", .at = {4680, 1200, 1572, 372}, .text = "Text2", .tab = 1},
    Control{.kind = Kind::Label, .name = "Label4", .at = {240, 1680, 3372, 492}, .text = "&Potreban  hod paketa opruga [mm]:", .tab = 6},
    Control{.kind = Kind::TextBox, .name = "Text4", .at = {4680, 1680, 1572, 372}, .text = "Text4", .tab = 7},
    Control{.kind = Kind::Button, .name = "Cmdback", .at = {840, 2880, 1332, 492}, .text = "&Back", .tab = 4},
    Control{.kind = Kind::Button, .name = "Command2", .at = {3720, 2880, 1332, 492}, .text = "&Next", .tab = 5},
};
// clang-format on

} // namespace

frmduzina::frmduzina(ScreenModel& screens)
    : QWidget(nullptr, windowFlagsWithoutMaximize()), screens_(screens) {
    buildForm(this, {"frmduzina", "KORVANTA Parametri paketa", msSans78, 7020, 3900, controls});

    Text1 = findChild<QLineEdit*>(QStringLiteral("Text1"));
    Text2 = findChild<QLineEdit*>(QStringLiteral("Text2"));
    Text3 = findChild<QLineEdit*>(QStringLiteral("Text3"));
    Text4 = findChild<QLineEdit*>(QStringLiteral("Text4"));
    onClick(this, "Cmdback", screens_, [this] { Cmdback_Click(); });
    onClick(this, "Command2", screens_, [this] { Command2_Click(); });
    Form_Load();
}

void frmduzina::Form_Load() {
    data1Fault_ = Data1.open(screens_.environment().dataFile.toStdString());
    for (QLineEdit* box : {Text1, Text2, Text4, Text3})
        box->setText(QString());
}

void frmduzina::disableSegments() {
    Text2->setEnabled(false);
}

void frmduzina::Cmdback_Click() {
    screens_.close<frmduzina>();
    screens_.show<frmpaket>();
}

// The whole package calculation on a copy of the shared values, so that a refusal leaves them
// and the results screen as they were.
Refusal frmduzina::calculate(Module1& trial) {
    const auto read = [](const QLineEdit* box) { return readNumber(box->text().toStdString()); };
    PackageInput input{read(Text1), read(Text3), read(Text4), 0};
    if (trial.stackMethod == "GP")
        input.segments = read(Text2);
    if (const Refusal refused = computePackageGeometry(trial, input); refused != Refusal::none)
        return refused;

    if (data1Fault_ != DataFault::none)
        data1Fault_ = Data1.open(screens_.environment().dataFile.toStdString());
    if (data1Fault_ != DataFault::none)
        return Refusal::badData;
    const CoefficientResult row = lookupCoefficients(Data1, trial.delta);
    if (row.refusal != Refusal::none)
        return row.refusal;
    return computeForcesAndStresses(trial, row.k);
}

void frmduzina::Command2_Click() {
    Module1 trial = screens_.module();
    if (const Refusal refused = calculate(trial); refused != Refusal::none) {
        showMessage(this, messages::refusal(refused));
        return;
    }
    screens_.module() = trial;
    fillResults();
    screens_.close<frmduzina>();
    screens_.show<frmizvestaj>();
}

void frmduzina::fillResults() {
    const Module1& m = screens_.module();
    const auto text = [this](double value) { return numberText(screens_, value); };
    frmizvestaj& results = screens_.open<frmizvestaj>();
    results.setField("Label11", Text1->text());
    results.setField("Label7", QString::fromStdString(m.stackMethod));
    results.setField("Label47", text(m.n));
    results.setField("Label49", Text4->text());
    results.setField("Label9", text(m.packLength));
    results.setField("Label12", text(m.Fp));
    results.setField("Label19", text(m.Fmax));
    results.setField("Label20", text(m.F));
    results.setField("Label21", text(m.Lp));
    results.setField("Label28", text(m.sigmaOM));
    results.setField("Label29", text(m.sigmaI));
    results.setField("Label30", text(m.sigmaII));
    results.setField("Label31", text(m.sigmaIII));
    results.setField("Label51", text(m.Sumax));
    results.setField("Label53", text(m.Smax));
    results.setField("Label33", QString::number(m.i));
}

} // namespace korvanta
