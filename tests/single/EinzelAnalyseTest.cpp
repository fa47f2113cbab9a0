/*
 * Covers the single analysis itself, from opening a row to the printed title. Input runs through
 * ZelleEingeben or SchnellEingabe into the grid; calculations and rule checks read the grid and
 * fill the result text and the marking columns. Much of the behaviour depends on the version
 * shown, 0 or 1, which decides the visible rows and the result slot in use. The rule check is
 * compared with a second calculator that the test drives itself, so the grid is measured against
 * the rules and not against fixed lists. The helpers for help topics and print titles are static
 * and tested without the fixture.
 */
#include "EinzelAnalyseFixture.h"

#include "engine/PrognoseBerechnung.h"

#include <gtest/gtest.h>

// Opening, the grade grid, calculation, rule checks and the scratch store.

using tEinzelAnalyseTest = tEinzelAnalyseFixture;

TEST_F(tEinzelAnalyseTest, KommentarWirdBeimOeffnenAbgetrenntUndBeimSpeichernAngehaengt)
{
    // The stored text holds both parts, divided by the line "Kommentar:". Opening gives
    // "Dokumentation" to the result and "gut" to the comment.
    Setze(1, "PE05", "Dokumentation\r\nKommentar:\r\ngut");
    Setze(1, "P05", "MSA");
    OeffneZeile(1);
    EXPECT_EQ(A->Kommentar(), "gut");
    EXPECT_EQ(A->Ergebnisse().KLWErgebnisse[0].PrognoseErgebnis, "Dokumentation");
    EXPECT_EQ(A->ErgebnisText(), "Dokumentation");
    EXPECT_EQ(A->PrognoseAnzeige(), "MSA");

    // Another forecast is assigned so that there is something to save; the comment itself stays
    // unchanged.
    A->ManuellZuordnen(pEESA);
    ASSERT_TRUE(A->Action_Save());
    EXPECT_TRUE(Zelle(1, "PE05").endsWith("\r\nKommentar:\r\ngut"));
    // Exactly one heading: the comment is joined to the documentation without its old copy, or
    // each save would add a further one.
    EXPECT_EQ(Zelle(1, "PE05").count("Kommentar:"), 1);
    EXPECT_EQ(Zelle(1, "P05"), "EESA");
}

TEST_F(tEinzelAnalyseTest, LeeresNotenbildImEinzelmodus)
{
    OeffneLeer();
    EXPECT_EQ(A->NamensZeile(), "Einzelanalyse");
    EXPECT_EQ(A->PrognoseAnzeige(), "n.d.");
    EXPECT_FALSE(A->SpeichernMoeglich());
    EXPECT_FALSE(A->SpeichernAlsMoeglich());
    // Hidden means without effect, also from a key.
    EXPECT_FALSE(A->Action_Save());
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
    // Every row shown, whatever the stored switch says.
    EXPECT_FALSE(A->Schalter().LeerZeilenAusblenden);
}

