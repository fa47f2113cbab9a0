#include "overviews/PrognosenUebersicht.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

// The blanks belong to the separator, so a hyphen within a double name does not split it.
const QString Trenner = QStringLiteral(" \u2014 ");

tUebersichtSchueler AusZeile(const QString& Zeile)
{
    const QStringList f = Zeile.split(Trenner);
    // A line with too few parts gives empty fields instead of an index out of range; parts after
    // the fourth are ignored.
    const auto feld = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
    return {feld(0), feld(1), feld(2), feld(3)};
}

} // namespace

tPrognosenUebersicht::tPrognosenUebersicht(const tProgKlassenStat& Statistik, const QStringList& Liste)
    : m_statistik(Statistik)
{
    for (const QString& zeile : Liste)
        m_schueler << AusZeile(zeile);
    // German collation places umlauts beside their base letters, where comparing character codes
    // would put them after "z".
    QCollator sortierung{QLocale(QLocale::German, QLocale::Germany)};
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    // Students with equal names keep their order from the list.
    std::stable_sort(m_schueler.begin(), m_schueler.end(),
                     [&sortierung](const tUebersichtSchueler& A, const tUebersichtSchueler& B) {
                         if (const int n = sortierung.compare(A.Nachname, B.Nachname))
                             return n < 0;
                         return sortierung.compare(A.Vorname, B.Vorname) < 0;
                     });
}

QString tPrognosenUebersicht::Fenstertitel(const QString& Klasse)
{
    return QStringLiteral("Übersicht Prognosen: ") + Klasse;
}

QString tPrognosenUebersicht::Diagrammtitel() const
{
    return QStringLiteral("Übersicht Abschlüsse / Prognosen (Summe: %1)").arg(m_statistik[0].Sum);
}

QList<tDiagrammBalken> tPrognosenUebersicht::Balken() const
{
    // Undetermined, OA, ESA, EESA, MSA, MSAQ.
    static const QColor farben[] = {QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF),
                                    QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x80, 0x00), QColor(0x00, 0x80, 0x00)};
    QList<tDiagrammBalken> balken;
    for (int i = 0; i < 6; ++i)
        balken.append({m_statistik[i + 1].Bez2, m_statistik[i + 1].Sum, farben[i]});
    return balken;
}

bool tPrognosenUebersicht::FilterLaesst(int Zeile, const QString& Prognose)
{
    // Count-table row Z holds statistics line Z - 1.
    return Zeile <= 1 || PrognoseStatistikZeile(Prognose) == Zeile - 1;
}

QList<tUebersichtSchueler> tPrognosenUebersicht::Schueler(int Zeile) const
{
    QList<tUebersichtSchueler> gefiltert;
    for (const tUebersichtSchueler& s : m_schueler)
        if (FilterLaesst(Zeile, s.Prognose))
            gefiltert << s;
    return gefiltert;
}

QString tZaehlTabelle::Anzeigetext(int Zeile, int Spalte) const
{
    if (Zeile == 0)
        return Spalte == 0 ? QStringLiteral("Abschluss / Prognose") : QStringLiteral("Anzahl");
    const taProgKlassenStat& s = m_statistik.at(Zeile - 1);
    return Spalte == 0 ? s.Bez1 : QString::number(s.Sum);
}
