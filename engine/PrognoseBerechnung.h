#pragma once

#include "engine/Kuerzel.h"
#include "engine/Menge.h"
#include "engine/PFach.h"
#include "engine/Prognose.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <vector>

// The forecast calculator: the grades of one student in the fixed table of 27
// subject rows, the student's identification, the options that steer the
// calculation, and the result with its documentation. The program keeps one
// and refills it for every student; rows are addressed 1..AnzahlFaecher.
//
// Snapshots: Org = as loaded (the windows compare against it and restore it),
// Init = start of a calculation (every qualification check restores from it),
// ZS = scratch copy of the single analysis, Bak = full copy around bulk operations.
class tPrognoseBerechnung
{
public:
    // A plain value: copied and moved member by member, never used through a base class.
    tPrognoseBerechnung();

    // ---- Identification and options ----------------------------------------------------------------
    QString Nachname() const { return FNachname; }
    void SetNachname(const QString& Wert) { FNachname = Wert; }
    QString VorName() const { return FVorname; }
    void SetVorName(const QString& Wert) { FVorname = Wert; }
    QString Klasse() const { return FKlasse; }
    void SetKlasse(const QString& Wert) { FKlasse = Wert; }
    QString ASDJahrgang() const { return FASDJahrgang; } // "08", "09", "10"; "-1" = not set
    void SetASDJahrgang(const QString& Wert) { FASDJahrgang = Wert; }
    int Schuljahr() const { return FSchuljahr; }
    void SetSchuljahr(int Wert) { FSchuljahr = Wert; }
    int Abschnitt() const { return FAbschnitt; }
    void SetAbschnitt(int Wert) { FAbschnitt = Wert; }
    int Halbjahr() const { return FHalbjahr; }
    void SetHalbjahr(int Wert) { FHalbjahr = Wert; }

    tPrognose Prognose() const { return FPrognose; }
    void SetPrognose(tPrognose Wert) { FPrognose = Wert; }
    QString PrognoseAsString() const { return PrognoseToText(FPrognose); }
    QString PrognoseErgebnis() const { return FPrognoseErgebnis; }
    void SetPrognoseErgebnis(const QString& Wert) { FPrognoseErgebnis = Wert; }
    tPrognose PrognoseZS() const { return FPrognoseZS; }
    tPrognose PrognoseOrg() const { return FPrognoseOrg; }
    tPrognose PrognoseBak() const { return FPrognoseBak; }
    QString PrognoseErgebnisZS() const { return FPrognoseErgebnisZS; }
    QString PrognoseErgebnisOrg() const { return FPrognoseErgebnisOrg; }
    QString PrognoseErgebnisBak() const { return FPrognoseErgebnisBak; }

    int PrognoseReihenfolge() const { return FPrognoseReihenfolge; } // 0 ascending, 1 descending
    void SetPrognoseReihenfolge(int Wert) { FPrognoseReihenfolge = Wert; }
    bool SilentMode() const { return FSilentMode; }
    void SetSilentMode(bool Wert) { FSilentMode = Wert; }
    bool HTMLCodierung() const { return FHTMLCodierung; }
    void SetHTMLCodierung(bool Wert) { FHTMLCodierung = Wert; }
    bool BeratungsMode() const { return FBeratungsMode; }
    void SetBeratungsMode(bool Wert) { FBeratungsMode = Wert; }
    bool FullDokuMode() const { return FFullDokuMode; }
    void SetFullDokuMode(bool Wert) { FFullDokuMode = Wert; }
    bool NPFullDokuMode() const { return FNPFullDokuMode; }
    void SetNPFullDokuMode(bool Wert) { FNPFullDokuMode = Wert; }
    bool NPAutoCalcMode() const { return FNPAutoCalcMode; }
    void SetNPAutoCalcMode(bool Wert) { FNPAutoCalcMode = Wert; }
    bool LBNotenBerechnen() const { return FLBNotenBerechnen; }
    void SetLBNotenBerechnen(bool Wert) { FLBNotenBerechnen = Wert; }
    bool VorspannAusgeben() const { return FVorspannAusgeben; }
    void SetVorspannAusgeben(bool Wert) { FVorspannAusgeben = Wert; }
    int FontSize() const { return FFontSize; }
    void SetFontSize(int Wert) { FFontSize = Wert; }
    int PruefOrdID() const { return FPruefOrdID; } // 0 = KLW-SI 05, 1 = KLW-SI 20
    void SetPruefOrdID(int Wert) { FPruefOrdID = Wert; }
    bool IsKLW05() const { return FPruefOrdID == 0; }
    bool IsKLW20() const { return FPruefOrdID == 1; }

