/*
 * Checks a prognosis against the two requirements by counting deficits per subject group. Both
 * rule methods clear their outputs, count the grades that miss the requirement by at least one
 * step and by at least two, have them documented through the Doku calls, and then settle on one
 * outcome: a shortfall in CH or PH, success, exclusion, or a list of what is missing. Each outcome
 * appends its message to Ergebnis. The return value is true only for success, and the two flags
 * stay false unless an outcome raises them.
 */
#include "engine/PrognoseBerechnung.h"

#include "engine/KuerzelListe.h"
#include "engine/TextAnhaengen.h"

// Minimum requirements of the intermediate qualification (MSA) and of the one
// with the entitlement to the upper secondary level (MSAQ).

namespace {

const QString NivE = QStringLiteral("E");
const QString NivG = QStringLiteral("G");
const QString OhneNiv = QStringLiteral("X");

// Grades that miss the requirement, per level of the row.
struct tNiveauNoten
{
    tNoten E;
    tNoten G;
    tNoten X;
};

// MSA requires E/none 4, G 3; MSAQ one step more.
const tNiveauNoten MSADef1{{5, 6}, {4, 5, 6}, {5, 6}};
// Two steps or more below the requirement. Each list is part of its MSADef1 counterpart, so a G
// row with a 5 counts under both definitions and a G row with a 4 only under MSADef1.
const tNiveauNoten MSADef2{{6}, {5, 6}, {6}};

int AnzahlNachNiveau(const tPrognoseBerechnung& PB, int aFG, const tNiveauNoten& Noten)
{
    return PB.GetAnzMitNote(Noten.E, aFG, NivE) + PB.GetAnzMitNote(Noten.G, aFG, NivG) +
           PB.GetAnzMitNote(Noten.X, aFG, OhneNiv);
}

// Codes in the order E rows, G rows, rows without level.
QString KuerzelNachNiveau(const tPrognoseBerechnung& PB, int aFG, const tNiveauNoten& Noten)
{
    QString FKs = PB.GetFKsMitNote(Noten.E, aFG, NivE);
    KuerzelListeAnhaengen(FKs, PB.GetFKsMitNote(Noten.G, aFG, NivG));
    KuerzelListeAnhaengen(FKs, PB.GetFKsMitNote(Noten.X, aFG, OhneNiv));
    return FKs;
}

void Anhaengen(QString& Ergebnis, const QString& Text, const QString& Trenner)
{
    Ergebnis = TextAnhaengen(Ergebnis, Text, Trenner, true, false);
}

} // namespace

