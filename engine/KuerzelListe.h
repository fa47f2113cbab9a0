#pragma once

#include <QString>
#include <QStringView>

// Lists of subject codes that the rules build ("D,M,WP") for the documentation
// and the re-examination lists. Every row contributes its code once; a code
// joins only when the list does not yet hold it as an element. A substring
// test would wrongly drop WP behind WPU, so that neither the deficits nor the
// re-examination candidates would name it.

// Whether Eintrag is one of the ","-separated elements of Liste (exact comparison).
inline bool IstKuerzelInListe(QStringView Liste, QStringView Eintrag)
{
    qsizetype Von = 0;
    while (true) {
        const qsizetype Pos = Liste.indexOf(Eintrag, Von);
        if (Pos < 0)
            return false;
        const qsizetype Ende = Pos + Eintrag.size();
        if ((Pos == 0 || Liste.at(Pos - 1) == u',') && (Ende == Liste.size() || Liste.at(Ende) == u','))
            return true;
        Von = Pos + 1;
    }
}

// Appends the trimmed entry with "," unless it is empty or already an element.
inline void KuerzelAnhaengen(QString& Liste, QStringView Eintrag)
{
    const QStringView Getrimmt = Eintrag.trimmed();
    if (Getrimmt.isEmpty())
        return;
    if (Liste.isEmpty()) {
        Liste = Getrimmt.toString();
        return;
    }
    if (IstKuerzelInListe(Liste, Getrimmt))
        return;
    Liste += u',';
    Liste += Getrimmt;
}

// Joins a further list behind Liste with ",". The parts come from different
// rows, so they hold no common element.
inline void KuerzelListeAnhaengen(QString& Liste, const QString& Teil)
{
    if (Teil.isEmpty())
        return;
    if (!Liste.isEmpty())
        Liste += u',';
    Liste += Teil;
}
