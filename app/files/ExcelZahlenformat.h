#pragma once

#include <QString>

// A number of a spreadsheet cell as the spreadsheet shows it to a German
// user: the format code decides between general numbers, fixed decimals,
// thousands grouping, percent, scientific notation, dates and times.
// Literal text and colours of a format code are not shown.

// The format code of a built-in number format id; empty for unknown ids.
QString EingebautesExcelFormat(int FormatId);

// Serial is the cell's stored value; Datum1904 the workbook's date system.
QString ExcelZahlAlsText(double Wert, const QString& FormatCode, bool Datum1904 = false);
