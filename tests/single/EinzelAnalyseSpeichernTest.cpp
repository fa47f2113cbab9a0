/*
 * Verifies what happens when a single analysis is saved into the class table: which versions are
 * written, which messages appear and which row is hit. Every test opens a row, changes the grades
 * or the result, and then saves or tries to close. Between opening and saving the table may be
 * sorted or lose the student, so the expected row is worked out anew and the neighbouring rows are
 * checked for being untouched.
 */
#include "EinzelAnalyseFixture.h"

#include <gtest/gtest.h>

// Saving into the class row: by the student, not by the row number.

using tEinzelAnalyseSpeichernTest = tEinzelAnalyseFixture;

TEST_F(tEinzelAnalyseSpeichernTest, MeldungenDesSpeicherns)
{
    // Opened but not changed, so saving returns false and only informs.
    OeffneZeile(3);
    EXPECT_FALSE(A->Action_Save());
    EXPECT_EQ(Texte(), QStringList({" | Es liegen keine veränderten Prognoseergebnissse vor! | "}));

    // One version changed: saved with the information.
    Meldungen.Leeren();
    A->ManuellZuordnen(pMSA);
    EXPECT_TRUE(A->Action_Save());
    EXPECT_EQ(Texte(), QStringList({" | Prognosedaten auf Basis der KLW-SI 05 wurden gespeichert ! | "}));
    // Version 0 is stored in column P05 and version 1 in P20, as the next step shows.
    EXPECT_EQ(Zelle(3, "P05"), "MSA");
    EXPECT_EQ(T->AktPruefOrdID(), 0);

    // Both versions changed: the other one is offered; Yes writes it under its own version.
    Meldungen.Leeren();
    // Changes version 0, switches over and changes version 1. The version on display, KLW-SI 20,
    // is saved directly, and the question is about the one left behind.
    A->ManuellZuordnen(pESA);
    A->Action_KLWSIEAWechsel();
    A->ManuellZuordnen(pEESA);
    // Has to be queued before saving, as the question comes up during Action_Save.
    Meldungen.Antworte(MeldungsErgebnis::Ja);
    EXPECT_TRUE(A->Action_Save());
    EXPECT_EQ(Texte(), QStringList({"Prognoseberechnung speichern | Prognosedaten auf Basis der KLW-SI 20 wurden "
                                    "gespeichert ! | Soll die Prognoseberechnung auf Basis der KLW-SI 05 auch "
                                    "gespeichert werden?"}));
    EXPECT_EQ(Zelle(3, "P20"), "EESA");
    EXPECT_EQ(Zelle(3, "P05"), "ESA");
    // The table has its own version back.
    EXPECT_EQ(T->AktPruefOrdID(), 0);
    EXPECT_FALSE(A->IsPrognoseModified());
}

TEST_F(tEinzelAnalyseSpeichernTest, NotenaenderungOhneRechtWirdNichtGespeichert)
{
    T->UserDarfNotenAendern = false;
    OeffneZeile(1);
    const QString vorher = Zelle(1, "P05");
    // Turns the 2 in M into a 6, a change this user may not store.
    Note("M", "6");
    // Calculated twice because the changed grade has to stay known after a second run; otherwise
    // the save would go through.
    A->Action_PrognoseBerechnen();
    A->Action_PrognoseBerechnen();
    EXPECT_FALSE(A->Action_Save());
    EXPECT_EQ(Texte(), QStringList({"Speichern | Prognoseergebnis wird nicht gespeichert. | Prognose beruht u.U. auf "
                                    "einen geänderten Notenbild.\r\rSie sind nicht berechtigt Notenänderungen zu "
                                    "speichern."}));
    EXPECT_EQ(Zelle(1, "P05"), vorher);
    EXPECT_EQ(Zelle(1, "M"), "2");
}

TEST_F(tEinzelAnalyseSpeichernTest, NachDemSortierenInDieZeileDesSchuelers)
{
    OeffneZeile(1); // Albrecht, Amelie
    Note("M", "4");
    A->Action_PrognoseBerechnen();
    // Meanwhile the class grid is sorted by surname, descending.
    T->Sortiere(T->CbH("Name", false), false);
    // Makes sure the sort has really moved the student; if row 1 were still his, saving by row
    // number would pass as well.
    ASSERT_NE(Zelle(1, "Name"), "Albrecht");
    // Looks up the new row by surname, since the number used for opening no longer fits.
    int albrecht = -1;
    for (int R = 1; R < T->Zeilenzahl(); ++R)
        if (Zelle(R, "Name") == "Albrecht")
            albrecht = R;
    const QString ersteVorher = Zelle(1, "M");
    ASSERT_TRUE(A->Action_Save());
    EXPECT_EQ(Zelle(albrecht, "M"), "4");
    EXPECT_FALSE(Zelle(albrecht, "P05").isEmpty());
    EXPECT_EQ(Zelle(1, "M"), ersteVorher);
    // The analysis has also taken over the new row number.
    EXPECT_EQ(A->KAZeile(), albrecht);
}