TEST_F(tEinzelAnalyseTest, EingabenWerdenGeprueft)
{
    OeffneZeile(1);
    // clang-format off
    struct Fall { const char* FK; int Spalte; const char* Eingabe; bool Erweitert; bool Ok; const char* Zelle; const char* Titel; const char* Text; };
    // The cases run one after another on the same opened row. Input is trimmed first, so " 7 " is
    // reported as '7' and " 4 " is stored as "4". The switch for extended grades changes the hint
    // from "ohne" to "mit" Tendenzen, but 7 stays forbidden. "eg" in the level column ends up as
    // "E".
    const Fall faelle[] = {
        {"D",   esNo,   "7",   false, false, "",  "Eingabefehler: '7'",   "erlaubte Eingaben: \"1\" .. \"6\" ohne Tendenzen, oder Löschen"},
        {"D",   esNo,   " 7 ", true,  false, "",  "Eingabefehler: '7'",   "erlaubte Eingaben: \"1\" .. \"6\" mit Tendenzen, oder Löschen"},
        {"D",   esNo,   " 4 ", false, true,  "4", "", ""},
        {"D",   esNo,   "",    false, true,  "",  "", ""},
        {"D",   esNiv,  "eg",  false, true,  "E", "", ""},
        {"E",   esNiv,  "x",   false, false, "",  "Eingabefehler: 'x'",   "erlaubte Eingaben: \"E\", \"G\" oder Löschen"},
        {"WPU", esFach, "IF|2", false, false, "", "Eingabefehler: 'IF|2'", "Die Zeichen \"|\" und \"~\" sind im Fachnamen nicht erlaubt."},
        {"WPU", esFach, "IF~", false, false, "",  "Eingabefehler: 'IF~'",  "Die Zeichen \"|\" und \"~\" sind im Fachnamen nicht erlaubt."},
        {"WPU", esFach, "IF",  false, true,  "IF", "", ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Eingabe);
        // Set before every entry, since the permitted grades are taken from this setting at that
        // moment.
        Dat->VarnikDaten.ErweiterteNoten = f.Erweitert;
        const int R = GitterZeile(f.FK);
        tEingabeFehler fehler;
        EXPECT_EQ(A->ZelleEingeben(R, f.Spalte, f.Eingabe, &fehler), f.Ok);
        EXPECT_EQ(fehler.Titel, f.Titel);
        EXPECT_EQ(fehler.Text, f.Text);
        // The cell is compared only after an accepted entry; for a refused one the title and text
        // of the error are what counts.
        if (f.Ok) {
            EXPECT_EQ(A->Zelle(R, f.Spalte), f.Zelle);
        }
    }
    // Level only in D, E, M, PH, CH; subject names only in the free rows; never a "-" cell or the group.
    EXPECT_FALSE(A->KannBearbeiten(GitterZeile("BI"), esNiv));
    EXPECT_FALSE(A->KannBearbeiten(GitterZeile("D"), esFach));
    EXPECT_FALSE(A->KannBearbeiten(GitterZeile("D"), esGrp));
    EXPECT_FALSE(A->KannBearbeiten(0, esNo));
    const int strich = GitterZeile("EK"); // "-" in the demo row
    // Confirms that the demo data really has a dash here, which the next check relies on.
    ASSERT_EQ(A->Zelle(strich, esNo), "-");
    EXPECT_FALSE(A->KannBearbeiten(strich, esNo));
}

TEST_F(tEinzelAnalyseTest, SchnelleingabeVerteiltZweiZiffern)
{
    OeffneZeile(1);
    const int d = GitterZeile("D");
    // "34" typed in D: the 3 is stored in D, and the 4 comes back together with row E, the next
    // one to be edited.
    const tSchnellEingabe s = A->SchnellEingabe(d, esNo, "34");
    EXPECT_TRUE(s.Ausgeloest);
    EXPECT_EQ(A->Zelle(d, esNo), "3");
    EXPECT_EQ(s.NaechsteZeile, GitterZeile("E"));
    EXPECT_EQ(s.Zweite, "4");
    // Anything but two digits 1..6 is typed as it is.
    for (const char* t : {"3", "37", "3+", "345", "a4"})
        EXPECT_FALSE(A->SchnellEingabe(d, esNo, t).Ausgeloest) << t;
    // Two digits mean nothing special in the level column.
    EXPECT_FALSE(A->SchnellEingabe(d, esNiv, "34").Ausgeloest);

    // The last shown row keeps only the first digit, also when the editor hands over both.
    int letzte = A->Zeilenzahl() - 1;
    // Hidden rows at the end are skipped, because quick entry moves on to shown rows only.
    while (A->ZeileVersteckt(letzte))
        --letzte;
    const tSchnellEingabe l = A->SchnellEingabe(letzte, esNo, "25");
    EXPECT_TRUE(l.Ausgeloest);
    // There is no row to go on to, so -1 is returned.
    EXPECT_EQ(l.NaechsteZeile, -1);
    // The editor may still pass on both digits; "25" must then be stored as "2" and not be
    // refused.
    EXPECT_TRUE(A->ZelleEingeben(letzte, esNo, "25"));
    EXPECT_EQ(A->Zelle(letzte, esNo), "2");

    // With the switch off the same "34" in D is no longer split.
    A->Schalter().NotenSchnellEingabe = false;
    EXPECT_FALSE(A->SchnellEingabe(d, esNo, "34").Ausgeloest);
}