    // State of a calculation under way, readable for the windows and tests.
    bool CheckNPAnalyseAktiv() const { return FCheckNPAnalyseAktiv; }
    bool LBNWNoteBerechnet() const { return FLBNWNoteBerechnet; }
    bool LBALNoteBerechnet() const { return FLBALNoteBerechnet; }
    const tFachMenge& FG(int aFG) const { return FFG[aFG - 1]; } // aFG 1 or 2

    // ---- Subject rows ------------------------------------------------------------------------------
    int AnzahlFaecher() const { return FAnzahlFaecher; }
    // Index must lie in 1..AnzahlFaecher (the caller's duty).
    tPFach GetFach(int Index) const;
    // The row itself, without a copy; Index must lie in 1..AnzahlFaecher.
    const tPFach& FachZeile(int Index) const { return FFaecher[Index]; }
    // Stores a copy; a level that does not begin with "E" or "G" (a support course) is cleared.
    void SetFach(int Index, const tPFach& Fach);
    void SetZInfo(int FI, const QString& aZInfo); // ignored outside 1..27

    // Row of a subject code (case-insensitive), -1 if none. With replacement,
    // a code listed in Fachersetzungen is first turned into its row code.
    int GetFachIndexByFK(const QString& FK, bool MitFachersetzung) const
    {
        return GetFachIndexByFK(QStringView(FK), MitFachersetzung);
    }
    int GetFachIndexByFK(QStringView FK, bool MitFachersetzung) const;
    int GetFachIndexByZeile(int Z) const;
    QString GetFachGruppeByFK(const QString& FK) const;
    int GetFachFGNote(const QString& FK) const;
    QString GetFachNiveau(const QString& FK) const;
    bool HatFachFGNote(const QString& FK) const;
    QString GetFachNiveauAndFGNote(const QString& FK) const; // "E:3", ":-1"; empty if no row

    // "WPU=IF,SW;EF1=S8": grades filed under IF or SW belong to row WPU.
    QString Fachersetzungen() const { return FFachersetzungen; }
    void SetFachersetzungen(const QString& Wert);
    // One entry per replaced code: code + " — " + row code.
    const QStringList& FachersetzungsListe() const { return FFachersetzungsListe; }

    // Maps the columns of a class-table header ("D-Niv;D-Note;WPU-Fach;...") to the rows.
    void SetFachSpalten(const QString& Header);
    // Marks the rows that the regulation version in force does not know.
    void SetKLWIgnoFaecher();

    // ---- Additional foreign languages ---------------------------------------------------------------
    QString ZusaetzlicheFS() const { return FZusaetzlicheFS; }
    void SetZusaetzlicheFS(const QString& Wert);
    bool IsZusaetzlicheFremdsprache(const QString& FK) const;
    // Appends every code not yet in the list, separated by "," (or by the
    // delimiter the list already uses).
    void ErgaenzeZusaetzlicheFS(const QStringList& Codes);
    // Without a subject catalogue: F6, L6, L8, S8, N8.
    static QStringList StandardZusaetzlicheFS();
    // A catalogue subject counts as additional foreign language when it is a
    // visible lower-secondary foreign language other than English.
    static bool IstZusaetzlicheFSImKatalog(bool IstFremdSprache, bool Sichtbar, bool IstS2Fach,
                                           const QString& StatistikKuerzel);

    // ---- Grades and snapshots ----------------------------------------------------------------------
    void ClearFGNoten();
    void ClearFaecherNotenNiveauPrognose();
    void InitFGNoten(bool NB2N);

