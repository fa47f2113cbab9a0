/*
 * Drives the settings dialog's logic without a window. A tDialog turns a tProgParameter into
 * eingaben, the values the controls would hold; a test edits these, lets Schliessen decide between
 * saving and dropping, and hands that decision to Abschliessen, which writes to the caller's own
 * tProgParameter. ParameterGeaendert compares eingaben with the logic's working copy and so
 * settles whether a cancel has to ask. Questions and file choices are answered by scripted
 * objects, whose answers have to be queued before the call that asks.
 */
#include "ancillary/EinstellungsDialog.h"

#include "TestEinstellungsHost.h"
#include "ancillary/EinstellungsHost.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "engine/PrognoseBerechnung.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The settings dialog's logic with a host stand-in: what the controls hold
// as one value, what counts as a change, what reaches the caller.

namespace {

// One opened dialog with everything it depends on. The parameter member keeps the settings as they
// were at the start, so tests can copy it as the caller's target and compare against it
// afterwards.
struct tDialog
{
    explicit tDialog(const tProgParameter& P = {}) : parameter(P), logik(P, pb, host, false)
    {
        eingaben = logik.Parameter2EditControls();
    }
    // Returns a reference into eingaben, so assigning to Varnik edits the dialog's input itself. A
    // key without a row throws, which fails the test at once instead of editing nothing.
    tFachersetzungsZeile& Zeile(const char* K)
    {
        for (tFachersetzungsZeile& z : eingaben.FachErsetzungen)
            if (z.QZ4 == QLatin1String(K))
                return z;
        throw std::runtime_error(K);
    }
    tProgParameter parameter;
    tPrognoseBerechnung pb;
    tTestEinstellungsHost host;
    // Declared after pb and host because members are built in this order and the constructor
    // passes both to logik.
    tEinstellungsDialog logik;
    tEinstellungsEingaben eingaben;
};

} // namespace

// A key has to match from one semicolon to the equals sign. Looking for a bare "E=" in ";GE=X;"
// would hit inside GE and give X, where the first row expects nothing. A missing key and an entry
// without a value both give an empty string.
TEST(EinstellungsDialog, FachersetzungenWerdenNachGanzenEintraegenGefunden)
{
    // clang-format off
    const struct { const char* Text; const char* K; const char* Erwartet; } faelle[] = {
        {";GE=X;",          "E",   ""},
        {";GE=X;",          "GE",  "X"},
        {";E=Y;GE=X;",      "E",   "Y"},
        {";E=Y;GE=X;",      "GE",  "X"},
        {";WPU=IF;WP=KU;",  "WP",  "KU"},
        {";WPU=IF;WP=KU;",  "WPU", "IF"},
        {";E=;",            "E",   ""},
        {";WPU=Inf ormatik;", "WPU", "Inf ormatik"},
        {";wpu=IF;",        "WPU", ""},   // case-sensitive, as the calculator compares
        {"",                "E",   ""},
    };
    // clang-format on
    for (const auto& f : faelle)
        EXPECT_EQ(Fachersetzung(QString::fromUtf8(f.Text), QString::fromLatin1(f.K)), QString::fromUtf8(f.Erwartet))
            << f.Text << " " << f.K;

    // Shown and saved without an edit, ";GE=X;" stays what it was.
    tProgParameter p;
    p.FachErsetzungen = QStringLiteral(";GE=X;");
    tDialog d(p);
    // If row E had picked up the X of GE, the comparison below would report a change nobody made,
    // and the text would gain an entry for E. Rows left empty add nothing to the text.
    EXPECT_EQ(d.Zeile("E").Varnik, QString());
    EXPECT_FALSE(ParameterGeaendert(d.eingaben, d.logik.Parameter()));
    EXPECT_EQ(FachersetzungenText(d.eingaben.FachErsetzungen), QStringLiteral(";GE=X;"));
}

// Starts from settings without substitutions, so the expected text is made by the one edited row:
// key and value framed by a semicolon on both sides, the form the whole-entry lookup relies on.
TEST(EinstellungsDialog, EineErsetzungFuerWPUAlleinGibtIhrenEintrag)
{
    tDialog d;
    d.Zeile("WPU").Varnik = QStringLiteral("X");
    EXPECT_TRUE(ParameterGeaendert(d.eingaben, d.logik.Parameter()));
    tProgParameter ziel = d.parameter;
    bool design = false, offen = true;
    // With true the user has chosen to save; the result has to be true as well before Abschliessen
    // may be told to write.
    ASSERT_TRUE(d.logik.Schliessen(true, d.eingaben));
    d.logik.Abschliessen(true, d.eingaben, ziel, design, offen);
    EXPECT_EQ(ziel.FachErsetzungen, QStringLiteral(";WPU=X;"));
}

