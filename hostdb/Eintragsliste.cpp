/*
 * Finds the separator of an item list by counting candidates and tests membership with it.
 */
#include "hostdb/Eintragsliste.h"

QChar ErmittleTrenner(const QString& Liste)
{
    constexpr char16_t kandidaten[] = {u';', u',', u'|', u'\t'};
    QChar bester = u';';
    qsizetype meiste = 0;
    bool gleichstand = false;
    for (const char16_t k : kandidaten) {
        const qsizetype anzahl = Liste.count(QChar(k));
        if (anzahl > meiste) {
            meiste = anzahl;
            bester = QChar(k);
            // A higher count ends an earlier tie: with one ";", one "," and two "|" the result is
            // "|".
            gleichstand = false;
        } else if (anzahl == meiste && anzahl > 0) {
            gleichstand = true;
        }
    }
    return gleichstand ? QChar(u';') : bester;
}

bool IstEintrag(const QString& Eintrag, const QString& Liste, QChar Trenner)
{
    // Wrapped, an empty item would be found between any two separators.
    if (Eintrag.isEmpty())
        return false;
    // Wrapping makes whole items match: ";3;1;" contains ";1;", but not ";31;".
    return (Trenner + Liste + Trenner).contains(Trenner + Eintrag + Trenner, Qt::CaseInsensitive);
}

bool IstEintrag(const QString& Eintrag, const QString& Liste)
{
    return IstEintrag(Eintrag, Liste, ErmittleTrenner(Liste));
}
