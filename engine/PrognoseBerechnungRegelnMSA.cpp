/*
 * Measures how many steps each grade lies below the minimum for its course level and derives the
 * verdicts for MSA and MSAQ from the counts per subject group. DefizitStufen supplies the numbers
 * for the decision, while AnzahlDefizite supplies the subject lists for the documentation, so both
 * must apply the same minimums. IsMSA and IsMSAQ return the verdict and, on failure, tell the
 * caller through CheckAusgleich and CheckNP whether compensation or a re-examination is worth
 * trying. The subject groups must have been formed beforehand.
 */
#include "engine/PrognoseBerechnung.h"

#include "engine/KuerzelListe.h"
#include "engine/TextAnhaengen.h"

// Minimum requirements of the intermediate qualification (MSA) and of the one
// with the entitlement to the upper secondary level (MSAQ).

namespace {

const QString NivE = QStringLiteral("E");
const QString NivG = QStringLiteral("G");

void Anhaengen(QString& Ergebnis, const QString& Text, const QString& Trenner)
{
    TextAnhaengenAn(Ergebnis, Text, Trenner, true, false);
}

} // namespace

// With AlleDefizite a subject counts from aAnzNS steps upwards, without it only at exactly that
// many. FKs, if given, is emptied first and so stays empty when nothing is found or the arguments
// are out of range.
int tPrognoseBerechnung::AnzahlDefizite(int aFG, tPrognose aPrognose, int aAnzNS, bool AlleDefizite,
                                        bool MitFehlendenDreien, QString* FKs) const
{
    // The count of GetAnzFKsDef in one walk over the rows, the code list only
    // when asked for: the rules ask for deficits several times per check and trial.
    if (FKs)
        FKs->clear();
    if ((aPrognose != pMSA && aPrognose != pMSAQ) || aAnzNS < 1)
        return 0;
    // For MSA a 5 in an E course is 5-4=1 step short, but in a G course 5-3=2 steps. For MSAQ the
    // minimums are 3 and 2.
    const int MindestA = aPrognose == pMSA ? 4 : 3; // E and no level; G one step better
    const auto Trifft = [aAnzNS, AlleDefizite](int FGNote, int Mindest) {
        const int Stufen = FGNote - Mindest;
        return FGNote >= 1 && FGNote <= 6 && (AlleDefizite ? Stufen >= aAnzNS : Stufen == aAnzNS);
    };
    if (aFG < 0 || aFG > 2)
        return 0;
    int Anz = 0;
    int Dreien = 0;
    tKuerzelPuffer E, G, X;
    Gruppe(aFG).FuerJedes([&](int i) {
        const tPFach& F = FFaecher[i];
        if (F.FGNote < 1)
            return;
        tKuerzelPuffer* Liste = nullptr;
        // A row whose level is neither E, G nor empty is not counted at all.
        if (Niv::Ist(F.Niveau, Niv::E)) {
            if (Trifft(F.FGNote, MindestA))
                Liste = &E;
        } else if (Niv::Ist(F.Niveau, Niv::G)) {
            if (Trifft(F.FGNote, MindestA - 1))
                Liste = &G;
        } else if (F.Niveau.isEmpty()) {
            Dreien += F.FGNote >= 1 && F.FGNote <= 3;
            if (Trifft(F.FGNote, MindestA))
                Liste = &X;
        }
        if (Liste) {
            ++Anz;
            if (FKs)
                Liste->Anhaengen(F.Kuerzel);
        }
    });
    if (FKs && Anz > 0) {
        // E becomes the whole list: E courses first, then G courses, then subjects without level,
        // each in the order the group delivers them.
        E.ListeAnhaengen(G.Ansicht());
        E.ListeAnhaengen(X.Ansicht());
    }
    // MSA: each missing three of the two among the FG2 subjects without level.
    if (MitFehlendenDreien && aPrognose == pMSA && aFG == 2 && (AlleDefizite || aAnzNS == 1) && Dreien < 2) {
        // With one grade of 1 to 3 present the count rises by 1 and the list gains "1x3"; with
        // none it rises by 2 and gains "2x3".
        Anz += 2 - Dreien;
        if (FKs) {
            const char16_t Dreien3[] = {char16_t(u'0' + 2 - Dreien), u'x', u'3'};
            E.Anhaengen(QStringView(Dreien3, 3));
        }
    }
    if (FKs && !E.IstLeer())
        *FKs = E.Text();
    return Anz;
}

