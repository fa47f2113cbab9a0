/*
 * Tests the readers and commands of the host connection on SQLite copies of the demo school, from
 * a student's history and photo to choosing and closing a period. A shared helper opens the
 * database and takes over its current period without loading a class. The test of the size limit
 * enlarges a class and loads it itself, and the test of the column names needs no database.
 */
#include "HostKlasse.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/LernabschnittLeistungsdaten.h"
#include "hostdb/Zurueckschreiben.h"
#include "support/SkriptPresenter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo school opened from a copy, the chosen period its current one.
struct tOffen
{
    // The order of the members matters: S is built from Kopie and Rechte, so both must come before
    // it and are destroyed after it.
    tSkriptPresenter Presenter;
    tDemoHostKopie Kopie{tDemoHostKopie::SQLite};
    tFesteRechte Rechte = tFesteRechte::Administrator();
    tHostSitzung S{Kopie, Rechte};

    tOffen()
    {
        // A fatal assertion cannot be used in a constructor, so a failed opening is recorded and
        // the test body goes on.
        EXPECT_TRUE(S.DM.OpenDBVarnik(*S.Dat, false));
        // VarnikDaten is read after the opening; the readers and commands then work with this
        // chosen period.
        S.Dat->Schuljahr = S.Dat->VarnikDaten.Schuljahr;
        S.Dat->Abschnitt = S.Dat->VarnikDaten.Abschnitt;
    }
};

constexpr int kWinklerArda = 1078;

} // namespace

TEST(HostLeser, VerlaufEinesSchuelers)
{
    tOffen O;
    tSchuelerLeistungsdaten V;
    // Of the two flags, the first reduces the history to one period and the second to periods with
    // a stored qualification, as the three calls of this test show.
    ASSERT_TRUE(GetSchuelerLeistungsdaten(O.S.DM, *O.S.Dat, kWinklerArda, false, false, V));
    EXPECT_EQ(V.Name, "Winkler, Arda");
    EXPECT_EQ(V.SID, kWinklerArda);
    ASSERT_EQ(V.AnzahlLA(), 6); // 2022/1 .. 2024/2, ordered by year and section
    EXPECT_EQ(V.LD.first().Jahr, 2022);
    EXPECT_EQ(V.LD.last().Abschnitt, 2);
    // Counts from 1, so 6 is the entry LD[5], the period 2024/2.
    EXPECT_EQ(V.LAAktuell, 6);
    EXPECT_EQ(V.LD[4].Abschluss, "MSA");
    EXPECT_FALSE(V.LD[5].Noten.isEmpty());
    EXPECT_EQ(V.LD[5].Noten.first().Epochal, false); // the history form leaves it unset
    EXPECT_TRUE(V.S1Faecher.contains("D|"));
    EXPECT_TRUE(V.S2Faecher.isEmpty());
    // However many of the six periods bring D, the list names it once.
    EXPECT_EQ(V.S1Faecher.count("D|"), 1);

    ASSERT_TRUE(GetSchuelerLeistungsdaten(O.S.DM, *O.S.Dat, kWinklerArda, false, true, V));
    // V still held six periods from the first call; the reader must replace them, not append.
    ASSERT_EQ(V.AnzahlLA(), 2); // only the periods with a stored qualification, and no grades
    EXPECT_EQ(V.LD[0].Jahr, 2023);
    EXPECT_EQ(V.LD[0].Abschnitt, 2);
    EXPECT_EQ(V.LD[1].Jahr, 2024);
    EXPECT_EQ(V.LD[1].Abschnitt, 1);
    EXPECT_TRUE(V.LD[0].Noten.isEmpty() && V.LD[1].Noten.isEmpty());
    // The current period 2024/2 is not among the two found, 2023/2 and 2024/1.
    EXPECT_EQ(V.LAAktuell, -1);

    // Without a target argument the result goes into the data record's own SchuelerLeistungsdaten.
    ASSERT_TRUE(GetSchuelerLeistungsdaten(O.S.DM, *O.S.Dat, kWinklerArda, true, false));
    EXPECT_EQ(O.S.Dat->SchuelerLeistungsdaten.AnzahlLA(), 1);
    EXPECT_EQ(O.S.Dat->SchuelerLeistungsdaten.LAAktuell, 1);
    EXPECT_TRUE(O.Presenter.Meldungen().isEmpty());
}

