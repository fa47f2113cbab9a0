#pragma once

#include "hostdb/records/Benutzerdaten.h"

#include <QString>
#include <QStringList>

#include <functional>

class TDMQZ4;
struct tQZ4Dat;

// The user's learning periods with the classes of grades 08 to 10 he may
// work with in each, and his role there.

// Every period of the host's learning-period table; for each the classes of
// the user and his role. Reads the user record and the teachers of Dat.
void GetdicUserLernabschnitte(TDMQZ4& DM, tQZ4Dat& Dat, tUserLernabschnitte& Lernabschnitte);
// The same for the one period Jahr/Abschnitt, if the table has it: what a
// run that works in a single period needs of the user's periods.
void GetdicUserLernabschnitt(TDMQZ4& DM, tQZ4Dat& Dat, int Jahr, int Abschnitt, tUserLernabschnitte& Lernabschnitte);

// One line per period with classes, "2024.2 — KL — 10a", newest first. With
// Melden an empty list tells a host user that he may work with grade files
// only.
void GetUserLernabschnittsliste(const tQZ4Dat& Dat, QStringList& Liste, bool Melden);

// The classes of one period, "10a — KRA — SEN — 10", sorted; the period
// becomes the user's current one (reset when he has none there).
void GetUserLAKlassen(const tQZ4Dat& Dat, int Schuljahr, int Abschnitt, QStringList& Liste, tBenutzerdaten& U);

// The grade code of a class of the class list, empty when not listed.
QString GetUserKlassenJahrgang(const tQZ4Dat& Dat, const QString& Klasse);

// "Schuljahr: 2024 / 2. Halbjahr" for the chosen period; "n.d." outside the
// sections 1 to 4.
QString GetLernabschnittText(const tQZ4Dat& Dat);

// The selection window: title, column headers joined with ";", lines with
// their columns joined with " — ", the line to preselect by its first
// column. False when cancelled, else the first column of the chosen line.
using tAuswahlFenster = std::function<bool(const QString& Titel, const QString& Spalten, const QStringList& Zeilen,
                                           const QString& Vorauswahl, QString& Gewaehlt)>;

// The choice of a period from the user's periods; Schuljahr and Abschnitt
// preselect it and take the choice (0 where a part is not a number).
bool LernabschnittWaehlen(const tQZ4Dat& Dat, int& Schuljahr, int& Abschnitt, const tAuswahlFenster& Fenster);

// "Im Lernabschnitt ... konnten keine Leistungsdaten gefunden werden!"
void MeldeKeineLeistungsdaten(const tQZ4Dat& Dat);

// The choice of a class of the chosen period: none without classes, a
// question for a single class, the selection window for more. Empty when
// nothing was chosen.
QString KlasseWaehlen(const tQZ4Dat& Dat, const QString& AktuelleKlasse, const tAuswahlFenster& Fenster);
