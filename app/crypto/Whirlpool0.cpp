/*
 * Computes a 64-byte digest over data fed in pieces of any size. Aktualisiere gathers bytes in a
 * 64-byte buffer and hands each full block to verarbeiteBlock, which mixes it into m_hash in ten
 * rounds; Ergebnis pads what is left, adds the length in bits and resets the object. The rounds
 * run on lookup tables built at first use. Between calls m_gepuffert stays below 64, and the
 * padding relies on that.
 */
#include "app/crypto/Whirlpool0.h"

#include <cstring>

namespace {

using tMatrix = std::array<std::uint8_t, 64>; // byte 8*Zeile + Spalte

// clang-format off
constexpr std::uint8_t SBox[256] = {
    0x68, 0xd0, 0xeb, 0x2b, 0x48, 0x9d, 0x6a, 0xe4, 0xe3, 0xa3, 0x56, 0x81, 0x7d, 0xf1, 0x85, 0x9e,
    0x2c, 0x8e, 0x78, 0xca, 0x17, 0xa9, 0x61, 0xd5, 0x5d, 0x0b, 0x8c, 0x3c, 0x77, 0x51, 0x22, 0x42,
    0x3f, 0x54, 0x41, 0x80, 0xcc, 0x86, 0xb3, 0x18, 0x2e, 0x57, 0x06, 0x62, 0xf4, 0x36, 0xd1, 0x6b,
    0x1b, 0x65, 0x75, 0x10, 0xda, 0x49, 0x26, 0xf9, 0xcb, 0x66, 0xe7, 0xba, 0xae, 0x50, 0x52, 0xab,
    0x05, 0xf0, 0x0d, 0x73, 0x3b, 0x04, 0x20, 0xfe, 0xdd, 0xf5, 0xb4, 0x5f, 0x0a, 0xb5, 0xc0, 0xa0,
    0x71, 0xa5, 0x2d, 0x60, 0x72, 0x93, 0x39, 0x08, 0x83, 0x21, 0x5c, 0x87, 0xb1, 0xe0, 0x00, 0xc3,
    0x12, 0x91, 0x8a, 0x02, 0x1c, 0xe6, 0x45, 0xc2, 0xc4, 0xfd, 0xbf, 0x44, 0xa1, 0x4c, 0x33, 0xc5,
    0x84, 0x23, 0x7c, 0xb0, 0x25, 0x15, 0x35, 0x69, 0xff, 0x94, 0x4d, 0x70, 0xa2, 0xaf, 0xcd, 0xd6,
    0x6c, 0xb7, 0xf8, 0x09, 0xf3, 0x67, 0xa4, 0xea, 0xec, 0xb6, 0xd4, 0xd2, 0x14, 0x1e, 0xe1, 0x24,
    0x38, 0xc6, 0xdb, 0x4b, 0x7a, 0x3a, 0xde, 0x5e, 0xdf, 0x95, 0xfc, 0xaa, 0xd7, 0xce, 0x07, 0x0f,
    0x3d, 0x58, 0x9a, 0x98, 0x9c, 0xf2, 0xa7, 0x11, 0x7e, 0x8b, 0x43, 0x03, 0xe2, 0xdc, 0xe5, 0xb2,
    0x4e, 0xc7, 0x6d, 0xe9, 0x27, 0x40, 0xd8, 0x37, 0x92, 0x8f, 0x01, 0x1d, 0x53, 0x3e, 0x59, 0xc1,
    0x4f, 0x32, 0x16, 0xfa, 0x74, 0xfb, 0x63, 0x9f, 0x34, 0x1a, 0x2a, 0x5a, 0x8d, 0xc9, 0xcf, 0xf6,
    0x90, 0x28, 0x88, 0x9b, 0x31, 0x0e, 0xbd, 0x4a, 0xe8, 0x96, 0xa6, 0x0c, 0xc8, 0x79, 0xbc, 0xbe,
    0xef, 0x6e, 0x46, 0x97, 0x5b, 0xed, 0x19, 0xd9, 0xac, 0x99, 0xa8, 0x29, 0x64, 0x1f, 0xad, 0x55,
    0x13, 0xbb, 0xf7, 0x6f, 0xb9, 0x47, 0x2f, 0xee, 0xb8, 0x7b, 0x89, 0x30, 0xd3, 0x7f, 0x76, 0x82,
};
// clang-format on

// First row of the circulant diffusion matrix of this version.
constexpr std::uint8_t MatrixZeile[8] = {0x01, 0x01, 0x03, 0x01, 0x05, 0x08, 0x09, 0x05};
// Each round constant takes 8 new S-box entries, so ten rounds use the first 80.
constexpr int Runden = 10;

// Products in GF(2^8) modulo x^8 + x^4 + x^3 + x^2 + 1 (0x11D, not the AES polynomial).
constexpr std::uint8_t mal2(std::uint8_t x)
{
    // The shift is done in int and the cast drops the ninth bit, for which 0x1D is added: 0x80
    // doubles to 0x1D.
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1D : 0x00));
}

// For each set bit of b the matching doubling of a is added by XOR; 0x80 times 3 is 0x80 ^ 0x1D =
// 0x9D.
constexpr std::uint8_t gfMal(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t ergebnis = 0;
    while (b) {
        if (b & 1)
            ergebnis ^= a;
        a = mal2(a);
        b >>= 1;
    }
    return ergebnis;
}

// The substitution and diffusion steps folded into one lookup per column
// offset: Tabelle[d][x] = S[x] * c[d]. Built once, used for every round.
struct tRundenTabellen
{
    std::uint8_t Produkt[8][256];
    // Indexed by the round number, which starts at 1, hence the extra element; slot 0 is not read.
    tMatrix Konstante[Runden + 1];

