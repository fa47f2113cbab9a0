#pragma once

#include <QString>

// The two versions of the examination regulations. Any other id means "not determined".
inline constexpr int PruefOrdKLW05 = 0; // regulation of 15.02.2005
inline constexpr int PruefOrdKLW20 = 1; // qualifications and entitlements from 01.08.2020 on, class by class

// Modus 0: short name ("KLW-SI 05"), Modus 1: full title; "n.d." otherwise.
QString PruefOrdText(int ID, int Modus);

// Suffix of the per-version columns of the class table: "/05", "/20", else empty.
QString PruefOrdSuffix(int ID);

// Version in force for a grade level in a school year (given by its first calendar year).
int PruefOrdIDFuerJahrgang(int Jahrgang, int Schuljahr);
QString PruefOrdSuffixFuerJahrgang(int Jahrgang, int Schuljahr);

// Under which version a stored documentation text was computed: "KLW-SI 20" if
// it names that version (with or without blank, case-sensitive), "KLW-SI 05"
// otherwise, empty for an empty text.
QString KLWVersionAusText(const QString& Text);
int PruefOrdIDAusText(const QString& Text);
QString PruefOrdNummerAusText(const QString& Text); // "20" or "05"
