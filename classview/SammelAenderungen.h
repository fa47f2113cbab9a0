#pragma once

#include <QString>

class tKlassenTabelle;

// Kinds of a bulk change.
enum tChangeMode : int {
    cmKLW05nach20 = 1, // "AT -> TC;..." by displayed headers
    cmKLW20nach05 = 2, // "TC -> AT;..." by displayed headers
    cmKopieren = 3,    // "Q=<field>;Z=<field>;"
    cmLoeschen = 4,    // "<field>,<field>,"
};

// Where a bulk change writes its log and shows how far it is: the
// bulk-change window, or a recording stand-in in tests.
class tNSAAnzeige
{
public:
    virtual ~tNSAAnzeige() = default;
    virtual void LogNotenAenderung(const QString& Item) = 0;
    virtual void StartProgress(int M) = 0;
    virtual void AdvanceProgress() = 0;
    virtual void StopProgress() = 0;
};

// Applies a bulk change to every marked row and logs each cell it touches.
// Para: character 1 "X" = the target may be overwritten ("Zielnote ggf.
// überschreiben"); character 2 "X" = only a present source grade is copied
// ("Nur wenn  Quellnote vorh."): an empty source then leaves the target as
// it is. Every value is checked as an entry by hand; refused values and
// protected columns are skipped with a log line. Returns the number of cells
// changed, or -1 when nothing ran (a message said why, or another group
// command runs).
int SammelAenderungen(tKlassenTabelle& Tabelle, int ChangeMode, const QString& AenderungsListe, const QString& Para,
                      tNSAAnzeige& Anzeige);
