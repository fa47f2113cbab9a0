/*
 * Builds the class table the file command tests start from, captures its state, and compares
 * written data with what was read back. The constructor prepares the folders and the default
 * header, FuelleKlasse fills the rows by looking columns up through SpalteZu, and a test takes
 * Stand before and after a command to show that nothing changed. Columns are matched by name and
 * not by position, so their order may differ between two tables.
 */
#include "DateiBefehleFixture.h"

#include "classview/SpaltenKopf.h"

#include <QRegularExpression>

int SpalteZu(const tKlassenTabelle& T, const QString& Kopf)
{
    for (int c = 0; c < T.Spaltenzahl(); ++c)
        if (KopfOhneZusatz(T.RohKopf(c)) == Kopf)
            return c;
    return -1;
}

DateiBefehleTest::DateiBefehleTest()
{
    m_start.DatPath = m_ordner.path() + QLatin1Char('/');
    m_start.TempPath = m_ordner.filePath(QStringLiteral("temp")) + QLatin1Char('/');
    QDir().mkpath(m_start.TempPath);
    m_dat.Parameter.Steuerung.AnalyseHeader = StandardKopf();
}

void DateiBefehleTest::FuelleKlasse(int n)
{
    m_dat.Parameter.Steuerung.AnalyseModus = amDatei;
    m_tabelle.KlassenTabelleEinrichten(StandardKopf(), false);
    // One row more than there are students, because row 0 holds the header.
    m_tabelle.SetzeGroesse(n + 1, m_tabelle.Spaltenzahl());
    m_tabelle.MarkenfelderErgaenzen();
    const QStringList noten = {"1", "2", "3", "4", "5", "6", "2-", "3+", "", "-"};
    const auto setze = [this](int r, const QString& Kopf, const QString& Wert) {
        const int c = SpalteZu(m_tabelle, Kopf);
        // A failed ASSERT leaves only this lambda: the test fails and the cell is skipped, while
        // the filling goes on.
        ASSERT_GE(c, 0) << Kopf.toStdString();
        m_tabelle.SetzeZelle(r, c, Wert);
    };
    for (int i = 1; i <= n; ++i) {
        setze(i, "ID", QString::number(1000 + i));
        setze(i, "Name", QStringLiteral("Müller-%1").arg(i));
        setze(i, "Vorname", i % 7 ? QStringLiteral("Jörg") : QStringLiteral("Anna \"Ann\" Marie"));
        setze(i, "D-Niv", i % 2 ? "G" : "E");
        // The factors 1, 3 and 7 share no divisor with 10, so ten successive rows give each of the
        // three grade columns every entry of noten once. Row 3 gets "4" in D (index 3), "-" in E
        // (index 9) and "2" in M (21 % 10 = 1).
        setze(i, "D-Note", noten.at(i % 10));
        setze(i, "E-Note", noten.at((i * 3) % 10));
        setze(i, "M-Note", noten.at((i * 7) % 10));
        setze(i, "WPU-Fach", i % 2 ? "IF" : "FR");
        setze(i, "WPU-Note", "3");
        setze(i, "Prognose/05", i % 4 ? "MSA" : "ESA");
        setze(i, "PE/05", QStringLiteral("Defizit in D;E\r\nAusgleich über M"));
        setze(i, "NP/05", i % 5 ? QString() : QStringLiteral("MSA: a;b"));
        setze(i, "NP/20", QStringLiteral("Zeile 1\r\nZeile \"2\""));
        setze(i, "JG", "10");
        if (i % 3 == 0)
            m_tabelle.SetzeMarke(i, tMarke::An);
    }
}

tTabellenStand DateiBefehleTest::Stand() const
{
    tTabellenStand stand;
    stand.Zellen = m_tabelle.AlsTextTabelle();
    for (int r = 0; r < m_tabelle.Zeilenzahl(); ++r)
        stand.Marken.append(m_tabelle.Marke(r));
    for (int c = 0; c < m_tabelle.Spaltenzahl(); ++c)
        stand.Versteckt.append(m_tabelle.SpalteVersteckt(c));
    stand.Steuerung = m_dat.Parameter.Steuerung;
    stand.Veraendert = m_tabelle.IstVeraendert();
    return stand;
}

void DateiBefehleTest::ErwarteGleicheDaten(const tTextTabelle& Original, const tTextTabelle& Gelesen)
{
    ASSERT_EQ(Gelesen.AnzahlDatensaetze(), Original.AnzahlDatensaetze());
    const QStringList kopfO = Original.Kopf();
    const QStringList kopfG = Gelesen.Kopf();
    QList<int> belegt;
    for (int c = 0; c < kopfO.size(); ++c) {
        if (kopfO.at(c).isEmpty())
            continue; // the mark column
        // replaceInStrings changes the list in place, so it works on a copy; "D-Note//FI=1;"
        // becomes "D-Note".
        const int g = QStringList(kopfG)
                          .replaceInStrings(QRegularExpression("//.*$"), QString())
                          .indexOf(KopfOhneZusatz(kopfO.at(c)));
        ASSERT_GE(g, 0) << kopfO.at(c).toStdString();
        belegt.append(g);
        for (int r = 1; r <= Original.AnzahlDatensaetze(); ++r)
            EXPECT_EQ(Gelesen.Zelle(r, g), Original.Zelle(r, c)) << kopfO.at(c).toStdString() << " Zeile " << r;
    }
    for (int g = 1; g < kopfG.size(); ++g) {
        if (belegt.contains(g))
            continue;
        for (int r = 1; r <= Gelesen.AnzahlDatensaetze(); ++r)
            EXPECT_TRUE(Gelesen.Zelle(r, g).isEmpty()) << kopfG.at(g).toStdString() << " Zeile " << r;
    }
}