    void PushNotenToOrg();
    void PushNiveauToOrg();
    void PushToOrg();
    void PopNotenFromOrg();
    void PopNiveauFromOrg();
    void PopFromOrg();
    void PushNotenToInit();
    void PopNotenFromInit();
    void PushNiveauToInit();
    void PopNiveauFromInit();
    void PushNotenUndNiveauToInit();
    void PopNotenUndNiveauFromInit();
    void PushPrognoseToZwischenspeicher(bool NurNoten);
    void PopPrognoseFromZwischenspeicher(bool NurNoten);
    void ClearZwischenspeicher();
    void SaveFaecherToBakUp();
    void LoadFaecherFromBackup();
    void SavePrognoseToBakUp();
    void LoadPrognoseFromBackUp();

    // ---- Documentation -----------------------------------------------------------------------------
    // Whether output of the kind would be written; lets callers skip building texts.
    bool DokuAn() const { return !FSilentMode; }
    bool VollDokuAn() const { return !FSilentMode && FFullDokuMode; }
    bool NPVollDokuAn() const { return VollDokuAn() && FNPFullDokuMode; }

    // Elements of the encoding in use (markup or plain text).
    QString DokuUmbruch() const { return FHTMLCodierung ? QStringLiteral("<BR>") : QStringLiteral("\r\n"); }
    QString DokuListenAnfang() const { return FHTMLCodierung ? QStringLiteral("<UL>") : QString(); }
    QString DokuListenEnde() const { return FHTMLCodierung ? QStringLiteral("</UL>") : QString(); }
    QString DokuPunkt() const { return FHTMLCodierung ? QStringLiteral("<IND x=\"15\"><LI>") : QStringLiteral("  - "); }
    QString DokuFett(const QString& Text) const;
    QString DokuBild(const QString& Name) const;
    QString DokuLink(const QString& Ziel, const QString& Text) const;
    QString DokuFarbig(const QString& Text, const QString& Vordergrund, const QString& Hintergrund) const;
    QString DokuFontEnde() const { return FHTMLCodierung ? QStringLiteral("</FONT>") : QString(); }

    void ErgebnisZeile(const QString& Text);
    void DokuListe(const QString& Text);
    void DokuText(const QString& Text);
    void NPDokuListe(const QString& Text);
    void NPDokuText(const QString& Text);
    void DokuTrennlinie();
    void DokuUeberschrift(const QString& Titel);
    void DokuAbschnitt(const QString& Text);
    QString FehlerZeile(const QString& Text) const;
    QString ErfolgsZeile(const QString& Text, bool AlsPrognose) const;
    QString MisserfolgsZeile(const QString& Text) const;
    // ErgebnisZeile(ErfolgsZeile(Text, AlsPrognose)) and ErgebnisZeile(MisserfolgsZeile(Text + Zusatz)),
    // written as pieces without building the line.
    void DokuErfolg(QStringView Text, bool AlsPrognose);
    void DokuMisserfolg(QStringView Text, QStringView Zusatz = {});
    QString MindestMarke(bool Erreicht) const;
    QString DefizitMarke(bool Erlaubt) const;
    static QString MitPlural(const QString& Bezeichnung, const QString& Liste);
    // The line of a re-examination trial of the row: "Nachprüfung in FK (subject): 5 auf 4".
    QString NPVersuchText(QStringView FK, const tPFach& Zeile) const;
    void DokuDefizite(const QString& FKs1, const QString& FKs2, QString& Ergebnis);
    void DokuAnalyse();
    void DokuAusgleichspruefung();
    void DokuNachpruefung();

    // Header lines of a full calculation (with "~Prognose~" as placeholder) and
    // of the check of one qualification; footer of a full calculation, which
    // also puts the result into the placeholder. The caller decides by VorspannAusgeben.
    void DokuVorspannPrognose();
    void DokuVorspannPruefung(tPrognose aPrognose);
    void DokuNachspann();
    // Replaces the documentation by the one of a forecast set by hand.
    void GetManuellesPrognoseErgebnis();
    // Version of the calculator: Modus 0 "KLW-SI05"/"KLW-SI20", Modus 1 the full title.
    QString GetPruefOrdInfo(int Modus) const;

