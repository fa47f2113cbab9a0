#include "engine/PrognoseBerechnung.h"

// The forecast run: the start of a calculation, the full forecast in the
// configured order and the check of one named qualification.

void tPrognoseBerechnung::InitPrognose(bool VorspannAusgeben)
{
    PushNotenUndNiveauToInit();
    SetKLWIgnoFaecher();
    FPrognose = pOA;
    FPrognoseErgebnis.clear();
    FNPFaecherESA.clear();
    FNPFaecherEESA.clear();
    FNPFaecherMSA.clear();
    FNPFaecherMSAQ.clear();
    FCheckNPAnalyseAktiv = false;
    FLBNWNoteBerechnet = false;
    FLBALNoteBerechnet = false;
    // From here on the checks restore the rows from Init and leave their
    // adjustments behind; the grades as entered are those in the snapshot.
    FInitIstEingabe = true;
    if (VorspannAusgeben)
        DokuVorspannPrognose();
}

void tPrognoseBerechnung::BerechnePrognose()
{
    InitPrognose(FVorspannAusgeben);

    if (FPrognoseReihenfolge == 0) {
        if (CheckESA())
            FPrognose = pESA;
        if (CheckEESA())
            FPrognose = pEESA;
        // Without a first qualification there is nothing to build the
        // intermediate one on. MSAQ is a check of its own: its rules are not
        // a superset of those of MSA.
        if (FPrognose != pOA) {
            if (CheckMSA())
                FPrognose = pMSA;
            if (CheckMSAQ())
                FPrognose = pMSAQ;
        }
    } else if (FPrognoseReihenfolge == 1) {
        if (CheckMSAQ())
            FPrognose = pMSAQ;
        else if (CheckMSA())
            FPrognose = pMSA;
        else if (CheckEESA())
            FPrognose = pEESA;
        else if (FASDJahrgang == u"10")
            FPrognose = pESA; // granted with the move into grade 10, nothing to check
        else if (CheckESA())
            FPrognose = pESA;
    }

    EvaluierePrognose(FPrognose);
    DokuNachspann();
}

bool tPrognoseBerechnung::PruefeAbschluss(tPrognose aPrognose)
{
    switch (aPrognose) {
    case pESA:
        return CheckESA();
    case pEESA:
        return CheckEESA();
    case pMSA:
        return CheckMSA();
    case pMSAQ:
        return CheckMSAQ();
    default:
        return false;
    }
}

bool tPrognoseBerechnung::GetPrognoseInfo(QString& Ergebnis, tPrognose aPrognose, QString& NPFaecher)
{
    FPrognose = pOA;
    FPrognoseErgebnis.clear();
    if (FVorspannAusgeben)
        DokuVorspannPruefung(aPrognose);
    SetKLWIgnoFaecher();
    FPrognose = pND;
    // The caller has put the grades to test into the Init snapshot.
    FInitIstEingabe = true;

    if (PruefeAbschluss(aPrognose))
        FPrognose = aPrognose;
    NPFaecher = GetNPFaecher(aPrognose);

    const bool Erreicht = FPrognose != pND;
    if (Erreicht)
        EvaluierePrognose(FPrognose);
    Ergebnis = FPrognoseErgebnis;
    return Erreicht;
}
