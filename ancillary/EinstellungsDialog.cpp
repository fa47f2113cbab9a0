/*
 * Carries the program parameters into the values of the settings window and back, and decides what
 * counts as a change. tEinstellungsDialog keeps a working copy, FParameter, which fills the
 * controls and is the base for every comparison. Parameter2EditControls comes first, Schliessen
 * then answers whether to save, and Abschliessen takes that answer. The caller's own settings are
 * written only in Abschliessen. Profiles go through the same conversions, but never carry the
 * departments over from the controls.
 */
#include "ancillary/EinstellungsDialog.h"

#include "ancillary/EinstellungsHost.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "engine/PrognoseBerechnung.h"

void AllgParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E)
{
    E.Allgemein = P.Allgemein;
}

void FarbParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E)
{
    E.FarbWerte = P.FarbWerte;
}

void AnalyseParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E)
{
    E.Analyse = P.Analyse;
    // ZusaetzlicheFS lies outside the Analyse group. It is filled here, but written back by
    // EditControls2Parameter and compared by ParameterGeaendert, not by the two Analyse functions.
    E.ZusaetzlicheFS = ZusaetzlicheFSZeilen(P.ZusaetzlicheFS);
}

void KlassenAnalyseParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E)
{
    E.KlassenAnalyse = P.KlassenAnalyse;
}

void EinzelAnalyseParameter2EditControls(const tProgParameter& P, tEinstellungsEingaben& E)
{
    E.EinzelAnalyse = P.EinzelAnalyse;
}

void FachErsetzungenParameter2EditControls(const tProgParameter& P, const tPrognoseBerechnung& PB,
                                           tEinstellungsEingaben& E)
{
    E.FachErsetzungen = FachersetzungsZeilen(PB, P.FachErsetzungen);
}

void AllgEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P)
{
    P.Allgemein = E.Allgemein;
}

void FarbEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P)
{
    P.FarbWerte = E.FarbWerte;
}

void AnalyseEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P)
{
    P.Analyse = E.Analyse;
}

void KlassenAnalyseEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P)
{
    // The versions shown and the zoomed sizes are the windows' own, not the dialog's.
    const int pruefOrd = P.KlassenAnalyse.PruefOrdID;
    const int fontSize = P.KlassenAnalyse.AktFontSizeEF;
    // Assigning the whole group overwrites the two values saved above, so they are put back
    // afterwards.
    P.KlassenAnalyse = E.KlassenAnalyse;
    P.KlassenAnalyse.PruefOrdID = pruefOrd;
    P.KlassenAnalyse.AktFontSizeEF = fontSize;
}

// Copies field by field, so everything else in P.EinzelAnalyse keeps its value. A field missing
// here is neither saved nor noticed as a change, since EinzelAnalyseParameterGeaendert relies on
// this function.
void EinzelAnalyseEditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P)
{
    P.EinzelAnalyse.LeerZeilenAusblenden = E.EinzelAnalyse.LeerZeilenAusblenden;
    P.EinzelAnalyse.BeratungsModus = E.EinzelAnalyse.BeratungsModus;
    P.EinzelAnalyse.KommentarModus = E.EinzelAnalyse.KommentarModus;
    P.EinzelAnalyse.NotenSchnellEingabe = E.EinzelAnalyse.NotenSchnellEingabe;
}

// The subject text is rebuilt from the grid rows, so replacements for subjects without a row are
// lost on saving. Without MitAbteilungen, P keeps its previous IgnoALs and PMALs.
void EditControls2Parameter(const tEinstellungsEingaben& E, tProgParameter& P, bool MitAbteilungen)
{
    AllgEditControls2Parameter(E, P);
    FarbEditControls2Parameter(E, P);
    AnalyseEditControls2Parameter(E, P);
    KlassenAnalyseEditControls2Parameter(E, P);
    EinzelAnalyseEditControls2Parameter(E, P);
    P.FachErsetzungen = FachersetzungenText(E.FachErsetzungen);
    P.ZusaetzlicheFS = ZusaetzlicheFSText(E.ZusaetzlicheFS);
    if (MitAbteilungen) {
        P.IgnoALs = GetIgnoALs(E.Abteilungen);
        P.PMALs = GetPMALs(E.Abteilungen);
    }
}

bool AllgParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P)
{
    return !(E.Allgemein == P.Allgemein);
}