    // ---- Subject groups, deficits and counting -------------------------------------------------------
    // Whether row aFI is in group aFG (1, 2; 0 = either). Inline: the rules ask
    // it for every row of every check.
    bool MatchFG(int aFI, int aFG) const
    {
        if (aFG < 0 || aFG > 2 || aFI > 255)
            return false;
        if (aFG == 0)
            return FFG[0].Enthaelt(aFI) || FFG[1].Enthaelt(aFI);
        return FFG[aFG - 1].Enthaelt(aFI);
    }
    // The rows of group aFG (1, 2; 0 = both), as MatchFG tells them.
    tFachMenge Gruppe(int aFG) const
    {
        if (aFG == 0)
            return FFG[0].Vereinigt(FFG[1]);
        return aFG == 1 || aFG == 2 ? FFG[aFG - 1] : tFachMenge();
    }
    bool SetFaecherGruppen(tPrognose aPrognose, QString& Ergebnis);
    void PrepareZusaetzlicheEFaecher(tPrognose aPrognose, QString& Ergebnis);
    QString GetFKsAusFG(int aFG, tPrognose aPrognose, bool Erweitert) const;
    int GetAnzMitNote(const tNoten& aNoten, int aFG, const QString& aNiv) const;
    QString GetFKsMitNote(const tNoten& aNoten, int aFG, const QString& aNiv) const;
    int GetAnzMitNiv(int aFG, const QString& aNiveau) const;
    QString GetFKsMitNiv(int aFG, const QString& aNiveau) const;
    void GetAnzFKsDef(int& Anz, QString& FKs, int aFG, tPrognose aPrognose, int aAnzNS, bool AlleDefizite) const;
    void GetAnzFKsAusgleiche(int& Anz, QString& FKs, int aFG, tPrognose aPrognose) const;

    // ---- Qualification rules -----------------------------------------------------------------------
    bool CheckESA();
    bool CheckEESA();
    bool IsEESA(QString& Ergebnis, bool& CheckNP);
    bool DokuFaecherGruppen(tPrognose aPrognose, QString& Ergebnis);
    bool CheckMSA();
    bool CheckMSAQ();
    bool IsMSA(QString& Ergebnis, bool& CheckAusgleich, bool& CheckNP);
    bool IsMSAQ(QString& Ergebnis, bool& CheckAusgleich, bool& CheckNP);
    bool CheckMSAAusgleich(QString& ProgErgebnis, bool& CheckNP, const QString& NPFach);
    bool CheckMSAQAusgleich(QString& ProgErgebnis, bool& CheckNP, const QString& NPFach);
    void NachpruefungMSA();
    void NachpruefungMSAQ();

    // ---- Grade pre-check and learning-area grades ---------------------------------------------------
    bool VorpruefungNoten(tPrognose aPrognose, QString& Ergebnis);
    void BerechneLBNoten();
    void ZeigeLBNotenInfo(QString& Ergebnis);

    // ---- Forecast and re-examinations --------------------------------------------------------------
    void InitPrognose(bool VorspannAusgeben);
    void BerechnePrognose();
    bool GetPrognoseInfo(QString& Ergebnis, tPrognose aPrognose, QString& NPFaecher);
    void EvaluierePrognose(tPrognose aPrognose);
    void PruefePrognoseVerlust(tPrognose aPrognose, QString& Ergebnis);
    void PruefePrognoseVerbesserung(tPrognose aPrognose, QString& Ergebnis);
    QString GetNPFaecher(tPrognose aPrognose) const;
    void SetNPFaecher(tPrognose aPrognose, const QString& NPFaecher);
    QString GetNPInfo(const QString& NPFaecher) const;

    // ---- Course of the qualification checks, ESA and EESA: helpers ------------------------------------
private:
    // The start every check shares: grades, grade values and levels back from
    // the Init snapshot, the qualification's re-examination list cleared, its heading.
    void PruefungEinleiten(tPrognose aPrognose);
    // The start, then the pre-check and the subject groups with their
    // documentation; false: the check ends here as missed.
    bool PruefungBeginnen(tPrognose aPrognose);
    // Re-examination trials of ESA and EESA: each grade 5 one step better.
    // NachpruefungEESA returns false when there was nothing to try (the check ends at once).
    void NachpruefungESA();
    bool NachpruefungEESA();
    // The trials of the subjects in L (","-separated) under the ESA/EESA rule;
    // the successful ones join NPFaecher.
    void VersucheNachpruefungenEESA(const QString& L, tPrognose aPrognose, QString& NPFaecher);

private:
    struct tFachersetzung
    {
        QString Code;       // trimmed, compared case-insensitively
        QString Zeilencode; // as written
    };

