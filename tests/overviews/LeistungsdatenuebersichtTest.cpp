#include "overviews/Leistungsdatenuebersicht.h"
#include "TestNote.h"
#include "app/messages/Gruppenprozess.h"

#include <gtest/gtest.h>

namespace {

taSLeistungsDaten Abschnitt(int Jahr, int Nr, const QString& Klasse, int Jahrgang, QList<taNote> Noten)
{
    taSLeistungsDaten la;
    la.Jahr = Jahr;
    la.Abschnitt = Nr;
    la.Klasse = Klasse;
    la.Jahrgang = Jahrgang;
    la.KLehrer = QStringLiteral("KRA");
    la.SemesterGewertet = true;
    la.Noten = std::move(Noten);
    return la;
}

tLDGitterVorgaben Vorgaben(bool Einspaltig = false)
{
    tLDGitterVorgaben v;
    v.AbschnittsBez = {"1. Halbjahr", "2. Halbjahr", "", ""};
    v.FaecherSortierung = "D|E|M|";
    v.Einspaltig = Einspaltig;
    return v;
}

tSchuelerLeistungsdaten Historie(QList<taSLeistungsDaten> LD, int Jahrgang = 10)
{
    tSchuelerLeistungsdaten h;
    h.Jahrgang = Jahrgang;
    h.LD = std::move(LD);
    return h;
}

QList<int> Verteilung(const tNotenQuerschnitt& Q)
{
    return QList<int>(Q.Verteilung.begin(), Q.Verteilung.end());
}

} // namespace

// Without periods, or periods without a grade entry, the grid stays empty and
// the cross-section shows six empty bars under a zero average.
TEST(LDGitter, OhneNotenLeeresGitterUndLeererQuerschnitt)
{
    taSLeistungsDaten ohneNoten = Abschnitt(2023, 1, "09a", 9, {});
    ohneNoten.Noten = {taNote{}};
    for (const tSchuelerLeistungsdaten& h : {Historie({}), Historie({ohneNoten})}) {
        tLDGitter g;
        g.Baue(h, Vorgaben());
        EXPECT_EQ(g.Zeilenzahl(), 1);
        EXPECT_EQ(g.Spaltenzahl(), 1);
        EXPECT_EQ(g.FesteZeilen(), 0);
        const tNotenQuerschnitt q = g.BerechneQuerschnitt(0);
        EXPECT_EQ(q.Titel, "Notenquerschnitt Übersicht (Schnitt: 0,00)");
        const QList<tDiagrammBalken> b = QuerschnittBalken(q);
        ASSERT_EQ(b.size(), 6);
        for (const tDiagrammBalken& balken : b)
            EXPECT_EQ(balken.Wert, 0);
    }
}

// The four header rows of each period, the labels of column 0.
TEST(LDGitter, KopfzeilenJeAbschnitt)
{
    taSLeistungsDaten a = Abschnitt(2023, 2, "09a", 9, {TestNote("D", "3")});
    a.FS_G = "12";
    a.FS_U = "3";
    a.ZeugnisBem = "gut";
    a.AUEBem = "x";
    a.VersetzungKrz = "V";
    a.Abschluss = "MSA";
    taSLeistungsDaten b = Abschnitt(2021, 1, "07a", 7, {TestNote("D", "2")});
    b.FS_G = "abc";
    b.FS_U = "4";
    b.Abschluss = "OA";
    b.SemesterGewertet = false;
    taSLeistungsDaten c = Abschnitt(2022, 1, "08a", 8, {TestNote("D", "2")});
    c.FS_G = "5";
    c.FS_U = "0";
    c.Abschluss = "ESA";
    tLDGitter g;
    g.Baue(Historie({b, c, a}), Vorgaben());
    ASSERT_EQ(g.Spaltenzahl(), 7);
    ASSERT_EQ(g.Zeilenzahl(), 5);
    const QStringList spalte0 = {g.Zelle(0, 0), g.Zelle(1, 0), g.Zelle(2, 0), g.Zelle(3, 0), g.Zelle(4, 0)};
    EXPECT_EQ(spalte0, QStringList({"Sj./LA", "Kla./KL.", "Fehl.", "sonst.", "D"}));
    // 2021/1: absences not a number, no qualification below grade 8, not counted.
    EXPECT_EQ(g.Zelle(0, 1), "2021");
    EXPECT_EQ(g.Zelle(0, 2), "1. Halbjahr");
    EXPECT_EQ(g.Zelle(1, 1), "07a");
    EXPECT_EQ(g.Zelle(1, 2), "KRA");
    EXPECT_EQ(g.Zelle(2, 1), "");
    EXPECT_EQ(g.Zelle(2, 2), "");
    EXPECT_EQ(g.Zelle(3, 1), "");
    EXPECT_EQ(g.Zelle(3, 2), "[-]");
    // 2022/1: grade 8 shows its qualification; no unexcused hours.
    EXPECT_EQ(g.Zelle(2, 3), "5");
    EXPECT_EQ(g.Zelle(2, 4), "ESA");
    EXPECT_EQ(g.Zelle(3, 4), "[+]");
    // 2023/2.
    EXPECT_EQ(g.Zelle(0, 6), "2. Halbjahr");
    EXPECT_EQ(g.Zelle(2, 5), "12 (3)");
    EXPECT_EQ(g.Zelle(2, 6), "MSA");
    EXPECT_EQ(g.Zelle(3, 5), "[Z] [E]");
    EXPECT_EQ(g.Zelle(3, 6), "V [+]");
    EXPECT_TRUE(g.Zentriert(0, 1));
    EXPECT_FALSE(g.Zentriert(0, 0));
    EXPECT_FALSE(g.Zentriert(4, 1));
}

