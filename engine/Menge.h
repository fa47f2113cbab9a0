#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

// A set of small whole numbers 0..255 (grade values, row indexes); anything
// outside that range is never a member. Four machine words, no allocation.
class tMenge
{
public:
    constexpr tMenge() = default;
    constexpr tMenge(std::initializer_list<int> Werte)
    {
        for (int W : Werte)
            Hinzufuegen(W);
    }

    constexpr bool Enthaelt(int Wert) const
    {
        return Wert >= 0 && Wert < 256 && ((FBits[Wert >> 6] >> (Wert & 63)) & 1u) != 0;
    }
    constexpr void Hinzufuegen(int Wert)
    {
        if (Wert >= 0 && Wert < 256)
            FBits[Wert >> 6] |= std::uint64_t{1} << (Wert & 63);
    }
    constexpr void Entfernen(int Wert)
    {
        if (Wert >= 0 && Wert < 256)
            FBits[Wert >> 6] &= ~(std::uint64_t{1} << (Wert & 63));
    }
    constexpr void Leeren() { FBits = {}; }
    constexpr bool IstLeer() const { return (FBits[0] | FBits[1] | FBits[2] | FBits[3]) == 0; }
    int Anzahl() const
    {
        int N = 0;
        for (std::uint64_t W : FBits)
            N += __builtin_popcountll(W);
        return N;
    }

    constexpr tMenge Vereinigt(const tMenge& Andere) const
    {
        tMenge V;
        for (int W = 0; W < 4; ++W)
            V.FBits[W] = FBits[W] | Andere.FBits[W];
        return V;
    }
    // Calls Tue for every member in ascending order: the rules count over the
    // rows of a subject group, about a third of all rows.
    template <class F> void FuerJedes(F&& Tue) const
    {
        for (int W = 0; W < 4; ++W)
            for (std::uint64_t Bits = FBits[W]; Bits != 0; Bits &= Bits - 1)
                Tue(W * 64 + __builtin_ctzll(Bits));
    }

    constexpr bool operator==(const tMenge&) const = default;

private:
    std::array<std::uint64_t, 4> FBits{};
};

// A set of grade values; the rules use the members 1..6.
using tNoten = tMenge;
// A set of row indexes 1..27 (the subject groups FG1 and FG2).
using tFachMenge = tMenge;
