/*
 * Tests changes made to many students at once: NSAAusfuehren takes a tNSAEingabe, walks the marked
 * rows of the class table and copies or clears columns. Log lines and progress steps are caught by
 * tNSAProtokoll, messages by the scripted presenter, and opening the search just raises a counter.
 * A typical test loads a demo class, marks rows, runs the command and compares the log, the cells
 * and the change marks. The return value is the number of changes, or -1 when the run is refused.
 */
#include "DemoKlasseFixture.h"

#include "app/messages/Gruppenprozess.h"
#include "classview/NSALogik.h"
#include "classview/SammelAenderungen.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

namespace {

class tNSAProtokoll : public tNSAAnzeige
{
public:
    void LogNotenAenderung(const QString& Item) override { Log << Item; }
    void StartProgress(int M) override { Fortschritt << QStringLiteral("Start %1").arg(M); }
    void AdvanceProgress() override { Fortschritt << QStringLiteral("+"); }
    void StopProgress() override { Fortschritt << QStringLiteral("Stopp"); }
    QStringList Log;
    QStringList Fortschritt;
};

class SammelAenderungen : public tDemoKlasseFixture
{
protected:
    int Ausfuehren(const tNSAEingabe& Eingabe)
    {
        // Clears the log but not Fortschritt; a test that runs more than once and looks at the
        // progress has to empty that list itself.
        Protokoll.Log.clear();
        return NSAAusfuehren(Eingabe, *T, Protokoll, [this] { ++SuchenGeoeffnet; });
    }
    static tNSAEingabe Version(QStringList Posten, bool Ueberschreiben, bool NurMitQuelle)
    {
        tNSAEingabe E;
        E.Bereich = tNSABereich::KLW05nach20;
        E.GewaehltePosten = std::move(Posten);
        E.Ueberschreiben = Ueberschreiben;
        E.NurMitQuelle = NurMitQuelle;
        return E;
    }

    tSkriptPresenter Meldungen;
    tNSAProtokoll Protokoll;
    int SuchenGeoeffnet = 0;
};

} // namespace

// The move of a demo class to KLW-SI 20: "AT -> TC" over three marked
// students, the third without an AT grade but with a TC grade of its own.
TEST_F(SammelAenderungen, KLW05nach20UeberDieMarkiertenZeilen)
{
    LadeDemoKlasse("klasse-10a");
    struct tFall
    {
        bool NurMitQuelle;
        QString TCDerDritten;
    };
    for (const tFall& Fall : {tFall{true, "2"}, tFall{false, ""}}) {
        SCOPED_TRACE(Fall.NurMitQuelle);
        // Loaded anew, since the first round has already changed TC and set change marks. Round
        // one needs a source and copies two grades; round two lets the empty AT of row 3 overwrite
        // its 2 and counts three.
        LadeDemoKlasse("klasse-10a");
        Setze(3, "AT", "");
        Setze(3, "TC", "2");
        Markiere({1, 2, 3});

        EXPECT_EQ(Ausfuehren(Version({"AT -> TC"}, true, Fall.NurMitQuelle)), Fall.NurMitQuelle ? 2 : 3);

        // A marked student gets a name line even when nothing is copied, as for the third one in
        // round one. A separator and the total close the log.
        QStringList Erwartet{"Albrecht, Amelie:", "  - kopiere: AT(2) -> TC",
                             "Bauer, Paul:", "  - kopiere: AT(3) -> TC", "Baumann, Lara:"};
        if (!Fall.NurMitQuelle)
            Erwartet << "  - kopiere: AT() -> TC";
        Erwartet << "====================="
                 << QStringLiteral("Anzahl der Kopiervorgänge: %1").arg(Fall.NurMitQuelle ? 2 : 3);
        EXPECT_EQ(Protokoll.Log.join('|').toStdString(), Erwartet.join('|').toStdString());
        EXPECT_EQ(Zelle(1, "TC"), "2");
        EXPECT_EQ(Zelle(2, "TC"), "3");
        EXPECT_EQ(Zelle(3, "TC"), Fall.TCDerDritten);
        EXPECT_EQ(Zelle(4, "TC"), "-"); // not marked
        EXPECT_EQ(Zelle(1, "Ä"), "X");
        // The change mark follows the real change, not the marking of the row: in round one row 3
        // was visited but left alone.
        EXPECT_EQ(Zelle(3, "Ä"), Fall.NurMitQuelle ? "" : "X");
        EXPECT_EQ(Zelle(4, "Ä"), "");
        EXPECT_EQ(Protokoll.Fortschritt.first(), "Start 3");
        EXPECT_EQ(Protokoll.Fortschritt.last(), "Stopp");
        EXPECT_TRUE(T->HatUngesicherteAenderungen());
        Protokoll.Fortschritt.clear();
    }
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
    EXPECT_FALSE(GruppenprozessLaeuft());
}

