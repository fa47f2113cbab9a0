/*
 * Opens the analysis of one student and moves grades between three holders: the calculator FPB,
 * the stored results FErgebnisse and the text grid FZellen. Oeffnen copies the caller's
 * calculator, fills FErgebnisse from it and from the class row, and draws from there. Entries stay
 * in FZellen until NotenbildAusTabelle carries them into FPB; ErgebnisMerken takes FPB's outcome
 * into FErgebnisse under FVersion. ZeigeErgebnis draws the stored results, ZeigeRechnerstand the
 * calculator's present state, and both rebuild the grid, dropping entries not yet carried over.
 */
#include "single/EinzelAnalyse.h"

#include "app/settings/QZ4Dat.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "classview/KlassenTabelle.h"
#include "classview/Statusleiste.h"
#include "engine/ErgebnisText.h"
#include "engine/Note.h"
#include "engine/Uhr.h"

// Opening, the data paths between grid, calculator and results, and the grid itself.

namespace {

const QStringList& Kopfzeile()
{
    static const QStringList Kopf = {QStringLiteral("Grp."), QStringLiteral("Ken."), QStringLiteral("Fach"),
                                     QStringLiteral("Niv."), QStringLiteral("No."),  QStringLiteral("D."),
                                     QStringLiteral("A."),   QStringLiteral("NP."),  QStringLiteral("Z."),
                                     QStringLiteral("Zw.")};
    return Kopf;
}

// Codes whose subject name the user may type and the grade text may replace; in other rows the
// calculator's name stands.
bool IstFachZeile(const QString& Kuerzel)
{
    static const QStringList Codes = {QStringLiteral("WPU"), QStringLiteral("EGSN"), QStringLiteral("EF1"),
                                      QStringLiteral("EF2"), QStringLiteral("EF3")};
    return Codes.contains(Kuerzel);
}

bool IstNiveauZeile(const QString& Kuerzel)
{
    static const QStringList Codes = {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("M"),
                                      QStringLiteral("PH"), QStringLiteral("CH")};
    return Codes.contains(Kuerzel);
}

} // namespace

tEinzelAnalyse::tEinzelAnalyse(tQZ4Dat& Dat, tKlassenTabelle& Tabelle, tEinzelAnalyseHostDienste& Host, QObject* Parent)
    : QObject(Parent), FDat(Dat), FTabelle(Tabelle), FHost(Host)
{
}

// A row outside the data rows gives the empty identity. The ID is read only if the class grid has
// that column; without it, surname and first name alone must tell students apart.
tEinzelAnalyse::tIdentitaet tEinzelAnalyse::IdentitaetDerZeile(int R) const
{
    if (R < 1 || R >= FTabelle.Zeilenzahl())
        return {};
    return {FTabelle.CbH(QStringLiteral("ID"), false) >= 0 ? FTabelle.GetZeilenID(R) : QString(),
            FTabelle.GetCellByHeader(R, QStringLiteral("Name"), false),
            FTabelle.GetCellByHeader(R, QStringLiteral("Vorname"), false)};
}

int tEinzelAnalyse::ZeileDesSchuelers() const
{
    // Opened without a class row: the empty identity must not be searched for, as it could match a
    // row with blank names.
    if (FKAZeile < 1)
        return -1;
    // The remembered row is tried first and taken even if a second row looks the same. The search
    // below runs only when this row no longer holds the student, as after sorting.
    if (IdentitaetDerZeile(FKAZeile) == FIdentitaet)
        return FKAZeile;
    int Gefunden = -1;
    for (int R = 1; R < FTabelle.Zeilenzahl(); ++R) {
        if (IdentitaetDerZeile(R) != FIdentitaet)
            continue;
        if (Gefunden != -1)
            return -1; // two rows could be the student: neither is taken
        Gefunden = R;
    }
    return Gefunden;
}

void tEinzelAnalyse::ErgebnisseLeeren()
{
    FErgebnisse = {};
}

