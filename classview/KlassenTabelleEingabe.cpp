/*
 * Decides which cells of the table may be changed, checks what is entered and carries the change
 * through. ZelleEingeben is the full path: permission from CanEditCell, normalising in
 * CellValidate, writing the cell, then EditCellDone for the marker and comparison columns.
 * CellValidate and EditCellDone communicate through the members GeaendertZA and GeaendertRU, so
 * they belong together in that order, with the write between them. Adding and deleting rows is
 * confined to file mode and records the change in FVeraendert.
 */
#include "classview/KlassenTabelle.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "engine/StandardListen.h"

// What the user may change in the table, and how an entry is checked.

namespace {

// Stands between code and description in a catalogue entry; NoteGueltig compares only the part in
// front of it.
const QString kTrenner = QStringLiteral(" — ");

bool IstPrognoseOderReferenz(const QString& Anzeige)
{
    return Anzeige == u"Prognose/05" || Anzeige == u"Prognose/20" || Anzeige == u"Ref/05" || Anzeige == u"Ref/20";
}

bool IstLernbereich(const QString& Anzeige)
{
    return Anzeige == u"LBNW" || Anzeige == u"LBAL";
}

// Short inputs of a forecast: the letter or digit in brackets of the message.
QString PrognoseKurzform(const QString& Wert)
{
    // The input is already trimmed and in upper case. A single "E" becomes "EESA", so "ESA" has to
    // be entered as "1" or in full; longer texts pass through for the caller to check.
    if (Wert == u"O")
        return QStringLiteral("OA");
    if (Wert == u"2")
        return QStringLiteral("MSAQ2");
    if (Wert == u"Q")
        return QStringLiteral("MSAQ");
    if (Wert == u"M")
        return QStringLiteral("MSA");
    if (Wert == u"1")
        return QStringLiteral("ESA");
    if (Wert == u"E")
        return QStringLiteral("EESA");
    return Wert;
}

} // namespace

QStringList tKlassenTabelle::Notenkatalog() const
{
    // A catalogue loaded into the data record takes precedence; the standard list only fills in
    // when that one is empty.
    if (!Dat().slNoten.isEmpty())
        return Dat().slNoten;
    QStringList Liste;
    StandardNotenliste(Liste);
    return Liste;
}

bool tKlassenTabelle::ZeigtAktuellenLernabschnitt() const
{
    return Dat().Schuljahr == Dat().VarnikDaten.Schuljahr && Dat().Abschnitt == Dat().VarnikDaten.Abschnitt;
}

