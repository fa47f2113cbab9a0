/*
 * Decides the two lower qualifications by counting fives and sixes in the subject groups FG1 and
 * FG2. Each check prepares the shared state, runs the pre-check, has the groups formed and then
 * asks IsEESA for the verdict. If that fails but one better grade might help, every eligible five
 * is raised on trial and IsEESA runs again on the same groups. Codes that would succeed are
 * collected in the qualification's own re-examination list, which the closing failure line then
 * shows. A successful trial does not turn the check itself into a pass.
 */
#include "engine/PrognoseBerechnung.h"

#include "engine/Kuerzel.h"
#include "engine/KuerzelListe.h"
#include "engine/Note.h"
#include "engine/TextAnhaengen.h"

// ESA and EESA share one rule on different subject groups: grades of at
// least "ausreichend" with few deficits. FG1 may hold at most one 5 and no 6;
// FG2 at most two deficits, at most one of them a 6; with a 5 in FG1, FG2 may
// hold at most one deficit.

bool tPrognoseBerechnung::IsEESA(QString& Ergebnis, bool& CheckNP)
{
    // Callers may pass text they have already documented, such as the group lists, so it is
    // dropped here.
    Ergebnis.clear();
    CheckNP = false;

    // a and b count the fives and sixes of FG1, d and e those of FG2. A 5 in FG1 with a 5 and a 6
    // in FG2 gives a=1, b=0, d=1, e=1, hence c=1 and f=2.
    int a = 0, b = 0, d = 0, e = 0;
    for (int i = 1; i <= FAnzahlFaecher; ++i) {
        const int Note = FFaecher[i].FGNote;
        if (Note != 5 && Note != 6)
            continue;
        // A row found in FG1 is not looked up in FG2, so no deficit counts twice.
        if (FFG[0].Enthaelt(i))
            ++(Note == 5 ? a : b);
        else if (FFG[1].Enthaelt(i))
            ++(Note == 5 ? d : e);
    }
    const int c = a + b;
    const int f = d + e;

    // A trial writes its deficits into Ergebnis; otherwise they are documented
    // only in full documentation. The silent checks of the counselling need
    // the counts only, not the texts.
    const bool MitText = DokuAn();
    QString FKs1, FKs2;
    if (MitText && (VollDokuAn() || FCheckNPAnalyseAktiv)) {
        FKs1 = GetFKsMitNote(tNoten{5, 6}, 1, QString());
        FKs2 = GetFKsMitNote(tNoten{5, 6}, 2, QString());
    }
    if (MitText) {
        DokuDefizite(FKs1, FKs2, Ergebnis);
        DokuAnalyse();
    }

    const QString Umbruch = DokuUmbruch();
    const auto Anhaengen = [&Ergebnis, &Umbruch](const QString& Text) {
        TextAnhaengenAn(Ergebnis, Text, Umbruch, true, false);
    };
    const auto Mindestens4 = [c, f]() {
        QString R;
        if (c > 0)
            R = QStringLiteral("FG1 mindestens \"4\"");
        if (f > 0)
            R = TextAnhaengen(R, QStringLiteral("FG2 mindestens \"4\""), QStringLiteral("; "), false, false);
        return R;
    };

    // The order of the tests matters: past this one b is 0 and c equals a, and past the next a is
    // at most 1.
    if (b > 0) {
        if (MitText)
            Anhaengen(QStringLiteral("Kein Abschluss: FG1: 1x6 oder mehr als 1 Defizit"));
        return false;
    }
    if (a >= 2) {
        if (MitText)
            Anhaengen(QStringLiteral("Kein Abschluss: FG1: 1x6 oder mehr als 1 Defizit"));
        // CheckNP only opens the trials, it promises nothing. Two fives are one too many, and
        // raising one of them leaves the permitted a=1.
        CheckNP = a == 2 && FNPAutoCalcMode;
        return false;
    }
    // CheckNP stays false here: the trials raise fives only, so both sixes would remain.
    if (e >= 2) {
        if (MitText)
            Anhaengen(QStringLiteral("Kein Abschluss: FG2: 2x6"));
        return false;
    }
    if (e == 1 && d >= 2) {
        if (MitText)
            Anhaengen(QStringLiteral("- Kein Abschluss: FG2: 1x6 und mehr als 1x5"));
        // From 6, 5, 5 one raised five leaves 6 and 5, which passes if FG1 has no deficit.
        CheckNP = d == 2 && FNPAutoCalcMode;
        return false;
    }
    if (d >= 3) {
        if (MitText)
            Anhaengen(QStringLiteral("Kein Abschluss: FG2: mehr als 2x5"));
        CheckNP = d == 3 && FNPAutoCalcMode;
        return false;
    }
    if (c == 0 && f == 0) {
        if (MitText)
            Anhaengen(MindestMarke(true) + QStringLiteral("FG1 und FG2 mindestens \"4\""));
        return true;
    }
    // The tests above leave FG2 with at most two deficits and at most one 6, which is the limit
    // when FG1 has none.
    if (a == 0) {
        if (MitText) {
            Anhaengen(MindestMarke(false) + Mindestens4());
            Anhaengen(DefizitMarke(true) + QStringLiteral("Erlaubt ist: FG1: kein Defizit und FG2: 2x\"5\" oder "
                                                          "(1x\"5\" u. 1x\"6\")"));
        }
        return true;
    }
    // a = 1 from here on, and f is at most 2.
    if (MitText)
        Anhaengen(MindestMarke(false) + Mindestens4());
    const QString Erlaubt = QStringLiteral("Erlaubt ist: FG1: 1x\"5\" und FG2: 1x\"5\" oder 1x\"6\"");
    if (f <= 1) {
        if (MitText)
            Anhaengen(DefizitMarke(true) + Erlaubt);
        return true;
    }
    if (MitText)
        Anhaengen(DefizitMarke(false) + Erlaubt);
    // Here a=1 and f=2. Raising the five of FG1 gives a=0 with f=2, raising a five of FG2 gives
    // a=1 with f=1, and both pass.
    CheckNP = (d == 2 || (d == 1 && e == 1)) && FNPAutoCalcMode;
    return false;
}