bool FarbParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P)
{
    return !(E.FarbWerte == P.FarbWerte);
}

bool AnalyseParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P)
{
    return !(E.Analyse == P.Analyse);
}

bool KlassenAnalyseParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P)
{
    // The controls are written into a copy of P and the copy is compared with P. Whatever the
    // writing back leaves alone is thus equal on both sides and cannot count as a change.
    tProgParameter neu = P;
    KlassenAnalyseEditControls2Parameter(E, neu);
    return !(neu.KlassenAnalyse == P.KlassenAnalyse);
}

bool EinzelAnalyseParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P)
{
    // Same method as for the class analysis: only the four copied fields can make a difference.
    tProgParameter neu = P;
    EinzelAnalyseEditControls2Parameter(E, neu);
    return !(neu.EinzelAnalyse == P.EinzelAnalyse);
}

bool ParameterGeaendert(const tEinstellungsEingaben& E, const tProgParameter& P)
{
    // The grid shows the subjects of the calculator's table and the list its
    // entries: what they cannot show does not count as changed.
    QList<tFachersetzungsZeile> vorher = E.FachErsetzungen;
    // Builds the grid as P would fill it, on the same rows. With a row for D only and P holding
    // ";D=X;ZZ=Y;", both sides give ";D=X;", so the entry for ZZ raises no question.
    for (tFachersetzungsZeile& z : vorher)
        z.Varnik = Fachersetzung(P.FachErsetzungen, z.QZ4);
    return AllgParameterGeaendert(E, P) || FarbParameterGeaendert(E, P) || AnalyseParameterGeaendert(E, P) ||
           KlassenAnalyseParameterGeaendert(E, P) || EinzelAnalyseParameterGeaendert(E, P) ||
           FachersetzungenText(E.FachErsetzungen) != FachersetzungenText(vorher) ||
           E.ZusaetzlicheFS != ZusaetzlicheFSZeilen(P.ZusaetzlicheFS);
}

// Blank lines are dropped and the rest trimmed: " E ", "" and "F" become "E,F,".
QString ZusaetzlicheFSText(const QStringList& Zeilen)
{
    QString text;
    for (const QString& z : Zeilen)
        if (!z.trimmed().isEmpty())
            text += z.trimmed() + QLatin1Char(',');
    return text;
}

QStringList ZusaetzlicheFSZeilen(const QString& ZusaetzlicheFS)
{
    QStringList zeilen;
    // The closing comma of "E,F," yields an empty last piece, which is skipped, so two lines come
    // back.
    for (const QString& z : ZusaetzlicheFS.split(u','))
        if (!z.trimmed().isEmpty())
            zeilen.append(z.trimmed());
    return zeilen;
}

// The parameters are copied, but the calculator and the host are held by reference and must
// outlive the dialog. FVarnikDBOpenBak keeps the database state at opening, which Abschliessen
// needs to decide on closing it.
tEinstellungsDialog::tEinstellungsDialog(const tProgParameter& Parameter, const tPrognoseBerechnung& aPB,
                                         tEinstellungsHost& Host, bool VarnikDBOpen)
    : FParameter(Parameter), PB(aPB), FHost(Host), FDesignBak(Parameter.Allgemein.Design),
      FVarnikDBOpenBak(VarnikDBOpen), FVarnikDBOpen(VarnikDBOpen)
{
}

// Leaves Abteilungen empty on purpose of its two callers: Parameter2EditControls fills it from the
// host, ProfilLaden from the current controls.
tEinstellungsEingaben tEinstellungsDialog::Felder() const
{
    tEinstellungsEingaben e;
    AllgParameter2EditControls(FParameter, e);
    FarbParameter2EditControls(FParameter, e);
    AnalyseParameter2EditControls(FParameter, e);
    KlassenAnalyseParameter2EditControls(FParameter, e);
    EinzelAnalyseParameter2EditControls(FParameter, e);
    FachErsetzungenParameter2EditControls(FParameter, PB, e);
    return e;
}

tEinstellungsEingaben tEinstellungsDialog::Parameter2EditControls()
{
    tEinstellungsEingaben e = Felder();
    // The order of the tests matters: offline, no attempt to open is made, and a database that is
    // already open is not opened again.
    if (!FHost.IstOffline() && (FHost.IstDatenbankOffen() || FHost.OeffneDatenbank())) {
        FVarnikDBOpen = true;
        // Emptied first, so that a second call does not start from the departments of the previous
        // reading.
        FAbteilungen.clear();
        FHost.LiesAbteilungen(FAbteilungen);
    }
    e.Abteilungen = asgAbteilungenSetup(FAbteilungen, FParameter.IgnoALs, FParameter.PMALs);
    return e;
}

