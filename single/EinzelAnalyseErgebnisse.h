#pragma once

#include "engine/Prognose.h"

#include <QString>

#include <array>

class tPrognoseBerechnung;

// The stored result under one regulation version.
struct TPrognoseKLWErgebnis
{
    tPrognose Prognose = pND;
    QString PrognoseErgebnis; // documentation text in stored form
    bool Modified = false;    // changed since the last save into the class row
};

// What the single analysis keeps and saves.
struct TPrognoseErgebnisse
{
    QString Nachname;
    QString Vorname;
    QString sFaecherLeistung;                          // grade text, see LeistungsText
    bool sFLModified = false;                          // grades changed since the last save that wrote grades
    std::array<TPrognoseKLWErgebnis, 2> KLWErgebnisse; // 0 = KLW-SI 05, 1 = KLW-SI 20
};

// Per calculator row "Kuerzel|Niveau|Note|Fach~", in row order, nothing escaped.
QString LeistungsText(const tPrognoseBerechnung& PB);

// One entry of a grade text: code, level, grade and subject name.
struct tLeistungsEintrag
{
    QString Kuerzel;
    QString Niveau;
    QString Note;
    QString Fach;
};
// The entries that contain "|"; missing fields stay empty.
QList<tLeistungsEintrag> LeistungsEintraege(const QString& Text);

// Level and grade of every entry into the row its code names (with subject
// replacement); a code without a row is skipped, grade values and snapshots stay.
void LeistungsTextAnwenden(const QString& Text, tPrognoseBerechnung& PB);

// A stored documentation text carries the comment behind CR LF "Kommentar:" CR LF.
inline const QString KommentarTrenner = QStringLiteral("\r\nKommentar:\r\n");
struct tDokuMitKommentar
{
    QString Doku;
    QString Kommentar;
};
tDokuMitKommentar TrenneKommentar(const QString& Text);
QString FuegeKommentarAn(const QString& Doku, const QString& Kommentar);