    void ListenAusgabe(QStringView Text, bool MitPunkten);
    // One line of the documentation made of the pieces, as ErgebnisZeile of
    // their concatenation, without building it first.
    void DokuZeile(std::initializer_list<QStringView> Teile);

    // Stored data, in the order of the record they come from.
    QString FNachname;
    QString FVorname;
    QString FKlasse;
    QString FASDJahrgang = QStringLiteral("-1");
    int FSchuljahr = -1;
    int FAbschnitt = -1;
    int FHalbjahr = -1;
    int FAnzahlFaecher = MaxFaecher;
    tPFaecher FFaecher;
    tPFaecher FFaecherBak;
    QString FZusaetzlicheFS;
    // FZusaetzlicheFS split at its delimiter: the lookup runs for every row of every check.
    QChar FZusaetzlicheFSTrenner;
    QStringList FZusaetzlicheFSElemente;
    tPrognose FPrognose = pND;
    QString FPrognoseErgebnis;
    tPrognose FPrognoseZS = pND;
    tPrognose FPrognoseOrg = pND;
    tPrognose FPrognoseBak = pND;
    QString FPrognoseErgebnisZS;
    QString FPrognoseErgebnisOrg;
    QString FPrognoseErgebnisBak;
    QString FFachersetzungen;
    QString FNPFaecherESA;
    QString FNPFaecherEESA;
    QString FNPFaecherMSA;
    QString FNPFaecherMSAQ;
    std::array<tFachMenge, 2> FFG; // FG1, FG2 of the check under way
    QStringList FFachersetzungsListe;
    int FPrognoseReihenfolge = 0;
    bool FSilentMode = false;
    bool FBeratungsMode = false;
    bool FFullDokuMode = true;
    bool FNPFullDokuMode = false;
    bool FNPAutoCalcMode = true;
    bool FCheckNPAnalyseAktiv = false;
    bool FLBNotenBerechnen = false;
    bool FLBALNoteBerechnet = false;
    bool FLBNWNoteBerechnet = false;
    int FPruefOrdID = 0;
    bool FVorspannAusgeben = true;
    int FFontSize = 11;
    bool FHTMLCodierung = true;

    std::vector<tFachersetzung> FFachersetzungsTabelle; // FFachersetzungsListe, parsed for the lookup

    // What the rules ask of the rows again and again and what changes only
    // with the rows' codes, the replacements and the additional foreign
    // languages: each row's rule code, the row of each rule code (as
    // GetFachIndexByFK with replacement finds it) and whether the row's subject
    // is an additional foreign language. Built on first use after a change.
    struct tRegelZeilen
    {
        std::array<tRegelCode, MaxFaecher + 1> Code{}; // by row 1..27
        std::array<bool, MaxFaecher + 1> ZusatzFS{};   // by row 1..27
        std::array<int, AnzahlRegelCodes> Zeile{};     // by rule code; -1 = none
        // Whether KLW-SI 05 or KLW-SI 20 ignores the row (SetKLWIgnoFaecher), by row 1..27.
        std::array<bool, MaxFaecher + 1> IgnoKLW05{};
        std::array<bool, MaxFaecher + 1> IgnoKLW20{};
    };
    mutable tRegelZeilen FRegelZeilen;
    mutable bool FRegelZeilenGueltig = false;
    const tRegelZeilen& RegelZeilen() const
    {
        if (!FRegelZeilenGueltig)
            RegelZeilenBilden();
        return FRegelZeilen;
    }
    void RegelZeilenBilden() const;
    // Row of a rule code, -1 if none.
    int RegelZeile(tRegelCode C) const { return RegelZeilen().Zeile[static_cast<int>(C)]; }
    // GetFachFGNote, HatFachFGNote and GetFachNiveau of a rule code.
    int RegelFGNote(tRegelCode C) const
    {
        const int FI = RegelZeile(C);
        return FI > 0 ? FFaecher[FI].FGNote : -1;
    }
    bool RegelBenotet(tRegelCode C) const { return RegelFGNote(C) != -1; }
    bool RegelOhneNiveau(tRegelCode C) const
    {
        const int FI = RegelZeile(C);
        return FI < 1 || FFaecher[FI].Niveau.isEmpty();
    }