// The copy rule of the two options, one cell each, on a plain table.
TEST_F(SammelAenderungen, KopierregelDerOptionen)
{
    // clang-format off
    struct tFall { const char* Name; QString AT; QString TC; bool Ueberschreiben; bool NurMitQuelle; QString Danach; QStringList Log; };
    // Ueberschreiben decides whether a filled target may change, and NurMitQuelle whether an empty
    // source may clear it. A dash is copied like a grade, 3+ is refused and leaves TC as it was,
    // and equal values produce neither a log line nor a change mark.
    const tFall Faelle[] = {
        {"leeres Ziel",                "3", "",  false, false, "3", {"  - kopiere: AT(3) -> TC"}},
        {"Ziel bleibt",                "3", "2", false, false, "2", {}},
        {"Ziel überschrieben",         "3", "2", true,  false, "3", {"  - kopiere: AT(3) -> TC"}},
        {"leere Quelle leert",         "",  "2", true,  false, "",  {"  - kopiere: AT() -> TC"}},
        {"leere Quelle, nur mit Quelle","", "2", true,  true,  "2", {}},
        {"nicht unterrichtet",         "-", "3", true,  false, "-", {"  - kopiere: AT(-) -> TC"}},
        {"Tendenz ungültig",           "3+","",  false, false, "",  {"  - übersprungen: TC (ungültiger Wert '3+': erlaubte Eingaben: \"1\" .. \"6\" mit Tendenzen, oder Löschen)"}},
        {"gleich",                     "4", "4", true,  false, "4", {}},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        DateiTabelle(1);
        Setze(1, "Name", "Kunz");
        Setze(1, "Vorname", "Eva");
        Setze(1, "AT", F.AT);
        Setze(1, "TC", F.TC);
        T->SetzeMarke(1, tMarke::An);
        // The two extra items, one from XY and one that copies AT onto itself, must add nothing to
        // the log.
        Ausfuehren(Version({"AT -> TC", "XY -> TC", "AT -> AT"}, F.Ueberschreiben, F.NurMitQuelle));
        EXPECT_EQ(Zelle(1, "TC"), F.Danach);
        // Cuts off the name line in front and the separator and total at the end: a log of four
        // lines leaves one, a log of three leaves none.
        EXPECT_EQ(Protokoll.Log.mid(1, Protokoll.Log.size() - 3).join('|').toStdString(),
                  F.Log.join('|').toStdString());
        EXPECT_EQ(Zelle(1, "Ä"), F.Danach == F.TC ? "" : "X");
    }
}

