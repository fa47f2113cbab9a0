#include "engine/PrognoseBerechnung.h"

#include "engine/Note.h"
#include "engine/TextAnhaengen.h"

// Counselling: which single grade one step worse would lose the qualification
// reached, and which one step better would gain the next one. The trials run
// the real checks silently on a changed Init snapshot and put everything back.

namespace {
// Puts the Init snapshot of one row back when the trial ends, however it ends.
class tInitZeileSichern
{
public:
    // Has to be created before the row is changed, because it copies the Init values at this
    // moment. It keeps a reference, so the row must outlive it.
    explicit tInitZeileSichern(tPFach& Zeile)
        : FZeile(Zeile), FNoteInit(Zeile.Init.Note), FFGNoteInit(Zeile.Init.FGNote)
    {
    }
    ~tInitZeileSichern()
    {
        FZeile.Init.Note = FNoteInit;
        FZeile.Init.FGNote = FFGNoteInit;
        // The working grade is reset too, because the next trial loop reads its starting value
        // from Zeile.Note. Left at 4 by the loss trial, an entered 3 would be improved from 4
        // instead of from 3.
        FZeile.Note = FNoteInit;
    }
    tInitZeileSichern(const tInitZeileSichern&) = delete;
    tInitZeileSichern& operator=(const tInitZeileSichern&) = delete;

private:
    tPFach& FZeile;
    QString FNoteInit;
    int FFGNoteInit;
};
// The grade texts of the trials, 1..6: a trial's grade is one of them, and
// none needs a text of its own.
const QString& NotenText(int Wert)
{
    static const QString Texte[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    return Texte[Wert];
}

} // namespace

void tPrognoseBerechnung::EvaluierePrognose(tPrognose aPrognose)
{
    if (!FBeratungsMode)
        return;

    // The trials run whole checks: they regroup the subjects and refill the
    // re-examination lists, which belong to the real calculation.
    const auto FGGesichert = FFG;
    const QString NPESA = FNPFaecherESA;
    const QString NPEESA = FNPFaecherEESA;
    const QString NPMSA = FNPFaecherMSA;
    const QString NPMSAQ = FNPFaecherMSAQ;
    const bool SilentGesichert = FSilentMode;
    FSilentMode = true;
    FBeratungsVersuch = true;

    // Both trials start from whether the qualification is reached as entered:
    // one check for both.
    const bool Erreicht = aPrognose >= pESA && aPrognose <= pMSAQ && PruefeAbschluss(aPrognose);
    QString Verlust;
    QString Gewinn;
    VersucheVerlust(aPrognose, Erreicht, Verlust);
    VersucheVerbesserung(aPrognose, Erreicht, Gewinn);

    FBeratungsVersuch = false;
    FSilentMode = SilentGesichert;

    if (!Verlust.isEmpty() || !Gewinn.isEmpty()) {
        DokuTrennlinie();
        DokuAbschnitt(DokuBild(QStringLiteral("hint")) +
                      QStringLiteral("Beratungshinweis zum derzeitigen Abschluss (Berechtigung) ") +
                      PrognoseToText(aPrognose) + u':');
        QString Hinweis;
        if (!Verlust.isEmpty()) {
            Hinweis = TextAnhaengen(Hinweis,
                                    QStringLiteral("schlechtere Prognose: ") + PrognoseToText(aPrognose) +
                                        QStringLiteral(" auf ") + PrognoseToText(PrognoseTiefer(aPrognose)),
                                    DokuUmbruch(), true, true);
            Hinweis = TextAnhaengen(Hinweis, QStringLiteral("wenn: ") + Verlust, QStringLiteral(", "), true, true);
        }
        if (!Gewinn.isEmpty()) {
            Hinweis = TextAnhaengen(Hinweis,
                                    QStringLiteral("bessere Prognose: ") + PrognoseToText(aPrognose) +
                                        QStringLiteral(" auf ") + PrognoseToText(PrognoseHoeher(aPrognose)),
                                    DokuUmbruch(), true, true);
            Hinweis = TextAnhaengen(Hinweis, QStringLiteral("wenn: ") + Gewinn, QStringLiteral(", "), true, true);
        }
        DokuListe(Hinweis);
    }

    FFG = FGGesichert;
    FNPFaecherESA = NPESA;
    FNPFaecherEESA = NPEESA;
    FNPFaecherMSA = NPMSA;
    FNPFaecherMSAQ = NPMSAQ;
}

void tPrognoseBerechnung::PruefePrognoseVerlust(tPrognose aPrognose, QString& Ergebnis)
{
    VersucheVerlust(aPrognose, aPrognose >= pESA && aPrognose <= pMSAQ && PruefeAbschluss(aPrognose), Ergebnis);
}

void tPrognoseBerechnung::VersucheVerlust(tPrognose aPrognose, bool Erreicht, QString& Ergebnis)
{
    Ergebnis.clear();
    if (aPrognose < pESA || aPrognose > pMSAQ || !Erreicht)
        return;

    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        tPFach& Zeile = FFaecher[i];
        const int Wert = NoteToFGNote(Zeile.Note);
        if (Wert < 1 || Wert > 5)
            continue;
        const tInitZeileSichern Sicherung(Zeile);
        const QString& Schlechter = NotenText(Wert + 1);
        Zeile.Note = Schlechter;
        Zeile.Init.Note = Schlechter;
        Zeile.Init.FGNote = Wert + 1;
        if (!PruefeAbschluss(aPrognose))
            Ergebnis = TextAnhaengen(Ergebnis, Zeile.Kuerzel + u'>' + Schlechter, QStringLiteral(","), false, false);
    }
}

bool tPrognoseBerechnung::PruefeVerbesserungsZiel(tPrognose aPrognose)
{
    // From pOA either of the two lowest qualifications counts as a gain. pESA and pEESA share the
    // target MSA, so a step from one to the other is not looked for.
    if (aPrognose == pOA)
        return CheckESA() || CheckEESA();
    if (aPrognose == pESA || aPrognose == pEESA)
        return CheckMSA();
    return CheckMSAQ(); // pMSA
}

void tPrognoseBerechnung::PruefePrognoseVerbesserung(tPrognose aPrognose, QString& Ergebnis)
{
    VersucheVerbesserung(aPrognose, aPrognose >= pESA && aPrognose <= pMSA && PruefeAbschluss(aPrognose), Ergebnis);
}

void tPrognoseBerechnung::VersucheVerbesserung(tPrognose aPrognose, bool Erreicht, QString& Ergebnis)
{
    Ergebnis.clear();
    bool Voraussetzung = false;
    switch (aPrognose) {
    case pOA:
        Voraussetzung = !CheckESA() && !CheckEESA() && !CheckMSA() && !CheckMSAQ();
        break;
    case pESA:
    case pEESA:
    case pMSA:
        Voraussetzung = Erreicht;
        break;
    default:
        break;
    }
    if (!Voraussetzung)
        return;

    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        tPFach& Zeile = FFaecher[i];
        const int Wert = NoteToFGNote(Zeile.Note);
        if (Wert < 2 || Wert > 6)
            continue;
        const tInitZeileSichern Sicherung(Zeile);
        const QString& Besser = NotenText(Wert - 1);
        Zeile.Note = Besser;
        Zeile.Init.Note = Besser;
        Zeile.Init.FGNote = Wert - 1;
        if (PruefeVerbesserungsZiel(aPrognose))
            Ergebnis = TextAnhaengen(Ergebnis, Zeile.Kuerzel + u'>' + Besser, QStringLiteral(","), false, false);
    }
}