TEST_F(tEinzelAnalyseTest, VersionBlendetIhreFremdenZeilenAus)
{
    OeffneZeile(1);
    // Switched off first, so that a hidden row can only be due to the version and not to an empty
    // grade.
    A->Schalter().LeerZeilenAusblenden = false;
    const auto versteckt = [this] {
        QStringList L;
        for (int R = 1; R < A->Zeilenzahl(); ++R)
            if (A->ZeileVersteckt(R))
                L << A->Zelle(R, esKen);
        return L;
    };
    A->VersionsZeilenAusblenden(0);
    QStringList v0 = versteckt();
    // Sorted on both sides, so the test does not depend on the order of the grid rows.
    v0.sort();
    EXPECT_EQ(v0, QStringList({"HW", "TC", "WP"}));
    A->Action_KLWSIEAWechsel();
    EXPECT_EQ(A->AngezeigteVersion(), 1);
    // The switch is also kept in the settings, not only in the open analysis.
    EXPECT_EQ(Dat->Parameter.EinzelAnalyse.PruefOrdID, 1);
    QStringList v1 = versteckt();
    v1.sort();
    EXPECT_EQ(v1, QStringList({"AH", "AT", "AW", "LBAL", "PK"}));
    // Empty rows go with the switch, and come back without it.
    A->LeerzeilenUmschalten(true);
    EXPECT_TRUE(A->ZeileVersteckt(GitterZeile("EK"))); // "-"
    EXPECT_TRUE(A->ZeileVersteckt(GitterZeile("EF1")));
    A->LeerzeilenUmschalten(false);
    EXPECT_FALSE(A->ZeileVersteckt(GitterZeile("EK")));
}

TEST_F(tEinzelAnalyseTest, AenderungsmarkenDerBerechnung)
{
    OeffneZeile(1);
    EXPECT_FALSE(A->IsPrognoseModified());
    A->Action_PrognoseBerechnen();
    EXPECT_NE(A->PrognoseAnzeige(), "n.d.");
    // The first calculation marks the result of version 0 as changed, while the grades remain
    // unmarked because none was edited.
    EXPECT_TRUE(A->Ergebnisse().KLWErgebnisse[0].Modified);
    EXPECT_FALSE(A->Ergebnisse().sFLModified);
    ASSERT_TRUE(A->Action_Save());
    EXPECT_FALSE(A->IsPrognoseModified());

    // The same result with an equivalent documentation changes nothing.
    A->Action_PrognoseBerechnen();
    EXPECT_FALSE(A->Ergebnisse().KLWErgebnisse[0].Modified);

    // A changed grade stays marked through two calculations.
    Note("M", "5");
    // One run would not be enough: the second must not take the changed grade as its new starting
    // point and drop the mark.
    A->Action_PrognoseBerechnen();
    A->Action_PrognoseBerechnen();
    EXPECT_TRUE(A->Ergebnisse().sFLModified);
    // The calculation gives back the grades it started from.
    EXPECT_EQ(A->Zelle(GitterZeile("M"), esNo), "5");
}

TEST_F(tEinzelAnalyseTest, ErgebnisLoeschenSetztNichtDefiniert)
{
    OeffneZeile(1);
    A->ManuellZuordnen(pMSA);
    // Saved first, so the mark set by the manual assignment is gone before the result is deleted.
    ASSERT_TRUE(A->Action_Save());
    A->Action_PrognoseergebnisLoeschen();
    EXPECT_EQ(A->PrognoseAnzeige(), "n.d.");
    EXPECT_EQ(A->Ergebnisse().KLWErgebnisse[0].Prognose, pND);
    EXPECT_TRUE(A->ErgebnisText().isEmpty());
    // An emptied result does not count as a change, although the table still holds MSA.
    EXPECT_FALSE(A->IsPrognoseModified());
}