// "Fehl. / Prog." only for a student above grade 8 of a school that assigns subjects.
TEST(LDGitter, FehlUndProgNachJahrgangUndSchulform)
{
    // clang-format off
    const struct { int Jahrgang; bool GE; const char* Text; } faelle[] = {
        {9, true, "Fehl. / Prog."}, {8, true, "Fehl."}, {10, false, "Fehl."},
    };
    // clang-format on
    for (const auto& f : faelle) {
        tLDGitterVorgaben v = Vorgaben();
        v.SchulformGEGMSK = f.GE;
        tLDGitter g;
        g.Baue(Historie({Abschnitt(2023, 1, "09a", 9, {TestNote("D", "3")})}, f.Jahrgang), v);
        EXPECT_EQ(g.Zelle(2, 0), f.Text) << f.Jahrgang;
    }
}

// A period of section 5, or without one, has columns only as the last one,
// and then an empty section cell.
TEST(LDGitter, AbschnittAusserhalbNurAlsLetzter)
{
    tLDGitter g;
    g.Baue(Historie({Abschnitt(2022, 5, "08a", 8, {TestNote("D", "4")}),
                     Abschnitt(2023, 1, "09a", 9, {TestNote("D", "3")}),
                     Abschnitt(2023, -1, "09a", 9, {TestNote("D", "2")})}),
           Vorgaben());
    ASSERT_EQ(g.Spaltenzahl(), 5);
    EXPECT_EQ(g.Zelle(0, 1), "2023");
    EXPECT_EQ(g.Zelle(0, 2), "1. Halbjahr");
    EXPECT_EQ(g.Zelle(4, 2), "3");
    EXPECT_EQ(g.Zelle(0, 3), "2023");
    EXPECT_EQ(g.Zelle(0, 4), "");
    EXPECT_EQ(g.Zelle(4, 4), "2");
}

// Subjects in the school's order; one entered twice in a period gets "/1" and
// "/2", and subjects the order does not know follow with their grades.
TEST(LDGitter, FaecherSortiertNummeriertUndUnbekannteDahinter)
{
    tLDGitter g;
    g.Baue(Historie({Abschnitt(2023, 1, "09a", 9,
                               {TestNote("PH", "2"), TestNote("M", "3"), TestNote("WP", "1"), TestNote("WP", "4"),
                                TestNote("", "5"), TestNote("d", "2")}),
                     Abschnitt(2023, 2, "09a", 9, {TestNote("WP", "3"), TestNote("E", "4")})}),
           Vorgaben());
    QStringList faecher;
    for (int R = tLDGitter::LDHeaderAnzahl; R < g.Zeilenzahl(); ++R)
        faecher << g.Zelle(R, 0);
    EXPECT_EQ(faecher, QStringList({"d", "E", "M", "PH", "WP/1", "WP/2", "WP"}));
    const auto note = [&g, &faecher](const QString& Fach, int Spalte) {
        return g.Zelle(tLDGitter::LDHeaderAnzahl + int(faecher.indexOf(Fach)), Spalte);
    };
    EXPECT_EQ(note("WP/1", 2), "1");
    EXPECT_EQ(note("WP/2", 2), "4");
    EXPECT_EQ(note("WP", 2), "");
    EXPECT_EQ(note("WP", 4), "3");
    EXPECT_EQ(note("E", 2), "");
    EXPECT_EQ(note("E", 4), "4");
    EXPECT_EQ(note("d", 2), "2");
}

