#pragma once

#include <QString>

#include <array>

// What a snapshot keeps of a row, and what a row holds now: the grade, its
// value and the course level. One type, so that a snapshot is taken or put back
// as a whole by one copy.
struct tNotenStand
{
    QString Note;    // grade as entered ("2-"); only the first character counts
    int FGNote = -1; // grade value 1..6 used by the rules, -1 = no grade
    QString Niveau;  // "E", "G" or empty

    // The grade part alone (grade as entered and its value); the level stays.
    void NoteVon(const tNotenStand& Quelle)
    {
        Note = Quelle.Note;
        FGNote = Quelle.FGNote;
    }
    void NoteLeeren()
    {
        Note.clear();
        FGNote = -1;
    }
    // The whole snapshot, as an assignment does; texts that already hold the
    // same characters of the same buffer are left as they are. Every check
    // starts by putting the rows back from the Init snapshot, and nearly all
    // of them still share its texts.
    void Uebernehmen(const tNotenStand& Quelle)
    {
        UebernehmeText(Note, Quelle.Note);
        FGNote = Quelle.FGNote;
        UebernehmeText(Niveau, Quelle.Niveau);
    }

private:
    // The same characters at the same place are the same text, null or not
    // (a null text has no characters anywhere).
    static void UebernehmeText(QString& Ziel, const QString& Quelle)
    {
        if (Ziel.data_ptr().data() != Quelle.data_ptr().data() || Ziel.size() != Quelle.size())
            Ziel = Quelle;
    }
};

// One subject row of the calculator. Its current grade, value and level are the
// inherited tNotenStand: the rules read F.Note, F.FGNote and F.Niveau directly,
// and a snapshot is taken or put back through Stand().
struct tPFach : tNotenStand
{
    QString Kuerzel;     // row code ("D", "WPU", "LBNW"); the rules compare it case-sensitively
    QString Fach;        // subject behind the row; for WPU, EGSN, EF1..EF3 the code of the subject taken
    QString Gruppe;      // "HF", "NW", "GL", "AL", "SF" or "EF"; informational
    QString ZInfo;       // ";"-separated extra items from the class loader (teacher; course)
    QString Bezeichnung; // display name
    bool MitNiveau = false;
    int Zeile = 0;       // display row number
    int FachSpalte = -1; // columns of the class table; -1 = none
    int NotenSpalte = -1;
    int NivSpalte = -1;

    // Snapshots: Org = as loaded, ZS = scratch of the single analysis, Init = start of a calculation.
    tNotenStand Org;
    tNotenStand ZS;
    tNotenStand Init;

    bool KLWIgno = false; // ignored under the regulation version in force
    int KM2FID = 0;       // subject id in the host data; only carried

    // The current state as a whole, for taking and putting back a snapshot.
    tNotenStand& Stand() { return *this; }
    const tNotenStand& Stand() const { return *this; }
};

inline constexpr int MaxFaecher = 27;

// The 27 subject rows, addressed 1..27 like the row numbers, so that rule code
// reads as the row numbers are written everywhere else.
class tPFaecher
{
public:
    tPFach& operator[](int Index) { return FZeilen[Index - 1]; }
    const tPFach& operator[](int Index) const { return FZeilen[Index - 1]; }

    auto begin() { return FZeilen.begin(); }
    auto end() { return FZeilen.end(); }
    auto begin() const { return FZeilen.begin(); }
    auto end() const { return FZeilen.end(); }

private:
    std::array<tPFach, MaxFaecher> FZeilen;
};

// The default subject table: D, E, M, WPU, the natural sciences, the social
// sciences, the work studies, the remaining subjects and three extra rows.
tPFaecher StandardFaecher();
