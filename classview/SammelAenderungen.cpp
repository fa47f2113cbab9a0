/*
 * Copies or clears cells in the marked rows of the class table, as a change list in text form
 * asks. The list is resolved to column numbers once, before the rows are walked; each cell then
 * passes the overwrite, protection and value checks before it is written. Refusals by protection
 * or value are logged and skip just that cell, so the run goes on. A row with at least one written
 * cell gets the change marker at its end.
 */
#include "classview/SammelAenderungen.h"

#include "app/messages/Gruppenprozess.h"
#include "app/messages/Meldung.h"
#include "classview/KlassenTabelle.h"
#include "classview/ZellSchutz.h"

#include <QList>

namespace {

struct tPaar
{
    QString Quelle;
    QString Ziel;
    int QuellSpalte = -1;
    int ZielSpalte = -1;
};

// The copies a change list asks for, with their columns; missing columns
// and a source that is its own target drop out.
QList<tPaar> Kopien(const tKlassenTabelle& Tabelle, int ChangeMode, const QString& Liste)
{
    QList<tPaar> Paare;
    if (ChangeMode == cmKopieren) {
        // Returns the trimmed text between a marker and the next ";", or up to the end if there is
        // none. "Q=D-Note;Z=E-Note;" yields "D-Note" for "Q=" and "E-Note" for "Z="; a missing
        // marker yields an empty string.
        const auto Teil = [&Liste](const QString& Marke) {
            const qsizetype Ab = Liste.indexOf(Marke);
            if (Ab < 0)
                return QString();
            const qsizetype Von = Ab + Marke.size();
            const qsizetype Bis = Liste.indexOf(u';', Von);
            return Liste.mid(Von, Bis < 0 ? -1 : Bis - Von).trimmed();
        };
        tPaar P{Teil(QStringLiteral("Q=")), Teil(QStringLiteral("Z="))};
        P.QuellSpalte = SpalteDesFeldes(Tabelle, P.Quelle);
        P.ZielSpalte = SpalteDesFeldes(Tabelle, P.Ziel);
        Paare << P;
    } else {
        for (const QString& Posten : Liste.split(u';', Qt::SkipEmptyParts)) {
            const qsizetype Pfeil = Posten.indexOf(QLatin1String("->"));
            if (Pfeil < 0)
                continue;
            // In "AT -> TC" the arrow is at 3: the left 3 characters trim to "AT", and the text
            // from 5 on trims to "TC". Parts without an arrow were passed over above.
            tPaar P{Posten.left(Pfeil).trimmed(), Posten.mid(Pfeil + 2).trimmed()};
            P.QuellSpalte = Tabelle.CbH(P.Quelle, false);
            P.ZielSpalte = Tabelle.CbH(P.Ziel, false);
            Paare << P;
        }
    }
    QList<tPaar> Gueltig;
    // Column 0 is refused along with columns not found, so a copy neither reads nor writes the
    // first column.
    for (const tPaar& P : Paare)
        if (P.QuellSpalte > 0 && P.ZielSpalte > 0 && P.QuellSpalte != P.ZielSpalte)
            Gueltig << P;
    return Gueltig;
}

QString Uebersprungen(const QString& Spalte, const QString& Grund)
{
    return QStringLiteral("  - übersprungen: ") + Spalte + QStringLiteral(" (") + Grund + u')';
}

const QString kGeschuetzt = QStringLiteral("Spalte ist geschützt");

} // namespace

