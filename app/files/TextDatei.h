#pragma once

#include "app/files/DateiErgebnis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

// Lines of a text file by its byte-order mark (UTF-8, UTF-16 LE/BE); without
// one the text is taken as Windows-1252, except that in the detecting mode
// every line that is valid UTF-8 is read as UTF-8. Lines end at CR LF, LF or
// CR; a final line break adds no empty line.
QStringList DekodiereTextZeilen(const QByteArray& Daten, bool Erkennen);

// Opens the file for reading. Its failure is a short message: an
// instruction without title or content.
tDateiErgebnis OeffneTextDatei(QFile& Datei);

// Reads the whole file; fails like OeffneTextDatei, Zeilen then empty.
tDateiErgebnis LiesTextDatei(const QString& Pfad, QStringList& Zeilen, bool Erkennen = true);
