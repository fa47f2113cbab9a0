#include "engine/PrognoseBerechnung.h"

#include "engine/KuerzelListe.h"
#include "engine/Note.h"

// Re-examination trials of MSA and MSAQ: every subject where one grade step
// better could still reach the qualification is tried on the current groups,
// and those that succeed are listed.

namespace {

const QString OhneNiv = QStringLiteral("X");
const QString NivE = QStringLiteral("E");
const QString NivG = QStringLiteral("G");

// The trial flag changes what the rules document; it goes off on every way out.
class tNPAnalyse
{
public:
    explicit tNPAnalyse(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~tNPAnalyse() { FFlag = false; }
    // A copy would clear the shared flag in its own destructor while the trials are still running.
    tNPAnalyse(const tNPAnalyse&) = delete;
    tNPAnalyse& operator=(const tNPAnalyse&) = delete;

private:
    bool& FFlag;
};

} // namespace

void tPrognoseBerechnung::DokuNPVersuch(QStringView FK, const tPFach& Zeile)
{
    if (!NPVollDokuAn())
        return;
    NPDokuText(NPVersuchText(FK, Zeile));
}

void tPrognoseBerechnung::NPVersuchMSA(const QString& FK, int Wert)
{
    // A trial changes no row for good: the counselling can do without it.
    if (FBeratungsVersuch)
        return;
    const int FI = GetFachIndexByFK(FK, true);
    if (FI < 1 || FFaecher[FI].FGNote != Wert)
        return;
    tPFach& Zeile = FFaecher[FI];
    DokuNPVersuch(FK, Zeile);
    VerbessereNote(Zeile.FGNote);

    QString Ergebnis;
    bool CheckAusgleich = false;
    bool CheckNP = false;
    if (IsMSA(Ergebnis, CheckAusgleich, CheckNP)) {
        NPDokuListe(Ergebnis);
        KuerzelAnhaengen(FNPFaecherMSA, FK);
        NPDokuListe(QStringLiteral("MSA !"));
    } else {
        QString Ausgleich;
        bool AusgleichNP = false;
        if (CheckAusgleich && CheckMSAAusgleich(Ausgleich, AusgleichNP, FK)) {
            NPDokuListe(Ausgleich);
            KuerzelAnhaengen(FNPFaecherMSA, FK);
            NPDokuListe(QStringLiteral("MSA - wegen Ausgleichsregelung !"));
        } else {
            NPDokuListe(CheckAusgleich ? Ausgleich : Ergebnis);
            NPDokuListe(QStringLiteral("kein MSA !"));
        }
    }
    Zeile.FGNote = Wert;
}

void tPrognoseBerechnung::NachpruefungMSA()
{
    FNPFaecherMSA.clear();
    const int t = GetAnzMitNote(tNoten{1, 2, 3}, 2, OhneNiv);
    const QString L4 = GetFKsMitNote(tNoten{4}, 2, OhneNiv);

    DokuNachpruefung();
    const tNPAnalyse Analyse(FCheckNPAnalyseAktiv);

    // A missing three: a four without level that becomes a three.
    if (t < 2 && !L4.isEmpty()) {
        NPDokuText(QStringLiteral("Prüfe Fächer (wg. fehlende 3): ") + L4);
        for (const QString& FK : L4.split(u','))
            NPVersuchMSA(FK, 4);
    }

    if (t >= 2 && FNPFaecherMSA.isEmpty()) {
        // An E course that the level replacement turned into a G course with
        // its grade lifted is re-examined as the E course it is.
        for (const tRegelCode Code : {tRegelCode::CH, tRegelCode::PH}) {
            const int FI = RegelZeile(Code);
            if (FI < 1)
                continue;
            tPFach& Zeile = FFaecher[FI];
            if (Zeile.FGNote == 4 && Zeile.Niveau == NivG && Zeile.Org.Niveau == NivE) {
                Zeile.Niveau = NivE;
                Zeile.FGNote = 5;
            }
        }

        NPVersuchMSA(QStringLiteral("WPU"), 5);

        const QString L5 = GetFKsMitNote(tNoten{5}, 2, QString());
        if (!L5.isEmpty()) {
            NPDokuText(QStringLiteral("Prüfe Fächer (wg. Defizit): ") + L5);
            for (const QString& FK : L5.split(u','))
                NPVersuchMSA(FK, 5);
        } else {
            NPDokuText(QStringLiteral("Keine Defizite in FG2 (andere Fächer) gefunden."));
        }

        const QString LG = GetFKsMitNote(tNoten{4}, 2, NivG);
        if (!LG.isEmpty()) {
            NPDokuText(QStringLiteral("Prüfe wg. Defizit: ") + LG);
            for (const QString& FK : LG.split(u','))
                NPVersuchMSA(FK, 4);
        }
    }
}

void tPrognoseBerechnung::NachpruefungMSAQ()
{
    // Its trials change no row for good: the counselling can do without them.
    if (!FNPAutoCalcMode || FBeratungsVersuch)
        return;

    int n = 0;
    QString L;
    GetAnzFKsDef(n, L, 0, pMSAQ, 1, true);
    DokuNachpruefung();
    if (n == 0) {
        NPDokuText(QStringLiteral("Fächer mit Defiziten: keine Fächer gefunden"));
        return;
    }
    NPDokuText(QStringLiteral("Fächer mit Defiziten: ") + L);

    const tNPAnalyse Analyse(FCheckNPAnalyseAktiv);
    for (const QString& FK : L.split(u',')) {
        // No re-examination in the main subjects.
        if (FK == u"D" || FK == u"E" || FK == u"M")
            continue;
        const int FI = GetFachIndexByFK(FK, true);
        if (FI < 1)
            continue;
        tPFach& Zeile = FFaecher[FI];
        const int Wert = Zeile.FGNote;
        DokuNPVersuch(FK, Zeile);
        VerbessereNote(Zeile.FGNote);

        QString Ergebnis;
        bool CheckAusgleich = false;
        bool CheckNP = false;
        if (IsMSAQ(Ergebnis, CheckAusgleich, CheckNP)) {
            NPDokuListe(Ergebnis);
            KuerzelAnhaengen(FNPFaecherMSAQ, FK);
            NPDokuListe(QStringLiteral("MSAQ !"));
        } else {
            QString Ausgleich;
            bool AusgleichNP = false;
            if (CheckAusgleich && CheckMSAQAusgleich(Ausgleich, AusgleichNP, FK)) {
                NPDokuListe(Ausgleich);
                KuerzelAnhaengen(FNPFaecherMSAQ, FK);
                NPDokuListe(QStringLiteral("MSAQ - wegen Ausgleichsregelung !"));
            } else {
                NPDokuListe(CheckAusgleich ? Ausgleich : Ergebnis);
                NPDokuListe(QStringLiteral("kein MSAQ !"));
            }
        }
        Zeile.FGNote = Wert;
    }
}
