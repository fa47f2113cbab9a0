#include "engine/PrognoseBerechnung.h"

#include "engine/FachListe.h"
#include "engine/TextAnhaengen.h"

// The compensation rules (Ausgleichsregelung) of MSA and MSAQ: whether better
// grades elsewhere make up for the deficits that the minimum requirements
// found. A subject under trial re-examination (NPFach) may not compensate:
// its improved grade is the trial itself.

namespace {

const QString OhneNiv = QStringLiteral("X");
const QString NivE = QStringLiteral("E");
const QString NivG = QStringLiteral("G");
const QString DH = QStringLiteral(" d.h. ");
const QString Schraeg = QStringLiteral(" / ");

void Anhaengen(QString& Text, const QString& Teil, const QString& Trenner)
{
    Text = TextAnhaengen(Text, Teil, Trenner, true, false);
}

// Takes the subject under trial out of a compensation list.
void OhneNPFach(int& Anz, QString& Liste, const QString& NPFach)
{
    // Count and list shrink together or not at all, so they keep describing the same subjects: 2
    // with "E,M" becomes 1 with "M" when NPFach is "E".
    if (NPFach.isEmpty() || !IsFKInFachListe(NPFach, Liste))
        return;
    --Anz;
    Liste = LoescheFKAusFachListe(NPFach, Liste);
}

} // namespace

tPrognoseBerechnung::tGruppenBilanz tPrognoseBerechnung::Bilanz(int aFG, tPrognose aPrognose,
                                                                const QString& NPFach) const
{
    // The counts from one walk; the code lists serve the documentation, and
    // the compensations' one the subject under trial.
    tGruppenBilanz B;
    const bool MitListen = DokuAn();
    const tDefizitStufen S = DefizitStufen(aFG, aPrognose);
    // MSA, FG2: each missing three of the two is a deficit of one step.
    const int FehlendeDreien = aPrognose == pMSA && aFG == 2 && S.Dreien < 2 ? 2 - S.Dreien : 0;
    B.D = S.Anzahl(1, true) + FehlendeDreien;
    B.Da = S.Anzahl(1, false) + FehlendeDreien;
    B.Db = S.Anzahl(2, false);
    if (MitListen)
        AnzahlDefizite(aFG, aPrognose, 1, true, true, &B.LD);
    B.A = AnzahlAusgleiche(aFG, aPrognose, MitListen || !NPFach.isEmpty() ? &B.LA : nullptr);
    OhneNPFach(B.A, B.LA, NPFach);
    return B;
}

