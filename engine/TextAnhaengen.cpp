/*
 * Joins two texts after a fixed order of checks: trimming, empty side, duplicate; a side trimmed
 * to nothing therefore leaves no separator.
 */
#include "engine/TextAnhaengen.h"

QString TextAnhaengen(const QString& A, const QString& B, const QString& Trennzeichen, bool OhneDoppelte, bool Trimmen)
{
    const QString TA = Trimmen ? A.trimmed() : A;
    const QString TB = Trimmen ? B.trimmed() : B;
    if (TA.isEmpty() || TB.isEmpty())
        return TA + TB;
    if (OhneDoppelte && TA.contains(TB))
        return TA;
    return TA + Trennzeichen + TB;
}
