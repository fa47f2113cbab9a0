/*
 * Checks the export of the results of marked rows: the text handed over, and the message for an
 * empty table, for empty results and for no marks.
 */
#include "DateiBefehleFixture.h"

TEST_F(DateiBefehleTest, ErgebnisseDerMarkiertenAlsText)
{
    QStringList gezeigt;
    // Collects the text instead of showing it, which also counts the successful exports.
    m_befehle.Anbindung.ErgebnisseZeigen = [&gezeigt](const QString& Text) { gezeigt << Text; };

    EXPECT_FALSE(m_befehle.Action_ExportPrognoseErgebnisse());
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Keine Notenbilder vorhanden");

    FuelleKlasse(6); // rows 3 and 6 marked
    ASSERT_TRUE(m_befehle.Action_ExportPrognoseErgebnisse());
    // The CR LF in the cells has become a plain line feed, and a blank line separates the two
    // rows.
    EXPECT_EQ(gezeigt, QStringList{"Defizit in D;E\nAusgleich über M\n\nDefizit in D;E\nAusgleich über M\n"});

    const int pe = m_tabelle.CbH("PE/05", true);
    m_tabelle.SetzeZelle(3, pe, QString());
    m_tabelle.SetzeZelle(6, pe, QString());
    m_meldungen.Leeren();
    EXPECT_FALSE(m_befehle.Action_ExportPrognoseErgebnisse());
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Keine Prognoseergebnisse gefunden!");

    for (int r = 1; r < m_tabelle.Zeilenzahl(); ++r)
        m_tabelle.SetzeMarke(r, tMarke::Aus);
    EXPECT_FALSE(m_befehle.Action_ExportPrognoseErgebnisse());
    EXPECT_EQ(m_meldungen.Letzte().Titel, "Export Prognoseergebnisse");
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Kein Schüler markiert!");
    EXPECT_EQ(m_meldungen.Letzte().Inhalt, "Markieren Sie mindestens einen Schüler.");
    // The refused attempts must not have handed anything over.
    EXPECT_EQ(gezeigt.size(), 1);
}
