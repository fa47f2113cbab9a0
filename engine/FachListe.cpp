/*
 * Finds and removes codes in delimiter-joined lists, working out the delimiter from the list
 * itself on each call, so that no call depends on an earlier one.
 */
#include "engine/FachListe.h"

#include <QStringList>

QChar TrennzeichenErmitteln(const QString& Liste)
{
    static constexpr char16_t Kandidaten[] = {u';', u',', u'|', u'\t'};
    int Anzahl[4] = {0, 0, 0, 0};
    for (QChar Z : Liste)
        for (int i = 0; i < 4; ++i)
            if (Z == QChar(Kandidaten[i]))
                ++Anzahl[i];
    int Beste = 0;
    for (int i = 1; i < 4; ++i)
        if (Anzahl[i] > Anzahl[Beste])
            Beste = i;
    return QChar(Kandidaten[Beste]);
}

bool IsFKInFachListe(const QString& FK, const QString& FachListe)
{
    // Same as searching d+FK+d in d+Liste+d, without building either text:
    // this runs for every row of every qualification check.
    const QChar D = TrennzeichenErmitteln(FachListe);
    const qsizetype Laenge = FachListe.size();
    qsizetype Von = 0;
    while (Von <= Laenge) {
        const qsizetype Pos = FachListe.indexOf(FK, Von, Qt::CaseInsensitive);
        if (Pos < 0)
            return false;
        // A hit counts only between delimiters or list ends: "WP" in "WPU,WP" fails at 0, where
        // "U" follows, and succeeds at 4.
        const qsizetype Ende = Pos + FK.size();
        const bool LinksFrei = Pos == 0 || FachListe.at(Pos - 1) == D;
        const bool RechtsFrei = Ende == Laenge || (Ende < Laenge && FachListe.at(Ende) == D);
        if (LinksFrei && RechtsFrei)
            return true;
        Von = Pos + 1;
    }
    return false;
}

QString LoescheFKAusFachListe(const QString& FK, const QString& FachListe)
{
    if (!IsFKInFachListe(FK, FachListe))
        return FachListe;
    const QChar D = TrennzeichenErmitteln(FachListe);
    // Repeated elements all go, so "D,M,D" without "D" becomes "M"; blanks around an element count
    // as part of it.
    QStringList Teile = FachListe.split(D);
    Teile.removeAll(FK);
    return Teile.join(D);
}
