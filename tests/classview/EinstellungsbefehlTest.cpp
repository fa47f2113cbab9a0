/*
 * Runs the settings command against a scripted dialog and a temporary settings folder, and checks
 * what it writes, applies and asks. The callbacks in A just note their names in Schritte, so the
 * order of the steps can be compared as a list. Dialog and command work on the same Dat: what
 * Aendern changes there is what the command then saves and applies.
 */
#include "classview/Einstellungsbefehl.h"

#include "app/messages/Gruppenprozess.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/QZ4Dat.h"
#include "classview/FensterDienste.h"
#include "engine/PrognoseBerechnung.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The settings dialog as the window services run it: it changes the record
// as the user would and reports how it ended.
struct tEinstellungsDialog : tFehlendeFensterDienste
{
    // A reference to the record that the command also receives; a copy would hide the dialog's
    // changes from it.
    tQZ4Dat& Dat;
    // May stay empty: the dialog is then confirmed without a change.
    std::function<void(tProgParameter&)> Aendern;
    bool Bestaetigt = true;
    bool Gewechselt = false;
    int Geoeffnet = 0;
    explicit tEinstellungsDialog(tQZ4Dat& D) : Dat(D) {}
    bool Einstellungen() override
    {
        // Counted before the outcome is looked at, so a cancelled dialog counts as opened too.
        ++Geoeffnet;
        if (Bestaetigt && Aendern)
            Aendern(Dat.Parameter);
        return Bestaetigt;
    }
    bool DesignGewechselt() override { return Gewechselt; }
};

class Einstellungsbefehl : public ::testing::Test
{
protected:
    // The folder and the paths must be ready before the store is built from them, which is why
    // Speicher is an optional filled here and not a plain member.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(Ordner.path()).mkpath("ini"));
        Pfade.Schulpath = Ordner.filePath("");
        Pfade.IniPath = Ordner.filePath("ini/");
        Speicher.emplace(Pfade);
        // The login name becomes part of the user file's name: "mueller" gives "mueller_QZ4.INI",
        // the name Benutzerdatei() looks for.
        Dat.BenutzerDaten.B_LoginName = "mueller";
        A.FormularMerken = [this] { Schritte << "FormularMerken"; };
        A.Anwenden = [this] { Schritte << "Anwenden"; };
        // Returns whether the program may go on to stop. The member is read at the time of the
        // call, so a test can change it between two runs.
        A.AenderungenSpeichernAbfrage = [this] {
            Schritte << "Speicherfrage";
            return SpeicherfrageWeiter;
        };
        A.Stoppen = [this] { Schritte << "Stoppen"; };
    }
    tEinstellungsErgebnis Ausfuehren() { return Action_ParameterIO(Dat, Dialog, &*Speicher, PB, A); }
    QString Benutzerdatei() const { return Ordner.filePath("ini/mueller_QZ4.INI"); }

    QTemporaryDir Ordner;
    tEinstellungsPfade Pfade;
    std::optional<tEinstellungsSpeicher> Speicher;
    tQZ4Dat Dat;
    tPrognoseBerechnung PB;
    // Has to stand below Dat, because members are initialised in the order of their declaration
    // and the dialog keeps a reference to it.
    tEinstellungsDialog Dialog{Dat};
    tEinstellungsAnbindung A;
    QStringList Schritte;
    bool SpeicherfrageWeiter = true;
    // Not handed to the command, yet the command's messages arrive here.
    tSkriptPresenter Meldungen;
};

} // namespace

// Cancelled, or refused during a group command: nothing is written or applied.
TEST_F(Einstellungsbefehl, OhneBestaetigungBleibtAlles)
{
    Dialog.Bestaetigt = false;
    EXPECT_EQ(Ausfuehren(), tEinstellungsErgebnis::Abgebrochen);
    EXPECT_EQ(Dialog.Geoeffnet, 1);
    {
        // The group command lasts until the closing brace. The dialog would be confirmed this
        // time, so the refusal can only come from the group command.
        const tGruppenprozess gruppe;
        Dialog.Bestaetigt = true;
        EXPECT_EQ(Ausfuehren(), tEinstellungsErgebnis::Abgebrochen);
    }
    // Still 1 from the first run: the refusal comes before the dialog is opened.
    EXPECT_EQ(Dialog.Geoeffnet, 1);
    EXPECT_TRUE(Schritte.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Benutzerdatei()));
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
}