void tEinzelAnalyse::Oeffnen(tProgModus Modus, const tPrognoseBerechnung& Quelle, int KAZeile)
{
    FKAZeile = KAZeile;
    FIdentitaet = IdentitaetDerZeile(KAZeile);
    FModus = Modus;
    FInfoAnsicht = false;
    FKommentarModified = false;
    FKommentarEditiert = false;
    FPB = Quelle;
    FTitel = QStringLiteral("Einzelanalyse");

    // The stored text carries documentation and comment in one string. They are parted here, as
    // for the class row below, so that ErgebnisMerken later compares documentation with
    // documentation.
    const tDokuMitKommentar Teile = TrenneKommentar(FPB.PrognoseErgebnis());
    FPB.SetPrognoseErgebnis(Teile.Doku);
    FKommentar = Teile.Kommentar;

    ErgebnisseLeeren();
    FErgebnisse.Nachname = FPB.Nachname();
    FErgebnisse.Vorname = FPB.VorName();
    FErgebnisse.sFaecherLeistung = LeistungsText(FPB);
    // Index 0 belongs to the columns P05 and PE05, index 1 to P20 and PE20; FVersion uses the same
    // numbers. In the single mode both records stay as ErgebnisseLeeren left them.
    if (FModus != amEinzel && KAZeile >= 1 && KAZeile < FTabelle.Zeilenzahl()) {
        const auto Zelle = [&](const char16_t* Schluessel) {
            return FTabelle.GetCellByHeader(KAZeile, QString::fromUtf16(Schluessel), false);
        };
        FErgebnisse.KLWErgebnisse[0].Prognose = TextToPrognose(Zelle(u"P05"));
        FErgebnisse.KLWErgebnisse[0].PrognoseErgebnis = TrenneKommentar(Zelle(u"PE05")).Doku;
        FErgebnisse.KLWErgebnisse[1].Prognose = TextToPrognose(Zelle(u"P20"));
        FErgebnisse.KLWErgebnisse[1].PrognoseErgebnis = TrenneKommentar(Zelle(u"PE20")).Doku;
    }

    SchalterAusEinstellungen();
    FVersion = FDat.Parameter.EinzelAnalyse.PruefOrdID == 1 ? 1 : 0;
    emit VersionGeaendert(FVersion);
    StudentenPanel();
    FPB.PushToOrg();
    ZeigeErgebnis();
}

void tEinzelAnalyse::SchalterAusEinstellungen()
{
    const tProgParameter& P = FDat.Parameter;
    FSchalter.LeerZeilenAusblenden = FModus != amEinzel && P.EinzelAnalyse.LeerZeilenAusblenden;
    FSchalter.FullDokuMode = P.Analyse.FullDokuMode;
    FSchalter.NPFullDokuMode = P.Analyse.NPFullDokuMode;
    FSchalter.NPAutoCalcMode = P.Analyse.NPAutoCalcMode;
    FSchalter.NotenSchnellEingabe = P.EinzelAnalyse.NotenSchnellEingabe;
    FSchalter.BeratungsModus = P.EinzelAnalyse.BeratungsModus;
    FSchalter.KommentarModus = P.EinzelAnalyse.KommentarModus;
    FSchalter.FarbModus = P.FarbWerte.ColorMode;
}

void tEinzelAnalyse::SchalterInEinstellungen()
{
    // Writes the version shown as well as the switches. It runs before each calculation and not
    // just on GetParameter, so the shared settings can change while the analysis is open.
    tProgParameter& P = FDat.Parameter;
    P.Analyse.FullDokuMode = FSchalter.FullDokuMode;
    P.Analyse.NPFullDokuMode = FSchalter.NPFullDokuMode;
    P.Analyse.NPAutoCalcMode = FSchalter.NPAutoCalcMode;
    P.EinzelAnalyse.PruefOrdID = FVersion;
    // The empty record of the single mode always starts with every row shown.
    if (FModus != amEinzel)
        P.EinzelAnalyse.LeerZeilenAusblenden = FSchalter.LeerZeilenAusblenden;
    P.EinzelAnalyse.BeratungsModus = FSchalter.BeratungsModus;
    P.EinzelAnalyse.KommentarModus = FSchalter.KommentarModus;
    P.EinzelAnalyse.NotenSchnellEingabe = FSchalter.NotenSchnellEingabe;
    P.FarbWerte.ColorMode = FSchalter.FarbModus;
}

