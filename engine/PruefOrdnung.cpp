/*
 * Ties the ids of the two regulation versions to their texts and suffixes, and picks an id either
 * from grade level and school year or from a stored text. The functions reading a text share one
 * search for the 2020 short name, so a non-empty text without it counts as the 2005 version.
 */
#include "engine/PruefOrdnung.h"

#include "engine/ZeichenSuche.h"

namespace {
// Whether the text holds "KLW-SI 20" or "KLW-SI20". Both begin with "KLW-SI",
// so one walk over a whole documentation finds either.
bool NenntKLW20(const QString& Text)
{
    static constexpr QStringView Anfang = u"KLW-SI";
    const QStringView T(Text);
    // Going on at Pos + 1 lets a later mention count: in "KLW-SI 05, KLW-SI 20" the first hit
    // fails and the second returns true. The long titles of PruefOrdText have a comma after
    // "KLW-SI" and do not match.
    for (qsizetype Pos = FindeText(T, 0, Anfang); Pos >= 0; Pos = FindeText(T, Pos + 1, Anfang)) {
        const QStringView Rest = T.sliced(Pos + Anfang.size());
        if (Rest.startsWith(u"20") || Rest.startsWith(u" 20"))
            return true;
    }
    return false;
}
} // namespace

QString PruefOrdText(int ID, int Modus)
{
    if (ID == PruefOrdKLW05) {
        if (Modus == 0)
            return QStringLiteral("KLW-SI 05");
        if (Modus == 1)
            return QStringLiteral("KLW-SI, Ausbildungs- und Prüfungsordnung für die Sekundarstufe I vom 15.02.2005");
    } else if (ID == PruefOrdKLW20) {
        if (Modus == 0)
            return QStringLiteral("KLW-SI 20");
        if (Modus == 1)
            return QStringLiteral(
                "KLW-SI, mit den Regelungen für Abschlüsse/Berechtigungen, die ab 01.08.2020 neu ab Klasse gelten");
    }
    return QStringLiteral("n.d.");
}

QString PruefOrdSuffix(int ID)
{
    if (ID == PruefOrdKLW05)
        return QStringLiteral("/05");
    if (ID == PruefOrdKLW20)
        return QStringLiteral("/20");
    return {};
}

int PruefOrdIDFuerJahrgang(int Jahrgang, int Schuljahr)
{
    // The 2020 rules were introduced class by class: the leaving classes of
    // 2023/24 and 2024/25 still finish under the old ones.
    if (Schuljahr <= 2022)
        return PruefOrdKLW05;
    if (Schuljahr == 2023)
        return (Jahrgang == 9 || Jahrgang == 10) ? PruefOrdKLW05 : PruefOrdKLW20;
    // Grade 10 of 2024 was grade 9 in 2023 and keeps its old rules; grade 9 of 2024 was grade 8
    // and already had the new ones.
    if (Schuljahr == 2024)
        return Jahrgang == 10 ? PruefOrdKLW05 : PruefOrdKLW20;
    return PruefOrdKLW20;
}

QString PruefOrdSuffixFuerJahrgang(int Jahrgang, int Schuljahr)
{
    return PruefOrdSuffix(PruefOrdIDFuerJahrgang(Jahrgang, Schuljahr));
}

QString KLWVersionAusText(const QString& Text)
{
    if (Text.isEmpty())
        return {};
    return NenntKLW20(Text) ? QStringLiteral("KLW-SI 20") : QStringLiteral("KLW-SI 05");
}

int PruefOrdIDAusText(const QString& Text)
{
    // An empty text gives the 2005 id here, while KLWVersionAusText returns an empty string for
    // it.
    return (!Text.isEmpty() && NenntKLW20(Text)) ? PruefOrdKLW20 : PruefOrdKLW05;
}

QString PruefOrdNummerAusText(const QString& Text)
{
    return PruefOrdIDAusText(Text) == PruefOrdKLW20 ? QStringLiteral("20") : QStringLiteral("05");
}
