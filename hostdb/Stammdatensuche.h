#pragma once

#include "hostdb/records/Stammdaten.h"

#include <QString>

// Lookups over the master-data dictionaries. Texts are compared in their
// upper-case forms; the first match in the dictionary's order wins. A key
// not present gives the neutral value: empty text or -1.

int GetLehrerIDByKuerzel(const tLehrerListe& Lehrer, const QString& Kuerzel);
int GetLehrerIDByNachname(const tLehrerListe& Lehrer, const QString& Nachname);
QString GetLehrerKuerzel(const tLehrerListe& Lehrer, int ID);
// "Nachname, Vorname"
QString GetLehrerName(const tLehrerListe& Lehrer, int ID);
QString GetLehrerNameByKuerzel(const tLehrerListe& Lehrer, const QString& Kuerzel);
QString GetLehrerKuerzelByNachname(const tLehrerListe& Lehrer, const QString& Nachname);

QString GetFachKrz(const tFaecher& Faecher, int ID);
QString GetFachBezeichnung(const tFaecher& Faecher, int ID);

int GetKlassenID(const tKlassen& Klassen, const QString& Kuerzel);
QString GetKlassenASDKuerzel(const tKlassen& Klassen, const QString& Kuerzel);
QString GetKlassenASDJahrgang(const tKlassen& Klassen, int ID);
QString GetKlassenASDJahrgang(const tKlassen& Klassen, const QString& Kuerzel);

QString GetKursKurzBez(const tKurse& Kurse, int ID);

int GetJahrgangID(const tJahrgaenge& Jahrgaenge, const QString& ASDJahrgang);
QString GetASDJahrgang(const tJahrgaenge& Jahrgaenge, int ID);
QString GetSekStufe(const tJahrgaenge& Jahrgaenge, int ID);
// The secondary level of the grade level with that code contains "SII".
bool IstSekII(const tJahrgaenge& Jahrgaenge, const QString& ASDJahrgang);

bool SchuelerExistiert(const tSchuelerListe& Schueler, int ID);
// The record cleared first; false for -1 and for an ID not present.
bool GetSchueler(const tSchuelerListe& Schueler, int ID, tVarnikSchueler& Ergebnis);
