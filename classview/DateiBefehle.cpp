#include "classview/DateiBefehle.h"

#include "app/files/TrennTextLeser.h"
#include "app/files/Verschluesselung.h"
#include "app/messages/Meldung.h"
#include "app/messages/PasswortAbfrage.h"
#include "app/settings/QZ4Dat.h"
#include "classview/DateiMeldung.h"
#include "classview/KlassenTabelle.h"
#include "classview/LeistungsdatenZuordnung.h"
#include "classview/SpaltenKopf.h"
#include "engine/PruefOrdnung.h"
#include "engine/Schuljahr.h"

// What opening and importing share: reading an encrypted file, taking a read
// table over into the class table, and the state of a table read from a file.

namespace {

const QString kID = QStringLiteral("ID");
const QString kPrognose05 = QStringLiteral("Prognose/05;");

// Restores the analysis mode when the set-up of a scratch table is done: the
// columns a set-up keeps depend on the mode, the shown table must not.
class tModusLeihe
{
public:
    // m_vorher takes the old mode in the initializer list, before the body overwrites it. The
    // destructor puts it back on each way out of the scope, an exception included.
    tModusLeihe(tProgModus& Modus, tProgModus Geliehen) : m_modus(Modus), m_vorher(Modus) { m_modus = Geliehen; }
    ~tModusLeihe() { m_modus = m_vorher; }
    tModusLeihe(const tModusLeihe&) = delete;
    tModusLeihe& operator=(const tModusLeihe&) = delete;

private:
    tProgModus& m_modus;
    tProgModus m_vorher;
};

QString VorPrognose05(const QString& Kopf)
{
    const qsizetype pos = Kopf.indexOf(kPrognose05);
    return pos < 0 ? QString() : Kopf.left(pos);
}

} // namespace

// Leading columns before "ID;" do not count. With the standard "ID;Name;Prognose/05;X;", the
// header "Mark;ID;Name;Prognose/05;Y;" is cut to "ID;Name;Prognose/05;Y;"; it is not equal, but
// both have "ID;Name;" before the forecast column, so the result is -1.
int NotendateiKopfArt(const QStringList& Kopf, const QString& Standard)
{
    QString text = Kopf.join(QLatin1Char(';'));
    const QString idFeld = kID + QLatin1Char(';');
    const qsizetype pos = text.indexOf(idFeld);
    if (pos >= 0)
        text = text.mid(pos);
    if (text == Standard)
        return 1;
    return VorPrognose05(text) == VorPrognose05(Standard) ? -1 : -2;
}

// Table and start parameters are held by reference and must outlive this object. Inside the
// initializer, Anbindung in the parentheses means the parameter, not the member.
tDateiBefehle::tDateiBefehle(tKlassenTabelle& Tabelle, const tModulStartParameter& Start,
                             tDateiBefehlAnbindung Anbindung)
    : Anbindung(std::move(Anbindung)), FTabelle(Tabelle), FStart(Start)
{
}

bool tDateiBefehle::LiesVerschluesselt(const QString& Pfad, const QString& Titel, tGelesen& Gelesen)
{
    QString passwort;
    QByteArray klartext;
    // A mistyped password is said and asked again, three times at most; any
    // other failure (a damaged file, no encryption) ends at once.
    for (int versuch = 1;; ++versuch) {
        if (!PasswortEingabe(passwort, QStringLiteral("Passwort für verschlüsselte QZ4-Notendatei eingeben:")))
            return false;
        // Decrypted in memory only, also for an empty password: the decryption
        // refuses it with its own message rather than reading ciphertext as text.
        const tDateiErgebnis entschluesselt = EntschluesseleInSpeicher(Pfad, passwort, klartext);
        const bool nochmal = !entschluesselt && IstFalschesKennwort(entschluesselt) && versuch < 3;
        if (!ErfolgOderMeldung(entschluesselt, Titel) && !nochmal)
            return false;
        if (entschluesselt)
            break;
    }
    const tTrennTextErgebnis ergebnis = LiesTrennText(klartext);
    if (!ergebnis.Ok()) {
        ZeigeMeldung(Titel, QStringLiteral("Datei kann nicht gelesen werden"),
                     QStringLiteral("Datei: ") + MeldungsDaten(Pfad) + QLatin1Char('\r') +
                         QStringLiteral("Fehlermeldung: ") + MeldungsDaten(ergebnis.Fehler),
                     miFehler, MeldungsButton::OK);
        return false;
    }
    Gelesen.Tabelle = ergebnis.Tabelle;
    Gelesen.Passwort = passwort;
    return true;
}

tLeistungsdatenZuordnung tDateiBefehle::Zuordnen(const tTextTabelle& Staging, tKlassenTabelle& Neu) const
{
    tModusLeihe modus(Neu.Dat().Parameter.Steuerung.AnalyseModus, amND);
    Neu.SetzeAktPruefOrdID(FTabelle.AktPruefOrdID());
    Neu.KlassenTabelleEinrichten(StandardKopf(), false);
    return OrdneLeistungsdatenZu(Neu, Staging);
}

bool tDateiBefehle::AlleSpaltenBekannt(const tTextTabelle& Staging) const
{
    tKlassenTabelle neu(FTabelle.Dat());
    return Zuordnen(Staging, neu).Fremd.isEmpty();
}