// Returns -1 when a precondition fails, before any cell is touched. Otherwise it returns the
// number of cells written, not rows: two copies carried out in three rows give 6, and a run that
// finds nothing to do gives 0.
int SammelAenderungen(tKlassenTabelle& Tabelle, int ChangeMode, const QString& AenderungsListe, const QString& Para,
                      tNSAAnzeige& Anzeige)
{
    if (GruppenprozessLaeuft())
        return -1;
    const QString Liste =
        AenderungsListe.isEmpty() ? QStringLiteral("Fehler: Änderungsliste ist leer") : AenderungsListe;
    // NSAAenderungsListe delivers its errors as the list itself, so this test has to come before
    // the list is parsed.
    if (Liste.contains(QLatin1String("Fehler"))) {
        ZeigeKurzMeldung(Liste, miFehler, MeldungsButton::OK);
        return -1;
    }
    if (Tabelle.KlasseIstLeer(false)) {
        ZeigeKurzMeldung(QStringLiteral("Klassenliste ist leer"), miInformation, MeldungsButton::OK);
        return -1;
    }
    const QList<int> Zeilen = Tabelle.MarkierteZeilen();
    if (Zeilen.isEmpty()) {
        ZeigeKurzMeldung(QStringLiteral("Kein Schüler markiert!"), miInformation, MeldungsButton::OK);
        return -1;
    }

    // Anything but "X", or a text too short to hold the position, counts as not ticked.
    const bool Ueberschreiben = Para.size() > 0 && Para.at(0) == u'X';
    const bool NurMitQuelle = Para.size() > 1 && Para.at(1) == u'X';
    const QList<tPaar> Paare = ChangeMode == cmLoeschen ? QList<tPaar>() : Kopien(Tabelle, ChangeMode, Liste);
    QList<int> LoeschSpalten;
    QStringList LoeschFelder;
    // LoeschSpalten and LoeschFelder are filled in step, so one index gives both the column and
    // its name for the log. Fields without a column drop out silently.
    if (ChangeMode == cmLoeschen)
        for (const QString& Feld : Liste.split(u',', Qt::SkipEmptyParts)) {
            const int C = SpalteDesFeldes(Tabelle, Feld.trimmed());
            if (C > 0) {
                LoeschSpalten << C;
                LoeschFelder << Feld.trimmed();
            }
        }

    int Anzahl = 0;
    {
        // The enclosing block bounds the life of this object: it spans the row loop and the
        // closing log lines and ends before the return.
        const tGruppenprozess Gruppenprozess;
        Anzeige.StartProgress(int(Zeilen.size()));
        for (const int R : Zeilen) {
            Anzeige.AdvanceProgress();
            Anzeige.LogNotenAenderung(Tabelle.GetCellByHeader(R, QStringLiteral("Name"), false) + QStringLiteral(", ") +
                                      Tabelle.GetCellByHeader(R, QStringLiteral("Vorname"), false) + u':');
            bool Geaendert = false;
            for (const tPaar& P : Paare) {
                const QString s = Tabelle.Zelle(R, P.QuellSpalte);
                const QString t = Tabelle.Zelle(R, P.ZielSpalte);
                const bool QuelleLeer = s.trimmed().isEmpty();
                // With target "2" and source "3" the copy is skipped unless overwriting is on. An
                // empty source clears a filled target if overwriting is on and no source is
                // required. Blanks count as empty here, while equality compares the raw texts.
                if (!(t.trimmed().isEmpty() || Ueberschreiben) || (QuelleLeer && NurMitQuelle) || t == s)
                    continue;
                // Tested only after the skip above, so the log names a protected column just for
                // rows where a copy was due.
                if (SpalteGeschuetzt(Tabelle, P.ZielSpalte)) {
                    Anzeige.LogNotenAenderung(Uebersprungen(P.Ziel, kGeschuetzt));
                    continue;
                }
                // The check gets this copy rather than s, so the log lines can still quote the
                // source cell as it was read.
                QString Wert = s;
                QString Grund;
                if (!ZielwertPruefen(Tabelle, R, P.ZielSpalte, Wert, Grund)) {
                    Anzeige.LogNotenAenderung(
                        Uebersprungen(P.Ziel, QStringLiteral("ungültiger Wert '") + s + QStringLiteral("': ") + Grund));
                    continue;
                }
                // Compared again with the value as it stands after the check: if it equals the
                // target, nothing is written, logged or counted.
                if (Wert == t)
                    continue;
                ZielwertSchreiben(Tabelle, R, P.ZielSpalte, Wert);
                Anzeige.LogNotenAenderung(QStringLiteral("  - kopiere: ") + P.Quelle + u'(' + s +
                                          QStringLiteral(") -> ") + P.Ziel);
                ++Anzahl;
                Geaendert = true;
            }
            for (qsizetype i = 0; i < LoeschSpalten.size(); ++i) {
                const int C = LoeschSpalten[i];
                const QString Alt = Tabelle.Zelle(R, C);
                // Not trimmed, unlike in the copy: a cell holding only blanks is still cleared and
                // counted.
                if (Alt.isEmpty())
                    continue;
                if (SpalteGeschuetzt(Tabelle, C)) {
                    Anzeige.LogNotenAenderung(Uebersprungen(LoeschFelder[i], kGeschuetzt));
                    continue;
                }
                ZielwertSchreiben(Tabelle, R, C, QString());
                Anzeige.LogNotenAenderung(QStringLiteral("  - gelöscht: ") + LoeschFelder[i] + QStringLiteral(" (") +
                                          Alt + u')');
                ++Anzahl;
                Geaendert = true;
            }
            // Set once per row, however many cells changed; rows where all was skipped keep the
            // marker they had.
            if (Geaendert)
                Tabelle.SetzeAenderungsvermerk(QStringLiteral("X"), R, false);
        }
        Anzeige.LogNotenAenderung(QStringLiteral("====================="));
        Anzeige.LogNotenAenderung(ChangeMode == cmLoeschen
                                      ? QStringLiteral("Anzahl der Löschvorgänge : ") + QString::number(Anzahl)
                                      : QStringLiteral("Anzahl der Kopiervorgänge: ") + QString::number(Anzahl));
        Anzeige.StopProgress();
    }
    return Anzahl;
}
