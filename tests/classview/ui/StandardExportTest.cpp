/*
 * Runs Action_StandardExport twice on the same six-row table, once with the filter flag off and
 * once with it on, and reads the CSV file back to see which names reached it. Row 5 is hidden
 * beforehand. The state recorded before the loop must still hold after each export, so the second
 * run starts from the same table as the first.
 */
#include "classview/ui/StandardExport.h"
#include "../DateiBefehleFixture.h"
#include "export/ExportFormat.h"
#include "support/SkriptFormatWaehler.h"

TEST_F(DateiBefehleTest, StandardExportDerMarkiertenZeilen)
{
    FuelleKlasse(6); // rows 3 and 6 marked
    m_tabelle.SetzeZeileVersteckt(5, true);
    const tTabellenStand vorher = Stand();
    const QList<bool> zeilenVorher = [this] {
        QList<bool> z;
        for (int r = 0; r < m_tabelle.Zeilenzahl(); ++r)
            z << m_tabelle.ZeileVersteckt(r);
        return z;
    }();
    // clang-format off
    struct Fall { const char* name; bool filter; QStringList namen; };
    const Fall faelle[] = {
        {"nur die markierten",        false, {"Müller-3", "Müller-6"}},
        {"Filter aktiv: alle sichtbaren", true, {"Müller-1", "Müller-2", "Müller-3", "Müller-4", "Müller-6"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The bool formats as 0 or 1, so the runs write export-0.csv and export-1.csv and neither
        // can read the other's file.
        const QString datei = Pfad(QString("export-%1.csv").arg(f.filter));
        tSkriptFormatWaehler waehler(tExportFormat{ExportFormat::Csv, datei});
        ASSERT_TRUE(Action_StandardExport(m_tabelle, f.filter));
        const QString csv = QString::fromUtf8(Inhalt(datei));
        // No mark column: the first field is the ID header.
        EXPECT_TRUE(csv.section(';', 0, 0).contains("ID")) << csv.left(40).toStdString();
        // A name counts as exported when its field ends in a semicolon, either bare or after a
        // closing quote.
        QStringList namen;
        for (int i = 1; i <= 6; ++i)
            if (csv.contains(QString("Müller-%1;").arg(i)) || csv.contains(QString("Müller-%1\";").arg(i)))
                namen << QString("Müller-%1").arg(i);
        EXPECT_EQ(namen, f.namen);
        // The export filters what it hands out: the table itself stays as it was.
        EXPECT_EQ(Stand(), vorher);
        for (int r = 0; r < m_tabelle.Zeilenzahl(); ++r)
            EXPECT_EQ(m_tabelle.ZeileVersteckt(r), zeilenVorher.at(r)) << r;
        EXPECT_FALSE(m_tabelle.SpalteVersteckt(0));
    }
}
