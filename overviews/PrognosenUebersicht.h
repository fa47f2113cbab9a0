#pragma once

#include "classview/KlassenStatistik.h"
#include "export/ExportTabelle.h"
#include "overviews/DiagrammBalken.h"

#include <QList>
#include <QString>
#include <QStringList>

// One student of the forecast overview, read from a line of the class
// statistics' list.
struct tUebersichtSchueler
{
    QString Nachname;
    QString Vorname;
    QString Prognose;
    QString NP;

    bool operator==(const tUebersichtSchueler&) const = default;
};

// What the forecast overview shows of a class: the counts, their chart and
// the students of the chosen count. A student is listed under the count he
// was counted in, so that clicking a bar shows exactly the students it counts.
class tPrognosenUebersicht
{
public:
    tPrognosenUebersicht(const tProgKlassenStat& Statistik, const QStringList& Liste);

    const tProgKlassenStat& Statistik() const { return m_statistik; }
    static QString Fenstertitel(const QString& Klasse);
    QString Diagrammtitel() const;
    // The six counts after the total, in their order, each in its colour.
    QList<tDiagrammBalken> Balken() const;
    // The count-table row (1 = total, the header row is 0) of a bar.
    static int ZeileDesBalkens(int Balken) { return Balken + 2; }

    // Row 1 (total) lets every student pass, rows 2 to 7 those counted there.
    static bool FilterLaesst(int Zeile, const QString& Prognose);
    // The students of a count-table row, sorted by surname, then first name.
    QList<tUebersichtSchueler> Schueler(int Zeile) const;

private:
    tProgKlassenStat m_statistik;
    QList<tUebersichtSchueler> m_schueler;
};

// The count table as it is shown, exported and printed: a header row and the
// seven counts.
class tZaehlTabelle : public tExportTabelle
{
public:
    explicit tZaehlTabelle(const tProgKlassenStat& Statistik) : m_statistik(Statistik) {}
    int Zeilenzahl() const override { return int(m_statistik.size()) + 1; }
    int Spaltenzahl() const override { return 2; }
    QString Anzeigetext(int Zeile, int Spalte) const override;

private:
    const tProgKlassenStat& m_statistik;
};
