#pragma once

#include <QList>

#include <functional>
#include <memory>

class tKlassenTabelle;
class tPrognoseBerechnung;

struct tKlassenLaufErgebnis
{
    bool Gelaufen = false; // false: refused (no students, no right, another group command runs)
    int Berechnet = 0;     // rows computed
    int Geaendert = 0;     // of them, rows whose cells changed
};

// Computes the forecasts of a class table under the version in force, row by
// row: each row into the calculator, the full forecast, and the result back
// into the row with its change marker.
//
// The run has a calculator of its own, set up afresh from the settings for
// every run: what a single analysis leaves in its calculator (its version,
// its counselling mode, its student) never reaches the class.
class tKlassenLauf
{
public:
    // What the working data cannot tell the calculator about a row, applied
    // after the row was copied in (the batch tool's school year and grade level).
    using tZeilenErgaenzung = std::function<void(int R, tPrognoseBerechnung& PB)>;

    explicit tKlassenLauf(tKlassenTabelle& Tabelle);
    ~tKlassenLauf();
    tKlassenLauf(const tKlassenLauf&) = delete;
    tKlassenLauf& operator=(const tKlassenLauf&) = delete;

    // The forecast command: the marked rows, or the current row when none is
    // marked; refused with its message when the class is empty or the user
    // may not compute forecasts, and silently while another group command runs.
    tKlassenLaufErgebnis PrognoseBerechnen();

    // The given rows, without the checks of the command.
    tKlassenLaufErgebnis BerechneZeilen(const QList<int>& Zeilen);

    // Row R into the calculator as a computation takes it.
    void HoleZeile(int R);
    tPrognoseBerechnung& Rechner() { return *FPB; }

    // The class analysis has no counselling switch of its own: its documentation
    // carries the counselling hints only when a caller asks for them.
    void SetzeBeratungsModus(bool Beratung) { FBeratung = Beratung; }
    void SetzeZeilenErgaenzung(tZeilenErgaenzung Ergaenzung) { FErgaenzung = std::move(Ergaenzung); }

private:
    void RechnerVorbereiten();
    QStringList ZeilenInhalt(int R) const;

    tKlassenTabelle& FTabelle;
    std::unique_ptr<tPrognoseBerechnung> FPB;
    bool FBeratung = false;
    tZeilenErgaenzung FErgaenzung;
};
