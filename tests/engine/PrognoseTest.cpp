/*
 * Pins the conversions between forecast values and texts: short text, JSON name, the neighbours
 * one step up and down, older spellings, and the keys of the host with their GE/KLW-SI prefix.
 * Each test on these walks a table of cases and sets a trace per row, so a failed expectation
 * names its case and the remaining rows still run. The last test covers something else, the
 * standard lists of course types and grades. The tests share no state and may run in any order.
 */
#include "engine/Prognose.h"
#include "engine/StandardListen.h"

#include "QStringDruck.h"

#include <gtest/gtest.h>

namespace {

TEST(Prognose, TexteJeAbschluss)
{
    struct tFall
    {
        tPrognose P;
        const char* Text;
        // Differs from the short text for pMSAQ alone: "MSA_Q" in JSON, "MSAQ" elsewhere.
        const char* JSON;
        // Expected neighbours, with pND meaning that there is no further step. The chain runs pOA,
        // pESA, pEESA, pMSA, pMSAQ. pMSAQ2 stands outside it: pMSAQ steps up to pND, not to
        // pMSAQ2, and pMSAQ2 gives pND both ways.
        tPrognose Hoeher;
        tPrognose Tiefer;
    };
    // clang-format off
    const tFall Faelle[] = {
        {pND,    "n.d.",  "n.d.",  pND,   pND},
        {pOA,    "OA",    "OA",    pESA,  pND},
        {pESA,   "ESA",   "ESA",   pEESA, pOA},
        {pEESA,  "EESA",  "EESA",  pMSA,  pESA},
        {pMSA,   "MSA",   "MSA",   pMSAQ, pEESA},
        {pMSAQ,  "MSAQ",  "MSA_Q", pND,   pMSA},
        {pMSAQ2, "MSAQ2", "MSAQ2", pND,   pND},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Text);
        EXPECT_EQ(PrognoseToText(F.P), QString::fromUtf8(F.Text));
        EXPECT_EQ(PrognoseToJSONName(F.P), QString::fromUtf8(F.JSON));
        EXPECT_EQ(PrognoseHoeher(F.P), F.Hoeher);
        EXPECT_EQ(PrognoseTiefer(F.P), F.Tiefer);
        // Every short text reads back as its own value.
        EXPECT_EQ(TextToPrognose(PrognoseToText(F.P)), F.P);
    }
    // Values are compared with the plain less-than operator, so the declaration order of tPrognose
    // matters and not just the names.
    EXPECT_LT(pOA, pESA);
    EXPECT_LT(pMSA, pMSAQ);
}

// Several old spellings fold into one value, such as HA9 and HN into pESA. Upper and lower case
// and leading blanks count, and text that is not recognised yields pND instead of an error.
// GE/KLW-SI05/HA10 also yields pND here, although AbschlussAusHostSchluessel below turns the same
// key into EESA.
TEST(Prognose, TextToPrognoseLiestAlleFormen)
{
    struct tFall
    {
        const char* Name;
        const char* Text;
        tPrognose Erwartet;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"alte Form mit Fragezeichen",   "HA 10?",              pOA},
        {"HA9",                          "HA9",                 pESA},
        {"HN",                           "HN",                  pESA},
        {"geklammerte HA 10",            "(HA 10)",             pEESA},
        {"EEA",                          "EEA",                 pEESA},
        {"FOR",                          "FOR",                 pMSA},
        {"FORQE",                        "FORQE",               pMSAQ},
        {"MSA-Q",                        "MSA-Q",               pMSAQ},
        {"FORQ-Q",                       "FORQ-Q",              pMSAQ2},
        {"MSA-Q2",                       "MSA-Q2",              pMSAQ2},
        {"Hostschluessel KLW-SI 20",     "GE/KLW-SI20/FORQ-E",  pMSAQ},
        {"Hostschluessel KLW-SI 05",     "GE/KLW-SI05/HA10",    pND},
        {"Hostschluessel KLW-SI 05 ESA", "GE/KLW-SI05/ESA",     pESA},
        {"Kleinschreibung",              "msa",                 pND},
        {"fuehrendes Leerzeichen",       " MSA",                pND},
        {"leer",                         "",                    pND},
        {"unbekannt",                    "Abitur",              pND},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(TextToPrognose(QString::fromUtf8(F.Text)), F.Erwartet);
    }
}