void tEinzelAnalyse::GetParameter()
{
    SchalterInEinstellungen();
}

void tEinzelAnalyse::RechnerEinrichten()
{
    // The switches go first, since the setup is handed FDat.Parameter and would otherwise work
    // with the former options.
    SchalterInEinstellungen();
    const int Zeile = ZeileDesSchuelers();
    tArbeitsdatenKontext Kontext = ArbeitsdatenKontext(FDat);
    SetupPrognoseBerechnung(FDat.Parameter, FPB, false, Kontext);
    // The grade level is the student's own; an analysis without a row has none.
    FPB.SetASDJahrgang(Zeile >= 1 ? FTabelle.GetSchuelerJG(Zeile) : QStringLiteral("-1"));
}

int tEinzelAnalyse::HostSchuelerID() const
{
    // The way leads from the class row to its index SI and from there to the host's number. It
    // ends with -1 outside amVarnik, when no single row holds the student, or when the row has no
    // SI.
    const int Zeile = ZeileDesSchuelers();
    if (FModus != amVarnik || Zeile < 1)
        return -1;
    const int SI = FTabelle.GetSI(Zeile);
    return SI == -1 ? -1 : FTabelle.GetVarnikSchuelerIDx(SI);
}

void tEinzelAnalyse::StudentenPanel()
{
    if (FModus == amEinzel && FPB.Nachname().isEmpty())
        FPB.SetNachname(QStringLiteral("Einzelanalyse"));
    // Cleared before the early return, or a student without a host record would keep the picture
    // and history of the one opened before.
    FFoto.clear();
    FHistorie.clear();
    const int ID = HostSchuelerID();
    if (ID == -1 || !FHost.DatenbankBereit(true))
        return;
    if (FDat.Parameter.Allgemein.ZeigeSchuelerFoto)
        FFoto = FHost.SchuelerFoto(ID);
    FHistorie = FHost.Schuelerhistorie(ID);
}

void tEinzelAnalyse::Leistungsdatenuebersicht()
{
    const int Zeile = ZeileDesSchuelers();
    if (FModus != amVarnik || Zeile < 1)
        return;
    const int SI = FTabelle.GetSI(Zeile);
    const taKLeistungsDaten* S = SI == -1 ? nullptr : FDat.KlasseLeistungsdaten.Schueler(SI);
    if (!S || !FHost.DatenbankBereit(false))
        return;
    FHost.Leistungsdatenuebersicht({SI, S->SID, S->NachVorName});
}

tStatusStand tEinzelAnalyse::Statusstand(int PruefOrdID) const
{
    const tFarbProgParameter& F = FDat.Parameter.FarbWerte;
    tStatusStand Stand;
    Stand.Jetzt = tUhr::Jetzt();
    FHost.Benutzerstatus(Stand);
    Stand.PruefOrdID = PruefOrdID;
    Stand.P05Farbe = quint32(F.P05Farbe);
    Stand.P20Farbe = quint32(F.P20Farbe);
    return Stand;
}

QString tEinzelAnalyse::NamensZeile() const
{
    const QString Vorname = FPB.VorName();
    return Vorname.isEmpty() ? FPB.Nachname() : FPB.Nachname() + QStringLiteral(", ") + Vorname;
}

void tEinzelAnalyse::SetzeKommentar(const QString& Text)
{
    if (Text == FKommentar)
        return;
    FKommentar = Text;
    FKommentarEditiert = true;
}

