#pragma once

#include "export/ExportTabelle.h"
#include "hostdb/records/SchuelerLeistungsdaten.h"
#include "overviews/DiagrammBalken.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Grade distribution of one learning period over all its subjects.
struct tNotenQuerschnitt
{
    QString Titel;
    int GAnzahl = 0;
    double Schnitt = 0;
    int NAnzahl = 0;
    QString JG;
    QString FA;
    QString KU;
    std::array<int, 6> Verteilung{}; // grades 1 to 6 at 0 to 5
};

// One point of a longitudinal section.
struct tNotenPunkt
{
    int X = 0; // running number of the period, from 0
    int Y = 0; // grade 1 to 6
    QString L; // label: class / year, line break, section

    bool operator==(const tNotenPunkt&) const = default;
};

// The grades of one subject over all learning periods.
struct tNotenLaengsschnitt
{
    static constexpr int MaxPunkte = 100;
    QString Titel;
    double Schnitt = 0;
    int NAnzahl = 0;
    QString JG;
    QString FA;
    QString KU;
    QList<tNotenPunkt> Werte;
};

// What the grid is built from besides the history: the school's names of its
// sections, its subject order, whether it assigns subjects to students, and
// whether each period shows its right column only.
struct tLDGitterVorgaben
{
    std::array<QString, 4> AbschnittsBez;
    QString FaecherSortierung; // codes each followed by "|"
    bool SchulformGEGMSK = false;
    bool Einspaltig = false;
};

// The grade overview's grid: row 0 to 3 the header of each period (year and
// section, class and teacher, absences and qualification, remarks and
// promotion), from row 4 one subject per row; column 0 the labels, then a
// pair of columns per period shown (details, grade). It keeps the texts as
// built; what the grid shows of them and how is asked cell by cell.
class tLDGitter
{
public:
    static constexpr int LDHeaderAnzahl = 4;

    void Baue(const tSchuelerLeistungsdaten& Historie, const tLDGitterVorgaben& Vorgaben);

    int Zeilenzahl() const { return int(m_zellen.size()); }
    int Spaltenzahl() const { return m_zellen.isEmpty() ? 0 : int(m_zellen.first().size()); }
    int FesteZeilen() const { return m_mitDaten ? LDHeaderAnzahl : 0; }
    int FesteSpalten() const { return m_mitDaten ? 1 : 0; }
    bool Einspaltig() const { return m_einspaltig; }
    // The cell as stored, "" outside the grid.
    QString Zelle(int Zeile, int Spalte) const;
    bool SpalteVerborgen(int Spalte) const { return m_einspaltig && Spalte > 0 && Spalte % 2 == 1; }

    // What the grid shows and how: without the marker "!" of a dated warning
    // and "#" before a text, row colours by period pair, grade colours.
    QString Anzeigetext(int Zeile, int Spalte) const;
    bool IstNotenzelle(int Zeile, int Spalte) const;
    bool GroessereSchrift(int Zeile, int Spalte) const;
    // Invalid: the grid's default. Farben: false while a group process runs.
    QColor Hintergrund(int Zeile, int Spalte, const QColor& Zeilenwechsel) const;
    QColor Schriftfarbe(int Zeile, int Spalte) const;
    bool Zentriert(int Zeile, int Spalte) const { return Spalte > 0 && Zeile < LDHeaderAnzahl; }

    // The grades of grid column Spalte (a left column stands for its period's
    // grade column unless the grid is single-column).
    tNotenQuerschnitt BerechneQuerschnitt(int Spalte) const;
    // The grades of grid row Zeile over the periods.
    tNotenLaengsschnitt BerechneLaengsschnitt(int Zeile) const;

    // The grade a text counts as: its first character, or its second after
    // "E"; 0 when that is no digit.
    static int Notenwert(const QString& Text);

private:
    QList<QStringList> m_zellen;
    bool m_mitDaten = false;
    bool m_einspaltig = false;
};

// The grid as exported and printed: the shown texts of the visible columns,
// with the grid's colours.
class tLDGitterExport : public tExportTabelle
{
public:
    tLDGitterExport(const tLDGitter& Gitter, const QColor& Zeilenwechsel, bool Farben)
        : m_gitter(Gitter), m_zeilenwechsel(Zeilenwechsel), m_farben(Farben)
    {
    }
    int Zeilenzahl() const override { return m_gitter.Zeilenzahl(); }
    int Spaltenzahl() const override { return m_gitter.Spaltenzahl(); }
    int Kopfzeilen() const override { return m_gitter.FesteZeilen(); }
    QString Anzeigetext(int Zeile, int Spalte) const override { return m_gitter.Anzeigetext(Zeile, Spalte); }
    bool SpalteSichtbar(int Spalte) const override { return !m_gitter.SpalteVerborgen(Spalte); }
    QColor Hintergrundfarbe(int Zeile, int Spalte) const override;
    QColor Schriftfarbe(int Zeile, int Spalte) const override;
    bool Fett(int Zeile, int Spalte) const override;

private:
    const tLDGitter& m_gitter;
    QColor m_zeilenwechsel;
    bool m_farben;
};

// The chart's titles and bars.
QString QuerschnittTitel(double Schnitt);
QString LaengsschnittTitel(const QString& Fach);
// Grade 6 first, grade 1 last, as the chart shows them.
QList<tDiagrammBalken> QuerschnittBalken(const tNotenQuerschnitt& Querschnitt);
// Green for 1 and 2, blue for 3 and 4, red for 5 and 6.
QColor Notenfarbe(int Note);
