#pragma once

#include "engine/ZeichenSuche.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

// Lists of subject codes that the rules build ("D,M,WP") for the documentation
// and the re-examination lists. Every row contributes its code once; a code
// joins only when the list does not yet hold it as an element. A substring
// test would wrongly drop WP behind WPU, so that neither the deficits nor the
// re-examination candidates would name it.

// Whether Eintrag is one of the ","-separated elements of Liste (exact comparison).
inline bool IstKuerzelInListe(QStringView Liste, QStringView Eintrag)
{
    if (Eintrag.isEmpty())
        return Liste.isEmpty() || Liste.front() == u',' || Liste.back() == u',' || Liste.contains(u",,");
    qsizetype Von = 0;
    while (true) {
        const qsizetype Pos = FindeText(Liste, Von, Eintrag);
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
    // Codes rarely carry blanks at their ends; only then is the trimming asked for.
    const QStringView Getrimmt =
        !Eintrag.isEmpty() && !Eintrag.front().isSpace() && !Eintrag.back().isSpace() ? Eintrag : Eintrag.trimmed();
    if (Getrimmt.isEmpty())
        return;
    if (Liste.isEmpty()) {
        // Room for the codes of a whole group.
        Liste.reserve(std::max<qsizetype>(Getrimmt.size(), 48));
        Liste.append(Getrimmt);
        return;
    }
    if (IstKuerzelInListe(Liste, Getrimmt))
        return;
    const qsizetype Alt = Liste.size();
    Liste.resize(Alt + 1 + Getrimmt.size());
    QChar* z = Liste.data() + Alt;
    *z = u',';
    std::memcpy(static_cast<void*>(z + 1), Getrimmt.data(), Getrimmt.size() * sizeof(QChar));
}

// A code list built on the stack, as KuerzelAnhaengen builds it in a
// string: the rules build several per check and trial, most of them short,
// and only the finished list becomes a string.
class tKuerzelPuffer
{
public:
    void Anhaengen(QStringView Eintrag)
    {
        const QStringView Getrimmt =
            !Eintrag.isEmpty() && !Eintrag.front().isSpace() && !Eintrag.back().isSpace() ? Eintrag : Eintrag.trimmed();
        if (Getrimmt.isEmpty())
            return;
        if (!FZeichen.isEmpty()) {
            if (IstKuerzelInListe(Ansicht(), Getrimmt))
                return;
            FZeichen.append(u',');
        }
        FZeichen.append(Getrimmt.data(), Getrimmt.size());
    }
    // Joins a further list with ","; as KuerzelListeAnhaengen, the parts hold no common element.
    void ListeAnhaengen(QStringView Teil)
    {
        if (Teil.isEmpty())
            return;
        if (!FZeichen.isEmpty())
            FZeichen.append(u',');
        FZeichen.append(Teil.data(), Teil.size());
    }
    bool IstLeer() const { return FZeichen.isEmpty(); }
    QStringView Ansicht() const { return QStringView(FZeichen.constData(), FZeichen.size()); }
    QString Text() const { return FZeichen.isEmpty() ? QString() : QString(FZeichen.constData(), FZeichen.size()); }

private:
    QVarLengthArray<QChar, 128> FZeichen;
};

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