// Only rows with level E or G can trigger this. With limits 5 and 4 it takes an E 6 or at least a
// G 5, with limits 4 and 3 at least an E 5 or a G 4.
bool tPrognoseBerechnung::FLDUnterschreitetUm2NS(int GrenzeE, int GrenzeG) const
{
    for (const QString& FK : {QStringLiteral("CH"), QStringLiteral("PH")}) {
        const int FI = GetFachIndexByFK(FK, true);
        // Subject rows count from 1, so a smaller index means there is no row to look at.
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

    // The missing threes are no deficits of a subject here; they enter through t.
    const int d1 = AnzahlNachNiveau(*this, 1, MSADef1);
    const int d1b = AnzahlNachNiveau(*this, 1, MSADef2);
    const int d2 = AnzahlNachNiveau(*this, 2, MSADef1);
    const int d2b = AnzahlNachNiveau(*this, 2, MSADef2);
    const int t = GetAnzMitNote(tNoten{1, 2, 3}, 2, OhneNiv);
    const int nE = GetAnzMitNiv(0, NivE);
    const bool FLD2 = FLDUnterschreitetUm2NS(5, 4);

    DokuDefizite(KuerzelNachNiveau(*this, 1, MSADef1), KuerzelNachNiveau(*this, 2, MSADef1), Ergebnis);
    DokuAnalyse();

    const QString Umbruch = DokuUmbruch();
    if (FLD2) {
        Anhaengen(Ergebnis, QStringLiteral("Kein Ausgleich möglich bei Unterschreitung um 2NS in FLD-Ch/Ph"), Umbruch);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    if (nE >= 2 && d1 == 0 && t >= 2 && d2 == 0) {
        Anhaengen(Ergebnis,
                  MindestMarke(true) + QStringLiteral("(2xE) und (FG1: E:4,G:3,WPU:4) und (FG2: E:4,G:3,2x3 sonst 4)"),
                  Umbruch);
        return true;
    }
    // One single-step deficit in FG1 together with one two-step deficit in FG2 still gets past
    // this point; a lone G 5 in FG1 stops here, since d1b is then 1.
    if (d1 >= 2 || d1b >= 1 || d2b >= 2) {
        Anhaengen(Ergebnis, QStringLiteral("Kein Abschluss: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"), Umbruch);
        return false;
    }

    // At least one entry follows, because the case with nothing missing has already returned
    // above.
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
    // With fewer than two E rows both flags stay false, whatever the grades are.
    CheckAusgleich = nE >= 2;
    CheckNP = nE >= 2 && t >= 2 && FNPAutoCalcMode;
    return false;
}

bool tPrognoseBerechnung::IsMSAQ(QString& Ergebnis, bool& CheckAusgleich, bool& CheckNP)
{
    Ergebnis.clear();
    CheckAusgleich = false;
    CheckNP = false;

    int d1 = 0, d1b = 0, d2 = 0, d2b = 0;
    QString FKs1, FKs2, Unbenutzt;
    GetAnzFKsDef(d1, FKs1, 1, pMSAQ, 1, true);
    GetAnzFKsDef(d1b, Unbenutzt, 1, pMSAQ, 2, true);
    GetAnzFKsDef(d2, FKs2, 2, pMSAQ, 1, true);
    GetAnzFKsDef(d2b, Unbenutzt, 2, pMSAQ, 2, true);
    const int nE = GetAnzMitNiv(0, NivE);
    const bool FLD2 = FLDUnterschreitetUm2NS(4, 3);

    DokuDefizite(FKs1, FKs2, Ergebnis);
    DokuAnalyse();

    const QString Umbruch = DokuUmbruch();
    if (FLD2) {
        Anhaengen(Ergebnis, QStringLiteral("Kein Ausgleich möglich bei Unterschreitung um 2NS in FLD-Ch/Ph ! "),
                  Umbruch);
        CheckNP = FNPAutoCalcMode;
        return false;
    }
    // The exclusion limits, negated: d1 = 1 with d1b = 0 and d2b = 1 goes in and gets a list of
    // gaps, while d1 = 2 falls through to the last message.
    if (d1 < 2 && d1b == 0 && d2b < 2) {
        if (nE >= 3 && d1 == 0 && d2 == 0) {
            Anhaengen(Ergebnis,
                      MindestMarke(true) + QStringLiteral("(3xE) und (FG1: E:3,G:2,WPU:3) und (FG2: E:3,G:2 sonst:3)"),
                      Umbruch);
            return true;
        }
        QStringList Fehlt;
        if (nE < 3)
            Fehlt << QStringLiteral("3x\"E\"");
        if (d1 > 0)
            Fehlt << QStringLiteral("FG1: E:3,G:2,WPU:3");
        if (d2 > 0)
            Fehlt << QStringLiteral("FG2: E:3,G:2 sonst:3");
        Anhaengen(Ergebnis, MindestMarke(false) + Fehlt.join(u"; "), Umbruch);
        CheckAusgleich = nE >= 3;
        CheckNP = nE >= 3;
        return false;
    }
    Anhaengen(Ergebnis, QStringLiteral("Keine Berechtigung möglich bei: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"),
              Umbruch);
    // Exactly two two-step deficits in FG2, or a 4 in WPU, can still raise the flag; three such
    // deficits with a 3 in WPU leave it false.
    CheckNP = (d2b == 2 || GetFachFGNote(QStringLiteral("WPU")) == 4) && FNPAutoCalcMode;
    return false;
}