TEST_F(SammelAenderungen, SpaltenKopierenUndLoeschen)
{
    LadeDemoKlasse("klasse-10a");
    Markiere({5, 6});
    tNSAEingabe Loeschen;
    Loeschen.Bereich = tNSABereich::Loeschen;
    Loeschen.LoeschSpalten = QStringList{"BI-Note", "KU-Note", "GIBTS-Note"};
    // The list text is made from the input alone, so GIBTS-Note still appears in it. The run skips
    // this column without a log line, and two students times two columns give four deletions.
    EXPECT_EQ(NSAAenderungsListe(Loeschen), "BI-Note,KU-Note,GIBTS-Note,");
    EXPECT_EQ(Ausfuehren(Loeschen), 4);
    EXPECT_EQ(Protokoll.Log,
              QStringList({"Busch, Ben:", "  - gelöscht: BI-Note (4)", "  - gelöscht: KU-Note (4)",
                           "Friedrich, Johanna:", "  - gelöscht: BI-Note (2)", "  - gelöscht: KU-Note (3)",
                           "=====================", "Anzahl der Löschvorgänge : 4"}));
    EXPECT_EQ(Zelle(5, "BI"), "");
    EXPECT_EQ(Zelle(6, "KU"), "");
    EXPECT_EQ(Zelle(7, "BI"), "2");

    // Forecasts go where a forecast is valid, and nowhere else; the row key never.
    Setze(5, "P05", "MSA");
    tNSAEingabe Kopieren;
    Kopieren.Bereich = tNSABereich::Kopieren;
    Kopieren.Ueberschreiben = true;
    // clang-format off
    struct tFall { QString Ziel; QStringList Log; };
    // The value MSA is checked against the target cell: it fits Ref/05, is refused as a grade, and
    // does not reach ID, whose column is protected whatever the value.
    const tFall Faelle[] = {
        {"Ref/05",  {"  - kopiere: Prognose/05(MSA) -> Ref/05"}},
        {"BI-Note", {"  - übersprungen: BI-Note (ungültiger Wert 'MSA': erlaubte Eingaben: \"1\" .. \"6\" mit Tendenzen, oder Löschen)"}},
        {"ID",      {"  - übersprungen: ID (Spalte ist geschützt)"}},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Ziel.toStdString());
        Kopieren.Quelle = " Prognose/05 ";
        Kopieren.Ziel = F.Ziel;
        Ausfuehren(Kopieren);
        // Rows 5 and 6 are both still marked, so the log goes on with the second student; just the
        // lines that follow the first name are compared.
        EXPECT_EQ(Protokoll.Log.mid(1, F.Log.size()).join('|').toStdString(), F.Log.join('|').toStdString());
    }
    EXPECT_EQ(Zelle(5, "R05"), "MSA");
    EXPECT_EQ(Zelle(5, "ID"), "5");
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
}

TEST_F(SammelAenderungen, AenderungsListeUndParameter)
{
    // clang-format off
    struct tFall { QString Quelle; QString Ziel; QString Liste; };
    // A target of blanks counts as missing. Grades and levels do not mix, but a forecast may be
    // paired with D-Niv: whether a single value fits is decided cell by cell while copying, as in
    // the test above.
    const tFall Faelle[] = {
        {"",            "E-Note", "Fehler: Quelle nicht angegeben!"},
        {"D-Note",      "  ",     "Fehler: Ziel nicht angegeben!"},
        {"D-Note",      "E-Niv",  "Fehler: Spalten sind nicht zueinander kompatibel!"},
        {"D-Niv",       "E-Note", "Fehler: Spalten sind nicht zueinander kompatibel!"},
        {"WPU-Fach",    "BI-Note","Fehler: Spalten sind nicht zueinander kompatibel!"},
        {"D-Note",      "E-Note", "Q=D-Note;Z=E-Note;"},
        {"Prognose/05", "D-Niv",  "Q=Prognose/05;Z=D-Niv;"},
    };
    // clang-format on
    tNSAEingabe E;
    E.Bereich = tNSABereich::Kopieren;
    for (const tFall& F : Faelle) {
        E.Quelle = F.Quelle;
        E.Ziel = F.Ziel;
        EXPECT_EQ(NSAAenderungsListe(E), F.Liste) << F.Quelle.toStdString() << " " << F.Ziel.toStdString();
    }
    E = Version({"AT -> TC", "PK -> WP"}, false, true);
    EXPECT_EQ(NSAAenderungsListe(E), "AT -> TC;PK -> WP;");
    // The first character stands for Ueberschreiben and the second for NurMitQuelle, X for on and
    // _ for off.
    EXPECT_EQ(NSAParameterText(E), "_X");
    E.Ueberschreiben = true;
    E.NurMitQuelle = false;
    EXPECT_EQ(NSAParameterText(E), "X_");
    EXPECT_EQ(NSAVersionsgruppe(tNSABereich::KLW20nach05).Posten,
              QStringList({"TC -> AT", "HW -> AH", "WL -> AW", "WP -> PK"}));
}

