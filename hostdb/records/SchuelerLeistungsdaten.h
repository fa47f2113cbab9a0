#pragma once

#include "hostdb/records/KlasseLeistungsdaten.h"

#include <QList>
#include <QString>

// A student's history over the learning periods of the lower secondary
// level, as the single analysis, the grade overview and printing read it.
// At most 40 periods are kept.

// One learning period of the history.
struct taSLeistungsDaten
{
    int Jahr = -1;
    int Abschnitt = -1;
    int LAID = -1;
    bool SemesterGewertet = false;
    bool Wiederholung = false;
    QString Klasse;
    int Jahrgang = -1;
    QString ASDJahrgang;
    QString KLehrer;
    int sKLehrer_ID = -1;
    QString FS_G; // absent hours as the host stores them, as text
    QString FS_U;
    QString PruefOrdnung;
    QString Abschluss; // stored qualification as short text
    QString ZeugnisBem;
    QString AuSBem;
    QString AUEBem;
    QString VersetzungKrz;
    QString LBNWNote;
    QString LBALNote;
    QString Konferenzdatum;
    QString ZeugnisDatum;
    QList<taNote> Noten;
};

struct tSchuelerLeistungsdaten
{
    int LAAktuell = -1; // 1-based index of the host's current period in LD, -1 when absent
    QString Name;       // "Nachname, Vorname"
    QString Vorname;
    QString NachName;
    int SID = -1;
    QString Klasse;
    QString GSEmpfehlung;
    int Jahrgang = 0;
    QString ASDJahrgang;
    QString S1Faecher; // subject codes of the history, each followed by "|", lower secondary
    QString S2Faecher; // the same, upper secondary
    QList<taSLeistungsDaten> LD;

    int AnzahlLA() const { return int(LD.size()); }
};

// One learning-period row of a student as the host stores it.
struct tVarnikLADaten
{
    int ID = -1;
    int Schueler_ID = -1;
    QString ASDJahrgang;
    QString Folgeklasse; // not filled
    QString FS_G;
    QString FS_U;
    QString Klasse;
    QString KLehrer;
    int sKLehrer_ID = -1;
    QString Konferenzdatum;
    QString LBALNote;
    QString LBNWNote;
    QString PruefOrdnung;
    bool SemesterGewertet = false;
    QString VersetzungKrz;
    bool Wiederholung = false;
    QString ZeugnisBem; // rich text as stored
    QString Zeugnisdatum;
};
