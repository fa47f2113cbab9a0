#pragma once

#include "app/files/TextTabelle.h"

#include <QByteArray>
#include <QChar>
#include <QString>

class QIODevice;

// Reading delimited text (grade files and CSV imports) into a table: row 0
// the headers, the other rows the records. Fields may be enclosed in double
// quotes; inside them a doubled quote stands for one and the character 11 for
// CR LF. A line with an odd number of quotes continues on the next line (the
// lines joined by CR LF). Blank lines between records are skipped.
struct tTrennTextErgebnis
{
    tTextTabelle Tabelle;
    QChar Trennzeichen; // the one used, given or detected
    QString Fehler;     // empty on success

    bool Ok() const { return Fehler.isEmpty(); }
};

// Candidates for the field separator, in the order they are tried.
inline constexpr char16_t TrennzeichenKandidaten[] = {u',', u';', u'#', u'\t', u'|', u'@',
                                                      u'*', u'-', u'+', u'&',  u'`'};

// The separator of a text whose first two records are Zeile1 and Zeile2: the
// candidate that occurs equally often, and most often, in both records
// counting occurrences outside quotes; failing that counting all occurrences;
// failing that the one occurring most often in either record; ";" when no
// candidate occurs at all.
QChar ErkenneTrennzeichen(const QString& Zeile1, const QString& Zeile2);

// Trennzeichen QChar() detects the separator. Errors: "File is empty" when
// there is no line; a German message when a quote is never closed, and
// nothing is returned then. A large text is split into its fields on up to
// Threads threads, with the same result.
tTrennTextErgebnis LiesTrennText(const QByteArray& Daten, QChar Trennzeichen = QChar(), int Threads = 1);
tTrennTextErgebnis LiesTrennText(QIODevice& Geraet, QChar Trennzeichen = QChar());
tTrennTextErgebnis LiesTrennTextAusDatei(const QString& Pfad, QChar Trennzeichen = QChar());
