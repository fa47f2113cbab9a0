#include "engine/PrognoseBerechnung.h"

#include "engine/Kuerzel.h"
#include "engine/KuerzelListe.h"

// The counting runs many times per forecast (every rule, every trial), so it
// walks the rows once per question and builds code lists only where asked for.

namespace {

// Level filter: "" every row, "X" rows without level, otherwise that level exactly.
bool NiveauPasst(const QString& Niveau, const QString& aNiv)
{
    if (aNiv.isEmpty())
        return true;
    if (aNiv.size() == 1 && aNiv.at(0) == u'X')
        return Niveau.isEmpty();
    return Niv::Ist(Niveau, aNiv);
}

// The grades that fall short of the required grade by aAnzNS steps (Alle: at least that many).
tNoten Unterschreitungen(int Mindestnote, int aAnzNS, bool Alle)
{
    tNoten Noten;
    if (aAnzNS < 1)
        return Noten;
    const int Erste = Mindestnote + aAnzNS;
    for (int N = Erste; N <= 6 && (Alle || N == Erste); ++N)
        Noten.Hinzufuegen(N);
    return Noten;
}

} // namespace

int tPrognoseBerechnung::GetAnzMitNote(const tNoten& aNoten, int aFG, const QString& aNiv) const
{
    int Anz = 0;
    Gruppe(aFG).FuerJedes([&](int i) {
        const tPFach& F = FFaecher[i];
        Anz += aNoten.Enthaelt(F.FGNote) && NiveauPasst(F.Niveau, aNiv);
    });
    return Anz;
}

QString tPrognoseBerechnung::GetFKsMitNote(const tNoten& aNoten, int aFG, const QString& aNiv) const
{
    QString FKs;
    Gruppe(aFG).FuerJedes([&](int i) {
        const tPFach& F = FFaecher[i];
        if (aNoten.Enthaelt(F.FGNote) && NiveauPasst(F.Niveau, aNiv))
            KuerzelAnhaengen(FKs, F.Kuerzel);
    });
    return FKs;
}

int tPrognoseBerechnung::GetAnzMitNiv(int aFG, const QString& aNiveau) const
{
    int Anz = 0;
    Gruppe(aFG).FuerJedes([&](int i) { Anz += Niv::Ist(FFaecher[i].Niveau, aNiveau); });
    return Anz;
}

QString tPrognoseBerechnung::GetFKsMitNiv(int aFG, const QString& aNiveau) const
{
    QString FKs;
    for (int i = 1; i <= FAnzahlFaecher; ++i)
        if (MatchFG(i, aFG) && FFaecher[i].Niveau == aNiveau)
            KuerzelAnhaengen(FKs, FFaecher[i].Kuerzel);
    return FKs;
}

void tPrognoseBerechnung::GetAnzFKsDef(int& Anz, QString& FKs, int aFG, tPrognose aPrognose, int aAnzNS,
                                       bool AlleDefizite) const
{
    Anz = 0;
    FKs.clear();
    if (aPrognose == pESA || aPrognose == pEESA) {
        // Levels are not told apart: the E courses were already lifted by one step.
        const tNoten A = Unterschreitungen(4, aAnzNS, AlleDefizite);
        Anz = GetAnzMitNote(A, aFG, QString());
        if (Anz > 0)
            FKs = GetFKsMitNote(A, aFG, QString());
        return;
    }
    if (aPrognose != pMSA && aPrognose != pMSAQ)
        return;

    // Required grade: MSA E/none 4, G 3; MSAQ one step more.
    const int MindestA = aPrognose == pMSA ? 4 : 3;
    const tNoten A = Unterschreitungen(MindestA, aAnzNS, AlleDefizite);
    const tNoten B = Unterschreitungen(MindestA - 1, aAnzNS, AlleDefizite);
    QString E, G, X;
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        if (!MatchFG(i, aFG))
            continue;
        const tPFach& F = FFaecher[i];
        if (F.Niveau == Niv::E && A.Enthaelt(F.FGNote)) {
            ++Anz;
            KuerzelAnhaengen(E, F.Kuerzel);
        } else if (F.Niveau == Niv::G && B.Enthaelt(F.FGNote)) {
            ++Anz;
            KuerzelAnhaengen(G, F.Kuerzel);
        } else if (F.Niveau.isEmpty() && A.Enthaelt(F.FGNote)) {
            ++Anz;
            KuerzelAnhaengen(X, F.Kuerzel);
        }
    }
    if (Anz > 0) {
        FKs = E;
        KuerzelListeAnhaengen(FKs, G);
        KuerzelListeAnhaengen(FKs, X);
    }

    // MSA asks for two grades of 3 or better among the FG2 subjects without
    // level; each missing three counts as a deficit of one step.
    if (aPrognose == pMSA && aFG == 2 && (AlleDefizite || aAnzNS == 1)) {
        const int Dreien = GetAnzMitNote(tNoten{1, 2, 3}, 2, QStringLiteral("X"));
        if (Dreien < 2) {
            Anz += 2 - Dreien;
            KuerzelAnhaengen(FKs, QString(QString::number(2 - Dreien) + QStringLiteral("x3")));
        }
    }
}

