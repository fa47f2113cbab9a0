#pragma once

#include <QRect>
#include <QString>

#include <array>

class tVerschluesselteIni;

// Saved geometry of one window and the state of its ribbon, zoom, dividers and
// grid layouts.
struct tFormular
{
    int L = 0;                                         // left
    int T = 0;                                         // top
    int W = 0;                                         // width
    int H = 0;                                         // height
    bool MenueAnzeige = true;                          // ribbon expanded
    int MenueSeite = 0;                                // active ribbon page
    int ZoomFaktor = 0;                                // zoom slider position
    std::array<int, 5> Aufteilung{-1, -1, -1, -1, -1}; // divider positions; [0] = grid width beside the result pane
    int SB1 = -1;
    std::array<QString, 3> asgSettings;     // saved grid column layouts
    std::array<QString, 3> asgSortSettings; // saved grid sort orders

    bool operator==(const tFormular&) const = default;
};

// Where the main window opens before the user has moved or sized it.
constexpr int HauptfensterStandardLinks = 0;
constexpr int HauptfensterStandardOben = 0;
constexpr int HauptfensterStandardBreite = 800;
constexpr int HauptfensterStandardHoehe = 600;

// Reads one window section; missing keys take the given defaults. The result is
// then moved onto the desktop (all monitors) so the window cannot open out of
// sight, and a size of 0 or less becomes the default size.
void LiesFormular(tFormular& Formular, const tVerschluesselteIni& Ini, const QString& Sektion, int Hoehe, int Breite,
                  int Oben, int Links, const QRect& Desktop);
void SchreibeFormular(const tFormular& Formular, tVerschluesselteIni& Ini, const QString& Sektion);

// The visibility corrections alone.
void MacheSichtbar(tFormular& Formular, int Hoehe, int Breite, const QRect& Desktop);