// Department edits are left out of the change comparison, so a cancel drops them without a
// question.
TEST(EinstellungsDialog, NurAbteilungenGeaendertUndAbbrechenFragtNichtsUndBehaeltNichts)
{
    tSkriptPresenter meldungen;
    tDialog d;
    ASSERT_EQ(d.eingaben.Abteilungen.size(), 2);
    // Saved, these two edits would give "1;" in IgnoALs and "11=meier;" in PMALs; the comparison
    // of ziel with the starting settings shows that neither got through.
    d.eingaben.Abteilungen[0].NichtBeruecksichtigt = true;
    d.eingaben.Abteilungen[1].QZ4AL = QStringLiteral("meier");
    EXPECT_FALSE(d.logik.Schliessen(false, d.eingaben));
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    tProgParameter ziel = d.parameter;
    bool design = false, offen = false;
    // The result tells whether a style shown for trial has to be set back. No style was chosen
    // here, so it is false.
    EXPECT_FALSE(d.logik.Abschliessen(false, d.eingaben, ziel, design, offen));
    EXPECT_EQ(ziel, d.parameter);
    // The dialog opened the database and closes it again.
    EXPECT_EQ(d.host.Geoeffnet, 1);
    EXPECT_EQ(d.host.Geschlossen, 1);
    EXPECT_FALSE(offen);
}

// Cancelling with a counted change asks first, and the answer replaces the cancel: Yes turns it
// into a save, No keeps the old colour.
TEST(EinstellungsDialog, FarbeGeaendertUndAbbrechenFragtJaSpeichert)
{
    for (const int antwort : {MeldungsErgebnis::Ja, MeldungsErgebnis::Nein}) {
        // A new presenter for each answer, so the count of one message below covers this round
        // alone.
        tSkriptPresenter meldungen;
        meldungen.Antworte(antwort);
        tDialog d;
        d.eingaben.FarbWerte.HFFarbe = 0x0000ff;
        const bool speichern = d.logik.Schliessen(false, d.eingaben);
        ASSERT_EQ(meldungen.Meldungen().size(), 1);
        EXPECT_EQ(meldungen.Letzte().Anweisung, QStringLiteral("Parameter wurden geändert - Daten speichern?"));
        EXPECT_EQ(meldungen.Letzte().Icon, miWarnung);
        EXPECT_EQ(meldungen.Letzte().Buttons, MeldungsButton::Ja | MeldungsButton::Nein);
        EXPECT_EQ(speichern, antwort == MeldungsErgebnis::Ja);
        tProgParameter ziel = d.parameter;
        bool design = false, offen = false;
        // The answer travels on as the first argument; Abschliessen takes the decision from there
        // and not from the button that closed the dialog.
        d.logik.Abschliessen(speichern, d.eingaben, ziel, design, offen);
        EXPECT_EQ(ziel.FarbWerte.HFFarbe, antwort == MeldungsErgebnis::Ja ? 0x0000ff : d.parameter.FarbWerte.HFFarbe);
    }
}

// Department settings are written when the host grants administrator rights; otherwise the save
// goes through without them and both texts stay as they were, here empty.
TEST(EinstellungsDialog, AbteilungenNurMitDemRechtBeimSpeichern)
{
    for (const bool admin : {true, false}) {
        tDialog d;
        d.eingaben.Abteilungen[0].NichtBeruecksichtigt = true;
        d.eingaben.Abteilungen[1].QZ4AL = QStringLiteral("meier");
        // Set after the dialog was built and edited, so the right has to be looked up at saving
        // time. A value remembered from opening would be true in both rounds.
        d.host.Admin = admin;
        tProgParameter ziel = d.parameter;
        bool design = false, offen = false;
        d.logik.Abschliessen(true, d.eingaben, ziel, design, offen);
        // The first row has id 1 and the second id 11. Ignored departments are listed as "id;", a
        // QZ4AL entry as "id=name;", and rows without a setting are left out.
        EXPECT_EQ(ziel.IgnoALs, admin ? QStringLiteral("1;") : QString()) << admin;
        EXPECT_EQ(ziel.PMALs, admin ? QStringLiteral("11=meier;") : QString()) << admin;
    }
    // Read back as whole items: "1" is not in "11;" nor "11=x;".
    tAbteilungen abteilungen;
    abteilungen[1].ID = 1;
    abteilungen[11].ID = 11;
    // Both texts hold the shorter id as a tail: "11;" contains "1;" and "11=X;" contains "1=X;". A
    // plain substring search would therefore mark department 1 as ignored and give it the X.
    const QList<tAbteilungsZeile> zeilen =
        asgAbteilungenSetup(abteilungen, QStringLiteral("11;"), QStringLiteral("11=X;"));
    EXPECT_FALSE(zeilen[0].NichtBeruecksichtigt);
    EXPECT_TRUE(zeilen[1].NichtBeruecksichtigt);
    EXPECT_EQ(zeilen[0].QZ4AL, QString());
    EXPECT_EQ(zeilen[1].QZ4AL, QStringLiteral("X"));
}

