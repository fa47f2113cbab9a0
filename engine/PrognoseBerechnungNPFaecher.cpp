/*
 * Keeps one comma-separated list of re-examination subjects per qualification and words it for the
 * result line; PruefungEinleiten empties a list when its check starts, and the trials append to
 * the fields directly.
 */
#include "engine/PrognoseBerechnung.h"

// The subjects whose re-examination would reach a qualification; each check
// fills its own list, the class table stores the combined text.

QString tPrognoseBerechnung::GetNPFaecher(tPrognose aPrognose) const
{
    switch (aPrognose) {
    case pESA:
        return FNPFaecherESA;
    case pEESA:
        return FNPFaecherEESA;
    case pMSA:
        return FNPFaecherMSA;
    case pMSAQ:
        return FNPFaecherMSAQ;
    // Empty lists drop out together with their label: ESA "BI" and MSA "CH,PH" give "ESA: BI; MSA:
    // CH,PH".
    case pOA: {
        QStringList Teile;
        if (!FNPFaecherESA.isEmpty())
            Teile << QStringLiteral("ESA: ") + FNPFaecherESA;
        if (!FNPFaecherEESA.isEmpty())
            Teile << QStringLiteral("EESA: ") + FNPFaecherEESA;
        if (!FNPFaecherMSA.isEmpty())
            Teile << QStringLiteral("MSA: ") + FNPFaecherMSA;
        if (!FNPFaecherMSAQ.isEmpty())
            Teile << QStringLiteral("MSAQ: ") + FNPFaecherMSAQ;
        return Teile.join(QStringLiteral("; "));
    }
    default:
        return {};
    }
}

// Replaces the whole list, so an empty text clears it. pOA and other values are ignored because
// the combined text has no field.
void tPrognoseBerechnung::SetNPFaecher(tPrognose aPrognose, const QString& NPFaecher)
{
    switch (aPrognose) {
    case pESA:
        FNPFaecherESA = NPFaecher;
        break;
    case pEESA:
        FNPFaecherEESA = NPFaecher;
        break;
    case pMSA:
        FNPFaecherMSA = NPFaecher;
        break;
    case pMSAQ:
        FNPFaecherMSAQ = NPFaecher;
        break;
    default:
        break;
    }
}

// Starts with a comma because callers append it to a finished sentence. With FNPAutoCalcMode off
// it stays empty, since an empty list then proves nothing.
QString tPrognoseBerechnung::GetNPInfo(const QString& NPFaecher) const
{
    if (!FNPAutoCalcMode)
        return {};
    if (NPFaecher.isEmpty())
        return QStringLiteral(", KEINE Nachprüfungsmöglichkeiten gem. KLW-SI §44 (2), (3)");
    return QStringLiteral(", Nachprüfungsmöglichkeite(en) in ") + NPFaecher +
           QStringLiteral(" gem. KLW-SI §44 (2), (3)");
}
