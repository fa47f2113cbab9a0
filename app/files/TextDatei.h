#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

// Lines of a text file by its byte-order mark (UTF-8, UTF-16 LE/BE); without
// one the text is taken as Windows-1252, except that in the detecting mode
// every line that is valid UTF-8 is read as UTF-8. Lines end at CR LF, LF or
// CR; a final line break adds no empty line.
QStringList DekodiereTextZeilen(const QByteArray& Daten, bool Erkennen);

// Opens the file for reading; on failure, with Meldung, says so.
bool OeffneTextDatei(QFile& Datei, bool Meldung = true);

// Reads the whole file; false (and the message) when it cannot be opened.
bool LiesTextDatei(const QString& Pfad, QStringList& Zeilen, bool Erkennen = true, bool Meldung = true);
