#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace korvanta::testing {

using namespace Qt::StringLiterals;

// The results screen after a pass for a G2RA spring (typed Di 20.4, t 2.25, stacking "P"):
// captions as the screens write them, typed texts with the blanks the user typed, computed
// values as a Serbian-locale screen shows them.
inline QHash<QString, QString> sampleLabels() {
    return {
        {u"Label1"_s, u"Približan spoljašnj prečnik opruge De [mm]:"_s},
        {u"Label3"_s, u" 20.4"_s},
        {u"Label2"_s, u"Približna debljina opruge t [mm:"_s},
        {u"Label4"_s, u"2.25 "_s},
        {u"Label6"_s, u"Približna dužina paketa Lo [mm]:"_s},
        {u"Label11"_s, u" 30.50 "_s},
        {u"Label17"_s, u"Dužina paketa u prednapregnutom stanju Lp [mm]"_s},
        {u"Label21"_s, u"29,8"_s},
        {u"Label48"_s, u"Maksimalni hod paketa opruga [mm]:"_s},
        {u"Label49"_s, u"2.5mm"_s},
        {u"Label8"_s, u"Broj podsegmenata paketa i:"_s},
        {u"Label33"_s, u"6"_s},
        {u"Label13"_s, u"Spoljašnji prečnik opruge De [mm]:"_s},
        {u"Label39"_s, u"40"_s},
        {u"Label35"_s, u"Unutrašnji  prečnik opruge Di [mm]:"_s},
        {u"Label40"_s, u"20,4"_s},
        {u"Label44"_s, u"Debljina opruge t [mm]:"_s},
        {u"Label45"_s, u"2,25"_s},
        {u"Label36"_s, u"Visina opruge lo [mm]:"_s},
        {u"Label41"_s, u"3,15"_s},
        {u"Label37"_s, u"Visina ho [mm]:"_s},
        {u"Label42"_s, u"0,9"_s},
        {u"Label38"_s, u"Maksimalna sila u opruzi Fn [kN]:"_s},
        {u"Label43"_s, u"6,54"_s},
        {u"Label34"_s, u"Način pakovanja opruga u paket:"_s},
        {u"Label7"_s, u"P"_s},
        {u"Label46"_s, u"Broj opruga u podsegmentu:"_s},
        {u"Label47"_s, u"2"_s},
        {u"Label10"_s, u"Stvarna dužina paketa [mm]:"_s},
        {u"Label9"_s, u"32,4"_s},
        {u"Label54"_s, u"Opruga pripada grupi:"_s},
        {u"Label56"_s, u"2"_s},
        {u"Label55"_s, u"Opruga pripada redu:"_s},
        {u"Label57"_s, u"A"_s},
        {u"Label58"_s, u"Redukovana visina opruge t' [mm]:"_s},
        {u"Label59"_s, u""_s},
        {u"Label18"_s, u"Sila prednaprezanja paketa Fp [kN]:"_s},
        {u"Label12"_s, u"3,68981481481481"_s},
        {u"Label14"_s, u"Maksimalna sila u paketu Fmax [kN]:"_s},
        {u"Label19"_s, u"9,43518518518519"_s},
        {u"Label15"_s, u"Maksimalna sila u jednoj opruzi F [kN]"_s},
        {u"Label20"_s, u"4,71759259259259"_s},
        {u"Label50"_s, u"Maksimalno skraćenje paketa Sumax [mm]:"_s},
        {u"Label51"_s, u"2,5"_s},
        {u"Label23"_s, u"Napon u tački OM sigma [N/mm2]:"_s},
        {u"Label28"_s, u"-1138,40557620818"_s},
        {u"Label24"_s, u"Napon u tački I sigma I [N/mm2]:"_s},
        {u"Label29"_s, u"1412,09"_s},
        {u"Label25"_s, u"Napon u tački II sigma II [N/mm2]:"_s},
        {u"Label30"_s, u"-902,554296424906"_s},
        {u"Label26"_s, u"Napon u tački III sigma III  [N/mm2]:"_s},
        {u"Label31"_s, u"1071,9"_s},
        {u"Label52"_s, u"Maksimalno skraćenje jedne opruge Smax[mm]:"_s},
        {u"Label53"_s, u"0,416666666666667"_s},
        {u"Label5"_s, u""_s},
    };
}