    tRundenTabellen()
    {
        for (int d = 0; d < 8; ++d)
            for (int x = 0; x < 256; ++x)
                Produkt[d][x] = gfMal(SBox[x], MatrixZeile[d]);
        for (int r = 1; r <= Runden; ++r) {
            // Only the first row of a constant gets S-box values, entries 8 to 15 in round 2 for
            // instance; the other 56 bytes stay zero.
            Konstante[r].fill(0);
            for (int j = 0; j < 8; ++j)
                Konstante[r][j] = SBox[8 * (r - 1) + j];
        }
    }
};

const tRundenTabellen& tabellen()
{
    // The language has a local static built once, on the first call, even when several threads
    // arrive together.
    static const tRundenTabellen t;
    return t;
}

// One round: substitution, column rotation, diffusion, then the key added.
void runde(tMatrix& A, const tMatrix& Schluessel)
{
    const tRundenTabellen& t = tabellen();
    // A separate result is needed because later rows still read the old values of A.
    tMatrix neu;
    for (int i = 0; i < 8; ++i) {
        // Row i after the column rotation: element k comes from row (i - k) mod 8.
        std::uint8_t zeile[8];
        // Adding 8 keeps the index from going negative before the mask: for i = 0 and k = 3 the
        // element comes from row 5.
        for (int k = 0; k < 8; ++k)
            zeile[k] = A[8 * ((i - k + 8) & 7) + k];
        for (int j = 0; j < 8; ++j) {
            // Starting from the key byte makes adding the key part of the same XOR sum.
            std::uint8_t summe = Schluessel[8 * i + j];
            for (int k = 0; k < 8; ++k)
                summe ^= t.Produkt[(j - k + 8) & 7][zeile[k]];
            neu[8 * i + j] = summe;
        }
    }
    A = neu;
}

} // namespace

void tWhirlpool0::Neustart()
{
    m_hash.fill(0);
    m_puffer.fill(0);
    m_gepuffert = 0;
    m_laengeBytes = 0;
}

void tWhirlpool0::verarbeiteBlock(const std::uint8_t* Block)
{
    const tRundenTabellen& t = tabellen();
    tMatrix schluessel;
    tMatrix zustand;
    // The hash so far is the first key and is added to the block before round 1.
    for (int k = 0; k < 64; ++k) {
        schluessel[k] = m_hash[k];
        zustand[k] = Block[k] ^ schluessel[k];
    }
    // The key goes through the same round function as the state, with the constant as its key. It
    // has to go first, since the state needs the key of this round.
    for (int r = 1; r <= Runden; ++r) {
        runde(schluessel, t.Konstante[r]);
        runde(zustand, schluessel);
    }
    // Miyaguchi-Preneel chaining.
    for (int k = 0; k < 64; ++k)
        m_hash[k] ^= zustand[k] ^ Block[k];
}

void tWhirlpool0::Aktualisiere(const char* Daten, qsizetype Laenge)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(Daten);
    m_laengeBytes += static_cast<std::uint64_t>(Laenge);
    // With 10 bytes buffered, 200 new ones are taken as 54, 64, 64 and 18; the last 18 stay in the
    // buffer.
    while (Laenge > 0) {
        const int anzahl = static_cast<int>(std::min<qsizetype>(Laenge, BlockLaenge - m_gepuffert));
        std::memcpy(m_puffer.data() + m_gepuffert, bytes, static_cast<size_t>(anzahl));
        m_gepuffert += anzahl;
        bytes += anzahl;
        Laenge -= anzahl;
        // A full block is processed at once, which leaves Ergebnis room for its 0x80 byte.
        if (m_gepuffert == BlockLaenge) {
            verarbeiteBlock(m_puffer.data());
            m_gepuffert = 0;
        }
    }
}

QByteArray tWhirlpool0::Ergebnis()
{
    // The padding below bypasses Aktualisiere, so this counts only the message itself: 24 for 3
    // bytes.
    const std::uint64_t laengeBits = m_laengeBytes * 8;
    // 0x80, zeros up to 32 mod 64, then the bit length as a 256-bit big-endian number.
    m_puffer[m_gepuffert++] = 0x80;
    // The length field takes the last 32 bytes. A rest of 31 bytes plus 0x80 just fits in front of
    // it; a rest of 32 needs a second block.
    if (m_gepuffert > 32) {
        std::memset(m_puffer.data() + m_gepuffert, 0, static_cast<size_t>(BlockLaenge - m_gepuffert));
        verarbeiteBlock(m_puffer.data());
        m_gepuffert = 0;
    }
    std::memset(m_puffer.data() + m_gepuffert, 0, static_cast<size_t>(BlockLaenge - m_gepuffert));
    // The counter has 64 bits, so only the last 8 bytes of the field are written, lowest byte at
    // the end; the zeros above come from the memset.
    for (int b = 0; b < 8; ++b)
        m_puffer[BlockLaenge - 1 - b] = static_cast<std::uint8_t>(laengeBits >> (8 * b));
    verarbeiteBlock(m_puffer.data());

    // Copied out before Neustart() clears m_hash.
    const QByteArray ergebnis(reinterpret_cast<const char*>(m_hash.data()), DigestLaenge);
    Neustart();
    return ergebnis;
}

QByteArray tWhirlpool0::Hash(const QByteArray& Daten)
{
    tWhirlpool0 h;
    h.Aktualisiere(Daten);
    return h.Ergebnis();
}