TEST(HostLeser, EinzelneLeser)
{
    tOffen O;
    tVarnikLADaten LA;
    EXPECT_TRUE(GetSchuelerLADaten(O.S.DM, kWinklerArda, 2024, 2, LA));
    EXPECT_EQ(LA.Klasse, "10a");
    EXPECT_EQ(LA.Schueler_ID, kWinklerArda);
    EXPECT_FALSE(GetSchuelerLADaten(O.S.DM, kWinklerArda, 2019, 1, LA));
    // LA was filled by the call before; a period that is not found must reset the id and not leave
    // the old one.
    EXPECT_EQ(LA.ID, -1);

    QStringList Adressen;
    ASSERT_TRUE(GetErzAdressen(O.S.DM, kWinklerArda, Adressen));
    // Empty address fields keep their place between the dashes, so the position of a field stays
    // fixed.
    EXPECT_EQ(Adressen, QStringList{"Frau —  — Winkler — Maja —  —  —  —  — Am Bach 47 — 48999"});

    QByteArray Bild;
    EXPECT_TRUE(LiesSchuelerFoto(O.S.DM, *O.S.Dat, 1053, Bild));
    EXPECT_TRUE(Bild.startsWith("\x89PNG"));
    EXPECT_TRUE(LiesSchuelerFoto(O.S.DM, *O.S.Dat, 1188, Bild));
    // The two bytes that begin a BMP file; the picture is passed on in its stored format.
    EXPECT_TRUE(Bild.startsWith("BM"));
    EXPECT_TRUE(LiesSchuelerFoto(O.S.DM, *O.S.Dat, 1189, Bild)); // behind an object header
    EXPECT_TRUE(Bild.startsWith("\x89PNG"));
    EXPECT_FALSE(LiesSchuelerFoto(O.S.DM, *O.S.Dat, 1187, Bild)); // a photo, but not marked as present
    EXPECT_TRUE(O.Presenter.Meldungen().isEmpty());
}