TEST_F(tEinzelAnalyseTest, RegelpruefungMarkiertWieDieRegeln)
{
    OeffneZeile(2); // Bauer, Paul: fours and a weak E level
    // ESA appears twice, after MSA and after MSAQ. Marks left over from the previous check would
    // show up as a difference in the comparison.
    for (const tPrognose Q : {pMSA, pESA, pEESA, pMSAQ, pESA}) {
        SCOPED_TRACE(PrognoseToText(Q).toStdString());
        A->RegelPruefung(Q);
        EXPECT_TRUE(A->InfoAnsicht());

        // The same check on a calculator of the test's own.
        tPrognoseBerechnung pb = A->Rechner();
        // The order matters: the forecast is restored and saved again before the check runs, and
        // the subjects are loaded back after it, before groups, deficits and compensations are
        // asked for.
        pb.LoadPrognoseFromBackUp();
        pb.SavePrognoseToBakUp();
        QString text, np;
        pb.GetPrognoseInfo(text, Q, np);
        pb.LoadFaecherFromBackup();
        EXPECT_EQ(A->ErgebnisText(), text);
        const QStringList fg1 = pb.GetFKsAusFG(1, Q, false).split(',', Qt::SkipEmptyParts);
        const QStringList fg2 = pb.GetFKsAusFG(2, Q, false).split(',', Qt::SkipEmptyParts);
        // Five entries so that n from 1 to 4 can be used directly as index; entry 0 stays empty.
        QStringList defizite[5];
        for (int n = 1; n <= 4; ++n) {
            int anzahl = 0;
            QString fks;
            pb.GetAnzFKsDef(anzahl, fks, 0, Q, n, false);
            defizite[n] = fks.split(',', Qt::SkipEmptyParts);
        }
        int anzahl = 0;
        QString a1, a2;
        pb.GetAnzFKsAusgleiche(anzahl, a1, 1, Q);
        pb.GetAnzFKsAusgleiche(anzahl, a2, 2, Q);
        // Both compensation lists are joined with a comma. If one is empty, as in "M" and "", the
        // result is "M,", and the empty part is dropped.
        const QStringList ausgleich = (a1 + ',' + a2).split(',', Qt::SkipEmptyParts);

        // The second half collects the same sets from what the grid shows.
        QStringList gesehen1, gesehen2, gesehenD[5], gesehenA, gesehenNP;
        for (int R = 1; R < A->Zeilenzahl(); ++R) {
            if (A->ZeileVersteckt(R))
                continue;
            // Every shown row is put into one of the two groups: anything but "1" lands in the
            // second, so a row without a group would turn up as a difference there.
            const QString fk = A->Zelle(R, esKen);
            (A->Zelle(R, esGrp) == "1" ? gesehen1 : gesehen2) << fk;
            // A deficit of one grade has its own mark; larger ones are written as 2X, 3X and 4X.
            const QString d = A->Zelle(R, esD);
            if (d == DefizitMarke)
                gesehenD[1] << fk;
            for (int n = 2; n <= 4; ++n)
                if (d == QString::number(n) + 'X')
                    gesehenD[n] << fk;
            if (!A->Zelle(R, esA).isEmpty())
                gesehenA << fk;
            if (!A->Zelle(R, esNP).isEmpty())
                gesehenNP << fk;
        }
        // Every check shows the subjects it counted (ESA once showed none).
        EXPECT_FALSE(gesehen1.isEmpty());
        EXPECT_FALSE(gesehen2.isEmpty());
        // Compares as sets. The lists are passed by value, so sorting and removing duplicates
        // leaves the originals as they are for the failure message.
        const auto gleich = [](QStringList a, QStringList b) {
            a.sort();
            b.sort();
            a.removeDuplicates();
            b.removeDuplicates();
            return a == b;
        };
        EXPECT_TRUE(gleich(gesehen1, fg1)) << gesehen1.join(',').toStdString() << " / " << fg1.join(',').toStdString();
        EXPECT_TRUE(gleich(gesehen2, fg2)) << gesehen2.join(',').toStdString() << " / " << fg2.join(',').toStdString();
        for (int n = 1; n <= 4; ++n)
            EXPECT_TRUE(gleich(gesehenD[n], defizite[n])) << n;
        EXPECT_TRUE(gleich(gesehenA, ausgleich));
        EXPECT_TRUE(gleich(gesehenNP, np.split(',', Qt::SkipEmptyParts)));
        // The deficit column is visible only during a check; going back to the result hides it
        // again.
        EXPECT_FALSE(A->SpalteVersteckt(esD));
        // The forecast panel keeps the last result during the check.
        EXPECT_EQ(A->PrognoseAnzeige(), "n.d.");
    }
    A->Action_ShowBerechnungsergebnis();
    EXPECT_TRUE(A->SpalteVersteckt(esD));
    // A calculation leaves the check view as well, without the user switching back.
    A->Action_PrognoseBerechnen();
    EXPECT_FALSE(A->InfoAnsicht());
}