// Confirmed: the window's geometry goes into the user file with the new
// settings, the calculator takes new subject rules, the window follows.
TEST_F(Einstellungsbefehl, BestaetigtWirdGeschriebenUndAngewendet)
{
    Dialog.Aendern = [](tProgParameter& P) {
        P.FachErsetzungen = ";WPU=IF;";
        P.Allgemein.FontSizeEF = 14;
    };
    EXPECT_EQ(Ausfuehren(), tEinstellungsErgebnis::Uebernommen);
    // The geometry is noted before the settings are applied. The exact list also shows that an
    // unchanged design brings neither save question nor stop.
    EXPECT_EQ(Schritte, QStringList({"FormularMerken", "Anwenden"}));
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
    EXPECT_EQ(PB.Fachersetzungen(), ";WPU=IF;");
    EXPECT_TRUE(QFileInfo::exists(Ordner.filePath("ini/G_QZ4.INI")));
    // A fresh record with the same login, so the 14 can only come from the file and not from Dat.
    tQZ4Dat gelesen;
    gelesen.BenutzerDaten.B_LoginName = "mueller";
    Speicher->LiesBenutzerParameter(gelesen);
    EXPECT_EQ(gelesen.Parameter.Allgemein.FontSizeEF, 14);
}

// A new visual style offers the stop; only Yes and a save question that lets
// go stop the program, and the question is asked once, before the stop.
TEST_F(Einstellungsbefehl, NeuesDesignBietetDenStoppAn)
{
    const QString frage = "Damit die Design-Änderungen vollständig wirksam werden, muss das Programm gestoppt und "
                          "wieder neu gestartet werden.\rProgramm jetzt stoppen?";
    // clang-format off
    struct Fall { const char* Name; bool Gemeldet; int NeuesDesign; int Antwort; bool Weiter; QStringList Danach; tEinstellungsErgebnis Ergebnis; };
    // The question appears if the dialog reports a switch or if the index differs: index 0 again
    // but reported counts, and so does index 2 unreported. If the save question is cancelled, the
    // result is Uebernommen, as the settings have been applied by then.
    const Fall faelle[] = {
        {"Ja",                         true,  1, MeldungsErgebnis::Ja,        true,  {"Speicherfrage", "Stoppen"}, tEinstellungsErgebnis::Gestoppt},
        {"Ja, Speicherfrage abgebrochen", true, 1, MeldungsErgebnis::Ja,     false, {"Speicherfrage"},            tEinstellungsErgebnis::Uebernommen},
        {"Nein",                       true,  1, MeldungsErgebnis::Nein,      true,  {},                           tEinstellungsErgebnis::Uebernommen},
        {"Abbrechen",                  true,  1, MeldungsErgebnis::Abbrechen, true,  {},                           tEinstellungsErgebnis::Uebernommen},
        {"gewechselt und zurück",      true,  0, MeldungsErgebnis::Ja,        true,  {"Speicherfrage", "Stoppen"}, tEinstellungsErgebnis::Gestoppt},
        {"anderer Index, ungemeldet",  false, 2, MeldungsErgebnis::Ja,        true,  {"Speicherfrage", "Stoppen"}, tEinstellungsErgebnis::Gestoppt},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        // The previous case left its own index in Dat; each comparison has to start from 0.
        Dat.Parameter.Allgemein.Design = 0;
        Dialog.Gewechselt = f.Gemeldet;
        const int design = f.NeuesDesign;
        Dialog.Aendern = [design](tProgParameter& P) { P.Allgemein.Design = design; };
        SpeicherfrageWeiter = f.Weiter;
        Schritte.clear();
        Meldungen.Leeren();
        Meldungen.Antworte(f.Antwort);

        EXPECT_EQ(Ausfuehren(), f.Ergebnis);

        ASSERT_EQ(Meldungen.Meldungen().size(), 1);
        EXPECT_EQ(Meldungen.Letzte().Anweisung, frage);
        EXPECT_EQ(Meldungen.Letzte().Icon, miInformation);
        EXPECT_EQ(Meldungen.Letzte().Buttons, MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen);
        // Both steps come first whatever the answer is, so the new settings are in force before
        // the stop is even offered.
        EXPECT_EQ(Schritte, QStringList({"FormularMerken", "Anwenden"}) + f.Danach);
    }
}