TEST(Prognose, HostSchluesselInBeideRichtungen)
{
    struct tFall
    {
        const char* Name;
        const char* Schluessel;
        // The short text left after the prefix is dropped and old names are translated.
        // GE/KLW-SI05/HA10 becomes EESA, a rest without a translation such as OA passes through,
        // and a bare prefix leaves an empty text.
        const char* Kurztext;
    };
    // clang-format off
    const tFall AusHost[] = {
        {"leer",                 "",                   ""},
        {"nur Praefix",          "GE/KLW-SI20/",       ""},
        {"HA9",                  "GE/KLW-SI05/HA9",    "ESA"},
        {"HA10",                 "GE/KLW-SI05/HA10",   "EESA"},
        {"FOR",                  "GE/KLW-SI05/FOR",    "MSA"},
        {"MSAQ-E",               "GE/KLW-SI20/MSAQ-E", "MSAQ"},
        {"FORQ-Q",               "GE/KLW-SI05/FORQ-Q", "MSAQ2"},
        {"sonstiger Rest bleibt", "GE/KLW-SI20/OA",    "OA"},
        {"ohne Praefix",         "HA",                 "ESA"},
    };
    // clang-format on
    for (const tFall& F : AusHost) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(AbschlussAusHostSchluessel(QString::fromUtf8(F.Schluessel)), QString::fromUtf8(F.Kurztext));
    }

    struct tZuFall
    {
        const char* Name;
        const char* Schluessel;
        // Lends its prefix only when the key has none: MSAQ with GE/KLW-SI05/ESA becomes
        // GE/KLW-SI05/MSAQ-E, while GE/KLW-SI20/MSA keeps its own prefix. With no prefix on either
        // side MSAQ stays as it is, without the -E.
        const char* Rueckfall;
        const char* Erwartet;
    };
    // clang-format off
    const tZuFall ZuHost[] = {
        {"Praefix aus Rueckfall",    "MSAQ",             "GE/KLW-SI05/ESA", "GE/KLW-SI05/MSAQ-E"},
        {"ohne jeden Praefix",       "MSAQ",             "",                "MSAQ"},
        {"Praefix im Schluessel",    "GE/KLW-SI20/MSAQ2", "",               "GE/KLW-SI20/MSAQ-Q"},
        {"HA9 wird ESA",             "GE/KLW-SI05/HA9",  "",                "GE/KLW-SI05/ESA"},
        {"MSA bleibt",               "GE/KLW-SI20/MSA",  "GE/KLW-SI05/OA",  "GE/KLW-SI20/MSA"},
        {"KLW-SI 20 gewinnt",        "EESA",             "GE/KLW-SI05/GE/KLW-SI20/", "GE/KLW-SI20/EESA"},
    };
    // clang-format on
    for (const tZuFall& F : ZuHost) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(AbschlussZuHostSchluessel(QString::fromUtf8(F.Schluessel), QString::fromUtf8(F.Rueckfall)),
                  QString::fromUtf8(F.Erwartet));
    }
}

TEST(StandardListen, KursartenUndNoten)
{
    // The old entry must be gone afterwards: a size of 6 shows that the list is replaced, not
    // appended to.
    QStringList Liste{QStringLiteral("alt")};
    KursartenListe(Liste);
    ASSERT_EQ(Liste.size(), 6);
    EXPECT_EQ(Liste.first(), QStringLiteral("E — E-Kurs"));
    EXPECT_EQ(Liste.at(2), QStringLiteral("FFU — Fachbezogener Förderunterricht"));
    EXPECT_EQ(Liste.last(), QStringLiteral("EGSN — Ergänzungsstunden mit Benotung"));

    // Called on the list that still holds the course types, so the size of 6 again proves
    // replacement.
    StandardNotenliste(Liste);
    ASSERT_EQ(Liste.size(), 6);
    EXPECT_EQ(Liste.first(), QStringLiteral("1 — sehr gut — sehr gut — 14"));
    EXPECT_EQ(Liste.last(), QStringLiteral("6 — ungenügend — ungenügend — 0"));
}

} // namespace
