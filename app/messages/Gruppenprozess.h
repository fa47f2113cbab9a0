#pragma once

// True while a group command walks the rows of the class. Meanwhile the row
// handlers leave the result panes and the single analysis alone, and the
// commands that would disturb the walk (a second group command, the settings,
// the forecast overview) do nothing.
bool GruppenprozessLaeuft();

// Holds the flag for one group command. Only one can hold it: a second one
// made while the first runs does not start (Gestartet() is false), and
// leaving it does not clear the first one's flag.
class tGruppenprozess
{
public:
    tGruppenprozess();
    ~tGruppenprozess();
    tGruppenprozess(const tGruppenprozess&) = delete;
    tGruppenprozess& operator=(const tGruppenprozess&) = delete;

    bool Gestartet() const { return FGestartet; }

private:
    bool FGestartet;
};
