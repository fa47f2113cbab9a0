#pragma once

// Half-year of a learning period: with 2 periods per school year the period
// itself, with 4 periods 1 for periods 1-2 and 2 for periods 3-4, otherwise -1.
int HalbjahrAusAbschnitt(int AnzahlAbschnitte, int Abschnitt);