// ---- Data paths ----------------------------------------------------------------------------------------

void tEinzelAnalyse::NotenbildAusTabelle()
{
    for (int k = 1; k <= FPB.AnzahlFaecher(); ++k) {
        // F is a copy, so the change takes effect only through SetFach at the end. Subjects whose
        // Zeile lies outside the grid keep their grades.
        tPFach F = FPB.GetFach(k);
        if (F.Zeile < 1 || F.Zeile >= Zeilenzahl())
            continue;
        F.Fach = Zelle(F.Zeile, esFach);
        F.Note = Zelle(F.Zeile, esNo);
        F.FGNote = NoteToFGNote(F.Note);
        F.Niveau = Zelle(F.Zeile, esNiv);
        // Taken after grade and level are set, so that all three copies hold the entries of the
        // grid and none the former grades.
        F.Org = F.Stand();
        F.ZS = F.Stand();
        F.Init = F.Stand();
        FPB.SetFach(k, F);
    }
}

void tEinzelAnalyse::GitterAufbauen(bool MitNoten)
{
    // One row more than there are subjects, for the headings in row 0. A subject goes to the row
    // named by F.Zeile, not to row k.
    const int Zeilen = FPB.AnzahlFaecher() + 1;
    FZellen = QList<QStringList>(Zeilen, QStringList(EAGitterSpalten));
    FZellen[0] = Kopfzeile();
    FZeileVersteckt = QList<bool>(Zeilen, false);
    FSpalteVersteckt.fill(false);
    // Only a rule check fills these three columns and shows them; each rebuild hides them again.
    FSpalteVersteckt[esD] = FSpalteVersteckt[esA] = FSpalteVersteckt[esNP] = true;
    FSpalteVersteckt[esZ] = FModus != amVarnik;
    for (int k = 1; k <= FPB.AnzahlFaecher(); ++k) {
        const tPFach F = FPB.GetFach(k);
        if (F.Zeile < 1 || F.Zeile >= Zeilen)
            continue;
        QStringList& Z = FZellen[F.Zeile];
        Z[esGrp] = F.Gruppe;
        Z[esKen] = F.Kuerzel;
        Z[esFach] = F.Fach;
        Z[esZ] = F.ZInfo;
        if (MitNoten) {
            Z[esNo] = F.Note;
            Z[esNiv] = F.Niveau;
            // Level and grade share the cell: "E,3" with a level, "3" without.
            // Action_Notenaenderungen2NPFaecher cuts at this comma.
            Z[esZw] = F.ZS.Niveau.isEmpty() ? F.ZS.Note : F.ZS.Niveau + u',' + F.ZS.Note;
        }
    }
}

void tEinzelAnalyse::ZeigeRechnerstand(bool Wiederherstellen)
{
    if (Wiederherstellen) {
        FPB.PopNotenFromOrg();
        FPB.PopNiveauFromOrg();
    }
    GitterAufbauen(true);
    FGitterVeraendert = false;
    VersionsZeilenAusblenden(FVersion);
    FErgebnisText = FPB.PrognoseErgebnis();
    // During a rule check FPB holds the qualification being asked about, so the panel keeps the
    // forecast it showed before.
    if (!FInfoAnsicht)
        FPrognoseAnzeige = PrognoseToText(FPB.Prognose());
    emit AnzeigeGeaendert();
}

void tEinzelAnalyse::ZeigeErgebnis(int Version)
{
    const int v = Version == -1 ? FVersion : Version;
    FErgebnisText = FErgebnisse.KLWErgebnisse[v].PrognoseErgebnis;
    FPrognoseAnzeige = PrognoseToText(FErgebnisse.KLWErgebnisse[v].Prognose);
    LeistungsTextAnzeigen(FErgebnisse.sFaecherLeistung);
    emit AnzeigeGeaendert();
}

