#pragma once

#include <QString>

// Subject lists are codes joined by one delimiter: ";", ",", "|" or tab.
// Lists the engine builds use ","; lists it reads may use any of them.

// The delimiter that occurs most often (on a tie the earlier of ; , | tab), ";" if none occurs.
QChar TrennzeichenErmitteln(const QString& Liste);

// FK is an element of the list (case-insensitive).
bool IsFKInFachListe(const QString& FK, const QString& FachListe);

// The list without the elements exactly equal to FK (case-sensitive); unchanged
// when FK is no element in the sense of IsFKInFachListe.
QString LoescheFKAusFachListe(const QString& FK, const QString& FachListe);