void tPrognoseBerechnung::GetAnzFKsAusgleiche(int& Anz, QString& FKs, int aFG, tPrognose aPrognose) const
{
    Anz = AnzahlAusgleiche(aFG, aPrognose, &FKs);
}

int tPrognoseBerechnung::AnzahlAusgleiche(int aFG, tPrognose aPrognose, QString* FKs) const
{
    int Anz = 0;
    if (FKs)
        FKs->clear();
    if ((aPrognose != pMSA && aPrognose != pMSAQ) || (aFG != 1 && aFG != 2))
        return Anz;
    const auto Nenne = [FKs](QString& Liste, const QString& FK) {
        if (FKs)
            KuerzelAnhaengen(Liste, FK);
    };

    if (aPrognose == pMSA && aFG == 2) {
        // FG2 under MSA: any 1 or 2, and the threes without level beyond the two
        // that the rule of the two threes needs.
        int Dreien = 0;
        QString Liste;
        QString UeberzaehligeDreien;
        FFG[1].FuerJedes([&](int i) {
            const tPFach& F = FFaecher[i];
            if (F.FGNote == 1 || F.FGNote == 2) {
                ++Anz;
                Nenne(Liste, F.Kuerzel);
            } else if (F.FGNote == 3 && F.Niveau.isEmpty() && ++Dreien > 2) {
                Nenne(UeberzaehligeDreien, F.Kuerzel);
            }
        });
        if (Dreien > 2)
            Anz += Dreien - 2;
        if (FKs) {
            *FKs = Liste;
            if (Dreien > 2)
                KuerzelListeAnhaengen(*FKs, UeberzaehligeDreien);
        }
        return Anz;
    }

    // Better than required by at least one step: MSA E/none 1-3, G 1-2; MSAQ E/none 1-2, G 1.
    const int BesteFehlend = aPrognose == pMSA ? 3 : 2;
    QString E, G, X;
    FFG[aFG - 1].FuerJedes([&](int i) {
        const tPFach& F = FFaecher[i];
        if (F.FGNote < 1)
            return;
        if (Niv::Ist(F.Niveau, Niv::E) && F.FGNote <= BesteFehlend) {
            ++Anz;
            Nenne(E, F.Kuerzel);
        } else if (Niv::Ist(F.Niveau, Niv::G) && F.FGNote <= BesteFehlend - 1) {
            ++Anz;
            Nenne(G, F.Kuerzel);
        } else if (F.Niveau.isEmpty() && F.FGNote <= BesteFehlend) {
            ++Anz;
            Nenne(X, F.Kuerzel);
        }
    });
    if (FKs) {
        *FKs = E;
        KuerzelListeAnhaengen(*FKs, G);
        KuerzelListeAnhaengen(*FKs, X);
    }
    return Anz;
}
