#pragma once

#include <QString>

#include <array>

// The school's own record and host settings, read from the host database.
struct tVarnikdaten
{
    QString Schulbezeichnung1;
    QString Schulbezeichnung2;
    QString Schulbezeichnung3;
    QString SchulPLZ;
    QString SchulStrasse;
    QString SchulOrt;
    QString SchulformNr;
    QString SchulformKrz;
    int Schuljahr = -1; // the host's current school year
    int SchuljahrMin = 0;
    int SchuljahrMax = 0;
    int Abschnitt = -1; // the host's current section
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
    QString FachGruppenFarben;
    int SchulNr = -1;
};
