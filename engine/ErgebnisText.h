#pragma once

#include <QString>

// Plain-text form of a stored documentation text: markup texts are converted
// (tags dropped, headings underlined, bullets "  - ", coloured markers in
// words); plain texts pass unchanged. OhneDatum removes the date of the header
// line "Datum", so that two texts can be compared.
QString ErgebnisAlsText(const QString& Text, bool OhneDatum);

// Whether two documentation texts differ in substance: date, header and
// anything before the first check do not count.
bool ErgebnisGeaendert(const QString& A, const QString& B);

// The general settings on how results are shown (ErgebnisCodierung1) and how
// they go into exports and the host database (ErgebnisCodierung2).
inline constexpr int ErgebnisCodierungHTML = 0;
inline constexpr int ErgebnisCodierungText = 1;

QString ErgebnisAnzeige(const QString& Text, int ErgebnisCodierung1);
QString ErgebnisExport(const QString& Text, int ErgebnisCodierung2);
