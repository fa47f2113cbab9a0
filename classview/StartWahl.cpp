/*
 * Asks the user for a start or configuration choice and turns the answer of the message window
 * into a tStartWahl. Both public functions only assemble parallel lists of choices and button
 * texts; Frage shows them and maps the answer back by position.
 */
#include "classview/StartWahl.h"

#include "app/messages/Meldung.h"

#include <QStringList>

namespace {

// Wahlen and Texte must have the same length and order, because the position is all that links
// them. The texts are joined with commas, so none may contain one itself. Standard counts from 0.
tStartWahl Frage(const QString& Titel, const QString& Inhalt, quint8 Icon, const QList<tStartWahl>& Wahlen,
                 const QStringList& Texte, int Standard)
{
    const int antwort = ZeigeAuswahl(Titel, QStringLiteral("Bitte auswählen"), Inhalt,
                                     MeldungsErgebnis::ErsteAuswahl + Standard, 2, Texte.join(u','), Icon);
    const int index = antwort - MeldungsErgebnis::ErsteAuswahl;
    // An answer outside the list, below the first choice or past the last, counts as Nichts, the
    // same as the cancel entry.
    return index >= 0 && index < Wahlen.size() ? Wahlen[index] : tStartWahl::Nichts;
}

} // namespace

tStartWahl FrageStartWahl(bool MitHostKlassen)
{
    const QString titel = QStringLiteral("Prognose- / Abschluss - Berechnung");
    const QString inhalt = QStringLiteral("Analysemodus");
    // The default here is 1, HostKlasse; the shorter list below has no such entry and uses 0,
    // Einzelanalyse.
    if (MitHostKlassen)
        return Frage(titel, inhalt, miFrage,
                     {tStartWahl::Einzelanalyse, tStartWahl::HostKlasse, tStartWahl::Notendatei,
                      tStartWahl::Lernabschnitt, tStartWahl::Nichts},
                     {QStringLiteral("Analyse eines einzelnen Notenbildes"),
                      QStringLiteral("Leistungsdaten einer Varnik-Klasse einlesen"),
                      QStringLiteral("Leistungsdaten einer QZ4-Notendatei einlesen"),
                      QStringLiteral("Lernabschnitt wählen"), QStringLiteral("Abbrechen")},
                     1);
    return Frage(titel, inhalt, miFrage, {tStartWahl::Einzelanalyse, tStartWahl::Notendatei, tStartWahl::Nichts},
                 {QStringLiteral("Analyse eines einzelnen Notenbildes"),
                  QStringLiteral("Leistungsdaten einer QZ4-Notendatei einlesen"), QStringLiteral("Abbrechen")},
                 0);
}

tStartWahl FrageAdminWahl()
{
    // "Abbrechen" is paired with Nichts in last place, as in the lists above.
    return Frage(QStringLiteral("QZ4"), QStringLiteral("Konfigurationsmodus für QZ4Admin"), miFrage,
                 {tStartWahl::HostZugriff, tStartWahl::Einstellungen, tStartWahl::Anmelden, tStartWahl::Nichts},
                 {QStringLiteral("Varnik-Zugriff konfigurieren"), QStringLiteral("Einstellungen des QZ4-Moduls bearbeiten"),
                  QStringLiteral("Varnik-Benutzer anmelden"), QStringLiteral("Abbrechen")},
                 0);
}