    // ---- Forecast run, intermediate qualifications and the JSON document -------------------------------
public:
    // Whether the Init snapshot holds the grades as entered: a forecast or the
    // check of one qualification ran since the rows were filled, so the rows
    // may hold its adjustments. Otherwise the rows themselves are as entered.
    bool InitIstEingabe() const { return FInitIstEingabe; }
    // Puts the grades and levels as entered back into the rows and pushes them
    // to the Org and Init snapshots (before the JSON document is written).
    void StelleEingabeWiederHer();

private:
    // Runs the check of one qualification (pESA..pMSAQ); false for any other value.
    bool PruefeAbschluss(tPrognose aPrognose);
    // The test after a changed grade in the gain test of the counselling.
    bool PruefeVerbesserungsZiel(tPrognose aPrognose);
    // The trials of PruefePrognoseVerlust and PruefePrognoseVerbesserung, told
    // whether aPrognose is reached with the grades as entered.
    void VersucheVerlust(tPrognose aPrognose, bool Erreicht, QString& Ergebnis);
    void VersucheVerbesserung(tPrognose aPrognose, bool Erreicht, QString& Ergebnis);
    // CH or PH (the FLD subject) with a grade worse than the limit of its level.
    bool FLDUnterschreitetUm2NS(int GrenzeE, int GrenzeG) const;
    // Deficits of MSA and MSAQ as GetAnzFKsDef counts them; the code list only
    // when FKs is given. MitFehlendenDreien false leaves out the missing threes of MSA.
    int AnzahlDefizite(int aFG, tPrognose aPrognose, int aAnzNS, bool AlleDefizite, bool MitFehlendenDreien = true,
                       QString* FKs = nullptr) const;
    // The counts of one subject group that both compensation rules start from;
    // NPFach (under trial re-examination) is taken out of the compensations.
    struct tGruppenBilanz
    {
        int D = 0;  // all deficits
        int Da = 0; // exactly 1 NS
        int Db = 0; // exactly 2 NS
        int A = 0;  // compensating grades
        QString LD; // codes of the deficits
        QString LA; // codes of the compensating grades
    };
    tGruppenBilanz Bilanz(int aFG, tPrognose aPrognose, const QString& NPFach) const;
    // The count of GetAnzFKsAusgleiche; the code list only when FKs is given.
    int AnzahlAusgleiche(int aFG, tPrognose aPrognose, QString* FKs) const;
    // The deficits of MSA or MSAQ in group aFG (0 = both) by the steps they fall
    // short, counted in one walk: AnzahlDefizite without a code list for every
    // step count from it.
    struct tDefizitStufen
    {
        std::array<int, 7> Stufen{}; // by steps short 1..6
        int Dreien = 0;              // grades 1..3 without level
        int Anzahl(int aAnzNS, bool AlleDefizite) const
        {
            if (aAnzNS < 1 || aAnzNS > 6)
                return 0;
            if (!AlleDefizite)
                return Stufen[aAnzNS];
            int Anz = 0;
            for (int S = aAnzNS; S <= 6; ++S)
                Anz += Stufen[S];
            return Anz;
        }
    };
    tDefizitStufen DefizitStufen(int aFG, tPrognose aPrognose) const;
    void DokuNPVersuch(QStringView FK, const tPFach& Zeile);
    // One MSA re-examination trial: FK one step better, if its grade value is Wert.
    void NPVersuchMSA(const QString& FK, int Wert);

    bool FInitIstEingabe = false;
    // The counselling trials are under way: they ask only whether a
    // qualification is reached, and the re-examination lists that their checks
    // would fill are put back when they end, so the re-examination trials are
    // left out there.
    bool FBeratungsVersuch = false;

    // Whether the grade level is exactly J; compared character by character,
    // as every check asks it. J is a view of known length (see Jahrgaenge below).
    bool IstJahrgang(QStringView J) const
    {
        if (FASDJahrgang.size() != J.size())
            return false;
        for (qsizetype i = 0; i < J.size(); ++i)
            if (FASDJahrgang.at(i) != J[i])
                return false;
        return true;
    }
};

// The grade levels the rules ask for, as the host writes them: "9" is no "09".
namespace Jahrgaenge {
inline constexpr QStringView J08 = u"08";
inline constexpr QStringView J09 = u"09";
inline constexpr QStringView J10 = u"10";
} // namespace Jahrgaenge
