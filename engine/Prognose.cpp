/*
 * Translates qualifications between the tPrognose value, the short texts and the keys of the host,
 * without any stored state. Reading cuts off the version prefix with OhneVersionsPraefix and
 * compares the rest exactly; writing a host key puts a prefix back in front. PrognoseHoeher and
 * PrognoseTiefer move one step along the scale. Unknown input raises no error: it becomes pND or
 * is passed on as text.
 */
#include "engine/Prognose.h"

namespace {
const QString PraefixKLW05 = QStringLiteral("GE/KLW-SI05/");
const QString PraefixKLW20 = QStringLiteral("GE/KLW-SI20/");

// The part after the version prefix of a host key; the 2020 prefix is tested
// second and wins. Returns the text unchanged when it carries no prefix.
QString OhneVersionsPraefix(QString Text)
{
    // The prefix may stand anywhere in the text, and whatever precedes it is dropped as well: "x
    // GE/KLW-SI05/HA" gives "HA".
    int Pos = Text.indexOf(PraefixKLW05);
    if (Pos >= 0)
        Text = Text.mid(Pos + PraefixKLW05.size());
    Pos = Text.indexOf(PraefixKLW20);
    if (Pos >= 0)
        Text = Text.mid(Pos + PraefixKLW20.size());
    return Text;
}
} // namespace

QString PrognoseToText(tPrognose Prognose)
{
    switch (Prognose) {
    case pOA:
        return QStringLiteral("OA");
    case pESA:
        return QStringLiteral("ESA");
    case pEESA:
        return QStringLiteral("EESA");
    case pMSA:
        return QStringLiteral("MSA");
    case pMSAQ:
        return QStringLiteral("MSAQ");
    case pMSAQ2:
        return QStringLiteral("MSAQ2");
    // Leaves the switch for the shared ending, so a number outside the enumeration also reads
    // "n.d.".
    case pND:
        break;
    }
    return QStringLiteral("n.d.");
}

tPrognose TextToPrognose(const QString& Text)
{
    const QString Rest = OhneVersionsPraefix(Text);
    struct tZuordnung
    {
        const char16_t* Text;
        tPrognose Prognose;
    };
    static constexpr tZuordnung Zuordnungen[] = {
        {u"OA", pOA},     {u"HA 10?", pOA},    {u"HA", pESA},       {u"HA9", pESA},      {u"HN", pESA},
        {u"ESA", pESA},   {u"HA 10", pEESA},   {u"(HA 10)", pEESA}, {u"EEA", pEESA},     {u"EESA", pEESA},
        {u"FOR", pMSA},   {u"MSA", pMSA},      {u"FORQ-E", pMSAQ},  {u"FORQE", pMSAQ},   {u"MSA-Q", pMSAQ},
        {u"MSAQ", pMSAQ}, {u"FORQ-Q", pMSAQ2}, {u"FORQQ", pMSAQ2},  {u"MSA-Q2", pMSAQ2}, {u"MSAQ2", pMSAQ2},
    };
    // Only an exact match keeps "HA 10?" (pOA) apart from "HA 10" (pEESA); comparing beginnings
    // would mix them up.
    for (const auto& Z : Zuordnungen)
        if (Rest == QStringView(Z.Text))
            return Z.Prognose;
    return pND;
}

QString PrognoseToJSONName(tPrognose Prognose)
{
    return Prognose == pMSAQ ? QStringLiteral("MSA_Q") : PrognoseToText(Prognose);
}

tPrognose PrognoseHoeher(tPrognose Prognose)
{
    switch (Prognose) {
    case pOA:
        return pESA;
    case pESA:
        return pEESA;
    case pEESA:
        return pMSA;
    case pMSA:
        return pMSAQ;
    // Nothing follows pMSAQ, so it gives pND, as do pMSAQ2 and pND. A caller climbing step by step
    // must stop there, because pND compares lower than all other values.
    default:
        return pND;
    }
}

tPrognose PrognoseTiefer(tPrognose Prognose)
{
    switch (Prognose) {
    case pESA:
        return pOA;
    case pEESA:
        return pESA;
    case pMSA:
        return pEESA;
    case pMSAQ:
        return pMSA;
    default:
        return pND;
    }
}

QString AbschlussAusHostSchluessel(const QString& Schluessel)
{
    if (Schluessel.isEmpty())
        return Schluessel;
    const QString Rest = OhneVersionsPraefix(Schluessel);
    if (Rest.isEmpty())
        return Rest;
    if (Rest == u"HA" || Rest == u"HA9")
        return QStringLiteral("ESA");
    if (Rest == u"HA10")
        return QStringLiteral("EESA");
    if (Rest == u"FOR")
        return QStringLiteral("MSA");
    if (Rest == u"FORQ-E" || Rest == u"MSAQ-E")
        return QStringLiteral("MSAQ");
    if (Rest == u"FORQ-Q" || Rest == u"MSAQ-Q")
        return QStringLiteral("MSAQ2");
    // An unlisted key comes back without its prefix: "GE/KLW-SI20/EESA" gives "EESA".
    return Rest;
}

QString AbschlussZuHostSchluessel(const QString& Schluessel, const QString& Rueckfall)
{
    auto PraefixIn = [](const QString& Text) -> QString {
        // KLW-SI20 is tested first so that it wins here just as it does in OhneVersionsPraefix.
        if (Text.contains(PraefixKLW20))
            return PraefixKLW20;
        if (Text.contains(PraefixKLW05))
            return PraefixKLW05;
        return {};
    };
    QString Praefix = PraefixIn(Schluessel);
    const bool PraefixAusSchluessel = !Praefix.isEmpty();
    if (!PraefixAusSchluessel)
        Praefix = PraefixIn(Rueckfall);
    if (Praefix.isEmpty())
        return Schluessel;

    QString Rest = Schluessel;
    // Only a prefix found in the key itself is cut off; one borrowed from the fallback is not part
    // of the key. "MSAQ" with the fallback "GE/KLW-SI05/FOR" becomes "GE/KLW-SI05/MSAQ-E".
    if (PraefixAusSchluessel)
        Rest = Schluessel.mid(Schluessel.indexOf(Praefix) + Praefix.size());
    if (Rest == u"HA9")
        Rest = QStringLiteral("ESA");
    else if (Rest == u"MSAQ")
        Rest = QStringLiteral("MSAQ-E");
    else if (Rest == u"MSAQ2")
        Rest = QStringLiteral("MSAQ-Q");
    return Praefix + Rest;
}