bool tPrognoseBerechnung::CheckESA()
{
    // The steps of PruefungBeginnen are called singly so that the shortcut for grade 10 can return
    // before the pre-check, whose problems would otherwise end the check.
    PruefungEinleiten(pESA);
    // Promotion into grade 10 carries the ESA with it.
    if (IstJahrgang(Jahrgaenge::J10)) {
        DokuListe(QStringLiteral("ESA, wegen Versetzung in die 10. Klasse."));
        DokuErfolg(u"ESA gem. KLW-SI §40 (3)", false);
        return true;
    }
    QString Ergebnis;
    if (!VorpruefungNoten(pESA, Ergebnis) || !DokuFaecherGruppen(pESA, Ergebnis))
        return false;

    bool CheckNP = false;
    if (IsEESA(Ergebnis, CheckNP)) {
        DokuListe(Ergebnis);
        DokuErfolg(u"ESA gem. KLW-SI §40 (3)", true);
        return true;
    }
    DokuListe(Ergebnis);
    // The trials must run before GetNPInfo reads FNPFaecherESA, because they fill it.
    if (CheckNP)
        NachpruefungESA();
    DokuMisserfolg(u"kein ESA", GetNPInfo(FNPFaecherESA));
    return false;
}

bool tPrognoseBerechnung::CheckEESA()
{
    PruefungEinleiten(pEESA);
    QString Ergebnis;
    if (!VorpruefungNoten(pEESA, Ergebnis))
        return false;
    // Has to follow the pre-check, which computes the learning-area grades and sets the flags read
    // here.
    ZeigeLBNotenInfo(Ergebnis);
    if (!DokuFaecherGruppen(pEESA, Ergebnis))
        return false;

    bool CheckNP = false;
    if (IsEESA(Ergebnis, CheckNP)) {
        DokuListe(Ergebnis);
        DokuErfolg(u"EESA gem. KLW-SI §41 (1)", true);
        return true;
    }
    DokuListe(Ergebnis);
    // Without any five to improve the check ends here, after its own message and without the usual
    // failure line.
    if (CheckNP && !NachpruefungEESA())
        return false;
    DokuMisserfolg(u"kein EESA", GetNPInfo(FNPFaecherEESA));
    return false;
}

void tPrognoseBerechnung::NachpruefungESA()
{
    DokuListe(QStringLiteral("kein ESA"));
    DokuNachpruefung();
    // While this flag is set, IsEESA collects the deficit codes even when only the short
    // documentation is on. It must be cleared again after the trials.
    FCheckNPAnalyseAktiv = true;
    VersucheNachpruefungenEESA(GetFKsMitNote(tNoten{5}, 0, QString()), pESA, FNPFaecherESA);
    FCheckNPAnalyseAktiv = false;
}

bool tPrognoseBerechnung::NachpruefungEESA()
{
    DokuListe(QStringLiteral("kein EESA"));
    const QString L = GetFKsMitNote(tNoten{5}, 0, QString());
    if (L.isEmpty()) {
        FCheckNPAnalyseAktiv = false;
        NPDokuListe(QStringLiteral("Keine Fächer gefunden"));
        return false;
    }
    DokuNachpruefung();
    FCheckNPAnalyseAktiv = true;
    VersucheNachpruefungenEESA(L, pEESA, FNPFaecherEESA);
    FCheckNPAnalyseAktiv = false;
    return true;
}

void tPrognoseBerechnung::VersucheNachpruefungenEESA(const QString& L, tPrognose aPrognose, QString& NPFaecher)
{
    // A trial changes no row for good: the counselling can do without it.
    if (FBeratungsVersuch)
        return;
    const QString Q = PrognoseToText(aPrognose);
    if (NPVollDokuAn())
        NPDokuText(QStringLiteral("Prüfe Fächer: ") + L);
    // The parts are views into L, so L must not change during the loop.
    for (QStringView Eintrag : QStringView(L).split(u',', Qt::SkipEmptyParts)) {
        // EESA allows no re-examination in the core subjects.
        if (aPrognose == pEESA && (Eintrag == Kz::D || Eintrag == Kz::E || Eintrag == Kz::M))
            continue;
        const QString FK = Eintrag.toString();
        const int FI = GetFachIndexByFK(FK, true);
        if (FI < 1)
            continue;
        tPFach& F = FFaecher[FI];
        if (NPVollDokuAn())
            NPDokuText(NPVersuchText(FK, F));
        // The groups stay as they are; only this grade is one step better.
        const int Gesichert = F.FGNote;
        // Only the number IsEESA counts is changed; the grade text of the row stays.
        VerbessereNote(F.FGNote);
        QString Ergebnis;
        bool CheckNP = false;
        // The trial's own CheckNP is ignored, so no second re-examination is stacked on the first.
        const bool Erreicht = IsEESA(Ergebnis, CheckNP);
        // Put back before the next subject is tried; otherwise its trial would profit from two
        // improved grades.
        F.FGNote = Gesichert;
        NPDokuListe(Ergebnis);
        if (Erreicht) {
            KuerzelAnhaengen(NPFaecher, FK);
            NPDokuListe(Q + QStringLiteral(" !"));
        } else {
            NPDokuListe(QStringLiteral("kein ") + Q + QStringLiteral(" !"));
        }
    }
}