bool tPrognoseBerechnung::CheckMSAAusgleich(QString& ProgErgebnis, bool& CheckNP, const QString& NPFach)
{
    QString& P = ProgErgebnis;
    P.clear();
    CheckNP = false;
    bool F1 = false;
    bool F2 = false;
    const QString Umbruch = DokuUmbruch();

    // One count over both groups: the missing threes are no deficits of three steps.
    if (QString L3; AnzahlDefizite(0, pMSA, 3, true, true, DokuAn() ? &L3 : nullptr) > 0) {
        Anhaengen(P, QStringLiteral("- Unterschreitung um mindestens 3 Notenstufen (") + L3 + u')', Umbruch);
        return false;
    }

    // FG1: at most one deficit of one step, compensated in FG1.
    const tGruppenBilanz G1 = Bilanz(1, pMSA, NPFach);
    if (!G1.LD.isEmpty()) {
        Anhaengen(P, MitPlural(QStringLiteral("FG1: Defizit"), G1.LD), Umbruch);
        if (G1.D > 0 && !G1.LA.isEmpty())
            Anhaengen(P, MitPlural(QStringLiteral("Ausgleich"), G1.LA), Schraeg);
    } else if (!G1.LA.isEmpty()) {
        Anhaengen(P, MitPlural(QStringLiteral("FG1: mögl. Ausgleich"), G1.LA), Umbruch);
    }
    if (G1.Da >= 2) {
        Anhaengen(P, QStringLiteral("mindestens 2 Defizite !"), DH);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    if (G1.Db > 0) {
        Anhaengen(P, QStringLiteral("Unterschreitung um mindestens 2 Notenstufen !"), DH);
        return false;
    }
    if (G1.Da == 1) {
        if (G1.A == 0) {
            Anhaengen(P, QStringLiteral("Kein Ausgleich für Defizit !"), QStringLiteral(" ->d.h. "));
            CheckNP = FNPAutoCalcMode;
            return false;
        }
        F1 = true;
    }

    // FG2: the missing threes count as deficits of one step.
    tGruppenBilanz G2 = Bilanz(2, pMSA, NPFach);
    const int x = GetAnzMitNote(tNoten{5, 6}, 2, OhneNiv);
    const int x6 = GetAnzMitNote(tNoten{6}, 2, OhneNiv);
    if (!G2.LD.isEmpty()) {
        Anhaengen(P, MitPlural(QStringLiteral("FG2: Defizit"), G2.LD), Umbruch);
        if (G2.D > 0 && !G2.LA.isEmpty())
            Anhaengen(P, MitPlural(QStringLiteral("Ausgleich"), G2.LA), Schraeg);
    }

    const int t = GetAnzMitNote(tNoten{1, 2, 3}, 2, OhneNiv);
    const int g12 = GetAnzMitNote(tNoten{1, 2}, 2, OhneNiv);
    const int g4 = GetAnzMitNote(tNoten{4}, 2, OhneNiv);
    const int h = GetAnzMitNote(tNoten{1, 2, 3}, 2, NivE) + GetAnzMitNote(tNoten{1, 2}, 2, NivG);

    if (t == 1) {
        // One missing three can be made up once, but only beside a four without level.
        if (g4 == 0 || (g12 == 0 && h == 0 && (G1.A == 0 || F1))) {
            Anhaengen(P, QStringLiteral("FG2 (andere Fächer): fehlende 3 kann nicht ausgeglichen werden !"), Umbruch);
            CheckNP = FNPAutoCalcMode;
            return false;
        }
        if (g12 > 0)
            Anhaengen(P,
                      QStringLiteral("FG2 (andere Fächer): fehlende 3 kann ausgeglichen werden durch ") +
                          GetFKsMitNote(tNoten{1, 2}, 2, OhneNiv) + QStringLiteral(" !"),
                      Umbruch);
        else if (h > 0)
            Anhaengen(
                P, QStringLiteral("FG2 (andere Fächer): fehlende \"3\" kann ausgeglichen werden (durch FLD-Ch/Ph) !"),
                Umbruch);
        else if (G1.A > 0 && !F1)
            Anhaengen(P, QStringLiteral("FG2 (andere Fächer): fehlende 3 kann ausgeglichen werden (durch FG1) !"),
                      Umbruch);
        if (x == 0)
            return true;
        if (x == 1) {
            Anhaengen(P, QStringLiteral("FG2 (andere Fächer): 1 Defizit um bis 2 NS bleibt unberücksichtigt !"),
                      Umbruch);
            return true;
        }
        Anhaengen(P, QStringLiteral("FG2 (andere Fächer): Ausgleich für Defizit(e) nicht möglich!"), Umbruch);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    if (t == 0) {
        Anhaengen(P, QStringLiteral("FG2 (andere Fächer): zwei fehlende 3 können nicht ausgeglichen werden !"),
                  Umbruch);
        CheckNP = FNPAutoCalcMode;
        return false;
    }

    // One deficit of up to two steps in a subject without level is disregarded.
    if (x > 0) {
        Anhaengen(P, QStringLiteral("FG2 (andere Fächer): 1 Defizit um bis 2 NS bleibt unberücksichtigt !"), Umbruch);
        --G2.D;
        if (x6 > 0)
            --G2.Db;
        else
            --G2.Da;
    }
    if (G2.Da > 1 || G2.Db > 0) {
        Anhaengen(P, QStringLiteral("zu viele Defizite (") + G2.LD + QStringLiteral(")!"), DH);
        CheckNP = G2.Da == 2 && FNPAutoCalcMode;
        return false;
    }
    if (G2.D >= 1) {
        if (G2.D == 1 && (G2.A > 0 || (G1.A > 0 && !F1))) {
            Anhaengen(
                P, G2.A > 0 ? QStringLiteral("Ausgleich (FG2) möglich!") : QStringLiteral("Ausgleich (FG1) möglich!"),
                DH);
            F2 = true;
        } else {
            Anhaengen(P, QStringLiteral("Ausgleich NICHT möglich!"), DH);
            CheckNP = FNPAutoCalcMode;
            return false;
        }
    }
    if (F1 && F2) {
        Anhaengen(P, QStringLiteral("Ausgleich in FG1 UND FG2 NICHT möglich!"), Umbruch);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    return true;
}

bool tPrognoseBerechnung::CheckMSAQAusgleich(QString& ProgErgebnis, bool& CheckNP, const QString& NPFach)
{
    QString& P = ProgErgebnis;
    P.clear();
    CheckNP = false;
    const QString Umbruch = DokuUmbruch();

    if (QString L3; AnzahlDefizite(0, pMSAQ, 3, true, true, DokuAn() ? &L3 : nullptr) > 0) {
        Anhaengen(P, QStringLiteral("Unterschreitung um mindestens 3 Notenstufen (") + L3 + u')', Umbruch);
        return false;
    }

    // FG1: at most one deficit of one step, compensated in FG1.
    tGruppenBilanz G1 = Bilanz(1, pMSAQ, NPFach);
    if (!G1.LD.isEmpty()) {
        Anhaengen(P, MitPlural(QStringLiteral("FG1: Defizit"), G1.LD), Umbruch);
        if (G1.D > 0 && !G1.LA.isEmpty())
            Anhaengen(P, MitPlural(QStringLiteral("Ausgleich"), G1.LA), Schraeg);
    }
    if (G1.Da >= 2) {
        Anhaengen(P, QStringLiteral("mindestens 2 Defizite !"), DH);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    if (G1.Db > 0) {
        Anhaengen(P, QStringLiteral("Unterschreitung um mindestens 2 Notenstufen !"), DH);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    if (G1.D == 1) {
        if (G1.A == 0) {
            const int WPU = RegelFGNote(tRegelCode::WPU);
            if (WPU == 3)
                Anhaengen(P, QStringLiteral("Kein Ausgleich, NP in WPU (3 auf 2) nicht möglich !"),
                          QStringLiteral(" -> "));
            else
                Anhaengen(P, QStringLiteral("Kein Ausgleich !"), DH);
            CheckNP = WPU == 4 && FNPAutoCalcMode;
            return false;
        }
        --G1.A; // the FG1 deficit uses up one FG1 compensation
    }

    // FG2: up to three deficits of one or two steps, each with a compensation
    // from FG2 or from those left over in FG1.
    const tGruppenBilanz G2 = Bilanz(2, pMSAQ, NPFach);
    if (!G2.LD.isEmpty()) {
        Anhaengen(P, MitPlural(QStringLiteral("FG2: Defizit"), G2.LD), Umbruch);
        if (G2.D > 0 && !G2.LA.isEmpty())
            Anhaengen(P, MitPlural(QStringLiteral("Ausgleich"), G2.LA), Schraeg);
    }
    if (G2.D > 3) {
        Anhaengen(P, QStringLiteral("FG2: Mehr als 3 Defizite um mind. 1 NS !"), Umbruch);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    const int s = G2.Da + G2.Db;
    if (s > 0) {
        if (s > G2.A + G1.A) {
            Anhaengen(P, QStringLiteral("Ausgleiche reichen nicht aus!"), DH);
            CheckNP = FNPAutoCalcMode;
            return false;
        }
        if (G1.A > 0 && s > G2.A)
            Anhaengen(P, MitPlural(QStringLiteral("FG1-Ausgleich"), G1.LA), Schraeg);
    }
    return true;
}
