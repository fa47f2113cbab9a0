#pragma once

#include <QString>

#include <array>

// The school's own record and host settings, read from the host database
// (table "EigeneSchule", first row, and the settings text of that row).
struct tVarnikdaten
{
    QString Schulbezeichnung1;
    QString Schulbezeichnung2;
    QString Schulbezeichnung3;
    QString SchulPLZ;
    QString SchulStrasse;
    QString SchulOrt;
    QString SchulformNr;
    QString SchulformKrz; // "GE", "GM" and "SK" assign subjects to students
    int Schuljahr = -1;   // the host's current school year
    int SchuljahrMin = 0; // not read
    int SchuljahrMax = 0; // not read
    int Abschnitt = -1;   // the host's current section
    bool PlanungsModus = false;
    int AnzahlAbschnitte = -1; // sections per school year (2 or 4)
    std::array<QString, 4> AbschnittsBez;
    QString SchulleiterName;
    QString StvSchulleiterName;
    bool ErweiterteNoten = true;
    bool NotenGesperrt = false;
    bool FehlstdSumAuto = false;
    int FehlzeitenBerechnungsmodus = -1;
    int FehlzeitenBerechnungsmodusS2 = -2;
    int FehlzeitenQuartalsmodus = 0;
    QString FachGruppenFarben; // "group=colour;" pairs
    int SchulNr = -1;
    QString sSchulNr;
    QString GemeindeSchluessel; // not read
    int SchulNrEigner = -1;
    int MaxZeichenASV = 0;
    int MaxZeichenAUE = 0;
    int MaxZeichenZB = 0;
    int MaxZeichenFB = 0; // not read
    bool Dokumentenverwaltung = false;
    QString DokumentenverwaltungDateimaske;
    QString Dokumentenverzeichnis;
    QString DokumentenverwaltungZeugnisverzeichnis;

    bool operator==(const tVarnikdaten&) const = default;

    // The record as a reader clears it before filling: every number 0,
    // every flag false, every text empty.
    static tVarnikdaten Geleert()
    {
        tVarnikdaten d;
        d.Schuljahr = d.Abschnitt = d.AnzahlAbschnitte = 0;
        d.ErweiterteNoten = false;
        d.FehlzeitenBerechnungsmodus = d.FehlzeitenBerechnungsmodusS2 = 0;
        d.SchulNr = d.SchulNrEigner = 0;
        return d;
    }
};
