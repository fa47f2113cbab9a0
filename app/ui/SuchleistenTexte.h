/*
 * Holds the search bar's captions, tooltips and result text in one place.
 */
#pragma once

#include <QString>

// Captions of the search bar below the data grids.
namespace SuchleistenTexte {
// On a button the "&" makes the next letter a shortcut, here Alt+N and below Alt+V.
inline const QString Naechster = QStringLiteral("&nächster");
inline const QString Vorheriger = QStringLiteral("&vorheriger");
inline const QString Markieren = QStringLiteral("markieren");
inline const QString HinweisSchliessen = QStringLiteral("schließen");
inline const QString HinweisNaechster = QStringLiteral("finde nächsten");
inline const QString HinweisVorheriger = QStringLiteral("finde vorherigen");
inline const QString HinweisMarkieren = QStringLiteral("markiere Übereinstimmungen");
inline const QString GrossKlein = QStringLiteral("groß / klein");

// "(3 von 7)"
inline QString Ergebnis(int Nummer, int Anzahl)
{
    // arg() fills the lowest placeholder first, so Nummer has to come before Anzahl.
    return QStringLiteral("(%1 von %2)").arg(Nummer).arg(Anzahl);
}
} // namespace SuchleistenTexte