bool tDateiBefehle::Uebernehmen(const tTextTabelle& Staging, int Meldung)
{
    tQZ4Dat& dat = FTabelle.Dat();
    tProgSteuerParameter& steuerung = dat.Parameter.Steuerung;
    const QString titel = QStringLiteral("Datenimport");

    // Matched into a table of its own first: the shown one changes only when
    // the whole file found its place. It is set up as if nothing were loaded,
    // so it keeps every column of the default header, "Varnik" included: a
    // table read back from its own export keeps the columns it had.
    tKlassenTabelle neu(dat);
    const tLeistungsdatenZuordnung zuordnung = Zuordnen(Staging, neu);
    if (zuordnung.Datensaetze == 0) {
        ZeigeMeldung(titel, QStringLiteral("Keine Datensätze gefunden"),
                     QStringLiteral("Die Datei enthält keine Datensätze.\rDaten wurden NICHT importiert !"), miFehler,
                     MeldungsButton::OK);
        return false;
    }
    if (zuordnung.Zugeordnet == 0) {
        ZeigeMeldung(titel, QStringLiteral("Daten konnten nicht zugeordnet werden"),
                     QStringLiteral("Daten wurden NICHT importiert !"), miFehler, MeldungsButton::OK);
        return false;
    }
    // Every imported row counts as changed, in the file-mode form of the
    // marker: an import always ends in a file table.
    if (const int aenderung = neu.CbH(QStringLiteral("Ä"), true); aenderung >= 0)
        for (int r = 1; r <= zuordnung.Datensaetze; ++r)
            neu.SetzeZelle(r, aenderung, QStringLiteral("X"));

    FTabelle.KlasseLeeren();
    FTabelle.LadeTextTabelle(neu.AlsTextTabelle());
    steuerung.DateiFN.clear();
    steuerung.AnalyseModus = amDatei;
    MarkenUndIDSpalten();
    // Imported data exist nowhere as a grade file yet.
    FTabelle.SetzeVeraendert(true);
    if (Anbindung.LernabschnittsleisteVerbergen)
        Anbindung.LernabschnittsleisteVerbergen();
    FTabelle.SpaltenAnsichtAnwenden();
    if (Anbindung.AnsichtAktualisieren)
        Anbindung.AnsichtAktualisieren();

    const QString anzahl = QString::number(zuordnung.Datensaetze);
    if (Meldung == -2)
        ZeigeMeldung(titel, QStringLiteral("Daten wurden importiert !"),
                     ZuordnungsHinweis(zuordnung) + QLatin1Char('\r') + QStringLiteral("Es wurden ") + anzahl +
                         QStringLiteral(" Datensätze importiert."),
                     miInformation, MeldungsButton::OK);
    else if (Meldung == -1)
        ZeigeMeldung(titel, QStringLiteral("Daten wurden gelesen !"),
                     QStringLiteral("Es wurden ") + anzahl + QStringLiteral(" Datensätze gelesen."), miInformation,
                     MeldungsButton::OK);
    return true;
}

// Aims at marks in column 0 and IDs in column 1. Row 0 is the header, so numbering starts at row 1
// with "1". Only the ID in row 1 is tested: if it is empty, the whole column is numbered,
// otherwise the file's IDs stay.
void tDateiBefehle::MarkenUndIDSpalten()
{
    tKlassenTabelle& t = FTabelle;
    const auto nummeriere = [&t] {
        for (int r = 1; r < t.Zeilenzahl(); ++r)
            t.SetzeZelle(r, 1, QString::number(r));
    };
    if (t.AnzeigeKopfDerSpalte(1) == kID && t.Marke(1) == tMarke::Keine)
        t.MarkenfelderErgaenzen();
    // A file as the program writes it starts with "ID": the mark column comes in front.
    if (t.AnzeigeKopfDerSpalte(0) == kID) {
        // The insertion moves "ID" from column 0 to column 1, where the numbering writes.
        t.SpalteEinfuegen(0, QString());
        t.MarkenfelderErgaenzen();
        if (t.Zelle(1, 1).isEmpty())
            nummeriere();
    }
    if (t.AnzeigeKopfDerSpalte(1) == kID && t.Zelle(1, 1).isEmpty())
        nummeriere();
    // Counted after a possible insertion: five columns give four fixed ones and one that scrolls,
    // four columns give just one.
    t.SetzeFesteSpalten(t.Spaltenzahl() > 4 ? 4 : 1);
}

void tDateiBefehle::DateiTabelleAbschliessen()
{
    tQZ4Dat& dat = FTabelle.Dat();
    dat.Parameter.Steuerung.AnalyseModus = amDatei;
    if (Anbindung.LernabschnittsleisteVerbergen)
        Anbindung.LernabschnittsleisteVerbergen();
    FTabelle.SetzeAenderungsvermerk(QString(), -1, true);
    FTabelle.SetzeVeraendert(false);
    FTabelle.UserDarfNotenAendern = true;
    FTabelle.UserDarfPrognoseAendern = true;
    dat.PrognoseBerechnung.SetASDJahrgang(FTabelle.GetSchuelerJG(-1));
    // The file opens under the version its grade level stands under, as a
    // host class does, so that the grid, the status bar and the single
    // analysis show one version.
    const int standard = PruefOrdIDFuerJahrgang(FTabelle.GetSchuelerJG(-1).toInt(), AktuellesSchuljahr());
    if (standard == 0 || standard == 1) {
        dat.Parameter.KlassenAnalyse.PruefOrdID = standard;
        dat.Parameter.EinzelAnalyse.PruefOrdID = standard;
    }
    FTabelle.SpaltenAnsichtAnwenden();
    if (Anbindung.AnsichtAktualisieren)
        Anbindung.AnsichtAktualisieren();
}

// The test is needed because calling an empty std::function throws std::bad_function_call.
void tDateiBefehle::MeldeFortschritt(const QString& Text, int Position, int Anzahl) const
{
    if (Anbindung.Fortschritt)
        Anbindung.Fortschritt(Text, Position, Anzahl);
}
