#pragma once

#include <QList>
#include <QString>

// The performance data of a class as the host loader delivers them: one
// entry per student of the chosen learning period, each with its grade rows.
// Students and grades are addressed 1-based, the way the class table stores
// them (column "ID" holds the student's position SI; a grade's position is FI).
// The loader reads at most 50 students and 50 grade rows per student.

// One grade row of one learning period.
struct taNote
{
    QString FL;   // subject teacher's abbreviation
    QString Fach; // subject abbreviation; empty: the entry carries no grade
    int FachID = -1;
    QString FachBez; // subject name
    QString Note;    // grade code as the host stores it
    QString Kurs;    // course short name
    QString KursArt; // "E", "G", "WPI", "EGSN", "FFU", ...
    int LDID = -1;   // id of the grade row, for writing back
    QString FABemerkung;
    int FFS_G = 0; // absent hours, total and unexcused
    int FFS_U = 0;
    QString Zuweisung; // course kind of the student's assignment, empty without one
    int ZuwFID = 0;
    bool Warnung = false;
    QString WarnDatum;
    int Hochrechnung = 0; // non-zero: a projected grade, minus the grade level it was finished in
    bool Epochal = false;
    QString Konferenzdatum;
    QString Zeugnisdatum;
};

// One student of the loaded class.
struct taKLeistungsDaten
{
    QString NachVorName;
    QString Vorname;
    QString NachName;
    QString A_Klasse;
    int A_Jahrgang = -1;
    QString A_ASDJahrgang; // "08", "10"
    QString KLehrer;
    int sKLehrer_ID = -1;
    int SID = -1;  // host student id
    int LAID = -1; // id of the learning-period row, for writing back
    int FS_G = 0;
    int FS_U = 0;
    QString GSEmpfehlung;
    QString PruefOrdnung;
    QString Abschluss; // stored forecast as short text ("MSA")
    QString Abschluss_B;
    QString ZeugnisBem;
    QString AuSBem;
    QString AUEBem;
    QString VersetzungKrz;
    QString LBNWNote;
    QString LBALNote;
    QString PAErgebnis;     // stored documentation
    QString MoeglNPFaecher; // stored re-examination subjects
    // The host's own text of the columns that the write-back changes beside
    // the values above, as loaded or last written: a save changes a column
    // only while the host still holds exactly this.
    QString HostAbschluss;         // "GE/KLW-SI20/MSAQ-E"
    QString HostAbschlIstPrognose; // "+", "-" or empty
    QString HostPAErgebnis;        // the documentation as stored (plain text or markup)
    QString Schulgliederung;
    QString Wiederholung;
    QString Konferenzdatum;
    QString ZeugnisDatum;
    QList<taNote> Noten;

    // Grade row FI (1-based), nullptr outside the list.
    const taNote* Note(int FI) const { return FI >= 1 && FI <= Noten.size() ? &Noten.at(FI - 1) : nullptr; }
};

struct tKlasseLeistungsdaten
{
    QList<taKLeistungsDaten> LD;

    int AnzahlLD() const { return int(LD.size()); }
    // Student SI (1-based), nullptr outside the class.
    const taKLeistungsDaten* Schueler(int SI) const { return SI >= 1 && SI <= LD.size() ? &LD.at(SI - 1) : nullptr; }
};
