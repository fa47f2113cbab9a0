/*
 * Tests two exports of a class table through the command object: the forecast results as text,
 * handed to a callback, and the standard export as a CSV file. Both start from the class that
 * FuelleKlasse builds and depend on which rows are marked. The text export is also driven through
 * its refusals, the CSV export through its filter setting and the restoring of the view.
 */
#include "DateiBefehleFixture.h"

#include "app/ExportFormat.h"

TEST_F(DateiBefehleTest, ErgebnisseDerMarkiertenAlsText)
{
    // Collects each text handed over, so that the size at the end also proves that no refused
    // export called back.
    QStringList gezeigt;
    m_befehle.Anbindung.ErgebnisseZeigen = [&gezeigt](const QString& Text) { gezeigt << Text; };

    EXPECT_FALSE(m_befehle.Action_ExportPrognoseErgebnisse());
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Keine Notenbilder vorhanden");

    FuelleKlasse(6); // rows 3 and 6 marked
    ASSERT_TRUE(m_befehle.Action_ExportPrognoseErgebnisse());
    EXPECT_EQ(gezeigt, QStringList{"Defizit in D;E\nAusgleich über M\n\nDefizit in D;E\nAusgleich über M\n"});

    // With the result cells of both marked rows emptied, the markers alone are not enough: the
    // export refuses and reports that nothing was found.
    const int pe = m_tabelle.CbH("PE/05", true);
    m_tabelle.SetzeZelle(3, pe, QString());
    m_tabelle.SetzeZelle(6, pe, QString());
    m_meldungen.Leeren();
    EXPECT_FALSE(m_befehle.Action_ExportPrognoseErgebnisse());
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Keine Prognoseergebnisse gefunden!");

    // The result cells are still empty here, yet the message is about the missing markers, so
    // markers are checked before results. Row 0 is the header and is left out.
    for (int r = 1; r < m_tabelle.Zeilenzahl(); ++r)
        m_tabelle.SetzeMarke(r, tMarke::Aus);
    EXPECT_FALSE(m_befehle.Action_ExportPrognoseErgebnisse());
    EXPECT_EQ(m_meldungen.Letzte().Titel, "Export Prognoseergebnisse");
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Kein Schüler markiert!");
    EXPECT_EQ(m_meldungen.Letzte().Inhalt, "Markieren Sie mindestens einen Schüler.");
    EXPECT_EQ(gezeigt.size(), 1);
}

TEST_F(DateiBefehleTest, StandardExportDerMarkiertenZeilen)
{
    FuelleKlasse(6); // rows 3 and 6 marked
    m_tabelle.SetzeZeileVersteckt(5, true);
    // Taken after row 5 was hidden, so a hidden row is part of the state that the export must
    // bring back.
    const tTabellenStand vorher = Stand();
    const QList<bool> zeilenVorher = [this] {
        QList<bool> z;
        for (int r = 0; r < m_tabelle.Zeilenzahl(); ++r)
            z << m_tabelle.ZeileVersteckt(r);
        return z;
    }();
    // clang-format off
    struct Fall { const char* name; bool filter; QStringList namen; };
    // Without a filter the markers decide, so rows 3 and 6 are written. With a filter active the
    // markers are ignored and the visible rows count: 1 to 6 without the hidden row 5.
    const Fall faelle[] = {
        {"nur die markierten",        false, {"Müller-3", "Müller-6"}},
        {"Filter aktiv: alle sichtbaren", true, {"Müller-1", "Müller-2", "Müller-3", "Müller-4", "Müller-6"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = Pfad(QString("export-%1.csv").arg(f.filter));
        tSkriptFormatWaehler waehler(tExportFormat{ExportFormat::Csv, datei});
        m_befehle.Anbindung.FilterAktiv = [&f] { return f.filter; };
        ASSERT_TRUE(m_befehle.Action_StandardExport());
        const QString csv = QString::fromUtf8(Inhalt(datei));
        // No mark column: the first field is the ID header.
        EXPECT_TRUE(csv.section(';', 0, 0).contains("ID")) << csv.left(40).toStdString();
        QStringList namen;
        // The separator or closing quote after the number ties the match to the end of a field.
        for (int i = 1; i <= 6; ++i)
            if (csv.contains(QString("Müller-%1;").arg(i)) || csv.contains(QString("Müller-%1\";").arg(i)))
                namen << QString("Müller-%1").arg(i);
        EXPECT_EQ(namen, f.namen);
        // Whatever the export hid is shown again, and only that.
        EXPECT_EQ(Stand(), vorher);
        for (int r = 0; r < m_tabelle.Zeilenzahl(); ++r)
            EXPECT_EQ(m_tabelle.ZeileVersteckt(r), zeilenVorher.at(r)) << r;
        EXPECT_FALSE(m_tabelle.SpalteVersteckt(0));
    }
}