// A chosen style takes effect before saving, so a cancel has to undo it although there is nothing
// to ask about. The logic keeps the style from opening apart from its working copy for this
// purpose.
TEST(EinstellungsDialog, DesignGewechseltUndAbgebrochenGibtDasAlteZurueck)
{
    tProgParameter p;
    p.Allgemein.Design = 1;
    tDialog d(p);
    // The two steps belong together: DesignGewaehlt moves the working copy to style 2, and
    // eingaben has to follow. With just one of them done, the comparison would see 1 against 2 and
    // the cancel would ask.
    d.logik.DesignGewaehlt(2);
    d.eingaben.Allgemein.Design = 2;
    tSkriptPresenter meldungen;
    EXPECT_FALSE(d.logik.Schliessen(false, d.eingaben)); // the working copy has the style: no question
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    tProgParameter ziel = d.parameter;
    // Starts as true so that the false expected after the cancel proves Abschliessen wrote the
    // flag.
    bool design = true, offen = false;
    // True asks the caller to put the old style back; DesignBeimOeffnen then names it, still 1
    // after the choice of 2.
    EXPECT_TRUE(d.logik.Abschliessen(false, d.eingaben, ziel, design, offen));
    EXPECT_EQ(d.logik.DesignBeimOeffnen(), 1);
    EXPECT_FALSE(design);
    EXPECT_EQ(ziel.Allgemein.Design, 1);

    // Saved: the new style and the flag reach the caller.
    tDialog s(p);
    s.logik.DesignGewaehlt(2);
    s.eingaben.Allgemein.Design = 2;
    tProgParameter gespeichert = s.parameter;
    // Nothing has to be set back after a save, so the result is false, while design turns from the
    // false left by the cancel to true.
    EXPECT_FALSE(s.logik.Abschliessen(true, s.eingaben, gespeichert, design, offen));
    EXPECT_TRUE(design);
    EXPECT_EQ(gespeichert.Allgemein.Design, 2);
}

// Loading a profile would overwrite unsaved edits, so it asks first. Yes means saving comes first
// and ends the loading; No gives the edits up and goes on to the file choice.
TEST(EinstellungsDialog, ProfilLadenBeiGeaendertenEinstellungenUndJaLaedtNichts)
{
    QTemporaryDir ordner;
    tEinstellungsPfade pfade;
    pfade.Schulpath = pfade.IniPath = ordner.path() + QLatin1Char('/');
    tEinstellungsSpeicher speicher(pfade);
    const QString profil = ordner.filePath(QStringLiteral("profil.qzp"));

    // A profile with a result font of 20.
    tDialog quelle;
    quelle.eingaben.Allgemein.FontSizeEF = 20;
    tSkriptDateiAuswahl auswahl;
    auswahl.Antworte(profil);
    // The profile is written from the controls' values: the 20 was never taken over through
    // Abschliessen and still has to be in the file.
    ASSERT_TRUE(quelle.logik.ProfilSpeichern(quelle.eingaben, speicher, pfade.IniPath));
    EXPECT_EQ(auswahl.Dialoge().last().Filter, QStringList({QStringLiteral("QZ4 - Profildateien (*.qzp)")}));
    EXPECT_EQ(auswahl.Dialoge().last().StandardEndung, QStringLiteral("qzp"));

    // Changed, Yes: nothing loaded, no file asked for.
    tSkriptPresenter meldungen;
    meldungen.Antworte(MeldungsErgebnis::Ja);
    tDialog d;
    // Inverted instead of set to a fixed value, so it counts as a change whatever the default is.
    d.eingaben.Analyse.FullDokuMode = !d.eingaben.Analyse.FullDokuMode;
    tEinstellungsEingaben neu;
    // The file choice of the saving above is already recorded in auswahl, so the test compares
    // with this count and not with zero.
    const qsizetype auswahlen = auswahl.Dialoge().size();
    EXPECT_FALSE(d.logik.ProfilLaden(d.eingaben, speicher, pfade.IniPath, neu));
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung, QStringLiteral("Parameter wurden geändert - Daten zunächst speichern?"));
    EXPECT_EQ(auswahl.Dialoge().size(), auswahlen);
    EXPECT_EQ(d.logik.Parameter().Allgemein.FontSizeEF, 12);

    // No: the profile comes in.
    meldungen.Antworte(MeldungsErgebnis::Nein);
    auswahl.Antworte(profil);
    // The edit to FullDokuMode is still pending, so the question comes again and needs its own
    // answer. On success the profile arrives twice: in neu for the controls and in the logic's
    // working copy, which keeps the two equal.
    ASSERT_TRUE(d.logik.ProfilLaden(d.eingaben, speicher, pfade.IniPath, neu));
    EXPECT_EQ(neu.Allgemein.FontSizeEF, 20);
    EXPECT_EQ(d.logik.Parameter().Allgemein.FontSizeEF, 20);
}

