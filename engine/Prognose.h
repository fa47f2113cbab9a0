#pragma once

#include <QString>
#include <QtGlobal>

// A school-leaving qualification. The order of the values is their order of
// worth (pOA < pESA < pEESA < pMSA < pMSAQ), so comparisons may use it.
enum tPrognose : quint8 {
    pND = 0,    // not determined: no calculation yet, or the tested qualification was missed
    pOA = 1,    // no qualification
    pESA = 2,   // first school-leaving qualification
    pEESA = 3,  // extended first school-leaving qualification
    pMSA = 4,   // intermediate qualification
    pMSAQ = 5,  // intermediate qualification, entitled to the introductory phase of the upper level
    pMSAQ2 = 6, // ... also to its qualification phase; only ever read, never produced by the rules
};

// Short text: "n.d.", "OA", "ESA", "EESA", "MSA", "MSAQ", "MSAQ2".
QString PrognoseToText(tPrognose Prognose);

// Reads every text form the program or the host writes (short texts, old
// qualification names, host keys with their version prefix); anything else
// gives pND. The comparison is exact: no trimming, case-sensitive.
tPrognose TextToPrognose(const QString& Text);

// Member name in the forecast JSON document: as the short text, but "MSA_Q" for pMSAQ.
QString PrognoseToJSONName(tPrognose Prognose);

// Next better / next worse qualification on the scale OA..MSAQ; pND outside it.
tPrognose PrognoseHoeher(tPrognose Prognose);
tPrognose PrognoseTiefer(tPrognose Prognose);

// Host or grade-file key (e.g. "GE/KLW-SI20/FORQ-E") -> short text ("MSAQ").
QString AbschlussAusHostSchluessel(const QString& Schluessel);

// Short text with version prefix -> host key ("GE/KLW-SI20/MSAQ" -> "GE/KLW-SI20/MSAQ-E").
// Without a prefix in the key, the prefix is taken from the fallback text.
QString AbschlussZuHostSchluessel(const QString& Schluessel, const QString& Rueckfall);