TEST_F(tEinzelAnalyseSpeichernTest, GeloeschterSchuelerWirdNichtUeberschrieben)
{
    OeffneZeile(2);
    A->ManuellZuordnen(pMSA);
    // With the confirmation off, deleting needs no scripted answer.
    Dat->Parameter.Allgemein.LoeschenBestaetigen = false;
    ASSERT_TRUE(T->ZeileLoeschen(2));
    // Another student has moved up into row 2. Saving by the old row number would overwrite this
    // value.
    const QString nachfolger = Zelle(2, "P05");
    EXPECT_FALSE(A->Action_Save());
    EXPECT_EQ(Texte(), QStringList({" | Datensatz wurde nicht gespeichert ! | ",
                                    " | Fehler beim Speichern der Prognoseberechnung! | "}));
    EXPECT_EQ(Meldungen.Meldungen().first().Icon, miFehler);
    EXPECT_EQ(Zelle(2, "P05"), nachfolger);
    // The change stays marked after the failed save, so closing still has to ask.
    EXPECT_TRUE(A->IsPrognoseModified());
    EXPECT_EQ(T->AktPruefOrdID(), 0);
}

TEST_F(tEinzelAnalyseSpeichernTest, AlsNeuenDatensatzSpeichern)
{
    OeffneZeile(2);
    const int vorher = T->Zeilenzahl();
    // Surplus blanks on both sides of the comma: the table gets "Neumann" and "Nora", while NVIns
    // keeps the text as typed.
    Eingaben.Antworten = {"  Neumann ,  Nora "};
    A->ManuellZuordnen(pESA);
    ASSERT_TRUE(A->Action_SaveAs());
    EXPECT_EQ(Eingaben.Fragen, QStringList({"Notenbild aufnehmen | Nachname, Vorname: | "}));
    EXPECT_EQ(T->Zeilenzahl(), vorher + 1);
    // The new record is inserted at the opened row 2 and does not go to the end.
    EXPECT_EQ(Zelle(2, "Name"), "Neumann");
    EXPECT_EQ(Zelle(2, "Vorname"), "Nora");
    EXPECT_EQ(Zelle(2, "P05"), "ESA");
    EXPECT_EQ(Zelle(3, "Name"), "Bauer"); // the former row moved down
    EXPECT_EQ(T->NVIns, "  Neumann ,  Nora ");
}

TEST_F(tEinzelAnalyseSpeichernTest, AenderungenVerwerfenOderBleiben)
{
    OeffneZeile(1);
    A->ManuellZuordnen(pMSA);
    // Choice buttons count from ErsteAuswahl, so +1 is the second one, which is also the default
    // button.
    Meldungen.Antworte(MeldungsErgebnis::ErsteAuswahl + 1); // "Abbrechen"
    EXPECT_FALSE(A->SchliessenErlaubt());
    const tMeldung& m = Meldungen.Letzte();
    EXPECT_EQ(m.Titel, "Einzelanalyse");
    EXPECT_EQ(m.Anweisung, "Notenbild/Prognose wurde verändert");
    EXPECT_EQ(m.Inhalt, "Bitte auswählen:");
    EXPECT_EQ(m.AuswahlButtons, QStringList({"Änderungen verwerfen", "Abbrechen"}));
    EXPECT_TRUE(m.AlsCommandLinks());
    EXPECT_EQ(m.StandardButton, MeldungsErgebnis::ErsteAuswahl + 1);
    Meldungen.Antworte(MeldungsErgebnis::ErsteAuswahl);
    EXPECT_TRUE(A->SchliessenErlaubt());
    // An edited comment counts as a change.
    OeffneZeile(1);
    EXPECT_TRUE(A->SchliessenErlaubt());
    A->SetzeKommentar("Elterngespräch am Montag");
    EXPECT_TRUE(A->IsPrognoseModified());
}