TEST(HostLeser, ZuweisungenUndHalbjahr)
{
    tOffen O;
    const int LAID = O.Kopie
                         .Lies("SELECT ID FROM SchuelerLernabschnittsdaten WHERE Schueler_ID = 1078 AND Jahr = 2024 "
                               "AND Abschnitt = 2")
                         .toInt();
    const QString FachID = O.Kopie.Lies("SELECT ID FROM EigeneSchule_Faecher WHERE FachKrz = 'M'");
    // Clears the period's assignments first, so that M is the single one left. The first arg fills
    // both places of %1 with the period id, the second fills %2 with the subject id.
    ASSERT_TRUE(
        O.Kopie.Fuehre(QStringLiteral("DELETE FROM SchuelerZuweisungen WHERE Abschnitt_ID = %1; INSERT INTO "
                                      "SchuelerZuweisungen (Abschnitt_ID, Fach_ID, Kursart) VALUES (%1, %2, 'E')")
                           .arg(LAID)
                           .arg(FachID)));
    QStringList Liste;
    ASSERT_TRUE(LiesLernAbschnittZuweisungen(O.S.DM, QString::number(LAID), Liste));
    // An entry joins subject id and course type.
    EXPECT_EQ(Liste, QStringList{FachID + " — E"});
    QList<taNote> Noten;
    ASSERT_TRUE(LiesLernAbschnittSchuelerLeistungsdaten(*O.S.Dat, O.S.DM, QString::number(LAID), Noten, Liste));
    // The assignment reaches its grade through the subject: M gets "E", the others stay empty.
    for (const taNote& N : Noten)
        EXPECT_EQ(N.Zuweisung, N.Fach == u"M" ? "E" : "") << N.Fach.toStdString();

    struct tFall
    {
        int Abschnitte;
        int Abschnitt;
        int Halbjahr;
    };
    // With two sections the section is the half-year. With four, section 2 still belongs to the
    // first half and section 3 to the second. Three sections cannot be split into halves and give
    // -1.
    for (const tFall& F : {tFall{2, 1, 1}, tFall{2, 2, 2}, tFall{4, 2, 1}, tFall{4, 3, 2}, tFall{3, 1, -1}}) {
        O.S.Dat->VarnikDaten.AnzahlAbschnitte = F.Abschnitte;
        O.S.Dat->Abschnitt = F.Abschnitt;
        EXPECT_EQ(GetHalbjahr(*O.S.Dat), F.Halbjahr) << F.Abschnitte << "/" << F.Abschnitt;
    }
    tVarnikdaten V;
    for (const char* Form : {"GE", "GM", "SK"}) {
        V.SchulformKrz = Form;
        EXPECT_TRUE(IsSchulformGEGMSK(V));
    }
    V.SchulformKrz = "R";
    EXPECT_FALSE(IsSchulformGEGMSK(V));
    // The RTF escape \'f6 is the character code of ö in hexadecimal. Blanks around the text go in
    // both cases, with or without RTF.
    EXPECT_EQ(BemerkungAlsText("  {\\rtf1\\ansi Gute Mitarbeit, sch\\'f6n.}  "), "Gute Mitarbeit, schön.");
    EXPECT_EQ(BemerkungAlsText("  ohne Format "), "ohne Format");
}

TEST(HostLeser, NurDieSpaltenDerZurueckschreibung)
{
    struct tFall
    {
        const char* Feld;
        const char* Lernabschnitt;
        const char* Leistung;
    };
    // An empty string means that the field has no column in that table. Niv and Art share one
    // column, and a field may also be given by its column name. The last two rows, a real column
    // outside the list and a piece of SQL, must give no column at all.
    const tFall Faelle[] = {
        {"Prognose", "Abschluss", ""},
        {"Prognoseergebnis", "PruefAlgoErgebnis", ""},
        {"PruefAlgoErgebnis", "PruefAlgoErgebnis", ""},
        {"LBNW", "Gesamtnote_NW", ""},
        {"LBAL", "Gesamtnote_GS", ""},
        {"MoeglNPFaecher", "MoeglNPFaecher", ""},
        {"Note", "", "NotenKrz"},
        {"Niv", "", "KursArt"},
        {"Art", "", "KursArt"},
        {"Klasse", "", ""},
        {"ID = 1; --", "", ""},
    };
    for (const tFall& F : Faelle) {
        EXPECT_EQ(LernabschnittsSpalte(F.Feld), F.Lernabschnitt) << F.Feld;
        EXPECT_EQ(LeistungsSpalte(F.Feld), F.Leistung) << F.Feld;
    }
}

