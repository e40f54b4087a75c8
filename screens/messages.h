#pragma once

#include "refusal.h"

#include <QString>

namespace korvanta::messages {

// The program's messages, word for word.
inline const QString DiOutOfRange =
    QStringLiteral(" Za zadate vrednosti ne postoje podaci. Ponovite unos");
inline const QString tOutOfRange =
    QStringLiteral("Za zadate vrednosti ne postoje podaci. Ponovite unos");
inline const QString noGroup =
    QStringLiteral("Nije dobro uneta vrednost za debljinu opruge t.Ponovite unos");
inline const QString noSpring =
    QStringLiteral("Za zadate vrednosti ne postoje podaci. Ponovite unos");
inline const QString dataFile =
    QStringLiteral("Datoteka sa podacima db1.mdb ne postoji ili je oštećena.");
inline const QString noSpringFits =
    QStringLiteral("Za zadatu dužinu paketa Lo u paket ne staje nijedna opruga. Ponovite unos");
inline const QString badSegments =
    QStringLiteral("Nije dobro unet broj segmenata i. Ponovite unos");
inline const QString tooManySprings =
    QStringLiteral("Broj opruga u paketu je prevelik. Ponovite unos");
inline const QString noCoefficients =
    QStringLiteral("U datoteci db1.mdb nema koeficijenata za odnos prečnika De/Di.");
inline const QString printer = QStringLiteral("Postoji problem sa stampacem.");

// What the user is told when the calculation refuses to go on.
inline QString refusal(Refusal reason) {
    switch (reason) {
    case Refusal::none:
        break;
    case Refusal::noSpring:
        return noSpring;
    case Refusal::noSpringFits:
        return noSpringFits;
    case Refusal::badSegments:
        return badSegments;
    case Refusal::tooManySprings:
        return tooManySprings;
    case Refusal::noCoefficients:
        return noCoefficients;
    case Refusal::badData:
        return dataFile;
    }
    return {};
}

} // namespace korvanta::messages