inline QString sp(int n) {
    return QString(n, u' ');
}

// The report of sampleLabels(), line by line as it must come out of the printer.
inline QStringList sampleReportLines() {
    return {
        // 1-6, 12 points
        u""_s,
        u""_s,
        sp(30) + u"PROGRAM ZA MELVORIN"_s,
        sp(18) + u"TRAVELSKA - ODRALINA"_s,
        sp(77) + u"Autor  Halvorek"_s,
        u""_s,
        // 7-16
        u""_s,
        sp(45) + u"ULAZNI PODACI"_s,
        u""_s,
        u""_s,
        sp(33) + u"Približan spoljašnj prečnik opruge De [mm]:"_s + sp(13) + u" 20.4"_s,
        sp(33) + u"Približna debljina opruge t [mm:"_s + sp(29) + u"2.25 "_s,
        sp(33) + u"Približna dužina paketa Lo [mm]:"_s + sp(32) + u" 30.50 "_s,
        sp(34) + u"Dužina paketa u prednapregnutom stanju Lp [mm]"_s + sp(9) + u"29,8"_s,
        sp(33) + u"Broj podsegmenata paketa i:"_s + sp(32) + u"6"_s,
        sp(33) + u"Maksimalni hod paketa opruga [mm]:"_s + sp(25) + u"2.5mm"_s,
        // 17-32
        u""_s,
        u""_s,
        sp(33) + u"DIMENZIJE OPRUGE I PAKETA"_s,
        u""_s,
        u""_s,
        sp(33) + u"Opruga pripada grupi:"_s + sp(6) + u"2"_s,
        sp(33) + u"Opruga pripada redu:"_s + sp(6) + u"A"_s,
        sp(33) + u"Spoljašnji prečnik opruge De [mm]:40"_s,
        sp(33) + u"Unutrašnji  prečnik opruge Di [mm]:20,4"_s,
        sp(33) + u"Debljina opruge t [mm]:"_s + sp(6) + u"2,25"_s,
        sp(33) + u"Visina opruge lo [mm]:"_s + sp(6) + u"3,15"_s,
        sp(33) + u"Visina ho [mm]:"_s + sp(6) + u"0,9"_s,
        sp(33) + u"Maksimalna sila u opruzi Fn [kN]:6,54"_s,
        sp(33) + u"Način pakovanja opruga u paket:P"_s,
        sp(33) + u"Broj opruga u podsegmentu:2"_s,
        sp(33) + u"Stvarna dužina paketa [mm]:32,4"_s,
        // 33-46
        u""_s,
        sp(40) + u"OPTERECENJE PAKETA OPRUGA"_s,
        u""_s,
        u""_s,
        sp(33) + u"Sila prednaprezanja paketa Fp [kN]:"_s + sp(15) + u"3,68981481481481"_s,
        sp(33) + u"Maksimalna sila u paketu Fmax [kN]:"_s + sp(15) + u"9,43518518518519"_s,
        sp(33) + u"Maksimalna sila u jednoj opruzi F [kN]"_s + sp(6) + u"4,71759259259259"_s,
        sp(33) + u"Maksimalno skraćenje paketa Sumax [mm]:2,5"_s,
        sp(33) + u"Napon u tački OM sigma [N/mm2]:"_s + sp(15) + u"-1138,40557620818"_s,
        sp(33) + u"Napon u tački I sigma I [N/mm2]:"_s + sp(15) + u"1412,09"_s,
        sp(33) + u"Napon u tački II sigma II [N/mm2]:"_s + sp(15) + u"-902,554296424906"_s,
        sp(33) + u"Napon u tački III sigma III  [N/mm2]:"_s + sp(15) + u"1071,9"_s,
        sp(33) + u"Maksimalno skraćenje paketa Sumax [mm]:2,5"_s,
        sp(33) + u"Maksimalno skraćenje jedne opruge Smax[mm]:0,416666666666667"_s,
    };
}

} // namespace korvanta::testing
