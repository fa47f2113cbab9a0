/*
 * Collects the values a column offers and hides the rows that miss a chosen one. Setting or
 * clearing a filter reapplies them all to the table at once.
 */
#include "classview/AutoFilter.h"

#include "classview/KlassenTabelle.h"

#include <QCollator>

namespace {

// Blank cells, including those with spaces only, become one value, so list and comparison agree.
QString Angezeigt(const QString& Zelle)
{
    return Zelle.trimmed().isEmpty() ? tAutoFilter::Leer : Zelle;
}

} // namespace

QStringList tAutoFilter::Werte(int Spalte) const
{
    QSet<QString> gesehen;
    QStringList werte;
    // Hidden rows are read too, so other columns' filters do not shorten the list.
    for (int zeile = m_tabelle.FesteZeilen(); zeile < m_tabelle.Zeilenzahl(); ++zeile) {
        const QString wert = Angezeigt(m_tabelle.Zelle(zeile, Spalte));
        if (!gesehen.contains(wert)) {
            gesehen.insert(wert);
            werte << wert;
        }
    }
    QCollator deutsch(QLocale(QLocale::German, QLocale::Germany));
    // Compares digits as numbers: "9" sorts before "10".
    deutsch.setNumericMode(true);
    std::sort(werte.begin(), werte.end(), deutsch);
    return werte;
}

QStringList tAutoFilter::Gewaehlt(int Spalte) const
{
    QStringList gewaehlt;
    for (const QString& wert : Werte(Spalte))
        if (m_filter.value(Spalte).contains(wert))
            gewaehlt << wert;
    return gewaehlt;
}

void tAutoFilter::Setze(int Spalte, const QStringList& Werte)
{
    if (Werte.isEmpty())
        m_filter.remove(Spalte);
    else
        m_filter.insert(Spalte, QSet<QString>(Werte.cbegin(), Werte.cend()));
    Anwenden();
}

void tAutoFilter::Entfernen()
{
    m_filter.clear();
    Anwenden();
}

void tAutoFilter::Anwenden()
{
    for (int zeile = m_tabelle.FesteZeilen(); zeile < m_tabelle.Zeilenzahl(); ++zeile) {
        bool passt = true;
        // Stops at the first mismatch. A filter on a column the table no longer has hides every
        // row below the fixed ones.
        for (auto it = m_filter.cbegin(); it != m_filter.cend() && passt; ++it)
            passt = it.key() < m_tabelle.Spaltenzahl() && it.value().contains(Angezeigt(m_tabelle.Zelle(zeile, it.key())));
        m_tabelle.SetzeZeileVersteckt(zeile, !passt);
    }
}
