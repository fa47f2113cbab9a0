#pragma once

#include "hostdb/Abbruchgrund.h"

#include <QString>
#include <QStringList>

#include <functional>

class TDMQZ4;
class tHostRechte;
class tKlassenTabelle;
class tPrognoseBerechnung;

// What the host commands need of the window that shows the class table.
// Every part is optional; an unbound part answers as noted.
struct tHostBefehlAnbindung
{
    // The save question before the table is replaced; unbound: go on.
    std::function<bool()> AenderungenSpeichernAbfrage;
    // The class choice, preselecting the given class; empty: none chosen.
    // Unbound: the class shown last.
    std::function<QString(const QString& Vorauswahl)> KlasseWaehlen;
    // The learning-period choice; false: cancelled. Unbound: cancelled.
    std::function<bool(int& Schuljahr, int& Abschnitt)> LernabschnittWaehlen;
    // The user's classes of a learning period. Unbound: none.
    std::function<QStringList(int Schuljahr, int Abschnitt)> KlassenDesLernabschnitts;
    // The single analysis takes the version of the loaded class.
    std::function<void(int PruefOrdID)> EinzelanalyseVersion;
    // Column widths follow the content after a write-back.
    std::function<void()> BreitenAnpassen;
    // The title and the edits of the learning period follow a change.
    std::function<void()> TitelAktualisieren;
};

// What one save run did.
struct tZurueckschreibBilanz
{
    bool Gelaufen = false;  // false: refused before anything was written, or answered No
    int Geschrieben = 0;    // students of whom at least one value went to the host
    int Unveraendert = 0;   // students whose values the host held already
    int Fehlgeschlagen = 0; // students left unchanged in the host by a failure: they keep their change marker
    int NichtVersucht = 0;  // students with a change marker not reached because the run was ended
    int Updates = 0;        // statements that changed a row
    QStringList Konflikte;  // "Nachname, Vorname: D, M" for values changed elsewhere since loading
    tAbbruchGrund Abbruch = tAbbruchGrund::Keiner; // why the database ended the run
    QString AbbruchFehlertext;                     // the database's own words for it
};

// The one message of a write-back that the database ended: the reason, the
// time limit where a lock outlasted it, and what became of the students.
void MeldeZurueckschreibAbbruch(tAbbruchGrund Grund, const QString& Fehlertext, int Zeitlimit, int Geschrieben,
                                int Unveraendert, int Fehlgeschlagen, int NichtVersucht);

// The commands of a host class over the class table: loading a class,
// choosing the learning period, writing forecasts and grades back, closing.
// GUI-free: choices and questions go through the binding and the message
// facility, the progress through its seam.
class tHostBefehle
{
public:
    tHostBefehle(tKlassenTabelle& Tabelle, TDMQZ4& DM, const tHostRechte& Rechte, tPrognoseBerechnung& PB,
                 tHostBefehlAnbindung Anbindung = {});

    tHostBefehlAnbindung Anbindung;

    // Loads the chosen class of the chosen learning period; true when a class is shown.
    bool VarnikKlasseLaden(bool MitAuswahl);
    // Shows the class whose rows were read into the data record: host mode,
    // its version, the user's rights for it, the table filled.
    void KlasseZeigen(const QString& Klasse);
    bool Action_LernabschnittFestlegen();
    // The save command in host mode; Nachfragen false answers the question
    // with Yes. AbbruchMelden false leaves the message of a run the database
    // ended to the caller (the batch tool sums it over its classes).
    tZurueckschreibBilanz PrognosedatenZurueckschreiben(bool Nachfragen = true, bool AbbruchMelden = true);
    // What the save question's "Ja" writes: every row with a change marker,
    // marked for a group command or not (the question was the question).
    tZurueckschreibBilanz GeaenderteZurueckschreiben();
    bool Action_FileClose();

    // Writes one row back, all of it or nothing; true when it went through
    // (its change marker is then cleared).
    bool ZeileZurueckschreiben(int R, tZurueckschreibBilanz& Bilanz);

private:
    bool DarfSpeichern();
    tZurueckschreibBilanz Zurueckschreiben(bool Nachfragen, bool AbbruchMelden, bool AlleGeaenderten);
    void SpeicherstandAbgleichen();

    tKlassenTabelle& FTabelle;
    TDMQZ4& FDM;
    const tHostRechte& FRechte;
    tPrognoseBerechnung& FPB;
};