TEST_F(tEinzelAnalyseTest, ZwischenspeicherUndStartnotenbild)
{
    OeffneZeile(1);
    const QString vorher = A->Zelle(GitterZeile("M"), esNo);
    Note("M", "6");
    A->Action_ZwischenstandSpeichern();
    // The scratch column shows level and grade together, "E,6" for a 6 at level E.
    EXPECT_EQ(A->Zelle(GitterZeile("M"), esZw), "E,6");
    Note("M", "1");
    // Brings back the 6 and overwrites the 1 typed in between.
    A->Action_ZwischenstandLaden();
    EXPECT_EQ(A->Zelle(GitterZeile("M"), esNo), "6");
    // The start picture: the grid as of the last copy from the grid.
    Note("M", "2");
    // M has gone through 6 (stored), 1 (typed), 6 (loaded) and 2 (typed) by now, and the start
    // picture puts the 6 back.
    A->Action_AnfangsNotenbildZeigen();
    EXPECT_EQ(A->Zelle(GitterZeile("M"), esNo), "6");
    // Guards the test data: had M been a 6 from the beginning, the checks above would prove
    // little.
    EXPECT_NE(vorher, "6");
}

TEST_F(tEinzelAnalyseTest, NachpruefungsvermerkAusNotenaenderungen)
{
    OeffneZeile(1);
    // Level G and grade 5 are set before the state is stored, the 4 only afterwards. The
    // difference between the two becomes the remark "PH(G):5>4".
    ASSERT_TRUE(A->ZelleEingeben(GitterZeile("PH"), esNiv, "G"));
    Note("PH", "5");
    // The remark names MSA, although EESA is the forecast assigned here.
    A->ManuellZuordnen(pEESA);
    A->Action_ZwischenstandSpeichern();
    Note("PH", "4");
    A->Action_Notenaenderungen2NPFaecher();
    EXPECT_EQ(A->Kommentar(), "Nachprüfungsmöglichkeiten auf MSA: PH(G):5>4");
    EXPECT_TRUE(A->KommentarModified());
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());

    // clang-format off
    struct Fall { const char* name; QList<std::pair<const char*, const char*>> Noten; const char* Meldung; };
    // The first case changes a subject that is excluded from a re-examination, the second changes
    // two subjects at once. Both must give an error and leave the comment empty.
    const Fall faelle[] = {
        {"D mit Niveau",    {{"D", "1"}},             "Eine Nachprüfung in den Fächern \"D\", \"E\" oder \"M\" ist nicht möglich!"},
        {"zwei Fächer",     {{"PH", "3"}, {"BI", "1"}}, "Eine Nachprüfung ist nur in einem Fach möglich!"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Opening the row again discards grades and comment of the case before.
        OeffneZeile(1);
        A->ManuellZuordnen(pEESA);
        A->Action_ZwischenstandSpeichern();
        for (const auto& [fk, note] : f.Noten)
            Note(fk, note);
        // Emptied just before the action, so the count of one refers to its message alone.
        Meldungen.Leeren();
        A->Action_Notenaenderungen2NPFaecher();
        ASSERT_EQ(Meldungen.Meldungen().size(), 1);
        EXPECT_EQ(Meldungen.Letzte().Anweisung, f.Meldung);
        EXPECT_EQ(Meldungen.Letzte().Icon, miFehler);
        EXPECT_TRUE(A->Kommentar().isEmpty());
    }
}

