#pragma once

#include "hostdb/Abbruchgrund.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// One column to change: the text the host held when the class was loaded
// and the new one, both as the host stores them.
struct tSpaltenAenderung
{
    QString Spalte;      // the host column
    QString Bezeichnung; // how a conflict message names it ("Prognose", "D")
    QString Geladen;
    QString Neu;
};

// Every change of one student: his learning-period row and his grade rows.
struct tSchuelerAenderungen
{
    struct tNote
    {
        int LDID = -1;
        tSpaltenAenderung Aenderung;
    };
    int LAID = -1;
    QList<tSpaltenAenderung> Lernabschnitt;
    QList<tNote> Noten;
};

// How the write of one student ended.
struct tSchuelerSchreibErgebnis
{
    tSchreibErgebnis Ergebnis = tSchreibErgebnis::Unveraendert;
    tAbbruchGrund Abbruch = tAbbruchGrund::Keiner; // with Fehler: no further student can be written
    QString Fehlertext;                            // with Fehler
    QStringList Konflikte;                         // with Konflikt: the columns and subjects changed elsewhere
    int Updates = 0;                               // rows changed
};

// The host-column form of a period-row field's value: "Prognose" becomes the
// forecast's host key (the row's regulation PruefOrdnung as fallback for the
// prefix), "Prognoseergebnis" the documentation as the export setting wants it.
QString LernabschnittsWert(const QString& Feld, const QString& Value, const QString& PruefOrdnung,
                           int ErgebnisCodierung2);

// Writes every change of one student in one transaction, or none: each row
// with one UPDATE that changes it only while it still holds the loaded
// values. A row someone else changed since loading (to another value than
// ours) makes a Konflikt, a row gone Fehlt; either rolls the student back, as
// does a failed statement (Fehler, with the reason when the run cannot go
// on). A column that already holds the new value is left alone.
tSchuelerSchreibErgebnis SchreibeSchueler(TDMQZ4& DM, const tSchuelerAenderungen& Aenderungen);

// UPDATE statements sent by this thread since it started, for the run statistics.
int GesendeteUpdates();
