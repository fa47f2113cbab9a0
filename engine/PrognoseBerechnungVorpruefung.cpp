/*
 * Tests whether the entered grades and course levels are complete and consistent enough to
 * calculate a qualification. VorpruefungNoten gathers every problem before it stops the check, so
 * the user sees them together. For EESA it also fills empty learning-area grades through
 * BerechneLBNoten, which means the pre-check can change rows. Two flags remember which grades were
 * computed, and ZeigeLBNotenInfo reports them afterwards.
 */
#include "engine/PrognoseBerechnung.h"

#include "engine/TextAnhaengen.h"

#include <initializer_list>

namespace {

// Mean of the present grade values rounded half to even (2.5 -> 2, 3.5 -> 4);
// -1 when none is present.
int GerundeterMittelwert(std::initializer_list<int> Werte)
{
    int Summe = 0;
    int Anzahl = 0;
    for (int W : Werte) {
        if (W == -1)
            continue;
        Summe += W;
        ++Anzahl;
    }
    if (Anzahl == 0)
        return -1;
    const int Ganz = Summe / Anzahl;
    // Comparing twice the remainder with the count avoids fractions. 2, 3, 3 gives 8/3: whole part
    // 2, remainder 2, and 4 > 3 rounds up to 3. 2 and 3 give a tie at whole part 2, which is even
    // and stays.
    const int Rest2 = 2 * (Summe % Anzahl);
    if (Rest2 > Anzahl || (Rest2 == Anzahl && Ganz % 2 != 0))
        return Ganz + 1;
    return Ganz;
}

} // namespace

bool tPrognoseBerechnung::VorpruefungNoten(tPrognose aPrognose, QString& Ergebnis)
{
    const bool MSAoderMSAQ = aPrognose == pMSA || aPrognose == pMSAQ;
    const QString Umbruch = DokuUmbruch();
    QString Probleme;
    const auto Melde = [&Probleme, &Umbruch](const QString& Text) {
        Probleme = TextAnhaengen(Probleme, Text, Umbruch, false, false);
    };
    // The rows of the codes asked for are found once per change of the rows.
    const auto OhneNiveau = [this](tRegelCode Code) { return RegelOhneNiveau(Code); };
    const auto Benotet = [this](tRegelCode Code) { return RegelBenotet(Code); };
    using C = tRegelCode;

    // Grade levels are compared as the host writes them: "9" is no "09".
    const bool Jg08 = IstJahrgang(Jahrgaenge::J08);
    const bool Jg09 = IstJahrgang(Jahrgaenge::J09);
    const bool Jg10 = IstJahrgang(Jahrgaenge::J10);
    // The two spans never overlap. For any other year or half-year both are false, and the rules
    // on required courses do not apply.
    const bool BisMitte9 = Jg08 || (Jg09 && FHalbjahr == 1);
    const bool AbMitte9 = (Jg09 && FHalbjahr == 2) || Jg10;

    // 1, 2: MSA needs the levelled courses the school year requires.
    if (MSAoderMSAQ && BisMitte9 && (OhneNiveau(C::E) || OhneNiveau(C::M)))
        Melde(QStringLiteral("Prognose: MSA/MSAQ: Eine FLD muss in E <B>und</B> M vorhanden sein!"));
    if (MSAoderMSAQ && AbMitte9 && (OhneNiveau(C::D) || OhneNiveau(C::E) || OhneNiveau(C::M)))
        Melde(QStringLiteral("Prognose: MSA/MSAQ: Eine FLD muss in D, E <B>und</B> M vorhanden sein!"));

    // 3, 4: a GL grade stands for its single subjects.
    if (Benotet(C::GL)) {
        if (IsKLW05() && (Benotet(C::EK) || Benotet(C::GE) || Benotet(C::PK)))
            Melde(QStringLiteral(
                "KLW-SI 05: Wenn GL-Note vergeben, sind Einzelnoten in EK, GE oder PK <B>nicht</B> zulässig!"));
        if (IsKLW20() && (Benotet(C::EK) || Benotet(C::GE) || Benotet(C::WP)))
            Melde(QStringLiteral(
                "KLW-SI 20: Wenn GL-Note vergeben, sind Einzelnoten in EK, GE oder WP <B>nicht</B> zulässig!"));
    }

    // 5, 6: one levelled science course, CH or PH.
    const bool CHmitNiveau = !OhneNiveau(C::CH);
    const bool PHmitNiveau = !OhneNiveau(C::PH);
    // Two levelled science courses are refused for every qualification, whereas having none is a
    // problem only for MSA and MSAQ from the middle of year 9.
    if (CHmitNiveau && PHmitNiveau)
        Melde(QStringLiteral("Eine FLD in CH <B>und</B> PH ist nicht zulässig!"));
    if (MSAoderMSAQ && !CHmitNiveau && !PHmitNiveau && AbMitte9)
        Melde(QStringLiteral("Prognose: MSA/MSAQ: Eine FLD muss in CH <B>oder</B> in PH stattfinden!"));

    // 7: EESA needs the learning-area grades, computed from their subjects if allowed.
    if (aPrognose == pEESA) {
        QString Lernbereiche;
        const int FINW = RegelZeile(C::LBNW);
        const int FIAL = RegelZeile(C::LBAL);
        if (FINW < 1)
            Lernbereiche = QStringLiteral("Prognose: EESA: LBNW: Fachindex nicht gefunden!");
        if (IsKLW05() && FIAL < 1)
            Lernbereiche = TextAnhaengen(
                Lernbereiche, QStringLiteral("Prognose: EESA: LBAL: Fachindex nicht gefunden!"), Umbruch, false, false);
        // Computes only when the needed rows exist. The grade tests below must come after it, so
        // that they report just those grades that were neither entered nor computable.
        if (Lernbereiche.isEmpty())
            BerechneLBNoten();
        // A missing row was reported above and is not reported again as a missing grade.
        if (FINW > 0 && FFaecher[FINW].Note.isEmpty())
            Lernbereiche = TextAnhaengen(Lernbereiche, QStringLiteral("Lernbereichsnote NW nicht vorhanden"), Umbruch,
                                         false, false);
        if (IsKLW05() && FIAL > 0 && FFaecher[FIAL].Note.isEmpty())
            Lernbereiche = TextAnhaengen(Lernbereiche, QStringLiteral("Lernbereichsnote AL nicht vorhanden"), Umbruch,
                                         false, false);
        if (!Lernbereiche.isEmpty())
            Melde(Lernbereiche);
    }

    if (Probleme.isEmpty())
        return true;
    // Ergebnis is touched only on failure; a passed pre-check leaves the caller's text as it was.
    Ergebnis = TextAnhaengen(Ergebnis, Probleme, Umbruch, false, false);
    ErgebnisZeile(QStringLiteral("Es sind Fehler bei der Vorprüfung der Noten aufgetreten:"));
    DokuListe(Probleme);
    ErgebnisZeile(FehlerZeile(QStringLiteral("Die Berechnung der Prognose wird abgebrochen ...")));
    return false;
}

