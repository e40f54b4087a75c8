#include "report_template.h"

namespace korvanta {

namespace {

ReportItem label(const char* name) {
    return ReportItem::label(QString::fromLatin1(name));
}

// The header is set in 12 points, the three sections below it in 10.
constexpr int Header = 12;
constexpr int Body = 10;

} // namespace

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

const QList<ReportLine>& reportTemplate() {
    static const QList<ReportLine> lines = {
        // Header
        {Header, {}},                                               // 1
        {Header, {}},                                               // 2
        {Header, {blanks(30), "PROGRAM ZA MELVORIN"}},              // 3
        {Header, {blanks(17), " TRAVELSKA - ODRALINA"}},            // 4
        {Header, {blanks(77) + QStringLiteral("Autor  Halvorek")}}, // 5
        {Header, {}},                                               // 6
        // Input data
        {Body, {}},                                                           // 7
        {Body, {blanks(45), "ULAZNI PODACI"}},                                // 8
        {Body, {}},                                                           // 9
        {Body, {}},                                                           // 10
        {Body, {blanks(33), label("Label1"), blanks(13), label("Label3")}},   // 11
        {Body, {blanks(33), label("Label2"), blanks(29), label("Label4")}},   // 12
        {Body, {blanks(33), label("Label6"), blanks(32), label("Label11")}},  // 13
        {Body, {blanks(34), label("Label17"), blanks(9), label("Label21")}},  // 14
        {Body, {blanks(33), label("Label8"), blanks(32), label("Label33")}},  // 15
        {Body, {blanks(33), label("Label48"), blanks(25), label("Label49")}}, // 16
        // Spring and package dimensions
        {Body, {}},                                                          // 17
        {Body, {}},                                                          // 18
        {Body, {blanks(33), "DIMENZIJE OPRUGE I PAKETA"}},                   // 19
        {Body, {}},                                                          // 20
        {Body, {}},                                                          // 21
        {Body, {blanks(33), label("Label54"), blanks(6), label("Label56")}}, // 22
        {Body, {blanks(33), label("Label55"), blanks(6), label("Label57")}}, // 23
        {Body, {blanks(33), label("Label13"), label("Label39")}},            // 24
        {Body, {blanks(33), label("Label35"), label("Label40")}},            // 25
        {Body, {blanks(33), label("Label44"), blanks(6), label("Label45")}}, // 26
        {Body, {blanks(33), label("Label36"), blanks(6), label("Label41")}}, // 27
        {Body, {blanks(33), label("Label37"), blanks(6), label("Label42")}}, // 28
        {Body, {blanks(33), label("Label38"), label("Label43")}},            // 29
        {Body, {blanks(33), label("Label34"), label("Label7")}},             // 30
        {Body, {blanks(33), label("Label46"), label("Label47")}},            // 31
        {Body, {blanks(33), label("Label10"), label("Label9")}},             // 32
        // Load on the package
        {Body, {}},                                                           // 33
        {Body, {blanks(40), "OPTERECENJE PAKETA OPRUGA"}},                    // 34
        {Body, {}},                                                           // 35
        {Body, {}},                                                           // 36
        {Body, {blanks(33), label("Label18"), blanks(15), label("Label12")}}, // 37
        {Body, {blanks(33), label("Label14"), blanks(15), label("Label19")}}, // 38
        {Body, {blanks(33), label("Label15"), blanks(6), label("Label20")}},  // 39
        {Body, {blanks(33), label("Label50"), label("Label51")}},             // 40
        {Body, {blanks(33), label("Label23"), blanks(15), label("Label28")}}, // 41
        {Body, {blanks(33), label("Label24"), blanks(15), label("Label29")}}, // 42
        {Body, {blanks(33), label("Label25"), blanks(15), label("Label30")}}, // 43
        {Body, {blanks(33), label("Label26"), blanks(15), label("Label31")}}, // 44
        // Sumax a second time, after the stresses
        {Body, {blanks(33), label("Label50"), label("Label51")}}, // 45
        {Body, {blanks(33), label("Label52"), label("Label53")}}, // 46
    };
    return lines;
}

} // namespace korvanta