void tEinzelAnalyse::LeistungsTextAnzeigen(const QString& Text)
{
    GitterAufbauen(false);
    for (const tLeistungsEintrag& E : LeistungsEintraege(Text)) {
        // An entry goes to the first row with its code; one without a matching row is dropped.
        for (int R = 1; R < Zeilenzahl(); ++R) {
            if (FZellen[R][esKen] != E.Kuerzel)
                continue;
            FZellen[R][esNiv] = E.Niveau;
            FZellen[R][esNo] = E.Note;
            if (IstFachZeile(E.Kuerzel) && !E.Fach.isEmpty())
                FZellen[R][esFach] = E.Fach;
            break;
        }
    }
    FGitterVeraendert = false;
    VersionsZeilenAusblenden(FVersion);
}

void tEinzelAnalyse::VersionsZeilenAusblenden(int Version)
{
    static const QStringList Ignoriert05 = {QStringLiteral("WP"), QStringLiteral("TC"), QStringLiteral("HW")};
    static const QStringList Ignoriert20 = {QStringLiteral("LBAL"), QStringLiteral("AT"), QStringLiteral("AH"),
                                            QStringLiteral("AW"), QStringLiteral("PK")};
    const QStringList& Liste = Version == 1 ? Ignoriert20 : Ignoriert05;
    // Each row is decided anew, so one that a rule check hid for lack of a group can come back.
    for (int R = 1; R < Zeilenzahl(); ++R) {
        bool Versteckt = Liste.contains(FZellen[R][esKen]);
        if (!Versteckt && FSchalter.LeerZeilenAusblenden) {
            const QString Note = FZellen[R][esNo].trimmed();
            // A grade of "-" counts as blank: alone it hides the row, with the level "E" beside it
            // the row stays.
            Versteckt = (Note.isEmpty() || Note == u"-") && FZellen[R][esNiv].trimmed().isEmpty();
        }
        FZeileVersteckt[R] = Versteckt;
    }
}

void tEinzelAnalyse::LeerzeilenUmschalten(bool An)
{
    FSchalter.LeerZeilenAusblenden = An;
    VersionsZeilenAusblenden(FVersion);
    emit AnzeigeGeaendert();
}

void tEinzelAnalyse::ErgebnisMerken()
{
    FErgebnisse.Nachname = FPB.Nachname();
    FErgebnisse.Vorname = FPB.VorName();
    TPrognoseKLWErgebnis& E = FErgebnisse.KLWErgebnisse[FVersion];
    // Compared before the new values overwrite the old. The flag is raised here but not lowered,
    // so calculating again with the same outcome does not lose an earlier change.
    if (FPB.Prognose() != E.Prognose || ErgebnisGeaendert(E.PrognoseErgebnis, FPB.PrognoseErgebnis()))
        E.Modified = true;
    E.Prognose = FPB.Prognose();
    E.PrognoseErgebnis = FPB.PrognoseErgebnis();
    const QString Neu = LeistungsText(FPB);
    // Both versions share one grade text, which therefore has a flag of its own.
    if (Neu != FErgebnisse.sFaecherLeistung)
        FErgebnisse.sFLModified = true;
    FErgebnisse.sFaecherLeistung = Neu;
}

// ---- Editing -------------------------------------------------------------------------------------------

bool tEinzelAnalyse::KannBearbeiten(int Zeile, int Spalte) const
{
    if (Zeile < 1 || Zeile >= Zeilenzahl() || Spalte < 1 || Spalte >= EAGitterSpalten)
        return false;
    if (Zelle(Zeile, Spalte) == u"-")
        return false;
    const QString Kuerzel = Zelle(Zeile, esKen);
    switch (Spalte) {
    case esFach:
        return IstFachZeile(Kuerzel);
    case esNiv:
        return IstNiveauZeile(Kuerzel);
    case esNo:
        return true;
    default:
        return false;
    }
}