void tPrognoseBerechnung::BerechneLBNoten()
{
    // Reset on every call so that the flags describe this run alone.
    FLBNWNoteBerechnet = false;
    FLBALNoteBerechnet = false;
    const auto Berechne = [this](tRegelCode Lernbereich, tRegelCode FK1, tRegelCode FK2, tRegelCode FK3,
                                 bool& Berechnet) {
        const int FI = RegelZeile(Lernbereich);
        // An entered grade always wins over a computed one, and without FLBNotenBerechnen nothing
        // is filled in.
        if (FI < 1 || !FFaecher[FI].Note.isEmpty() || !FLBNotenBerechnen)
            return;
        const int Wert = GerundeterMittelwert({RegelFGNote(FK1), RegelFGNote(FK2), RegelFGNote(FK3)});
        // With no subject graded the mean is -1. The learning area then stays empty and the
        // pre-check reports it.
        if (Wert < 1 || Wert > 6)
            return;
        // Text and number must be set together: the pre-check looks at the text, while the deficit
        // count of IsEESA uses the number. Values 2, -1 and 3 average 2.5 and are stored as 2.
        FFaecher[FI].Note = QString::number(Wert);
        FFaecher[FI].FGNote = Wert;
        Berechnet = true;
    };
    Berechne(tRegelCode::LBNW, tRegelCode::BI, tRegelCode::CH, tRegelCode::PH, FLBNWNoteBerechnet);
    // KLW-SI 20 has no learning area Arbeitslehre.
    if (IsKLW05())
        Berechne(tRegelCode::LBAL, tRegelCode::AT, tRegelCode::AW, tRegelCode::AH, FLBALNoteBerechnet);
}

// Relies on the flags of the latest BerechneLBNoten, so it belongs after a passed pre-check for
// EESA. Text the caller still holds in Ergebnis is discarded.
void tPrognoseBerechnung::ZeigeLBNotenInfo(QString& Ergebnis)
{
    Ergebnis.clear();
    const int FINW = RegelZeile(tRegelCode::LBNW);
    if (FINW < 1)
        return;
    const QString Umbruch = DokuUmbruch();
    if (FLBNWNoteBerechnet)
        Ergebnis = TextAnhaengen(Ergebnis,
                                 QStringLiteral("Lernbereichsnote NW wurde berechnet (LBNW=\"") + FFaecher[FINW].Note +
                                     QStringLiteral("\")"),
                                 Umbruch, true, false);
    if (IsKLW05()) {
        const int FIAL = RegelZeile(tRegelCode::LBAL);
        // After a passed EESA pre-check under KLW05 this row exists; without it the function
        // leaves before anything is documented.
        if (FIAL < 1)
            return;
        if (FLBALNoteBerechnet)
            Ergebnis = TextAnhaengen(Ergebnis,
                                     QStringLiteral("Lernbereichsnote AL wurde berechnet (LBAL=\"") +
                                         FFaecher[FIAL].Note + QStringLiteral("\")"),
                                     Umbruch, true, false);
    }
    // Grades that were all entered by hand produce no heading and no list.
    if (!Ergebnis.isEmpty()) {
        DokuText(QStringLiteral("Lernbereichsnoten:"));
        DokuListe(Ergebnis);
    }
}
