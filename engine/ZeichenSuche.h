#pragma once

#include <QStringView>
#include <QtAlgorithms>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Searches over the texts of the documentation. They look for a first
// character eight characters per step and compare only where it stands: the
// texts are short and the characters looked for rare, where a general
// substring search first prepares its pattern.

// Position of the first Zeichen in Text from Von on, or -1.
inline qsizetype FindeZeichen(QStringView Text, qsizetype Von, char16_t Zeichen)
{
    const char16_t* const Anfang = Text.utf16();
    const qsizetype Ende = Text.size();
    qsizetype Pos = Von;
#if defined(__SSE2__)
    const __m128i Gesucht = _mm_set1_epi16(short(Zeichen));
    for (; Pos + 8 <= Ende; Pos += 8) {
        const __m128i Z = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Anfang + Pos));
        const unsigned Maske = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(Z, Gesucht)));
        if (Maske != 0)
            return Pos + qCountTrailingZeroBits(Maske) / 2;
    }
#endif
    for (; Pos < Ende; ++Pos)
        if (Anfang[Pos] == Zeichen)
            return Pos;
    return -1;
}

// Position of Gesucht (not empty) in Text from Von on, or -1; case-sensitive.
inline qsizetype FindeText(QStringView Text, qsizetype Von, QStringView Gesucht)
{
    const char16_t* const Muster = Gesucht.utf16();
    while (true) {
        const qsizetype Pos = FindeZeichen(Text, Von, Muster[0]);
        if (Pos < 0 || Pos + Gesucht.size() > Text.size())
            return -1;
        // The second character tells most candidates apart without a call.
        const char16_t* const Stelle = Text.utf16() + Pos;
        if (Gesucht.size() == 1 ||
            (Stelle[1] == Muster[1] &&
             std::memcmp(Stelle + 2, Muster + 2, (Gesucht.size() - 2) * sizeof(char16_t)) == 0))
            return Pos;
        Von = Pos + 1;
    }
}
