/*
 * Decides whether MSA or MSAQ is reached and records the reasons. IsMSA and IsMSAQ fill the result
 * text and two flags, and these flags choose the way on: compensation first, otherwise
 * re-examination if it is open. The trials only collect subjects in FNPFaecherMSA and
 * FNPFaecherMSAQ; a subject found there never turns the returned false into true.
 */
#include "engine/PrognoseBerechnung.h"

#include "engine/TextAnhaengen.h"

// The course of the MSA and MSAQ checks: minimum requirements, then the
// compensation check, then the re-examination trials, each documented.

bool tPrognoseBerechnung::CheckMSA()
{
    if (!PruefungBeginnen(pMSA))
        return false;

    QString Ergebnis;
    bool CheckAusgleich = false;
    bool CheckNP = false;
    if (IsMSA(Ergebnis, CheckAusgleich, CheckNP)) {
        DokuListe(Ergebnis);
        // Titles and details are put together only while documentation is on; the returned value
        // does not depend on it.
        if (DokuAn())
            DokuErfolg(u"MSA gem. KLW-SI §42 (3)", true);
        return true;
    }

    DokuListe(Ergebnis);
    if (CheckAusgleich) {
        DokuListe(QStringLiteral("kein MSA"));
        DokuAusgleichspruefung();
        QString Ausgleich;
        bool AusgleichNP = false;
        // No subject is named here, whereas the trials pass the code of the subject they have just
        // lifted.
        const bool Erreicht = CheckMSAAusgleich(Ausgleich, AusgleichNP, QString());
        DokuListe(Ausgleich);
        if (Erreicht) {
            if (DokuAn())
                DokuErfolg(u"MSA wegen Ausgleichsregelung gem. KLW-SI §42 (3)", true);
            return true;
        }
        if (AusgleichNP) {
            DokuListe(QStringLiteral("kein MSA, KEINE Ausgleichsregelung"));
            // Must run before GetNPInfo, which is handed the list that the trials fill.
            NachpruefungMSA();
            if (DokuAn())
                DokuMisserfolg(u"kein MSA gem. KLW-SI §42 (3)", GetNPInfo(FNPFaecherMSA));
        } else if (DokuAn()) {
            DokuMisserfolg(u"kein MSA, KEINE Ausgleichsregelung gem. KLW-SI §42 (3)", GetNPInfo(FNPFaecherMSA));
        }
        return false;
    }

    if (DokuAn())
        ErgebnisZeile(DokuFett(QStringLiteral("kein Ausgleich möglich !")));
    // For example, with one three among the FG2 subjects without level, a 4 there is tried as a 3
    // and then put back to 4.
    if (CheckNP)
        NachpruefungMSA();
    if (DokuAn())
        DokuMisserfolg(u"kein MSA gem. KLW-SI §42 (3)", GetNPInfo(FNPFaecherMSA));
    return false;
}

bool tPrognoseBerechnung::CheckMSAQ()
{
    if (!PruefungBeginnen(pMSAQ))
        return false;

    QString Ergebnis;
    bool CheckAusgleich = false;
    bool CheckNP = false;
    if (IsMSAQ(Ergebnis, CheckAusgleich, CheckNP)) {
        DokuListe(Ergebnis);
        if (DokuAn())
            DokuErfolg(u"MSAQ gem. KLW-SI §43 (4)", true);
        return true;
    }

    if (CheckAusgleich) {
        DokuListe(Ergebnis);
        DokuListe(QStringLiteral("kein MSAQ"));
        DokuAusgleichspruefung();
        QString Ausgleich;
        bool AusgleichNP = false;
        const bool Erreicht = CheckMSAQAusgleich(Ausgleich, AusgleichNP, QString());
        DokuListe(Ausgleich);
        if (Erreicht) {
            if (DokuAn())
                DokuErfolg(u"MSAQ wegen Ausgleichsregelung gem. KLW-SI §43 (4)", true);
            return true;
        }
        if (AusgleichNP) {
            DokuListe(QStringLiteral("kein MSAQ"));
            // Returns at once unless FNPAutoCalcMode is set and no counselling trial is running.
            // Otherwise a G course with a 3, short of the required 2, is tried as a 2.
            NachpruefungMSAQ();
            if (DokuAn())
                DokuMisserfolg(u"kein MSAQ gem. KLW-SI §43 (3)", GetNPInfo(FNPFaecherMSAQ));
        } else if (DokuAn()) {
            DokuMisserfolg(u"kein MSAQ, KEINE Ausgleichsregelung gem. KLW-SI §43 (4)");
        }
        return false;
    }

    // The notes are joined to Ergebnis before it is listed, so the compensation branch above has
    // to list it itself.
    const QString Umbruch = DokuUmbruch();
    TextAnhaengenAn(Ergebnis, u"keine Ausgleichsmöglichkeiten", Umbruch, true, true);
    if (CheckNP)
        TextAnhaengenAn(Ergebnis, u"Nachprüfungsmöglichkeiten werden untersucht", Umbruch, true, true);
    DokuListe(Ergebnis);
    if (CheckNP)
        NachpruefungMSAQ();
    if (DokuAn())
        DokuMisserfolg(u"kein MSAQ gem. KLW-SI §43 (3)", GetNPInfo(FNPFaecherMSAQ));
    return false;
}
