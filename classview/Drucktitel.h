#pragma once

#include <QDateTime>
#include <QString>

struct tQZ4Dat;

// What the heading line of a printed grid names: the kind of print and
// whom or what it shows, the learning period and the regulation version
// when it has them, and the time of printing.
struct tDruckkopf
{
    QString Art;              // "Leistungsübersicht", "Einzelanalyse" ...
    QString Gegenstand;       // class, student or file
    QString Lernabschnitt;    // "2024 / 2"; empty: none
    QString Pruefungsordnung; // "KLW-SI 20"; empty: none
    QDateTime Jetzt;
};

// "Art: Gegenstand - Lernabschnitt: … - Prüfungsordnung - Datum: … - Zeit: …".
QString Druckkopfzeile(const tDruckkopf& Kopf);

// The chosen learning period of a host class as the heading names it; empty
// for a grade file, which has none.
QString DruckLernabschnitt(const tQZ4Dat& Dat);

// The heading of "Klassenübersicht drucken": a host class with its learning
// period, a grade file with its name, each with the time of printing.
QString KlassenuebersichtTitel(const tQZ4Dat& Dat, const QDateTime& Jetzt);
