#pragma once

#include <QChar>
#include <QString>

// Column names of a worksheet, as the spreadsheet reader and the Excel export
// both need them: 0 -> "A", 25 -> "Z", 26 -> "AA", 16383 -> "XFD".
inline QString ExcelSpaltenname(int Spalte)
{
    QString name;
    for (int n = Spalte + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}