// Every row changes one field to a value other than its default; with the default itself, a row
// that should count would fail. A new field of the settings needs a row here. The five rows with
// false are the department texts and values that do not make a cancel ask.
TEST(EinstellungsDialog, JedesFeldZaehltAlsAenderungAusserDenAusgenommenen)
{
    // clang-format off
    const struct { const char* Feld; void (*Aendern)(tEinstellungsEingaben&); bool Zaehlt; } faelle[] = {
        {"BildschirmFont",   [](tEinstellungsEingaben& E) { E.Allgemein.BildschirmFont = "Arial"; },          true},
        {"FontSizeBF",       [](tEinstellungsEingaben& E) { E.Allgemein.FontSizeBF = 14; },                  true},
        {"ErgebnisFont",     [](tEinstellungsEingaben& E) { E.Allgemein.ErgebnisFont = "Arial"; },           true},
        {"FontSizeEF",       [](tEinstellungsEingaben& E) { E.Allgemein.FontSizeEF = 14; },                  true},
        {"Design",           [](tEinstellungsEingaben& E) { E.Allgemein.Design = 3; },                       true},
        {"Iconset",          [](tEinstellungsEingaben& E) { E.Allgemein.Iconset = 2; },                      true},
        {"ErgebnisCodierung1", [](tEinstellungsEingaben& E) { E.Allgemein.ErgebnisCodierung1 = 1; },         true},
        {"ErgebnisCodierung2", [](tEinstellungsEingaben& E) { E.Allgemein.ErgebnisCodierung2 = 1; },         true},
        {"HelpModus",        [](tEinstellungsEingaben& E) { E.Allgemein.HelpModus = 1; },                    true},
        {"MarkierungsbalkenFarbe", [](tEinstellungsEingaben& E) { E.Allgemein.MarkierungsbalkenFarbe = 1; }, true},
        {"ZeilenwechselFarbe", [](tEinstellungsEingaben& E) { E.Allgemein.ZeilenwechselFarbe = 1; },         true},
        {"ZeilenwechselModus", [](tEinstellungsEingaben& E) { E.Allgemein.ZeilenwechselModus = true; },      true},
        {"LoeschenBestaetigen", [](tEinstellungsEingaben& E) { E.Allgemein.LoeschenBestaetigen = false; },   true},
        {"GruppenProzesseBestaetigen", [](tEinstellungsEingaben& E) { E.Allgemein.GruppenProzesseBestaetigen = false; }, true},
        {"ZeigeSchuelerFoto", [](tEinstellungsEingaben& E) { E.Allgemein.ZeigeSchuelerFoto = false; },       true},
        {"ZielDifferentesLernen", [](tEinstellungsEingaben& E) { E.Allgemein.ZielDifferentesLernen = false; }, true},
        {"GPSpalteEinblenden", [](tEinstellungsEingaben& E) { E.Allgemein.GPSpalteEinblenden = true; },      true},
        {"ColorMode",        [](tEinstellungsEingaben& E) { E.FarbWerte.ColorMode = true; },                 true},
        {"PEColorMode",      [](tEinstellungsEingaben& E) { E.FarbWerte.PEColorMode = false; },              true},
        {"P20Farbe",         [](tEinstellungsEingaben& E) { E.FarbWerte.P20Farbe = 1; },                     true},
        {"NivWieFG",         [](tEinstellungsEingaben& E) { E.FarbWerte.NivWieFG = false; },                 true},
        {"StartModus",       [](tEinstellungsEingaben& E) { E.Analyse.StartModus = 2; },                     true},
        {"PrognoseReihenfolge", [](tEinstellungsEingaben& E) { E.Analyse.PrognoseReihenfolge = 1; },         true},
        {"Vorspannausgeben", [](tEinstellungsEingaben& E) { E.Analyse.Vorspannausgeben = false; },           true},
        {"FullDokuMode",     [](tEinstellungsEingaben& E) { E.Analyse.FullDokuMode = false; },               true},
        {"NPFullDokuMode",   [](tEinstellungsEingaben& E) { E.Analyse.NPFullDokuMode = true; },              true},
        {"NPAutoCalcMode",   [](tEinstellungsEingaben& E) { E.Analyse.NPAutoCalcMode = false; },             true},
        {"LBNotenBerechnen", [](tEinstellungsEingaben& E) { E.Analyse.LBNotenBerechnen = true; },            true},
        {"EditMode",         [](tEinstellungsEingaben& E) { E.KlassenAnalyse.EditMode = true; },             true},
        {"VergleichsAnsicht", [](tEinstellungsEingaben& E) { E.KlassenAnalyse.VergleichsAnsicht = true; },   true},
        {"EingabeReihenfolge", [](tEinstellungsEingaben& E) { E.KlassenAnalyse.EingabeReihenfolge = 1; },    true},
        {"KA.PruefOrdID",    [](tEinstellungsEingaben& E) { E.KlassenAnalyse.PruefOrdID = 1; },              false},
        {"KA.AktFontSizeEF", [](tEinstellungsEingaben& E) { E.KlassenAnalyse.AktFontSizeEF = 30; },          false},
        {"LeerZeilenAusblenden", [](tEinstellungsEingaben& E) { E.EinzelAnalyse.LeerZeilenAusblenden = false; }, true},
        {"KommentarModus",   [](tEinstellungsEingaben& E) { E.EinzelAnalyse.KommentarModus = true; },        true},
        {"EA.PruefOrdID",    [](tEinstellungsEingaben& E) { E.EinzelAnalyse.PruefOrdID = 1; },               false},
        {"ZusaetzlicheFS",   [](tEinstellungsEingaben& E) { E.ZusaetzlicheFS = {"S8"}; },                    true},
        {"FachErsetzungen",  [](tEinstellungsEingaben& E) { E.FachErsetzungen[0].Varnik = "DE"; },           true},
        {"IgnoALs",          [](tEinstellungsEingaben& E) { E.Abteilungen[0].NichtBeruecksichtigt = true; }, false},
        {"PMALs",            [](tEinstellungsEingaben& E) { E.Abteilungen[0].QZ4AL = "x"; },                 false},
    };
    // clang-format on
    for (const auto& f : faelle) {
        // A new dialog for each row, so the result belongs to this one field and not to edits from
        // earlier rows.
        tDialog d;
        f.Aendern(d.eingaben);
        EXPECT_EQ(ParameterGeaendert(d.eingaben, d.logik.Parameter()), f.Zaehlt) << f.Feld;
        // Saved, the field reaches the settings (those that count).
        tProgParameter ziel = d.parameter;
        bool design = false, offen = false;
        d.logik.Abschliessen(true, d.eingaben, ziel, design, offen);
        // Reopens the dialog from what was saved. A counted field lost on the way would differ
        // from the edited input and show up as a change. For rows with false the comparison
        // ignores the field, so this step says nothing about them.
        tDialog zurueck(ziel);
        EXPECT_EQ(ParameterGeaendert(d.eingaben, zurueck.logik.Parameter()), false) << f.Feld;
    }
}

TEST(EinstellungsDialog, ZusaetzlicheFremdsprachenAlsListe)
{
    // Writing trims each entry, drops empty ones and ends every entry with a comma.
    EXPECT_EQ(ZusaetzlicheFSText({QStringLiteral("S8"), QStringLiteral(" L6 "), QString()}), QStringLiteral("S8,L6,"));
    EXPECT_EQ(ZusaetzlicheFSZeilen(QStringLiteral("S8,L6,")), QStringList({"S8", "L6"}));
    // Reading also takes a blank after the comma and a missing last comma.
    EXPECT_EQ(ZusaetzlicheFSZeilen(QStringLiteral("S8, L6")), QStringList({"S8", "L6"}));
    // No text has to give no rows; a plain split would return one empty string and show an empty
    // row.
    EXPECT_TRUE(ZusaetzlicheFSZeilen(QString()).isEmpty());
}