// Every refusal says why in a message and changes nothing.
TEST_F(SammelAenderungen, MeldungenStattAenderungen)
{
    const QString Hinweis = "Sie müssen einen der Bereiche:\r - KLW05 -> KLW20\r - KLW20 -> KLW5\r - Spalten "
                            "kopieren\r - Suchen und Ersetzen\r - Spalten löschen\ranklicken, damit eine "
                            "Sammeländerung durchgeführt werden kann!";
    // clang-format off
    struct tFall { const char* Name; bool Leer; bool Markiert; tNSAEingabe Eingabe; QString Meldung; quint8 Icon; };
    tNSAEingabe Loeschliste;
    Loeschliste.Bereich = tNSABereich::Loeschen;
    // The case with the emptied class marks nobody either, yet the message must be about the empty
    // list, so that check comes before the one for marked students.
    const tFall Faelle[] = {
        {"kein Bereich",       false, true,  tNSAEingabe{},                       Hinweis,                               miInformation},
        {"kein Fachersatz",    false, true,  Version({}, true, false),            "Fehler: Fachersatz nicht angegeben!", miFehler},
        {"leere Löschliste",   false, true,  Loeschliste,                       "Fehler: Änderungsliste ist leer",     miFehler},
        {"leere Klasse",       true,  false, Version({"AT -> TC"}, true, false),  "Klassenliste ist leer",               miInformation},
        {"niemand markiert",   false, false, Version({"AT -> TC"}, true, false),  "Kein Schüler markiert!",              miInformation},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        Meldungen.Leeren();
        LadeDemoKlasse("klasse-10a");
        if (F.Leer)
            T->KlasseLeeren();
        if (F.Markiert)
            MarkiereAlle();
        EXPECT_EQ(Ausfuehren(F.Eingabe), -1);
        ASSERT_EQ(Meldungen.Meldungen().size(), 1);
        EXPECT_EQ(Meldungen.Letzte().Anweisung, F.Meldung);
        EXPECT_EQ(Meldungen.Letzte().Icon, F.Icon);
        EXPECT_TRUE(Protokoll.Log.isEmpty());
        EXPECT_FALSE(T->HatUngesicherteAenderungen());
    }

    // While another group command walks the rows, nothing starts.
    Meldungen.Leeren();
    LadeDemoKlasse("klasse-10a");
    MarkiereAlle();
    {
        // Lives until the closing brace and marks a group command as running for that time; input
        // and marks are valid, so this object alone causes the -1.
        const tGruppenprozess Anderer;
        EXPECT_EQ(Ausfuehren(Version({"AT -> TC"}, true, false)), -1);
    }
    EXPECT_TRUE(Protokoll.Log.isEmpty());
    // Row 1 has a 2 in AT, so a run would have changed this dash to 2.
    EXPECT_EQ(Zelle(1, "TC"), "-");

    tNSAEingabe Suchen;
    Suchen.Bereich = tNSABereich::SuchenErsetzen;
    Ausfuehren(Suchen);
    EXPECT_EQ(SuchenGeoeffnet, 1);
    // Messages were last cleared before the blocked run, so this covers both calls: the blocked
    // start is refused without a message, and the search merely calls its callback.
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
}

TEST_F(SammelAenderungen, SpaltenangebotUndEintraege)
{
    LadeDemoKlasse("klasse-10a");
    const QStringList Angebot = NSASpaltenangebot(*T);
    EXPECT_EQ(Angebot.first(), "D-Niv");
    EXPECT_TRUE(Angebot.contains("Prognose/05"));
    for (const char* Geschuetzt : {"ID", "Name", "Vorname", "PE/05", "PE/20", "Ä"})
        EXPECT_FALSE(Angebot.contains(QString::fromUtf8(Geschuetzt))) << Geschuetzt;
    EXPECT_FALSE(Angebot.contains("D-Note//FI=1;"));

    // The entry is compared without regard to case and rewritten in the spelling of the offer; a
    // mere beginning such as BI is refused with a message, while a cleared entry passes.
    QString Text = "bi-NOTE";
    EXPECT_TRUE(NSASpaltenEintragPruefen(Text, Angebot));
    EXPECT_EQ(Text, "BI-Note");
    Text.clear();
    EXPECT_TRUE(NSASpaltenEintragPruefen(Text, Angebot));
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
    Text = "BI";
    EXPECT_FALSE(NSASpaltenEintragPruefen(Text, Angebot));
    ASSERT_EQ(Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(Meldungen.Letzte().Anweisung, "Ungültiger Eintrag für den Spaltenwert!");

    DateiTabelle(1);
    // Cut to one student row and seven columns, the table has nothing left to offer.
    T->SetzeGroesse(2, 7);
    EXPECT_TRUE(NSASpaltenangebot(*T).isEmpty());
}
