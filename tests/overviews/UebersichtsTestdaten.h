#pragma once

#include "TestNote.h"
#include "classview/KlassenStatistik.h"
#include "hostdb/records/SchuelerLeistungsdaten.h"

#include <QStringList>

#include <array>

// Three periods of a grade-9 student in German, English and mathematics.
inline bool FesteHistorie(int, tSchuelerLeistungsdaten& H)
{
    H.Jahrgang = 9;
    for (int i = 0; i < 3; ++i) {
        taSLeistungsDaten la;
        la.Jahr = 2022 + i / 2;
        la.Abschnitt = 1 + i % 2;
        la.Klasse = QString("0%1a").arg(8 + i / 2);
        la.SemesterGewertet = true;
        la.Noten = {TestNote("D", QString::number(2 + i)), TestNote("E", "3"), TestNote("M", i == 2 ? "1" : "4")};
        H.LD << la;
    }
    return true;
}

// A class's counts by category, the total first.
inline tProgKlassenStat Statistik(const std::array<int, 7>& Summen)
{
    tProgKlassenStat s = {{{"Summe", "Sum.", 0},
                           {"unbestimmt", "unbest.", 0},
                           {"OA", "OA", 0},
                           {"ESA", "ESA", 0},
                           {"EESA", "EESA", 0},
                           {"MSA", "MSA", 0},
                           {"MSAQ", "MSAQ", 0}}};
    for (int i = 0; i < 7; ++i)
        s[i].Sum = Summen[i];
    return s;
}

// A class of three: one without a forecast, one ESA, one MSA.
inline tProgKlassenStat Statistik()
{
    return Statistik({3, 1, 0, 1, 0, 1, 0});
}

// Their lines: name, first name, forecast, re-examination subjects.
inline const QStringList kListe = [] {
    const QString T = QStringLiteral(" \u2014 ");
    return QStringList{"Bauer" + T + "Paul" + T + "MSA" + T + "", "Adler" + T + "Eva" + T + "HA9" + T + "E",
                       "Zorn" + T + "Udo" + T + "" + T + ""};
}();