// Unlike AnzahlDefizite it adds no missing threes to the steps; it reports the number of grades 1
// to 3 without level in Dreien and leaves the judgement to the caller. An unsupported
// qualification or group gives the untouched default result.
tPrognoseBerechnung::tDefizitStufen tPrognoseBerechnung::DefizitStufen(int aFG, tPrognose aPrognose) const
{
    // The walk of AnzahlDefizite once for every step count.
    tDefizitStufen D;
    if ((aPrognose != pMSA && aPrognose != pMSAQ) || aFG < 0 || aFG > 2)
        return D;
    const int MindestA = aPrognose == pMSA ? 4 : 3;
    Gruppe(aFG).FuerJedes([&](int i) {
        const tPFach& F = FFaecher[i];
        if (F.FGNote < 1)
            return;
        int Mindest = MindestA;
        if (Niv::Ist(F.Niveau, Niv::G)) {
            Mindest = MindestA - 1;
        } else if (F.Niveau.isEmpty()) {
            D.Dreien += F.FGNote <= 3;
        } else if (!Niv::Ist(F.Niveau, Niv::E)) {
            return;
        }
        const int Stufen = F.FGNote - Mindest;
        // The largest index is 4, a 6 in a G course under MSAQ (6-2), so the array must reach that
        // far. Grades that meet the minimum give 0 or less and are skipped.
        if (F.FGNote <= 6 && Stufen >= 1)
            ++D.Stufen[Stufen];
    });
    return D;
}

// The limits are the worst grades still less than two steps short. MSA passes 5 and 4, so an E
// course trips at 6 and a G course at 5; MSAQ passes 4 and 3. A missing row or one without level
// never trips.
bool tPrognoseBerechnung::FLDUnterschreitetUm2NS(int GrenzeE, int GrenzeG) const
{
    for (const tRegelCode Code : {tRegelCode::CH, tRegelCode::PH}) {
        const int FI = RegelZeile(Code);
        if (FI < 1)
            continue;
        const tPFach& F = FFaecher[FI];
        if ((F.Niveau == NivE && F.FGNote > GrenzeE) || (F.Niveau == NivG && F.FGNote > GrenzeG))
            return true;
    }
    return false;
}