bool tEinzelAnalyse::ZelleEingeben(int Zeile, int Spalte, const QString& Wert, tEingabeFehler* Fehler)
{
    if (!KannBearbeiten(Zeile, Spalte))
        return false;
    QString Neu = Wert.trimmed();
    // Neu is captured by reference, so the title quotes the entry as it stands when refused:
    // trimmed, and in a quick entry cut to the first digit.
    const auto Ablehnen = [&](const QString& Text) {
        if (Fehler)
            *Fehler = {QStringLiteral("Eingabefehler: '") + Neu + u'\'', Text};
        return false;
    };
    if (Spalte == esNo) {
        // The editor may still hand over both digits, such as "23", when the entry is committed;
        // only the first belongs in this row.
        if (FNotenSchnellEingabe && Zeile == FNSE_RRI)
            Neu = FNSE_V1;
        QString Code;
        if (!FTabelle.NoteGueltig(Neu, &Code))
            return Ablehnen(QStringLiteral("erlaubte Eingaben: \"1\" .. \"6\" ") +
                            (FDat.VarnikDaten.ErweiterteNoten ? QStringLiteral("mit Tendenzen")
                                                              : QStringLiteral("ohne Tendenzen")) +
                            QStringLiteral(", oder Löschen"));
        Neu = Code;
    } else if (Spalte == esNiv) {
        // Only the first letter counts: "grund" becomes "G", "x" is refused, and a blank entry
        // clears the level.
        const QString Niveau = Neu.toUpper().left(1);
        if (!Niveau.isEmpty() && Niveau != u"E" && Niveau != u"G")
            return Ablehnen(QStringLiteral("erlaubte Eingaben: \"E\", \"G\" oder Löschen"));
        Neu = Niveau;
    } else if (Spalte == esFach && (Neu.contains(u'|') || Neu.contains(u'~'))) {
        // The grade text separates its fields and entries by these two.
        return Ablehnen(QStringLiteral("Die Zeichen \"|\" und \"~\" sind im Fachnamen nicht erlaubt."));
    }
    if (FZellen[Zeile][Spalte] != Neu) {
        FZellen[Zeile][Spalte] = Neu;
        FGitterVeraendert = true;
    }
    return true;
}

int tEinzelAnalyse::NaechsteNotenZeile(int Zeile) const
{
    // The first visible row decides: if its grade cell is locked by "-", the result is -1 and no
    // later row is tried.
    for (int R = Zeile + 1; R < Zeilenzahl(); ++R)
        if (!ZeileVersteckt(R))
            return KannBearbeiten(R, esNo) ? R : -1;
    return -1;
}

tSchnellEingabe tEinzelAnalyse::SchnellEingabe(int Zeile, int Spalte, const QString& Text)
{
    const QString T = Text.trimmed().toUpper();
    // The previous quick entry is forgotten first, so that ZelleEingeben does not shorten an
    // ordinary entry, which leaves at the test below.
    FNSE_V1.clear();
    FNSE_V2.clear();
    FNSE_RRI = -1;
    const auto Ziffer = [](QChar c) { return c >= u'1' && c <= u'6'; };
    if (!FSchalter.NotenSchnellEingabe || Spalte != esNo || T.size() != 2 || !Ziffer(T[0]) || !Ziffer(T[1]))
        return {};
    FNSE_V1 = T.left(1);
    FNSE_V2 = T.mid(1);
    FNotenSchnellEingabe = true;
    FNSE_RRI = Zeile;
    // Example: "23" typed in row 4, with row 5 visible and open to entry, writes 2 into row 4 and
    // returns row 5 and "3" for the caller to place.
    tSchnellEingabe S{true, FNSE_V1, NaechsteNotenZeile(Zeile), QString()};
    // Without a next row nothing is written here and FNotenSchnellEingabe stays set; ZelleEingeben
    // then cuts the committed text to its first digit.
    if (S.NaechsteZeile != -1) {
        ZelleEingeben(Zeile, esNo, FNSE_V1);
        FNotenSchnellEingabe = false;
        S.Zweite = FNSE_V2;
    }
    return S;
}
