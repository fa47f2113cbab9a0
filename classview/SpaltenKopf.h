#pragma once

#include <QString>

// The column grammar of the class table. A raw header is the field name,
// optionally followed by "//FI=" + the calculator row of its subject + ";"
// ("D-Note//FI=1;"); the row shows a shorter text derived from it.

// The default header of a class table: 54 fields separated by ";", from
// "ID" to "Varnik".
const QString& StandardKopf();

// The text row 0 shows: "-Niv" columns show "Niv.", a grade column its
// subject code, and everything from "//FI=" on is cut.
QString AnzeigeKopf(const QString& RohKopf);

// The raw header as files carry it: everything from "//" on cut.
QString KopfOhneZusatz(const QString& RohKopf);

// The calculator row named after "FI=" up to the next ";", -1 without one.
int FIAusKopf(const QString& RohKopf);

// The subject code a field name refers to: the text before "-Note", "-Fach"
// or "-Niv" (a later match wins), empty for other columns.
QString FachcodeAusKopf(const QString& Feldname);

// Column kinds, recognised from the raw header.
inline bool IstNotenSpalte(const QString& RohKopf)
{
    return RohKopf.contains(u"-Note");
}
inline bool IstNiveauSpalte(const QString& RohKopf)
{
    return RohKopf.contains(u"-Niv");
}
inline bool IstFachSpalte(const QString& RohKopf)
{
    return RohKopf.contains(u"-Fach");
}
// The regulation version a column belongs to by its displayed header: 0, 1 or -1.
int PruefOrdIDDerSpalte(const QString& AnzeigeText);

// The key a header lookup really searches for: short keys ("P", "NP20",
// "PR5", "NN") become the full headers, those without a version take the
// suffix of the version in force ("/05", "/20"). A bare "D" stays German's
// grade column; the difference column of the version in force is "PD".
QString KopfSchluessel(const QString& Schluessel, const QString& Suffix);