// Needs both a class teacher role and the current class among the user's classes. Whole list
// entries are compared, ignoring case and surrounding blanks: "5a" matches "5A" in "4B, 5A", but
// not "15A".
bool tKlassenTabelle::IstKlassenlehrerDerKlasse() const
{
    const tUserLA& LA = Dat().BenutzerDaten.AktUserLA;
    if (LA.UserRole != prKL && LA.UserRole != prSKL && LA.UserRole != prKL2)
        return false;
    const QString Klasse = Dat().Parameter.Steuerung.VarnikKlasse.trimmed();
    // Without the test for an empty class name, an empty list entry would match when no class is
    // set.
    for (QStringView K : QStringView(LA.sLAKlassen).split(u','))
        if (!Klasse.isEmpty() && K.trimmed().compare(Klasse, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Column 0 skips the checks on edit mode and rights, so rows can be marked while editing is off.
bool tKlassenTabelle::CanEditCell(int R, int C) const
{
    if (C == 0)
        return IstDatenzeile(R);
    return IstDatenzeile(R) && C >= 0 && C < FSpaltenzahl && Bearbeitungssperre(R, C).isEmpty();
}

// The first reason that applies is returned, so the order of the tests decides which message the
// user sees; an empty text means the cell is open.
QString tKlassenTabelle::Bearbeitungssperre(int R, int C) const
{
    if (C == 0)
        return IstDatenzeile(R) ? QString() : QStringLiteral("Hier kann nichts geändert werden.");
    if (!IstDatenzeile(R) || C < 0 || C >= FSpaltenzahl)
        return QStringLiteral("Hier kann nichts geändert werden.");
    const tSpaltenInfo& I = Info(C);
    const QString Spalte = QStringLiteral("Die Spalte \"") + I.Anzeige + u'"';
    // Tested before the edit mode, so nobody is told to switch editing on for a cell that would
    // stay locked even then.
    if (Zelle(R, C) == u"-")
        return QStringLiteral("Kein Unterricht im Fach erteilt: die Zelle kann nicht geändert werden.");
    if (!Dat().Parameter.KlassenAnalyse.EditMode)
        return QStringLiteral("Bearbeiten ist ausgeschaltet: \"Bearbeiten aktivieren\" (Strg+B) schaltet es ein.");
    if (I.Anzeige == u"GP")
        return Modus() == amDatei ? QString()
                                  : Spalte + QStringLiteral(" kann nur in einer Notendatei geändert werden.");
    if (I.Anzeige == u"Ä")
        return Spalte + QStringLiteral(" wird vom Programm gesetzt und kann nicht geändert werden.");
    if (Modus() == amVarnik) {
        if (I.Note && UserDarfNotenAendern)
            return {};
        // Class teachers may fill these two columns without the general right to change grades,
        // but only while the section shown is the host's current one.
        if (IstLernbereich(I.Anzeige) && ZeigtAktuellenLernabschnitt() && IstKlassenlehrerDerKlasse())
            return {};
        // Access is already refused here; the grade lock only selects the wording.
        if (I.Note || IstLernbereich(I.Anzeige))
            return Dat().VarnikDaten.NotenGesperrt
                       ? QStringLiteral("Die Noten sind in Varnik gesperrt und können nicht geändert werden.")
                       : QStringLiteral("Sie haben keine Berechtigung, Noten dieser Klasse zu ändern.");
        return Spalte + QStringLiteral(" kann in einer Varnik-Klasse nicht geändert werden.");
    }
    if (Modus() == amDatei) {
        if ((I.Anzeige == u"Ref/05" || I.Anzeige == u"Ref/20") && !Dat().Parameter.Steuerung.ReferenzModus)
            return Spalte + QStringLiteral(" kann nur im Referenzmodus geändert werden.");
        return {};
    }
    return QStringLiteral("Hier kann nichts geändert werden.");
}

// An exact code wins over a mere beginning, wherever it stands in the catalogue; otherwise the
// first code beginning with the input is taken. An empty input is valid and yields an empty code.
// On failure Code is left untouched.
bool tKlassenTabelle::NoteGueltig(const QString& Wert, QString* Code) const
{
    const QString Gesucht = Wert.trimmed().toUpper();
    if (Gesucht.isEmpty()) {
        if (Code)
            Code->clear();
        return true;
    }
    const QStringList Katalog = Notenkatalog();
    QString Treffer;
    for (const QString& Eintrag : Katalog) {
        const QString Kandidat = Eintrag.section(kTrenner, 0, 0).trimmed();
        const QString Vergleich = Kandidat.toUpper();
        if (Vergleich == Gesucht) {
            Treffer = Kandidat;
            break;
        }
        // The search goes on after a partial hit: if "2+" stood before "2", the input "2" would
        // first note "2+" and then be replaced by the exact "2".
        if (Treffer.isEmpty() && Vergleich.startsWith(Gesucht))
            Treffer = Kandidat;
    }
    if (Treffer.isEmpty())
        return false;
    if (Code)
        *Code = Treffer;
    return true;
}

// Wert is overwritten only when the entry is accepted. Columns that fall under none of the
// branches accept any text unchanged.
bool tKlassenTabelle::CellValidate(int R, int C, QString& Wert, tEingabeFehler* Fehler)
{
    Q_UNUSED(R);
    const QString Eingabe = Wert;
    const tSpaltenInfo& I = Info(C);
    const bool Datei = Modus() == amDatei;
    const bool Host = Modus() == amVarnik;
    const bool Tendenzen = Dat().VarnikDaten.ErweiterteNoten;
    bool Gueltig = true;
    QString Text;

    if (IstPrognoseOderReferenz(I.Anzeige)) {
        const QString V = PrognoseKurzform(Wert.trimmed().toUpper());
        // The empty string in the list is what lets a forecast be deleted.
        static const QStringList Erlaubt = {QStringLiteral("ESA"),
                                            QStringLiteral("EESA"),
                                            QStringLiteral("MSA"),
                                            QStringLiteral("MSAQ"),
                                            QStringLiteral("MSAQ2"),
                                            QStringLiteral("OA"),
                                            QString()};
        Gueltig = Erlaubt.contains(V);
        if (Gueltig) {
            Wert = V;
            GeaendertZA = true;
            GeaendertRU = true;
        } else {
            Text = QStringLiteral("erlaubte Eingaben: \"[O]A\", \"[1]ESA\", \"[E]ESA\", \"[M]SA\", \"MSA[Q]\", "
                                  "\"MSAQ[2]\" oder Löschen");
        }
    } else if (Datei && I.Note) {
        QString Code;
        Gueltig = NoteGueltig(Wert, &Code);
        if (Gueltig)
            Wert = Code;
        else
            Text = QStringLiteral("erlaubte Eingaben: \"1\" .. \"6\" ") +
                   (Tendenzen ? QStringLiteral("mit Tendenzen") : QStringLiteral("ohne Tendenzen")) +
                   QStringLiteral(", oder Löschen");
    } else if (Datei && I.Niveau) {
        // Only the first letter counts, so "gk" is stored as "G".
        const QString V = Wert.trimmed().toUpper().left(1);
        Gueltig = V.isEmpty() || V == u"E" || V == u"G";
        if (Gueltig)
            Wert = V;
        else
            Text = QStringLiteral("erlaubte Eingaben: \"E\", \"G\" oder Löschen");
    } else if (Host && (I.Note || IstLernbereich(I.Anzeige))) {
        QString Code;
        Gueltig = NoteGueltig(Wert, &Code);
        if (Gueltig)
            Wert = Code;
        else
            Text = QStringLiteral("erlaubte Eingaben: \"1\" .. \"6\"") +
                   (Tendenzen ? QStringLiteral(", mit Tendenzen") : QStringLiteral(", ohne Tendenzen")) +
                   QStringLiteral(", oder Löschen");
    }

    if (!Gueltig && Fehler) {
        Fehler->Titel = QStringLiteral("Eingabefehler: '") + Eingabe + u'\'';
        Fehler->Text = Text;
    }
    // Set for every accepted entry, whatever the column, and cleared by a refused one so that
    // EditCellDone sets no marker for it.
    GeaendertZA = Gueltig;
    return Gueltig;
}

// Expects the new value to be in the cell already, because the comparison columns are computed
// from the cells.
void tKlassenTabelle::EditCellDone(int R)
{
    if (GeaendertZA)
        SetzeAenderungsvermerk(QStringLiteral("X"), R, false);
    if (GeaendertRU)
        VergleichsspaltenAktualisieren(R);
}

bool tKlassenTabelle::ZelleEingeben(int R, int C, const QString& Wert, tEingabeFehler* Fehler)
{
    R = Zeile(R);
    // CanEditCell lets column 0 through for the marks, which are no text entries, so it is
    // excluded here.
    if (C == 0 || !CanEditCell(R, C))
        return false;
    QString Neu = Wert;
    if (!CellValidate(R, C, Neu, Fehler))
        return false;
    SetzeZelle(R, C, Neu);
    FVeraendert = true;
    EditCellDone(R);
    return true;
}

// ---- Rows ------------------------------------------------------------------------------------------------

bool tKlassenTabelle::CanAddRow() const
{
    return Modus() == amDatei;
}

int tKlassenTabelle::ZeileEinfuegenAn(int R)
{
    if (!CanInsertRow())
        return -1;
    // Row 0 stays the header: smaller values become 1, and Zeilenzahl itself appends.
    R = std::clamp(R, 1, Zeilenzahl());
    ZeileEinfuegen(R);
    SetzeMarke(R, tMarke::Aus);
    SetzeAenderungsvermerk(QStringLiteral("X"), R, false);
    FVeraendert = true;
    return R;
}

int tKlassenTabelle::ZeileAnfuegen()
{
    return ZeileEinfuegenAn(Zeilenzahl());
}

bool tKlassenTabelle::ZeileLoeschen(int R)
{
    R = Zeile(R);
    if (!CanDeleteRow() || !IstDatenzeile(R))
        return false;
    // With confirmation switched off the dialog is never opened; otherwise every answer except Ja
    // keeps the row.
    if (Dat().Parameter.Allgemein.LoeschenBestaetigen &&
        ZeigeKurzMeldung(QStringLiteral("Datensatz löschen?"), miFrage,
                         MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen) != MeldungsErgebnis::Ja)
        return false;
    ZeileEntfernen(R);
    // A deleted row takes its change marker with it, so this flag is what still shows the table as
    // unsaved.
    FVeraendert = true;
    return true;
}