TEST(HostBefehle, LernabschnittFestlegenUndSchliessen)
{
    tOffen O;
    int Gewaehlt = 2024;
    int Abschnitt = 1;
    // Captures the locals by reference, so assigning Abschnitt further down changes what the next
    // call chooses.
    O.S.Befehle.Anbindung.LernabschnittWaehlen = [&](int& J, int& A) {
        J = Gewaehlt;
        A = Abschnitt;
        return true;
    };
    O.S.Befehle.Anbindung.KlassenDesLernabschnitts = [](int, int) { return QStringList(); };
    EXPECT_FALSE(O.S.Befehle.Action_LernabschnittFestlegen());
    // The command returns false as no class was found, yet the chosen period stays at section 1.
    EXPECT_EQ(O.S.Dat->Abschnitt, 1);
    EXPECT_EQ(O.Presenter.Letzte().Titel, "Leistungsdaten lesen");
    EXPECT_EQ(O.Presenter.Letzte().Anweisung, "Keine Leistungsdaten gefunden");
    EXPECT_EQ(O.Presenter.Letzte().Inhalt,
              "Im Lernabschnitt 'Schuljahr: 2024 / 1. Halbjahr' konnten keine "
              "Leistungsdaten gefunden werden!\r\rWählen Sie einen anderen Lernabschnitt ...");

    O.S.Befehle.Anbindung.KlassenDesLernabschnitts = [](int, int) { return QStringList{"10a"}; };
    O.S.Befehle.Anbindung.KlasseWaehlen = [](const QString&) { return QStringLiteral("10a"); };
    Abschnitt = 2;
    // Section 2 differs from the section 1 kept before, so the command goes on to the class choice
    // and loads 10a.
    EXPECT_TRUE(O.S.Befehle.Action_LernabschnittFestlegen());
    EXPECT_EQ(O.S.Dat->Parameter.Steuerung.VarnikKlasse, "10a");
    EXPECT_EQ(O.S.Tabelle.Zeilenzahl(), 27);
    EXPECT_FALSE(O.S.Befehle.Action_LernabschnittFestlegen()); // the same period: nothing happens

    // Closing undoes the load: the mode returns to amND, the class name is emptied and the
    // database is closed.
    EXPECT_TRUE(O.S.Befehle.Action_FileClose());
    EXPECT_EQ(O.S.Dat->Parameter.Steuerung.AnalyseModus, amND);
    EXPECT_TRUE(O.S.Dat->Parameter.Steuerung.VarnikKlasse.isEmpty());
    EXPECT_FALSE(O.S.DM.IstVarnikDBOffen());
}

// A class of more than 50 students is cut at 50, and the log says so.
TEST(HostLeser, KlasseUeber50SchuelerWirdGekapptUndProtokolliert)
{
    tSkriptPresenter Presenter;
    const tDemoHostKopie Kopie(tDemoHostKopie::SQLite);
    // Doubles class 10a in the current period. Adding 100000 to the ids keeps the copies apart
    // from the originals, and shifting Schueler_ID by the same amount ties each copied period row
    // to its copied student. The 26 students shown become 52, two above the limit of 50.
    ASSERT_TRUE(Kopie.Fuehre(
        "CREATE TEMP TABLE s AS SELECT * FROM Schueler WHERE Klasse = '10a';"
        "UPDATE s SET ID = ID + 100000; INSERT INTO Schueler SELECT * FROM s;"
        "CREATE TEMP TABLE la AS SELECT * FROM SchuelerLernabschnittsdaten WHERE Jahr = 2024 AND Abschnitt = 2 "
        "AND Klasse = '10a';"
        "UPDATE la SET ID = ID + 100000, Schueler_ID = Schueler_ID + 100000; "
        "INSERT INTO SchuelerLernabschnittsdaten SELECT * FROM la;"));
    QTemporaryDir Ordner;
    const QString Log = Ordner.filePath("qz4.log");
    // The log path is global, so the old one is kept and put back right after the load, before an
    // assertion could leave the test early.
    const QString LogVorher = ModulStartParameter().LogFN;
    ModulStartParameter().LogFN = Log;
    const tFesteRechte Rechte = tFesteRechte::Administrator();
    tHostSitzung S(Kopie, Rechte);
    // Does not stop the test on failure, so that the line restoring the log path is reached.
    EXPECT_TRUE(S.Lade("10a"));
    ModulStartParameter().LogFN = LogVorher;
    EXPECT_EQ(S.Dat->KlasseLeistungsdaten.AnzahlLD(), 50);
    QFile Datei(Log);
    ASSERT_TRUE(Datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(Datei.readAll()).contains("Klasse 10a: mehr als 50 Schüler, 2 nicht gelesen"));
}