// The details beside a grade and the grade's marks.
TEST(LDGitter, NotendetailsUndNotentext)
{
    taNote voll = TestNote("D", "3");
    voll.Kurs = " D-GK 09 ";
    voll.FL = "LOH";
    voll.FFS_G = 6;
    voll.FFS_U = 1;
    voll.Warnung = true;
    voll.WarnDatum = "01.12.2023";
    voll.FABemerkung = "b";
    taNote hoch = TestNote("E", "");
    hoch.Hochrechnung = -10;
    taNote hochMitNote = TestNote("M", "2");
    hochMitNote.Hochrechnung = -9;
    hochMitNote.FL = "FRI";
    taNote warnung = TestNote("PH", "4");
    warnung.Warnung = true;
    tLDGitter g;
    g.Baue(Historie({Abschnitt(2023, 1, "09a", 9, {voll, hoch, hochMitNote, warnung})}), Vorgaben());
    EXPECT_EQ(g.Zelle(4, 1), "D-GK 09\nLOH\n6/1\n[W]\n(B)");
    EXPECT_EQ(g.Zelle(4, 2), "!3");
    EXPECT_EQ(g.Anzeigetext(4, 2), "3");
    EXPECT_EQ(g.Zelle(5, 1), "Jg. 10");
    EXPECT_EQ(g.Zelle(5, 2), "*?*");
    EXPECT_EQ(g.Zelle(6, 1), "FRI\nJg. 9");
    EXPECT_EQ(g.Zelle(6, 2), "*2*");
    EXPECT_EQ(g.Zelle(7, 1), "(w)");
    EXPECT_EQ(g.Zelle(7, 2), "4");
}