bool tPrognoseBerechnung::IsMSA(QString& Ergebnis, bool& CheckAusgleich, bool& CheckNP)
{
    Ergebnis.clear();
    CheckAusgleich = false;
    CheckNP = false;

    // The silent checks of the counselling need the counts only, not the texts.
    const bool MitText = DokuAn();
    // The missing threes are no deficits of a subject here; they enter through t.
    QString FKs1, FKs2;
    if (MitText) {
        AnzahlDefizite(1, pMSA, 1, true, true, &FKs1);
        AnzahlDefizite(2, pMSA, 1, true, false, &FKs2);
    }
    const tDefizitStufen D1 = DefizitStufen(1, pMSA);
    const tDefizitStufen D2 = DefizitStufen(2, pMSA);
    // The plain counts take deficits of one step or more, those ending in b only two or more, so a
    // subject two steps short is in both.
    const int d1 = D1.Anzahl(1, true);
    const int d1b = D1.Anzahl(2, true);
    const int d2 = D2.Anzahl(1, true);
    const int d2b = D2.Anzahl(2, true);
    const int t = D2.Dreien; // grades 1..3 without level in FG2
    const int nE = GetAnzMitNiv(0, NivE);
    const bool FLD2 = FLDUnterschreitetUm2NS(5, 4);

    if (MitText) {
        DokuDefizite(FKs1, FKs2, Ergebnis);
        DokuAnalyse();
    }

    const QString Umbruch = DokuUmbruch();
    // Tested before everything else: such a deficit in CH or PH rules out compensation, so
    // CheckAusgleich stays false and only a re-examination may remain.
    if (FLD2) {
        if (MitText)
            Anhaengen(Ergebnis, QStringLiteral("Kein Ausgleich möglich bei Unterschreitung um 2NS in FLD-Ch/Ph"),
                      Umbruch);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    if (nE >= 2 && d1 == 0 && t >= 2 && d2 == 0) {
        if (MitText)
            Anhaengen(Ergebnis,
                      MindestMarke(true) +
                          QStringLiteral("(2xE) und (FG1: E:4,G:3,WPU:4) und (FG2: E:4,G:3,2x3 sonst 4)"),
                      Umbruch);
        return true;
    }
    // Too much for compensation or a re-examination, so both flags stay false. A single 6 in an E
    // course of FG1 is two steps short and already ends here.
    if (d1 >= 2 || d1b >= 1 || d2b >= 2) {
        if (MitText)
            Anhaengen(Ergebnis, QStringLiteral("Kein Abschluss: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"), Umbruch);
        return false;
    }

    // Names every unmet requirement, not just the first.
    if (MitText) {
        QStringList Fehlt;
        if (nE < 2)
            Fehlt << QStringLiteral("2x\"E\"");
        if (d1 > 0)
            Fehlt << QStringLiteral("FG1: E:4,G:3,WPU:4");
        if (d2 > 0)
            Fehlt << QStringLiteral("FG2: E:4,G:3 sonst:4");
        if (t < 2)
            Fehlt << QStringLiteral("FG2: 2x\"3\"");
        Anhaengen(Ergebnis, MindestMarke(false) + Fehlt.join(u"; "), Umbruch);
    }
    // Neither way can replace a missing E course. With nE=2, d1=1 and t=1 compensation may be
    // tried but no re-examination, which also needs both threes.
    CheckAusgleich = nE >= 2;
    CheckNP = nE >= 2 && t >= 2 && FNPAutoCalcMode;
    return false;
}

// Works like IsMSA with minimums one step stricter and three E courses instead of two, but asks
// for no threes in FG2.
bool tPrognoseBerechnung::IsMSAQ(QString& Ergebnis, bool& CheckAusgleich, bool& CheckNP)
{
    Ergebnis.clear();
    CheckAusgleich = false;
    CheckNP = false;

    // The silent checks of the counselling need the counts only, not the texts.
    const bool MitText = DokuAn();
    QString FKs1, FKs2;
    if (MitText) {
        AnzahlDefizite(1, pMSAQ, 1, true, true, &FKs1);
        AnzahlDefizite(2, pMSAQ, 1, true, true, &FKs2);
    }
    const tDefizitStufen D1 = DefizitStufen(1, pMSAQ);
    const tDefizitStufen D2 = DefizitStufen(2, pMSAQ);
    const int d1 = D1.Anzahl(1, true);
    const int d1b = D1.Anzahl(2, true);
    const int d2 = D2.Anzahl(1, true);
    const int d2b = D2.Anzahl(2, true);
    const int nE = GetAnzMitNiv(0, NivE);
    const bool FLD2 = FLDUnterschreitetUm2NS(4, 3);

    if (MitText) {
        DokuDefizite(FKs1, FKs2, Ergebnis);
        DokuAnalyse();
    }

    const QString Umbruch = DokuUmbruch();
    if (FLD2) {
        if (MitText)
            Anhaengen(Ergebnis, QStringLiteral("Kein Ausgleich möglich bei Unterschreitung um 2NS in FLD-Ch/Ph ! "),
                      Umbruch);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    // The same limits as in IsMSA, put the other way round: inside this branch the deficits are
    // few enough for compensation.
    if (d1 < 2 && d1b == 0 && d2b < 2) {
        if (nE >= 3 && d1 == 0 && d2 == 0) {
            if (MitText)
                Anhaengen(Ergebnis,
                          MindestMarke(true) +
                              QStringLiteral("(3xE) und (FG1: E:3,G:2,WPU:3) und (FG2: E:3,G:2 sonst:3)"),
                          Umbruch);
            return true;
        }
        if (MitText) {
            QStringList Fehlt;
            if (nE < 3)
                Fehlt << QStringLiteral("3x\"E\"");
            if (d1 > 0)
                Fehlt << QStringLiteral("FG1: E:3,G:2,WPU:3");
            if (d2 > 0)
                Fehlt << QStringLiteral("FG2: E:3,G:2 sonst:3");
            Anhaengen(Ergebnis, MindestMarke(false) + Fehlt.join(u"; "), Umbruch);
        }
        CheckAusgleich = nE >= 3;
        CheckNP = nE >= 3;
        return false;
    }
    if (MitText)
        Anhaengen(Ergebnis, QStringLiteral("Keine Berechtigung möglich bei: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"),
                  Umbruch);
    // A 4 in a G course of FG2 is two steps short; raised to 3 it is only one short, so d2b falls
    // from 2 to 1. A WPU without level at 4 meets its minimum of 3 after one step.
    CheckNP = (d2b == 2 || RegelFGNote(tRegelCode::WPU) == 4) && FNPAutoCalcMode;
    return false;
}