// Codes contain each other, MSA in MSAQ and ESA in EESA, so the longer one has to win: "ESA
// erreicht, kein EESA" gives EESA although ESA comes first. A line without a code leads to the
// legal basics. In the paragraph the first line has 34 characters, so its separator is at 34 and
// the second line begins at 35. Position 46 is the next separator and still belongs to the second
// line, while 47 starts the third. Positions outside the text are clamped to the first or last
// line.
TEST(EinzelAnalyseHilfe, ThemaAusDerErgebniszeile)
{
    // clang-format off
    const std::pair<const char*, const char*> faelle[] = {
        {"Prognose : MSA",               "MSA"},
        {"kein MSAQ",                    "MSAQ"},
        {"EESA erreicht",                "EESA"},
        {"ESA erreicht, kein EESA",      "EESA"},
        {"Datum: 14.03.2025",            "RechtlicheGrundlagen"},
        {"",                             "RechtlicheGrundlagen"},
    };
    // clang-format on
    for (const auto& [zeile, thema] : faelle)
        EXPECT_EQ(tEinzelAnalyse::HilfethemaFuer(zeile), thema) << zeile;
    // F1 takes the line under the cursor, not the whole paragraph of lines.
    const QString absatz = QStringLiteral("Abschluss: ESA gem. KLW-SI §40 (3)") + QChar::LineSeparator +
                           QStringLiteral("Prüfe EESA:") + QChar::LineSeparator + QStringLiteral("kein MSA");
    // clang-format off
    const std::pair<int, const char*> positionen[] = {
        {0, "Abschluss: ESA gem. KLW-SI §40 (3)"}, {12, "Abschluss: ESA gem. KLW-SI §40 (3)"},
        {35, "Prüfe EESA:"}, {46, "Prüfe EESA:"}, {47, "kein MSA"}, {500, "kein MSA"}, {-3, "Abschluss: ESA gem. KLW-SI §40 (3)"},
    };
    // clang-format on
    for (const auto& [position, zeile] : positionen)
        EXPECT_EQ(tEinzelAnalyse::ZeileBeiPosition(absatz, position), QString::fromUtf8(zeile)) << position;
    // Position 5 lies in the first line, which contains only ESA. Searching the whole paragraph
    // would have found the EESA of the second line.
    EXPECT_EQ(tEinzelAnalyse::HilfethemaFuer(tEinzelAnalyse::ZeileBeiPosition(absatz, 5)), "ESA");
    EXPECT_EQ(tEinzelAnalyse::ZeileBeiPosition(QString(), 0), QString());
    // The link KLWVer is translated to a topic with another name, whereas MSA is passed on
    // unchanged.
    EXPECT_EQ(tEinzelAnalyse::HilfethemaDesLinks("KLWVer"), "Vierte_Verordnung_KLW-S1");
    EXPECT_EQ(tEinzelAnalyse::HilfethemaDesLinks("MSA"), "MSA");
}

// Blank result lines are left out, and one holding only a line break counts as blank. With result
// lines present, an empty line separates them from the comment; without them the title starts with
// the comment heading. If both parts are empty the title is empty too.
TEST(EinzelAnalyseDruck, TitelAusErgebnisUndKommentar)
{
    EXPECT_EQ(tEinzelAnalyse::DruckTitel({"Name : Meier", "", "Prognose : MSA"}, "gut"),
              "Name : Meier\r\nPrognose : MSA\r\n\r\nKommentar:\rgut\r\r");
    EXPECT_EQ(tEinzelAnalyse::DruckTitel({"", "\r\n"}, "gut"), "Kommentar:\rgut\r\r");
    EXPECT_EQ(tEinzelAnalyse::DruckTitel({}, ""), "");
}

// ESA of a class 10 is decided by the promotion alone, before any subject
// group is formed: its rule check still shows the groups with their grades.
TEST_F(tEinzelAnalyseTest, RegelpruefungESAAlsErsteZeigtDieGruppen)
{
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version);
        OeffneZeile(1);
        // The action toggles between the versions, so it may run only when the wanted one is not
        // on display yet.
        if (A->AngezeigteVersion() != version)
            A->Action_KLWSIEAWechsel();
        A->RegelPruefung(pESA);
        // Proves that the promotion really decided the result. Otherwise the group checks below
        // would say nothing about this path.
        ASSERT_TRUE(A->ErgebnisText().contains("wegen Versetzung in die 10. Klasse"));
        QStringList sichtbar;
        // Collects the shown rows as "subject:group", so "D:1" means that D is visible and belongs
        // to group 1.
        for (int R = 1; R < A->Zeilenzahl(); ++R)
            if (!A->ZeileVersteckt(R))
                sichtbar << A->Zelle(R, esKen) + ':' + A->Zelle(R, esGrp);
        EXPECT_TRUE(sichtbar.contains("D:1")) << sichtbar.join(' ').toStdString();
        EXPECT_TRUE(sichtbar.contains("M:1")) << sichtbar.join(' ').toStdString();
        // More than five rows must be visible, so showing just a few main subjects is not enough.
        EXPECT_GT(sichtbar.size(), 5) << sichtbar.join(' ').toStdString();
    }
}