bool tEinstellungsDialog::AbteilungenSichtbar() const
{
    return FHost.IstHostAdministrator();
}

QString tEinstellungsDialog::VarnikFremdsprachen() const
{
    return FHost.Fremdsprachen().join(QStringLiteral(", "));
}

// Since the working copy takes the style as well, later comparisons run against the new style, not
// the one at opening. FDesignWechsel is not reset when the first style is chosen again.
void tEinstellungsDialog::DesignGewaehlt(int Design)
{
    FParameter.Allgemein.Design = Design;
    FDesignWechsel = true;
}

bool tEinstellungsDialog::Schliessen(bool OK, const tEinstellungsEingaben& E) const
{
    if (OK)
        return true;
    // Unchanged controls close without a question and without saving; only an explicit Ja to the
    // question saves.
    if (!ParameterGeaendert(E, FParameter))
        return false;
    return ZeigeKurzMeldung(QStringLiteral("Parameter wurden geändert - Daten speichern?"), miWarnung,
                            MeldungsButton::Ja | MeldungsButton::Nein) == MeldungsErgebnis::Ja;
}

bool tEinstellungsDialog::Abschliessen(bool Speichern, const tEinstellungsEingaben& E, tProgParameter& Ziel,
                                       bool& DesignWechsel, bool& VarnikDBOpen)
{
    bool designZurueck = false;
    if (Speichern) {
        // The department settings give rights: they are taken only from a
        // user who is a host administrator now, not merely one who did not see the page.
        EditControls2Parameter(E, Ziel, FHost.IstHostAdministrator());
        DesignWechsel = FDesignWechsel;
    } else {
        DesignWechsel = false;
        // A style already in force has to be taken back when nothing is saved. The return value is
        // therefore true only if a style was chosen and then discarded.
        designZurueck = FDesignWechsel;
    }
    // A database that was closed at opening is closed again and reported as closed. One that was
    // open at the start is left alone and stays reported as open.
    if (!FVarnikDBOpenBak) {
        if (FVarnikDBOpen)
            FHost.SchliesseDatenbank();
        VarnikDBOpen = false;
    } else {
        VarnikDBOpen = FVarnikDBOpen;
    }
    return designZurueck;
}

bool tEinstellungsDialog::ProfilSpeichern(const tEinstellungsEingaben& E, tEinstellungsSpeicher& Speicher,
                                          const QString& Ordner)
{
    const QString datei = DateiAuswahl()->Speichern({QString(), Ordner, {ProfilFilter}, QStringLiteral("qzp")});
    if (datei.isEmpty())
        return false;
    // Starting from the working copy carries along what the controls do not cover. FParameter
    // itself stays as it was, so writing a profile does not settle the changes: closing without OK
    // still asks about them.
    FPPTemp = FParameter;
    EditControls2Parameter(E, FPPTemp, false);
    return Speicher.SchreibeParameterDatei(datei, FPPTemp);
}

bool tEinstellungsDialog::ProfilLaden(const tEinstellungsEingaben& E, tEinstellungsSpeicher& Speicher,
                                      const QString& Ordner, tEinstellungsEingaben& Neu)
{
    // Ja ends the loading here with false, so that the user can save first; Nein goes on and gives
    // up the changes in the controls, apart from the departments.
    if (ParameterGeaendert(E, FParameter) &&
        ZeigeKurzMeldung(QStringLiteral("Parameter wurden geändert - Daten zunächst speichern?"), miWarnung,
                         MeldungsButton::Ja | MeldungsButton::Nein) == MeldungsErgebnis::Ja)
        return false;
    const QString datei = DateiAuswahl()->Oeffnen({QString(), Ordner, {ProfilFilter}, QStringLiteral("qzp")});
    if (datei.isEmpty())
        return false;
    // The profile is read into the working copy, which makes it the new base: from here on only
    // edits made after loading count as changes.
    Speicher.LiesParameterDatei(datei, FParameter);
    Neu = Felder();
    // The departments are not part of a profile: what the user ticked stays.
    Neu.Abteilungen = E.Abteilungen;
    return true;
}
