#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// Whirlpool in its first published version ("Whirlpool-0", S-box 68 D0 EB 2B ...).
// The host derives the key of its encoded start parameter over this version;
// the later versions, which crypto libraries offer as "Whirlpool", give other
// digests and therefore wrong keys.
class tWhirlpool0
{
public:
    static constexpr int DigestLaenge = 64;
    static constexpr int BlockLaenge = 64;

    tWhirlpool0() { Neustart(); }

    void Neustart();
    void Aktualisiere(const char* Daten, qsizetype Laenge);
    void Aktualisiere(const QByteArray& Daten) { Aktualisiere(Daten.constData(), Daten.size()); }
    // Finishes the computation; afterwards the object starts afresh.
    QByteArray Ergebnis();

    static QByteArray Hash(const QByteArray& Daten);

private:
    void verarbeiteBlock(const std::uint8_t* Block);

    std::array<std::uint8_t, DigestLaenge> m_hash{};
    std::array<std::uint8_t, BlockLaenge> m_puffer{};
    int m_gepuffert = 0;
    std::uint64_t m_laengeBytes = 0;
};
