/*
 * Builds the default set of subject rows from a constant table, copying each entry into the row of
 * the same position counted from 1, and marks the rows whose course level matters.
 */
#include "engine/PFach.h"

tPFaecher StandardFaecher()
{
    struct tZeile
    {
        const char16_t* Kuerzel;
        const char16_t* Fach;
        const char16_t* Bezeichnung; // nullptr: as Fach
        const char16_t* Gruppe;
    };
    // The order here fixes the row numbers: D becomes row 1, CH row 7, EF3 row 27. Inserting a
    // subject in the middle shifts all later rows, and more entries than MaxFaecher do not
    // compile.
    static constexpr tZeile Tabelle[MaxFaecher] = {
        {u"D", u"Deutsch", nullptr, u"HF"},
        {u"E", u"Englisch", nullptr, u"HF"},
        {u"M", u"Mathematik", nullptr, u"HF"},
        {u"WPU", u"WPU-Fach", u"Fach im Wahlpflichtbereich", u"HF"},
        {u"LBNW", u"Lernbereich - Naturwissenschaften", nullptr, u"NW"},
        {u"BI", u"Biologie", nullptr, u"NW"},
        {u"CH", u"Chemie", nullptr, u"NW"},
        {u"PH", u"Physik", nullptr, u"NW"},
        {u"GL", u"Gesellschaftslehre", nullptr, u"GL"},
        {u"EK", u"Erdkunde", nullptr, u"GL"},
        {u"GE", u"Geschichte", nullptr, u"GL"},
        {u"PK", u"Politik", nullptr, u"GL"},
        {u"WP", u"Wirtschaft-Politik", nullptr, u"GL"},
        {u"LBAL", u"Lernbereich - Arbeitslehre", nullptr, u"AL"},
        {u"AT", u"Arbeitslehre - Technik", nullptr, u"AL"},
        {u"AW", u"Arbeitslehre - Wirtschaft", nullptr, u"AL"},
        {u"AH", u"Arbeitslehre - Hauswirtschaft", nullptr, u"AL"},
        {u"TC", u"Technik", nullptr, u"SF"},
        {u"HW", u"Hauswirtschaft", nullptr, u"SF"},
        {u"RePP", u"Rel./Prak. Philo.", nullptr, u"SF"},
        {u"SP", u"Sport", nullptr, u"SF"},
        {u"KU", u"Kunst", nullptr, u"SF"},
        {u"MU", u"Musik", nullptr, u"SF"},
        {u"EGSN", u"EGSN-Fach", u"Fach im benoteten Ergänzungsstundenbereich", u"SF"},
        {u"EF1", u"EF1-Fach", nullptr, u"EF"},
        {u"EF2", u"EF2-Fach", nullptr, u"EF"},
        {u"EF3", u"EF3-Fach", nullptr, u"EF"},
    };

    tPFaecher Faecher;
    // Table index i - 1 feeds row i. Row 0 is not filled, which fits lookups that treat an index
    // below 1 as not found.
    for (int i = 1; i <= MaxFaecher; ++i) {
        const tZeile& Z = Tabelle[i - 1];
        tPFach& F = Faecher[i];
        F.Kuerzel = QString::fromUtf16(Z.Kuerzel);
        F.Fach = QString::fromUtf16(Z.Fach);
        // WPU gets its own longer description, while BI falls back to "Biologie".
        F.Bezeichnung = Z.Bezeichnung ? QString::fromUtf16(Z.Bezeichnung) : F.Fach;
        F.Gruppe = QString::fromUtf16(Z.Gruppe);
        F.Zeile = i;
        // The rows whose course level the rules look at.
        F.MitNiveau =
            F.Kuerzel == u"D" || F.Kuerzel == u"E" || F.Kuerzel == u"M" || F.Kuerzel == u"CH" || F.Kuerzel == u"PH";
    }
    return Faecher;
}
