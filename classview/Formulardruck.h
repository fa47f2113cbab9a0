#pragma once

class tFensterDienste;
class tKlassenTabelle;
class tPrognoseBerechnung;

// "Formulardruck" of a host class: the forecast records of the marked
// students, taken through the calculator, go to the form printing with the
// learning period shown. An empty class and a class without marked students
// are refused with their messages; outside host mode nothing happens.
// True when the form printing was handed students.
bool Action_Formulardruck(tKlassenTabelle& Tabelle, tPrognoseBerechnung& PB, tFensterDienste& Fenster);
