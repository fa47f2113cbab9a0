/*
 * Moves one window's saved state between a record and its section of a settings file. Reading
 * fills every field from its key or a default and ends with the visibility correction, which can
 * also run alone on a record filled elsewhere. Writing stores the fields as they stand, under the
 * same key names as reading; a key renamed on one side alone would come back as its default.
 */
#include "app/settings/Formular.h"

#include "app/settings/VerschluesselteIni.h"

namespace {

// Array index 0 belongs to key number 1, so callers pass i + 1: "Spalten_1" holds asgSettings[0].
QString Nummeriert(const char* Stamm, int Nummer)
{
    return QLatin1String(Stamm) + QString::number(Nummer);
}

} // namespace

void LiesFormular(tFormular& F, const tVerschluesselteIni& Ini, const QString& S, int Hoehe, int Breite, int Oben,
                  int Links, const QRect& Desktop)
{
    F.L = Ini.LiesInteger(S, QStringLiteral("links"), Links);
    F.T = Ini.LiesInteger(S, QStringLiteral("oben"), Oben);
    F.W = Ini.LiesInteger(S, QStringLiteral("Breite"), Breite);
    F.H = Ini.LiesInteger(S, QStringLiteral("Höhe"), Hoehe);
    F.ZoomFaktor = Ini.LiesInteger(S, QStringLiteral("Zoomfaktor"), 0);
    F.MenueAnzeige = Ini.LiesBool(S, QStringLiteral("MenueAnzeige"), true);
    F.MenueSeite = Ini.LiesInteger(S, QStringLiteral("MenueSeite"), 0);
    F.SB1 = Ini.LiesInteger(S, QStringLiteral("SB1"), -1);
    for (int i = 0; i < int(F.Aufteilung.size()); ++i)
        F.Aufteilung[size_t(i)] = Ini.LiesInteger(S, Nummeriert("Aufteilung_", i + 1), -1);
    for (int i = 0; i < int(F.asgSettings.size()); ++i)
        F.asgSettings[size_t(i)] = Ini.LiesString(S, Nummeriert("Spalten_", i + 1), QString());
    for (int i = 0; i < int(F.asgSortSettings.size()); ++i)
        F.asgSortSettings[size_t(i)] = Ini.LiesString(S, Nummeriert("Sortierung_", i + 1), QString());
    // Has to come last, as it judges the position and size just read.
    MacheSichtbar(F, Hoehe, Breite, Desktop);
}

void MacheSichtbar(tFormular& F, int Hoehe, int Breite, const QRect& D)
{
    // Compared in double: 0.8 of the desktop's far edge, as a window whose
    // left edge lies beyond that shows too little of itself to be grabbed.
    if (F.L >= 0.8 * (double(D.left()) + D.width()))
        F.L = D.left();
    if (F.T >= 0.8 * (double(D.top()) + D.height()))
        F.T = D.top();
    // The opposite side: at least the right fifth of the window must reach past the desktop's left
    // edge. With the edge at 0 and a width of 1000, -800 is moved to 0 while -799 stays.
    if (F.L + 0.8 * F.W <= D.left())
        F.L = D.left();
    if (F.T + 0.8 * F.H <= D.top())
        F.T = D.top();
    // Only zero or negative sizes are replaced; a window larger than the desktop keeps its size.
    if (F.W <= 0)
        F.W = Breite;
    if (F.H <= 0)
        F.H = Hoehe;
}

void SchreibeFormular(const tFormular& F, tVerschluesselteIni& Ini, const QString& S)
{
    Ini.SchreibeInteger(S, QStringLiteral("links"), F.L);
    Ini.SchreibeInteger(S, QStringLiteral("oben"), F.T);
    Ini.SchreibeInteger(S, QStringLiteral("Breite"), F.W);
    Ini.SchreibeInteger(S, QStringLiteral("Höhe"), F.H);
    Ini.SchreibeInteger(S, QStringLiteral("Zoomfaktor"), F.ZoomFaktor);
    Ini.SchreibeBool(S, QStringLiteral("MenueAnzeige"), F.MenueAnzeige);
    Ini.SchreibeInteger(S, QStringLiteral("MenueSeite"), F.MenueSeite);
    Ini.SchreibeInteger(S, QStringLiteral("SB1"), F.SB1);
    for (int i = 0; i < int(F.Aufteilung.size()); ++i)
        Ini.SchreibeInteger(S, Nummeriert("Aufteilung_", i + 1), F.Aufteilung[size_t(i)]);
    for (int i = 0; i < int(F.asgSettings.size()); ++i)
        Ini.SchreibeString(S, Nummeriert("Spalten_", i + 1), F.asgSettings[size_t(i)]);
    for (int i = 0; i < int(F.asgSortSettings.size()); ++i)
        Ini.SchreibeString(S, Nummeriert("Sortierung_", i + 1), F.asgSortSettings[size_t(i)]);
}
