#pragma once

#include <QString>

class TDMQZ4;

// How one write of the write-back ended.
enum class tSchreibErgebnis {
    Geschrieben,  // the row was updated
    Unveraendert, // the host holds the value already: nothing sent
    Fehlt,        // no such row or column, or a name that may not be written
    Fehler,       // the statement failed (the error was shown)
    Konflikt,     // the host's value is no longer the one loaded: left alone
};

inline bool IstErfolg(tSchreibErgebnis E)
{
    return E == tSchreibErgebnis::Geschrieben || E == tSchreibErgebnis::Unveraendert;
}

// The host column of a field name given to the period-row and the grade-row
// write; empty for a name that may not be written there.
QString LernabschnittsSpalte(const QString& Feld);
QString LeistungsSpalte(const QString& Feld);

// One column of the learning-period row LAID: "Prognose" stores the host
// key of the forecast (the row's regulation as fallback for the prefix) and
// marks it as a forecast; "Prognoseergebnis" stores the documentation as the
// export setting wants it. Nothing is sent when the host holds the value.
tSchreibErgebnis SpeicherLernabschnittsDaten(TDMQZ4& DM, int LernabschnittsID, const QString& Value,
                                             const QString& Feld, int ErgebnisCodierung2);

// One column of the grade row LDID. Geladen is the value the class was
// loaded with: when the host holds another one now, someone else changed it
// since, and it is not overwritten (Konflikt).
tSchreibErgebnis SpeicherLeistung(TDMQZ4& DM, int LeistungsID, const QString& Value, const QString& Feld,
                                  const QString* Geladen = nullptr);

// UPDATE statements sent by this thread since it started, for the run statistics.
int GesendeteUpdates();