// "2-" counts as 2 and "E3" as 3 in both charts; "!4" shows "4" on yellow and
// counts in neither; a projected grade counts in neither.
TEST(LDGitter, NotenwerteInBeidenSchnitten)
{
    taNote gewarnt = TestNote("M", "4");
    gewarnt.Warnung = true;
    gewarnt.WarnDatum = "01.12.2023";
    taNote hoch = TestNote("PH", "1");
    hoch.Hochrechnung = -9;
    tLDGitter g;
    g.Baue(Historie({Abschnitt(2023, 1, "09a", 9, {TestNote("D", "2-"), TestNote("E", "E3"), gewarnt, hoch}),
                     Abschnitt(2023, 2, "09a", 9, {TestNote("D", "E3"), TestNote("E", "6"), TestNote("M", "5")})}),
           Vorgaben());
    const tNotenQuerschnitt q1 = g.BerechneQuerschnitt(1); // the left column stands for its grades
    EXPECT_EQ(Verteilung(q1), QList<int>({0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(q1.Titel, "Notenquerschnitt Übersicht (Schnitt: 2,50)");
    const tNotenQuerschnitt q2 = g.BerechneQuerschnitt(4);
    EXPECT_EQ(Verteilung(q2), QList<int>({0, 0, 1, 0, 1, 1}));
    EXPECT_EQ(q2.Titel, "Notenquerschnitt Übersicht (Schnitt: 4,67)");
    const QList<tDiagrammBalken> b = QuerschnittBalken(q2);
    QStringList bez;
    QList<int> werte;
    for (const tDiagrammBalken& x : b)
        bez << x.Bezeichnung, werte << x.Wert;
    EXPECT_EQ(bez, QStringList({"ungen.", "mang.", "ausr.", "befr.", "gut", "sehr gut"}));
    EXPECT_EQ(werte, QList<int>({1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(b.first().Farbe, QColor(Qt::red));
    EXPECT_EQ(b.at(2).Farbe, QColor(Qt::blue));
    EXPECT_EQ(b.last().Farbe, QColor(0, 128, 0));

    EXPECT_EQ(g.Anzeigetext(6, 2), "4");
    EXPECT_EQ(g.Hintergrund(6, 2, QColor(250, 250, 250)), QColor(Qt::yellow));

    const tNotenLaengsschnitt d = g.BerechneLaengsschnitt(4);
    EXPECT_EQ(d.Titel, "Notenlängsschnitt Übersicht (Fach: D)");
    EXPECT_EQ(d.FA, "D");
    ASSERT_EQ(d.NAnzahl, 2);
    EXPECT_EQ(d.Werte.at(0), (tNotenPunkt{0, 2, "09a / 23\n1. Halbjahr"}));
    EXPECT_EQ(d.Werte.at(1), (tNotenPunkt{1, 3, "09a / 23\n2. Halbjahr"}));
    EXPECT_EQ(g.BerechneLaengsschnitt(6).NAnzahl, 1); // "!4" is left out
    EXPECT_EQ(g.BerechneLaengsschnitt(7).NAnzahl, 0); // the projected "*1*" too
    EXPECT_EQ(g.BerechneLaengsschnitt(2).NAnzahl, 0); // a header row has no grades
}

TEST(LDGitter, ZuVieleDatenpunkte)
{
    QList<taSLeistungsDaten> viele;
    for (int i = 0; i < 51; ++i)
        viele << Abschnitt(2000 + i, 1, "05a", 5, {TestNote("D", "3")});
    tLDGitter g;
    g.Baue(Historie(viele), Vorgaben());
    EXPECT_EQ(g.Spaltenzahl(), 103);
    const tNotenLaengsschnitt l = g.BerechneLaengsschnitt(4);
    EXPECT_EQ(l.Titel, "Fehler: Zu viele Datenpunkte");
    EXPECT_EQ(l.NAnzahl, 0);
}

// Period pairs alternate white and the row colour; grades 1 and 2 green, 5, 6
// and "4-" red, larger; a period that did not count is silver over all its grades.
TEST(LDGitter, FarbenUndSchrift)
{
    taSLeistungsDaten nichtGewertet = Abschnitt(2023, 2, "09a", 9, {TestNote("D", "4-"), TestNote("E", "!2")});
    nichtGewertet.SemesterGewertet = false;
    tLDGitter g;
    g.Baue(Historie({Abschnitt(2023, 1, "09a", 9, {TestNote("D", "2"), TestNote("E", "#5"), TestNote("M", "#")}),
                     nichtGewertet}),
           Vorgaben());
    const QColor wechsel(250, 250, 250);
    const QColor weiss(Qt::white);
    const QColor silber(192, 192, 192);
    EXPECT_EQ(g.Hintergrund(4, 1, wechsel), weiss);
    EXPECT_EQ(g.Hintergrund(4, 2, wechsel), weiss);
    EXPECT_EQ(g.Hintergrund(4, 3, wechsel), wechsel);
    EXPECT_EQ(g.Hintergrund(6, 4, wechsel), silber); // empty, still silver
    EXPECT_EQ(g.Hintergrund(5, 4, wechsel), silber); // "!2" would be yellow
    EXPECT_FALSE(g.Hintergrund(0, 1, wechsel).isValid());
    EXPECT_FALSE(g.Hintergrund(4, 0, wechsel).isValid());

    EXPECT_EQ(g.Schriftfarbe(4, 2), QColor(0, 128, 0));
    EXPECT_EQ(g.Schriftfarbe(4, 4), QColor(Qt::red)); // "4-"
    EXPECT_FALSE(g.Schriftfarbe(5, 2).isValid());     // "#5"
    EXPECT_FALSE(g.Schriftfarbe(4, 1).isValid());     // details
    EXPECT_EQ(g.Anzeigetext(5, 2), "5");
    EXPECT_EQ(g.Anzeigetext(6, 2), "#");
    EXPECT_TRUE(g.GroessereSchrift(4, 2));
    EXPECT_FALSE(g.GroessereSchrift(6, 4));
    EXPECT_FALSE(g.GroessereSchrift(4, 1));

    // While a group command runs, nothing is coloured.
    const tGruppenprozess laeuft;
    EXPECT_FALSE(g.Hintergrund(4, 3, wechsel).isValid());
    EXPECT_FALSE(g.Schriftfarbe(4, 2).isValid());
    EXPECT_FALSE(g.GroessereSchrift(4, 2));
}

// Single-column: only the right columns stay; year and section, class and
// teacher stand on two lines; the cross-section takes the column chosen.
TEST(LDGitter, Einspaltig)
{
    taSLeistungsDaten a = Abschnitt(2023, 1, "09a", 9, {TestNote("D", "2")});
    a.KLehrer.clear();
    tLDGitter g;
    g.Baue(Historie({a, Abschnitt(2023, 2, "09a", 9, {TestNote("D", "3")})}), Vorgaben(true));
    EXPECT_TRUE(g.Einspaltig());
    EXPECT_FALSE(g.SpalteVerborgen(0));
    EXPECT_TRUE(g.SpalteVerborgen(1));
    EXPECT_FALSE(g.SpalteVerborgen(2));
    EXPECT_TRUE(g.SpalteVerborgen(3));
    EXPECT_EQ(g.Zelle(0, 2), "2023\n1. Halbjahr");
    EXPECT_EQ(g.Zelle(1, 2), "09a");
    EXPECT_EQ(g.Zelle(1, 4), "09a\nKRA");
    EXPECT_EQ(Verteilung(g.BerechneQuerschnitt(4)), QList<int>({0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Verteilung(g.BerechneQuerschnitt(3)), QList<int>({0, 0, 0, 0, 0, 0}));

    const tLDGitterExport e(g, QColor(250, 250, 250), true);
    EXPECT_EQ(e.SichtbareSpalten(), QList<int>({0, 2, 4}));
    EXPECT_EQ(e.Kopfzeilen(), 4);
}
