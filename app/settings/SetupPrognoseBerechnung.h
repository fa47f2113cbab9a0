#pragma once

#include "app/settings/ProgParameter.h"

#include <QString>
#include <QStringList>

#include <optional>

class tPrognoseBerechnung;
struct tQZ4Dat;

// What the calculator takes over from the working data: the host class with
// its learning period, or the grade level stored with a grade file.
struct tArbeitsdatenKontext
{
    tProgModus Modus = amND; // amVarnik: a host class; amDatei: a grade file
    QString Klasse;          // current host class
    QString ASDJahrgang;     // grade level of that class, or the one stored with the grade file
    int Schuljahr = -1;      // current learning period
    int Abschnitt = -1;
    int AnzahlAbschnitte = -1; // learning periods per school year
};

// The context of the program's current working data.
tArbeitsdatenKontext ArbeitsdatenKontext(const tQZ4Dat& Dat);

// Applies the analysis settings to the calculator before a run of the class
// analysis (Klassenanalyse) or of the single analysis.
void SetupPrognoseBerechnung(const tProgParameter& Parameter, tPrognoseBerechnung& PB, bool Klassenanalyse,
                             const tArbeitsdatenKontext& Kontext = {});

// Hands the subject replacements and the additional foreign languages of the
// shared settings to the calculator. The languages are extended by the
// foreign-language subjects of the host's catalogue when one is loaded, and
// without a catalogue by the usual additional languages (F6, L6, L8, S8, N8):
// every front end sets the calculator up here, so none can miss them.
void UebergibFachregeln(const tProgParameter& Parameter, tPrognoseBerechnung& PB,
                        const std::optional<QStringList>& KatalogFremdsprachen = std::nullopt);
