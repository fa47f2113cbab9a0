#pragma once

#include "hostdb/records/Stammdaten.h"
#include "hostdb/records/Varnikdaten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TDMQZ4;

// The readers of the host's master data. Each clears its target, walks all
// rows of its statement and stops at the first row whose processing fails:
// it then shows the error with its table's caption and returns false, the
// rows read so far kept. A statement that cannot be opened leaves the target
// untouched (its error was shown already).

bool LiesEigeneSchule(TDMQZ4& DM, tVarnikdaten& Daten);
// The image bytes of the school logo (without an Access wrapper); the picture
// decodes the format. Unchanged when the statement or the row fails.
bool LiesSchulLogo(TDMQZ4& DM, QByteArray& Bild);
bool LiesJahrgaenge(TDMQZ4& DM, tJahrgaenge& Jahrgaenge);
// Without a grade-level dictionary the classes keep no grade level.
bool LiesKlassen(TDMQZ4& DM, tKlassen& Klassen, const tJahrgaenge* Jahrgaenge);
bool LiesFaecher(TDMQZ4& DM, tFaecher& Faecher, QString& S1Sort, QString& S2Sort);
bool LiesKurse(TDMQZ4& DM, tKurse& Kurse, const tFaecher& Faecher, const tJahrgaenge& Jahrgaenge,
               bool JahrgaengeAufloesen);
// Statusliste: status codes separated by ",", in parentheses or not ("(2,6)").
bool LiesSchueler(TDMQZ4& DM, tSchuelerListe& Schueler, const QString& Statusliste);
bool LiesLehrer(TDMQZ4& DM, tLehrerListe& Lehrer, bool NurSichtbare);
// The grade table, from the key-table database or the host database.
bool LiesNoten(TDMQZ4& DM, bool ErweiterteNoten, QStringList& Noten, bool AusIntern);
bool LiesPO_Optionen(TDMQZ4& DM, tPO_Optionen& Optionen, bool AusIntern);
bool LiesAbteilungen(TDMQZ4& DM, tAbteilungen& Abteilungen);

// "1.2.2010" -> "01.02.2010": a date shorter than ten characters that reads
// as a German date, in the four-digit short form; anything else unchanged.
QString KurzesDatum(const QString& Datum);
